// VOCHECK in a plain parent window: the pictures of every state and set,
// the click sequences of each type with their notifications, tab mode,
// the disabled look, BWM_PAINTDC, field names and GDI objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "buttons/vocheckprobe.h"
#include "support/dcstate.h"
#include "support/memorydc.h"
#include "support/childwindow.h"
#include "support/fixtures.h"
#include "support/msglog.h"
#include "support/testbed.h"

namespace {

using namespace checkprobe;
using testbed::Capture;
using testbed::Hex;

// Creates VOCHECK controls in a plain parent and compares what they show, hold and send: captured
// pixels against the library's pictures, the state word and block read through checkprobe, and the
// messages recorded by the parent, an Owner or a MessageLog. Input is sent with SendMessageA, so
// its effect can be checked as soon as the call returns. The default size of 120 x 24 matters,
// because many tests use literal coordinates: a 13 pixel picture from row 2 and a caption from
// column 18. Records grow until they are cleared, so tests clear them between setting up and
// acting.
HWND Check(HWND parent, const char* text, DWORD style, int id = 100, int x = 10, int y = 10, int w = 120,
           int h = 24)
{
    return testbed::CreateChild(parent, VOMEX_CLASS_CHECK, text, style, x, y, w, h, id);
}

// Counts the commands of all children since the parent's last Clear, so a test with several
// controls also notices a command from the wrong one.
int Commands(const testbed::Parent& p)
{
    int n = 0;
    for (const auto& m : p.received())
        if (m.message == WM_COMMAND)
            ++n;
    return n;
}

// Returns copies in the order of arrival, which stay valid when the parent's record is cleared
// later.
std::vector<testbed::Notification> CommandsOf(const testbed::Parent& p)
{
    std::vector<testbed::Notification> out;
    for (const auto& m : p.received())
        if (m.message == WM_COMMAND)
            out.push_back(m);
    return out;
}

// Sends the press and the release straight to the control, in its client coordinates, without
// moving the real pointer. Nothing here sets the focus: where a click brings a focus change, the
// control made it itself on the press.
void Click(HWND w, int x = 5, int y = 5)
{
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, Point(x, y));
    SendMessageA(w, WM_LBUTTONUP, 0, Point(x, y));
}

// The key up carries 0xC0000001: repeat count 1, with bits 30 and 31 set for a key that was down
// and is being released. Both messages go to w whether or not it has the focus.
void Space(HWND w)
{
    SendMessageA(w, WM_KEYDOWN, VK_SPACE, 1);
    SendMessageA(w, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
}

// The 13 x 13 picture as shown at (x, 2).
std::vector<COLORREF> Shown(HWND w, int x = 0, int size = 13) { return Area(Capture(w), x, 2, size, size); }

// A window that records what tabs send it.
class Owner {
public:
    Owner()
    {
        static ATOM atom = 0;
        // The window class is registered once per process and shared by later Owners, since
        // registering the same name again would fail.
        if (!atom) {
            WNDCLASSA wc{};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.lpszClassName = "VocheckTestOwner";
            atom = RegisterClassA(&wc);
        }
        hwnd_ = CreateWindowExA(0, "VocheckTestOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
        // Set only after CreateWindowExA has returned, so messages sent during creation find no
        // object and are not recorded. The window keeps this address, so an Owner must stay where
        // it was constructed.
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    // The window is destroyed in the destructor's body, while the members still exist, so Proc can
    // still reach received during the messages of destruction.
    ~Owner() { DestroyWindow(hwnd_); }
    HWND hwnd() const { return hwnd_; }
    std::vector<testbed::Notification> received;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<Owner*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        // WM_COMMAND is recorded next to the tab's own message, so a tab that sent its owner an
        // ordinary command would upset the expected counts.
        if (self && (message == GSM_TABCLICKED || message == WM_COMMAND))
            self->received.push_back({message, wParam, lParam});
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    HWND hwnd_ = nullptr;
};

HWND Tab(HWND parent, Owner* owner, const char* picture, DWORD style = BS_AUTORADIOBUTTON | VCS_CENTER)
{
    return MakeTab(parent, owner ? owner->hwnd() : nullptr, picture, style);
}

// ------------------------------------------------------------------ pictures

TEST(Vocheck, LibraryPicturesInEveryState)
{
    testbed::Parent parent;
    // The base follows from type and set: 0x7300 for the two radio types or 0x7400 for the others,
    // plus the set bits of the style. A radio button with 0x0200 thus uses 0x7500, and a check box
    // with 0x0400 uses 0x7800.
    struct Case {
        DWORD style;
        WORD base;
        char centre[4];  // the art's middle pixel of each state: H white, . light, K black, ...
    } cases[] = {
        {BS_AUTORADIOBUTTON, 0x7300, {'H', '.', 'K', 'K'}},
        {BS_RADIOBUTTON | 0x0200, 0x7500, {'R', 'Y', 'G', 'Y'}},
        {BS_AUTORADIOBUTTON | 0x0400, 0x7700, {'.', '.', 'K', 'K'}},
        {BS_AUTOCHECKBOX, 0x7400, {'H', '.', 'K', 'K'}},
        {BS_CHECKBOX, 0x7400, {'H', '.', 'K', 'K'}},
        {BS_AUTOCHECKBOX | 0x0400, 0x7800, {'.', '.', 'K', 'K'}},
        // Every other type looks like a check box.
        {BS_PUSHBUTTON, 0x7400, {'H', '.', 'K', 'K'}},
    };
    auto colour = [](char c) {
        switch (c) {
        case 'H': return kWhite;
        case 'K': return kBlack;
        case 'R': return RGB(255, 0, 0);
        case 'Y': return RGB(255, 255, 0);
        case 'G': return RGB(0, 255, 0);
        default: return kLight;
        }
    };
    for (const Case& c : cases) {
        HWND w = Check(parent.hwnd(), "Wahl", c.style);
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 4; ++i) {
            // State i holds the check in bit 1 and the push in bit 0, so 0 to 3 mean plain,
            // pushed, checked, and checked and pushed. The same number is added to the base: an
            // automatic check box in state 2 shows 0x7402.
            SendMessageA(w, BM_SETCHECK, i >= 2, 0);
            SendMessageA(w, BM_SETSTATE, i % 2, 0);
            const std::vector<COLORREF> expected = LibraryPicture(static_cast<WORD>(c.base + i));
            // 169 is 13 * 13. The size is asserted first, since a picture that could not be loaded
            // would leave nothing to compare.
            ASSERT_EQ(expected.size(), 169u);
            EXPECT_TRUE(Shown(w) == expected) << std::hex << c.style << " state " << i;
            // The middle of a 13 x 13 picture is (6, 6), and the picture starts in row 2, hence
            // (6, 8). This checks the art itself, while the comparison above only shows that
            // control and resource agree.
            EXPECT_EQ(Hex(Capture(w).At(6, 8)), Hex(colour(c.centre[i]))) << std::hex << c.style << " state " << i;
            EXPECT_EQ(ReadBlock(w).pictures[i] != nullptr, true);
        }
        DestroyWindow(w);
    }
}

TEST(Vocheck, ApplicationPicturesAndMissingOnes)
{
    testbed::Parent parent;
    // Picture set 0x0200 of a check box: only the application holds 0x7600-0x7603.
    HWND app = Check(parent.hwnd(), "Eigen", BS_AUTOCHECKBOX | 0x0200);
    const COLORREF states[4] = {RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (int i = 0; i < 4; ++i) {
        SendMessageA(app, BM_SETCHECK, i >= 2, 0);
        SendMessageA(app, BM_SETSTATE, i % 2, 0);
        const Capture c(app);
        // The application's picture is 10 x 10 at (0, 2): (0, 2) and (9, 11) are opposite corners
        // of its black border, (5, 7) lies in the filling that tells the states apart, and (10, 7)
        // is the first column beside it.
        EXPECT_EQ(Hex(c.At(5, 7)), Hex(states[i])) << i;
        EXPECT_EQ(Hex(c.At(0, 2)), Hex(kBlack)) << i;
        EXPECT_EQ(Hex(c.At(9, 11)), Hex(kBlack)) << i;
        EXPECT_EQ(Hex(c.At(10, 7)), Hex(kLight)) << i;
    }
    // Nobody holds 0x7A00-0x7A03: no box, the caption 5 pixels from the edge.
    HWND none = Check(parent.hwnd(), "Ohne", BS_AUTOCHECKBOX | 0x0600, 101, 10, 50);
    const CheckBlock b = ReadBlock(none);
    for (HBITMAP p : b.pictures)
        EXPECT_EQ(p, nullptr);
    const RECT ink = Capture(none).Bounds(RECT{0, 0, 120, 24}, kBlack);
    // The caption rectangle starts at 5, and the first glyph may leave up to two empty columns
    // before its ink.
    EXPECT_GE(ink.left, 5);
    EXPECT_LE(ink.left, 7);
    EXPECT_EQ(ink.top >= 2, true);
}

TEST(Vocheck, LeftTextAndCentredPlacePictureAndCaption)
{
    testbed::Parent parent;
    HWND left = Check(parent.hwnd(), "Links", BS_AUTOCHECKBOX | VCS_LEFTTEXT, 100, 10, 10);
    HWND centred = Check(parent.hwnd(), "Mitte", BS_AUTOCHECKBOX | VCS_CENTER, 101, 10, 50);
    const std::vector<COLORREF> box = LibraryPicture(0x7400);
    // With the text on the left, the picture sits against the right edge at 120 - 13 = 107; the
    // centred style puts it 5 pixels from the left edge.
    EXPECT_TRUE(Shown(left, 120 - 13) == box);
    EXPECT_TRUE(Shown(centred, 5) == box);
    const SIZE links = testbed::TextExtent(left, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), "Links");
    const RECT ink = Capture(left).Bounds(RECT{0, 0, 120 - 13, 24}, kBlack);
    // The caption is aligned to the right, so its ink ends at 101 or at most 3 pixels before it,
    // and it cannot reach further left than the measured width of the text.
    EXPECT_LE(ink.right, 101);
    EXPECT_GE(ink.right, 101 - 3);
    EXPECT_GE(ink.left, 101 - links.cx);
    const SIZE mitte = testbed::TextExtent(centred, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), "Mitte");
    const RECT c = Capture(centred).Bounds(RECT{18, 0, 120, 24}, kBlack);
    // Centred between 18 and 115.
    EXPECT_NEAR((c.left + c.right) / 2, (18 + 115) / 2, 3);
    EXPECT_LE(c.right - c.left, mitte.cx);
}

TEST(Vocheck, DisabledPictureGrayedAndCaptionInShadowColour)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Aus", BS_AUTOCHECKBOX | WS_DISABLED | VCS_CHECKED);
    EXPECT_EQ(State(w) & (CST_DISABLED | CST_CHECKED), static_cast<UINT>(CST_DISABLED | CST_CHECKED));
    const Capture c(w);
    // Checkerboard from the client's top left: where it is white the light
    // gray stays, where black the picture darkens it.
    EXPECT_EQ(Hex(c.At(0, 2)), Hex(kLight));   // art D, white square
    EXPECT_EQ(Hex(c.At(1, 2)), Hex(kGray));    // art D, black square
    EXPECT_EQ(Hex(c.At(1, 3)), Hex(kLight));   // art K, white square
    EXPECT_EQ(Hex(c.At(2, 3)), Hex(kBlack));   // art K, black square
    EXPECT_EQ(Hex(c.At(3, 4)), Hex(kLight));   // art H, black square: white AND light gray
    // The caption must not keep any black; its ink has to come from the system's shadow colour.
    EXPECT_EQ(c.Count(18, 0, 120, 24, kBlack), 0);
    EXPECT_GT(c.Count(18, 0, 120, 24, GetSysColor(COLOR_BTNSHADOW)), 0);
    EnableWindow(w, TRUE);
    // Enabling brings back the full picture of the same state, 0x7400 + 2 for checked and not
    // pushed, and the black caption with it.
    EXPECT_TRUE(Shown(w) == LibraryPicture(0x7402));
    EXPECT_GT(Capture(w).Count(18, 0, 120, 24, kBlack), 0);
}

