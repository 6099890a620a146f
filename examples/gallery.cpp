// The gallery: dialogs that show every control of vomex32 at work.
//   gallery.exe                      opens the main page; its buttons open the others
//   gallery.exe --screenshot <bmp>   shows each page once with fixed values and
//                                    saves <bmp> for the main page and
//                                    <bmp without .bmp>-<page>.bmp for the others
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "vomex32.h"
#include "gallery.h"

namespace {

// One page table serves both modes. Interactively, entry 0 runs as a modal dialog and its
// WM_COMMAND handler opens the others modally above it; for screenshots, the entries are created
// modeless one after another, given time to paint, copied from the screen and destroyed. Entry 0
// must stay the main page, and the order of the rest must match the button ids, which are turned
// into indexes by subtraction. WinMain calls InitVomex before either mode and ExitVomex after it.
const GalleryPage kPages[] = {
    {"gauges", IDD_GALLERY, GaugesPageProc},
    {"bitmaps", IDD_BITMAPS, BitmapsPageProc},
    {"buttons", IDD_BUTTONS, ButtonsPageProc},
    {"pages", IDD_PAGES, PagesPageProc},
    {"dates", IDD_DATES, DatesPageProc},
    {"status", IDD_STATUS, StatusPageProc},
    {"checks", IDD_CHECKS, ChecksPageProc},
};

struct GaugeSetup {
    int id;
    int range;
    int position;  // start value; the timer moves it by step
    // The sign gives the direction; 0 keeps the timer from moving the gauge.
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
        // The end is tested before stepping, so the jump comes one tick after the end is reached.
        // The scale gauge, at 198 of 200, is still sent a step of 3; once its position reads 200
        // or more, the next tick sets it to 0. A falling gauge jumps from 0 back to its range.
        if ((g.step > 0 && pos >= g.range) || (g.step < 0 && pos <= 0))
            SendMessageA(w, GGM_SETPOS, g.step > 0 ? 0 : g.range, 0);
        else
            SendMessageA(w, GGM_ADDPOS, static_cast<WPARAM>(g.step), 0);
    }
}

// Saves the window as a 32-bit top-down BMP file, the screen's pixels as
// GDI gives them; scripts/screenshots.py turns it into a PNG file.
bool SaveScreenshot(HWND window, const std::string& path)
{
    RECT r;
    GetWindowRect(window, &r);
    const int w = r.right - r.left, h = r.bottom - r.top;
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = w;
    info.biHeight = -h;
    info.biPlanes = 1;
    info.biBitCount = 32;
    info.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC windowDc = GetWindowDC(window);
    HDC mem = CreateCompatibleDC(windowDc);
    HBITMAP dib = CreateDIBSection(windowDc, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                   &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, dib);
    BitBlt(mem, 0, 0, w, h, windowDc, 0, 0, SRCCOPY);
    GdiFlush();
    const DWORD size = static_cast<DWORD>(w) * h * 4;
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + size;
    bool written = false;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        written = std::fwrite(&file, sizeof file, 1, f) == 1 && std::fwrite(&info, sizeof info, 1, f) == 1 &&
                  std::fwrite(bits, 1, size, f) == size;
        written = std::fclose(f) == 0 && written;
    }
    SelectObject(mem, old);
    DeleteObject(dib);
    DeleteDC(mem);
    ReleaseDC(window, windowDc);
    return written;
}

void PumpFor(DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    MSG msg;
    // The signed difference survives the wrap of the tick counter: with end at 0x64 and the
    // counter at 0xFFFFFFF0, it is 0x74, so 116 ms remain.
    while (static_cast<LONG>(end - GetTickCount()) > 0) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

// Shows every page once and saves its picture.
int TakeScreenshots(HINSTANCE instance, const std::string& path)
{
    std::string stem = path;
    if (stem.size() > 4 && stem.compare(stem.size() - 4, 4, ".bmp") == 0)
        stem.resize(stem.size() - 4);
    int failures = 0;
    for (size_t i = 0; i < sizeof kPages / sizeof kPages[0]; ++i) {
        const GalleryPage& page = kPages[i];
        HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(page.dialog), nullptr,
                                         page.proc, 1);
        if (!dialog) {
            ++failures;
            continue;
        }
        ShowWindow(dialog, SW_SHOW);
        UpdateWindow(dialog);
        PumpFor(300);
        const std::string file = i == 0 ? path : stem + "-" + page.name + ".bmp";
        if (!SaveScreenshot(dialog, file))
            ++failures;
        DestroyWindow(dialog);
    }
    return failures ? 2 : 0;
}

}  // namespace

INT_PTR CALLBACK GaugesPageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        for (const GaugeSetup& g : kGauges) {
            HWND w = GetDlgItem(dialog, g.id);
            // The range goes first, so that a start value such as 250 of 1000 is not set against
            // an earlier range.
            SendMessageA(w, GGM_SETRANGE, static_cast<WPARAM>(g.range), 0);
            SendMessageA(w, GGM_SETPOS, static_cast<WPARAM>(g.position), 0);
        }
        if (lParam != 1) {
            SetTimer(dialog, IDT_ANIMATE, 100, nullptr);
            return TRUE;
        }
        // The screenshot shows the help line of the focused OK button and
        // the clock at a fixed time.
        KillTimer(dialog, IDT_STSB_CLOCK);
        // The clock field is a child of the status bar, not of the dialog, hence the nested
        // lookup.
        SetDlgItemTextA(GetDlgItem(dialog, IDC_STSB), IDC_STSB_CLOCK, "9:05:07");
        SetFocus(GetDlgItem(dialog, IDOK));
        // FALSE keeps the dialog manager from replacing the focus just set.
        return FALSE;
    case WM_TIMER:
        Animate(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == IDOK || id == IDCANCEL) {
            KillTimer(dialog, IDT_ANIMATE);
            EndDialog(dialog, 0);
            return TRUE;
        }
        // Id 290 gives page 1 and 295 gives page 6, the last entry; 289 and 296 fall outside the
        // test below, so the main page cannot open itself.
        const int page = id - IDC_OPEN_FIRST + 1;
        if (page >= 1 && page < static_cast<int>(sizeof kPages / sizeof kPages[0])) {
            // The main page is disabled as owner until the new page closes, but the modal loop
            // still dispatches its timer messages, so the gauges keep moving.
            DialogBoxParamA(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)),
                            MAKEINTRESOURCEA(kPages[page].dialog), dialog, kPages[page].proc, 0);
            return TRUE;
        }
        break;
    }
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int)
{
    // Calling the library at start-up is also what makes the linker keep
    // vomex32.dll among the program's imports.
    InitVomex();
    int result = 0;
    // The rest of the command line is the path, so the flag has to come last. A quoted path ends
    // at its closing quote: in "a b.png" with its quotes, that is index 8, which leaves 7
    // characters from index 1.
    if (const char* flag = std::strstr(commandLine, "--screenshot ")) {
        std::string path = flag + std::strlen("--screenshot ");
        if (!path.empty() && path.front() == '"')
            path = path.substr(1, path.find('"', 1) - 1);
        result = TakeScreenshots(instance, path);
    } else {
        // DialogBoxParamA returns -1 when the dialog cannot be created, which makes the exit code
        // 1; the normal end gives 0.
        result = DialogBoxParamA(instance, MAKEINTRESOURCEA(IDD_GALLERY), nullptr, GaugesPageProc, 0) < 0;
    }
    ExitVomex();
    return result;
}
