// The page switcher's arithmetic against numbers worked out by hand.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pages/gseitelayout.h"

// Beside the type, so that the test macros find them.
inline bool operator==(const PageBox& a, const PageBox& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// GoogleTest prints a failing PageBox through this operator; without it the report would show only
// the raw bytes.
inline std::ostream& operator<<(std::ostream& os, const PageBox& b)
{
    return os << "(" << b.left << "," << b.top << "," << b.right << "," << b.bottom << ")";
}

namespace {

TEST(GseiteLayout, MulDivRoundsHalvesAwayFromZero)
{
    struct Case {
        int a, b, c, result;
    };
    // The exact quotient is rounded, so 7*3/2 = 10.5 gives 11 and -10.5 gives -11, while 1/3 drops
    // to 0 and 2/3 rises to 1. A zero divisor and a result that does not fit into an int both
    // return -1, which a caller cannot tell from a genuine -1.
    const Case cases[] = {
        {7, 3, 2, 11}, {-7, 3, 2, -11}, {7, -3, 2, -11}, {3, 1, -2, -2}, {5, 6, 4, 8},
        {9, 13, 8, 15}, {1, 1, 3, 0}, {2, 1, 3, 1}, {1, 1, 0, -1}, {0x7FFFFFFF, 4, 1, -1},
        {250, 1, 3, 83}, {250, 2, 3, 167},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST(GseiteLayout, DialogUnits)
{
    // System base units 8 x 16: 2 pixels per horizontal, 2 per vertical unit.
    EXPECT_EQ(DialogUnitsToPixels(10, 20, 50, 14, 8, 16, 26), (PageBox{20, 66, 120, 94}));
    // The last argument shifts the box down only: top is 0 + 26 and bottom 26 + 10*16/8 = 46,
    // while left stays 0.
    EXPECT_EQ(DialogUnitsToPixels(0, 0, 10, 10, 8, 16, 26), (PageBox{0, 26, 20, 46}));
    // 6 x 13: 7*6/4 = 10.5 -> 11, 5*13/8 = 8.125 -> 8, 3*6/4 = 4.5 -> 5, 3*13/8 = 4.875 -> 5.
    EXPECT_EQ(DialogUnitsToPixels(7, 5, 3, 3, 6, 13, 0), (PageBox{11, 8, 16, 13}));
    // Each dimension is rounded on its own: 1*6/4 = 1.5 -> 2 twice.
    EXPECT_EQ(DialogUnitsToPixels(1, 0, 1, 0, 6, 13, 0), (PageBox{2, 0, 4, 0}));
    // Negative positions scale like positive ones, and the size is added to the converted corner:
    // left is -3*8/4 = -6, right is -6 + 4 = -2.
    EXPECT_EQ(DialogUnitsToPixels(-3, -4, 2, 2, 8, 16, 0), (PageBox{-6, -8, -2, -4}));
}

TEST(GseiteLayout, TabsAlongThePageArea)
{
    const PageBox area{10, 20, 310, 220};  // 300 wide, three pages: slot 100
    struct Case {
        int count, i, x, y, cx, cy;
    };
    // A tab is three quarters of its slot wide and centred in it, with the fractions dropped. With
    // three pages, x = 10 + 50 - 37 = 23; with two, the slot is 150, the width 112 (from 112.5)
    // and x = 10 + 75 - 56 = 29. The top lies 4 below the area's top, and the height is the
    // strip's 26 less 6.
    const Case cases[] = {
        {3, 0, 23, 24, 75, 20}, {3, 1, 123, 24, 75, 20}, {3, 2, 223, 24, 75, 20},
        {2, 0, 10 + 75 - 56, 24, 112, 20}, {2, 1, 10 + 150 + 75 - 56, 24, 112, 20},
        {1, 0, 10 + 150 - 112, 24, 225, 20},
    };
    for (const Case& c : cases) {
        const TabPlace t = PlaceTab(area, c.count, c.i, 26);
        EXPECT_EQ(t.x, c.x) << c.count << "/" << c.i;
        EXPECT_EQ(t.y, c.y);
        EXPECT_EQ(t.cx, c.cx);
        EXPECT_EQ(t.cy, c.cy);
    }
    // 250 wide, three pages: slot 83, tab lefts 0, 83 (83.3), 167 (166.7).
    const PageBox odd{0, 0, 250, 100};
    // Each tab starts from its own rounded left edge, not from a multiple of the rounded slot, so
    // the error does not add up. The offset within the slot is 41 - 31 = 10, which puts the third
    // tab at 167 + 10 = 177; two slots of 83 would give 176.
    EXPECT_EQ(PlaceTab(odd, 3, 0, 26).x, 10);
    EXPECT_EQ(PlaceTab(odd, 3, 1, 26).x, 93);
    EXPECT_EQ(PlaceTab(odd, 3, 2, 26).x, 177);
    EXPECT_EQ(PlaceTab(odd, 3, 2, 26).cx, 62);
    // A page count of zero must yield 0 rather than divide by it.
    EXPECT_EQ(TabSlot(250, 0), 0);
    EXPECT_EQ(TabLeft(250, 0, 0), 0);
}

TEST(GseiteLayout, SeparatorPieces)
{
    // A piece is centred on each edge between two tabs, hence 100 - 4 = 96. Its source is 8 when
    // the current tab lies to the right of the edge, 16 when it lies to the left, and 0 when
    // neither neighbour is current. The left end takes 4 columns from 3 into a piece: 3 normally,
    // 11 if the first tab is current. The right end takes 4 columns from 0, or 5 from 16 if the
    // last tab is current. A single page has no pieces at all.
    struct Case {
        int width, count, current;
        std::vector<TabBlit> blits;
    };
    // 32 pixels of bitmap: pieces of 8, half 4.
    const Case cases[] = {
        {200, 2, 0, {{0, 4, 11}, {96, 8, 16}, {196, 4, 0}}},
        {200, 2, 1, {{0, 4, 3}, {96, 8, 8}, {195, 5, 16}}},
        {300, 3, 1, {{0, 4, 3}, {96, 8, 8}, {196, 8, 16}, {296, 4, 0}}},
        {250, 3, 2, {{0, 4, 3}, {79, 8, 0}, {163, 8, 8}, {245, 5, 16}}},
        {200, 1, 0, {}},
    };
    for (const Case& c : cases) {
        TabBlit out[kMaxPages + 1];
        const int n = TabStripBlits(c.width, c.count, c.current, 32, out);
        // This has to be an ASSERT: with a wrong count the loop below would index past the end of
        // the expected blits.
        ASSERT_EQ(n, static_cast<int>(c.blits.size())) << c.count << "/" << c.current;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(out[i].dstX, c.blits[i].dstX) << i;
            EXPECT_EQ(out[i].width, c.blits[i].width) << i;
            EXPECT_EQ(out[i].srcX, c.blits[i].srcX) << i;
        }
    }
    TabBlit out[kMaxPages + 1];
    // By the pattern above, twelve pages would ask for thirteen pieces. The count stops at eleven,
    // because out has room for kMaxPages + 1 entries only.
    EXPECT_EQ(TabStripBlits(500, 12, 0, 32, out), 11);
}

TEST(GseiteLayout, AtTwiceTheSizeTheBitmapsColumnsCoverTwoStripColumns)
{
    // Bitmap columns (widths and sources) stay those of the bitmap; the strip
    // columns around the tab edges take two per bitmap column.
    struct Case {
        int width, count, current;
        std::vector<TabBlit> blits;
    };
    // Only the distance from a tab edge is doubled: 200 - 2*4 = 192 for an inner piece, 400 - 2*4
    // = 392 for the right end and 400 - 2*5 = 390 when the last tab is current.
    const Case cases[] = {
        {400, 2, 0, {{0, 4, 11}, {192, 8, 16}, {392, 4, 0}}},
        {400, 2, 1, {{0, 4, 3}, {192, 8, 8}, {390, 5, 16}}},
        {600, 3, 1, {{0, 4, 3}, {192, 8, 8}, {392, 8, 16}, {592, 4, 0}}},
    };
    for (const Case& c : cases) {
        TabBlit out[kMaxPages + 1];
        const int n = TabStripBlits(c.width, c.count, c.current, 32, out, 2);
        ASSERT_EQ(n, static_cast<int>(c.blits.size())) << c.count << "/" << c.current;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(out[i].dstX, c.blits[i].dstX) << i;
            EXPECT_EQ(out[i].width, c.blits[i].width) << i;
            EXPECT_EQ(out[i].srcX, c.blits[i].srcX) << i;
        }
    }
    // The tab buttons sit 8 pixels down and 12 short of the tab height.
    const TabPlace t = PlaceTab(PageBox{10, 20, 310, 220}, 3, 1, 52, 2);
    // The area is already in real pixels, so x and the width match the unscaled case; the scale
    // affects only the vertical margins, 20 + 8 = 28 and 52 - 12 = 40.
    EXPECT_EQ(t.x, 123);
    EXPECT_EQ(t.y, 28);
    EXPECT_EQ(t.cx, 75);
    EXPECT_EQ(t.cy, 40);
}

TEST(GseiteLayout, AnchorGrowsWithTheAreaButNotBelowItsLoadSize)
{
    // Loaded at 300 x 200.
    AnchorDelta d = ComputeAnchorDelta(350, 260, 300, 200, 300, 200);
    // The arguments are the new size, the load size and the size last applied. The delta is the
    // new size, raised to at least the load size, minus the last one. In these cases the last size
    // is never below the load size, so an area that had shrunk further is passed as 300 x 200.
    EXPECT_EQ(d.dx, 50);
    EXPECT_EQ(d.dy, 60);
    // From 350 x 260 down to 250 x 150: back to the load size, no further.
    d = ComputeAnchorDelta(250, 150, 300, 200, 350, 260);
    EXPECT_EQ(d.dx, -50);
    EXPECT_EQ(d.dy, -60);
    // Still below the load size: nothing.
    d = ComputeAnchorDelta(200, 120, 300, 200, 300, 200);
    EXPECT_EQ(d.dx, 0);
    EXPECT_EQ(d.dy, 0);
    // From below the load size up to 320 x 210: only what lies above it.
    d = ComputeAnchorDelta(320, 210, 300, 200, 300, 200);
    EXPECT_EQ(d.dx, 20);
    EXPECT_EQ(d.dy, 10);
    // One side below, the other above.
    d = ComputeAnchorDelta(280, 230, 300, 200, 320, 200);
    // Width and height are treated separately: 280 is raised to 300, and 300 - 320 = -20, while
    // 230 - 200 = 30.
    EXPECT_EQ(d.dx, -20);
    EXPECT_EQ(d.dy, 30);
}

TEST(GseiteLayout, NeighboursOfTheAnchor)
{
    const PageBox a{10, 10, 110, 60};
    struct Case {
        PageBox c;
        NeighbourMove move;
        const char* what;
    };
    // The comparisons differ by direction. To count as right, a box must start strictly beyond the
    // anchor's right edge, but sharing just its top or bottom row is enough overlap. A box below
    // must reach strictly past the anchor's left edge. Grow needs a frame that lies outside the
    // anchor on all sides, so one shared edge means Stay.
    const Case cases[] = {
        {{120, 20, 180, 40}, NeighbourMove::Right, "right, overlapping vertically"},
        {{120, 60, 180, 80}, NeighbourMove::Right, "right, top on the anchor's bottom row"},
        {{120, 0, 180, 10}, NeighbourMove::Right, "right, bottom on the anchor's top row"},
        {{120, 0, 180, 9}, NeighbourMove::Stay, "right and above"},
        {{10, 70, 100, 90}, NeighbourMove::Down, "below"},
        {{120, 70, 180, 90}, NeighbourMove::Down, "below and right"},
        {{0, 70, 10, 90}, NeighbourMove::Stay, "below, right edge on the anchor's left"},
        {{0, 70, 11, 90}, NeighbourMove::Down, "below, reaching one column under it"},
        {{0, 0, 5, 5}, NeighbourMove::Stay, "left and above"},
        {{0, 20, 8, 40}, NeighbourMove::Stay, "left"},
        {{110, 20, 180, 40}, NeighbourMove::Stay, "right, touching"},
        {{5, 5, 200, 80}, NeighbourMove::Grow, "group frame round it"},
        {{10, 5, 200, 80}, NeighbourMove::Stay, "frame sharing its left edge"},
        {{10, 10, 110, 60}, NeighbourMove::Stay, "same rectangle"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyNeighbour(c.c, a), c.move) << c.what;
}

TEST(GseiteLayout, PageTextsNextToTheAnchor)
{
    const PageBox a{10, 10, 110, 60};
    struct Case {
        PageBox r, moved;
        const char* what;
    };
    // Unlike ClassifyNeighbour, the move to the right ignores the vertical position: a text right
    // of the anchor and far below it moves by 15 across and not down. An enclosing text keeps its
    // top left corner and gains 15 in width and 7 in height.
    const Case cases[] = {
        {{120, 20, 180, 40}, {135, 20, 195, 40}, "beside"},
        {{110, 20, 170, 40}, {110, 20, 170, 40}, "touching the right edge: stays"},
        {{111, 20, 171, 40}, {126, 20, 186, 40}, "one column right of it: moves"},
        {{120, 100, 180, 110}, {135, 100, 195, 110}, "right and far below: moves right"},
        {{120, 0, 180, 5}, {135, 0, 195, 5}, "right and above: moves right"},
        {{10, 70, 100, 90}, {10, 77, 100, 97}, "below"},
        {{5, 5, 200, 80}, {5, 5, 215, 87}, "encloses"},
        {{0, 0, 5, 5}, {0, 0, 5, 5}, "left and above"},
    };
    for (const Case& c : cases) {
        // MovePageText changes the box in place, so it works on a copy of the constant case.
        PageBox r = c.r;
        MovePageText(r, a, 15, 7);
        EXPECT_EQ(r, c.moved) << c.what;
    }
}

TEST(GseiteLayout, PageTextBlock)
{
    // The 0xEE filling makes a zero that was written distinguishable from a byte that was never
    // touched, which the end mark checks rely on.
    std::vector<uint8_t> block(kPageTextBlockSize + 16, 0xEE);
    size_t used = 0;
    used = AppendPageText(block.data(), kPageTextBlockSize, used, {1, 2, 3, 4}, 0x4000, "Gruppe", 6);
    // A record is 4 bytes of length, 16 of rectangle, 4 of style, then the text and its zero: 24 +
    // 6 + 1 = 31. The empty text takes 25, so the second record ends at 56.
    EXPECT_EQ(used, 31u);
    used = AppendPageText(block.data(), kPageTextBlockSize, used, {-5, 6, 70, 80}, 0x0020, "", 0);
    EXPECT_EQ(used, 56u);
    // length 31 little-endian, then the rectangle and the style
    EXPECT_EQ(block[0], 31);
    EXPECT_EQ(block[1], 0);
    EXPECT_EQ(block[4], 1);
    // The style starts at byte 20, so the 0x40 of 0x4000 lands in its second byte, at 21.
    EXPECT_EQ(block[21], 0x40);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&block[24])), "Gruppe");
    EXPECT_EQ(block[31], 25);  // second record: 25 bytes
    EXPECT_EQ(block[56], 0);   // end mark
    EXPECT_EQ(block[59], 0);

    size_t offset = 0;
    PageTextView v;
    // The size passed is used + 4 because used does not count the end mark. Each successful call
    // advances offset to the next record, while v.offset keeps the start of the one just read.
    ASSERT_TRUE(NextPageText(block.data(), used + 4, offset, v));
    EXPECT_EQ(v.offset, 0u);
    EXPECT_EQ(v.box, (PageBox{1, 2, 3, 4}));
    EXPECT_EQ(v.style, 0x4000u);
    EXPECT_STREQ(v.text, "Gruppe");
    EXPECT_EQ(v.length, 6u);
    ASSERT_TRUE(NextPageText(block.data(), used + 4, offset, v));
    EXPECT_EQ(v.offset, 31u);
    EXPECT_EQ(v.box, (PageBox{-5, 6, 70, 80}));
    EXPECT_STREQ(v.text, "");
    EXPECT_FALSE(NextPageText(block.data(), used + 4, offset, v));

    // The box is overwritten at the record's start offset, the value the walk reported in
    // v.offset. Offset must then be set back to 31, since the walk has already passed that record.
    WritePageTextBox(block.data(), used + 4, 31, {9, 8, 7, 6});
    offset = 31;
    ASSERT_TRUE(NextPageText(block.data(), used + 4, offset, v));
    EXPECT_EQ(v.box, (PageBox{9, 8, 7, 6}));
}