// ------------------------------------------------------------------ clicks

TEST(Vocheck, ClickSequencesOfEachType)
{
    testbed::Parent parent;
    // A BS_CHECKBOX only reports its clicks and stays unchecked, the automatic one toggles, and a
    // BS_RADIOBUTTON checks itself and reports each click. For the automatic radio button three
    // clicks give one command, because the command belongs to gaining the focus.
    struct Case {
        DWORD type;
        int clicks;
        int commands;
        int checkedAfter;
    } cases[] = {
        {BS_CHECKBOX, 2, 2, 0},
        {BS_AUTOCHECKBOX, 1, 1, 1},
        {BS_AUTOCHECKBOX, 2, 2, 0},
        {BS_RADIOBUTTON, 2, 2, 1},
        // The first click's focus change notifies; a click with the focus does not.
        {BS_AUTORADIOBUTTON, 1, 1, 1},
        {BS_AUTORADIOBUTTON, 3, 1, 1},
    };
    for (const Case& c : cases) {
        // The focus goes back to the parent before each case, so the first click always brings a
        // focus change, on which the count for the automatic radio button depends.
        SetFocus(parent.hwnd());
        HWND w = Check(parent.hwnd(), "Klick", c.type | WS_TABSTOP, 42);
        parent.Clear();
        for (int i = 0; i < c.clicks; ++i)
            Click(w);
        const auto commands = CommandsOf(parent);
        EXPECT_EQ(static_cast<int>(commands.size()), c.commands) << c.type << " x" << c.clicks;
        for (const auto& m : commands) {
            EXPECT_EQ(m.wParam, MAKEWPARAM(42, BN_CLICKED));
            EXPECT_EQ(m.lParam, reinterpret_cast<LPARAM>(w));
        }
        EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), c.checkedAfter) << c.type << " x" << c.clicks;
        // After a full click no push, tracking or capture may remain; a leftover would change how
        // the next press or release is taken.
        EXPECT_EQ(State(w) & (CST_PUSHED | CST_TRACKING | CST_OUTSIDE), 0u);
        EXPECT_EQ(GetCapture(), nullptr);
        DestroyWindow(w);
    }
}

