// The date control's keyboard table, box choice, accepted dates and texts.
#include <gtest/gtest.h>

#include <string>

#include "dates/gshedkeys.h"

namespace {

using namespace dates;

// Takes day, month, year, while the record is initialised with the year first. The casts are
// needed because braces refuse narrowing from int. Nothing is checked, so impossible dates such as
// 32.1.2020 or day -5 can be built for the rejection tests.
DATEREC D(int day, int month, int year)
{
    return DATEREC{static_cast<short>(year), static_cast<signed char>(day), static_cast<signed char>(month)};
}

// Prints the fields as plain numbers without padding or validation, so a failed comparison shows
// the exact date, even an impossible one.
std::string Show(const DATEREC& d)
{
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

TEST(GshedKeys, DateKeys)
{
    const DATEREC today = D(18, 6, 2020);
    const struct { unsigned key; DATEREC from; const char* to; bool changed, beep; } cases[] = {
        {kKeyPageUp, D(5, 3, 2020), "5.4.2020", true, false},
        {kKeyPageUp, D(5, 12, 2019), "5.1.2020", true, false},
        {kKeyPageUp, D(5, 12, 2099), "5.12.2099", true, true},   // the window's end, still a new page
        {kKeyPageUp, D(5, 12, 2020), "5.1.2021", true, false},
        {kKeyPageUp, D(31, 1, 2020), "29.2.2020", true, false},  // limited to the month
        {kKeyPageUp, D(31, 1, 2019), "28.2.2019", true, false},
        {kKeyPageUp, D(31, 3, 2020), "30.4.2020", true, false},
        {kKeyPageDown, D(5, 3, 2020), "5.2.2020", true, false},
        {kKeyPageDown, D(5, 1, 2020), "5.12.2019", true, false},
        {kKeyPageDown, D(5, 1, 1920), "5.1.1920", true, true},
        {kKeyPageDown, D(31, 3, 2020), "29.2.2020", true, false},
        {kKeyEnd, D(5, 3, 2020), "5.3.2019", true, false},
        {kKeyEnd, D(29, 2, 2020), "28.2.2019", true, false},
        {kKeyEnd, D(5, 3, 1920), "5.3.1920", false, true},
        {kKeyHome, D(5, 3, 2019), "5.3.2020", true, false},
        {kKeyHome, D(29, 2, 2016), "28.2.2017", true, false},
        {kKeyHome, D(5, 3, 2099), "5.3.2099", false, true},
        {kKeyHome, D(5, 3, 2020), "5.3.2021", true, false},
        {kKeyLeft, D(5, 3, 2020), "4.3.2020", false, false},
        {kKeyLeft, D(1, 3, 2020), "29.2.2020", true, false},
        {kKeyLeft, D(1, 1, 1920), "31.12.1919", true, false},  // the day keys are not bounded
        {kKeyRight, D(5, 3, 2020), "6.3.2020", false, false},
        {kKeyRight, D(31, 12, 2020), "1.1.2021", true, false},
        {kKeyRight, D(31, 12, 2099), "1.1.2100", true, false},
        {kKeyUp, D(8, 3, 2020), "1.3.2020", false, false},
        {kKeyUp, D(7, 3, 2020), "29.2.2020", true, false},
        {kKeyDown, D(24, 3, 2020), "31.3.2020", false, false},
        {kKeyDown, D(25, 3, 2020), "1.4.2020", true, false},
        {kKeyT, D(5, 3, 2000), "18.6.2020", true, false},
        {kKeyT, D(18, 6, 2020), "18.6.2020", true, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.key) + " on " + Show(k.from));
        DATEREC d = k.from;
        const KeyStep step = StepByKey(&d, k.key, today);
        EXPECT_EQ(step.action, KeyAction::Moved);
        EXPECT_EQ(Show(d), k.to);
        EXPECT_EQ(step.changed, k.changed);
        EXPECT_EQ(step.beep, k.beep);
    }
}

// These keys leave the date as it is and report their effect in the action alone. The month and
// year box keys merely ask for the focus.
TEST(GshedKeys, OtherKeys)
{
    const struct { unsigned key; KeyAction action; } cases[] = {
        {kKeySpace, KeyAction::Chosen}, {kKeyJ, KeyAction::FocusYearBox}, {kKeyM, KeyAction::FocusMonthBox},
        {0x41, KeyAction::Ignored},     {0x0D, KeyAction::Ignored},        {0x2E, KeyAction::Ignored},
        {0x6A, KeyAction::Ignored},     {0x74, KeyAction::Ignored},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.key);
        DATEREC d = D(5, 3, 2020);
        // Today differs from the start date here, so a key wrongly taken for T would show as a
        // moved date.
        const KeyStep step = StepByKey(&d, k.key, D(1, 1, 2000));
        EXPECT_EQ(step.action, k.action);
        EXPECT_FALSE(step.changed);
        EXPECT_FALSE(step.beep);
        EXPECT_EQ(Show(d), "5.3.2020");
    }
}

