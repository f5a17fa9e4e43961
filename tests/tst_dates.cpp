// The calendar services: reading dates from text, date arithmetic, differences,
// names and the short date form.

#include "dates.h"

#include <QTest>

#include <limits>

namespace {

// Three locales let a row show what depends on the language and what does not: "07/03/1990" is 7
// March for all three, while month names are read in the given language.
const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale britishEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale americanEnglish(QLocale::English, QLocale::UnitedStates); // week starts on Sunday
// A fixed Friday stands in for the system clock. Moving it means working out again the rows that
// count from it: the texts without a year, addDays, differences, the serial 45366 and the weekday
// names.
const QDate today(2024, 3, 15);

// Wraps the date without checking it. Parts that name no real day would give a filled optional
// holding an invalid QDate, which is not equal to an empty one, so rows that expect no result use
// none instead.
std::optional<QDate> on(int year, int month, int day)
{
    return QDate(year, month, day);
}

} // namespace

// Lets the optional travel through the QVariant-based columns of addColumn and QFETCH. The macro
// has to stand outside any namespace and ahead of the first use of the type.
Q_DECLARE_METATYPE(std::optional<QDate>)

class TestDates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row.
    // Renaming one of a pair without the other leaves the test without its rows.
    void fromText_data();
    void fromText();
    void fromTextEveryMonthName_data();
    void fromTextEveryMonthName();

    void fromParts_data();
    void fromParts();
    void monthLengthFromParts_data();
    void monthLengthFromParts();

    void addDays_data();
    void addDays();
    void addMonths_data();
    void addMonths();

    void differences_data();
    void differences();

    void serial_data();
    void serial();

    void names_data();
    void names();
    void toText_data();
    void toText();
};

