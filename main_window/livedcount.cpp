#include "livedcount.h"

#include "dates.h"

namespace livedcount {

qint32 count(Unit unit, const QDate &birth, const QDate &today)
{
    switch (unit) {
    case Unit::Months:
        return dates::diffMonths(birth, today);
    case Unit::Days:
        return dates::diffDays(birth, today);
    case Unit::Hours:
        return dates::diffHours(birth, today);
    }
    return 0;
}

QString unitCaption(Unit unit)
{
    switch (unit) {
    case Unit::Months:
        return QStringLiteral(" месяцев ");
    case Unit::Days:
        return QStringLiteral(" дней ");
    case Unit::Hours:
        return QStringLiteral(" часов ");
    }
    return {};
}

std::optional<QDate> readBirthDate(const QString &text, const QLocale &locale, int currentYear)
{
    // An empty box names no date yet: the counts run from the start value, as they
    // do before the visitor has typed anything.
    if (text.trimmed().isEmpty())
        return dates::epoch();
    return dates::fromText(text, locale, currentYear);
}

bool isPlausible(const QDate &birth, const QDate &today)
{
    return birth.year() >= 1000 && birth <= today;
}

} // namespace livedcount
