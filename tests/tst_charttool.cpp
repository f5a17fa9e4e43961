// The biorhythm chart on the main window: the drawing surface, the chart's
// pixels, its texts and caption, a birth date that cannot be read, and what
// happens to a drawing under way when the visitor does something else.

#include "biorhythm.h"
#include "chartdrawing.h"
#include "charttool.h"
#include "form1.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "drawingsurface.h"
#include "framebox.h"
#include "graphicalbutton.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

using namespace Qt::StringLiterals;

// Checks the drawing surface and the biorhythm chart by looking at pixels, captions, pass counts
// and object lifetimes. The surface tests draw on a bare widget with a small scale of their own.
// The chart tests fix the clock first, then build a Form1, choose a birth date, press command1 and
// let the event loop run the passes until drawingFinished arrives. Expected pictures come either
// from a plain QPainter on an empty layer or from a copy of a complete chart drawn earlier in the
// same test. Tests that disturb a drawing hook an action onto a given pass and then compare the
// outcome with that copy.
class TestChartTool : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the first test.
    void initTestCase() { testenv::setUpApplication(); }
    // Qt Test runs this after each test function and after each data row, also when the test has
    // failed.
    void cleanup() { testenv::restore(); }

    // The surface on its own.
    void surfaceMapsTheChartScale_data();
    void surfaceMapsTheChartScale();
    void surfaceLineIsOnePixelWithBothEnds_data();
    void surfaceLineIsOnePixelWithBothEnds();
    void surfaceLineToStartsAtTheCurrentPosition();
    void surfaceClearKeepsScaleColourAndFont();
    void surfacePrintLeavesTheBackground();
    void surfaceKeepsItsDrawingWhenResized();

    // The chart.
    void surfaceLiesBetweenLabelsAndControls();
    void gridColumnsAndAxes();
    void curvesFollowTheirCycles_data();
    void curvesFollowTheirCycles();
    void nowMarkerStandsAtTheHour_data();
    void nowMarkerStandsAtTheHour();
    void dayRowAndDateLine();
    void readOutsLandInTheirBoxes_data();
    void readOutsLandInTheirBoxes();
    void captionAndPasses();
    void nextPressWipesTheEarlierChart();

    // A birth date that cannot be read.
    void unreadableBirthDateChangesNothing_data();
    void unreadableBirthDateChangesNothing();

    // A drawing under way.
    void otherEventsRunDuringTheDrawing();
    void secondPressStartsAnew();
    void monthClickKeepsTheDrawingsBirthDate();
    void clearDuringTheDrawingWipesAndTheDrawingGoesOn();
    void unreadablePressLetsTheDrawingGoOn();
    void destroyingTheWindowEndsTheDrawing();
};

namespace {

const QDateTime march15at10(QDate(2024, 3, 15), QTime(10, 0, 0));
const QDate born1986(1986, 3, 7);
// In milliseconds. It bounds the wait for a drawing that does not finish, so that the test fails
// instead of hanging.
constexpr int drawingTimeout = 20000;
// 33 grid columns (-16 to 16) and 4 curves of 321 points (320 steps of 0.1 across 32 days, with
// both ends), 1317 in all. The thresholds given to atPass are built from the same parts.
constexpr int passesInAChart = 33 + 4 * 321;

const QRgb gridGrey = qRgb(224, 224, 224);
// qRgb sets alpha to 255, so this black differs from QRgb(0), which the tests use for a pixel
// without opaque ink.
const QRgb black = qRgb(0, 0, 0);
const QRgb markerColour = qRgb(192, 64, 0);

ChartTool *chartTool(const Form1 &form)
{
    // The tool is found as a child object of the form, so it goes when the form is destroyed. The
    // result is null if the form has no such child.
    return form.findChild<ChartTool *>();
}

DrawingSurface &surfaceOf(const Form1 &form)
{
    return *form.controls().surface;
}

void chooseBirthDate(Form1 &form, const QDate &date)
{
    const Form1::Controls &ui = form.controls();
    const QString year = QString::number(date.year());
    const int yearIndex = ui.combo1->findText(year);
    // A year missing from the list is typed into the box instead, so a test may use any year the
    // form can read.
    if (yearIndex >= 0)
        ui.combo1->setCurrentIndex(yearIndex);
    else
        ui.combo1->setEditText(year);
    // The month list counts from 0: March, month 3, is index 2.
    ui.combo2->setCurrentIndex(date.month() - 1);
    ui.combo3->setEditText(QString::number(date.day()));
}

bool drawAndWait(Form1 &form)
{
    // The spy has to exist before the click, or a signal sent during the click would be missed.
    QSignalSpy finished(chartTool(form), &ChartTool::drawingFinished);
    form.controls().command1->click();
    // The count is looked at first because wait() reports only signals that arrive after it is
    // called. If the press starts no drawing, this gives false after the full timeout.
    return finished.count() == 1 || finished.wait(drawingTimeout);
}

// Runs an action from the event loop once the drawing under way has run a number
// of passes, and says whether it ran while the drawing was still going.
struct AtPass
{
    bool ran = false;
    // Stays false as well when the action has not run, so the tests check it together with ran or
    // with a visible effect of the action.
    bool whileDrawing = false;
};

// Call this after the press that starts the drawing. A finished drawing stays available with its
// 1317 passes, so a call made earlier would find its threshold already met. The tool must live
// until the action starts, and the result until it has been filled in, since the timer holds both
// by reference.
void atPass(ChartTool &tool, int passes, AtPass &result, std::function<void()> action)
{
    // Owned by nobody: the action may destroy the window and the tool with it.
    auto *timer = new QTimer;
    // An interval of 0 fires on each turn of the event loop, which lets the timer look at the
    // count between passes.
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [&tool, &result, timer, passes, action] {
        // There may be no drawing yet, or too few passes; the timer then tries again on the next
        // turn. The test is for fewer than the threshold, not for equality, so a skipped count
        // would not lose the action.
        if (!tool.drawing() || tool.drawing()->passes() < passes)
            return;
        // Stopped before the action runs: an action that enters an event loop would otherwise be
        // started a second time.
        timer->stop();
        // Deletion is put off because the timer is still delivering the signal that runs this
        // lambda.
        timer->deleteLater();
        result.ran = true;
        // Must be read before the action, which may destroy the tool. After the action nothing
        // here touches the tool again.
        result.whileDrawing = tool.isDrawing();
        action();
    });
    timer->start();
}

