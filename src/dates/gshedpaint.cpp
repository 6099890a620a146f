// Painting of the date control: the header with the selected date and its
// weekday right of the boxes, a 3-D separator, the weekday row and the 42
// day cells with their colours, bars and frames, then the focus outline.
// Fills are opaque text output with the background colour, so a repaint
// needs no erasing.
#include "dates/gshed.h"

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

// Everything the painting changes in the caller's device context (objects,
// colours, modes, alignment, pen position) comes back at scope end.
class SavedDc {
public:
    explicit SavedDc(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~SavedDc() { if (saved_) RestoreDC(dc_, saved_); }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;
private:
    HDC dc_;
    int saved_;
};

// Selected pen, end point not drawn.
void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

// A two-colour frame one pixel inside the rectangle: light upper left and
// dark lower right when raised, the other way round when sunken.
void Draw3DFrame(HDC dc, const RECT& r, bool raised)
{
    const int x0 = r.left + 1, y0 = r.top + 1, x1 = r.right - 1, y1 = r.bottom - 1;
    HGDIOBJ dark = DarkGrayPen, light = GetStockObject(WHITE_PEN);
    HGDIOBJ old = SelectObject(dc, raised ? dark : light);
    MoveToEx(dc, x0, y1, nullptr);
    LineTo(dc, x1, y1);
    LineTo(dc, x1, y0);
    SelectObject(dc, raised ? light : dark);
    MoveToEx(dc, x0, y1, nullptr);
    LineTo(dc, x0, y0);
    LineTo(dc, x1, y0);
    SelectObject(dc, old);
}

RECT ToRect(const PixelRect& p) { return RECT{p.left, p.top, p.right, p.bottom}; }

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    const RECT r{left, top, right, bottom};
    SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr);
}

void DrawDayCell(HDC dc, const PixelRect& cell, int day, unsigned short mark)
{
    using namespace dates;
    const bool tall = cell.bottom - cell.top > 15;
    COLORREF background = kFace, text = kBlack;
    if (mark & CM_SELECTED) {
        background = kShadow;
        text = kWhite;
    } else if (!(mark & CM_INMONTH)) {
        text = kShadow;
    } else if (mark & CM_REDDAY) {
        text = kRed;
    }
    SetBkColor(dc, background);
    SetTextColor(dc, text);
    const RECT r = ToRect(cell);
    ExtTextOutA(dc, cell.left + 2, cell.top + (tall ? 4 : 1), ETO_OPAQUE | ETO_CLIPPED, &r,
                DayText(day), 2, nullptr);

    {
        SelectGuard pen(dc, DarkGrayPen);
        MoveToEx(dc, cell.left, cell.bottom, nullptr);
        LineTo(dc, cell.right, cell.bottom);
        LineTo(dc, cell.right, cell.top);
        LineTo(dc, cell.left, cell.top);
        LineTo(dc, cell.left, cell.bottom);
    }

    if (mark & CM_HOLIDAYBAR)
        Fill(dc, cell.left, cell.bottom - (tall ? 2 : 1), cell.right, cell.bottom, kRed);
    if (tall) {
        const int mid = CellMiddle(cell);
        if (mark & CM_BARLEFT)
            Fill(dc, cell.left, cell.bottom - 4, mid, cell.bottom - 2, (mark & CM_BARLEFT2) ? kBlue : kGreen);
        if (mark & CM_BARRIGHT)
            Fill(dc, mid, cell.bottom - 4, cell.right, cell.bottom - 2, (mark & CM_BARRIGHT2) ? kBlue : kGreen);
    }
}

void DrawCalendar(HWND window, GshedData& g, HDC dc, LONG style, const RECT& client, bool focused)
{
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
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    ExtTextOutA(dc, layout.headerRight, layout.headerTop, ETO_CLIPPED, &client, header, length, nullptr);

    {
        SelectGuard pen(dc, GetStockObject(WHITE_PEN));
        Line(dc, layout.separatorLeft, layout.separatorY, layout.separatorRight + 1, layout.separatorY);
        SelectObject(dc, DarkGrayPen);
        Line(dc, layout.separatorLeft, layout.separatorY + 1, layout.separatorRight + 1, layout.separatorY + 1);
    }

    SetTextAlign(dc, (layout.weekdayCentred ? TA_CENTER : TA_LEFT) | TA_TOP);
    for (int k = 0; k < 7; ++k)
        ExtTextOutA(dc, WeekdayX(layout, k), layout.weekdayTop, 0, nullptr, WeekdayAbbrevs[k], 2, nullptr);

    SetTextAlign(dc, TA_LEFT | TA_TOP);
    for (int i = 0; i < kPageCells; ++i, AddNDays(&day, 1)) {
        const bool selected = SameDate(day, g.date);
        g.marks[i] = static_cast<unsigned short>(selected ? (g.marks[i] | CM_SELECTED)
                                                          : (g.marks[i] & ~CM_SELECTED));
        if (!layout.drawCells)
            continue;
        const PixelRect cell = CellRect(layout, i);
        DrawDayCell(dc, cell, day.day, g.marks[i]);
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

    SavedDc saved(dc);
    SetTextColor(dc, kBlack);
    SetBkColor(dc, kFace);
    SetBkMode(dc, OPAQUE);
    const bool focused = GetWindowLongA(window, kGshedFocusWord) == 1;
    if (data) {
        SelectGuard font(dc, data->font);
        DrawCalendar(window, *data, dc, style, client, focused);
    }

    if (bordered && data)
        return;
    if (GetFocus() == window && !bordered) {
        DrawDottedFrame(dc, RECT{0, 0, W - 1, H - 1});
        return;
    }
    // Wipes out the dotted frame of an earlier painting.
    SelectGuard pen(dc, LightGrayPen);
    MoveToEx(dc, W - 1, H - 1, nullptr);
    LineTo(dc, W - 1, 0);
    LineTo(dc, 0, 0);
    LineTo(dc, 0, H - 1);
    LineTo(dc, W - 1, H - 1);
}
