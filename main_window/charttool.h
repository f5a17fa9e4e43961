#pragma once
// "Рассчитать биотритмы": reads the birth date from the three lists and draws the
// biorhythm chart with its caption and today's values.

#include <QObject>
#include <QPointer>

class ChartDrawing;
class Form1;

class ChartTool : public QObject
{
    Q_OBJECT
public:
    explicit ChartTool(Form1 &form);

    bool isDrawing() const;
    // The latest drawing, running or finished; null before the first press.
    const ChartDrawing *drawing() const;

signals:
    void drawingFinished();

private:
    void calculate();

    Form1 &m_form;
    QPointer<ChartDrawing> m_drawing;
};
