// Parsing date lists into DATEPERIOD entries.
#include "dates/holidays.h"

#include <climits>
#include <cstring>
#include <string_view>

#include "core/decimal.h"

namespace dates {

DATEPERIOD HolidayTable[kHolidaySlots];

namespace {

enum class Terminator { End, Comma, Dash };

struct DateRead {
    bool present;       // false: no "." left, the list has ended
    bool valid;
    Terminator terminator;
    const char* at;     // the terminating "-" or ",", or the text's NUL
};

int Value(const char* begin, const char* end)
{
    return ::DecimalValue(std::string_view(begin, static_cast<size_t>(end - begin)));
}

Terminator Kind(char c)
{
    return c == '-' ? Terminator::Dash : c == ',' ? Terminator::Comma : Terminator::End;
}

const char* Find(const char* p, const char* stops)
{
    while (*p && !std::strchr(stops, *p))
        ++p;
    return p;
}

// One date from p: the day is everything before the next "." (commas
// included, so a word without "." is swallowed), the month runs to the next
// ".", "-" or ",", and after a "." the year to the next "-" or ",".
DateRead ReadDate(const char* p, DATEREC* date)
{
    const char* dot = std::strchr(p, '.');
    if (!dot)
        return {false, false, Terminator::End, nullptr};
    const int day = Value(p, dot);
    const char* monthStart = dot + 1;
    const char* end = Find(monthStart, ".-,");
    const int month = Value(monthStart, end);
    const bool hasYear = *end == '.';
    int year = 0;
    if (hasYear) {
        const char* yearStart = end + 1;
        end = Find(yearStart, "-,");
        year = Value(yearStart, end);
        if (year < 100)
            year += 1900;
    }

    // A day is only compared with its month when the year is known; one
    // that the record cannot hold is refused in any case.
    bool valid = month >= 1 && month <= 12 && day >= SCHAR_MIN && day <= SCHAR_MAX;
    if (valid && hasYear)
        valid = InYearWindow(year) && day <= MonthLength(month, year);
    if (valid) {
        date->year = static_cast<short>(year);
        date->day = static_cast<signed char>(day);
        date->month = static_cast<signed char>(month);
    } else {
        *date = DATEREC{};
    }
    return {true, valid, Kind(*end), end};
}

}  // namespace

const char* ParsePeriod(const char* text, DATEPERIOD* entry)
{
    if (!text || !entry)
        return nullptr;
    *entry = DATEPERIOD{};
    const DateRead from = ReadDate(text, &entry->from);
    if (!from.present || from.terminator == Terminator::End)
        return nullptr;
    if (from.terminator == Terminator::Comma || !from.valid)
        return from.at + 1;

    const DateRead to = ReadDate(from.at + 1, &entry->to);
    if (!to.present || to.terminator == Terminator::End)
        return nullptr;
    if (to.terminator == Terminator::Comma)
        return to.at + 1;
    const char* comma = std::strchr(to.at + 1, ',');
    return comma ? comma + 1 : nullptr;
}

int ParseDateList(const char* text, DATEPERIOD* table, int capacity)
{
    int used = 0;
    for (const char* p = text; p && used < capacity; ++used)
        p = ParsePeriod(p, &table[used]);
    return used;
}

void FillHolidayTable(const char* text)
{
    std::memset(HolidayTable, 0, sizeof HolidayTable);
    ParseDateList(text, HolidayTable, kHolidaySlots);
}

}  // namespace dates
