// GAUGE: a progress gauge. A raised slab grows from the left in a sunken
// trough; caption above, percentage in the bar, tick marks and scale below.
// All state lives in three window words and the window text.
#include "gauge/gauge.h"

#include "core/accessible.h"
#include "core/dcscope.h"
#include "core/draw3d.h"
#include "core/library.h"
#include "core/paintmessage.h"
#include "gauge/gaugelayout.h"

namespace {

constexpr int kRangeWord = GGWL_RANGE;
constexpr int kPositionWord = GGWL_POSITION;
constexpr int kFontWord = GGWLP_FONT;

HPEN SolidPen(int sysColor) { return CreatePen(PS_SOLID, 1, GetSysColor(sysColor)); }

// Two segments, each without its end point.
void Line(HDC dc, int x0, int y0, int x1, int y1, int x2, int y2)
{
    Line(dc, x0, y0, x1, y1);
    Line(dc, x1, y1, x2, y2);
}

// Two bevel lines inside (L, T, R, B) at inset i, each a line's width wide
// (1 pixel at 96 DPI, the inset counted in lines).
void Draw3DLines(HDC dc, const RECT& r, int i, bool raised)
{
    const int l = Scaled(1);
    GdiObject<HPEN> light(SolidPen(COLOR_WINDOW));
    GdiObject<HPEN> dark(SolidPen(COLOR_BTNSHADOW));
    HPEN upperLeft = raised ? light : dark;
    HPEN lowerRight = raised ? dark : light;
    const int L = r.left, T = r.top, R = r.right, B = r.bottom;

    DcScope scope(dc);
    const int first = (i + 1) * l, last = first + 2 * l;
    scope.Select(upperLeft);
    for (int d = first; d < last; ++d)
        Line(dc, L + d, B - d - 1, L + d, T + d, R - d - 1, T + d);
    scope.Select(lowerRight);
    for (int d = first; d < last; ++d)
        Line(dc, R - d - 1, T + d, R - d - 1, B - d - 1, L + d, B - d - 1);
}

void DrawBox(HDC dc, const RECT& r, bool raised)
{
    {
        // Wider lines grow inwards, so the box keeps its rectangle.
        const int l = Scaled(1);
        GdiObject<HPEN> pen(CreatePen(l > 1 ? PS_INSIDEFRAME : PS_SOLID, l, GetSysColor(COLOR_WINDOWFRAME)));
        GdiObject<HBRUSH> brush(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
        DcScope scope(dc);
        scope.Select(pen);
        scope.Select(brush);
        Rectangle(dc, r.left, r.top, r.right, r.bottom);
    }
    Draw3DLines(dc, r, raised ? 0 : 2, raised);
}

RECT ToRect(const GaugeBox& b) { return RECT{b.left, b.top, b.right, b.bottom}; }

// Position against range, rounded; -1 for a range of 0.
int Percent(HWND window)
{
    return MulDiv(GetWindowLongA(window, kPositionWord), 100, GetWindowLongA(window, kRangeWord));
}

constexpr int kPercentText = 24;
int PercentText(int percent, char (&text)[kPercentText]) { return wsprintfA(text, "%d %%", percent); }

// What an accessibility client reads: a progress bar named by its caption
// (or its label), whose value is the percentage as it is shown.
int AccessibleValue(HWND window, char* text, int size)
{
    char shown[kPercentText];
    const int n = PercentText(Percent(window), shown);
    return n < size ? (lstrcpynA(text, shown, size), n) : -1;
}

constexpr AccessibleKind kAccessible{ROLE_SYSTEM_PROGRESSBAR, nullptr,
                                     kOwnCaption | kMnemonics | kLabelled | kNeverFocused | kReadOnly, StoredCaption,
                                     nullptr, AccessibleValue, nullptr};

void DrawBar(HDC dc, const RECT& bar, int percent)
{
    DrawBox(dc, bar, false);
    if (percent <= 0)
        return;
    // Above 100 % the slab is full; clamped first, so that a huge percentage
    // cannot overflow the width.
    RECT slab = bar;
    slab.right = bar.left + 1 + MulDiv(bar.right - bar.left, percent < 100 ? percent : 100, 100);
    if (slab.right > bar.right)
        slab.right = bar.right;
    DrawBox(dc, slab, true);
}

void DrawTicks(HDC dc, const GaugeLayout& g)
{
    const RECT t = ToRect(g.tickBox);
    const int l = Scaled(1);
    for (int i = 0; i <= g.intervals; ++i) {
        int x = t.left + MulDiv(i, t.right - t.left, g.intervals);
        if (x >= t.right)
            x = t.right - l;
        if (l == 1) {
            MoveToEx(dc, x, t.top, nullptr);
            LineTo(dc, x, t.bottom);
        } else {
            // A wide mark in the pen's colour, centred where the thin one stands.
            LOGPEN pen{};
            GetObjectA(GetCurrentObject(dc, OBJ_PEN), sizeof pen, &pen);
            GdiObject<HBRUSH> brush(CreateSolidBrush(pen.lopnColor));
            int left = x - l / 2;
            if (left + l > t.right)
                left = t.right - l;
            if (left < t.left)
                left = t.left;
            const RECT mark{left, t.top, left + l, t.bottom};
            if (brush)
                FillRect(dc, &mark, brush);
        }
    }
}

void DrawScale(HDC dc, const GaugeLayout& g, const RECT& client)
{
    const int W = client.right - client.left;
    for (int i = 0; i <= g.intervals; ++i) {
        char text[16];
        const int n = wsprintfA(text, "%d", i * g.step);
        SIZE size{};
        GetTextExtentPoint32A(dc, text, n, &size);
        const int x = client.left + g.margin + MulDiv(i, W - 2 * g.margin, g.intervals) - size.cx / 2;
        RECT r{x, g.scaleBox.top, x + size.cx, g.scaleBox.bottom};
        DrawTextA(dc, text, n, &r, 0);
    }
}

HGDIOBJ GaugeFont(HWND window) { return reinterpret_cast<HGDIOBJ>(GetWindowLongPtrA(window, kFontWord)); }

// Where the parts go, measured in the font selected in dc.
GaugeLayout MeasureGauge(HWND window, HDC dc, const RECT& client, bool hasCaption)
{
    SIZE x{};
    GetTextExtentPoint32A(dc, "x", 1, &x);
    const unsigned style = static_cast<unsigned>(GetWindowLongA(window, GWL_STYLE));
    return ComputeGaugeLayout({client.left, client.top, client.right, client.bottom}, x.cx, x.cy, style,
                              hasCaption);
}

// The parent's background brush for the gauge; it may also set the text
// colour in dc (the caller's scope keeps the text settings).
HBRUSH AskParent(HWND window, HDC dc)
{
    HWND parent = GetParent(window);
    if (!parent)
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return reinterpret_cast<HBRUSH>(SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                                 reinterpret_cast<LPARAM>(window)));
}

// The parent chooses the background; on anything but plain white the gauge
// gets a sunken outer frame.
LRESULT EraseGauge(HWND window, HDC dc)
{
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    DcScope parentsChanges(dc);
    parentsChanges.KeepTextSettings();
    HBRUSH background = AskParent(window, dc);

    LOGBRUSH lb;
    GdiObject<HBRUSH> copy(background && GetObjectA(background, sizeof lb, &lb) == sizeof lb
                               ? CreateBrushIndirect(&lb)
                               : nullptr);
    DcScope scope(dc);
    scope.KeepPosition();
    if (copy) {
        UnrealizeObject(copy);
        scope.Select(copy);
    }

    RECT client;
    GetClientRect(window, &client);
    if (background)
        FillRect(dc, &client, background);
    if (background != white)
        Draw3DLines(dc, client, 0, false);
    return 1;
}

}  // namespace

