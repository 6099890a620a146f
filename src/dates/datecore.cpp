// The exported date functions: German date texts, weekdays, moving a date.
#include "dates/datecore.h"

#include "core/decimal.h"

#include <cstdint>
#include <string_view>

namespace dates {
namespace {

// The date that a text without a year takes its year from: taken once, at
// the first call of StringToDate, and kept for the life of the library.
DATEREC   ReferenceDate;
bool      ReferenceTaken;
DateClock ReferenceClock = Today;

constexpr size_t kTextLimit = 14;        // only this much of a date text is read
constexpr int    kCycleDays = 4 * 365 + 1;  // every four years repeat exactly

bool IsSeparator(char c) { return c == '.' || c == ','; }

int Value(std::string_view field) { return ::DecimalValue(field); }

}  // namespace

void SetReferenceClock(DateClock clock)
{
    ReferenceClock = clock ? clock : Today;
    ReferenceTaken = false;
}

void CurrentDate(DATEREC* date)
{
    ReferenceClock(date);
}

}  // namespace dates

using namespace dates;

extern "C" int VOMEX_DATEAPI StringToDate(const char* text, DATEREC* date)
{
    // Values below 0x10000 are resource ordinals and the like, never texts.
    if (reinterpret_cast<uintptr_t>(text) < 0x10000 || !date)
        return 0;
    if (!ReferenceTaken) {
        ReferenceClock(&ReferenceDate);
        ReferenceTaken = true;
    }
    *date = ReferenceDate;

    char copy[kTextLimit + 1];
    size_t length = 0;
    while (length < kTextLimit && text[length]) {
        copy[length] = text[length];
        ++length;
    }
    copy[length] = '\0';
    const std::string_view s(copy, length);

    // Values are checked as read, before they go into the narrow fields: a
    // day of 257 must not pass as day 1.
    int day = 0, month = 0, year = ReferenceDate.year;
    if (s.find_first_of(".,") != std::string_view::npos) {
        std::string_view fields[3];
        int count = 0;
        size_t i = 0;
        while (count < 3) {
            while (i < length && IsSeparator(s[i]))
                ++i;
            if (i == length)
                break;
            const size_t start = i;
            while (i < length && !IsSeparator(s[i]))
                ++i;
            fields[count++] = s.substr(start, i - start);
        }
        if (count < 2)
            return 0;
        day = Value(fields[0]);
        month = Value(fields[1]);
        if (count == 3)
            year = Value(fields[2]);
    } else {
        if (length != 4 && length != 6)
            return 0;
        day = Value(s.substr(0, 2));
        month = Value(s.substr(2, 2));
        if (length == 6)
            year = Value(s.substr(4, 2));
    }

    if (day == 0 && month == 0 && year == 0) {
        *date = DATEREC{};
        return 1;
    }
    if (day < 1 || day > 31 || month < 1 || month > 12)
        return 0;
    // Two-digit years: 0..19 are this century, 20..99 the last one. A negative
    // year is no two-digit year and stays outside the window.
    if (year >= 0 && year < 100)
        year += year < 20 ? 2000 : 1900;
    if (!InYearWindow(year))
        return 0;
    date->year = static_cast<short>(year);
    date->day = static_cast<signed char>(day);
    date->month = static_cast<signed char>(month);
    return 1;
}

extern "C" int VOMEX_DATEAPI DayOfDate(const DATEREC* date)
{
    if (!date)
        return 0;
    return WeekdayOfDayNumber(DayNumber(*date));
}

// Moves by whole months as the calendar does: forwards while the day is past
// the month's end, backwards while it is before the 1st. A day out of range
// on entry is carried the same way (31 February + 1 is 3 March); one moved
// backwards, or by 0, is not. Whole four-year cycles are skipped first, so
// any 32-bit count takes at most about fifty steps; the year wraps as a
// 16-bit value if it leaves the field. A month outside 1..12 on entry counts
// on into the neighbouring years (month 13 of 2019 is January 2020).
extern "C" int VOMEX_DATEAPI AddNDays(DATEREC* date, int n)
{
    if (!date)
        return 0;
    const int entryMonth = date->month;
    const YearMonth folded = FoldMonth(date->year, entryMonth);
    long long year = folded.year;
    int m = folded.month;
    long long t = static_cast<long long>(date->day) + n;
    if (n > 0) {
        if (t > kCycleDays) {
            const long long cycles = (t - 1) / kCycleDays;
            t -= cycles * kCycleDays;
            year += 4 * cycles;
        }
        while (t > MonthLength(m, year)) {
            t -= MonthLength(m, year);
            if (++m > 12) {
                m = 1;
                ++year;
            }
        }
    } else {
        if (t < 1) {
            const long long cycles = -t / kCycleDays;
            t += cycles * kCycleDays;
            year -= 4 * cycles;
        }
        while (t < 1) {
            if (--m < 1) {
                m = 12;
                --year;
            }
            t += MonthLength(m, year);
        }
    }
    // Forwards t ends at most at the month's length or stays day + n (a day
    // below 1 moved on too little); backwards at least 1 and at most day:
    // always within the signed 8-bit field.
    date->day = static_cast<signed char>(t);
    date->month = static_cast<signed char>(m);
    date->year = WrapYear(year);
    return m == entryMonth ? 0 : n;
}
