// GTEXT: a static control in the library's 3-D look. It takes no input
// (the mouse passes through it) and has no background of its own, so every
// change of its text, font or enabled state makes the parent repaint the
// area under it. A creation text ",NAME" gives it a field name.
#include "dialog/gtext.h"

#include "core/accessible.h"
#include "core/dcscope.h"
#include "core/helpers.h"
#include "core/library.h"
#include "core/paintmessage.h"
#include "core/record.h"

namespace {

// Longest creation text that gives a field name, the comma included.
constexpr int kMaxFieldText = 11;
constexpr int kTextBuffer = 256;

// What an accessibility client reads: static text, or a grouping for the
// group frame, named by the text it shows.
LONG AccessibleRole(HWND window)
{
    return (GetWindowLongA(window, GWL_STYLE) & GTS_GROUP) ? ROLE_SYSTEM_GROUPING : ROLE_SYSTEM_STATICTEXT;
}

constexpr AccessibleKind kAccessible{0, AccessibleRole, kOwnCaption | kNeverFocused | kReadOnly, StaticCaption,
                                     nullptr, nullptr, nullptr};

HFONT PaintFont(HWND window) { return reinterpret_cast<HFONT>(GetWindowLongPtrA(window, kGtextFontWord)); }

// The record of a GTEXT with a field name: the name, terminated.
using FieldRecord = RecordLock<char>;

// The parent erases and repaints its background under the control, and the
// control repaints over it. A parent that does not clip its children passes
// the invalidation on to the child windows in the area, the control among
// them; one that clips them (or an owner, for a pop-up) does not, and the
// control is invalidated itself.
// The last control whose whole client area InvalidateUnder marked, until
// its next WM_PAINT: its update region is then all of the client area
// (more invalidations only add to it), and need not be asked for. The
// controls live on their dialogs' thread, as all of the library's state.
HWND WholeUpdate = nullptr;

void InvalidateUnder(HWND window)
{
    if (!IsWindowVisible(window))
        return;
    WholeUpdate = window;
    RECT r;
    GetClientRect(window, &r);
    HWND parent = GetParent(window);
    if (parent) {
        MapWindowPoints(window, parent, reinterpret_cast<POINT*>(&r), 2);
        InvalidateRect(parent, &r, TRUE);
    }
    const bool passedOn = parent && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) &&
                          !(GetWindowLongA(parent, GWL_STYLE) & (WS_CLIPCHILDREN | WS_MINIMIZE));
    if (!passedOn)
        InvalidateRect(window, nullptr, FALSE);
}

void PaintGtext(HWND window, HDC dc)
{
    char text[kTextBuffer] = {};
    GetWindowTextA(window, text, kTextBuffer);
    RECT client;
    GetClientRect(window, &client);
    DcScope scope(dc);
    scope.TextColour(IsWindowEnabled(window) ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNSHADOW));
    scope.BackColour(RGB(192, 192, 192));
    scope.Select(PaintFont(window));
    DrawGText(dc, GetWindowLongA(window, GWL_STYLE), text, &client);
}

LRESULT OnCreate(HWND window, const CREATESTRUCTA* cs)
{
    HFONT font = (cs->style & GTS_CTLFONT) ? ControlFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    SetWindowLongPtrA(window, kGtextFontWord, reinterpret_cast<LONG_PTR>(font));
    const char* text = cs->lpszName;
    // An integer resource name (an icon of a template) is no text.
    if (text && !IS_INTRESOURCE(text) && text[0] == ',') {
        const int length = lstrlenA(text);
        if (length <= kMaxFieldText) {
            if (NewRecord(window, kGtextFieldWord, static_cast<size_t>(length + 1))) {
                FieldRecord field(window, kGtextFieldWord);
                if (field)
                    lstrcpynA(field.get(), text + 1, length);
                else
                    field.Disown();
            }
        }
    }
    return DefWindowProcA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(cs));
}

