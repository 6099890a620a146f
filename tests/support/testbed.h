// Helpers for tests that drive the library's windows under Wine: a parent
// window that records what it is sent, message pumping and pixel capture.
#ifndef VOMEX_TESTS_TESTBED_H
#define VOMEX_TESTS_TESTBED_H

#include <windows.h>
#include <functional>
#include <string>
#include <vector>

#include "vomex32.h"

namespace testbed {

struct Notification {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A visible top-level window at (0, 0) that records WM_COMMAND and the
// registered library messages, and answers WM_CTLCOLORSTATIC with a brush
// of the test's choice (the default window procedure's when null).
class Parent {
public:
    explicit Parent(int width = 400, int height = 300);
    ~Parent();
    Parent(const Parent&) = delete;
    Parent& operator=(const Parent&) = delete;

    HWND hwnd() const { return hwnd_; }
    // The answer to WM_CTLCOLORSTATIC: this brush, which may be null.
    void SetStaticBrush(HBRUSH brush) { staticBrush_ = brush; answerStatic_ = true; }
    const std::vector<Notification>& received() const { return received_; }
    void Clear() { received_.clear(); }

private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    HWND hwnd_ = nullptr;
    HBRUSH staticBrush_ = nullptr;
    bool answerStatic_ = false;
    std::vector<Notification> received_;
};

// Creates a child window of one of the library's classes.
HWND CreateChild(HWND parent, const char* className, const char* text, DWORD style,
                 int x, int y, int width, int height, int id = 100);

void PumpMessages();

// The client area of a window as it is painted on screen, read back through
// a 32-bit DIB section.
class Capture {
public:
    explicit Capture(HWND window);
    int width() const { return width_; }
    int height() const { return height_; }
    COLORREF At(int x, int y) const;  // CLR_INVALID outside
    // How many pixels of the rectangle (right and bottom excluded) have the colour.
    int Count(int left, int top, int right, int bottom, COLORREF colour) const;
    // How many pixels of the rectangle (right and bottom excluded; the whole
    // capture when none is given) differ from the other capture's.
    int Differences(const Capture& other, const RECT& in) const;
    int Differences(const Capture& other) const { return Differences(other, RECT{0, 0, width_, height_}); }
    bool Save(const char* path) const;  // as a BMP file, for looking at failures
    // Bounding box of the pixels of a colour inside a rectangle; empty when none.
    RECT Bounds(const RECT& in, COLORREF colour) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<DWORD> pixels_;
};

// How many pixels of the window's client area, as it is on screen now,
// differ from a whole repaint of it (invalidated with erasing, updated).
int DiffersFromRepaint(HWND window);

// Header of a 32-bit top-down DIB of that size.
BITMAPINFO TopDown32(int width, int height);

// Width and height of a bitmap; -1, -1 when it is none.
SIZE BitmapSize(HBITMAP bitmap);

// Pixels of a bitmap, row by row from the top; empty when it is none. On a
// palette screen a device-dependent bitmap holds palette indices: give the
// palette it was made with.
std::vector<COLORREF> PixelsOf(HBITMAP bitmap, HPALETTE palette = nullptr);

// Number of live GDI objects of this process. Wine's GetGuiResources does
// not count them, so this probes every 16-bit handle index, which Wine
// accepts without the handle's upper word.
int LiveGdiObjects();

// Number of windows of this thread, with all their descendants.
int LiveWindows();

// Runs round once to warm up, then five times more, which must leave no
// window and no GDI object behind.
void ExpectNoLeaksOverRounds(const std::function<void()>& round);

// Text extent in the font the window would paint with (null = the DC default).
SIZE TextExtent(HWND window, HFONT font, const std::string& text);

std::string Hex(COLORREF c);

}  // namespace testbed

#endif
