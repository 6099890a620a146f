// The exported status bar functions: building blocks for a bar of one's
// own, and StsbAutoInfo, the automatic bar with a help line and a clock that
// a dialog procedure feeds with its messages.
#include "core/library.h"
#include "status/vostsb.h"

DWORD LastInfoId;

namespace {

constexpr int kInfoBase = 50;
constexpr int kInfoMaximum = 1000;
constexpr int kClockWidth = 90;
constexpr UINT kClockPeriod = 1000;

// Help texts are string resources of up to 99 characters.
constexpr int kHelpBuffer = 100;
constexpr char kUnavailable[] = " (nicht verf\xFCgbar)";

void SystemClock(SYSTEMTIME* now) { GetSystemTime(now); }

StatusClock Clock = SystemClock;

HINSTANCE ModuleOf(HWND window)
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

// The string resource id of the dialog's module, empty when missing. text
// holds at least kHelpBuffer characters.
void LoadHelpText(HINSTANCE module, UINT id, char* text)
{
    if (LoadStringA(module, id, text, kHelpBuffer) <= 0)
        text[0] = 0;
}

void SetFieldText(HWND bar, int field, const char* text)
{
    if (HWND w = GetDlgItem(bar, field))
        SetWindowTextA(w, text);
}

int CharactersToPixels(int width)
{
    if (width >= 0)
        return width;
    const long long pixels = -static_cast<long long>(width) * StatusCharWidth;
    return pixels > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(pixels);
}

void ShowInfo(HWND dialog, HWND bar, WPARAM wParam)
{
    if (static_cast<DWORD>(wParam) == LastInfoId || !bar)
        return;
    char text[kHelpBuffer];
    LoadHelpText(ModuleOf(dialog), LOWORD(wParam), text);
    SetFieldText(bar, IDC_STSB_INFO, text);
    LastInfoId = static_cast<DWORD>(wParam);
}

// A popup, and the closing of the menu (flags 0xFFFF), empty the field; a
// grayed item adds the suffix to its help text.
void ShowMenuInfo(HWND dialog, HWND bar, WPARAM wParam)
{
    const UINT flags = HIWORD(wParam);
    char text[kHelpBuffer + sizeof kUnavailable - 1] = {};
    if (!(flags & MF_POPUP)) {
        LoadHelpText(ModuleOf(dialog), LOWORD(wParam), text);
        if (flags & MF_GRAYED) {
            const int length = lstrlenA(text);
            lstrcpynA(text + length, kUnavailable, static_cast<int>(sizeof text) - length);
        }
    }
    SetFieldText(bar, IDC_STSB_INFO, text);
}

void ShowClock(HWND bar)
{
    SYSTEMTIME now{};
    Clock(&now);
    char text[32];
    wsprintfA(text, "%d:%02d:%02d", now.wHour, now.wMinute, now.wSecond);
    SetFieldText(bar, IDC_STSB_CLOCK, text);
}

}  // namespace

void SetStatusClock(StatusClock clock)
{
    Clock = clock ? clock : SystemClock;
}

extern "C" {

HWND WINAPI StsbCreate(HWND parent, HINSTANCE instance, int id)
{
    if (!parent)
        return nullptr;
    return CreateWindowExA(0, VOMEX_CLASS_STATUSBAR, "VoStsb", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, 0,
                           0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

int WINAPI StsbGetHeight(HWND bar)
{
    RECT r{};
    if (!GetClientRect(bar, &r))
        return 0;
    return r.bottom;
}

// The bar spans the parent's client width; its bottom border line falls
// just below the client area.
int WINAPI StsbAdjust(HWND parent, HWND bar)
{
    RECT r{};
    if (bar && GetClientRect(parent, &r))
        MoveWindow(bar, r.left, r.bottom - StatusBarHeight + BorderHeight, r.right - r.left, StatusBarHeight,
                   TRUE);
    return 1;
}

HWND WINAPI StsbAddField(HWND bar, HINSTANCE instance, int id, int base, int maximum, LONG)
{
    if (!bar)
        return nullptr;
    HWND field = CreateWindowExA(0, VOMEX_CLASS_STATUSFIELD, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, bar,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    if (!field)
        return nullptr;
    SendMessageA(field, SFM_SETWORD, kFieldBaseWord, CharactersToPixels(base));
    SendMessageA(field, SFM_SETWORD, kFieldMaximumWord, CharactersToPixels(maximum));
    return field;
}

LRESULT WINAPI StsbAutoInfo(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without a dialog SetTimer would start a thread timer of its own
    // choosing that nothing ever kills.
    if (!dialog)
        return 0;
    HWND bar = GetDlgItem(dialog, IDC_STSB);
    if (message == WM_COMMAND || IsRegisteredMessage(message, BwmFocusNotify)) {
        ShowInfo(dialog, bar, wParam);
        return 0;
    }
    switch (message) {
    case WM_INITDIALOG:
        bar = StsbCreate(dialog, ModuleOf(dialog), IDC_STSB);
        StsbAddField(bar, ModuleOf(dialog), IDC_STSB_INFO, kInfoBase, kInfoMaximum, 1);
        StsbAddField(bar, ModuleOf(dialog), IDC_STSB_CLOCK, kClockWidth, kClockWidth, 1);
        SetTimer(dialog, IDT_STSB_CLOCK, kClockPeriod, nullptr);
        StsbAdjust(dialog, bar);
        break;
    case WM_SIZE:
        StsbAdjust(dialog, bar);
        break;
    case WM_TIMER:
        if (wParam == IDT_STSB_CLOCK)
            ShowClock(bar);
        break;
    case WM_MENUSELECT:
        ShowMenuInfo(dialog, bar, wParam);
        break;
    case WM_DESTROY:
        KillTimer(dialog, IDT_STSB_CLOCK);
        break;
    }
    return 0;
}

}  // extern "C"
