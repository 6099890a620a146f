// The GAUGE control under Wine: window words, messages, where the parts are
// drawn and the pixels of the bar, all measured in the gauge's own font.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "support/dcstate.h"
#include "support/memorydc.h"
#include "support/msglog.h"
#include "support/testbed.h"

namespace {

using testbed::Capture;

COLORREF Sys(int c) { return GetSysColor(c); }

// The tests work out the expected layout from cw, ch and gap. Make() fills these from the gauge's
// default font, so a gauge has to be made before they are used, and they don't follow a later
// WM_SETFONT.
class Gauge : public ::testing::Test {
protected:
    HWND Make(DWORD style, const char* text = "", int width = 220, int height = 60)
    {
        HWND g = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_GAUGE, text, style, 10, 10, width,
                                      height);
        // Not a fatal check, because those need a function returning void.
        EXPECT_NE(g, nullptr);
        const SIZE x = testbed::TextExtent(g, nullptr, "x");
        cw = x.cx;
        ch = x.cy;
        // The spacing unit of the whole layout: a text height of 16 gives 16 / 4 + 1 = 5. The
        // examples below use these two values.
        gap = ch / 4 + 1;
        return g;
    }
    // Each of the two messages repaints the gauge before it returns, so a capture may follow
    // directly. Negative values pass through WPARAM and are read back as signed ones.
    static void Set(HWND g, int range, int pos)
    {
        SendMessageA(g, GGM_SETRANGE, static_cast<WPARAM>(range), 0);
        SendMessageA(g, GGM_SETPOS, static_cast<WPARAM>(pos), 0);
    }
    // Rows of the column x whose pixel has the colour.
    static std::vector<int> RowsOf(const Capture& c, int x, COLORREF colour)
    {
        // Runs from top to bottom, so front() is the topmost row and back() the lowest. Both need
        // at least one match.
        std::vector<int> rows;
        for (int y = 0; y < c.height(); ++y)
            if (c.At(x, y) == colour)
                rows.push_back(y);
        return rows;
    }
    static std::vector<int> ColumnsOf(const Capture& c, int y, int from, int to, COLORREF colour)
    {
        // The range takes in from and leaves out to; the columns come out in ascending order and
        // can be compared with a list.
        std::vector<int> cols;
        for (int x = from; x < to; ++x)
            if (c.At(x, y) == colour)
                cols.push_back(x);
        return cols;
    }
    testbed::Parent parent{500, 400};
    int cw = 0, ch = 0, gap = 0;
};

TEST_F(Gauge, WindowWordsHoldRangePositionAndFont)
{
    HWND g = Make(GGS_TICK50);
    // A new gauge starts with the range 100 and the position 0, so the position reads as a
    // percentage until a range is set.
    EXPECT_EQ(GetWindowLongA(g, GGWL_RANGE), 100);
    EXPECT_EQ(GetWindowLongA(g, GGWL_POSITION), 0);
    EXPECT_EQ(GetWindowLongPtrA(g, GGWLP_FONT), 0);

    EXPECT_EQ(SendMessageA(g, GGM_SETRANGE, 250, 0), 0);
    EXPECT_EQ(GetWindowLongA(g, GGWL_RANGE), 250);
    EXPECT_EQ(SendMessageA(g, GGM_SETPOS, static_cast<WPARAM>(-5), 0), 0);
    EXPECT_EQ(GetWindowLongA(g, GGWL_POSITION), -5);  // stored unchanged
    // Counts from the stored -5 and not from a value clamped to 0: -5 + 10 = 5, then 5 - 20 = -15.
    EXPECT_EQ(SendMessageA(g, GGM_ADDPOS, 10, 0), 0);
    EXPECT_EQ(GetWindowLongA(g, GGWL_POSITION), 5);
    SendMessageA(g, GGM_ADDPOS, static_cast<WPARAM>(-20), 0);
    EXPECT_EQ(GetWindowLongA(g, GGWL_POSITION), -15);
    SendMessageA(g, GGM_SETPOS, INT_MAX, 0);
    SendMessageA(g, GGM_ADDPOS, 1, 0);
    EXPECT_EQ(GetWindowLongA(g, GGWL_POSITION), INT_MIN);  // 32-bit wrap-around
    EXPECT_EQ(GetWindowLongA(g, GGWL_RANGE), 250);         // independent of the position

    HFONT font = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    EXPECT_EQ(SendMessageA(g, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0), 0);
    // The word holds the caller's own handle, so the font has to stay alive as long as the gauge
    // may paint with it.
    EXPECT_EQ(GetWindowLongPtrA(g, GGWLP_FONT), reinterpret_cast<LONG_PTR>(font));
    EXPECT_EQ(SendMessageA(g, WM_GETFONT, 0, 0), 0);  // not handled
}

