// VOMEX buttons as the OK and Cancel buttons of a real dialog: the dialog
// manager's default button, Enter, Tab, the space bar and mouse clicks, with
// the notifications arriving in the dialog procedure.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "buttons/buttonprobe.h"
#include "support/dialog.h"
#include "support/testbed.h"
#include "vomex_test_ids.h"

namespace {

using probe::kBlack;
using probe::kWhite;

using testbed::FocusLParam;

class ButtonDialog : public ::testing::Test {
protected:
    void SetUp() override { Open(nullptr); }
    // The dialog, with extra handling in front of the recording procedure.
    void Open(testbed::Dialog::Handler handler)
    {
        box.reset();
        box = std::make_unique<testbed::Dialog>(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_BUTTON_DIALOG),
                                                std::move(handler));
        dialog = box->hwnd();
        ASSERT_NE(dialog, nullptr);
        ok = GetDlgItem(dialog, IDOK);
        cancel = GetDlgItem(dialog, IDCANCEL);
        help = GetDlgItem(dialog, IDC_HELP_BUTTON);
        plain = GetDlgItem(dialog, IDC_PLAIN_BUTTON);
        save = GetDlgItem(dialog, IDC_SAVE_BUTTON);
        name = GetDlgItem(dialog, IDC_NAME);
        box->Clear();
    }
    void TearDown() override { box.reset(); }

    void Pump() { box->Pump(); }
    void KeyMessage(UINT message, WPARAM key) { box->KeyMessage(message, key); }
    void Key(WPARAM key) { box->Key(key); }
    void Clear() { box->Clear(); }
    std::vector<testbed::Notification> Of(UINT message) const
    {
        // Copies keep the order of arrival, which the focus tests rely on, and stay valid after
        // Clear.
        std::vector<testbed::Notification> out;
        for (const auto& n : box->received())
            if (n.message == message)
                out.push_back(n);
        return out;
    }
    // Reads the button's own state word, not its window style, which stays BS_PUSHBUTTON even
    // while the button is the default one.
    static bool IsDefault(HWND b) { return (probe::State(b) & CST_DEFAULT) != 0; }
    // A pixel of the leftmost column: black while the button has the default frame, white
    // otherwise.
    static COLORREF OuterLine(HWND b) { return testbed::Capture(b).At(0, 5); }
    // The commands of the buttons; the edit field reports its focus changes too.
    std::vector<testbed::Notification> Clicks() const
    {
        std::vector<testbed::Notification> out;
        // For a control's WM_COMMAND, lParam is the control's window handle, so this one
        // comparison drops whatever the edit field reports.
        for (const auto& n : Of(WM_COMMAND))
            if (n.lParam != reinterpret_cast<LPARAM>(name))
                out.push_back(n);
        return out;
    }
    void ExpectOneCommand(int id, HWND from)
    {
        const auto commands = Clicks();
        // Exactly one, so a doubled click fails as well as a missing one. The assertion also
        // guards the indexing below, but it leaves just this helper and the calling test goes on.
        ASSERT_EQ(commands.size(), 1u);
        EXPECT_EQ(commands[0].wParam, MAKEWPARAM(id, BN_CLICKED));
        EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(from));
    }

    // Pumps the dialog's messages until done() holds or two seconds pass,
    // then a little longer, so that nothing that follows is missed.
    template <typename Done>
    bool PumpUntil(Done done)
    {
        // The signed difference keeps the time limit right when the tick counter wraps. With end
        // at 0x100 and the counter at 0xFFFFFF00, the subtraction gives 0x200, so 512 ms remain.
        const DWORD end = GetTickCount() + 2000;
        while (!done() && static_cast<LONG>(end - GetTickCount()) > 0) {
            Pump();
            Sleep(10);
        }
        // Taken before the extra rounds, so the result tells whether the condition was met in
        // time, whatever happens during the further 100 ms or so. Those rounds let a second,
        // unwanted command show up in ExpectOneCommand.
        const bool reached = done();
        for (int i = 0; i < 10; ++i) {
            Pump();
            Sleep(10);
        }
        return reached;
    }
    void PumpAWhile()
    {
        // For checks that nothing happens: there is no condition to wait for, so about 300 ms must
        // pass before an empty record means anything.
        for (int i = 0; i < 30; ++i) {
            Pump();
            Sleep(10);
        }
    }

    // Keys pressed (false) and released (true) on the real keyboard.
    static void Keys(std::initializer_list<std::pair<WORD, bool>> keys)
    {
        // The keys go out in one SendInput call, so no other input can get between them. A key
        // pressed here stays down for the whole system until a later entry or call releases it.
        std::vector<INPUT> in;
        for (const auto& k : keys) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wVk = k.first;
            i.ki.wScan = static_cast<WORD>(MapVirtualKeyA(k.first, 0));
            i.ki.dwFlags = k.second ? KEYEVENTF_KEYUP : 0;
            in.push_back(i);
        }
        ASSERT_EQ(SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT)), in.size());
    }
    // The real mouse moved to the middle of a window, with a button action.
    static void Mouse(HWND w, DWORD action)
    {
        RECT r;
        GetWindowRect(w, &r);
        const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
        const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        INPUT i{};
        i.type = INPUT_MOUSE;
        // Absolute coordinates divide the screen into 65536 steps. The extra 1 keeps a
        // rounded-down value from landing one pixel short: with x = 100 on a 1920 wide screen,
        // 3413 scales back to 99.99 and 3414 to 100.02.
        i.mi.dx = MulDiv(x, 65536, sw) + 1;
        i.mi.dy = MulDiv(y, 65536, sh) + 1;
        i.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | action;
        ASSERT_EQ(SendInput(1, &i, sizeof i), 1u);
    }
    // On top, away from the corner where test windows open.
    void OnTop()
    {
        // Injected mouse input goes to the window under the pointer, so nothing may cover the
        // dialog. SWP_NOSIZE makes the two zero sizes ignored.
        SetWindowPos(dialog, HWND_TOPMOST, 560, 380, 0, 0, SWP_NOSIZE);
        Pump();
    }
    // The light band of the bevel: white raised, gray pressed.
    static COLORREF LightBand(HWND b)
    {
        RECT r;
        GetClientRect(b, &r);
        return testbed::Capture(b).At(2, r.bottom / 2);
    }

    // Owns the dialog. The handles below are plain copies and are of no use once TearDown has
    // reset it.
    std::unique_ptr<testbed::Dialog> box;
    HWND dialog = nullptr, ok = nullptr, cancel = nullptr, help = nullptr, plain = nullptr, name = nullptr,
         save = nullptr;
};

