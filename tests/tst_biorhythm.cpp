// The chart's numbers and texts: cycle values and their read-outs, the day
// numbers under the grid, the birth date from the list texts, the caption and the
// date line.

#include "biorhythm.h"

#include "applocale.h"

#include <QTest>

#include <cmath>

// Runs table-driven checks on the free functions in biorhythm, with every date, time and locale
// handed in as an argument. The main path takes two dates and a time through dayDifference() and
// dayFraction() into value(), whose result readOut() turns into text; one table covers that whole
// chain and smaller ones pin its links. The other tests cover the curve's height, the day numbers
// and the remaining texts. QtTest pairs a _data slot with its test by name alone, and QFETCH finds
// columns by name and type, so both sides must change together.
class TestBiorhythm : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each row of a table, so every
    // row starts from the same locale.
    void init() { AppLocale::set(ru); }

    void valuesAndReadOuts_data();
    void valuesAndReadOuts();
    void curveHeight_data();
    void curveHeight();
    void dayFraction_data();
    void dayFraction();
    void dayDifference_data();
    void dayDifference();
    void dayNumbers_data();
    void dayNumbers();
    void printedNumber_data();
    void printedNumber();
    void birthDate_data();
    void birthDate();
    void caption_data();
    void caption();
    void dateLine();

private:
    // Handed to the functions explicitly, besides being installed by init(). It exists from
    // construction on, so caption_data() can use it although QtTest fills a table before calling
    // init().
    const QLocale ru{QLocale::Russian, QLocale::Russia};
};

namespace {

// Every read-out starts with these 65 blanks. The table leaves them out and the comparison puts
// them in front, so their exact number is checked in each row.
const QString indent(65, QLatin1Char(' '));

// Results of the same formula worked out apart from this code base; they differ
// from those with the full-precision 2 pi by 1e-13 and more.
constexpr double tolerance = 1e-14;

} // namespace

void TestBiorhythm::valuesAndReadOuts_data()
{
    QTest::addColumn<double>("period");
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("readOut");

    const QDate born(1986, 3, 7);
    const QDate today(2024, 3, 15);
    const QTime midnight(0, 0, 0);
    const QTime ten(10, 0, 0);

    // The read-out rounds to six decimals and splits them into two groups of three: 0.9850007...
    // becomes 0,985 001.
    QTest::newRow("physical at midnight") << biorhythm::physical.period << born << today << midnight
                                          << 0.9850007444203959 << QStringLiteral("0,985 001");
    QTest::newRow("emotional at midnight, negative")
        << biorhythm::emotional.period << born << today << midnight << -0.3951669623000898
        << QStringLiteral("-0,395 167");
    QTest::newRow("intellectual at midnight") << biorhythm::intellectual.period << born << today << midnight
                                              << -0.9923398759835621 << QStringLiteral("-0,992 340");
    QTest::newRow("intuitive at midnight") << biorhythm::intuitive.period << born << today << midnight
                                           << 0.46235581912604945 << QStringLiteral("0,462 356");

    // The same cycles 10/24 = 0.4167 of a day later. The physical value drops from 0.985 to 0.960,
    // so an ignored time would fail here.
    QTest::newRow("physical at ten") << biorhythm::physical.period << born << today << ten
                                     << 0.9599603157679641 << QStringLiteral("0,959 960");
    QTest::newRow("emotional at ten") << biorhythm::emotional.period << born << today << ten
                                      << -0.4779749095354153 << QStringLiteral("-0,477 975");
    QTest::newRow("intellectual at ten") << biorhythm::intellectual.period << born << today << ten
                                         << -0.9795073849857707 << QStringLiteral("-0,979 507");
    QTest::newRow("intuitive at ten") << biorhythm::intuitive.period << born << today << ten
                                      << 0.4000547607005379 << QStringLiteral("0,400 055");

    // Minutes and seconds count towards the fraction of the day.
    const QDate y2k(2000, 1, 1);
    const QDate summer(2023, 6, 20);
    // 18 * 3600 + 30 * 60 + 15 = 66615 seconds, about 0.771 of a day.
    const QTime evening(18, 30, 15);
    QTest::newRow("physical in the evening") << biorhythm::physical.period << y2k << summer << evening
                                             << -0.7915127448515582 << QStringLiteral("-0,791 513");
    QTest::newRow("intuitive in the evening") << biorhythm::intuitive.period << y2k << summer << evening
                                              << 0.8414729578392194 << QStringLiteral("0,841 473");

    // The day difference turns negative, -2242, while the fraction for noon stays a positive 0.5,
    // so the formula has to work with parts of opposite sign.
    const QDate future(2030, 5, 5);
    const QTime noon(12, 0, 0);
    QTest::newRow("born after today, emotional") << biorhythm::emotional.period << future << today << noon
                                                 << 0.7958224290658122 << QStringLiteral("0,795 822");
    QTest::newRow("born after today, intuitive") << biorhythm::intuitive.period << future << today << noon
                                                 << -0.7710781836119314 << QStringLiteral("-0,771 078");

    // At midnight on the day of birth each cycle stands at 0, whatever its period. The period in
    // the row name tells which cycle failed.
    for (const biorhythm::Cycle &cycle : biorhythm::readOutOrder) {
        const QByteArray name = "born today, at midnight, period " + QByteArray::number(cycle.period);
        QTest::newRow(name.constData())
            << cycle.period << today << today << midnight << 0.0 << QStringLiteral("0,000 000");
    }
}

