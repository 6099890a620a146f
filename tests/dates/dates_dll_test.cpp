// The exported date functions of vomex32.dll, called as applications call
// them: through the import library and through GetProcAddress.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <string>

#include "vomex32.h"
#include "support/daterecords.h"

namespace {

using StringToDateFn = int(WINAPI*)(LPCSTR, LPDATEREC);
using DayOfDateFn = int(WINAPI*)(const DATEREC*);
using AddNDaysFn = int(WINAPI*)(LPDATEREC, int);

// GetModuleHandleA finds the DLL only if it is already loaded and takes no reference, so the
// handle must not be freed.
HMODULE Library() { return GetModuleHandleA("vomex32.dll"); }

// An export looked up by ordinal, with its real type.
template <typename Fn>
Fn ByOrdinal(int ordinal)
{
    // MAKEINTRESOURCEA carries the ordinal in the low word of a pointer, which GetProcAddress
    // reads as an ordinal and not as a name. An unknown ordinal gives null, so tests assert the
    // pointer before calling it.
    FARPROC proc = GetProcAddress(Library(), MAKEINTRESOURCEA(ordinal));
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

using testbed::D;
using testbed::Show;

TEST(DateExports, AtTheirOrdinalsUnderPlainNames)
{
    ASSERT_NE(Library(), nullptr);
    const struct { const char* name; int ordinal; } exports[] = {
        {"StringToDate", 13}, {"DayOfDate", 14}, {"AddNDays", 15}};
    for (const auto& e : exports) {
        SCOPED_TRACE(e.name);
        FARPROC byName = GetProcAddress(Library(), e.name);
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(byName, GetProcAddress(Library(), MAKEINTRESOURCEA(e.ordinal)));
    }
}

TEST(DateExports, StringToDateThroughTheImportLibraryAndByOrdinal)
{
    const auto byOrdinal = ByOrdinal<StringToDateFn>(13);
    ASSERT_NE(byOrdinal, nullptr);
    // Two-digit years from 20 belong to the 1900s and lower ones to the 2000s: "1.1.20" is 1920,
    // "1.1.19" is 2019. Four-digit years must lie in 1920 to 2099. An accepted day need not exist:
    // 31.2.2000 passes, 32.1.2000 does not.
    const struct { const char* text; int result; DATEREC date; } cases[] = {
        {"24.12.1999", 1, D(24, 12, 1999)}, {"24,12,99", 1, D(24, 12, 1999)},
        {"241299", 1, D(24, 12, 1999)},     {"1.1.20", 1, D(1, 1, 1920)},
        {"1.1.19", 1, D(1, 1, 2019)},       {"31.2.2000", 1, D(31, 2, 2000)},
        {"1..2.2000", 1, D(1, 2, 2000)},    {"0.0.0", 1, D(0, 0, 0)},
        {"000000", 1, D(0, 0, 0)},          {"01.01.000019995", 1, D(1, 1, 1999)},
        {"24121999", 0, {}},                {"24-12-1999", 0, {}},
        {"1.1.2100", 0, {}},                {"1.1.1919", 0, {}},
        {"1.1.2021", 1, D(1, 1, 2021)},     {"31.12.2099", 1, D(31, 12, 2099)},
        {"29.2.2024", 1, D(29, 2, 2024)},   {"29.2.2100", 0, {}},
        {"32.1.2000", 0, {}},               {"1.13.2000", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Separate records, so that one call's output cannot hide a failure of the other.
        DATEREC a{}, b{};
        EXPECT_EQ(StringToDate(c.text, &a), c.result);
        EXPECT_EQ(byOrdinal(c.text, &b), c.result);
        // For refused texts only the result is checked, so the date in those rows is a filler.
        if (c.result) {
            EXPECT_EQ(Show(a), Show(c.date));
            EXPECT_EQ(Show(b), Show(c.date));
        }
    }
}

TEST(DateExports, StringToDateRejectsBadPointers)
{
    DATEREC d = D(9, 9, 1999);
    EXPECT_EQ(StringToDate(nullptr, &d), 0);
    // Values up to 0xFFFF are integer resource ids and not addresses, so they must be refused
    // without being read as text.
    EXPECT_EQ(StringToDate(MAKEINTRESOURCEA(42), &d), 0);
    EXPECT_EQ(StringToDate(reinterpret_cast<LPCSTR>(0xFFFF), &d), 0);
    // The three refused calls must leave the record as it was.
    EXPECT_EQ(Show(d), Show(D(9, 9, 1999)));
    EXPECT_EQ(StringToDate("24.12.1999", nullptr), 0);
}

TEST(DateExports, TextWithoutYearTakesTheCurrentUtcYear)
{
    SYSTEMTIME before, after;
    // The clock is read on both sides of the call, so a year that turns in between still passes.
    GetSystemTime(&before);
    DATEREC d{};
    const int r = StringToDate("24.12", &d);
    GetSystemTime(&after);
    EXPECT_TRUE(d.year == before.wYear || d.year == after.wYear) << d.year;
    // The current year is filled in even when it lies outside 1920 to 2099 and the result is 0.
    EXPECT_EQ(r, d.year >= 1920 && d.year <= 2099 ? 1 : 0);
}

TEST(DateExports, DayOfDateAndAddNDays)
{
    const auto dayOf = ByOrdinal<DayOfDateFn>(14);
    const auto add = ByOrdinal<AddNDaysFn>(15);
    ASSERT_NE(dayOf, nullptr);
    ASSERT_NE(add, nullptr);
    // Weekdays count from Monday as 0: 29.12.1919 was a Monday. Dates just before 1920 work too.
    const struct { DATEREC date; int weekday; } days[] = {
        {D(1, 1, 1920), 3}, {D(29, 2, 2000), 1}, {D(31, 12, 2020), 3},
        {D(31, 12, 1919), 2}, {D(29, 12, 1919), 0}, {D(24, 12, 1999), 4},
        {D(1, 1, 2021), 4},   {D(31, 12, 2099), 3},
    };
    for (const auto& c : days) {
        EXPECT_EQ(DayOfDate(&c.date), c.weekday) << Show(c.date);
        EXPECT_EQ(dayOf(&c.date), c.weekday) << Show(c.date);
    }

    // The result is the count when the month number changes, otherwise 0. So 5.3.2019 plus 365
    // gives 0, although the year changes. 31.2.2000 counts as 2 March, and one day more is 3
    // March.
    const struct { DATEREC from; int n; DATEREC to; int result; } moves[] = {
        {D(28, 2, 2000), 1, D(29, 2, 2000), 0},    {D(29, 2, 2000), 1, D(1, 3, 2000), 1},
        {D(1, 3, 2000), -1, D(29, 2, 2000), -1},   {D(1, 2, 2000), -1, D(31, 1, 2000), -1},
        {D(31, 1, 2000), 29, D(29, 2, 2000), 29},  {D(31, 12, 2019), 1, D(1, 1, 2020), 1},
        {D(5, 3, 2019), 365, D(4, 3, 2020), 0},    {D(31, 2, 2000), 1, D(3, 3, 2000), 1},
        {D(1, 1, 1920), -1, D(31, 12, 1919), -1},  {D(7, 7, 2007), 0, D(7, 7, 2007), 0},
        {D(31, 12, 2020), 1, D(1, 1, 2021), 1},    {D(31, 12, 2099), 1, D(1, 1, 2100), 1},
    };
    for (const auto& c : moves) {
        SCOPED_TRACE(Show(c.from) + " + " + std::to_string(c.n));
        // AddNDays changes its record in place, so each call needs a fresh copy.
        DATEREC a = c.from, b = c.from;
        EXPECT_EQ(AddNDays(&a, c.n), c.result);
        EXPECT_EQ(add(&b, c.n), c.result);
        EXPECT_EQ(Show(a), Show(c.to));
        EXPECT_EQ(Show(b), Show(c.to));
    }
}

TEST(DateExports, AddNDaysWithTheLargestCounts)
{
    // 5,881,489 years on, the year has wrapped round in its 16 bits.
    DATEREC d = D(1, 1, 2000);
    EXPECT_EQ(AddNDays(&d, INT_MAX), INT_MAX);
    // At 365.25 days a year the count leads to year 5,881,489; less 90 times 65,536 that is
    // -16751.
    EXPECT_EQ(Show(d), Show(D(17, 10, -16751)));
    d = D(1, 1, 2000);
    EXPECT_EQ(AddNDays(&d, INT_MIN), INT_MIN);
    // Backwards the year is -5,877,490, and adding 90 times 65,536 gives 20750.
    EXPECT_EQ(Show(d), Show(D(16, 3, 20750)));
}

}  // namespace
