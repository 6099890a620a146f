// Geometry of the date control's boxes and calendar.
#include "dates/gshedlayout.h"

namespace dates {
namespace {

// A pitch that comes out negative in a tiny control means no grid, like 0.
int Pitch(int span, int count)
{
    const int pitch = span / count;
    return pitch > 0 ? pitch : 0;
}

}  // namespace

PixelRect MonthBoxRect(int boxLeft, int charHeight)
{
    return PixelRect{boxLeft, 2, boxLeft + 8 * charHeight, 2 + 16 * charHeight};
}

PixelRect YearBoxRect(int boxLeft, int charHeight)
{
    const int x = 3 * boxLeft + 8 * charHeight;
    return PixelRect{x, 2, x + 6 * charHeight, 2 + 8 * charHeight};
}

CalendarLayout LayoutCalendar(const GshedMetrics& m)
{
    const int L = m.boxLeft, CH = m.charHeight;
    CalendarLayout c{};
    c.cellWidth = Pitch(m.width + 1 - 3 * L, 7);
    c.cellHeight = Pitch(m.height + 1 - 2 * CH - m.boxHeight - 4, 6);
    c.gridX = L + 1;
    c.gridY = 2 * CH + m.boxHeight;
    c.headerRight = m.width - L;
    c.headerTop = 4;
    c.separatorY = 2 * CH - 2;
    c.separatorLeft = L;
    c.separatorRight = m.width - L;
    c.weekdayTop = 2 * CH + 2;
    // Never into the grid, whose top may be nearer after a change of font.
    c.weekdayBottom = c.weekdayTop + CH;
    if (c.weekdayBottom > c.gridY + 1)
        c.weekdayBottom = c.gridY + 1 > c.weekdayTop ? c.gridY + 1 : c.weekdayTop;
    c.weekdayCentred = m.width - 2 * L + 1 > 20;
    // A cell's outline spans its pitch less two pixels.
    c.tall = c.cellHeight - 2 > 15;
    c.drawCells = c.cellWidth >= 3 && c.cellHeight >= 3;
    return c;
}

PixelRect CellRect(const CalendarLayout& c, int index)
{
    const int k = index % 7, n = index / 7;
    return PixelRect{c.gridX + k * c.cellWidth + 3, c.gridY + n * c.cellHeight + 1,
                     c.gridX + (k + 1) * c.cellWidth + 1, c.gridY + (n + 1) * c.cellHeight - 1};
}

int WeekdayX(const CalendarLayout& c, int k)
{
    return c.gridX + (c.weekdayCentred ? c.cellWidth / 2 : 0) + k * c.cellWidth;
}

PixelRect WeekdayRect(const CalendarLayout& c, int k)
{
    const int left = c.gridX + k * c.cellWidth;
    return PixelRect{left, c.weekdayTop, left + c.cellWidth, c.weekdayBottom};
}

}  // namespace dates
