/* statusclient.c: a client of the installed library, built with the cross
 * compiler and the import library alone: a RIDUVIDIDUVAD dialog with the
 * automatic status bar and VOMEX buttons. "Weiter" moves the gauge on; OK
 * ends the program with exit code 0 only when the status bar is there and
 * its help line showed the help text of "Weiter" after its click. */
#include <windows.h>
#include "vomex32.h"

#define IDC_PROGRESS 101
#define IDC_NEXT     102

static int HelpSeen;

static void ReadHelpLine(HWND dialog, char *text, int size)
{
    HWND bar = GetDlgItem(dialog, IDC_STSB);
    text[0] = '\0';
    if (bar)
        GetWindowTextA(GetDlgItem(bar, IDC_STSB_INFO), text, size);
}

static INT_PTR CALLBACK StatusClientProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    char text[100];
    (void)lParam;
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessageA(dialog, IDC_PROGRESS, GGM_SETRANGE, 100, 0);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_NEXT:
            SendDlgItemMessageA(dialog, IDC_PROGRESS, GGM_ADDPOS, 10, 0);
            ReadHelpLine(dialog, text, sizeof text);
            HelpSeen = lstrcmpA(text, "Kopiert ein Zehntel") == 0;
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
    InitVomex();
    result = DialogBoxParamA(instance, "STATUSCLIENT", NULL, StatusClientProc, 0);
    ExitVomex();
    return result == IDOK && HelpSeen ? 0 : 1;
}
