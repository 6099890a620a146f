// DrawGText, the DLL's export, called as an application or the page switcher
// calls it: into a memory DC it draws the same pixels as a GTEXT window of
// the DLL shows on screen, also at an offset, and it leaves the context as
// it found it.
#include <gtest/gtest.h>

#include <vector>

#include <windows.h>

#include "dialog/gtextpanel.h"
#include "support/dcstate.h"
#include "support/memorydc.h"
#include "support/testbed.h"

namespace {

using namespace gtextpanel;

// The classes and DrawGText come from the real DLL.
class DrawGTextTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The DLL must stay loaded while tests create
    // windows of its classes.
    static void SetUpTestSuite() { library = LoadLibraryA("vomex32.dll"); }
    static void TearDownTestSuite()
    {
        if (library)
            FreeLibrary(library);
    }
    static HMODULE library;
};
HMODULE DrawGTextTest::library = nullptr;

using testbed::MemoryDc;

void Draw(HDC dc, LONG style, LPCSTR text, RECT rect) { DrawGText(dc, style, text, &rect); }

// Sixteen combinations shared by the tests below, covering alignment, single line, frames, lines
// and groups.
const DWORD kStyles[] = {
    0,
    GTS_CENTER,
    GTS_RIGHT,
    GTS_SINGLELINE,
    GTS_SINGLELINE | GTS_RIGHT,
    GTS_SINGLELINE | GTS_CENTER | GTS_CAPTIONFRAME,
    GTS_SINGLELINE | GTS_CAPTIONFRAME | GTS_RAISED,
    GTS_SINGLELINE | GTS_VCENTER,
    GTS_FRAME,
    GTS_FRAME | GTS_RAISED | GTS_CENTER,
    GTS_TOPLINE,
    GTS_LEFTLINE,
    GTS_GROUP,
    GTS_GROUP | GTS_CENTER,
    GTS_GROUP | GTS_RIGHT,
    GTS_CAPTIONFRAME,
};

TEST_F(DrawGTextTest, SamePixelsAsTheWindowAlsoAtAnOffset)
{
    ASSERT_NE(library, nullptr);
    Panel panel;
    const int W = 140, H = 60, dx = 17, dy = 9;
    for (DWORD style : kStyles) {
        for (const char* text : {"Zwei Zeilen Text", ""}) {
            HWND t = panel.Text(text, style, 10, 10, W, H);
            const testbed::Capture screen(t);
            MemoryDc memory(W + dx, H + dy, kBlue);
            HDC dc = memory.dc();
            HGDIOBJ oldFont = SelectObject(dc, GetStockObject(SYSTEM_FONT));
            SetTextColor(dc, RGB(0, 0, 0));
            SetBkColor(dc, RGB(192, 192, 192));
            const RECT r{dx, dy, dx + W, dy + H};
            DrawGText(dc, static_cast<LONG>(style), text, &r);
            SelectObject(dc, oldFont);
            int differ = 0;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (memory.At(x + dx, y + dy) != screen.At(x, y))
                        ++differ;
            EXPECT_EQ(differ, 0) << "style " << std::hex << style << " text '" << text << "'";
            // Nothing outside the rectangle.
            int outside = 0;
            for (int x = 0; x < W + dx; ++x)
                for (int y = 0; y < dy; ++y)
                    if (memory.At(x, y) != kBlue)
                        ++outside;
            for (int y = 0; y < H + dy; ++y)
                for (int x = 0; x < dx; ++x)
                    if (memory.At(x, y) != kBlue)
                        ++outside;
            EXPECT_EQ(outside, 0) << "style " << std::hex << style;
            DestroyWindow(t);
        }
    }
}

TEST_F(DrawGTextTest, LeavesTheContextAsItFoundIt)
{
    MemoryDc memory(200, 100, kBlue);
    HDC dc = memory.dc();
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 128, 0));
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE);
    SetROP2(dc, R2_XORPEN);
    MoveToEx(dc, 12, 34, nullptr);
    for (DWORD style : kStyles) {
        Draw(dc, static_cast<LONG>(style), "Text", RECT{5, 5, 150, 80});
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen) << std::hex << style;
        EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush) << std::hex << style;
        EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font) << std::hex << style;
        EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
        EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
        EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
        EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_BASELINE)) << std::hex << style;
        EXPECT_EQ(GetROP2(dc), R2_XORPEN);
        POINT p{};
        GetCurrentPositionEx(dc, &p);
        EXPECT_EQ(p.x, 12) << std::hex << style;
        EXPECT_EQ(p.y, 34) << std::hex << style;
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(DrawGTextTest, EveryStyleLeavesAKnownContextUnchanged)
{
    for (DWORD style : kStyles)
        for (const char* text : {"Text", ""})
            EXPECT_DC_UNCHANGED([&](HDC dc) { Draw(dc, static_cast<LONG>(style), text, RECT{2, 3, 60, 50}); })
                << std::hex << style;
}

TEST_F(DrawGTextTest, CaptionLinesInTheCurrentPen)
{
    MemoryDc memory(200, 60, kBlue);
    HDC dc = memory.dc();
    HPEN green = CreatePen(PS_SOLID, 1, RGB(0, 128, 0));
    HGDIOBJ old = SelectObject(dc, green);
    SetBkColor(dc, RGB(192, 192, 192));
    Draw(dc, GTS_SINGLELINE | GTS_CENTER | GTS_CAPTIONFRAME, "T", RECT{0, 0, 200, 60});
    const SIZE ext = [&] {
        SIZE s{};
        GetTextExtentPoint32A(dc, "T", 1, &s);
        return s;
    }();
    EXPECT_EQ(memory.At(1, ext.cy / 2), RGB(0, 128, 0));
    EXPECT_EQ(memory.At(197, ext.cy / 2), RGB(0, 128, 0));
    EXPECT_EQ(memory.At(198, ext.cy / 2), kBlue);
    SelectObject(dc, old);
    DeleteObject(green);
}

TEST_F(DrawGTextTest, NullTextIsEmptyAndNullContextOrRectangleDrawsNothing)
{
    MemoryDc a(100, 40, kBlue), b(100, 40, kBlue);
    Draw(a.dc(), GTS_GROUP, nullptr, RECT{0, 0, 100, 40});
    Draw(b.dc(), GTS_GROUP, "", RECT{0, 0, 100, 40});
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
    Draw(nullptr, GTS_FRAME, "x", RECT{0, 0, 10, 10});
    // A null rectangle draws nothing.
    DrawGText(b.dc(), GTS_FRAME, "x", nullptr);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
    // Empty and inverted rectangles draw without filling anything.
    MemoryDc c(50, 50, kBlue);
    Draw(c.dc(), 0, "x", RECT{40, 40, 10, 10});
    EXPECT_EQ(c.At(20, 20), kBlue);
}

TEST_F(DrawGTextTest, NoGdiObjectLeaks)
{
    MemoryDc memory(200, 100, kBlue);
    const int before = testbed::LiveGdiObjects();
    for (int i = 0; i < 200; ++i)
        for (DWORD style : kStyles)
            Draw(memory.dc(), static_cast<LONG>(style), "Text", RECT{0, 0, 200, 100});
    EXPECT_EQ(testbed::LiveGdiObjects(), before);
}

}  // namespace
