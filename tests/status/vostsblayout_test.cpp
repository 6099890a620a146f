#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/muldiv.h"
#include "status/vostsblayout.h"

namespace {

struct Words {
    int base, maximum;
};

struct Expected {
    int width, x;
};

std::vector<StatusField> Lay(int barWidth, int bw, std::initializer_list<Words> words)
{
    std::vector<StatusField> f;
    for (const Words& w : words)
        f.push_back({w.base, w.maximum, -7, -7});
    LayOutStatusFields(barWidth, bw, f.data(), f.size());
    return f;
}

void ExpectFields(const std::vector<StatusField>& f, std::initializer_list<Expected> expected)
{
    ASSERT_EQ(f.size(), expected.size());
    size_t i = 0;
    for (const Expected& e : expected) {
        EXPECT_EQ(f[i].width, e.width) << "width of field " << i;
        EXPECT_EQ(f[i].x, e.x) << "x of field " << i;
        ++i;
    }
}

TEST(StatusLayout, HelpAndClockFieldsOfTheAutomaticBar)
{
    // A bar of 398 client pixels: 390 - 52 - 92 = 246 free, all to the
    // help field.
    ExpectFields(Lay(398, 1, {{50, 1000}, {90, 90}}), {{296, 4}, {90, 302}});
    // Narrower and wider: only the help field changes; it stops at 1000.
    ExpectFields(Lay(250, 1, {{50, 1000}, {90, 90}}), {{148, 4}, {90, 154}});
    ExpectFields(Lay(2000, 1, {{50, 1000}, {90, 90}}), {{1000, 4}, {90, 1006}});
    // Exactly enough room for the maximum.
    ExpectFields(Lay(1102, 1, {{50, 1000}, {90, 90}}), {{1000, 4}, {90, 1006}});
    ExpectFields(Lay(1101, 1, {{50, 1000}, {90, 90}}), {{999, 4}, {90, 1005}});
}

TEST(StatusLayout, StretchFieldsShareInProportionToTheirRanges)
{
    // 200 free after the bases: 8 + 12 + 12 = 32, 232 wide.
    ExpectFields(Lay(232, 1, {{10, 110}, {10, 310}}), {{60, 4}, {160, 66}});
    // 1000 free: both reach their maxima exactly.
    ExpectFields(Lay(1032, 1, {{10, 110}, {10, 310}}), {{110, 4}, {310, 116}});
    // Shares round to the nearest pixel: 1 free over ranges 1 and 1 gives
    // each half a pixel, rounded up, one more than there is.
    ExpectFields(Lay(8 + 6 + 1, 1, {{1, 2}, {1, 2}}), {{2, 4}, {2, 8}});
    // Wider borders count twice per field and eight times for the bar.
    ExpectFields(Lay(16 + 12 + 200, 2, {{2, 102}, {2, 302}}), {{52, 8}, {152, 64}});
}

TEST(StatusLayout, StretchFieldWithoutBasePaysItsBordersFromTheShare)
{
    // 100 free; the base-0 field grows by 100 and then pays 2 border pixels,
    // so the fill field finds nothing left.
    ExpectFields(Lay(8 + 22 + 100, 1, {{0, 200}, {20, 0}}), {{100, 4}, {20, 106}});
    // With room beyond the maximum the rest goes to the fill field.
    ExpectFields(Lay(8 + 22 + 100, 1, {{0, 50}, {20, 0}}), {{50, 4}, {68, 56}});
}

TEST(StatusLayout, FillFieldsTakeEqualSharesAndLeaveTheRemainder)
{
    // One fill field between fixed ones takes all that remains.
    ExpectFields(Lay(300, 1, {{40, 40}, {30, 0}, {60, 60}}),
                 {{40, 4}, {186, 46}, {60, 234}});
    // Two fill fields: 101 free, 50 each, one pixel left at the right.
    ExpectFields(Lay(8 + 22 + 22 + 101, 1, {{20, 0}, {20, 0}}), {{70, 4}, {70, 76}});
    // Three fill fields, 200 free: 66 each, 2 pixels left.
    ExpectFields(Lay(8 + 3 * 12 + 200, 1, {{10, 0}, {10, 0}, {10, 0}}), {{76, 4}, {76, 82}, {76, 160}});
}

TEST(StatusLayout, NoFreeWidthKeepsTheBases)
{
    // Exactly no room: bases only, fields end at the bar's right edge area.
    ExpectFields(Lay(8 + 52 + 92, 1, {{50, 1000}, {90, 90}}), {{50, 4}, {90, 56}});
    // Too narrow: bases only, the last field runs past the right edge.
    ExpectFields(Lay(100, 1, {{50, 1000}, {90, 0}}), {{50, 4}, {90, 56}});
    // A bar narrower than its own borders.
    ExpectFields(Lay(0, 1, {{30, 0}}), {{30, 4}});
}

TEST(StatusLayout, FieldWithBaseAndMaximumZeroStaysEmpty)
{
    // Not a fill field: the single fill field gets all 100 free pixels; the
    // empty field still takes the gap of its two border lines.
    ExpectFields(Lay(8 + 22 + 100, 1, {{0, 0}, {20, 0}}), {{0, 4}, {120, 6}});
    // Alone in a bar it stays 0 wide however wide the bar is.
    ExpectFields(Lay(500, 1, {{0, 0}}), {{0, 4}});
}

TEST(StatusLayout, NegativeBaseAndExtremeWords)
{
    // A negative base is a stretch field below a maximum of 0: it adds to
    // the free width, grows back to 0, and the fill field takes the rest.
    ExpectFields(Lay(100, 1, {{-10, 0}, {20, 0}}), {{0, 4}, {88, 6}});
    // Ranges beyond 32 bits do not overflow.
    ExpectFields(Lay(1000, 1, {{INT_MIN + 1, INT_MAX}}), {{990, 4}});
    ExpectFields(Lay(INT_MAX, 1, {{1, INT_MAX}, {1, INT_MAX}}),
                 {{1073741818, 4}, {1073741818, 1073741824}});
    // Nothing to lay out.
    LayOutStatusFields(100, 1, nullptr, 3);
}

TEST(MulDivRound, RoundsLikeThePlatform)
{
    static_assert(MulDivRound(100, 200, 400) == 50, "");
    EXPECT_EQ(MulDivRound(1, 3, 2), 2);
    EXPECT_EQ(MulDivRound(-1, 3, 2), -2);
    EXPECT_EQ(MulDivRound(1, 1, 3), 0);
    EXPECT_EQ(MulDivRound(2, 1, 3), 1);
    EXPECT_EQ(MulDivRound(5, 7, -2), -18);
    EXPECT_EQ(MulDivRound(5, 7, 0), -1);
    EXPECT_EQ(MulDivRound(INT_MAX, 2, 1), -1);
}

}  // namespace
