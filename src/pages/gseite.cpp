// GSEITE: shows one of up to ten pages in the same place of a dialog. Each
// page is a set of hidden sibling controls built from a dialog template;
// a row of VOCHECK tabs selects them. With GSS_HOOKPARENT the switcher also
// takes over its parent's window procedure for per-page procedures.
#include "pages/gseite.h"

#include <cstring>

#include "buttons/vocheck.h"
#include "core/blocklock.h"
#include "core/helpers.h"
#include "core/library.h"

namespace {

constexpr DWORD kTabStyle = WS_CHILD | VCS_TAB | VCS_CTLFONT | VCS_CENTER | BS_AUTORADIOBUTTON;
static_assert(kTabStyle == 0x40008149, "tab style");
constexpr DWORD kFirstTabExtra = WS_DISABLED | WS_GROUP | WS_TABSTOP;
constexpr int kListBuffer = 400;
constexpr int kDeferRoom = 200;

// Kept beside PageSwitcherAtom on a parent the switcher took over: the
// procedure to pass messages on to, also after the switcher is gone when
// somebody else had subclassed the parent on top of the hook.
constexpr char kHookNextProp[] = "VomexPageHookNext";

using SwitchLock = BlockLock<SwitchData>;

LONG Style(HWND window) { return GetWindowLongA(window, GWL_STYLE); }

void Notify(HWND window, WORD code, LPARAM value)
{
    const WORD id = static_cast<WORD>(GetWindowLongA(window, GWL_ID));
    SendMessageA(GetParent(window), WM_COMMAND, MAKEWPARAM(id, code), value);
}

// A page identifier: an index in the low word, or a pointer to a name.
// Above the low word the whole value counts: a 64-bit pointer may have a
// high word of 0.
int PageIndex(const SwitchData& s, LPARAM id)
{
    if ((static_cast<ULONG_PTR>(id) >> 16) == 0) {
        const int i = LOWORD(id);
        return i < s.pageCount ? i : -1;
    }
    const char* name = reinterpret_cast<const char*>(id);
    for (int i = 0; i < s.pageCount; ++i)
        if (std::strncmp(s.pageNames[i], name, kPageNameSize) == 0)
            return i;
    return -1;
}

// --------------------------------------------------------------- switching

void SwitchPages(HWND window, SwitchData& s, int old, int next)
{
    HWND parent = GetParent(window);
    const bool toggle = old >= 0 && IsWindowVisible(parent) && !(Style(window) & GSS_KEEPREDRAW);
    if (toggle)
        SendMessageA(parent, WM_SETREDRAW, FALSE, 0);
    HDWP batch = BeginDeferWindowPos(kDeferRoom);
    // A control the application destroyed would make the whole batch fail.
    auto defer = [&batch](HWND w, UINT flags) {
        if (!w || !IsWindow(w))
            return;
        if (batch)
            batch = DeferWindowPos(batch, w, nullptr, 0, 0, 0, 0, flags);
        else
            SetWindowPos(w, nullptr, 0, 0, 0, 0, flags);
    };
    constexpr UINT kKeep = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE;
    if (old >= 0 && old < s.pageCount) {
        if (auto* r = static_cast<PageRecord*>(LocalLock(s.pageRecords[old]))) {
            for (LONG k = 0; k < r->windowCount; ++k)
                defer(PageWindows(r)[k], SWP_HIDEWINDOW | kKeep);
            LocalUnlock(s.pageRecords[old]);
        }
        SendMessageA(s.tabs[old], BM_SETCHECK, 0, 0);
    }
    s.currentPage = next;
    if (auto* r = static_cast<PageRecord*>(LocalLock(s.pageRecords[next]))) {
        for (LONG k = 0; k < r->windowCount; ++k)
            defer(PageWindows(r)[k], SWP_SHOWWINDOW | kKeep);
        LocalUnlock(s.pageRecords[next]);
    }
    SendMessageA(s.tabs[next], BM_SETCHECK, 1, 0);
    if (batch)
        EndDeferWindowPos(batch);
    if (old >= 0) {
        if (toggle)
            SendMessageA(parent, WM_SETREDRAW, TRUE, 0);
        Notify(window, GSN_PAGECHANGED, next);
        // The children too: controls shown while redrawing was off have
        // not painted, and a parent that clips its children would skip them.
        RedrawWindow(parent, &s.pageArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void SelectPage(HWND window, SwitchData& s, LPARAM id)
{
    const int i = PageIndex(s, id);
    if (i < 0 || i == s.currentPage)
        return;
    SwitchPages(window, s, s.currentPage, i);
}

// ------------------------------------------------------------------ layout

PageBox ToBox(const RECT& r) { return PageBox{r.left, r.top, r.right, r.bottom}; }

// The anchor takes up the growth of the page area; the controls beside and
// below it move along, the ones around it grow with it.
void ResizeAnchor(HWND window, const SwitchData& s, PageRecord& r)
{
    const int newW = s.pageArea.right - s.pageArea.left;
    const int newH = s.pageArea.bottom - s.pageArea.top;
    const AnchorDelta d = ComputeAnchorDelta(newW, newH, r.loadWidth, r.loadHeight, r.anchorWidth, r.anchorHeight);
    r.anchorWidth += d.dx;
    r.anchorHeight += d.dy;
    if (d.dx == 0 && d.dy == 0)
        return;
    RECT a;
    if (!GetWindowRect(r.anchor, &a))
        return;
    constexpr UINT kQuiet = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE;
    SetWindowPos(r.anchor, nullptr, 0, 0, a.right - a.left + d.dx, a.bottom - a.top + d.dy, SWP_NOMOVE | kQuiet);
    HWND parent = GetParent(window);
    const PageBox anchor = ToBox(a);
    for (LONG k = 0; k < r.windowCount; ++k) {
        HWND w = PageWindows(&r)[k];
        RECT c;
        if (!w || w == r.anchor || !GetWindowRect(w, &c))
            continue;
        POINT p{c.left, c.top};
        switch (ClassifyNeighbour(ToBox(c), anchor)) {
        case NeighbourMove::Down:
            p.y += d.dy;
            ScreenToClient(parent, &p);
            SetWindowPos(w, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | kQuiet);
            break;
        case NeighbourMove::Right:
            p.x += d.dx;
            ScreenToClient(parent, &p);
            SetWindowPos(w, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | kQuiet);
            break;
        case NeighbourMove::Grow:
            SetWindowPos(w, nullptr, 0, 0, c.right - c.left + d.dx, c.bottom - c.top + d.dy, SWP_NOMOVE | kQuiet);
            break;
        case NeighbourMove::Stay:
            break;
        }
    }
    if (!r.textBlock)
        return;
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&a), 2);
    const PageBox local = ToBox(a);
    const size_t size = LocalSize(r.textBlock);
    if (auto* bytes = static_cast<uint8_t*>(LocalLock(r.textBlock))) {
        size_t offset = 0;
        PageTextView v;
        while (NextPageText(bytes, size, offset, v)) {
            PageBox box = v.box;
            MovePageText(box, local, d.dx, d.dy);
            WritePageTextBox(bytes, size, v.offset, box);
        }
        LocalUnlock(r.textBlock);
    }
}

// Places the tabs along the page area (size: WM_SIZE's lParam, or 0 to
// keep the area's size) and lets the anchors follow.
void LayoutPages(HWND window, SwitchData& s, LPARAM size)
{
    if (size) {
        s.pageArea.right = s.pageArea.left + LOWORD(size);
        s.pageArea.bottom = s.pageArea.top + HIWORD(size);
    }
    const PageBox area = ToBox(s.pageArea);
    for (int i = 0; i < s.pageCount; ++i) {
        const TabPlace t = PlaceTab(area, s.pageCount, i, s.tabHeight);
        if (s.tabs[i])
            SetWindowPos(s.tabs[i], nullptr, t.x, t.y, t.cx, t.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int i = 0; i < s.pageCount; ++i) {
        auto* r = static_cast<PageRecord*>(LocalLock(s.pageRecords[i]));
        if (!r)
            continue;
        if (r->anchor)
            ResizeAnchor(window, s, *r);
        LocalUnlock(s.pageRecords[i]);
    }
}

// ------------------------------------------------------------ adding pages

HWND CreatePageTab(HWND window, SwitchData& s, HINSTANCE module, LPCSTR name, const char* caption)
{
    const int i = s.pageCount;
    HWND insertAfter = i > 0 ? s.tabs[i - 1] : window;
    if (i == 1) {
        ShowWindow(s.tabs[0], SW_SHOW);
        EnableWindow(s.tabs[0], TRUE);
    }
    TabCreateParams params{window, name};
    const DWORD style = kTabStyle | (i == 0 ? kFirstTabExtra : WS_VISIBLE);
    HWND tab = CreateWindowExA(WS_EX_NOPARENTNOTIFY, VOMEX_CLASS_CHECK, caption, style, 0, 0, 10, 10,
                               GetParent(window), reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), module,
                               &params);
    s.tabs[i] = tab;
    if (tab)
        SetWindowPos(tab, insertAfter, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
    return tab;
}

void FreePageRecord(HLOCAL record)
{
    if (!record)
        return;
    if (auto* r = static_cast<PageRecord*>(LocalLock(record))) {
        if (r->textBlock)
            LocalFree(r->textBlock);
        r->textBlock = nullptr;
        LocalUnlock(record);
    }
    LocalFree(record);
}

void AddPage(HWND window, SwitchData& s, HINSTANCE module, LPCSTR name)
{
    const int i = s.pageCount;
    // The data holds ten pages: an eleventh is not loaded at all, so that
    // nothing of it is created that could not be kept.
    if (i >= kMaxPages)
        return;
    char caption[kCaptionSize] = "";
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    HLOCAL record = LoadPageTemplate(module, name, window, instance, s.pageArea, caption, s.tabHeight);
    s.pageRecords[i] = record;
    if (!record)
        return;
    if (!CreatePageTab(window, s, module, name, caption)) {
        FreePageRecord(record);
        s.pageRecords[i] = nullptr;
        s.tabs[i] = nullptr;
        return;
    }
    s.pageCount = i + 1;
    lstrcpynA(s.pageNames[i], name, kPageNameSize);
    Notify(window, GSN_PAGEADDED, i);
}

LRESULT AddPages(HWND window, SwitchData& s, HINSTANCE module, LPCSTR list)
{
    if (!list || IS_INTRESOURCE(list))
        return 0;
    char names[kListBuffer];
    lstrcpynA(names, list, kListBuffer);
    LRESULT count = 0;
    char* piece = names;
    for (;;) {
        char* plus = std::strchr(piece, '+');
        if (plus)
            *plus = '\0';
        AddPage(window, s, module, piece);
        ++count;
        if (!plus)
            break;
        piece = plus + 1;
    }
    SendMessageA(window, WM_SETFONT, 0, 0);
    LayoutPages(window, s, 0);
    return count;
}

// ----------------------------------------------------------- removing pages

int DestroyPageWindows(HLOCAL record)
{
    int destroyed = 0;
    if (auto* r = static_cast<PageRecord*>(LocalLock(record))) {
        for (LONG k = 0; k < r->windowCount; ++k) {
            if (HWND w = PageWindows(r)[k]) {
                PageWindows(r)[k] = nullptr;
                if (DestroyWindow(w))
                    ++destroyed;
            }
        }
        LocalUnlock(record);
    }
    return destroyed;
}

void RemovePage(HWND window, SwitchData& s, LPARAM id)
{
    if (s.pageCount == 0)
        return;
    const int i = PageIndex(s, id);
    if (i < 0)
        return;
    HWND parent = GetParent(window);
    HLOCAL record = s.pageRecords[i];
    Notify(window, GSN_PAGEREMOVED, DestroyPageWindows(record));
    if (auto* r = static_cast<PageRecord*>(LocalLock(record))) {
        if (r->textBlock)
            LocalFree(r->textBlock);
        r->textBlock = nullptr;
        LocalUnlock(record);
    }
    // Switching the redrawing of a hidden parent on would mark it visible.
    const bool toggle = IsWindowVisible(parent) && !(Style(window) & GSS_KEEPREDRAW);
    if (toggle)
        SendMessageA(parent, WM_SETREDRAW, FALSE, 0);
    if (s.tabs[i])
        DestroyWindow(s.tabs[i]);

    for (int k = i; k + 1 < s.pageCount; ++k) {
        s.pageRecords[k] = s.pageRecords[k + 1];
        s.tabs[k] = s.tabs[k + 1];
        std::memcpy(s.pageNames[k], s.pageNames[k + 1], kPageNameSize);
        s.pageProcs[k] = s.pageProcs[k + 1];
        s.procData[k] = s.procData[k + 1];
    }
    const int last = s.pageCount - 1;
    s.pageRecords[last] = nullptr;
    s.tabs[last] = nullptr;
    std::memset(s.pageNames[last], 0, kPageNameSize);
    s.pageProcs[last] = nullptr;
    s.procData[last] = 0;

    // Removing the page shown shows page 0, also when that index is the
    // one shown now; otherwise the page at the former index comes up.
    const int current = s.currentPage;
    const bool removedCurrent = current == i;
    const int next = current < 0 || removedCurrent ? 0 : current;
    s.pageCount -= 1;
    s.currentPage = current < 0 ? -1 : current - 1;
    if (!removedCurrent)
        SelectPage(window, s, next);
    else if (next < s.pageCount)
        SwitchPages(window, s, s.currentPage, next);
    LayoutPages(window, s, 0);
    if (toggle)
        SendMessageA(parent, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(parent, &s.pageArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    LocalFree(record);
}

// -------------------------------------------------------------- parent hook

// The page procedures see the parent's message in page order; the first
// result other than 0 is the parent's. They are taken out of the block
// before the first call: a procedure may remove pages or destroy the
// switcher, and then no later call may use the block.
bool CallPageProcedures(HWND switcher, HWND parent, UINT message, WPARAM wParam, LPARAM lParam,
                        LRESULT& result)
{
    PAGEPROC procs[kMaxPages] = {};
    LONG_PTR data[kMaxPages] = {};
    int count = 0;
    {
        SwitchLock s(switcher, kSwitchDataWord);
        if (!s)
            return false;
        for (int i = 0; i < s->pageCount && i < kMaxPages; ++i) {
            if (s->pageProcs[i]) {
                procs[count] = s->pageProcs[i];
                data[count++] = s->procData[i];
            }
        }
    }
    for (int k = 0; k < count && IsWindow(switcher); ++k) {
        SetWindowLongPtrA(switcher, kPageDataWord, data[k]);
        result = procs[k](parent, message, wParam, lParam);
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
        if (auto* r = static_cast<PageRecord*>(LocalLock(s->pageRecords[i]))) {
            for (LONG k = 0; k < r->windowCount && !holds; ++k)
                holds = PageWindows(r)[k] == control;
            LocalUnlock(s->pageRecords[i]);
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

// ---------------------------------------------------------------- handlers

LRESULT OnCreate(HWND window, const CREATESTRUCTA* cs)
{
    HLOCAL block = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, sizeof(SwitchData));
    SetWindowLongPtrA(window, kSwitchDataWord, reinterpret_cast<LONG_PTR>(block));
    SwitchLock s(window, kSwitchDataWord);
    // Without its block the switcher stays an empty window that answers -1.
    if (!s)
        return 0;
    HWND parent = GetParent(window);
    auto module = parent ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(parent, GWLP_HINSTANCE)) : nullptr;
    if (!module)
        module = ProcessModule();
    s->destroyFlag = NullQuery(window);
    s->font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    s->currentPage = -1;

    if (cs->style & GSS_APPTABBITMAP)
        s->tabBitmap = LoadControlBitmap(window, MAKEINTRESOURCEA(IDB_APPTABSET));
    if (!s->tabBitmap)
        s->tabBitmap = LoadBitmapA(LibraryInstance, MAKEINTRESOURCEA(IDB_TABSET));
    BITMAP bm{};
    if (s->tabBitmap && GetObjectA(s->tabBitmap, sizeof bm, &bm))
        s->tabHeight = bm.bmHeight - 3;

    if (cs->style & GSS_HOOKPARENT)
        HookParent(window, parent);
    s->pageArea = RECT{cs->x, cs->y, cs->x + cs->cx, cs->y + cs->cy};
    SendMessageA(window, GSM_ADDPAGES, reinterpret_cast<WPARAM>(module), reinterpret_cast<LPARAM>(cs->lpszName));
    SelectPage(window, *s, 0);
    if (s->pageCount > 0)
        SendMessageA(s->tabs[0], BM_SETCHECK, 1, 0);
    return 0;
}

LRESULT OnDestroy(HWND window)
{
    HLOCAL block = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(window, kSwitchDataWord));
    {
        SwitchLock s(window, kSwitchDataWord);
        if (!s)
            return 0;
        for (int i = 0; i < s->pageCount; ++i) {
            if (s->destroyFlag)
                Notify(window, GSN_PAGEREMOVED, DestroyPageWindows(s->pageRecords[i]));
            FreePageRecord(s->pageRecords[i]);
            s->pageRecords[i] = nullptr;
        }
        s->pageCount = 0;
        s->currentPage = -1;
        UnhookParent(window, GetParent(window));
        if (s->tabBitmap)
            DeleteObject(s->tabBitmap);
        s->tabBitmap = nullptr;
    }
    SetWindowLongPtrA(window, kSwitchDataWord, 0);
    LocalFree(block);
    return DefWindowProcA(window, WM_DESTROY, 0, 0);
}

void OnSetFont(SwitchData& s, WPARAM font, LPARAM redraw)
{
    if (font)
        s.font = reinterpret_cast<HFONT>(font);
    if (!s.font)
        return;
    for (int i = 0; i < s.pageCount; ++i) {
        auto* r = static_cast<PageRecord*>(LocalLock(s.pageRecords[i]));
        if (!r)
            continue;
        for (LONG k = 0; k < r->windowCount; ++k)
            if (HWND w = PageWindows(r)[k])
                SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), redraw);
        LocalUnlock(s.pageRecords[i]);
    }
}

LRESULT OnSetPageProc(HWND window, SwitchData& s, const PageProcInfo* info)
{
    if (!info || info->page == 0)
        return 0;
    const int i = PageIndex(s, info->page);
    if (i >= 0) {
        s.pageProcs[i] = info->proc;
        s.procData[i] = info->data;
    }
    return 0;
}

LRESULT OnGetCurPage(const SwitchData& s, WPARAM size, LPARAM buffer)
{
    if (size && buffer && s.currentPage >= 0)
        lstrcpynA(reinterpret_cast<char*>(buffer), s.pageNames[s.currentPage], static_cast<int>(size));
    return s.currentPage;
}

void OnTabClicked(HWND window, SwitchData& s, HWND tab)
{
    for (int i = 0; i < s.pageCount; ++i) {
        if (tab && s.tabs[i] == tab) {
            SelectPage(window, s, i);
            return;
        }
    }
}

// The tabs and the current page's controls lie below the switcher in the
// Z order and inside it; painting the switcher alone must not cover them.
void ExcludePageWindows(HWND window, const SwitchData& s, HDC dc)
{
    auto exclude = [window, dc](HWND w) {
        RECT r;
        if (!w || !IsWindowVisible(w) || !GetWindowRect(w, &r))
            return;
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        ExcludeClipRect(dc, r.left, r.top, r.right, r.bottom);
    };
    for (int i = 0; i < s.pageCount; ++i)
        exclude(s.tabs[i]);
    if (s.currentPage < 0 || s.currentPage >= s.pageCount)
        return;
    if (auto* r = static_cast<const PageRecord*>(LocalLock(s.pageRecords[s.currentPage]))) {
        for (LONG k = 0; k < r->windowCount; ++k)
            exclude(PageWindows(r)[k]);
        LocalUnlock(s.pageRecords[s.currentPage]);
    }
}

LRESULT OnEraseBackground(HWND window, HDC dc)
{
    if (!(Style(window) & GSS_TRANSPARENT)) {
        RECT client;
        GetClientRect(window, &client);
        const int saved = SaveDC(dc);
        {
            SwitchLock s(window, kSwitchDataWord);
            if (s)
                ExcludePageWindows(window, *s, dc);
        }
        FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
        if (saved)
            RestoreDC(dc, saved);
    }
    return DefWindowProcA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
}

}  // namespace

LRESULT CALLBACK GseiteWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window, reinterpret_cast<const CREATESTRUCTA*>(lParam));
        return DefWindowProcA(window, message, wParam, lParam);
    case WM_DESTROY:
        return OnDestroy(window);
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_ERASEBKGND:
        return OnEraseBackground(window, reinterpret_cast<HDC>(wParam));
    default:
        break;
    }

    SwitchLock s(window, kSwitchDataWord);
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        if (s) {
            ExcludePageWindows(window, *s, dc);
            PaintPageSwitcher(*s, dc);
        }
        EndPaint(window, &ps);
        return 0;
    }
    case WM_PRINTCLIENT:
        if (s && wParam)
            PaintPageSwitcher(*s, reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_MOVE:
        if (s)
            OffsetRect(&s->pageArea, static_cast<short>(LOWORD(lParam)) - s->pageArea.left,
                       static_cast<short>(HIWORD(lParam)) - s->pageArea.top);
        break;
    case WM_SIZE:
        if (s)
            LayoutPages(window, *s, lParam);
        break;
    case WM_SETFONT:
        if (s)
            OnSetFont(*s, wParam, lParam);
        break;
    case GSM_ADDPAGES:
        return s ? AddPages(window, *s, reinterpret_cast<HINSTANCE>(wParam), reinterpret_cast<LPCSTR>(lParam)) : 0;
    case GSM_SELECTPAGE:
        if (s)
            SelectPage(window, *s, lParam);
        break;
    case GSM_GETCURPAGE:
        return s ? OnGetCurPage(*s, wParam, lParam) : -1;
    case GSM_REMOVEPAGE:
        if (s)
            RemovePage(window, *s, lParam);
        break;
    case GSM_GETPAGECOUNT:
        return s ? s->pageCount : -1;
    case GSM_TABCLICKED:
        if (s)
            OnTabClicked(window, *s, reinterpret_cast<HWND>(wParam));
        break;
    case GSM_SETPAGEPROC:
        return s ? OnSetPageProc(window, *s, reinterpret_cast<const PageProcInfo*>(lParam)) : 0;
    default:
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