// The pixel rows and columns of the chart's user scale on the 862 x 610 client.
int column(const DrawingSurface &s, double x)
{
    // The other coordinate does not matter, as the x and y scales are independent. For example, x
    // = 0 gives column 431 and x = 16 gives column 861.
    return s.toPixel(QPointF(x, 0)).x();
}

int row(const DrawingSurface &s, double y)
{
    // Heights grow upwards while rows grow downwards: y = 100 is row 70 and y = -80 is row 492. A
    // loop from a higher y to a lower one therefore counts rows up.
    return s.toPixel(QPointF(0, y)).y();
}

QRgb opaque(const QImage &image, const QPoint &p)
{
    const QRgb c = image.pixel(p);
    // Partly transparent pixels, such as the soft edges of text, count as 0 just like empty ones.
    // A comparison with QRgb(0) thus says that no solid ink is there, not that the pixel is
    // untouched.
    return qAlpha(c) == 255 ? c : 0;
}

// What printed text should look like: the same font and colour, drawn with its
// top-left corner at the given pixel, on an otherwise empty layer.
void printReference(QImage &image, const QPoint &topLeft, const QString &text, qreal points, QRgb colour)
{
    QPainter painter(&image);
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(points);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    // drawText takes the baseline, so the ascent is added to bring the top of the text line to the
    // given pixel. The metrics come from the painter, after setFont, so that they fit the image's
    // resolution.
    painter.drawText(QPoint(topLeft.x(), topLeft.y() + painter.fontMetrics().ascent()), text);
}

QImage emptyLike(const QImage &image)
{
    // The same format is needed because QImage's comparison treats images of different formats as
    // different.
    QImage empty(image.size(), image.format());
    // The resolution decides how many pixels a font given in points takes up. Without it the
    // reference text could come out in another size than the text on the surface.
    empty.setDotsPerMeterX(image.dotsPerMeterX());
    empty.setDotsPerMeterY(image.dotsPerMeterY());
    empty.fill(Qt::transparent);
    return empty;
}

bool sameInside(const QImage &a, const QImage &b, const QRect &area)
{
    return a.copy(area) == b.copy(area);
}

// Counts each pixel that is not fully transparent, soft text edges included, unlike opaque(). An
// image without ink gives an empty rectangle.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

bool isBlank(const QImage &image)
{
    // A null image counts as blank, so a surface that holds no image yet passes as well.
    return image.isNull() || inkBounds(image).isEmpty();
}

// The points come row by row, from left to right. Two results can be compared directly, while a
// list built in another order has to be sorted first.
QList<QPoint> pixelsOf(const QImage &image, QRgb colour)
{
    QList<QPoint> found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (opaque(image, QPoint(x, y)) == colour)
                found << QPoint(x, y);
    return found;
}

} // namespace

// ---- The surface on its own -------------------------------------------------

void TestChartTool::surfaceMapsTheChartScale_data()
{
    QTest::addColumn<QPointF>("user");
    QTest::addColumn<QPoint>("pixel");

    QTest::newRow("top-left corner") << QPointF(-16, 130) << QPoint(0, 0);
    QTest::newRow("bottom-right corner shows") << QPointF(16, -130) << QPoint(861, 609);
    // The scale spans the distance between the first and the last pixel, 861 by 609, not the full
    // 862 by 610. The centre therefore falls on 430.5 and 304.5, which become 431 and 305.
    QTest::newRow("centre, halves round up") << QPointF(0, 0) << QPoint(431, 305);
    // One day is 861 / 32 = 26.9 columns, hence 27; 30 units down from 130 are 30 * 609 / 260 =
    // 70.3 rows, hence 70.
    QTest::newRow("one day in") << QPointF(-15, 100) << QPoint(27, 70);
    // Steps of 0.1 added up in floating point end just short of 16. Rounding still has to put that
    // point in the last column, 861, where cutting off the fraction would give 860.
    QTest::newRow("the last curve point is 16") << QPointF(15.99999999999992, -50) << QPoint(861, 422);
    // Points beyond the scale are mapped on in a straight line and not clamped to the edge.
    QTest::newRow("outside the client") << QPointF(17, 140) << QPoint(888, -23);
}