TEST(Vocheck, SpaceBarAndBmClickClickLikeTheMouse)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Taste", BS_AUTOCHECKBOX | WS_TABSTOP, 43);
    SetFocus(w);
    parent.Clear();
    SendMessageA(w, WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(SendMessageA(w, BM_GETSTATE, 0, 0), 1);
    EXPECT_TRUE(Shown(w) == LibraryPicture(0x7401));
    // Auto-repeat changes nothing.
    SendMessageA(w, WM_KEYDOWN, VK_SPACE, 0x40000001);
    SendMessageA(w, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
    EXPECT_EQ(Commands(parent), 1);
    EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessageA(w, BM_GETSTATE, 0, 0), 0);
    EXPECT_TRUE(Shown(w) == LibraryPicture(0x7402));
    // A key up without its key down clicks nothing.
    SendMessageA(w, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
    EXPECT_EQ(Commands(parent), 1);

    SendMessageA(w, BM_CLICK, 0, 0);
    EXPECT_EQ(Commands(parent), 2);
    EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), 0);
    EnableWindow(w, FALSE);
    // A disabled control ignores BM_CLICK altogether: the count stays at 2 and the check at 0.
    SendMessageA(w, BM_CLICK, 0, 0);
    EXPECT_EQ(Commands(parent), 2);
    EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), 0);
}

TEST(Vocheck, PressedWhileTrackingAlsoOutsideAndReleasedOutsideClicksNothing)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Ziehen", BS_AUTOCHECKBOX);
    parent.Clear();
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
    EXPECT_EQ(GetCapture(), w);
    EXPECT_TRUE(Shown(w) == LibraryPicture(0x7401));
    // Being outside shows only in CST_OUTSIDE. The picture stays pushed while the button is held,
    // so the release is what has to tell a click from a cancelled one.
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, Point(-20, -3));
    EXPECT_EQ(State(w) & CST_OUTSIDE, static_cast<UINT>(CST_OUTSIDE));
    EXPECT_TRUE(Shown(w) == LibraryPicture(0x7401));
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, Point(6, 6));
    EXPECT_EQ(State(w) & CST_OUTSIDE, 0u);
    // Column 500 is far beyond the width of 120, so the release that follows counts as outside:
    // the picture returns to 0x7400, with no command and no change of the check.
    SendMessageA(w, WM_MOUSEMOVE, MK_LBUTTON, Point(500, 6));
    SendMessageA(w, WM_LBUTTONUP, 0, Point(500, 6));
    EXPECT_TRUE(Shown(w) == LibraryPicture(0x7400));
    EXPECT_EQ(Commands(parent), 0);
    EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(State(w) & (CST_TRACKING | CST_OUTSIDE), 0u);
}

TEST(Vocheck, LostCaptureEndsTrackingWithoutAClick)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Fang", BS_AUTOCHECKBOX);
    HWND other = Check(parent.hwnd(), "Anders", BS_AUTOCHECKBOX, 101, 10, 50);
    parent.Clear();
    SendMessageA(w, WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
    // Giving the capture to another window sends WM_CAPTURECHANGED to the first one, which must
    // end its tracking there, because it cannot count on seeing the release.
    SetCapture(other);
    EXPECT_EQ(State(w) & CST_TRACKING, 0u);
    EXPECT_TRUE(Shown(w) == LibraryPicture(0x7400));
    // Frees the capture the other control now holds, so that it does not carry over into the steps
    // below.
    ReleaseCapture();
    // A release with no press of its own, and the space bar works again.
    SendMessageA(w, WM_LBUTTONUP, 0, Point(5, 5));
    EXPECT_EQ(Commands(parent), 0);
    // Shows that the lost capture left no half-finished press behind: one key press gives one
    // command and checks the box.
    Space(w);
    EXPECT_EQ(Commands(parent), 1);
    EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), 1);
}

TEST(Vocheck, FocusLostWhileTheSpaceBarHoldsItLeavesItUnpushed)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Los", BS_AUTOCHECKBOX | WS_TABSTOP);
    HWND other = Check(parent.hwnd(), "Anders", BS_AUTOCHECKBOX | WS_TABSTOP, 101, 10, 50);
    SetFocus(w);
    parent.Clear();
    SendMessageA(w, WM_KEYDOWN, VK_SPACE, 1);
    EXPECT_EQ(SendMessageA(w, BM_GETSTATE, 0, 0), 1);
    // SetFocus delivers the focus loss before it returns, so the push must already be gone in the
    // next line; the key up sent afterwards then has no press to complete.
    SetFocus(other);
    EXPECT_EQ(SendMessageA(w, BM_GETSTATE, 0, 0), 0);
    EXPECT_TRUE(Shown(w) == LibraryPicture(0x7400));
    SendMessageA(w, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
    EXPECT_EQ(Commands(parent), 0);
    // The mouse still works.
    Click(w);
    EXPECT_EQ(Commands(parent), 1);
}

