#pragma once
// The program's one pseudo-random generator: reseeded from the seconds since
// midnight before each pick, as the secondary windows do.

#include <QtGlobal>

class RandomGenerator
{
public:
    // Reseeds from a single-precision number (the seconds since midnight).
    static void reseed(float seed);
    // The next number r, 0 <= r < 1, single precision.
    static float next();
    // Reseed from the clock's seconds since midnight, then the whole part of
    // (r * n + 1): a number 1..n.
    static qint16 pick(qint16 n);

private:
    static inline quint32 s_state = 0x50000;
};
