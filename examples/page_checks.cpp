// Gallery page "checks": the five picture sets of VOCHECK in their four
// states, disabled controls, the caption on the left or centred, a set of
// the gallery's own (a slide switch), two radio groups whose checks the
// arrow keys move, and GTEXT texts, frames, lines, group frames, grooves and
// ridges. The last click is shown with the control's field name or caption.
#include <windows.h>

#include <cstdio>

#include "vomex32.h"
#include "gallery.h"

namespace {

constexpr int kSetCount = 5;
constexpr int kGroove = 3;

// The pressed pictures are shown by holding the controls pushed.
void ShowStates(HWND dialog)
{
    for (int set = 0; set < kSetCount; ++set)
        for (int state = 0; state < 4; ++state) {
            HWND w = GetDlgItem(dialog, IDC_CHECKS_SETS + 4 * set + state);
            SendMessageA(w, BM_SETCHECK, state >= 2, 0);
            SendMessageA(w, BM_SETSTATE, state % 2, 0);
        }
}

// Grooves and ridges are 3 pixels thick, whatever a dialog unit comes to.
void SizeGrooves(HWND dialog)
{
    for (int i = 0; i < 4; ++i) {
        HWND w = GetDlgItem(dialog, IDC_CHECKS_GROOVES + i);
        RECT r;
        GetWindowRect(w, &r);
        const int cx = i < 2 ? r.right - r.left : kGroove;
        const int cy = i < 2 ? kGroove : r.bottom - r.top;
        SetWindowPos(w, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void ShowLast(HWND dialog, HWND control)
{
    char caption[64] = {};
    GetWindowTextA(control, caption, sizeof caption);
    char field[24] = {};
    SendMessageA(control, RegisterWindowMessageA(BWMSTR_GETFIELDNAME), sizeof field,
                 reinterpret_cast<LPARAM>(field));
    const LRESULT checked = SendMessageA(control, BM_GETCHECK, 0, 0);
    char text[128];
    std::snprintf(text, sizeof text, "%s%s%s (%s)", caption, field[0] ? ", " : "", field,
                  checked ? "an" : "aus");
    for (char* p = text; *p; ++p)
        if (*p == '\n')
            *p = ' ';
    SetDlgItemTextA(dialog, IDC_CHECKS_LAST, text);
}

}  // namespace

INT_PTR CALLBACK ChecksPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowStates(dialog);
        SizeGrooves(dialog);
        SetDlgItemTextA(dialog, IDC_CHECKS_LAST, "");
        // Into the radio group: the focus checks its member.
        SetFocus(GetDlgItem(dialog, IDC_CHECKS_SIZE));
        return FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id);
            return TRUE;
        }
        if (HIWORD(wParam) == BN_CLICKED && lParam) {
            HWND control = reinterpret_cast<HWND>(lParam);
            char cls[16] = {};
            GetClassNameA(control, cls, sizeof cls);
            if (lstrcmpiA(cls, VOMEX_CLASS_CHECK) == 0)
                ShowLast(dialog, control);
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}
