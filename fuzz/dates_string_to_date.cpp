// StringToDate on arbitrary texts: accepted records are the all-zero record
// or a date in the year window, 1920 to 2099.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "dates/datecore.h"

namespace {

void Reference2019(DATEREC* d) { *d = DATEREC{2019, 15, 6}; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool clockSet = (dates::SetReferenceClock(Reference2019), true);
    (void)clockSet;
    // The text in a block of exactly its size: reading past the terminator
    // shows.
    std::unique_ptr<char[]> text(new char[size + 1]);
    std::memcpy(text.get(), data, size);
    text[size] = '\0';

    DATEREC d{7, 7, 7};
    const int r = StringToDate(text.get(), &d);
    if (r != 0 && r != 1)
        std::abort();
    if (r == 1) {
        const bool zero = d.year == 0 && d.day == 0 && d.month == 0;
        const bool valid = d.year >= 1920 && d.year <= 2099 && d.day >= 1 && d.day <= 31 &&
                           d.month >= 1 && d.month <= 12;
        if (!zero && !valid)
            std::abort();
        if (!zero)
            DayOfDate(&d);
    }
    return 0;
}
