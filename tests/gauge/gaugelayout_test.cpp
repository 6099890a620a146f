/*
 * Checks ComputeGaugeLayout, which divides a client rectangle into the boxes of a gauge from the
 * character cell, the style bits and a caption flag. The tests pass fixed numbers and compare the
 * result with pixel values worked out by hand for a 7 x 13 cell, so they need neither a window nor
 * a font. ExpectBox compares a box edge by edge, and a parameterised suite runs through the style
 * bits. The remaining tests cover the caption, heights that are too small, the margin threshold
 * and a client area that does not start at 0, 0.
 */
#include <gtest/gtest.h>

#include "gauge/gaugelayout.h"

namespace {

constexpr int kCw = 7;   // extent of "x"
constexpr int kCh = 13;
// Integer division gives 13 / 4 = 3, so the gap is 3 + 1.
constexpr int kGap = kCh / 4 + 1;  // 4

void ExpectBox(const GaugeBox& b, int l, int t, int r, int bo, const char* what)
{
    EXPECT_EQ(b.left, l) << what;
    EXPECT_EQ(b.top, t) << what;
    EXPECT_EQ(b.right, r) << what;
    EXPECT_EQ(b.bottom, bo) << what;
}

TEST(GaugeLayout, NoStyleBitsShowTicksScaleAndPercentWithStep50)
{
    const GaugeLayout g = ComputeGaugeLayout({0, 0, 200, 60}, kCw, kCh, 0, false);
    EXPECT_TRUE(g.ticks && g.scale && g.percent);
    EXPECT_FALSE(g.caption);
    EXPECT_EQ(g.step, 50);
    EXPECT_EQ(g.intervals, 2);
    EXPECT_EQ(g.margin, 17);  // 5 * 7 / 2
    EXPECT_EQ(g.gap, kGap);
    // 60 - 4 = 56; ticks take 6 + 2; the scale 13 + 4.
    EXPECT_EQ(g.barHeight, 31);
    // The margin comes off both sides, 200 - 17 = 183, and the bar runs from the gap at 4 down to
    // 4 + 31 = 35.
    ExpectBox(g.bar, 17, 4, 183, 35, "bar");
    // Centred on the bar: 4 + (31 - 13) / 2 = 13, and one cell further is 26.
    ExpectBox(g.percentBox, 17, 13, 183, 26, "percent");
    ExpectBox(g.tickBox, 17, 35, 183, 41, "ticks");
    // The scale spans the full client width, ignoring the margin, and starts 2 below the ticks: 41
    // + 2 = 43.
    ExpectBox(g.scaleBox, 0, 43, 200, 56, "scale");
}

TEST(GaugeLayout, CaptionComesFirstAndMovesTheBarDown)
{
    const GaugeLayout g = ComputeGaugeLayout({0, 0, 200, 60}, kCw, kCh, 0, true);
    ExpectBox(g.captionBox, 17, 4, 183, 17, "caption");
    // 56 - 21 - 8 - 17 = 10
    EXPECT_EQ(g.barHeight, 10);
    // The caption reserves 21 of the height but moves the bar by only 17, from 4 to 21.
    ExpectBox(g.bar, 17, 21, 183, 31, "bar");
    // (10 - 13) / 2 truncates toward zero: -1
    EXPECT_EQ(g.percentBox.top, 20);
    // The ticks end at 31 + 6 = 37.
    EXPECT_EQ(g.scaleBox.top, 37 + 2);
}

struct StepCase {
    unsigned style;
    int step;
    bool ticks, scale, percent;
};

class GaugeStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(GaugeStepTest, StyleBitsChooseStepAndParts)
{
    const StepCase& c = GetParam();
    const GaugeLayout g = ComputeGaugeLayout({0, 0, 300, 80}, kCw, kCh, c.style, false);
    EXPECT_EQ(g.step, c.step);
    EXPECT_EQ(g.intervals, 100 / c.step);
    EXPECT_EQ(g.ticks, c.ticks);
    EXPECT_EQ(g.scale, c.scale);
    EXPECT_EQ(g.percent, c.percent);
}

// A step bit (1, 2 or 4) brings ticks alone, and the finest step wins. Bits 8 and 16 add scale and
// percent at step 50 unless a step bit is also set: 0x0019 is 1 + 8 + 16, so step 10 with all
// parts.
INSTANTIATE_TEST_SUITE_P(
    Styles, GaugeStepTest,
    ::testing::Values(StepCase{0x0001, 10, true, false, false},
                      StepCase{0x0002, 25, true, false, false},
                      StepCase{0x0003, 10, true, false, false},  // 10 wins over 25
                      StepCase{0x0004, 50, true, false, false},
                      StepCase{0x0006, 25, true, false, false},
                      StepCase{0x0008, 50, false, true, false},  // numbers 0, 50, 100, no ticks
                      StepCase{0x0010, 50, false, false, true},
                      StepCase{0x0018, 50, false, true, true},
                      StepCase{0x0019, 10, true, true, true},
                      StepCase{0x0020, 50, true, true, true}));  // unknown bits: all parts

TEST(GaugeLayout, ScaleWithoutTicksSitsHalfAGapBelowTheBar)
{
    const GaugeLayout g = ComputeGaugeLayout({0, 0, 200, 60}, kCw, kCh, 0x0018, false);
    EXPECT_EQ(g.tickBox.top, g.tickBox.bottom);
    EXPECT_EQ(g.scaleBox.top, g.bar.bottom + kGap / 2);
    EXPECT_EQ(g.barHeight, 56 - 17);
}

TEST(GaugeLayout, MarginDropsWhenItWouldTakeAQuarterOfTheWidth)
{
    // 5 * 7 / 2 = 17 is not smaller than 68 / 4 = 17.
    EXPECT_EQ(ComputeGaugeLayout({0, 0, 68, 60}, kCw, kCh, 0x0008, false).margin, 0);
    // 72 / 4 = 18, and 17 is smaller, so the margin stays.
    EXPECT_EQ(ComputeGaugeLayout({0, 0, 72, 60}, kCw, kCh, 0x0008, false).margin, 17);
    // Without numbers there is never a margin.
    EXPECT_EQ(ComputeGaugeLayout({0, 0, 400, 60}, kCw, kCh, 0x0001, false).margin, 0);
}

TEST(GaugeLayout, ReservationsThatDoNotFitAreSkipped)
{
    // H = 20: the bar starts at 16; caption (21) and scale (17) do not fit,
    // the ticks (6 + 2) do.
    GaugeLayout g = ComputeGaugeLayout({0, 0, 200, 20}, kCw, kCh, 0x0009, true);
    EXPECT_EQ(g.barHeight, 8);
    ExpectBox(g.captionBox, 17, 4, 183, 17, "caption");
    EXPECT_EQ(g.bar.top, 21);  // below the caption all the same, clipped
    // The scale was not reserved, yet it still gets its place below the ticks, at 21 + 8 + 6 + 2 =
    // 37, outside the client height of 20.
    EXPECT_EQ(g.scaleBox.top, g.tickBox.bottom + 2);

    // Nothing fits at all.
    g = ComputeGaugeLayout({0, 0, 200, 5}, kCw, kCh, 0, false);
    EXPECT_EQ(g.barHeight, 1);
}

TEST(GaugeLayout, ClientOffsetIsHonoured)
{
    const GaugeLayout g = ComputeGaugeLayout({10, 20, 210, 80}, kCw, kCh, 0, false);
    // The offset is added to both corners: 10 + 17 = 27, 20 + 4 = 24, 210 - 17 = 193, 24 + 31 =
    // 55.
    ExpectBox(g.bar, 27, 24, 193, 55, "bar");
    ExpectBox(g.scaleBox, 10, 63, 210, 76, "scale");
}

}  // namespace
