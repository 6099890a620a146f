// Date lists read entry by entry as the holiday loader reads them: every
// entry stays in its slot, every pointer inside the text, every stored date
// valid or cleared.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "dates/holidays.h"

namespace {

bool Cleared(const DATEREC& d) { return d.year == 0 && d.day == 0 && d.month == 0; }

// A stored date has a month 1..12 and either no year or one in the window,
// 1920 to 2099, with a day that fits its month.
bool Plausible(const DATEREC& d)
{
    if (Cleared(d))
        return true;
    if (d.month < 1 || d.month > 12)
        return false;
    if (d.year == 0)
        return true;
    return d.year >= 1920 && d.year <= 2099 && d.day <= dates::MonthLength(d.month, d.year);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<char[]> text(new char[size + 1]);
    std::memcpy(text.get(), data, size);
    text[size] = '\0';
    const char* const begin = text.get();
    const char* const end = begin + size;

    // Guard slots on both sides of the table.
    constexpr int kSlots = dates::kHolidaySlots;
    DATEPERIOD slots[kSlots + 2];
    std::memset(slots, 0xA5, sizeof slots);
    DATEPERIOD* table = slots + 1;

    const char* p = begin;
    int used = 0;
    for (; p && used < kSlots; ++used) {
        const char* next = dates::ParsePeriod(p, &table[used]);
        if (next && (next <= p || next > end))
            std::abort();
        p = next;
        const DATEPERIOD& e = table[used];
        if (!Plausible(e.from) || !Plausible(e.to))
            std::abort();
        if (Cleared(e.from) && !Cleared(e.to))
            std::abort();
    }
    const unsigned char* guard = reinterpret_cast<const unsigned char*>(slots);
    for (size_t i = 0; i < sizeof(DATEPERIOD); ++i)
        if (guard[i] != 0xA5 || guard[(kSlots + 1) * sizeof(DATEPERIOD) + i] != 0xA5)
            std::abort();

    // The table loader reads the same entries.
    dates::FillHolidayTable(begin);
    if (std::memcmp(dates::HolidayTable, table, used * sizeof(DATEPERIOD)) != 0)
        std::abort();
    return 0;
}
