// Gallery page "status": status bars built from the exported building
// blocks. Three bars sit in the page and show what the layout does with
// stretch fields (growing towards their maxima in proportion to their
// ranges), fill fields (equal shares of the rest) and an empty field; the
// fourth, along the bottom, shows the colour markers and widths given in
// characters. Every field shows the width the layout gave it.
#include <windows.h>

#include "vomex32.h"
#include "gallery.h"

namespace {

struct FieldSetup {
    int id;
    int base;     // negative: characters
    int maximum;  // 0: a fill field
    const char* text;  // null: the field's width
};

struct BarSetup {
    int id;
    int top;  // dialog units; -1 for the bar along the bottom
    FieldSetup fields[4];
};

const BarSetup kBars[] = {
    {IDC_STATUS_STRETCH, 17,
     {{IDC_STATUS_STRETCH + 1, 20, 100, nullptr}, {IDC_STATUS_STRETCH + 2, 20, 300, nullptr},
      {IDC_STATUS_STRETCH + 3, 60, 60, nullptr}}},
    {IDC_STATUS_FILL, 51,
     {{IDC_STATUS_FILL + 1, 90, 90, nullptr}, {IDC_STATUS_FILL + 2, 20, 0, nullptr},
      {IDC_STATUS_FILL + 3, 20, 0, nullptr}}},
    {IDC_STATUS_EMPTY, 85,
     {{IDC_STATUS_EMPTY + 1, 80, 0, nullptr}, {IDC_STATUS_EMPTY + 2, 0, 0, "unsichtbar"},
      {IDC_STATUS_EMPTY + 3, 80, 80, nullptr}}},
    {IDC_STATUS_BOTTOM, -1,
     {{IDC_STATUS_BOTTOM + 1, 60, 0, "?Bereit"}, {IDC_STATUS_BOTTOM + 2, -12, -12, "!3 Fehler"},
      {IDC_STATUS_BOTTOM + 3, -5, -5, "NUM"}}},
};

HINSTANCE ModuleOf(HWND window)
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

// A bar of the page, placed under its caption line across the page with
// the dialog's margins.
void PlaceBar(HWND dialog, HWND bar, int top)
{
    StsbAdjust(dialog, bar);
    if (top < 0)
        return;
    RECT r{8, top, 0, 0};
    MapDialogRect(dialog, &r);
    RECT client;
    GetClientRect(dialog, &client);
    const int margin = r.left;
    RECT placed;
    GetWindowRect(bar, &placed);
    MoveWindow(bar, margin, r.top, client.right - 2 * margin, placed.bottom - placed.top, TRUE);
}

void ShowWidths(HWND bar, const BarSetup& b)
{
    for (const FieldSetup& f : b.fields) {
        if (!f.id || f.text)
            continue;
        HWND field = GetDlgItem(bar, f.id);
        char text[32];
        wsprintfA(text, "%ld Pixel", static_cast<long>(SendMessageA(field, SFM_GETWORD, 8, 0)));
        SetWindowTextA(field, text);
    }
}

void BuildBars(HWND dialog)
{
    for (const BarSetup& b : kBars) {
        HWND bar = StsbCreate(dialog, ModuleOf(dialog), b.id);
        for (const FieldSetup& f : b.fields) {
            if (!f.id)
                continue;
            HWND field = StsbAddField(bar, ModuleOf(dialog), f.id, f.base, f.maximum, 0);
            if (f.text)
                SetWindowTextA(field, f.text);
        }
        PlaceBar(dialog, bar, b.top);
        ShowWidths(bar, b);
    }
}

}  // namespace

INT_PTR CALLBACK StatusPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        BuildBars(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