TEST(Vocheck, RadioGroupWalkAndTabStop)
{
    testbed::Parent parent;
    // A, B and C form one group, which ends at the box because that carries WS_GROUP again. C is
    // not automatic, yet clicking it moves the check just as well.
    HWND a = Check(parent.hwnd(), "A", BS_AUTORADIOBUTTON | WS_GROUP | VCS_CHECKED, 1, 10, 10);
    HWND b = Check(parent.hwnd(), "B", BS_AUTORADIOBUTTON, 2, 10, 40);
    HWND c = Check(parent.hwnd(), "C", BS_RADIOBUTTON, 3, 10, 70);
    HWND box = Check(parent.hwnd(), "Box", BS_AUTOCHECKBOX | WS_GROUP | VCS_CHECKED | WS_TABSTOP, 4, 10, 100);
    auto tabStop = [](HWND w) { return (GetWindowLongA(w, GWL_STYLE) & WS_TABSTOP) != 0; };
    EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), 1);
    // A was created without WS_TABSTOP and has it because it is checked; B, which is unchecked,
    // has none.
    EXPECT_TRUE(tabStop(a));
    EXPECT_FALSE(tabStop(b));
    parent.Clear();
    Click(c);
    EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), 1);
    EXPECT_FALSE(tabStop(a));
    EXPECT_TRUE(tabStop(c));
    // The next group is not touched.
    EXPECT_EQ(SendMessageA(box, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(Commands(parent), 1);
    // A check box's style stays as it is.
    SendMessageA(box, BM_SETCHECK, 0, 0);
    EXPECT_TRUE(tabStop(box));
    EXPECT_EQ(SendMessageA(a, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
    EXPECT_EQ(SendMessageA(c, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
    // The box answers without DLGC_RADIOBUTTON, which is what tells a walk through a group to pass
    // it over.
    EXPECT_EQ(SendMessageA(box, WM_GETDLGCODE, 0, 0), DLGC_BUTTON);
}

TEST(Vocheck, GroupWalkEndsWhenTheDialogManagerNeverComesBack)
{
    testbed::Parent parent;
    HWND a = Check(parent.hwnd(), "A", BS_AUTORADIOBUTTON | WS_GROUP | VCS_CHECKED, 1, 10, 10);
    HWND b = Check(parent.hwnd(), "B", BS_AUTORADIOBUTTON, 2, 10, 40);
    HWND hidden = Check(parent.hwnd(), "C", BS_AUTORADIOBUTTON, 3, 10, 70);
    ShowWindow(hidden, SW_HIDE);
    // The dialog manager skips hidden controls, so the walk from one never returns.
    SendMessageA(hidden, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(hidden, BM_GETCHECK, 0, 0), 1);
    // Alone in its parent, a radio button checks itself.
    testbed::Parent lone;
    HWND only = Check(lone.hwnd(), "Einzig", BS_RADIOBUTTON);
    SendMessageA(only, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(only, BM_GETCHECK, 0, 0), 1);
}

TEST(Vocheck, FocusNotificationsAndFocusMark)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Fokus", BS_AUTOCHECKBOX | WS_TABSTOP, 77);
    // The focus is placed on the parent and the queue emptied first, so the caption's ink is taken
    // without the mark and the record below starts clean.
    SetFocus(parent.hwnd());
    testbed::PumpMessages();
    const RECT caption = Capture(w).Bounds(RECT{18, 0, 120, 24}, kBlack);
    parent.Clear();
    SetFocus(w);
    testbed::PumpMessages();
    const UINT focus = FocusNotifyMessage();
    // One message in all: a check box reports the focus but sends no command for it.
    ASSERT_EQ(parent.received().size(), 1u);
    EXPECT_EQ(parent.received()[0].message, focus);
    EXPECT_EQ(parent.received()[0].wParam, 77u);
    // The high word names the focus message and the low word holds the low 16 bits of the handle:
    // WM_SETFOCUS is 7, so a handle of 0x000A1234 would give 0x00071234.
    EXPECT_EQ(parent.received()[0].lParam,
              static_cast<LPARAM>((WM_SETFOCUS << 16) | LOWORD(reinterpret_cast<UINT_PTR>(w))));
    // The dotted frame round the caption: two pixels left of its rectangle.
    const Capture c(w);
    const RECT dots = c.Bounds(RECT{14, 0, 120, 24}, kBlack);
    // The caption starts at column 18, so the frame starts at 16. The search begins at 14, so a
    // frame drawn too far left would be noticed.
    EXPECT_EQ(dots.left, 16);
    EXPECT_EQ(dots.top, 1);
    EXPECT_GT(c.Count(16, 0, 120, 2, kBlack), 3);
    EXPECT_EQ(caption.left >= 18, true);
    SetFocus(parent.hwnd());
    testbed::PumpMessages();
    ASSERT_EQ(parent.received().size(), 2u);
    EXPECT_EQ(parent.received()[1].lParam,
              static_cast<LPARAM>((WM_KILLFOCUS << 16) | LOWORD(reinterpret_cast<UINT_PTR>(w))));
    EXPECT_EQ(Capture(w).Count(16, 0, 120, 2, kBlack), 0);
}

TEST(Vocheck, TheFocusMarkGoesAtOnce)
{
    // Like every other change of the state word, losing the focus shows
    // before the next WM_PAINT.
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Fokus", BS_AUTOCHECKBOX | WS_TABSTOP, 77);
    SetFocus(w);
    testbed::PumpMessages();
    // Asserted so that the zero below means something: without a mark to begin with, its absence
    // would prove nothing.
    ASSERT_GT(Capture(w).Count(16, 0, 120, 2, kBlack), 3);
    SetFocus(parent.hwnd());
    // Read before any message is pumped, so the mark must have been removed inside the SetFocus
    // call itself.
    EXPECT_EQ(Capture(w).Count(16, 0, 120, 2, kBlack), 0);
    testbed::PumpMessages();
    EXPECT_EQ(Capture(w).Count(16, 0, 120, 2, kBlack), 0);
}

// ------------------------------------------------------------------ tab mode

TEST(Vocheck, TabModeReportsClicksToItsOwnerOnly)
{
    testbed::Parent parent;
    Owner owner;
    HWND other = Check(parent.hwnd(), "Nachbar", BS_AUTORADIOBUTTON | WS_GROUP, 5, 10, 50);
    // A neighbour holds the focus, so the first click on the tab brings a focus change. The record
    // is cleared after this, since an automatic radio button may notify the parent when it gains
    // the focus.
    SetFocus(other);
    parent.Clear();
    HWND tab = Tab(parent.hwnd(), &owner, "TABBILD");
    ASSERT_NE(tab, nullptr);
    const CheckBlock b = ReadBlock(tab);
    EXPECT_EQ(b.owner, owner.hwnd());
    ASSERT_NE(b.pictures[0], nullptr);
    // All four states share one bitmap handle, so releasing the pictures means one object here and
    // not four.
    for (HBITMAP p : b.pictures)
        EXPECT_EQ(p, b.pictures[0]);
    // Every click action reports, whatever it would notify otherwise: the
    // focus change of the first click, its release, the space bar, BM_CLICK.
    Click(tab);
    Space(tab);
    SendMessageA(tab, BM_CLICK, 0, 0);
    // Four reports: two from the mouse click, one for the focus gained on the press and one for
    // the release, then one for the space bar and one for BM_CLICK.
    ASSERT_EQ(owner.received.size(), 4u);
    for (const auto& m : owner.received) {
        EXPECT_EQ(m.message, static_cast<UINT>(GSM_TABCLICKED));
        EXPECT_EQ(m.wParam, reinterpret_cast<WPARAM>(tab));
        // The owner gets the whole handle in wParam and only its low 16 bits in lParam.
        EXPECT_EQ(m.lParam, static_cast<LPARAM>(LOWORD(reinterpret_cast<UINT_PTR>(tab))));
    }
    EXPECT_EQ(Commands(parent), 0);
    // One picture in every state: magenta inside a dark blue border, 5 from the left.
    for (int i = 0; i < 4; ++i) {
        SendMessageA(tab, BM_SETCHECK, i >= 2, 0);
        SendMessageA(tab, BM_SETSTATE, i % 2, 0);
        const Capture c(tab);
        // The tab's picture starts at (5, 2): that pixel is its border, (13, 8) is its filling,
        // and column 4 is still background.
        EXPECT_EQ(Hex(c.At(5 + 8, 2 + 6)), Hex(RGB(255, 0, 255))) << i;
        EXPECT_EQ(Hex(c.At(5, 2)), Hex(RGB(0, 0, 128))) << i;
        EXPECT_EQ(Hex(c.At(4, 2)), Hex(kLight)) << i;
    }
}

TEST(Vocheck, TabModeWithoutParametersUsesTheNormalPicturesAndTellsNobody)
{
    testbed::Parent parent;
    HWND tab = Tab(parent.hwnd(), nullptr, nullptr, BS_AUTOCHECKBOX);
    const CheckBlock b = ReadBlock(tab);
    EXPECT_EQ(b.owner, nullptr);
    // Without a picture name the tab loads the ordinary set, whose unchecked and checked pictures
    // are separate bitmaps.
    EXPECT_NE(b.pictures[0], b.pictures[2]);
    EXPECT_TRUE(Shown(tab) == LibraryPicture(0x7400));
    parent.Clear();
    Click(tab);
    // A tab without an owner does not fall back to its parent. The click still works on the check
    // itself.
    EXPECT_EQ(Commands(parent), 0);
    EXPECT_EQ(SendMessageA(tab, BM_GETCHECK, 0, 0), 1);
    // A tab whose picture nobody holds shows none and still reports.
    Owner owner;
    HWND bare = Tab(parent.hwnd(), &owner, "GIBTESNICHT");
    EXPECT_EQ(ReadBlock(bare).pictures[0], nullptr);
    SetFocus(bare);
    // Gaining the focus counts as one report. The click after it changes no focus and so adds
    // exactly one more.
    EXPECT_EQ(owner.received.size(), 1u);
    Click(bare);
    EXPECT_EQ(owner.received.size(), 2u);
}

// ------------------------------------------------------------------ messages

TEST(Vocheck, ButtonMessagesAndCreationState)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Zustand", BS_CHECKBOX | VCS_CHECKED);
    EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessageA(w, BM_SETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(w, BM_SETCHECK, BST_INDETERMINATE, 0), 0);
    // BST_INDETERMINATE is 2, and any such nonzero value is expected to read back as 1, since
    // these controls have two check states. BM_SETCHECK itself answers 0 either way.
    EXPECT_EQ(SendMessageA(w, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessageA(w, BM_SETSTATE, 1, 0), 0);
    EXPECT_EQ(SendMessageA(w, BM_GETSTATE, 0, 0), 1);
    EXPECT_EQ(State(w) & CST_PUSHED, static_cast<UINT>(CST_PUSHED));
    SendMessageA(w, BM_SETSTATE, 0, 0);
    EXPECT_EQ(SendMessageA(w, BM_GETSTATE, 0, 0), 0);
    HWND radio = Check(parent.hwnd(), "Funk", BS_RADIOBUTTON | VCS_CHECKED, 101, 10, 50);
    // WS_TABSTOP was not in the style passed: a radio button created checked takes it by itself.
    EXPECT_TRUE(GetWindowLongA(radio, GWL_STYLE) & WS_TABSTOP);
}

TEST(Vocheck, CaptionAndFieldName)
{
    testbed::Parent parent;
    const UINT message = FieldNameMessage();
    // The text is split at the comma into caption and field name, and a tilde in the caption
    // becomes a line break. The size is that of the buffer: 1 leaves room for the terminator
    // alone, and with 10 the expected name has 8 characters.
    struct Case {
        const char* text;
        const char* caption;
        WPARAM size;
        const char* name;
    } cases[] = {
        {"Aktiv,ISTAKTIV", "Aktiv", 32, "ISTAKTIV"},
        {"Ein~Aus,SCHALTER", "Ein\nAus", 32, "SCHALTER"},
        {"Ohne Komma", "Ohne Komma", 32, ""},
        // Kept to 19 characters.
        {"A,EINUNDZWANZIGZEICHEN", "A", 32, "EINUNDZWANZIGZEICHE"},
        {"A,EINUNDZWANZIGZEICHEN", "A", 10, "EINUNDZW"},
        {"A,B", "A", 1, ""},
    };
    for (const Case& c : cases) {
        HWND w = Check(parent.hwnd(), c.text, BS_AUTOCHECKBOX);
        char caption[64] = {};
        GetWindowTextA(w, caption, sizeof caption);
        EXPECT_STREQ(caption, c.caption);
        char name[32];
        // Filled with x so that a zero found later must have been written by the control.
        std::memset(name, 'x', sizeof name);
        EXPECT_EQ(SendMessageA(w, message, c.size, reinterpret_cast<LPARAM>(name)), 2) << c.text;
        EXPECT_STREQ(name, c.name) << c.text;
        // The last byte of the stated size is zero even after a short name: ISTAKTIV in 32 bytes
        // must leave name[31] at 0.
        EXPECT_EQ(name[c.size - 1], 0);
        // A size of zero or a missing buffer is refused with 0, where a handled request answers 2.
        EXPECT_EQ(SendMessageA(w, message, 0, reinterpret_cast<LPARAM>(name)), 0);
        EXPECT_EQ(SendMessageA(w, message, 32, 0), 0);
        // A later text is cut at its comma; the field name stays.
        SetWindowTextA(w, "Neu,ANDERS");
        GetWindowTextA(w, caption, sizeof caption);
        EXPECT_STREQ(caption, "Neu");
        SendMessageA(w, message, c.size, reinterpret_cast<LPARAM>(name));
        EXPECT_STREQ(name, c.name) << c.text;
        DestroyWindow(w);
    }
}

TEST(Vocheck, FontFromSetFontUnlessControlFont)
{
    testbed::Parent parent;
    HWND own = Check(parent.hwnd(), "A", BS_AUTOCHECKBOX);
    HWND library = Check(parent.hwnd(), "A", BS_AUTOCHECKBOX | VCS_CTLFONT, 101, 10, 50);
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(ReadBlock(own).font, GetStockObject(SYSTEM_FONT));
    const HFONT libraryFont = ReadBlock(library).font;
    EXPECT_NE(libraryFont, nullptr);
    EXPECT_NE(libraryFont, GetStockObject(SYSTEM_FONT));
    // Both controls answer WM_SETFONT with 0, so the answer does not tell whether the font was
    // taken; only the block shows that the VCS_CTLFONT control kept its own.
    EXPECT_EQ(SendMessageA(own, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE), 0);
    EXPECT_EQ(SendMessageA(library, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE), 0);
    EXPECT_EQ(ReadBlock(own).font, font);
    EXPECT_EQ(ReadBlock(library).font, libraryFont);
    // The control holds the very handle it was given, so the windows must go before the font is
    // deleted.
    DestroyWindow(own);
    DestroyWindow(library);
    DeleteObject(font);
}

// ------------------------------------------------------------------ BWM_PAINTDC

class PaintDcTest : public ::testing::Test {
protected:
    COLORREF At(int x, int y) const { return canvas.At(x, y); }
    // Converts with the mapping mode set in dc at the time of the call, so it must be used after
    // SetMapMode. At, by contrast, takes pixels of the bitmap.
    POINT Device(int x, int y) const
    {
        POINT p{x, y};
        LPtoDP(dc, &p, 1);
        return p;
    }
    static constexpr int kW = 400, kH = 300;
    testbed::MemoryDc canvas{kW, kH, RGB(192, 192, 192)};
    // Taken from canvas, which therefore has to be declared before it: members are initialised in
    // the order of their declaration.
    HDC dc = canvas.dc();
};

TEST_F(PaintDcTest, BoxAndDiagonalsInMmText)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Gedruckt", BS_AUTOCHECKBOX | VCS_CHECKED);
    RECT r{10, 10, 200, 60};
    // Sets a current position that is easy to recognise; the painting moves the pen, and the check
    // for (7, 8) further down shows that it was put back.
    MoveToEx(dc, 7, 8, nullptr);
    EXPECT_EQ(SendMessageA(w, PaintDcMessage(), reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&r)), 1);
    // The box 3 inside the top and left edges, 20 square, white inside.
    EXPECT_EQ(Hex(At(13, 13)), Hex(kBlack));
    EXPECT_EQ(Hex(At(32, 13)), Hex(kBlack));
    EXPECT_EQ(Hex(At(13, 32)), Hex(kBlack));
    EXPECT_EQ(Hex(At(33, 20)), Hex(kLight));
    EXPECT_EQ(Hex(At(20, 33)), Hex(kLight));
    EXPECT_EQ(Hex(At(12, 20)), Hex(kLight));
    EXPECT_EQ(Hex(At(20, 15)), Hex(kWhite));
    // Both diagonals.
    EXPECT_EQ(Hex(At(23, 23)), Hex(kBlack));
    EXPECT_EQ(Hex(At(18, 18)), Hex(kBlack));
    EXPECT_EQ(Hex(At(28, 18)), Hex(kBlack));
    // The caption from 35 units in, in the context's font.
    RECT ink{kW, kH, 0, 0};
    for (int y = 10; y < 60; ++y)
        for (int x = 34; x < 200; ++x)
            if (At(x, y) == kBlack) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
            }
    // 10 + 35 = 45 is where the caption starts; the two extra columns allow for the space before
    // the first glyph.
    EXPECT_GE(ink.left, 45);
    EXPECT_LE(ink.left, 47);
    EXPECT_GE(ink.top, 10);
    POINT p{};
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);
    // Unchecked: no diagonals. Left text: the box at the right.
    SendMessageA(w, BM_SETCHECK, 0, 0);
    RECT below{10, 100, 200, 150};
    SendMessageA(w, PaintDcMessage(), reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&below));
    EXPECT_EQ(Hex(At(23, 113)), Hex(kWhite));
    HWND left = Check(parent.hwnd(), "Rechts", BS_AUTORADIOBUTTON | VCS_LEFTTEXT | VCS_CHECKED, 101, 10, 50);
    RECT third{10, 200, 200, 250};
    SendMessageA(left, PaintDcMessage(), reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&third));
    // On the right the box ends 3 inside the edge at 200, so it covers 177 to 196, and rows 203 to
    // 222. Its crossing is at (187, 213).
    EXPECT_EQ(Hex(At(177, 203)), Hex(kBlack));
    EXPECT_EQ(Hex(At(196, 222)), Hex(kBlack));
    EXPECT_EQ(Hex(At(187, 213)), Hex(kBlack));
    EXPECT_EQ(Hex(At(176, 213)), Hex(kLight));
    EXPECT_EQ(Hex(At(197, 213)), Hex(kLight));
    // Without a context or rectangle the message is not answered.
    EXPECT_EQ(SendMessageA(w, PaintDcMessage(), 0, reinterpret_cast<LPARAM>(&r)), 0);
    EXPECT_EQ(SendMessageA(w, PaintDcMessage(), reinterpret_cast<WPARAM>(dc), 0), 0);
}

