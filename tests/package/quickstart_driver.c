/* Starts the quick-start program, waits for its dialog, clicks "Weiter" and
 * then OK with real mouse input, and succeeds only when the program ends with
 * exit code 0, which it gives only when its dialog ended through OK. It
 * drives the status-bar client (statusclient.c) the same way: its dialog,
 * of the class RIDUVIDIDUVAD, has the same title and controls.
 *   quickstart_driver.exe <path of quickstart.exe or statusclient.exe> */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include "vomex32.h"

#define IDC_PROGRESS 101
#define IDC_NEXT     102

static HWND FindDialog(DWORD processId)
{
    HWND w = NULL;
    while ((w = FindWindowExA(NULL, w, NULL, "vomex32 Schnellstart")) != NULL) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == processId && IsWindowVisible(w))
            return w;
    }
    return NULL;
}

static int HasClass(HWND w, const char *name)
{
    char buffer[64] = "";
    return w && GetClassNameA(w, buffer, sizeof buffer) && lstrcmpiA(buffer, name) == 0;
}

/* Moves the pointer to the middle of the control and clicks there, in one
 * batch of input, as a user would. */
static void ClickAt(HWND control)
{
    RECT r;
    INPUT in[2];
    int i;
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    GetWindowRect(control, &r);
    memset(in, 0, sizeof in);
    for (i = 0; i < 2; ++i) {
        in[i].type = INPUT_MOUSE;
        in[i].mi.dx = MulDiv((r.left + r.right) / 2, 65536, sw) + 1;
        in[i].mi.dy = MulDiv((r.top + r.bottom) / 2, 65536, sh) + 1;
    }
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    SendInput(2, in, sizeof in[0]);
}

static int Fail(PROCESS_INFORMATION *pi, const char *why)
{
    fprintf(stderr, "quickstart: %s\n", why);
    TerminateProcess(pi->hProcess, 99);
    WaitForSingleObject(pi->hProcess, 5000);
    return 1;
}

int main(int argc, char **argv)
{
    STARTUPINFOA si;
    PROCESS_INFORMATION pi;
    HWND dialog = NULL, gauge, next, ok;
    DWORD code = 0, end;
    LONG position = -1;

    if (argc != 2) {
        fprintf(stderr, "usage: quickstart_driver <quickstart.exe>\n");
        return 2;
    }
    memset(&si, 0, sizeof si);
    si.cb = sizeof si;
    if (!CreateProcessA(argv[1], NULL, NULL, NULL, FALSE, 0, NULL, NULL, &si, &pi)) {
        fprintf(stderr, "quickstart: cannot start %s (error %lu)\n", argv[1], GetLastError());
        return 1;
    }

    end = GetTickCount() + 20000;
    while (!(dialog = FindDialog(pi.dwProcessId)) && (LONG)(end - GetTickCount()) > 0) {
        if (WaitForSingleObject(pi.hProcess, 50) == WAIT_OBJECT_0)
            return Fail(&pi, "ended without showing its dialog");
    }
    if (!dialog)
        return Fail(&pi, "no dialog \"vomex32 Schnellstart\" within 20 s");

    gauge = GetDlgItem(dialog, IDC_PROGRESS);
    next = GetDlgItem(dialog, IDC_NEXT);
    ok = GetDlgItem(dialog, IDOK);
    if (!HasClass(gauge, VOMEX_CLASS_GAUGE) || !HasClass(next, VOMEX_CLASS_BUTTON) ||
        !HasClass(ok, VOMEX_CLASS_BUTTON))
        return Fail(&pi, "the dialog lacks its gauge or its VOMEX buttons");

    /* On top, away from the corner where other test windows open. */
    SetWindowPos(dialog, HWND_TOPMOST, 560, 380, 0, 0, SWP_NOSIZE);
    Sleep(200);

    ClickAt(next);
    end = GetTickCount() + 5000;
    while ((position = GetWindowLongA(gauge, GGWL_POSITION)) != 10 && (LONG)(end - GetTickCount()) > 0)
        Sleep(20);
    if (position != 10)
        return Fail(&pi, "a click on \"Weiter\" did not move the gauge to 10");

    ClickAt(ok);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0)
        return Fail(&pi, "still running 10 s after the click on OK");
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    SetCursorPos(900, 700);
    if (code != 0) {
        fprintf(stderr, "quickstart: exit code %lu, not 0: the dialog did not end through OK\n", code);
        return 1;
    }
    printf("quickstart: dialog shown, gauge moved by \"Weiter\", ended through OK\n");
    return 0;
}
