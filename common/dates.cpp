#include "dates.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dates {

namespace {

constexpr int firstYear = 100;
constexpr int lastYear = 9999;

// Days from 1 March of year 0 in the proleptic Gregorian calendar, for any year
// and month 1..12; lets fromParts carry over without building an intermediate QDate.
qint64 daysFromCivil(qint64 year, int month, int day)
{
    year -= month <= 2;
    const qint64 era = (year >= 0 ? year : year - 399) / 400;
    const qint64 yearOfEra = year - era * 400;
    const qint64 dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra;
}

const qint64 epochCivil = daysFromCivil(1899, 12, 30);
const qint64 firstSerial = daysFromCivil(firstYear, 1, 1) - epochCivil;
const qint64 lastSerial = daysFromCivil(lastYear, 12, 31) - epochCivil;

std::optional<QDate> fromSerialDays(qint64 serial)
{
    if (serial < firstSerial || serial > lastSerial)
        return std::nullopt;
    return epoch().addDays(serial);
}

// One piece of a date text: a number or a month name.
struct Token
{
    int value = 0;  // the number, or the month 1..12
    int digits = 0; // 0 for a month name
};

struct MonthSpelling
{
    QString name; // lower case, without an abbreviation's dot
    int month = 0;
};

// Every spelling of every month the locale knows: full and short, nominative and
// genitive; the longest first, so "марта" is tried before "мар".
QList<MonthSpelling> monthSpellings(const QLocale &locale)
{
    QList<MonthSpelling> spellings;
    for (int month = 1; month <= 12; ++month) {
        for (QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            const QString names[]
                = {locale.monthName(month, format), locale.standaloneMonthName(month, format)};
            for (const QString &name : names) {
                QString lower = locale.toLower(name);
                while (lower.endsWith(u'.'))
                    lower.chop(1);
                if (!lower.isEmpty())
                    spellings.append({lower, month});
            }
        }
    }
    std::stable_sort(spellings.begin(), spellings.end(),
        [](const MonthSpelling &a, const MonthSpelling &b) { return a.name.size() > b.name.size(); });
    return spellings;
}

bool isPunctuation(QChar c)
{
    return c == u'.' || c == u'/' || c == u'-' || c == u',';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A minus straight before a number, set apart from the piece before it by a
// blank or another sign ("7 марта -1990", "7.март.-5"), makes the number negative
// rather than separating it: no part of a date is negative. Between two pieces
// ("07-03-1990") it separates.
bool signedNumber(const QString &text, qsizetype numberStart)
{
    if (numberStart < 2 || text.at(numberStart - 1) != u'-')
        return false;
    const QChar before = text.at(numberStart - 2);
    return before.isSpace() || isPunctuation(before);
}

// Splits "7 марта 1990", "07.03.90", "March 7, 1990" into numbers and month names.
// Between two pieces stand blanks and at most one of . / - , (a month name may
// bring its abbreviation's dot besides); nothing else may stand anywhere.
std::optional<QList<Token>> tokenize(const QString &text, const QLocale &locale)
{
    const QList<MonthSpelling> spellings = monthSpellings(locale);
    QList<Token> tokens;
    qsizetype pos = 0;
    const qsizetype size = text.size();
    while (true) {
        int punctuation = 0;
        while (pos < size && (text.at(pos).isSpace() || isPunctuation(text.at(pos)))) {
            punctuation += isPunctuation(text.at(pos));
            ++pos;
        }
        const bool first = tokens.isEmpty();
        if (pos == size)
            return punctuation == 0 && !first ? std::optional(tokens) : std::nullopt;
        if (punctuation > 1 || (first && punctuation > 0))
            return std::nullopt;
        if (isDigit(text.at(pos))) {
            if (signedNumber(text, pos))
                return std::nullopt;
            Token number;
            while (pos < size && isDigit(text.at(pos))) {
                if (++number.digits > 4)
                    return std::nullopt;
                number.value = number.value * 10 + (text.at(pos).unicode() - u'0');
                ++pos;
            }
            tokens.append(number);
            continue;
        }

        const auto spelling = std::find_if(spellings.begin(), spellings.end(), [&](const MonthSpelling &s) {
            if (!QStringView(text).sliced(pos).startsWith(s.name))
                return false;
            const qsizetype end = pos + s.name.size();
            return end == size || !text.at(end).isLetter();
        });
        if (spelling == spellings.end())
            return std::nullopt;
        pos += spelling->name.size();
        if (pos < size && text.at(pos) == u'.')
            ++pos; // "мар."
        tokens.append({spelling->month, 0});
    }
}

int fullYear(const Token &year)
{
    // A year of one or two digits falls into 1930..2029.
    if (year.digits <= 2)
        return year.value + (year.value < 30 ? 2000 : 1900);
    return year.value;
}

std::optional<QDate> makeDate(const Token &day, int month, const Token &year)
{
    if (day.digits == 0 || day.digits > 2 || year.digits == 0)
        return std::nullopt;
    const int y = fullYear(year);
    if (y < firstYear || y > lastYear)
        return std::nullopt;
    const QDate date(y, month, day.value);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QDate> makeDate(const Token &day, const Token &month, const Token &year)
{
    if (month.digits > 2)
        return std::nullopt;
    return makeDate(day, month.value, year);
}

std::optional<QDate> fromTokens(const QList<Token> &t, int currentYear)
{
    const Token thisYear{currentYear, 4};
    const auto named = [](const Token &token) { return token.digits == 0; };
    const qsizetype names = std::count_if(t.begin(), t.end(), named);

    if (names == 0) {
        // Numbers are day, month and year in that order whatever the locale writes:
        // the window asks for "ДД.ММ. ГГГГ". A year written first with three or four
        // digits is unmistakable ("1990-03-07").
        if (t.size() == 2)
            return makeDate(t[0], t[1], thisYear);
        if (t.size() != 3)
            return std::nullopt;
        if (t[0].digits > 2)
            return makeDate(t[2], t[1], t[0]);
        return makeDate(t[0], t[1], t[2]);
    }
    if (names != 1)
        return std::nullopt;

    // A month name: the numbers around it are day and year ("7 марта 1990",
    // "March 7, 1990", "1990 март 7").
    if (t.size() == 2)
        return named(t[1]) ? makeDate(t[0], t[1].value, thisYear) : makeDate(t[1], t[0].value, thisYear);
    if (t.size() != 3 || named(t[2]))
        return std::nullopt;
    if (named(t[0]))
        return makeDate(t[1], t[0].value, t[2]);
    if (t[0].digits > 2)
        return makeDate(t[2], t[1].value, t[0]);
    return makeDate(t[0], t[1].value, t[2]);
}

} // namespace

QDate epoch()
{
    return QDate(1899, 12, 30);
}

bool inRange(const QDate &d)
{
    return d.isValid() && d.year() >= firstYear && d.year() <= lastYear;
}

double toSerial(const QDate &d)
{
    return d.isValid() ? double(epoch().daysTo(d)) : 0.0;
}

std::optional<QDate> fromSerial(double serial)
{
    if (!std::isfinite(serial) || std::fabs(serial) > 1e9)
        return std::nullopt;
    return fromSerialDays(qint64(std::trunc(serial)));
}

std::optional<QDate> fromText(const QString &text, const QLocale &locale, int currentYear)
{
    QString lower = locale.toLower(text);

    // A time of day after the date is dropped; one that names no time spoils the text.
    static const QRegularExpression timeOfDay(
        QStringLiteral("\\s+([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?\\s*$"));
    const QRegularExpressionMatch time = timeOfDay.match(lower);
    if (time.hasMatch()) {
        const int seconds = time.capturedView(3).isEmpty() ? 0 : time.capturedView(3).toInt();
        if (time.capturedView(1).toInt() > 23 || time.capturedView(2).toInt() > 59 || seconds > 59)
            return std::nullopt;
        lower.truncate(time.capturedStart());
    }

    const std::optional<QList<Token>> tokens = tokenize(lower, locale);
    if (!tokens)
        return std::nullopt;
    return fromTokens(*tokens, currentYear);
}

std::optional<QDate> fromParts(int year, int month, int day)
{
    // Months beyond 1..12 move the year; days beyond the month run on from its first.
    const qint64 months = qint64(year) * 12 + qint64(month) - 1;
    const qint64 y = months >= 0 ? months / 12 : -((-months + 11) / 12);
    const int m = int(months - y * 12) + 1;
    return fromSerialDays(daysFromCivil(y, m, 1) - epochCivil + (qint64(day) - 1));
}

std::optional<QDate> addDays(const QDate &d, qint64 days)
{
    if (!inRange(d) || days > lastSerial - firstSerial || days < firstSerial - lastSerial)
        return std::nullopt;
    return fromSerialDays(epoch().daysTo(d) + days);
}

std::optional<QDate> addMonths(const QDate &d, int months)
{
    if (!inRange(d) || std::abs(qint64(months)) > 12 * (lastYear - firstYear + 1))
        return std::nullopt;
    // QDate keeps the day where the target month has it and takes its last day otherwise.
    const QDate result = d.addMonths(months);
    return inRange(result) ? std::optional(result) : std::nullopt;
}

namespace {

// Dates of the date value's range never come near the limits; others are held to them.
qint32 clamped(qint64 v)
{
    constexpr qint64 lowest = std::numeric_limits<qint32>::min();
    constexpr qint64 highest = std::numeric_limits<qint32>::max();
    return qint32(std::clamp(v, lowest, highest));
}

} // namespace

qint32 diffDays(const QDate &first, const QDate &second)
{
    return clamped(first.daysTo(second));
}

qint32 diffMonths(const QDate &first, const QDate &second)
{
    const auto months = [](const QDate &d) { return qint64(d.year()) * 12 + d.month(); };
    return clamped(months(second) - months(first));
}

qint32 diffHours(const QDate &first, const QDate &second)
{
    return clamped(24 * first.daysTo(second));
}

QString monthName(int month, const QLocale &locale)
{
    return locale.standaloneMonthName(month, QLocale::LongFormat);
}

QString weekdayName(const QDate &d, const QLocale &locale)
{
    // dayOfWeek() counts from Monday whatever day the locale's week starts on, and so
    // does dayName().
    return locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
}

QString toText(const QDate &d, const QLocale &locale)
{
    return locale.toString(d, QLocale::ShortFormat);
}

} // namespace dates