// A gauge with tick marks only: no margin, the bar spans the client width.
struct SlabCase {
    int range, position;
    // Position times 100 by range, rounded: 2 of 3 is 66.7 and becomes 67. A range of 0 counts as
    // -1, and values over 100 are kept.
    int percent;  // what the bar shows
    // The rounded share of 220 plus one, at most 220: 5 % gives 11 + 1 = 12, 67 % gives 147 + 1 =
    // 148, 99 % gives 218 + 1 = 219, and 100 % and 200 % both give 220.
    int slab;     // right edge of the slab in a bar 220 wide, its frame one left of it
};

class GaugeSlab : public Gauge, public ::testing::WithParamInterface<SlabCase> {};

TEST_P(GaugeSlab, SlabEdgeFollowsThePercentage)
{
    const SlabCase& c = GetParam();
    const int W = 220;
    HWND g = Make(GGS_TICK50, "", W, 60);
    // No message pump from here: the value messages repaint at once.
    Set(g, c.range, c.position);
    const Capture cap(g);

    const int top = gap;
    // The bar gets the client height less one gap and less the tick band of ch / 2 + gap / 2. With
    // ch 16 and gap 5 that is 5 + 55 - 10 = 50, so the bar covers rows 5 to 49 and is examined at
    // row 27.
    const int bottom = top + (60 - gap) - (ch / 2 + gap / 2);
    const int y = (top + bottom) / 2;
    const COLORREF frame = Sys(COLOR_WINDOWFRAME), face = Sys(COLOR_BTNFACE);
    const COLORREF shadow = Sys(COLOR_BTNSHADOW), light = Sys(COLOR_WINDOW);

    // The trough's box and its own edge.
    EXPECT_EQ(RowsOf(cap, 8, frame).front(), top);
    EXPECT_EQ(RowsOf(cap, 8, frame).back(), bottom - 1);
    EXPECT_EQ(cap.At(0, y), frame);
    EXPECT_EQ(cap.At(W - 1, y), frame);

    if (c.percent <= 0) {
        // Only the sunken trough: its dark upper-left and light lower-right lines.
        EXPECT_EQ(cap.At(3, y), shadow);
        EXPECT_EQ(cap.At(4, y), shadow);
        EXPECT_EQ(cap.At(W - 5, y), light);
        EXPECT_EQ(cap.At(W - 4, y), light);
        // No column in the frame's colour between the two outer edges means that no slab was
        // drawn, not even one of a pixel or two.
        EXPECT_TRUE(ColumnsOf(cap, y, 1, W - 1, frame).empty());
        return;
    }
    const int slab = c.slab;
    // The raised slab: light left lines, its own frame and shadow at the right.
    EXPECT_EQ(cap.At(1, y), light);
    EXPECT_EQ(cap.At(2, y), light);
    EXPECT_EQ(cap.At(slab - 1, y), frame) << "slab right edge at " << slab - 1;
    EXPECT_EQ(cap.At(slab - 2, y), shadow);
    EXPECT_EQ(cap.At(slab - 3, y), shadow);
    if (slab < W) {
        // The slab's frame is the one dark column inside the trough. At 220 it falls on column
        // 219, the trough's own edge, which this range leaves out; hence the condition.
        EXPECT_EQ(ColumnsOf(cap, y, 1, W - 1, frame), std::vector<int>{slab - 1});
    }
    // The trough's light lines lie in columns W - 5 and W - 4 and show while the slab ends before
    // them. At 99 % the edge is 219, neither below 215 nor equal to 220, so neither branch
    // applies.
    if (slab < W - 5) {
        EXPECT_EQ(cap.At(slab, y), face);
        EXPECT_EQ(cap.At(W - 4, y), light);  // the trough's right part shows
    } else if (slab == W) {
        // Full: the slab covers the trough's light lines.
        EXPECT_EQ(cap.At(W - 5, y), face);
        EXPECT_EQ(cap.At(W - 4, y), face);
    }
}

INSTANTIATE_TEST_SUITE_P(Percentages, GaugeSlab,
                         ::testing::Values(SlabCase{100, 0, 0, 0}, SlabCase{100, -7, -7, 0},
                                           SlabCase{0, 5, -1, 0},  // range 0: no slab
                                           SlabCase{100, 5, 5, 12}, SlabCase{100, 50, 50, 111},
                                           SlabCase{3, 2, 67, 148},  // rounded to the nearest
                                           SlabCase{100, 99, 99, 219}, SlabCase{100, 100, 100, 220},
                                           SlabCase{50, 100, 200, 220}));

