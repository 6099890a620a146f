// The graphic check box and radio button. Registered already; until its window procedure is
// written the class behaves like a plain window.
#include "core/library.h"

LRESULT CALLBACK VocheckWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}
