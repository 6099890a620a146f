/*
 * Hosts library windows in a recording parent, reads their pixels back and counts what they leave
 * behind. Controls are created under the parent's window; the messages they send it reach its
 * window procedure, which logs some of them for the test to inspect. Pixel reading goes through
 * 32-bit top-down DIBs, so a pixel sits at y * width + x and is converted from 0x00RRGGBB to
 * COLORREF on the way out. Messages and window counts belong to the calling thread, so a test
 * should create, pump and count on one thread.
 */
#include "support/testbed.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <cstdio>

namespace testbed {

namespace {
const char kParentClass[] = "VomexTestParent";

UINT Registered(const char* name) { return RegisterWindowMessageA(name); }
}

Parent::Parent(int width, int height)
{
    // The window class belongs to the process and outlives each Parent, so later instances skip
    // registration, which would fail for a name already in use.
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kParentClass;
        RegisterClassA(&wc);
        registered = true;
    }
    // Passing this lets Proc find the object while the window is still being created. The window
    // then keeps the raw pointer, so the object must stay at its address until the window is
    // destroyed.
    hwnd_ = CreateWindowExA(0, kParentClass, "test", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                            0, 0, width, height, nullptr, nullptr, GetModuleHandleA(nullptr), this);
    PumpMessages();
}

Parent::~Parent()
{
    if (hwnd_)
        DestroyWindow(hwnd_);
    PumpMessages();
}

LRESULT CALLBACK Parent::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that arrive before WM_NCCREATE find no stored pointer, and go straight to the
    // default procedure.
    if (message == WM_NCCREATE) {
        auto* cs = reinterpret_cast<CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
    }
    auto* self = reinterpret_cast<Parent*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (self) {
        static const UINT focus = Registered(BWMSTR_FOCUSNOTIFY);
        if (message == WM_COMMAND || message == focus || message == WM_CTLCOLORSTATIC)
            self->received_.push_back({message, wParam, lParam});
        // The separate flag lets a test answer with a null brush, which a check of the brush alone
        // would confuse with no answer chosen.
        if (message == WM_CTLCOLORSTATIC && self->answerStatic_)
            return reinterpret_cast<LRESULT>(self->staticBrush_);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

HWND CreateChild(HWND parent, const char* className, const char* text, DWORD style,
                 int x, int y, int width, int height, int id)
{
    // For a child window the menu argument carries the control id, the value that comes back in
    // the low word of WM_COMMAND's wParam.
    HWND w = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height,
                             parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleA(nullptr), nullptr);
    if (w)
        UpdateWindow(w);
    return w;
}

void PumpMessages()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

Capture::Capture(HWND window)
{
    RECT r;
    GetClientRect(window, &r);
    width_ = r.right;
    height_ = r.bottom;
    // An empty client area leaves no pixels, and At then returns CLR_INVALID everywhere.
    if (width_ <= 0 || height_ <= 0)
        return;
    BITMAPINFO bi = TopDown32(width_, height_);
    void* bits = nullptr;
    HDC windowDc = GetDC(window);
    HDC memDc = CreateCompatibleDC(windowDc);
    HBITMAP dib = CreateDIBSection(windowDc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memDc, dib);
    BitBlt(memDc, 0, 0, width_, height_, windowDc, 0, 0, SRCCOPY);
    // GDI may batch drawing calls, so the blit must be flushed before the DIB memory is read
    // directly.
    GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(bits);
    pixels_.assign(p, p + static_cast<size_t>(width_) * height_);
    SelectObject(memDc, old);
    DeleteObject(dib);
    DeleteDC(memDc);
    ReleaseDC(window, windowDc);
}

