// LoadBitmapPalette on a palette screen (the test bed's 8-bit screen): the
// picture comes with its palette, and loading realised that palette on the
// screen, so its colours are in the system palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "res/palette_test.h"
#include "support/testbed.h"

namespace {

// The test executable itself, whose resources hold the pictures, and not the library under test.
HMODULE Program() { return GetModuleHandleA(nullptr); }

// The colours of the 16-entry picture as make_test_bitmaps.py writes them.
const COLORREF kShortTable[16] = {
    RGB(5, 250, 0),     RGB(21, 242, 53),   RGB(37, 234, 106),  RGB(53, 226, 159),
    RGB(69, 218, 212),  RGB(85, 210, 9),    RGB(101, 202, 62),  RGB(117, 194, 115),
    RGB(133, 186, 168), RGB(149, 178, 221), RGB(165, 170, 18),  RGB(181, 162, 71),
    RGB(197, 154, 124), RGB(213, 146, 177), RGB(229, 138, 230), RGB(245, 130, 27),
};

std::vector<COLORREF> SystemPalette()
{
    // The system palette belongs to the screen and changes whenever a palette is realised, so this
    // is a snapshot. Only the n entries reported are copied; a device without a palette reports 0
    // and gives an empty result.
    HDC screen = GetDC(nullptr);
    PALETTEENTRY entries[256] = {};
    const UINT n = GetSystemPaletteEntries(screen, 0, 256, entries);
    ReleaseDC(nullptr, screen);
    std::vector<COLORREF> colours;
    for (UINT i = 0; i < n; ++i)
        colours.push_back(RGB(entries[i].peRed, entries[i].peGreen, entries[i].peBlue));
    return colours;
}

bool Holds(const std::vector<COLORREF>& colours, COLORREF c)
{
    return std::find(colours.begin(), colours.end(), c) != colours.end();
}

// The other test means something only on such a screen: without RC_PALETTE there is no system
// palette for loading to change.
TEST(PaletteScreen, TheScreenIsAPaletteDeviceOf256Entries)
{
    HDC screen = GetDC(nullptr);
    EXPECT_NE(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE, 0);
    EXPECT_EQ(GetDeviceCaps(screen, SIZEPALETTE), 256);
    EXPECT_EQ(GetDeviceCaps(screen, BITSPIXEL), 8);
    ReleaseDC(nullptr, screen);
}

TEST(PaletteScreen, LoadingRealisesThePicturesPaletteOnTheScreen)
{
    const std::vector<COLORREF> before = SystemPalette();
    ASSERT_EQ(before.size(), 256u);
    // None of the colours may be there beforehand, or finding them afterwards would not show that
    // loading put them there.
    for (COLORREF c : kShortTable)
        ASSERT_FALSE(Holds(before, c)) << testbed::Hex(c);

    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    // On success both objects belong to the caller, which deletes them at the end.
    ASSERT_EQ(LoadBitmapPalette(Program(), MAKEINTRESOURCEA(IDB_PAL8_16), &bitmap, &palette), 1);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(testbed::BitmapSize(bitmap).cx, 12);
    EXPECT_EQ(testbed::BitmapSize(bitmap).cy, 10);

    // Taken while the palette still exists and before anything else is realised, so the entries
    // found can be put down to the load.
    const std::vector<COLORREF> after = SystemPalette();
    for (COLORREF c : kShortTable)
        EXPECT_TRUE(Holds(after, c)) << testbed::Hex(c);
    DeleteObject(bitmap);
    DeleteObject(palette);
}

}  // namespace