void TestChartTool::surfaceMapsTheChartScale()
{
    QFETCH(QPointF, user);
    QFETCH(QPoint, pixel);

    // The parent is declared first because locals are destroyed in reverse order. The surface then
    // leaves its parent before the parent goes; the other way round, the parent would delete a
    // child that lives on the stack.
    QWidget client;
    DrawingSurface surface(&client);
    surface.setGeometry(0, 0, 862, 610);
    surface.setScale(QPointF(-16, 130), QPointF(16, -130));
    QCOMPARE(surface.toPixel(user), pixel);
}

void TestChartTool::surfaceLineIsOnePixelWithBothEnds_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");

    QTest::newRow("across") << QPoint(2, 3) << QPoint(15, 3);
    QTest::newRow("down") << QPoint(4, 1) << QPoint(4, 17);
    QTest::newRow("up and left") << QPoint(17, 16) << QPoint(3, 2);
    QTest::newRow("shallow") << QPoint(1, 5) << QPoint(18, 9);
    QTest::newRow("steep") << QPoint(6, 18) << QPoint(9, 1);
    QTest::newRow("a single point") << QPoint(7, 7) << QPoint(7, 7);
}

void TestChartTool::surfaceLineIsOnePixelWithBothEnds()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);

    QWidget client;
    DrawingSurface surface(&client);
    surface.setGeometry(0, 0, 20, 20);
    // On a 20 x 20 surface this scale makes one unit one pixel, so user points and pixels have the
    // same numbers.
    surface.setScale(QPointF(0, 0), QPointF(19, 19));
    surface.setForeground(QColor(0, 0, 255));
    surface.line(from, to);

    const QImage &image = surface.image();
    QCOMPARE(opaque(image, from), qRgb(0, 0, 255));
    QCOMPARE(opaque(image, to), qRgb(0, 0, 255));
    // One pixel for each step along the longer axis: no gaps, no thickness.
    const int expected = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y())) + 1;
    // "Shallow" goes 17 across and 4 down, so 18 pixels are expected; "a single point" gives 0 + 1
    // = 1.
    QCOMPARE(pixelsOf(image, qRgb(0, 0, 255)).size(), expected);
    QCOMPARE(surface.currentPosition(), QPointF(to));
}

void TestChartTool::surfaceLineToStartsAtTheCurrentPosition()
{
    QWidget client;
    DrawingSurface surface(&client);
    surface.setGeometry(0, 0, 20, 20);
    surface.setScale(QPointF(0, 0), QPointF(19, 19));
    surface.setForeground(QColor(0, 0, 0));
    surface.moveTo(QPointF(2, 4));
    surface.lineTo(QPointF(9, 4));
    // A point also moves the current position. The next line has to start at (12, 10), not at (9,
    // 4) where the last line ended.
    surface.point(QPointF(12, 10));
    surface.lineTo(QPointF(12, 15));

    QList<QPoint> expected;
    for (int x = 2; x <= 9; ++x)
        expected << QPoint(x, 4);
    for (int y = 10; y <= 15; ++y)
        expected << QPoint(12, y);
    // Exact equality of the two lists shows that no stroke joins (9, 4) to (12, 10). The point and
    // the first pixel of the second line coincide, which leaves 8 + 6 = 14 pixels.
    QList<QPoint> drawn = pixelsOf(surface.image(), black);
    const auto inOrder
        = [](const QPoint &a, const QPoint &b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); };
    std::sort(drawn.begin(), drawn.end(), inOrder);
    std::sort(expected.begin(), expected.end(), inOrder);
    QCOMPARE(drawn, expected);
}

void TestChartTool::surfaceClearKeepsScaleColourAndFont()
{
    QWidget client;
    DrawingSurface surface(&client);
    surface.setGeometry(0, 0, 40, 40);
    surface.setScale(QPointF(-2, 2), QPointF(2, -2));
    surface.setForeground(QColor(255, 0, 0));
    surface.setPrintFont(QStringLiteral("Times New Roman"), 12);
    surface.line(QPointF(-2, 2), QPointF(1, -1));

    surface.clear();
    QVERIFY(isBlank(surface.image()));
    // The position goes back to the origin of the user scale, here the middle of the surface, not
    // to its top-left pixel.
    QCOMPARE(surface.currentPosition(), QPointF(0, 0));
    QCOMPARE(surface.foreground(), QColor(255, 0, 0));
    // The face installed for the design's Times New Roman (fonts-liberation).
    QCOMPARE(surface.printFont().families(), QStringList{QStringLiteral("Liberation Serif")});
    QCOMPARE(surface.printFont().pointSizeF(), 12.0);

    // The scale still holds: the top-right corner is (2, 2).
    surface.point(QPointF(2, 2));
    QCOMPARE(opaque(surface.image(), QPoint(39, 0)), qRgb(255, 0, 0));
}

