// The automatic status bar in a dialog of class RIDUVIDIDUVAD with
// BDS_STATUSBAR: built before the application's WM_INITDIALOG, the help line
// following the focus under real keyboard input, commands and menu
// selections, and the bar following the dialog's size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "status_test_ids.h"
#include "support/childwindow.h"
#include "support/dialog.h"
#include "support/fixtures.h"
#include "support/msglog.h"
#include "support/testbed.h"

namespace {

// The text a grayed menu item's help line ends with. \xFC is one byte in the ANSI code page, so
// the suffix adds 18 characters, and the comparisons work byte for byte with what the window
// returns.
const std::string kSuffix = " (nicht verf\xFCgbar)";
// Together with the 18 characters of kSuffix this makes 117. MenuSelectionTexts checks the length
// of 99 before it uses the string, so an edit to the wording must keep it.
const std::string kLong99 =
    "Dieser Hilfetext ist genau neunundneunzig Zeichen lang, damit der Zusatz am Ende noch Platz findet!";
// The first 99 characters of a longer resource string, the trailing space included. The literal is
// split after \xFC because the "b" and "e" that follow are hex digits and would be read as part of
// the escape.
const std::string kLonger99 =
    "Dieser Hilfetext ist l\xE4nger als neunundneunzig Zeichen: was \xFC"
    "ber die Grenze hinausgeht, f\xE4llt weg, ";

using testbed::ChildRect;
using testbed::TextOf;

// Gives each test a fresh dialog with the handles of its bar and both fields. The id shown last is
// not part of that fresh state: it outlives the dialog, so tests that depend on it call
// ForgetLastInfo first.
class AutoStatus : public ::testing::Test {
protected:
    void SetUp() override { Open(); }
    // Tests call this again to replace the dialog. They reset the old one first, since make_unique
    // builds the new dialog before the assignment would destroy the old. An ASSERT that fails here
    // leaves only Open, not the test that called it.
    void Open()
    {
        // The callback already runs while the constructor creates the window, when neither dialog
        // nor w is set. It therefore has to work from the window it is handed.
        dialog = std::make_unique<testbed::Dialog>(
            GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_AUTO_DIALOG),
            [this](HWND window, UINT message, WPARAM, LPARAM) -> INT_PTR {
                if (message == WM_INITDIALOG) {
                    HWND b = GetDlgItem(window, IDC_STSB);
                    barAtInit = b != nullptr;
                    // If the bar is missing, b is null, both lookups fail and the flag stays
                    // false, so the test reports it instead of crashing.
                    fieldsAtInit = GetDlgItem(b, IDC_STSB_INFO) && GetDlgItem(b, IDC_STSB_CLOCK);
                }
                return 0;
            });
        w = dialog->hwnd();
        ASSERT_NE(w, nullptr);
        bar = GetDlgItem(w, IDC_STSB);
        ASSERT_NE(bar, nullptr);
        info = GetDlgItem(bar, IDC_STSB_INFO);
        clock = GetDlgItem(bar, IDC_STSB_CLOCK);
    }
    // Forgets the help id that an earlier test left behind: a command no
    // control sends.
    void ForgetLastInfo()
    {
        // The low word 0x7FFF is an id no control has. The command makes this wParam the last one
        // seen, so the next real id counts as new and loads its text.
        SendMessageA(w, WM_COMMAND, 0xFFFF7FFF, 0);
        SetWindowTextA(info, "");
    }
    std::string Info() const { return TextOf(info); }
    std::string MenuText(WORD id, WORD flags)
    {
        // The placeholder makes an empty result meaningful: "" can only come back if the selection
        // itself cleared the line.
        SetWindowTextA(info, "vorher");
        SendMessageA(w, WM_MENUSELECT, MAKEWPARAM(id, flags), 0);
        return Info();
    }

    std::unique_ptr<testbed::Dialog> dialog;
    // These handles belong to the dialog of the latest Open. After dialog.reset() they are stale
    // until Open has run again.
    HWND w = nullptr, bar = nullptr, info = nullptr, clock = nullptr;
    bool barAtInit = false, fieldsAtInit = false;
};

