// What an application may do inside the buttons' other messages to it:
// destroy the control inside its focus notification (VOMEX and VOCHECK,
// the focus gained by SetFocus, a mouse press, BM_CLICK or lost), and, as
// the owner of a tab, inside the tab's click (mouse, space bar, BM_CLICK).
// The control stops there: nothing more reaches the parent from it, its
// record goes once the outer message is over (a block of the same size
// made inside keeps its lock), the heap is sound, and over many rounds no
// window or GDI object is left behind.
#include <gtest/gtest.h>

#include <functional>

#include "buttons/vocheckprobe.h"
#include "support/destroyprobe.h"
#include "support/testbed.h"

namespace {

using checkprobe::Point;

constexpr int kBlockWord = 8;
constexpr int kId = 100;

testbed::DestroyProbe Destroyer;
UINT DestroyOnFocusMessage;  // WM_SETFOCUS or WM_KILLFOCUS: which focus notification destroys
HWND Victim;
bool Destroyed;
int LateNotes;  // what the parent hears from the control after it destroyed it
WNDPROC ParentOriginal;

LRESULT CALLBACK DestroyingParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool fromVictim =
        (message == checkprobe::FocusNotifyMessage() && wParam == kId) ||
        (message == WM_COMMAND && Victim && reinterpret_cast<HWND>(lParam) == Victim);
    if (fromVictim && Victim) {
        if (Destroyed) {
            ++LateNotes;
        } else if (message != WM_COMMAND && Destroyer.Armed() &&
                   HIWORD(static_cast<DWORD>(lParam)) == DestroyOnFocusMessage) {
            Destroyer.Fire();
            Destroyed = true;
        }
    }
    return CallWindowProcA(ParentOriginal, window, message, wParam, lParam);
}

struct Way {
    const char* how;
    UINT focusMessage;  // the notification the parent destroys in
    std::function<void(HWND control, HWND parent)> act;
};

const Way kFocusWays[] = {
    {"SetFocus", WM_SETFOCUS, [](HWND c, HWND) { SetFocus(c); }},
    {"mouse press", WM_SETFOCUS,
     [](HWND c, HWND) {
         SendMessageA(c, WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
         SendMessageA(c, WM_LBUTTONUP, 0, Point(5, 5));
     }},
    {"BM_CLICK", WM_SETFOCUS, [](HWND c, HWND) { SendMessageA(c, BM_CLICK, 0, 0); }},
    {"focus leaves", WM_KILLFOCUS, [](HWND, HWND p) { SetFocus(p); }},
    {"focus leaves while the space bar is down", WM_KILLFOCUS,
     [](HWND c, HWND p) {
         SendMessageA(c, WM_KEYDOWN, VK_SPACE, 1);
         SetFocus(p);
     }},
};

struct Kind {
    const char* name;
    const char* className;
    DWORD style;
};

// A tab tells its owner of its click, which comes after the focus.
const Kind kKinds[] = {
    {"VOMEX", VOMEX_CLASS_BUTTON, 0},
    {"VOCHECK check box", VOMEX_CLASS_CHECK, BS_AUTOCHECKBOX},
    {"VOCHECK radio button", VOMEX_CLASS_CHECK, BS_AUTORADIOBUTTON},
    {"VOCHECK tab", VOMEX_CLASS_CHECK, VCS_TAB | BS_RADIOBUTTON | VCS_CENTER},
};

// An owner of tabs: it destroys the tab that tells it of its click while
// the probe is armed, and counts what a destroyed tab still tells it.
LRESULT CALLBACK DestroyingOwnerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == GSM_TABCLICKED && Victim && reinterpret_cast<HWND>(wParam) == Victim) {
        if (Destroyed)
            ++LateNotes;
        else if (Destroyer.Armed()) {
            Destroyer.Fire();
            Destroyed = true;
        }
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

HWND MakeOwner()
{
    static ATOM atom = 0;
    if (!atom) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = DestroyingOwnerProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ButtonDestroyOwner";
        atom = RegisterClassA(&wc);
    }
    return CreateWindowExA(0, "ButtonDestroyOwner", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

TEST(ButtonDestroy, ParentMayDestroyTheControlInsideItsFocusNotification)
{
    testbed::Parent parent;
    HWND p = parent.hwnd();
    HWND owner = MakeOwner();
    ParentOriginal = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(p, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DestroyingParentProc)));
    auto round = [&] {
        for (const Kind& k : kKinds)
            for (const Way& way : kFocusWays) {
                SCOPED_TRACE(std::string(k.name) + ", " + way.how);
                SetFocus(p);
                HWND c = (k.style & VCS_TAB) ? checkprobe::MakeTab(p, owner, nullptr, k.style, kId)
                                             : testbed::CreateChild(p, k.className, "Weg", k.style, 10, 10, 100, 30, kId);
                ASSERT_TRUE(c);
                if (way.focusMessage == WM_KILLFOCUS)
                    SetFocus(c);
                Victim = c;
                Destroyed = false;
                LateNotes = 0;
                DestroyOnFocusMessage = way.focusMessage;
                Destroyer.Arm(c, kBlockWord);
                way.act(c, p);
                EXPECT_FALSE(IsWindow(c));
                Destroyer.Check(way.how);
                testbed::PumpMessages();
                EXPECT_EQ(LateNotes, 0);
                Victim = nullptr;
            }
    };
    testbed::ExpectNoLeaksOverRounds(round);
    SetWindowLongPtrA(p, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ParentOriginal));
    DestroyWindow(owner);
}

TEST(ButtonDestroy, OwnerMayDestroyATabInsideItsClick)
{
    testbed::Parent parent;
    HWND p = parent.hwnd();
    HWND owner = MakeOwner();
    ASSERT_TRUE(owner);
    const struct {
        const char* how;
        std::function<void(HWND)> act;
    } ways[] = {
        {"mouse",
         [](HWND t) {
             SendMessageA(t, WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 5));
             SendMessageA(t, WM_LBUTTONUP, 0, Point(5, 5));
         }},
        {"space bar",
         [](HWND t) {
             SetFocus(t);
             SendMessageA(t, WM_KEYDOWN, VK_SPACE, 1);
             SendMessageA(t, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
         }},
        {"BM_CLICK", [](HWND t) { SendMessageA(t, BM_CLICK, 0, 0); }},
    };
    const DWORD styles[] = {BS_AUTORADIOBUTTON | VCS_CENTER, BS_RADIOBUTTON | VCS_CENTER};
    auto round = [&] {
        for (DWORD style : styles)
            for (const auto& way : ways) {
                SCOPED_TRACE(way.how);
                SetFocus(p);
                HWND t = checkprobe::MakeTab(p, owner, nullptr, style);
                ASSERT_TRUE(t);
                Victim = t;
                Destroyed = false;
                LateNotes = 0;
                Destroyer.Arm(t, kBlockWord);
                parent.Clear();
                way.act(t);
                EXPECT_TRUE(Destroyed);
                EXPECT_FALSE(IsWindow(t));
                Destroyer.Check(way.how);
                testbed::PumpMessages();
                EXPECT_EQ(LateNotes, 0);
                // A tab tells its owner, never its parent.
                for (const auto& n : parent.received())
                    EXPECT_NE(n.message, static_cast<UINT>(WM_COMMAND));
                Victim = nullptr;
            }
    };
    testbed::ExpectNoLeaksOverRounds(round);
    DestroyWindow(owner);
}

}  // namespace