void TestChartTool::surfacePrintLeavesTheBackground()
{
    QWidget client;
    DrawingSurface surface(&client);
    surface.setGeometry(0, 0, 60, 40);
    surface.setScale(QPointF(0, 0), QPointF(59, 39));
    surface.setForeground(QColor(0, 255, 0));
    // One line for each row covers the whole surface in opaque green, which makes a change of any
    // pixel visible.
    for (int y = 0; y < 40; ++y)
        surface.line(QPointF(0, y), QPointF(59, y));

    surface.setForeground(QColor(255, 0, 0));
    surface.setPrintFont(QStringLiteral("Times New Roman"), 12);
    surface.moveTo(QPointF(10, 8));
    surface.print(QStringLiteral("  Ш  "));

    const QImage &image = surface.image();
    int red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Every pixel is the green below or ink drawn over it: nothing is filled
            // behind the text, not even behind its blanks.
            QCOMPARE(qAlpha(c), 255);
            // Red ink blended over green leaves blue at 0 and alpha at 255, also on the soft edges
            // of the letter. A white box behind the text would show up as blue.
            QCOMPARE(qBlue(c), 0);
            if (qRed(c) > 0) {
                ++red;
                // The text hangs below and to the right of the current position.
                QVERIFY(x >= 10 && y >= 8);
            }
        }
    }
    // Guards against an empty success: had nothing been printed, the loop above would pass too.
    QVERIFY(red > 0);
    QVERIFY(qGreen(image.pixel(5, 20)) == 255 && qRed(image.pixel(5, 20)) == 0);
    // Printing leaves the current position at the start of the text, unlike drawing a line.
    QCOMPARE(surface.currentPosition(), QPointF(10, 8));
}

void TestChartTool::surfaceKeepsItsDrawingWhenResized()
{
    QWidget client;
    DrawingSurface surface(&client);
    surface.setGeometry(0, 0, 20, 20);
    surface.setScale(QPointF(0, 0), QPointF(19, 19));
    surface.setForeground(QColor(0, 0, 0));
    surface.point(QPointF(5, 6));
    surface.setGeometry(0, 0, 30, 30);
    // The scale now spans 29 pixels instead of 19, so this point lands on pixel (2, 2).
    surface.point(QPointF(1, 1)); // follows the new size
    QCOMPARE(surface.image().size(), QSize(30, 30));
    // The earlier point keeps its pixel and is not stretched along with the scale.
    QCOMPARE(opaque(surface.image(), QPoint(5, 6)), black);
}

// ---- The chart --------------------------------------------------------------

void TestChartTool::surfaceLiesBetweenLabelsAndControls()
{
    testenv::setNow(march15at10);
    Form1 form;
    form.show();
    // The window has to be on screen with its layout settled before the positions of widgets and
    // the grabbed picture are compared.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));

    const Form1::Controls &ui = form.controls();
    const DrawingSurface &s = surfaceOf(form);
    QCOMPARE(s.geometry(), ui.client->rect());

    // The mouse reaches the label beneath the layer.
    const QPoint inBox = ui.label1[0]->geometry().center();
    // childAt passes over widgets that are transparent for mouse events, so it finds the label
    // although the surface covers the whole client.
    QCOMPARE(ui.client->childAt(inBox), static_cast<QWidget *>(ui.label1[0]));

    // The grab holds the widgets as they are stacked, whereas s.image() holds the surface's own
    // pixels. The checks below rest on comparing the two.
    const QImage shown = ui.client->grab().toImage();
    // The read-out shows over its box, a label...
    const QList<QPoint> ink = pixelsOf(s.image().copy(ui.label1[0]->geometry()), qRgb(255, 0, 0));
    QVERIFY(!ink.isEmpty());
    // The ink was searched in a cut-out of the box, so its points count from the box's corner and
    // have to be moved back to client coordinates.
    const QPoint glyph = ink.first() + ui.label1[0]->geometry().topLeft();
    QCOMPARE(QColor(shown.pixel(glyph)).rgb(), qRgb(255, 0, 0));
    // ...while the day points under the numbers lie beneath the frame at the foot.
    const QPoint dayPoint = s.toPixel(QPointF(0, -90));
    QCOMPARE(opaque(s.image(), dayPoint), black);
    QVERIFY(ui.frame3->geometry().contains(dayPoint));
    QVERIFY(QColor(shown.pixel(dayPoint)).rgb() != black);
}

void TestChartTool::gridColumnsAndAxes()
{
    testenv::setNow(march15at10);
    Form1 form;
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    const DrawingSurface &s = surfaceOf(form);
    const QImage &image = s.image();

    // Above the curves (whose heights stay within 50) the columns stand alone.
    for (int x = -16; x <= 16; ++x) {
        QCOMPARE(opaque(image, s.toPixel(QPointF(x, 52))), gridGrey);
        QCOMPARE(opaque(image, s.toPixel(QPointF(x, -54))), gridGrey);
        QCOMPARE(opaque(image, s.toPixel(QPointF(x, 57))), QRgb(0));
    }
    // Halfway between two columns there must be no grid line, which rules out extra columns.
    for (double x = -15.5; x < 16; x += 1.0)
        QCOMPARE(opaque(image, s.toPixel(QPointF(x, 52))), QRgb(0));

    // The base line runs across the whole client.
    for (int px = 0; px < image.width(); ++px)
        QCOMPARE(opaque(image, QPoint(px, row(s, -80))), black);
    // The zero axis, wherever no coloured curve crosses it.
    const qint32 d = biorhythm::dayDifference(born1986, march15at10.date());
    int axisChecked = 0;
    for (double x = -15.5; x < 16; x += 1.0) {
        bool clear = true;
        // Leaves out places where a curve comes within 8 units, about 19 rows, of the axis, so
        // that its line cannot hide the axis pixel.
        for (const biorhythm::Cycle &cycle : biorhythm::curveOrder)
            clear = clear && std::abs(biorhythm::curveHeight(cycle.period, d, x)) > 8;
        if (!clear)
            continue;
        QCOMPARE(opaque(image, s.toPixel(QPointF(x, 0))), black);
        ++axisChecked;
    }
    // Makes sure the loop did not skip nearly every place and pass without having checked
    // anything.
    QVERIFY(axisChecked > 3);
}

