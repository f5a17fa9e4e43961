#pragma once
// Calendar services: the date value, reading dates from text, date arithmetic and
// differences, names and the short date form.

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace dates {

// The date value counts days from 30 December 1899; years 100 to 9999.
QDate epoch(); // 30 December 1899, the value 0
bool inRange(const QDate &d);
double toSerial(const QDate &d);                // 0 for an invalid date
std::optional<QDate> fromSerial(double serial); // the whole part; empty outside the range

// A date named in text: day before month before year in every locale, but a
// three- or four-digit year may stand first ("1990-03-07"); separated by blanks
// and at most one of ".", "/", "-" or a comma; the month as a number or as a name
// of the locale in full or short form, nominative or genitive, in any letter
// case, with or without the short form's dot ("7 марта 1990", "7.Март.1990",
// "7 мар. 1990", "March 7, 1990"); a one- or two-digit year taken as the locale
// takes it (00..29 -> 2000s, 30..99 -> 1900s); two numbers without a year are day
// and month of the current year; a time of day that follows ("18:30",
// "18:30:05") is dropped. Empty when the text names no valid date in the range of
// the date value or holds anything else, a signed number among them ("-1990").
std::optional<QDate> fromText(const QString &text, const QLocale &locale, int currentYear);

// A date from year, month and day; month and day may lie outside their ranges and
// carry over (month 13 is January of the next year, day 0 the last day of the
// month before). Empty outside the range of the date value.
std::optional<QDate> fromParts(int year, int month, int day);

// Arithmetic; empty where the result leaves the range of the date value.
std::optional<QDate> addDays(const QDate &d, qint64 days);
std::optional<QDate> addMonths(const QDate &d, int months);

// Differences, second minus first, as 32-bit integers (they always fit for dates
// of the range; others are held to the 32-bit limits).
qint32 diffDays(const QDate &first, const QDate &second);   // "d", "y"
qint32 diffMonths(const QDate &first, const QDate &second); // "m": year*12+month
qint32 diffHours(const QDate &first, const QDate &second);  // "h": 24 a day

// The locale's full stand-alone month name (1..12), the full weekday name.
QString monthName(int month, const QLocale &locale);
QString weekdayName(const QDate &d, const QLocale &locale);

// The system's short date form ("15.03.2024" in Russian).
QString toText(const QDate &d, const QLocale &locale);

} // namespace dates
