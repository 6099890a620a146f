// The month page: first cell, cells of dates, hit tests and cell marks.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "dates/holidays.h"
#include "dates/monthpage.h"
#include "support/daterecords.h"

namespace {

using namespace dates;

// A zeroed date record. As the second date of an entry it makes the entry a single day instead of
// a range, so it is marked red instead of getting a bar.
constexpr DATEREC kNone{};

using testbed::D;
using testbed::Show;

// Works out the date of cell i by stepping i days on from GridStart, without CellOfDate or
// BuildMarks, so those can be checked against it. AddNDays changes the record in place, hence the
// local copy.
DATEREC Cell(const DATEREC& selected, int i)
{
    DATEREC d = GridStart(selected);
    AddNDays(&d, i);
    return d;
}

// Wraps the array so that a whole page of marks can be returned and copied by value.
struct Page {
    unsigned short marks[kPageCells];
};

// Runs BuildMarks on a page of its own and returns the result. Without an earlier page the marks
// start at zero; with one they start as its copy, which shows what a mode keeps and what it
// clears. The earlier page itself is not changed.
Page Build(const DATEREC& selected, const std::vector<DATEPERIOD>& entries,
           MarkMode mode = MarkMode::Holidays, const Page* before = nullptr)
{
    Page p{};
    if (before)
        p = *before;
    BuildMarks(selected, p.marks, entries.data(), static_cast<int>(entries.size()), mode);
    return p;
}

// Two pairs of half bars. The second pair is needed on days that two periods share.
constexpr unsigned short kBars = CM_BARRIGHT | CM_BARLEFT | CM_BARRIGHT2 | CM_BARLEFT2;
// Every bit that may appear in a mark; anything outside this mask is a stray bit.
constexpr unsigned short kKnownBits = kBars | CM_HOLIDAYBAR | CM_REDDAY | CM_SELECTED | CM_INMONTH;

// Marks without the weekend and month bits, which every page has.
unsigned short Entry(const Page& p, int i) { return p.marks[i] & (kBars | CM_HOLIDAYBAR | CM_REDDAY); }

// ---------------------------------------------------------------- GridStart

TEST(GridStart, FirstCells)
{
    struct Case { int month, year; DATEREC cell0; } cases[] = {
        {3, 2020, D(24, 2, 2020)},   // 1 March 2020 is a Sunday
        {6, 2020, D(25, 5, 2020)},   // a Monday 1st: a whole week of May
        {1, 2020, D(30, 12, 2019)},
        {1, 1920, D(29, 12, 1919)},
        {12, 2019, D(25, 11, 2019)},
        {2, 2021, D(25, 1, 2021)},
        {2, 2015, D(26, 1, 2015)},
        {12, 2020, D(30, 11, 2020)},
        {1, 1919, D(30, 12, 1918)},
        // from Python's calendar.Calendar(0).itermonthdates
        {1, 2021, D(28, 12, 2020)},
        {12, 2026, D(30, 11, 2026)},
        {12, 2099, D(30, 11, 2099)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        for (int day : {1, 17, 31})
            EXPECT_EQ(Show(GridStart(D(day, c.month, c.year))), Show(c.cell0));
    }
    EXPECT_EQ(Show(Cell(D(1, 3, 2020), 5)), Show(D(29, 2, 2020)));
    EXPECT_EQ(Show(Cell(D(1, 3, 2020), 6)), Show(D(1, 3, 2020)));
    EXPECT_EQ(Show(Cell(D(1, 3, 2020), 41)), Show(D(5, 4, 2020)));
}

TEST(GridStart, EveryMonthStartsOnAMondayOneToSevenDaysBeforeTheFirst)
{
    // The range takes in 1900, which has no 29 February, and 2000, which has one.
    for (int year = 1900; year <= 2030; ++year)
        for (int month = 1; month <= 12; ++month) {
            const DATEREC first = D(1, month, year);
            const DATEREC start = GridStart(first);
            SCOPED_TRACE(Show(first));
            // Weekdays count from Monday as 0, so column 0 of the page is Monday.
            ASSERT_EQ(DayOfDate(&start), 0);
            const int before = DayNumber(first) - DayNumber(start);
            // Never 0: a month that begins on a Monday still gets a full week of the month before
            // it.
            ASSERT_GE(before, 1);
            ASSERT_LE(before, 7);
            // Because at least one day precedes the 1st, cell 0 lies in the previous month, and
            // for January in December of the previous year.
            ASSERT_EQ(start.month, month == 1 ? 12 : month - 1);
            ASSERT_EQ(start.year, month == 1 ? year - 1 : year);
            // The last 4 to 13 cells show the month after.
            const DATEREC last = Cell(first, 41);
            ASSERT_EQ(last.month, month == 12 ? 1 : month + 1);
            // The day in cell 41 is 42 minus the days before the 1st minus the length of the
            // month. The extremes are 42 - 7 - 31 = 4 and 42 - 1 - 28 = 13.
            ASSERT_GE(last.day, 4);
            ASSERT_LE(last.day, 13);
        }
}

// --------------------------------------------------------------- CellOfDate

TEST(CellOfDate, IndexesOnAndOffThePage)
{
    const DATEREC jan2020 = GridStart(D(1, 1, 2020));  // 30.12.2019
    // The index is the distance in days from cell 0 and is also given for dates off the page.
    // 31.12.2020 is 367 days after 30.12.2019, and 1.1.2019 is 363 days before it, giving -363.
    // Only 0 to 41 count as on the page.
    struct Case { DATEREC date; bool onPage; int index; } cases[] = {
        {D(30, 12, 2019), true, 0},
        {D(1, 1, 2020), true, 2},
        {D(1, 1), true, 2},             // every year: the year of the January page
        {D(31, 12), false, 367},        // 31.12.2020, not the leading 31.12.2019
        {D(9, 2, 2020), true, 41},
        {D(10, 2, 2020), false, 42},
        {D(29, 12, 2019), false, -1},
        {D(1, 1, 2019), false, -363},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.date));
        int index = 0;
        EXPECT_EQ(CellOfDate(jan2020, c.date, &index), c.onPage);
        EXPECT_EQ(index, c.index);
    }
    int index = 0;
    // Day 0 is no date, so there is no distance to report and the index becomes kNoCell.
    EXPECT_FALSE(CellOfDate(jan2020, D(0, 1, 2020), &index));
    EXPECT_EQ(index, kNoCell);