TEST_F(AutoStatus, BarExistsBeforeTheApplicationsInitDialog)
{
    EXPECT_TRUE(barAtInit);
    EXPECT_TRUE(fieldsAtInit);
    char name[32] = {};
    GetClassNameA(bar, name, sizeof name);
    EXPECT_STREQ(name, VOMEX_CLASS_STATUSBAR);
    // Index 0 holds a field's base width and index 4 its maximum. The help field may grow from 50
    // to 1000, while the clock has 90 for both and so keeps its width.
    EXPECT_EQ(SendMessageA(info, SFM_GETWORD, 0, 0), 50);
    EXPECT_EQ(SendMessageA(info, SFM_GETWORD, 4, 0), 1000);
    EXPECT_EQ(SendMessageA(clock, SFM_GETWORD, 0, 0), 90);
    EXPECT_EQ(SendMessageA(clock, SFM_GETWORD, 4, 0), 90);
    EXPECT_EQ(TextOf(clock), "");
    EXPECT_EQ(GetWindow(info, GW_HWNDNEXT), clock);
    // KillTimer succeeds only for a timer that exists, so this proves that the clock was started.
    EXPECT_TRUE(KillTimer(w, IDT_STSB_CLOCK));
}

TEST_F(AutoStatus, BarFollowsTheDialogsSize)
{
    auto clientWidth = [&](int width) {
        // The expected widths are client widths, but SetWindowPos takes the outer size, so the
        // frame is added from the dialog's own styles. FALSE stands for a window without a menu.
        RECT r{0, 0, width, 150};
        AdjustWindowRectEx(&r, GetWindowLongA(w, GWL_STYLE), FALSE, GetWindowLongA(w, GWL_EXSTYLE));
        SetWindowPos(w, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, SWP_NOMOVE | SWP_NOZORDER);
        dialog->Pump();
    };
    clientWidth(400);
    RECT client;
    GetClientRect(w, &client);
    ASSERT_EQ(client.right, 400);
    const RECT b = ChildRect(bar);
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.right, 400);
    // The bar reaches one pixel below the client area, which hides its lower border line.
    EXPECT_EQ(b.bottom, client.bottom + 1);
    EXPECT_EQ(ChildRect(info).right - ChildRect(info).left, 296);
    EXPECT_EQ(ChildRect(clock).left, 302);
    EXPECT_EQ(ChildRect(clock).right - ChildRect(clock).left, 90);
    // 500 leaves 498 inside the bar's border. Less 8 for the bar and 52 + 92 for the fields, 346
    // are free, and 50 + 346 = 396.
    clientWidth(500);
    EXPECT_EQ(ChildRect(info).right - ChildRect(info).left, 396);
    EXPECT_EQ(ChildRect(clock).right - ChildRect(clock).left, 90);
    // Here 1046 pixels would be free, but the help field stops at its maximum. The clock follows
    // at 4 + 1000 + 2 = 1006, and the rest of the bar stays bare.
    clientWidth(1200);
    EXPECT_EQ(ChildRect(info).right - ChildRect(info).left, 1000);
    EXPECT_EQ(ChildRect(clock).left, 1006);
}

TEST_F(AutoStatus, HelpLineFollowsTheFocusUnderRealKeys)
{
    ForgetLastInfo();
    // Starting on the last control lets the first Tab wrap round to IDC_FIRST, so the walk below
    // passes each control once and comes back.
    dialog->Focus(dialog->Item(IDC_NO_HELP));
    ASSERT_TRUE(dialog->SendKey(VK_TAB));
    ASSERT_EQ(GetFocus(), dialog->Item(IDC_FIRST));
    EXPECT_EQ(Info(), "Erste Schaltfl\xE4" "che");
    ASSERT_TRUE(dialog->SendKey(VK_TAB));
    ASSERT_EQ(GetFocus(), dialog->Item(IDC_SECOND));
    EXPECT_EQ(Info(), "Kontrollk\xE4" "stchen");
    // The edit field sends no focus notification; its command brings its text.
    ASSERT_TRUE(dialog->SendKey(VK_TAB));
    ASSERT_EQ(GetFocus(), dialog->Item(IDC_EDIT));
    EXPECT_EQ(Info(), "Eingabefeld");
    // A control without a help string empties the line.
    ASSERT_TRUE(dialog->SendKey(VK_TAB));
    ASSERT_EQ(GetFocus(), dialog->Item(IDC_NO_HELP));
    EXPECT_EQ(Info(), "");
    ASSERT_TRUE(dialog->SendKey(VK_TAB));
    ASSERT_EQ(GetFocus(), dialog->Item(IDC_FIRST));
    EXPECT_EQ(Info(), "Erste Schaltfl\xE4" "che");
    // The focus notifications went on to the application.
    const auto notes = dialog->FocusNotes();
    ASSERT_GE(notes.size(), 2u);
    EXPECT_EQ(notes.back().wParam, static_cast<WPARAM>(IDC_FIRST));
    EXPECT_EQ(notes.back().lParam, testbed::FocusLParam(WM_SETFOCUS, dialog->Item(IDC_FIRST)));
}