TEST(GseiteLayout, PageTextBlockNeverOverflows)
{
    std::vector<uint8_t> block(kPageTextBlockSize + 64, 0xEE);
    const std::string ten(10, 'x');
    size_t used = 0;
    int kept = 0;
    for (int i = 0; i < 40; ++i) {
        const size_t before = used;
        used = AppendPageText(block.data(), kPageTextBlockSize, used, {0, 0, 1, 1}, 0, ten.c_str(), 10);
        // A text that does not fit is refused whole and used comes back unchanged, which is how a
        // caller notices it.
        if (used != before)
            ++kept;
    }
    // 35 bytes a record, 4 for the end mark: 29 records in 1015 bytes.
    EXPECT_EQ(kept, 29);
    EXPECT_EQ(used, 1015u);
    // Not even an empty text fits into the 5 bytes left.
    EXPECT_EQ(AppendPageText(block.data(), kPageTextBlockSize, used, {}, 0, "", 0), 1015u);
    // The bytes behind the block must still hold the filling after all the refused appends.
    for (size_t i = kPageTextBlockSize; i < block.size(); ++i)
        ASSERT_EQ(block[i], 0xEE) << i;

    std::vector<uint8_t> small(kPageTextBlockSize + 8, 0xEE);
    const std::string longest(499, 'l');
    used = AppendPageText(small.data(), kPageTextBlockSize, 0, {}, 0, longest.c_str(), 499);
    EXPECT_EQ(used, 524u);
    // A second record of 524 would end at 1048, beyond the 1020 bytes available to records, so
    // nothing is added.
    EXPECT_EQ(AppendPageText(small.data(), kPageTextBlockSize, used, {}, 0, longest.c_str(), 499), 524u);
    // Exactly filling: 1020 - 524 = 496 bytes left for a record of 24 + 471 + 1.
    const std::string fill(471, 'f');
    EXPECT_EQ(AppendPageText(small.data(), kPageTextBlockSize, used, {}, 0, fill.c_str(), 471), 1020u);
    EXPECT_EQ(small[1020], 0);
    EXPECT_EQ(small[1023], 0);
    // The end mark fills bytes 1020 to 1023, and the first byte behind the block stays untouched.
    EXPECT_EQ(small[1024], 0xEE);
    EXPECT_EQ(AppendPageText(nullptr, kPageTextBlockSize, 0, {}, 0, "a", 1), 0u);
}

