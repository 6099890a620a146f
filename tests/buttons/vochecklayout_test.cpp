// Layout of VOCHECK: picture position, caption rectangle, focus mark and
// the printable form of BWM_PAINTDC in both directions of the y axis.
#include <gtest/gtest.h>

#include "buttons/vochecklayout.h"

namespace {

constexpr unsigned kLeftText = 0x0020;
constexpr unsigned kCenter = 0x0040;

::testing::AssertionResult Is(const CheckBox& b, int l, int t, int r, int bottom)
{
    if (b.left == l && b.top == t && b.right == r && b.bottom == bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << b.left << ", " << b.top << ", " << b.right << ", "
                                         << b.bottom << ")";
}

TEST(CheckLayout, PictureAndCaptionByStyle)
{
    struct Case {
        unsigned style;
        int bw;
        int pictureX;
        CheckBox text;
        unsigned align;
    } cases[] = {
        {0x0003, 13, 0, {18, 2, 115, 28}, 0},
        {0x0003 | kLeftText, 13, 107, {5, 2, 101, 28}, 2},
        {0x0009 | kCenter, 13, 5, {18, 2, 115, 28}, 1},
        {0x0009 | kCenter | kLeftText, 13, 107, {5, 2, 101, 28}, 2},
        // No picture: the caption starts 5 pixels from the edge.
        {0x0003, 0, 0, {5, 2, 115, 28}, 0},
        {0x0003 | kLeftText, 0, 120, {5, 2, 114, 28}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckPictureX(c.style, 120, c.bw), c.pictureX) << std::hex << c.style;
        EXPECT_TRUE(Is(CheckTextRect(c.style, 120, 30, c.bw), c.text.left, c.text.top, c.text.right,
                       c.text.bottom))
            << std::hex << c.style;
        EXPECT_EQ(CheckCaptionAlign(c.style), c.align) << std::hex << c.style;
    }
}

TEST(CheckLayout, FocusMarkRoundTheMeasuredCaption)
{
    // Measured from the caption rectangle's left and top corner, 40 x 16.
    EXPECT_TRUE(Is(CheckFocusRect(0, 120, 13, CheckBox{18, 2, 58, 18}), 16, 1, 60, 20));
    // Left text: moved so that its right edge is at W - bw - 5.
    EXPECT_TRUE(Is(CheckFocusRect(kLeftText, 120, 13, CheckBox{5, 2, 45, 18}), 60, 1, 104, 20));
    // Centred: moved by half the space up to W - 5, rounded towards zero.
    EXPECT_TRUE(Is(CheckFocusRect(kCenter, 120, 13, CheckBox{18, 2, 58, 18}), 44, 1, 88, 20));
    EXPECT_TRUE(Is(CheckFocusRect(kCenter, 120, 13, CheckBox{18, 2, 60, 18}), 43, 1, 89, 20));
    // A caption wider than the control moves left, the half rounded towards zero.
    EXPECT_TRUE(Is(CheckFocusRect(kCenter, 40, 13, CheckBox{18, 2, 58, 18}), 5, 1, 49, 20));
}

TEST(CheckLayout, GapsAndMarginsGrowWithTheDpi)
{
    // 192 DPI: a 26-pixel picture, gaps of 10, the top at 4.
    EXPECT_EQ(CheckTop(192), 4);
    EXPECT_EQ(CheckTop(144), 3);
    EXPECT_EQ(CheckPictureX(kCenter, 240, 26, 192), 10);
    EXPECT_EQ(CheckPictureX(kLeftText, 240, 26, 192), 214);
    EXPECT_TRUE(Is(CheckTextRect(0x0003, 240, 60, 26, 192), 36, 4, 230, 56));
    EXPECT_TRUE(Is(CheckTextRect(0x0003 | kLeftText, 240, 60, 26, 192), 10, 4, 202, 56));
    EXPECT_TRUE(Is(CheckTextRect(0x0003, 180, 45, 26, 144), 34, 3, 172, 42));
    EXPECT_TRUE(Is(CheckFocusRect(0, 240, 26, CheckBox{36, 4, 116, 36}, 192), 32, 2, 120, 40));
    EXPECT_TRUE(Is(CheckFocusRect(kLeftText, 240, 26, CheckBox{10, 4, 90, 36}, 192), 120, 2, 208, 40));
}

TEST(CheckLayout, PrintableFormWithTheYAxisUp)
{
    // A metric mapping mode: top 500 above bottom 400.
    const CheckPrintLayout p = ComputeCheckPrintLayout(0x0003, CheckBox{100, 500, 600, 400}, true);
    EXPECT_TRUE(Is(p.box, 103, 497, 123, 477));
    EXPECT_TRUE(Is(p.caption, 135, 500, 595, 400));
    const CheckPrintLayout l = ComputeCheckPrintLayout(kLeftText, CheckBox{100, 500, 600, 400}, true);
    EXPECT_TRUE(Is(l.box, 577, 497, 597, 477));
    EXPECT_TRUE(Is(l.caption, 105, 500, 565, 400));
}

TEST(CheckLayout, PrintableFormWithTheYAxisDownStaysInsideTheTop)
{
    const CheckPrintLayout p = ComputeCheckPrintLayout(0x0009, CheckBox{10, 20, 210, 70}, false);
    EXPECT_TRUE(Is(p.box, 13, 23, 33, 43));
    EXPECT_TRUE(Is(p.caption, 45, 20, 205, 70));
    const CheckPrintLayout l = ComputeCheckPrintLayout(kLeftText | 0x0009, CheckBox{10, 20, 210, 70}, false);
    EXPECT_TRUE(Is(l.box, 187, 23, 207, 43));
    EXPECT_TRUE(Is(l.caption, 15, 20, 175, 70));
}

}  // namespace
