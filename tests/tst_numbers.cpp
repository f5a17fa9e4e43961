// Reading numbers typed by the visitor, rounding them to integers, writing them out.

#include "numbers.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QLocale russian(QLocale::Russian, QLocale::Russia);
const QLocale english(QLocale::English, QLocale::UnitedStates);
constexpr double inf = std::numeric_limits<double>::infinity();

// QCOMPARE compares doubles fuzzily; reading must be exact to the last bit.
QByteArray exact(double v)
{
    return QByteArray::number(v, 'g', 17);
}

} // namespace

Q_DECLARE_METATYPE(std::optional<qint16>)
Q_DECLARE_METATYPE(std::optional<qint32>)

class TestNumbers : public QObject
{
    Q_OBJECT

private slots:
    void fromText_data();
    void fromText();
    void fromTextLongRuns_data();
    void fromTextLongRuns();

    void toInt16_data();
    void toInt16();
    void toInt32_data();
    void toInt32();

    void toText_data();
    void toText();
    void toTextWithSign_data();
    void toTextWithSign();
    void formatSixDecimals_data();
    void formatSixDecimals();
};

void TestNumbers::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("plain integer") << "731985" << 731985.0;
    QTest::newRow("leading zeros") << "07031985" << 7031985.0;
    QTest::newRow("blank between digits") << "1 0" << 10.0;
    QTest::newRow("blank, digit, letters") << "1 2abc" << 12.0;
    QTest::newRow("letters end the number") << "12abc" << 12.0;
    QTest::newRow("tab, CR and LF skipped") << "\t1\r\n5 " << 15.0;
    QTest::newRow("month word ends it") << QStringLiteral("7март1985") << 7.0;
    QTest::newRow("comma ends it") << "12,5" << 12.0;
    QTest::newRow("second point ends it") << "12.05.1990" << 12.05;
    QTest::newRow("fraction") << "5.5" << 5.5;
    QTest::newRow("exact tenth") << "0.1" << 0.1;
    QTest::newRow("negative fraction") << "-0.3" << -0.3;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("blank after the sign") << "- 5" << -5.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("negative zero reads as zero") << "-0" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("blanks only") << "   " << 0.0;
    QTest::newRow("letters only") << "abc" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    QTest::newRow("exponent E") << "1e3" << 1000.0;
    QTest::newRow("exponent D") << "1D3" << 1000.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    QTest::newRow("blanks inside the exponent") << "1 e - 2" << 0.01;
    QTest::newRow("exponent letter without digits") << "1e" << 1.0;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0;
    QTest::newRow("exponent without a number") << "e5" << 0.0;
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex lower case") << "&h1f" << 31.0;
    QTest::newRow("hex 16-bit is signed") << "&HFFFF" << -1.0;
    QTest::newRow("hex 16-bit lowest") << "&H8000" << -32768.0;
    QTest::newRow("hex beyond 16 bits") << "&H10000" << 65536.0;
    QTest::newRow("hex 32-bit is signed") << "&HFFFFFFFF" << -1.0;
    QTest::newRow("hex leading zeros keep 16 bits") << "&H0000FFFF" << -1.0;
    QTest::newRow("hex beyond 32 bits") << "&H100000000" << 4294967296.0;
    QTest::newRow("hex ends at a non-digit") << "&H1G" << 1.0;
    QTest::newRow("hex without digits") << "&H" << 0.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal ends at 8") << "&O178" << 15.0;
    QTest::newRow("octal 16-bit is signed") << "&O177777" << -1.0;
    QTest::newRow("ampersand alone") << "&5" << 0.0;
    QTest::newRow("beyond double range") << "1e400" << inf;
    QTest::newRow("below double range") << "-1e400" << -inf;
    QTest::newRow("underflow to zero") << "1e-400" << 0.0;
    QTest::newRow("smallest normal") << "2.2250738585072011e-308" << 2.2250738585072011e-308;
    QTest::newRow("smallest denormal") << "4.9406564584124654e-324" << 4.9406564584124654e-324;
    QTest::newRow("halfway rounds to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("just above halfway rounds up") << "9007199254740993.0000000001" << 9007199254740994.0;
}

