/*
 * Builds a dialog template in memory, opens it as a modeless dialog and drives it while recording
 * its notifications. DialogTemplate appends the words of the binary template; a Dialog constructor
 * creates the window, and Proc offers each message to the handler before it stores WM_COMMAND and
 * the focus message in received_. Creating leads Proc to the object for messages that come before
 * WM_INITDIALOG has stored the pointer in the window. The key, click and focus methods pump before
 * they return, unless SendInput falls short.
 */
#include "support/dialog.h"

#include "vomex32.h"

namespace testbed {

namespace {

UINT FocusNotify() { return RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY); }

// The argument a dialog under construction hands to WM_INITDIALOG.
Dialog* Creating = nullptr;

}  // namespace

DialogTemplate::DialogTemplate(const char* title, int cx, int cy, DWORD style,
                               const char* className, const char* face, WORD points)
{
    DLGTEMPLATE head{};
    head.style = style;
    head.cx = static_cast<short>(cx);
    head.cy = static_cast<short>(cy);
    // The header is 18 bytes, copied as 9 words. Menu, class and title must follow in that order;
    // the item count starts at 0 and Add raises it.
    const WORD* w = reinterpret_cast<const WORD*>(&head);
    words_.assign(w, w + sizeof head / sizeof(WORD));
    words_.push_back(0);  // no menu
    if (className)
        Text(className);
    else
        words_.push_back(0);
    Text(title);
    if (style & DS_SETFONT) {
        words_.push_back(points);
        Text(face);
    }
}

DialogTemplate& DialogTemplate::Add(const char* className, const char* text, WORD id, int x, int y,
                                    int cx, int cy, DWORD style, DWORD exStyle)
{
    // Each item must start on a DWORD boundary. With the default class and font, the title "Tests"
    // gives 9 + 1 + 1 + 6 + 1 + 13 = 31 words, so one zero word is added.
    Align();
    DLGITEMTEMPLATE item{};
    item.style = style | WS_CHILD | WS_VISIBLE;
    item.dwExtendedStyle = exStyle;
    item.x = static_cast<short>(x);
    item.y = static_cast<short>(y);
    item.cx = static_cast<short>(cx);
    item.cy = static_cast<short>(cy);
    item.id = id;
    const WORD* w = reinterpret_cast<const WORD*>(&item);
    // Growing the vector may move it, so a pointer from get() is good only until the next Add.
    words_.insert(words_.end(), w, w + sizeof item / sizeof(WORD));
    Text(className);
    Text(text);
    words_.push_back(0);  // no creation data
    // The item count sits at byte 8 of the header.
    ++words_[4];
    return *this;
}

void DialogTemplate::Text(const char* text)
{
    // The length -1 makes the count include the terminator, which the template needs: "OK" becomes
    // three words. Null text or a failed conversion becomes a single zero word, an empty string.
    const int n = MultiByteToWideChar(1252, 0, text ? text : "", -1, nullptr, 0);
    std::vector<WCHAR> wide(static_cast<size_t>(n > 0 ? n : 1));
    MultiByteToWideChar(1252, 0, text ? text : "", -1, wide.data(), n);
    for (WCHAR c : wide)
        words_.push_back(static_cast<WORD>(c));
}

void DialogTemplate::Align()
{
    if (words_.size() % 2)
        words_.push_back(0);
}

Dialog::Dialog(const DialogTemplate& t, Handler handler, HWND owner) : handler_(std::move(handler))
{
    // Proc already runs inside the create call, while hwnd_ is still null, so a handler must use
    // the HWND it is passed.
    Creating = this;
    hwnd_ = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), t.get(), owner, Proc,
                                       reinterpret_cast<LPARAM>(this));
    Creating = nullptr;
    Show();
}

Dialog::Dialog(HINSTANCE module, LPCSTR resource, Handler handler, HWND owner)
    : handler_(std::move(handler))
{
    Creating = this;
    hwnd_ = CreateDialogParamA(module, resource, owner, Proc, reinterpret_cast<LPARAM>(this));
    Creating = nullptr;
    Show();
}

Dialog::~Dialog()
{
    // A handler may have destroyed the window already. DestroyWindow calls Proc again, so whatever
    // the handler captured must still be alive here.
    if (hwnd_ && IsWindow(hwnd_))
        DestroyWindow(hwnd_);
    PumpMessages();
}

void Dialog::Show()
{
    if (!hwnd_)
        return;
    // The pointer away from where the dialog opens, so that no control
    // sees it.
    SetCursorPos(900, 700);
    ShowWindow(hwnd_, SW_SHOW);
    SetForegroundWindow(hwnd_);
    UpdateWindow(hwnd_);
    Pump();
    // Cleared last, so that tests see nothing of what opening the dialog sent.
    received_.clear();
}

INT_PTR CALLBACK Dialog::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Dialog* self = reinterpret_cast<Dialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<Dialog*>(lParam);
        SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
    }
    if (!self)
        self = Creating;
    if (!self)
        return FALSE;
    if (self->handler_)
        if (INT_PTR r = self->handler_(hwnd, message, wParam, lParam))
            return r;
    if (message == WM_INITDIALOG)
        return TRUE;
    // Recording is all that happens: IDOK or IDCANCEL does not close the dialog. A message the
    // handler answered with non-zero is not recorded.
    if (message == WM_COMMAND || message == FocusNotify()) {
        self->received_.push_back({message, wParam, lParam});
        return TRUE;
    }
    return FALSE;
}

