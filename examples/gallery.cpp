// The gallery: a dialog that shows every control of vomex32 at work.
//   gallery.exe                       opens the dialog
//   gallery.exe --screenshot <png>    paints it once with fixed values, saves
//                                     a screenshot of the dialog and exits
#include <windows.h>

#include <cstring>
#include <vector>

#include "vomex32.h"
#include "gallery.h"
#include "png.h"

namespace {

const char* g_screenshotPath = nullptr;
const UINT kTakeScreenshot = WM_APP + 1;

struct GaugeSetup {
    int id;
    int range;
    int position;  // start value; the timer moves it by step
    int step;
};

const GaugeSetup kGauges[] = {
    {IDC_GAUGE_COPY, 100, 35, 1},
    {IDC_GAUGE_SCALE, 200, 120, 3},
    {IDC_GAUGE_SAVE, 100, 72, 2},
    {IDC_GAUGE_ALL, 1000, 250, 7},
    {IDC_GAUGE_OVER, 100, 150, 0},
    {IDC_GAUGE_BACK, 100, 90, -1},
};

void Animate(HWND dialog)
{
    for (const GaugeSetup& g : kGauges) {
        if (g.step == 0)
            continue;
        HWND w = GetDlgItem(dialog, g.id);
        const LONG pos = GetWindowLongA(w, GGWL_POSITION);
        if ((g.step > 0 && pos >= g.range) || (g.step < 0 && pos <= 0))
            SendMessageA(w, GGM_SETPOS, g.step > 0 ? 0 : g.range, 0);
        else
            SendMessageA(w, GGM_ADDPOS, static_cast<WPARAM>(g.step), 0);
    }
}

bool SaveScreenshot(HWND window, const char* path)
{
    RECT r;
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC windowDc = GetWindowDC(window);
    HDC mem = CreateCompatibleDC(windowDc);
    HBITMAP dib = CreateDIBSection(windowDc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, w, h, windowDc, 0, 0, SRCCOPY);
    GdiFlush();
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    const auto* px = static_cast<const uint8_t*>(bits);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        rgb[i * 3 + 0] = px[i * 4 + 2];
        rgb[i * 3 + 1] = px[i * 4 + 1];
        rgb[i * 3 + 2] = px[i * 4 + 0];
    }
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(window, windowDc);
    return png::Write(path, w, h, rgb);
}

INT_PTR CALLBACK GalleryProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        for (const GaugeSetup& g : kGauges) {
            HWND w = GetDlgItem(dialog, g.id);
            SendMessageA(w, GGM_SETRANGE, static_cast<WPARAM>(g.range), 0);
            SendMessageA(w, GGM_SETPOS, static_cast<WPARAM>(g.position), 0);
        }
        if (g_screenshotPath)
            PostMessageA(dialog, kTakeScreenshot, 0, 0);
        else
            SetTimer(dialog, IDT_ANIMATE, 100, nullptr);
        return TRUE;
    case WM_TIMER:
        Animate(dialog);
        return TRUE;
    case kTakeScreenshot:
        UpdateWindow(dialog);
        EndDialog(dialog, SaveScreenshot(dialog, g_screenshotPath) ? 0 : 2);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            KillTimer(dialog, IDT_ANIMATE);
            EndDialog(dialog, 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    const char* flag = std::strstr(commandLine, "--screenshot ");
    static char path[MAX_PATH];
    if (flag) {
        lstrcpynA(path, flag + std::strlen("--screenshot "), MAX_PATH);
        // A quoted path loses its quotes.
        char* p = path;
        if (*p == '"') {
            std::memmove(p, p + 1, std::strlen(p));
            if (char* q = std::strchr(p, '"'))
                *q = 0;
        }
        g_screenshotPath = path;
    }
    InitVomex();
    const INT_PTR result = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_GALLERY), nullptr,
                                           GalleryProc, 0);
    ExitVomex();
    return result < 0 ? 1 : static_cast<int>(result);
}
