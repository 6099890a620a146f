// Status bar and status field. The classes are registered already; until
// they are written they behave like plain windows, and the Stsb functions
// create nothing.
#include "core/library.h"

LRESULT CALLBACK VoStsbWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK VoStsfWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(window, message, wParam, lParam);
}

extern "C" {

HWND WINAPI StsbCreate(HWND, HINSTANCE, int) { return nullptr; }
int WINAPI StsbAdjust(HWND, HWND) { return 1; }
HWND WINAPI StsbAddField(HWND, HINSTANCE, int, int, int, LONG) { return nullptr; }
int WINAPI StsbGetHeight(HWND) { return 0; }
LRESULT WINAPI StsbAutoInfo(HWND, UINT, WPARAM, LPARAM) { return 0; }

}
