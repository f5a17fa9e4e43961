/*
 * Takes each reading through now(), which prefers the fixed moment, when set, to the system clock.
 */
#include "clock.h"

QDateTime Clock::now()
{
    return s_fixed ? *s_fixed : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

QTime Clock::timeOfDay()
{
    return now().time();
}

float Clock::secondsSinceMidnight()
{
    return static_cast<float>(now().time().msecsSinceStartOfDay()) / 1000.0f;
}

void Clock::setFixed(const QDateTime &moment)
{
    s_fixed = moment;
}

void Clock::advance(qint64 milliseconds)
{
    // Without a fixed moment there is nothing to move.
    if (s_fixed)
        s_fixed = s_fixed->addMSecs(milliseconds);
}

void Clock::reset()
{
    s_fixed.reset();
}
