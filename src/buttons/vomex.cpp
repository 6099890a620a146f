// VOMEX: a push button that shows a picture, chosen by its control
// identifier, beside its caption. Towards the dialog manager it behaves like
// a standard push button; with VXS_PICTURE it is a picture viewer with scroll
// bars, with VXS_AUTOSCROLL a tall picture travels up and down on a timer.
// Every change of the state word repaints at once with a window DC. The
// window procedure locks the local block once per message and hands the
// record to the handlers.
#include "buttons/vomex.h"

#include <cstring>

#include "core/accessible.h"
#include "core/buttonmessages.h"
#include "core/dcscope.h"
#include "core/helpers.h"
#include "core/library.h"
#include "core/paintmessage.h"
#include "core/pushtrack.h"
#include "core/record.h"

namespace {

constexpr UINT kClickFlags = CST_PUSHED | CST_TRACKING | CST_OUTSIDE;
constexpr UINT kPaletteOffset = 0x4000;
constexpr UINT kAutoScrollInterval = 100;
constexpr int kLineStep = 10;
constexpr int kPageStep = 50;

// Set while the scroll bars of any button are being updated: setting a range
// can resize the client area, and the WM_SIZE that follows must not recurse.
bool UpdatingScrollBars = false;

using ButtonRecord = RecordLock<ButtonBlock>;

UINT State(HWND window) { return static_cast<UINT>(GetWindowLongA(window, kStateWord)); }
LONG Style(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

// What an accessibility client reads: a push button, pressed while it is
// drawn pressed; a picture viewer cannot be clicked.
DWORD AccessibleState(HWND window)
{
    const UINT state = State(window);
    DWORD bits = (state & CST_DEFAULT) ? STATE_SYSTEM_DEFAULT : 0;
    if ((state & (CST_PUSHED | CST_TRACKING)) && !(state & CST_OUTSIDE))
        bits |= STATE_SYSTEM_PRESSED;
    return bits;
}

const char* AccessibleAction(HWND window) { return (Style(window) & VXS_PICTURE) ? nullptr : kActionPress; }

constexpr AccessibleKind kAccessible{ROLE_SYSTEM_PUSHBUTTON, nullptr, kOwnCaption | kMnemonics | kLabelled,
                                     StoredCaption, AccessibleState, nullptr, AccessibleAction};

void ClickButton(HWND window, ButtonBlock* b);
void PaintChange(HWND window, ButtonBlock& b, HDC dc, UINT changed) { PaintButton(window, b, dc, changed); }

constexpr ButtonClass<ButtonBlock> kButton{&kAccessible, PaintChange, DrawButtonFocus, ClickButton, nullptr, nullptr};

// A default or disabled button changes state inside WM_CREATE, hidden.
void ChangeButtonState(HWND window, ButtonBlock* b, UINT flags, BOOL set)
{
    ChangeButtonLook(kButton, window, b, flags, set);
}

// The parent may destroy the button on the notification, so nothing of the
// button is touched after it.
void ClickButton(HWND window, ButtonBlock* b)
{
    ChangeButtonState(window, b, kClickFlags, FALSE);
    NotifyParent(window, BN_CLICKED);
}

bool LoadButtonPicture(HWND window, ButtonData& b, UINT id)
{
    HINSTANCE modules[kPictureModuleCount];
    const int n = PictureModules(window, modules);
    for (int i = 0; i < n; ++i) {
        HBITMAP picture = nullptr;
        HPALETTE palette = nullptr;
        if (LoadBitmapPalette(modules[i], MAKEINTRESOURCEA(static_cast<WORD>(id)), &picture, &palette)) {
            b.picture = picture;
            b.palette = palette;
            return true;
        }
        if (palette)
            DeleteObject(palette);
    }
    return false;
}

bool IsPaletteScreen()
{
    HDC screen = CreateCompatibleDC(nullptr);
    if (!screen)
        return false;
    const bool palette = (GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) != 0;
    DeleteDC(screen);
    return palette;
}

struct Ranges {
    int h;
    int v;
};

// The part of the picture that does not fit, plus a scroll bar's thickness.
// While a bar is there its thickness is added back to the client size first.
Ranges ComputeScrollRanges(HWND window, const ButtonBlock* b)
{
    if (!b || !(Style(window) & (VXS_PICTURE | VXS_AUTOSCROLL)) || !b->data.picture)
        return {0, 0};
    BITMAP bm{};
    if (!GetObjectA(b->data.picture, sizeof bm, &bm))
        return {0, 0};
    int hmin = 0, hmax = 0, vmin = 0, vmax = 0;
    GetScrollRange(window, SB_HORZ, &hmin, &hmax);
    GetScrollRange(window, SB_VERT, &vmin, &vmax);
    RECT client;
    GetClientRect(window, &client);
    int W = client.right, H = client.bottom;
    const int cyHScroll = GetSystemMetrics(SM_CYHSCROLL);
    const int cxVScroll = GetSystemMetrics(SM_CXVSCROLL);
    if (vmax != 0)
        H += cyHScroll;
    if (hmax != 0)
        W += cxVScroll;
    const int dv = bm.bmHeight - H;
    const int dh = bm.bmWidth - W;
    return {dh > 0 ? dh + cxVScroll : 0, dv > 0 ? dv + cyHScroll : 0};
}

void UpdateScrollBars(HWND window, ButtonBlock* b)
{
    if (!b || UpdatingScrollBars)
        return;
    UpdatingScrollBars = true;
    const LONG style = Style(window);
    Ranges r = ComputeScrollRanges(window, b);
    if (style & VXS_AUTOSCROLL)
        r.v = 0;
    SetScrollRange(window, SB_HORZ, 0, r.h, r.h == 0);
    SetScrollRange(window, SB_VERT, 0, r.v, r.v == 0);
    if (r.v > 0) {
        SetScrollPos(window, SB_VERT, r.v / 2, TRUE);
        b->data.pictureTop = r.v / 2;
    }
    if (r.h > 0)
        SetScrollPos(window, SB_HORZ, r.h / 2, TRUE);
    if (style & VXS_PICTURE)
        EnableWindow(window, r.h > 0 || r.v > 0);
    UpdatingScrollBars = false;
}

// ---------------------------------------------------------------- handlers

// The block does not exist yet when the message arrives, so this handler
// makes and locks it itself.
LRESULT OnCreate(HWND window, const CREATESTRUCTA* cs)
{
    NewRecord(window, kBlockWord, sizeof(ButtonBlock));
    const UINT id = static_cast<UINT>(GetWindowLongA(window, GWL_ID));
    const LONG style = cs->style;
    const char* text = cs->lpszName;
    ButtonRecord lock(window, kBlockWord);
    if (lock) {
        ButtonData& b = lock->data;
        if (!(IsPaletteScreen() && LoadButtonPicture(window, b, (id + kPaletteOffset) & 0xFFFF)))
            LoadButtonPicture(window, b, id & 0xFFFF);
        b.font = (style & VXS_CTLFONT) ? ControlFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        if (const char* comma = text ? std::strchr(text, ',') : nullptr) {
            ++comma;
            for (size_t i = 0; i < kFieldNameSize && comma[i]; ++i)
                b.fieldName[i] = comma[i];
        }
    }
    ControlSetText(window, text);
    if ((style & 0x1F) == BS_DEFPUSHBUTTON)
        ChangeButtonState(window, lock.get(), CST_DEFAULT, TRUE);
    if (style & WS_DISABLED)
        ChangeButtonState(window, lock.get(), CST_DISABLED, TRUE);
    if (style & VXS_AUTOSCROLL)
        SetTimer(window, IDT_AUTOSCROLL, kAutoScrollInterval, nullptr);
    return 0;
}

// The block itself is freed by the window procedure once no message holds it.
LRESULT OnNcDestroy(HWND window, ButtonBlock* b, WPARAM wParam, LPARAM lParam)
{
    if (b) {
        ReleasePictureDc(*b);
        if (b->data.picture)
            DeleteObject(b->data.picture);
        if (b->data.palette)
            DeleteObject(b->data.palette);
        b->data.picture = nullptr;
        b->data.palette = nullptr;
    }
    KillTimer(window, IDT_AUTOSCROLL);
    return DefWindowProcA(window, WM_NCDESTROY, wParam, lParam);
}

LRESULT OnSetText(HWND window, ButtonBlock* b, LPCSTR text)
{
    const LRESULT result = ControlSetText(window, text);
    NotifyAccessible(EVENT_OBJECT_NAMECHANGE, window);
    // A new caption needs a new layout, as a new picture does.
    if (b)
        b->data.textX = 0;
    InvalidateRect(window, nullptr, TRUE);
    return result;
}

// A printed copy: the button as painted, with its focus mark. A hidden
// button (a window about to be animated in) keeps no layout measured from
// its hidden text, which offers no mnemonic.
void PrintButton(HWND window, ButtonBlock& b, HDC dc)
{
    const bool measured = b.data.textX != 0 && b.data.textSize != 0;
    PaintButton(window, b, dc);
    if (State(window) & CST_FOCUS)
        DrawFocusMark(window, b, dc);
    if (!measured && !IsWindowVisible(window))
        b.data.textX = 0;
}

// A painting that realized palette entries of the picture paints again,
// erased, in the new colours.
LRESULT OnPaint(HWND window, ButtonBlock* b, UINT message, WPARAM wParam)
{
    int realized = 0;
    PaintMessage(window, message, wParam, [&](HDC dc, PaintTarget target) {
        if (!b)
            return;
        if (target == PaintTarget::Screen)
            realized = PaintButton(window, *b, dc);
        else
            PrintButton(window, *b, dc);
    });
    if (realized)
        InvalidateRect(window, nullptr, TRUE);
    return 0;
}

LRESULT OnGetDlgCode(HWND window)
{
    if (Style(window) & VXS_PICTURE)
        return DLGC_WANTARROWS;
    if (State(window) & CST_DEFAULT)
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
}

// The button takes over both handles. Handles it holds already stay alive.
LRESULT OnSetBitmap(HWND window, ButtonBlock* b, HBITMAP picture, HPALETTE palette)
{
    if (!b)
        return 0;
    ReleasePictureDc(*b);
    if (b->data.picture && b->data.picture != picture)
        DeleteObject(b->data.picture);
    if (b->data.palette && b->data.palette != palette)
        DeleteObject(b->data.palette);
    b->data.picture = picture;
    b->data.palette = palette;
    b->data.textX = 0;
    b->data.pictureTop = 0;
    SetScrollRange(window, SB_HORZ, 0, 0, FALSE);
    SetScrollRange(window, SB_VERT, 0, 0, FALSE);
    SetScrollPos(window, SB_HORZ, 0, FALSE);
    SetScrollPos(window, SB_VERT, 0, FALSE);
    UpdateScrollBars(window, b);
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}

void PostScroll(HWND window, UINT message, WORD code) { PostMessageA(window, message, code, 0); }

// The viewer's keys scroll its picture.
LRESULT OnPictureKey(HWND window, WPARAM key)
{
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_PRIOR: PostScroll(window, WM_VSCROLL, SB_PAGEUP); break;
    case VK_NEXT:  PostScroll(window, WM_VSCROLL, SB_PAGEDOWN); break;
    case VK_END:   PostScroll(window, control ? WM_VSCROLL : WM_HSCROLL, SB_BOTTOM); break;
    case VK_HOME:  PostScroll(window, control ? WM_VSCROLL : WM_HSCROLL, SB_TOP); break;
    case VK_LEFT:  PostScroll(window, WM_HSCROLL, SB_LINELEFT); break;
    case VK_UP:    PostScroll(window, WM_VSCROLL, SB_LINEUP); break;
    case VK_RIGHT: PostScroll(window, WM_HSCROLL, SB_LINERIGHT); break;
    case VK_DOWN:  PostScroll(window, WM_VSCROLL, SB_LINEDOWN); break;
    }
    return 0;
}

int NewScrollPosition(WORD code, int position, int maximum, WPARAM wParam)
{
    switch (code) {
    case SB_LINEUP:   return position - kLineStep < 0 ? 0 : position - kLineStep;
    case SB_LINEDOWN: return position + kLineStep > maximum ? maximum : position + kLineStep;
    case SB_PAGEUP:   return position - kPageStep < 0 ? 0 : position - kPageStep;
    case SB_PAGEDOWN: return position + kPageStep > maximum ? maximum : position + kPageStep;
    case SB_THUMBTRACK: return HIWORD(wParam);
    case SB_TOP:      return 0;
    case SB_BOTTOM:   return maximum;
    default:          return position;  // SB_THUMBPOSITION: the track has moved it already
    }
}

// Only picture mode draws the picture at the scroll positions; a push button
// with VXS_AUTOSCROLL keeps its frame and caption in place, so its client
// area is not moved.
void ScrollClient(HWND window, int dx, int dy)
{
    if (Style(window) & VXS_PICTURE)
        ScrollWindow(window, dx, dy, nullptr, nullptr);
}

LRESULT OnHScroll(HWND window, WPARAM wParam)
{
    const int position = GetScrollPos(window, SB_HORZ);
    int minimum = 0, maximum = 0;
    GetScrollRange(window, SB_HORZ, &minimum, &maximum);
    const int next = NewScrollPosition(LOWORD(wParam), position, maximum, wParam);
    ScrollClient(window, position - next, 0);
    SetScrollPos(window, SB_HORZ, next, TRUE);
    return 0;
}

LRESULT OnVScroll(HWND window, ButtonBlock* b, WPARAM wParam)
{
    if (!b)
        return 0;
    const int position = b->data.pictureTop;
    const int next = NewScrollPosition(LOWORD(wParam), position, ComputeScrollRanges(window, b).v, wParam);
    ScrollClient(window, 0, position - next);
    SetScrollPos(window, SB_VERT, next, TRUE);
    b->data.pictureTop = next;
    return 0;
}

// One pixel per tick, turning at both ends of the vertical range.
LRESULT OnTimer(HWND window, ButtonBlock* b)
{
    if (!b)
        return 0;
    const int v = ComputeScrollRanges(window, b).v;
    int p = b->data.pictureTop + ((State(window) & CST_SCROLLUP) ? -1 : 1);
    if (p < 0) {
        p = 0;
        ChangeState(window, CST_SCROLLUP, FALSE);
    }
    if (p > v) {
        p = v;
        ChangeState(window, CST_SCROLLUP, TRUE);
    }
    SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(p)), 0);
    return 0;
}