TEST_F(ButtonDialog, OkIsTheDefaultButton)
{
    EXPECT_TRUE(IsDefault(ok));
    EXPECT_FALSE(IsDefault(cancel));
    EXPECT_EQ(SendMessageA(dialog, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    EXPECT_EQ(OuterLine(ok), kBlack);
    EXPECT_EQ(OuterLine(cancel), kWhite);
    // The focus is on the edit field, so OK has its default mark without being focused.
    EXPECT_EQ(GetFocus(), name);
    // Stock pictures by identifier, caption and field name from the template.
    SIZE tick{};
    BITMAP bm{};
    // If the block holds no valid bitmap, GetObjectA returns 0, tick stays 0 x 0 and the two
    // checks below fail.
    if (GetObjectA(probe::ReadBlock(ok).picture, sizeof bm, &bm))
        tick = SIZE{bm.bmWidth, bm.bmHeight};
    EXPECT_EQ(tick.cx, 24);
    EXPECT_EQ(tick.cy, 25);
    char text[32] = {};
    GetWindowTextA(ok, text, sizeof text);
    EXPECT_STREQ(text, "OK");
    char field[32] = {};
    EXPECT_EQ(SendMessageA(ok, probe::FieldNameMessage(), sizeof field, reinterpret_cast<LPARAM>(field)), 2);
    EXPECT_STREQ(field, "OKFELD");
    // The dialog's font replaced the system font, and the caption was laid
    // out in it, not in the font the button had while it was hidden.
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    EXPECT_EQ(probe::ReadBlock(ok).font, font);
    HDC dc = GetDC(ok);
    HGDIOBJ old = SelectObject(dc, font);
    RECT caption{0, 0, 500, 100};
    // DT_CALCRECT measures without drawing. The rectangle starts at 0, 0, so its right and bottom
    // become the width and height of the caption.
    DrawTextA(dc, "OK", -1, &caption, DT_CALCRECT | DT_NOCLIP | DT_WORDBREAK);
    SelectObject(dc, old);
    ReleaseDC(ok, dc);
    EXPECT_EQ(probe::TextWidth(probe::ReadBlock(ok)), caption.right);
    EXPECT_EQ(probe::TextHeight(probe::ReadBlock(ok)), caption.bottom);
}

TEST_F(ButtonDialog, EnterClicksTheDefaultButton)
{
    // The edit field has the focus, so Enter falls to the dialog manager, which clicks the default
    // button.
    Key(VK_RETURN);
    ExpectOneCommand(IDOK, ok);
}

TEST_F(ButtonDialog, TabMovesFocusAndTheDefaultFrame)
{
    const UINT notify = probe::FocusNotifyMessage();
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), ok);
    EXPECT_TRUE(IsDefault(ok));
    auto notes = Of(notify);
    // One notification, not two: the focus came from the edit field, which does not send this
    // message.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, static_cast<WPARAM>(IDOK));
    EXPECT_EQ(notes[0].lParam, FocusLParam(WM_SETFOCUS, ok));

    Clear();
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), cancel);
    EXPECT_FALSE(IsDefault(ok));
    EXPECT_TRUE(IsDefault(cancel));
    EXPECT_EQ(OuterLine(ok), kWhite);
    EXPECT_EQ(OuterLine(cancel), kBlack);
    EXPECT_EQ(SendMessageA(cancel, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    notes = Of(notify);
    // The button losing the focus reports before the one gaining it.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].wParam, static_cast<WPARAM>(IDOK));
    EXPECT_EQ(notes[0].lParam, FocusLParam(WM_KILLFOCUS, ok));
    EXPECT_EQ(notes[1].wParam, static_cast<WPARAM>(IDCANCEL));
    EXPECT_EQ(notes[1].lParam, FocusLParam(WM_SETFOCUS, cancel));
    // The window style stays as the template made it.
    EXPECT_EQ(GetWindowLongA(cancel, GWL_STYLE) & 0x1F, BS_PUSHBUTTON);

    Clear();
    // Enter now follows the default mark to Cancel, although the template made OK the default.
    Key(VK_RETURN);
    ExpectOneCommand(IDCANCEL, cancel);

    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), help);
    EXPECT_TRUE(IsDefault(help));
    EXPECT_FALSE(IsDefault(cancel));
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), plain);
    EXPECT_FALSE(IsDefault(help));
    // Back on the edit field the default frame returns to OK.
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), name);
    EXPECT_TRUE(IsDefault(ok));
    EXPECT_FALSE(IsDefault(help));
    EXPECT_EQ(OuterLine(ok), kBlack);
    Clear();
    Key(VK_RETURN);
    ExpectOneCommand(IDOK, ok);
}