TEST_F(Gauge, AddPosMovesTheBarBothWays)
{
    const int W = 220;
    HWND g = Make(GGS_TICK50, "", W, 60);
    const int y = gap + 5;
    SendMessageA(g, GGM_SETPOS, 60, 0);
    SendMessageA(g, GGM_ADDPOS, static_cast<WPARAM>(-20), 0);
    Capture cap(g);
    // 60 - 20 = 40 % of 220 is 88, and the slab's frame is drawn in that column.
    EXPECT_EQ(cap.At(88, y), Sys(COLOR_WINDOWFRAME));
    SendMessageA(g, GGM_ADDPOS, 30, 0);
    Capture cap2(g);
    // 40 + 30 = 70 % of 220 is 154. Had the second step counted from 60, the frame would lie
    // elsewhere.
    EXPECT_EQ(cap2.At(154, y), Sys(COLOR_WINDOWFRAME));
}

struct PlacementCase {
    const char* name;
    DWORD style;
    const char* caption;
    int height;
};

TEST_F(Gauge, BarIsPlacedBelowTheCaptionAndAboveTicksAndScale)
{
    const PlacementCase cases[] = {
        {"ticks", GGS_TICK50, "", 60},
        {"ticks and caption", GGS_TICK50, "A", 80},
        {"percent only", GGS_PERCENT, "", 50},
        {"scale only", GGS_SCALE, "", 70},
        {"everything", 0, "A", 100},
        {"too low for the caption", GGS_TICK50, "A", 24},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND g = Make(c.style, c.caption, 300, c.height);
        const bool caption = *c.caption != 0;
        // Style 0 switches on all parts, so it counts as having ticks here and a scale below.
        const bool ticks = (c.style & 7) || c.style == 0;
        const bool scale = (c.style & 8) || c.style == 0;
        // The room for the caption, the ticks and the scale is taken off one after the other, and
        // a part is skipped if nothing would be left for the bar. At a height of 100 with
        // everything: 95 - 26 = 69, 69 - 10 = 59, 59 - 21 = 38.
        int b = c.height - gap;
        if (caption && b - (ch + 2 * gap) > 0)
            b -= ch + 2 * gap;
        if (ticks && b - (ch / 2 + gap / 2) > 0)
            b -= ch / 2 + gap / 2;
        if (scale && b - (ch + gap) > 0)
            b -= ch + gap;
        // A caption moves the top down even if its room could not be taken off the height. With a
        // height of 24 the top is 5 + 16 + 5 = 26, below the window, and nothing of the bar shows.
        const int top = caption ? gap + ch + gap : gap;
        // Two and a half characters on both sides, so that the end numbers of the scale fit. It is
        // dropped when it reaches a quarter of the width, 75 here.
        const int margin = (scale && 5 * cw / 2 < 300 / 4) ? 5 * cw / 2 : 0;

        const Capture cap(g);
        const std::vector<int> rows = RowsOf(cap, margin + 8, Sys(COLOR_WINDOWFRAME));
        if (top >= c.height) {
            // The caption's room did not fit: the bar lies below, clipped away.
            EXPECT_TRUE(rows.empty());
            DestroyWindow(g);
            continue;
        }
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front(), top);
        // The lower edge can be seen only when the bar ends inside the window; otherwise its last
        // row is cut off.
        if (top + b <= c.height) {
            EXPECT_EQ(rows.back(), top + b - 1);
        }
        // Left of the margin lies the background, right of it the bar's frame.
        if (margin > 0) {
            EXPECT_NE(cap.At(margin - 1, top + 1), Sys(COLOR_WINDOWFRAME));
            EXPECT_EQ(cap.At(margin, top + 1), Sys(COLOR_WINDOWFRAME));
        }
        if (caption) {
            // The caption's text lies in its band above the bar.
            const RECT ink = cap.Bounds(RECT{0, 0, 300, top}, RGB(0, 0, 0));
            EXPECT_GE(ink.top, gap);
            EXPECT_LE(ink.bottom, gap + ch);
            EXPECT_GT(ink.right, ink.left);
        }
        // Make() puts all gauges at the same place, so this one has to go before the next is made.
        DestroyWindow(g);
    }
}

TEST_F(Gauge, TickMarksAtEveryStep)
{
    // Multiples of 23.7, rounded: 23.7 gives 24, 47.4 gives 47 and 118.5 gives 119. At a width of
    // 237 the steps are not whole numbers, so wrong rounding or an added-up step width would show.
    const std::vector<int> tens{0, 24, 47, 71, 95, 119, 142, 166, 190, 213, 236};
    // With the ten and twenty-five steps both set, the marks of the ten steps are expected alone:
    // 59 and 178 don't appear.
    const struct {
        DWORD style;
        std::vector<int> columns;  // the last one pulled in from 237
    } cases[] = {{GGS_TICK10, tens},
                 {GGS_TICK25, {0, 59, 119, 178, 236}},
                 {GGS_TICK50, {0, 119, 236}},
                 {GGS_TICK10 | GGS_TICK25, tens}};
    const int W = 237;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        HWND g = Make(c.style, "", W, 60);
        const int b = 60 - gap - (ch / 2 + gap / 2);
        const int tickTop = gap + b;
        const Capture cap(g);
        const std::vector<int>& expected = c.columns;
        EXPECT_EQ(ColumnsOf(cap, tickTop, 0, W, RGB(0, 0, 0)), expected);
        // The marks are ch / 2 high. This is their last row, and the next check finds the row
        // below it empty.
        EXPECT_EQ(ColumnsOf(cap, tickTop + ch / 2 - 1, 0, W, RGB(0, 0, 0)), expected);
        EXPECT_TRUE(ColumnsOf(cap, tickTop + ch / 2, 0, W, RGB(0, 0, 0)).empty());
        DestroyWindow(g);
    }
}