void TestBiorhythm::valuesAndReadOuts()
{
    QFETCH(double, period);
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(QTime, time);
    QFETCH(double, expected);
    QFETCH(QString, readOut);

    const double v
        = biorhythm::value(period, biorhythm::dayDifference(birth, today), biorhythm::dayFraction(time));
    // An absolute bound, because QCOMPARE on doubles accepts a relative difference of about 1e-12
    // and would let deviations of 1e-13 pass. Seventeen significant digits identify the double
    // exactly in the failure text.
    QVERIFY2(std::abs(v - expected) <= tolerance, qPrintable(QString::number(v, 'g', 17)));
    QCOMPARE(biorhythm::readOut(v, ru), indent + readOut);
}

void TestBiorhythm::curveHeight_data()
{
    QTest::addColumn<double>("period");
    QTest::addColumn<int>("dayDifference");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("expected");

    // x is an offset in days from today and may be negative or fractional: 13888 - 12.5 = 13875.5
    // days after birth the physical curve is almost at its lowest, -50.
    QTest::newRow("physical near its trough")
        << biorhythm::physical.period << 13888 << -12.5 << -49.99999315503813;
    QTest::newRow("born today, today") << biorhythm::emotional.period << 0 << 0.0 << 0.0;
    // A quarter period after a crossing the curve stands at its amplitude.
    QTest::newRow("quarter period") << 4.0 << 0 << 1.0 << 50.0;
    // The day difference and x add up: 2 + 2 = 4 days is one full period, so the curve is back at
    // a crossing.
    QTest::newRow("whole period") << 4.0 << 2 << 2.0 << 0.0;
}

void TestBiorhythm::curveHeight()
{
    QFETCH(double, period);
    QFETCH(int, dayDifference);
    QFETCH(double, x);
    QFETCH(double, expected);

    // The curve swings between -50 and 50 where value() stays between -1 and 1, so rounding
    // deviations grow with it and the bound is wider than tolerance.
    const double y = biorhythm::curveHeight(period, dayDifference, x);
    // The turn factor lies a little below 2 pi, so a "zero" is a few 1e-13 off.
    QVERIFY2(std::abs(y - expected) <= 1e-11, qPrintable(QString::number(y, 'g', 17)));
}

void TestBiorhythm::dayFraction_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<double>("expected");

    QTest::newRow("midnight") << QTime(0, 0, 0) << 0.0;
    QTest::newRow("six in the evening") << QTime(18, 0, 0) << 0.75;
    QTest::newRow("minutes and seconds count") << QTime(6, 30, 36) << 23436.0 / 86400.0;
    // Counted in, the milliseconds would give 86399.999 / 86400, a relative difference of about
    // 1e-5, far more than QCOMPARE accepts.
    QTest::newRow("milliseconds do not") << QTime(23, 59, 59, 999) << 86399.0 / 86400.0;
}

void TestBiorhythm::dayFraction()
{
    QFETCH(QTime, time);
    QFETCH(double, expected);
    QCOMPARE(biorhythm::dayFraction(time), expected);
}

void TestBiorhythm::dayDifference_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("expected");

    QTest::newRow("born today") << QDate(2024, 3, 15) << QDate(2024, 3, 15) << 0;
    QTest::newRow("across a leap day") << QDate(2024, 2, 28) << QDate(2024, 3, 1) << 2;
    QTest::newRow("decades") << QDate(1986, 3, 7) << QDate(2024, 3, 15) << 13888;
    // The sign follows the argument order, birth first: a birth date after today gives a negative
    // count, not 0 or a distance.
    QTest::newRow("born after today") << QDate(2030, 5, 5) << QDate(2024, 3, 15) << -2242;
}

void TestBiorhythm::dayDifference()
{
    QFETCH(QDate, birth);
    QFETCH(QDate, today);
    QFETCH(int, expected);
    QCOMPARE(biorhythm::dayDifference(birth, today), expected);
}

