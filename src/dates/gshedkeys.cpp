// Date steps and date texts of the date control.
#include "dates/gshedkeys.h"

#include <cstdio>

namespace dates {
namespace {

// Pure date arithmetic and formatting for the date control, with no window calls and no state kept
// between calls. StepByKey changes the caller's date in place and returns a KeyStep, by which the
// window procedure beeps, rebuilds the page or notifies the parent. Month and year steps and box
// choices end in LimitDay.
KeyStep Moved(bool changed, bool beep = false) { return KeyStep{KeyAction::Moved, beep, changed}; }

}  // namespace

bool IsControlDate(const DATEREC& d)
{
    // The month test comes first, so MonthLength is asked only about months 1 to 12.
    return d.month >= 1 && d.month <= 12 && InYearWindow(d.year) && d.day >= 1 &&
           d.day <= MonthLength(d.month, d.year);
}

void LimitDay(DATEREC* date)
{
    if (date->month < 1 || date->month > 12)
        return;
    const int length = MonthLength(date->month, date->year);
    if (date->day > length)
        date->day = static_cast<signed char>(length);
}

KeyStep StepByKey(DATEREC* date, unsigned key, const DATEREC& today)
{
    switch (key) {
    case kKeySpace:
        return KeyStep{KeyAction::Chosen, false, false};
    case kKeyJ:
        return KeyStep{KeyAction::FocusYearBox, false, false};
    case kKeyM:
        return KeyStep{KeyAction::FocusMonthBox, false, false};
    case kKeyPageUp: {
        // The page is rebuilt even when the window's end holds the month.
        bool beep = false;
        if (date->month < 12) {
            ++date->month;
        } else if (date->year >= kLastYear) {
            beep = true;
        } else {
            date->month = 1;
            ++date->year;
        }
        // A shortened day is not remembered: from 31.1.2023 Page Up gives 28.2., and Page Down
        // then gives 28.1.
        LimitDay(date);
        return Moved(true, beep);
    }
    case kKeyPageDown: {
        bool beep = false;
        if (date->month > 1) {
            --date->month;
        } else if (date->year <= kFirstYear) {
            beep = true;
        } else {
            date->month = 12;
            --date->year;
        }
        LimitDay(date);
        return Moved(true, beep);
    }
    case kKeyEnd:
        if (date->year <= kFirstYear)
            return Moved(false, true);
        --date->year;
        LimitDay(date);
        return Moved(true);
    case kKeyHome:
        if (date->year >= kLastYear)
            return Moved(false, true);
        ++date->year;
        LimitDay(date);
        return Moved(true);
    case kKeyLeft:
        // A nonzero result is passed on as a page change; on zero the caller compares the days
        // itself.
        return Moved(AddNDays(date, -1) != 0);
    case kKeyUp:
        return Moved(AddNDays(date, -7) != 0);
    case kKeyRight:
        return Moved(AddNDays(date, 1) != 0);
    case kKeyDown:
        return Moved(AddNDays(date, 7) != 0);
    case kKeyT:
        *date = today;
        return Moved(true);
    }
    return KeyStep{KeyAction::Ignored, false, false};
}

void ChooseFromBoxes(DATEREC* date, int monthItem, int yearItem)
{
    if (yearItem >= 0 && yearItem <= kLastYear - kFirstYear)
        date->year = static_cast<short>(kFirstYear + yearItem);
    if (monthItem >= 0 && monthItem < 12)
        date->month = static_cast<signed char>(monthItem + 1);
    // Must follow both assignments, since February's length depends on the year: 31.1.2023 with
    // month item 1 becomes 28.2.2023.
    LimitDay(date);
}

int FormatDateText(const DATEREC& d, char* buffer, size_t size)
{
    const int n = std::snprintf(buffer, size, "%2d.%2d.%4d", d.day, d.month, d.year);
    // snprintf returns the length the whole text needs, so a cut text reports size - 1, the
    // characters really stored.
    return n < 0 ? 0 : (static_cast<size_t>(n) < size ? n : static_cast<int>(size ? size - 1 : 0));
}

int FormatHeaderText(const DATEREC& d, char* buffer, size_t size)
{
    const int n = std::snprintf(buffer, size, "    %s %2d.%2d.%4d", WeekdayAbbrevs[DayOfDate(&d)],
                                d.day, d.month, d.year);
    return n < 0 ? 0 : (static_cast<size_t>(n) < size ? n : static_cast<int>(size ? size - 1 : 0));
}

const char* DayText(int day)
{
    static const char kTexts[] =
        "   1 2 3 4 5 6 7 8 910111213141516171819202122232425262728293031";
    if (day < 1 || day > 31)
        return "  ";
    // Day d starts at offset 2 * d: 9 at 18, 10 at 20. The two leading blanks fill the place of
    // day 0.
    return kTexts + 2 * day;
}

}  // namespace dates
