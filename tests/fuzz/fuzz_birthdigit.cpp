// The birth digit: any three texts give either nothing (the number lies outside
// the range the reduction works in) or exactly what the reduction rule gives,
// computed here again step by step in floating point as the rule is stated.

#include "birthdigit.h"
#include "fuzzinput.h"
#include "halfeven.h"
#include "numbers.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t int32Max = std::numeric_limits<std::int32_t>::max();

// The rule as stated: while the value is above 9 and fewer than 8 steps are made,
// round it (a half to even) and replace it by its last digit plus the rest.
std::optional<double> expected(double v)
{
    const std::optional<std::int64_t> rounded = halfEven(v, 0, int32Max);
    if (!rounded)
        return std::nullopt;
    for (int steps = 0; v > 9 && steps < 8; ++steps) {
        const std::int64_t n = *halfEven(v, 0, int32Max);
        v = double(n % 10 + n / 10);
    }
    return v;
}

void check(double v, const std::optional<double> &got)
{
    const std::optional<double> want = expected(v);
    FUZZ_CHECK(got.has_value() == want.has_value());
    if (!got)
        return;
    FUZZ_CHECK(*got == *want);
    // Below 100,000,009 eight steps always reach one digit, a multiple of 9 giving 9.
    const std::int64_t n = *halfEven(v, 0, int32Max);
    if (v > 9 && n < 100'000'009)
        FUZZ_CHECK(*got == double(1 + (n - 1) % 9));
    // The digit is shown as text without a fault.
    FUZZ_CHECK(!numbers::toText(*got, QLocale(QLocale::Russian, QLocale::Russia)).isEmpty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzInput in(data, size);
    if (in.byte() % 4 == 0) {
        const double v = in.value<double>();
        check(v, birthdigit::reduce(v));
        return 0;
    }
    // Day, month and year boxes, their texts separated by a byte 0x1F.
    const QString day = in.text(0x1F);
    const QString month = in.text(0x1F);
    const QString year = in.rest();
    check(numbers::fromText(day + month + year), birthdigit::fromTexts(day, month, year));
    return 0;
}
