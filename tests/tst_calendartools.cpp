// The main window's calendar tools through their real controls: months, days and
// hours lived from the birth date typed into Text6, and the date a number of days
// from today. Today is 15 March 2024 throughout, in a day.month.year locale.

#include "applocale.h"
#include "birthdatewarning.h"
#include "dateaheadtool.h"
#include "form1.h"
#include "livedcounttool.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "clock.h"
#include "graphicalbutton.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

class TestCalendarTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void init() { testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(14, 25, 30))); }
    void cleanup() { testenv::restore(); }

    // Months, days and hours lived.
    void counts_data();
    void counts();
    void typedDateIsReadBeforeTheClick();
    void boxIsReadAtEveryLossOfFocus();
    void unchangedBoxIsReadAgain();
    void unitAndCountOrder();
    void sameButtonAgainRewritesTheSameTexts();
    void monthsTellAnImplausibleBirthDate_data();
    void monthsTellAnImplausibleBirthDate();
    void numbersReadDayFirstInEveryLocale_data();
    void numbersReadDayFirstInEveryLocale();
    void unreadableDateShowsNoCount_data();
    void unreadableDateShowsNoCount();
    void leavingTheBoxNeverNags_data();
    void leavingTheBoxNeverNags();
    void emptiedBoxCountsFromTheStartValue();
    void unreadableDateWithRealDialogsShowsOneBox();

    // Date ahead.
    void dateAhead_data();
    void dateAhead();
    void dateAheadTwiceShowsTheSameSentence();
    void dateAheadOutOfRange_data();
    void dateAheadOutOfRange();
    void dateAheadBeyondTheCalendar();
};

namespace {

// A shown, active main window, so that focus moves as it does for a visitor.
std::unique_ptr<Form1> activeForm()
{
    auto form = std::make_unique<Form1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("main window not active");
    return form;
}

// Types a text into Text6 the way a visitor does: focus the box, replace its text.
void typeBirthDate(Form1 &form, const QString &text)
{
    QLineEdit *box = form.controls().text6;
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    // One key a character, Cyrillic ones too (keyClicks takes Latin-1 only).
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct Shown
{
    QString count;
    QString unit;
};

Shown press(Form1 &form, QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
    return {form.controls().text7->text(), form.controls().label9->text()};
}

} // namespace

void TestCalendarTools::counts_data()
{
    QTest::addColumn<QString>("typed"); // null: Text6 never entered
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("hours");

    // clang-format off
    QTest::newRow("no date entered counts from 30.12.1899") << QString() << "1491" << "45366" << "1088784";
    QTest::newRow("07.03.1990") << "07.03.1990" << "408" << "12427" << "298248";
    QTest::newRow("20.03.1990: the day plays no part in the months") << "20.03.1990" << "408" << "12414" << "297936";
    QTest::newRow("29.02.2024") << "29.02.2024" << "1" << "15" << "360";
    QTest::newRow("01.04.2024 after today counts negative") << "01.04.2024" << "-1" << "-17" << "-408";
    QTest::newRow("today") << "15.03.2024" << "0" << "0" << "0";
    QTest::newRow("a time of day is dropped") << "07.03.1990 18:30" << "408" << "12427" << "298248";
    // clang-format on
}

void TestCalendarTools::counts()
{
    QFETCH(QString, typed);
    QFETCH(QString, months);
    QFETCH(QString, days);
    QFETCH(QString, hours);

    RecordingDialogs dialogs;
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();
    if (!typed.isNull())
        typeBirthDate(*form, typed);

    const Shown d = press(*form, ui.btnD);
    QCOMPARE(d.count, days);
    QCOMPARE(d.unit, QStringLiteral(" дней "));
    const Shown h = press(*form, ui.btnCh);
    QCOMPARE(h.count, hours);
    QCOMPARE(h.unit, QStringLiteral(" часов "));
    const Shown m = press(*form, ui.btnM);
    QCOMPARE(m.count, months);
    QCOMPARE(m.unit, QStringLiteral(" месяцев "));
}

void TestCalendarTools::typedDateIsReadBeforeTheClick()
{
    RecordingDialogs dialogs;
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();

    // Typed with the focus in the box, then a click on Д straight away.
    ui.text6->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(ui.text6, QStringLiteral("07.03.1990"));
    QVERIFY(ui.text6->hasFocus());
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("12427"));
    QVERIFY(ui.btnD->hasFocus());

