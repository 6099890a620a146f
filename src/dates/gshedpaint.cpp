// Painting of the date control: the header with the selected date and its
// weekday right of the boxes, a 3-D separator, the weekday row and the 42
// day cells with their colours, bars and frames, then the focus outline.
// Fills are opaque text output with the background colour, so a repaint
// needs no erasing.
#include "dates/gshed.h"

#include "core/dcscope.h"
#include "core/draw3d.h"
#include "core/helpers.h"
#include "core/library.h"
#include "dates/gshedkeys.h"
#include "dates/gshedlayout.h"

namespace {

using dates::PixelRect;

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(127, 0, 0);
constexpr COLORREF kGreen = RGB(0, 127, 0);
constexpr COLORREF kBlue = RGB(0, 0, 127);

RECT ToRect(const PixelRect& p) { return RECT{p.left, p.top, p.right, p.bottom}; }

void Fill(DcScope& scope, int left, int top, int right, int bottom, COLORREF colour)
{
    const RECT r{left, top, right, bottom};
    scope.BackColour(colour);
    ExtTextOutA(scope.dc(), 0, 0, ETO_OPAQUE, &r, "", 0, nullptr);
}

// The outline goes with the selected pen, the dark gray one.
void DrawDayCell(DcScope& scope, const PixelRect& cell, int day, unsigned short mark)
{
    HDC dc = scope.dc();
    using namespace dates;
    const bool tall = cell.bottom - cell.top > Scaled(15);
    COLORREF background = kFace, text = kBlack;
    if (mark & CM_SELECTED) {
        background = kShadow;
        text = kWhite;
    } else if (!(mark & CM_INMONTH)) {
        text = kShadow;
    } else if (mark & CM_REDDAY) {
        text = kRed;
    }
    scope.BackColour(background);
    scope.TextColour(text);
    const RECT r = ToRect(cell);
    ExtTextOutA(dc, cell.left + Scaled(2), cell.top + Scaled(tall ? 4 : 1), ETO_OPAQUE | ETO_CLIPPED, &r,
                DayText(day), 2, nullptr);

    WideOutline(dc, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);

    // Bars of 2 pixels (1 in a short cell) at 96 DPI, above the outline's
    // inner lines.
    const int bar = Scaled(tall ? 2 : 1), period = Scaled(2);
    const int floor = cell.bottom - (Scaled(1) - 1);
    if (mark & CM_HOLIDAYBAR)
        Fill(scope, cell.left, floor - bar, cell.right, floor, kRed);
    if (tall) {
        const int mid = CellMiddle(cell);
        const int top = floor - bar - period, bottom = floor - bar;
        if (mark & CM_BARLEFT)
            Fill(scope, cell.left, top, mid, bottom, (mark & CM_BARLEFT2) ? kBlue : kGreen);
        if (mark & CM_BARRIGHT)
            Fill(scope, mid, top, cell.right, bottom, (mark & CM_BARRIGHT2) ? kBlue : kGreen);
    }
}

void DrawCalendar(GshedData& g, DcScope& scope, LONG style, const RECT& client, bool focused)
{
    HDC dc = scope.dc();
    using namespace dates;
    // The bordered control shows its focus by a raised frame on its outermost
    // pixels, sunken without the focus.
    if (style & WS_BORDER)
        Draw3DFrame(dc, RECT{-1, -1, client.right, client.bottom}, focused);

    const GshedMetrics metrics{static_cast<int>(client.right), static_cast<int>(client.bottom),
                               static_cast<int>(g.boxLeft), static_cast<int>(g.charHeight),
                               static_cast<int>(g.boxHeight)};
    const CalendarLayout layout = LayoutCalendar(metrics);
    g.cellWidth = layout.cellWidth;
    g.cellHeight = layout.cellHeight;

    DATEREC today{};
    CurrentDate(&today);
    DATEREC day = GridStart(g.date);

    char header[64];
    const int length = FormatHeaderText(g.date, header, sizeof header);
    scope.TextAlign(TA_RIGHT | TA_TOP);
    ExtTextOutA(dc, layout.headerRight, layout.headerTop, ETO_CLIPPED, &client, header, length, nullptr);

    {
        // A white and a dark line, each a line's width.
        const int l = Scaled(1), y = layout.separatorY;
        scope.Select(GetStockObject(WHITE_PEN));
        WideLine(dc, layout.separatorLeft, y, layout.separatorRight + 1, y);
        scope.Select(DarkGrayPen);
        WideLine(dc, layout.separatorLeft, y + l, layout.separatorRight + 1, y + l);
    }

    // Opaque and clipped to its column, so a repaint without erasing leaves
    // no trace of the letters that reach beyond their boxes.
    scope.TextAlign((layout.weekdayCentred ? TA_CENTER : TA_LEFT) | TA_TOP);
    for (int k = 0; k < 7; ++k) {
        const RECT column = ToRect(WeekdayRect(layout, k));
        ExtTextOutA(dc, WeekdayX(layout, k), layout.weekdayTop, ETO_OPAQUE | ETO_CLIPPED, &column,
                    WeekdayAbbrevs[k], 2, nullptr);
    }

    scope.TextAlign(TA_LEFT | TA_TOP);
    scope.Select(DarkGrayPen);
    for (int i = 0; i < kPageCells; ++i, AddNDays(&day, 1)) {
        const bool selected = SameDate(day, g.date);
        g.marks[i] = static_cast<unsigned short>(selected ? (g.marks[i] | CM_SELECTED)
                                                          : (g.marks[i] & ~CM_SELECTED));
        if (!layout.drawCells)
            continue;
        const PixelRect cell = CellRect(layout, i);
        DrawDayCell(scope, cell, day.day, g.marks[i]);
        if (SameDate(day, today))
            Draw3DFrame(dc, ToRect(cell), true);
    }
}

}  // namespace

void PaintGshed(HWND window, HDC dc, GshedData* data)
{
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    RECT client{};
    GetClientRect(window, &client);
    const int W = client.right, H = client.bottom;
    const bool bordered = (style & WS_BORDER) != 0;

    DcScope scope(dc);
    scope.TextColour(kBlack);
    scope.BackColour(kFace);
    scope.BackMode(OPAQUE);
    const bool focused = GetWindowLongA(window, kGshedFocusWord) == 1;
    if (data) {
        scope.Select(data->font);
        DrawCalendar(*data, scope, style, client, focused);
    }

    if (bordered && data)
        return;
    if (GetFocus() == window && !bordered) {
        DrawDottedFrame(dc, RECT{0, 0, W - 1, H - 1});
        return;
    }
    // Wipes out the dotted frame of an earlier painting.
    scope.Select(LightGrayPen);
    WideOutline(dc, 0, 0, W - 1, H - 1);
}
