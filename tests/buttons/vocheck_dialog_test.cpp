// VOCHECK in a real dialog: a radio group checked by the arrow keys through
// the dialog manager's focus changes, WS_TABSTOP following the check, the
// space bar, a mnemonic and real mouse clicks, with exactly the
// notifications each type sends.
#include <gtest/gtest.h>

#include <memory>

#include "buttons/vocheckprobe.h"
#include "support/destroyprobe.h"
#include "support/dialog.h"
#include "support/testbed.h"
#include "vocheck_test_ids.h"

namespace {

// Each fixture test runs against a dialog newly made from IDD_CHECK_DIALOG and checks focus, check
// state, WS_TABSTOP and the WM_COMMAND messages the dialog recorded. SetUp looks up the controls
// and clears the record last, so a test counts what it caused itself; a test with several steps
// clears again before the step it counts. Input comes through the dialog's key helpers, through
// real input such as SendClick and SendInput, or through messages sent straight to a control. The
// last test does without the fixture, because its dialog procedure destroys the controls while
// they notify.
bool TabStop(HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_TABSTOP) != 0; }
LRESULT Checked(HWND w) { return SendMessageA(w, BM_GETCHECK, 0, 0); }

class CheckDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Gives each test the same pointer position to start from, since the real mouse tests
        // leave the pointer where their last event put it.
        SetCursorPos(900, 700);
        dialog = std::make_unique<testbed::Dialog>(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CHECK_DIALOG));
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // handles of a dialog that was not created.
        ASSERT_NE(dialog->hwnd(), nullptr);
        a = dialog->Item(IDC_RADIO_A);
        b = dialog->Item(IDC_RADIO_B);
        c = dialog->Item(IDC_RADIO_C);
        bold = dialog->Item(IDC_BOLD);
        plain = dialog->Item(IDC_PLAIN_CHECK);
        left = dialog->Item(IDC_MANUAL_RADIO_A);
        right = dialog->Item(IDC_MANUAL_RADIO_B);
        // Drops what was recorded while the dialog came up; otherwise the counts in
        // ExpectOneCommand would include it.
        dialog->Clear();
    }
    void TearDown() override
    {
        // The dialog goes before the queue is pumped, so messages left over from its end are
        // handled here and not in the next test. The seven handles are stale from this point.
        dialog.reset();
        SetCursorPos(900, 700);
        testbed::PumpMessages();
    }
    // Expects one command since the last Clear, so callers clear before they act. The ASSERT
    // guards commands[0], but it leaves only this helper: the calling test goes on after a
    // failure.
    void ExpectOneCommand(int id, HWND from)
    {
        const auto commands = dialog->Commands();
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].wParam, MAKEWPARAM(id, BN_CLICKED));
        EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(from));
    }
    std::unique_ptr<testbed::Dialog> dialog;
    HWND a = nullptr, b = nullptr, c = nullptr, bold = nullptr, plain = nullptr, left = nullptr, right = nullptr;
};

TEST_F(CheckDialog, StartsOnTheCheckedRadioButton)
{
    EXPECT_EQ(GetFocus(), a);
    EXPECT_EQ(Checked(a), 1);
    EXPECT_EQ(Checked(b), 0);
    EXPECT_TRUE(TabStop(a));
    EXPECT_FALSE(TabStop(b));
    EXPECT_FALSE(TabStop(c));
    // Caption and field name from the template; the dialog's font.
    char text[16] = {};
    GetWindowTextA(a, text, sizeof text);
    EXPECT_STREQ(text, "Rot");
    char field[16] = {};
    // The answer 2 says that the message was handled and is not a length: FARBE has five
    // characters.
    EXPECT_EQ(SendMessageA(a, checkprobe::FieldNameMessage(), sizeof field, reinterpret_cast<LPARAM>(field)), 2);
    EXPECT_STREQ(field, "FARBE");
    EXPECT_EQ(checkprobe::ReadBlock(a).font, reinterpret_cast<HFONT>(SendMessageA(dialog->hwnd(), WM_GETFONT, 0, 0)));
}

