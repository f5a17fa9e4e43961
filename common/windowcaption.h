#pragma once
// Writes a window's caption so that the title bar shows exactly that text.

#include <QString>

class QWidget;

namespace windowcaption {

// The title handed to the window system for a caption. Qt's platform windows
// replace an empty title with the application's name, so an empty caption would
// show as "Тремалон"; a single blank is kept as it stands and shows nothing.
QString platformTitle(const QString &caption);

void write(QWidget &window, const QString &caption);

} // namespace windowcaption
