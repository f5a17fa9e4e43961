/*
 * Draws one filled, bordered shape across its whole area. The setters store colours and border
 * width and then ask for a repaint, and paintEvent() works out the geometry afresh from the
 * current size, so no drawing state is kept between paints.
 */
#include "shapewidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::setFill(const QColor &color)
{
    m_fill = color;
    update();
}

void ShapeWidget::setBorder(const QColor &color, int widthPixels)
{
    m_border = color;
    m_borderWidth = widthPixels;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, m_kind != Kind::Rectangle);
    QPen pen(m_border, m_borderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    // A width of 0 must become NoPen, because Qt draws a zero-width pen as a one-pixel line.
    painter.setPen(m_borderWidth > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(m_fill);
    // Keep the whole pen inside the widget.
    const qreal inset = m_borderWidth / 2.0;
    const QRectF r = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (m_kind) {
    case Kind::Rectangle:
        painter.drawRect(r);
        break;
    case Kind::RoundedRectangle: {
        // Corners scale with the shorter side: 168 by 64 gives a radius of about 10.7.
        const qreal radius = std::min(r.width(), r.height()) / 6.0;
        painter.drawRoundedRect(r, radius, radius);
        break;
    }
    case Kind::Oval:
        painter.drawEllipse(r);
        break;
    }
}