// Caption, bar, percentage, tick marks and scale, drawn into any DC and over
// what is there: the background is the erasing's work, but for a percentage
// taller than the bar. The texts take the
// colour the parent sets for its static controls, in every painting.
void PaintGauge(HWND window, HDC dc)
{
    RECT client;
    GetClientRect(window, &client);
    DcScope scope(dc);
    scope.KeepPosition();
    scope.KeepTextSettings();
    HBRUSH background = AskParent(window, dc);
    scope.BackMode(TRANSPARENT);
    {
        scope.Select(GaugeFont(window));
        char caption[100];
        const int captionLength = GetWindowTextA(window, caption, sizeof caption);
        const GaugeLayout g = MeasureGauge(window, dc, client, captionLength > 0);
        const int percent = Percent(window);
        // Painting over the old picture is right while the boxes of the bar
        // cover the old percentage; digits taller than the bar would stay
        // above or below it, so then the background goes first.
        if (g.percent && (g.percentBox.top < g.bar.top || g.percentBox.bottom > g.bar.bottom))
            EraseGauge(window, dc);

        if (g.caption) {
            RECT r = ToRect(g.captionBox);
            // A repaint without erasing must not draw the caption over itself:
            // the smoothed edges of large fonts would darken.
            if (background)
                FillRect(dc, &r, background);
            DrawTextA(dc, caption, captionLength, &r, DT_CENTER | DT_VCENTER);
        }
        DrawBar(dc, ToRect(g.bar), percent);
        if (g.percent) {
            char text[kPercentText];
            const int n = PercentText(percent, text);
            RECT r = ToRect(g.percentBox);
            DrawTextA(dc, text, n, &r, DT_CENTER | DT_VCENTER);
        }
        if (g.ticks)
            DrawTicks(dc, g);
        if (g.scale)
            DrawScale(dc, g, client);
    }
}

