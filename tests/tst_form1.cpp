// The main window at start-up: today panel, birth-date lists, month choice,
// keyboard order and the window's frame.

#include "form1.h"
#include "greetinghelptool.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "applocale.h"
#include "clock.h"
#include "drawingsurface.h"
#include "framebox.h"
#include "graphicalbutton.h"
#include "shapewidget.h"
#include "twips.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Each test sets the clock first and then builds a form of its own, since the form takes the date
// while it starts up. Controls are reached through controls() or by object name.
class TestForm1 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    // Qt Test calls this after each row, even when a check has failed. The tests do not undo their
    // setNow or AppLocale::set themselves, so whatever has to be undone between rows belongs here.
    void cleanup() { testenv::restore(); }

    void todayPanel_data();
    void todayPanel();
    void todayPanelIsNotRefreshed();
    void listsAtStartUp_data();
    void listsAtStartUp();
    void monthChoiceFillsDays_data();
    void monthChoiceFillsDays();
    void monthChoiceKeepsDayText();
    void monthChoiceBackAndForth();
    void arrowKeysStepThroughMonths();
    void unusableYearKeepsDays_data();
    void unusableYearKeepsDays();
    void listsKeepTypedText_data();
    void listsKeepTypedText();
    void windowFrame();
    void tabOrder();
    void escapePressesHelp();
    void escapeInOpenListClosesOnlyTheList_data();
    void escapeInOpenListClosesOnlyTheList();
    void controlsCarryTheirNames();
};

namespace {

// Reads the entries in list order and leaves out the edit field, whose text may differ from them.
// Comparing the result with numbers() checks the count, the order and the absence of repeats in
// one go.
QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Both ends are included, and the numbers have no leading zeros. If from is greater than to, the
// list is empty.
QStringList numbers(int from, int to)
{
    QStringList list;
    for (int i = from; i <= to; ++i)
        list << QString::number(i);
    return list;
}

} // namespace

void TestForm1::todayPanel_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QLocale>("locale");
    // The four texts stand in the order of label5 to label8: day, month name, year, weekday.
    QTest::addColumn<QStringList>("panel");

    const QLocale ru(QLocale::Russian, QLocale::Russia);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("wednesday 23 February 2011")
        << QDate(2011, 2, 23) << ru << QStringList{u"23"_s, u"февраль"_s, u"2011"_s, u"среда"_s};
    QTest::newRow("first of a month has no leading zero")
        << QDate(2024, 3, 1) << ru << QStringList{u"1"_s, u"март"_s, u"2024"_s, u"пятница"_s};
    QTest::newRow("sunday, week starting on Monday")
        << QDate(2024, 3, 17) << ru << QStringList{u"17"_s, u"март"_s, u"2024"_s, u"воскресенье"_s};
    // The same Sunday as in the row above, now in a locale whose week begins on that day. The
    // weekday has to come out right under both week starts.
    QTest::newRow("sunday, week starting on Sunday")
        << QDate(2024, 3, 17) << us << QStringList{u"17"_s, u"March"_s, u"2024"_s, u"Sunday"_s};
}

void TestForm1::todayPanel()
{
    QFETCH(QDate, today);
    QFETCH(QLocale, locale);
    QFETCH(QStringList, panel);
    // Locale and clock have to be set before the form is built. The panel is filled once, as
    // todayPanelIsNotRefreshed shows, so a later change of the clock would not reach the labels.
    AppLocale::set(locale);
    testenv::setNow(QDateTime(today, QTime(10, 0)));

    Form1 form;
    const Form1::Controls &ui = form.controls();
    QCOMPARE(
        (QStringList{ui.label5->text(), ui.label6->text(), ui.label7->text(), ui.label8->text()}), panel);
    // The title is the same for the American row: it does not follow the locale.
    QCOMPARE(form.windowTitle(), QStringLiteral("Тремалон"));
}

void TestForm1::todayPanelIsNotRefreshed()
{
    // One second before midnight, so that the small advance below moves the clock into 16 March.
    testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(23, 59, 59)));
    Form1 form;
    Clock::advance(2000);
    // Runs the event loop for a moment. A timer or a queued update that refreshed the panel would
    // get its chance here and turn the label to 16.
    QTest::qWait(20);
    QCOMPARE(form.controls().label5->text(), QStringLiteral("15"));
}

void TestForm1::listsAtStartUp_data()
{
    QTest::addColumn<int>("year");
    QTest::newRow("2011") << 2011;
    QTest::newRow("2024, leap year") << 2024;
    QTest::newRow("2027") << 2027;
}

