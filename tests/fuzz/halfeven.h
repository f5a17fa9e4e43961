#pragma once
// An independent rounding to compare the program's conversions with: the value is
// held against the exact midpoint between its two integer neighbours, so no
// floating-point subtraction can blur a half.

#include <cmath>
#include <cstdint>
#include <optional>

inline std::optional<std::int64_t> halfEven(double v, std::int64_t lowest, std::int64_t highest)
{
    if (!std::isfinite(v) || std::fabs(v) > 9e15)
        return std::nullopt; // far outside any range the program converts to
    const double below = std::floor(v);
    const double midpoint = below + 0.5; // exact: |below| < 2^53
    double r = below;
    if (v > midpoint || (v == midpoint && std::fmod(below, 2.0) != 0.0))
        r = below + 1.0;
    const auto n = static_cast<std::int64_t>(r);
    if (n < lowest || n > highest)
        return std::nullopt;
    return n;
}
