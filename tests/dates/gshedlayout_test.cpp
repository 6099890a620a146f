// Geometry of the date control: boxes and calendar.
#include <gtest/gtest.h>

#include "dates/gshedlayout.h"

namespace {

using namespace dates;

// At text height 13 the month box is 104 wide, eight text heights, and the year box 78, six of
// them. The gap between the boxes is 16.
TEST(GshedLayout, Boxes)
{
    // Widths and the year box's x go by the text height.
    const PixelRect month = MonthBoxRect(8, 13);
    EXPECT_EQ(month.left, 8);
    EXPECT_EQ(month.top, 2);
    EXPECT_EQ(month.right, 112);
    EXPECT_EQ(month.bottom, 210);
    const PixelRect year = YearBoxRect(8, 13);
    EXPECT_EQ(year.left, 128);
    EXPECT_EQ(year.right, 206);
    EXPECT_EQ(year.bottom, 106);
    // The boundary is tested from both sides: 274 is the smallest width accepted at this text
    // height, although the year box already ends at 206.
    EXPECT_FALSE(BoxesFit(273, 13));
    EXPECT_TRUE(BoxesFit(274, 13));
    EXPECT_FALSE(BoxesFit(0, 13));
}

// Pitches are whole pixels, rounded down. For 300 by 158 the width is (301 - 27) / 7 = 39 and the
// height (159 - 26 - 21 - 4) / 6 = 18. One pixel less in height gives 107 / 6 = 17, which is no
// longer tall.
TEST(GshedLayout, CellPitch)
{
    const struct { int W, H, L, CH, BH, cellWidth, cellHeight; bool tall; } cases[] = {
        {200, 200, 8, 13, 20, 25, 25, true},   // (201 - 24) / 7, (201 - 26 - 20 - 4) / 6
        {300, 150, 9, 14, 21, 39, 16, false},
        {300, 158, 9, 13, 21, 39, 18, true},   // 18: the first tall pitch
        {300, 157, 9, 13, 21, 39, 17, false},
        {10, 40, 8, 13, 20, 0, 0, false},      // too small: no grid, not a negative one
        {23, 80, 8, 13, 20, 0, 5, false},
    };
    for (const auto& k : cases) {
        // Puts both sizes into one number, so 300 by 158 appears as 300158 in a failure.
        SCOPED_TRACE(k.W * 1000 + k.H);
        const CalendarLayout c = LayoutCalendar(GshedMetrics{k.W, k.H, k.L, k.CH, k.BH});
        EXPECT_EQ(c.cellWidth, k.cellWidth);
        EXPECT_EQ(c.cellHeight, k.cellHeight);
        EXPECT_EQ(c.tall, k.tall);
    }
}

// The grid starts at 9, 46 with a pitch of 25 both ways. Weekday 0 is centred at 9 + 12 = 21, and
// weekday 6 lies six pitches further, at 171.
TEST(GshedLayout, HeaderSeparatorWeekdaysAndCells)
{
    const CalendarLayout c = LayoutCalendar(GshedMetrics{200, 200, 8, 13, 20});
    EXPECT_EQ(c.gridX, 9);
    EXPECT_EQ(c.gridY, 46);
    EXPECT_EQ(c.headerRight, 192);
    EXPECT_EQ(c.headerTop, 4);
    EXPECT_EQ(c.separatorY, 24);
    EXPECT_EQ(c.separatorLeft, 8);
    EXPECT_EQ(c.separatorRight, 192);
    EXPECT_EQ(c.weekdayTop, 28);
    EXPECT_TRUE(c.weekdayCentred);
    EXPECT_TRUE(c.drawCells);
    EXPECT_EQ(WeekdayX(c, 0), 21);
    EXPECT_EQ(WeekdayX(c, 6), 171);

    // A cell's rectangle is inset within its pitch, by 3 at the left and 1 at the top, leaving 23
    // by 23. Indices run row by row, seven to a row: 41 is row 5, column 6, so its left is 12 +
    // 150 and its top 47 + 125.
    const struct { int index, left, top, right, bottom; } cells[] = {
        {0, 12, 47, 35, 70}, {1, 37, 47, 60, 70}, {6, 162, 47, 185, 70}, {7, 12, 72, 35, 95}, {41, 162, 172, 185, 195},
    };
    for (const auto& k : cells) {
        SCOPED_TRACE(k.index);
        const PixelRect r = CellRect(c, k.index);
        EXPECT_EQ(r.left, k.left);
        EXPECT_EQ(r.top, k.top);
        EXPECT_EQ(r.right, k.right);
        EXPECT_EQ(r.bottom, k.bottom);
    }
    // The middle of 12 and 35 is 23.5, rounded down.
    EXPECT_EQ(CellMiddle(CellRect(c, 0)), 23);
}

TEST(GshedLayout, WeekdayRowIsTiledByItsColumnsAndStaysAboveTheGrid)
{
    const CalendarLayout c = LayoutCalendar(GshedMetrics{200, 200, 8, 13, 20});
    const struct { int k, left, right; } columns[] = {{0, 9, 34}, {1, 34, 59}, {6, 159, 184}};
    for (const auto& k : columns) {
        SCOPED_TRACE(k.k);
        const PixelRect r = WeekdayRect(c, k.k);
        EXPECT_EQ(r.left, k.left);
        EXPECT_EQ(r.right, k.right);
        EXPECT_EQ(r.top, 28);
        EXPECT_EQ(r.bottom, 41);  // one line of 13 pixels
    }
    // A font taller than the boxes were measured with: the row ends at the
    // top of the first cells.
    const CalendarLayout tall = LayoutCalendar(GshedMetrics{200, 300, 8, 30, 20});
    EXPECT_EQ(tall.weekdayTop, 62);
    EXPECT_EQ(tall.gridY, 80);
    EXPECT_EQ(WeekdayRect(tall, 0).bottom, 81);
    const CalendarLayout flat = LayoutCalendar(GshedMetrics{200, 300, 8, 30, 0});
    EXPECT_EQ(WeekdayRect(flat, 0).top, 62);
    EXPECT_EQ(WeekdayRect(flat, 0).bottom, 62);
}

TEST(GshedLayout, NarrowWeekdayRowIsLeftAligned)
{
    // W - 2L + 1 = 20: left-aligned at the columns' left edges.
    const CalendarLayout narrow = LayoutCalendar(GshedMetrics{35, 200, 8, 13, 20});
    EXPECT_FALSE(narrow.weekdayCentred);
    EXPECT_EQ(narrow.cellWidth, 1);
    EXPECT_EQ(WeekdayX(narrow, 0), 9);
    EXPECT_EQ(WeekdayX(narrow, 3), 12);
    EXPECT_FALSE(narrow.drawCells);
    // One pixel more brings the width to 21, where centring begins.
    const CalendarLayout wider = LayoutCalendar(GshedMetrics{36, 200, 8, 13, 20});
    EXPECT_TRUE(wider.weekdayCentred);
}

}  // namespace