void TestForm1::listsAtStartUp()
{
    QFETCH(int, year);
    // June has 30 days and is not the month shown at start. That the day list still has 31 entries
    // and the month is March proves that both choices are independent of the current date.
    testenv::setNow(QDateTime(QDate(year, 6, 30), QTime(12, 0)));
    Form1 form;
    const Form1::Controls &ui = form.controls();

    // The list has 101 entries with both ends included. For 2011 it runs from 1911 to 2011, and
    // the year shown is 2011 - 25 = 1986.
    QCOMPARE(items(ui.combo1), numbers(year - 100, year));
    QCOMPARE(ui.combo1->currentText(), QString::number(year - 25));
    QCOMPARE(ui.combo2->count(), 12);
    QCOMPARE(ui.combo2->itemText(0), QStringLiteral("январь"));
    QCOMPARE(ui.combo2->currentText(), QStringLiteral("март"));
    QCOMPARE(items(ui.combo3), numbers(1, 31));
    QCOMPARE(ui.combo3->currentText(), QStringLiteral("7"));
}

void TestForm1::monthChoiceFillsDays_data()
{
    QTest::addColumn<QString>("yearText");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");

    QTest::newRow("February 2000, divisible by 400") << "2000" << 2 << 29;
    QTest::newRow("February 1900, century") << "1900" << 2 << 28;
    QTest::newRow("February 2011") << "2011" << 2 << 28;
    QTest::newRow("February 2012") << "2012" << 2 << 29;
    QTest::newRow("February 1988 typed") << "1988" << 2 << 29;
    QTest::newRow("April") << "1986" << 4 << 30;
    QTest::newRow("December") << "1986" << 12 << 31;
    // Day 1 of the month after December 9999 lies beyond the calendar. The length of this month
    // has to come out as 31 all the same.
    QTest::newRow("December of the last year of the calendar") << "9999" << 12 << 31;
}

void TestForm1::monthChoiceFillsDays()
{
    QFETCH(QString, yearText);
    QFETCH(int, month);
    QFETCH(int, days);
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    Form1 form;
    const Form1::Controls &ui = form.controls();

    // Listed years are chosen; others (1900, 9999) are typed into the edit field.
    const int listed = ui.combo1->findText(yearText);
    // findText returns -1 for a year outside the list. With the clock in 2011, the rows for 1900,
    // 2012 and 9999 take the typed way, which changes the text but not the current index.
    if (listed >= 0)
        ui.combo1->setCurrentIndex(listed);
    else
        ui.combo1->setEditText(yearText);
    // Entry 0 is January, hence the minus one. The form opens on March, and QComboBox reports an
    // index change only when the index differs, so the rows use other months.
    ui.combo2->setCurrentIndex(month - 1);

    QCOMPARE(items(ui.combo3), numbers(1, days));
}

void TestForm1::monthChoiceKeepsDayText()
{
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    Form1 form;
    const Form1::Controls &ui = form.controls();
    ui.combo3->setCurrentIndex(30);
    QCOMPARE(ui.combo3->currentText(), QStringLiteral("31"));

    // February 1986 leaves 28 entries, but the visitor's "31" stays in the field. Emptying and
    // refilling a QComboBox replaces its edit text, so the text has to be carried across the
    // refill.
    ui.combo2->setCurrentIndex(1);
    QCOMPARE(ui.combo3->count(), 28);
    QCOMPARE(ui.combo3->currentText(), QStringLiteral("31"));

    // Text that matches no entry has to survive the refill too, unchanged and not reduced to a
    // number.
    ui.combo3->setEditText(QStringLiteral("1-й"));
    ui.combo2->setCurrentIndex(3);
    QCOMPARE(ui.combo3->currentText(), QStringLiteral("1-й"));
}

// Switches between a long and a short month twice. Entries left over from an earlier filling, or
// added to it, would break the exact comparison with 1 to 30.
void TestForm1::monthChoiceBackAndForth()
{
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    Form1 form;
    const Form1::Controls &ui = form.controls();
    ui.combo2->setCurrentIndex(3);
    ui.combo2->setCurrentIndex(1);
    ui.combo2->setCurrentIndex(3);
    QCOMPARE(items(ui.combo3), numbers(1, 30));
}

