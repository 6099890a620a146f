// VOMEX: a push button that shows a picture, chosen by its control
// identifier, beside its caption. Towards the dialog manager it behaves like
// a standard push button; with VXS_PICTURE it is a picture viewer with scroll
// bars, with VXS_AUTOSCROLL a tall picture travels up and down on a timer.
// Every change of the state word repaints at once with a window DC.
#include "buttons/vomex.h"

#include <cstring>

#include "core/helpers.h"
#include "core/library.h"

namespace {

constexpr UINT kClickFlags = CST_PUSHED | CST_TRACKING | CST_OUTSIDE;
constexpr UINT kPaletteOffset = 0x4000;
constexpr UINT kAutoScrollInterval = 100;
constexpr int kLineStep = 10;
constexpr int kPageStep = 50;

// Set while the scroll bars of any button are being updated: setting a range
// can resize the client area, and the WM_SIZE that follows must not recurse.
bool UpdatingScrollBars = false;

HLOCAL Block(HWND window) { return reinterpret_cast<HLOCAL>(GetWindowLongA(window, kBlockWord)); }
UINT State(HWND window) { return static_cast<UINT>(GetWindowLongA(window, kStateWord)); }
LONG Style(HWND window) { return GetWindowLongA(window, GWL_STYLE); }
HINSTANCE ModuleOf(HWND window)
{
    return window ? reinterpret_cast<HINSTANCE>(GetWindowLongA(window, GWL_HINSTANCE)) : nullptr;
}

void ChangeButtonState(HWND window, UINT flags, BOOL set)
{
    if (!ChangeState(window, flags, set))
        return;
    // A hidden button shows nothing; painting it would only fix the layout
    // in whatever font it has before the dialog sends its own (a default or
    // disabled button changes state inside WM_CREATE).
    if (!IsWindowVisible(window))
        return;
    if (HDC dc = GetDC(window)) {
        PaintButton(window, dc);
        ReleaseDC(window, dc);
    }
}

void ClickButton(HWND window)
{
    ChangeButtonState(window, kClickFlags, FALSE);
    const WPARAM id = static_cast<WORD>(GetDlgCtrlID(window));
    SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(window));
}

