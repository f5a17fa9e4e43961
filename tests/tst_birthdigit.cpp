// The birth digit: the day, month and year boxes joined, read as a number and
// reduced, shown in Text11 by the button "Ваша цифра".

#include "birthdigittool.h"
#include "form1.h"
#include "recordingdialogs.h"
#include "testenvironment.h"

#include "applocale.h"
#include "graphicalbutton.h"

#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// Presses the real button on a real Form1 and compares the result box, so reading, range check,
// reduction and display are tested together. Every test goes through press(), which fills the
// boxes, clicks and returns the shown text. One table holds input that gives a result, the other
// input that is refused with a message while the old result stays. RecordingDialogs collects the
// messages so that the tests can count and compare them.
class TestBirthDigit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { testenv::setUpApplication(); }
    void init() { testenv::setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 0))); }
    void cleanup() { testenv::restore(); }

    void digit_data();
    void digit();
    void fractionTakesTheLocaleDecimalSign();
    void outOfRangeKeepsTheLastResult_data();
    void outOfRangeKeepsTheLastResult();
};

namespace {

// Types the three boxes and presses "Ваша цифра"; returns what Text11 shows.
QString press(Form1 &form, const QString &day, const QString &month, const QString &year)
{
    const Form1::Controls &ui = form.controls();
    ui.text8->setText(day);
    ui.text9->setText(month);
    ui.text10->setText(year);
    QTest::mouseClick(ui.chislo, Qt::LeftButton);
    return ui.text11->text();
}

} // namespace

// The results follow from a step that takes off the last digit and adds it to the rest: 731985,
// 73203, 7323, 735, 78, 15, 6 are the six steps of the first row.
void TestBirthDigit::digit_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("7 3 1985 in six steps") << "7" << "3" << "1985" << "6";
    QTest::newRow("leading zeros change nothing") << "07" << "03" << "1985" << "6";
    QTest::newRow("31 12 1999") << "31" << "12" << "1999" << "8";
    QTest::newRow("29 2 2008") << "29" << "2" << "2008" << "5";
    QTest::newRow("1 1 2000") << "1" << "1" << "2000" << "4";
    QTest::newRow("all boxes empty read 0") << "" << "" << "" << "0";
    QTest::newRow("an empty box adds nothing") << "" << "3" << "1985" << "8";
    // The second point ends the number, so 12.05 is read, rounded to 12 and reduced to 1 + 2 = 3.
    QTest::newRow("whole date in the day box reads 12.05") << "12.05.1990" << "" << "" << "3";
    QTest::newRow("9 is not reduced") << "9" << "" << "" << "9";
    QTest::newRow("10 gives 1") << "10" << "" << "" << "1";
    QTest::newRow("18 gives 9") << "18" << "" << "" << "9";
    QTest::newRow("99 takes two steps to 9") << "99" << "" << "" << "9";
    QTest::newRow("blanks inside a box are skipped") << "1 5" << "" << "" << "6";
    QTest::newRow("a month typed as a word ends the number") << "7" << "март" << "1985" << "7";
    QTest::newRow("a comma ends the number") << "12,5" << "" << "" << "3";
    QTest::newRow("12.5 rounds to the even 12") << "12.5" << "" << "" << "3";
    QTest::newRow("13.5 rounds to the even 14") << "13.5" << "" << "" << "5";
    QTest::newRow("9.5 rounds to 10") << "9.5" << "" << "" << "1";
    // 9.4 is above 9 and goes through the reduction as a rounded 9. 5.5 in the next row is not, so
    // it keeps its fraction.
    QTest::newRow("9.4 rounds to 9") << "9.4" << "" << "" << "9";
    QTest::newRow("5.5 is shown unreduced") << "5.5" << "" << "" << "5,5";
    QTest::newRow("-0.3 is shown unreduced") << "-0.3" << "" << "" << "-0,3";
    QTest::newRow("-0.5 still rounds into the range") << "-0.5" << "" << "" << "-0,5";
    // The limit of eight steps holds even if two digits are left: 100000009 is down to 19 after
    // seven steps and to 10 after eight.
    QTest::newRow("100000009 stops after 8 steps at 10") << "100" << "000" << "009" << "10";
    QTest::newRow("999999999 stops after 8 steps at 18") << "99" << "99" << "99999" << "18";
    QTest::newRow("the largest number reduced") << "21" << "47" << "483647" << "28";
    QTest::newRow("just below the upper limit rounds down") << "2147483647.4" << "" << "" << "28";
    // clang-format on
}

void TestBirthDigit::digit()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, shown);

    // Declared before the form, so it is destroyed after it and outlives every press.
    RecordingDialogs dialogs;
    Form1 form;
    QCOMPARE(press(form, day, month, year), shown);
    QVERIFY(dialogs.messages.isEmpty());
    // The boxes are left as typed.
    QCOMPARE(form.controls().text8->text(), day);
}

void TestBirthDigit::fractionTakesTheLocaleDecimalSign()
{
    // Only the display follows the locale: the same typed "5.5" is shown as "5,5" in digit().
    AppLocale::set(QLocale(QLocale::English, QLocale::UnitedStates));
    Form1 form;
    QCOMPARE(press(form, u"5.5"_s, u""_s, u""_s), QStringLiteral("5.5"));
}

void TestBirthDigit::outOfRangeKeepsTheLastResult_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");

    // clang-format off
    QTest::newRow("a minus typed before the day") << "-5" << "" << "";
    // The range is tested on the rounded number: -0.5 goes to the even 0 and is accepted in
    // digit_data(), -0.6 goes to -1.
    QTest::newRow("-0.6 rounds to -1") << "-0.6" << "" << "";
    QTest::newRow("negative date") << "-7" << "3" << "1985";
    // The half goes to the even 2147483648, one more than a signed 32-bit integer holds.
    QTest::newRow("2147483647.5 rounds past the 32-bit range") << "2147483647.5" << "" << "";
    QTest::newRow("eleven digits") << "12" << "03" << "1985123";
    QTest::newRow("beyond a double") << "1e400" << "" << "";
    // clang-format on
}

void TestBirthDigit::outOfRangeKeepsTheLastResult()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);

    RecordingDialogs dialogs;
    Form1 form;
    // Puts a known 6 into the result box, so the next line can tell a kept result from an emptied
    // one. This press must stay silent, or the message count would be 2.
    QCOMPARE(press(form, u"7"_s, u"3"_s, u"1985"_s), QStringLiteral("6"));
    QCOMPARE(press(form, day, month, year), QStringLiteral("6"));
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].text, BirthDigitTool::outOfRangeMessage());
    QCOMPARE(dialogs.messages[0].style, DialogService::Style::Plain);

    // The next good press works as before.
    QCOMPARE(press(form, u"1"_s, u"1"_s, u"2000"_s), QStringLiteral("4"));
}

// Form1 is made of widgets, which need the QApplication that this macro creates.
QTEST_MAIN(TestBirthDigit)
#include "tst_birthdigit.moc"
