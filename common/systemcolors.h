#pragma once
// The few system colours the window definitions name by index, with the values of
// the classic desktop scheme.

#include <QColor>

namespace systemcolors {

// One colour a line, with its system index.
// clang-format off
inline QColor windowBackground() { return QColor(255, 255, 255); } // 5
inline QColor windowText() { return QColor(0, 0, 0); }             // 8
inline QColor buttonFace() { return QColor(240, 240, 240); }       // 15
inline QColor highlightText() { return QColor(255, 255, 255); }    // 14
inline QColor grayText() { return QColor(109, 109, 109); }         // 17
inline QColor buttonHighlight() { return QColor(255, 255, 255); }  // 20

// clang-format on

} // namespace systemcolors
