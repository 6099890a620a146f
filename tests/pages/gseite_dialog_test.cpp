// The page switcher in a real dialog with real input: tab clicks with the
// mouse, the arrow keys through the tabs, and the dialog manager giving the
// focus to a control of a hidden page.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pageprobe.h"
#include "support/dialog.h"

namespace {

constexpr WORD kId = 50;

// Opens the dialog from the SEITENDLG template and finds its switcher, which must have loaded
// three pages. The record of commands is emptied last, so a test sees only what it causes itself.
class SwitcherDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetCursorPos(900, 700);
        dialog = std::make_unique<testbed::Dialog>(GetModuleHandleA(nullptr), "SEITENDLG");
        ASSERT_NE(dialog->hwnd(), nullptr);
        sw = dialog->Item(kId);
        ASSERT_NE(sw, nullptr);
        ASSERT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 3);
        dialog->Clear();
    }
    void TearDown() override
    {
        dialog.reset();
        testbed::PumpMessages();
    }
    // The switcher's notifications: (code, lParam).
    std::vector<std::pair<WORD, LPARAM>> Switches() const
    {
        std::vector<std::pair<WORD, LPARAM>> out;
        for (const auto& n : dialog->Commands())
            if (LOWORD(n.wParam) == kId)
                out.push_back({HIWORD(n.wParam), n.lParam});
        return out;
    }
    // Reads the handle from the switcher's own data, since the tabs cannot be told apart by a
    // control identifier.
    HWND Tab(int i) const { return probe::Data(sw).tabs[i]; }
    LRESULT Current() const { return SendMessageA(sw, GSM_GETCURPAGE, 0, 0); }
    bool Visible(int id) const { return IsWindowVisible(dialog->Item(id)) != FALSE; }

    std::unique_ptr<testbed::Dialog> dialog;
    HWND sw = nullptr;
};

using Notes = std::vector<std::pair<WORD, LPARAM>>;

TEST_F(SwitcherDialog, ClickingATabShowsItsPage)
{
    RECT r;
    GetClientRect(Tab(1), &r);
    // A client rectangle starts at 0, 0, so half of right and bottom is the middle.
    ASSERT_TRUE(dialog->SendClick(Tab(1), r.right / 2, r.bottom / 2));
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Switches(), (Notes{{GSN_PAGECHANGED, 1}}));
    EXPECT_TRUE(Visible(201));
    EXPECT_FALSE(Visible(101));
    EXPECT_EQ(SendMessageA(Tab(1), BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessageA(Tab(0), BM_GETCHECK, 0, 0), 0);
    // The tab sends nothing to the dialog itself.
    for (const auto& n : dialog->Commands())
        EXPECT_NE(n.lParam, reinterpret_cast<LPARAM>(Tab(1)));

    dialog->Clear();
    // This rectangle of tab 2 is used again for the second click below.
    GetClientRect(Tab(2), &r);
    ASSERT_TRUE(dialog->SendClick(Tab(2), 3, 3));
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(Switches(), (Notes{{GSN_PAGECHANGED, 2}}));
    EXPECT_TRUE(Visible(401));

    // A click on the current tab changes nothing.
    dialog->Clear();
    ASSERT_TRUE(dialog->SendClick(Tab(2), r.right / 2, r.bottom / 2));
    EXPECT_EQ(Current(), 2);
    EXPECT_TRUE(Switches().empty());
}

TEST_F(SwitcherDialog, ArrowKeysWalkThroughTheTabs)
{
    dialog->Focus(Tab(0));
    // Emptied after the focus change, so that only the arrow keys count.
    dialog->Clear();
    dialog->Key(VK_RIGHT);
    EXPECT_EQ(GetFocus(), Tab(1));
    EXPECT_EQ(Current(), 1);
    dialog->Key(VK_RIGHT);
    EXPECT_EQ(Current(), 2);
    dialog->Key(VK_LEFT);
    EXPECT_EQ(Current(), 1);
    EXPECT_EQ(Switches(), (Notes{{GSN_PAGECHANGED, 1}, {GSN_PAGECHANGED, 2}, {GSN_PAGECHANGED, 1}}));
}