void TestNumbers::fromText()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double got = numbers::fromText(text);
    QCOMPARE(exact(got), exact(expected));
    QVERIFY2(!std::signbit(got) || expected < 0, "no negative zero");
}

void TestNumbers::fromTextLongRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    const QString million(1'000'000, u'0');
    QTest::newRow("a million digits") << u'1' + million << inf;
    QTest::newRow("a million leading zeros") << million + u'7' << 7.0;
    QTest::newRow("a million fraction zeros") << u"0."_s + million + u'1' << 0.0;
    QTest::newRow("fraction zeros made up by the exponent") << u"0."_s + million + u"1e1000001"_s << 1.0;
    QTest::newRow("integer digits taken back by the exponent") << u'1' + million + u"e-1000000"_s << 1.0;
    // A halfway case decided by a digit far beyond the first few hundred.
    QTest::newRow("far zero tail: halfway to even")
        << u"9007199254740993."_s + QString(900, u'0') << 9007199254740992.0;
    QTest::newRow("far non-zero tail: above halfway")
        << u"9007199254740993."_s + QString(900, u'0') + u'1' << 9007199254740994.0;
}

void TestNumbers::fromTextLongRuns()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(exact(numbers::fromText(text)), exact(expected));
}

void TestNumbers::toInt16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<qint16>>("expected");

    const std::optional<qint16> none;
    QTest::newRow("2.5 to even 2") << 2.5 << std::optional<qint16>(2);
    QTest::newRow("3.5 to even 4") << 3.5 << std::optional<qint16>(4);
    QTest::newRow("-2.5 to even -2") << -2.5 << std::optional<qint16>(-2);
    QTest::newRow("-3.5 to even -4") << -3.5 << std::optional<qint16>(-4);
    QTest::newRow("0.5 to even 0") << 0.5 << std::optional<qint16>(0);
    QTest::newRow("below a half") << 0.49999999999999994 << std::optional<qint16>(0);
    QTest::newRow("above a half") << 2.5000000000000004 << std::optional<qint16>(3);
    QTest::newRow("-0.4 to zero") << -0.4 << std::optional<qint16>(0);
    QTest::newRow("largest") << 32767.0 << std::optional<qint16>(32767);
    QTest::newRow("32766.5 stays inside") << 32766.5 << std::optional<qint16>(32766);
    QTest::newRow("32767.4 stays inside") << 32767.4 << std::optional<qint16>(32767);
    QTest::newRow("32767.5 rounds out") << 32767.5 << none;
    QTest::newRow("40000") << 40000.0 << none;
    QTest::newRow("smallest") << -32768.0 << std::optional<qint16>(-32768);
    QTest::newRow("-32768.5 rounds in") << -32768.5 << std::optional<qint16>(-32768);
    QTest::newRow("-32768.6 rounds out") << -32768.6 << none;
    QTest::newRow("infinity") << inf << none;
    QTest::newRow("minus infinity") << -inf << none;
    QTest::newRow("not a number") << std::nan("") << none;
}

void TestNumbers::toInt16()
{
    QFETCH(double, value);
    QFETCH(std::optional<qint16>, expected);
    QCOMPARE(numbers::toInt16(value), expected);
}

void TestNumbers::toInt32_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<qint32>>("expected");

    const std::optional<qint32> none;
    QTest::newRow("12.5 to even 12") << 12.5 << std::optional<qint32>(12);
    QTest::newRow("13.5 to even 14") << 13.5 << std::optional<qint32>(14);
    QTest::newRow("9.5 to even 10") << 9.5 << std::optional<qint32>(10);
    QTest::newRow("beyond 16 bits") << 999999999.0 << std::optional<qint32>(999999999);
    QTest::newRow("2147483646.5 stays inside") << 2147483646.5 << std::optional<qint32>(2147483646);
    QTest::newRow("2147483647.5 rounds out") << 2147483647.5 << none;
    QTest::newRow("-2147483648.5 rounds in") << -2147483648.5 << std::optional<qint32>(-2147483647 - 1);
    QTest::newRow("-2147483649 out") << -2147483649.0 << none;
    QTest::newRow("eleven digits") << 12345678901.0 << none;
    QTest::newRow("huge") << 1e300 << none;
    QTest::newRow("infinity") << inf << none;
    QTest::newRow("not a number") << std::nan("") << none;
}

