// Painting of the page switcher: the tab strip behind the tab buttons (tab
// outlines, separator pieces from the tab bitmap), the 3-D frame of the
// page area, and the current page's texts drawn as GTEXT items.
#include "core/draw3d.h"
#include "core/library.h"
#include "dialog/gtext.h"
#include "pages/gseite.h"

namespace {

void DrawTabOutlines(HDC dc, const SwitchData& s, int W, HGDIOBJ black, HGDIOBJ white)
{
    const int n = s.pageCount;
    const int T = s.tabHeight;
    const int slot = TabSlot(W, n);
    for (int i = 0; i < n; ++i) {
        const int x = TabLeft(W, i, n);
        Line(dc, x + 4, 0, x + slot - 3, 0);
        SelectObject(dc, white);
        Line(dc, x + 4, 1, x + slot - 3, 1);
        if (i == s.currentPage) {
            Line(dc, x + 4, 2, x + slot - 3, 2);
            SelectObject(dc, black);
            continue;
        }
        SelectObject(dc, black);
        Line(dc, x, T, x + slot + 1, T);
        SelectObject(dc, white);
        Line(dc, x, T + 1, x + slot + 1, T + 1);
        Line(dc, x, T + 2, x + slot + 1, T + 2);
        SelectObject(dc, black);
    }
}

void DrawSeparators(HDC dc, HDC picture, const SwitchData& s, int W, const BITMAP& bm)
{
    TabBlit blits[kMaxPages + 1];
    const int n = TabStripBlits(W, s.pageCount, s.currentPage, bm.bmWidth, blits);
    for (int i = 0; i < n; ++i)
        BitBlt(dc, blits[i].dstX, 0, blits[i].width, bm.bmHeight, picture, blits[i].srcX, 0, SRCCOPY);
}

void DrawFrame(HDC dc, int T, int R, int B, HGDIOBJ black, HGDIOBJ white, HGDIOBJ gray)
{
    Line(dc, 0, T, 0, B);
    Line(dc, 0, B, R, B);
    Line(dc, R, B, R, T);
    SelectObject(dc, white);
    Line(dc, 1, T + 1, 1, B);
    Line(dc, 2, T + 1, 2, B - 1);
    SelectObject(dc, gray);
    Line(dc, 2, B - 1, R - 1, B - 1);
    Line(dc, 3, B - 2, R - 1, B - 2);
    Line(dc, R - 1, T + 1, R - 1, B);
    Line(dc, R - 2, T + 1, R - 2, B);
    SelectObject(dc, black);
}

void DrawStrip(HDC dc, const SwitchData& s, int W, int H)
{
    GdiObject<HPEN> gray(CreatePen(PS_SOLID, 1, RGB(128, 128, 128)));
    HGDIOBJ black = GetStockObject(BLACK_PEN);
    SelectGuard pen(dc, black);
    HGDIOBJ white = GetStockObject(WHITE_PEN);
    HDC picture = CreateCompatibleDC(dc);
    BITMAP bm{};
    if (s.tabBitmap && picture && GetObjectA(s.tabBitmap, sizeof bm, &bm)) {
        HGDIOBJ old = SelectObject(picture, s.tabBitmap);
        DrawTabOutlines(dc, s, W, black, white);
        DrawSeparators(dc, picture, s, W, bm);
        SelectObject(picture, old);
    }
    DrawFrame(dc, s.tabHeight, W - 1, H - 1, black, white, gray.get() ? gray.get() : black);
    if (picture)
        DeleteDC(picture);
}

void DrawPageTexts(HDC dc, const SwitchData& s)
{
    if (s.currentPage < 0 || s.currentPage >= s.pageCount)
        return;
    HLOCAL recordBlock = s.pageRecords[s.currentPage];
    RecordLock<PageRecord> record(recordBlock);
    if (!record || !record->textBlock)
        return;
    const size_t size = LocalSize(record->textBlock);
    RecordLock<const uint8_t> bytes(record->textBlock);
    if (!bytes)
        return;
    // The caller's font comes back at the end, whichever fonts the texts take.
    SelectGuard oldFont(dc, GetCurrentObject(dc, OBJ_FONT));
    if (ControlFont)
        SelectObject(dc, ControlFont);
    const COLORREF oldText = SetTextColor(dc, RGB(0, 0, 0));
    const COLORREF oldBack = SetBkColor(dc, RGB(192, 192, 192));
    HGDIOBJ selected = ControlFont;
    size_t offset = 0;
    PageTextView v;
    while (NextPageText(bytes.get(), size, offset, v)) {
        HGDIOBJ font = (v.style & GTS_CTLFONT) ? ControlFont : s.font;
        if (font && font != selected) {
            SelectObject(dc, font);
            selected = font;
        }
        const RECT r{v.box.left, v.box.top, v.box.right, v.box.bottom};
        DrawGText(dc, static_cast<LONG>(v.style), v.text, &r);
    }
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
}

}  // namespace

void PaintPageSwitcher(const SwitchData& s, HDC dc)
{
    if (!dc)
        return;
    PositionGuard position(dc);
    const int W = s.pageArea.right - s.pageArea.left;
    const int H = s.pageArea.bottom - s.pageArea.top;
    // One page or none: neither strip nor frame.
    if (s.pageCount >= 2)
        DrawStrip(dc, s, W, H);
    DrawPageTexts(dc, s);
}