TEST_F(SwitcherDialog, FocusToAControlOfAHiddenPageBringsThePage)
{
    // Control 90 belongs to no page and stays usable when the pages change, so the focus does not
    // sit on a control about to be hidden.
    dialog->Focus(dialog->Item(90));
    SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
    ASSERT_FALSE(Visible(102));
    dialog->Clear();
    dialog->Focus(dialog->Item(102));
    EXPECT_EQ(Current(), 0);
    EXPECT_TRUE(Visible(102));
    EXPECT_EQ(GetFocus(), dialog->Item(102));
    EXPECT_EQ(Switches(), (Notes{{GSN_PAGECHANGED, 0}}));
}

TEST_F(SwitcherDialog, TheDialogWorksAfterTheSwitcherIsGone)
{
    const LONG_PTR hooked = GetWindowLongPtrA(dialog->hwnd(), GWLP_WNDPROC);
    DestroyWindow(sw);
    EXPECT_NE(GetWindowLongPtrA(dialog->hwnd(), GWLP_WNDPROC), hooked);
    dialog->Focus(dialog->Item(90));
    dialog->Clear();
    dialog->Key(VK_SPACE);
    ASSERT_EQ(dialog->Commands().size(), 1u);
    EXPECT_EQ(dialog->Commands()[0].wParam, MAKEWPARAM(90, BN_CLICKED));
}

// A control the application hid stays hidden when its page comes back; the
// others come back. The first selection of a page shows all its controls.
TEST_F(SwitcherDialog, APageComesBackAsItWasLeft)
{
    auto click = [this](int tab) {
        RECT r;
        GetClientRect(Tab(tab), &r);
        ASSERT_TRUE(dialog->SendClick(Tab(tab), r.right / 2, r.bottom / 2));
        ASSERT_EQ(Current(), tab);
    };
    ShowWindow(dialog->Item(102), SW_HIDE);
    click(2);
    EXPECT_TRUE(Visible(401));
    EXPECT_FALSE(Visible(101));
    click(0);
    EXPECT_TRUE(Visible(101));
    EXPECT_FALSE(Visible(102));
    // Shown again by the application, it comes back with its page too.
    ShowWindow(dialog->Item(102), SW_SHOW);
    click(1);
    EXPECT_TRUE(Visible(201));
    EXPECT_FALSE(Visible(102));
    click(0);
    EXPECT_TRUE(Visible(101));
    EXPECT_TRUE(Visible(102));
}

// Removing a page behind the one shown keeps every page as it was: the
// page on screen with what the application hid on it, and the page that
// takes the lowered index, which was never left, whole.
TEST_F(SwitcherDialog, RemovingAPageBehindTheShownOneKeepsThePagesAsTheyWere)
{
    ShowWindow(dialog->Item(102), SW_HIDE);
    SendMessageA(sw, GSM_REMOVEPAGE, 0, 2);
    ASSERT_EQ(Current(), 0);
    EXPECT_TRUE(Visible(101));
    EXPECT_FALSE(Visible(102));
    SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
    EXPECT_TRUE(Visible(201));
    SendMessageA(sw, GSM_SELECTPAGE, 0, 0);
    EXPECT_TRUE(Visible(101));
    EXPECT_FALSE(Visible(102));
}

TEST_F(SwitcherDialog, RemovingAPageBehindTheShownOneLeavesTheOthersWhole)
{
    SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
    SendMessageA(sw, GSM_REMOVEPAGE, 0, 2);
    ASSERT_EQ(Current(), 1);
    EXPECT_TRUE(Visible(201));
    EXPECT_FALSE(Visible(101));
    SendMessageA(sw, GSM_SELECTPAGE, 0, 0);
    EXPECT_TRUE(Visible(101));
    EXPECT_TRUE(Visible(102));
    EXPECT_FALSE(Visible(201));
}

