#include "framebox.h"

#include <QPainter>

FrameBox::FrameBox(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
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
    painter.fillRect(rect(), m_background);

    const QFontMetrics fm(font());
    const int lineY = fm.height() / 2;
    const QRect border = rect().adjusted(0, lineY, -2, -2);
    // Etched border: a dark line with a light one just inside and below it.
    painter.setPen(m_background.darker(160));
    painter.drawRect(border);
    painter.setPen(m_background.lighter(160));
    painter.drawRect(border.translated(1, 1));

    if (!m_caption.isEmpty()) {
        const int textWidth = fm.horizontalAdvance(m_caption);
        const QRect textRect(8, 0, std::min(textWidth + 4, width() - 10), fm.height());
        painter.fillRect(textRect, m_background);
        painter.setPen(m_captionColor);
        painter.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, m_caption);
    }
}