LRESULT OnQueryNewPalette(HWND window, ButtonBlock* b)
{
    HPALETTE palette = b ? b->data.palette : nullptr;
    if (!palette)
        return 0;
    UINT changed = 0;
    PaintNow(GetParent(window), [&](HDC dc) {
        DcScope scope(dc);
        changed = scope.RealizePaletteOf(palette, FALSE);
    });
    if (changed == 0 || changed == GDI_ERROR)
        return 0;
    InvalidateRect(window, nullptr, TRUE);
    return 1;
}

LRESULT OnPaletteChanged(HWND window, ButtonBlock* b, HWND changer)
{
    HPALETTE palette = b ? b->data.palette : nullptr;
    if (!palette || changer == window)
        return 0;
    PaintNow(window, [&](HDC dc) {
        DcScope scope(dc);
        scope.RealizePaletteOf(palette, TRUE);
        InvalidateRect(window, nullptr, TRUE);
    });
    return 0;
}

LRESULT Dispatch(HWND window, const ButtonRecord& record, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    ButtonBlock* b = record.get();
    switch (message) {
    case WM_SIZE:
        UpdateScrollBars(window, b);
        break;
    case WM_SETTEXT:
        return OnSetText(window, b, reinterpret_cast<LPCSTR>(lParam));
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return OnPaint(window, b, message, wParam);
    case WM_NCDESTROY:
        return OnNcDestroy(window, b, wParam, lParam);
    case WM_GETDLGCODE:
        return OnGetDlgCode(window);
    case BM_CLICK:
        // In picture mode the space bar scrolls instead of pushing.
        if (Style(window) & VXS_PICTURE)
            return 0;
        break;
    case BM_SETSTYLE:
        ChangeButtonState(window, b, CST_DEFAULT, wParam == BS_DEFPUSHBUTTON);
        return 0;
    case VXM_SETBITMAP:
        return OnSetBitmap(window, b, reinterpret_cast<HBITMAP>(wParam), reinterpret_cast<HPALETTE>(lParam));
    case WM_KEYDOWN:
        if (Style(window) & VXS_PICTURE)
            return OnPictureKey(window, wParam);
        break;
    case WM_TIMER:
        return OnTimer(window, b);
    case WM_HSCROLL:
        return OnHScroll(window, wParam);
    case WM_VSCROLL:
        return OnVScroll(window, b, wParam);
    case WM_QUERYNEWPALETTE:
        return OnQueryNewPalette(window, b);
    case WM_PALETTECHANGED:
        return OnPaletteChanged(window, b, reinterpret_cast<HWND>(wParam));
    }
    return ButtonMessage(kButton, window, record, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK VomexWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return HandleWithRecord<ButtonBlock>(window, kBlockWord, WM_NCDESTROY, Dispatch, message, wParam, lParam);
}
