// The frame of a side-by-side benchmark: a visible parent for both
// controls, and the two times with their ratio printed in one layout.
#ifndef VOMEX_BENCH_BENCHSIDES_H
#define VOMEX_BENCH_BENCHSIDES_H

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "benchclock.h"

// A visible top-level window at (0, 0) to hold the controls measured.
inline HWND BenchParent(int width, int height)
{
    return CreateWindowExA(0, "STATIC", "bench", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, nullptr,
                           nullptr, nullptr);
}

// False, after printing `complaint`, when any of the windows is missing.
inline bool AllCreated(std::initializer_list<HWND> windows, const char* complaint)
{
    for (HWND w : windows)
        if (!w) {
            std::puts(complaint);
            return false;
        }
    return true;
}

// printf into a string, for labels that show sizes.
inline std::string Label(const char* format, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// "<ours label> <us>", "<platform label> <us>", "ratio <name>: <ours / platform>".
inline void PrintSides(const std::string& ours, const std::string& platform, const char* ratio, const SideBySide& t)
{
    std::printf("%s%8.2f us\n", ours.c_str(), t.ours * 1e6);
    std::printf("%s%8.2f us\n", platform.c_str(), t.platform * 1e6);
    std::printf("ratio %s: %.2f\n", ratio, t.ours / t.platform);
}

// The same for medians: "<ours label> <us>", "<platform label> <us>" (the
// medians of each side), "ratio <name>: <median of the rounds' ratios>".
inline void PrintSides(const std::string& ours, const std::string& platform, const char* ratio, const Medians& m)
{
    std::printf("%s%8.2f us\n", ours.c_str(), m.median.ours * 1e6);
    std::printf("%s%8.2f us\n", platform.c_str(), m.median.platform * 1e6);
    std::printf("ratio %s: %.2f (median of %d rounds)\n", ratio, m.ratio, m.rounds);
}

#endif
