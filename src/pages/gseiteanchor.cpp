// The page layout: the tabs along the top of the page area, and each page's
// anchor taking up the growth of the area with its neighbours following.
#include "pages/gseite.h"

namespace {

constexpr UINT kQuiet = SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE;

PageBox ToBox(const RECT& r) { return PageBox{r.left, r.top, r.right, r.bottom}; }

// The page's other controls: below the anchor they move down, beside it
// right, around it they grow. a: the anchor's screen rectangle before.
void MoveNeighbours(HWND parent, const PageRecord& r, const RECT& a, AnchorDelta d)
{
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
            break;
        case NeighbourMove::Right:
            p.x += d.dx;
            break;
        case NeighbourMove::Grow:
            SetWindowPos(w, nullptr, 0, 0, c.right - c.left + d.dx, c.bottom - c.top + d.dy, SWP_NOMOVE | kQuiet);
            continue;
        case NeighbourMove::Stay:
            continue;
        }
        ScreenToClient(parent, &p);
        SetWindowPos(w, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | kQuiet);
    }
}

// The page texts by their own rule; a: the anchor in the switcher's client
// coordinates.
void MoveTexts(HLOCAL& textBlock, const RECT& a, AnchorDelta d)
{
    const size_t size = LocalSize(textBlock);
    RecordLock<uint8_t> lock(textBlock);
    uint8_t* bytes = lock.get();
    if (!bytes)
        return;
    size_t offset = 0;
    PageTextView v;
    while (NextPageText(bytes, size, offset, v)) {
        PageBox box = v.box;
        MovePageText(box, ToBox(a), d.dx, d.dy);
        WritePageTextBox(bytes, size, v.offset, box);
    }
}

// The anchor takes up the growth of the page area, never below its size at
// loading.
void ResizeAnchor(HWND window, const SwitchData& s, PageRecord& r)
{
    const AnchorDelta d = ComputeAnchorDelta(s.pageArea.right - s.pageArea.left, s.pageArea.bottom - s.pageArea.top,
                                             r.loadWidth, r.loadHeight, r.anchorWidth, r.anchorHeight);
    r.anchorWidth += d.dx;
    r.anchorHeight += d.dy;
    RECT a;
    if ((d.dx == 0 && d.dy == 0) || !GetWindowRect(r.anchor, &a))
        return;
    SetWindowPos(r.anchor, nullptr, 0, 0, a.right - a.left + d.dx, a.bottom - a.top + d.dy, SWP_NOMOVE | kQuiet);
    MoveNeighbours(GetParent(window), r, a, d);
    if (!r.textBlock)
        return;
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&a), 2);
    MoveTexts(r.textBlock, a, d);
}

}  // namespace

void LayoutPages(HWND window, SwitchData& s, LPARAM size)
{
    if (size) {
        s.pageArea.right = s.pageArea.left + LOWORD(size);
        s.pageArea.bottom = s.pageArea.top + HIWORD(size);
    }
    const PageBox area = ToBox(s.pageArea);
    for (int i = 0; i < s.pageCount; ++i) {
        const TabPlace t = PlaceTab(area, s.pageCount, i, s.tabHeight, TabFactor(s.tabBitmap));
        if (s.tabs[i])
            SetWindowPos(s.tabs[i], nullptr, t.x, t.y, t.cx, t.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int i = 0; i < s.pageCount; ++i) {
        RecordLock<PageRecord> r(s.pageRecords[i]);
        if (r && r->anchor)
            ResizeAnchor(window, s, *r);
    }
}
