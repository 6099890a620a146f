// Painting of the date control: the header with the selected date and its
// weekday right of the boxes, a 3-D separator, the weekday row and the 42
// day cells with their colours, bars and frames, then the focus outline.
// Fills are opaque text output with the background colour, so a repaint
// needs no erasing.
#include "dates/gshed.h"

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

// The text settings of the caller's device context come back at scope end;
// objects come back through their own guards, and the line primitives do
// not move the current position.
class SavedTextSettings {
public:
    explicit SavedTextSettings(HDC dc)
        : dc_(dc), text_(GetTextColor(dc)), back_(GetBkColor(dc)), mode_(GetBkMode(dc)), align_(GetTextAlign(dc)) {}
    ~SavedTextSettings()
    {
        SetTextColor(dc_, text_);
        SetBkColor(dc_, back_);
        SetBkMode(dc_, mode_);
        SetTextAlign(dc_, align_);
    }
    SavedTextSettings(const SavedTextSettings&) = delete;
    SavedTextSettings& operator=(const SavedTextSettings&) = delete;
private:
    HDC dc_;
    COLORREF text_, back_;
    int mode_;
    UINT align_;
};

RECT ToRect(const PixelRect& p) { return RECT{p.left, p.top, p.right, p.bottom}; }

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    const RECT r{left, top, right, bottom};
    SetBkColor(dc, colour);
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &r, "", 0, nullptr);
}

// The outline goes with the selected pen, the dark gray one.
void DrawDayCell(HDC dc, const PixelRect& cell, int day, unsigned short mark)
{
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
    SetBkColor(dc, background);
    SetTextColor(dc, text);
    const RECT r = ToRect(cell);
    ExtTextOutA(dc, cell.left + Scaled(2), cell.top + Scaled(tall ? 4 : 1), ETO_OPAQUE | ETO_CLIPPED, &r,
                DayText(day), 2, nullptr);

    FrameOutline(dc, cell.left, cell.top, cell.right - cell.left, cell.bottom - cell.top);

    // Bars of 2 pixels (1 in a short cell) at 96 DPI.
    const int bar = Scaled(tall ? 2 : 1), period = Scaled(2);
    if (mark & CM_HOLIDAYBAR)
        Fill(dc, cell.left, cell.bottom - bar, cell.right, cell.bottom, kRed);
    if (tall) {
        const int mid = CellMiddle(cell);
        const int top = cell.bottom - bar - period, bottom = cell.bottom - bar;
        if (mark & CM_BARLEFT)
            Fill(dc, cell.left, top, mid, bottom, (mark & CM_BARLEFT2) ? kBlue : kGreen);
        if (mark & CM_BARRIGHT)
            Fill(dc, mid, top, cell.right, bottom, (mark & CM_BARRIGHT2) ? kBlue : kGreen);
    }
}

void DrawCalendar(GshedData& g, HDC dc, LONG style, const RECT& client, bool focused)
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

    // Opaque and clipped to its column, so a repaint without erasing leaves
    // no trace of the letters that reach beyond their boxes.
    SetTextAlign(dc, (layout.weekdayCentred ? TA_CENTER : TA_LEFT) | TA_TOP);
    for (int k = 0; k < 7; ++k) {
        const RECT column = ToRect(WeekdayRect(layout, k));
        ExtTextOutA(dc, WeekdayX(layout, k), layout.weekdayTop, ETO_OPAQUE | ETO_CLIPPED, &column,
                    WeekdayAbbrevs[k], 2, nullptr);
    }

    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SelectGuard pen(dc, DarkGrayPen);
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

    SavedTextSettings saved(dc);
    SetTextColor(dc, kBlack);
    SetBkColor(dc, kFace);
    SetBkMode(dc, OPAQUE);
    const bool focused = GetWindowLongA(window, kGshedFocusWord) == 1;
    if (data) {
        SelectGuard font(dc, data->font);
        DrawCalendar(*data, dc, style, client, focused);
    }

    if (bordered && data)
        return;
    if (GetFocus() == window && !bordered) {
        DrawDottedFrame(dc, RECT{0, 0, W - 1, H - 1});
        return;
    }
    // Wipes out the dotted frame of an earlier painting.
    SelectGuard pen(dc, LightGrayPen);
    FrameOutline(dc, 0, 0, W - 1, H - 1);
}
