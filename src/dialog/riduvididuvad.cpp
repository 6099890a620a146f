// The 3-D dialog class. Registered already; until its window procedure is
// written it behaves like a plain dialog.
#include "core/library.h"

LRESULT CALLBACK RiduvididuvadWndProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefDlgProcA(dialog, message, wParam, lParam);
}
