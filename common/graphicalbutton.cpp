#include "graphicalbutton.h"

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QtWidgets/qdrawutil.h>

namespace {

// The face's geometry and shades, in pixels and QColor::darker() factors.
constexpr struct
{
    int bevel = 2;        // the two shade lines around the face
    int pressedShift = 1; // a pressed face moves right and down by this much
    int pictureGap = 1;   // above the picture, and between picture and caption
    int focusInset = 3;
    int shadowDarkness = 250; // outer shade line on the far side of the light
    int darkDarkness = 150;   // inner shade line of a raised face
    int disabledTextDarkness = 200;
} face;

} // namespace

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
    drawBevel(painter);
    drawPicture(painter);
    drawCaption(painter);
    drawFocus(painter);
}

bool GraphicalButton::isSunken() const
{
    return isDown() || isChecked();
}

bool GraphicalButton::hasPicture() const
{
    return !icon().isNull() && m_pictureSize.isValid();
}

QRect GraphicalButton::faceRect() const
{
    const int inset = face.bevel;
    const int shift = isSunken() ? face.pressedShift : 0;
    return rect().adjusted(inset + shift, inset + shift, -inset + shift, -inset + shift);
}

QRect GraphicalButton::pictureRect() const
{
    const QRect content = faceRect();
    const int left = content.left() + (content.width() - m_pictureSize.width()) / 2;
    // Alone, the picture sits in the middle; with a caption, at the top.
    const int top = content.top()
        + (text().isEmpty() ? (content.height() - m_pictureSize.height()) / 2 : face.pictureGap);
    return QRect(QPoint(left, top), m_pictureSize);
}

QRect GraphicalButton::captionRect() const
{
    QRect content = faceRect();
    if (hasPicture())
        content.setTop(pictureRect().bottom() + 1 + face.pictureGap);
    return content;
}

void GraphicalButton::drawBevel(QPainter &painter) const
{
    // Light on the top left, shadow on the bottom right; a pressed face swaps the
    // outer line and loses the raised face's inner dark line.
    QPalette shades;
    shades.setColor(QPalette::Button, m_background);
    shades.setColor(QPalette::Light, Qt::white);
    shades.setColor(QPalette::Shadow, m_background.darker(face.shadowDarkness));
    shades.setColor(QPalette::Dark, isSunken() ? m_background : m_background.darker(face.darkDarkness));
    const QBrush fill(m_background);
    qDrawWinButton(&painter, rect(), shades, isSunken(), &fill);
}

void GraphicalButton::drawPicture(QPainter &painter) const
{
    if (!hasPicture())
        return;
    const QPixmap pixmap = icon().pixmap(m_pictureSize, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawPixmap(pictureRect(), pixmap);
}

void GraphicalButton::drawCaption(QPainter &painter) const
{
    if (text().isEmpty())
        return;
    painter.setPen(isEnabled() ? m_foreground : m_background.darker(face.disabledTextDarkness));
    painter.setFont(font());
    const int flags = Qt::AlignHCenter | (hasPicture() ? Qt::AlignTop : Qt::AlignVCenter) | Qt::TextWordWrap;
    painter.drawText(captionRect(), flags, text());
}

void GraphicalButton::drawFocus(QPainter &painter) const
{
    if (!hasFocus())
        return;
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = rect().adjusted(face.focusInset, face.focusInset, -face.focusInset, -face.focusInset);
    focus.backgroundColor = m_background;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
