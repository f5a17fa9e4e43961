// The number reader and its conversions: any text reads without a fault, the
// integer conversions round a half to the even neighbour and fail exactly outside
// their range, and a number written as text reads back to the same text.

#include "fuzzinput.h"
#include "halfeven.h"
#include "numbers.h"

#include <QLocale>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

const QLocale &cLocale()
{
    static const QLocale locale = QLocale::c();
    return locale;
}

const QLocale &russian()
{
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

void checkConversions(double v)
{
    const std::optional<qint16> i16 = numbers::toInt16(v);
    const auto r16 = halfEven(v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
    FUZZ_CHECK(i16.has_value() == r16.has_value());
    FUZZ_CHECK(!i16 || *i16 == *r16);

    const std::optional<qint32> i32 = numbers::toInt32(v);
    const auto r32 = halfEven(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    FUZZ_CHECK(i32.has_value() == r32.has_value());
    FUZZ_CHECK(!i32 || *i32 == *r32);
}

void checkTexts(double v)
{
    const QString text = numbers::toText(v, cLocale());
    const QString local = numbers::toText(v, russian());
    // The locale changes the decimal sign and nothing else.
    FUZZ_CHECK(QString(text).replace(u'.', u',') == local);

    const QString signedText = numbers::toTextWithSign(v, russian());
    FUZZ_CHECK(signedText == (local.startsWith(u'-') ? local : u' ' + local));

    const QString six = numbers::formatSixDecimals(v, russian());
    if (std::isfinite(v)) {
        // "d,ddd ddd": a blank three places from the end, the decimal sign four before it.
        FUZZ_CHECK(six.size() >= 9 && six.at(six.size() - 4) == u' ' && six.at(six.size() - 8) == u',');
    }

    // Fifteen significant digits read back to a number that writes the same digits;
    // below the normal range the double holds fewer digits, and the largest doubles
    // round up to a text beyond the range.
    if (std::isfinite(v) && (v == 0.0 || std::fabs(v) >= DBL_MIN) && std::fabs(v) < 1.79769313486231e308) {
        const double back = numbers::fromText(text);
        FUZZ_CHECK(numbers::toText(back, cLocale()) == text);
        FUZZ_CHECK(std::fabs(back - v) <= std::fabs(v) * 1e-14);
    }
}

QString withoutBlanks(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            out += c;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::uint8_t mode = in.byte();

    if (mode % 4 == 0) {
        // A raw double: every bit pattern, also those that text rarely reaches.
        const double v = in.value<double>();
        checkConversions(v);
        checkTexts(v);
        return 0;
    }

    const QString text = in.rest();
    const double v = numbers::fromText(text);
    FUZZ_CHECK(!std::isnan(v));
    // Blanks, tabs and line feeds are skipped wherever they stand.
    FUZZ_CHECK(numbers::fromText(withoutBlanks(text)) == v);
    // Reading ends at a character that cannot continue the number.
    FUZZ_CHECK(numbers::fromText(text + u'x') == v);
    checkConversions(v);
    checkTexts(v);
    return 0;
}
