// Gallery page "bitmaps": every picture inside vomex32.dll, three times
// enlarged in a thin frame, with its identifier below. The page sizes itself
// to hold them all.
#include <windows.h>

#include "gallery.h"

namespace {

// Sizing and painting share one routine: Layout runs once without drawing when the dialog opens,
// to learn the height, and again with drawing for each WM_DRAWITEM of the sheet. Both passes need
// the same font and width, or rows would wrap differently and overrun the measured height. Bitmaps
// are loaded and deleted cell by cell, so nothing is kept between passes.
constexpr int kScale = 3;
constexpr int kMargin = 8;
constexpr int kGap = 8;

struct Section {
    const char* title;
    const int* ids;
    int count;
};

const int kStock[] = {1,   2,   7,   981, 982, 983, 984, 985, 986, 987, 988,
                      989, 990, 991, 992, 993, 994, 995, 996, 997, 998, 999};
const int kBoxes[] = {0x7300, 0x7301, 0x7302, 0x7303, 0x7500, 0x7501, 0x7502, 0x7503,
                      0x7700, 0x7701, 0x7702, 0x7703, 0x7400, 0x7401, 0x7402, 0x7403,
                      0x7800, 0x7801, 0x7802, 0x7803};
const int kOthers[] = {113, 5004};

// The counts are typed by hand and must match the arrays: too large a count reads past the end,
// too small a one drops pictures. The titles are split after \xE4 and \xFC where a c follows,
// because the hex escape would otherwise take that letter as another digit.
const Section kSections[] = {
    {"Bilder der Schaltfl\xE4" "chen (VOMEX): Bezeichner = Steuerelement-ID", kStock, 22},
    {"K\xE4stchen und Optionsfelder (VOCHECK): je aus, aus gedr\xFC" "ckt, an, an gedr\xFC" "ckt",
     kBoxes, 20},
    {"Graumuster des gesperrten Aussehens, Reitertrenner (GSEITE)", kOthers, 2},
};

HMODULE Library() { return GetModuleHandleA("vomex32.dll"); }

void Label(int id, char* text)
{
    // Identifiers from 0x4000 up appear in hex, so 5004 stays "5004" while 0x7300 becomes
    // "0x7300".
    wsprintfA(text, id >= 0x4000 ? "0x%04X" : "%d", id);
}

// A null bitmap gives 0 by 0, so Layout still reserves a cell for its label.
SIZE SizeOf(HBITMAP bitmap)
{
    BITMAP bm{};
    if (bitmap)
        GetObjectA(bitmap, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

void DrawPicture(HDC dc, HBITMAP bitmap, int x, int y, SIZE size)
{
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, bitmap);
    StretchBlt(dc, x, y, size.cx * kScale, size.cy * kScale, memory, 0, 0, size.cx, size.cy, SRCCOPY);
    // The bitmap must leave the memory DC before Layout can delete it.
    SelectObject(memory, old);
    DeleteDC(memory);

    HPEN pen = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    // Rectangle leaves out its right and bottom edge. For a 16 pixel wide bitmap at x = 10 the
    // picture fills columns 10 to 57 and the frame lands on 9 and 58, just outside it. The null
    // brush keeps the picture from being painted over.
    Rectangle(dc, x - 1, y - 1, x + size.cx * kScale + 1, y + size.cy * kScale + 1);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

// Lays the sections out in `width` pixels, drawing them when `draw` is set;
// returns the height used.
int Layout(HDC dc, int width, bool draw)
{
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    const int line = tm.tmHeight;
    int y = kMargin;
    for (const Section& s : kSections) {
        if (draw)
            TextOutA(dc, kMargin, y, s.title, lstrlenA(s.title));
        y += line + 4;
        int x = kMargin, rowHeight = 0;
        for (int i = 0; i < s.count; ++i) {
            HBITMAP bitmap = LoadBitmapA(Library(), MAKEINTRESOURCEA(s.ids[i]));
            const SIZE size = SizeOf(bitmap);
            char label[16];
            Label(s.ids[i], label);
            SIZE text{};
            GetTextExtentPoint32A(dc, label, lstrlenA(label), &text);
            // A cell is as wide as the wider of picture and label; the narrower one is centred in
            // it.
            const int cell = size.cx * kScale > text.cx ? size.cx * kScale : text.cx;
            // The first cell of a row never wraps, so one wider than the page gets its own row
            // instead of leaving an empty one.
            if (x > kMargin && x + cell > width - kMargin) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            if (draw) {
                if (bitmap)
                    DrawPicture(dc, bitmap, x + (cell - size.cx * kScale) / 2, y, size);
                TextOutA(dc, x + (cell - text.cx) / 2, y + size.cy * kScale + 3, label, lstrlenA(label));
            }
            // LoadBitmapA makes a new bitmap on each call, so the measuring pass must delete its
            // copies too.
            if (bitmap)
                DeleteObject(bitmap);
            const int h = size.cy * kScale + 3 + line;
            if (h > rowHeight)
                rowHeight = h;
            x += cell + kGap;
        }
        y += rowHeight + kGap + 4;
    }
    return y;
}

HFONT DialogFont(HWND dialog)
{
    return reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
}

// Makes the sheet as tall as its contents and the dialog as tall as both.
void FitToContents(HWND dialog)
{
    HWND sheet = GetDlgItem(dialog, IDC_BITMAP_SHEET);
    HWND close = GetDlgItem(dialog, IDOK);
    RECT client, button;
    GetClientRect(dialog, &client);
    GetWindowRect(close, &button);
    const int buttonWidth = button.right - button.left, buttonHeight = button.bottom - button.top;

    HDC dc = GetDC(sheet);
    HGDIOBJ old = SelectObject(dc, DialogFont(dialog));
    // A DC from GetDC starts with the system font; without the dialog's font selected above, the
    // label widths and line height would differ from those painted later.
    const int height = Layout(dc, client.right, false);
    SelectObject(dc, old);
    ReleaseDC(sheet, dc);

    MoveWindow(sheet, 0, 0, client.right, height, FALSE);
    MoveWindow(close, client.right - kMargin - buttonWidth, height, buttonWidth, buttonHeight, FALSE);
    // This is the wanted client area; AdjustWindowRectEx grows it by border and caption, which can
    // make left and top negative, hence the differences below.
    RECT frame{0, 0, client.right, height + buttonHeight + kMargin};
    AdjustWindowRectEx(&frame, GetWindowLongA(dialog, GWL_STYLE), FALSE, GetWindowLongA(dialog, GWL_EXSTYLE));
    SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

INT_PTR CALLBACK BitmapsPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        FitToContents(dialog);
        return TRUE;
    case WM_DRAWITEM: {
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlID != IDC_BITMAP_SHEET)
            break;
        FillRect(item->hDC, &item->rcItem, GetSysColorBrush(COLOR_BTNFACE));
        HGDIOBJ old = SelectObject(item->hDC, DialogFont(dialog));
        SetBkMode(item->hDC, TRANSPARENT);
        SetTextColor(item->hDC, GetSysColor(COLOR_BTNTEXT));
        Layout(item->hDC, item->rcItem.right - item->rcItem.left, true);
        SelectObject(item->hDC, old);
        return TRUE;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}
