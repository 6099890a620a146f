// A parent for GTEXT tests: blue background, children not clipped (as in a
// dialog), so the control's transparency shows; counts its erasings.
#ifndef VOMEX_TESTS_DIALOG_GTEXTPANEL_H
#define VOMEX_TESTS_DIALOG_GTEXTPANEL_H

#include <windows.h>

#include "support/colours.h"
#include "support/testbed.h"
#include "vomex32.h"

namespace gtextpanel {

// Differs from the control's black, white and grays, so a blue pixel is one the control did not
// paint.
constexpr COLORREF kBlue = RGB(0, 0, 255);
using testbed::kBlack;
using testbed::kGray;
using testbed::kLight;
using testbed::kWhite;

// Destroying the panel's window destroys the items in it too, so a test need not remove them
// itself.
class Panel {
public:
    explicit Panel(int width = 300, int height = 200)
    {
        // The window class is registered once for the process, as a second registration under the
        // same name would fail.
        static ATOM atom = 0;
        if (!atom) {
            WNDCLASSA wc{};
            wc.lpfnWndProc = Proc;
            wc.hInstance = GetModuleHandleA(nullptr);
            wc.hbrBackground = CreateSolidBrush(kBlue);
            wc.lpszClassName = "GtextTestPanel";
            atom = RegisterClassA(&wc);
        }
        hwnd_ = CreateWindowExA(0, "GtextTestPanel", "panel", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        // Set only after creation, so messages sent during CreateWindowExA find no object and are
        // neither counted nor stored.
        SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        UpdateWindow(hwnd_);
        testbed::PumpMessages();
    }
    ~Panel()
    {
        DestroyWindow(hwnd_);
        testbed::PumpMessages();
    }
    // The window holds this object's address and the destructor destroys the window, so a copy
    // must not exist.
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    HWND hwnd() const { return hwnd_; }
    // Counts on from the first paint; a test sets it to 0 before the step it wants to observe.
    int erasings = 0;
    std::vector<testbed::Notification> commands;

    HWND Text(const char* text, DWORD style, int x, int y, int w, int h, int id = 100)
    {
        HWND t = CreateWindowExA(0, VOMEX_CLASS_TEXT, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, hwnd_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                 nullptr);
        // Updating and pumping here means the caller gets an item whose first painting is already
        // done.
        UpdateWindow(hwnd_);
        testbed::PumpMessages();
        return t;
    }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // Null until the constructor has stored the pointer; DefWindowProcA handles each message
        // in either case and erases with the class brush.
        auto* self = reinterpret_cast<Panel*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        if (self && message == WM_ERASEBKGND)
            ++self->erasings;
        if (self && message == WM_COMMAND)
            self->commands.push_back({message, wParam, lParam});
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    HWND hwnd_ = nullptr;
};

}  // namespace gtextpanel

#endif