TEST_F(CheckDialog, ArrowKeysMoveTheCheckAndTheTabStop)
{
    // Starting on a, the six keys lead to b, c, a, c, a, c. Down from c and Right from c wrap to
    // a, and Up or Left from a wraps back to c, so both directions cross the end of the group.
    struct Step {
        WPARAM key;
        HWND* to;
        int id;
    } steps[] = {
        {VK_DOWN, &b, IDC_RADIO_B}, {VK_DOWN, &c, IDC_RADIO_C}, {VK_DOWN, &a, IDC_RADIO_A},
        {VK_UP, &c, IDC_RADIO_C},   {VK_RIGHT, &a, IDC_RADIO_A}, {VK_LEFT, &c, IDC_RADIO_C},
    };
    for (const Step& s : steps) {
        // Cleared for each step, so that a key which sent a second command, or none, fails at its
        // own step and not in a total.
        dialog->Clear();
        dialog->Key(s.key);
        HWND to = *s.to;
        EXPECT_EQ(GetFocus(), to) << s.id;
        ExpectOneCommand(s.id, to);
        for (HWND w : {a, b, c}) {
            EXPECT_EQ(Checked(w), w == to ? 1 : 0) << s.id;
            EXPECT_EQ(TabStop(w), w == to) << s.id;
        }
    }
    // The other groups are not touched.
    EXPECT_EQ(Checked(left), 0);
}

TEST_F(CheckDialog, RealArrowKeysAndTabLandOnTheCheckedMember)
{
    ASSERT_TRUE(dialog->SendKey(VK_DOWN));
    EXPECT_EQ(GetFocus(), b);
    ASSERT_TRUE(dialog->SendKey(VK_DOWN));
    EXPECT_EQ(GetFocus(), c);
    EXPECT_EQ(Checked(c), 1);
    // Nothing was cleared between the two keys, so 2 means one command for each.
    EXPECT_EQ(dialog->Commands().size(), 2u);
    // Tab leaves the group and, all the way round, comes back to its checked member.
    dialog->Focus(dialog->Item(IDOK));
    dialog->Clear();
    ASSERT_TRUE(dialog->SendKey(VK_TAB));
    // Only the checked member carries WS_TABSTOP, which is why Tab finds c. Landing on a would
    // also have moved the check, because an automatic radio button checks itself when it gains the
    // focus.
    EXPECT_EQ(GetFocus(), c);
    EXPECT_EQ(Checked(c), 1);
    EXPECT_EQ(Checked(a), 0);
}

TEST_F(CheckDialog, SpaceBarClicksTheFocusedControlOnce)
{
    dialog->Focus(bold);
    dialog->Clear();
    dialog->Key(VK_SPACE);
    ExpectOneCommand(IDC_BOLD, bold);
    EXPECT_EQ(Checked(bold), 1);
    dialog->Clear();
    // Here the record is cleared before the focus moves, unlike for bold above. The single command
    // expected afterwards therefore also shows that focusing this check box sends none.
    dialog->Focus(plain);
    dialog->Key(VK_SPACE);
    ExpectOneCommand(IDC_PLAIN_CHECK, plain);
    // One click leaves this one at 0, while bold went to 1; the command is expected from both.
    EXPECT_EQ(Checked(plain), 0);
    // A type-4 radio button checks its group when clicked, and notifies.
    dialog->Focus(right);
    dialog->Clear();
    dialog->Key(VK_SPACE);
    ExpectOneCommand(IDC_MANUAL_RADIO_B, right);
    EXPECT_EQ(Checked(right), 1);
    EXPECT_EQ(Checked(left), 0);
    EXPECT_TRUE(TabStop(right));
    EXPECT_FALSE(TabStop(left));
}

TEST_F(CheckDialog, SpaceDownTabSpaceUpLeavesItUnpushedWithoutAClick)
{
    dialog->Focus(bold);
    dialog->Clear();
    // Only the key down is sent, which leaves the control pushed while Tab takes the focus away.
    // Losing the focus has to undo the push, because the key up comes when another control has the
    // focus.
    dialog->KeyMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(SendMessageA(bold, BM_GETSTATE, 0, 0), 1);
    dialog->Key(VK_TAB);
    EXPECT_NE(GetFocus(), bold);
    dialog->KeyMessage(WM_KEYUP, VK_SPACE);
    EXPECT_EQ(SendMessageA(bold, BM_GETSTATE, 0, 0), 0);
    EXPECT_EQ(checkprobe::State(bold) & CST_PUSHED, 0u);
    EXPECT_TRUE(dialog->Commands({GetFocus()}).empty());
    EXPECT_EQ(Checked(bold), 0);
}