TEST_F(Gauge, ScaleNumbersSitCentredUnderTheirPlaces)
{
    const int W = 300, H = 80;
    HWND g = Make(GGS_TICK25 | GGS_SCALE, "", W, H);
    const int m = 5 * cw / 2;
    const int b = H - gap - (ch / 2 + gap / 2) - (ch + gap);
    // The numbers start half a gap under the tick marks. With ch 16 and gap 5 the bar is 80 - 5 -
    // 10 - 21 = 44 high and the numbers begin at 5 + 44 + 8 + 2 = 59.
    const int scaleTop = gap + b + ch / 2 + gap / 2;
    const Capture cap(g);
    const char* numbers[] = {"0", "25", "50", "75", "100"};
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(numbers[i]);
        const int w = testbed::TextExtent(g, nullptr, numbers[i]).cx;
        // The places divide the width between the margins. With a margin of 17, the 25 belongs at
        // 17 + 67 = 84, and a text 14 wide then starts at 77.
        const int x = m + MulDiv(i, W - 2 * m, 4) - w / 2;
        // Ink of this number only: its own cell of the scale band.
        const RECT ink = cap.Bounds(RECT{x, scaleTop, x + w, scaleTop + ch}, RGB(0, 0, 0));
        EXPECT_GT(ink.right - ink.left, 0);
        EXPECT_GE(ink.top, scaleTop);
        // Nothing of it outside its cell.
        EXPECT_EQ(cap.Count(x - 2, scaleTop, x, scaleTop + ch, RGB(0, 0, 0)), 0);
        EXPECT_EQ(cap.Count(x + w, scaleTop, x + w + 2, scaleTop + ch, RGB(0, 0, 0)), 0);
    }
    // The gap between the tick band and the numbers stays empty.
    EXPECT_EQ(cap.Count(0, gap + b + ch / 2, W, scaleTop, RGB(0, 0, 0)), 0);
}

TEST_F(Gauge, ScaleAloneHasNoTicksAndSitsHalfAGapBelowTheBar)
{
    const int W = 300, H = 70;
    HWND g = Make(GGS_SCALE | GGS_PERCENT, "", W, H);
    const int m = 5 * cw / 2;
    // Without tick styles no room for the tick band is taken off, so the bar is taller than in the
    // test before: 70 - 5 - 21 = 44, ending at row 49, with the numbers from 51 on.
    const int b = H - gap - (ch + gap);
    const int barBottom = gap + b;
    const Capture cap(g);
    // Right below the bar: no tick marks.
    EXPECT_EQ(cap.Count(m, barBottom, W - m, barBottom + gap / 2, RGB(0, 0, 0)), 0);
    // The numbers 0, 50, 100 start half a gap below the bar.
    const RECT ink = cap.Bounds(RECT{0, barBottom, W, H}, RGB(0, 0, 0));
    EXPECT_GE(ink.top, barBottom + gap / 2);
    EXPECT_LE(ink.bottom, barBottom + gap / 2 + ch);
    const int w50 = testbed::TextExtent(g, nullptr, "50").cx;
    // Searches one text width to either side of the middle, which keeps the 0 and the 100 at the
    // ends out of the result.
    const RECT mid = cap.Bounds(RECT{W / 2 - w50, barBottom, W / 2 + w50, H}, RGB(0, 0, 0));
    EXPECT_NEAR((mid.left + mid.right) / 2.0, W / 2.0, 2.0);
}

