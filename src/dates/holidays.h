// Date lists ("1.1, 1.5, 3.10, 25.12-26.12") and the library's holiday table.
#ifndef VOMEX_DATES_HOLIDAYS_H
#define VOMEX_DATES_HOLIDAYS_H

#include "dates/datecore.h"

namespace dates {

constexpr int kHolidaySlots = 30;
constexpr int kHolidayBuffer = 400;  // the profile value is read into this many bytes
inline constexpr char kDefaultHolidays[] = "1.1, 1.5, 3.10, 25.12-26.12";

// Read by every date control; refilled by LoadHolidays. Zero at load.
extern DATEPERIOD HolidayTable[kHolidaySlots];

// Parses one entry of a NUL-terminated date list into *entry, which is
// cleared first, and returns where the next entry begins, or nullptr when the
// list has ended. An entry is a date ("day.month" or "day.month.year") or two
// dates joined by "-". Invalid dates are cleared: an invalid first date of a
// range leaves the entry empty and the text after the "-" is the next entry;
// an invalid second date leaves a single day. A range followed by a further
// "-" (three or more dates) keeps its first two dates; the rest up to the
// next "," is skipped. The text is only read, never past its terminator.
const char* ParsePeriod(const char* text, DATEPERIOD* entry);

// Parses entries into table[0..capacity) until the list ends or the table is
// full. Every entry read takes one slot, valid or not; the result is the
// number of slots used.
int ParseDateList(const char* text, DATEPERIOD* table, int capacity);

// Clears HolidayTable and fills it from a date list.
void FillHolidayTable(const char* text);

}  // namespace dates

// Reads the holiday list from WIN.INI (section "Pelzo", key "FreiTage"),
// writing the default list there when the key is missing or empty, and fills
// HolidayTable. Returns 1. Windows only.
int LoadHolidays();

#endif