void TestForm1::arrowKeysStepThroughMonths()
{
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    Form1 form;
    form.show();
    // Keyboard focus exists only in an active window. Without this wait setFocus might not take
    // effect yet, and the keys would test nothing.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const Form1::Controls &ui = form.controls();
    ui.combo2->setFocus();

    QTest::keyClick(ui.combo2, Qt::Key_Up); // March -> February
    QCOMPARE(ui.combo2->currentIndex(), 1);
    QCOMPARE(ui.combo3->count(), 28); // 1986
    QTest::keyClick(ui.combo2, Qt::Key_Down);
    QTest::keyClick(ui.combo2, Qt::Key_Down); // April
    QCOMPARE(ui.combo2->currentIndex(), 3);
    QCOMPARE(ui.combo3->count(), 30);
}

void TestForm1::unusableYearKeepsDays_data()
{
    QTest::addColumn<QString>("yearText");
    // The ways differ in the signals QComboBox sends. setCurrentIndex gives currentIndexChanged
    // alone, a key or mouse choice gives activated as well, and picking the shown entry again
    // gives activated alone.
    QTest::addColumn<QString>("how"); // how February is chosen

    // clang-format off
    QTest::newRow("letters, set in code") << "abc" << "code";
    QTest::newRow("letters, arrow key") << "abc" << "key";
    QTest::newRow("letters, mouse pick") << "abc" << "mouse";
    QTest::newRow("empty, arrow key") << "" << "key";
    QTest::newRow("beyond 16 bits, mouse pick") << "70000" << "mouse";
    QTest::newRow("beyond the calendar, set in code") << "10000" << "code";
    // The number is not cut or rounded to 1986: a fraction counts as no year at all.
    QTest::newRow("a fraction, arrow key") << "1986.5" << "key";
    QTest::newRow("letters, the shown month picked again") << "abc" << "repick";
    // clang-format on
}

void TestForm1::unusableYearKeepsDays()
{
    QFETCH(QString, yearText);
    QFETCH(QString, how);
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    // Declared before the form, so it is destroyed after it and can still take messages while the
    // form exists.
    RecordingDialogs dialogs;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const Form1::Controls &ui = form.controls();
    // One pick of the month list by the visitor, as the mouse or the keyboard gives
    // it; false if the list did not open or did not close again. (A QVERIFY in here
    // would only leave the lambda.)
    const auto pickInList = [&](int position) {
        ui.combo2->showPopup();
        QAbstractItemView *view = ui.combo2->view();
        // The open list is a window of its own. Its item positions can be relied on only once it
        // is on the screen.
        if (!QTest::qWaitForWindowExposed(view->window()))
            return false;
        // visualRect is given in the coordinates of the viewport, so the click has to be sent to
        // the viewport and not to the view or the combo box.
        const QRect item = view->visualRect(view->model()->index(position, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
        return QTest::qWaitFor([view] { return !view->isVisible(); });
    };

    // The bad year goes in first. The month choice is what has to bring up the message, and the
    // count below allows no second one for the text itself.
    ui.combo1->setEditText(yearText);
    if (how == QLatin1String("code")) {
        ui.combo2->setCurrentIndex(1);
    } else if (how == QLatin1String("key")) {
        ui.combo2->setFocus();
        QTest::keyClick(ui.combo2, Qt::Key_Up); // March -> February
    } else if (how == QLatin1String("mouse")) {
        QVERIFY(pickInList(1));
    } else {
        QVERIFY(pickInList(2)); // March, as shown
    }
    // Gives queued work time to run, so that a second message arriving late is counted as well.
    QTest::qWait(20);

    // The 31 entries of March stay even where February was chosen, and so does the day 7: without
    // a usable year there is no month length to fill in.
    QCOMPARE(items(ui.combo3), numbers(1, 31));
    QCOMPARE(ui.combo3->currentText(), QStringLiteral("7"));
    // Exactly one message for one choice, although a key or mouse choice sends two signals.
    // Reacting to each of them separately would give two, and ignoring activated would give none
    // for the repeated pick.
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, QStringLiteral("Не забывайте правильно вводить дату рождения!"));
    QCOMPARE(dialogs.messages[0].style, DialogService::Style::Plain);
}

// Each typed text is the beginning of several entries. An editable QComboBox completes such text
// in place by default, so "19" would grow into a full year such as 1924.
void TestForm1::listsKeepTypedText_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");

    // clang-format off
    QTest::newRow("the start of a year") << "Combo1" << "19";
    QTest::newRow("the start of the current century") << "Combo1" << "20";
    QTest::newRow("the start of a month name") << "Combo2" << "ма";
    QTest::newRow("the start shared by two months") << "Combo2" << "ию";
    // clang-format on
}

