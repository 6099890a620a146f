// The date entry control. Registered already; until its window procedure is
// written the class behaves like a plain window.
#include "core/library.h"

LRESULT CALLBACK GshedWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}