LRESULT OnSetFont(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (!(GetWindowLongA(window, GWL_STYLE) & GTS_CTLFONT)) {
        SetWindowLongPtrA(window, kGtextFontWord, static_cast<LONG_PTR>(wParam));
        InvalidateUnder(window);
    }
    return DefWindowProcA(window, WM_SETFONT, wParam, lParam);
}

LRESULT OnFieldName(HWND window, const FieldRecord& field, WPARAM size, LPARAM buffer)
{
    return AnswerFieldName(window, size, buffer, field.get(), field ? LocalSize(field.Handle()) : 0, 1);
}

// Whether the window rectangle is the client area: no border, no scroll bars.
bool HasNoFrame(HWND window)
{
    RECT outer, client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    return outer.right - outer.left == client.right && outer.bottom - outer.top == client.bottom;
}

// The parent's invalidation under a changed control also marks the frames
// of the child windows there, and the default frame painting fetches a
// window DC even where there is no frame to draw: only a control with a
// border or scroll bars has one.
LRESULT OnNcPaint(HWND window, WPARAM wParam, LPARAM lParam)
{
    if (HasNoFrame(window))
        return 0;
    return DefWindowProcA(window, WM_NCPAINT, wParam, lParam);
}

// The control has no background to erase, never holds a caret and, without
// a frame, has nothing outside its client area, so all its WM_PAINT needs
// is the update region: validated, and painted through a common DC clipped
// to it, as BeginPaint clips. After a change of its own the region is the
// whole client area; that asks the server once (the validation) instead of
// four times: BeginPaint hides the caret, fetches the update region and a
// fresh visible region, EndPaint shows the caret again. Any other region is
// read first. A framed control goes through BeginPaint, which sends its
// WM_NCPAINT, and so does an empty region: an internal paint request, which
// only BeginPaint ends.
LRESULT OnPaint(HWND window, UINT message, WPARAM wParam)
{
    if (message == WM_PAINT && HasNoFrame(window)) {
        if (window == WholeUpdate) {
            WholeUpdate = nullptr;
            ValidateRect(window, nullptr);
            PaintNow(window, [window](HDC dc) { PaintGtext(window, dc); });
            return 0;
        }
        GdiObject<HRGN> update(CreateRectRgn(0, 0, 0, 0));
        if (update && GetUpdateRgn(window, update.get(), FALSE) > NULLREGION) {
            ValidateRgn(window, update.get());
            PaintNow(window, [&](HDC dc) {
                DcScope scope(dc);
                scope.ClipTo(update.get());
                PaintGtext(window, dc);
            });
            return 0;
        }
    }
    return PaintMessage(window, message, wParam, [window](HDC dc, PaintTarget) { PaintGtext(window, dc); });
}

// The field name's record is locked for each message and let go at the last.
LRESULT Dispatch(HWND window, const FieldRecord& field, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (IsRegisteredMessage(message, BwmGetFieldName))
        return OnFieldName(window, field, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        InvalidateUnder(window);
        NotifyAccessible(EVENT_OBJECT_NAMECHANGE, window);
        return result;
    }
    case WM_GETOBJECT:
        if (const LRESULT object = ServeAccessible(window, wParam, lParam, kAccessible))
            return object;
        break;
    case WM_ENABLE:
        DefWindowProcA(window, message, wParam, lParam);
        InvalidateUnder(window);
        return 0;
    case WM_GETTEXT:
        return ControlGetText(window, wParam, lParam);
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return OnPaint(window, message, wParam);
    case WM_SETFONT:
        return OnSetFont(window, wParam, lParam);
    case WM_NCPAINT:
        return OnNcPaint(window, wParam, lParam);
    case WM_NCDESTROY:
        if (WholeUpdate == window)
            WholeUpdate = nullptr;
        break;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK GtextWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return HandleWithRecord<char>(window, kGtextFieldWord, WM_NCDESTROY, Dispatch, message, wParam, lParam);
}
