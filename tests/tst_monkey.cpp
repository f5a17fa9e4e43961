// A random run of the whole program: the real main window, several quiz and about
// windows, thousands of random clicks, key presses and typed texts, and dialogs that
// answer at random. The run must leave the program responsive, never trap it in a
// loop of message boxes, never end it, and every window it opened must close.
//
// The seed is printed at the start; TREMALON_MONKEY_SEED=<seed> replays a run
// (the timers of the windows run on real time, so a replay is close, not exact).
// TREMALON_MONKEY_ACTIONS and TREMALON_MONKEY_SECONDS change the run's bounds.

#include "form1.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "clock.h"
#include "frm2.h"
#include "frm3.h"
#include "graphicalbutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

constexpr int defaultActions = 4000;
constexpr int defaultSeconds = 40;
// The help shows five boxes, the quiz greeting one after its prompt; no single
// action of the visitor shows more than a handful.
constexpr int maxMessagesPerAction = 10;
// So many boxes in one action can only be a loop: stop the run there and then.
constexpr int trappedMessages = 500;
constexpr int maxWindowsPerKind = 5;
// A handler that has not returned for this long has hung.
constexpr auto hangLimit = std::chrono::seconds(60);
constexpr int eventLoopTimeout = 20000;

int fromEnvironment(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("TREMALON_MONKEY_SEED").toUInt(&ok);
    return ok ? seed : QRandomGenerator::system()->generate();
}

// Aborts the run, with the seed and the last action, if the event thread stops
// coming back: a hang would otherwise only show as the test's timeout.
class Watchdog
{
public:
    explicit Watchdog(quint32 seed)
        : m_seed(seed)
        , m_thread([this] { watch(); })
    { }
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }

    void beat(int action)
    {
        m_action = action;
        m_lastBeat = now();
    }

private:
    static qint64 now()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    void watch()
    {
        while (!m_stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (now() - m_lastBeat > std::chrono::milliseconds(hangLimit).count()) {
                std::fprintf(stderr, "monkey: no return from action %d for %lld s (seed %u)\n",
                    m_action.load(), static_cast<long long>(hangLimit.count()), m_seed);
                std::abort();
            }
        }
    }

    const quint32 m_seed;
    std::atomic<bool> m_stop = false;
    std::atomic<int> m_action = 0;
    std::atomic<qint64> m_lastBeat = now();
    std::thread m_thread;
};

// What a visitor might type: digits, dates, month names, Cyrillic words, blanks,
// signs, the readers' hard cases, and very long runs of any of them.
class Typist
{
public:
    explicit Typist(QRandomGenerator &rng)
        : m_rng(rng)
    { }

    QString text()
    {
        switch (m_rng.bounded(10)) {
        case 0:
            return digits(1 + m_rng.bounded(12));
        case 1:
            return QStringLiteral("%1.%2.%3")
                .arg(m_rng.bounded(40))
                .arg(m_rng.bounded(15))
                .arg(m_rng.bounded(3000));
        case 2:
            return pick(words());
        case 3:
            return cyrillic(1 + m_rng.bounded(15));
        case 4:
            return pick(hardCases());
        case 5:
            return QString(m_rng.bounded(6), u' ') + digits(1 + m_rng.bounded(3))
                + QString(m_rng.bounded(3), u' ') + digits(m_rng.bounded(4));
        case 6:
            return longRun();
        case 7:
            return {};
        default: {
            QString mixed;
            for (int i = m_rng.bounded(1, 5); i > 0; --i)
                mixed
                    += (m_rng.bounded(2) ? pick(words()) : digits(1 + m_rng.bounded(4))) + pick(separators());
            return mixed;
        }
        }
    }

    // A name for the input boxes: empty (cancelled), a word, or something long.
    QString name()
    {
        switch (m_rng.bounded(4)) {
        case 0:
            return {};
        case 1:
            return pick(words());
        case 2:
            return text();
        default:
            return cyrillic(1 + m_rng.bounded(30));
        }
    }

