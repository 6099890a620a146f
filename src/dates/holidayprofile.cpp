// The holiday list in the user's WIN.INI.
#include <windows.h>

#include <cstring>

#include "dates/holidays.h"

int LoadHolidays()
{
    char list[dates::kHolidayBuffer];
    // A key that is missing or empty gets the default, so the user finds a
    // line to edit.
    if (GetProfileStringA("Pelzo", "FreiTage", "", list, sizeof list) == 0) {
        std::memcpy(list, dates::kDefaultHolidays, sizeof dates::kDefaultHolidays);
        WriteProfileStringA("Pelzo", "FreiTage", list);
    }
    dates::FillHolidayTable(list);
    return 1;
}
