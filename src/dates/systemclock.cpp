// The current date from the system clock, in UTC.
#include <windows.h>

#include "dates/datecore.h"

void dates::Today(DATEREC* date)
{
    SYSTEMTIME now;
    GetSystemTime(&now);
    date->year = static_cast<short>(now.wYear);
    date->day = static_cast<signed char>(now.wDay);
    date->month = static_cast<signed char>(now.wMonth);
}
