#include "status/vostsblayout.h"

#include "core/muldiv.h"

namespace {

int Clamp(long long v)
{
    if (v > 2147483647LL)
        return 2147483647;
    if (v < -2147483647LL - 1)
        return -2147483647 - 1;
    return static_cast<int>(v);
}

bool IsStretch(const StatusField& f) { return f.base < f.maximum; }
bool IsFill(const StatusField& f) { return f.base > 0 && f.maximum == 0; }

// The growth of a stretch field: its range scaled by free / sum, rounded.
long long Growth(long long range, long long free, long long sum)
{
    if (range <= 2147483647LL && free <= 2147483647LL && sum <= 2147483647LL)
        return MulDivRound(static_cast<int>(range), static_cast<int>(free), static_cast<int>(sum));
    // Words near the 32-bit limits: the product may not fit in 64 bits.
    // The result lies between 0 and range, since free <= sum.
    const long double q = static_cast<long double>(range) * free / sum;
    return static_cast<long long>(q + 0.5L);
}

}  // namespace

void LayOutStatusFields(int barWidth, int borderWidth, StatusField* fields, size_t count)
{
    if (!fields || count == 0)
        return;
    const long long bw = borderWidth;

    // First pass: every field gets its base; a field with a base also pays
    // for its two border lines.
    long long free = static_cast<long long>(barWidth) - 8 * bw;
    long long stretchSum = 0;
    size_t stretchCount = 0, fillCount = 0;
    for (size_t i = 0; i < count; ++i) {
        StatusField& f = fields[i];
        if (f.base != 0)
            free -= f.base + 2 * bw;
        f.width = f.base;
        if (IsFill(f))
            ++fillCount;
        if (IsStretch(f)) {
            ++stretchCount;
            stretchSum += static_cast<long long>(f.maximum) - f.base;
        }
    }

    // Second pass: stretch fields share the free width in proportion to
    // their ranges, and reach their maxima exactly when there is room.
    if (stretchCount > 0 && free > 0) {
        if (stretchSum < free)
            stretchSum = free;
        const long long room = free;
        for (size_t i = 0; i < count; ++i) {
            StatusField& f = fields[i];
            if (!IsStretch(f))
                continue;
            const long long g = Growth(static_cast<long long>(f.maximum) - f.base, room, stretchSum);
            f.width = Clamp(f.base + g);
            free -= g;
            if (f.base == 0)
                free -= 2 * bw;
        }
    }

    // Third pass: fill fields take equal shares of the rest; the remainder
    // of the division stays free at the right end.
    if (fillCount > 0 && free > 0) {
        const long long share = free / static_cast<long long>(fillCount);
        for (size_t i = 0; i < count; ++i)
            if (IsFill(fields[i]))
                fields[i].width = Clamp(fields[i].width + share);
    }

    long long x = 4 * bw;
    for (size_t i = 0; i < count; ++i) {
        fields[i].x = Clamp(x);
        x += static_cast<long long>(fields[i].width) + 2 * bw;
    }
}
