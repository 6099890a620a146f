// The check that a paint routine leaves the caller's device context as it
// found it: the routine paints into a memory device context prepared with
// settings that differ from every default, and each setting that differs
// afterwards is reported.
#ifndef VOMEX_TESTS_DCSTATE_H
#define VOMEX_TESTS_DCSTATE_H

#include <windows.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace testbed {

// What a paint routine must give back. Objects are compared by handle.
struct DcState {
    HGDIOBJ pen, brush, font, bitmap, palette;
    COLORREF textColour, backColour;
    int backMode, rop2, mapMode, polyFillMode, stretchMode, graphicsMode, charExtra, arcDirection;
    UINT textAlign;
    POINT windowOrigin, viewportOrigin, brushOrigin, position;
    SIZE windowExtent, viewportExtent;
    bool hasClip;
    RECT clipBox;
    DWORD clipRects, clipHash;  // the region's rectangles: how many, and a hash of them
};

DcState ReadDcState(HDC dc);

// Every field that differs, one per line as "name: before -> after"; empty
// when the two are the same.
std::string DcDifferences(const DcState& before, const DcState& after);

// A memory device context of the given size with the known settings: its
// own pen, brush, font, bitmap and palette selected, text and background
// colours, transparent background, R2_MERGEPEN, TA_RIGHT | TA_BOTTOM,
// MM_ANISOTROPIC at 1:1 with moved window and viewport origins, a moved
// brush origin and current position, a clip rectangle. Everything is
// released at scope end.
class KnownDc {
public:
    explicit KnownDc(int width = 64, int height = 64);
    ~KnownDc();
    KnownDc(const KnownDc&) = delete;
    KnownDc& operator=(const KnownDc&) = delete;
    HDC dc() const { return dc_; }
    const DcState& initial() const { return initial_; }

private:
    HDC dc_ = nullptr;
    HGDIOBJ pen_ = nullptr, brush_ = nullptr, font_ = nullptr, bitmap_ = nullptr;
    HPALETTE palette_ = nullptr;
    HGDIOBJ oldPen_ = nullptr, oldBrush_ = nullptr, oldFont_ = nullptr, oldBitmap_ = nullptr;
    HPALETTE oldPalette_ = nullptr;
    DcState initial_{};
};

// Runs paint(dc) on a KnownDc and fails with the list of differences.
::testing::AssertionResult DcUnchanged(const std::function<void(HDC)>& paint, int width = 64,
                                       int height = 64);

}  // namespace testbed

// EXPECT_DC_UNCHANGED([&](HDC dc) { PaintThing(window, dc); });
#define EXPECT_DC_UNCHANGED(...) EXPECT_TRUE(::testbed::DcUnchanged(__VA_ARGS__))

#endif
