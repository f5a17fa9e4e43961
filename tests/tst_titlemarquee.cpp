// The title marquee: the captions of one cycle tick by tick, the counters over
// many cycles, and the two timers that drive it on a window.

#include "mainwindowobject.h"
#include "marqueetimers.h"
#include "titlemarquee.h"
#include "windowcaption.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

// What one cycle writes for a text: its prefixes from the empty one to the whole
// text, then ten pairs of empty text and whole text.
QStringList oneCycle(const QString &text)
{
    QStringList captions;
    for (qsizetype n = 0; n <= text.size(); ++n)
        captions << text.left(n);
    for (int blink = 1; blink <= 20; ++blink)
        captions << (blink % 2 != 0 ? QString() : text);
    return captions;
}

// Records every title the main window hands to the window system, in order.
struct CaptionLog
{
    explicit CaptionLog(QWidget &window)
        : spy(&window, &QWidget::windowTitleChanged)
    { }
    QStringList captions() const
    {
        QStringList list;
        for (const QList<QVariant> &args : spy)
            list << args.at(0).toString();
        return list;
    }
    QSignalSpy spy;
};

} // namespace

class TestTitleMarquee : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void oneCycle_data();
    void oneCycle();
    void phasesHandOver();
    void cyclesRepeatWithCountersInRange_data();
    void cyclesRepeatWithCountersInRange();
    void checkAgainZeroesCountersOnly();

    void timersAtLoad();
    void timersWriteTheCaption();
    void exactlyOneTimerRuns();
    void twoMarqueesInterleave();
    void closingTheWindowStopsIt();
    void tickAfterMainWindowIsGone();

private:
    std::unique_ptr<QWidget> m_main;
};

void TestTitleMarquee::cleanup()
{
    m_main.reset();
    MainWindowObject::set(nullptr);
}

void TestTitleMarquee::oneCycle_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quiz text") << QStringLiteral("Zorvek - Игра Флажинка");
    QTest::newRow("about text") << QStringLiteral("Zorvek - Тремалон");
    QTest::newRow("ten characters") << QStringLiteral("0123456789");
    QTest::newRow("one character") << QStringLiteral("Z");
    QTest::newRow("blanks count as characters") << QStringLiteral("  a  ");
}

void TestTitleMarquee::oneCycle()
{
    QFETCH(QString, text);
    TitleMarquee marquee;
    marquee.checkAgain(text);
    QCOMPARE(marquee.length(), text.size());

    const QStringList expected = ::oneCycle(text);
    QStringList written;
    for (qsizetype i = 0; i < expected.size(); ++i)
        written << marquee.advance().caption;
    QCOMPARE(written, expected);
    // The next cycle starts again from the empty caption.
    QCOMPARE(marquee.advance().caption, QString());
    QCOMPARE(marquee.advance().caption, text.left(1));
}

void TestTitleMarquee::phasesHandOver()
{
    const QString text = QStringLiteral("0123456789");
    TitleMarquee marquee;
    marquee.checkAgain(text);
    QCOMPARE(marquee.phase(), TitleMarquee::Phase::Typing);

    // Ten characters: eleven typing ticks, the last of which writes the whole
    // text and hands over.
    for (int tick = 1; tick <= 10; ++tick)
        QCOMPARE(marquee.typingTick().next, TitleMarquee::Phase::Typing);
    QCOMPARE(marquee.typingCounter(), 10);
    const TitleMarquee::Step handOver = marquee.typingTick();
    QCOMPARE(handOver.caption, text);
    QCOMPARE(handOver.next, TitleMarquee::Phase::Blinking);
    QCOMPARE(marquee.typingCounter(), 0);
    QCOMPARE(marquee.blinkCounter(), 0);
    QCOMPARE(marquee.typedCaption(), text);

    for (int tick = 1; tick <= 19; ++tick)
        QCOMPARE(marquee.blinkTick().next, TitleMarquee::Phase::Blinking);
    const TitleMarquee::Step back = marquee.blinkTick();
    QCOMPARE(back.caption, text);
    QCOMPARE(back.next, TitleMarquee::Phase::Typing);
    // The blink counter stays at 20 until the next hand-over.
    QCOMPARE(marquee.blinkCounter(), 20);
    QCOMPARE(marquee.typingCounter(), 0);
}