TEST_F(PaintDcTest, BoxInsideTheTopInAMetricMappingMode)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Metrisch", BS_AUTOCHECKBOX | VCS_CHECKED);
    SetMapMode(dc, MM_LOMETRIC);
    // In MM_LOMETRIC y grows upwards from the origin. With the origin at the bottom edge of the
    // bitmap, positive logical values fall inside it.
    SetViewportOrgEx(dc, 0, kH, nullptr);
    // Logical y grows upwards: top 500 above bottom 400.
    RECT r{100, 500, 600, 400};
    EXPECT_EQ(SendMessageA(w, PaintDcMessage(), reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&r)), 1);
    // In logical units the box runs from (100 + 3, 500 - 3) to (123, 477), 20 each way. Code that
    // added the 3 to the top, as in MM_TEXT, would put the box above the rectangle.
    const POINT topLeft = Device(103, 497), bottomRight = Device(123, 477), top = Device(100, 500);
    EXPECT_GT(topLeft.y, top.y);
    EXPECT_GT(bottomRight.y, topLeft.y);
    EXPECT_EQ(Hex(At(topLeft.x, topLeft.y)), Hex(kBlack));
    // The right and bottom edges are exclusive, so the last black pixel is one before the
    // converted corner.
    EXPECT_EQ(Hex(At(bottomRight.x - 1, bottomRight.y - 1)), Hex(kBlack));
    // The diagonals cross in the middle (give or take the rounding to pixels).
    const POINT middle = Device(113, 487);
    int black = 0;
    // Looks at the 3 x 3 pixels round the crossing, because one unit is a tenth of a millimetre
    // and rounding may shift a line by a pixel.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            black += At(middle.x + dx, middle.y + dy) == kBlack;
    EXPECT_GE(black, 2);
    const POINT inside = Device(113, 494);
    EXPECT_EQ(Hex(At(inside.x, inside.y)), Hex(kWhite));
    // Nothing above the rectangle's top.
    for (int x = 0; x < kW; ++x)
        for (int y = 0; y < top.y; ++y)
            ASSERT_EQ(At(x, y), kLight) << x << "," << y;
}