TEST_F(ButtonDialog, SpaceBarClicksTheFocusedButton)
{
    // With TRUE in lParam, wParam is the handle of the control to focus. Unlike a bare SetFocus,
    // this message also moves the default mark.
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(cancel), TRUE);
    Pump();
    ASSERT_EQ(GetFocus(), cancel);
    Clear();
    Key(VK_SPACE);
    ExpectOneCommand(IDCANCEL, cancel);
    // Compared as a whole, so a push or tracking bit left over from the click would fail too.
    EXPECT_EQ(probe::State(cancel), static_cast<UINT>(CST_FOCUS | CST_DEFAULT));
}

TEST_F(ButtonDialog, MouseAndSpaceBarExcludeEachOther)
{
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(help), TRUE);
    Pump();
    ASSERT_EQ(GetFocus(), help);
    Clear();
    SendMessageA(help, WM_LBUTTONDOWN, MK_LBUTTON, probe::Point(5, 5));
    // While the mouse holds the button, a full stroke of the space bar neither pushes nor clicks.
    // The one command comes with the mouse release.
    Key(VK_SPACE);
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(probe::State(help) & CST_PUSHED, 0u);
    SendMessageA(help, WM_LBUTTONUP, 0, probe::Point(5, 5));
    ExpectOneCommand(IDC_HELP_BUTTON, help);

    Clear();
    KeyMessage(WM_KEYDOWN, VK_SPACE);
    // The reverse case: while the space bar holds the button, a mouse press must not even take the
    // capture, and the command waits for the key's release.
    SendMessageA(help, WM_LBUTTONDOWN, MK_LBUTTON, probe::Point(5, 5));
    SendMessageA(help, WM_LBUTTONUP, 0, probe::Point(5, 5));
    EXPECT_TRUE(Clicks().empty());
    EXPECT_NE(GetCapture(), help);
    KeyMessage(WM_KEYUP, VK_SPACE);
    ExpectOneCommand(IDC_HELP_BUTTON, help);
}

