// Rounding to integers, exhaustively where the ranges allow it: every half across
// the 16-bit range and next to the 32-bit limits, read from text and converted,
// and the reader on the inputs that have hung or misread other readers.

#include "numbers.h"

#include <QTest>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
// The limits are held in 64 bits so that stepping past them, as in int32Min - 4096, does not
// overflow.
constexpr qint64 int16Min = std::numeric_limits<qint16>::min();
constexpr qint64 int16Max = std::numeric_limits<qint16>::max();
constexpr qint64 int32Min = std::numeric_limits<qint32>::min();
constexpr qint64 int32Max = std::numeric_limits<qint32>::max();

QByteArray exact(double v)
{
    // Seventeen significant digits tell any two different doubles apart, so comparing these texts
    // is an exact comparison. QCOMPARE on the doubles themselves would allow a small difference.
    // Infinities become plain words and compare as well.
    return QByteArray::number(v, 'g', 17);
}

// k + 0.5 goes to whichever of k and k + 1 is even.
qint64 evenNeighbour(qint64 k)
{
    // For 2.5, k is 2 and stays 2. For -2.5, k is -3; its remainder is -1, not 0, so the result is
    // -2. Testing for zero keeps this right for negative numbers.
    return k % 2 == 0 ? k : k + 1;
}

// Brings 16-bit and 32-bit results to one type, so checkHalf() can serve both conversions. An
// empty result stays empty.
template <typename Int> std::optional<qint64> widened(const std::optional<Int> &v)
{
    return v ? std::optional<qint64>(*v) : std::nullopt;
}

// The expected result of a conversion: the number itself, or nothing when it lies outside the
// range.
std::optional<qint64> within(qint64 n, qint64 lowest, qint64 highest)
{
    return n >= lowest && n <= highest ? std::optional<qint64>(n) : std::nullopt;
}

// One half k + 0.5 as text and as a double, and the doubles just beside it, which
// go to the nearer integer, not the even one. Empty when all agree, else what differs.
QString checkHalf(qint64 k, qint64 lowest, qint64 highest, std::optional<qint64> (*convert)(double))
{
    // With k = 32767 and the 16-bit limits the half is 32767.5. Its even neighbour is 32768,
    // outside the range, so no result is expected. The double just below goes to 32767, which
    // fits, and the one just above to 32768, which does not.
    const double half = double(k) + 0.5;
    // One decimal writes a half without loss, so the text must read back as exactly the same
    // double.
    const QString text = QString::number(half, 'f', 1);
    const double read = numbers::fromText(text);
    if (read != half)
        return QStringLiteral("%1 reads as %2").arg(text, QString::fromLatin1(exact(read)));

    const std::optional<qint64> expected = within(evenNeighbour(k), lowest, highest);
    if (convert(read) != expected)
        return QStringLiteral("%1 does not round to even").arg(text);
    // nextafter() gives the closest double on that side. A conversion that adds 0.5 and cuts off
    // could lose such a tiny difference; this check and the next would show it.
    if (convert(std::nextafter(half, -inf)) != within(k, lowest, highest))
        return QStringLiteral("just below %1 does not round down").arg(text);
    if (convert(std::nextafter(half, inf)) != within(k + 1, lowest, highest))
        return QStringLiteral("just above %1 does not round up").arg(text);
    return {};
}

// Gives the conversion the signature that checkHalf() takes as a function pointer.
std::optional<qint64> viaInt16(double v)
{
    return widened(numbers::toInt16(v));
}

std::optional<qint64> viaInt32(double v)
{
    return widened(numbers::toInt32(v));
}

} // namespace

// Lets the optional travel through the test tables: addColumn() and QFETCH need the type to be
// known to Qt's meta-type system, and the macro has to stand outside any namespace.
Q_DECLARE_METATYPE(std::optional<qint32>)

class TestRounding : public QObject
{
    Q_OBJECT

private slots:
    void halvesAcrossThe16BitRange();
    void halvesNextToThe32BitLimits_data();
    void halvesNextToThe32BitLimits();
    void limitsReadFromText_data();
    void limitsReadFromText();
    void longDigitRuns_data();
    void longDigitRuns();
    void extremeValues_data();
    void extremeValues();
};

