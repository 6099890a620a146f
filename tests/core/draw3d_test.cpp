// The 3-D line and frame primitives, pixel by pixel on a small memory
// bitmap, and the device context they leave behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/draw3d.h"
#include "core/library.h"
#include "support/dcstate.h"
#include "support/fixtures.h"
#include "support/testbed.h"

namespace {

// A whole picture fits into six strings of eight letters, so a failing test prints the expected
// and the drawn picture as two readable grids.
constexpr int kWidth = 8, kHeight = 6;
// Blue stands for "not drawn", so no test may draw in this colour: Picture would report such
// pixels as untouched.
constexpr COLORREF kGround = RGB(0, 0, 255);

// Draws on a blue 8 x 6 picture and returns it as rows of letters:
// '.' untouched, W white, G dark gray, R red, K black, ? anything else.
std::vector<std::string> Picture(const std::function<void(HDC)>& draw)
{
    // The screen context serves just as the model for the memory context and is released at once;
    // the drawing below needs no window.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    BITMAPINFO bi = testbed::TopDown32(kWidth, kHeight);
    void* bits = nullptr;
    // With 32 bits per pixel GetPixel gives back the exact colour that was drawn, whatever colour
    // depth the display has.
    HBITMAP dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    // The context's first bitmap is kept so that the DIB can be taken out again; a bitmap cannot
    // be deleted while it is selected.
    HGDIOBJ old = SelectObject(dc, dib);
    HBRUSH ground = CreateSolidBrush(kGround);
    RECT all{0, 0, kWidth, kHeight};
    FillRect(dc, &all, ground);
    DeleteObject(ground);
    draw(dc);
    GdiFlush();
    std::vector<std::string> rows;
    for (int y = 0; y < kHeight; ++y) {
        std::string row;
        for (int x = 0; x < kWidth; ++x) {
            const COLORREF c = GetPixel(dc, x, y);
            // The first match decides. A colour that is off by a single step, such as RGB(127,
            // 128, 128), becomes '?' and fails the comparison instead of passing for gray.
            row += c == kGround ? '.' : c == RGB(255, 255, 255) ? 'W' : c == RGB(128, 128, 128) ? 'G'
                 : c == RGB(255, 0, 0) ? 'R' : c == RGB(0, 0, 0) ? 'K' : '?';
        }
        rows.push_back(row);
    }
    SelectObject(dc, old);
    DeleteObject(dib);
    DeleteDC(dc);
    return rows;
}

// A black pen selected around a drawing with the selected pen.
std::function<void(HDC)> WithBlackPen(std::function<void(HDC)> draw)
{
    // The drawing is captured by value, because the returned function is called after this
    // parameter is gone. The pen is a stock object and needs no deletion.
    return [draw](HDC dc) {
        HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
        draw(dc);
        SelectObject(dc, old);
    };
}

using Rows = std::vector<std::string>;

// The library's shared dark gray pen, as start-up makes it.
class SharedPen : public ::testing::Environment {
public:
    // Gray 128 is the value Picture turns into 'G', so the shadow sides drawn with this pen show
    // up under that letter.
    void SetUp() override { DarkGrayPen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128)); }
    void TearDown() override
    {
        DeleteObject(DarkGrayPen);
        DarkGrayPen = nullptr;
    }
};
// The call has to run before RUN_ALL_TESTS, which a namespace-scope constant does during static
// initialisation. GoogleTest owns the environment and deletes it; the pointer itself is never
// used.
[[maybe_unused]] const auto* const TheSharedPen = ::testing::AddGlobalTestEnvironment(new SharedPen);

TEST(Draw3D, LineLeavesOutItsEndPoint)
{
    // The first line colours x = 1 to 4 and leaves out x = 5. The second runs upwards from y = 4
    // and leaves out y = 1, so the rule follows the drawing direction and not the larger
    // coordinate.
    EXPECT_EQ(Picture(WithBlackPen([](HDC dc) { Line(dc, 1, 1, 5, 1); Line(dc, 6, 4, 6, 1); })),
              (Rows{"........",
                    ".KKKK...",
                    "......K.",
                    "......K.",
                    "......K.",
                    "........"}));
}

TEST(Draw3D, FrameOutlineDrawsBothCorners)
{
    // The last two arguments are distances from the first corner: 1 + 4 = 5 and 1 + 3 = 4. Both
    // ends are drawn, which makes the outline 5 pixels wide and 4 high.
    EXPECT_EQ(Picture(WithBlackPen([](HDC dc) { FrameOutline(dc, 1, 1, 4, 3); })),
              (Rows{"........",
                    ".KKKKK..",
                    ".K...K..",
                    ".K...K..",
                    ".KKKKK..",
                    "........"}));
}

TEST(Draw3D, Draw3DRectRaisedAndSunken)
{
    // Right and bottom are drawn on, at x = 5 and y = 4. The pixel at (5, 1) keeps the ground
    // colour, and the bottom left corner (1, 4) takes the colour of the left side.
    const RECT r{1, 1, 5, 4};
    EXPECT_EQ(Picture([&](HDC dc) { Draw3DRect(dc, r, true); }),
              (Rows{"........",
                    ".WWWW...",
                    ".W...G..",
                    ".W...G..",
                    ".WGGGG..",
                    "........"}));
    EXPECT_EQ(Picture([&](HDC dc) { Draw3DRect(dc, r, false); }),
              (Rows{"........",
                    ".GGGG...",
                    ".G...W..",
                    ".G...W..",
                    ".GWWWW..",
                    "........"}));
}