TEST_F(CheckDialog, MnemonicClicksTheCheckBox)
{
    ASSERT_TRUE(dialog->SendKey('F', true));
    const auto commands = dialog->Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(IDC_BOLD, BN_CLICKED));
    EXPECT_EQ(Checked(bold), 1);
}

TEST_F(CheckDialog, MnemonicsClickRadioButtonsToo)
{
    // The captions get their mnemonics at run time, so the letter must be found in the current
    // text. For c, an automatic radio button that also notifies on gaining the focus, the whole
    // action must still give one command.
    SetWindowTextA(c, "&Blau");
    SetWindowTextA(right, "&Rechts");
    ASSERT_TRUE(dialog->SendKey('B', true));
    ExpectOneCommand(IDC_RADIO_C, c);
    EXPECT_EQ(Checked(c), 1);
    EXPECT_EQ(Checked(a), 0);
    EXPECT_TRUE(TabStop(c));
    dialog->Clear();
    ASSERT_TRUE(dialog->SendKey('R', true));
    ExpectOneCommand(IDC_MANUAL_RADIO_B, right);
    EXPECT_EQ(Checked(right), 1);
    // The arrow keys still move the check, one command each.
    dialog->Focus(c);
    dialog->Clear();
    dialog->Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), a);
    ExpectOneCommand(IDC_RADIO_A, a);
}

