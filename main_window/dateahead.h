#pragma once
// The date a number of days from today, and the sentence that tells it.

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace dateahead {

// The day count typed as text: its leading number rounded to the nearest whole
// number, a half to the even neighbour; a text without a number counts 0. Empty
// when the count lies outside -32768..32767.
std::optional<qint16> dayCount(const QString &text);

// " Через " + the count with a blank before a non-negative one + " дней будет " +
// the date that many days after today in the short date form. Empty when that
// date lies outside the calendar.
std::optional<QString> sentence(qint16 count, const QDate &today, const QLocale &locale);

} // namespace dateahead
