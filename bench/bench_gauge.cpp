// Cost of one GGM_SETPOS (which repaints synchronously) against the
// platform's progress bar (PBM_SETPOS followed by UpdateWindow) at the same
// size, measured side by side in one run.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>

#include "vomex32.h"
#include "benchclock.h"

int main()
{
    InitVomex();  // also keeps vomex32.dll among the imports
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    HWND parent = CreateWindowExA(0, "STATIC", "bench", WS_POPUP | WS_VISIBLE, 0, 0, 640, 200,
                                  nullptr, nullptr, nullptr, nullptr);
    const int W = 300, H = 40;
    HWND gauge = CreateWindowExA(0, VOMEX_CLASS_GAUGE, "", WS_CHILD | WS_VISIBLE | GGS_PERCENT,
                                 10, 10, W, H, parent, nullptr, nullptr, nullptr);
    HWND progress = CreateWindowExA(0, PROGRESS_CLASSA, "", WS_CHILD | WS_VISIBLE, 10, 100, W, H,
                                    parent, nullptr, nullptr, nullptr);
    if (!gauge || !progress) {
        std::puts("could not create the controls");
        return 1;
    }
    SendMessageA(progress, PBM_SETRANGE32, 0, 100);
    UpdateWindow(parent);

    const int n = 4000;
    const SideBySide t = BestOf(
        5, [&] { return PerCall(n, [&](int i) { SendMessageA(gauge, GGM_SETPOS, i % 101, 0); }); },
        [&] {
            return PerCall(n, [&](int i) {
                SendMessageA(progress, PBM_SETPOS, i % 101, 0);
                UpdateWindow(progress);
            });
        });
    std::printf("GGM_SETPOS (GAUGE %dx%d):                        %8.2f us\n", W, H, t.ours * 1e6);
    std::printf("PBM_SETPOS + UpdateWindow (msctls_progress32):  %8.2f us\n", t.platform * 1e6);
    std::printf("ratio GAUGE / progress bar: %.2f\n", t.ours / t.platform);
    DestroyWindow(parent);
    ExitVomex();
    return 0;
}
