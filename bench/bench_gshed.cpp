// The date control against the platform's month calendar (SysMonthCal32)
// at the same size, side by side in one run: a full repaint of each, and a
// change of the selected day (GSHED: an arrow key, which invalidates; the
// calendar: MCM_SETCURSEL), each followed by the repaint it asks for.
#include <windows.h>
#include <commctrl.h>

#include "vomex32.h"
#include "benchsides.h"

namespace {

void Repaint(HWND w)
{
    InvalidateRect(w, nullptr, TRUE);
    UpdateWindow(w);
}

SYSTEMTIME Day(int day)
{
    SYSTEMTIME t{};
    t.wYear = 2020;
    t.wMonth = 3;
    t.wDay = static_cast<WORD>(day);
    t.wDayOfWeek = static_cast<WORD>((day + 6) % 7);  // 1 March 2020 was a Sunday
    return t;
}

}  // namespace

int main()
{
    InitVomex();  // also keeps vomex32.dll among the imports
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_DATE_CLASSES};
    InitCommonControlsEx(&icc);
    HWND parent = BenchParent(720, 300);
    const int W = 320, H = 240;
    HWND date = CreateWindowExA(0, VOMEX_CLASS_DATE, ",DATUM", WS_CHILD | WS_VISIBLE, 10, 10, W, H, parent,
                                reinterpret_cast<HMENU>(1), nullptr, nullptr);
    HWND calendar = CreateWindowExA(0, MONTHCAL_CLASSA, "", WS_CHILD | WS_VISIBLE, 360, 10, W, H, parent,
                                    reinterpret_cast<HMENU>(2), nullptr, nullptr);
    if (!AllCreated({date, calendar}, "could not create the controls"))
        return 1;
    DATEREC start{2020, 10, 3};
    SendMessageA(date, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&start));
    SYSTEMTIME tenth = Day(10), eleventh = Day(11);
    SendMessageA(calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&tenth));
    UpdateWindow(parent);

    const int n = 600;
    const SideBySide paint = BestOf(
        5, [&] { return PerCall(n, [&](int) { Repaint(date); }); },
        [&] { return PerCall(n, [&](int) { Repaint(calendar); }); });
    // Right and Left in turns keep the date inside the month.
    const SideBySide day = BestOf(
        5,
        [&] {
            return PerCall(n, [&](int i) {
                SendMessageA(date, WM_KEYDOWN, i % 2 ? VK_LEFT : VK_RIGHT, 0);
                UpdateWindow(date);
            });
        },
        [&] {
            return PerCall(n, [&](int i) {
                SendMessageA(calendar, MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(i % 2 ? &tenth : &eleventh));
                UpdateWindow(calendar);
            });
        });
    PrintSides(Label("full repaint, GSHED %dx%d:                   ", W, H),
               Label("full repaint, SysMonthCal32 %dx%d:           ", W, H), "GSHED / month calendar, full repaint", paint);
    PrintSides("day change, GSHED arrow key + repaint:          ", "day change, MCM_SETCURSEL + repaint:            ",
               "GSHED / month calendar, day change", day);
    DestroyWindow(parent);
    ExitVomex();
    return 0;
}
