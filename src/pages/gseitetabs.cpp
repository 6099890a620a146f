// Painting of the page switcher: the tab strip behind the tab buttons (tab
// outlines, separator pieces from the tab bitmap), the 3-D frame of the
// page area, and the current page's texts drawn as GTEXT items.
#include "core/dcscope.h"
#include "core/helpers.h"
#include "core/library.h"
#include "dialog/gtext.h"
#include "pages/gseite.h"

namespace {

// The library's tab set is 29 rows tall (res/art/tabset.txt).
constexpr int kTabSetRows = 29;

// The strip is pixel art continued from the tab bitmap: its 1-pixel lines of
// 96 DPI are bands as wide as the bitmap's enlarged pixels.
struct StripBrushes {
    HBRUSH black, white, gray;
};

void Band(HDC dc, int left, int top, int right, int bottom, HBRUSH brush)
{
    const RECT r{left, top, right, bottom};
    FillRect(dc, &r, brush);
}

void DrawTabOutlines(HDC dc, const SwitchData& s, int W, int f, const StripBrushes& b)
{
    const int n = s.pageCount;
    const int T = s.tabHeight;
    const int slot = TabSlot(W, n);
    for (int i = 0; i < n; ++i) {
        const int x = TabLeft(W, i, n);
        const int left = x + 4 * f, right = x + slot - 3 * f;
        Band(dc, left, 0, right, f, b.black);
        Band(dc, left, f, right, 2 * f, b.white);
        if (i == s.currentPage) {
            Band(dc, left, 2 * f, right, 3 * f, b.white);
            continue;
        }
        Band(dc, x, T, x + slot + f, T + f, b.black);
        Band(dc, x, T + f, x + slot + f, T + 3 * f, b.white);
    }
}

void DrawSeparators(HDC dc, HDC picture, const SwitchData& s, int W, int f, const BITMAP& bm)
{
    TabBlit blits[kMaxPages + 1];
    const int n = TabStripBlits(W, s.pageCount, s.currentPage, bm.bmWidth, blits, f);
    for (int i = 0; i < n; ++i)
        DrawScaledPicture(dc, blits[i].dstX, 0, blits[i].width, bm.bmHeight, picture, blits[i].srcX, 0, f);
}

// Black outside, white inside on the left, gray inside on the right and at
// the bottom; counted in lines of f pixels from the edges of W x H.
void DrawFrame(HDC dc, int T, int W, int H, int f, const StripBrushes& b)
{
    Band(dc, 0, T, f, H - f, b.black);
    Band(dc, 0, H - f, W - f, H, b.black);
    Band(dc, W - f, T + f, W, H, b.black);
    Band(dc, f, T + f, 2 * f, H - f, b.white);
    Band(dc, 2 * f, T + f, 3 * f, H - 2 * f, b.white);
    Band(dc, 2 * f, H - 2 * f, W - 2 * f, H - f, b.gray);
    Band(dc, 3 * f, H - 3 * f, W - 2 * f, H - 2 * f, b.gray);
    Band(dc, W - 2 * f, T + f, W - f, H - f, b.gray);
    Band(dc, W - 3 * f, T + f, W - 2 * f, H - f, b.gray);
}

void DrawStrip(HDC dc, const SwitchData& s, int W, int H)
{
    GdiObject<HBRUSH> gray(CreateSolidBrush(RGB(128, 128, 128)));
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const StripBrushes brushes{black, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)),
                               gray.get() ? gray.get() : black};
    const int f = TabFactor(s.tabBitmap);
    HDC picture = CreateCompatibleDC(dc);
    BITMAP bm{};
    if (s.tabBitmap && picture && GetObjectA(s.tabBitmap, sizeof bm, &bm)) {
        DcScope selected(picture);
        selected.Select(s.tabBitmap);
        DrawTabOutlines(dc, s, W, f, brushes);
        DrawSeparators(dc, picture, s, W, f, bm);
    }
    DrawFrame(dc, s.tabHeight, W, H, f, brushes);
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
    DcScope scope(dc);
    scope.Select(ControlFont);
    scope.TextColour(RGB(0, 0, 0));
    scope.BackColour(RGB(192, 192, 192));
    HGDIOBJ selected = ControlFont;
    size_t offset = 0;
    PageTextView v;
    while (NextPageText(bytes.get(), size, offset, v)) {
        HGDIOBJ font = (v.style & GTS_CTLFONT) ? ControlFont : s.font;
        if (font && font != selected) {
            scope.Select(font);
            selected = font;
        }
        const RECT r{v.box.left, v.box.top, v.box.right, v.box.bottom};
        DrawGText(dc, static_cast<LONG>(v.style), v.text, &r);
    }
}

}  // namespace

int TabFactor(HBITMAP tabBitmap)
{
    BITMAP bm{};
    if (!tabBitmap || !GetObjectA(tabBitmap, sizeof bm, &bm))
        return 1;
    const int factor = PictureScale();
    return FittingFactor(factor, bm.bmHeight, kTabSetRows * factor);
}

void PaintPageSwitcher(const SwitchData& s, HDC dc)
{
    if (!dc)
        return;
    DcScope position(dc);
    position.KeepPosition();
    const int W = s.pageArea.right - s.pageArea.left;
    const int H = s.pageArea.bottom - s.pageArea.top;
    // One page or none: neither strip nor frame.
    if (s.pageCount >= 2)
        DrawStrip(dc, s, W, H);
    DrawPageTexts(dc, s);
}
