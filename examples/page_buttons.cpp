// Gallery page "buttons": VOMEX push buttons with the library's stock
// pictures, a default and a disabled one, buttons without a picture, and the
// two viewer styles: a town map larger than its window, scrolled with the
// keys or the scroll bars, and a tall roll of month names that travels up and
// down by itself. The last click is shown with the button's field name.
#include <windows.h>

#include "vomex32.h"
#include "gallery.h"

namespace {

constexpr int kMapWidth = 480;
constexpr int kMapHeight = 360;
constexpr int kBlock = 60;
constexpr int kMonthHeight = 36;
constexpr int kScreenshotRollPosition = 100;

const char* const kMonths[] = {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli",
                               "August", "September", "Oktober", "November", "Dezember"};

// A bitmap compatible with the screen and a memory DC drawing into it.
class Canvas {
public:
    Canvas(int width, int height)
    {
        HDC screen = GetDC(nullptr);
        dc_ = CreateCompatibleDC(screen);
        bitmap_ = CreateCompatibleBitmap(screen, width, height);
        ReleaseDC(nullptr, screen);
        old_ = SelectObject(dc_, bitmap_);
        SetBkMode(dc_, TRANSPARENT);
    }
    ~Canvas()
    {
        if (old_)
            SelectObject(dc_, old_);
        DeleteDC(dc_);
        if (bitmap_)
            DeleteObject(bitmap_);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    HDC dc() const { return dc_; }
    // The bitmap now belongs to the caller (a button takes it over).
    HBITMAP Release()
    {
        SelectObject(dc_, old_);
        old_ = nullptr;
        HBITMAP b = bitmap_;
        bitmap_ = nullptr;
        return b;
    }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
};

void FillBox(HDC dc, int left, int top, int right, int bottom, COLORREF colour)
{
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

void Stroke(HDC dc, const POINT* points, int count, int width, COLORREF colour)
{
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    Polyline(dc, points, count);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Street blocks labelled A1 to H6, a park and a river across.
HBITMAP DrawMap()
{
    Canvas c(kMapWidth, kMapHeight);
    HDC dc = c.dc();
    FillBox(dc, 0, 0, kMapWidth, kMapHeight, RGB(255, 255, 255));
    for (int y = 0; y < kMapHeight; y += kBlock)
        for (int x = 0; x < kMapWidth; x += kBlock) {
            const bool park = x >= 180 && x < 300 && y >= 120 && y < 240;
            FillBox(dc, x + 5, y + 5, x + kBlock - 5, y + kBlock - 5,
                    park ? RGB(150, 205, 120) : RGB(232, 222, 200));
        }
    const POINT river[] = {{-10, 300}, {90, 250}, {170, 270}, {260, 90}, {360, 60}, {490, 110}};
    Stroke(dc, river, 6, 16, RGB(90, 150, 220));
    SetTextColor(dc, RGB(96, 80, 64));
    for (int row = 0; row < kMapHeight / kBlock; ++row)
        for (int column = 0; column < kMapWidth / kBlock; ++column) {
            char label[4] = {static_cast<char>('A' + column), static_cast<char>('1' + row), 0};
            RECT r{column * kBlock, row * kBlock, (column + 1) * kBlock, (row + 1) * kBlock};
            DrawTextA(dc, label, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    return c.Release();
}

// Twelve bands, one per month, as wide as the roll's window.
HBITMAP DrawRoll(int width)
{
    const int height = kMonthHeight * 12;
    Canvas c(width, height);
    HDC dc = c.dc();
    const COLORREF bands[] = {RGB(255, 236, 200), RGB(220, 240, 255), RGB(225, 250, 220)};
    for (int i = 0; i < 12; ++i) {
        const int top = i * kMonthHeight;
        FillBox(dc, 0, top, width, top + kMonthHeight, bands[i % 3]);
        FillBox(dc, 0, top + kMonthHeight - 1, width, top + kMonthHeight, RGB(128, 128, 128));
        RECT r{0, top, width, top + kMonthHeight};
        DrawTextA(dc, kMonths[i], -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    return c.Release();
}

void ShowClick(HWND dialog, HWND button)
{
    char caption[64] = {};
    GetWindowTextA(button, caption, sizeof caption);
    for (char* p = caption; *p; ++p)
        if (*p == '\n')
            *p = ' ';
    static const UINT fieldNameMessage = RegisterWindowMessageA(BWMSTR_GETFIELDNAME);
    char field[22] = {};
    SendMessageA(button, fieldNameMessage, sizeof field, reinterpret_cast<LPARAM>(field));
    char text[160];
    wsprintfA(text, "Zuletzt geklickt: \"%s\", ID %d, Feldname \"%s\"", caption, GetDlgCtrlID(button),
              field);
    SetDlgItemTextA(dialog, IDC_BUTTONS_LAST, text);
}

}  // namespace

INT_PTR CALLBACK ButtonsPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        // The buttons take the pictures over and delete them.
        SendDlgItemMessageA(dialog, IDC_BUTTONS_VIEWER, VXM_SETBITMAP,
                            reinterpret_cast<WPARAM>(DrawMap()), 0);
        HWND roll = GetDlgItem(dialog, IDC_BUTTONS_ROLL);
        RECT client;
        GetClientRect(roll, &client);
        SendMessageA(roll, VXM_SETBITMAP, reinterpret_cast<WPARAM>(DrawRoll(client.right)), 0);
        if (lParam == 1) {
            // A still picture: the roll stops part way down.
            KillTimer(roll, IDT_AUTOSCROLL);
            SendMessageA(roll, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, kScreenshotRollPosition), 0);
        }
        SetDlgItemTextA(dialog, IDC_BUTTONS_LAST, "Zuletzt geklickt: -");
        return TRUE;
    }
    case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED)
            break;
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        ShowClick(dialog, reinterpret_cast<HWND>(lParam));
        return TRUE;
    }
    return FALSE;
}
