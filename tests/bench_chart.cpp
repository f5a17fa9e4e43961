// One whole chart, from the press of "Рассчитать биотритмы" to the last read-out,
// with every pass waiting for the event loop as it does in the program. Run it
// offscreen and in a real X window (under Xvfb) to see what repainting costs.

#include "chartdrawing.h"
#include "charttool.h"
#include "form1.h"
#include "testenvironment.h"

#include "drawingsurface.h"
#include "graphicalbutton.h"

#include <QEvent>
#include <QEventLoop>
#include <QTest>

namespace {

// Signals each time the drawing layer has been painted on the screen.
class PaintWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void painted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            emit painted();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class BenchChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void cleanupTestCase() { testenv::restore(); }

    void wholeDrawing();
    // The same, until the finished chart has reached the screen: the layer sends
    // its repaints once a frame, so this adds up to one frame of waiting.
    void wholeDrawingUntilShown();
};

void BenchChart::wholeDrawing()
{
    testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *tool = form.findChild<ChartTool *>();
    QVERIFY(tool);

    QBENCHMARK
    {
        QEventLoop loop;
        connect(tool, &ChartTool::drawingFinished, &loop, &QEventLoop::quit);
        form.controls().command1->click();
        loop.exec();
    }
    QVERIFY(!tool->isDrawing());
    QCOMPARE(tool->drawing()->passes(), 33 + 4 * 321);
}

void BenchChart::wholeDrawingUntilShown()
{
    testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 0, 0)));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *tool = form.findChild<ChartTool *>();
    PaintWatcher watcher;
    form.controls().surface->installEventFilter(&watcher);

    QBENCHMARK
    {
        QEventLoop loop;
        bool finished = false;
        connect(tool, &ChartTool::drawingFinished, &loop, [&finished] { finished = true; });
        connect(&watcher, &PaintWatcher::painted, &loop, [&finished, &loop] {
            if (finished)
                loop.quit();
        });
        form.controls().command1->click();
        loop.exec();
    }
}

QTEST_MAIN(BenchChart)
#include "bench_chart.moc"
