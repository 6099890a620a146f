// How a button of the library is pushed and released, the same for VOMEX
// and VOCHECK: by the mouse (pressed inside, dragged out and back, released)
// and by the space bar. Each control passes how it changes its state word
// (and repaints), `change(flags, set)`, and how it ends a click, `click()`.
#ifndef VOMEX_CORE_PUSHTRACK_H
#define VOMEX_CORE_PUSHTRACK_H

#include <windows.h>
#include "vomex32.h"
#include "core/helpers.h"

inline UINT PushState(HWND window) { return static_cast<UINT>(GetWindowLongA(window, kStateWord)); }

// A press that cannot keep the focus (the application gave it straight back
// to a field it will not let go of) does not start.
template <typename Change>
void PushByMouse(HWND window, LPARAM lParam, Change&& change)
{
    if (!HitClient(window, lParam) || (PushState(window) & CST_PUSHED))
        return;
    if (GetFocus() != window) {
        SetFocus(window);
        if (GetFocus() != window)
            return;
    }
    change(CST_TRACKING, TRUE);
    SetCapture(window);
}

// Losing the focus while the mouse button holds the control ends the press
// without a click, as a standard button does: letting go of the capture
// takes the way of a lost capture (WM_CAPTURECHANGED, LoseMouse).
inline void EndPressOnFocusLoss(HWND window)
{
    if ((PushState(window) & CST_TRACKING) && GetCapture() == window)
        ReleaseCapture();
}

template <typename Change>
void TrackMouse(HWND window, LPARAM lParam, Change&& change)
{
    if (PushState(window) & CST_TRACKING)
        change(CST_OUTSIDE, !HitClient(window, lParam));
}

// Letting go of the capture ends the tracking (WM_CAPTURECHANGED); the state
// from before decides whether this was a click.
template <typename Change, typename Click>
void ReleaseMouse(HWND window, Change&& change, Click&& click)
{
    const UINT state = PushState(window);
    if (!(state & CST_TRACKING))
        return;
    ReleaseCapture();
    if (state & CST_OUTSIDE)
        change(CST_TRACKING | CST_OUTSIDE, FALSE);
    else
        click();
}

// Whoever takes the mouse away ends the tracking: no click, no pressed look.
template <typename Change>
void LoseMouse(HWND window, HWND taker, Change&& change)
{
    if (taker != window && (PushState(window) & CST_TRACKING))
        change(CST_TRACKING | CST_OUTSIDE, FALSE);
}

template <typename Change>
void PushBySpace(HWND window, Change&& change)
{
    if (!(PushState(window) & (CST_TRACKING | CST_PUSHED)))
        change(CST_PUSHED, TRUE);
}

template <typename Click>
void ReleaseSpace(HWND window, Click&& click)
{
    if (PushState(window) & CST_PUSHED)
        click();
}

// A programmatic click (BM_CLICK, and the dialog manager's answer to a
// mnemonic) takes the focus as a mouse click does, then goes the way of the
// space bar: pushed, then released into a click. A disabled control cannot
// be clicked, as it cannot take the space bar. `click(gainedFocus)` learns
// whether the click moved the focus here.
template <typename Change, typename Click>
void ClickLikeSpace(HWND window, Change&& change, Click&& click)
{
    if (PushState(window) & CST_DISABLED)
        return;
    const bool gainedFocus = GetFocus() != window;
    if (gainedFocus)
        SetFocus(window);
    PushBySpace(window, change);
    ReleaseSpace(window, [&] { click(gainedFocus); });
}

#endif