// Accepted texts come first, refused ones after the blank line. Many refused rows are a small
// change to an accepted one, so a looser reading rule shows up as a date where none is expected.
void TestDates::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<std::optional<QDate>>("expected");

    const std::optional<QDate> march7 = on(1990, 3, 7);
    const std::optional<QDate> none;

    QTest::newRow("short form") << "07.03.1990" << russian << march7;
    QTest::newRow("no leading zeros") << "7.3.1990" << russian << march7;
    QTest::newRow("first of the month") << "1.3.1986" << russian << on(1986, 3, 1);
    QTest::newRow("slashes") << "07/03/1990" << russian << march7;
    QTest::newRow("dashes") << "7-3-1990" << russian << march7;
    QTest::newRow("blanks") << "7 3 1990" << russian << march7;
    QTest::newRow("blank after the second point") << "07.03. 1990" << russian << march7;
    QTest::newRow("blanks around") << "  07.03.1990\t" << russian << march7;
    QTest::newRow("two-digit year, 1900s") << "07.03.90" << russian << march7;
    // This row and the next fix the turning point for two-digit years: 29 still belongs to the
    // 2000s and 30 already to the 1900s.
    QTest::newRow("two-digit year 29 is 2029") << "1.1.29" << russian << on(2029, 1, 1);
    QTest::newRow("two-digit year 30 is 1930") << "1.1.30" << russian << on(1930, 1, 1);
    QTest::newRow("two-digit year 00 is 2000") << "1.1.00" << russian << on(2000, 1, 1);
    QTest::newRow("year first") << "1990-03-07" << russian << march7;
    QTest::newRow("genitive name") << "7 марта 1990" << russian << march7;
    QTest::newRow("nominative name, capital, points") << "7.Март.1990" << russian << march7;
    QTest::newRow("nominative name, points") << "7.март.1990" << russian << march7;
    QTest::newRow("genitive in capitals") << "7.МАРТА.1990" << russian << march7;
    QTest::newRow("short name") << "7 мар 1990" << russian << march7;
    QTest::newRow("short name with its point") << "7 мар. 1990" << russian << march7;
    // The Russian short name ends in a point of its own, and the separator follows it. Both have
    // to be taken here, although "07..03.1990" with two points after a number is refused.
    QTest::newRow("short name, point, then point") << "7.мар..1990" << russian << march7;
    QTest::newRow("May has one short name") << "9 мая 1945" << russian << on(1945, 5, 9);
    // A time is dropped only when it is a real one: "18:30" passes, while "25:00" or a bare "18"
    // after the date makes the whole text unreadable.
    QTest::newRow("time dropped") << "07.03.1990 18:30" << russian << march7;
    QTest::newRow("time with seconds dropped") << "07.03.1990 18:30:05" << russian << march7;
    // Without a year, the third argument of fromText supplies it. The test passes today.year(),
    // which is why 2024 is expected.
    QTest::newRow("day and month: current year") << "7.3" << russian << on(2024, 3, 7);
    QTest::newRow("day and month name: current year") << "7 марта" << russian << on(2024, 3, 7);
    QTest::newRow("English name after the day") << "7 March 1990" << britishEnglish << march7;
    QTest::newRow("English name first") << "March 7, 1990" << americanEnglish << march7;
    QTest::newRow("English short name, capitals") << "7 MAR 1990" << britishEnglish << march7;
    QTest::newRow("name between dashes") << "7-марта-1990" << russian << march7;
    QTest::newRow("dashes, leading zeros") << "07-03-1990" << russian << march7;
    // Numbers are read day first even in the American locale. There is no second try with the
    // parts swapped: "03.25.1990" is refused below, not taken as 25 March.
    QTest::newRow("American: day before month") << "07.03.1990" << americanEnglish << march7;
    QTest::newRow("American: day 25 before month") << "25.03.1990" << americanEnglish << on(1990, 3, 25);
    QTest::newRow("American: slashes, day first") << "07/03/1990" << americanEnglish << march7;
    QTest::newRow("American: day and month") << "7.3" << americanEnglish << on(2024, 3, 7);
    QTest::newRow("American: year first") << "1990-03-07" << americanEnglish << march7;
    QTest::newRow("British: day first") << "07/03/1990" << britishEnglish << march7;
    QTest::newRow("leap day") << "29.02.2024" << russian << on(2024, 2, 29);
    // A three-digit year is taken as written, so 100 is the first usable year. For the same reason
    // "099" means the year 99, which lies before the range, and not 1999.
    QTest::newRow("first day of the range") << "01.01.100" << russian << on(100, 1, 1);
    QTest::newRow("last day of the range") << "31.12.9999" << russian << on(9999, 12, 31);

    QTest::newRow("empty") << "" << russian << none;
    QTest::newRow("blanks") << "   " << russian << none;
    QTest::newRow("letters") << "abc" << russian << none;
    QTest::newRow("one number") << "7" << russian << none;
    // Text has to name a real day. fromParts treats the same three values differently and carries
    // them on to 2 March 2011.
    QTest::newRow("February has no 30th") << "30.Февраль.2011" << russian << none;
    QTest::newRow("no 29 February in 2023") << "29.02.2023" << russian << none;
    QTest::newRow("April has no 31st") << "31.04.2000" << russian << none;
    QTest::newRow("no month 13") << "7.13.1990" << russian << none;
    QTest::newRow("no day 0") << "0.3.1990" << russian << none;
    QTest::newRow("year 99 written in full") << "31.12.099" << russian << none;
    QTest::newRow("year 10000") << "1.1.10000" << russian << none;
    QTest::newRow("trailing letters") << "07.03.1990abc" << russian << none;
    QTest::newRow("trailing word") << "07.03.1990 abc" << russian << none;
    QTest::newRow("trailing number") << "07.03.1990 18" << russian << none;
    QTest::newRow("trailing point") << "07.03.1990." << russian << none;
    QTest::newRow("impossible time") << "07.03.1990 25:00" << russian << none;
    QTest::newRow("time alone") << "18:30" << russian << none;
    QTest::newRow("leading point") << ".07.03.1990" << russian << none;
    QTest::newRow("two separators") << "07..03.1990" << russian << none;
    QTest::newRow("unknown word") << "7 мартобря 1990" << russian << none;
    QTest::newRow("English name in a Russian locale") << "7 March 1990" << russian << none;
    QTest::newRow("two month names") << "март марта 1990" << russian << none;
    // The digits amount to 1990, so it is the length of the run that gets this text refused, not
    // its value.
    QTest::newRow("long digit run") << "7.3.0000000000001990" << russian << none;
    // A dash is accepted as the one separator between parts, as in "7-3-1990". After a point or a
    // blank it would be a sign, and the text is refused instead of losing the minus and reading 5
    // as 2005.
    QTest::newRow("minus before a year after a name's point") << "7.март.-5" << russian << none;
    QTest::newRow("minus before a full year after a name's point") << "7.март.-1990" << russian << none;
    QTest::newRow("minus before a year after a name") << "7 марта -1990" << russian << none;
    QTest::newRow("minus before a year after a short name") << "7 мар. -1990" << russian << none;
    QTest::newRow("minus before a day") << "-7 марта 1990" << russian << none;
    QTest::newRow("minus before a year after a point") << "07.03.-5" << russian << none;
    QTest::newRow("minus before a year after a blank") << "07 03 -1990" << russian << none;
    QTest::newRow("minus before a month after a blank") << "07 -03 1990" << russian << none;
    QTest::newRow("American: no month 25") << "03.25.1990" << americanEnglish << none;
}

