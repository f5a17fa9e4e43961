// Long runs: the marquee over a hundred thousand cycles, and many quiz and about
// windows opened, used and closed. Run under LeakSanitizer, this is also the
// leak check of the windows.

#include "form1.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "clock.h"
#include "frm2.h"
#include "frm3.h"
#include "marqueetimers.h"
#include "pushbuttoncheckbox.h"
#include "titlemarquee.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

const QDateTime march15at10(QDate(2024, 3, 15), QTime(10, 0, 0));
constexpr int closeTimeout = 20000;

int secondaryWindows()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<Frm2 *>(w) || qobject_cast<Frm3 *>(w) ? 1 : 0;
    return count;
}

template <typename Window> Window *newestWindow(const QList<QWidget *> &before)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w); window && !before.contains(w))
            return window;
    }
    return nullptr;
}

// Presses every push-button check box of a window once, moving the clock between
// presses so that each random pick differs.
void pressEveryButton(QWidget *window)
{
    const QList<PushButtonCheckBox *> buttons = window->findChildren<PushButtonCheckBox *>();
    for (PushButtonCheckBox *button : buttons) {
        Clock::advance(1000);
        QTest::mouseClick(button, Qt::LeftButton);
    }
}

} // namespace

class TestLongRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void marqueeOverManyCycles_data();
    void marqueeOverManyCycles();
    void windowsOpenedAndClosedOneByOne();
    void windowsOpenedTogetherAndClosed();
};

void TestLongRuns::initTestCase()
{
    testenv::setUpApplication();
}

void TestLongRuns::cleanup()
{
    testenv::restore();
}

void TestLongRuns::marqueeOverManyCycles_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quiz") << Frm2::marqueeText();
    QTest::newRow("about") << Frm3::marqueeText();
}

void TestLongRuns::marqueeOverManyCycles()
{
    QFETCH(QString, text);
    constexpr int cycles = 100'000;
    const qint32 length = qint32(text.size());
    TitleMarquee marquee;
    marquee.checkAgain(text);

    // Counters and captions after every one of the ticks; a mismatch names the
    // cycle and tick where it first shows.
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (qint32 n = 0; n <= length; ++n) {
            const TitleMarquee::Step step = marquee.advance();
            const bool last = n == length;
            if (step.caption.size() != n
                || step.next != (last ? TitleMarquee::Phase::Blinking : TitleMarquee::Phase::Typing)
                || marquee.typingCounter() != (last ? 0 : n + 1) || marquee.typingCounter() > length
                || marquee.blinkCounter() < 0 || marquee.blinkCounter() > TitleMarquee::blinkTicks)
                QFAIL(qPrintable(QStringLiteral("cycle %1, typing tick %2: \"%3\", counters %4 and %5")
                                     .arg(cycle)
                                     .arg(n)
                                     .arg(step.caption)
                                     .arg(marquee.typingCounter())
                                     .arg(marquee.blinkCounter())));
        }
        for (int blink = 1; blink <= TitleMarquee::blinkTicks; ++blink) {
            const TitleMarquee::Step step = marquee.advance();
            const bool last = blink == TitleMarquee::blinkTicks;
            if (step.caption != (blink % 2 ? QString() : text)
                || step.next != (last ? TitleMarquee::Phase::Typing : TitleMarquee::Phase::Blinking)
                || marquee.blinkCounter() != blink || marquee.typingCounter() != 0)
                QFAIL(qPrintable(QStringLiteral("cycle %1, blink tick %2: \"%3\", counters %4 and %5")
                                     .arg(cycle)
                                     .arg(blink)
                                     .arg(step.caption)
                                     .arg(marquee.typingCounter())
                                     .arg(marquee.blinkCounter())));
        }
    }
    QCOMPARE(marquee.length(), length);
    QCOMPARE(marquee.text(), text);
}

void TestLongRuns::windowsOpenedAndClosedOneByOne()
{
    testenv::setNow(march15at10);
    RecordingDialogs dialogs;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Form1::Controls &ui = form.controls();

    // Fifty of each kind, each used a little (flags, answers, greetings, pictures)
    // and left running its marquee for a few ticks before it closes.
    for (int i = 0; i < 50; ++i) {
        for (QAction *item : {ui.itmFlagi, ui.imtfrm3}) {
            const QList<QWidget *> before = QApplication::topLevelWidgets();
            item->trigger();
            QPointer<QWidget> window = item == ui.itmFlagi
                ? static_cast<QWidget *>(newestWindow<Frm2>(before))
                : static_cast<QWidget *>(newestWindow<Frm3>(before));
            QVERIFY(window);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            dialogs.answers = {QStringLiteral("Гость %1").arg(i)};
            if (auto *answer = window->findChild<QLineEdit *>(QStringLiteral("txtOtv")))
                QTest::keyClicks(answer, QStringLiteral("Russia"));
            pressEveryButton(window);
            QTest::qWait(i % 10 == 0 ? 200 : 0);

            QVERIFY(window->close());
            QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), closeTimeout);
        }
    }
    QCOMPARE(secondaryWindows(), 0);
    QVERIFY(form.isVisible());
}

void TestLongRuns::windowsOpenedTogetherAndClosed()
{
    testenv::setNow(march15at10);
    RecordingDialogs dialogs;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Form1::Controls &ui = form.controls();

    QList<QPointer<QWidget>> windows;
    for (int i = 0; i < 50; ++i) {
        const QList<QWidget *> before = QApplication::topLevelWidgets();
        (i % 2 ? ui.imtfrm3 : ui.itmFlagi)->trigger();
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!before.contains(w) && (qobject_cast<Frm2 *>(w) || qobject_cast<Frm3 *>(w)))
                windows << w;
        }
    }
    QCOMPARE(windows.size(), 50);
    // Fifty marquees writing the one caption in turn, for several of their ticks.
    QTest::qWait(500);
    QVERIFY(form.isVisible());

    // Closed in an order of their own, not the order they came in.
    for (int i = 0; i < 50; ++i)
        QVERIFY(windows.at((i * 7) % 50)->close());
    for (const QPointer<QWidget> &window : std::as_const(windows))
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), closeTimeout);
    QCOMPARE(secondaryWindows(), 0);

    // No marquee outlives its window: the caption stays as the last one left it.
    const QString caption = form.windowTitle();
    QTest::qWait(300);
    QCOMPARE(form.windowTitle(), caption);
}

QTEST_MAIN(TestLongRuns)
#include "tst_longruns.moc"