namespace {

// The new value on screen before the message returns, and told to
// accessibility clients when the percentage changed.
void RepaintNow(HWND window, int percentBefore)
{
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    if (Percent(window) != percentBefore)
        NotifyAccessible(EVENT_OBJECT_VALUECHANGE, window);
}

}  // namespace

LRESULT CALLBACK GaugeWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        SetWindowLongA(window, kRangeWord, 100);
        SetWindowLongA(window, kPositionWord, 0);
        return 0;
    case WM_SETTEXT: {
        // Erased: the caption is drawn transparently, and a caption that
        // comes or goes moves the bar.
        InvalidateRect(window, nullptr, TRUE);
        const LRESULT set = DefWindowProcA(window, message, wParam, lParam);
        NotifyAccessible(EVENT_OBJECT_NAMECHANGE, window);
        return set;
    }
    case WM_GETOBJECT:
        if (const LRESULT object = ServeAccessible(window, wParam, lParam, kAccessible))
            return object;
        break;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return PaintMessage(window, message, wParam, [window](HDC dc, PaintTarget) { PaintGauge(window, dc); });
    case WM_ERASEBKGND:
        return EraseGauge(window, reinterpret_cast<HDC>(wParam));
    case WM_SETFONT:
        SetWindowLongPtrA(window, kFontWord, static_cast<LONG_PTR>(wParam));
        if (lParam)
            InvalidateRect(window, nullptr, TRUE);
        return 0;
    case GGM_SETRANGE:
    case GGM_SETPOS: {
        // The message number above WM_USER is the index of the word it sets.
        const int before = Percent(window);
        SetWindowLongA(window, static_cast<int>(message - WM_USER), static_cast<LONG>(wParam));
        RepaintNow(window, before);
        return 0;
    }
    case GGM_ADDPOS: {
        const int before = Percent(window);
        SetWindowLongA(window, kPositionWord,
                       static_cast<LONG>(static_cast<DWORD>(GetWindowLongA(window, kPositionWord)) +
                                         static_cast<DWORD>(wParam)));
        RepaintNow(window, before);
        return 0;
    }
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
