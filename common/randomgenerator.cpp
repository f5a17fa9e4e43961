#include "randomgenerator.h"

#include "clock.h"

#include <bit>
#include <cmath>

// A 24-bit linear congruential generator. Reseeding sets the whole state from the
// seed's bits (folded into the middle sixteen, the top byte below them), so the
// same seconds give the same sequence whatever was drawn before.
void RandomGenerator::reseed(float seed)
{
    const auto bits = std::bit_cast<quint32>(seed);
    s_state = (((bits ^ (bits >> 16)) & 0xFFFFu) << 8) | (bits >> 24);
}

float RandomGenerator::next()
{
    s_state = (s_state * 1140671485u + 12820163u) & 0xFFFFFFu;
    return static_cast<float>(s_state) / 16777216.0f;
}

qint16 RandomGenerator::pick(qint16 n)
{
    reseed(Clock::secondsSinceMidnight());
    const float r = next();
    const auto k = static_cast<qint16>(std::floor(r * static_cast<float>(n) + 1.0f));
    // r < 1 keeps k within 1..n; the guard holds even if rounding in single
    // precision ever reached n + 1.
    return k > n ? n : k;
}