TEST_F(ButtonDialog, MouseClickTakesFocusAndClicksOnce)
{
    SendMessageA(help, WM_LBUTTONDOWN, MK_LBUTTON, probe::Point(5, 5));
    EXPECT_EQ(GetFocus(), help);
    const auto notes = Of(probe::FocusNotifyMessage());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().wParam, static_cast<WPARAM>(IDC_HELP_BUTTON));
    EXPECT_EQ(notes.back().lParam, FocusLParam(WM_SETFOCUS, help));
    SendMessageA(help, WM_LBUTTONUP, 0, probe::Point(5, 5));
    ExpectOneCommand(IDC_HELP_BUTTON, help);

    // Dragged off and released outside: no command.
    Clear();
    SendMessageA(cancel, WM_LBUTTONDOWN, MK_LBUTTON, probe::Point(5, 5));
    // Captured mouse messages use the button's client coordinates, so a point left of it and above
    // it is negative.
    SendMessageA(cancel, WM_MOUSEMOVE, MK_LBUTTON, probe::Point(-20, -3));
    SendMessageA(cancel, WM_LBUTTONUP, 0, probe::Point(-20, -3));
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonDialog, RealMouseClick)
{
    // On top, away from the corner where test windows open, and the pointer
    // moves and clicks in one batch of input.
    SetWindowPos(dialog, HWND_TOPMOST, 560, 380, 0, 0, SWP_NOSIZE);
    Pump();
    RECT r;
    GetWindowRect(ok, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_MOUSE;
        i.mi.dx = MulDiv(x, 65536, sw) + 1;
        i.mi.dy = MulDiv(y, 65536, sh) + 1;
    }
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(SendInput(2, in, sizeof in[0]), 2u);
    const DWORD end = GetTickCount() + 2000;
    while (Clicks().empty() && static_cast<LONG>(end - GetTickCount()) > 0) {
        Pump();
        Sleep(10);
    }
    // The loop stops at the first command. One more round gives a second one the chance to be
    // seen.
    Pump();
    ExpectOneCommand(IDOK, ok);
    EXPECT_EQ(GetFocus(), ok);
    EXPECT_EQ(probe::State(ok), static_cast<UINT>(CST_FOCUS | CST_DEFAULT));
    SetCursorPos(900, 700);
}

// ------------------------------------- mnemonics, clicks, lost capture and focus

TEST_F(ButtonDialog, AltAndMnemonicClicksTheButton)
{
    OnTop();
    // Alt goes down first and up last, so S arrives as a system key, which the dialog manager
    // matches against the mnemonics.
    Keys({{VK_MENU, false}, {'S', false}, {'S', true}, {VK_MENU, true}});
    ASSERT_TRUE(PumpUntil([this] { return !Clicks().empty(); }));
    ExpectOneCommand(IDC_SAVE_BUTTON, save);
    EXPECT_EQ(probe::State(save) & (CST_PUSHED | CST_TRACKING), 0u);
    EXPECT_EQ(LightBand(save), kWhite);
}

