// Month pages built from parsed date lists: the first bytes choose the
// selected date, the point and the geometry of a hit test, the rest is a
// date list. Marks keep to their bits, hit tests to the page.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "dates/holidays.h"
#include "dates/monthpage.h"

namespace {

constexpr unsigned short kKnownBits = dates::CM_BARRIGHT | dates::CM_BARLEFT | dates::CM_BARRIGHT2 |
                                      dates::CM_BARLEFT2 | dates::CM_HOLIDAYBAR | dates::CM_REDDAY |
                                      dates::CM_SELECTED | dates::CM_INMONTH;

int32_t Take32(const uint8_t*& data, size_t& size)
{
    uint32_t v = 0;
    for (int i = 0; i < 4 && size; ++i, --size)
        v = v << 8 | *data++;
    return static_cast<int32_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const int32_t pick = Take32(data, size);
    const int32_t x = Take32(data, size), y = Take32(data, size);
    const int32_t left = Take32(data, size), top = Take32(data, size);
    const int32_t cellSize = Take32(data, size);

    // Mostly inside the year window (1920 to 2099) or just beyond its ends,
    // sometimes anywhere the record goes.
    DATEREC selected;
    selected.month = static_cast<signed char>(1 + (pick & 0xFF) % 12);
    selected.day = static_cast<signed char>(1 + ((pick >> 8) & 0xFF) % 31);
    const int yearBits = (pick >> 16) & 0xFFFF;
    selected.year = static_cast<short>(yearBits & 0x8000 ? yearBits - 0x10000 : 1915 + yearBits % 190);
    // The leading week of January -32768 lies in a year the record cannot
    // hold: it wraps to December 32767, whose weekdays differ.
    if (selected.year == -32768 && selected.month == 1)
        selected.year = -32767;

    std::unique_ptr<char[]> text(new char[size + 1]);
    std::memcpy(text.get(), data, size);
    text[size] = '\0';
    DATEPERIOD entries[64] = {};
    const int count = dates::ParseDateList(text.get(), entries, 64);

    unsigned short marks[dates::kPageCells];
    dates::BuildMarks(selected, marks, entries, count, dates::MarkMode::Holidays);
    const DATEREC start = dates::GridStart(selected);
    if (DayOfDate(&start) != 0)
        std::abort();
    for (int k = 0; k < count; ++k) {
        const DATEPERIOD& e = entries[k];
        int index;
        const bool single = e.to.day == 0 || e.to.month == 0;
        if (e.from.day != 0 && single && dates::CellOfDate(start, e.from, &index) &&
            !(marks[index] & dates::CM_REDDAY))
            std::abort();
    }
    dates::BuildMarks(selected, marks, entries, count, dates::MarkMode::Periods);

    DATEREC cells[dates::kPageCells];
    DATEREC d = start;
    for (int i = 0; i < dates::kPageCells; ++i, AddNDays(&d, 1)) {
        cells[i] = d;
        if (marks[i] & ~kKnownBits)
            std::abort();
        if (i % 7 >= 5 && !(marks[i] & dates::CM_REDDAY))
            std::abort();
        if (((marks[i] & dates::CM_INMONTH) != 0) != (d.month == selected.month))
            std::abort();
    }

    const dates::PageGeometry page{left, top, static_cast<int16_t>(cellSize), cellSize >> 16};
    DATEREC hit;
    bool changes;
    if (dates::DateAtPoint(selected, x, y, page, &hit, &changes)) {
        bool found = false;
        for (const DATEREC& c : cells)
            found |= std::memcmp(&c, &hit, sizeof c) == 0;
        if (!found || changes != (hit.month != selected.month || hit.year != selected.year))
            std::abort();
    }
    return 0;
}
