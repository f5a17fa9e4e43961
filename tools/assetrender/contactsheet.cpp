/*
 * Collects captioned images and paints them on one sheet. add() only stores the pair; render()
 * walks the stored items twice, first to fix a rectangle for each and so the sheet's size, then to
 * paint, with the same index into both lists. render() changes no member, so more items can be
 * added and the sheet rendered again.
 */
#include "contactsheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int gap = 10;
constexpr int captionHeight = 16;
constexpr int checker = 8;

// The colour follows the parity of column plus row counted from the rectangle's own corner, so
// each picture starts on a light square. The clip trims the last squares where a side is no
// multiple of 8.
void drawChecks(QPainter &painter, const QRect &rect)
{
    painter.save();
    painter.setClipRect(rect);
    for (int y = rect.top(); y <= rect.bottom(); y += checker)
        for (int x = rect.left(); x <= rect.right(); x += checker)
            painter.fillRect(x, y, checker, checker,
                ((x - rect.left()) / checker + (y - rect.top()) / checker) % 2 ? QColor(200, 200, 200)
                                                                               : QColor(236, 236, 236));
    painter.restore();
}

} // namespace

ContactSheet::ContactSheet(int zoom, int maxRowWidth)
    : m_zoom(zoom)
    , m_maxRowWidth(maxRowWidth)
{ }

void ContactSheet::add(const QImage &image, const QString &caption)
{
    m_items.append({image, caption});
}

QImage ContactSheet::render() const
{
    // Lay the items out in rows, left to right, wrapping at the row width.
    QList<QRect> places;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    int width = 0;
    for (const Item &item : m_items) {
        const QSize size = item.image.size() * m_zoom;
        const int cell = std::max(size.width(), 90);
        // The x > gap test keeps an item wider than the row from leaving an empty row before it.
        // At a row width of 1200 and cells of 90, the twelfth item starts at 1110 and just fits.
        if (x > gap && x + cell > m_maxRowWidth) {
            x = gap;
            y += rowHeight + captionHeight + gap;
            rowHeight = 0;
        }
        places.append(QRect(QPoint(x, y), size));
        x += cell + gap;
        rowHeight = std::max(rowHeight, size.height());
        width = std::max(width, x);
    }
    // With no items this still gives a valid picture of 100 by 36 pixels.
    QImage sheet(std::max(width, 100), y + rowHeight + captionHeight + gap, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 100));
    QPainter painter(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    painter.setFont(font);
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        const QRect place = places.at(i);
        drawChecks(painter, place);
        painter.drawImage(place, m_items.at(i).image);
        painter.setPen(Qt::white);
        painter.drawText(QRect(place.left(), place.bottom() + 2, std::max(place.width(), 90), captionHeight),
            Qt::AlignLeft | Qt::AlignTop, m_items.at(i).caption);
    }
    return sheet;
}
