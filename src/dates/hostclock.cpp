// The current date in UTC for the native builds of the date code.
#include <ctime>

#include "dates/datecore.h"

void dates::Today(DATEREC* date)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    date->year = static_cast<short>(utc.tm_year + 1900);
    date->day = static_cast<signed char>(utc.tm_mday);
    date->month = static_cast<signed char>(utc.tm_mon + 1);
}
