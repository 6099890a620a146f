// The page list of a switcher: adding pages from their templates with a
// tab each, removing a page and closing the gap, and letting go of all
// pages when the switcher is destroyed. The parent may do anything inside
// GSN_PAGEADDED and GSN_PAGEREMOVED, destroy the switcher or remove other
// pages; each step after a notice checks first what is left.
#include <cstring>

#include "buttons/vocheck.h"
#include "core/helpers.h"
#include "pages/gseite.h"

namespace {

constexpr DWORD kTabStyle = WS_CHILD | VCS_TAB | VCS_CTLFONT | VCS_CENTER | BS_AUTORADIOBUTTON;
static_assert(kTabStyle == 0x40008149, "tab style");
// The first tab starts the tabs' group and is the one tab stop among them.
constexpr DWORD kFirstTabGroup = WS_GROUP | WS_TABSTOP;
constexpr int kListBuffer = 400;

// A page being removed is locked through its slot in the list while the
// parent is told, and found again by its handle afterwards: removing other
// pages inside the notice moves it to another slot. Every removal ends with
// the page out of the list, so the record goes with the last of its locks.
using PageLock = RecordLock<PageRecord>;

HWND CreatePageTab(HWND window, SwitchData& s, HINSTANCE module, LPCSTR name, const char* caption)
{
    const int i = s.pageCount;
    HWND insertAfter = i > 0 ? s.tabs[i - 1] : window;
    if (i == 1) {
        ShowWindow(s.tabs[0], SW_SHOW);
        EnableWindow(s.tabs[0], TRUE);
    }
    TabCreateParams params{window, name};
    const DWORD style = kTabStyle | (i == 0 ? WS_DISABLED | kFirstTabGroup : WS_VISIBLE);
    HWND tab = CreateWindowExA(WS_EX_NOPARENTNOTIFY, VOMEX_CLASS_CHECK, caption, style, 0, 0, 10, 10,
                               GetParent(window), reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), module,
                               &params);
    s.tabs[i] = tab;
    if (tab)
        SetWindowPos(tab, insertAfter, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOREDRAW | SWP_NOACTIVATE);
    return tab;
}

// A record that never made it into the list, with its text block.
void DiscardRecord(HLOCAL record)
{
    {
        RecordLock<PageRecord> r(record);
        if (r)
            ReleaseBlock(r->textBlock);
    }
    ReleaseBlock(record);
}

// False when the switcher is gone afterwards.
bool AddPage(HWND window, SwitchLock& s, HINSTANCE module, LPCSTR name)
{
    const int i = s->pageCount;
    // The data holds ten pages: an eleventh is not loaded at all, so that
    // nothing of it is created that could not be kept.
    if (i >= kMaxPages)
        return true;
    char caption[kCaptionSize] = "";
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
    HLOCAL record = LoadPageTemplate(module, name, window, instance, s->pageArea, caption, s->tabHeight);
    if (!record)
        return s.Alive();
    // The page's own controls may have done anything while they were made.
    if (!s.Alive() || s->pageCount != i || !CreatePageTab(window, *s, module, name, caption)) {
        DiscardRecord(record);
        return s.Alive();
    }
    s->pageRecords[i] = record;
    s->pageCount = i + 1;
    lstrcpynA(s->pageNames[i], name, kPageNameSize);
    NotifyParent(window, GSN_PAGEADDED, i);
    return s.Alive();
}

int DestroyPageWindows(PageRecord* r)
{
    int destroyed = 0;
    for (LONG k = 0; r && k < r->windowCount; ++k) {
        if (HWND w = PageWindows(r)[k]) {
            PageWindows(r)[k] = nullptr;
            if (DestroyWindow(w))
                ++destroyed;
        }
    }
    return destroyed;
}

