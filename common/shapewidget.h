#pragma once
// A shape placed on a window: a filled rounded rectangle or oval with a border.
// It takes no focus and lets the mouse through, like the decorations it stands for.

#include <QColor>
#include <QWidget>

class ShapeWidget : public QWidget
{
    Q_OBJECT
public:
    enum class Kind { Rectangle, RoundedRectangle, Oval };

    explicit ShapeWidget(Kind kind, QWidget *parent = nullptr);

    void setFill(const QColor &color);
    void setBorder(const QColor &color, int widthPixels);

    Kind kind() const { return m_kind; }
    QColor fill() const { return m_fill; }
    QColor borderColor() const { return m_border; }
    int borderWidth() const { return m_borderWidth; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind = Kind::Rectangle;
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    int m_borderWidth = 1;
};