    QChar character()
    {
        const QString pool = QStringLiteral("0123456789 .,-+&HOEDeабвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВЯ!?:/");
        return pool.at(m_rng.bounded(int(pool.size())));
    }

private:
    template <typename List> QString pick(const List &list)
    {
        return list.at(m_rng.bounded(int(list.size())));
    }

    static const QStringList &words()
    {
        static const QStringList list
            = {QStringLiteral("март"), QStringLiteral("марта"), QStringLiteral("Январь"),
                QStringLiteral("ДЕКАБРЯ"), QStringLiteral("мар."), QStringLiteral("Россия"),
                QStringLiteral("Франция"), QStringLiteral("Германия"), QStringLiteral("Италия"),
                QStringLiteral("Япония"), QStringLiteral("March"), QStringLiteral("Zorvek"),
                QStringLiteral("Тремалон"), QStringLiteral("ёжик"), QStringLiteral("Здравствуйте")};
        return list;
    }

    static const QStringList &hardCases()
    {
        static const QStringList list = {QStringLiteral("&HFFFF"), QStringLiteral("&O777"),
            QStringLiteral("&H7FFFFFFF"), QStringLiteral("1e309"), QStringLiteral("-1e309"),
            QStringLiteral("2.2250738585072011e-308"), QStringLiteral("32767.5"), QStringLiteral("-32768.5"),
            QStringLiteral("2147483647.5"), QStringLiteral("-0.3"), QStringLiteral("9.5"),
            QStringLiteral("12,5"), QStringLiteral("."), QStringLiteral("-"), QStringLiteral("1D3"),
            QStringLiteral("31.02.1990"), QStringLiteral("29.02.2000"), QStringLiteral("01.01.0100"),
            QStringLiteral("31.12.9999"), QStringLiteral("07.03.1990 18:30"), QStringLiteral("7 марта 1990"),
            QStringLiteral("1990-03-07"), QStringLiteral("99999"), QStringLiteral("-5"),
            QStringLiteral("\t1\n0")};
        return list;
    }

    static const QStringList &separators()
    {
        static const QStringList list = {QStringLiteral(" "), QStringLiteral("."), QStringLiteral(", "),
            QStringLiteral("-"), QString(), QStringLiteral("  ")};
        return list;
    }

    QString digits(int count)
    {
        QString out;
        for (int i = 0; i < count; ++i)
            out += QChar(u'0' + m_rng.bounded(10));
        return out;
    }

    QString cyrillic(int count)
    {
        QString out;
        for (int i = 0; i < count; ++i)
            out += QChar(char16_t(u'А' + m_rng.bounded(64)));
        return out;
    }

    QString longRun()
    {
        const QString piece = m_rng.bounded(3) == 0 ? QString(QChar(u'9')) : text();
        const int times = m_rng.bounded(1000, 40000) / int(qMax<qsizetype>(1, piece.size()));
        return piece.repeated(qMax(1, times));
    }

    QRandomGenerator &m_rng;
};

template <typename Window> QList<Window *> liveWindows()
{
    QList<Window *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w))
            windows << window;
    }
    return windows;
}

bool isInside(const QWidget *widget, const QWidget *ancestor)
{
    for (; widget; widget = widget->parentWidget()) {
        if (widget == ancestor)
            return true;
    }
    return false;
}

} // namespace

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void randomRun();

private:
    // One random action of the visitor; returns a short description for the log.
    QString act();
    QString click(bool twice);
    QString pressKey();
    QString type();
    QString openWindow(bool quiz);
    QString closeWindow();

    QWidget *randomWindow();
    QWidget *randomControl(QWidget *window);
    bool isForbidden(const QWidget *widget) const;
    QList<QWidget *> secondaryWindows() const;
    void closePopups();
    void checkOutputs() const;

    QRandomGenerator m_rng;
    Form1 *m_form = nullptr;
    RecordingDialogs *m_dialogs = nullptr;
    Typist *m_typist = nullptr;
    QList<QPointer<QWidget>> m_opened;
    int m_messagesThisAction = 0;
    bool m_exitTriggered = false;
    QHash<QString, int> m_counts;
};

