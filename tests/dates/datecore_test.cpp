// Date records, day numbers, weekdays, date texts and moving dates.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "dates/datecore.h"
#include "support/daterecords.h"

namespace {

using dates::DayNumber;
using dates::DaysBeforeMonth;
using dates::DaysInMonth;
using dates::MonthNames;
using dates::WeekdayAbbrevs;

using testbed::D;
using testbed::Show;
using testbed::Same;

// Days of the proleptic Gregorian calendar since 1 January 1970, as an
// independent reference: from 1901 to 2099 it agrees with the library's
// leap rule.
long long CivilDays(long long y, int m, int d)
{
    // The year is made to begin in March, so the leap day comes last in it and needs no case of
    // its own. January and February count with the year before: 1 January 1970 is handled as part
    // of 1969.
    y -= m <= 2;
    // Division truncates towards zero, so 399 is taken off first to round negative years down.
    // Year -1 gives era -1 and place 399 in it; without this it would be era 0 with a negative
    // rest.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // Days since 1 March. 1 March itself gives (153 * 0 + 2) / 5 = 0, and 1 January gives (153 *
    // 10 + 2) / 5 = 306.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 moves the zero from 1 March of year 0 to 1 January
    // 1970. For that day the sum is 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// ------------------------------------------------------------------ layout

TEST(DateRecord, FourBytesYearDayMonthLittleEndian)
{
    // 2020 is 0x07E4, so a little-endian year puts 0xE4 first. The record is copied into bytes to
    // check its order in memory, which comparing fields would not show.
    const DATEREC d = D(5, 3, 2020);
    unsigned char bytes[4];
    std::memcpy(bytes, &d, 4);
    EXPECT_EQ(bytes[0], 0xE4);
    EXPECT_EQ(bytes[1], 0x07);
    EXPECT_EQ(bytes[2], 5);
    EXPECT_EQ(bytes[3], 3);
    // The second record must follow the first without a gap: byte 2 is the first date's day and
    // byte 7, which is 4 + 3, is the second date's month.
    const DATEPERIOD p{D(1, 2, 1999), D(3, 4, 2000)};
    unsigned char pb[8];
    std::memcpy(pb, &p, 8);
    EXPECT_EQ(pb[2], 1);
    EXPECT_EQ(pb[7], 4);
}

// Month tables are indexed from 1 to 12, while weekdays run from 0 for Monday to 6 for Sunday.
TEST(DateTables, MonthLengthsNamesAndWeekdays)
{
    int sum = 0;
    for (int m = 1; m <= 12; ++m) {
        // At this point the sum holds the months before m: 0 for January, 31 for February, 59 for
        // March. The comparison therefore has to come before the addition.
        EXPECT_EQ(DaysBeforeMonth[m], sum) << m;
        sum += DaysInMonth[m];
    }
    EXPECT_EQ(sum, 365);
    EXPECT_STREQ(MonthNames[1], "Januar");
    EXPECT_STREQ(MonthNames[3], "M\xE4rz");
    // Where char is signed, the byte 0xE4 reads as -28 and would not equal 0xE4, hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(MonthNames[3][1]), 0xE4);
    EXPECT_STREQ(MonthNames[12], "Dezember");
    EXPECT_STREQ(WeekdayAbbrevs[0], "Mo");
    EXPECT_STREQ(WeekdayAbbrevs[6], "So");
    // The table adds up to 365 days, so the leap day has to come from MonthLength, which looks at
    // the year as well.
    EXPECT_EQ(dates::MonthLength(2, 2000), 29);
    EXPECT_EQ(dates::MonthLength(2, 1900), 29);  // no century rule
    EXPECT_EQ(dates::MonthLength(2, 2019), 28);
}

// ------------------------------------------------------------- StringToDate

// The reference date comes from this clock in the tests.
DATEREC g_clockDate;
// Shows when the library asks for the reference date and how often. SetReference puts it back to
// zero.
int ClockCalls;
// Installed as the library's clock. It reads g_clockDate at the time of the call, so a test can
// move the clock without installing it again.
void FixedClock(DATEREC* d)
{
    *d = g_clockDate;
    ++ClockCalls;
}

// Gives each test a reference year of 2019 unless the test calls SetReference again before its
// first StringToDate.
class StringToDateTest : public ::testing::Test {
protected:
    // The library keeps a reference date once it has taken one, so tests sharing a process rely on
    // installing a clock to make the next text without a year ask again.
    void SetReference(int year)
    {
        // Date and counter are set before the clock goes in, so a call to it cannot find the
        // previous test's values.
        g_clockDate = D(15, 6, year);
        ClockCalls = 0;
        dates::SetReferenceClock(FixedClock);
    }
    void SetUp() override { SetReference(2019); }
    // Takes FixedClock out again, so it does not stay installed for tests outside this fixture.
    void TearDown() override { dates::SetReferenceClock(nullptr); }
};

// One text with the outcome wanted from StringToDate. In rows with result 0 the three date numbers
// are fillers that no check reads; an accepted all-zero date really expects zeros.
struct TextCase {
    const char* text;
    int result;
    int day, month, year;  // expected record when accepted
};

// With a reference year of 2019.
const TextCase kTextCases[] = {
    // separator forms
    {"24.12.1999", 1, 24, 12, 1999},
    {"24,12,1999", 1, 24, 12, 1999},
    {"24.12,1999", 1, 24, 12, 1999},
    {"1..2.2000", 1, 1, 2, 2000},
    {"1.,.2.2000", 1, 1, 2, 2000},
    {"..24.12.1999", 1, 24, 12, 1999},
    {" 24. 12. 1999", 1, 24, 12, 1999},
    {"+24.+12.+1999", 1, 24, 12, 1999},
    {"24x.12y.1999z", 1, 24, 12, 1999},
    {"24.12.1999.7", 1, 24, 12, 1999},
    {"24.12", 1, 24, 12, 2019},
    {"24.12.", 1, 24, 12, 2019},
    {"24,12", 1, 24, 12, 2019},
    {"24.", 0, 0, 0, 0},
    {".24", 0, 0, 0, 0},
    {".", 0, 0, 0, 0},
    {"", 0, 0, 0, 0},
    {"24.x.1999", 0, 0, 0, 0},
    // digit forms
    {"2412", 1, 24, 12, 2019},
    {"241299", 1, 24, 12, 1999},
    {"010120", 1, 1, 1, 1920},
    {"010119", 1, 1, 1, 2019},
    {" 11299", 1, 1, 12, 1999},
    {"24121999", 0, 0, 0, 0},
    {"24-12-1999", 0, 0, 0, 0},
    {"24122", 0, 0, 0, 0},
    {"241", 0, 0, 0, 0},
    {"24", 0, 0, 0, 0},
    {"xx1299", 0, 0, 0, 0},
    // the all-zero record
    {"0.0.0", 1, 0, 0, 0},
    {"0,0,0", 1, 0, 0, 0},
    {"00.00.0000", 1, 0, 0, 0},
    {"000000", 1, 0, 0, 0},
    {"0.0", 0, 0, 0, 0},
    {"0000", 0, 0, 0, 0},
    {"0.0.1999", 0, 0, 0, 0},
    // day and month ranges; the day is not compared with the month
    {"31.2.2000", 1, 31, 2, 2000},
    {"31.4.2020", 1, 31, 4, 2020},
    {"0.12.1999", 0, 0, 0, 0},
    {"32.12.1999", 0, 0, 0, 0},
    {"-1.12.1999", 0, 0, 0, 0},
    {"1.0.2000", 0, 0, 0, 0},
    {"1.13.2000", 0, 0, 0, 0},
    {"257.1.2000", 0, 0, 0, 0},   // not day 1 in 8 bits
    {"1.257.2000", 0, 0, 0, 0},
    {"99999999999.1", 0, 0, 0, 0},
    // two-digit years and the window
    {"1.1.20", 1, 1, 1, 1920},
    {"1.1.19", 1, 1, 1, 2019},
    {"1.1.0", 1, 1, 1, 2000},
    {"1.1.00", 1, 1, 1, 2000},
    {"1.1.99", 1, 1, 1, 1999},
    {"1.1.1920", 1, 1, 1, 1920},
    {"31.12.2099", 1, 31, 12, 2099},
    {"1.1.2100", 0, 0, 0, 0},
    {"1.1.1919", 0, 0, 0, 0},
    {"1.1.100", 0, 0, 0, 0},
    {"1.1.-5", 0, 0, 0, 0},       // a negative year is no two-digit year
    {"1.1.-80", 0, 0, 0, 0},
    {"1.1.67456", 0, 0, 0, 0},    // not 1920 in 16 bits
    // only the first 14 characters count
    {"01.01.00001999", 1, 1, 1, 1999},
    {"01.01.000019995", 1, 1, 1, 1999},
    {"24.12.        1999", 1, 24, 12, 2000},
    {"24129900000000", 0, 0, 0, 0},
    {"241299         ", 0, 0, 0, 0},
};

// The rows pin down how years are read. Two digits below 20 belong to the 2000s and the others to
// the 1900s, so "1.1.19" is 2019 and "1.1.20" is 1920. The cut after 14 characters explains
// "24.12.        1999": the dots, digits and eight blanks use up all 14, the year is read as 0,
// and the result is 2000.
TEST_F(StringToDateTest, TableOfTexts)
{
    for (const TextCase& c : kTextCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        // Starts from a date that no row expects, so an accepted text has to overwrite the record
        // to pass.
        DATEREC d = D(9, 9, 1999);
        // A wrong result ends the table here, and the trace names the text.
        ASSERT_EQ(StringToDate(c.text, &d), c.result);
        if (c.result) {
            EXPECT_EQ(Show(d), Show(D(c.day, c.month, c.year)));
        }
    }
}

TEST_F(StringToDateTest, TextWithoutYearIsRejectedWhenTheReferenceYearIsOutsideTheWindow)
{
    SetReference(2100);
    DATEREC d{};
    EXPECT_EQ(StringToDate("24.12", &d), 0);
    EXPECT_EQ(StringToDate("2412", &d), 0);
    EXPECT_EQ(StringToDate("24.12.1999", &d), 1);
    EXPECT_EQ(StringToDate("0.0.0", &d), 1);
}

// Texts and records of the years after 2020, checked against Python's
// datetime and calendar: day number = (date - date(1919, 12, 31)).days,
// weekday = date.weekday(). Texts without a year take the reference date
// 30.12.2026; two-digit years keep their old meaning.
struct WindowCase {
    const char* text;
    int result;
    int day, month, year;  // when accepted
    int number, weekday;
};

const WindowCase kWindowCases[] = {
    {"31.12.2020", 1, 31, 12, 2020, 36891, 3},
    {"1.1.2021", 1, 1, 1, 2021, 36892, 4},
    {"010121", 1, 1, 1, 1921, 367, 5},        // two digits: 1921, not 2021
    {"29.2.2024", 1, 29, 2, 2024, 38046, 3},
    {"30.12.2026", 1, 30, 12, 2026, 39081, 2},
    {"31.12.2099", 1, 31, 12, 2099, 65745, 3},
    {"311299", 1, 31, 12, 1999, 29220, 4},
    {"1.1.2100", 0, 0, 0, 0, 0, 0},
    {"29.2.2100", 0, 0, 0, 0, 0, 0},          // 2100 is no leap year: the window ends before it
    {"31.12.2100", 0, 0, 0, 0, 0, 0},
    {"1.1.9999", 0, 0, 0, 0, 0, 0},
    // without a year: the year of the reference date
    {"3012", 1, 30, 12, 2026, 39081, 2},
    {"24.12", 1, 24, 12, 2026, 39075, 3},
    {"31,12,", 1, 31, 12, 2026, 39082, 3},
    {"1.1", 1, 1, 1, 2026, 38718, 3},
    // two-digit years: below 20 this century, else the last one
    {"5.3.21", 1, 5, 3, 1921, 430, 5},
    {"241226", 1, 24, 12, 1926, 2550, 4},
    {"1.1.20", 1, 1, 1, 1920, 1, 3},
    {"1.1.19", 1, 1, 1, 2019, 36161, 1},
    {"1.1.99", 1, 1, 1, 1999, 28856, 4},
    {"1.1.0", 1, 1, 1, 2000, 29221, 5},
};

TEST_F(StringToDateTest, TheWindowRunsTo2099)
{
    g_clockDate = D(30, 12, 2026);
    dates::SetReferenceClock(FixedClock);
    for (const WindowCase& c : kWindowCases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        DATEREC d = D(9, 9, 1999);
        ASSERT_EQ(StringToDate(c.text, &d), c.result);
        if (!c.result)
            continue;
        EXPECT_EQ(Show(d), Show(D(c.day, c.month, c.year)));
        EXPECT_EQ(DayNumber(d), c.number);
        EXPECT_EQ(DayOfDate(&d), c.weekday);
    }
}

// The reference is read on first use and then kept, so texts read later in a run get the same year
// even when the clock has moved on.
TEST_F(StringToDateTest, ReferenceDateIsTakenOnceAtTheFirstCall)
{
    SetReference(1999);
    DATEREC d{};
    // Installing the clock must not call it.
    EXPECT_EQ(ClockCalls, 0);
    ASSERT_EQ(StringToDate("24.12", &d), 1);
    EXPECT_EQ(d.year, 1999);
    g_clockDate = D(1, 1, 2005);  // the clock moves on; the reference does not
    ASSERT_EQ(StringToDate("1.2", &d), 1);
    EXPECT_EQ(d.year, 1999);
    // The digit form shares the reference date with the separator form; it does not take one of
    // its own.
    ASSERT_EQ(StringToDate("0102", &d), 1);
    EXPECT_EQ(d.year, 1999);
    // Three texts without a year, one question to the clock.
    EXPECT_EQ(ClockCalls, 1);
}

// Besides null, text pointers up to 0xFFFF count as bad. Windows uses such values for integer
// identifiers, and they must be turned down without being read.
TEST_F(StringToDateTest, BadPointersAreRejectedAndTheRecordIsLeftAlone)
{
    DATEREC d = D(9, 9, 1999);
    EXPECT_EQ(StringToDate(nullptr, &d), 0);
    EXPECT_EQ(StringToDate(reinterpret_cast<const char*>(0x1234), &d), 0);
    EXPECT_EQ(StringToDate(reinterpret_cast<const char*>(0xFFFF), &d), 0);
    // Checked before the call with a null record, as this covers the three calls that were given a
    // real one.
    EXPECT_TRUE(Same(d, D(9, 9, 1999)));
    EXPECT_EQ(StringToDate("24.12.1999", nullptr), 0);
    // None of these took the reference date.
    EXPECT_EQ(ClockCalls, 0);
}

TEST_F(StringToDateTest, AcceptedRecordsAreInTheWindowOrAllZero)
{
    // Every two-field text of small numbers: accepted ones are sane.
    char text[32];
    for (int day = -2; day <= 40; ++day)
        for (int month = -1; month <= 14; ++month)
            for (int year : {-1, 0, 5, 19, 20, 99, 100, 1919, 1920, 2020, 2021, 2099, 2100}) {
                std::snprintf(text, sizeof text, "%d.%d.%d", day, month, year);
                DATEREC d{};
                const int r = StringToDate(text, &d);
                if (day == 0 && month == 0 && year == 0) {
                    EXPECT_EQ(r, 1);
                    EXPECT_TRUE(Same(d, DATEREC{})) << text;
                } else if (r) {
                    // The day and month as written, a year in the window that
                    // ends in the text's last two digits.
                    EXPECT_EQ(d.day, day) << text;
                    EXPECT_EQ(d.month, month) << text;
                    EXPECT_TRUE(dates::InYearWindow(d.year)) << text;
                    EXPECT_EQ(d.year % 100, year % 100) << text;
                }
            }
}

// ----------------------------------------------------- day numbers, weekdays

TEST(DayNumbers, FixedPoints)
{
    // Day 1 is 1 January 1920, earlier days run through 0 into negative numbers, and weekday 0 is
    // Monday. As a check, 1 January 2020 lies 100 * 365 days and 25 leap days after day 1, which
    // gives 36526.
    struct Case { int day, month, year, number, weekday; } cases[] = {
        {1, 1, 1920, 1, 3},        {31, 12, 1919, 0, 2},    {30, 12, 1919, -1, 1},
        {29, 12, 1919, -2, 0},     {28, 12, 1919, -3, 6},   {1, 1, 1919, -364, 2},
        {1, 1, 1916, -1460, 5},    {1, 1, 2020, 36526, 2},  {31, 12, 2020, 36891, 3},
        {29, 2, 2000, 29280, 1},   {24, 12, 1999, 29213, 4}, {1, 3, 1920, 61, 0},
    };
    for (const Case& c : cases) {
        const DATEREC d = D(c.day, c.month, c.year);
        SCOPED_TRACE(Show(d));
        EXPECT_EQ(DayNumber(d), c.number);
        EXPECT_EQ(DayOfDate(&d), c.weekday);
    }
}

// A day or month beyond its range is not cut back but counted on. 31 April is the day after the
// 30th and shares its number with 1 May; month 13 is January of the next year, and month 0 is
// December of the year before.
TEST(DayNumbers, DaysPastTheMonthsEndCountOn)
{
    EXPECT_EQ(DayNumber(D(31, 4, 2020)), DayNumber(D(1, 5, 2020)));
    EXPECT_EQ(DayNumber(D(29, 2, 2019)), DayNumber(D(1, 3, 2019)));
    EXPECT_EQ(DayNumber(D(0, 3, 2019)), DayNumber(D(28, 2, 2019)));
    EXPECT_EQ(DayNumber(D(1, 13, 2019)), DayNumber(D(1, 1, 2020)));
    EXPECT_EQ(DayNumber(D(1, 0, 2020)), DayNumber(D(1, 12, 2019)));
}

// Each date comes from the one before through AddNDays and is then numbered by DayNumber and
// DayOfDate, so the three functions check one another. CivilDays is the outside reference.
TEST(DayNumbers, ConsecutiveAndMatchingTheCalendarAcrossTheWindowAndBefore)
{
    // Day by day from 1800 to 2100: numbers and weekdays step by one; from
    // 1901 to 2099 they agree with the Gregorian calendar.
    DATEREC d = D(1, 1, 1800);
    int number = DayNumber(d);
    int weekday = DayOfDate(&d);
    // Turns a day number into a count from 1970. CivilDays gives -18263 for 1 January 1920, so the
    // offset is -18264, and day number 1 leads back to -18263.
    const long long offset = CivilDays(1920, 1, 1) - 1;
    // 1.1.1920 was a Thursday; so is every day number 1 + 7k.
    for (int i = 0; i < 310 * 366; ++i) {
        DATEREC next = d;
        AddNDays(&next, 1);
        const int n = DayNumber(next);
        // Asserts rather than expects, since one wrong step would make the rest of the walk fail
        // as well.
        ASSERT_EQ(n, number + 1) << Show(next);
        const int w = DayOfDate(&next);
        ASSERT_EQ(w, (weekday + 1) % 7) << Show(next);
        ASSERT_GE(next.day, 1);
        ASSERT_LE(next.day, dates::MonthLength(next.month, next.year));
        // The library gives 1900 and 2100 a 29 February that the Gregorian calendar lacks, so the
        // two counts agree only between those years.
        if (next.year > 1900 && next.year < 2100) {
            ASSERT_EQ(n + offset, CivilDays(next.year, next.month, next.day)) << Show(next);
            // 1 January 1970 was a Thursday.
            const long long civil = CivilDays(next.year, next.month, next.day);
            // Day 0 has to give 3, Thursday. Before 1970 the first remainder can be negative, so 7
            // is added and the remainder taken again: day -4 gives -1, then 6, a Sunday.
            ASSERT_EQ(w, static_cast<int>(((civil + 3) % 7 + 7) % 7)) << Show(next);
        }
        d = next;
        number = n;
        weekday = w;
        // This is the regular end of the walk. The loop's limit of 113460 steps is more than the
        // 301 years need and merely stops a walk that does not advance.
        if (d.year == 2101)
            break;
    }
    EXPECT_EQ(d.year, 2101);
}

// The % operator gives negative remainders for negative numbers, so a plain number % 7 would leave
// the range 0 to 6 for days before 1920.
TEST(DayNumbers, WeekdaysOfNegativeNumbersAreATrueModulo)
{
    for (int n = -30000; n <= 30; ++n) {
        const int w = dates::WeekdayOfDayNumber(n);
        ASSERT_GE(w, 0);
        ASSERT_LE(w, 6);
        ASSERT_EQ(w, dates::WeekdayOfDayNumber(n + 7)) << n;
    }
    // A null date gives the same value as a Monday, so a caller cannot tell the two apart.
    EXPECT_EQ(DayOfDate(nullptr), 0);
}

// ---------------------------------------------------------------- AddNDays

struct MoveCase {
    DATEREC from;
    int n;
    DATEREC to;
    // The count n when the move ends in a different month number, otherwise 0. The year plays no
    // part: 5.3.2019 plus 365 days is 4.3.2020 and gives 0. A count of 0 gives 0 even if the month
    // changes.
    int result;
};

// A forward move carries only days past the month's end, and a backward or zero move only days
// below 1. So 31.2.2000 less one day stays at 30.2.2000, and day -10 plus 3 stays at -7.
TEST(AddNDays, CarriesAndResults)
{
    const MoveCase cases[] = {
        {D(28, 2, 2000), 1, D(29, 2, 2000), 0},
        {D(29, 2, 2000), 1, D(1, 3, 2000), 1},
        {D(1, 3, 2000), -1, D(29, 2, 2000), -1},
        {D(1, 3, 2019), -1, D(28, 2, 2019), -1},
        {D(1, 2, 2000), -1, D(31, 1, 2000), -1},
        {D(31, 1, 2000), 29, D(29, 2, 2000), 29},
        {D(31, 12, 2019), 1, D(1, 1, 2020), 1},
        {D(1, 1, 2020), -1, D(31, 12, 2019), -1},
        {D(1, 1, 1920), -1, D(31, 12, 1919), -1},
        {D(1, 1, 1920), -3, D(29, 12, 1919), -3},
        {D(5, 3, 2019), 365, D(4, 3, 2020), 0},     // another year, same month number
        {D(15, 1, 2000), 366, D(15, 1, 2001), 0},
        {D(15, 1, 2001), -366, D(15, 1, 2000), 0},
        {D(15, 6, 2000), 7, D(22, 6, 2000), 0},
        {D(28, 6, 2000), 7, D(5, 7, 2000), 7},
        {D(3, 7, 2000), -7, D(26, 6, 2000), -7},
        {D(1, 1, 1920), 36890, D(31, 12, 2020), 36890},
        {D(31, 12, 2020), -36890, D(1, 1, 1920), -36890},
        {D(1, 1, 1900), 1461, D(1, 1, 1904), 0},
        {D(1, 3, 1903), -1461, D(1, 3, 1899), 0},
        // days out of range on entry
        {D(31, 2, 2000), 1, D(3, 3, 2000), 1},
        {D(31, 2, 2000), 0, D(31, 2, 2000), 0},
        {D(31, 2, 2000), -1, D(30, 2, 2000), 0},
        {D(31, 4, 2020), 0, D(31, 4, 2020), 0},
        {D(0, 3, 2020), 0, D(29, 2, 2020), 0},
        {D(0, 3, 2020), -1, D(28, 2, 2020), -1},
        {D(-10, 3, 2020), 3, D(-7, 3, 2020), 0},
        {D(127, 1, 2020), 1, D(7, 5, 2020), 1},
        {D(-128, 3, 2020), -1, D(23, 10, 2019), -1},
        // a month outside 1..12 counts on into the neighbouring year
        {D(1, 13, 2019), 0, D(1, 1, 2020), 0},
        {D(1, 13, 2019), 5, D(6, 1, 2020), 5},
        {D(1, 0, 2020), -1, D(30, 11, 2019), -1},
        // the 16-bit year wraps round
        {D(31, 12, 32767), 1, D(1, 1, -32768), 1},
        {D(1, 1, -32768), -1, D(31, 12, 32767), -1},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(Show(c.from) + " + " + std::to_string(c.n));
        // AddNDays changes its record in place, so it works on a copy and the case keeps its
        // start.
        DATEREC d = c.from;
        EXPECT_EQ(AddNDays(&d, c.n), c.result);
        EXPECT_EQ(Show(d), Show(c.to));
    }
    EXPECT_EQ(AddNDays(nullptr, 5), 0);
}

// Across the turn of 2020 and at the end of the window, checked against
// Python's datetime (date + timedelta(days=n), date.weekday()).
TEST(AddNDays, AfterTheOldEndAndAtThe2099End)
{
    const MoveCase cases[] = {
        {D(31, 12, 2020), 1, D(1, 1, 2021), 1},
        {D(1, 1, 2021), -1, D(31, 12, 2020), -1},
        {D(25, 12, 2020), 10, D(4, 1, 2021), 10},
        {D(3, 1, 2021), -7, D(27, 12, 2020), -7},
        {D(31, 12, 2020), 7, D(7, 1, 2021), 7},
        {D(28, 2, 2099), 1, D(1, 3, 2099), 1},
        {D(25, 12, 2099), 7, D(1, 1, 2100), 7},
        {D(31, 12, 2099), 1, D(1, 1, 2100), 1},
        {D(1, 1, 2100), -1, D(31, 12, 2099), -1},
        {D(1, 1, 1920), 65744, D(31, 12, 2099), 65744},
        {D(31, 12, 2099), -65744, D(1, 1, 1920), -65744},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(Show(c.from) + " + " + std::to_string(c.n));
        DATEREC d = c.from;
        EXPECT_EQ(AddNDays(&d, c.n), c.result);
        EXPECT_EQ(Show(d), Show(c.to));
    }
    const struct { DATEREC date; int weekday; } days[] = {
        {D(31, 12, 2020), 3}, {D(1, 1, 2021), 4}, {D(4, 1, 2021), 0},
        {D(28, 2, 2099), 5},  {D(1, 3, 2099), 6}, {D(31, 12, 2099), 3}, {D(1, 1, 2100), 4},
    };
    for (const auto& c : days)
        EXPECT_EQ(DayOfDate(&c.date), c.weekday) << Show(c.date);
}

// Counts that end on whole four-year cycles (1461 days) and one day either
// side, where skipping the cycles must not take one too many or too few.
TEST(AddNDays, AtWholeFourYearCycles)
{
    // In the first row day + n is 2922, exactly two cycles. Taking off both would leave day 0 of
    // January 1998 instead of 31 December 1997.
    const MoveCase cases[] = {
        {D(1, 1, 1990), 2921, D(31, 12, 1997), 2921},     // day + n = 2 cycles
        {D(1, 1, 1990), 2920, D(30, 12, 1997), 2920},
        {D(1, 1, 1990), 1460, D(31, 12, 1993), 1460},     // 1 cycle
        {D(2, 3, 1990), 1459, D(28, 2, 1994), 1459},
        {D(1, 1, 1990), 5843, D(31, 12, 2005), 5843},     // 4 cycles
        {D(15, 6, 1996), 4368, D(31, 5, 2008), 4368},     // 3 cycles
        {D(1, 1, 1990), -1460, D(2, 1, 1986), 0},
        {D(1, 1, 1990), -1461, D(1, 1, 1986), 0},
        {D(1, 1, 1990), -1462, D(31, 12, 1985), -1462},   // day + n = -1 cycle
        {D(1, 1, 1990), -2921, D(2, 1, 1982), 0},
        {D(1, 1, 1990), -2922, D(1, 1, 1982), 0},
        {D(15, 6, 1996), -2937, D(31, 5, 1988), -2937},   // -2 cycles
        {D(31, 12, 2000), -1461, D(31, 12, 1996), 0},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(Show(c.from) + " + " + std::to_string(c.n));
        DATEREC d = c.from;
        EXPECT_EQ(AddNDays(&d, c.n), c.result);
        EXPECT_EQ(Show(d), Show(c.to));
    }
}

TEST(AddNDays, ZeroLeavesEveryDayFromTheFirstOnAsItIs)
{
    // Also days past the month's end; a day below 1 is carried back.
    for (int m = 1; m <= 12; ++m)
        for (int day = 1; day <= 127; ++day) {
            // 127 is the largest day the signed 8-bit field can hold.
            const DATEREC start = D(day, m, 2001);
            DATEREC d = start;
            ASSERT_EQ(AddNDays(&d, 0), 0);
            ASSERT_TRUE(Same(d, start)) << Show(start);
        }
}

// The calendar walked one month at a time, as a reference for the counts
// that are small enough to walk.
int WalkMonths(DATEREC* date, int n)
{
    // The whole move is put into the day first, as an int, and then worked off month by month. The
    // month has to be in 1..12 on entry.
    int t = date->day + n;
    int m = date->month;
    int year = date->year;
    if (n > 0) {
        while (t > dates::MonthLength(m, year)) {
            t -= dates::MonthLength(m, year);
            if (++m > 12) {
                m = 1;
                ++year;
            }
        }
    } else {
        // Steps to the earlier month before adding its length. 1.3.2000 less one day has t = 0,
        // goes to February and becomes 0 + 29.
        while (t < 1) {
            if (--m < 1) {
                m = 12;
                --year;
            }
            t += dates::MonthLength(m, year);
        }
    }
    // Has to be read before the record is overwritten, since the result depends on the month at
    // entry.
    const int entryMonth = date->month;
    // The value fits the field: after a forward move it is at most a month's length, and after a
    // backward or zero move it lies between 1 and the entry day.
    date->day = static_cast<signed char>(t);
    date->month = static_cast<signed char>(m);
    date->year = static_cast<short>(year);
    return m == entryMonth ? 0 : n;
}

TEST(AddNDays, AgreesWithWalkingTheMonthsAndWithTheDayCount)
{
    // Both ends of the signed 8-bit range, days around 0 and days around the month ends. The
    // counts reach 6000, which is more than four whole cycles of 1461 days.
    const int days[] = {-128, -40, -1, 0, 1, 2, 15, 27, 28, 29, 30, 31, 32, 60, 127};
    for (int year : {1896, 1915, 1919, 1920, 1999, 2000, 2019, 2020, 2021})
        for (int m = 1; m <= 12; ++m)
            for (int day : days)
                for (int n = -6000; n <= 6000; n += (n > -40 && n < 40) ? 1 : 97) {
                    const DATEREC start = D(day, m, year);
                    DATEREC got = start, want = start;
                    const int r = AddNDays(&got, n);
                    const int wr = WalkMonths(&want, n);
                    // Record and result are compared together, so a right date with a wrong result
                    // fails too.
                    ASSERT_TRUE(Same(got, want) && r == wr)
                        << Show(start) << " + " << n << ": " << Show(got) << " / " << Show(want);
                    // A second check that does not rest on WalkMonths: the day number has to move
                    // by exactly n, even from a day outside its month.
                    ASSERT_EQ(DayNumber(got), DayNumber(start) + n) << Show(start) << " + " << n;
                }
}

// Date of a 64-bit day count (the library's leap rule), from whole four-year
// cycles: a reference for counts too large to walk.
void DateOfCount(long long number, long long* year, int* month, int* day)
{
    long long z = number - 1;  // days since 1 January 1920
    // Rounds down for negative counts as well, which keeps the rest in 0..1460. The day before
    // 1920 has z = -1, giving cycle -1 and a rest of 1460.
    long long cycles = z >= 0 ? z / 1461 : -((-z + 1460) / 1461);
    long long rest = z - cycles * 1461;  // 0..1460; the first year of a cycle is the leap year
    long long y = 1920 + 4 * cycles;
    const int lengths[4] = {366, 365, 365, 365};
    // Ends within the table, because a rest of at most 1460 leaves no more than 364 after the
    // first three years.
    for (int i = 0; rest >= lengths[i]; ++i) {
        rest -= lengths[i];
        ++y;
    }
    int m = 1;
    // The rest is now shorter than the year, so m cannot pass 12. Day number 61 has z = 60; less
    // 31 and 29 that leaves 0 in month 3, so 1 March 1920.
    while (rest >= dates::MonthLength(m, y)) {
        rest -= dates::MonthLength(m, y);
        ++m;
    }
    *year = y;
    *month = m;
    *day = static_cast<int>(rest) + 1;
}

TEST(AddNDays, HugeCountsInBothDirectionsEndQuicklyAndExactly)
{
    // Besides the ends of int, there are counts near one full round of the 16-bit year: 65536
    // years are 16384 cycles, or 23,937,024 days.
    const int counts[] = {INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, 1000000000, -1000000000,
                          123456789, -987654321, 23936999, -23937025};
    for (int year : {-32768, -1, 0, 1919, 1920, 2000, 2020, 32767})
        for (int m = 1; m <= 12; ++m)
            for (int day : {1, 28, 29, 31})
                for (int n : counts) {
                    const DATEREC start = D(day, m, year);
                    DATEREC d = start;
                    const int r = AddNDays(&d, n);
                    long long wantYear;
                    int wantMonth, wantDay;
                    // Added in 64 bits, because a day number plus INT_MAX or INT_MIN can leave the
                    // range of int.
                    DateOfCount(static_cast<long long>(DayNumber(start)) + n, &wantYear, &wantMonth, &wantDay);
                    // DateOfCount returns the full year, which has to be folded into 16 bits
                    // before it can equal the record's.
                    ASSERT_EQ(Show(d), Show(D(wantDay, wantMonth, dates::WrapYear(wantYear))))
                        << Show(start) << " + " << n;
                    ASSERT_EQ(r, wantMonth == m ? 0 : n);
                }
}

}  // namespace
