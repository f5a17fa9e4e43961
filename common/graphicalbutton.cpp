#include "graphicalbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

GraphicalButton::GraphicalButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setAutoDefault(false);
}

void GraphicalButton::setBackground(const QColor &color)
{
    m_background = color;
    update();
}

void GraphicalButton::setForeground(const QColor &color)
{
    m_foreground = color;
    update();
}

void GraphicalButton::setPicture(const QIcon &picture, const QSize &size)
{
    setIcon(picture);
    m_pictureSize = size;
    update();
}

void GraphicalButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::Button, m_background);
    option.palette.setColor(QPalette::Window, m_background);
    option.palette.setColor(QPalette::ButtonText, m_foreground);

    const bool sunken = isDown() || isChecked();
    const QRect r = rect();
    // A raised (or pressed) bevel around a face in the button's own colour.
    painter.fillRect(r, m_background);
    painter.setPen(sunken ? m_background.darker(250) : Qt::white);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(sunken ? Qt::white : m_background.darker(250));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
    painter.setPen(m_background.darker(150));
    if (!sunken) {
        painter.drawLine(r.left() + 1, r.bottom() - 1, r.right() - 1, r.bottom() - 1);
        painter.drawLine(r.right() - 1, r.top() + 1, r.right() - 1, r.bottom() - 1);
    }

    const int shift = sunken ? 1 : 0;
    QRect content = r.adjusted(2 + shift, 2 + shift, -2 + shift, -2 + shift);
    if (!icon().isNull() && m_pictureSize.isValid()) {
        const QPixmap pixmap = icon().pixmap(m_pictureSize, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const QPoint at(content.left() + (content.width() - m_pictureSize.width()) / 2,
            content.top() + (text().isEmpty() ? (content.height() - m_pictureSize.height()) / 2 : 1));
        painter.drawPixmap(QRect(at, m_pictureSize), pixmap);
        content.setTop(at.y() + m_pictureSize.height() + 1);
    }
    if (!text().isEmpty()) {
        painter.setPen(isEnabled() ? m_foreground : m_background.darker(200));
        painter.setFont(font());
        const int flags
            = Qt::AlignHCenter | (icon().isNull() ? Qt::AlignVCenter : Qt::AlignTop) | Qt::TextWordWrap;
        painter.drawText(content, flags, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = r.adjusted(3, 3, -3, -3);
        focus.backgroundColor = m_background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
