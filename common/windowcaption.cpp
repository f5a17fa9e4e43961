/*
 * Sets a window's title by way of platformTitle(), which turns an empty caption into a single
 * blank.
 */
#include "windowcaption.h"

#include <QWidget>

namespace windowcaption {

QString platformTitle(const QString &caption)
{
    return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

void write(QWidget &window, const QString &caption)
{
    window.setWindowTitle(platformTitle(caption));
}

} // namespace windowcaption