TEST_F(AutoStatus, LastInfoIdCarriesOverToTheNextDialog)
{
    ForgetLastInfo();
    // The order matters: IDC_FIRST has to be the id shown last when the dialog goes away.
    dialog->Focus(dialog->Item(IDC_SECOND));
    dialog->Focus(dialog->Item(IDC_FIRST));
    ASSERT_EQ(Info(), "Erste Schaltfl\xE4" "che");
    // The new dialog gives its first button the focus, whose id is the one
    // shown last: its help line stays empty.
    dialog.reset();
    testbed::PumpMessages();
    Open();
    ASSERT_EQ(GetFocus(), dialog->Item(IDC_FIRST));
    EXPECT_EQ(Info(), "");
    // A different id loads its text again, so the empty line above came from the repeated id and
    // not from a bar that had stopped working.
    dialog->Focus(dialog->Item(IDC_SECOND));
    EXPECT_EQ(Info(), "Kontrollk\xE4" "stchen");
}

TEST_F(AutoStatus, CommandsLoadByTheirFullWParam)
{
    ForgetLastInfo();
    testbed::MessageLog log;
    log.Watch(info, "info");
    log.Only({WM_SETTEXT});
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(IDS_COMMAND, 0), 0);
    EXPECT_EQ(Info(), "Befehl ausgef\xFChrt");
    // The same wParam again loads nothing; another notification code does.
    SetWindowTextA(info, "anders");
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(IDS_COMMAND, 0), 0);
    EXPECT_EQ(Info(), "anders");
    // Code 1 changes only the high word. The id in the low word still picks the same string, but
    // the whole wParam differs from the last one.
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(IDS_COMMAND, 1), 0);
    EXPECT_EQ(Info(), "Befehl ausgef\xFChrt");
    // Three texts for four steps: the first command, the test's own "anders" and the command with
    // code 1. The repeated command must add none.
    EXPECT_TRUE(log.Matches({{info, WM_SETTEXT, 0, 0, testbed::kAnyLParam},
                             {info, WM_SETTEXT, 0, 0, testbed::kAnyLParam},
                             {info, WM_SETTEXT, 0, 0, testbed::kAnyLParam}}));
    // The application gets its commands as usual.
    const auto commands = dialog->Commands();
    ASSERT_GE(commands.size(), 3u);
    EXPECT_EQ(commands.back().wParam, MAKEWPARAM(IDS_COMMAND, 1));
}

TEST_F(AutoStatus, MenuSelectionTexts)
{
    // MF_GRAYED adds the suffix, even to an item without help, while MF_DISABLED alone does not.
    // MF_POPUP empties the line whatever the other flags say, because its low word is a position
    // and not an id. The marker of "!Achtung" stays in the window text; it is dropped only when
    // painting.
    const struct {
        WORD id, flags;
        std::string shown;
    } cases[] = {
        {IDM_OPEN, MF_HILITE, "\xD6" "ffnet eine Datei"},
        {IDM_LOCKED, MF_HILITE | MF_GRAYED, "Speichert die Datei" + kSuffix},
        {IDM_LOCKED, MF_HILITE | MF_DISABLED, "Speichert die Datei"},
        {IDM_LOCKED_BARE, MF_HILITE | MF_GRAYED, kSuffix},
        {IDM_LOCKED_BARE, MF_HILITE, ""},
        {IDM_RED, MF_HILITE, "!Achtung"},
        {IDM_LONG, MF_HILITE | MF_GRAYED, kLong99 + kSuffix},
        {IDM_LONGER, MF_HILITE | MF_GRAYED, kLonger99 + kSuffix},
        {IDM_LONGER, MF_HILITE, kLonger99},
        {0, MF_POPUP | MF_HILITE, ""},
        {IDM_OPEN, MF_POPUP | MF_GRAYED, ""},
        {0, 0xFFFF, ""},
    };
    ASSERT_EQ(kLong99.size(), 99u);
    ASSERT_EQ(kLonger99.size(), 99u);
    for (const auto& c : cases)
        EXPECT_EQ(MenuText(c.id, c.flags), c.shown) << c.id << " " << c.flags;
}

