#pragma once
// A frame: a coloured panel with an etched border and a caption set into its top
// edge. Its children are placed in its own coordinates.

#include <QColor>
#include <QWidget>

class FrameBox : public QWidget
{
    Q_OBJECT
public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setColors(const QColor &background, const QColor &captionColor);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_caption;
    QColor m_background = Qt::lightGray;
    QColor m_captionColor = Qt::black;
};
