#include "chartdrawing.h"

#include "biorhythm.h"

#include "applocale.h"
#include "clock.h"
#include "drawingsurface.h"

#include <QColor>

namespace {

// The chart's user scale: 16 days either side of today, heights from 130 to -130.
const QPointF scaleTopLeft(-16, 130);
const QPointF scaleBottomRight(16, -130);

constexpr double firstDay = -16.0;
constexpr double lastDay = 16.0;
constexpr double curveStep = 0.1;

// Heights in the user scale.
constexpr double columnTop = 55;
constexpr double dayNumberTop = -83;
constexpr double dayNumberShift = 0.1; // the number starts a little left of its column
constexpr double dayPointY = -90;
constexpr double baseLineY = -80;
constexpr double markerTop = 70;
constexpr double dateLineX = -1;
constexpr double readOutTops[4] = {100, 90, 80, 70};

const QColor gridColor(224, 224, 224);
const QColor black(0, 0, 0);
const QColor markerColor(192, 64, 0);

const QString chartFont = QStringLiteral("Times New Roman");
constexpr qreal dayNumberSize = 10;
constexpr qreal textSize = 12;

} // namespace

ChartDrawing::ChartDrawing(DrawingSurface &surface, const QDate &birthDate, QObject *parent)
    : QObject(parent)
    , m_surface(&surface)
    , m_birthDate(birthDate)
    , m_timer(this) // a child, so whoever stops a window's timers stops this one too
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &ChartDrawing::runPass);
}

void ChartDrawing::start()
{
    if (!m_surface)
        return;
    m_surface->clear();
    m_surface->setScale(scaleTopLeft, scaleBottomRight);
    m_phase = Phase::Grid;
    m_x = firstDay;
    m_passes = 0;
    m_timer.start();
}

void ChartDrawing::stop()
{
    m_timer.stop();
    m_phase = Phase::Done;
}

// One pass; the next runs after the event loop's pending events. The steps
// between the loops (axes, a curve's start, the marker and the texts) follow the
// pass before them without a break.
void ChartDrawing::runPass()
{
    if (!m_surface || m_phase == Phase::Done) {
        stop();
        return;
    }
    ++m_passes;

    if (m_phase == Phase::Grid) {
        drawGridColumn();
        m_x += 1.0;
        if (m_x <= lastDay)
            return;
        drawAxes();
        m_phase = Phase::Curves;
        m_curve = 0;
        beginCurve();
        return;
    }

    drawCurvePoint();
    // Accumulated in double precision, so the last point lies a hair below 16.
    m_x += curveStep;
    if (m_x <= lastDay)
        return;
    if (++m_curve < biorhythm::curveOrder.size()) {
        beginCurve();
        return;
    }

    stop();
    drawNowMarker();
    writeCaptionAndValues();
    emit finished();
}

void ChartDrawing::drawGridColumn()
{
    DrawingSurface &s = *m_surface;
    s.setForeground(gridColor);
    s.line(QPointF(m_x, -columnTop), QPointF(m_x, columnTop));
    s.setForeground(black);
    s.point(QPointF(m_x, dayPointY));
    s.setPrintFont(chartFont, dayNumberSize);
    s.moveTo(QPointF(m_x - dayNumberShift, dayNumberTop));
    const int day = biorhythm::dayNumber(Clock::today(), static_cast<int>(m_x));
    s.print(biorhythm::printedNumber(day, AppLocale::get()));
}

void ChartDrawing::drawAxes()
{
    // The base line keeps the black of the day points.
    m_surface->line(QPointF(firstDay, baseLineY), QPointF(lastDay, baseLineY));
    m_surface->setForeground(black);
    m_surface->line(QPointF(firstDay, 0), QPointF(lastDay, 0));
}

void ChartDrawing::beginCurve()
{
    const biorhythm::Cycle &cycle = biorhythm::curveOrder[m_curve];
    // The first curve is drawn in the black of the zero axis.
    if (m_curve > 0)
        m_surface->setForeground(QColor::fromRgb(cycle.curveColor));
    const qint32 d = biorhythm::dayDifference(m_birthDate, Clock::today());
    m_curveEnd = QPointF(firstDay, biorhythm::curveHeight(cycle.period, d, firstDay));
    m_surface->moveTo(m_curveEnd);
    m_x = firstDay;
}

void ChartDrawing::drawCurvePoint()
{
    const biorhythm::Cycle &cycle = biorhythm::curveOrder[m_curve];
    const qint32 d = biorhythm::dayDifference(m_birthDate, Clock::today());
    const QPointF next(m_x, biorhythm::curveHeight(cycle.period, d, m_x));
    // From the curve's own last point: a clear in the middle of a curve puts the
    // surface's position back at (0, 0), and the curve must not jump there.
    m_surface->line(m_curveEnd, next);
    m_curveEnd = next;
}

void ChartDrawing::drawNowMarker()
{
    m_surface->setForeground(markerColor);
    const double x = Clock::timeOfDay().hour() / 24.0;
    m_surface->line(QPointF(x, -markerTop), QPointF(x, markerTop));
}

void ChartDrawing::writeCaptionAndValues()
{
    DrawingSurface &s = *m_surface;
    const QLocale locale = AppLocale::get();

    s.setForeground(black);
    s.setPrintFont(chartFont, textSize);
    emit captionReady(biorhythm::caption(Clock::today(), locale));

    s.point(QPointF(dateLineX, dayPointY));
    s.print(biorhythm::dateLine(Clock::today(), locale));

    for (std::size_t row = 0; row < biorhythm::readOutOrder.size(); ++row) {
        const biorhythm::Cycle &cycle = biorhythm::readOutOrder[row];
        s.setForeground(QColor::fromRgb(cycle.readOutColor));
        s.point(QPointF(0, readOutTops[row]));
        const qint32 d = biorhythm::dayDifference(m_birthDate, Clock::today());
        const double f = biorhythm::dayFraction(Clock::timeOfDay());
        s.print(biorhythm::readOut(biorhythm::value(cycle.period, d, f), locale));
    }
}