TEST(GseiteLayout, BrokenRecordsEndTheWalk)
{
    std::vector<uint8_t> block(64, 0);
    size_t used = AppendPageText(block.data(), block.size(), 0, {}, 0, "abc", 3);
    ASSERT_EQ(used, 28u);
    // Offset is not reset between the calls below: a failed read leaves it at 0, so the repaired
    // record can still be read there.
    size_t offset = 0;
    PageTextView v;
    // A length that reaches past the block.
    block[0] = 200;
    EXPECT_FALSE(NextPageText(block.data(), block.size(), offset, v));
    // A length too small for the fixed fields.
    block[0] = 24;
    EXPECT_FALSE(NextPageText(block.data(), block.size(), offset, v));
    // A text without its zero inside the record.
    block[0] = 27;
    EXPECT_FALSE(NextPageText(block.data(), block.size(), offset, v));
    // With length 28 the record's last byte is the text's zero at index 27; with 27 it was the
    // letter c at index 26.
    block[0] = 28;
    EXPECT_TRUE(NextPageText(block.data(), block.size(), offset, v));
    EXPECT_FALSE(NextPageText(nullptr, 64, offset, v));
    // Only two bytes remain from here, fewer than the four of a length field.
    offset = 62;
    EXPECT_FALSE(NextPageText(block.data(), block.size(), offset, v));
}

}  // namespace
