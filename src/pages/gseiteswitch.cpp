// Switching pages: hiding the old page's controls and showing the new
// page's in one deferred batch, the tabs' checks, and the parent's notice.
#include <cstring>

#include "pages/gseite.h"

namespace {

constexpr int kDeferRoom = 200;

}  // namespace

int PageIndex(const SwitchData& s, LPARAM id)
{
    if (HIWORD(id) == 0) {
        const int i = LOWORD(id);
        return i < s.pageCount ? i : -1;
    }
    const char* name = reinterpret_cast<const char*>(id);
    for (int i = 0; i < s.pageCount; ++i)
        if (std::strncmp(s.pageNames[i], name, kPageNameSize) == 0)
            return i;
    return -1;
}

void NotifyParent(HWND switcher, WORD code, LPARAM value)
{
    const WORD id = static_cast<WORD>(GetWindowLongA(switcher, GWL_ID));
    SendMessageA(GetParent(switcher), WM_COMMAND, MAKEWPARAM(id, code), value);
}

int PageOfRecord(const SwitchData& s, HLOCAL record)
{
    for (int i = 0; i < s.pageCount && i < kMaxPages; ++i)
        if (record && s.pageRecords[i] == record)
            return i;
    return -1;
}

bool TogglesRedraw(HWND switcher)
{
    // Switching the redrawing of a hidden parent on would mark it visible.
    return IsWindowVisible(GetParent(switcher)) && !(GetWindowLongA(switcher, GWL_STYLE) & GSS_KEEPREDRAW);
}

void SwitchPages(HWND window, SwitchData& s, int old, int next)
{
    HWND parent = GetParent(window);
    const bool toggle = old >= 0 && TogglesRedraw(window);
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
    auto deferPage = [&defer](HLOCAL& field, UINT flags) {
        RecordLock<PageRecord> r(field);
        for (LONG k = 0; r && k < r->windowCount; ++k)
            defer(PageWindows(r.get())[k], flags | kKeep);
    };
    if (old >= 0 && old < s.pageCount) {
        deferPage(s.pageRecords[old], SWP_HIDEWINDOW);
        SendMessageA(s.tabs[old], BM_SETCHECK, 0, 0);
    }
    s.currentPage = next;
    deferPage(s.pageRecords[next], SWP_SHOWWINDOW);
    SendMessageA(s.tabs[next], BM_SETCHECK, 1, 0);
    if (batch)
        EndDeferWindowPos(batch);
    if (old >= 0) {
        if (toggle)
            SendMessageA(parent, WM_SETREDRAW, TRUE, 0);
        // The parent may destroy the switcher inside the notice: the area
        // is taken before.
        const RECT area = s.pageArea;
        NotifyParent(window, GSN_PAGECHANGED, next);
        // The children too: controls shown while redrawing was off have
        // not painted, and a parent that clips its children would skip them.
        RedrawWindow(parent, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void SelectPage(HWND window, SwitchData& s, LPARAM id)
{
    const int i = PageIndex(s, id);
    if (i < 0 || i == s.currentPage)
        return;
    SwitchPages(window, s, s.currentPage, i);
}