void TestDates::fromText()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(std::optional<QDate>, expected);
    QCOMPARE(dates::fromText(text, locale, today.year()), expected);
}

void TestDates::fromTextEveryMonthName_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Russian") << russian;
    QTest::newRow("English") << britishEnglish;
}

// Makes 12 x 4 x 3 = 144 readings for each locale. QCOMPARE leaves the function at the first
// mismatch, so one failure hides the spellings that come after it.
void TestDates::fromTextEveryMonthName()
{
    QFETCH(QLocale, locale);
    for (int month = 1; month <= 12; ++month) {
        // The forms differ in Russian: the long format gives the genitive that follows a day
        // ("марта"), monthName the nominative ("март"), and the short forms may end in a point.
        // Equal forms, such as the English "May", are simply read again.
        const QStringList names = {
            dates::monthName(month, locale),
            locale.monthName(month, QLocale::LongFormat),
            locale.monthName(month, QLocale::ShortFormat),
            locale.standaloneMonthName(month, QLocale::ShortFormat),
        };
        for (const QString &name : names) {
            for (const QString &spelling : {name, locale.toUpper(name), locale.toLower(name)}) {
                // The way the chart joins its lists: day, name and year with points.
                const QString text = QStringLiteral("1.%1.1986").arg(spelling);
                // Day 1 exists in every month, so a failure here points to the name and not to the
                // date.
                QCOMPARE(dates::fromText(text, locale, today.year()), on(1986, month, 1));
            }
        }
    }
}

void TestDates::fromParts_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<std::optional<QDate>>("expected");

    const std::optional<QDate> none;
    constexpr int intMax = std::numeric_limits<int>::max();
    constexpr int intMin = std::numeric_limits<int>::min();
    QTest::newRow("plain") << 1986 << 3 << 7 << on(1986, 3, 7);
    // Months outside 1 to 12 carry into the year. Counted from January of year 0, month -11 of
    // 2024 is 2024 * 12 - 11 - 1 = 24276, or 2023 * 12 + 0, January 2023. Month -12 is one less,
    // December 2022.
    QTest::newRow("month 13 is next January") << 2024 << 13 << 1 << on(2025, 1, 1);
    QTest::newRow("month 0 is last December") << 2024 << 0 << 1 << on(2023, 12, 1);
    QTest::newRow("month -11 is last January") << 2024 << -11 << 1 << on(2023, 1, 1);
    QTest::newRow("month -12 is December two years ago") << 2024 << -12 << 1 << on(2022, 12, 1);
    // Days carry in the same way, counted from day 1 of the month. Day 0 is the day before it, so
    // day -1 of January 2024 is 30 December 2023.
    QTest::newRow("day 0 is the last of the month before") << 2024 << 3 << 0 << on(2024, 2, 29);
    QTest::newRow("day 32 of January") << 2024 << 1 << 32 << on(2024, 2, 1);
    QTest::newRow("day -1") << 2024 << 1 << -1 << on(2023, 12, 30);
    QTest::newRow("30 February carries") << 2011 << 2 << 30 << on(2011, 3, 2);
    // Only the finished date has to lie in the range 100 to 9999, not the year passed in. Day
    // 20000 of January 50 is 19999 days after the 1st, which lands in October 104.
    QTest::newRow("days bring an early year into range") << 50 << 1 << 20000 << on(104, 10, 4);
    QTest::newRow("day 0 brings year 10000 back") << 10000 << 1 << 0 << on(9999, 12, 31);
    QTest::newRow("first day of the range") << 100 << 1 << 1 << on(100, 1, 1);
    QTest::newRow("before the range") << 99 << 12 << 31 << none;
    QTest::newRow("after the range") << 9999 << 12 << 32 << none;
    QTest::newRow("year 0") << 0 << 1 << 1 << none;
    // Sums of such parts do not fit an int, and signed overflow is undefined in C++. The answer
    // has to be an empty optional, not a date that has wrapped round.
    QTest::newRow("largest parts") << intMax << intMax << intMax << none;
    QTest::newRow("smallest parts") << intMin << intMin << intMin << none;
}

void TestDates::fromParts()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(std::optional<QDate>, expected);
    QCOMPARE(dates::fromParts(year, month, day), expected);
}

