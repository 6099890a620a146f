// The page list of a switcher: adding pages from their templates with a
// tab each, removing a page and closing the gap, and letting go of all
// pages when the switcher is destroyed.
#include <cstring>

#include "buttons/vocheck.h"
#include "pages/gseite.h"

namespace {

constexpr DWORD kTabStyle = WS_CHILD | VCS_TAB | VCS_CTLFONT | VCS_CENTER | BS_AUTORADIOBUTTON;
static_assert(kTabStyle == 0x40008149, "tab style");
constexpr DWORD kFirstTabExtra = WS_DISABLED | WS_GROUP | WS_TABSTOP;
constexpr int kListBuffer = 400;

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

void FreeTextBlock(HLOCAL record)
{
    if (auto* r = static_cast<PageRecord*>(LocalLock(record))) {
        if (r->textBlock)
            LocalFree(r->textBlock);
        r->textBlock = nullptr;
        LocalUnlock(record);
    }
}

void FreePageRecord(HLOCAL record)
{
    if (!record)
        return;
    FreeTextBlock(record);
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
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongA(window, GWL_HINSTANCE));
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
    NotifyParent(window, GSN_PAGEADDED, i);
}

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

// Removing the page shown shows page 0, also when that index is the one
// shown now; otherwise the page at the former index comes up.
void ShowAfterRemoval(HWND window, SwitchData& s, int removed)
{
    const int current = s.currentPage;
    const bool removedCurrent = current == removed;
    const int next = current < 0 || removedCurrent ? 0 : current;
    s.currentPage = current < 0 ? -1 : current - 1;
    if (!removedCurrent)
        SelectPage(window, s, next);
    else if (next < s.pageCount)
        SwitchPages(window, s, s.currentPage, next);
}

}  // namespace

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

void RemovePage(HWND window, SwitchData& s, LPARAM id)
{
    if (s.pageCount == 0)
        return;
    const int i = PageIndex(s, id);
    if (i < 0)
        return;
    HWND parent = GetParent(window);
    HLOCAL record = s.pageRecords[i];
    NotifyParent(window, GSN_PAGEREMOVED, DestroyPageWindows(record));
    FreeTextBlock(record);
    const bool toggle = TogglesRedraw(window);
    if (toggle)
        SendMessageA(parent, WM_SETREDRAW, FALSE, 0);
    if (s.tabs[i])
        DestroyWindow(s.tabs[i]);
    ClosePageGap(s, i);
    ShowAfterRemoval(window, s, i);
    LayoutPages(window, s, 0);
    if (toggle)
        SendMessageA(parent, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(parent, &s.pageArea, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    LocalFree(record);
}

void ReleasePages(HWND window, SwitchData& s)
{
    for (int i = 0; i < s.pageCount; ++i) {
        if (s.destroyFlag)
            NotifyParent(window, GSN_PAGEREMOVED, DestroyPageWindows(s.pageRecords[i]));
        FreePageRecord(s.pageRecords[i]);
        s.pageRecords[i] = nullptr;
    }
    s.pageCount = 0;
    s.currentPage = -1;
}
