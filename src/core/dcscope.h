// The library's one way of giving a device context back as it was found.
// A paint routine makes every change to a context it was handed through a
// DcScope: the scope keeps the first old value of each setting it changes
// and puts those back when it ends, so nothing is forgotten and a routine
// that changes nothing costs nothing.
//
//     DcScope scope(dc);
//     scope.Select(font);
//     scope.TextColour(RGB(0, 0, 0));
//     DrawTextA(dc, ...);
//
// Objects made for one drawing (GdiObject) are declared before the scope,
// so that they are deselected before they are deleted. Lines are drawn with
// Polyline (core/draw3d.h), which leaves the current position alone.
#ifndef VOMEX_CORE_DCSCOPE_H
#define VOMEX_CORE_DCSCOPE_H

#include <windows.h>

class DcScope {
public:
    explicit DcScope(HDC dc) : dc_(dc) {}
    ~DcScope();
    DcScope(const DcScope&) = delete;
    DcScope& operator=(const DcScope&) = delete;

    HDC dc() const { return dc_; }

    // Selects a font, pen, brush or bitmap; a null object selects nothing.
    void Select(HGDIOBJ object);
    void TextColour(COLORREF colour);
    void BackColour(COLORREF colour);
    void BackMode(int mode);
    void TextAlign(UINT align);
    void StretchMode(int mode);
    // Selects and realizes a palette; returns RealizePalette's answer.
    UINT RealizePaletteOf(HPALETTE palette, BOOL background);
    // Leaves r out of the clip region.
    void ExcludeClip(const RECT& r);
    // Narrows the clip region to r (logical coordinates).
    void IntersectClip(const RECT& r);
    // Clips to the region (device coordinates) as well; the region stays
    // the caller's.
    void ClipTo(HRGN region);
    // The current position comes back too: text output moves it in a
    // context with TA_UPDATECP.
    void KeepPosition();
    // The text colour, background colour and background mode come back too,
    // whoever changes them: a parent answering WM_CTLCOLOR... sets them.
    void KeepTextSettings();

private:
    enum Kept : unsigned {
        kFont = 1, kPen = 2, kBrush = 4, kBitmap = 8, kPalette = 16, kText = 32, kBack = 64, kMode = 128,
        kAlign = 256, kStretch = 512, kClip = 1024, kPosition = 2048
    };
    bool First(Kept what);
    // Keeps the clip region to put back; false when it cannot be kept.
    bool KeepClip();

    HDC dc_;
    unsigned kept_ = 0;
    HGDIOBJ font_ = nullptr, pen_ = nullptr, brush_ = nullptr, bitmap_ = nullptr;
    HPALETTE palette_ = nullptr;
    COLORREF text_ = 0, back_ = 0;
    int mode_ = 0, stretch_ = 0;
    UINT align_ = 0;
    HRGN clip_ = nullptr;  // the clip region before, null for none
    POINT position_{};
};

#endif
