// The main window's project menu and its clear and exit buttons: any number of
// quiz and about windows, each on its own; ending the program from the menu, the
// button or the title bar; wiping the drawing and nothing else.

#include "form1.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "chartdrawing.h"
#include "charttool.h"
#include "clock.h"
#include "drawingsurface.h"
#include "frm2.h"
#include "frm3.h"
#include "graphicalbutton.h"
#include "pushbuttoncheckbox.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QDateTime march15at10(QDate(2024, 3, 15), QTime(10, 0, 0));
// In milliseconds; the limit for one complete drawing in drawAndWait().
constexpr int drawingTimeout = 20000;

// Gives null when no action has that name. The tests use the result at once, so a renamed item
// crashes the test instead of failing a check. The names hold Cyrillic letters, hence the decoding
// from UTF-8.
QAction *menuItem(const Form1 &form, const char *name)
{
    return form.findChild<QAction *>(QString::fromUtf8(name));
}

// Hidden windows are left out, so a window that has closed but still awaits its deletion is not
// listed. liveWindows() counts those too.
template <typename Window> QList<Window *> openWindows()
{
    QList<Window *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<Window *>(w); window && window->isVisible())
            windows << window;
    }
    return windows;
}

// Counts hidden windows as well, which makes it the way to see that closed windows have really
// been deleted and not merely hidden.
template <typename Window> int liveWindows()
{
    int count = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        count += qobject_cast<Window *>(w) ? 1 : 0;
    return count;
}

QList<QWidget *> visibleWindows()
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible())
            windows << w;
    }
    return windows;
}

// Blank means fully transparent: a single pixel with an alpha above zero is enough to fail. The
// scan lines are read as 32-bit pixels, so the image must be in such a format. An image without
// pixels counts as blank.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                return false;
        }
    }
    return true;
}

bool drawAndWait(Form1 &form)
{
    // The spy has to exist before the click, or a drawing that finished during the click would go
    // unnoticed.
    QSignalSpy finished(form.findChild<ChartTool *>(), &ChartTool::drawingFinished);
    form.controls().command1->click();
    // The count is looked at first because wait() only waits for a further signal and would run
    // into the timeout if the one signal had already come.
    return finished.count() == 1 || finished.wait(drawingTimeout);
}

// Runs the action from inside the program's event loop and returns the loop's
// exit code: 0 when the action ended the program, 1 when a generous safety
// timeout had to end the loop instead.
int runInEventLoop(const std::function<void()> &action)
{
    // A request to quit has no effect before exec() runs. The zero timer delays the action until
    // the loop is turning, so the exit code really shows what the action did.
    QTimer start;
    start.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    start.start(0);
    // If the action does not end the program, exec() would never return and the test would hang.
    // After ten seconds this timer ends the loop with 1, which the callers' comparison with 0
    // reports.
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(10000);
    const int exitCode = QApplication::exec();
    // The last window's closing asked the loop to quit as well; in the test the
    // program goes on, so that request must not end the next event loop.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    return exitCode;
}

// Everything a press of "Сброс данных" must leave as it is.
struct Snapshot
{
    explicit Snapshot(const Form1 &form)
    {
        const Form1::Controls &ui = form.controls();
        caption = form.windowTitle();
        for (const QComboBox *combo : {ui.combo1, ui.combo2, ui.combo3})
            texts << combo->currentText();
        // Each text is stored together with its widget's name, so a failed comparison cannot be
        // hidden by two boxes having swapped their contents.
        for (const QLineEdit *box : form.findChildren<QLineEdit *>())
            texts << box->objectName() + QLatin1Char('=') + box->text();
        for (const QLabel *label : form.findChildren<QLabel *>())
            texts << label->objectName() + QLatin1Char('=') + label->text();
    }
    // Compares the caption and then the texts in order. The order comes from walking the form's
    // children, so two snapshots match only while the set of widgets and their order stay the
    // same.
    bool operator==(const Snapshot &) const = default;

    QString caption;
    QStringList texts;
};

} // namespace

// Each test starts at the fixed moment set by init() and creates its own main window. The quiz and
// about windows have no parent, so they do not go away with that window, and cleanup() has to
// remove the ones left over.
class TestProjectMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void init() { testenv::setNow(march15at10); }
    void cleanup();

    void menuItems();
    void eachChoiceOpensAWindow_data();
    void eachChoiceOpensAWindow();
    void threeQuizWindowsAreIndependent();
    void quizAndAboutShareTheCaption();
    void endingClosesEverything_data();
    void endingClosesEverything();
    void endingDuringADrawing();
    void endingWithoutEventLoopIsHarmless();
    void clearBeforeAnyChart();
    void clearAfterAChart();
};