// The menu opened and walked with real keys: each WM_MENUSELECT reaches the
// application after the help line has been set.
TEST(AutoStatusMenu, RealKeysWalkTheMenuAndTheHelpLineFollows)
{
    struct Seen {
        WORD id, flags;
        std::string info;
    };
    // Declared before the dialog and therefore destroyed after it, so the callback has a valid
    // vector for as long as the window can send messages.
    std::vector<Seen> seen;
    testbed::Dialog d(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_MENU_DIALOG),
                      [&seen](HWND window, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
                          if (message == WM_MENUSELECT)
                              seen.push_back({LOWORD(wParam), HIWORD(wParam),
                                              TextOf(GetDlgItem(GetDlgItem(window, IDC_STSB), IDC_STSB_INFO))});
                          return 0;
                      });
    ASSERT_NE(d.hwnd(), nullptr);
    // All keys in one batch: the menu's own loop takes them once it runs.
    const WORD keys[][2] = {{VK_MENU, 0}, {'D', 0}, {'D', KEYEVENTF_KEYUP}, {VK_MENU, KEYEVENTF_KEYUP},
                            {VK_DOWN, 0}, {VK_DOWN, KEYEVENTF_KEYUP}, {VK_ESCAPE, 0},
                            {VK_ESCAPE, KEYEVENTF_KEYUP}, {VK_ESCAPE, 0}, {VK_ESCAPE, KEYEVENTF_KEYUP}};
    // Alt+D opens the popup, Down moves to the second item, the first Escape closes the popup and
    // the second leaves the menu bar.
    INPUT in[10] = {};
    for (int i = 0; i < 10; ++i) {
        in[i].type = INPUT_KEYBOARD;
        in[i].ki.wVk = keys[i][0];
        in[i].ki.dwFlags = keys[i][1];
    }
    ASSERT_EQ(SendInput(10, in, sizeof in[0]), 10u);
    d.PumpUntil([&] { return !seen.empty() && seen.back().flags == 0xFFFF; }, 3000);
    // The popup, its first item, the grayed second one, the closing.
    bool opened = false, first = false, grayed = false;
    for (const Seen& s : seen) {
        if (s.flags & MF_POPUP) {
            opened = true;
            EXPECT_EQ(s.info, "");
        } else if (s.id == IDM_OPEN && s.flags != 0xFFFF) {
            first = true;
            EXPECT_EQ(s.info, "\xD6" "ffnet eine Datei");
        } else if (s.id == IDM_LOCKED && s.flags != 0xFFFF) {
            grayed = true;
            EXPECT_TRUE(s.flags & MF_GRAYED);
            EXPECT_EQ(s.info, "Speichert die Datei" + kSuffix);
        }
    }
    EXPECT_TRUE(opened);
    EXPECT_TRUE(first);
    EXPECT_TRUE(grayed);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().flags, 0xFFFF);
    EXPECT_EQ(seen.back().info, "");
}

TEST_F(AutoStatus, MenuSelectionLeavesLastInfoIdAlone)
{
    ForgetLastInfo();
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(IDS_COMMAND, 0), 0);
    SendMessageA(w, WM_MENUSELECT, MAKEWPARAM(IDM_OPEN, MF_HILITE), 0);
    // The same wParam as two lines above. Had the menu selection replaced the remembered id, this
    // command would load its text over the menu's.
    SendMessageA(w, WM_COMMAND, MAKEWPARAM(IDS_COMMAND, 0), 0);
    EXPECT_EQ(Info(), "\xD6" "ffnet eine Datei");
}

TEST_F(AutoStatus, DestroyReachesTheStatusBarAndKillsTheClock)
{
    // WM_DESTROY on its way through the class, with the dialog still alive.
    SendMessageA(w, WM_DESTROY, 0, 0);
    EXPECT_FALSE(KillTimer(w, IDT_STSB_CLOCK));
}

TEST_F(AutoStatus, ManyAutomaticDialogsLeakNoGdiObjects)
{
    // Each round goes through creation, a clock tick, a long grayed menu text, a focus change and
    // painting, with the old dialog gone before the new one opens.
    auto cycle = [&] {
        dialog.reset();
        testbed::PumpMessages();
        Open();
        SendMessageA(w, WM_TIMER, IDT_STSB_CLOCK, 0);
        SendMessageA(w, WM_MENUSELECT, MAKEWPARAM(IDM_LONG, MF_GRAYED), 0);
        dialog->Focus(dialog->Item(IDC_SECOND));
        UpdateWindow(bar);
        dialog->Pump();
    };
    cycle();  // the first round loads what the system keeps
    // Counts the objects at this point. A single object lost per round would show up as 25 below.
    const testbed::GdiObjectCount objects;
    for (int i = 0; i < 25; ++i)
        cycle();
    EXPECT_EQ(objects.Added(), 0);
}

}  // namespace
