// GSHED as applications get it from vomex32.dll: the class, its date
// messages and texts, and a painting. Nothing here depends on today's date.
#include <gtest/gtest.h>

#include <windows.h>

#include "core/arch.h"
#include "support/msglog.h"
#include "support/testbed.h"
#include "vomex32.h"

namespace {

TEST(GshedFromTheDll, ClassMessagesAndPainting)
{
    WNDCLASSA wc{};
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA("vomex32.dll"), VOMEX_CLASS_DATE, &wc));
    EXPECT_NE(wc.style & CS_DBLCLKS, 0u);
    EXPECT_EQ(wc.cbWndExtra, static_cast<int>(ByArch(8, 12)));

    testbed::Parent parent(420, 320);
    HWND c = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_DATE, ",DATUM", 0, 10, 10, 340, 260, 42);
    ASSERT_NE(c, nullptr);
    testbed::PumpMessages();

    testbed::MessageLog log;
    log.Watch(parent.hwnd(), "parent");
    log.Only({WM_COMMAND});
    DATEREC d{2020, 24, 12};
    EXPECT_EQ(SendMessageA(c, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&d)), 1);
    const LPARAM from = reinterpret_cast<LPARAM>(c);
    EXPECT_TRUE(log.Matches({{parent.hwnd(), WM_COMMAND, MAKEWPARAM(42, GSHN_PAGECHANGED), from},
                             {parent.hwnd(), WM_COMMAND, MAKEWPARAM(42, GSHN_DAYCHANGED), from}}));
    char text[16] = {};
    EXPECT_EQ(SendMessageA(c, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 10);
    EXPECT_STREQ(text, "24.12.2020");
    EXPECT_TRUE(SetWindowTextA(c, "5.3.20"));
    DATEREC out{2000, 1, 1};
    EXPECT_EQ(SendMessageA(c, GSHM_GETDATE, 0, reinterpret_cast<LPARAM>(&out)), 1);
    EXPECT_EQ(out.year, 1920);
    EXPECT_EQ(out.month, 3);
    EXPECT_EQ(out.day, 5);
    char field[16] = {};
    EXPECT_EQ(SendMessageA(c, RegisterWindowMessageA(BWMSTR_GETFIELDNAME), sizeof field,
                           reinterpret_cast<LPARAM>(field)), 1);
    EXPECT_STREQ(field, "DATUM");

    // The selected day is the only dark gray cell fill of the page; March
    // 1920 begins on a Monday, so 5 March is in the second row, column 4.
    InvalidateRect(c, nullptr, TRUE);
    UpdateWindow(c);
    const testbed::Capture shot(c);
    RECT grid{0, shot.height() / 4, shot.width(), shot.height()};
    const RECT fill = shot.Bounds(grid, RGB(128, 128, 128));
    EXPECT_GT(fill.right - fill.left, 10);
    int selected = 0;
    for (int y = grid.top; y < grid.bottom; ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.At(x, y) == RGB(128, 128, 128) && shot.At(x + 1, y) == RGB(128, 128, 128) &&
                shot.At(x, y + 1) == RGB(128, 128, 128) && shot.At(x + 1, y + 1) == RGB(128, 128, 128))
                ++selected;
    EXPECT_GT(selected, 100);
    DestroyWindow(c);
}

}  // namespace
