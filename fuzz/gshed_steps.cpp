// The date control's date steps driven by arbitrary input: the first bytes
// choose a date the control can hold (any year, as the day keys reach), the
// rest are keys and box choices. The date stays a date of its month, the
// month and year keys and the boxes keep it in the year window (1920 to
// 2099) once it is there, the texts fit their buffers and the cell geometry
// stays on the grid.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dates/gshedkeys.h"
#include "dates/gshedlayout.h"

namespace {

constexpr unsigned kKeys[] = {
    dates::kKeySpace, dates::kKeyPageUp, dates::kKeyPageDown, dates::kKeyEnd, dates::kKeyHome, dates::kKeyLeft,
    dates::kKeyUp,    dates::kKeyRight,  dates::kKeyDown,     dates::kKeyJ,   dates::kKeyM,    dates::kKeyT,
};

void Check(bool holds)
{
    if (!holds)
        std::abort();
}

void CheckDate(const DATEREC& d)
{
    Check(d.month >= 1 && d.month <= 12);
    Check(d.day >= 1 && d.day <= dates::MonthLength(d.month, d.year));
}

bool InWindow(const DATEREC& d) { return d.year >= 1920 && d.year <= 2099; }

// Only the day keys (the arrows) may take the date out of the window; today
// lies inside it.
bool MayLeaveTheWindow(unsigned key)
{
    return key == dates::kKeyLeft || key == dates::kKeyUp || key == dates::kKeyRight || key == dates::kKeyDown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 12)
        return 0;
    DATEREC d;
    std::memcpy(&d.year, data, 2);
    d.month = static_cast<signed char>(1 + data[2] % 12);
    d.day = static_cast<signed char>(1 + data[3] % dates::MonthLength(d.month, d.year));
    const DATEREC today{static_cast<short>(1920 + data[4] % 180), static_cast<signed char>(1 + data[5] % 28),
                        static_cast<signed char>(1 + data[6] % 12)};
    dates::GshedMetrics m{};
    m.width = data[7] * 3;
    m.height = data[8] * 3;
    m.boxLeft = 2 + data[9] % 20;
    m.charHeight = data[10] % 40;
    m.boxHeight = data[11] % 60;
    data += 12;
    size -= 12;

    const dates::CalendarLayout layout = dates::LayoutCalendar(m);
    Check(layout.cellWidth >= 0 && layout.cellHeight >= 0);
    if (layout.drawCells)
        for (int i = 0; i < 42; ++i) {
            const dates::PixelRect r = dates::CellRect(layout, i);
            Check(r.left < r.right && r.top < r.bottom);
        }

    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        const DATEREC before = d;
        if (b >= 0xF0 && i + 1 < size) {
            // Year items -1 .. 254: none, the 180 years, and items past the list.
            const int yearItem = (b & 0x0F) * 16 + (data[i + 1] >> 4) - 1;
            dates::ChooseFromBoxes(&d, (data[i + 1] & 0x0F) % 14 - 1, yearItem);
            Check(d.year == (yearItem >= 0 && yearItem < 180 ? 1920 + yearItem : before.year));
            ++i;
        } else {
            const unsigned key = kKeys[b % (sizeof kKeys / sizeof kKeys[0])];
            dates::StepByKey(&d, key, today);
            Check(!InWindow(before) || InWindow(d) || MayLeaveTheWindow(key));
        }
        CheckDate(d);
        char text[11], header[18];
        Check(dates::FormatDateText(d, text, sizeof text) < static_cast<int>(sizeof text));
        Check(dates::FormatHeaderText(d, header, sizeof header) < static_cast<int>(sizeof header));
        Check(std::strlen(text) < sizeof text && std::strlen(header) < sizeof header);
    }
    return 0;
}