void TestMonkey::initTestCase()
{
    testenv::setUpApplication();
}

void TestMonkey::cleanup()
{
    testenv::restore();
}

void TestMonkey::randomRun()
{
    const quint32 seed = seedFromEnvironment();
    const int actionLimit = fromEnvironment("TREMALON_MONKEY_ACTIONS", defaultActions);
    const int secondsLimit = fromEnvironment("TREMALON_MONKEY_SECONDS", defaultSeconds);
    qInfo("monkey seed %u (replay with TREMALON_MONKEY_SEED=%u); at most %d actions or %d s", seed, seed,
        actionLimit, secondsLimit);
    m_rng.seed(seed);
    Typist typist(m_rng);
    m_typist = &typist;

    // Start on a random day: the program reads today at start-up and the clock
    // moves on from there, across midnight now and then.
    const QDate startDay = QDate(1990, 1, 1).addDays(m_rng.bounded(20000));
    testenv::setNow(QDateTime(startDay, QTime::fromMSecsSinceStartOfDay(m_rng.bounded(86'400'000))));

    RecordingDialogs dialogs;
    m_dialogs = &dialogs;
    dialogs.whileShown = [this, seed] {
        if (++m_messagesThisAction > trappedMessages)
            qFatal("monkey: %d message boxes in one action: a loop (seed %u)", m_messagesThisAction, seed);
        // A modal box runs an event loop of its own: the marquees and a chart drawing
        // go on while it is open, and time passes.
        switch (m_rng.bounded(4)) {
        case 0:
            QCoreApplication::processEvents();
            break;
        case 1:
            QTest::qWait(m_rng.bounded(40));
            break;
        case 2:
            Clock::advance(m_rng.bounded(3000));
            break;
        default:
            break;
        }
    };

    Form1 form;
    m_form = &form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Form1::Controls &ui = form.controls();
    connect(ui.mnuExit, &QAction::triggered, this, [this] { m_exitTriggered = true; });
    connect(ui.command2, &QPushButton::clicked, this, [this] { m_exitTriggered = true; });

    // Several windows of each kind from the start.
    for (int i = 0; i < 2; ++i) {
        openWindow(true);
        openWindow(false);
    }

    Watchdog watchdog(seed);
    QElapsedTimer elapsed;
    elapsed.start();
    int actions = 0;
    for (; actions < actionLimit && elapsed.elapsed() < secondsLimit * 1000; ++actions) {
        watchdog.beat(actions);
        dialogs.answers = {typist.name(), typist.name()};
        const qsizetype messagesBefore = dialogs.messages.size();
        m_messagesThisAction = 0;

        const QString what = act();
        ++m_counts[what.section(u' ', 0, 0)];
        QCoreApplication::processEvents();
        closePopups();

        const QByteArray context
            = QStringLiteral("action %1 (%2), seed %3").arg(actions).arg(what).arg(seed).toUtf8();
        QVERIFY2(!m_exitTriggered, context.constData());
        QVERIFY2(form.isVisible(), context.constData());
        QVERIFY2(dialogs.messages.size() - messagesBefore <= maxMessagesPerAction, context.constData());
        // Every box speaks Russian, whatever went wrong.
        static const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]"));
        for (qsizetype i = messagesBefore; i < dialogs.messages.size(); ++i)
            QVERIFY2(dialogs.messages.at(i).text.contains(russian), context.constData());
        checkOutputs();
        if (QTest::currentTestFailed()) {
            qWarning("monkey: failed after %s", context.constData());
            return;
        }

        // Responsive: a queued call comes through soon.
        if (actions % 50 == 0) {
            bool delivered = false;
            QTimer::singleShot(0, this, [&delivered] { delivered = true; });
            QTRY_VERIFY2_WITH_TIMEOUT(delivered, context.constData(), eventLoopTimeout);
        }
    }
    watchdog.beat(actions);
    dialogs.whileShown = nullptr;

    QStringList counts;
    for (auto it = m_counts.cbegin(); it != m_counts.cend(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    counts.sort();
    qInfo("monkey: %d actions in %lld ms, %lld message boxes, %lld windows opened; %s", actions,
        elapsed.elapsed(), qlonglong(dialogs.messages.size()), qlonglong(m_opened.size()),
        qPrintable(counts.join(u", ")));

    // Every window the run opened closes, and goes.
    for (const QPointer<QWidget> &window : std::as_const(m_opened)) {
        if (window)
            QVERIFY(window->close());
    }
    for (const QPointer<QWidget> &window : std::as_const(m_opened))
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), eventLoopTimeout);
    QVERIFY(liveWindows<Frm2>().isEmpty());
    QVERIFY(liveWindows<Frm3>().isEmpty());
    QVERIFY(form.isVisible());

    // Once, at the very end: the exit button closes whatever is still open.
    openWindow(true);
    openWindow(false);
    QTest::mouseClick(ui.command2, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), eventLoopTimeout);
    for (const QPointer<QWidget> &window : std::as_const(m_opened))
        QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), eventLoopTimeout);
    m_form = nullptr;
    m_dialogs = nullptr;
    m_typist = nullptr;
}