TEST_F(Gauge, NarrowGaugeDrawsNumbersWithoutMarginCutAtTheEdges)
{
    // Integer division makes this 12 * 4 = 48 pixels wide. The margin is dropped once it is not
    // below a quarter of that, 12, which an x five pixels wide just reaches; the fatal check below
    // makes sure of it.
    HWND g = Make(GGS_SCALE, "", 5 * 5 / 2 * 4, 60);  // small enough for any "x"
    RECT r;
    GetClientRect(g, &r);
    ASSERT_GE(5 * cw / 2, r.right / 4);
    const int b = 60 - gap - (ch + gap);
    const int scaleTop = gap + b + gap / 2;
    const Capture cap(g);
    // The bar spans the whole width.
    EXPECT_EQ(cap.At(0, gap + 1), Sys(COLOR_WINDOWFRAME));
    // "0" is centred on the left edge, "100" on the right one: both are cut.
    const int w0 = testbed::TextExtent(g, nullptr, "0").cx;
    // Half of the 0 lies left of the window, so its ink has to show in the remaining half, from
    // column 0 on.
    EXPECT_GT(cap.Count(0, scaleTop, w0 / 2 + 1, scaleTop + ch, RGB(0, 0, 0)), 0);
    const int w100 = testbed::TextExtent(g, nullptr, "100").cx;
    EXPECT_GT(cap.Count(r.right - w100 / 2, scaleTop, r.right, scaleTop + ch, RGB(0, 0, 0)), 0);
}

TEST_F(Gauge, PercentageTextIsCentredAndNotClamped)
{
    const struct { int range, pos; const char* text; } cases[] = {
        {100, 0, "0 %"}, {50, 100, "200 %"}, {0, 3, "-1 %"}};
    const int W = 300, H = 50;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        HWND g = Make(GGS_PERCENT, "", W, H);
        Set(g, c.range, c.pos);
        // With the percentage alone, neither ticks nor scale take room and the bar reaches the
        // lower edge.
        const int b = H - gap;
        const Capture cap(g);
        const SIZE extent = testbed::TextExtent(g, nullptr, c.text);
        // Black ink inside the bar, away from its frame and bevels.
        const RECT ink = cap.Bounds(RECT{6, gap + 6, W - 6, gap + b - 6}, RGB(0, 0, 0));
        EXPECT_LE(ink.right - ink.left, extent.cx);
        // A text's extent includes a little empty space beside its letters, so the ink may be up
        // to four pixels narrower. The lower bound catches a wrong or shortened text such as 100 %
        // instead of 200 %.
        EXPECT_GE(ink.right - ink.left, extent.cx - 4);
        EXPECT_NEAR((ink.left + ink.right) / 2.0, W / 2.0, 2.0);
        DestroyWindow(g);
    }
}

TEST_F(Gauge, CaptionSetLaterMovesTheBarDownAtTheNextPaint)
{
    HWND g = Make(GGS_TICK50, "", 300, 80);
    // Fixes the starting point: without a caption the bar begins one gap down, at row 5 in the
    // example, and with one at 5 + 16 + 5 = 26.
    EXPECT_EQ(RowsOf(Capture(g), 8, Sys(COLOR_WINDOWFRAME)).front(), gap);
    SetWindowTextA(g, "Fortschritt");
    testbed::PumpMessages();
    const Capture cap(g);
    EXPECT_EQ(RowsOf(cap, 8, Sys(COLOR_WINDOWFRAME)).front(), gap + ch + gap);
    const SIZE extent = testbed::TextExtent(g, nullptr, "Fortschritt");
    // The search ends above the bar, so its black or dark lines can't be taken for text.
    const RECT ink = cap.Bounds(RECT{0, 0, 300, gap + ch}, RGB(0, 0, 0));
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 150.0, 2.0);
    EXPECT_LE(ink.right - ink.left, extent.cx);
}

