#pragma once
// A frame: a coloured panel with an etched border and a caption set into its top
// edge. Its children are placed in its own coordinates. It is a group box whose
// title is the caption, so accessibility tools and the widget tree read the
// caption; it paints itself, not in the style's manner.

#include <QColor>
#include <QGroupBox>

class QPainter;

class FrameBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return title(); }
    void setColors(const QColor &background, const QColor &captionColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect borderRect() const;
    QRect captionRect() const;
    void drawPanel(QPainter &painter) const;
    void drawBorder(QPainter &painter) const;
    void drawCaption(QPainter &painter) const;

    QColor m_background = Qt::lightGray;
    QColor m_captionColor = Qt::black;
};