void TestTitleMarquee::cyclesRepeatWithCountersInRange_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quiz text") << QStringLiteral("Zorvek - Игра Флажинка");
    QTest::newRow("about text") << QStringLiteral("Zorvek - Тремалон");
}

void TestTitleMarquee::cyclesRepeatWithCountersInRange()
{
    QFETCH(QString, text);
    TitleMarquee marquee;
    marquee.checkAgain(text);
    const QStringList cycle = ::oneCycle(text);

    // Far more ticks than the 16-bit counters could take if they ran on.
    constexpr int cycles = 2000;
    for (int c = 0; c < cycles; ++c) {
        for (qsizetype i = 0; i < cycle.size(); ++i) {
            const QString caption = marquee.advance().caption;
            if (caption != cycle.at(i))
                QFAIL(qPrintable(QStringLiteral("cycle %1, tick %2: \"%3\"").arg(c).arg(i).arg(caption)));
            QVERIFY(marquee.typingCounter() >= 0 && marquee.typingCounter() <= marquee.length());
            QVERIFY(marquee.blinkCounter() >= 0 && marquee.blinkCounter() <= 20);
            QVERIFY(marquee.typedCaption().size() <= text.size());
        }
    }
    QCOMPARE(marquee.length(), text.size());
}

void TestTitleMarquee::checkAgainZeroesCountersOnly()
{
    TitleMarquee marquee;
    marquee.checkAgain(QStringLiteral("abc"));
    for (int tick = 0; tick < 6; ++tick) // four typing ticks, two blink ticks
        marquee.advance();
    QCOMPARE(marquee.phase(), TitleMarquee::Phase::Blinking);
    QCOMPARE(marquee.blinkCounter(), 2);

    marquee.checkAgain(QStringLiteral("wxyz"));
    QCOMPARE(marquee.text(), QStringLiteral("wxyz"));
    QCOMPARE(marquee.length(), 4);
    QCOMPARE(marquee.typingCounter(), 0);
    QCOMPARE(marquee.blinkCounter(), 0);
    // The running timer and the typed caption are not its business.
    QCOMPARE(marquee.phase(), TitleMarquee::Phase::Blinking);
    QCOMPARE(marquee.typedCaption(), QStringLiteral("abc"));
    QCOMPARE(marquee.advance().caption, QString());
    QCOMPARE(marquee.advance().caption, QStringLiteral("wxyz"));
}

void TestTitleMarquee::timersAtLoad()
{
    QWidget window;
    MarqueeTimers timers(window);
    auto *timer1 = window.findChild<QTimer *>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
    auto *timer2 = window.findChild<QTimer *>(QStringLiteral("Timer2"), Qt::FindDirectChildrenOnly);
    QVERIFY(timer1);
    QVERIFY(timer2);
    QCOMPARE(timer1->interval(), 80);
    QVERIFY(timer1->isActive());
    QCOMPARE(timer2->interval(), 100);
    QVERIFY(!timer2->isActive());
    // Windows opened apart must keep their own rhythm.
    QCOMPARE(timer1->timerType(), Qt::PreciseTimer);
    QCOMPARE(timer2->timerType(), Qt::PreciseTimer);
}

void TestTitleMarquee::timersWriteTheCaption()
{
    m_main = std::make_unique<QWidget>();
    m_main->setWindowTitle(QStringLiteral("Тремалон"));
    MainWindowObject::set(m_main.get());
    CaptionLog log(*m_main);

    const QString text = QStringLiteral("Zorvek");
    QWidget window;
    MarqueeTimers timers(window);
    timers.marquee().checkAgain(text);

    // A cycle and the start of the next one; every write differs from the one
    // before, so the title's change signal sees each of them.
    QStringList written = ::oneCycle(text);
    written << QString() << text.left(1);
    QStringList expected;
    for (const QString &caption : std::as_const(written))
        expected << windowcaption::platformTitle(caption);
    QTRY_VERIFY_WITH_TIMEOUT(log.spy.size() >= expected.size(), 20000);
    QCOMPARE(log.captions().mid(0, expected.size()), expected);
}

