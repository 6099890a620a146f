// Month page: first cell, cell of a date, cell under a point, cell marks.
#include "dates/monthpage.h"

#include <cstring>

namespace dates {
namespace {

DATEREC MovedBy(DATEREC date, int days)
{
    AddNDays(&date, days);
    return date;
}

// The selected month folded into 1..12 with its year, for records that come
// with a month out of range.
void DisplayedMonth(const DATEREC& selected, int* month, long long* year)
{
    const YearMonth folded = FoldMonth(selected.year, selected.month);
    *month = folded.month;
    *year = folded.year;
}

}  // namespace

DATEREC GridStart(const DATEREC& selected)
{
    int month;
    long long year;
    DisplayedMonth(selected, &month, &year);
    int w = Weekday(1, month, static_cast<int>(year));
    // Weekday counts from Monday as 0. Going back 7 days from a Monday keeps cell 0 in the month
    // before, which CellOfDate needs to recognise the January page. The 1st is on cell 7 at the
    // latest, so 31 days still fit.
    if (w == 0)
        w = 7;
    DATEREC first{WrapYear(year), 1, static_cast<signed char>(month)};
    return MovedBy(first, -w);
}

bool CellOfDate(const DATEREC& start, const DATEREC& date, int* index)
{
    if (date.day == 0) {
        if (index)
            *index = kNoCell;
        return false;
    }
    long long year = date.year;
    // A page from GridStart begins in December only for January, so the year is then the next one:
    // with cell 0 on 27 December 2021, 1 January becomes 2022 and gets cell 5.
    if (year == 0)
        year = start.year + (start.month == 12 ? 1 : 0);
    const int cell = DayNumber(year, date.month, date.day) - DayNumber(start);
    if (index)
        *index = cell;
    return cell >= 0 && cell < kPageCells;
}

bool DateAtPoint(const DATEREC& selected, int x, int y, const PageGeometry& page,
                 DATEREC* date, bool* pageChanges)
{
    if (page.cellWidth == 0 || page.cellHeight == 0)
        return false;
    // In 64 bits: x - left can leave the 32-bit range.
    long long column = (static_cast<long long>(x) - page.left) / page.cellWidth;
    long long row = (static_cast<long long>(y) - page.top) / page.cellHeight;
    column = column < 0 ? 0 : column > 6 ? 6 : column;
    row = row < 0 ? 0 : row > 5 ? 5 : row;
    // Column 3 of row 2 is 17 days after cell 0.
    const DATEREC cell = MovedBy(GridStart(selected), static_cast<int>(column + 7 * row));
    if (date)
        *date = cell;
    if (pageChanges)
        *pageChanges = cell.month != selected.month || cell.year != selected.year;
    return true;
}

void BuildMarks(const DATEREC& selected, unsigned short marks[kPageCells],
                const DATEPERIOD* entries, int count, MarkMode mode)
{
    const DATEREC start = GridStart(selected);
    int month;
    long long year;
    DisplayedMonth(selected, &month, &year);

    if (mode == MarkMode::Holidays)
        std::memset(marks, 0, kPageCells * sizeof marks[0]);
    DATEREC d = start;
    for (int i = 0; i < kPageCells; ++i, AddNDays(&d, 1)) {
        if (i % 7 >= 5)
            marks[i] |= CM_REDDAY;
        // Period mode keeps the incoming marks, so a CM_INMONTH bit already there has to be
        // cleared for days of other months.
        if (d.month == month)
            marks[i] |= CM_INMONTH;
        else
            marks[i] &= static_cast<unsigned short>(~CM_INMONTH);
    }

    for (int k = 0; entries && k < count; ++k) {
        const DATEPERIOD& entry = entries[k];
        if (entry.from.day == 0)
            continue;
        if (entry.to.day == 0 || entry.to.month == 0) {
            int cell;
            if (CellOfDate(start, entry.from, &cell))
                marks[cell] |= CM_REDDAY;
            continue;
        }
        int s, e;
        // The results are ignored because either end may lie off the page; with day 0 ruled out
        // above, s and e are real distances from cell 0.
        CellOfDate(start, entry.from, &s);
        CellOfDate(start, entry.to, &e);
        if (e < 0 || s >= kPageCells)
            continue;  // ends before the page or begins after it
        const int first = s < 0 ? 0 : s;
        const int last = e >= kPageCells ? kPageCells - 1 : e;
        if (mode == MarkMode::Holidays) {
            for (int i = first; i <= last; ++i)
                marks[i] |= CM_HOLIDAYBAR;
            continue;
        }
        // The old mark is read before the new one is stored, so a second period starting on this
        // cell also sets CM_BARRIGHT2.
        if (s >= 0)
            marks[s] |= CM_BARRIGHT | (marks[s] & CM_BARRIGHT ? CM_BARRIGHT2 : 0);
        if (e < kPageCells)
            marks[e] |= CM_BARLEFT | (marks[e] & CM_BARLEFT ? CM_BARLEFT2 : 0);
        // Days strictly between the ends get both halves: with s = -3 and e = 4, cells 0 to 3 are
        // full and cell 4 keeps only its left half. A cell with either half already set gets both
        // second bits.
        for (int i = (s + 1 > first ? s + 1 : first); i <= last && i < e; ++i) {
            if (marks[i] & (CM_BARRIGHT | CM_BARLEFT))
                marks[i] |= CM_BARRIGHT | CM_BARLEFT | CM_BARRIGHT2 | CM_BARLEFT2;
            else
                marks[i] |= CM_BARRIGHT | CM_BARLEFT;
        }
    }
}

}  // namespace dates
