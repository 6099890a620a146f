// Cost of one pressed/released repaint cycle (BM_SETSTATE 1, then 0) of a
// VOMEX button against the platform's push button showing the same bitmap
// (BS_BITMAP with BM_SETIMAGE) at the same size, side by side in one run;
// once enabled and once disabled.
#include <windows.h>

#include "vomex32.h"
#include "benchsides.h"

namespace {

// Both buttons paint at once or on the next update; either way the cycle
// ends with the button drawn.
void Cycle(HWND button)
{
    SendMessageA(button, BM_SETSTATE, TRUE, 0);
    UpdateWindow(button);
    SendMessageA(button, BM_SETSTATE, FALSE, 0);
    UpdateWindow(button);
}

}  // namespace

int main()
{
    // Calling the library is also what keeps vomex32.dll among the imports.
    InitVomex();
    HWND parent = BenchParent(400, 200);
    const int W = 100, H = 30;
    // Identifier 1: the library's green tick, 24 x 25.
    HWND vomex = CreateWindowExA(0, VOMEX_CLASS_BUTTON, "OK", WS_CHILD | WS_VISIBLE, 10, 10, W, H,
                                 parent, reinterpret_cast<HMENU>(IDOK), nullptr, nullptr);
    HWND platform = CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON | BS_BITMAP,
                                    10, 100, W, H, parent, reinterpret_cast<HMENU>(IDCANCEL), nullptr, nullptr);
    HBITMAP tick = LoadBitmapA(GetModuleHandleA("vomex32.dll"), MAKEINTRESOURCEA(1));
    if (!vomex || !platform || !tick) {
        std::puts("could not create the buttons");
        return 1;
    }
    SendMessageA(platform, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(tick));
    UpdateWindow(parent);

    // Short rounds, many of them: the median stands up to a busy machine.
    const int n = 200, rounds = 31;
    const Medians t = MedianOf(rounds, [&] { return PerCall(n, [&](int) { Cycle(vomex); }); },
                               [&] { return PerCall(n, [&](int) { Cycle(platform); }); });
    PrintSides(Label("BM_SETSTATE 1 and 0 (VOMEX %dx%d, picture 24x25):   ", W, H),
               "BM_SETSTATE 1 and 0 (Button BS_BITMAP, same size): ", "VOMEX / Button", t);

    // Disabled, the picture is drawn grayed through the checkerboard brush.
    EnableWindow(vomex, FALSE);
    EnableWindow(platform, FALSE);
    UpdateWindow(parent);
    const Medians d = MedianOf(rounds, [&] { return PerCall(n, [&](int) { Cycle(vomex); }); },
                               [&] { return PerCall(n, [&](int) { Cycle(platform); }); });
    PrintSides("disabled, BM_SETSTATE 1 and 0 (VOMEX):           ",
               "disabled, BM_SETSTATE 1 and 0 (Button BS_BITMAP): ", "disabled VOMEX / Button", d);
    DestroyWindow(parent);
    DeleteObject(tick);
    ExitVomex();
    return 0;
}
