// Timing for the benchmarks: seconds from the performance counter and the
// cost of one call of a step, after a warm-up of a tenth of the calls.
#ifndef VOMEX_BENCH_BENCHCLOCK_H
#define VOMEX_BENCH_BENCHCLOCK_H

#include <windows.h>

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

#endif
