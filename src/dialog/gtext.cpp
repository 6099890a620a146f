// The 3-D text control. Registered already; until its window procedure is
// written the class behaves like a plain window.
#include "core/library.h"

LRESULT CALLBACK GtextWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}
