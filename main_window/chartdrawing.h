#pragma once
// One drawing of the biorhythm chart for one birth date. It runs as a sequence of
// passes driven by a zero-interval timer: every pass of the grid and of each curve
// starts after the event loop has run whatever was pending, so timers, repaints
// and other controls keep working while the chart builds up, without a nested
// event loop that could re-enter the press or outlive the window.

#include <QDate>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include <cstddef>

class DrawingSurface;

class ChartDrawing : public QObject
{
    Q_OBJECT
public:
    // The drawing keeps its own copy of the birth date.
    ChartDrawing(DrawingSurface &surface, const QDate &birthDate, QObject *parent = nullptr);

    // Clears and scales the surface, then lets the passes run from the event loop.
    void start();
    // Ends the drawing where it stands.
    void stop();

    bool isRunning() const { return m_timer.isActive(); }
    QDate birthDate() const { return m_birthDate; }
    // Passes run so far: the grid's columns and the curves' points.
    int passes() const { return m_passes; }

signals:
    // The window caption that goes with the finished chart.
    void captionReady(const QString &caption);
    void finished();

private:
    void runPass();
    void drawGridColumn();
    void drawAxes();
    void beginCurve();
    void drawCurvePoint();
    void drawNowMarker();
    void writeCaptionAndValues();

    enum class Phase { Grid, Curves, Done };

    QPointer<DrawingSurface> m_surface;
    QDate m_birthDate;
    QTimer m_timer;
    Phase m_phase = Phase::Done;
    double m_x = 0.0; // the loop counter of the grid and of each curve
    std::size_t m_curve = 0;
    QPointF m_curveEnd; // where the current curve has got to
    int m_passes = 0;
};
