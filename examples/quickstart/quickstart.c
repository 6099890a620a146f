/* quickstart.c: a dialog with a gauge that the "Weiter" button moves on. */
#include <windows.h>
#include "vomex32.h"

#define IDC_PROGRESS 101  /* the controls of quickstart.rc */
#define IDC_NEXT     102

static INT_PTR CALLBACK QuickstartProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, IDC_PROGRESS, GGM_SETRANGE, 100, 0);
        SendDlgItemMessageA(dialog, IDC_PROGRESS, GGM_SETPOS, 0, 0);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_NEXT:
            /* The gauge repaints before the message returns. */
            SendDlgItemMessageA(dialog, IDC_PROGRESS, GGM_ADDPOS, 10, 0);
            return TRUE;
        case IDOK:
        case IDCANCEL:
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    INT_PTR result;
    (void)previous;
    (void)commandLine;
    (void)show;
    /* Also keeps vomex32.dll among the program's imports: the dialog
       template alone names its classes but calls none of its functions. */
    InitVomex();
    result = DialogBoxParamA(instance, "QUICKSTART", NULL, QuickstartProc, 0);
    /* The dialog's windows are gone: the shared font and pens may go too. */
    ExitVomex();
    return result == IDOK ? 0 : 1;
}
