// The month page of the date control: 42 day cells, six weeks from Monday to
// Sunday, with a mark word per cell. No window code.
#ifndef VOMEX_DATES_MONTHPAGE_H
#define VOMEX_DATES_MONTHPAGE_H

#include "dates/datecore.h"

namespace dates {

constexpr int kPageCells = 42;
constexpr int kNoCell = -0x7FFFFFFF - 1;  // the cell index of a date without a day

// Cell marks.
enum : unsigned short {
    CM_BARRIGHT   = 0x0001,  // a marked period begins here: bar on the right half
    CM_BARLEFT    = 0x0002,  // a marked period ends here: bar on the left half
    CM_BARRIGHT2  = 0x0004,  // the right-half bar belongs to more than one period
    CM_BARLEFT2   = 0x0008,  // the left-half bar belongs to more than one period
    CM_HOLIDAYBAR = 0x0010,  // the day lies in a holiday range
    CM_REDDAY     = 0x0200,  // weekend, single holiday or single marked day
    CM_SELECTED   = 0x0400,  // the selected date; set by the painting
    CM_INMONTH    = 0x0800,  // the day belongs to the displayed month
};

enum class MarkMode { Holidays, Periods };

struct PageGeometry {
    int left, top;               // client position of cell 0
    int cellWidth, cellHeight;   // 0 until the control has painted its grid
};

// The date of cell 0: the Monday 1 to 7 days before the 1st of the selected
// month (a Monday 1st gets a whole week of the month before).
DATEREC GridStart(const DATEREC& selected);

// The cell of a date on the page that begins with start: true when it lies on
// the page. *index receives the index also off the page (below 0 or above 41),
// and kNoCell for a date whose day is 0. A year of 0 (every year) is taken as
// the year of cell 0, so the January page places it in January.
bool CellOfDate(const DATEREC& start, const DATEREC& date, int* index);

// The date of the cell under (x, y), the point clamped to the grid. false
// when the grid has no size yet; *pageChanges tells whether the date lies in
// another month than the selected one.
bool DateAtPoint(const DATEREC& selected, int x, int y, const PageGeometry& page,
                 DATEREC* date, bool* pageChanges);

// Updates the 42 marks of the selected date's page from a table of entries.
// Holiday mode starts from cleared marks; period mode adds to what is there.
void BuildMarks(const DATEREC& selected, unsigned short marks[kPageCells],
                const DATEPERIOD* entries, int count, MarkMode mode);

}  // namespace dates

#endif
