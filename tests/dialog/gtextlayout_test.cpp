// Layout of GTEXT items: the 3-D frame, the single-line text's reference
// point, the caption lines and the group frame.
#include <gtest/gtest.h>

#include "dialog/gtextlayout.h"

namespace {

// Compares exactly, without tolerance, as the layout works in whole pixels.
bool Same(const GTextBox& a, const GTextBox& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The outline's right and bottom are the rectangle's less one, 60 giving 59, because they name the
// pixels the lines lie on. The interior starts one pixel in and its far edges are exclusive. A
// side of 3 is the exception: it gives 1 instead of 2, and an interior that starts and ends at 1
// is empty.
TEST(GTextFrame, OutlineOnTheLastColumnAndRowInteriorInside)
{
    struct Case {
        GTextBox rect, outline, interior;
    } cases[] = {
        {{0, 0, 60, 30}, {0, 0, 59, 29}, {1, 1, 59, 29}},
        {{10, 20, 110, 70}, {10, 20, 109, 69}, {11, 21, 109, 69}},
        // 3 pixels high or wide: a 2-pixel groove, nothing inside.
        {{0, 0, 60, 3}, {0, 0, 59, 1}, {1, 1, 59, 1}},
        {{5, 0, 8, 40}, {5, 0, 6, 39}, {6, 1, 6, 39}},
        {{0, 0, 3, 3}, {0, 0, 1, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        const GTextFrame f = ComputeGTextFrame(c.rect);
        EXPECT_TRUE(Same(f.outline, c.outline)) << c.rect.left << "," << c.rect.right;
        EXPECT_TRUE(Same(f.interior, c.interior)) << c.rect.left << "," << c.rect.right;
    }
}

// With both alignment bits set, right wins. The centre is the halved sum of the edges, (10 + 111)
// / 2 = 60.
TEST(GTextSingleLine, AlignmentReferencePointAndSpan)
{
    const GTextBox r{10, 0, 111, 20};
    EXPECT_EQ(SingleLineAlign(0), GTextAlign::Left);
    EXPECT_EQ(SingleLineAlign(gtext::kCenter), GTextAlign::Center);
    EXPECT_EQ(SingleLineAlign(gtext::kRight), GTextAlign::Right);
    EXPECT_EQ(SingleLineAlign(gtext::kRight | gtext::kCenter), GTextAlign::Right);
    EXPECT_EQ(SingleLineX(r, GTextAlign::Left), 10);
    EXPECT_EQ(SingleLineX(r, GTextAlign::Center), 60);
    EXPECT_EQ(SingleLineX(r, GTextAlign::Right), 111);
    // Half of -11 is rounded towards zero; a shift to the right would give -6.
    EXPECT_EQ(SingleLineX(GTextBox{-11, 0, 0, 0}, GTextAlign::Center), -5);

    struct Case {
        int x, cx;
        GTextAlign align;
        int left, right;
    } cases[] = {
        {10, 30, GTextAlign::Left, 10, 40},
        {111, 30, GTextAlign::Right, 81, 111},
        {60, 31, GTextAlign::Center, 45, 76},
        {60, 0, GTextAlign::Center, 60, 60},
    };
    for (const Case& c : cases) {
        // A centred odd width puts its extra pixel on the right: 60 - 31 / 2 = 45, and 45 + 31 =
        // 76.
        const GTextBox s = SingleLineTextSpan(c.x, c.cx, c.align);
        EXPECT_EQ(s.left, c.left);
        EXPECT_EQ(s.right, c.right);
    }
}

// The lines stop 2 pixels before the text and start 2 after it, and a line exists only while its
// start lies before its end. A text at 3 gives 1 to 1 and no line; at 4 it gives 1 to 2, a line of
// one pixel. Inside a frame the row still comes from the outer rectangle, 10 + 16 / 2 = 18, but
// the right end follows the inner one, 199 - 2 = 197.
TEST(GTextCaptionLines, TwoClearPixelsEachSideAndNoLineWithoutRoom)
{
    const GTextBox R{0, 10, 200, 50};
    struct Case {
        const char* what;
        GTextBox r;
        int textLeft, textRight, cy;
        int y, leftFrom, leftTo, rightFrom, rightTo;
        bool left, right;
    } cases[] = {
        {"centred", R, 80, 120, 16, 18, 1, 78, 122, 198, true, true},
        {"left: only the right line", R, 0, 40, 16, 18, 1, -2, 42, 198, false, true},
        {"right: only the left line", R, 160, 200, 15, 17, 1, 158, 202, 198, true, false},
        {"inside a frame", GTextBox{1, 11, 199, 49}, 1, 41, 16, 18, 1, -1, 43, 197, false, true},
        {"wider than the item", R, -50, 250, 16, 18, 1, -52, 252, 198, false, false},
        {"empty text in the middle", R, 100, 100, 16, 18, 1, 98, 102, 198, true, true},
        {"text touching the left line's start", R, 3, 40, 16, 18, 1, 1, 42, 198, false, true},
        {"text one pixel further", R, 4, 40, 16, 18, 1, 2, 42, 198, true, true},
    };
    for (const Case& c : cases) {
        const GTextCaptionLines l = ComputeCaptionLines(R, c.r, c.textLeft, c.textRight, c.cy);
        EXPECT_EQ(l.y, c.y) << c.what;
        EXPECT_EQ(l.HasLeft(), c.left) << c.what;
        EXPECT_EQ(l.HasRight(), c.right) << c.what;
        // The ends matter only for a line that exists; without room they cross, as in 1 to -2.
        if (c.left) {
            EXPECT_EQ(l.leftFrom, c.leftFrom) << c.what;
            EXPECT_EQ(l.leftTo, c.leftTo) << c.what;
        }
        if (c.right) {
            EXPECT_EQ(l.rightFrom, c.rightFrom) << c.what;
            EXPECT_EQ(l.rightTo, c.rightTo) << c.what;
        }
    }
}

// The shift moves a text measured at the left to its final place. Right: 220 - 7 - 77 = 136, which
// keeps the 7 pixel margin. Centred: half of that, 68.
TEST(GTextGroup, TextShiftByAlignment)
{
    const GTextBox R{20, 0, 220, 100};
    const GTextBox measured{27, 0, 77, 16};  // 50 wide from the working rectangle's left
    EXPECT_EQ(GroupTextShift(0, R, measured), 0);
    EXPECT_EQ(GroupTextShift(gtext::kRight, R, measured), 136);
    EXPECT_EQ(GroupTextShift(gtext::kCenter, R, measured), 68);
    EXPECT_EQ(GroupTextShift(gtext::kRight | gtext::kCenter, R, measured), 136);
}

// The six points run from the gap's left end at 7 - 3 = 4 down the left side, along the bottom, up
// the right side and back to the gap's other end at 47 + 3 = 50. The height is half the text's, 8.
TEST(GTextGroup, FrameBrokenForTheText)
{
    const GTextBox F{0, 0, 100, 60};
    const GTextBox t{7, 0, 47, 16};
    const GTextGroupFrame g = ComputeGroupFrame(t, F);
    const GTextPoint dark[6] = {{4, 8}, {1, 8}, {1, 59}, {99, 59}, {99, 8}, {50, 8}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.dark[i].x, dark[i].x) << i;
        EXPECT_EQ(g.dark[i].y, dark[i].y) << i;
        EXPECT_EQ(g.light[i].x, dark[i].x - 1) << i;
        EXPECT_EQ(g.light[i].y, dark[i].y - 1) << i;
    }
}

// The gap is deliberately inverted, 16 to 10: widened by 3 on each side, both ends come to 13 and
// the frame closes. Its height of 2 puts the line in row 5 + 1 = 6.
TEST(GTextGroup, EmptyTextClosesTheFrame)
{
    const GTextBox F{10, 5, 110, 65};
    const GTextBox gap = ClosedGroupGap(F);
    EXPECT_TRUE(Same(gap, GTextBox{16, 5, 10, 7}));
    const GTextGroupFrame g = ComputeGroupFrame(gap, F);
    EXPECT_EQ(g.dark[0].x, 13);
    EXPECT_EQ(g.dark[5].x, 13);
    EXPECT_EQ(g.dark[0].y, 6);
    EXPECT_EQ(g.dark[4].x, 109);
}

TEST(GTextAt192Dpi, LinesTwoPixelsWideAndGapsDoubled)
{
    // The frame's interior starts behind both lines of each side.
    const GTextFrame f = ComputeGTextFrame(GTextBox{0, 0, 60, 30}, 192);
    EXPECT_TRUE(Same(f.outline, GTextBox{0, 0, 59, 29}));
    EXPECT_TRUE(Same(f.interior, GTextBox{2, 2, 58, 28}));
    // At 144 DPI a line is 2 pixels as well.
    EXPECT_TRUE(Same(ComputeGTextFrame(GTextBox{0, 0, 60, 30}, 144).interior, GTextBox{2, 2, 58, 28}));
    // The group frame: the light line two pixels up and left of the dark one,
    // the ends 6 pixels from the text.
    const GTextGroupFrame g = ComputeGroupFrame(GTextBox{14, 0, 94, 32}, GTextBox{0, 0, 200, 120}, 192);
    const GTextPoint dark[6] = {{8, 16}, {2, 16}, {2, 118}, {198, 118}, {198, 16}, {100, 16}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.dark[i].x, dark[i].x) << i;
        EXPECT_EQ(g.dark[i].y, dark[i].y) << i;
        EXPECT_EQ(g.light[i].x, dark[i].x - 2) << i;
        EXPECT_EQ(g.light[i].y, dark[i].y - 2) << i;
    }
    EXPECT_TRUE(Same(ClosedGroupGap(GTextBox{10, 5, 110, 65}, 192), GTextBox{22, 5, 10, 9}));
    EXPECT_EQ(GroupTextInset(192), 14);
    EXPECT_EQ(GroupTextInset(144), 11);
    const GTextBox R{0, 0, 200, 40};
    EXPECT_EQ(GroupTextShift(gtext::kRight, R, GTextBox{27, 0, 77, 16}, 192), 109);
    // Caption lines keep 4 clear pixels towards the text.
    const GTextCaptionLines c = ComputeCaptionLines(R, R, 80, 120, 30, 192);
    EXPECT_EQ(c.y, 15);
    EXPECT_EQ(c.leftFrom, 2);
    EXPECT_EQ(c.leftTo, 76);
    EXPECT_EQ(c.rightFrom, 124);
    EXPECT_EQ(c.rightTo, 196);
}

// The ends would be -33 and 143; they are held at the frame's own sides, 1 and 99, so the line
// does not leave the item.
TEST(GTextGroup, TextWiderThanTheFrameKeepsTheEndsInside)
{
    const GTextBox F{0, 0, 100, 60};
    const GTextGroupFrame g = ComputeGroupFrame(GTextBox{-30, 0, 140, 16}, F);
    EXPECT_EQ(g.dark[0].x, 1);
    EXPECT_EQ(g.dark[5].x, 99);
    // A frame narrower than its own sides still gets ends between them.
    const GTextGroupFrame n = ComputeGroupFrame(GTextBox{7, 0, 20, 16}, GTextBox{0, 0, 2, 30});
    EXPECT_EQ(n.dark[0].x, 1);
    EXPECT_EQ(n.dark[5].x, 1);
}

}  // namespace
