#pragma once
// The birth digit: the day, month and year texts joined into one number, which the
// reduction step (last digit plus the rest divided by ten) brings down to one digit.

#include <QString>
#include <optional>

namespace birthdigit {

// The loop stops after this many steps, even when the value is still above 9.
constexpr int maxSteps = 8;

// One reduction step of an integer: its last digit plus the rest.
constexpr qint32 step(qint32 n)
{
    return n % 10 + n / 10;
}

// The reduced value of a number read from the boxes. A value of at most 9 is
// returned as it is, fraction included. Empty when the number does not round to
// 0..2147483647, the range the reduction works in.
std::optional<double> reduce(double value);

// The whole press: join day, month and year as they stand, read the leading
// number of the joined text and reduce it.
std::optional<double> fromTexts(const QString &day, const QString &month, const QString &year);

} // namespace birthdigit
