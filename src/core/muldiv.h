// a * b / c rounded to the nearest integer, as the platform's MulDiv, for
// code that is built without window calls.
#ifndef VOMEX_CORE_MULDIV_H
#define VOMEX_CORE_MULDIV_H

// Halves round away from zero; -1 when c is 0 or the result does not fit in
// 32 bits (the platform's answer to both).
constexpr int MulDivRound(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = static_cast<long long>(a) * b;
    long long d = c;
    if (d < 0) {
        p = -p;
        d = -d;
    }
    const long long q = p >= 0 ? (p + d / 2) / d : (p - d / 2) / d;
    if (q > 2147483647LL || q < -2147483647LL)
        return -1;
    return static_cast<int>(q);
}

#endif