void TestDates::monthLengthFromParts_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");

    QTest::newRow("February 2000") << 2000 << 2 << 29;
    QTest::newRow("February 1900") << 1900 << 2 << 28;
    QTest::newRow("February 2011") << 2011 << 2 << 28;
    QTest::newRow("February 2012") << 2012 << 2 << 29;
    QTest::newRow("April") << 2011 << 4 << 30;
    QTest::newRow("December") << 2011 << 12 << 31;
}

void TestDates::monthLengthFromParts()
{
    // The day list's length: day 1 of the month after, one day back.
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    const auto first = dates::fromParts(year, month, 1);
    // QVERIFY leaves the test when the optional is empty, so the dereference on the next line is
    // reached only with a value. The two checks below do the same.
    QVERIFY(first);
    const auto next = dates::addMonths(*first, 1);
    QVERIFY(next);
    // The month comes from the next date but the year from the row. For December 2011 this gives 1
    // January 2011, and one day back is 31 December 2010. Only the day number is compared, and
    // December has 31 days in any year.
    const auto nextFirst = dates::fromParts(year, next->month(), 1);
    QVERIFY(nextFirst);
    const auto last = dates::addDays(*nextFirst, -1);
    QVERIFY(last);
    QCOMPARE(last->day(), days);
}

// The counts are written as qint64(...) because Qt Test requires the type of a value to match its
// column exactly; a plain int would stop the test at that row.
void TestDates::addDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint64>("days");
    QTest::addColumn<std::optional<QDate>>("expected");

    const std::optional<QDate> none;
    QTest::newRow("10 days") << today << qint64(10) << on(2024, 3, 25);
    QTest::newRow("-3 days") << today << qint64(-3) << on(2024, 3, 12);
    QTest::newRow("none") << today << qint64(0) << std::optional(today);
    QTest::newRow("into the next month") << today << qint64(20) << on(2024, 4, 4);
    // 29 February 2024 is already past on 15 March, so 365 days make a full year here.
    QTest::newRow("a leap year") << today << qint64(365) << on(2025, 3, 15);
    QTest::newRow("largest 16-bit count") << today << qint64(32767) << on(2113, 12, 1);
    QTest::newRow("smallest 16-bit count") << today << qint64(-32768) << on(1934, 6, 28);
    QTest::newRow("past the last day") << QDate(9999, 12, 31) << qint64(1) << none;
    QTest::newRow("before the first day") << QDate(100, 1, 1) << qint64(-1) << none;
    // Adding the extreme counts to a day number would overflow 64 bits. They have to end as no
    // date, just like a step of one day over either end of the range.
    QTest::newRow("huge") << today << std::numeric_limits<qint64>::max() << none;
    QTest::newRow("huge negative") << today << std::numeric_limits<qint64>::min() << none;
    QTest::newRow("invalid date") << QDate() << qint64(1) << none;
}

void TestDates::addDays()
{
    QFETCH(QDate, date);
    QFETCH(qint64, days);
    QFETCH(std::optional<QDate>, expected);
    QCOMPARE(dates::addDays(date, days), expected);
}

void TestDates::addMonths_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("months");
    QTest::addColumn<std::optional<QDate>>("expected");

    const std::optional<QDate> none;
    QTest::newRow("one month") << QDate(1986, 3, 1) << 1 << on(1986, 4, 1);
    QTest::newRow("December to January") << QDate(1986, 12, 1) << 1 << on(1987, 1, 1);
    // A day the target month lacks is cut to its last day: 31 January becomes 29 February.
    // fromParts(2024, 2, 31) would carry to 2 March instead, so the two are not interchangeable.
    QTest::newRow("day kept to the month's end") << QDate(2024, 1, 31) << 1 << on(2024, 2, 29);
    QTest::newRow("backwards") << QDate(2024, 3, 31) << -1 << on(2024, 2, 29);
    QTest::newRow("past the range") << QDate(9999, 12, 1) << 1 << none;
    QTest::newRow("before the range") << QDate(100, 1, 31) << -1 << none;
    QTest::newRow("huge") << today << std::numeric_limits<int>::max() << none;
    QTest::newRow("huge negative") << today << std::numeric_limits<int>::min() << none;
}

void TestDates::addMonths()
{
    QFETCH(QDate, date);
    QFETCH(int, months);
    QFETCH(std::optional<QDate>, expected);
    QCOMPARE(dates::addMonths(date, months), expected);
}

