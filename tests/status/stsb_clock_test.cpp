// The automatic status bar's clock at chosen times. The library's sources
// are linked into this program, so the test puts its own clock in place of
// the system's; the dialog is of the system's class and its procedure hands
// every message to StsbAutoInfo first, as an application does.
#include <gtest/gtest.h>

#include <string>

#include "core/library.h"
#include "status/vostsb.h"
#include "status_test_ids.h"
#include "support/childwindow.h"
#include "support/testbed.h"

namespace {

// The time FixedClock hands out. Tests set only hour, minute and second; the date stays zero.
SYSTEMTIME Now{};

void FixedClock(SYSTEMTIME* now) { *now = Now; }

// TRUE for WM_INITDIALOG lets the system set the default focus, and FALSE leaves the other
// messages to its dialog procedure. StsbAutoInfo has run by then, so the bar exists once
// CreateDialogParamA returns.
INT_PTR CALLBACK AppDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    StsbAutoInfo(dialog, message, wParam, lParam);
    return message == WM_INITDIALOG;
}

using testbed::TextOf;

class StatusClockTest : public ::testing::Test {
protected:
    // The loader makes this call for a DLL. Here the library is part of the program, so the suite
    // makes it, once before the first test and once after the last.
    static void SetUpTestSuite() { DllEntryPoint(GetModuleHandleA(nullptr), DLL_PROCESS_ATTACH, nullptr); }
    static void TearDownTestSuite() { DllEntryPoint(GetModuleHandleA(nullptr), DLL_PROCESS_DETACH, nullptr); }
    void SetUp() override
    {
        // Set before the dialog starts its timer, so no tick can read the system's time.
        SetStatusClock(FixedClock);
        dialog = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_PLAIN_DIALOG), nullptr,
                                    AppDialogProc, 0);
        ASSERT_NE(dialog, nullptr);
        clock = GetDlgItem(GetDlgItem(dialog, IDC_STSB), IDC_STSB_CLOCK);
        ASSERT_NE(clock, nullptr);
    }
    void TearDown() override
    {
        SetStatusClock(nullptr);
        if (dialog)
            DestroyWindow(dialog);
        testbed::PumpMessages();
    }
    // Sends the tick directly instead of waiting for one, so the result depends only on the time
    // passed in.
    std::string TickAt(WORD hour, WORD minute, WORD second)
    {
        Now.wHour = hour;
        Now.wMinute = minute;
        Now.wSecond = second;
        SendMessageA(dialog, WM_TIMER, IDT_STSB_CLOCK, 0);
        return TextOf(clock);
    }
    HWND dialog = nullptr, clock = nullptr;
};

TEST_F(StatusClockTest, EmptyUntilTheFirstTick)
{
    EXPECT_EQ(TextOf(clock), "");
}

TEST_F(StatusClockTest, HoursWithoutLeadingZeroMinutesAndSecondsWithTwoDigits)
{
    struct Case {
        WORD h, m, s;
        const char* shown;
    };
    const Case cases[] = {{14, 3, 9, "14:03:09"}, {0, 0, 5, "0:00:05"}, {9, 5, 7, "9:05:07"},
                          {23, 59, 59, "23:59:59"}, {12, 30, 0, "12:30:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(TickAt(c.h, c.m, c.s), c.shown);
}

TEST_F(StatusClockTest, OtherTimersLeaveTheClockAlone)
{
    EXPECT_EQ(TickAt(8, 0, 0), "8:00:00");
    // Had either timer below been taken for the clock's, the field would change to 9:00:00.
    Now.wHour = 9;
    SendMessageA(dialog, WM_TIMER, IDT_STSB_CLOCK + 1, 0);
    SendMessageA(dialog, WM_TIMER, 1, 0);
    EXPECT_EQ(TextOf(clock), "8:00:00");
}

TEST_F(StatusClockTest, TimerRunsUntilDestroy)
{
    // The running timer is there until WM_DESTROY reaches StsbAutoInfo.
    StsbAutoInfo(dialog, WM_DESTROY, 0, 0);
    EXPECT_FALSE(KillTimer(dialog, IDT_STSB_CLOCK));
    // The counter-check: with a timer of that id in place KillTimer succeeds, so the failure above
    // does mean that it was gone.
    SetTimer(dialog, IDT_STSB_CLOCK, 1000, nullptr);
    EXPECT_TRUE(KillTimer(dialog, IDT_STSB_CLOCK));
}

TEST_F(StatusClockTest, RealTicksShowTheInjectedTime)
{
    Now.wHour = 7;
    Now.wMinute = 6;
    Now.wSecond = 5;
    const DWORD end = GetTickCount() + 3000;
    MSG msg;
    // Waits for the first real tick, for at most three seconds. The inner loop empties the queue,
    // because WM_TIMER arrives only when the thread fetches its messages.
    while (TextOf(clock).empty() && static_cast<LONG>(end - GetTickCount()) > 0) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
        Sleep(20);
    }
    EXPECT_EQ(TextOf(clock), "7:06:05");
}

}  // namespace