void TestChartTool::curvesFollowTheirCycles_data()
{
    QTest::addColumn<QDate>("birth");

    QTest::newRow("born 1986") << born1986;
    QTest::newRow("born after today") << QDate(2024, 12, 1);
    QTest::newRow("born today") << march15at10.date();
}

// Works out where each curve should be at 32 places and looks for its colour there, leaving out
// places where something drawn later may hide it. A change in the drawing order therefore has to
// be reflected in the rule for covered places.
void TestChartTool::curvesFollowTheirCycles()
{
    QFETCH(QDate, birth);

    testenv::setNow(march15at10);
    Form1 form;
    chooseBirthDate(form, birth);
    QVERIFY(drawAndWait(form));
    const DrawingSurface &s = surfaceOf(form);
    const QImage &image = s.image();
    const qint32 d = biorhythm::dayDifference(birth, march15at10.date());
    // The clock stands at ten, so the marker is at 10 / 24 = 0.417 days, column 442.
    const int markerColumn = column(s, 10 / 24.0);

    const auto curveRow = [&](std::size_t k, double x) {
        return row(s, biorhythm::curveHeight(biorhythm::curveOrder[k].period, d, x));
    };

    for (std::size_t k = 0; k < biorhythm::curveOrder.size(); ++k) {
        const QRgb colour = biorhythm::curveOrder[k].curveColor;
        int checked = 0;
        // Gives x = -15.5, -14.5 and so on up to 15.5. These are points the curve passes through
        // in its steps of 0.1, and they lie midway between the grid columns.
        for (int i = 5; i <= 315; i += 10) {
            const double x = -16 + i * 0.1;
            const int c = column(s, x);
            const int r = curveRow(k, x);
            // Curves drawn later cover earlier ones, the marker covers them all; and
            // the first curve is as black as the zero axis.
            bool covered = std::abs(c - markerColumn) <= 1 || (k == 0 && std::abs(r - row(s, 0)) <= 5);
            for (std::size_t later = k + 1; later < biorhythm::curveOrder.size(); ++later)
                covered = covered || std::abs(curveRow(later, x) - r) <= 6;
            if (covered)
                continue;
            ++checked;

            bool near = false;
            // One row of slack either way, as the point drawn may round to the row next to the
            // computed one.
            for (int dy = -1; dy <= 1; ++dy)
                near = near || opaque(image, QPoint(c, r + dy)) == colour;
            QVERIFY2(near, qPrintable(QStringLiteral("curve %1 at x = %2").arg(k).arg(x)));
            // Nowhere else in the curves' band of this column, but for the segments
            // either side of the point.
            if (k > 0) {
                for (int y = row(s, 55); y <= row(s, -55); ++y) {
                    if (opaque(image, QPoint(c, y)) == colour)
                        QVERIFY2(std::abs(y - r) <= 4,
                            qPrintable(QStringLiteral("curve %1 at x = %2, row %3").arg(k).arg(x).arg(y)));
                }
            }
        }
        // Keeps the test from passing when too many places were skipped as covered.
        QVERIFY2(
            checked >= 5, qPrintable(QStringLiteral("curve %1 checked at %2 places").arg(k).arg(checked)));
    }

    // The last curve, covered by none, runs from edge to edge.
    const QRgb last = biorhythm::intellectual.curveColor;
    // Index 3 and the colour taken from intellectual must name the same curve; if the order of the
    // curves changes, both need to change.
    QCOMPARE(opaque(image, QPoint(0, curveRow(3, -16))), last);
    QCOMPARE(opaque(image, QPoint(image.width() - 1, curveRow(3, 16))), last);
}

void TestChartTool::nowMarkerStandsAtTheHour_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("x");

    QTest::newRow("midnight, on today's column") << QTime(0, 0, 0) << 0.0;
    // Ten o'clock and 59 minutes still gives 10 / 24: the marker moves in steps of a whole hour.
    QTest::newRow("ten, minutes do not count") << QTime(10, 59, 59) << 10 / 24.0;
    QTest::newRow("noon, half a day") << QTime(12, 0, 0) << 0.5;
    QTest::newRow("last hour") << QTime(23, 30, 0) << 23 / 24.0;
}

void TestChartTool::nowMarkerStandsAtTheHour()
{
    QFETCH(QTime, time);
    QFETCH(double, x);

    testenv::setNow(QDateTime(march15at10.date(), time));
    Form1 form;
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    const DrawingSurface &s = surfaceOf(form);

    const int c = column(s, x);
    const QList<QPoint> marker = pixelsOf(s.image(), markerColour);
    QVERIFY(!marker.isEmpty());
    // A single column for all marker pixels shows that the line is one pixel wide and that nothing
    // else has its colour.
    for (const QPoint &p : marker)
        QCOMPARE(p.x(), c);
    // From 70 down to -70, over the curves; its top pixel may carry the point the
    // lowest read-out starts from.
    for (int r = row(s, 70) + 1; r <= row(s, -70); ++r)
        QCOMPARE(opaque(s.image(), QPoint(c, r)), markerColour);
    // The row just under -70 must be free, so the marker does not run on towards the base line.
    QCOMPARE(opaque(s.image(), QPoint(c, row(s, -70) + 1)), QRgb(0));
}

