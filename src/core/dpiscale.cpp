/*
 * Scales lengths and picture sizes in whole-number arithmetic, without state. The functions that
 * take a DPI clamp it with UsableDpi first.
 */
#include "core/dpiscale.h"

#include <climits>

int ScaleLength(int length, int dpi)
{
    dpi = UsableDpi(dpi);
    if (dpi == kBaseDpi)
        return length;
    // Halves away from zero, as MulDiv; too long a length saturates.
    const long long p = static_cast<long long>(length) * dpi;
    // Division truncates towards zero, so half the base goes on away from zero: 3 at 120 DPI is
    // (360 + 48) / 96 = 4.
    const long long q = p >= 0 ? (p + kBaseDpi / 2) / kBaseDpi : (p - kBaseDpi / 2) / kBaseDpi;
    return q > INT_MAX ? INT_MAX : q < INT_MIN ? INT_MIN : static_cast<int>(q);
}

int PictureFactor(int dpi)
{
    dpi = UsableDpi(dpi);
    if (dpi < kBaseDpi * 3 / 2)
        return 1;
    const int whole = dpi / kBaseDpi;
    // From 144 to 191 DPI the whole part is 1 and is raised to 2.
    return whole < 2 ? 2 : whole;
}

int FittingFactor(int factor, int size, int room)
{
    if (size <= 0)
        return factor < 1 ? 1 : factor;
    int f = factor;
    while (f > 1 && static_cast<long long>(size) * f > room)
        --f;
    return f < 1 ? 1 : f;
}