    // The January 1920 page reaches back into 1919.
    const DATEREC jan1920 = GridStart(D(1, 1, 1920));
    EXPECT_TRUE(CellOfDate(jan1920, D(29, 12, 1919), &index));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(CellOfDate(jan1920, D(31, 12, 1919), &index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(CellOfDate(jan1920, D(1, 1, 1920), &index));
    EXPECT_EQ(index, 3);
}

// -------------------------------------------------------------- DateAtPoint

TEST(DateAtPoint, CellsAndClampedPoints)
{
    const DATEREC sel = D(5, 3, 2020);   // page from 24.2.2020
    // The grid starts at x 10, y 40 with cells 25 wide and 18 high. Column 0 therefore covers x 10
    // to 34 and row 0 covers y 40 to 57.
    const PageGeometry g{10, 40, 25, 18};
    // Column is (x - 10) / 25 and row is (y - 40) / 18, each clamped to the page. Point 35,58
    // gives column 1 and row 1, so cell 8, which is 3 March. The flag says whether the date found
    // lies in another month than the selected one.
    struct Case { int x, y; DATEREC date; bool changes; } cases[] = {
        {10, 40, D(24, 2, 2020), true},
        {34, 57, D(24, 2, 2020), true},
        {35, 58, D(3, 3, 2020), false},      // column 1, row 1
        {10 + 6 * 25, 40, D(1, 3, 2020), false},
        {10 + 3 * 25 + 3, 40 + 2 * 18 + 3, D(12, 3, 2020), false},
        {100, 0, D(27, 2, 2020), true},      // above the grid: row 0
        {100, -5000, D(27, 2, 2020), true},
        {5000, 40 + 18, D(8, 3, 2020), false},  // right of the grid: column 6
        {0, 58, D(2, 3, 2020), false},       // left of it: column 0
        {9, 58, D(2, 3, 2020), false},
        {5000, 5000, D(5, 4, 2020), true},   // cell 41
        {INT_MIN, INT_MIN, D(24, 2, 2020), true},
        {INT_MAX, INT_MAX, D(5, 4, 2020), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        DATEREC d{};
        // Starts as the opposite of the expected value, so a flag that is never written fails the
        // test.
        bool changes = !c.changes;
        ASSERT_TRUE(DateAtPoint(sel, c.x, c.y, g, &d, &changes));
        EXPECT_EQ(Show(d), Show(c.date));
        EXPECT_EQ(changes, c.changes);
    }
    // The turn of the year changes the page as well.
    DATEREC d{};
    bool changes = false;
    // Point 0,0 lies left of and above the grid and is clamped to cell 0.
    ASSERT_TRUE(DateAtPoint(D(15, 1, 2020), 0, 0, g, &d, &changes));
    EXPECT_EQ(Show(d), Show(D(30, 12, 2019)));
    EXPECT_TRUE(changes);
    // Extreme geometry stays defined.
    ASSERT_TRUE(DateAtPoint(sel, INT_MAX, INT_MIN, PageGeometry{INT_MIN, INT_MAX, -1, -1}, &d, &changes));
}

TEST(DateAtPoint, NoCellBeforeTheGridHasASize)
{
    const DATEREC sel = D(5, 3, 2020);
    // Width zero, height zero and both: each would otherwise be a division by zero.
    for (const PageGeometry& g : {PageGeometry{0, 0, 0, 18}, PageGeometry{0, 0, 25, 0}, PageGeometry{}}) {
        // Recognisable values, to show that a refused call leaves both outputs untouched.
        DATEREC d = D(9, 9, 1999);
        bool changes = true;
        EXPECT_FALSE(DateAtPoint(sel, 30, 30, g, &d, &changes));
        EXPECT_EQ(Show(d), Show(D(9, 9, 1999)));
        EXPECT_TRUE(changes);
    }
}

// --------------------------------------------------------------- BuildMarks

TEST(BuildMarks, WeekendsAndTheDisplayedMonth)
{
    for (int year : {1920, 2000, 2019, 2020})
        for (int month = 1; month <= 12; ++month) {
            const DATEREC sel = D(10, month, year);
            SCOPED_TRACE(Show(sel));
            // With no entries only the weekend and month bits can appear.
            const Page p = Build(sel, {});
            for (int i = 0; i < kPageCells; ++i) {
                const DATEREC d = Cell(sel, i);
                ASSERT_EQ(p.marks[i] & ~kKnownBits, 0);
                // Column 0 is Monday, so columns 5 and 6 are Saturday and Sunday.
                ASSERT_EQ((p.marks[i] & CM_REDDAY) != 0, i % 7 >= 5) << i;
                ASSERT_EQ((p.marks[i] & CM_INMONTH) != 0, d.month == month) << i;
                // Stricter than the mask above: CM_SELECTED must be absent too, although the
                // selected 10th is on the page. BuildMarks does not set it.
                ASSERT_EQ(p.marks[i] & ~(CM_REDDAY | CM_INMONTH), 0);
            }
        }
}

TEST(BuildMarks, DefaultHolidaysAcrossTheTurnOfTheYear)
{
    FillHolidayTable(kDefaultHolidays);
    // All slots are handed over, used or not.
    const std::vector<DATEPERIOD> holidays(HolidayTable, HolidayTable + kHolidaySlots);

    const Page jan = Build(D(1, 1, 2020), holidays);   // from 30.12.2019
    EXPECT_EQ(Entry(jan, 2), CM_REDDAY);                // 1 January 2020, a Wednesday
    for (int i = 0; i < kPageCells; ++i) {
        EXPECT_EQ(jan.marks[i] & CM_HOLIDAYBAR, 0) << i;
        // Weekend cells are red without any holiday, so only the other weekdays can show a red
        // mark that does not belong there.
        if (i != 2 && i % 7 < 5) {
            EXPECT_EQ(jan.marks[i] & CM_REDDAY, 0) << i;
        }
    }

    const Page dec = Build(D(1, 12, 2019), holidays);  // from 25.11.2019
    for (int i = 0; i < kPageCells; ++i)
        EXPECT_EQ((dec.marks[i] & CM_HOLIDAYBAR) != 0, i == 30 || i == 31) << i;
    // The trailing 1 January 2020 is placed in the year of cell 0.
    EXPECT_EQ(Entry(dec, 37), 0);

    const Page oct = Build(D(3, 10, 2020), holidays);  // from 28.9.2020
    EXPECT_EQ(Entry(oct, 5), CM_REDDAY);                // 3 October 2020, a Saturday anyway
    const Page may = Build(D(3, 5, 2019), holidays);   // from 29.4.2019
    // 1 May 2019 is a Wednesday, so its red mark comes from the holiday list alone.
    EXPECT_EQ(Entry(may, 2), CM_REDDAY);
}

TEST(BuildMarks, EveryYearRangeOverTheTurnOfTheYearShowsNowhere)
{
    // Both ends get the same year, which turns the range backwards, for example 31.12.2020 to
    // 1.1.2020, and a backwards range marks nothing.
    const std::vector<DATEPERIOD> range = {{D(31, 12), D(1, 1)}};
    for (int year = 2018; year <= 2021; ++year)
        for (int month = 1; month <= 12; ++month) {
            const Page p = Build(D(1, month, year), range);
            for (int i = 0; i < kPageCells; ++i)
                ASSERT_EQ(Entry(p, i) & CM_HOLIDAYBAR, 0) << month << "/" << year << " cell " << i;
        }
    // With years it shows.
    const Page p = Build(D(1, 1, 2020), {{D(31, 12, 2019), D(1, 1, 2020)}});
    // The page starts on 30.12.2019, so the two days are cells 1 and 2. A range gives a bar and no
    // red day, even on 1 January.
    EXPECT_EQ(Entry(p, 1), CM_HOLIDAYBAR);
    EXPECT_EQ(Entry(p, 2), CM_HOLIDAYBAR);
    EXPECT_EQ(Entry(p, 3), 0);
}

// Cells that the entry marks, as a string of dots and x for a readable failure.
std::string Covered(const Page& p, unsigned short bits)
{
    std::string s;
    for (int i = 0; i < kPageCells; ++i)
        s += (p.marks[i] & bits) ? 'x' : '.';
    return s;
}

// The string that Covered should give when cells first to last are marked. With first greater than
// last the loop does not run and the result is all dots, so Span(1, 0) means that nothing is
// marked.
std::string Span(int first, int last)
{
    std::string s(kPageCells, '.');
    for (int i = first; i <= last; ++i)
        if (i >= 0 && i < kPageCells)
            s[i] = 'x';
    return s;
}

TEST(BuildMarks, HolidayRangesEnteringAndLeavingThePage)
{
    const DATEREC sel = D(5, 3, 2020);  // cells 24.2.2020 .. 5.4.2020
    // Expected cells are days since 24.2.2020, cut to the page. 2 March is cell 7 and 6 March cell
    // 11; 1 April is cell 37, and its range to 10 April is cut at 41. The pair 1, 0 stands for no
    // cell.
    struct Case { DATEPERIOD range; int first, last; } cases[] = {
        {{D(2, 3, 2020), D(6, 3, 2020)}, 7, 11},
        {{D(20, 2, 2020), D(26, 2, 2020)}, 0, 2},      // enters the page
        {{D(1, 4, 2020), D(10, 4, 2020)}, 37, 41},     // leaves it
        {{D(1, 1, 2020), D(31, 12, 2020)}, 0, 41},     // over the whole page
        {{D(24, 2, 2020), D(5, 4, 2020)}, 0, 41},
        {{D(1, 2, 2020), D(23, 2, 2020)}, 1, 0},       // ends before it
        {{D(6, 4, 2020), D(30, 4, 2020)}, 1, 0},       // begins after it
        {{D(23, 2, 2020), D(24, 2, 2020)}, 0, 0},
        {{D(5, 4, 2020), D(6, 4, 2020)}, 41, 41},
        {{D(10, 3, 2020), D(5, 3, 2020)}, 1, 0},       // backwards: nothing
        {{D(2, 3), D(6, 3)}, 7, 11},                   // every year
        {{D(1, 3, 2019), D(6, 3, 2020)}, 0, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.range.from) + " - " + Show(c.range.to));
        const Page p = Build(sel, {c.range});
        EXPECT_EQ(Covered(p, CM_HOLIDAYBAR), Span(c.first, c.last));
        // Holiday ranges use CM_HOLIDAYBAR only and never the period bars.
        EXPECT_EQ(Covered(p, kBars), Span(1, 0));
    }
}

TEST(BuildMarks, PeriodBarsBeginEndAndOverlap)
{
    const DATEREC sel = D(5, 3, 2020);
    // 20 March is a Friday, so its red mark in cell 25 can only come from this entry and not from
    // the weekend.
    const Page holidays = Build(sel, {{D(9, 3, 2020), D(10, 3, 2020)}, {D(20, 3, 2020), kNone}});
    const Page p = Build(sel, {{D(2, 3, 2020), D(6, 3, 2020)}, {D(4, 3, 2020), D(9, 3, 2020)}},
                         MarkMode::Periods, &holidays);
    const unsigned short R = CM_BARRIGHT, L = CM_BARLEFT, R2 = CM_BARRIGHT2, L2 = CM_BARLEFT2;
    // A first day has the right half, a last day the left half and a day between both. The ranges
    // cover cells 7 to 11 and 9 to 14. The second pair appears only on the shared cells 9 to 11;
    // from cell 12 on the remaining range uses the first pair.
    const unsigned short want[] = {
        R,                      // 2 March: begins
        R | L,                  // 3 March
        R | L | R2,             // 4 March: the second begins inside the first
        R | L | R2 | L2,        // 5 March
        R | L | R2 | L2,        // 6 March: the first ends inside the second
        R | L,                  // 7 March
        R | L,                  // 8 March
        L,                      // 9 March: ends
    };
    for (int i = 0; i < kPageCells; ++i) {
        const unsigned short bars = p.marks[i] & kBars;
        // The table starts at cell 7, 2 March; outside cells 7 to 14 there must be no bar.
        EXPECT_EQ(bars, i >= 7 && i <= 14 ? want[i - 7] : 0) << "cell " << i;
    }
    // What holiday mode put there stays.
    EXPECT_EQ(Covered(p, CM_HOLIDAYBAR), Span(14, 15));
    EXPECT_NE(p.marks[25] & CM_REDDAY, 0);
}

TEST(BuildMarks, PeriodsEnteringAndLeavingThePage)
{
    const DATEREC sel = D(5, 3, 2020);
    const unsigned short R = CM_BARRIGHT, L = CM_BARLEFT;
    // Over the whole page: a full-width bar without begin or end.
    Page p = Build(sel, {{D(1, 1, 2020), D(31, 12, 2020)}}, MarkMode::Periods);
    for (int i = 0; i < kPageCells; ++i)
        EXPECT_EQ(p.marks[i] & kBars, R | L) << i;
    // Entering: no begin mark; leaving: no end mark.
    p = Build(sel, {{D(20, 2, 2020), D(26, 2, 2020)}, {D(3, 4, 2020), D(10, 4, 2020)}}, MarkMode::Periods);
    EXPECT_EQ(p.marks[0] & kBars, R | L);
    EXPECT_EQ(p.marks[1] & kBars, R | L);
    EXPECT_EQ(p.marks[2] & kBars, L);
    EXPECT_EQ(p.marks[38] & kBars, 0);
    EXPECT_EQ(p.marks[39] & kBars, R);
    EXPECT_EQ(p.marks[40] & kBars, R | L);
    EXPECT_EQ(p.marks[41] & kBars, R | L);
    // A one-day range has both halves; single marked days are red.
    p = Build(sel, {{D(11, 3, 2020), D(11, 3, 2020)}, {D(12, 3, 2020), kNone}}, MarkMode::Periods);
    EXPECT_EQ(p.marks[16] & kBars, R | L);
    EXPECT_EQ(Entry(p, 17), CM_REDDAY);
    // Off the page, cleared or without a day: nothing.
    p = Build(sel, {{D(1, 1, 2020), D(23, 2, 2020)}, {D(6, 4, 2020), D(1, 5, 2020)}, {}, {D(0, 3, 2020), D(9, 3, 2020)}},
              MarkMode::Periods);
    EXPECT_EQ(Covered(p, kBars | CM_HOLIDAYBAR), Span(1, 0));
}

TEST(BuildMarks, HolidayModeClearsEarlierPeriods)
{
    const DATEREC sel = D(5, 3, 2020);
    const Page periods = Build(sel, {{D(2, 3, 2020), D(6, 3, 2020)}}, MarkMode::Periods);
    // Makes sure there are bars to clear; otherwise the check below would prove nothing.
    ASSERT_NE(Covered(periods, kBars), Span(1, 0));
    const Page again = Build(sel, {}, MarkMode::Holidays, &periods);
    EXPECT_EQ(Covered(again, kBars), Span(1, 0));
    // Period mode recomputes the month bits: a page turned keeps no stale ones.
    const Page turned = Build(D(5, 4, 2020), {}, MarkMode::Periods, &periods);
    for (int i = 0; i < kPageCells; ++i)
        EXPECT_EQ((turned.marks[i] & CM_INMONTH) != 0, Cell(D(5, 4, 2020), i).month == 4) << i;
}

TEST(BuildMarks, FirstPageOfTheWindowReachesIntoDecember1919)
{
    // The range begins on 28 December, one day before cell 0, and runs to cell 3. Cell 1 is also
    // the single day and so carries both marks.
    const std::vector<DATEPERIOD> entries = {{D(30, 12, 1919), kNone}, {D(28, 12, 1919), D(1, 1, 1920)}};
    const Page p = Build(D(1, 1, 1920), entries);   // from 29.12.1919
    EXPECT_EQ(Entry(p, 1), CM_REDDAY | CM_HOLIDAYBAR);
    EXPECT_EQ(Covered(p, CM_HOLIDAYBAR), Span(0, 3));
}

}  // namespace