QString TestMonkey::act()
{
    const int roll = m_rng.bounded(100);
    if (roll < 34)
        return click(false);
    if (roll < 37)
        return click(true);
    if (roll < 57)
        return pressKey();
    if (roll < 77)
        return type();
    if (roll < 80)
        return openWindow(true);
    if (roll < 83)
        return openWindow(false);
    if (roll < 86)
        return closeWindow();
    if (roll < 94) {
        const int ms = m_rng.bounded(120);
        QTest::qWait(ms);
        return QStringLiteral("wait %1 ms").arg(ms);
    }
    const qint64 ms = m_rng.bounded(10) == 0 ? m_rng.bounded(86'400'000) : m_rng.bounded(5000);
    Clock::advance(ms);
    return QStringLiteral("clock +%1 ms").arg(ms);
}

QList<QWidget *> TestMonkey::secondaryWindows() const
{
    QList<QWidget *> windows;
    for (const QPointer<QWidget> &window : m_opened) {
        if (window && window->isVisible())
            windows << window.data();
    }
    return windows;
}

QWidget *TestMonkey::randomWindow()
{
    const QList<QWidget *> others = secondaryWindows();
    if (others.isEmpty() || m_rng.bounded(100) < 55)
        return m_form;
    return others.at(m_rng.bounded(int(others.size())));
}

bool TestMonkey::isForbidden(const QWidget *widget) const
{
    // The exit button and the menu bar (whose last item ends the program) stay
    // untouched; the menu's other items are chosen through their actions.
    const Form1::Controls &ui = m_form->controls();
    return isInside(widget, ui.command2) || isInside(widget, m_form->menuBar());
}

QWidget *TestMonkey::randomControl(QWidget *window)
{
    QList<QWidget *> controls{window};
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (child->isVisible() && child->isEnabled() && child->window() == window && !isForbidden(child))
            controls << child;
    }
    return controls.at(m_rng.bounded(int(controls.size())));
}

QString TestMonkey::click(bool twice)
{
    QWidget *window = randomWindow();
    QWidget *target = randomControl(window);
    const QRect area = target->rect();
    const QPoint inTarget(m_rng.bounded(qMax(1, area.width())), m_rng.bounded(qMax(1, area.height())));
    // The click lands on whatever lies at that point (the drawing layer lets it through).
    const QPoint inWindow = target->mapTo(window, inTarget);
    QWidget *receiver = window->childAt(inWindow);
    if (!receiver)
        receiver = window;
    if (isForbidden(receiver))
        return QStringLiteral("skip");
    const QPoint at = receiver->mapFrom(window, inWindow);
    if (twice)
        QTest::mouseDClick(receiver, Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseClick(receiver, Qt::LeftButton, Qt::NoModifier, at);
    return QStringLiteral("%1 %2 in %3")
        .arg(twice ? QStringLiteral("double-click") : QStringLiteral("click"), receiver->objectName(),
            window->objectName());
}

QString TestMonkey::pressKey()
{
    QWidget *window = randomWindow();
    QWidget *target = window->focusWidget() ? window->focusWidget() : window;
    if (isForbidden(target))
        target = window;
    static const Qt::Key keys[]
        = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
            Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return,
            Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space, Qt::Key_F4, Qt::Key_Insert};
    if (m_rng.bounded(3) == 0) {
        const QChar c = m_typist->character();
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        return QStringLiteral("key %1 on %2").arg(c).arg(target->objectName());
    }
    Qt::Key key = keys[m_rng.bounded(int(std::size(keys)))];
    // Space would press a focused exit button, as Tab may have put the focus there.
    if (isInside(QApplication::focusWidget(), m_form->controls().command2)
        && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter))
        key = Qt::Key_Tab;
    const Qt::KeyboardModifiers modifiers = m_rng.bounded(6) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
    QTest::keyClick(target, key, modifiers);
    return QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(target->objectName());
}