    // A second date typed over the first, then a click on М.
    typeBirthDate(*form, QStringLiteral("29.02.2024"));
    QCOMPARE(press(*form, ui.btnM).count, QStringLiteral("1"));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestCalendarTools::boxIsReadAtEveryLossOfFocus()
{
    RecordingDialogs dialogs;
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();

    typeBirthDate(*form, QStringLiteral("07.03.1990"));
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("12427"));

    // A text put in by the program is no edit of the visitor's, yet leaving the
    // box reads it all the same.
    ui.text6->setFocus(Qt::MouseFocusReason);
    ui.text6->setText(QStringLiteral("29.02.2024"));
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("15"));

    // Leaving by the keyboard reads it too.
    ui.text6->setFocus(Qt::TabFocusReason);
    ui.text6->setText(QStringLiteral("15.03.2024"));
    QTest::keyClick(ui.text6, Qt::Key_Tab);
    QVERIFY(!ui.text6->hasFocus());
    ui.btnD->click(); // a click in code moves no focus
    QCOMPARE(ui.text7->text(), QStringLiteral("0"));
}

void TestCalendarTools::unchangedBoxIsReadAgain()
{
    RecordingDialogs dialogs;
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();

    // A day and a month name a date of the current year.
    typeBirthDate(*form, QStringLiteral("07.03"));
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("8"));

    // Left open into the new year: the count keeps the date read last, until the
    // box is entered and left again, with its text as it was.
    testenv::setNow(QDateTime(QDate(2025, 1, 2), QTime(9, 0)));
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("301"));
    ui.text6->setFocus(Qt::MouseFocusReason);
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("-64"));
}

void TestCalendarTools::unitAndCountOrder()
{
    RecordingDialogs dialogs;
    Form1 form;
    const Form1::Controls &ui = form.controls();

    // What Label9 shows at the moment Text7 changes: Д and М write the count
    // first, Ч its unit first.
    QStringList unitWhenCountChanged;
    connect(ui.text7, &QLineEdit::textChanged, this, [&] { unitWhenCountChanged << ui.label9->text(); });

    ui.btnD->click();
    ui.btnCh->click();
    ui.btnM->click();
    QCOMPARE(
        unitWhenCountChanged, (QStringList{QString(), QStringLiteral(" часов "), QStringLiteral(" часов ")}));
    QCOMPARE(ui.label9->text(), QStringLiteral(" месяцев "));
}

void TestCalendarTools::sameButtonAgainRewritesTheSameTexts()
{
    RecordingDialogs dialogs;
    Form1 form;
    const Form1::Controls &ui = form.controls();
    ui.btnCh->click();
    ui.text7->setText(QStringLiteral("typed over"));
    ui.btnCh->click();
    QCOMPARE(ui.text7->text(), QStringLiteral("1088784"));
    QCOMPARE(ui.label9->text(), QStringLiteral(" часов "));
}

void TestCalendarTools::monthsTellAnImplausibleBirthDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("months");
    QTest::addColumn<bool>("told");

    // clang-format off
    QTest::newRow("born after today") << "01.04.2024" << "-1" << true;
    QTest::newRow("born in the year 999") << "15.03.0999" << "12300" << true;
    QTest::newRow("born in the year 1000") << "01.01.1000" << "12290" << false;
    QTest::newRow("born today") << "15.03.2024" << "0" << false;
    QTest::newRow("born after 2001") << "10.10.2010" << "161" << false;
    QTest::newRow("the start value") << "" << "1491" << false;
    // clang-format on
}

void TestCalendarTools::monthsTellAnImplausibleBirthDate()
{
    QFETCH(QString, typed);
    QFETCH(QString, months);
    QFETCH(bool, told);

    RecordingDialogs dialogs;
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();
    typeBirthDate(*form, typed);

    // The message comes after the months and their unit are shown.
    Shown whileTold;
    dialogs.whileShown = [&] { whileTold = {ui.text7->text(), ui.label9->text()}; };
    QCOMPARE(press(*form, ui.btnM).count, months);
    QCOMPARE(dialogs.messages.size(), told ? 1 : 0);
    if (told) {
        QCOMPARE(dialogs.messages[0].text, QStringLiteral("Не забывайте правильно вводить дату рождения!"));
        QCOMPARE(dialogs.messages[0].style, DialogService::Style::Plain);
        QCOMPARE(whileTold.count, months);
        QCOMPARE(whileTold.unit, QStringLiteral(" месяцев "));
    }

    // Only the months test the date.
    press(*form, ui.btnD);
    press(*form, ui.btnCh);
    QCOMPARE(dialogs.messages.size(), told ? 1 : 0);
}