TEST_F(CheckDialog, RealMouseClicks)
{
    // Real clicks go to whatever window lies under the pointer, so the dialog is put above the
    // others first. SWP_NOSIZE makes the two zero sizes count for nothing.
    SetWindowPos(dialog->hwnd(), HWND_TOPMOST, 560, 380, 0, 0, SWP_NOSIZE);
    dialog->Pump();
    // An automatic radio button without the focus: focus, check, one command.
    ASSERT_TRUE(dialog->SendClick(c, 5, 5));
    EXPECT_EQ(GetFocus(), c);
    ExpectOneCommand(IDC_RADIO_C, c);
    EXPECT_EQ(Checked(c), 1);
    EXPECT_EQ(Checked(a), 0);
    // Clicked again with the focus: checked still, nothing sent.
    dialog->Clear();
    ASSERT_TRUE(dialog->SendClick(c, 5, 5));
    EXPECT_TRUE(dialog->Commands().empty());
    EXPECT_EQ(Checked(c), 1);
    // An automatic check box toggles with one command per click.
    dialog->Clear();
    ASSERT_TRUE(dialog->SendClick(bold, 5, 5));
    ASSERT_TRUE(dialog->SendClick(bold, 5, 5));
    EXPECT_EQ(dialog->Commands().size(), 2u);
    // Two toggles lead from 0 to 1 and back to 0; a lost click would show both here and in the
    // number of commands.
    EXPECT_EQ(Checked(bold), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(checkprobe::State(bold) & (CST_TRACKING | CST_OUTSIDE | CST_PUSHED), 0u);
}

TEST_F(CheckDialog, RealMouseDraggedOffAndReleasedOutsideClicksNothing)
{
    SetWindowPos(dialog->hwnd(), HWND_TOPMOST, 560, 380, 0, 0, SWP_NOSIZE);
    dialog->Pump();
    // Released in the dialog right of the check box.
    RECT client;
    GetClientRect(bold, &client);
    POINT from{5, 5}, to{client.right + 8, 5};
    ClientToScreen(bold, &from);
    ClientToScreen(bold, &to);
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[3] = {};
    const POINT at[3] = {from, to, to};
    const DWORD flags[3] = {MOUSEEVENTF_LEFTDOWN, 0, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 3; ++i) {
        in[i].type = INPUT_MOUSE;
        // Absolute mouse input spreads the screen over 65536 steps, and the 1 added makes up for
        // the fraction cut off on the way back. With a width of 1920, x = 565 gives 19285, which
        // converts back to 564.99, while 19286 gives 565.02 and so lands on the right pixel.
        in[i].mi.dx = MulDiv(at[i].x, 65536, sw) + 1;
        in[i].mi.dy = MulDiv(at[i].y, 65536, sh) + 1;
        in[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flags[i];
    }
    // The three events are a press inside, a bare move to 8 pixels right of the client area and
    // the release there. Sent in one call, they are not interleaved with other input.
    ASSERT_EQ(SendInput(3, in, sizeof in[0]), 3u);
    // GetKeyState follows the messages this thread has taken from its queue and is negative while
    // the button is down, so the wait lasts until the release has been processed.
    dialog->PumpUntil([] { return !GetQueueStatus(QS_INPUT) && GetKeyState(VK_LBUTTON) >= 0; });
    dialog->Pump();
    EXPECT_EQ(GetFocus(), bold);
    EXPECT_TRUE(dialog->Commands().empty());
    EXPECT_EQ(Checked(bold), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(checkprobe::State(bold) & (CST_TRACKING | CST_OUTSIDE), 0u);
}

TEST_F(CheckDialog, FocusNotificationsReachTheDialog)
{
    dialog->Clear();
    dialog->Focus(bold);
    const auto notes = dialog->FocusNotes();
    // The control that loses the focus reports before the one that gains it, and a check box adds
    // no command to that.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].wParam, static_cast<WPARAM>(IDC_RADIO_A));
    EXPECT_EQ(notes[0].lParam, testbed::FocusLParam(WM_KILLFOCUS, a));
    EXPECT_EQ(notes[1].wParam, static_cast<WPARAM>(IDC_BOLD));
    EXPECT_EQ(notes[1].lParam, testbed::FocusLParam(WM_SETFOCUS, bold));
}

TEST(CheckDialogDestroy, ParentMayDestroyTheControlWhenItIsClicked)
{
    // By the space bar, the mouse, the focus (an automatic radio button) and BM_CLICK.
    const struct {
        // Each way uses a control of its own, because the control is gone after its turn; the
        // switch below picks the action by the id.
        const char* how;
        int id;
    } ways[] = {{"space bar", IDC_BOLD}, {"mouse", IDC_PLAIN_CHECK}, {"focus", IDC_RADIO_B},
                {"BM_CLICK", IDC_MANUAL_RADIO_B}};
    testbed::DestroyProbe probe;
    int destroyed = 0;
    auto cycle = [&] {
        testbed::Dialog dialog(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_CHECK_DIALOG),
                               [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
                                   // A nonzero lParam marks a command from a control. Armed keeps
                                   // the handler from destroying anything outside the step under
                                   // test.
                                   if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED && lParam &&
                                       probe.Armed()) {
                                       probe.Fire();
                                       ++destroyed;
                                   }
                                   return 0;
                               });
        for (const auto& way : ways) {
            HWND w = dialog.Item(way.id);
            probe.Arm(w, 8);
            switch (way.id) {
            case IDC_BOLD:
                dialog.Focus(w);
                dialog.Key(VK_SPACE);
                break;
            case IDC_PLAIN_CHECK:
                SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, checkprobe::Point(3, 3));
                SendMessageA(w, WM_LBUTTONUP, 0, checkprobe::Point(3, 3));
                break;
            case IDC_RADIO_B:
                dialog.Focus(w);
                break;
            default:
                SendMessageA(w, BM_CLICK, 0, 0);
                break;
            }
            EXPECT_FALSE(IsWindow(w)) << way.how;
            probe.Check(way.how);
        }
        dialog.Pump();
    };
    cycle();
    // The first cycle runs before the counts are taken, so objects that are made once and kept do
    // not look like leaks. Four controls go in each cycle: 4 here, and 4 + 10 * 4 = 44 after the
    // loop.
    EXPECT_EQ(destroyed, 4);
    const int live = testbed::LiveGdiObjects();
    const int windows = testbed::LiveWindows();
    for (int i = 0; i < 10; ++i)
        cycle();
    EXPECT_EQ(destroyed, 44);
    EXPECT_LE(testbed::LiveGdiObjects(), live);
    EXPECT_EQ(testbed::LiveWindows(), windows);
}

}  // namespace
