// The date reader and the date arithmetic: any text reads without a fault and
// gives either nothing or a date of the date value's range; a date written in
// the short form reads back as itself; the arithmetic keeps to the range and
// agrees with QDate inside it.

#include "dates.h"
#include "fuzzinput.h"

#include <QLocale>

#include <cmath>

namespace {

const QLocale &localeFor(std::uint8_t choice)
{
    static const QLocale locales[] = {
        QLocale(QLocale::Russian, QLocale::Russia),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale::c(),
    };
    return locales[choice % std::size(locales)];
}

const QLocale &russian()
{
    return localeFor(0);
}

// A date of the range from any number: the serial day folded into 100..9999.
QDate dateFrom(std::int32_t raw)
{
    const QDate first(100, 1, 1);
    const qint64 span = first.daysTo(QDate(9999, 12, 31)) + 1;
    return first.addDays(((qint64(raw) % span) + span) % span);
}

void checkText(FuzzInput &in)
{
    const QLocale &locale = localeFor(in.byte());
    const int currentYear = in.value<std::int32_t>();
    const QString text = in.rest();

    const std::optional<QDate> date = dates::fromText(text, locale, currentYear);
    FUZZ_CHECK(!date || dates::inRange(*date));
    if (!date)
        return;
    // The locale's own short form of the date names it again where it writes the
    // day before the month and the year in full; numbers are read day first, and a
    // two-digit year (English, Japanese) names one of a hundred years only.
    const QString shortForm = locale.dateFormat(QLocale::ShortFormat);
    if (shortForm.contains(QStringLiteral("yyyy")) && shortForm.indexOf(u'd') < shortForm.indexOf(u'M'))
        FUZZ_CHECK(dates::fromText(dates::toText(*date, locale), locale, currentYear) == date);
    // A time of day after the date plays no part.
    if (!text.contains(u':'))
        FUZZ_CHECK(dates::fromText(text + QStringLiteral(" 18:30"), locale, currentYear) == date);
}

void checkArithmetic(FuzzInput &in)
{
    const QDate d = dateFrom(in.value<std::int32_t>());
    FUZZ_CHECK(dates::inRange(d));
    FUZZ_CHECK(dates::fromSerial(dates::toSerial(d)) == d);
    FUZZ_CHECK(dates::fromText(dates::toText(d, russian()), russian(), 2024) == d);

    const qint64 days = in.value<std::int64_t>() >> (in.byte() % 64);
    const std::optional<QDate> ahead = dates::addDays(d, days);
    const bool fits = std::abs(double(days)) < 1e7 && dates::inRange(d.addDays(days));
    FUZZ_CHECK(ahead.has_value() == fits);
    if (ahead) {
        FUZZ_CHECK(*ahead == d.addDays(days));
        FUZZ_CHECK(dates::diffDays(d, *ahead) == days);
        FUZZ_CHECK(dates::diffHours(d, *ahead) == 24 * days);
    }

    const int months = in.value<std::int32_t>() >> (in.byte() % 32);
    const std::optional<QDate> later = dates::addMonths(d, months);
    FUZZ_CHECK(!later || dates::inRange(*later));
    if (later) {
        FUZZ_CHECK(*later == d.addMonths(months));
        FUZZ_CHECK(dates::diffMonths(d, *later) == months);
    }

    const int year = in.value<std::int32_t>() >> (in.byte() % 32);
    const int month = in.value<std::int32_t>() >> (in.byte() % 32);
    const int day = in.value<std::int32_t>() >> (in.byte() % 32);
    const std::optional<QDate> parts = dates::fromParts(year, month, day);
    FUZZ_CHECK(!parts || dates::inRange(*parts));
    // QDate counts no year 0, so the comparison holds from year 1 on.
    if (year >= 1 && month >= 1 && month <= 12) {
        const QDate plain = QDate(year, month, 1).addDays(qint64(day) - 1);
        FUZZ_CHECK(parts.has_value() == dates::inRange(plain));
        FUZZ_CHECK(!parts || *parts == plain);
    }

    const double serial = in.value<double>();
    const std::optional<QDate> fromSerial = dates::fromSerial(serial);
    FUZZ_CHECK(!fromSerial || dates::inRange(*fromSerial));
    if (fromSerial)
        FUZZ_CHECK(dates::toSerial(*fromSerial) == std::trunc(serial));

    FUZZ_CHECK(!dates::weekdayName(d, russian()).isEmpty());
    FUZZ_CHECK(!dates::monthName(d.month(), russian()).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    if (in.byte() % 4 == 0)
        checkArithmetic(in);
    else
        checkText(in);
    return 0;
}
