// The test bed's own instruments: the device-context check must name every
// setting a paint routine forgets to give back, the message recorder must
// keep sent and queued messages in order, and the dialog fixture must behave
// like a dialog.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/dcstate.h"
#include "support/dialog.h"
#include "support/msglog.h"
#include "support/testbed.h"
#include "vomex32.h"

namespace {

// ------------------------------------------------------ device context

TEST(DcCheck, ACarefulPaintPasses)
{
    // Each setter returns the value it replaces, and the lambda hands every one of them back
    // before it ends. Leaving out a single restoring call would make this test fail.
    EXPECT_DC_UNCHANGED([](HDC dc) {
        HGDIOBJ old = SelectObject(dc, GetStockObject(WHITE_PEN));
        const COLORREF oldText = SetTextColor(dc, RGB(255, 0, 0));
        const int oldMode = SetBkMode(dc, OPAQUE);
        // LineTo moves the current position to its end point, here (5, 5), so the position counts
        // as a setting too and has to be saved and put back.
        POINT oldPosition;
        MoveToEx(dc, 1, 1, &oldPosition);
        LineTo(dc, 5, 5);
        MoveToEx(dc, oldPosition.x, oldPosition.y, nullptr);
        TextOutA(dc, 10, 10, "Text", 4);
        SetBkMode(dc, oldMode);
        SetTextColor(dc, oldText);
        SelectObject(dc, old);
    });
}

// Several paints set what a new device context already has, such as R2_COPYPEN, MM_TEXT or an
// origin of (0, 0). They can be reported only if DcUnchanged starts from other values, so this
// test also guards the starting state: a setting left at its default there would let the matching
// fault pass.
TEST(DcCheck, NamesEverySettingLeftChanged)
{
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
    // A monochrome bitmap can be selected into any memory device context, whatever its colour
    // format. The lambda below captures the handle by reference, so it has to stay valid until the
    // loop is done.
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 1, nullptr);
    const struct {
        // Also the text looked for in the failure message, so it must match the wording of the
        // check exactly.
        const char* name;
        // std::function lets lambdas with and without captures stand in the same array.
        std::function<void(HDC)> paint;
    } faults[] = {
        {"selected pen", [](HDC dc) { SelectObject(dc, GetStockObject(BLACK_PEN)); }},
        {"selected brush", [](HDC dc) { SelectObject(dc, GetStockObject(GRAY_BRUSH)); }},
        {"selected font", [](HDC dc) { SelectObject(dc, GetStockObject(SYSTEM_FONT)); }},
        {"selected bitmap", [&](HDC dc) { SelectObject(dc, bitmap); }},
        {"selected palette",
         [](HDC dc) { SelectPalette(dc, static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), TRUE); }},
        {"text colour", [](HDC dc) { SetTextColor(dc, RGB(0, 0, 0)); }},
        {"background colour", [](HDC dc) { SetBkColor(dc, RGB(192, 192, 192)); }},
        {"background mode", [](HDC dc) { SetBkMode(dc, OPAQUE); }},
        {"ROP2", [](HDC dc) { SetROP2(dc, R2_COPYPEN); }},
        {"text alignment", [](HDC dc) { SetTextAlign(dc, TA_LEFT | TA_TOP); }},
        {"map mode", [](HDC dc) { SetMapMode(dc, MM_TEXT); }},
        {"window origin", [](HDC dc) { SetWindowOrgEx(dc, 0, 0, nullptr); }},
        {"viewport origin", [](HDC dc) { SetViewportOrgEx(dc, 0, 0, nullptr); }},
        {"brush origin", [](HDC dc) { SetBrushOrgEx(dc, 0, 0, nullptr); }},
        {"current position", [](HDC dc) { LineTo(dc, 20, 20); }},
        {"clip region", [](HDC dc) { SelectClipRgn(dc, nullptr); }},
        {"clip box", [](HDC dc) { IntersectClipRect(dc, 0, 0, 10, 10); }},
        {"polygon fill mode", [](HDC dc) { SetPolyFillMode(dc, ALTERNATE); }},
        {"character extra", [](HDC dc) { SetTextCharacterExtra(dc, 0); }},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.name);
        // Called directly and not through EXPECT_DC_UNCHANGED, because here a failure is the
        // wanted result and its message has to be examined.
        const ::testing::AssertionResult r = testbed::DcUnchanged(f.paint);
        EXPECT_FALSE(r);
        EXPECT_NE(std::string(r.message()).find(f.name), std::string::npos) << r.message();
    }
    DeleteObject(bitmap);
    DeleteObject(pen);
}