COLORREF Capture::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return CLR_INVALID;
    // A stored 0x00FF8000 has red 0xFF, green 0x80 and blue 0, and becomes the COLORREF
    // 0x000080FF.
    const DWORD v = pixels_[static_cast<size_t>(y) * width_ + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

int Capture::Count(int left, int top, int right, int bottom, COLORREF colour) const
{
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (At(x, y) == colour)
                ++n;
    return n;
}

int Capture::Differences(const Capture& other, const RECT& in) const
{
    int n = 0;
    // A position outside both captures compares equal, while one outside just one of them counts
    // as a difference, since a captured pixel never equals CLR_INVALID.
    for (int y = in.top; y < in.bottom; ++y)
        for (int x = in.left; x < in.right; ++x)
            n += At(x, y) != other.At(x, y);
    return n;
}

int DiffersFromRepaint(HWND window)
{
    // The old pixels must be copied before the invalidation. UpdateWindow then sends WM_PAINT
    // directly, so the second capture sees the finished repaint without pumping.
    const Capture before(window);
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    return Capture(window).Differences(before);
}

RECT Capture::Bounds(const RECT& in, COLORREF colour) const
{
    // The box starts inside out so that the first match sets all four sides. A single match at (3,
    // 5) gives {3, 5, 4, 6}, and with no match right stays -1.
    RECT b{width_, height_, -1, -1};
    for (int y = in.top; y < in.bottom; ++y)
        for (int x = in.left; x < in.right; ++x)
            if (At(x, y) == colour) {
                b.left = std::min<LONG>(b.left, x);
                b.top = std::min<LONG>(b.top, y);
                b.right = std::max<LONG>(b.right, x + 1);
                b.bottom = std::max<LONG>(b.bottom, y + 1);
            }
    return b.right < 0 ? RECT{0, 0, 0, 0} : b;
}

bool Capture::Save(const char* path) const
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    BITMAPFILEHEADER fh{};
    BITMAPINFOHEADER ih{};
    ih.biSize = sizeof ih;
    ih.biWidth = width_;
    // The negative height marks the rows as top-down, matching the order in pixels_. Rows of
    // 32-bit pixels need no padding, so the vector is written as one block.
    ih.biHeight = -height_;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    const DWORD bytes = static_cast<DWORD>(pixels_.size() * 4);
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + bytes;
    std::fwrite(&fh, sizeof fh, 1, f);
    std::fwrite(&ih, sizeof ih, 1, f);
    std::fwrite(pixels_.data(), 1, bytes, f);
    std::fclose(f);
    return true;
}

BITMAPINFO TopDown32(int width, int height)
{
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    return bi;
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP bm{};
    if (!bitmap || !GetObjectA(bitmap, sizeof bm, &bm))
        return SIZE{-1, -1};
    return SIZE{bm.bmWidth, bm.bmHeight};
}

std::vector<COLORREF> PixelsOf(HBITMAP bitmap, HPALETTE palette)
{
    const SIZE s = BitmapSize(bitmap);
    std::vector<COLORREF> out;
    if (s.cx <= 0 || s.cy <= 0)
        return out;
    BITMAPINFO bi = TopDown32(s.cx, s.cy);
    std::vector<DWORD> raw(static_cast<size_t>(s.cx) * s.cy);
    HDC screen = GetDC(nullptr);
    HPALETTE old = palette ? SelectPalette(screen, palette, FALSE) : nullptr;
    // GetDIBits translates palette indices through the palette selected in the DC, so it has to be
    // selected and realized before the read.
    if (palette)
        RealizePalette(screen);
    const int rows = GetDIBits(screen, bitmap, 0, s.cy, raw.data(), &bi, DIB_RGB_COLORS);
    if (old)
        SelectPalette(screen, old, FALSE);
    ReleaseDC(nullptr, screen);
    // A partial read returns the empty vector, the same result as for no bitmap.
    if (rows != s.cy)
        return out;
    for (DWORD v : raw)
        out.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
    return out;
}

int LiveGdiObjects()
{
    // A nonzero system count is used as it is; the handle probe runs when the answer is 0.
    if (DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS))
        return static_cast<int>(n);
    int live = 0;
    for (UINT_PTR h = 1; h <= 0xFFFF; ++h)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(h)) != 0)
            ++live;
    return live;
}

namespace {
BOOL CALLBACK CountWindow(HWND, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// EnumChildWindows walks all descendants, not only the children.
BOOL CALLBACK CountWithDescendants(HWND window, LPARAM count)
{
    CountWindow(window, count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}
}  // namespace

int LiveWindows()
{
    int live = 0;
    // The enumeration yields the thread's top-level windows, and the callback adds each one and
    // its descendants to live through the pointer in LPARAM.
    EnumThreadWindows(GetCurrentThreadId(), CountWithDescendants, reinterpret_cast<LPARAM>(&live));
    return live;
}

void ExpectNoLeaksOverRounds(const std::function<void()>& round)
{
    // The baseline is taken after this round, so objects created once and kept, such as caches,
    // don't count as leaks. An object lost in each round shows up as a difference of 5.
    round();
    const int objects = LiveGdiObjects();
    const int windows = LiveWindows();
    for (int i = 0; i < 5; ++i)
        round();
    EXPECT_EQ(LiveGdiObjects(), objects);
    EXPECT_EQ(LiveWindows(), windows);
}

SIZE TextExtent(HWND window, HFONT font, const std::string& text)
{
    SIZE s{};
    HDC dc = GetDC(window);
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    // The length comes from the string's size, so embedded null characters don't cut the
    // measurement short.
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &s);
    if (old)
        SelectObject(dc, old);
    ReleaseDC(window, dc);
    return s;
}

std::string Hex(COLORREF c)
{
    char buf[16];
    // Red is printed first, although it is the low byte of a COLORREF: 0x000080FF gives "#FF8000".
    // The top byte is dropped, so CLR_INVALID prints like white.
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", GetRValue(c), GetGValue(c), GetBValue(c));
    return buf;
}

}  // namespace testbed
