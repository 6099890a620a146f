// RIDUVIDIDUVAD: a dialog class with the library's light-gray 3-D look. It
// fills its client area with its own brush, gives buttons and static texts
// a light-gray ground, paints light-gray bands and 3-D edges over the
// window frame, shows an icon while minimized and, with BDS_STATUSBAR, runs
// the automatic status bar. Everything else goes to DefDlgProcA, so the
// application's dialog procedure works as in any dialog.
#include "core/accessible.h"
#include "core/arch.h"
#include "core/draw3d.h"
#include "core/library.h"
#include "core/paintmessage.h"

namespace {

constexpr int kBrushWord = BDWLP_BRUSH;
constexpr int kIconWord = BDWLP_ICON;
constexpr int kDataWord = BDWLP_DATA;
static_assert(kBrushWord == 30 && kIconWord == ByArch(34, 38) && kDataWord == ByArch(38, 46),
              "the class's window words");
static_assert(kDataWord + sizeof(LONG_PTR) == DLGWINDOWEXTRA + ByArch(12, 24),
              "three words after the dialog manager's");

constexpr COLORREF kLightGray = RGB(192, 192, 192);

HBRUSH LightGrayBrush() { return static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)); }

HBRUSH BackgroundBrush(HWND dialog)
{
    HBRUSH brush = reinterpret_cast<HBRUSH>(GetWindowLongPtrA(dialog, kBrushWord));
    return brush ? brush : LightGrayBrush();
}

void FillBand(HDC dc, int left, int top, int right, int bottom)
{
    const RECT r{left, top, right, bottom};
    FillRect(dc, &r, LightGrayBrush());
}

// Light-gray bands over the frame, dark outer and light inner edges, and a
// sunken band around the caption. Window coordinates; the frame is taken as
// equally thick on all sides.
void PaintDialogFrame(HWND dialog, HDC dc)
{
    RECT window{}, client{};
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    const int W = window.right - window.left, H = window.bottom - window.top;
    const int ch = client.bottom - client.top;
    const int b = (W - (client.right - client.left)) / 2;

    FillBand(dc, 0, 0, b, H);
    FillBand(dc, 0, 0, W, b);
    FillBand(dc, W - b, 0, W, H);
    FillBand(dc, 0, H - b, W, H);
    DrawRectSides(dc, RECT{0, 0, W - 1, H - 1}, GetSysColor(COLOR_WINDOWTEXT), 0, 2);
    DrawRectSides(dc, RECT{1, 1, W - 1, H - 1}, GetSysColor(COLOR_BTNHIGHLIGHT), 2, 4);
    DrawRectSides(dc, RECT{0, 0, W - 2, H - 2}, GetSysColor(COLOR_BTNSHADOW), 0, 4);
    const RECT caption{b, b, W - b, H - ch - b - 1};
    DrawRectSides(dc, caption, GetSysColor(COLOR_BTNHIGHLIGHT), 0, 2);
    DrawRectSides(dc, caption, GetSysColor(COLOR_BTNSHADOW), 2, 4);
}

// The client background, into any device context. A minimized dialog gets
// none: its icon or the dialog manager's picture shows there.
void PaintDialogBackground(HWND dialog, HDC dc)
{
    if (IsIconic(dialog))
        return;
    HBRUSH brush = BackgroundBrush(dialog);
    UnrealizeObject(brush);
    RECT r{};
    GetClientRect(dialog, &r);
    FillRect(dc, &r, brush);
}

LRESULT CommonPath(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (GetWindowLongA(dialog, GWL_STYLE) & BDS_STATUSBAR)
        StsbAutoInfo(dialog, message, wParam, lParam);
    return DefDlgProcA(dialog, message, wParam, lParam);
}

LRESULT OnPaint(HWND dialog, WPARAM wParam, LPARAM lParam)
{
    HICON icon = reinterpret_cast<HICON>(GetWindowLongPtrA(dialog, kIconWord));
    if (!IsIconic(dialog) || !icon)
        return CommonPath(dialog, WM_PAINT, wParam, lParam);
    return PaintMessage(dialog, WM_PAINT, wParam, [icon](HDC dc, PaintTarget) { DrawIcon(dc, 0, 0, icon); });
}

LRESULT OnFrame(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefDlgProcA(dialog, message, wParam, lParam);
    if (!IsZoomed(dialog) && !IsIconic(dialog)) {
        if (HDC dc = GetWindowDC(dialog)) {
            PaintDialogFrame(dialog, dc);
            ReleaseDC(dialog, dc);
        }
    }
    return result;
}

LRESULT OnControlColour(HDC dc)
{
    SetBkColor(dc, kLightGray);
    return reinterpret_cast<LRESULT>(LightGrayBrush());
}

// What an accessibility client reads: a dialog, named by its title.
constexpr AccessibleKind kAccessible{ROLE_SYSTEM_DIALOG, nullptr, 0, nullptr, nullptr, nullptr, nullptr};

}  // namespace

LRESULT CALLBACK RiduvididuvadWndProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        PaintDialogBackground(dialog, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT:
        return OnPaint(dialog, wParam, lParam);
    case WM_NCPAINT:
    case WM_NCACTIVATE:
        return OnFrame(dialog, message, wParam, lParam);
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC:
        return OnControlColour(reinterpret_cast<HDC>(wParam));
    case BDM_SETBRUSH:
        SetWindowLongPtrA(dialog, kBrushWord, static_cast<LONG_PTR>(wParam));
        InvalidateRect(dialog, nullptr, TRUE);
        break;
    case BDM_GETBRUSH:
        return GetWindowLongPtrA(dialog, kBrushWord);
    case BDM_SETICON:
        SetWindowLongPtrA(dialog, kIconWord, static_cast<LONG_PTR>(wParam));
        break;
    case BDM_GETICON:
        return GetWindowLongPtrA(dialog, kIconWord);
    case BDM_SETDATA:
        SetWindowLongPtrA(dialog, kDataWord, lParam);
        break;
    case BDM_GETDATA:
        return GetWindowLongPtrA(dialog, kDataWord);
    case WM_GETOBJECT:
        // The application's dialog procedure may serve an object of its own.
        if (const LRESULT own = CommonPath(dialog, message, wParam, lParam))
            return own;
        return ServeAccessible(dialog, wParam, lParam, kAccessible);
    }
    return CommonPath(dialog, message, wParam, lParam);
}
