#pragma once
// The layer the chart is drawn on: it covers the window's whole client area, lies
// above the window's labels and shapes and below its windowed controls, keeps what
// is drawn in an image, and lets the mouse through.

#include <QImage>
#include <QWidget>

class DrawingSurface : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget *parent);

    void clear();
    const QImage &image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QImage m_image;
};
