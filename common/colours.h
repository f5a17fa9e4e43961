#pragma once
// The colours the window definitions name by value, in one table. System colours
// named by index are in systemcolors.h.

#include <QColor>

namespace colours {

constexpr QColor white(255, 255, 255);
constexpr QColor blue(0, 0, 255);
constexpr QColor darkBlue(0, 0, 192);
constexpr QColor lightBlue(128, 128, 255);
constexpr QColor green(0, 255, 0);
constexpr QColor lightGreen(128, 255, 128);
constexpr QColor yellow(255, 255, 0);
constexpr QColor paleYellow(255, 255, 128);
constexpr QColor lightYellow(255, 255, 192);
constexpr QColor lightOrange(255, 192, 128);
constexpr QColor lightPink(255, 192, 192);

} // namespace colours