void TestProjectMenu::cleanup()
{
    // A failed check leaves the test function early and skips whatever closing it had planned.
    // Without this loop the leftover windows would be counted by the next test. topLevelWidgets()
    // returns a list of its own, so deleting widgets does not disturb the loop.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<Frm2 *>(w) || qobject_cast<Frm3 *>(w))
            delete w;
    }
    testenv::restore();
}

void TestProjectMenu::menuItems()
{
    Form1 form;
    auto *menu = form.findChild<QMenu *>(QStringLiteral("mnuBio"));
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Меню проекта"));
    // The order is part of the check: position, object name and caption must agree for each of the
    // three items.
    const QList<QAction *> items = menu->actions();
    QCOMPARE(items.size(), 3);
    const QStringList names = {u"itmФлаги(2)"_s, u"imtfrm3(2)"_s, u"mnuExit(1)"_s};
    const QStringList captions = {u"Игра"_s, u"Об авторе"_s, u"Выход"_s};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items.at(i)->objectName(), names.at(i));
        QCOMPARE(items.at(i)->text(), captions.at(i));
        QVERIFY(items.at(i)->isEnabled() && items.at(i)->isVisible());
        QVERIFY(!items.at(i)->isCheckable() && !items.at(i)->isSeparator());
        QVERIFY(items.at(i)->shortcut().isEmpty());
    }
}

// The first column is the object name of the menu action, the second the object name expected of
// the window it opens.
void TestProjectMenu::eachChoiceOpensAWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("window");
    QTest::newRow("Игра") << QStringLiteral("itmФлаги(2)") << QStringLiteral("frm2");
    QTest::newRow("Об авторе") << QStringLiteral("imtfrm3(2)") << QStringLiteral("frm3");
}

void TestProjectMenu::eachChoiceOpensAWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, window);
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAction *action = form.findChild<QAction *>(item);

    QList<QWidget *> opened;
    for (int choice = 1; choice <= 2; ++choice) {
        // The new window is found as the difference between two lists. On the second round the
        // list before holds the main window and the first opened one, so exactly one addition
        // proves that a second window was made and the first not reused.
        const QList<QWidget *> before = visibleWindows();
        action->trigger();
        QList<QWidget *> added;
        for (QWidget *w : visibleWindows()) {
            if (!before.contains(w))
                added << w;
        }
        QCOMPARE(added.size(), 1);
        QWidget *w = added.first();
        QCOMPARE(w->objectName(), window);
        // No owner, deletes itself when closed, active at once.
        QCOMPARE(w->parentWidget(), nullptr);
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!w->isModal());
        // The window system activates a window in its own time, so the check is repeated while
        // events are processed.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        opened << w;
    }
    // The earlier window is still there, and the main window can be used.
    QVERIFY(opened.at(0) != opened.at(1));
    QVERIFY(opened.at(0)->isVisible() && opened.at(1)->isVisible());
    QVERIFY(form.isEnabled());
}

void TestProjectMenu::threeQuizWindowsAreIndependent()
{
    RecordingDialogs dialogs;
    // One answer for each quiz window, in the order in which the prompts are expected to appear.
    dialogs.answers << QStringLiteral("Аня") << QStringLiteral("Боря") << QStringLiteral("Вика");
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int i = 0; i < 3; ++i)
        menuItem(form, "itmФлаги(2)")->trigger();
    QList<Frm2 *> quizzes = openWindows<Frm2>();
    QCOMPARE(quizzes.size(), 3);

    // Each asks its own name and picks its own flag.
    for (int i = 0; i < 3; ++i) {
        quizzes.at(i)->findChild<PushButtonCheckBox *>(QStringLiteral("Check3"))->click();
        // Moves the program's clock on by one, two and three seconds in turn, so that each quiz
        // gets its second click at a different moment.
        Clock::advance(1000 * (i + 1));
        quizzes.at(i)->findChild<PushButtonCheckBox *>(QStringLiteral("Check1"))->click();
    }
    // Three prompts for six clicks: each window asks for the name once and no window asks on
    // behalf of another.
    QCOMPARE(dialogs.prompts.size(), 3);
    QStringList names;
    for (const Frm2 *quiz : quizzes)
        names << quiz->quiz().visitorName();
    // The clicks went through the list in this same order, so the answers match by position
    // whatever order the windows are listed in.
    QCOMPARE(names, QStringList({u"Аня"_s, u"Боря"_s, u"Вика"_s}));
    QCOMPARE(form.findChild<QObject *>(QStringLiteral("frm2")), nullptr); // the main window keeps none

    // Takes the middle window out, so the list now holds just the two that must survive. The
    // QPointer turns null when the window is deleted.
    QPointer<Frm2> closed = quizzes.takeAt(1);
    closed->close();
    // Closing only schedules the deletion. The event loop has to turn before the pointer becomes
    // null, so this waits instead of checking once.
    QTRY_VERIFY(closed.isNull());
    QCOMPARE(openWindows<Frm2>(), quizzes);
    for (const Frm2 *quiz : std::as_const(quizzes)) {
        const auto *timer1 = quiz->findChild<QTimer *>(QStringLiteral("Timer1"));
        const auto *timer2 = quiz->findChild<QTimer *>(QStringLiteral("Timer2"));
        // The two timers take turns in this check: either one running is enough to show that
        // closing the neighbour did not stop this quiz.
        QVERIFY(timer1->isActive() || timer2->isActive());
    }
    QCOMPARE(quizzes.at(0)->quiz().visitorName(), QStringLiteral("Аня"));
    // With the middle window taken out, index 1 is the window that was third, so it carries the
    // third name.
    QCOMPARE(quizzes.at(1)->quiz().visitorName(), QStringLiteral("Вика"));
    QVERIFY(form.isVisible());
}