QString TestMonkey::type()
{
    QWidget *window = randomWindow();
    QList<QLineEdit *> boxes;
    const QList<QLineEdit *> all = window->findChildren<QLineEdit *>();
    for (QLineEdit *box : all) {
        if (box->isVisible() && box->isEnabled() && box->window() == window)
            boxes << box;
    }
    if (boxes.isEmpty())
        return QStringLiteral("skip");
    QLineEdit *box = boxes.at(m_rng.bounded(int(boxes.size())));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());

    if (m_rng.bounded(3) == 0)
        box->selectAll(); // typing then replaces the text, as after a triple click
    const QString text = m_typist->text();
    if (text.size() <= 40 && !text.contains(u'\t') && !text.contains(u'\n')) {
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else {
        // A long text comes in one go, as from an input method or a paste.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(box, &press);
    }
    // Leave the box half the time, so its loss of focus is handled.
    if (m_rng.bounded(2) == 0)
        QTest::keyClick(box, Qt::Key_Tab);
    return QStringLiteral("type %1 chars into %2").arg(text.size()).arg(box->objectName());
}

QString TestMonkey::openWindow(bool quiz)
{
    const qsizetype open = quiz ? liveWindows<Frm2>().size() : liveWindows<Frm3>().size();
    if (open >= maxWindowsPerKind)
        return QStringLiteral("skip");
    const QList<QWidget *> before = QApplication::topLevelWidgets();
    const Form1::Controls &ui = m_form->controls();
    (quiz ? ui.itmFlagi : ui.imtfrm3)->trigger();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!before.contains(w) && (qobject_cast<Frm2 *>(w) || qobject_cast<Frm3 *>(w)))
            m_opened << w;
    }
    return quiz ? QStringLiteral("open quiz") : QStringLiteral("open about");
}

QString TestMonkey::closeWindow()
{
    const QList<QWidget *> others = secondaryWindows();
    if (others.isEmpty())
        return QStringLiteral("skip");
    QWidget *window = others.at(m_rng.bounded(int(others.size())));
    const QString name = window->objectName();
    window->close();
    return QStringLiteral("close %1").arg(name);
}

void TestMonkey::closePopups()
{
    // An open drop-down list goes away as the next click elsewhere would close it.
    while (QWidget *popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
}

void TestMonkey::checkOutputs() const
{
    // What the tools write, whatever was typed, keeps its form.
    const Form1::Controls &ui = m_form->controls();
    static const QRegularExpression sentence(
        QStringLiteral("^ Через (?: [0-9]+|-[0-9]+) дней будет [0-9]{2}\\.[0-9]{2}\\.[0-9]{4}$"));
    QVERIFY2(ui.lblNewDate->text().isEmpty() || sentence.match(ui.lblNewDate->text()).hasMatch(),
        qPrintable(ui.lblNewDate->text()));
    static const QStringList units
        = {QString(), QStringLiteral(" дней "), QStringLiteral(" месяцев "), QStringLiteral(" часов ")};
    QVERIFY2(units.contains(ui.label9->text()), qPrintable(ui.label9->text()));
}

QTEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
