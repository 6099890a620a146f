// The arithmetic of the page switcher: dialog units to pixels, the places
// of the tabs, the separator pieces of the tab strip, the anchor and its
// neighbours following a size change, and the page-text block. No window
// code, so it is tested natively.
#ifndef VOMEX_PAGES_GSEITELAYOUT_H
#define VOMEX_PAGES_GSEITELAYOUT_H

#include <cstddef>
#include <cstdint>

#include "core/muldiv.h"

// Left, top, right, bottom.
struct PageBox {
    int left, top, right, bottom;
};

// An item's rectangle relative to the page area from its dialog units and
// the base units (bx horizontal, by vertical); yOffset goes below the tabs.
PageBox DialogUnitsToPixels(int x, int y, int cx, int cy, int bx, int by, int yOffset);

// Tab i of count along the page area: three quarters of its slot, centred.
// factor: the whole factor the tab bitmap is drawn at (its rows, and so
// the tab height, grow with it).
struct TabPlace {
    int x, y, cx, cy;
};
TabPlace PlaceTab(const PageBox& area, int count, int i, int tabHeight, int factor = 1);

// Width of one tab's slot and the left edge of tab i in a strip W wide.
int TabSlot(int width, int count);
int TabLeft(int width, int i, int count);

// One copy from the tab bitmap onto the strip: width columns from bitmap
// column srcX to strip column dstX, all rows of the bitmap; at a factor
// above 1 every bitmap column covers factor strip columns.
struct TabBlit {
    int dstX, width, srcX;
};
constexpr int kMaxPages = 10;
// The left end, the separators and the right end of a strip with count
// (2 or more) tabs, tab current open towards its page; bitmapWidth holds
// four pieces. Returns the number written to out (count + 1).
int TabStripBlits(int width, int count, int current, int bitmapWidth, TabBlit (&out)[kMaxPages + 1],
                  int factor = 1);

// How far the anchor grows so that it fits the new page area, but never
// below its size at loading (anchorW, anchorH: the area size the anchor's
// present size corresponds to).
struct AnchorDelta {
    int dx, dy;
};
AnchorDelta ComputeAnchorDelta(int newW, int newH, int loadW, int loadH, int anchorW, int anchorH);

// What a page window c does when the anchor a (its rectangle before the
// change) grows: controls below it move down, controls beside it move
// right, controls that enclose it grow; all others stay.
enum class NeighbourMove { Stay, Down, Right, Grow };
NeighbourMove ClassifyNeighbour(const PageBox& c, const PageBox& a);

// A page text rectangle r next to the anchor a: moved or grown in place.
// Texts sort into beside and below by their own rule: anything right of the
// anchor counts as beside, whatever its height.
void MovePageText(PageBox& r, const PageBox& a, int dx, int dy);

// ---------------------------------------------------------- page texts
// Records one after another without padding: length (25 + text length),
// left, top, right, bottom, style, the text and its zero; a length of 0
// ends the block. All numbers little-endian 32-bit.
constexpr size_t kPageTextBlockSize = 1024;
constexpr size_t kPageTextFixed = 24;   // length, rectangle and style
constexpr size_t kPageTextEndMark = 4;

struct PageTextView {
    size_t offset;      // of the record in the block
    PageBox box;
    uint32_t style;
    const char* text;   // inside the block, terminated
    size_t length;      // of the text
};

// Appends a record at used, when it and the end mark fit into capacity;
// returns the bytes used afterwards, or used unchanged when it does not fit.
size_t AppendPageText(uint8_t* block, size_t capacity, size_t used, const PageBox& box, uint32_t style,
                      const char* text, size_t length);

// Reads the record at offset and moves offset behind it; false at the end
// mark, at the block's end, or at a record that does not lie in the block.
bool NextPageText(const uint8_t* block, size_t size, size_t& offset, PageTextView& view);

// Rewrites the rectangle of the record at offset.
void WritePageTextBox(uint8_t* block, size_t size, size_t offset, const PageBox& box);

#endif
