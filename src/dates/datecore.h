// Date records, day numbers, weekdays and German date texts. No window code:
// this compiles into the DLL and natively for the tests and fuzzers.
#ifndef VOMEX_DATES_DATECORE_H
#define VOMEX_DATES_DATECORE_H

#include <cstddef>

// The records of the public header, without its Windows part.
#ifdef VOMEX_RECORDS_ONLY
#include "vomex32.h"
#else
#define VOMEX_RECORDS_ONLY
#include "vomex32.h"
#undef VOMEX_RECORDS_ONLY
#endif

// Applications pass these records by pointer: the layout is part of the
// binary interface.
static_assert(sizeof(DATEREC) == 4, "DATEREC is 4 bytes");
static_assert(offsetof(DATEREC, year) == 0 && offsetof(DATEREC, day) == 2 &&
              offsetof(DATEREC, month) == 3, "DATEREC field offsets");
static_assert(sizeof(DATEPERIOD) == 8 && offsetof(DATEPERIOD, from) == 0 &&
              offsetof(DATEPERIOD, to) == 4, "DATEPERIOD layout");

// The exported functions use the platform's API calling convention in the
// DLL; natively there is only one convention.
#ifdef _WIN32
#define VOMEX_DATEAPI __stdcall
#else
#define VOMEX_DATEAPI
#endif

extern "C" {
// Parses a German date text ("24.12.1999", "24,12,99", "24.12", "2412",
// "241299", "0.0.0"). 1 = a date in the year window or the all-zero record,
// 0 = rejected. Text pointers below 0x10000 and a null record give 0.
int VOMEX_DATEAPI StringToDate(const char* text, DATEREC* date);
// Weekday of the record: 0 = Monday .. 6 = Sunday (0 for a null pointer).
int VOMEX_DATEAPI DayOfDate(const DATEREC* date);
// Moves the record by n days; 0 when its month number stays the same, else n.
int VOMEX_DATEAPI AddNDays(DATEREC* date, int n);
}

namespace dates {

// Years that the date texts, the holiday list and the date control accept:
// the one home of the window, both ends included. The leap rule below has no
// century rule, so the window stops before 2100, the first year it gets wrong.
constexpr int kFirstYear = 1920;
constexpr int kLastYear  = 2099;

constexpr bool InYearWindow(int year) { return year >= kFirstYear && year <= kLastYear; }

// Equal records: all four bytes alike.
constexpr bool SameDate(const DATEREC& a, const DATEREC& b)
{
    return a.year == b.year && a.day == b.day && a.month == b.month;
}

// Every year divisible by 4 is a leap year; there is no century rule.
constexpr bool IsLeapYear(long long year) { return year % 4 == 0; }

// Indexed by month 1..12 (and by weekday 0..6); entry 0 of the month tables
// is unused. Texts are Windows-1252.
inline constexpr int DaysInMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr int DaysBeforeMonth[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
inline constexpr const char* MonthNames[13] = {
    "",       "Januar",    "Februar", "M\xE4rz",    "April",    "Mai",     "Juni",
    "Juli",   "August",    "September", "Oktober",  "November", "Dezember"};
inline constexpr const char* WeekdayAbbrevs[7] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

constexpr long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
constexpr long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }

// A month number outside 1..12 counted on into the neighbouring years:
// month 13 of 2019 is January 2020, month 0 of 2020 December 2019.
struct YearMonth {
    long long year;
    int month;  // 1..12
};
constexpr YearMonth FoldMonth(long long year, int month)
{
    const long long carry = FloorDiv(month - 1LL, 12);
    return YearMonth{year + carry, static_cast<int>(month - 12 * carry)};
}

// Length of month 1..12, with 29 days for February of a leap year.
constexpr int MonthLength(int month, long long year)
{
    return DaysInMonth[month] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

// Days since 31 December 1919 (1 January 1920 is day 1). Before 1920 the
// count goes on below 0 without a gap; days beyond the month's length carry
// into the next month (31 April is 1 May), and months outside 1..12 into the
// neighbouring years. Exact for years within a few million of 1920.
constexpr int DayNumber(long long year, int month, int day)
{
    const YearMonth folded = FoldMonth(year, month);
    year = folded.year;
    month = folded.month;
    const long long y = year - 1920;
    return static_cast<int>(y * 365 + FloorDiv(y + 3, 4) + DaysBeforeMonth[month] +
                            (month >= 3 && IsLeapYear(year) ? 1 : 0) + day);
}

constexpr int DayNumber(const DATEREC& date) { return DayNumber(date.year, date.month, date.day); }

// 0 = Monday .. 6 = Sunday; day 1 was a Thursday.
constexpr int WeekdayOfDayNumber(int dayNumber) { return static_cast<int>(FloorMod(dayNumber + 2LL, 7)); }

constexpr int Weekday(int day, int month, int year) { return WeekdayOfDayNumber(DayNumber(year, month, day)); }

static_assert(DayNumber(1920, 1, 1) == 1 && DayNumber(2020, 1, 1) == 36526 &&
              DayNumber(2020, 12, 31) == 36891 && DayNumber(1919, 12, 31) == 0 &&
              DayNumber(kLastYear, 12, 31) == 65745, "day count");
static_assert(Weekday(1, 1, 1920) == 3 && Weekday(31, 12, 1919) == 2, "weekdays");

// A year that has left the 16-bit field wraps round as a 16-bit value, which
// keeps it a leap year or not (65536 is divisible by 4).
constexpr short WrapYear(long long year)
{
    const long long v = FloorMod(year, 65536);
    return static_cast<short>(v >= 32768 ? v - 65536 : v);
}

// The current date in UTC.
void Today(DATEREC* date);

// The clock that StringToDate takes its reference date from. Setting it
// forgets the reference taken so far: the next call takes a new one from
// this clock. nullptr means Today. Tests use it for a fixed reference year.
using DateClock = void (*)(DATEREC* date);
void SetReferenceClock(DateClock clock);

// Today by that clock, read anew at every call: the date controls' today
// (their first date, the T key, the framed cell).
void CurrentDate(DATEREC* date);

}  // namespace dates

#endif
