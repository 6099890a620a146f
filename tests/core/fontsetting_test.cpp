/*
 * Feeds font settings of the form face, size, weight to ParseFontSetting and checks the three
 * parts, then checks the number reader DecimalValue by itself. Each FontCase row is one run of the
 * parameterised test, so another format rule takes one more row. The rows keep apart a missing
 * part, which gives 8 points or weight 500, and a part without digits, which gives 0.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/fontsetting.h"

namespace {

struct FontCase {
    const char* value;
    const char* face;
    int points;
    int weight;
};

class FontSettingTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontSettingTest, SplitsFaceSizeAndWeight)
{
    const FontCase& c = GetParam();
    const FontSetting s = ParseFontSetting(c.value);
    // STREQ compares the characters; EXPECT_EQ would compare two addresses.
    EXPECT_STREQ(s.face, c.face);
    EXPECT_EQ(s.points, c.points);
    EXPECT_EQ(s.weight, c.weight);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FontSettingTest,
    ::testing::Values(
        FontCase{"Modern,8,500", "Modern", 8, 500},
        FontCase{"Arial", "Arial", 8, 500},                    // face only
        FontCase{"Arial,10", "Arial", 10, 500},                // no weight
        FontCase{"Arial,10,700", "Arial", 10, 700},
        FontCase{"", "", 8, 500},                              // present but empty
        FontCase{",12", "", 12, 500},
        FontCase{"Times New Roman,  12 pt, 400", "Times New Roman", 12, 400},
        FontCase{"Arial,x,bold", "Arial", 0, 0},               // no digits give 0
        FontCase{"Arial,-3,+600", "Arial", -3, 600},
        FontCase{"Arial,9,", "Arial", 9, 0},                   // weight 0: the mapper's default
        FontCase{"A,1,2,3", "A", 1, 2},                        // weight text "2,3"
        FontCase{"A,99999999999,1", "A", INT_MAX, 1}));        // saturates, no overflow

TEST(FontSetting, OnlyTheFirst29CharactersCount)
{
    // 29 characters of face name push the comma out of the value.
    const std::string face29(29, 'F');
    // X is the 30th character and the comma the 31st, so no comma is left and both numbers take
    // their defaults.
    FontSetting s = ParseFontSetting(face29 + "X,12,700");
    EXPECT_EQ(std::string(s.face), face29);
    EXPECT_EQ(s.points, 8);
    EXPECT_EQ(s.weight, 500);

    // A size cut in the middle: "Arial,12,7" + "00" beyond the 29th character.
    const std::string longFace(20, 'a');
    s = ParseFontSetting(longFace + ",12,7000000");  // 20 + 1 + 2 + 1 + 5 = 29
    EXPECT_EQ(s.points, 12);
    EXPECT_EQ(s.weight, 70000);
}

TEST(FontSetting, DecimalValueReadsLikeAtoi)
{
    EXPECT_EQ(DecimalValue("  42abc"), 42);
    EXPECT_EQ(DecimalValue("\t-7"), -7);
    EXPECT_EQ(DecimalValue("+"), 0);
    EXPECT_EQ(DecimalValue(""), 0);
    // A blank after the sign ends the number before its first digit.
    EXPECT_EQ(DecimalValue("- 5"), 0);
    EXPECT_EQ(DecimalValue("2147483647"), INT_MAX);
    // The lowest value has no positive counterpart in an int, so it must be reached without
    // negating INT_MAX + 1.
    EXPECT_EQ(DecimalValue("-2147483648"), INT_MIN);
    EXPECT_EQ(DecimalValue("-99999999999999999999"), INT_MIN);
}

}  // namespace