void TestForm1::listsKeepTypedText()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
    RecordingDialogs dialogs;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *combo = form.findChild<QComboBox *>(list);
    // findChild returns null for an unknown name. Stopping here prevents a crash on the next line.
    QVERIFY(combo);
    combo->setFocus();
    // With the old text selected, the first key replaces it. Otherwise the characters would be
    // added to the year or month already shown.
    combo->lineEdit()->selectAll();
    // One key a character, Cyrillic ones too (keyClicks takes Latin-1 only).
    for (const QChar c : typed)
        QTest::sendKeyEvent(QTest::Click, combo->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::qWait(20);
    QCOMPARE(combo->currentText(), typed);
}

void TestForm1::windowFrame()
{
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const Form1::Controls &ui = form.controls();
    // The expected size passes through the twips helpers, so the check follows their scale and
    // needs no fixed pixel numbers.
    QCOMPARE(ui.client->size(), twips::sizeToPixels(12930, 9150));
    // Equal limits mean that the visitor cannot resize the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(ui.surface->geometry(), ui.client->rect());
    QCOMPARE(ui.combo1->geometry(), (twips::Rect{10200, 120, 1335, 315}.toPixels()));
    // Neighbouring digit buttons have different parents: 6 lies on the client area, 5 inside
    // frame3. Their positions count from that parent, so moving one to the other shifts it on the
    // screen.
    QCOMPARE(ui.digit[6]->parentWidget(), ui.client);
    QCOMPARE(ui.digit[5]->parentWidget(), ui.frame3);
    // The surface covers the whole client area. Without this attribute it would take the clicks
    // meant for the controls it lies over.
    QVERIFY(ui.surface->testAttribute(Qt::WA_TransparentForMouseEvents));
    // focusWidget() is null when no window of the application is active. The empty name then fails
    // the comparison instead of crashing the test.
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
        QStringLiteral("Combo1"));
}

