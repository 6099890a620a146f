// Date lists: the entry grammar, invalid dates, the holiday table.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "dates/holidays.h"
#include "support/daterecords.h"

namespace {

using dates::HolidayTable;
using dates::ParseDateList;
using dates::ParsePeriod;

// The all-zero record stands for a date that is absent or was cleared as invalid.
constexpr DATEREC kNone{};

using testbed::D;

// The dash needs all three fields to be zero. A partly filled record, such as the day 0, month 5
// read from "Ostern, 1.5", is printed in full and cannot pass for an empty one.
std::string Show(const DATEREC& d)
{
    if (d.year == 0 && d.day == 0 && d.month == 0)
        return "-";
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

std::string Show(const DATEPERIOD& p) { return Show(p.from) + " .. " + Show(p.to); }

// Each slot gets its own brackets, even an empty one, which prints as "[- .. -]". Comparing two
// such strings therefore checks the number of slots used as well as their dates.
std::string Show(const std::vector<DATEPERIOD>& list)
{
    std::string s;
    for (const DATEPERIOD& p : list)
        s += "[" + Show(p) + "] ";
    return s;
}

// The text in a heap block of exactly its size, so that reading past its
// terminator shows under the address sanitizer.
std::vector<DATEPERIOD> Parse(const std::string& text, int capacity = 40)
{
    std::unique_ptr<char[]> copy(new char[text.size() + 1]);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    std::vector<DATEPERIOD> table(capacity);
    // The result is the number of slots used, cleared ones included. Cutting the table to it lets
    // callers check the count through the vector's size.
    const int used = ParseDateList(copy.get(), table.data(), capacity);
    EXPECT_EQ(std::string(copy.get()), text) << "the text is only read";
    table.resize(used);
    return table;
}

struct ListCase {
    const char* text;
    std::vector<DATEPERIOD> entries;  // one per slot used
};

TEST(DateList, Grammar)
{
    const ListCase cases[] = {
        {"1.1, 1.5, 3.10, 25.12-26.12",
         {{D(1, 1), kNone}, {D(1, 5), kNone}, {D(3, 10), kNone}, {D(25, 12), D(26, 12)}}},
        {"25.12 - 26.12", {{D(25, 12), D(26, 12)}}},
        {"  1 . 1 ,2.2", {{D(1, 1), kNone}, {D(2, 2), kNone}}},
        {"+3.+10", {{D(3, 10), kNone}}},
        {"24.12.2019", {{D(24, 12, 2019), kNone}}},
        {"24.12.2019-6.1.2020", {{D(24, 12, 2019), D(6, 1, 2020)}}},
        {"24.12-6.1.2020", {{D(24, 12), D(6, 1, 2020)}}},
        {"1.1.20", {{D(1, 1, 1920), kNone}}},
        {"31.12.2020", {{D(31, 12, 2020), kNone}}},
        {"29.2.2020", {{D(29, 2, 2020), kNone}}},
        {"29.2", {{D(29, 2), kNone}}},
        // the years after 2020, to the window's end
        {"1.1.2021", {{D(1, 1, 2021), kNone}}},
        {"24.12.2020-6.1.2021", {{D(24, 12, 2020), D(6, 1, 2021)}}},
        {"29.2.2024", {{D(29, 2, 2024), kNone}}},
        {"31.12.2099", {{D(31, 12, 2099), kNone}}},
        {"1.1.21", {{D(1, 1, 1921), kNone}}},     // two digits: always 19xx
        {"30.12.2099-1.1.2100", {{D(30, 12, 2099), kNone}}},
        {"29.2.2100", {{kNone, kNone}}},
        {"31.4", {{D(31, 4), kNone}}},       // the day after 30 April
        // invalid dates are cleared and still use their slot
        {"24.12.19", {{kNone, kNone}}},       // 1919
        {"1.1.0", {{kNone, kNone}}},          // 1900
        {"1.1.2100", {{kNone, kNone}}},
        {"29.2.2019", {{kNone, kNone}}},
        {"31.4.2020", {{kNone, kNone}}},
        {"1.13.2000", {{kNone, kNone}}},
        {"1.13", {{kNone, kNone}}},
        {"1.0", {{kNone, kNone}}},
        {"300.1", {{kNone, kNone}}},          // a day the record cannot hold
        {"1.13, 2.2", {{kNone, kNone}, {D(2, 2), kNone}}},
        // an invalid first date: the text after "-" is the next entry
        {"1.13-5.1", {{kNone, kNone}, {D(5, 1), kNone}}},
        {"30.2.2019-3.3.2019, 4.4", {{kNone, kNone}, {D(3, 3, 2019), kNone}, {D(4, 4), kNone}}},
        // an invalid second date leaves a single day
        {"24.12-32.12.2020", {{D(24, 12), kNone}}},
        {"1.1-31.2.2000, 5.5", {{D(1, 1), kNone}, {D(5, 5), kNone}}},
        {"1.1-1.13", {{D(1, 1), kNone}}},
        // three or more dates: the dates after the second are skipped up to the next ","
        {"1.1-5.1-10.1, 3.10", {{D(1, 1), D(5, 1)}, {D(3, 10), kNone}}},
        {"1.1-5.1-10.1-12.1", {{D(1, 1), D(5, 1)}}},
        {"1.1-5.1-, 2.2", {{D(1, 1), D(5, 1)}, {D(2, 2), kNone}}},
        {"1.1-5.1-", {{D(1, 1), D(5, 1)}}},
        // text that is no date is read by the same rules
        {"1.1, Ostern, 1.5", {{D(1, 1), kNone}, {D(0, 5), kNone}}},
        {"1.1, Ostern", {{D(1, 1), kNone}, {kNone, kNone}}},
        {"Ostern", {{kNone, kNone}}},
        {"", {{kNone, kNone}}},
        {"1.1,", {{D(1, 1), kNone}, {kNone, kNone}}},
        {"1.1-", {{D(1, 1), kNone}}},
        {"1.1-x", {{D(1, 1), kNone}}},
        {"1.1-5.1, ", {{D(1, 1), D(5, 1)}, {kNone, kNone}}},
        {"1.1-5", {{D(1, 1), kNone}}},
        {"1.1-5, 3.4", {{D(1, 1), D(5, 4)}}},  // the day of the second date runs to the next "."
        {".", {{kNone, kNone}}},
        {"1.", {{kNone, kNone}}},
        {"1.1.", {{kNone, kNone}}},           // year 0 counts as 1900
        {",,,", {{kNone, kNone}}},
        {"-", {{kNone, kNone}}},
        {"-.-", {{kNone, kNone}, {kNone, kNone}}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        const std::vector<DATEPERIOD> got = Parse(c.text);
        EXPECT_EQ(Show(got), Show(c.entries));
    }
}

// The returned pointer is where the next call must start, just past the comma. "1.1," is four
// characters, so the second entry starts at offset 4 with its leading blank; its thirteen
// characters lead to offset 17.
TEST(DateList, ParsePeriodReturnsTheStartOfTheNextEntry)
{
    const char text[] = "1.1, 25.12-26.12,3.10";
    DATEPERIOD e{};
    const char* next = ParsePeriod(text, &e);
    EXPECT_EQ(next, text + 4);
    next = ParsePeriod(next, &e);
    EXPECT_EQ(next, text + 17);
    EXPECT_EQ(Show(e), Show(DATEPERIOD{D(25, 12), D(26, 12)}));
    // Null says that no entry follows, not that this one failed: the entry is still filled, as the
    // next check shows. A loop over a list must use the entry before it tests the pointer.
    EXPECT_EQ(ParsePeriod(next, &e), nullptr);
    EXPECT_EQ(Show(e.from), Show(D(3, 10)));
    // A null text or a null entry also ends the walk.
    EXPECT_EQ(ParsePeriod(nullptr, &e), nullptr);
    EXPECT_EQ(ParsePeriod(text, nullptr), nullptr);
}

// The entry under test sits between two guard slots. Filling all three with a known byte reveals a
// write outside the middle one, as well as a field in it that was left untouched.
TEST(DateList, ParsePeriodClearsItsEntryAndWritesNothingElse)
{
    for (const char* text : {"1.1-5.1-10.1-12.1", "1.1", "1.13-5.1", "x", "24.12-32.12.2020"}) {
        SCOPED_TRACE(text);
        DATEPERIOD slots[3];
        std::memset(slots, 0x5A, sizeof slots);
        ParsePeriod(text, &slots[1]);
        const unsigned char* bytes = reinterpret_cast<const unsigned char*>(slots);
        for (size_t i = 0; i < sizeof(DATEPERIOD); ++i) {
            ASSERT_EQ(bytes[i], 0x5A);
            // The third slot starts two entries into the array, so this checks the guard behind
            // while the line before checks the one in front.
            ASSERT_EQ(bytes[2 * sizeof(DATEPERIOD) + i], 0x5A);
        }
        // 0x5A is 90, which no parsed day here can be, so a different value proves that the field
        // was written. The second date has to be written even for "1.1", which has none.
        EXPECT_NE(slots[1].from.day, 0x5A);
        EXPECT_NE(slots[1].to.day, 0x5A);
    }
}

// A listYear of 0 means that the list parser cleared the date: "1.1.19" and "1.1.0" become 1919
// and 1900, both before 1920. From 20 on the two readings agree.
TEST(DateList, TwoDigitYearsDifferFromDateTexts)
{
    // Date texts read 0..19 as this century; date lists always as 19xx.
    struct Case { const char* text; int textYear; int listYear; } cases[] = {
        {"1.1.19", 2019, 0}, {"1.1.0", 2000, 0}, {"1.1.20", 1920, 1920}, {"1.1.99", 1999, 1999},
    };
    // StringToDate works with the reference clock, so the date is fixed to keep the results
    // independent of the day the test runs.
    dates::SetReferenceClock([](DATEREC* d) { *d = D(1, 1, 2000); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        DATEREC d{};
        ASSERT_EQ(StringToDate(c.text, &d), 1);
        EXPECT_EQ(d.year, c.textYear);
        DATEPERIOD e{};
        ParsePeriod(c.text, &e);
        EXPECT_EQ(e.from.year, c.listYear);
    }
    dates::SetReferenceClock(nullptr);
}

// The default text fills the first four slots, with the two days of Christmas as one period. The
// loop runs over the whole table to show that the remaining slots are empty.
TEST(HolidayTable, DefaultListGivesFourEntries)
{
    dates::FillHolidayTable(dates::kDefaultHolidays);
    const DATEPERIOD want[] = {{D(1, 1), kNone}, {D(1, 5), kNone}, {D(3, 10), kNone}, {D(25, 12), D(26, 12)}};
    for (int i = 0; i < dates::kHolidaySlots; ++i)
        EXPECT_EQ(Show(HolidayTable[i]), Show(i < 4 ? want[i] : DATEPERIOD{})) << i;
}

// Slot i holds day i + 1, so the last slot, 29, holds 30.1 and the entry for 31.1 finds no room.
TEST(HolidayTable, ThirtySlotsAndTheThirtyFirstEntryIsNotRead)
{
    std::string text;
    for (int day = 1; day <= 31; ++day)
        text += std::to_string(day) + ".1, ";
    dates::FillHolidayTable(text.c_str());
    for (int i = 0; i < dates::kHolidaySlots; ++i)
        EXPECT_EQ(Show(HolidayTable[i]), Show(DATEPERIOD{D(i + 1, 1), kNone}));
    // Invalid entries take their slots as well.
    text = "1.13, 30.2.2019, " + text;
    dates::FillHolidayTable(text.c_str());
    EXPECT_EQ(Show(HolidayTable[0]), Show(DATEPERIOD{}));
    EXPECT_EQ(Show(HolidayTable[1]), Show(DATEPERIOD{}));
    EXPECT_EQ(Show(HolidayTable[2]), Show(DATEPERIOD{D(1, 1), kNone}));
    // The two invalid entries in front shift everything by two: slot 29 now holds 28.1, and 29.1
    // to 31.1 drop out.
    EXPECT_EQ(Show(HolidayTable[29]), Show(DATEPERIOD{D(28, 1), kNone}));
}

// The table is global and keeps its content between calls. The second, shorter list must therefore
// empty slots 1 to 4, or old holidays would remain in force.
TEST(HolidayTable, RefillClearsWhatWasThere)
{
    dates::FillHolidayTable("1.1, 2.2, 3.3, 4.4, 5.5");
    dates::FillHolidayTable("6.6");
    EXPECT_EQ(Show(HolidayTable[0]), Show(DATEPERIOD{D(6, 6), kNone}));
    for (int i = 1; i < dates::kHolidaySlots; ++i)
        EXPECT_EQ(Show(HolidayTable[i]), Show(DATEPERIOD{})) << i;
}

// Capacity limits the slots written, whatever the length of the text. With 0 the parser may not
// touch the table at all, since an empty vector need not have any storage.
TEST(DateList, ListsLongerThanTheTableStopAtItsEnd)
{
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "1.1-2.1-3.1, ";
    EXPECT_EQ(Parse(text, 7).size(), 7u);
    EXPECT_EQ(Parse(text, 0).size(), 0u);
    // A hundred entries each end with a comma, and the blank text after the last comma counts as
    // one more, empty entry. The third date in each entry is skipped and takes no slot.
    EXPECT_EQ(Parse(text, 200).size(), 101u);
}

}  // namespace
