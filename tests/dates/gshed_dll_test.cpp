// GSHED as applications get it from vomex32.dll: the class, its date
// messages and texts, and a painting. Nothing here depends on today's date.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "core/arch.h"
#include "support/fixtures.h"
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

// A text pointer the system cannot read, for WM_SETTEXT and WM_GETTEXT: the
// date stays, nothing is notified, nothing is copied, as the platform's
// static control survives the same. The stored text is what the date is
// read from.
TEST(GshedFromTheDll, BadTextPointersChangeAndCopyNothing)
{
    testbed::Parent parent(420, 320);
    HWND c = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_DATE, ",DATUM", 0, 10, 10, 340, 260, 42);
    HWND platform = CreateWindowA("Static", "Alt", WS_CHILD, 0, 0, 50, 20, parent.hwnd(), nullptr, nullptr, nullptr);
    ASSERT_NE(c, nullptr);
    testbed::PumpMessages();
    DATEREC d{2020, 5, 3};
    ASSERT_EQ(SendMessageA(c, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&d)), 1);
    testbed::GuardedBuffer unterminated(std::vector<unsigned char>{'1', '.', '2', '.', '2', '0', '2', '0'});
    ASSERT_TRUE(unterminated);
    const LPARAM bad[] = {1, 0x10, reinterpret_cast<LPARAM>(unterminated.data() + unterminated.size()),
                          reinterpret_cast<LPARAM>(unterminated.data())};
    // No message recorder here: its hooks copy a sent text and would take the
    // bad pointer away before the control sees it.
    parent.Clear();
    const auto text = [c] {
        char t[16] = {};
        SendMessageA(c, WM_GETTEXT, sizeof t, reinterpret_cast<LPARAM>(t));
        return std::string(t);
    };
    for (LPARAM p : bad) {
        SCOPED_TRACE(testbed::Hex(static_cast<COLORREF>(p)));
        SendMessageA(platform, WM_SETTEXT, 0, p);
        SendMessageA(platform, WM_GETTEXT, 64, p);
        char kept[8] = {};
        GetWindowTextA(platform, kept, sizeof kept);
        EXPECT_STREQ(kept, "Alt");
        SendMessageA(c, WM_SETTEXT, 0, p);
        EXPECT_EQ(text(), " 5. 3.2020");
        // The last one has room for 8 of the 10 characters only.
        EXPECT_EQ(SendMessageA(c, WM_GETTEXT, 64, p), 0);
    }
    EXPECT_TRUE(parent.received().empty());
    SendMessageA(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("24.12.2019 und mehr"));
    EXPECT_EQ(text(), "24.12.2019");
    DestroyWindow(platform);
    DestroyWindow(c);
}

}  // namespace
