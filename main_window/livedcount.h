#pragma once
// Months, days and hours lived: the birth date typed as free text and the counts
// from it to today.

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace livedcount {

enum class Unit { Months, Days, Hours };

// Today minus the birth date: months by year*12+month (the day plays no part),
// whole days, or 24 hours a day. Negative for a birth date after today.
qint32 count(Unit unit, const QDate &birth, const QDate &today);

// The unit's caption under "Количество прожитых", a blank on either side.
QString unitCaption(Unit unit);

// The birth date that the box's text gives: the date it names (a time of day is
// dropped), the start value 30 December 1899 for a box holding nothing but blanks,
// and empty for a text that names no date.
std::optional<QDate> readBirthDate(const QString &text, const QLocale &locale, int currentYear);

// A birth date that could be a visitor's: not after today, and from the year 1000 on.
bool isPlausible(const QDate &birth, const QDate &today);

} // namespace livedcount
