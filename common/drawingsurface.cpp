#include "drawingsurface.h"

#include "appfonts.h"
#include "systemcolors.h"
#include "twips.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int frameMilliseconds = 16;
// Pixel coordinates are kept within this range, so a wild user point still maps
// to a number QPainter can clip.
constexpr double pixelLimit = 1 << 20;

int roundToPixel(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::floor(std::clamp(v, -pixelLimit, pixelLimit) + 0.5));
}

} // namespace

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
    , m_foreground(systemcolors::grayText())
    , m_font(QStringLiteral("Tw Cen MT Condensed"))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    m_font.setPointSizeF(9.75);

    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &DrawingSurface::flush);
}

void DrawingSurface::clear()
{
    if (ensureImage())
        m_image.fill(Qt::transparent);
    m_position = QPointF(0, 0);
    markDirty(rect());
}

void DrawingSurface::setScale(const QPointF &topLeft, const QPointF &bottomRight)
{
    m_scaleTopLeft = topLeft;
    m_scaleBottomRight = bottomRight;
    m_userScale = true;
}

// The user scale spans the client from the centre of its first pixel to the centre
// of its last one: topLeft falls on pixel (0, 0) and bottomRight on (width - 1,
// height - 1), so the right and bottom edges of the scale still show. In between
// the mapping is linear and rounds to the nearest pixel, a half toward the larger
// pixel number. Without a user scale, 15 twips make a pixel from the top-left.
QPoint DrawingSurface::toPixel(const QPointF &point) const
{
    if (!m_userScale)
        return QPoint(roundToPixel(point.x() / twips::perPixel), roundToPixel(point.y() / twips::perPixel));

    const auto map = [](double v, double first, double last, int pixels) {
        const double span = last - first;
        if (span == 0.0 || pixels < 2)
            return 0;
        return roundToPixel((v - first) * (pixels - 1) / span);
    };
    return QPoint(map(point.x(), m_scaleTopLeft.x(), m_scaleBottomRight.x(), width()),
        map(point.y(), m_scaleTopLeft.y(), m_scaleBottomRight.y(), height()));
}

void DrawingSurface::setForeground(const QColor &color)
{
    m_foreground = color;
}

void DrawingSurface::setPrintFont(const QString &family, qreal pointSize)
{
    m_font = AppFonts::font(family);
    m_font.setPointSizeF(pointSize);
}

void DrawingSurface::moveTo(const QPointF &point)
{
    m_position = point;
}

void DrawingSurface::line(const QPointF &from, const QPointF &to)
{
    // from may be the current position itself (lineTo): map both ends first.
    const QPoint a = toPixel(from);
    const QPoint b = toPixel(to);
    m_position = to;
    if (!ensureImage())
        return;
    QPainter painter(&m_image);
    painter.setPen(QPen(m_foreground, 1));
    painter.drawLine(a, b);
    markDirty(QRect(a, b).normalized().adjusted(-1, -1, 1, 1));
}

void DrawingSurface::lineTo(const QPointF &to)
{
    line(m_position, to);
}

void DrawingSurface::point(const QPointF &at)
{
    m_position = at;
    if (!ensureImage())
        return;
    const QPoint p = toPixel(at);
    QPainter painter(&m_image);
    painter.setPen(QPen(m_foreground, 1));
    painter.drawPoint(p);
    markDirty(QRect(p, QSize(1, 1)));
}

void DrawingSurface::print(const QString &text)
{
    if (text.isEmpty() || !ensureImage())
        return;
    const QPoint topLeft = toPixel(m_position);
    QPainter painter(&m_image);
    painter.setPen(m_foreground);
    painter.setFont(m_font);
    const QFontMetrics metrics = painter.fontMetrics();
    const QPoint baseline(topLeft.x(), topLeft.y() + metrics.ascent());
    painter.drawText(baseline, text);
    // Glyphs may reach a little past their advance; a few pixels of margin cover it.
    const QRect advance(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height()));
    const QRect ink = metrics.boundingRect(text).translated(baseline);
    markDirty(advance.united(ink).adjusted(-2, -2, 2, 2));
}

void DrawingSurface::resizeEvent(QResizeEvent *)
{
    ensureImage();
}

// The image follows the widget's size and keeps what is drawn where it still fits.
// Text is measured at the screen's resolution, as the window's other text is.
bool DrawingSurface::ensureImage()
{
    if (m_image.size() != size()) {
        QImage resized;
        if (!size().isEmpty()) {
            resized = QImage(size(), QImage::Format_ARGB32_Premultiplied);
            resized.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
            resized.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
            resized.fill(Qt::transparent);
            if (!m_image.isNull()) {
                QPainter painter(&resized);
                painter.drawImage(0, 0, m_image);
            }
        }
        m_image = resized;
    }
    return !m_image.isNull();
}

void DrawingSurface::markDirty(const QRect &rect)
{
    m_dirty |= rect.intersected(this->rect());
    if (m_dirty.isEmpty() || m_flushTimer.isActive())
        return;
    // After a quiet spell the change shows at once; during a drawing, once a frame.
    const qint64 since = m_sinceFlush.isValid() ? m_sinceFlush.elapsed() : frameMilliseconds;
    m_flushTimer.start(static_cast<int>(std::max<qint64>(0, frameMilliseconds - since)));
}

void DrawingSurface::flush()
{
    update(m_dirty);
    m_dirty = QRect();
    m_sinceFlush.start();
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}
