#include "dateahead.h"

#include "dates.h"
#include "numbers.h"

namespace dateahead {

std::optional<qint16> dayCount(const QString &text)
{
    return numbers::toInt16(numbers::fromText(text));
}

std::optional<QString> sentence(qint16 count, const QDate &today, const QLocale &locale)
{
    const std::optional<QDate> ahead = dates::addDays(today, count);
    if (!ahead)
        return std::nullopt;
    // The word stays "дней" for every count, as the question beside the box has it.
    return QStringLiteral(" Через ") + numbers::toTextWithSign(count, locale) + QStringLiteral(" дней будет ")
        + dates::toText(*ahead, locale);
}

} // namespace dateahead