void TestChartTool::dayRowAndDateLine()
{
    testenv::setNow(march15at10);
    Form1 form;
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    const DrawingSurface &s = surfaceOf(form);

    // 15 March of a leap year: the row starts on 28 February and ends on 31 March.
    QList<int> days{28, 29};
    for (int day = 1; day <= 31; ++day)
        days << day;

    QImage expected = emptyLike(s.image());
    for (int x = -16; x <= 16; ++x) {
        const QString text = QLatin1Char(' ') + QString::number(days[x + 16]) + QLatin1Char(' ');
        // The text is placed by its leading blank, a tenth of a day left of the column, while the
        // point beneath stands on the column itself.
        printReference(expected, s.toPixel(QPointF(x - 0.1, -83)), text, 10, black);
        expected.setPixel(s.toPixel(QPointF(x, -90)), black);
    }
    // The date line starts from a point of its own, which falls on the same pixel as the day point
    // of x = -1.
    expected.setPixel(s.toPixel(QPointF(-1, -90)), black);
    printReference(expected, s.toPixel(QPointF(-1, -90)), QStringLiteral(" 15.03.2024"), 12, black);

    // Below the base line nothing else is drawn.
    const QRect below(0, row(s, -80) + 1, s.width(), s.height() - row(s, -80) - 1);
    QVERIFY(sameInside(s.image(), expected, below));
}

void TestChartTool::readOutsLandInTheirBoxes_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("born 1986, at ten")
        << march15at10 << born1986
        << QStringList{u"0,959 960"_s, u"-0,477 975"_s, u"-0,979 507"_s, u"0,400 055"_s};
    QTest::newRow("born today, at midnight")
        << QDateTime(march15at10.date(), QTime(0, 0, 0)) << march15at10.date()
        << QStringList{u"0,000 000"_s, u"0,000 000"_s, u"0,000 000"_s, u"0,000 000"_s};
}

void TestChartTool::readOutsLandInTheirBoxes()
{
    QFETCH(QDateTime, now);
    QFETCH(QDate, birth);
    QFETCH(QStringList, values);

    testenv::setNow(now);
    Form1 form;
    chooseBirthDate(form, birth);
    QVERIFY(drawAndWait(form));
    const DrawingSurface &s = surfaceOf(form);

    const double tops[4] = {100, 90, 80, 70};
    const QRgb colours[4] = {qRgb(255, 0, 0), qRgb(0, 205, 0), qRgb(0, 0, 255), black};
    for (int i = 0; i < 4; ++i) {
        QImage expected = emptyLike(s.image());
        // Each read-out is printed from the middle of the chart, and its 65 leading blanks push
        // the digits to the right into the box. The font's width for a blank therefore decides
        // where the number lands.
        printReference(expected, s.toPixel(QPointF(0, tops[i])), QString(65, QLatin1Char(' ')) + values[i],
            12, colours[i]);
        const QRect box = form.controls().label1[i]->geometry();
        const QRect ink = inkBounds(expected);
        // The reference itself has to fit the box; otherwise the comparison inside the box would
        // overlook digits sticking out.
        QVERIFY2(box.contains(ink), qPrintable(QStringLiteral("read-out %1").arg(i)));
        QVERIFY2(sameInside(s.image(), expected, box), qPrintable(QStringLiteral("read-out %1").arg(i)));
        // The point it starts from, in its colour.
        QCOMPARE(opaque(s.image(), s.toPixel(QPointF(0, tops[i]))), colours[i]);
    }
}

void TestChartTool::captionAndPasses()
{
    testenv::setNow(march15at10);
    Form1 form;
    chooseBirthDate(form, born1986);
    QCOMPARE(form.windowTitle(), QStringLiteral("Тремалон"));
    QVERIFY(drawAndWait(form));

    QCOMPARE(form.windowTitle(), QStringLiteral("Биоритмы на март   2024   года "));
    const ChartDrawing *drawing = chartTool(form)->drawing();
    QVERIFY(drawing);
    QCOMPARE(drawing->birthDate(), born1986);
    // One pass after each yield: 33 columns and 321 points for each of 4 curves.
    QCOMPARE(drawing->passes(), passesInAChart);
    QVERIFY(!chartTool(form)->isDrawing());

    // Each press writes the caption again.
    form.setWindowTitle(QStringLiteral("марки"));
    QVERIFY(drawAndWait(form));
    QCOMPARE(form.windowTitle(), QStringLiteral("Биоритмы на март   2024   года "));
}

void TestChartTool::nextPressWipesTheEarlierChart()
{
    testenv::setNow(march15at10);
    Form1 form;
    chooseBirthDate(form, QDate(2024, 12, 1));
    QVERIFY(drawAndWait(form));
    // copy() gives a separate picture that later drawing on the surface cannot change.
    const QImage reference = surfaceOf(form).image().copy();

    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    // Shows that the two dates give different charts; without that, the equality below would prove
    // nothing about wiping.
    QVERIFY(surfaceOf(form).image() != reference);
    chooseBirthDate(form, QDate(2024, 12, 1));
    QVERIFY(drawAndWait(form));
    // Anything left over from the chart in between would make this differ from the first one.
    QCOMPARE(surfaceOf(form).image(), reference);
}

// ---- A birth date that cannot be read ---------------------------------------

