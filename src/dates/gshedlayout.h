// Geometry of the date control GSHED: where its boxes sit, when they fit,
// and where the calendar puts header, separator, weekday row and the 42 day
// cells. Client pixels; rectangles exclude their right and bottom edges only
// where the painting fills them. No window code.
#ifndef VOMEX_DATES_GSHEDLAYOUT_H
#define VOMEX_DATES_GSHEDLAYOUT_H

namespace dates {

struct PixelRect {
    int left, top, right, bottom;
};

// The control's measures: client size, the margin L (width of "x" + 2), the
// height of "x" and the client height of the month box.
struct GshedMetrics {
    int width, height;
    int boxLeft;
    int charHeight;
    int boxHeight;
};

// The month box at (L, 2) and the year box two margins to its right; the
// heights include the dropped list.
PixelRect MonthBoxRect(int boxLeft, int charHeight);
PixelRect YearBoxRect(int boxLeft, int charHeight);

// The boxes are shown only in a control wider than 21 times the text height.
constexpr bool BoxesFit(unsigned clientWidth, int charHeight)
{
    return static_cast<long long>(clientWidth) > 21LL * charHeight;
}

struct CalendarLayout {
    int cellWidth, cellHeight;  // cell pitch; 0 when the control is too small for a grid
    int gridX, gridY;           // client point of the grid's origin
    int headerRight, headerTop; // the header text ends at headerRight
    int separatorY;             // white line; the dark one lies one pixel below
    int separatorLeft, separatorRight;  // both included
    int weekdayTop, weekdayBottom;  // the weekday row, above the grid
    bool weekdayCentred;        // centred in their columns, else left-aligned
    bool tall;                  // numbers 4 pixels down, period bars drawn
    bool drawCells;             // the cells are big enough to have an inside
};

CalendarLayout LayoutCalendar(const GshedMetrics& m);

// Cell i (0..41), column i % 7 and row i / 7: the rectangle whose outline the
// painting draws; its fill leaves out the right column and bottom row.
PixelRect CellRect(const CalendarLayout& layout, int index);

// Reference x of weekday name k (0 = Monday): its centre when the row is
// centred, else its left edge.
int WeekdayX(const CalendarLayout& layout, int k);

// The piece of the weekday row that name k fills and is clipped to: its
// column, one text line high. The seven pieces tile the row.
PixelRect WeekdayRect(const CalendarLayout& layout, int k);

// Fills marked periods take the two pixel rows above the bottom bar; they
// are split at the cell's middle.
constexpr int CellMiddle(const PixelRect& cell) { return cell.left + (cell.right - cell.left) / 2; }

}  // namespace dates

#endif