void TestProjectMenu::quizAndAboutShareTheCaption()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Both windows write to the same caption, and a look at the title at any one time shows just
    // the latest text. The spy keeps the whole history, so both captions can be found in it later.
    QSignalSpy captions(&form, &QWidget::windowTitleChanged);
    menuItem(form, "itmФлаги(2)")->trigger();
    // Lets the quiz window run for a moment on its own, so the about window starts while the other
    // is already under way.
    QTest::qWait(40);
    menuItem(form, "imtfrm3(2)")->trigger();
    QCOMPARE(openWindows<Frm2>().size(), 1);
    QCOMPARE(openWindows<Frm3>().size(), 1);

    const auto seen = [&](const QString &start) {
        for (const QList<QVariant> &args : std::as_const(captions)) {
            if (args.at(0).toString().startsWith(start))
                return true;
        }
        return false;
    };
    // Prefixes are compared, and both must have turned up at some time within twenty seconds, in
    // either order.
    QTRY_VERIFY_WITH_TIMEOUT(
        seen(QStringLiteral("Zorvek - Игра Флажинка")) && seen(QStringLiteral("Zorvek - Тремалон")), 20000);
}

void TestProjectMenu::endingClosesEverything_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("menu item Выход") << QStringLiteral("menu");
    QTest::newRow("button Выход") << QStringLiteral("button");
    QTest::newRow("main window's title bar") << QStringLiteral("close");
}

