#include "framebox.h"

#include <QPainter>

#include <algorithm>

namespace {

// The border and the caption's place, in pixels and QColor factors.
constexpr struct
{
    int etchOffset = 1;  // the light outline lies this far right of and below the dark one
    int etchShade = 160; // darker() for the dark outline, lighter() for the light one
    int captionLeft = 8;
    int captionPadding = 2;     // background left and right of the caption's text
    int captionRightMargin = 2; // the caption never covers the frame's right corner
} frame;

} // namespace

FrameBox::FrameBox(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{ }

void FrameBox::setColors(const QColor &background, const QColor &captionColor)
{
    m_background = background;
    m_captionColor = captionColor;
    update();
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawPanel(painter);
    drawBorder(painter);
    drawCaption(painter);
}

QRect FrameBox::borderRect() const
{
    // The border's top runs through the middle of the caption's line. An outline
    // drawn with drawRect() covers one pixel beyond the rectangle's right and
    // bottom, and the light outline lies further out still.
    const int lineY = fontMetrics().height() / 2;
    return rect().adjusted(0, lineY, -frame.etchOffset - 1, -frame.etchOffset - 1);
}

QRect FrameBox::captionRect() const
{
    const QFontMetrics fm = fontMetrics();
    const int textWidth = fm.horizontalAdvance(title()) + 2 * frame.captionPadding;
    const int room = width() - frame.captionLeft - frame.captionRightMargin;
    return QRect(frame.captionLeft, 0, std::min(textWidth, room), fm.height());
}

void FrameBox::drawPanel(QPainter &painter) const
{
    painter.fillRect(rect(), m_background);
}

void FrameBox::drawBorder(QPainter &painter) const
{
    // Etched: a dark outline with a light one just inside and below it, the light
    // one drawn last so it runs across the dark one at the top right and bottom
    // left. qDrawShadeRect closes those two corners the other way round (four
    // pixels differ), so the frames keep their own two outlines.
    const QRect border = borderRect();
    painter.setPen(m_background.darker(frame.etchShade));
    painter.drawRect(border);
    painter.setPen(m_background.lighter(frame.etchShade));
    painter.drawRect(border.translated(frame.etchOffset, frame.etchOffset));
}

void FrameBox::drawCaption(QPainter &painter) const
{
    if (title().isEmpty())
        return;
    const QRect area = captionRect();
    painter.fillRect(area, m_background);
    painter.setPen(m_captionColor);
    painter.drawText(area.adjusted(frame.captionPadding, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, title());
}
