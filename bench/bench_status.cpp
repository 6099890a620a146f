// Cost of setting a status field's text with its repaint (WM_SETTEXT, then
// UpdateWindow) against the platform's status bar (SB_SETTEXT of part 0, then
// UpdateWindow) showing the same texts in a field of the same size, measured
// side by side in one run.
#include <windows.h>
#include <commctrl.h>

#include "vomex32.h"
#include "benchsides.h"

namespace {

// Two texts in turn, so that every call changes the text and repaints.
const char* const kTexts[] = {"Speichert die Datei", "\326ffnet eine Datei"};

}  // namespace

int main()
{
    InitVomex();  // also keeps vomex32.dll among the imports
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    HWND parent = BenchParent(400, 200);
    const int W = 300;
    HWND bar = StsbCreate(parent, nullptr, 1);
    HWND field = StsbAddField(bar, nullptr, 2, W, W, 0);
    StsbAdjust(parent, bar);
    RECT r;
    GetClientRect(field, &r);
    HWND platform = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE,
                                    0, 60, W + 20, r.bottom + 6, parent, nullptr, nullptr, nullptr);
    if (!AllCreated({bar, field, platform}, "could not create the status bars"))
        return 1;
    int parts[1] = {W};
    SendMessageA(platform, SB_SETPARTS, 1, reinterpret_cast<LPARAM>(parts));
    UpdateWindow(parent);

    // Best of many short rounds: the field and the platform's bar take turns,
    // so a busy machine slows both alike.
    const int n = 1000;
    const SideBySide t = BestOf(
        15,
        [&] {
            return PerCall(n, [&](int i) {
                SetWindowTextA(field, kTexts[i & 1]);
                UpdateWindow(field);
            });
        },
        [&] {
            return PerCall(n, [&](int i) {
                SendMessageA(platform, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(kTexts[i & 1]));
                UpdateWindow(platform);
            });
        });
    PrintSides(Label("WM_SETTEXT + UpdateWindow (VoStsf %dx%ld):          ", W, r.bottom),
               "SB_SETTEXT + UpdateWindow (msctls_statusbar32):    ", "VoStsf / status bar", t);
    DestroyWindow(parent);
    ExitVomex();
    return 0;
}
