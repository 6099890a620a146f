// Cost of checking and unchecking (BM_SETCHECK 1, then 0, each drawn) of a
// VOCHECK check box against the platform's BS_AUTOCHECKBOX of the same size
// and caption, side by side in one run.
#include <windows.h>

#include "vomex32.h"
#include "benchsides.h"

namespace {

// Both controls repaint at once or on the next update; either way the
// cycle ends with the control drawn.
void Cycle(HWND check)
{
    SendMessageA(check, BM_SETCHECK, 1, 0);
    UpdateWindow(check);
    SendMessageA(check, BM_SETCHECK, 0, 0);
    UpdateWindow(check);
}

// The least any check box can do for the same cycle: its state written
// to its window word (VOCHECK's word 4, as BM_SETCHECK must) and the two
// updates; `drawn` puts one pixel on screen for each change, as the least
// a change that shows can draw.
void BareCycle(HWND check, LONG unchecked, bool drawn)
{
    for (const LONG state : {unchecked | CST_CHECKED, unchecked}) {
        SetWindowLongA(check, 4, state);
        if (drawn) {
            if (HDC dc = GetDC(check)) {
                SetPixel(dc, 0, 0, (state & CST_CHECKED) ? RGB(0, 0, 0) : RGB(192, 192, 192));
                ReleaseDC(check, dc);
            }
        }
        UpdateWindow(check);
    }
}

}  // namespace

int main()
{
    // Calling the library is also what keeps vomex32.dll among the imports.
    InitVomex();
    HWND parent = BenchParent(400, 200);
    const int W = 120, H = 20;
    HWND ours = CreateWindowExA(0, VOMEX_CLASS_CHECK, "Auswahl", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                                10, 10, W, H, parent, reinterpret_cast<HMENU>(1), nullptr, nullptr);
    HWND platform = CreateWindowExA(0, "BUTTON", "Auswahl", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 100,
                                    W, H, parent, reinterpret_cast<HMENU>(2), nullptr, nullptr);
    if (!AllCreated({ours, platform}, "could not create the check boxes"))
        return 1;
    const HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    SendMessageA(platform, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    UpdateWindow(parent);

    // Short rounds, many of them: the median stands up to a busy machine.
    const int n = 200;
    const Medians t = MedianOf(31, [&] { return PerCall(n, [&](int) { Cycle(ours); }); },
                               [&] { return PerCall(n, [&](int) { Cycle(platform); }); });
    PrintSides(Label("BM_SETCHECK 1 and 0 (VOCHECK %dx%d, picture 13x13):   ", W, H),
               "BM_SETCHECK 1 and 0 (Button BS_AUTOCHECKBOX, same size): ", "VOCHECK / Button", t);

    // The floors, against the same platform cycle: under Wine the state
    // word's write and each update are a server request each, and putting
    // anything on screen costs about as much again.
    const LONG unchecked = GetWindowLongA(ours, 4) & ~CST_CHECKED;
    for (const bool drawn : {false, true}) {
        const Medians floor = MedianOf(31, [&] { return PerCall(n, [&](int) { BareCycle(ours, unchecked, drawn); }); },
                                       [&] { return PerCall(n, [&](int) { Cycle(platform); }); });
        PrintSides(drawn ? "floor: state word 1 and 0, a pixel drawn each:            "
                         : "floor: state word 1 and 0, nothing drawn:                 ",
                   "BM_SETCHECK 1 and 0 (Button BS_AUTOCHECKBOX, same size): ",
                   drawn ? "floor with a pixel drawn / Button" : "floor with nothing drawn / Button", floor);
    }
    DestroyWindow(parent);
    ExitVomex();
    return 0;
}
