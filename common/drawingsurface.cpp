#include "drawingsurface.h"

#include <QPainter>
#include <QPaintEvent>

DrawingSurface::DrawingSurface(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void DrawingSurface::clear()
{
    m_image.fill(Qt::transparent);
    update();
}

void DrawingSurface::resizeEvent(QResizeEvent *)
{
    m_image = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    m_image.fill(Qt::transparent);
}

void DrawingSurface::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), m_image, event->rect());
}
