// How long opening a quiz or an about window takes (building it with its
// pictures, showing it), and one press of a picture button.

#include "testenvironment.h"

#include "frm2.h"
#include "frm3.h"
#include "pushbuttoncheckbox.h"

#include <QTest>

class BenchWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }

    void openQuizWindow();
    void openAboutWindow();
    void pickFlag();
    void showProject();
};

void BenchWindows::openQuizWindow()
{
    // The window is local to the measured block, so its destruction is timed along with building
    // and showing it.
    QBENCHMARK
    {
        Frm2 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
}

void BenchWindows::openAboutWindow()
{
    QBENCHMARK
    {
        Frm3 window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
}

void BenchWindows::pickFlag()
{
    Frm2 window;
    window.show();
    // Building and exposing the window stay outside the measured block, so only the press counts.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = window.findChild<PushButtonCheckBox *>(QStringLiteral("Check1"));
    // Repetitions press the same button in the same window, so state left by one press carries
    // into the next. The block runs no event loop itself, so repaints a press leaves queued are
    // not counted.
    QBENCHMARK
    {
        button->click();
    }
}

void BenchWindows::showProject()
{
    Frm3 window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *button = window.findChild<PushButtonCheckBox *>(QStringLiteral("Check1"));
    QBENCHMARK
    {
        button->click();
    }
}

// Supplies a main() that creates the application object widgets need before it runs the slots.
QTEST_MAIN(BenchWindows)
#include "bench_windows.moc"