// ------------------------------------------------------ message recorder

constexpr UINT kPing = WM_USER + 1;
// Both ids lie in the range private to a window class. The mismatch test looks for the text
// "WM_USER+1", so the value of kPing cannot change without that string.
constexpr UINT kPong = WM_USER + 2;

// Answers kPing by sending kPong to its parent and posting kPong to itself.
LRESULT CALLBACK PingProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kPing) {
        // SendMessageA returns only after the parent has handled the message, so the parent's
        // entry comes before the posted one. A ping with 10 and 77 gives the parent 11 and 77 at
        // once, and the window itself 12 and 0 once the queue is pumped.
        SendMessageA(GetParent(w), kPong, wParam + 1, lParam);
        PostMessageA(w, kPong, wParam + 2, 0);
        return 0;
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

HWND CreatePing(HWND parent)
{
    // The static initialiser runs once per process. Registering the same class name again for this
    // module would fail, while later calls just reuse the first result.
    static const ATOM registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = PingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TestbedPing";
        return RegisterClassA(&wc);
    }();
    // ASSERT_NE would not compile here, since it returns without a value and this function returns
    // a window.
    EXPECT_NE(registered, 0);
    return CreateWindowExA(0, "TestbedPing", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Gives each test a watched parent and a watched ping child. Members are destroyed in reverse
// order, so the log goes before the parent window that it watches.
class Recorder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ping = CreatePing(parent.hwnd());
        // Creation and first painting are pumped through before the log starts to watch, which
        // keeps those messages out of the tests.
        testbed::PumpMessages();
        log.Watch(ping, "ping");
        log.Watch(parent.hwnd(), "parent");
    }
    testbed::Parent parent;
    HWND ping = nullptr;
    testbed::MessageLog log;
};

TEST_F(Recorder, SentAndQueuedInTheOrderTheyArrive)
{
    log.Only({kPing, kPong});
    // Two entries exist when this call returns; the third one waits in the queue for PumpMessages.
    SendMessageA(ping, kPing, 10, 77);
    testbed::PumpMessages();
    ASSERT_EQ(log.entries().size(), 3u);
    // An expected entry without a flag stands for a sent message, so the posted kPong needs
    // kQueued.
    EXPECT_TRUE(log.Matches({{ping, kPing, 10, 77},
                             {parent.hwnd(), kPong, 11, 77},
                             {ping, kPong, 12, 0, testbed::kQueued}}));
    EXPECT_EQ(log.Of(kPong).size(), 2u);
    EXPECT_EQ(log.Of(ping, kPong).size(), 1u);
}

TEST_F(Recorder, OptionalAndIgnoredEntries)
{
    log.Only({kPing, kPong});
    PostMessageA(ping, kPing, 1, 0);
    testbed::PumpMessages();
    // The ping is posted this time, so it counts as queued, and its 1 becomes 2 for the parent and
    // 3 for the window itself. The two kOptional rows have no counterpart in the log, kAnyParams
    // accepts the parent's 2 against a 0, and the null window stands for whichever window received
    // the message.
    EXPECT_TRUE(log.Matches({{ping, kPing, 1, 0, testbed::kQueued},
                             {ping, WM_PAINT, 0, 0, testbed::kOptional},
                             {parent.hwnd(), kPong, 0, 0, testbed::kAnyParams},
                             {nullptr, kPong, 3, 0, testbed::kQueued},
                             {ping, kPong, 0, 0, testbed::kOptional}}));
    // Ignore takes effect on top of Only: kPong is still in the list above but is no longer
    // recorded, so the ping alone remains.
    log.Ignore(kPong);
    log.Clear();
    SendMessageA(ping, kPing, 1, 0);
    testbed::PumpMessages();
    EXPECT_TRUE(log.Matches({{ping, kPing, 1, 0}}));
}

