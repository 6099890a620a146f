// What the two button classes, VOMEX and VOCHECK, do alike with their
// messages: the state word that repaints at once when it changes, the focus
// with its mark and notification, pushing and clicking by the mouse, the
// space bar and BM_CLICK, the font, the caption reader, the field name and
// the accessible object. Each class describes itself in a constexpr
// ButtonClass, handles what it does its own way, and gives every other
// message to ButtonMessage.
#ifndef VOMEX_CORE_BUTTONMESSAGES_H
#define VOMEX_CORE_BUTTONMESSAGES_H

#include <windows.h>

#include "core/accessible.h"
#include "core/helpers.h"
#include "core/library.h"
#include "core/pushtrack.h"
#include "core/record.h"
#include "vomex32.h"

static_assert(VXS_CTLFONT == VCS_CTLFONT, "one control-font bit for both buttons");

template <typename Block>
struct ButtonClass {
    const AccessibleKind* accessible;
    // The control into dc: whole (kWholeLook), or after a change of the
    // flags `changed` what they alter over the image painted before, which
    // gives the same pixels as painting it whole.
    void (*paint)(HWND window, Block& block, HDC dc, UINT changed);
    void (*drawFocus)(HWND window, Block& block);     // the focus mark by CST_FOCUS
    void (*click)(HWND window, Block* block);         // the click action; what it sends goes last
    void (*focused)(HWND window, Block* block);       // after the mark at WM_SETFOCUS; or null
    void (*newFont)(Block& block);                    // forgets what the old font measured; or null
};

// Changes the state word; when it changed, tells accessibility clients and
// repaints at once what the change alters (the flags that were already so
// alter nothing). A hidden control shows nothing: painting it would only
// fix a layout in whatever font it has before its dialog sends its own.
template <typename Block>
void ChangeButtonLook(const ButtonClass<Block>& kind, HWND window, Block* b, UINT flags, BOOL set)
{
    const DWORD seen = kind.accessible->state(window);
    const UINT before = static_cast<UINT>(GetWindowLongA(window, kStateWord));
    if (!ChangeState(window, flags, set))
        return;
    NotifyStateChange(window, seen, kind.accessible->state(window));
    const UINT changed = set ? flags & ~before : flags & before;
    if (b && IsWindowVisible(window))
        PaintNow(window, [&](HDC dc) { kind.paint(window, *b, dc, changed); });
}

// The changes and the click of the push tracking (core/pushtrack.h).
// Pushing gives the control the focus first, and the parent may destroy it
// on the focus notification: nothing changes on a control that is gone.
template <typename Block>
auto ButtonChanger(const ButtonClass<Block>& kind, HWND window, const RecordLock<Block>& record)
{
    return [&kind, window, &record](UINT flags, BOOL set) {
        if (record.Alive())
            ChangeButtonLook(kind, window, record.get(), flags, set);
    };
}

template <typename Block>
auto ButtonClicker(const ButtonClass<Block>& kind, HWND window, const RecordLock<Block>& record)
{
    return [&kind, window, &record] {
        if (record.Alive())
            kind.click(window, record.get());
    };
}

// Losing the focus also lets go of a push by the space bar or the mouse,
// without a click, as a standard button does.
template <typename Block>
LRESULT OnButtonFocus(const ButtonClass<Block>& kind, HWND window, const RecordLock<Block>& record, UINT message)
{
    Block* b = record.get();
    if (message == WM_SETFOCUS)
        ChangeButtonLook(kind, window, b, CST_FOCUS, TRUE);
    else {
        EndPressOnFocusLoss(window);
        ChangeButtonLook(kind, window, b, CST_FOCUS | CST_PUSHED, FALSE);
    }
    if (b)
        kind.drawFocus(window, *b);
    if (message == WM_SETFOCUS) {
        NotifyAccessible(EVENT_OBJECT_FOCUS, window);
        if (kind.focused) {
            kind.focused(window, b);
            if (!record.Alive())
                return 0;
        }
    }
    SendFocusNotify(window, message);
    return 0;
}

template <typename Block>
LRESULT OnButtonFont(const ButtonClass<Block>& kind, HWND window, Block* b, HFONT font)
{
    if ((GetWindowLongA(window, GWL_STYLE) & VXS_CTLFONT) || !b)
        return 0;
    b->data.font = font;
    if (kind.newFont)
        kind.newFont(*b);
    InvalidateRect(window, nullptr, TRUE);
    return 0;
}

// The messages both classes answer alike; every other one gets the default
// processing.
template <typename Block>
LRESULT ButtonMessage(const ButtonClass<Block>& kind, HWND window, const RecordLock<Block>& record, UINT message,
                      WPARAM wParam, LPARAM lParam)
{
    Block* b = record.get();
    if (IsRegisteredMessage(message, BwmGetFieldName))
        return AnswerFieldName(window, wParam, lParam, b ? b->data.fieldName : nullptr, sizeof b->data.fieldName, 2);
    const UINT state = static_cast<UINT>(GetWindowLongA(window, kStateWord));
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return OnButtonFocus(kind, window, record, message);
    case WM_ENABLE:
        ChangeButtonLook(kind, window, b, CST_DISABLED, wParam == 0);
        return 0;
    case WM_GETTEXT:
        return ControlGetText(window, wParam, lParam);
    case WM_GETOBJECT:
        if (const LRESULT object = ServeAccessible(window, wParam, lParam, *kind.accessible))
            return object;
        break;
    case WM_ERASEBKGND: {
        const LRESULT erased = DefWindowProcA(window, message, wParam, lParam);
        if (b && (state & CST_FOCUS))
            kind.drawFocus(window, *b);
        return erased;
    }
    case WM_SETFONT:
        return OnButtonFont(kind, window, b, reinterpret_cast<HFONT>(wParam));
    case BM_GETSTATE:
        return (state & CST_PUSHED) ? 1 : 0;
    case BM_SETSTATE:
        ChangeButtonLook(kind, window, b, CST_PUSHED, wParam != 0);
        return 0;
    case BM_CLICK:
        // Mnemonics and accessibility tools click the way of the space bar.
        ClickLikeSpace(window, ButtonChanger(kind, window, record),
                       [&](bool) { ButtonClicker(kind, window, record)(); });
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE)
            PushBySpace(window, ButtonChanger(kind, window, record));
        return 0;
    case WM_KEYUP:
        if (wParam == VK_SPACE)
            ReleaseSpace(window, ButtonClicker(kind, window, record));
        return 0;
    case WM_MOUSEMOVE:
        TrackMouse(window, lParam, ButtonChanger(kind, window, record));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        PushByMouse(window, lParam, ButtonChanger(kind, window, record));
        return 0;
    case WM_LBUTTONUP:
        ReleaseMouse(window, ButtonChanger(kind, window, record), ButtonClicker(kind, window, record));
        return 0;
    case WM_CAPTURECHANGED:
        LoseMouse(window, reinterpret_cast<HWND>(lParam), ButtonChanger(kind, window, record));
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

#endif