// ------------------------------------------------------------------ painting

TEST(Vocheck, PrintClientDrawsWhatTheScreenShowsAndLeavesTheContextAlone)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Druck", BS_AUTOCHECKBOX | VCS_CHECKED);
    const Capture screen(w);
    testbed::MemoryDc canvas(120, 24, RGB(192, 192, 192));
    HDC dc = canvas.dc();
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    // Colours the painting has no use for, so that one it failed to restore would show.
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    SendMessageA(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // GDI may hold drawing calls back in a batch; the flush makes sure they have reached the
    // bitmap before its pixels are read.
    GdiFlush();
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
    EXPECT_EQ(GetTextAlign(dc), 0u);
    int differ = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 120; ++x)
            if (canvas.At(x, y) != screen.At(x, y))
                ++differ;
    EXPECT_EQ(differ, 0);
}

TEST(Vocheck, PaintRoutinesLeaveTheContextAsTheyFoundIt)
{
    testbed::Parent parent;
    Owner owner;
    // Each style takes another way through the painting: a checked picture, text on the left, the
    // disabled look and a set without pictures. The tab added below brings its own picture, and
    // the tilde gives the others a caption of two lines.
    const DWORD styles[] = {BS_AUTOCHECKBOX | VCS_CHECKED, BS_AUTORADIOBUTTON | VCS_LEFTTEXT,
                            BS_AUTOCHECKBOX | VCS_CENTER | WS_DISABLED, BS_AUTOCHECKBOX | 0x0600};
    std::vector<HWND> controls;
    for (DWORD style : styles)
        controls.push_back(Check(parent.hwnd(), "Zustand~zwei", style));
    controls.push_back(Tab(parent.hwnd(), &owner, "TABBILD"));
    for (HWND w : controls) {
        SendMessageA(w, BM_SETSTATE, 1, 0);
        EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); },
                            120, 24);
        EXPECT_DC_UNCHANGED(
            [&](HDC dc) {
                RECT r{0, 0, 100, 40};
                // The same controls go through BWM_PAINTDC as well, whose box and diagonals are
                // drawn with pens and brushes instead of pictures.
                SendMessageA(w, PaintDcMessage(), reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(&r));
            },
            120, 60);
    }
}