void TestTitleMarquee::exactlyOneTimerRuns()
{
    QWidget window;
    MarqueeTimers timers(window);
    timers.marquee().checkAgain(QStringLiteral("ab"));
    auto *timer1 = window.findChild<QTimer *>(QStringLiteral("Timer1"));
    auto *timer2 = window.findChild<QTimer *>(QStringLiteral("Timer2"));

    bool sawBlinking = false;
    bool sawTypingAgain = false;
    // Check after every tick of either timer, through a whole cycle and back.
    const auto check = [&] {
        QVERIFY(timer1->isActive() != timer2->isActive());
        QCOMPARE(timer2->isActive(), timers.marquee().phase() == TitleMarquee::Phase::Blinking);
        if (timer2->isActive())
            sawBlinking = true;
        else if (sawBlinking)
            sawTypingAgain = true;
    };
    connect(timer1, &QTimer::timeout, this, check, Qt::QueuedConnection);
    connect(timer2, &QTimer::timeout, this, check, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(sawTypingAgain, 20000);
}

void TestTitleMarquee::twoMarqueesInterleave()
{
    m_main = std::make_unique<QWidget>();
    MainWindowObject::set(m_main.get());
    CaptionLog log(*m_main);

    QWidget first;
    MarqueeTimers firstTimers(first);
    firstTimers.marquee().checkAgain(QStringLiteral("Alpha"));
    QTest::qWait(30);
    QWidget second;
    MarqueeTimers secondTimers(second);
    secondTimers.marquee().checkAgain(QStringLiteral("Omega"));

    // Both write the one caption, without waiting for each other.
    const auto switches = [&] {
        int count = 0;
        QChar last;
        for (const QString &caption : log.captions()) {
            if (caption.trimmed().isEmpty())
                continue;
            if (!last.isNull() && caption.at(0) != last)
                ++count;
            last = caption.at(0);
        }
        return count;
    };
    const auto bothWhole = [&] {
        const QStringList captions = log.captions();
        return captions.contains(QStringLiteral("Alpha")) && captions.contains(QStringLiteral("Omega"));
    };
    QTRY_VERIFY_WITH_TIMEOUT(switches() >= 4 && bothWhole(), 20000);
}

void TestTitleMarquee::closingTheWindowStopsIt()
{
    m_main = std::make_unique<QWidget>();
    MainWindowObject::set(m_main.get());
    CaptionLog log(*m_main);

    auto *window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto *timers = new MarqueeTimers(*window);
    timers->marquee().checkAgain(QStringLiteral("Zorvek"));
    QPointer<QTimer> timer1 = window->findChild<QTimer *>(QStringLiteral("Timer1"));
    QPointer<QTimer> timer2 = window->findChild<QTimer *>(QStringLiteral("Timer2"));
    window->show();
    QTRY_VERIFY_WITH_TIMEOUT(log.spy.size() >= 3, 10000);

    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(timer1.isNull() && timer2.isNull(), 10000);
    const QString last = m_main->windowTitle();
    const qsizetype writes = log.spy.size();
    // Several intervals of both timers: no tick follows, the caption stays.
    QTest::qWait(500);
    QCOMPARE(log.spy.size(), writes);
    QCOMPARE(m_main->windowTitle(), last);
}

void TestTitleMarquee::tickAfterMainWindowIsGone()
{
    m_main = std::make_unique<QWidget>();
    MainWindowObject::set(m_main.get());
    QWidget window;
    MarqueeTimers timers(window);
    timers.marquee().checkAgain(QStringLiteral("ab"));
    QTRY_VERIFY_WITH_TIMEOUT(!m_main->windowTitle().isEmpty(), 10000);

    m_main.reset();
    QCOMPARE(MainWindowObject::get(), nullptr);
    // The marquee goes on through a hand-over and back without a window to write to.
    QTRY_VERIFY_WITH_TIMEOUT(timers.marquee().phase() == TitleMarquee::Phase::Blinking, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(timers.marquee().phase() == TitleMarquee::Phase::Typing, 10000);
}

QTEST_MAIN(TestTitleMarquee)
#include "tst_titlemarquee.moc"