void TestRounding::halvesAcrossThe16BitRange()
{
    // From -32769.5 (outside) to 32767.5 (rounds to 32768, outside).
    for (qint64 k = int16Min - 1; k <= int16Max; ++k) {
        // The first k is -32769 and makes the half -32768.5: it rounds to the even -32768 and
        // fits, while the double just below goes to -32769 and does not.
        const QString fault16 = checkHalf(k, int16Min, int16Max, viaInt16);
        QVERIFY2(fault16.isEmpty(), qPrintable(QStringLiteral("16 bits: ") + fault16));
        // The same halves always fit 32 bits and round the same way there.
        const QString fault32 = checkHalf(k, int32Min, int32Max, viaInt32);
        QVERIFY2(fault32.isEmpty(), qPrintable(QStringLiteral("32 bits: ") + fault32));
    }
}

void TestRounding::halvesNextToThe32BitLimits_data()
{
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("last");

    // Halves there are still exact doubles (the spacing is 2^-22 near 2^31).
    QTest::newRow("below the lowest") << int32Min - 4096 << int32Min + 4096;
    // Covers the change of sign: k = -1 makes -0.5 and k = 0 makes 0.5, and both must round to 0.
    QTest::newRow("around zero") << qint64(-4096) << qint64(4096);
    // Runs past the limit on purpose: from k = 2147483647 on, the halves must give no result,
    // while those below still fit.
    QTest::newRow("up to the highest") << int32Max - 4096 << int32Max + 4096;
}

void TestRounding::halvesNextToThe32BitLimits()
{
    QFETCH(qint64, first);
    QFETCH(qint64, last);
    for (qint64 k = first; k <= last; ++k) {
        const QString fault = checkHalf(k, int32Min, int32Max, viaInt32);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }
}

void TestRounding::limitsReadFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<qint32>>("expected");

    const std::optional<qint32> none;
    // The half lies between 2147483647 and 2147483648. The even one is the latter, one above the
    // highest value.
    QTest::newRow("2147483647.5 overflows") << "2147483647.5" << none;
    QTest::newRow("2147483647.4 is the highest") << "2147483647.4" << std::optional<qint32>(int32Max);
    // Of -2147483649 and -2147483648 the second is even, so this half just fits, unlike its
    // counterpart at the upper limit.
    QTest::newRow("-2147483648.5 fits") << "-2147483648.5" << std::optional<qint32>(qint32(int32Min));
    QTest::newRow("-2147483647.5 to even lowest")
        << "-2147483647.5" << std::optional<qint32>(qint32(int32Min));
    QTest::newRow("-2147483648.6 overflows") << "-2147483648.6" << none;
    // The same value as 2147483647.5, so another way of writing it must not change the outcome.
    QTest::newRow("written with an exponent") << "2.1474836475E9" << none;
    QTest::newRow("blanks between the digits") << "2 147 483 647.5" << none;
    QTest::newRow("hex highest") << "&H7FFFFFFF" << std::optional<qint32>(int32Max);
    // The 32 bits are taken as a signed number: only the sign bit is set, which gives the lowest
    // value and not 2147483648.
    QTest::newRow("hex 32-bit literal is signed") << "&H80000000" << std::optional<qint32>(qint32(int32Min));
}

void TestRounding::limitsReadFromText()
{
    QFETCH(QString, text);
    QFETCH(std::optional<qint32>, expected);
    QCOMPARE(numbers::toInt32(numbers::fromText(text)), expected);
}

