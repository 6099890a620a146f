// The page switcher. Registered already; until its window procedure is
// written the class behaves like a plain window.
#include "core/library.h"

LRESULT CALLBACK GseiteWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}