void TestNumbers::toInt32()
{
    QFETCH(double, value);
    QFETCH(std::optional<qint32>, expected);
    QCOMPARE(numbers::toInt32(value), expected);
}

void TestNumbers::toText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 18.0 << russian << "18";
    QTest::newRow("zero") << 0.0 << russian << "0";
    QTest::newRow("negative zero") << -0.0 << russian << "0";
    QTest::newRow("negative whole") << -17.0 << russian << "-17";
    QTest::newRow("locale's comma") << 5.5 << russian << "5,5";
    QTest::newRow("locale's point") << 5.5 << english << "5.5";
    QTest::newRow("negative fraction") << -0.3 << russian << "-0,3";
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << russian << "0,3";
    QTest::newRow("no grouping") << 1088784.0 << russian << "1088784";
    QTest::newRow("a third") << 1.0 / 3.0 << russian << "0,333333333333333";
    QTest::newRow("two thirds rounds") << 2.0 / 3.0 << russian << "0,666666666666667";
    QTest::newRow("fifteen digits") << 999999999999999.0 << russian << "999999999999999";
    QTest::newRow("sixteenth digit rounds") << 123456789012345.6 << russian << "123456789012346";
    QTest::newRow("round up into the exponent form") << 999999999999999.9 << russian << "1E+15";
    QTest::newRow("mixed") << -1234.5678 << russian << "-1234,5678";
    QTest::newRow("hundred") << 100.0 << russian << "100";
    QTest::newRow("smallest plain") << 0.0001 << russian << "0,0001";
    QTest::newRow("small plain digits") << 0.00012345 << russian << "0,00012345";
    QTest::newRow("small exponent form") << 0.00001 << russian << "1E-05";
    QTest::newRow("small exponent with fraction") << -1.5e-7 << russian << "-1,5E-07";
    QTest::newRow("large exponent form") << 1e20 << russian << "1E+20";
    QTest::newRow("large with digits") << 1.25e16 << english << "1.25E+16";
    QTest::newRow("three-digit exponent") << 1e300 << russian << "1E+300";
    QTest::newRow("smallest denormal") << 4.9406564584124654e-324 << russian << "4,94065645841247E-324";
}

void TestNumbers::toText()
{
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(numbers::toText(value, locale), expected);
}

void TestNumbers::toTextWithSign_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("positive") << 10.0 << " 10";
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("negative") << -3.0 << "-3";
    QTest::newRow("fraction") << 2.5 << " 2,5";
}

void TestNumbers::toTextWithSign()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(numbers::toTextWithSign(value, russian), expected);
}

void TestNumbers::formatSixDecimals_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rounded at six") << 0.1234567 << russian << "0,123 457";
    QTest::newRow("locale's point") << 0.1234567 << english << "0.123 457";
    QTest::newRow("one") << 1.0 << russian << "1,000 000";
    QTest::newRow("minus one") << -1.0 << russian << "-1,000 000";
    QTest::newRow("zero") << 0.0 << russian << "0,000 000";
    QTest::newRow("tiny negative shows no minus") << -0.0000001 << russian << "0,000 000";
    QTest::newRow("negative zero shows no minus") << -0.0 << russian << "0,000 000";
    QTest::newRow("rounds up to minus one") << -0.9999996 << russian << "-1,000 000";
    QTest::newRow("negative value") << -0.5403023 << russian << "-0,540 302";
    QTest::newRow("two digits before the sign") << 12.5 << russian << "12,500 000";
}

void TestNumbers::formatSixDecimals()
{
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, expected);
    QCOMPARE(numbers::formatSixDecimals(value, locale), expected);
}

QTEST_GUILESS_MAIN(TestNumbers)
#include "tst_numbers.moc"
