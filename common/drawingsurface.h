#pragma once
// The layer the chart is drawn on: it covers the window's whole client area, lies
// above the window's labels and shapes and below its windowed controls, keeps what
// is drawn in an image, and lets the mouse through.
//
// Drawing works in a user scale (the coordinates of the client's corners) with a
// current position, a foreground colour and a font, the way a window's own surface
// is drawn on: lines and points one pixel wide, text without a background.

#include <QColor>
#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QTimer>
#include <QWidget>

class DrawingSurface : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget *parent);

    // Erases the drawing and puts the current position at (0, 0); the scale, the
    // colour and the font stay.
    void clear();

    // The user scale: the client's top-left corner is topLeft, its bottom-right
    // corner bottomRight (y may run upward). Until set, units are twips from the
    // top-left corner.
    void setScale(const QPointF &topLeft, const QPointF &bottomRight);
    // The pixel a user point falls on (see the definition for the rounding).
    QPoint toPixel(const QPointF &point) const;

    void setForeground(const QColor &color);
    QColor foreground() const { return m_foreground; }
    void setPrintFont(const QString &family, qreal pointSize);
    QFont printFont() const { return m_font; }

    QPointF currentPosition() const { return m_position; }
    void moveTo(const QPointF &point);

    // One pixel wide, both ends drawn; the end becomes the current position.
    void line(const QPointF &from, const QPointF &to);
    void lineTo(const QPointF &to);
    // A single pixel; it becomes the current position.
    void point(const QPointF &at);
    // Text with its top-left corner at the current position, background not
    // filled. The current position stays where it was.
    void print(const QString &text);

    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool ensureImage();
    void markDirty(const QRect &rect);
    void flush();

    QImage m_image;
    QPointF m_scaleTopLeft;
    QPointF m_scaleBottomRight;
    bool m_userScale = false;
    QPointF m_position;
    QColor m_foreground;
    QFont m_font;

    // Repaints are collected and sent at most once a frame: a chart is drawn in
    // hundreds of small steps, and a repaint after each would cost far more than
    // the drawing itself.
    QRect m_dirty;
    QTimer m_flushTimer;
    QElapsedTimer m_sinceFlush;
};
