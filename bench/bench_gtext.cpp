// Cost of a text change with its repaint of a GTEXT against the platform's
// static control of the same size, text and font, side by side in one run.
// The GTEXT's parent repaints its background under it, as in a dialog.
#include <windows.h>

#include "vomex32.h"
#include "benchsides.h"

namespace {

const char* const kTexts[2] = {"Kunde: Meier", "Kunde: Schulze"};

void Change(HWND parent, HWND text, int i)
{
    SetWindowTextA(text, kTexts[i & 1]);
    UpdateWindow(parent);
}

}  // namespace

int main()
{
    // Calling the library is also what keeps vomex32.dll among the imports.
    InitVomex();
    // A parent like a dialog: it erases with the face colour and does not
    // clip its children.
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "BenchGtextParent";
    RegisterClassA(&wc);
    HWND parent = CreateWindowExA(0, wc.lpszClassName, "bench", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    const int W = 160, H = 20;
    HWND ours = CreateWindowExA(0, VOMEX_CLASS_TEXT, kTexts[0], WS_CHILD | WS_VISIBLE | GTS_SINGLELINE, 10, 10,
                                W, H, parent, reinterpret_cast<HMENU>(1), nullptr, nullptr);
    HWND platform = CreateWindowExA(0, "STATIC", kTexts[0], WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 100, W, H,
                                    parent, reinterpret_cast<HMENU>(2), nullptr, nullptr);
    if (!AllCreated({ours, platform}, "could not create the texts"))
        return 1;
    const HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    SendMessageA(platform, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    UpdateWindow(parent);

    // Short rounds, many of them: the median stands up to a busy machine.
    const int n = 200;
    const Medians t = MedianOf(31, [&] { return PerCall(n, [&](int i) { Change(parent, ours, i); }); },
                               [&] { return PerCall(n, [&](int i) { Change(parent, platform, i); }); });
    PrintSides(Label("SetWindowText and repaint (GTEXT %dx%d, single line):  ", W, H),
               "SetWindowText and repaint (Static SS_LEFT, same size): ", "GTEXT / Static", t);
    DestroyWindow(parent);
    ExitVomex();
    return 0;
}