void TestProjectMenu::endingClosesEverything()
{
    QFETCH(QString, how);
    RecordingDialogs dialogs;
    // Created with new and watched by a QPointer, so the test copes with the form being deleted on
    // closing. The delete at the end then gets null and does nothing.
    auto *form = new Form1;
    QPointer<Form1> guard(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    menuItem(*form, "itmФлаги(2)")->trigger();
    menuItem(*form, "itmФлаги(2)")->trigger();
    menuItem(*form, "imtfrm3(2)")->trigger();
    // The main window, two quizzes and one about window.
    QCOMPARE(visibleWindows().size(), 4);
    QList<QTimer *> timers;
    // The timers are collected now, while the windows are open. They belong to those windows and
    // disappear with them.
    for (QWidget *w : visibleWindows())
        timers << w->findChildren<QTimer *>();
    QList<QPointer<QWidget>> secondary;
    for (QWidget *w : openWindows<Frm2>())
        secondary << w;
    for (QWidget *w : openWindows<Frm3>())
        secondary << w;

    bool closedInside = false;
    const int exitCode = runInEventLoop([&] {
        if (how == QLatin1String("menu"))
            menuItem(*form, "mnuExit(1)")->trigger();
        else if (how == QLatin1String("button"))
            QTest::mouseClick(form->controls().command2, Qt::LeftButton);
        else
            form->close();
        // All at once: nothing is left open by the time the handler returns.
        closedInside = visibleWindows().isEmpty();
        // The timers may be touched only here: closed windows are deleted once the loop goes on,
        // and these pointers would then dangle. The result is kept in a flag and verified outside,
        // since a QVERIFY in the lambda would leave only the lambda.
        for (QTimer *timer : std::as_const(timers))
            closedInside = closedInside && !timer->isActive();
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(closedInside);
    QVERIFY(visibleWindows().isEmpty());
    // Hidden is not enough; the quiz and about windows must really have been deleted during the
    // loop.
    for (const QPointer<QWidget> &w : secondary)
        QVERIFY(w.isNull());
    // Ending the program must not ask for confirmation or show any message.
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(dialogs.prompts.isEmpty());
    delete guard.data();
}

void TestProjectMenu::endingDuringADrawing()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *tool = form.findChild<ChartTool *>();
    form.controls().command1->click();
    // The click only starts the drawing. It must still be running when the click returns, or there
    // would be nothing to interrupt.
    QVERIFY(tool->isDrawing());

    int passes = 0;
    const int exitCode = runInEventLoop([&] {
        // Let the drawing get under way, then end the program in its middle.
        auto *waiter = new QTimer(qApp);
        // An interval of zero fires on each turn of the event loop, so the drawing goes on between
        // two looks at its progress.
        waiter->setInterval(0);
        QObject::connect(waiter, &QTimer::timeout, waiter, [&form, tool, waiter] {
            // Fifty passes prove that the drawing is well under way. Before that the handler just
            // waits for its next turn.
            if (tool->drawing()->passes() < 50)
                return;
            // Stopped before the click so that it cannot fire a second time while the program is
            // ending. It is deleted later because this code runs inside its own signal.
            waiter->stop();
            waiter->deleteLater();
            QTest::mouseClick(form.controls().command2, Qt::LeftButton);
        });
        waiter->start();
    });
    QCOMPARE(exitCode, 0);
    QVERIFY(!form.isVisible());
    QVERIFY(!tool->isDrawing());
    // Read after the loop has ended. This count and the image taken next are the state in which
    // the drawing must stay.
    passes = tool->drawing()->passes();
    QVERIFY(passes >= 50);
    const QImage drawn = form.controls().surface->image();
    // Gives a timer that was left running 200 milliseconds to draw on; the two comparisons below
    // would then differ.
    QTest::qWait(200);
    QCOMPARE(tool->drawing()->passes(), passes);
    QCOMPARE(form.controls().surface->image(), drawn);
}

void TestProjectMenu::endingWithoutEventLoopIsHarmless()
{
    {
        // The inner block destroys this main window before the second one is made. No exec() is
        // running here, so the exit item can close the windows but has no loop of the test's own
        // to end.
        Form1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        menuItem(form, "itmФлаги(2)")->trigger();
        menuItem(form, "mnuExit(1)")->trigger();
        QVERIFY(visibleWindows().isEmpty());
        // Closed quiz windows live on, hidden, until their deferred deletion has been processed,
        // so the count of live windows is polled down to zero.
        QTRY_COMPARE(liveWindows<Frm2>(), 0);
    }
    // The program goes on in the test: a new main window works as before.
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    menuItem(form, "imtfrm3(2)")->trigger();
    QCOMPARE(openWindows<Frm3>().size(), 1);
    // The beginning of the caption is enough to show that the about window writes to the new main
    // window.
    QTRY_VERIFY_WITH_TIMEOUT(form.windowTitle().startsWith(QStringLiteral("Zor")), 10000);
}

void TestProjectMenu::clearBeforeAnyChart()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A picture of the whole window contents, so a change outside the drawing surface would be
    // noticed as well.
    const QImage before = form.grab().toImage();
    const Snapshot state(form);
    form.controls().command5->click();
    QVERIFY(isBlank(form.controls().surface->image()));
    QCOMPARE(form.grab().toImage(), before);
    QVERIFY(Snapshot(form) == state);
}

void TestProjectMenu::clearAfterAChart()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage undrawn = form.grab().toImage();
    QVERIFY(drawAndWait(form));
    QVERIFY(!isBlank(form.controls().surface->image()));
    // The calculation has changed the caption. The snapshot is taken only after that, so clearing
    // must keep this new caption and not bring back the earlier one.
    QVERIFY(form.windowTitle().startsWith(QStringLiteral("Биоритмы на ")));
    const Snapshot state(form);

    // Twice does what once does.
    for (int press = 0; press < 2; ++press) {
        form.controls().command5->click();
        QVERIFY(isBlank(form.controls().surface->image()));
        QVERIFY(Snapshot(form) == state);
        // The window must look just as it did before the chart. The title is not part of the
        // grabbed picture, so the changed caption does not disturb the comparison.
        QCOMPARE(form.grab().toImage(), undrawn);
    }

    // The chart comes back with the next calculation.
    QVERIFY(drawAndWait(form));
    // Shows that clearing leaves the tool able to draw again on the same surface.
    QVERIFY(!isBlank(form.controls().surface->image()));
}

QTEST_MAIN(TestProjectMenu)
#include "tst_projectmenu.moc"
