// Gallery page "dates": two GSHED date controls. The wide one has a border
// and the dialog's font; the narrow one keeps the library's font and is too
// narrow for its month and year boxes, which it hides. Holidays come from the
// library's list (WIN.INI, the default when the key is missing); the wide
// control gets marked periods whenever it turns to a new page, among them
// two that overlap. The notifications of both are shown as they arrive.
#include <windows.h>

#include <cstring>

#include "vomex32.h"
#include "gallery.h"

namespace {

// Every year: a business trip early in December, a course that overlaps it,
// and a single marked day.
const char kPeriods[] = "1.12-4.12, 3.12-10.12, 16.12";
constexpr int kLogEntries = 4;

const char* CodeName(WORD code)
{
    switch (code) {
    case GSHN_DAYCHANGED:  return "Tag";
    case GSHN_PAGECHANGED: return "Seite";
    case GSHN_CHOSEN:      return "gew\xE4hlt";
    case GSHN_SETFOCUS:    return "Fokus an";
    case GSHN_KILLFOCUS:   return "Fokus weg";
    }
    return nullptr;
}

// The newest notification first, then the ones before it.
void Log(HWND dialog, HWND control, WORD code)
{
    static char entries[kLogEntries][48];
    const char* name = CodeName(code);
    if (!name)
        return;
    std::memmove(entries[1], entries[0], sizeof entries[0] * (kLogEntries - 1));
    char date[16] = {};
    GetWindowTextA(control, date, sizeof date);
    wsprintfA(entries[0], "%d %s %s", GetDlgCtrlID(control), name, date);
    char line[kLogEntries * 52] = {};
    for (int i = 0; i < kLogEntries && entries[i][0]; ++i) {
        if (i)
            lstrcatA(line, "  \xB7  ");
        lstrcatA(line, entries[i]);
    }
    SetDlgItemTextA(dialog, IDC_DATES_LOG, line);
}

// In dialog units, below its label.
void CreateBorderedControl(HWND dialog)
{
    RECT r{8, 18, 232, 150};
    MapDialogRect(dialog, &r);
    HWND label = GetWindow(dialog, GW_CHILD);
    HWND c = CreateWindowExA(0, VOMEX_CLASS_DATE, ",LIEFERUNG", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, dialog,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_DATES_BORDER)),
                             reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)), nullptr);
    // Tab order after its label, and the dialog's font as a template's control gets it.
    SetWindowPos(c, label, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(c, WM_SETFONT, SendMessageA(dialog, WM_GETFONT, 0, 0), 0);
}

void SetDate(HWND dialog, int id, int day, int month, int year)
{
    DATEREC d{static_cast<short>(year), static_cast<signed char>(day), static_cast<signed char>(month)};
    SendDlgItemMessageA(dialog, id, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&d));
}

}  // namespace

INT_PTR CALLBACK DatesPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        CreateBorderedControl(dialog);
        // Fixed dates, not today, so that the screenshots stay the same. Both
        // controls take the years 1920 to 2099, as the help text says.
        SetDate(dialog, IDC_DATES_BORDER, 22, 12, 2020);
        SetDate(dialog, IDC_DATES_NARROW, 5, 3, 2020);
        SetDlgItemTextA(dialog, IDC_DATES_LOG, "-");
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            EndDialog(dialog, id);
            return TRUE;
        }
        if (id != IDC_DATES_BORDER && id != IDC_DATES_NARROW)
            break;
        HWND control = reinterpret_cast<HWND>(lParam);
        if (HIWORD(wParam) == GSHN_PAGECHANGED && id == IDC_DATES_BORDER)
            SendMessageA(control, GSHM_MARKPERIODS, 0, reinterpret_cast<LPARAM>(kPeriods));
        Log(dialog, control, HIWORD(wParam));
        return TRUE;
    }
    }
    return FALSE;
}