void TestDates::differences_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<qint32>("days");
    QTest::addColumn<qint32>("months");
    QTest::addColumn<qint32>("hours");

    // Months are counted from year and month alone: (2024 - 1899) * 12 + (3 - 12) = 1491. Hours
    // are whole days times 24: 45366 * 24 = 1088784.
    QTest::newRow("from the date value's zero") << dates::epoch() << 45366 << 1491 << 1088784;
    QTest::newRow("07.03.1990") << QDate(1990, 3, 7) << 12427 << 408 << 298248;
    QTest::newRow("20.03.1990: the day plays no part") << QDate(1990, 3, 20) << 12414 << 408 << 297936;
    QTest::newRow("29.02.2024") << QDate(2024, 2, 29) << 15 << 1 << 360;
    // A birth date after today gives negative values. 1 April is 17 days ahead, yet the month
    // difference is already -1, because the days of the month are ignored.
    QTest::newRow("after today") << QDate(2024, 4, 1) << -17 << -1 << -408;
    QTest::newRow("today") << today << 0 << 0 << 0;
    QTest::newRow("first day of the range") << QDate(100, 1, 1) << 702800 << 23090 << 16867200;
}

void TestDates::differences()
{
    QFETCH(QDate, birth);
    QFETCH(qint32, days);
    QFETCH(qint32, months);
    QFETCH(qint32, hours);
    QCOMPARE(dates::diffDays(birth, today), days);
    QCOMPARE(dates::diffMonths(birth, today), months);
    QCOMPARE(dates::diffHours(birth, today), hours);
}

void TestDates::serial_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<std::optional<QDate>>("expected");

    const std::optional<QDate> none;
    // Serial 0 is 30 December 1899, the same day as dates::epoch(). Whole numbers count days from
    // there, and the fraction is the time of day.
    QTest::newRow("zero") << 0.0 << on(1899, 12, 30);
    QTest::newRow("today") << 45366.0 << std::optional(today);
    QTest::newRow("time of day dropped") << 45366.75 << std::optional(today);
    // The fraction is cut towards zero: -1.5 becomes -1, which is 29 December. Rounding down would
    // give -2 and the 28th.
    QTest::newRow("before zero, time dropped") << -1.5 << on(1899, 12, 29);
    QTest::newRow("first day") << -657434.0 << on(100, 1, 1);
    QTest::newRow("last day") << 2958465.0 << on(9999, 12, 31);
    QTest::newRow("before the first") << -657435.0 << none;
    QTest::newRow("after the last") << 2958466.0 << none;
    QTest::newRow("huge") << 1e300 << none;
    // NaN compares false with every number, so a range test made of "too small or too large" would
    // let it through. It needs an answer of its own, and before any conversion to an integer.
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << none;
}

void TestDates::serial()
{
    QFETCH(double, serial);
    QFETCH(std::optional<QDate>, expected);
    QCOMPARE(dates::fromSerial(serial), expected);
    // The way back is checked only for whole serials. 45366.75 loses its time of day, so toSerial
    // could not return it.
    if (expected && serial == std::trunc(serial))
        QCOMPARE(dates::toSerial(*expected), serial);
}

void TestDates::names_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("weekday");

    // clang-format off
    QTest::newRow("Russian Friday") << russian << today << "март" << "пятница";
    QTest::newRow("Russian Sunday") << russian << QDate(2024, 3, 17) << "март" << "воскресенье";
    // The American week starts on Sunday. The weekday name has to follow the date and not its
    // position in the locale's week, or these rows would be a day off.
    QTest::newRow("week from Sunday: Friday") << americanEnglish << today << "March" << "Friday";
    QTest::newRow("week from Sunday: Sunday") << americanEnglish << QDate(2024, 3, 17) << "March" << "Sunday";
    QTest::newRow("week from Sunday: Monday")
        << americanEnglish << QDate(2024, 12, 30) << "December" << "Monday";
    // clang-format on
}

void TestDates::names()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, month);
    QFETCH(QString, weekday);
    QCOMPARE(dates::monthName(date.month(), locale), month);
    QCOMPARE(dates::weekdayName(date, locale), weekday);
}

void TestDates::toText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    QTest::newRow("today") << today << "15.03.2024";
    QTest::newRow("leading zeros") << QDate(2113, 12, 1) << "01.12.2113";
    // The year is padded to four digits, and the second check of the test needs "0924" to be read
    // as 924 again.
    QTest::newRow("early year") << QDate(924, 6, 28) << "28.06.0924";
}

void TestDates::toText()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(dates::toText(date, russian), expected);
    // What is written reads back.
    QCOMPARE(dates::fromText(expected, russian, today.year()), std::optional(date));
}

// Starts a QCoreApplication only, so the test needs no display. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDates)
#include "tst_dates.moc"