// Destroys the page's controls and tells the parent how many went. The
// page's index afterwards, or -1 when the parent removed the page itself
// or destroyed the switcher.
int DropPageControls(HWND window, SwitchLock& s, const PageLock& page)
{
    NotifyParent(window, GSN_PAGEREMOVED, DestroyPageWindows(page.get()));
    return s.Alive() ? PageOfRecord(*s, page.Handle()) : -1;
}

// Every page after i moves down by one index with all its entries; the
// last index, now free, is cleared.
void ClosePageGap(SwitchData& s, int i)
{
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
    s.pageCount -= 1;
}

// A new first tab starts the tabs' group, so that the arrow keys keep to
// the tabs.
void StartTabGroup(const SwitchData& s)
{
    if (s.pageCount > 0 && s.tabs[0])
        SetWindowLongA(s.tabs[0], GWL_STYLE, GetWindowLongA(s.tabs[0], GWL_STYLE) | kFirstTabGroup);
}

// Removing the page shown shows page 0, also when that index is the one
// shown now; otherwise the page at the former index comes up. After a page
// behind the one shown, that page stays on screen under its index and the
// lowered index is a page not shown: nothing of it is noted as left, and
// the page shown comes up again as it is.
void ShowAfterRemoval(HWND window, SwitchData& s, int removed)
{
    const int current = s.currentPage;
    const bool removedCurrent = current == removed;
    const int next = current < 0 || removedCurrent ? 0 : current;
    s.currentPage = current < 0 ? -1 : current - 1;
    if (removedCurrent) {
        if (next < s.pageCount)
            SwitchPages(window, s, s.currentPage, next, false);
    } else if (current >= 0 && removed > current) {
        NoteHiddenControls(s.pageRecords[next]);
        SwitchPages(window, s, s.currentPage, next, false);
    } else {
        SelectPage(window, s, next);
    }
}

}  // namespace

LRESULT AddPages(HWND window, SwitchLock& s, HINSTANCE module, LPCSTR list)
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
        ++count;
        if (!AddPage(window, s, module, piece))
            return count;
        if (!plus)
            break;
        piece = plus + 1;
    }
    SendMessageA(window, WM_SETFONT, 0, 0);
    if (s.Alive())
        LayoutPages(window, *s, 0);
    return count;
}

void RemovePage(HWND window, SwitchLock& s, LPARAM id)
{
    const int found = PageIndex(*s, id);
    if (found < 0)
        return;
    PageLock page(s->pageRecords[found]);
    int i = DropPageControls(window, s, page);
    if (i < 0)
        return;
    ReleaseBlock(page->textBlock);
    HWND parent = GetParent(window);
    const bool toggle = TogglesRedraw(window);
    if (toggle)
        SendMessageA(parent, WM_SETREDRAW, FALSE, 0);
    if (s->tabs[i])
        DestroyWindow(s->tabs[i]);
    // A tab with the focus tells the parent that it loses it, and the
    // parent may remove pages or destroy the switcher there.
    i = s.Alive() ? PageOfRecord(*s, page.Handle()) : -1;
    if (i < 0) {
        if (toggle)
            SendMessageA(parent, WM_SETREDRAW, TRUE, 0);
        return;
    }
    ClosePageGap(*s, i);
    if (i == 0)
        StartTabGroup(*s);
    ShowAfterRemoval(window, *s, i);
    const RECT area = s->pageArea;
    if (s.Alive())
        LayoutPages(window, *s, 0);
    // Also when the switcher went inside GSN_PAGECHANGED: the parent's
    // redrawing comes back on.
    if (toggle)
        SendMessageA(parent, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ReleasePages(HWND window, SwitchLock& s)
{
    // Page by page from the front, so that the list stays whole for what
    // the parent does inside the notices.
    while (s.Alive() && s->pageCount > 0) {
        PageLock page(s->pageRecords[0]);
        const int i = s->destroyFlag ? DropPageControls(window, s, page) : 0;
        if (i < 0)
            continue;
        ReleaseBlock(page->textBlock);
        ClosePageGap(*s, i);
    }
    if (s.Alive())
        s->currentPage = -1;
}