TEST_F(Recorder, MismatchesAreReportedWithTheLog)
{
    log.Only({kPing, kPong});
    SendMessageA(ping, kPing, 10, 0);
    testbed::PumpMessages();
    // The log holds ping 10, parent 11 and the queued 12. Every table departs from it in one
    // respect, so a comparison that skipped that respect would wrongly succeed.
    const struct {
        const char* what;
        std::vector<testbed::Expected> table;
    } wrong[] = {
        {"wrong wParam", {{ping, kPing, 9, 0}, {parent.hwnd(), kPong, 11, 0}, {ping, kPong, 12, 0, testbed::kQueued}}},
        {"wrong window", {{parent.hwnd(), kPing, 10, 0}, {parent.hwnd(), kPong, 11, 0}, {ping, kPong, 12, 0, testbed::kQueued}}},
        {"sent, not queued", {{ping, kPing, 10, 0}, {parent.hwnd(), kPong, 11, 0}, {ping, kPong, 12, 0}}},
        {"one entry missing", {{ping, kPing, 10, 0}, {ping, kPong, 12, 0, testbed::kQueued}}},
        {"one entry too many", {{ping, kPing, 10, 0}, {parent.hwnd(), kPong, 11, 0}, {ping, kPong, 12, 0, testbed::kQueued}, {ping, kPong, 12, 0, testbed::kQueued}}},
        {"order", {{parent.hwnd(), kPong, 11, 0}, {ping, kPing, 10, 0}, {ping, kPong, 12, 0, testbed::kQueued}}},
    };
    for (const auto& w : wrong) {
        SCOPED_TRACE(w.what);
        const ::testing::AssertionResult r = log.Matches(w.table);
        EXPECT_FALSE(r);
        // The report has to contain the recorded entries as well. The label "ping" comes from
        // Watch, and 0xA is the wParam 10 in hexadecimal.
        EXPECT_NE(std::string(r.message()).find("ping sent WM_USER+1 0xA 0x0"), std::string::npos) << r.message();
    }
}

TEST_F(Recorder, UnwatchedWindowsAndTheSystemsChatterStayOut)
{
    HWND other = CreatePing(parent.hwnd());
    testbed::PumpMessages();
    // Creating the second child can cause messages in the watched parent, so the log is emptied
    // before the part that counts.
    log.Clear();
    // No Only filter is set in this test. Painting is therefore excluded by hand, while the
    // recorder has to drop the hit test and the cursor message by itself.
    log.Ignore({WM_PAINT, WM_NCPAINT, WM_ERASEBKGND});
    SendMessageA(other, kPing, 0, 0);
    SendMessageA(ping, WM_NCHITTEST, 0, 0);
    SendMessageA(ping, WM_SETCURSOR, 0, 0);
    testbed::PumpMessages();
    // The parent is watched, so the 0 + 1 it gets from the unwatched child appears; the kPong that
    // child posts to itself does not.
    EXPECT_TRUE(log.Matches({{parent.hwnd(), kPong, 1, 0}}));
    DestroyWindow(other);
}

TEST(MessageNames, PlatformLibraryAndRegistered)
{
    EXPECT_EQ(testbed::MessageName(WM_COMMAND), "WM_COMMAND");
    EXPECT_EQ(testbed::MessageName(VXM_SETBITMAP), "VXM_SETBITMAP");
    EXPECT_EQ(testbed::MessageName(WM_USER + 5), "WM_USER+5");
    // Registered ids are handed out by the system at run time, so the expected name cannot be tied
    // to a fixed number.
    EXPECT_EQ(testbed::MessageName(RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY)), BWMSTR_FOCUSNOTIFY);
}

// ------------------------------------------------------- dialog fixture

constexpr WORD kEdit = 10;

// The order of the Add calls is the tab order: edit, OK, cancel. The text after the comma in the
// last caption does not become part of the window text, which reads just "Abbrechen".
testbed::DialogTemplate TwoButtons()
{
    testbed::DialogTemplate t("Probe", 160, 60);
    t.Add("EDIT", "", kEdit, 5, 5, 80, 12, WS_BORDER | WS_TABSTOP);
    t.Add("BUTTON", "&OK", IDOK, 5, 30, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP);
    t.Add(VOMEX_CLASS_BUTTON, "Abbrechen,ABBRUCH", IDCANCEL, 60, 30, 60, 20, WS_TABSTOP);
    return t;
}

