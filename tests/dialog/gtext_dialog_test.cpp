// GTEXT in a real dialog: a click on a control inside a group frame reaches
// the control, and the text takes the dialog's font.
#include <gtest/gtest.h>

#include "support/dialog.h"
#include "support/testbed.h"

namespace {

enum { kGroup = 10, kButton = 11, kLabel = 12 };

testbed::DialogTemplate Template()
{
    testbed::DialogTemplate t("Rahmen", 200, 100);
    // The frame first: on top of the button in the Z order.
    t.Add(VOMEX_CLASS_TEXT, "Gruppe", kGroup, 5, 5, 190, 70, GTS_GROUP);
    t.Add("BUTTON", "Unten", kButton, 30, 25, 60, 16, BS_PUSHBUTTON | WS_TABSTOP);
    t.Add(VOMEX_CLASS_TEXT, "Etikett", kLabel, 5, 80, 100, 12, GTS_SINGLELINE);
    return t;
}

TEST(GtextDialog, ClickThroughTheGroupFrameReachesTheButtonBelow)
{
    testbed::Dialog dialog(Template());
    HWND group = dialog.Item(kGroup), button = dialog.Item(kButton);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(GetWindow(group, GW_HWNDNEXT), button);
    RECT r;
    GetClientRect(button, &r);
    POINT inside{r.right / 2, r.bottom / 2};
    ClientToScreen(button, &inside);
    EXPECT_EQ(WindowFromPoint(inside), button);
    ASSERT_TRUE(dialog.SendClick(button, r.right / 2, r.bottom / 2));
    const auto commands = dialog.Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(kButton, BN_CLICKED));
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(button));
    SetCursorPos(900, 700);
}

TEST(GtextDialog, PaintsInTheDialogsFont)
{
    testbed::Dialog dialog(Template());
    EXPECT_EQ(GetWindowLongPtrA(dialog.Item(kLabel), GTWLP_FONT), SendMessageA(dialog.hwnd(), WM_GETFONT, 0, 0));
}

}  // namespace
