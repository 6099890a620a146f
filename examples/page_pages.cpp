// Gallery page "pages": three page switchers. The main one holds pages made
// from templates in both formats, with page texts in every GTEXT style and
// a list that follows when the dialog is resized; one uses the gallery's
// own tab bitmap; one names a template that does not exist. The last page
// change is shown below the main switcher.
#include <windows.h>

#include <initializer_list>

#include "vomex32.h"
#include "gallery.h"

namespace {

const char* const kFruits[] = {"Apfel", "Birne", "Kirsche", "Pflaume", "Quitte", "Traube", "Zwetschge",
                               "Holunder", "Johannisbeere", "Stachelbeere"};

// The main switcher keeps its left and top edge and takes up the dialog's
// growth; the margins it had stay.
struct Margins {
    int right, bottom;
};
Margins MainMargins;

void RememberMargins(HWND dialog)
{
    RECT client, main;
    GetClientRect(dialog, &client);
    GetWindowRect(GetDlgItem(dialog, IDC_PAGES_MAIN), &main);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&main), 2);
    MainMargins = {client.right - main.right, client.bottom - main.bottom};
}

void FollowSize(HWND dialog, int width, int height)
{
    HWND main = GetDlgItem(dialog, IDC_PAGES_MAIN);
    HWND last = GetDlgItem(dialog, IDC_PAGES_LAST);
    if (!main || !last)
        return;
    RECT r;
    GetWindowRect(main, &r);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
    const int w = width - MainMargins.right - r.left;
    const int h = height - MainMargins.bottom - r.top;
    if (w > 0 && h > 0)
        SetWindowPos(main, nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
    RECT l;
    GetWindowRect(last, &l);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&l), 2);
    SetWindowPos(last, nullptr, l.left, r.top + h + 8, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    InvalidateRect(dialog, nullptr, TRUE);
}

void ShowPage(HWND dialog)
{
    char name[32] = "";
    const LRESULT page = SendDlgItemMessageA(dialog, IDC_PAGES_MAIN, GSM_GETCURPAGE, sizeof name,
                                             reinterpret_cast<LPARAM>(name));
    char text[80];
    wsprintfA(text, "Seite %d (%s) von %d", static_cast<int>(page) + 1, name,
              static_cast<int>(SendDlgItemMessageA(dialog, IDC_PAGES_MAIN, GSM_GETPAGECOUNT, 0, 0)));
    SetDlgItemTextA(dialog, IDC_PAGES_LAST, text);
}

}  // namespace

INT_PTR CALLBACK PagesPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        for (const char* fruit : kFruits)
            SendDlgItemMessageA(dialog, IDC_PAGES_LIST, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(fruit));
        SendDlgItemMessageA(dialog, IDC_PAGES_LIST, LB_SETCURSEL, 2, 0);
        for (const char* place : {"Bonn", "K\xF6ln", "M\xFCnchen"})
            SendDlgItemMessageA(dialog, 622, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(place));
        SendDlgItemMessageA(dialog, 622, CB_SETCURSEL, 1, 0);
        CheckRadioButton(dialog, 611, 612, 611);
        RememberMargins(dialog);
        ShowPage(dialog);
        if (lParam == 1) {
            // A still picture of a dialog that was made larger: the list has grown.
            RECT w;
            GetWindowRect(dialog, &w);
            SetWindowPos(dialog, nullptr, 0, 0, w.right - w.left + 80, w.bottom - w.top + 60,
                         SWP_NOMOVE | SWP_NOZORDER);
        }
        return TRUE;
    }
    case WM_SIZE:
        FollowSize(dialog, LOWORD(lParam), HIWORD(lParam));
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDC_PAGES_MAIN && HIWORD(wParam) == GSN_PAGECHANGED) {
            ShowPage(dialog);
            return TRUE;
        }
        if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}