TEST_F(ButtonDialog, MnemonicWithTheFocusOnAButtonClicksWithoutAlt)
{
    OnTop();
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(cancel), TRUE);
    Pump();
    ASSERT_EQ(GetFocus(), cancel);
    Clear();
    // Works without Alt because a focused button does not ask for characters. In the edit field
    // the same key would be typed as text.
    Keys({{'S', false}, {'S', true}});
    ASSERT_TRUE(PumpUntil([this] { return !Clicks().empty(); }));
    ExpectOneCommand(IDC_SAVE_BUTTON, save);
}

TEST_F(ButtonDialog, ClickMessageClicksLikeTheSpaceBar)
{
    // The click is complete when the call returns, so no pumping is needed before the checks.
    EXPECT_EQ(SendMessageA(help, BM_CLICK, 0, 0), 0);
    ExpectOneCommand(IDC_HELP_BUTTON, help);
    EXPECT_EQ(probe::State(help) & (CST_PUSHED | CST_TRACKING), 0u);
    EXPECT_EQ(LightBand(help), kWhite);
}

TEST_F(ButtonDialog, CaptureTakenAwayEndsThePressWithoutAClick)
{
    OnTop();
    Mouse(help, MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(PumpUntil([this] { return GetCapture() == help; }));
    EXPECT_EQ(LightBand(help), probe::kGray);
    // Another window of the program takes the mouse.
    SetCapture(plain);
    EXPECT_EQ(probe::State(help) & (CST_TRACKING | CST_OUTSIDE), 0u);
    EXPECT_EQ(LightBand(help), kWhite);
    // This release goes to the plain button, which holds the capture, although the pointer is over
    // help.
    Mouse(help, MOUSEEVENTF_LEFTUP);
    PumpAWhile();
    ReleaseCapture();
    // A release over the button with no press before it.
    Mouse(help, MOUSEEVENTF_LEFTUP);
    PumpAWhile();
    EXPECT_TRUE(Clicks().empty());
    EXPECT_EQ(probe::State(help), static_cast<UINT>(CST_FOCUS));
    // The space bar works again.
    Key(VK_SPACE);
    ExpectOneCommand(IDC_HELP_BUTTON, help);
    SetCursorPos(900, 700);
}

TEST_F(ButtonDialog, FocusLostWhileTheSpaceBarHoldsTheButtonEndsThePush)
{
    OnTop();
    SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(cancel), TRUE);
    Pump();
    ASSERT_EQ(GetFocus(), cancel);
    Clear();
    // Only the press: the space bar stays down across the Tab below. Its release then reaches
    // help, which saw no press and must not click either.
    Keys({{VK_SPACE, false}});
    ASSERT_TRUE(PumpUntil([this] { return SendMessageA(cancel, BM_GETSTATE, 0, 0) == 1; }));
    EXPECT_EQ(LightBand(cancel), probe::kGray);
    Keys({{VK_TAB, false}, {VK_TAB, true}});
    ASSERT_TRUE(PumpUntil([this] { return GetFocus() == help; }));
    Keys({{VK_SPACE, true}});
    PumpAWhile();
    EXPECT_EQ(SendMessageA(cancel, BM_GETSTATE, 0, 0), 0);
    EXPECT_EQ(probe::State(cancel) & CST_PUSHED, 0u);
    EXPECT_EQ(LightBand(cancel), kWhite);
    EXPECT_TRUE(Clicks().empty());
    // The mouse works on it again.
    SendMessageA(cancel, WM_LBUTTONDOWN, MK_LBUTTON, probe::Point(5, 5));
    SendMessageA(cancel, WM_LBUTTONUP, 0, probe::Point(5, 5));
    ExpectOneCommand(IDCANCEL, cancel);
}