TEST_F(Gauge, SetFontChangesTheMeasures)
{
    HWND g = Make(GGS_TICK50, "A", 300, 120);
    HFONT big = CreateFontA(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SendMessageA(g, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    testbed::PumpMessages();
    // Measured anew with the large font, since cw, ch and gap still describe the default one.
    const SIZE x = testbed::TextExtent(g, big, "x");
    const int bigGap = x.cy / 4 + 1;
    EXPECT_EQ(RowsOf(Capture(g), 8, Sys(COLOR_WINDOWFRAME)).front(), bigGap + x.cy + bigGap);
    // The gauge goes before its font, because it keeps using the handle it was given.
    DestroyWindow(g);
    DeleteObject(big);
}

// brush and answer are separate because a parent that answers with a null brush is a different
// case from one that leaves the message to its default.
struct BackgroundCase {
    const char* name;
    HBRUSH brush;
    bool answer;      // the parent answers WM_CTLCOLORSTATIC with brush
    bool framed;
};

TEST_F(Gauge, SunkenOuterFrameOnAnyBackgroundButPlainWhite)
{
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    const BackgroundCase cases[] = {
        {"white stock brush", static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), true, false},
        {"green brush", green, true, true},
        {"no brush", nullptr, true, true},
        {"parent's default", nullptr, false, true},
    };
    const int W = 220, H = 60;
    for (const BackgroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new parent for each case, so that neither the brush nor the received messages of the
        // case before carry over.
        testbed::Parent p(300, 100);
        if (c.answer)
            p.SetStaticBrush(c.brush);
        HWND g = testbed::CreateChild(p.hwnd(), VOMEX_CLASS_GAUGE, "", 0, 10, 10, W, H);
        testbed::PumpMessages();
        const Capture cap(g);
        const int y = H / 2;
        // Without a brush of the test's own the ground colour isn't known here, so only the frame
        // is judged.
        if (c.brush) {
            // The frame begins one pixel in; the outermost column still shows the bare ground.
            EXPECT_EQ(cap.At(0, y), c.brush == green ? RGB(0, 128, 0) : RGB(255, 255, 255));
        }
        if (c.framed) {
            EXPECT_EQ(cap.At(1, y), Sys(COLOR_BTNSHADOW));
            EXPECT_EQ(cap.At(2, y), Sys(COLOR_BTNSHADOW));
            // y serves as the column here, so this point lies on the upper line of the frame, away
            // from its corners.
            EXPECT_EQ(cap.At(y, 1), Sys(COLOR_BTNSHADOW));
            EXPECT_EQ(cap.At(W - 2, y), Sys(COLOR_WINDOW));
            EXPECT_EQ(cap.At(W - 3, y), Sys(COLOR_WINDOW));
        } else {
            EXPECT_EQ(cap.At(1, y), RGB(255, 255, 255));
            EXPECT_EQ(cap.At(2, y), RGB(255, 255, 255));
        }
        // The parent was asked once per erase, with the gauge's handle.
        bool asked = false;
        for (const auto& n : p.received())
            if (n.message == WM_CTLCOLORSTATIC && reinterpret_cast<HWND>(n.lParam) == g)
                asked = true;
        EXPECT_TRUE(asked);
    }
    DeleteObject(green);
}

TEST_F(Gauge, WithoutParentTheBackgroundIsWhiteAndUnframed)
{
    // There is no parent to ask for a brush, and none to destroy the gauge along with itself, so
    // the test does that at the end.
    HWND g = CreateWindowExA(0, VOMEX_CLASS_GAUGE, "", WS_POPUP | WS_VISIBLE, 600, 10, 200, 60,
                             nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(g, nullptr);
    UpdateWindow(g);
    const Capture cap(g);
    EXPECT_EQ(cap.At(1, 30), RGB(255, 255, 255));
    EXPECT_EQ(cap.At(2, 30), RGB(255, 255, 255));
    DestroyWindow(g);
}

TEST_F(Gauge, RepaintsLeakNoGdiObjects)
{
    HWND g = Make(0, "Soak", 200, 60);
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    parent.SetStaticBrush(green);
    // Taken after the gauge and the brush exist, so that both are in the count.
    const int before = testbed::LiveGdiObjects();
    // Guards the counter itself: if it answered 0 throughout, the comparison at the end would hold
    // without proving anything.
    ASSERT_GT(before, 0);
    for (int i = 0; i < 300; ++i) {
        // Runs through 0 to 100 again and again, and the added 1 takes the last step to 101, so
        // the empty, the partly filled and the overfull bar are all painted.
        SendMessageA(g, GGM_SETPOS, i % 101, 0);
        SendMessageA(g, GGM_ADDPOS, 1, 0);
        RedrawWindow(g, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    SetWindowTextA(g, "");
    testbed::PumpMessages();
    EXPECT_EQ(testbed::LiveGdiObjects(), before);
    DestroyWindow(g);
    DeleteObject(green);
}

// ------------------------------------------- paint routine, value repaints

// A parent that sets every text setting of the DC in its answer for its
// static controls.
LRESULT CALLBACK ColouringParentProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The procedure replaced by this one is kept in a window property. The property has to be set
    // before the procedure is exchanged, or the first message would find a null pointer here.
    const WNDPROC original = reinterpret_cast<WNDPROC>(GetPropA(w, "gauge.colouring"));
    if (message == WM_CTLCOLORSTATIC) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, RGB(200, 0, 0));
        SetBkColor(dc, RGB(0, 0, 200));
        SetBkMode(dc, OPAQUE);
    }
    // The original still answers, so the brush set with SetStaticBrush reaches the gauge together
    // with these colours.
    return CallWindowProcA(original, w, message, wParam, lParam);
}

TEST_F(Gauge, PaintingAndErasingLeaveTheDcAsFound)
{
    HFONT font = CreateFontA(-14, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HBRUSH green = CreateSolidBrush(RGB(0, 128, 0));
    parent.SetStaticBrush(green);
    const DWORD styles[] = {0, GGS_TICK10 | GGS_SCALE, GGS_PERCENT};
    for (DWORD style : styles) {
        SCOPED_TRACE(style);
        HWND g = Make(style, "Alles", 220, 90);
        // The null font makes the gauge paint with its default one, so both ways of choosing a
        // font have to leave the DC as it was.
        for (HFONT f : {static_cast<HFONT>(nullptr), font}) {
            SendMessageA(g, WM_SETFONT, reinterpret_cast<WPARAM>(f), FALSE);
            Set(g, 100, 40);
            // WM_PRINTCLIENT lets the gauge paint into a DC the test holds, which can then be
            // compared before and after.
            EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(g, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); },
                                220, 90);
            EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(g, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); }, 220, 90);
        }
        DestroyWindow(g);
    }
    // The parent's settings go as they came, with the percentage drawn
    // taller than the bar (painting erases first) too.
    HWND w = parent.hwnd();
    SetPropA(w, "gauge.colouring", reinterpret_cast<HANDLE>(GetWindowLongPtrA(w, GWLP_WNDPROC)));
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ColouringParentProc));
    // Digits 40 pixels high exceed what is left of a 60 pixel gauge after the gap and the tick
    // band.
    HFONT tall = CreateFontA(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    for (HFONT f : {font, tall}) {
        HWND g = Make(GGS_PERCENT | GGS_TICK50, "Alles", 220, 60);
        SendMessageA(g, WM_SETFONT, reinterpret_cast<WPARAM>(f), FALSE);
        Set(g, 100, 40);
        EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(g, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); },
                            220, 60);
        EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(g, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); }, 220, 60);
        DestroyWindow(g);
    }
    // The procedure is put back before the property is removed, the reverse of the setup, so that
    // it is never called without its original.
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropA(w, "gauge.colouring")));
    RemovePropA(w, "gauge.colouring");
    DeleteObject(tall);
    DeleteObject(green);
    DeleteObject(font);
}