// The library first, then the parent's module, then the button's own.
bool LoadButtonPicture(HWND window, ButtonData& b, UINT id)
{
    const HINSTANCE modules[3] = {LibraryInstance, ModuleOf(GetParent(window)), ModuleOf(window)};
    for (HINSTANCE module : modules) {
        // A null module would mean the system's own bitmaps.
        if (!module)
            continue;
        HBITMAP picture = nullptr;
        HPALETTE palette = nullptr;
        if (LoadBitmapPalette(module, MAKEINTRESOURCEA(static_cast<WORD>(id)), &picture, &palette)) {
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
Ranges ComputeScrollRanges(HWND window, const ButtonData* b)
{
    if (!b || !(Style(window) & (VXS_PICTURE | VXS_AUTOSCROLL)) || !b->picture)
        return {0, 0};
    BITMAP bm{};
    if (!GetObjectA(b->picture, sizeof bm, &bm))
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

void UpdateScrollBars(HWND window)
{
    LocalLockGuard lock(Block(window));
    if (!lock || UpdatingScrollBars)
        return;
    UpdatingScrollBars = true;
    ButtonData& b = *lock.as<ButtonData>();
    const LONG style = Style(window);
    Ranges r = ComputeScrollRanges(window, &b);
    if (style & VXS_AUTOSCROLL)
        r.v = 0;
    SetScrollRange(window, SB_HORZ, 0, r.h, r.h == 0);
    SetScrollRange(window, SB_VERT, 0, r.v, r.v == 0);
    if (r.v > 0) {
        SetScrollPos(window, SB_VERT, r.v / 2, TRUE);
        b.pictureTop = r.v / 2;
    }
    if (r.h > 0)
        SetScrollPos(window, SB_HORZ, r.h / 2, TRUE);
    if (style & VXS_PICTURE)
        EnableWindow(window, r.h > 0 || r.v > 0);
    UpdatingScrollBars = false;
}

// ---------------------------------------------------------------- handlers

LRESULT OnCreate(HWND window, const CREATESTRUCTA* cs)
{
    HLOCAL block = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, sizeof(ButtonData));
    SetWindowLongA(window, kBlockWord, reinterpret_cast<LONG>(block));
    const UINT id = static_cast<UINT>(GetWindowLongA(window, GWL_ID));
    const LONG style = cs->style;
    const char* text = cs->lpszName;
    {
        LocalLockGuard lock(block);
        if (lock) {
            ButtonData& b = *lock.as<ButtonData>();
            if (!(IsPaletteScreen() && LoadButtonPicture(window, b, (id + kPaletteOffset) & 0xFFFF)))
                LoadButtonPicture(window, b, id & 0xFFFF);
            b.font = (style & VXS_CTLFONT) ? ControlFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
            if (const char* comma = text ? std::strchr(text, ',') : nullptr) {
                ++comma;
                for (size_t i = 0; i < kFieldNameSize && comma[i]; ++i)
                    b.fieldName[i] = comma[i];
            }
        }
    }
    ControlSetText(window, text);
    if ((style & 0x1F) == BS_DEFPUSHBUTTON)
        ChangeButtonState(window, CST_DEFAULT, TRUE);
    if (style & WS_DISABLED)
        ChangeButtonState(window, CST_DISABLED, TRUE);
    if (style & VXS_AUTOSCROLL)
        SetTimer(window, IDT_AUTOSCROLL, kAutoScrollInterval, nullptr);
    return 0;
}

LRESULT OnNcDestroy(HWND window, WPARAM wParam, LPARAM lParam)
{
    HLOCAL block = Block(window);
    {
        LocalLockGuard lock(block);
        if (lock) {
            ButtonData& b = *lock.as<ButtonData>();
            if (b.picture)
                DeleteObject(b.picture);
            if (b.palette)
                DeleteObject(b.palette);
            b.picture = nullptr;
            b.palette = nullptr;
        }
    }
    KillTimer(window, IDT_AUTOSCROLL);
    if (block) {
        LocalFree(block);
        SetWindowLongA(window, kBlockWord, 0);
    }
    return DefWindowProcA(window, WM_NCDESTROY, wParam, lParam);
}

LRESULT OnFocus(HWND window, UINT message)
{
    ChangeButtonState(window, CST_FOCUS, message == WM_SETFOCUS);
    DrawButtonFocus(window);
    SendFocusNotify(window, message);
    return 0;
}

LRESULT OnPaint(HWND window)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    const int realized = dc ? PaintButton(window, dc) : 0;
    EndPaint(window, &ps);
    if (realized)
        InvalidateRect(window, nullptr, TRUE);
    return 0;
}

LRESULT OnEraseBackground(HWND window, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefWindowProcA(window, WM_ERASEBKGND, wParam, lParam);
    if (State(window) & CST_FOCUS)
        DrawButtonFocus(window);
    return result;
}

LRESULT OnSetFont(HWND window, HFONT font)
{
    if (Style(window) & VXS_CTLFONT)
        return 0;
    LocalLockGuard lock(Block(window));
    if (lock) {
        lock.as<ButtonData>()->font = font;
        InvalidateRect(window, nullptr, TRUE);
    }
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
LRESULT OnSetBitmap(HWND window, HBITMAP picture, HPALETTE palette)
{
    {
        LocalLockGuard lock(Block(window));
        if (!lock)
            return 0;
        ButtonData& b = *lock.as<ButtonData>();
        if (b.picture && b.picture != picture)
            DeleteObject(b.picture);
        if (b.palette && b.palette != palette)
            DeleteObject(b.palette);
        b.picture = picture;
        b.palette = palette;
        b.textX = 0;
        b.pictureTop = 0;
    }
    SetScrollRange(window, SB_HORZ, 0, 0, FALSE);
    SetScrollRange(window, SB_VERT, 0, 0, FALSE);
    SetScrollPos(window, SB_HORZ, 0, FALSE);
    SetScrollPos(window, SB_VERT, 0, FALSE);
    UpdateScrollBars(window);
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}

void PostScroll(HWND window, UINT message, WORD code) { PostMessageA(window, message, code, 0); }

LRESULT OnKeyDown(HWND window, WPARAM key)
{
    if (Style(window) & VXS_PICTURE) {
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
    if (key == VK_SPACE && !(State(window) & (CST_TRACKING | CST_PUSHED)))
        ChangeButtonState(window, CST_PUSHED, TRUE);
    return 0;
}

LRESULT OnKeyUp(HWND window, WPARAM key)
{
    if (key == VK_SPACE && (State(window) & CST_PUSHED))
        ClickButton(window);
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

LRESULT OnHScroll(HWND window, WPARAM wParam)
{
    const int position = GetScrollPos(window, SB_HORZ);
    int minimum = 0, maximum = 0;
    GetScrollRange(window, SB_HORZ, &minimum, &maximum);
    const int next = NewScrollPosition(LOWORD(wParam), position, maximum, wParam);
    ScrollWindow(window, position - next, 0, nullptr, nullptr);
    SetScrollPos(window, SB_HORZ, next, TRUE);
    return 0;
}

LRESULT OnVScroll(HWND window, WPARAM wParam)
{
    LocalLockGuard lock(Block(window));
    if (!lock)
        return 0;
    ButtonData& b = *lock.as<ButtonData>();
    const int position = b.pictureTop;
    const int next = NewScrollPosition(LOWORD(wParam), position, ComputeScrollRanges(window, &b).v, wParam);
    ScrollWindow(window, 0, position - next, nullptr, nullptr);
    SetScrollPos(window, SB_VERT, next, TRUE);
    b.pictureTop = next;
    return 0;
}

// One pixel per tick, turning at both ends of the vertical range.
LRESULT OnTimer(HWND window)
{
    int p;
    {
        LocalLockGuard lock(Block(window));
        if (!lock)
            return 0;
        ButtonData& b = *lock.as<ButtonData>();
        const int v = ComputeScrollRanges(window, &b).v;
        p = b.pictureTop + ((State(window) & CST_SCROLLUP) ? -1 : 1);
        if (p < 0) {
            p = 0;
            ChangeState(window, CST_SCROLLUP, FALSE);
        }
        if (p > v) {
            p = v;
            ChangeState(window, CST_SCROLLUP, TRUE);
        }
    }
    SendMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(p)), 0);
    return 0;
}

LRESULT OnMouseMove(HWND window, LPARAM lParam)
{
    if (State(window) & CST_TRACKING)
        ChangeButtonState(window, CST_OUTSIDE, !HitClient(window, lParam));
    return 0;
}

LRESULT OnButtonDown(HWND window, LPARAM lParam)
{
    if (!HitClient(window, lParam) || (State(window) & CST_PUSHED))
        return 0;
    if (GetFocus() != window)
        SetFocus(window);
    ChangeButtonState(window, CST_TRACKING, TRUE);
    SetCapture(window);
    return 0;
}

LRESULT OnButtonUp(HWND window)
{
    if (!(State(window) & CST_TRACKING))
        return 0;
    ReleaseCapture();
    if (State(window) & CST_OUTSIDE)
        ChangeButtonState(window, CST_TRACKING | CST_OUTSIDE, FALSE);
    else
        ClickButton(window);
    return 0;
}

HPALETTE Palette(HWND window)
{
    LocalLockGuard lock(Block(window));
    return lock ? lock.as<ButtonData>()->palette : nullptr;
}

LRESULT OnQueryNewPalette(HWND window)
{
    HPALETTE palette = Palette(window);
    if (!palette)
        return 0;
    HWND parent = GetParent(window);
    HDC dc = GetDC(parent);
    if (!dc)
        return 0;
    HPALETTE old = SelectPalette(dc, palette, FALSE);
    const UINT changed = RealizePalette(dc);
    if (old)
        SelectPalette(dc, old, FALSE);
    ReleaseDC(parent, dc);
    if (changed == 0 || changed == GDI_ERROR)
        return 0;
    InvalidateRect(window, nullptr, TRUE);
    return 1;
}

LRESULT OnPaletteChanged(HWND window, HWND changer)
{
    HPALETTE palette = Palette(window);
    if (!palette || changer == window)
        return 0;
    HDC dc = GetDC(window);
    if (!dc)
        return 0;
    HPALETTE old = SelectPalette(dc, palette, TRUE);
    RealizePalette(dc);
    InvalidateRect(window, nullptr, TRUE);
    if (old)
        SelectPalette(dc, old, FALSE);
    ReleaseDC(window, dc);
    return 0;
}

bool AnswerFieldName(HWND window, WPARAM size, LPARAM buffer)
{
    if (size == 0 || buffer == 0)
        return false;
    LocalLockGuard lock(Block(window));
    if (!lock)
        return false;
    CopyFieldName(reinterpret_cast<char*>(buffer), size, lock.as<ButtonData>()->fieldName, kFieldNameSize);
    return true;
}

}  // namespace

LRESULT CALLBACK VomexWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsRegisteredMessage(message, BwmGetFieldName)) {
        if (AnswerFieldName(window, wParam, lParam))
            return 2;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    switch (message) {
    case WM_CREATE:
        return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SIZE:
        UpdateScrollBars(window);
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return OnFocus(window, message);
    case WM_ENABLE:
        ChangeButtonState(window, CST_DISABLED, wParam == 0);
        return 0;
    case WM_SETTEXT: {
        const LRESULT result = ControlSetText(window, reinterpret_cast<LPCSTR>(lParam));
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_GETTEXT:
        return ControlGetText(window, wParam, lParam);
    case WM_PAINT:
        return OnPaint(window);
    case WM_ERASEBKGND:
        return OnEraseBackground(window, wParam, lParam);
    case WM_SETFONT:
        return OnSetFont(window, reinterpret_cast<HFONT>(wParam));
    case WM_NCDESTROY:
        return OnNcDestroy(window, wParam, lParam);
    case WM_GETDLGCODE:
        return OnGetDlgCode(window);
    case BM_GETSTATE:
        return (State(window) & CST_PUSHED) ? 1 : 0;
    case BM_SETSTATE:
        ChangeButtonState(window, CST_PUSHED, wParam != 0);
        return 0;
    case BM_SETSTYLE:
        ChangeButtonState(window, CST_DEFAULT, wParam == BS_DEFPUSHBUTTON);
        return 0;
    case VXM_SETBITMAP:
        return OnSetBitmap(window, reinterpret_cast<HBITMAP>(wParam), reinterpret_cast<HPALETTE>(lParam));
    case WM_KEYDOWN:
        return OnKeyDown(window, wParam);
    case WM_KEYUP:
        return OnKeyUp(window, wParam);
    case WM_TIMER:
        return OnTimer(window);
    case WM_HSCROLL:
        return OnHScroll(window, wParam);
    case WM_VSCROLL:
        return OnVScroll(window, wParam);
    case WM_MOUSEMOVE:
        return OnMouseMove(window, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return OnButtonDown(window, lParam);
    case WM_LBUTTONUP:
        return OnButtonUp(window);
    case WM_QUERYNEWPALETTE:
        return OnQueryNewPalette(window);
    case WM_PALETTECHANGED:
        return OnPaletteChanged(window, reinterpret_cast<HWND>(wParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
