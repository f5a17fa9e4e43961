#include "birthdigit.h"

#include "numbers.h"

namespace birthdigit {

std::optional<double> reduce(double value)
{
    // The range is checked for every number, reduced or not, so that a negative or
    // huge value never reaches the integer steps.
    const std::optional<qint32> rounded = numbers::toInt32(value);
    if (!rounded || *rounded < 0)
        return std::nullopt;

    // A value of at most 9 is never rounded, so it keeps its fraction.
    if (value <= 9)
        return value;
    // Above 9 every step takes the rounded value (9.4 rounds to 9, which is final).
    qint32 n = *rounded;
    for (int steps = 0; n > 9 && steps < maxSteps; ++steps)
        n = step(n);
    return n;
}

std::optional<double> fromTexts(const QString &day, const QString &month, const QString &year)
{
    return reduce(numbers::fromText(day + month + year));
}

} // namespace birthdigit
