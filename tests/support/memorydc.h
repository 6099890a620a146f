// A memory device context over a 32-bit top-down DIB section filled with one
// colour, for painting into directly and reading the pixels back.
#ifndef VOMEX_TESTS_MEMORYDC_H
#define VOMEX_TESTS_MEMORYDC_H

#include <windows.h>

#include "support/testbed.h"

namespace testbed {

class MemoryDc {
public:
    MemoryDc(int width, int height, COLORREF fill) : width_(width), height_(height)
    {
        BITMAPINFO bi = TopDown32(width, height);
        dc_ = CreateCompatibleDC(nullptr);
        dib_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, &bits_, nullptr, 0);
        old_ = SelectObject(dc_, dib_);
        HBRUSH brush = CreateSolidBrush(fill);
        RECT all{0, 0, width, height};
        FillRect(dc_, &all, brush);
        DeleteObject(brush);
    }
    ~MemoryDc()
    {
        SelectObject(dc_, old_);
        DeleteObject(dib_);
        DeleteDC(dc_);
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;

    HDC dc() const { return dc_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The pixel as stored, 0x00RRGGBB.
    DWORD Raw(int x, int y) const
    {
        GdiFlush();
        return static_cast<const DWORD*>(bits_)[y * width_ + x];
    }
    COLORREF At(int x, int y) const
    {
        const DWORD v = Raw(x, y);
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP dib_ = nullptr;
    HGDIOBJ old_ = nullptr;
    void* bits_ = nullptr;
};

}  // namespace testbed

#endif