TEST_F(Gauge, HugePercentageFillsTheBar)
{
    // 10 000 000 of 1 is 1 000 000 000 %: the slab's width would overflow.
    HWND huge = Make(GGS_TICK50, "", 220, 60);
    // 1 000 000 000 % of a width of 220 is 220 000 000 000, far beyond a 32-bit int. The
    // percentage has to be limited before it is multiplied by the width.
    Set(huge, 1, 10000000);
    // A gauge at exactly 100 % as the reference, placed lower so that the two don't overlap.
    HWND full = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_GAUGE, "", GGS_TICK50, 10, 100, 220, 60);
    Set(full, 100, 100);
    EXPECT_EQ(Capture(huge).Differences(Capture(full)), 0);
    const Capture c(huge);
    // The slab's frame and shadow at the trough's right edge.
    EXPECT_EQ(c.At(219, 20), Sys(COLOR_WINDOWFRAME));
    EXPECT_EQ(c.At(218, 20), Sys(COLOR_BTNSHADOW));
    EXPECT_EQ(c.At(217, 20), Sys(COLOR_BTNSHADOW));
}

// The parent's answer for its static controls: a brush and a text colour.
LRESULT CALLBACK RedTextParentProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC original = reinterpret_cast<WNDPROC>(GetPropA(w, "gauge.original"));
    // Changes the text colour alone; the brush comes from the original procedure, called next.
    if (message == WM_CTLCOLORSTATIC)
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(200, 0, 0));
    return CallWindowProcA(original, w, message, wParam, lParam);
}

TEST_F(Gauge, ValueRepaintsShowTheSamePictureAsAFullRepaint)
{
    HFONT tall = CreateFontA(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 128));
    struct Case {
        const char* name;
        DWORD style;
        const char* caption;
        HFONT font;
        int height;
        bool redText;
    };
    const Case cases[] = {
        // Digits reaching above the bar and into the tick band.
        {"percentage taller than the bar", GGS_PERCENT | GGS_TICK50, "", tall, 60, false},
        {"parent's text colour", 0, "Teil", nullptr, 80, true},
        {"parent's text colour, tall percentage", GGS_PERCENT | GGS_TICK50, "", tall, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testbed::Parent p(300, 120);
        p.SetStaticBrush(yellow);
        HWND w = p.hwnd();
        if (c.redText) {
            // Stored first, for the same reason as above: the new procedure looks it up from its
            // first message on.
            SetPropA(w, "gauge.original", reinterpret_cast<HANDLE>(GetWindowLongPtrA(w, GWLP_WNDPROC)));
            SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RedTextParentProc));
        }
        HWND g = testbed::CreateChild(w, VOMEX_CLASS_GAUGE, c.caption, c.style, 10, 10, 260, c.height);
        SendMessageA(g, WM_SETFONT, reinterpret_cast<WPARAM>(c.font), TRUE);
        testbed::PumpMessages();
        // From a wide text to a narrow one, 88 % to 1 %, so that digits left standing from the
        // first would show up as a difference.
        SendMessageA(g, GGM_SETPOS, 88, 0);
        SendMessageA(g, GGM_SETPOS, 1, 0);
        // Compares what the value messages left on the screen with a complete repaint, so a part
        // that only full painting refreshes would be counted.
        EXPECT_EQ(testbed::DiffersFromRepaint(g), 0);
        if (c.redText) {
            const Capture full(g);
            // The comparison alone would also hold if both pictures ignored the parent's colour,
            // so this makes sure that red was really drawn.
            EXPECT_GT(full.Count(0, 0, full.width(), full.height(), RGB(200, 0, 0)), 0);
        }
        DestroyWindow(g);
        if (c.redText) {
            SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropA(w, "gauge.original")));
            RemovePropA(w, "gauge.original");
        }
    }
    DeleteObject(yellow);
    DeleteObject(tall);
}

