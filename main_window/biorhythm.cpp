/*
 * Turns a day difference and a position within the day into curve heights and read-out values, and
 * builds the chart's texts around them. Nothing is stored between calls, so the drawing can ask
 * again for each point and get the same answer for the same input.
 */
#include "biorhythm.h"

#include "dates.h"
#include "numbers.h"

#include <cmath>

namespace biorhythm {

namespace {
constexpr int readOutIndent = 65;
constexpr int secondsPerDay = 24 * 60 * 60;
} // namespace

qint32 dayDifference(const QDate &birth, const QDate &today)
{
    return dates::diffDays(birth, today);
}

double dayFraction(const QTime &time)
{
    const int seconds = time.hour() * 3600 + time.minute() * 60 + time.second();
    // The cast comes before the division, since two integers would give 0 for every time of day.
    // 18:00:00 is 64800 seconds, and 64800 / 86400 = 0.75.
    return static_cast<double>(seconds) / secondsPerDay;
}

double curveHeight(double period, qint32 dayDifference, double x)
{
    // The sine times 50 keeps each curve within -50..50, inside the grid columns, which reach from
    // -55 to 55.
    return amplitude * std::sin(fullTurn * (dayDifference + x) / period);
}

double value(double period, qint32 dayDifference, double dayFraction)
{
    return std::sin(fullTurn * (dayDifference + dayFraction) / period);
}

int dayNumber(const QDate &today, int x)
{
    // A negative x counts back, and QDate crosses month ends: 2 March with x = -3 gives 27 in a
    // common year.
    return today.addDays(x).day();
}

QString printedNumber(int n, const QLocale &locale)
{
    return numbers::toTextWithSign(n, locale) + QLatin1Char(' ');
}

std::optional<QDate> birthDate(
    const QString &day, const QString &month, const QString &year, const QLocale &locale, int currentYear)
{
    // Each list must hold something: the date reader would take a missing year
    // as this year, and draw a chart for a date nobody entered.
    for (const QString *part : {&day, &month, &year}) {
        if (part->trimmed().isEmpty())
            return std::nullopt;
    }
    const QString joined = day + QLatin1Char('.') + month + QLatin1Char('.') + year;
    return dates::fromText(joined, locale, currentYear);
}

QString caption(const QDate &today, const QLocale &locale)
{
    return QStringLiteral("Биоритмы на ") + locale.toLower(dates::monthName(today.month(), locale))
        + QStringLiteral("   ") + QString::number(today.year()) + QStringLiteral("   года ");
}

QString dateLine(const QDate &today, const QLocale &locale)
{
    return QLatin1Char(' ') + dates::toText(today, locale);
}

QString readOut(double value, const QLocale &locale)
{
    return QString(readOutIndent, QLatin1Char(' ')) + numbers::formatSixDecimals(value, locale);
}

} // namespace biorhythm
