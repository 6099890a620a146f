// The parent hook of a switcher with GSS_HOOKPARENT: the page procedures
// see every message of the parent, and the focus going to a control of a
// hidden page brings that page up first.
#include "core/library.h"
#include "pages/gseite.h"

namespace {

// Kept beside PageSwitcherAtom on a parent the switcher took over: the
// procedure to pass messages on to, also after the switcher is gone when
// somebody else had subclassed the parent on top of the hook.
constexpr char kHookNextProp[] = "VomexPageHookNext";

// The page procedures see the parent's message in page order; the first
// result other than 0 is the parent's. A procedure may remove pages or
// destroy the switcher: each page is looked up again before its call, and
// a page removed by then is not called.
bool CallPageProcedures(HWND switcher, HWND parent, UINT message, WPARAM wParam, LPARAM lParam,
                        LRESULT& result)
{
    SwitchLock s(switcher, kSwitchDataWord);
    if (!s)
        return false;
    HLOCAL pages[kMaxPages] = {};
    const int count = s->pageCount < kMaxPages ? s->pageCount : kMaxPages;
    for (int k = 0; k < count; ++k)
        pages[k] = s->pageRecords[k];
    for (int k = 0; k < count && s.Alive(); ++k) {
        const int i = PageOfRecord(*s, pages[k]);
        if (i < 0 || !s->pageProcs[i])
            continue;
        SetWindowLongPtrA(switcher, kPageDataWord, s->procData[i]);
        result = s->pageProcs[i](parent, message, wParam, lParam);
        if (result)
            return true;
    }
    return false;
}

// The dialog manager is to give the focus to an enabled control that is
// hidden: when a page other than the current one holds it, that page comes up.
void BringPageOf(HWND switcher, HWND control)
{
    if (!IsWindowEnabled(control) || IsWindowVisible(control))
        return;
    SwitchLock s(switcher, kSwitchDataWord);
    if (!s)
        return;
    for (int i = 0; i < s->pageCount; ++i) {
        if (i == s->currentPage)
            continue;
        bool holds = false;
        {
            RecordLock<const PageRecord> r(s->pageRecords[i]);
            for (LONG k = 0; r && k < r->windowCount && !holds; ++k)
                holds = PageWindows(r.get())[k] == control;
        }
        if (holds) {
            SelectPage(switcher, *s, i);
            return;
        }
    }
}

LRESULT CALLBACK ParentHookProc(HWND parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto next = reinterpret_cast<WNDPROC>(GetPropA(parent, kHookNextProp));
    HWND switcher = PageSwitcherAtom ? static_cast<HWND>(GetPropA(parent, MAKEINTATOM(PageSwitcherAtom)))
                                     : nullptr;
    if (switcher) {
        if (const LONG_PTR previous = GetWindowLongPtrA(switcher, kHookedProcWord))
            next = reinterpret_cast<WNDPROC>(previous);
        LRESULT result = 0;
        if (CallPageProcedures(switcher, parent, message, wParam, lParam, result))
            return result;
        if (message == WM_NEXTDLGCTL && LOWORD(lParam) != 0 && IsWindow(switcher))
            BringPageOf(switcher, reinterpret_cast<HWND>(wParam));
    }
    if (message == WM_NCDESTROY && !switcher) {
        RemovePropA(parent, kHookNextProp);
        if (next && reinterpret_cast<WNDPROC>(GetWindowLongPtrA(parent, GWLP_WNDPROC)) == ParentHookProc)
            SetWindowLongPtrA(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(next));
    }
    return next ? CallWindowProcA(next, parent, message, wParam, lParam)
                : DefWindowProcA(parent, message, wParam, lParam);
}

}  // namespace

void HookParent(HWND window, HWND parent)
{
    if (!parent || !PageSwitcherAtom || GetPropA(parent, MAKEINTATOM(PageSwitcherAtom)) ||
        GetPropA(parent, kHookNextProp))
        return;
    const LONG_PTR previous = GetWindowLongPtrA(parent, GWLP_WNDPROC);
    if (!SetPropA(parent, MAKEINTATOM(PageSwitcherAtom), window))
        return;
    SetPropA(parent, kHookNextProp, reinterpret_cast<HANDLE>(previous));
    SetWindowLongPtrA(window, kHookedProcWord, previous);
    SetWindowLongPtrA(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ParentHookProc));
}

// Gives the parent its procedure back and lets a later switcher take it
// over. When another procedure was put on top of the hook meanwhile, the
// hook stays in its chain and passes everything on.
void UnhookParent(HWND window, HWND parent)
{
    const LONG_PTR previous = GetWindowLongPtrA(window, kHookedProcWord);
    if (!parent || (static_cast<ULONG_PTR>(previous) >> 16) == 0)
        return;
    if (PageSwitcherAtom && GetPropA(parent, MAKEINTATOM(PageSwitcherAtom)) == window)
        RemovePropA(parent, MAKEINTATOM(PageSwitcherAtom));
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(parent, GWLP_WNDPROC)) == ParentHookProc) {
        SetWindowLongPtrA(parent, GWLP_WNDPROC, previous);
        RemovePropA(parent, kHookNextProp);
    }
    SetWindowLongPtrA(window, kHookedProcWord, 0);
}