TEST(GshedKeys, BoxChoice)
{
    const struct { DATEREC from; int month, year; const char* to; } cases[] = {
        {D(5, 3, 2020), 0, 0, "5.1.1920"},
        {D(5, 3, 2020), 11, 100, "5.12.2020"},
        {D(31, 1, 2020), 1, 100, "29.2.2020"},
        {D(29, 2, 2020), 1, 99, "28.2.2019"},
        // A year box without a selection keeps the date's year, never 1919.
        {D(1, 1, 2021), 4, -1, "1.5.2021"},
        {D(31, 12, 1919), 1, -1, "28.2.1919"},
        {D(5, 3, 2020), -1, 50, "5.3.1970"},
        {D(5, 3, 2020), 12, 180, "5.3.2020"},
        {D(5, 3, 2020), 11, 179, "5.12.2099"},
        {D(5, 3, 2020), -1, 101, "5.3.2021"},
        {D(1, 1, 2100), 4, -1, "1.5.2100"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(Show(k.from));
        DATEREC d = k.from;
        ChooseFromBoxes(&d, k.month, k.year);
        EXPECT_EQ(Show(d), k.to);
    }
}

TEST(GshedKeys, AcceptedDates)
{
    const struct { DATEREC d; bool ok; } cases[] = {
        {D(31, 1, 2020), true},  {D(29, 2, 2020), true},  {D(1, 1, 1920), true},  {D(31, 12, 2020), true},
        {D(29, 2, 2019), false}, {D(32, 1, 2020), false}, {D(0, 1, 2020), false}, {D(1, 13, 2020), false},
        {D(1, 0, 2020), false},  {D(1, 1, 1919), false},  {D(1, 1, 2100), false}, {D(31, 4, 2020), false},
        {D(-5, 1, 2020), false}, {D(0, 0, 0), false},
        {D(1, 1, 2021), true},   {D(29, 2, 2024), true},  {D(31, 12, 2099), true}, {D(29, 2, 2100), false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(Show(k.d));
        EXPECT_EQ(IsControlDate(k.d), k.ok);
    }
}

TEST(GshedKeys, Texts)
{
    char text[32];
    // The result counts the characters written, without the terminator. Day and month are padded
    // with a blank to two places, which keeps the full text at ten characters.
    EXPECT_EQ(FormatDateText(D(5, 3, 2020), text, sizeof text), 10);
    EXPECT_STREQ(text, " 5. 3.2020");
    EXPECT_EQ(FormatDateText(D(24, 12, 1999), text, sizeof text), 10);
    EXPECT_STREQ(text, "24.12.1999");
    // Six bytes hold five characters and the terminator, so the text is cut after the month and
    // the result is the shortened length.
    EXPECT_EQ(FormatDateText(D(5, 3, 2020), text, 6), 5);
    EXPECT_STREQ(text, " 5. 3");
    // Seventeen is four blanks, a two-letter German weekday, one blank and the ten characters of
    // the date. 5.3.2020 was a Thursday, "Do".
    EXPECT_EQ(FormatHeaderText(D(5, 3, 2020), text, sizeof text), 17);
    EXPECT_STREQ(text, "    Do  5. 3.2020");
    EXPECT_EQ(FormatHeaderText(D(24, 12, 2020), text, sizeof text), 17);
    EXPECT_STREQ(text, "    Do 24.12.2020");
    // The header also formats a date that IsControlDate refuses; the day keys can step to this one
    // from 31.12.2020.
    EXPECT_EQ(FormatHeaderText(D(1, 1, 2021), text, sizeof text), 17);
    EXPECT_STREQ(text, "    Fr  1. 1.2021");
    // Exactly two characters are compared, so the test does not depend on a terminator after them.
    EXPECT_EQ(std::string(DayText(1), 2), " 1");
    EXPECT_EQ(std::string(DayText(9), 2), " 9");
    EXPECT_EQ(std::string(DayText(10), 2), "10");
    EXPECT_EQ(std::string(DayText(31), 2), "31");
    // Numbers outside 1 to 31 give two blanks, so the text keeps its width.
    EXPECT_EQ(std::string(DayText(0), 2), "  ");
    EXPECT_EQ(std::string(DayText(32), 2), "  ");
}

}  // namespace