TEST(DialogFixture, BuildsTheTemplateAndRecordsNotifications)
{
    testbed::Dialog dialog(TwoButtons());
    ASSERT_NE(dialog.hwnd(), nullptr);
    HWND cancel = dialog.Item(IDCANCEL);
    ASSERT_NE(cancel, nullptr);
    char className[32] = {}, text[32] = {};
    GetClassNameA(cancel, className, sizeof className);
    GetWindowTextA(cancel, text, sizeof text);
    EXPECT_STREQ(className, VOMEX_CLASS_BUTTON);
    EXPECT_STREQ(text, "Abbrechen");
    // The edit control is the first item with WS_TABSTOP, so the dialog manager gives it the
    // initial focus.
    EXPECT_EQ(GetFocus(), dialog.Item(kEdit));

    // The edit control has the focus, yet Return is turned into a click on the BS_DEFPUSHBUTTON
    // item.
    dialog.Key(VK_RETURN);
    auto commands = dialog.Commands({dialog.Item(kEdit)});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(IDOK, BN_CLICKED));

    dialog.Clear();
    dialog.Key(VK_TAB);
    dialog.Key(VK_TAB);
    EXPECT_EQ(GetFocus(), cancel);
    const auto notes = dialog.FocusNotes();
    // Two tabs lead from the edit over OK to cancel, but just one note arrives: OK is a plain
    // system button and does not send the library's focus message.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].wParam, static_cast<WPARAM>(IDCANCEL));
    EXPECT_EQ(notes[0].lParam, testbed::FocusLParam(WM_SETFOCUS, cancel));
    dialog.Key(VK_SPACE);
    commands = dialog.Commands({dialog.Item(kEdit)});
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(cancel));
}

TEST(DialogFixture, RealInputReachesTheDialog)
{
    testbed::Dialog dialog(TwoButtons());
    HWND ok = dialog.Item(IDOK);
    // Mouse input goes to the window under the pointer, so the dialog is raised above others that
    // might cover the button.
    SetWindowPos(dialog.hwnd(), HWND_TOPMOST, 560, 380, 0, 0, SWP_NOSIZE);
    dialog.Pump();
    dialog.Clear();
    ASSERT_TRUE(dialog.SendClick(ok, 5, 5));
    // Injected input arrives in its own time, so the test pumps until the command is there. Losing
    // the focus makes the edit control send a WM_COMMAND first; naming it in the call keeps that
    // one from being taken for the click.
    ASSERT_TRUE(dialog.PumpUntil([&] { return !dialog.Commands({dialog.Item(kEdit)}).empty(); }));
    EXPECT_EQ(dialog.Commands({dialog.Item(kEdit)})[0].wParam, MAKEWPARAM(IDOK, BN_CLICKED));
    EXPECT_EQ(GetFocus(), ok);

    dialog.Focus(dialog.Item(kEdit));
    dialog.Clear();
    // O is the mnemonic of "&OK". With the focus in the edit control a plain O would be typed as
    // text, so the button can be reached only with Alt held.
    ASSERT_TRUE(dialog.SendKey('O', true));
    ASSERT_TRUE(dialog.PumpUntil([&] { return !dialog.Commands({dialog.Item(kEdit)}).empty(); }));
    EXPECT_EQ(dialog.Commands({dialog.Item(kEdit)})[0].wParam, MAKEWPARAM(IDOK, BN_CLICKED));
    SetCursorPos(900, 700);
}

TEST(DialogFixture, AHandlerSeesMessagesFirst)
{
    int initialised = 0;
    // The count is 1 without any pumping, so the handler must already be in place while the
    // constructor creates the dialog. The counter is declared first and thus outlives the dialog
    // that refers to it.
    testbed::Dialog dialog(TwoButtons(), [&](HWND, UINT message, WPARAM, LPARAM) -> INT_PTR {
        if (message == WM_INITDIALOG)
            ++initialised;
        return 0;
    });
    EXPECT_EQ(initialised, 1);
}

}  // namespace