void TestCalendarTools::numbersReadDayFirstInEveryLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("days");

    // clang-format off
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("American, 07.03.1990 is 7 March") << american << "07.03.1990" << "12427";
    QTest::newRow("American, 25.03.1990 is a date") << american << "25.03.1990" << "12409";
    QTest::newRow("American, a name is read as ever") << american << "March 7, 1990" << "12427";
    QTest::newRow("Chinese, 07.03.1990 is 7 March") << QLocale(QLocale::Chinese, QLocale::China) << "07.03.1990" << "12427";
    // clang-format on
}

void TestCalendarTools::numbersReadDayFirstInEveryLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, days);

    AppLocale::set(locale);
    RecordingDialogs dialogs;
    const auto form = activeForm();
    typeBirthDate(*form, typed);
    QCOMPARE(press(*form, form->controls().btnD).count, days);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestCalendarTools::unreadableDateShowsNoCount_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("letters") << "abc";
    QTest::newRow("31 February") << "31.02.1990";
    QTest::newRow("month 13") << "07.13.1990";
    QTest::newRow("a year beyond the calendar") << "07.03.12345";
    QTest::newRow("minus before a short year") << "7.март.-5";
    QTest::newRow("minus before a full year") << "7.март.-1990";
    QTest::newRow("minus before a year after a blank") << "7 марта -1990";
}

void TestCalendarTools::unreadableDateShowsNoCount()
{
    QFETCH(QString, typed);

    RecordingDialogs dialogs;
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();
    typeBirthDate(*form, QStringLiteral("07.03.1990"));
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("12427"));

    // The count of the earlier date goes, and each press tells the visitor once.
    typeBirthDate(*form, typed);
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui.btnD),
             static_cast<QAbstractButton *>(ui.btnM), static_cast<QAbstractButton *>(ui.btnCh)}) {
        dialogs.messages.clear();
        ui.text7->setText(QStringLiteral("stale"));
        const Shown shown = press(*form, button);
        QCOMPARE(shown.count, QString());
        QCOMPARE(shown.unit, QString());
        QCOMPARE(dialogs.messages.size(), 1);
        QCOMPARE(dialogs.messages[0].text, birthdatewarning::text());
        QCOMPARE(dialogs.messages[0].style, DialogService::Style::Plain);
    }

    // A readable date counts again.
    dialogs.messages.clear();
    typeBirthDate(*form, QStringLiteral("29.02.2024"));
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("15"));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestCalendarTools::leavingTheBoxNeverNags_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("empty") << "";
    QTest::newRow("blanks") << "   ";
    QTest::newRow("unreadable") << "abc";
    QTest::newRow("a date") << "07.03.1990";
}

void TestCalendarTools::leavingTheBoxNeverNags()
{
    QFETCH(QString, typed);

    RecordingDialogs dialogs;
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();
    typeBirthDate(*form, typed);
    // In and out of the box by Tab, twice.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(ui.text6, Qt::Key_Tab);
        QVERIFY(!ui.text6->hasFocus());
        ui.text6->setFocus(Qt::BacktabFocusReason);
    }
    QTest::keyClick(ui.text6, Qt::Key_Tab);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestCalendarTools::emptiedBoxCountsFromTheStartValue()
{
    RecordingDialogs dialogs;
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();
    typeBirthDate(*form, QStringLiteral("07.03.1990"));
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("12427"));
    typeBirthDate(*form, QString());
    QCOMPARE(press(*form, ui.btnD).count, QStringLiteral("45366"));
    QVERIFY(dialogs.messages.isEmpty());
}

void TestCalendarTools::unreadableDateWithRealDialogsShowsOneBox()
{
    // The Qt message box takes the focus and gives it back when it closes: that
    // must bring no second box, and the button must not stay pressed.
    const auto form = activeForm();
    const Form1::Controls &ui = form->controls();
    typeBirthDate(*form, QStringLiteral("abc"));

    QStringList shown;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    closer.start(20);
    QTest::mouseClick(ui.btnD, Qt::LeftButton);
    QCOMPARE(shown, QStringList{birthdatewarning::text()});

    // The focus goes back and forth once more; still no box comes.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    ui.text6->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ui.text6, Qt::Key_Tab);
    QTest::qWait(200);
    QCOMPARE(shown.size(), 1);
    QVERIFY(!ui.btnD->isDown());
    QCOMPARE(ui.text7->text(), QString());
}

