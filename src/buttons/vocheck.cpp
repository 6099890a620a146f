// VOCHECK: a check box or radio button drawn from four state pictures, the
// library's own or an application's, chosen by button type and picture set.
// Radio buttons check their group through the dialog manager's group order
// and keep WS_TABSTOP on the checked member. In tab mode (VCS_TAB) the page
// switcher uses it as a page's tab: one picture in every state, and clicks
// reported to the owner with GSM_TABCLICKED instead of WM_COMMAND. Every
// change of the state word repaints at once with a window DC.
#include "buttons/vocheck.h"

#include <cstring>

#include "core/accessible.h"
#include "core/buttonmessages.h"
#include "core/helpers.h"
#include "core/library.h"
#include "core/paintmessage.h"
#include "core/pushtrack.h"
#include "core/record.h"

namespace {

constexpr UINT kClickFlags = CST_PUSHED | CST_TRACKING | CST_OUTSIDE;
constexpr WORD kRadioBase = IDB_RADIOSET;
constexpr WORD kCheckBase = IDB_CHECKSET;

UINT State(HWND window) { return static_cast<UINT>(GetWindowLongA(window, kStateWord)); }
LONG Style(HWND window) { return GetWindowLongA(window, GWL_STYLE); }
UINT TypeOf(LONG style) { return static_cast<UINT>(style) & 0x000F; }
bool IsRadio(UINT type) { return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON; }
UINT Type(HWND window) { return TypeOf(Style(window)); }

using CheckRecord = RecordLock<CheckBlock>;

// What an accessibility client reads: a check box or radio button, or in
// tab mode a page tab, selected while its page is shown.
LONG AccessibleRole(HWND window)
{
    if (Style(window) & VCS_TAB)
        return ROLE_SYSTEM_PAGETAB;
    return IsRadio(Type(window)) ? ROLE_SYSTEM_RADIOBUTTON : ROLE_SYSTEM_CHECKBUTTON;
}

DWORD AccessibleState(HWND window)
{
    const UINT state = State(window);
    DWORD bits = (state & (CST_PUSHED | CST_TRACKING)) ? STATE_SYSTEM_PRESSED : 0;
    if (Style(window) & VCS_TAB)
        bits |= STATE_SYSTEM_SELECTABLE | ((state & CST_CHECKED) ? STATE_SYSTEM_SELECTED : 0);
    else if (state & CST_CHECKED)
        bits |= STATE_SYSTEM_CHECKED;
    return bits;
}

const char* AccessibleAction(HWND window)
{
    if (Style(window) & VCS_TAB)
        return kActionSwitch;
    if (IsRadio(Type(window)))
        return kActionCheck;
    return (State(window) & CST_CHECKED) ? kActionUncheck : kActionCheck;
}

constexpr AccessibleKind kAccessible{0, AccessibleRole, kOwnCaption | kMnemonics | kLabelled, StoredCaption,
                                     AccessibleState, nullptr, AccessibleAction};

void ClickCheck(HWND window, CheckBlock* b, bool notify);
void Click(HWND window, CheckBlock* b) { ClickCheck(window, b, true); }

// An automatic radio button checks itself, and notifies, when it gets the focus.
void Focused(HWND window, CheckBlock* b)
{
    if (Type(window) == BS_AUTORADIOBUTTON)
        ClickCheck(window, b, true);
}

void ForgetCaption(CheckBlock& b) { b.captionWidth = 0; }

constexpr ButtonClass<CheckBlock> kCheck{&kAccessible, PaintCheck, DrawCheckFocus, Click, Focused, ForgetCaption};

void ChangeCheckState(HWND window, CheckBlock* b, UINT flags, BOOL set)
{
    ChangeButtonLook(kCheck, window, b, flags, set);
}

void SetCheck(HWND window, CheckBlock* b, bool check)
{
    ChangeCheckState(window, b, CST_CHECKED, check);
    if (!IsRadio(Type(window)))
        return;
    // Tabbing into a radio group lands on its checked member.
    const LONG style = Style(window);
    const LONG next = check ? (style | WS_TABSTOP) : (style & ~WS_TABSTOP);
    if (next != style)
        SetWindowLongA(window, GWL_STYLE, next);
}

// A member of the control's group that the walk unchecks: a radio button of
// any class (by its dialog code, so never a check box that shares the
// group), visible and enabled as the dialog manager's group order has it.
void UncheckIfRadio(HWND w)
{
    const LONG style = GetWindowLongA(w, GWL_STYLE);
    if ((style & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE &&
        (SendMessageA(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
        SendMessageA(w, BM_SETCHECK, 0, 0);
}

bool StartsGroup(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_GROUP) != 0; }

// Unchecks the rest of the group and checks the control last, in one pass
// over the siblings: backwards from the control to the group's first member
// (the nearest WS_GROUP), then from the group's last member (before the next
// WS_GROUP) back to the control, the order of the dialog manager's previous
// item. Each next window is taken before the member is told: its answer may
// move or destroy windows.
void CheckGroup(HWND window)
{
    if (GetWindowLongA(window, GWL_STYLE) & WS_CHILD) {
        if (!StartsGroup(window)) {
            for (HWND w = GetWindow(window, GW_HWNDPREV); w;) {
                const HWND previous = GetWindow(w, GW_HWNDPREV);
                const bool first = StartsGroup(w);
                UncheckIfRadio(w);
                w = first ? nullptr : previous;
            }
        }
        HWND last = window;
        for (HWND w = GetWindow(window, GW_HWNDNEXT); w && !StartsGroup(w); w = GetWindow(w, GW_HWNDNEXT))
            last = w;
        for (HWND w = last; w && w != window && !StartsGroup(w);) {
            const HWND previous = GetWindow(w, GW_HWNDPREV);
            UncheckIfRadio(w);
            w = previous;
        }
    }
    SendMessageA(window, BM_SETCHECK, 1, 0);
}

// The click action. Whatever is sent goes last: the receiver may destroy
// the control.
void ClickCheck(HWND window, CheckBlock* b, bool notify)
{
    ChangeCheckState(window, b, kClickFlags, FALSE);
    const UINT type = Type(window);
    if (IsRadio(type))
        CheckGroup(window);
    else if (type == BS_AUTOCHECKBOX)
        ChangeCheckState(window, b, CST_CHECKED, !(State(window) & CST_CHECKED));
    if (Style(window) & VCS_TAB) {
        HWND owner = b ? b->data.owner : nullptr;
        if (owner)
            SendMessageA(owner, GSM_TABCLICKED, reinterpret_cast<WPARAM>(window),
                         LOWORD(reinterpret_cast<UINT_PTR>(window)));
        return;
    }
    if (notify)
        NotifyParent(window, BN_CLICKED);
}

// ---------------------------------------------------------------- handlers

LRESULT OnCreate(HWND window, const CREATESTRUCTA* cs)
{
    const LONG style = cs->style;
    const UINT type = TypeOf(style);
    const WORD base = static_cast<WORD>((style & VCS_PICTURESET) + (IsRadio(type) ? kRadioBase : kCheckBase));
    NewRecord(window, kBlockWord, sizeof(CheckBlock));
    const char* text = cs->lpszName && !IS_INTRESOURCE(cs->lpszName) ? cs->lpszName : nullptr;

    CheckRecord lock(window, kBlockWord);
    CheckBlock* b = lock.get();
    if (b) {
        CheckData& d = b->data;
        const auto* tab = static_cast<const TabCreateParams*>(cs->lpCreateParams);
        if ((style & VCS_TAB) && tab) {
            d.owner = tab->owner;
            HBITMAP picture = LoadControlBitmap(window, tab->pictureName);
            for (HBITMAP& p : d.pictures)
                p = picture;
        } else {
            for (WORD i = 0; i < 4; ++i)
                d.pictures[i] = LoadControlBitmap(window, MAKEINTRESOURCEA(base + i));
        }
        d.font = (style & VCS_CTLFONT) ? ControlFont : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
        if (const char* comma = text ? std::strchr(text, ',') : nullptr)
            lstrcpynA(d.fieldName, comma + 1, kCheckFieldNameLength + 1);
    }
    ControlSetText(window, text);
    if (style & WS_DISABLED)
        ChangeCheckState(window, b, CST_DISABLED, TRUE);
    if (style & VCS_CHECKED)
        SetCheck(window, b, true);
    return DefWindowProcA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(cs));
}

// Each picture once (tab mode holds one handle four times), after the
// memory DC has let go of it. The block itself goes with the last message
// that holds it.
LRESULT OnNcDestroy(HWND window, CheckBlock* b, WPARAM wParam, LPARAM lParam)
{
    if (b) {
        ReleasePictureDc(*b);
        HBITMAP* p = b->data.pictures;
        for (int i = 0; i < 4; ++i) {
            bool seen = !p[i];
            for (int j = 0; j < i && !seen; ++j)
                seen = p[j] == p[i];
            if (!seen)
                DeleteObject(p[i]);
        }
        for (int i = 0; i < 4; ++i)
            p[i] = nullptr;
    }
    return DefWindowProcA(window, WM_NCDESTROY, wParam, lParam);
}

LRESULT Dispatch(HWND window, const CheckRecord& record, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    CheckBlock* b = record.get();

    if (IsRegisteredMessage(message, BwmPaintDc)) {
        if (!wParam || !lParam)
            return DefWindowProcA(window, message, wParam, lParam);
        if (b)
            PaintCheckToDC(window, reinterpret_cast<HDC>(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 1;
    }
    switch (message) {
    case WM_NCDESTROY:
        return OnNcDestroy(window, b, wParam, lParam);
    case WM_SETTEXT: {
        if (b)
            b->captionWidth = 0;
        InvalidateRect(window, nullptr, TRUE);
        const LRESULT set = ControlSetText(window, reinterpret_cast<LPCSTR>(lParam));
        NotifyAccessible(EVENT_OBJECT_NAMECHANGE, window);
        return set;
    }
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return PaintMessage(window, message, wParam, [window, b](HDC dc, PaintTarget) {
            if (b)
                PaintCheck(window, *b, dc);
        });
    case WM_GETDLGCODE:
        // Radio buttons are buttons too: the dialog manager clicks a button's
        // mnemonic, and leaves a plain DLGC_RADIOBUTTON's alone.
        return IsRadio(Type(window)) ? DLGC_BUTTON | DLGC_RADIOBUTTON : DLGC_BUTTON;
    case BM_GETCHECK:
        return (State(window) & CST_CHECKED) ? 1 : 0;
    case BM_SETCHECK:
        SetCheck(window, b, wParam != 0);
        return 0;
    case BM_CLICK:
        // An automatic radio button that the click gave the focus has checked
        // itself and notified already.
        if (Type(window) == BS_AUTORADIOBUTTON) {
            ClickLikeSpace(window, ButtonChanger(kCheck, window, record), [window, &record](bool gainedFocus) {
                if (record.Alive())
                    ClickCheck(window, record.get(), !gainedFocus);
            });
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        // An automatic radio button notified when the press gave it the focus.
        if (Type(window) == BS_AUTORADIOBUTTON) {
            ReleaseMouse(window, ButtonChanger(kCheck, window, record), [window, &record] {
                if (record.Alive())
                    ClickCheck(window, record.get(), false);
            });
            return 0;
        }
        break;
    }
    return ButtonMessage(kCheck, window, record, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK VocheckWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return HandleWithRecord<CheckBlock>(window, kBlockWord, WM_NCDESTROY, Dispatch, message, wParam, lParam);
}