void TestChartTool::unreadableBirthDateChangesNothing_data()
{
    QTest::addColumn<int>("month"); // the month list's position, or -1 to type its text
    QTest::addColumn<QString>("monthText");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");

    // clang-format off
    QTest::newRow("30 with February") << 1 << QString() << "30" << "1986";
    QTest::newRow("29 February of a common year") << 1 << QString() << "29" << "1987";
    QTest::newRow("empty day") << 2 << QString() << "" << "1986";
    QTest::newRow("typed month") << -1 << "мартобря" << "7" << "1986";
    QTest::newRow("empty month") << -1 << "" << "7" << "1986";
    QTest::newRow("empty year") << 2 << QString() << "7" << "";
    QTest::newRow("typed year beyond the calendar") << 2 << QString() << "7" << "10000";
    QTest::newRow("typed year with a minus") << 2 << QString() << "7" << "-5";
    QTest::newRow("typed words") << 2 << QString() << "седьмое" << "1986";
    // clang-format on
}

void TestChartTool::unreadableBirthDateChangesNothing()
{
    QFETCH(int, month);
    QFETCH(QString, monthText);
    QFETCH(QString, day);
    QFETCH(QString, year);

    testenv::setNow(march15at10);
    RecordingDialogs dialogs;
    Form1 form;
    const Form1::Controls &ui = form.controls();
    const auto enterBadDate = [&] {
        if (month >= 0)
            ui.combo2->setCurrentIndex(month);
        else
            ui.combo2->setEditText(monthText);
        ui.combo1->setEditText(year);
        ui.combo3->setEditText(day);
        // Cleared after the entries have been made, so the count below covers the press alone.
        dialogs.messages.clear();
    };

    // On a fresh window nothing gets drawn.
    enterBadDate();
    ui.command1->click();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Не забывайте правильно вводить дату рождения!"));
    QCOMPARE(dialogs.messages[0].style, DialogService::Style::Plain);
    // Passes run from the event loop, so the surface would be blank right after any press. The
    // wait gives a wrongly started drawing time to show itself.
    QTest::qWait(20);
    QVERIFY(isBlank(surfaceOf(form).image()));
    QCOMPARE(form.windowTitle(), QStringLiteral("Тремалон"));
    QVERIFY(!chartTool(form)->drawing());

    // Over a chart, the chart and its caption stay as they are.
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    const QImage chart = surfaceOf(form).image().copy();
    const ChartDrawing *drawing = chartTool(form)->drawing();
    form.setWindowTitle(QStringLiteral("что-то другое"));
    enterBadDate();
    ui.command1->click();
    QCOMPARE(dialogs.messages.size(), 1);
    QTest::qWait(20);
    QCOMPARE(surfaceOf(form).image(), chart);
    QCOMPARE(form.windowTitle(), QStringLiteral("что-то другое"));
    // The same object as before: a failed press neither replaces nor drops the finished drawing.
    QCOMPARE(chartTool(form)->drawing(), drawing);
    // The entries stay as typed, so the visitor can correct them.
    QCOMPARE(ui.combo3->currentText(), day);
    QCOMPARE(ui.combo1->currentText(), year);
}

// ---- A drawing under way ----------------------------------------------------

void TestChartTool::otherEventsRunDuringTheDrawing()
{
    testenv::setNow(march15at10);
    Form1 form;
    ChartTool &tool = *chartTool(form);
    QSignalSpy finished(&tool, &ChartTool::drawingFinished);

    form.controls().command1->click();
    QVERIFY(tool.isDrawing());
    QVERIFY(isBlank(surfaceOf(form).image())); // the passes wait for the event loop

    // Another timer, like a title marquee's, ticks between the passes all along.
    QList<int> seen;
    QTimer ticker;
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, &form, [&] {
        // Notes the count on each tick while the drawing is going, which shows how many passes ran
        // between two turns of the ticker.
        if (tool.isDrawing())
            seen << tool.drawing()->passes();
    });
    ticker.start();
    QVERIFY(finished.wait(drawingTimeout));

    QVERIFY(seen.size() > 1);
    QVERIFY2(seen.first() < 3, qPrintable(QString::number(seen.first())));
    // The last pass ends the drawing, so a tick after it records nothing. The highest count seen
    // is 1317 - 1 = 1316.
    QCOMPARE(seen.last(), passesInAChart - 1);
    for (qsizetype i = 1; i < seen.size(); ++i)
        QVERIFY2(seen[i] - seen[i - 1] <= 1,
            qPrintable(QStringLiteral("%1 then %2").arg(seen[i - 1]).arg(seen[i])));
}

void TestChartTool::secondPressStartsAnew()
{
    testenv::setNow(march15at10);
    Form1 form;
    ChartTool &tool = *chartTool(form);
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    const QImage reference = surfaceOf(form).image().copy();

    chooseBirthDate(form, QDate(2024, 12, 1));
    QSignalSpy finished(&tool, &ChartTool::drawingFinished);
    form.controls().command1->click();
    QPointer<const ChartDrawing> first = tool.drawing();
    AtPass pressed;
    // Pass 454: the grid, the whole first curve and 100 points of the second are done.
    atPass(tool, 33 + 321 + 100, pressed, [&] {
        chooseBirthDate(form, born1986);
        form.controls().command1->click();
    });

    QVERIFY(finished.wait(drawingTimeout));
    QVERIFY(pressed.ran && pressed.whileDrawing);
    QCOMPARE(finished.count(), 1); // the first drawing never finished
    // The replaced drawing may be deleted through the event loop a little later, so this keeps
    // trying instead of checking once.
    QTRY_VERIFY(first.isNull());
    QCOMPARE(tool.drawing()->birthDate(), born1986);
    QCOMPARE(tool.drawing()->passes(), passesInAChart);
    // The pixels of the abandoned chart must be gone: the result equals a chart drawn without any
    // interruption.
    QCOMPARE(surfaceOf(form).image(), reference);
}

