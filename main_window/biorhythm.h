#pragma once
// The numbers and texts of the biorhythm chart: the four cycles, their values,
// the day numbers under the grid, the window caption and the printed read-outs.
// Plain logic; the drawing itself lives in ChartDrawing.

#include <QDate>
#include <QLocale>
#include <QRgb>
#include <QString>
#include <QTime>
#include <array>
#include <optional>

namespace biorhythm {

// The factor for a full turn as the chart has always used it: a little below 2 pi.
constexpr double fullTurn = 6.28318530717958;
constexpr double amplitude = 50.0;

struct Cycle
{
    double period = 0.0; // days
    QRgb curveColor = 0;
    QRgb readOutColor = 0;
};

// The emotional read-out is printed in a darker green than its curve.
constexpr Cycle intuitive{37.901499, qRgb(0, 0, 0), qRgb(0, 0, 0)};
constexpr Cycle physical{23.688437, qRgb(255, 0, 0), qRgb(255, 0, 0)};
constexpr Cycle emotional{28.426125, qRgb(0, 255, 0), qRgb(0, 205, 0)};
constexpr Cycle intellectual{33.163812, qRgb(0, 0, 255), qRgb(0, 0, 255)};

// In the order the curves are drawn.
constexpr std::array<Cycle, 4> curveOrder{intuitive, physical, emotional, intellectual};
// The read-outs, top to bottom.
constexpr std::array<Cycle, 4> readOutOrder{physical, emotional, intellectual, intuitive};

// Whole days from the birth date to today; negative for a birth date after today.
qint32 dayDifference(const QDate &birth, const QDate &today);

// The part of the day that has passed, from hours, minutes and seconds: 0 at
// midnight, 0.75 at 18:00:00, always below 1.
double dayFraction(const QTime &time);

// Height of a cycle's curve x days after the start of today.
double curveHeight(double period, qint32 dayDifference, double x);
// A cycle's value at a moment of today (fraction of the day passed), -1..1.
double value(double period, qint32 dayDifference, double dayFraction);

// The day of the month of the date x days after today.
int dayNumber(const QDate &today, int x);
// A number printed the platform's way: sign place (blank or "-"), digits, blank.
QString printedNumber(int n, const QLocale &locale);

// The birth date named by the three list texts, joined "day.month.year"; empty
// when a text is empty or the three name no date.
std::optional<QDate> birthDate(
    const QString &day, const QString &month, const QString &year, const QLocale &locale, int currentYear);

// "Биоритмы на " + month in lower case + "   " + year + "   года ".
QString caption(const QDate &today, const QLocale &locale);
// Today's date under the grid, after one blank.
QString dateLine(const QDate &today, const QLocale &locale);
// 65 blanks, then the value with six decimals; the blanks carry the value into
// its box at the right of the chart.
QString readOut(double value, const QLocale &locale);

} // namespace biorhythm
