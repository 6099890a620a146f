// Switching pages: hiding the old page's controls and showing the new
// page's in one deferred batch, the tabs' checks, and the parent's notice.
#include <cstring>

#include "core/helpers.h"
#include "pages/gseite.h"

namespace {

constexpr int kDeferRoom = 200;
// The parent's page area is invalidated with erasing once the batch is
// done: no window of it needs the parent erased under it one by one.
constexpr UINT kKeep = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOMOVE | SWP_NOSIZE | SWP_DEFERERASE;

// The page change's window positions, deferred into one batch; one by one
// when the batch could not be had.
class Batch {
public:
    Batch() : batch_(BeginDeferWindowPos(kDeferRoom)) {}
    ~Batch()
    {
        if (batch_)
            EndDeferWindowPos(batch_);
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    void Add(HWND w, UINT flags)
    {
        // A control the application destroyed would make the whole batch fail.
        if (!w || !IsWindow(w))
            return;
        if (batch_)
            batch_ = DeferWindowPos(batch_, w, nullptr, 0, 0, 0, 0, flags | kKeep);
        else
            SetWindowPos(w, nullptr, 0, 0, 0, 0, flags | kKeep);
    }

private:
    HDWP batch_;
};

bool StyleVisible(HWND w) { return w && (GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE); }

// Hides the controls of the page being left. onScreen: it is the page
// shown, and which of its controls the application had hidden is noted.
void HidePage(Batch& batch, HLOCAL& record, bool onScreen)
{
    RecordLock<PageRecord> r(record);
    for (LONG k = 0; r && k < r->windowCount; ++k) {
        HWND w = PageWindows(r.get())[k];
        const bool visible = StyleVisible(w);
        if (onScreen)
            LeftHidden(r.get())[k] = !visible;
        if (visible)
            batch.Add(w, SWP_HIDEWINDOW);
    }
}

// Shows the page's controls but those that were hidden when it was left.
void ShowPage(Batch& batch, HLOCAL& record)
{
    RecordLock<PageRecord> r(record);
    for (LONG k = 0; r && k < r->windowCount; ++k)
        if (!LeftHidden(r.get())[k])
            batch.Add(PageWindows(r.get())[k], SWP_SHOWWINDOW);
}

}  // namespace

void NoteHiddenControls(HLOCAL& record)
{
    RecordLock<PageRecord> r(record);
    for (LONG k = 0; r && k < r->windowCount; ++k)
        LeftHidden(r.get())[k] = !StyleVisible(PageWindows(r.get())[k]);
}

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

void SwitchPages(HWND window, SwitchData& s, int old, int next, bool oldOnScreen)
{
    HWND parent = GetParent(window);
    const bool toggle = old >= 0 && TogglesRedraw(window);
    if (toggle)
        SendMessageA(parent, WM_SETREDRAW, FALSE, 0);
    {
        Batch batch;
        if (old >= 0 && old < s.pageCount) {
            HidePage(batch, s.pageRecords[old], oldOnScreen);
            SendMessageA(s.tabs[old], BM_SETCHECK, 0, 0);
        }
        s.currentPage = next;
        ShowPage(batch, s.pageRecords[next]);
        SendMessageA(s.tabs[next], BM_SETCHECK, 1, 0);
    }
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
