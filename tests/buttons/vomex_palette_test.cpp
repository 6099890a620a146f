// VOMEX on the test bed's 8-bit palette screen: the picture at the control
// identifier + 0x4000 comes first, with its palette, and the button paints
// in the palette's colours and answers the palette messages.
#include <gtest/gtest.h>

#include "buttons/buttonprobe.h"
#include "support/testbed.h"
#include "vomex_test_ids.h"

namespace {

using testbed::BitmapSize;
using testbed::Capture;

bool IsLive(HGDIOBJ h, DWORD type) { return h && GetObjectType(h) == type; }

class PaletteVomex : public ::testing::Test {
protected:
    HWND Make(int id, int width = 120, int height = 40)
    {
        HWND b = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_BUTTON, "Farben", 0, 10, 10, width, height, id);
        EXPECT_NE(b, nullptr);
        return b;
    }
    testbed::Parent parent{400, 200};
};

TEST_F(PaletteVomex, TheScreenHasAPalette)
{
    HDC screen = CreateCompatibleDC(nullptr);
    EXPECT_NE(GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE, 0);
    DeleteDC(screen);
}

TEST_F(PaletteVomex, PictureAtTheIdentifierPlus0x4000ComesFirst)
{
    struct Case {
        int id;
        SIZE size;
        bool palette;
    };
    const Case cases[] = {
        {ID_PALETTE_CHOICE, {32, 32}, true},     // 8 bits at 0x4000 + 510
        {IDB_GRADIENT_40X20, {16, 16}, false},   // 24 bits at 0x4000 + 500
        {IDB_GRADIENT_60X110, {60, 110}, false}, // nothing at 0x4000 + 505: the plain one
        {IDOK, {24, 25}, false},                 // the library's tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HWND b = Make(c.id);
        const probe::ButtonBlock block = probe::ReadBlock(b);
        EXPECT_EQ(BitmapSize(block.picture).cx, c.size.cx);
        EXPECT_EQ(BitmapSize(block.picture).cy, c.size.cy);
        EXPECT_EQ(IsLive(block.palette, OBJ_PAL), c.palette);
        DestroyWindow(b);
    }
}

// Wine maps colours onto its shared colour map of the 8-bit screen, so a
// colour comes back a few steps off; the 24-bit picture of the plain
// identifier would show other colours entirely.
bool Near(COLORREF a, COLORREF b)
{
    const int d[3] = {GetRValue(a) - GetRValue(b), GetGValue(a) - GetGValue(b), GetBValue(a) - GetBValue(b)};
    for (int v : d)
        if (v < -0x30 || v > 0x30)
            return false;
    return true;
}

TEST_F(PaletteVomex, PaintsInThePalettesColours)
{
    HWND b = Make(ID_PALETTE_CHOICE);
    InvalidateRect(b, nullptr, TRUE);
    testbed::PumpMessages();
    const probe::ButtonBlock block = probe::ReadBlock(b);
    const Capture c(b);
    const int y0 = (40 - 32) / 2;
    // Index (x + y) is colour (i, 255 - i, 128).
    for (POINT p : {POINT{0, 0}, POINT{5, 9}, POINT{31, 31}, POINT{17, 2}, POINT{30, 20}}) {
        const int i = p.x + p.y;
        const COLORREF seen = c.At(block.pictureX + p.x, y0 + p.y);
        EXPECT_TRUE(Near(seen, RGB(i, 255 - i, 128))) << p.x << "," << p.y << ": " << testbed::Hex(seen);
    }
}

TEST_F(PaletteVomex, PaletteMessagesRealiseThePalette)
{
    HWND b = Make(ID_PALETTE_CHOICE);
    testbed::PumpMessages();
    RECT update{};
    // Another window's change makes the button realise its palette in the
    // background and repaint; its own change does nothing.
    EXPECT_EQ(SendMessageA(b, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(b), 0), 0);
    EXPECT_FALSE(GetUpdateRect(b, &update, FALSE));
    EXPECT_EQ(SendMessageA(b, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(parent.hwnd()), 0), 0);
    EXPECT_TRUE(GetUpdateRect(b, &update, FALSE));
    testbed::PumpMessages();
    // Its colours are in the system palette already: nothing changes.
    EXPECT_EQ(SendMessageA(b, WM_QUERYNEWPALETTE, 0, 0), 0);
    EXPECT_FALSE(GetUpdateRect(b, &update, FALSE));
    testbed::PumpMessages();
}

TEST_F(PaletteVomex, NoGdiObjectLeaksOverManyCycles)
{
    auto cycle = [this] {
        HWND b = Make(ID_PALETTE_CHOICE);
        SendMessageA(b, BM_SETSTATE, 1, 0);
        SendMessageA(b, BM_SETSTATE, 0, 0);
        EnableWindow(b, FALSE);
        SendMessageA(b, WM_QUERYNEWPALETTE, 0, 0);
        SendMessageA(b, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(parent.hwnd()), 0);
        testbed::PumpMessages();
        DestroyWindow(b);
    };
    cycle();
    const int before = testbed::LiveGdiObjects();
    for (int i = 0; i < 30; ++i)
        cycle();
    EXPECT_EQ(testbed::LiveGdiObjects(), before);
}

}  // namespace
