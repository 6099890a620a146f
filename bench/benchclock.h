// Timing for the benchmarks: seconds from the performance counter, the
// cost of one call of a step after a warm-up of a tenth of the calls, and
// two sides measured in turns over several rounds: the best of each side, or
// the medians.
#ifndef VOMEX_BENCH_BENCHCLOCK_H
#define VOMEX_BENCH_BENCHCLOCK_H

#include <windows.h>

#include <algorithm>
#include <vector>

inline double Seconds()
{
    static const LARGE_INTEGER freq = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(freq.QuadPart);
}

// step(i) for i = 0 .. iterations - 1; seconds per call.
template <typename Step>
double PerCall(int iterations, Step step)
{
    for (int i = 0; i < iterations / 10; ++i)
        step(i);
    const double start = Seconds();
    for (int i = 0; i < iterations; ++i)
        step(i);
    return (Seconds() - start) / iterations;
}

// The best of `rounds` measurements of each side, taken in turns so that
// both see the same conditions. Each measurement returns seconds.
struct SideBySide {
    double ours;
    double platform;
};

template <typename Ours, typename Platform>
SideBySide BestOf(int rounds, Ours ours, Platform platform)
{
    SideBySide best{1e300, 1e300};
    for (int r = 0; r < rounds; ++r) {
        const double a = ours();
        const double b = platform();
        best.ours = a < best.ours ? a : best.ours;
        best.platform = b < best.platform ? b : best.platform;
    }
    return best;
}

// The medians of `rounds` rounds of both sides, and the median of the
// rounds' own ratios ours / platform. The sides take turns going first, and
// each round's ratio compares two measurements taken moments apart, so a
// load on the machine that comes and goes between rounds falls out.
struct Medians {
    SideBySide median;
    double ratio;
    int rounds;
};

template <typename Ours, typename Platform>
Medians MedianOf(int rounds, Ours ours, Platform platform)
{
    std::vector<double> a, b, ratios;
    for (int r = 0; r < rounds; ++r) {
        double x, y;
        if (r % 2 == 0) {
            x = ours();
            y = platform();
        } else {
            y = platform();
            x = ours();
        }
        a.push_back(x);
        b.push_back(y);
        ratios.push_back(x / y);
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    return Medians{{median(a), median(b)}, median(ratios), rounds};
}

#endif