TEST(Vocheck, CaptionThatDoesNotFitIsClippedToItsRectangle)
{
    testbed::Parent parent;
    const char* word = "Donaudampfschifffahrtsgesellschaft";
    HWND left = Check(parent.hwnd(), word, BS_AUTOCHECKBOX | VCS_LEFTTEXT, 100, 10, 10, 80, 24);
    HWND right = Check(parent.hwnd(), word, BS_AUTOCHECKBOX, 101, 10, 50, 80, 24);
    HWND tall = Check(parent.hwnd(), "Eins~Zwei~Drei~Vier", BS_AUTOCHECKBOX, 102, 10, 90, 80, 24);
    // The picture beside a right-aligned caption stays whole.
    EXPECT_TRUE(Shown(left, 80 - 13) == LibraryPicture(0x7400));
    const Capture r(right);
    // The caption's space ends 5 pixels before the edge, at 75, so the long word may leave no ink
    // in the last five columns, though it must show before them.
    EXPECT_EQ(r.Count(75, 0, 80, 24, kBlack), 0);
    EXPECT_GT(r.Count(18, 0, 75, 24, kBlack), 0);
    const Capture t(tall);
    // The four lines are taller than the control; clipping keeps the bottom two rows free, as the
    // caption starts two rows from the top.
    EXPECT_EQ(t.Count(0, 22, 80, 24, kBlack), 0);
    EXPECT_GT(t.Count(18, 2, 80, 22, kBlack), 0);
    // A caption that fitted, then a longer text and a larger font: measured again.
    HWND later = Check(parent.hwnd(), "Kurz", BS_AUTOCHECKBOX | VCS_LEFTTEXT, 103, 10, 130, 80, 24);
    // The control was created with a text that fitted. If it kept the old measurement, the longer
    // word would be drawn unclipped over the picture on its right.
    SetWindowTextA(later, word);
    UpdateWindow(later);
    EXPECT_TRUE(Shown(later, 80 - 13) == LibraryPicture(0x7400));
    HWND font = Check(parent.hwnd(), "Kurz", BS_AUTOCHECKBOX | VCS_LEFTTEXT, 104, 10, 170, 80, 24);
    HFONT big = CreateFontA(-40, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SendMessageA(font, WM_SETFONT, reinterpret_cast<WPARAM>(big), TRUE);
    UpdateWindow(font);
    EXPECT_TRUE(Shown(font, 80 - 13) == LibraryPicture(0x7400));
    EXPECT_EQ(Capture(font).Count(0, 22, 80, 24, kBlack), 0);
    // The control still uses the font, so it is destroyed before the font is deleted.
    DestroyWindow(font);
    DeleteObject(big);
}

TEST(Vocheck, RadioClickWalksTheGroupBackwardsThenNotifies)
{
    testbed::Parent parent;
    HWND a = Check(parent.hwnd(), "A", BS_RADIOBUTTON | WS_GROUP, 1, 10, 10);
    HWND b = Check(parent.hwnd(), "B", BS_RADIOBUTTON, 2, 10, 40);
    HWND c = Check(parent.hwnd(), "C", BS_RADIOBUTTON, 3, 10, 70);
    // D opens the next group and so closes the one of A to C: the step back from A leads round to
    // C and not to D.
    Check(parent.hwnd(), "D", BS_RADIOBUTTON | WS_GROUP, 4, 10, 100);
    testbed::MessageLog log;
    log.Watch(a, "a");
    log.Watch(b, "b");
    log.Watch(c, "c");
    log.Watch(parent.hwnd(), "parent");
    log.Only({BM_SETCHECK, WM_COMMAND, GSM_TABCLICKED});
    SendMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
    SendMessageA(b, WM_LBUTTONUP, 0, Point(5, 5));
    // The walk starts at B and goes backwards: A, then round to C. B gets its check last, and the
    // parent hears of the click only then, so it finds the group already in its final state.
    EXPECT_TRUE(log.Matches({{a, BM_SETCHECK, 0, 0},
                             {c, BM_SETCHECK, 0, 0},
                             {b, BM_SETCHECK, 1, 0},
                             {parent.hwnd(), WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), reinterpret_cast<LPARAM>(b)}}));
}

