/*
 * Builds fonts on top of the AppFonts lookup and fixes a window's size and position. Sizes are in
 * points for fonts and in pixels for windows.
 */
#include "windowlayout.h"

#include "appfonts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace windowlayout {

QFont font(const QString &family, qreal points, bool bold, bool italic, bool underline)
{
    QFont f = AppFonts::font(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

QFont msSans(qreal points, bool bold, bool italic)
{
    return font(QStringLiteral("MS Sans Serif"), points, bold, italic);
}

void fixAndCentre(QWidget *window, const QSize &client)
{
    // The size must be fixed first, since the centring below reads window->size(). Without a
    // primary screen the window keeps this size and is not moved.
    window->setFixedSize(client);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window->setGeometry(QStyle::alignedRect(
            Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
}

} // namespace windowlayout
