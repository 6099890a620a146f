/*
 * Checks how accessible::SpeakCaption turns a caption with & marks into plain text plus a mnemonic
 * character. The table of cases runs through one parameterized test with a roomy buffer, while the
 * separate test covers short buffers, counted input and null.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/accessibletext.h"

namespace {

struct SpokenCase {
    const char* caption;
    bool mnemonics;
    const char* spoken;
    // 0 means that no mnemonic is expected.
    char mnemonic;
};

class SpeakCaptionTest : public ::testing::TestWithParam<SpokenCase> {};

TEST_P(SpeakCaptionTest, TakesOutMarksAndFindsTheMnemonic)
{
    const SpokenCase& c = GetParam();
    char out[64];
    const accessible::SpokenText s = accessible::SpeakCaption(c.caption, std::strlen(c.caption), c.mnemonics, out,
                                                              sizeof out);
    EXPECT_STREQ(out, c.spoken);
    EXPECT_EQ(s.length, std::strlen(c.spoken));
    EXPECT_EQ(s.mnemonic, c.mnemonic);
}

// Marks are read left to right: in "&&&x" the first two give a literal & and the third marks x.
// With several marks the first wins, so "a&b&c" gives 'b'. CR and LF each become a space, and a
// marked line break gives no mnemonic.
INSTANTIATE_TEST_SUITE_P(
    Captions, SpeakCaptionTest,
    ::testing::Values(SpokenCase{"&Speichern", true, "Speichern", 'S'},
                      SpokenCase{"Spei&chern", true, "Speichern", 'c'},
                      SpokenCase{"A&&B", true, "A&B", 0},
                      SpokenCase{"a&b&c", true, "abc", 'b'},
                      SpokenCase{"&&&x", true, "&x", 'x'},
                      SpokenCase{"Ende&", true, "Ende", 0},
                      SpokenCase{"&", true, "", 0},
                      SpokenCase{"Ein\nAus", true, "Ein Aus", 0},
                      SpokenCase{"Ein\r\nAus", false, "Ein  Aus", 0},
                      SpokenCase{"&\nx", true, " x", 0},
                      SpokenCase{"&\xC4nderung", true, "\xC4nderung", '\xC4'},
                      SpokenCase{"Q&A", false, "Q&A", 0},
                      SpokenCase{"", true, "", 0}));

TEST(SpeakCaption, CutsToTheBufferAndStopsAtZeroOrCount)
{
    // Room for four characters and the terminator, so "Speichern" is cut to "Spei" and the length
    // is 4, not 9.
    char out[5];
    accessible::SpokenText s = accessible::SpeakCaption("&Speichern", 10, true, out, sizeof out);
    EXPECT_STREQ(out, "Spei");
    EXPECT_EQ(s.length, 4u);
    EXPECT_EQ(s.mnemonic, 'S');
    // The array has no terminator at its end; the zero at index 2 must stop the reading before the
    // count of 4 does.
    const char text[] = {'A', 'B', 0, 'C'};
    s = accessible::SpeakCaption(text, sizeof text, true, out, sizeof out);
    EXPECT_STREQ(out, "AB");
    s = accessible::SpeakCaption("ABCD", 2, true, out, sizeof out);
    EXPECT_STREQ(out, "AB");
    // A mark at the end of the counted part has nothing behind it.
    s = accessible::SpeakCaption("A&B", 2, true, out, sizeof out);
    EXPECT_STREQ(out, "A");
    EXPECT_EQ(s.mnemonic, 0);
    s = accessible::SpeakCaption(nullptr, 3, true, out, sizeof out);
    EXPECT_STREQ(out, "");
    // The null caption left a zero here, so without this the check below would pass even if
    // nothing were written.
    out[0] = 'x';
    s = accessible::SpeakCaption("AB", 2, true, out, 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(s.length, 0u);
}

}  // namespace
