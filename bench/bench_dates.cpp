// StringToDate against the platform's own date parser, VarDateFromStr with
// the German locale, on the same German date texts, side by side in one run.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>

#include "vomex32.h"
#include "benchclock.h"

namespace {

const char* const kTexts[] = {
    "24.12.1999", "1.1.1920",   "3.10.1990",  "29.2.2000",  "31.12.2020", "24.12.99",
    "15.6.2019",  "7.7.1977",   "01.05.1945", "9.11.1989",  "1.1.20",     "28.02.2019",
    "17.06.1953", "30.4.2004",  "12.12.2012", "5.3.20",     "23.5.1949",  "20.07.1969",
    "31.1.2000",  "11.11.2011", "6.1.1930",   "25.12.1960", "14.2.1984",  "2.8.2008",
};
constexpr int kCount = sizeof kTexts / sizeof kTexts[0];
constexpr LCID kGerman = 0x0407;

// Seconds per text over rounds of the whole set; the sink keeps the work.
template <typename Parse>
double PerText(int rounds, Parse parse, long* sink)
{
    for (int i = 0; i < kCount; ++i)  // warm up
        *sink += parse(i);
    const double start = Seconds();
    for (int r = 0; r < rounds; ++r)
        for (int i = 0; i < kCount; ++i)
            *sink += parse(i);
    return (Seconds() - start) / (static_cast<double>(rounds) * kCount);
}

}  // namespace

int main()
{
    // The platform parser takes wide texts; they are converted beforehand.
    static OLECHAR wide[kCount][32];
    for (int i = 0; i < kCount; ++i)
        MultiByteToWideChar(1252, 0, kTexts[i], -1, wide[i], 32);

    auto ours = [](int i) {
        DATEREC d;
        return StringToDate(kTexts[i], &d) ? d.year + d.month + d.day : 0;
    };
    auto platform = [](int i) {
        DATE d = 0;
        return SUCCEEDED(VarDateFromStr(wide[i], kGerman, 0, &d)) ? static_cast<int>(d) : 0;
    };

    // Both must read every text as a date, or the comparison is void.
    int acceptedOurs = 0, acceptedPlatform = 0;
    for (int i = 0; i < kCount; ++i) {
        DATEREC d;
        DATE v;
        acceptedOurs += StringToDate(kTexts[i], &d) == 1;
        acceptedPlatform += SUCCEEDED(VarDateFromStr(wide[i], kGerman, 0, &v));
    }
    std::printf("texts: %d, accepted by StringToDate: %d, by VarDateFromStr: %d\n",
                kCount, acceptedOurs, acceptedPlatform);

    long sink = 0;
    const SideBySide t = BestOf(5, [&] { return PerText(20000, ours, &sink); },
                                [&] { return PerText(2000, platform, &sink); });
    std::printf("StringToDate:                     %9.1f ns per text\n", t.ours * 1e9);
    std::printf("VarDateFromStr (LCID 0x0407):     %9.1f ns per text\n", t.platform * 1e9);
    std::printf("ratio VarDateFromStr / StringToDate: %.1f\n", t.platform / t.ours);
    return sink == 42 ? 2 : 0;
}
