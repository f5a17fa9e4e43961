#pragma once
// The program's one clock. Everything that needs "today" or the time of day asks it,
// so tests can set a fixed moment.

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

class Clock
{
public:
    // Today's date, without a time of day.
    static QDate today();
    // The current time of day (hour 0..23, minute, second, millisecond).
    static QTime timeOfDay();
    // Seconds since midnight with their fraction, as single precision.
    static float secondsSinceMidnight();

    // Tests: freeze the clock at a moment, move it, and return to the system clock.
    static void setFixed(const QDateTime &moment);
    static void advance(qint64 milliseconds);
    static void reset();

private:
    static QDateTime now();
    static inline std::optional<QDateTime> s_fixed;
};