// A group that mixes radio buttons and check boxes of both classes (no
// WS_GROUP between them): a radio click unchecks the radio buttons only, by
// their dialog code, each once, in the dialog manager's previous-item order;
// the platform's radio button leaves the check boxes alone as well.
TEST(Vocheck, RadioClickUnchecksOnlyTheRadioButtonsOfItsGroup)
{
    testbed::Parent parent(400, 400);
    const auto platform = [&](const char* text, DWORD style, int id, int y) {
        return CreateWindowA("BUTTON", text, WS_CHILD | WS_VISIBLE | style, 10, y, 120, 24, parent.hwnd(),
                             reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    };
    HWND a = Check(parent.hwnd(), "A", BS_AUTORADIOBUTTON | WS_GROUP | VCS_CHECKED, 1, 10, 10);
    HWND box = Check(parent.hwnd(), "Box", BS_AUTOCHECKBOX | VCS_CHECKED, 2, 10, 40);
    HWND p = platform("P", BS_AUTORADIOBUTTON, 3, 70);
    HWND pbox = platform("PBox", BS_AUTOCHECKBOX, 4, 100);
    HWND b = Check(parent.hwnd(), "B", BS_RADIOBUTTON, 5, 10, 130);
    HWND c = Check(parent.hwnd(), "C", BS_AUTORADIOBUTTON, 6, 10, 160);
    HWND d = Check(parent.hwnd(), "D", BS_AUTORADIOBUTTON | WS_GROUP | VCS_CHECKED, 7, 10, 190);
    ASSERT_NE(pbox, nullptr);
    // BM_SETCHECK does not touch the rest of the group, so A and P are both checked now, and the
    // walk has two checks to clear.
    SendMessageA(p, BM_SETCHECK, 1, 0);
    SendMessageA(pbox, BM_SETCHECK, 1, 0);
    const auto checked = [](HWND w) { return SendMessageA(w, BM_GETCHECK, 0, 0) == BST_CHECKED; };

    testbed::MessageLog log;
    for (HWND w : {a, box, p, pbox, b, c, d})
        log.Watch(w, "member");
    log.Only({BM_SETCHECK});
    Click(b);
    // Backwards from B come PBox, P, Box and A, then round to C. The two check boxes are passed
    // over, which leaves P, A and C, and B is checked at the end.
    EXPECT_TRUE(log.Matches({{p, BM_SETCHECK, 0, 0}, {a, BM_SETCHECK, 0, 0}, {c, BM_SETCHECK, 0, 0},
                             {b, BM_SETCHECK, 1, 0}}));
    EXPECT_TRUE(checked(b));
    EXPECT_FALSE(checked(a));
    EXPECT_FALSE(checked(p));
    EXPECT_TRUE(checked(box));
    EXPECT_TRUE(checked(pbox));
    EXPECT_TRUE(checked(d));  // the next group

    // The platform's radio button in the same group: the check boxes stay.
    Click(p);
    // Now the walk is the platform's own. The check boxes of this class must answer it so that
    // they are left alone, just as the system's check box is.
    EXPECT_TRUE(checked(p));
    EXPECT_TRUE(checked(box));
    EXPECT_TRUE(checked(pbox));
    EXPECT_TRUE(checked(d));
}

// A text pointer the system cannot read: the platform's Button keeps its
// text, and so do both button classes of the library, which let the system
// read the text once and cut the caption from the stored copy.
TEST(Vocheck, BadTextPointersKeepTheCaptionInBothButtonClasses)
{
    testbed::Parent parent;
    testbed::GuardedBuffer unterminated(std::vector<unsigned char>{'N', 'e', 'u'});
    ASSERT_TRUE(unterminated);
    // Two small addresses that belong to no data, the address just past the buffer, and the
    // buffer's start, from which three characters can be read but no terminator follows.
    const LPARAM bad[] = {1, 0x10, reinterpret_cast<LPARAM>(unterminated.data() + unterminated.size()),
                          reinterpret_cast<LPARAM>(unterminated.data())};
    HWND platform = CreateWindowA("BUTTON", "Alt", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 100, 24,
                                  parent.hwnd(), reinterpret_cast<HMENU>(1), nullptr, nullptr);
    HWND button = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_BUTTON, "Alt,FELD", 0, 10, 40, 100, 24, 2);
    HWND check = Check(parent.hwnd(), "Alt,FELD", BS_AUTOCHECKBOX, 3, 10, 70);
    for (HWND w : {platform, button, check})
        for (LPARAM p : bad) {
            SCOPED_TRACE(testbed::Hex(static_cast<COLORREF>(p)));
            SendMessageA(w, WM_SETTEXT, 0, p);
            // The window text must still be the old caption, without the field name, after each
            // bad pointer; a text emptied or half copied would fail here.
            EXPECT_EQ(testbed::TextOf(w), "Alt");
        }
    // A good text is cut at the comma as always, with its line breaks.
    for (HWND w : {button, check}) {
        EXPECT_EQ(SendMessageA(w, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Neu~Zeile,ANDERS")), TRUE);
        EXPECT_EQ(testbed::TextOf(w), "Neu\nZeile");
        char name[16] = {};
        SendMessageA(w, RegisterWindowMessageA(BWMSTR_GETFIELDNAME), sizeof name, reinterpret_cast<LPARAM>(name));
        // The field name dates from the creation text: ANDERS is cut off with the comma and does
        // not replace FELD.
        EXPECT_STREQ(name, "FELD");
    }
}

TEST(Vocheck, NoGdiObjectLeaksOverManyCycles)
{
    testbed::Parent parent;
    Owner owner;
    const DWORD styles[] = {BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON, BS_RADIOBUTTON | 0x0200,
                            BS_AUTORADIOBUTTON | 0x0400, BS_AUTOCHECKBOX | 0x0400,
                            BS_AUTOCHECKBOX | 0x0200 | WS_DISABLED,
                            // Only the checked pictures exist: each must still be deleted.
                            BS_AUTOCHECKBOX | 0x0800};
    int before = 0;
    for (int round = 0; round < 21; ++round) {
        // Round 0 is left out of the count, since it may create objects that are kept for good.
        // The 20 rounds after it must not add any.
        if (round == 1)
            before = testbed::LiveGdiObjects();
        for (DWORD style : styles) {
            HWND w = Check(parent.hwnd(), "Zyklus", style);
            // Checking and pushing before the end takes the control through its other pictures, so
            // these too have been in use when it is destroyed.
            SendMessageA(w, BM_SETCHECK, 1, 0);
            SendMessageA(w, BM_SETSTATE, 1, 0);
            UpdateWindow(w);
            DestroyWindow(w);
        }
        HWND tab = Tab(parent.hwnd(), &owner, "TABBILD");
        SendMessageA(tab, BM_SETCHECK, 1, 0);
        DestroyWindow(tab);
    }
    testbed::PumpMessages();
    EXPECT_LE(testbed::LiveGdiObjects(), before);
}

// A change of the check or the press paints the new picture over the image
// painted before; the control must then look as a whole painting shows it.
TEST(Vocheck, EachStateChangeShowsWhatAWholePaintingShows)
{
    struct Case {
        const char* name;
        DWORD style;
        // A plain function pointer is enough, as the lambdas capture nothing; each performs one
        // change on the new control.
        void (*act)(HWND);
    };
    const Case cases[] = {
        {"checked", BS_AUTOCHECKBOX, [](HWND w) { SendMessageA(w, BM_SETCHECK, 1, 0); }},
        {"unchecked", BS_AUTOCHECKBOX | VCS_CHECKED, [](HWND w) { SendMessageA(w, BM_SETCHECK, 0, 0); }},
        {"pushed", BS_AUTOCHECKBOX, [](HWND w) { SendMessageA(w, BM_SETSTATE, 1, 0); }},
        {"clicked", BS_AUTOCHECKBOX, [](HWND w) { Click(w); }},
        {"radio checked", BS_RADIOBUTTON, [](HWND w) { SendMessageA(w, BM_SETCHECK, 1, 0); }},
        {"application set checked", BS_AUTOCHECKBOX | 0x0200, [](HWND w) { SendMessageA(w, BM_SETCHECK, 1, 0); }},
        {"disabled", BS_AUTOCHECKBOX | VCS_CHECKED, [](HWND w) { EnableWindow(w, FALSE); }},
        {"checked while disabled", BS_AUTOCHECKBOX | WS_DISABLED,
         [](HWND w) { SendMessageA(w, BM_SETCHECK, 1, 0); }},
        {"focused and left", BS_AUTOCHECKBOX,
         [](HWND w) {
             SetFocus(w);
             SetFocus(GetParent(w));
         }},
    };
    testbed::Parent parent;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND w = Check(parent.hwnd(), "Auswahl", c.style);
        c.act(w);
        // Compares what is on the screen now with the control painted anew. Pumping first could
        // let a full repaint hide a fault of the partial one.
        EXPECT_EQ(testbed::DiffersFromRepaint(w), 0);  // no message pumped
        DestroyWindow(w);
    }
}

// A picture of another width moves the caption: checking the half set, whose
// unchecked state has no picture, draws the caption anew beside the picture.
TEST(Vocheck, APictureOfAnotherWidthDrawsTheCaptionAnew)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Halb", BS_AUTOCHECKBOX | 0x0800, 100, 10, 10);
    // Unchecked, this set has no picture and the caption starts at the left; the check brings in a
    // picture, so the caption has to move to the right.
    SendMessageA(w, BM_SETCHECK, 1, 0);
    const Capture changed(w);
    HWND fresh = Check(parent.hwnd(), "Halb", BS_AUTOCHECKBOX | 0x0800 | VCS_CHECKED, 101, 10, 50);
    const Capture expected(fresh);
    int inked = 0, missing = 0;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 10; x < expected.width(); ++x)
            if (expected.At(x, y) == kBlack) {
                ++inked;
                // Adds 1 for each caption pixel that the control created checked shows and the
                // changed one lacks.
                missing += changed.At(x, y) != kBlack;
            }
    // Guards the comparison: if the reference showed no caption at all, nothing could be missing.
    EXPECT_GT(inked, 0);
    EXPECT_EQ(missing, 0);
}

TEST(Vocheck, HalfSetShowsItsCheckedPicturesAndNoneUnchecked)
{
    testbed::Parent parent;
    HWND w = Check(parent.hwnd(), "Halb", BS_AUTOCHECKBOX | 0x0800);
    const CheckBlock b = ReadBlock(w);
    // Slots 0 and 1 are the unchecked states and 2 and 3 the checked ones. Each is looked up on
    // its own, so a missing picture does not keep the others from loading.
    EXPECT_EQ(b.pictures[0], nullptr);
    EXPECT_EQ(b.pictures[1], nullptr);
    EXPECT_NE(b.pictures[2], nullptr);
    EXPECT_NE(b.pictures[3], nullptr);
    SendMessageA(w, BM_SETCHECK, 1, 0);
    EXPECT_EQ(Hex(Capture(w).At(5, 7)), Hex(RGB(0, 255, 255)));
}

}  // namespace