// A parent that destroys the gauge when asked for its colours.
HWND GaugeToDestroy;
LRESULT CALLBACK DestroyingColourParentProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC original = reinterpret_cast<WNDPROC>(GetPropA(w, "gauge.destroying"));
    if (message == WM_CTLCOLORSTATIC && GaugeToDestroy && reinterpret_cast<HWND>(lParam) == GaugeToDestroy) {
        HWND g = GaugeToDestroy;
        // Cleared before the window is destroyed, so that a further question during the
        // destruction can't destroy it a second time. The test also reads the null as proof that
        // the parent was asked.
        GaugeToDestroy = nullptr;
        DestroyWindow(g);
    }
    return CallWindowProcA(original, w, message, wParam, lParam);
}

TEST_F(Gauge, ParentMayDestroyTheGaugeWhenAskedForItsColours)
{
    HWND w = parent.hwnd();
    SetPropA(w, "gauge.destroying", reinterpret_cast<HANDLE>(GetWindowLongPtrA(w, GWLP_WNDPROC)));
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DestroyingColourParentProc));
    const struct {
        const char* how;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*act)(HWND g);
    } ways[] = {
        {"GGM_SETPOS", [](HWND g) { SendMessageA(g, GGM_SETPOS, 30, 0); }},
        {"GGM_ADDPOS", [](HWND g) { SendMessageA(g, GGM_ADDPOS, 5, 0); }},
        {"painting", [](HWND g) { RedrawWindow(g, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }},
        {"erasing", [](HWND g) { RedrawWindow(g, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }},
        {"WM_PRINTCLIENT", [](HWND g) {
             testbed::MemoryDc copy(220, 60, RGB(1, 2, 3));
             SendMessageA(g, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(copy.dc()), PRF_CLIENT);
         }},
    };
    const DWORD styles[] = {0, GGS_PERCENT | GGS_TICK10 | GGS_SCALE};
    auto round = [&] {
        for (DWORD style : styles)
            for (const auto& way : ways) {
                SCOPED_TRACE(way.how);
                HWND g = Make(style, "Teil", 220, 60);
                // The first painting is finished before the handle is armed, so the destruction
                // happens inside the way under test and not during creation.
                testbed::PumpMessages();
                GaugeToDestroy = g;
                way.act(g);
                EXPECT_EQ(GaugeToDestroy, nullptr);
                EXPECT_FALSE(IsWindow(g));
                // Walks the process heap for damaged blocks, which a write into the gauge's
                // released state after its destruction could leave.
                EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
                // If the parent was not asked, the handle would still be armed and would act in a
                // later round; the check above has already reported it.
                GaugeToDestroy = nullptr;
                testbed::PumpMessages();
            }
    };
    testbed::ExpectNoLeaksOverRounds(round);
    SetWindowLongPtrA(w, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropA(w, "gauge.destroying")));
    RemovePropA(w, "gauge.destroying");
}

TEST_F(Gauge, ValueMessagesRepaintAtOnceWithoutErasing)
{
    HWND g = Make(0, "Teil", 220, 80);
    // Nothing may be left to paint, or the log below would also hold the painting from creation.
    testbed::PumpMessages();
    HWND p = parent.hwnd();
    const UINT messages[] = {GGM_SETPOS, GGM_ADDPOS, GGM_SETRANGE};
    for (UINT m : messages) {
        SCOPED_TRACE(testbed::MessageName(m));
        testbed::MessageLog log;
        log.Watch(g, "gauge");
        log.Watch(p, "parent");
        // How often the gauge reads its caption is not part of the promise, so these messages
        // don't count in the comparison.
        log.Ignore({WM_GETTEXT, WM_GETTEXTLENGTH});
        // No messages are pumped after this, so the WM_PAINT in the log came before SendMessage
        // returned. The DC in the parent's message isn't known beforehand, hence any wParam is
        // accepted there. A WM_ERASEBKGND would be an extra entry and fail the match.
        SendMessageA(g, m, 30, 0);
        // The painting asks the parent for its colours; nothing erases.
        EXPECT_TRUE(log.Matches({{g, m, 30, 0},
                                 {g, WM_PAINT, 0, 0},
                                 {p, WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(g), testbed::kAnyWParam}}));
    }
}

}  // namespace