void TestCalendarTools::dateAhead_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentence");

    // clang-format off
    QTest::newRow("10") << "10" << " Через  10 дней будет 25.03.2024";
    QTest::newRow("-3 has no blank before its minus") << "-3" << " Через -3 дней будет 12.03.2024";
    QTest::newRow("empty box counts 0") << "" << " Через  0 дней будет 15.03.2024";
    QTest::newRow("no number counts 0") << "abc" << " Через  0 дней будет 15.03.2024";
    QTest::newRow("2.5 rounds to the even 2") << "2.5" << " Через  2 дней будет 17.03.2024";
    QTest::newRow("3.5 rounds to the even 4") << "3.5" << " Через  4 дней будет 19.03.2024";
    QTest::newRow("a blank between digits is skipped") << "1 0" << " Через  10 дней будет 25.03.2024";
    QTest::newRow("letters end the number") << "12abc" << " Через  12 дней будет 27.03.2024";
    QTest::newRow("20 crosses into April") << "20" << " Через  20 дней будет 04.04.2024";
    QTest::newRow("365 in a leap year") << "365" << " Через  365 дней будет 15.03.2025";
    QTest::newRow("1 still says дней") << "1" << " Через  1 дней будет 16.03.2024";
    QTest::newRow("the largest count") << "32767" << " Через  32767 дней будет 01.12.2113";
    QTest::newRow("the smallest count") << "-32768" << " Через -32768 дней будет 28.06.1934";
    QTest::newRow("-32768.5 rounds to the even -32768") << "-32768.5" << " Через -32768 дней будет 28.06.1934";
    // clang-format on
}

void TestCalendarTools::dateAhead()
{
    QFETCH(QString, typed);
    QFETCH(QString, sentence);

    RecordingDialogs dialogs;
    Form1 form;
    const Form1::Controls &ui = form.controls();
    QCOMPARE(ui.lblNewDate->text(), QString());
    ui.txtKD->setText(typed);
    QTest::mouseClick(ui.cmdPusk, Qt::LeftButton);
    QCOMPARE(ui.lblNewDate->text(), sentence);
    QCOMPARE(ui.txtKD->text(), typed);
    QVERIFY(dialogs.messages.isEmpty());
}

void TestCalendarTools::dateAheadTwiceShowsTheSameSentence()
{
    Form1 form;
    const Form1::Controls &ui = form.controls();
    ui.txtKD->setText(QStringLiteral("10"));
    ui.cmdPusk->click();
    const QString first = ui.lblNewDate->text();
    ui.cmdPusk->click();
    QCOMPARE(ui.lblNewDate->text(), first);

    // The count is taken at each press from the clock of that moment.
    Clock::advance(24 * 3600 * 1000);
    ui.cmdPusk->click();
    QCOMPARE(ui.lblNewDate->text(), QStringLiteral(" Через  10 дней будет 26.03.2024"));
}

void TestCalendarTools::dateAheadOutOfRange_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("40000") << "40000";
    QTest::newRow("32767.5 rounds to 32768") << "32767.5";
    QTest::newRow("-32769") << "-32769";
    QTest::newRow("beyond a double") << "1e999";
}

void TestCalendarTools::dateAheadOutOfRange()
{
    QFETCH(QString, typed);

    RecordingDialogs dialogs;
    Form1 form;
    const Form1::Controls &ui = form.controls();
    ui.txtKD->setText(QStringLiteral("10"));
    ui.cmdPusk->click();
    const QString before = ui.lblNewDate->text();

    ui.txtKD->setText(typed);
    ui.cmdPusk->click();
    QCOMPARE(ui.lblNewDate->text(), before);
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, DateAheadTool::outOfRangeMessage());
    QCOMPARE(dialogs.messages[0].style, DialogService::Style::Plain);
}

void TestCalendarTools::dateAheadBeyondTheCalendar()
{
    // Only a clock near the calendar's end gets here.
    testenv::setNow(QDateTime(QDate(9999, 12, 20), QTime(12, 0)));
    RecordingDialogs dialogs;
    Form1 form;
    const Form1::Controls &ui = form.controls();
    ui.txtKD->setText(QStringLiteral("11"));
    ui.cmdPusk->click();
    QCOMPARE(ui.lblNewDate->text(), QStringLiteral(" Через  11 дней будет 31.12.9999"));
    ui.txtKD->setText(QStringLiteral("12"));
    ui.cmdPusk->click();
    QCOMPARE(ui.lblNewDate->text(), QStringLiteral(" Через  11 дней будет 31.12.9999"));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, DateAheadTool::beyondCalendarMessage());
}

QTEST_MAIN(TestCalendarTools)
#include "tst_calendartools.moc"