void Dialog::Pump()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        // IsDialogMessage has already processed what it returns TRUE for, so only the rest is
        // dispatched here. The window is tested for each message because one of them may destroy
        // it.
        if (!hwnd_ || !IsWindow(hwnd_) || !IsDialogMessageA(hwnd_, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

bool Dialog::PumpUntil(const std::function<bool()>& done, DWORD milliseconds)
{
    const DWORD end = GetTickCount() + milliseconds;
    for (;;) {
        Pump();
        if (done())
            return true;
        // The signed difference survives the tick counter's wrap: started at 0xFFFFFFF0 with 32
        // ms, end is 0x10, and at 0xFFFFFFF8 there are 24 ms left.
        if (static_cast<LONG>(end - GetTickCount()) <= 0)
            return false;
        Sleep(10);
    }
}

void Dialog::KeyMessage(UINT message, WPARAM key)
{
    MSG msg{};
    msg.hwnd = GetFocus();
    msg.message = message;
    msg.wParam = key;
    const bool up = message == WM_KEYUP || message == WM_SYSKEYUP;
    // Repeat count 1; a key up also sets bits 30 and 31, for previously down and now released.
    // Such a message does not change what GetKeyState reports.
    LPARAM l = up ? static_cast<LPARAM>(0xC0000001) : 1;
    if (message == WM_SYSKEYDOWN || message == WM_SYSKEYUP)
        l |= 0x20000000;  // Alt held
    msg.lParam = l;
    if (!IsDialogMessageA(hwnd_, &msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    Pump();
}

void Dialog::Key(WPARAM key)
{
    // The focus is looked up for each message, so after Tab the key up goes to the newly focused
    // control.
    KeyMessage(WM_KEYDOWN, key);
    KeyMessage(WM_KEYUP, key);
}

void Dialog::AltKey(WPARAM key)
{
    KeyMessage(WM_SYSKEYDOWN, key);
    KeyMessage(WM_SYSKEYUP, key);
}

bool Dialog::SendKey(WORD key, bool alt)
{
    INPUT in[4] = {};
    UINT n = 0;
    auto add = [&](WORD vk, DWORD flags) {
        in[n].type = INPUT_KEYBOARD;
        in[n].ki.wVk = vk;
        in[n].ki.dwFlags = flags;
        ++n;
    };
    if (alt)
        add(VK_MENU, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (alt)
        add(VK_MENU, KEYEVENTF_KEYUP);
    if (SendInput(n, in, sizeof in[0]) != n)
        return false;
    // The input is there when the key reads as released again.
    const bool arrived = PumpUntil([&] { return GetKeyState(key) >= 0 && !GetQueueStatus(QS_INPUT); }, 2000);
    Pump();
    return arrived;
}

bool Dialog::SendClick(HWND window, int x, int y)
{
    POINT p{x, y};
    ClientToScreen(window, &p);
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    INPUT in[2] = {};
    for (INPUT& i : in) {
        i.type = INPUT_MOUSE;
        // Absolute positions divide the screen into 65536 steps, and the added 1 offsets rounding.
        // At 1920 pixels, x = 100 gives 3413, which maps back to 99.99; 3414 maps to 100.02 and
        // hits pixel 100.
        i.mi.dx = MulDiv(p.x, 65536, sw) + 1;
        i.mi.dy = MulDiv(p.y, 65536, sh) + 1;
    }
    // Move and press in one batch, so nothing else sees the pointer between.
    in[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    in[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    if (SendInput(2, in, sizeof in[0]) != 2)
        return false;
    const bool arrived = PumpUntil([] { return !GetQueueStatus(QS_INPUT) && GetKeyState(VK_LBUTTON) >= 0; }, 2000);
    Pump();
    return arrived;
}

void Dialog::Focus(HWND control)
{
    // TRUE says that wParam is a window handle. Unlike a bare SetFocus, this message also keeps
    // the default button in step.
    SendMessageA(hwnd_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    Pump();
}

std::vector<Notification> Dialog::Commands(std::initializer_list<HWND> except) const
{
    std::vector<Notification> out;
    for (const auto& n : received_) {
        if (n.message != WM_COMMAND)
            continue;
        bool skip = false;
        // A control's command carries its handle in lParam; menu commands carry 0, so a null entry
        // in except drops those.
        for (HWND w : except)
            skip = skip || n.lParam == reinterpret_cast<LPARAM>(w);
        if (!skip)
            out.push_back(n);
    }
    return out;
}

std::vector<Notification> Dialog::FocusNotes() const
{
    std::vector<Notification> out;
    for (const auto& n : received_)
        if (n.message == FocusNotify())
            out.push_back(n);
    return out;
}

LPARAM FocusLParam(UINT focusMessage, HWND control)
{
    // WM_SETFOCUS (7) and a control 0x00120A4C give 0x00070A4C; the upper part of the handle is
    // dropped.
    return static_cast<LPARAM>((focusMessage << 16) | LOWORD(reinterpret_cast<UINT_PTR>(control)));
}

}  // namespace testbed