// The focus taken away while the mouse button holds a button, by the
// application's "refuse to leave an invalid field" (EN_KILLFOCUS posts
// WM_NEXTDLGCTL back to the edit field) or by a plain SetFocus: the press
// ends without a click, for the platform's button and for VOMEX alike. A
// field that sets the focus back at once, before the press has begun, stops
// a VOMEX press from beginning (Wine's button still clicks then).
TEST_F(ButtonDialog, FocusTakenAwayDuringAPressEndsItWithoutAClick)
{
    enum class Field { Posts, TakesBack, LetsGo };
    Field field = Field::Posts;
    Open([&field](HWND d, UINT message, WPARAM wParam, LPARAM) -> INT_PTR {
        if (message != WM_COMMAND || LOWORD(wParam) != IDC_NAME || HIWORD(wParam) != EN_KILLFOCUS)
            return 0;
        if (field == Field::Posts)
            PostMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(d, IDC_NAME)), TRUE);
        else if (field == Field::TakesBack)
            SetFocus(GetDlgItem(d, IDC_NAME));
        return 0;
    });
    OnTop();
    for (HWND b : {plain, ok}) {
        SCOPED_TRACE(b == ok ? "VOMEX" : "Button");
        for (Field refusing : {Field::Posts, Field::TakesBack}) {
            if (refusing == Field::TakesBack && b != ok)
                continue;
            SCOPED_TRACE(refusing == Field::Posts ? "posted" : "at once");
            field = refusing;
            SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(name), TRUE);
            Pump();
            ASSERT_EQ(GetFocus(), name);
            Clear();
            Mouse(b, MOUSEEVENTF_LEFTDOWN);
            ASSERT_TRUE(PumpUntil([&] { return GetKeyState(VK_LBUTTON) < 0 && GetFocus() == name; }));
            EXPECT_EQ(GetCapture(), nullptr);
            Mouse(b, MOUSEEVENTF_LEFTUP);
            PumpAWhile();
            EXPECT_TRUE(Clicks().empty());
            EXPECT_EQ(GetFocus(), name);
        }

        // The field lets go; a plain SetFocus back to it while the button is held.
        field = Field::LetsGo;
        Mouse(b, MOUSEEVENTF_LEFTDOWN);
        ASSERT_TRUE(PumpUntil([&] { return GetCapture() == b; }));
        SetFocus(name);
        EXPECT_EQ(GetCapture(), nullptr);
        Mouse(b, MOUSEEVENTF_LEFTUP);
        PumpAWhile();
        EXPECT_TRUE(Clicks().empty());
        if (b == ok) {
            EXPECT_EQ(probe::State(ok) & (CST_TRACKING | CST_OUTSIDE | CST_PUSHED | CST_FOCUS), 0u);
            EXPECT_EQ(LightBand(ok), kWhite);
        }
    }
    SetCursorPos(900, 700);
}

// BM_CLICK and a mnemonic take the focus as a mouse click does, as they do
// for the platform's button; a disabled button takes nothing.
TEST_F(ButtonDialog, ClickMessageAndMnemonicTakeTheFocus)
{
    OnTop();
    const auto fromTheField = [this](HWND b) {
        SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(name), TRUE);
        Pump();
        Clear();
        if (b) {
            SendMessageA(b, BM_CLICK, 0, 0);
            Pump();
        }
    };
    for (HWND b : {plain, help}) {
        SCOPED_TRACE(b == help ? "VOMEX" : "Button");
        fromTheField(b);
        EXPECT_EQ(GetFocus(), b);
        ExpectOneCommand(GetDlgCtrlID(b), b);
    }
    fromTheField(nullptr);
    Keys({{VK_MENU, false}, {'S', false}, {'S', true}, {VK_MENU, true}});
    ASSERT_TRUE(PumpUntil([this] { return !Clicks().empty(); }));
    ExpectOneCommand(IDC_SAVE_BUTTON, save);
    EXPECT_EQ(GetFocus(), save);

    EnableWindow(help, FALSE);
    fromTheField(help);
    EXPECT_EQ(GetFocus(), name);
    EXPECT_TRUE(Clicks().empty());
}

}  // namespace
