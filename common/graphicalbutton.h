/*
 * Paints bevel, picture, caption and focus mark in that order, later parts over earlier ones.
 * Picture and caption are placed inside faceRect(), so both shift with a sunken face.
 */
#pragma once
// A button drawn in its own background colour, showing its picture (if any)
// above its caption.

#include <QColor>
#include <QPushButton>

class QPainter;

class GraphicalButton : public QPushButton
{
    Q_OBJECT
public:
    explicit GraphicalButton(const QString &caption, QWidget *parent = nullptr);

    void setBackground(const QColor &color);
    QColor background() const { return m_background; }
    void setForeground(const QColor &color);
    void setPicture(const QIcon &icon, const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool isSunken() const;
    bool hasPicture() const;
    // A 100 by 30 button has a 96 by 26 face at (2, 2), or at (3, 3) when sunken.
    QRect faceRect() const;
    QRect pictureRect() const;
    QRect captionRect() const;
    void drawBevel(QPainter &painter) const;
    void drawPicture(QPainter &painter) const;
    void drawCaption(QPainter &painter) const;
    void drawFocus(QPainter &painter) const;

    QColor m_background = QColor(240, 240, 240);
    QColor m_foreground = Qt::black;
    // Invalid until setPicture() runs; an icon set by setIcon() alone is not drawn.
    QSize m_pictureSize;
};
