#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace numbers {

namespace {

// Enough significant digits to round any decimal text correctly to a double
// (the hardest halfway cases need 767); the rest only tells whether it was zero.
constexpr std::size_t keptDigits = 800;
// A written exponent beyond this cannot be brought back by the digits of any text;
// and with at most keptDigits + 1 digits, a power of ten beyond the printed limit
// is infinity or zero already.
constexpr qint64 writtenExponentLimit = 1'000'000'000'000'000;
constexpr qint64 printedExponentLimit = 1'000'000;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Walks the text one character at a time, stepping over blanks wherever they stand.
class Cursor
{
public:
    explicit Cursor(const QString &text)
        : m_text(text)
    { }

    QChar peek()
    {
        while (m_pos < m_text.size() && isBlank(m_text.at(m_pos)))
            ++m_pos;
        return m_pos < m_text.size() ? m_text.at(m_pos) : QChar();
    }
    void take() { ++m_pos; }
    bool takeIf(char16_t c)
    {
        if (peek() != c)
            return false;
        take();
        return true;
    }
    bool takeIfEither(char16_t lower, char16_t upper)
    {
        const QChar c = peek();
        if (c != lower && c != upper)
            return false;
        take();
        return true;
    }

private:
    const QString &m_text;
    qsizetype m_pos = 0;
};

int digitValue(QChar c, int radix)
{
    const char16_t u = c.unicode();
    int value = radix;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < radix ? value : -1;
}

// "&H…" or "&O…" after the prefix: a value that fits 16 bits is a 16-bit literal and
// one that fits 32 bits a 32-bit literal, both read as signed; a longer run keeps
// its plain magnitude.
double readRadix(Cursor &in, int radix)
{
    quint64 value = 0;
    double big = 0.0;
    bool overflow = false;
    while (true) {
        const int digit = digitValue(in.peek(), radix);
        if (digit < 0)
            break;
        in.take();
        if (!overflow && value > (std::numeric_limits<quint64>::max() - quint64(digit)) / quint64(radix)) {
            overflow = true;
            big = double(value);
        }
        if (overflow)
            big = big * radix + digit;
        else
            value = value * quint64(radix) + quint64(digit);
    }
    if (overflow)
        return big;
    if (value <= 0xFFFFu)
        return static_cast<qint16>(static_cast<quint16>(value));
    if (value <= 0xFFFFFFFFu)
        return static_cast<qint32>(static_cast<quint32>(value));
    return double(value);
}

double readDecimal(Cursor &in)
{
    std::string digits; // significant digits, without leading zeros
    bool droppedNonZero = false;
    qint64 exponent = 0; // the value is digits × 10^exponent; counts stay far from overflow
    bool anyDigit = false;

    auto addDigit = [&](char d, bool fraction) {
        anyDigit = true;
        if (digits.empty() && d == '0') {
            if (fraction)
                --exponent;
            return;
        }
        if (digits.size() < keptDigits) {
            digits.push_back(d);
            if (fraction)
                --exponent;
        } else {
            droppedNonZero = droppedNonZero || d != '0';
            if (!fraction)
                ++exponent;
        }
    };

    for (QChar c = in.peek(); c >= u'0' && c <= u'9'; c = in.peek()) {
        addDigit(char(c.unicode()), false);
        in.take();
    }
    if (in.takeIf(u'.')) {
        for (QChar c = in.peek(); c >= u'0' && c <= u'9'; c = in.peek()) {
            addDigit(char(c.unicode()), true);
            in.take();
        }
    }
    if (!anyDigit)
        return 0.0;

    // An exponent letter without digits after it ends the number where it stands.
    if (in.takeIfEither(u'e', u'E') || in.takeIfEither(u'd', u'D')) {
        bool negative = false;
        if (!in.takeIf(u'+'))
            negative = in.takeIf(u'-');
        qint64 written = 0;
        for (QChar c = in.peek(); c >= u'0' && c <= u'9'; c = in.peek()) {
            written = std::min(written * 10 + (c.unicode() - u'0'), writtenExponentLimit);
            in.take();
        }
        exponent += negative ? -written : written;
    }

    if (digits.empty())
        return 0.0;
    if (droppedNonZero) {
        // A sticky digit: the dropped tail was not zero, which is all rounding needs.
        digits.push_back('1');
        --exponent;
    }
    // No decimal sign in the text handed over, so the C library's locale plays no part.
    const qint64 printed = std::clamp(exponent, -printedExponentLimit, printedExponentLimit);
    const std::string text = digits + 'e' + std::to_string(printed);
    return std::strtod(text.c_str(), nullptr);
}

// The value's decimal digits rounded to 15 significant ones, trailing zeros
// dropped, and the power of ten of the first digit.
struct Decimal
{
    std::string digits;
    int exponent = 0;
};

Decimal toDecimal(double magnitude)
{
    char buffer[64];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    // "d.ddddddddddddddde±xx"
    const std::size_t e = text.find('e');
    Decimal d;
    d.digits = text.substr(0, 1) + text.substr(2, e - 2);
    d.exponent = std::stoi(text.substr(e + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

QString nonFinite(double v)
{
    if (std::isnan(v))
        return QStringLiteral("nan");
    return v < 0 ? QStringLiteral("-inf") : QStringLiteral("inf");
}

} // namespace

double fromText(const QString &text)
{
    Cursor in(text);
    if (in.takeIf(u'&')) {
        if (in.takeIfEither(u'h', u'H'))
            return readRadix(in, 16) + 0.0;
        if (in.takeIfEither(u'o', u'O'))
            return readRadix(in, 8) + 0.0;
        return 0.0;
    }
    bool negative = false;
    if (!in.takeIf(u'+'))
        negative = in.takeIf(u'-');
    const double magnitude = readDecimal(in);
    // Adding 0.0 turns a negative zero into zero.
    return (negative ? -magnitude : magnitude) + 0.0;
}

namespace {

template <typename Int> std::optional<Int> toInteger(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    double r = std::round(v); // halves away from zero, then mended to even
    if (std::fabs(v - std::trunc(v)) == 0.5)
        r = 2.0 * std::round(v / 2.0);
    if (r < double(std::numeric_limits<Int>::min()) || r > double(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(r);
}

} // namespace

std::optional<qint16> toInt16(double v)
{
    return toInteger<qint16>(v);
}

std::optional<qint32> toInt32(double v)
{
    return toInteger<qint32>(v);
}

QString toText(double v, const QLocale &locale)
{
    if (!std::isfinite(v))
        return nonFinite(v);
    if (v == 0.0)
        return QStringLiteral("0");

    const Decimal d = toDecimal(std::fabs(v));
    const QString digits = QString::fromLatin1(d.digits.data(), qsizetype(d.digits.size()));
    const QString point = locale.decimalPoint();
    QString out = v < 0 ? QStringLiteral("-") : QString();

    // Plain digits while they fit 15 places before the sign and four zeros after
    // it; beyond that the exponent form "1E+20", "1,5E-05".
    if (d.exponent >= 15 || d.exponent < -4) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += point + digits.mid(1);
        out += d.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
        out += QStringLiteral("%1").arg(std::abs(d.exponent), 2, 10, QChar(u'0'));
    } else if (d.exponent < 0) {
        out += QStringLiteral("0") + point + QString(-d.exponent - 1, u'0') + digits;
    } else if (digits.size() <= d.exponent + 1) {
        out += digits + QString(d.exponent + 1 - digits.size(), u'0');
    } else {
        out += digits.left(d.exponent + 1) + point + digits.mid(d.exponent + 1);
    }
    return out;
}

QString toTextWithSign(double v, const QLocale &locale)
{
    const QString text = toText(v, locale);
    return text.startsWith(u'-') ? text : u' ' + text;
}

QString formatSixDecimals(double v, const QLocale &locale)
{
    if (!std::isfinite(v))
        return nonFinite(v);

    // Fixed notation of the largest double needs 309 digits and the decimals.
    char buffer[400];
    const auto result
        = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::fixed, 6);
    const std::string text(buffer, result.ptr); // "ddd.dddddd"
    const std::size_t point = text.size() - 7;
    const bool zero = text.find_first_not_of("0.") == std::string::npos;

    QString out = v < 0 && !zero ? QStringLiteral("-") : QString();
    out += QString::fromLatin1(text.data(), qsizetype(point));
    out += locale.decimalPoint();
    out += QString::fromLatin1(text.data() + point + 1, 3);
    out += u' ';
    out += QString::fromLatin1(text.data() + point + 4, 3);
    return out;
}

} // namespace numbers