// Removing the page whose tab has the focus destroys that tab, and the tab
// tells the parent that it loses the focus: the parent may remove pages
// there. The page goes all the same, and the pages left are whole.
TEST(SwitcherFocus, RemovingPagesWhileARemovedTabLosesTheFocus)
{
    probe::PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "SEITEA+SEITEB+SEITEC+SEITED");
    ASSERT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 4);
    std::vector<HLOCAL> records;
    for (int i = 0; i < 4; ++i)
        records.push_back(probe::Data(sw).pageRecords[i]);
    SetForegroundWindow(parent.hwnd());
    SetFocus(probe::Data(sw).tabs[2]);
    ASSERT_EQ(GetFocus(), probe::Data(sw).tabs[2]);
    const UINT focusNotify = RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY);
    bool acted = false;
    parent.onMessage = [&](UINT message, WPARAM, LPARAM lParam) {
        if (message != focusNotify || HIWORD(lParam) != WM_KILLFOCUS || acted)
            return;
        acted = true;
        SendMessageA(sw, GSM_REMOVEPAGE, 0, 0);
    };
    SendMessageA(sw, GSM_REMOVEPAGE, 0, 2);
    parent.onMessage = nullptr;
    ASSERT_TRUE(acted);
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
    const SwitchData s = probe::Data(sw);
    ASSERT_EQ(s.pageCount, 2);
    EXPECT_STREQ(s.pageNames[0], "SEITEB");
    EXPECT_STREQ(s.pageNames[1], "SEITED");
    EXPECT_EQ(s.pageRecords[0], records[1]);
    EXPECT_EQ(s.pageRecords[1], records[3]);
    EXPECT_EQ(s.pageRecords[2], nullptr);
    EXPECT_EQ(LocalFlags(records[0]), static_cast<UINT>(LMEM_INVALID_HANDLE));
    EXPECT_EQ(LocalFlags(records[2]), static_cast<UINT>(LMEM_INVALID_HANDLE));
    EXPECT_EQ(GetDlgItem(parent.hwnd(), 403), nullptr);
    ASSERT_NE(GetDlgItem(parent.hwnd(), 404), nullptr);
    const auto redraws = parent.Redraws();
    ASSERT_FALSE(redraws.empty());
    EXPECT_EQ(redraws.back(), static_cast<WPARAM>(TRUE));
    SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 1);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(parent.hwnd(), 404)));
    DestroyWindow(sw);
    EXPECT_TRUE(HeapValidate(GetProcessHeap(), 0, nullptr));
}

// After any page is removed the arrow keys go round the tabs that are left:
// the new first tab starts their group as the first one did.
class SwitcherDialogAfterRemoval : public SwitcherDialog, public ::testing::WithParamInterface<int> {};

TEST_P(SwitcherDialogAfterRemoval, ArrowKeysStayAmongTheTabs)
{
    SendMessageA(sw, GSM_REMOVEPAGE, 0, GetParam());
    ASSERT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 2);
    const HWND first = Tab(0), last = Tab(1);
    EXPECT_EQ(probe::StyleOf(first) & (WS_GROUP | WS_TABSTOP), WS_GROUP | WS_TABSTOP);
    EXPECT_EQ(probe::StyleOf(last) & (WS_GROUP | WS_TABSTOP), 0);
    dialog->Focus(first);
    ASSERT_EQ(GetFocus(), first);
    const struct {
        WORD key;
        HWND focus;
        LRESULT page;
    } steps[] = {{VK_LEFT, last, 1}, {VK_LEFT, first, 0}, {VK_RIGHT, last, 1}, {VK_RIGHT, first, 0}};
    for (const auto& step : steps) {
        ASSERT_TRUE(dialog->SendKey(step.key));
        EXPECT_EQ(GetFocus(), step.focus);
        EXPECT_EQ(Current(), step.page);
    }
}

INSTANTIATE_TEST_SUITE_P(EachPage, SwitcherDialogAfterRemoval, ::testing::Values(0, 1, 2));

}  // namespace