void TestForm1::tabOrder()
{
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // 34 stops, with Combo1 named again at the end to show that Tab wraps round to the start.
    const QStringList expected = {u"Combo1"_s, u"Combo2"_s, u"Combo3"_s, u"Command1"_s, u"Command2"_s,
        u"Command5"_s, u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s, u"Text7"_s,
        u"М"_s, u"Д"_s, u"Ч"_s, u"txtKD"_s, u"cmdПуск"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s, u"chislo"_s,
        u"Text11"_s, u"spravka3"_s, u"cmdPrivet"_s, u"cmd1"_s, u"cmd4(0)"_s, u"cmd7"_s, u"cmd5(1)"_s,
        u"cmd8(2)"_s, u"cmd2(3)"_s, u"Cmd_3(4)"_s, u"cmd6(5)"_s, u"cmd9(6)"_s, u"Combo1"_s};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // The name is noted before Tab is pressed, so the first entry is the control that has the
        // focus at start-up. A control that kept Tab for itself would appear twice in a row.
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

void TestForm1::escapePressesHelp()
{
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    RecordingDialogs dialogs;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // A spy counts only what is sent after it is made, so it has to exist before the key is
    // pressed.
    QSignalSpy pressed(form.controls().spravka3, &QPushButton::clicked);

    form.controls().text8->setFocus();
    // The key goes to whatever holds the focus, a text field here, and still has to press the help
    // button once. The window itself is not addressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(pressed.count(), 1);

    // Enter presses no button.
    QSignalSpy calculated(form.controls().command1, &QPushButton::clicked);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(calculated.count(), 0);
}

void TestForm1::escapeInOpenListClosesOnlyTheList_data()
{
    QTest::addColumn<QString>("list");
    QTest::newRow("year list") << u"Combo1"_s;
    QTest::newRow("month list") << u"Combo2"_s;
    QTest::newRow("day list") << u"Combo3"_s;
}

void TestForm1::escapeInOpenListClosesOnlyTheList()
{
    QFETCH(QString, list);
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    RecordingDialogs dialogs;
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *combo = form.findChild<QComboBox *>(list);
    QVERIFY(combo);

    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    // The list opens with some delay. QTRY_VERIFY keeps checking while events run and fails only
    // when its time is up.
    QTRY_VERIFY(combo->view()->isVisible());
    // Escape where the open list receives keys closes the list and nothing else.
    QWidget *popup = QApplication::activePopupWidget();
    // The key below is sent to the focus inside the popup, so both the popup and its focus widget
    // have to exist. Sending it to the combo box would pass by the open list.
    QVERIFY(popup && popup->focusWidget());
    QTest::keyClick(popup->focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!combo->view()->isVisible());
    QVERIFY(!QApplication::activePopupWidget());
    // The same key starts the help when no list is open. Any message here would mean that the
    // popup let Escape through to the window.
    QCOMPARE(dialogs.messages.size(), 0);

    // With the list closed, Escape starts the help again.
    QCOMPARE(QApplication::focusWidget(), combo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // The messages are counted right after the key, with no waiting: the help has put out all five
    // by the time keyClick returns.
    QCOMPARE(dialogs.messages.size(), 5);
    QVERIFY(dialogs.messages[0].text.startsWith(GreetingHelpTool::helpPrefix()));
}

void TestForm1::controlsCarryTheirNames()
{
    testenv::setNow(QDateTime(QDate(2011, 2, 23), QTime(12, 0)));
    Form1 form;
    const QStringList names = {u"cmd6(5)"_s, u"cmdPrivet"_s, u"spravka3"_s, u"Frame3"_s, u"Ч"_s, u"Д"_s,
        u"М"_s, u"Text7"_s, u"Text6"_s, u"Frame2"_s, u"Frame1"_s, u"Text1"_s, u"Command5"_s, u"Command2"_s,
        u"Command1"_s, u"Combo3"_s, u"Combo2"_s, u"Combo1"_s, u"infform1"_s, u"sprav"_s, u"Label11"_s,
        u"Label10"_s, u"Label9"_s, u"Label3"_s, u"Label1(3)"_s, u"Label1(2)"_s, u"Label1(1)"_s,
        u"Label1(0)"_s, u"Label2"_s, u"Label5"_s, u"Label6"_s, u"Label7"_s, u"Label8"_s, u"Text2"_s,
        u"Text3"_s, u"Text4"_s, u"Text5"_s, u"cmd1"_s, u"cmd2(3)"_s, u"Cmd_3(4)"_s, u"cmd4(0)"_s,
        u"cmd5(1)"_s, u"cmd7"_s, u"cmd8(2)"_s, u"cmd9(6)"_s, u"chislo"_s, u"Text11"_s, u"Label14"_s,
        u"Label15"_s, u"Label16"_s, u"Text8"_s, u"Text9"_s, u"Text10"_s, u"Label12"_s, u"txtKD"_s,
        u"cmdПуск"_s, u"Label13"_s, u"lblNewDate"_s};
    // findChild searches all levels, so controls inside the frames are found too. QVERIFY2 prints
    // the name that is absent.
    for (const QString &name : names)
        QVERIFY2(form.findChild<QWidget *>(name), qPrintable(name));
    // Menu entries are QAction objects and not widgets, so the search above would miss them. The
    // names hold Cyrillic letters and have to be decoded as UTF-8.
    for (const char *name : {"itmФлаги(2)", "imtfrm3(2)", "mnuExit(1)"})
        QVERIFY2(form.findChild<QAction *>(QString::fromUtf8(name)), name);
    // Stacking: each lower list covers the foot of the one above; the shapes lie
    // beneath the buttons they frame.
    const Form1::Controls &ui = form.controls();
    // Qt paints child widgets in the order of this list, so a later one lies on top. The positions
    // can be compared only while the controls are direct children of the client area.
    const QObjectList &siblings = ui.client->children();
    QVERIFY(siblings.indexOf(ui.combo3) > siblings.indexOf(ui.combo2));
    QVERIFY(siblings.indexOf(ui.combo2) > siblings.indexOf(ui.combo1));
    // The surface lies between two layers: above infform1 and the labels, whose area its shapes
    // may cover, and below the button.
    QVERIFY(siblings.indexOf(ui.cmdPrivet) > siblings.indexOf(ui.surface));
    QVERIFY(siblings.indexOf(ui.surface) > siblings.indexOf(ui.infform1));
    QVERIFY(siblings.indexOf(ui.surface) > siblings.indexOf(ui.label1[0]));
    // The blank at the end belongs to the expected text.
    QCOMPARE(ui.digit[7]->toolTip(), QStringLiteral("Шифр цифры 7 "));
    QCOMPARE(ui.frame3->caption().size(), 141);
}

// Starts a full QApplication, which the widgets need, before initTestCase runs.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
