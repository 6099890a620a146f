// The holiday list in WIN.INI: the default written at start-up when the key
// is missing or empty, and the table that LoadHolidays fills from the value.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>

#include "dates/holidays.h"
#include "support/fixtures.h"

namespace {

// Handed to the profile read as its default, so a missing key can be told from one that is there
// but empty.
constexpr char kMissing[] = "(missing)";
// Written out in full, so a change to the default list shows up as a failure here.
constexpr char kDefault[] = "1.1, 1.5, 3.10, 25.12-26.12";

// The WIN.INI file of the prefix, as text.
std::string WinIni()
{
    char path[MAX_PATH];
    GetWindowsDirectoryA(path, MAX_PATH);
    lstrcatA(path, "\\win.ini");
    std::string text;
    // Sharing for reading and writing lets the open succeed while another handle has the file
    // open.
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    // No file gives an empty text, in which the searches of the tests find nothing and fail.
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char chunk[4096];
    DWORD got = 0;
    // At the end of the file ReadFile still succeeds but reports 0 bytes, so both conditions are
    // needed to leave the loop.
    while (ReadFile(file, chunk, sizeof chunk, &got, nullptr) && got)
        text.append(chunk, got);
    CloseHandle(file);
    return text;
}

// Prints the fields unchecked, so an empty slot reads 0.0.0-0.0.0 and can be compared like any
// other.
std::string Show(const DATEPERIOD& p)
{
    auto one = [](const DATEREC& d) {
        return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
    };
    return one(p.from) + "-" + one(p.to);
}

// Takes day, month, year but fills the record in its own order of year, day, month. A year left
// out is 0, meaning every year; a second date left out is all zero, meaning a single day.
DATEPERIOD P(int d1, int m1, int y1 = 0, int d2 = 0, int m2 = 0, int y2 = 0)
{
    return DATEPERIOD{{static_cast<short>(y1), static_cast<signed char>(d1), static_cast<signed char>(m1)},
                      {static_cast<short>(y2), static_cast<signed char>(d2), static_cast<signed char>(m2)}};
}

class HolidayProfile : public ::testing::Test {
protected:
    std::string Key() const { return key_.Get(kMissing); }
    void SetKey(const char* value) const { key_.Set(value); }

    // Loads vomex32.dll, which this program does not import, so that its
    // start-up runs now, and unloads it again.
    static void StartLibrary()
    {
        // If the DLL were already loaded, loading it again would only raise its reference count
        // and its start-up would not run.
        ASSERT_EQ(GetModuleHandleA("vomex32.dll"), nullptr);
        testbed::Library library;
        ASSERT_TRUE(library);
    }

private:
    testbed::ProfileKey key_{"Pelzo", "FreiTage"};
};

TEST_F(HolidayProfile, StartUpWritesTheDefaultWhenTheKeyIsMissing)
{
    SetKey(nullptr);
    ASSERT_EQ(Key(), kMissing);
    StartLibrary();
    EXPECT_EQ(Key(), kDefault);
    // Reads the file itself, to show that the default reached WIN.INI under the right section and
    // key.
    const std::string ini = WinIni();
    EXPECT_NE(ini.find("[Pelzo]"), std::string::npos) << ini;
    EXPECT_NE(ini.find(std::string("FreiTage=") + kDefault), std::string::npos) << ini;
}

TEST_F(HolidayProfile, StartUpOverwritesAnEmptyKey)
{
    SetKey("");
    ASSERT_EQ(Key(), "");
    StartLibrary();
    EXPECT_EQ(Key(), kDefault);
}

TEST_F(HolidayProfile, StartUpKeepsTheUsersList)
{
    SetKey("24.12, 31.12");
    StartLibrary();
    EXPECT_EQ(Key(), "24.12, 31.12");
    // A list with nothing valid in it is still the user's.
    SetKey("Ostern");
    StartLibrary();
    EXPECT_EQ(Key(), "Ostern");
}

TEST_F(HolidayProfile, LoadHolidaysFillsTheTableFromTheProfile)
{
    SetKey(nullptr);
    // Fills the table with junk, so a slot that LoadHolidays leaves unwritten does not pass as
    // empty.
    std::memset(dates::HolidayTable, 0x5A, sizeof dates::HolidayTable);
    EXPECT_EQ(LoadHolidays(), 1);
    EXPECT_EQ(Key(), kDefault);
    const DATEPERIOD want[] = {P(1, 1), P(1, 5), P(3, 10), P(25, 12, 0, 26, 12)};
    // The default fills four slots; the rest must have been zeroed.
    for (int i = 0; i < dates::kHolidaySlots; ++i)
        EXPECT_EQ(Show(dates::HolidayTable[i]), Show(i < 4 ? want[i] : DATEPERIOD{})) << i;

    // There is no month 13. The bad entry leaves its own slot empty, and the one after it stays in
    // slot 2.
    SetKey("24.12.2019, 1.13, 27.12.2019-6.1.2020");
    EXPECT_EQ(LoadHolidays(), 1);
    EXPECT_EQ(Show(dates::HolidayTable[0]), Show(P(24, 12, 2019)));
    EXPECT_EQ(Show(dates::HolidayTable[1]), Show(DATEPERIOD{}));
    EXPECT_EQ(Show(dates::HolidayTable[2]), Show(P(27, 12, 2019, 6, 1, 2020)));
    EXPECT_EQ(Show(dates::HolidayTable[3]), Show(DATEPERIOD{}));
}

TEST_F(HolidayProfile, ValuesLongerThanTheBufferAreReadCut)
{
    // "12.12" straddles the 399th character: the table gets 12 January.
    std::string value = "1.1,";
    // "1.1," takes 4 characters and spaces fill up to 395. Of "12.12" the characters 396 to 399
    // are still read, which leaves "12.1"; the final 2 and the entry 5.5 are lost.
    value.append(395 - value.size(), ' ');
    value += "12.12, 5.5";
    SetKey(value.c_str());
    // The profile holds the whole value, so the cut happens in LoadHolidays.
    ASSERT_EQ(Key(), value);
    LoadHolidays();
    EXPECT_EQ(Show(dates::HolidayTable[0]), Show(P(1, 1)));
    EXPECT_EQ(Show(dates::HolidayTable[1]), Show(P(12, 1)));
    EXPECT_EQ(Show(dates::HolidayTable[2]), Show(DATEPERIOD{}));
}

}  // namespace