void TestChartTool::monthClickKeepsTheDrawingsBirthDate()
{
    testenv::setNow(march15at10);
    Form1 form;
    ChartTool &tool = *chartTool(form);
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    const QImage reference = surfaceOf(form).image().copy();

    QSignalSpy finished(&tool, &ChartTool::drawingFinished);
    form.controls().command1->click();
    AtPass clicked;
    // Pass 675 is where two curves are done and two are still to come. Index 10 is November, so
    // curves that read the lists again would leave the reference.
    atPass(tool, 33 + 2 * 321, clicked, [&] { form.controls().combo2->setCurrentIndex(10); });

    QVERIFY(finished.wait(drawingTimeout));
    QVERIFY(clicked.ran && clicked.whileDrawing);
    QCOMPARE(form.controls().combo2->currentIndex(), 10);
    QCOMPARE(tool.drawing()->birthDate(), born1986);
    QCOMPARE(surfaceOf(form).image(), reference);
}

void TestChartTool::clearDuringTheDrawingWipesAndTheDrawingGoesOn()
{
    testenv::setNow(march15at10);
    Form1 form;
    ChartTool &tool = *chartTool(form);
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    const QImage full = surfaceOf(form).image().copy();

    QSignalSpy finished(&tool, &ChartTool::drawingFinished);
    form.controls().command1->click();
    AtPass cleared;
    // Halfway along the second curve.
    atPass(tool, 33 + 321 + 160, cleared, [&] { form.controls().command5->click(); });
    QVERIFY(finished.wait(drawingTimeout));
    QVERIFY(cleared.ran && cleared.whileDrawing);

    const DrawingSurface &s = surfaceOf(form);
    const QImage &after = s.image();
    // The grid and the axes went with the clear...
    QCOMPARE(opaque(after, s.toPixel(QPointF(-16, 52))), QRgb(0));
    QCOMPARE(opaque(after, QPoint(0, row(s, -80))), QRgb(0));
    // ...what came after it is all there: the last two curves, the marker, the texts.
    for (QRgb colour : {biorhythm::emotional.curveColor, biorhythm::intellectual.curveColor, markerColour})
        QCOMPARE(pixelsOf(after, colour), pixelsOf(full, colour));
    for (QLabel *box : form.controls().label1)
        QVERIFY(sameInside(after, full, box->geometry()));
    // The second curve goes on from where it was: its pixels are those of the same
    // stretch in the full chart, with no line jumping to where the clear left the
    // current position.
    const QList<QPoint> red = pixelsOf(after, biorhythm::physical.curveColor);
    QVERIFY(!red.isEmpty());
    for (const QPoint &p : red)
        QCOMPARE(opaque(full, p), biorhythm::physical.curveColor);
    // Fewer pixels than in the full chart, since the stretch drawn before the clear is not drawn
    // again.
    QVERIFY(red.size() < pixelsOf(full, biorhythm::physical.curveColor).size());
}

void TestChartTool::unreadablePressLetsTheDrawingGoOn()
{
    testenv::setNow(march15at10);
    RecordingDialogs dialogs;
    Form1 form;
    ChartTool &tool = *chartTool(form);
    chooseBirthDate(form, born1986);
    QVERIFY(drawAndWait(form));
    const QImage reference = surfaceOf(form).image().copy();

    QSignalSpy finished(&tool, &ChartTool::drawingFinished);
    form.controls().command1->click();
    const ChartDrawing *drawing = tool.drawing();
    AtPass pressed;
    // Pass 100 falls in the first curve, after the 33 columns and 67 of its points. The entries
    // then make the 31st of February, which cannot be read.
    atPass(tool, 100, pressed, [&] {
        form.controls().combo3->setEditText(QStringLiteral("31"));
        form.controls().combo2->setCurrentIndex(1);
        form.controls().command1->click();
    });
    QVERIFY(finished.wait(drawingTimeout));
    QVERIFY(pressed.ran && pressed.whileDrawing);
    QCOMPARE(dialogs.messages.size(), 1);
    // The same object shows that the drawing was carried on and not started again, which an equal
    // picture alone could not tell.
    QCOMPARE(tool.drawing(), drawing);
    QCOMPARE(surfaceOf(form).image(), reference);
}

void TestChartTool::destroyingTheWindowEndsTheDrawing()
{
    testenv::setNow(march15at10);
    // On the heap because the action deletes it in the middle of the drawing.
    auto *form = new Form1;
    form->show();
    ChartTool &tool = *chartTool(*form);
    form->controls().command1->click();
    QPointer<const ChartDrawing> drawing = tool.drawing();
    QPointer<Form1> window = form;
    AtPass destroyed;
    // The lambda holds a copy of the pointer. From the moment it runs, form and tool are dangling,
    // so the checks below go through the QPointers and the local result.
    atPass(tool, 200, destroyed, [form] { delete form; });

    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), drawingTimeout);
    QVERIFY(destroyed.whileDrawing);
    // The drawing has to go together with the window, without another turn of the event loop.
    QVERIFY(drawing.isNull());
    // A timer or queued call left behind would fire during this wait and reach the destroyed
    // window.
    QTest::qWait(50); // nothing of the drawing is left to run
}

QTEST_MAIN(TestChartTool)
#include "tst_charttool.moc"