TEST(Draw3D, Draw3DFrameLiesOnePixelInside)
{
    // The frame moves each side in by one, so {0, 0, 6, 5} gives the same pixels as Draw3DRect
    // with {1, 1, 5, 4}.
    const RECT r{0, 0, 6, 5};
    const Rows raised{"........",
                      ".WWWW...",
                      ".W...G..",
                      ".W...G..",
                      ".WGGGG..",
                      "........"};
    EXPECT_EQ(Picture([&](HDC dc) { Draw3DFrame(dc, r, true); }), raised);
    EXPECT_EQ(Picture([&](HDC dc) { Draw3DFrame(dc, r, false); }),
              (Rows{"........",
                    ".GGGG...",
                    ".G...W..",
                    ".G...W..",
                    ".GWWWW..",
                    "........"}));
    // Without the shared pen (after ExitVomex) the frame looks the same.
    const HPEN shared = DarkGrayPen;
    DarkGrayPen = nullptr;
    // Counting starts after the shared pen is put aside, so a pen made in its place and not
    // deleted would show as an added object.
    const testbed::GdiObjectCount objects;
    EXPECT_EQ(Picture([&](HDC dc) { Draw3DFrame(dc, r, true); }), raised);
    EXPECT_EQ(objects.Added(), 0);
    // Later tests and TearDown need the pen again. The checks above are EXPECT and not ASSERT, so
    // a failure still reaches this line.
    DarkGrayPen = shared;
}

TEST(Draw3D, DrawRectSidesRuns)
{
    const RECT r{1, 1, 5, 4};
    // The sides form one path with corners numbered 0 to 4: bottom left, bottom right, top right,
    // top left and bottom left again. A run leaves out its last corner: 0 to 2 stops below (5, 1),
    // and 2 to 4 stops above (1, 4). Numbers outside 0 to 4 are cut to that range, and an empty or
    // backward run draws nothing.
    const struct {
        int first, last;
        Rows rows;
    } cases[] = {
        {0, 2, {"........",
                "........",
                ".....R..",
                ".....R..",
                ".RRRRR..",
                "........"}},
        {2, 4, {"........",
                ".RRRRR..",
                ".R......",
                ".R......",
                "........",
                "........"}},
        {0, 4, {"........",
                ".RRRRR..",
                ".R...R..",
                ".R...R..",
                ".RRRRR..",
                "........"}},
        {-3, 9, {"........",
                 ".RRRRR..",
                 ".R...R..",
                 ".R...R..",
                 ".RRRRR..",
                 "........"}},
        {1, 1, {"........",
                "........",
                "........",
                "........",
                "........",
                "........"}},
        {3, 1, {"........",
                "........",
                "........",
                "........",
                "........",
                "........"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " to " + std::to_string(c.last));
        EXPECT_EQ(Picture([&](HDC dc) { DrawRectSides(dc, r, RGB(255, 0, 0), c.first, c.last); }), c.rows);
    }
}

TEST(Draw3D, FillSunkenEdgesLeavesTheCornersTopRightAndBottomLeftLight)
{
    // The classic colours of the test prefix: shadow gray, window white.
    EXPECT_EQ(Picture([](HDC dc) { FillSunkenEdges(dc, RECT{1, 0, 7, 5}, 1, 1); }),
              (Rows{".GGGGGW.",
                    ".G....W.",
                    ".G....W.",
                    ".G....W.",
                    ".WWWWWW.",
                    "........"}));
    // The 2 is the width of the left and right edges, the 1 the height of the top and bottom ones.
    // Here right and bottom are not drawn on: the light columns are x = 6 and 7 of a rectangle
    // ending at 8.
    EXPECT_EQ(Picture([](HDC dc) { FillSunkenEdges(dc, RECT{0, 0, 8, 6}, 2, 1); }),
              (Rows{"GGGGGGWW",
                    "GG....WW",
                    "GG....WW",
                    "GG....WW",
                    "GG....WW",
                    "WWWWWWWW"}));
}

TEST(Draw3D, EveryPrimitiveLeavesTheDeviceContextAndNoObjectBehind)
{
    const RECT r{2, 2, 20, 12};
    int before = 0;
    for (int i = 0; i < 50; ++i) {
        // The first round lets the system make what it keeps for itself.
        if (i == 1)
            before = testbed::LiveGdiObjects();
        EXPECT_DC_UNCHANGED([&](HDC dc) { Line(dc, 1, 1, 9, 9); });
        EXPECT_DC_UNCHANGED([&](HDC dc) { FrameOutline(dc, 1, 1, 9, 9); });
        EXPECT_DC_UNCHANGED([&](HDC dc) { Draw3DRect(dc, r, true); Draw3DRect(dc, r, false); });
        EXPECT_DC_UNCHANGED([&](HDC dc) { Draw3DFrame(dc, r, true); Draw3DFrame(dc, r, false); });
        EXPECT_DC_UNCHANGED([&](HDC dc) { DrawRectSides(dc, r, RGB(1, 2, 3), 0, 4); });
        EXPECT_DC_UNCHANGED([&](HDC dc) { FillSunkenEdges(dc, r, 1, 1); FillSysColour(dc, r, COLOR_WINDOW); });
    }
    EXPECT_EQ(testbed::LiveGdiObjects(), before);
}

}  // namespace