void TestRounding::longDigitRuns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<std::optional<qint32>>("rounded");

    const std::optional<qint32> none;
    const qsizetype million = 1'000'000;
    // The true value is below 1, but by far less than half the distance to the next lower double,
    // so the nearest double is exactly 1.
    QTest::newRow("a million nines after the point")
        << u"0."_s + QString(million, u'9') << 1.0 << std::optional<qint32>(1);
    QString spaced;
    for (qsizetype i = 0; i < million; ++i)
        spaced += QStringLiteral("1 ");
    // The blanks are skipped, which leaves a number of a million digits. A double ends near
    // 1.8e308, so it reads as infinity and has no integer.
    QTest::newRow("a million digits, each after a blank") << spaced << inf << none;
    QTest::newRow("a million blanks before the number")
        << QString(million, u' ') + u"12.5"_s << 12.5 << std::optional<qint32>(12);
    QTest::newRow("a million zeros before a half")
        << QString(million, u'0') + u"13.5"_s << 13.5 << std::optional<qint32>(14);
    // The trailing zeros must not push the value off the half: it still goes to the even
    // 2147483646.
    QTest::newRow("a half followed by a million zeros")
        << u"2147483646.5"_s + QString(million, u'0') << 2147483646.5 << std::optional<qint32>(2147483646);
    QTest::newRow("a million hex digits") << u"&H"_s + QString(million, u'F') << inf << none;
    QTest::newRow("a million octal digits") << u"&O"_s + QString(million, u'7') << inf << none;
    QTest::newRow("a million-digit exponent") << u"1e"_s + QString(million, u'9') << inf << none;
    // An exponent too long for any integer type must still give zero and not wrap round to some
    // other power.
    QTest::newRow("a million-digit negative exponent")
        << u"1e-"_s + QString(million, u'9') << 0.0 << std::optional<qint32>(0);
    // The zeros lead the exponent, so it is simply 2 and the value is 100.
    QTest::newRow("an exponent after a million zeros")
        << u"1e"_s + QString(million, u'0') + u'2' << 100.0 << std::optional<qint32>(100);
}

void TestRounding::longDigitRuns()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(std::optional<qint32>, rounded);
    const double read = numbers::fromText(text);
    // The texts are compared so that infinity and the last bit both count.
    QCOMPARE(exact(read), exact(value));
    QCOMPARE(numbers::toInt32(read), rounded);
}

void TestRounding::extremeValues_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    // Tells whether an integer comes out at all. The rows marked true hold values so close to zero
    // that the integer is 0.
    QTest::addColumn<bool>("fits");

    QTest::newRow("smallest normal") << "2.2250738585072011e-308" << 2.2250738585072011e-308 << true;
    // The halfway point between the largest denormal and DBL_MIN is about
    // 2.22507385850720114e-308. An ending of 12 lies above it and gives DBL_MIN; the 11 in the row
    // before lies below it and gives the denormal.
    QTest::newRow("smallest normal, the other spelling") << "2.2250738585072012e-308" << DBL_MIN << true;
    QTest::newRow("smallest normal, written small")
        << "0.00022250738585072011e-304" << 2.2250738585072011e-308 << true;
    QTest::newRow("negative smallest normal")
        << "-2.2250738585072011e-308" << -2.2250738585072011e-308 << true;
    // The smallest denormal is about 4.94e-324. Half of it is about 2.47e-324, and 2e-324 lies
    // below that, so it reads as zero.
    QTest::newRow("below the smallest denormal") << "2e-324" << 0.0 << true;
    QTest::newRow("1e309 is beyond the range") << "1e309" << inf << false;
    QTest::newRow("-1e309 is beyond the range") << "-1e309" << -inf << false;
    QTest::newRow("largest") << "1.7976931348623157e308" << DBL_MAX << false;
    // The halfway point lies at about 1.797693134862315808e308. This text is just under it and
    // stays at the largest finite double; the next one is over it and becomes infinity.
    QTest::newRow("just under the halfway to infinity") << "1.7976931348623158e308" << DBL_MAX << false;
    QTest::newRow("just over the halfway to infinity") << "1.7976931348623159e308" << inf << false;
}

void TestRounding::extremeValues()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(bool, fits);
    const double read = numbers::fromText(text);
    QCOMPARE(exact(read), exact(value));
    // Tiny values round to zero, never to a stray integer; huge ones fail cleanly.
    QCOMPARE(numbers::toInt16(read), fits ? std::optional<qint16>(0) : std::nullopt);
    // The value is huge but finite in some rows and infinite in others; both kinds must give an
    // empty result.
    QCOMPARE(numbers::toInt32(read), fits ? std::optional<qint32>(0) : std::nullopt);
}

QTEST_GUILESS_MAIN(TestRounding)
#include "tst_rounding.moc"