void TestBiorhythm::dayNumbers_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("xs");
    QTest::addColumn<QList<int>>("expected");

    // Each x is an offset in days from today, and the result is the day of the month it lands on:
    // 15 - 14 = 1 and 15 + 16 = 31.
    QTest::newRow("inside the month")
        << QDate(2024, 3, 15) << QList<int>{-14, 0, 16} << QList<int>{1, 15, 31};
    QTest::newRow("1 March of a leap year")
        << QDate(2024, 3, 1) << QList<int>{-1, 0, 1} << QList<int>{29, 1, 2};
    QTest::newRow("1 March of a common year") << QDate(2023, 3, 1) << QList<int>{-1, 0} << QList<int>{28, 1};
    // 3 - 3 gives 0, which has to become 29 February; from there -16 leads back to 16 February.
    // The next row wraps forwards, from 30 April to 1 and 16 May.
    QTest::newRow("3 March of a leap year")
        << QDate(2024, 3, 3) << QList<int>{-3, -4, -5, -16} << QList<int>{29, 28, 27, 16};
    QTest::newRow("last day of a month")
        << QDate(2024, 4, 30) << QList<int>{0, 1, 16} << QList<int>{30, 1, 16};
    QTest::newRow("across the year") << QDate(2023, 12, 31) << QList<int>{-16, 1} << QList<int>{15, 1};
}

void TestBiorhythm::dayNumbers()
{
    QFETCH(QDate, today);
    QFETCH(QList<int>, xs);
    QFETCH(QList<int>, expected);

    QList<int> days;
    for (int x : xs)
        days << biorhythm::dayNumber(today, x);
    QCOMPARE(days, expected);
}

void TestBiorhythm::printedNumber_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one digit") << 1 << QStringLiteral(" 1 ");
    QTest::newRow("two digits") << 31 << QStringLiteral(" 31 ");
}

void TestBiorhythm::printedNumber()
{
    QFETCH(int, n);
    QFETCH(QString, expected);
    QCOMPARE(biorhythm::printedNumber(n, ru), expected);
}

void TestBiorhythm::birthDate_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QDate>("expected"); // invalid: no date

    // clang-format off
    QTest::newRow("picked from the lists") << "7" << "март" << "1986" << QDate(1986, 3, 7);
    QTest::newRow("29 February of a leap year") << "29" << "февраль" << "2024" << QDate(2024, 2, 29);
    // Day and month are fine by themselves and fail only together with the year. The answer must
    // then be no date, not one moved on to 1 March.
    QTest::newRow("29 February of a common year") << "29" << "февраль" << "2023" << QDate();
    QTest::newRow("30 with February") << "30" << "февраль" << "1986" << QDate();
    QTest::newRow("empty texts") << "" << "" << "" << QDate();
    QTest::newRow("empty day") << "" << "март" << "1986" << QDate();
    QTest::newRow("empty month") << "7" << "" << "1986" << QDate();
    QTest::newRow("empty year is not this year") << "7" << "март" << "" << QDate();
    QTest::newRow("blank year") << "7" << "март" << "  " << QDate();
    QTest::newRow("a typed word for the month") << "7" << "мартобря" << "1986" << QDate();
    QTest::newRow("beyond the years of a date") << "7" << "март" << "10000" << QDate();
    // clang-format on
}

void TestBiorhythm::birthDate()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QDate, expected);

    // 2024 is passed for every row, yet the rows with an empty or blank year expect no date: this
    // argument must not stand in for a missing year.
    const std::optional<QDate> date = biorhythm::birthDate(day, month, year, ru, 2024);
    // An empty optional becomes the null QDate that the table uses for "no date", and two null
    // dates compare equal.
    QCOMPARE(date.value_or(QDate()), expected);
}

void TestBiorhythm::caption_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("March") << QDate(2024, 3, 15) << ru << QStringLiteral("Биоритмы на март   2024   года ");
    QTest::newRow("February, the name in full")
        << QDate(2011, 2, 23) << ru << QStringLiteral("Биоритмы на февраль   2011   года ");
    // "January" has to be lowered to "january", while the words around it stay Russian under this
    // locale too.
    QTest::newRow("a locale that writes months with a capital")
        << QDate(2024, 1, 5) << QLocale(QLocale::English, QLocale::UnitedStates)
        << QStringLiteral("Биоритмы на january   2024   года ");
}

void TestBiorhythm::caption()
{
    QFETCH(QDate, today);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(biorhythm::caption(today, locale), expected);
}

void TestBiorhythm::dateLine()
{
    QCOMPARE(biorhythm::dateLine(QDate(2024, 3, 5), ru), QStringLiteral(" 05.03.2024"));
}

// Only values and strings are compared, so a QCoreApplication is enough and no display is needed.
// The .moc include has to follow because Q_OBJECT is used in a .cpp file.
QTEST_GUILESS_MAIN(TestBiorhythm)
#include "tst_biorhythm.moc"
