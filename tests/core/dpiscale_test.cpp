/*
 * Checks the DPI arithmetic with three value-parameterised tables, each built from a case struct,
 * a fixture, one test body and a list of rows. Lengths scale by dpi/96 and round to whole pixels,
 * pictures grow only by whole factors, and the last table cuts such a factor down to the room
 * there is. The body runs once per row, so a new case needs only a new row.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/dpiscale.h"

namespace {

struct LengthCase {
    int length;
    int dpi;
    int scaled;
};

class ScaleLengthTest : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ScaleLengthTest, RoundsToWholePixels)
{
    const LengthCase& c = GetParam();
    EXPECT_EQ(ScaleLength(c.length, c.dpi), c.scaled);
}

// The INT_MAX and INT_MIN rows at 192 DPI would double past the range of int; the result must stop
// at the limit and not wrap.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaleLengthTest,
    ::testing::Values(
        LengthCase{0, 96, 0}, LengthCase{1, 96, 1}, LengthCase{13, 96, 13},
        LengthCase{-7, 96, -7},
        LengthCase{1, 120, 1},     // 1.25 rounds down
        LengthCase{2, 120, 3},     // 2.5 rounds up
        LengthCase{1, 144, 2},     // a 1-pixel line becomes 2, never 1.5
        LengthCase{2, 144, 3}, LengthCase{3, 144, 5}, LengthCase{10, 144, 15},
        LengthCase{-1, 144, -2},   // offsets round away from zero too
        LengthCase{1, 192, 2}, LengthCase{4, 192, 8}, LengthCase{-3, 192, -6},
        LengthCase{1, 288, 3}, LengthCase{1, 97, 1},
        LengthCase{5, 72, 5},      // below 96 nothing shrinks
        LengthCase{5, 0, 5}, LengthCase{5, -200, 5},
        LengthCase{1, 100000, 16},  // an absurd DPI is capped at 16x
        LengthCase{INT_MAX, 192, INT_MAX}, LengthCase{INT_MIN, 192, INT_MIN},
        LengthCase{INT_MAX, 96, INT_MAX}));

struct FactorCase {
    int dpi;
    int factor;
};

class PictureFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(PictureFactorTest, WholeMultiples)
{
    EXPECT_EQ(PictureFactor(GetParam().dpi), GetParam().factor);
}

// Factors do not round as lengths do: 144 DPI is 1.5 and already gives 2, but 240 is 2.5 and still
// gives 2. The next step waits for the full multiple, so 287 gives 2 and 288 gives 3.
INSTANTIATE_TEST_SUITE_P(
    Table, PictureFactorTest,
    ::testing::Values(FactorCase{0, 1}, FactorCase{72, 1}, FactorCase{96, 1},
                      FactorCase{120, 1}, FactorCase{143, 1}, FactorCase{144, 2},
                      FactorCase{192, 2}, FactorCase{240, 2}, FactorCase{287, 2},
                      FactorCase{288, 3}, FactorCase{384, 4}, FactorCase{100000, 16}));

struct FitCase {
    int factor, size, room;
    int fitted;
};

class FittingFactorTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FittingFactorTest, LargestThatFits)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(FittingFactor(c.factor, c.size, c.room), c.fitted);
}

// For factor 3, size 13 and room 30, 39 is too wide and 26 fits, hence 2. In the last row twice
// the size exceeds int, so a wrapped product would seem to fit.
INSTANTIATE_TEST_SUITE_P(
    Table, FittingFactorTest,
    ::testing::Values(FitCase{2, 13, 30, 2}, FitCase{2, 13, 26, 2},  // exactly fits
                      FitCase{2, 13, 25, 1},                         // one pixel short
                      FitCase{2, 26, 30, 1},                         // supplied at 2x
                      FitCase{3, 13, 30, 2}, FitCase{3, 13, 39, 3},
                      FitCase{2, 13, 5, 1},                          // never below 1
                      FitCase{1, 13, 100, 1}, FitCase{0, 13, 100, 1},
                      FitCase{2, 0, 0, 2},                           // no picture: no limit
                      FitCase{16, 2147483647, 2147483647, 1}));

}  // namespace
