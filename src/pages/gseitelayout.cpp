#include "pages/gseitelayout.h"

#include <cstring>

namespace {

// Reads byte by byte, lowest byte first, because records follow texts of any length and so may
// start at unaligned offsets.
uint32_t Get32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

void Put32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

}  // namespace

// Width and height are scaled on their own and added to the origin, so equal template sizes give
// equal pixel sizes wherever the control sits.
PageBox DialogUnitsToPixels(int x, int y, int cx, int cy, int bx, int by, int yOffset)
{
    PageBox r;
    r.left = MulDivRound(x, bx, 4);
    r.top = MulDivRound(y, by, 8) + yOffset;
    r.right = r.left + MulDivRound(cx, bx, 4);
    r.bottom = r.top + MulDivRound(cy, by, 8);
    return r;
}

int TabSlot(int width, int count) { return count > 0 ? width / count : 0; }

// Scales from the whole width instead of adding up slots, which would lose the division remainder:
// three slots on 100 pixels are 33 each and end at 99.
int TabLeft(int width, int i, int count) { return count > 0 ? MulDivRound(width, i, count) : 0; }

TabPlace PlaceTab(const PageBox& area, int count, int i, int tabHeight, int factor)
{
    const int W = area.right - area.left;
    const int slot = TabSlot(W, count);
    TabPlace t;
    t.x = area.left + TabLeft(W, i, count) + slot / 2 - (3 * slot) / 8;
    t.y = area.top + 4 * factor;
    t.cx = (6 * slot) / 8;
    t.cy = tabHeight - 6 * factor;
    return t;
}

int TabStripBlits(int width, int count, int current, int bitmapWidth, TabBlit (&out)[kMaxPages + 1],
                  int factor)
{
    if (count > kMaxPages)
        count = kMaxPages;
    if (count < 2)
        return 0;
    const int seg = bitmapWidth / 4;
    const int half = bitmapWidth / 8;
    int n = 0;
    out[n++] = {0, half, (current == 0 ? seg : 0) + half - 1};
    for (int i = 1; i < count; ++i) {
        const int piece = current == i - 1 ? 2 : current == i ? 1 : 0;
        out[n++] = {TabLeft(width, i, count) - half * factor, seg, seg * piece};
    }
    if (current == count - 1)
        out[n++] = {width - (half + 1) * factor, half + 1, 2 * seg};
    else
        out[n++] = {width - half * factor, half, 0};
    return n;
}

AnchorDelta ComputeAnchorDelta(int newW, int newH, int loadW, int loadH, int anchorW, int anchorH)
{
    // Measured from the size the anchor stands for rather than from the old
    // area: the two differ after the area was below its size at loading,
    // and growing from there by the area's growth would overshoot.
    AnchorDelta d;
    // With 300 at loading and an anchor at 300, shrinking to 200 gives 0, and then growing to 350
    // gives 50, not 150.
    d.dx = (newW < loadW ? loadW : newW) - anchorW;
    d.dy = (newH < loadH ? loadH : newH) - anchorH;
    return d;
}

namespace {
bool Encloses(const PageBox& c, const PageBox& a)
{
    return c.left < a.left && c.top < a.top && c.bottom > a.bottom && c.right > a.right;
}
}  // namespace

// The order decides for a control both below and right of the anchor: it moves down.
NeighbourMove ClassifyNeighbour(const PageBox& c, const PageBox& a)
{
    const bool below = c.top > a.bottom && c.right > a.left;
    const bool beside = c.left > a.right && c.bottom >= a.top && c.top <= a.bottom;
    if (below)
        return NeighbourMove::Down;
    if (beside)
        return NeighbourMove::Right;
    if (Encloses(c, a))
        return NeighbourMove::Grow;
    return NeighbourMove::Stay;
}

void MovePageText(PageBox& r, const PageBox& a, int dx, int dy)
{
    if ((r.top > a.bottom && r.right > a.left) || r.left > a.right) {
        // Unlike a control, a text both below and right of the anchor moves right.
        if (r.left > a.right) {
            r.left += dx;
            r.right += dx;
        } else {
            r.top += dy;
            r.bottom += dy;
        }
    } else if (Encloses(r, a)) {
        r.right += dx;
        r.bottom += dy;
    }
}

size_t AppendPageText(uint8_t* block, size_t capacity, size_t used, const PageBox& box, uint32_t style,
                      const char* text, size_t length)
{
    const size_t record = kPageTextFixed + length + 1;
    // Subtracting only after used is known to fit keeps the unsigned differences from wrapping; a
    // text that does not fit leaves block and used unchanged.
    if (!block || used > capacity || capacity - used < kPageTextEndMark ||
        record > capacity - used - kPageTextEndMark)
        return used;
    uint8_t* p = block + used;
    Put32(p, static_cast<uint32_t>(record));
    Put32(p + 4, static_cast<uint32_t>(box.left));
    Put32(p + 8, static_cast<uint32_t>(box.top));
    Put32(p + 12, static_cast<uint32_t>(box.right));
    Put32(p + 16, static_cast<uint32_t>(box.bottom));
    Put32(p + 20, style);
    std::memcpy(p + kPageTextFixed, text, length);
    p[kPageTextFixed + length] = 0;
    // The end mark is not counted in the result, so the next record overwrites it.
    Put32(p + record, 0);
    return used + record;
}

bool NextPageText(const uint8_t* block, size_t size, size_t& offset, PageTextView& view)
{
    if (!block || offset > size || size - offset < 4)
        return false;
    const uint32_t record = Get32(block + offset);
    // A zero length, the end mark, stops the walk here; the check for a final zero byte keeps
    // strlen inside the record.
    if (record <= kPageTextFixed || record > size - offset || block[offset + record - 1] != 0)
        return false;
    const uint8_t* p = block + offset;
    view.offset = offset;
    view.box.left = static_cast<int32_t>(Get32(p + 4));
    view.box.top = static_cast<int32_t>(Get32(p + 8));
    view.box.right = static_cast<int32_t>(Get32(p + 12));
    view.box.bottom = static_cast<int32_t>(Get32(p + 16));
    view.style = Get32(p + 20);
    view.text = reinterpret_cast<const char*>(p + kPageTextFixed);
    view.length = std::strlen(view.text);
    offset += record;
    return true;
}

// Length, style and text stay untouched, so a walk with NextPageText can go on after the rewrite;
// offset is the one it left in the view.
void WritePageTextBox(uint8_t* block, size_t size, size_t offset, const PageBox& box)
{
    if (!block || offset > size || size - offset < kPageTextFixed)
        return;
    uint8_t* p = block + offset;
    Put32(p + 4, static_cast<uint32_t>(box.left));
    Put32(p + 8, static_cast<uint32_t>(box.top));
    Put32(p + 12, static_cast<uint32_t>(box.right));
    Put32(p + 16, static_cast<uint32_t>(box.bottom));
}
