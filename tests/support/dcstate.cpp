/*
 * Snapshots the settings of a device context into a plain struct and turns the differences between
 * two snapshots into text. DcUnchanged drives it: the KnownDc constructor applies its settings and
 * takes the first snapshot as its last step, the paint routine runs, and a second snapshot is
 * compared while the KnownDc is still alive. Snapshots hold bare handles and own nothing. The clip
 * region is reduced to a box, a rectangle count and a hash.
 */
#include "support/dcstate.h"

#include <cstdio>
#include <vector>

namespace testbed {

DcState ReadDcState(HDC dc)
{
    DcState s{};
    s.pen = GetCurrentObject(dc, OBJ_PEN);
    s.brush = GetCurrentObject(dc, OBJ_BRUSH);
    s.font = GetCurrentObject(dc, OBJ_FONT);
    s.bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    s.palette = GetCurrentObject(dc, OBJ_PAL);
    s.textColour = GetTextColor(dc);
    s.backColour = GetBkColor(dc);
    s.backMode = GetBkMode(dc);
    s.rop2 = GetROP2(dc);
    s.mapMode = GetMapMode(dc);
    s.polyFillMode = GetPolyFillMode(dc);
    s.stretchMode = GetStretchBltMode(dc);
    s.graphicsMode = GetGraphicsMode(dc);
    s.charExtra = GetTextCharacterExtra(dc);
    s.arcDirection = GetArcDirection(dc);
    s.textAlign = GetTextAlign(dc);
    GetWindowOrgEx(dc, &s.windowOrigin);
    GetViewportOrgEx(dc, &s.viewportOrigin);
    GetBrushOrgEx(dc, &s.brushOrigin);
    GetCurrentPositionEx(dc, &s.position);
    GetWindowExtEx(dc, &s.windowExtent);
    GetViewportExtEx(dc, &s.viewportExtent);
    // GetClipRgn copies into a region that must already exist, and the copy is ours to delete. It
    // returns 1 with a clip region, 0 without and -1 on error; the last two both read as no clip
    // and leave the clip fields zero.
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    s.hasClip = GetClipRgn(dc, clip) == 1;
    if (s.hasClip) {
        GetRgnBox(clip, &s.clipBox);
        // A hole left in the middle keeps the box; the rectangles show it.
        const DWORD size = GetRegionData(clip, 0, nullptr);
        std::vector<unsigned char> bytes(size);
        // The call with a null buffer gave the size needed; the second returns that size on
        // success. If either fails, count and hash stay 0.
        if (size && GetRegionData(clip, size, reinterpret_cast<RGNDATA*>(bytes.data())) == size) {
            // A rectangular hole inside a rectangular clip turns 1 rectangle into 4: one above,
            // one on each side, one below.
            s.clipRects = reinterpret_cast<const RGNDATA*>(bytes.data())->rdh.nCount;
            // 32-bit FNV-1a, relying on unsigned wraparound. The header is skipped, so the hash
            // covers the rectangles alone.
            DWORD h = 2166136261u;
            for (size_t i = sizeof(RGNDATAHEADER); i < bytes.size(); ++i)
                h = (h ^ bytes[i]) * 16777619u;
            s.clipHash = h;
        }
    }
    DeleteObject(clip);
    return s;
}

namespace {

std::string Text(long long v)
{
    return std::to_string(v);
}
std::string Text(const void* h)
{
    char b[24];
    std::snprintf(b, sizeof b, "%p", h);
    return b;
}
std::string Text(POINT p) { return "(" + Text(p.x) + ", " + Text(p.y) + ")"; }
std::string Text(SIZE s) { return Text(s.cx) + " x " + Text(s.cy); }
// A COLORREF keeps red in its lowest byte, so the digits read blue, green, red: RGB(7, 8, 9) shows
// as #090807.
std::string Colour(COLORREF c)
{
    char b[16];
    std::snprintf(b, sizeof b, "#%06lX", static_cast<unsigned long>(c));
    return b;
}

// These two must stay ahead of Differences: POINT and SIZE are global types, so argument-dependent
// lookup does not search this namespace, and Check finds the operators only because they are
// declared before it.
bool operator==(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
bool operator==(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

struct Differences {
    std::string out;
    // Callers name T explicitly, which lets a DWORD field be compared and shown as UINT; deduction
    // from both the values and the function pointer could conflict.
    template <typename T>
    void Check(const char* name, const T& a, const T& b, std::string (*show)(T))
    {
        if (!(a == b))
            out += std::string(name) + ": " + show(a) + " -> " + show(b) + "\n";
    }
};

// Check needs a function taking exactly T, which the overloads of Text do not offer for each type,
// hence these one-line adapters.
std::string ShowHandle(HGDIOBJ h) { return Text(static_cast<const void*>(h)); }
std::string ShowInt(int v) { return Text(static_cast<long long>(v)); }
std::string ShowUint(UINT v) { return Text(static_cast<long long>(v)); }
std::string ShowColour(COLORREF c) { return Colour(c); }
std::string ShowPoint(POINT p) { return Text(p); }
std::string ShowSize(SIZE s) { return Text(s); }
std::string ShowBool(bool b) { return b ? "yes" : "no"; }

}  // namespace

std::string DcDifferences(const DcState& a, const DcState& b)
{
    Differences d;
    d.Check<HGDIOBJ>("selected pen", a.pen, b.pen, ShowHandle);
    d.Check<HGDIOBJ>("selected brush", a.brush, b.brush, ShowHandle);
    d.Check<HGDIOBJ>("selected font", a.font, b.font, ShowHandle);
    d.Check<HGDIOBJ>("selected bitmap", a.bitmap, b.bitmap, ShowHandle);
    d.Check<HGDIOBJ>("selected palette", a.palette, b.palette, ShowHandle);
    d.Check<COLORREF>("text colour", a.textColour, b.textColour, ShowColour);
    d.Check<COLORREF>("background colour", a.backColour, b.backColour, ShowColour);
    d.Check<int>("background mode", a.backMode, b.backMode, ShowInt);
    d.Check<int>("ROP2", a.rop2, b.rop2, ShowInt);
    d.Check<int>("map mode", a.mapMode, b.mapMode, ShowInt);
    d.Check<int>("polygon fill mode", a.polyFillMode, b.polyFillMode, ShowInt);
    d.Check<int>("stretch mode", a.stretchMode, b.stretchMode, ShowInt);
    d.Check<int>("graphics mode", a.graphicsMode, b.graphicsMode, ShowInt);
    d.Check<int>("character extra", a.charExtra, b.charExtra, ShowInt);
    d.Check<int>("arc direction", a.arcDirection, b.arcDirection, ShowInt);
    d.Check<UINT>("text alignment", a.textAlign, b.textAlign, ShowUint);
    d.Check<POINT>("window origin", a.windowOrigin, b.windowOrigin, ShowPoint);
    d.Check<POINT>("viewport origin", a.viewportOrigin, b.viewportOrigin, ShowPoint);
    d.Check<POINT>("brush origin", a.brushOrigin, b.brushOrigin, ShowPoint);
    d.Check<POINT>("current position", a.position, b.position, ShowPoint);
    d.Check<SIZE>("window extent", a.windowExtent, b.windowExtent, ShowSize);
    d.Check<SIZE>("viewport extent", a.viewportExtent, b.viewportExtent, ShowSize);
    d.Check<bool>("clip region", a.hasClip, b.hasClip, ShowBool);
    // With a clip on one side only, the line above already reports it, and comparing against the
    // zeroed fields of the other would add noise.
    if (a.hasClip && b.hasClip) {
        const POINT a0{a.clipBox.left, a.clipBox.top}, a1{a.clipBox.right, a.clipBox.bottom};
        const POINT b0{b.clipBox.left, b.clipBox.top}, b1{b.clipBox.right, b.clipBox.bottom};
        d.Check<POINT>("clip box top left", a0, b0, ShowPoint);
        d.Check<POINT>("clip box bottom right", a1, b1, ShowPoint);
        d.Check<UINT>("clip rectangles", a.clipRects, b.clipRects, ShowUint);
        d.Check<UINT>("clip region hash", a.clipHash, b.clipHash, ShowUint);
    }
    return d.out;
}

KnownDc::KnownDc(int width, int height)
{
    HDC screen = GetDC(nullptr);
    dc_ = CreateCompatibleDC(screen);
    // Made from the screen, not from dc_: a new memory device context holds a 1 by 1 monochrome
    // bitmap, and a bitmap compatible with it would be monochrome too.
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(nullptr, screen);
    pen_ = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    brush_ = CreateSolidBrush(RGB(4, 5, 6));
    font_ = CreateFontA(13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Arial");
    // LOGPALETTE declares room for one entry; this struct has the same layout with two.
    struct {
        WORD version, count;
        PALETTEENTRY entries[2];
    } pal{0x300, 2, {{10, 20, 30, 0}, {40, 50, 60, 0}}};
    palette_ = CreatePalette(reinterpret_cast<LOGPALETTE*>(&pal));

    oldBitmap_ = SelectObject(dc_, bitmap_);
    oldPen_ = SelectObject(dc_, pen_);
    oldBrush_ = SelectObject(dc_, brush_);
    oldFont_ = SelectObject(dc_, font_);
    oldPalette_ = SelectPalette(dc_, palette_, TRUE);
    SetTextColor(dc_, RGB(7, 8, 9));
    SetBkColor(dc_, RGB(10, 11, 12));
    SetBkMode(dc_, TRANSPARENT);
    SetROP2(dc_, R2_MERGEPEN);
    SetTextAlign(dc_, TA_RIGHT | TA_BOTTOM);
    SetPolyFillMode(dc_, WINDING);
    SetStretchBltMode(dc_, HALFTONE);
    SetTextCharacterExtra(dc_, 1);
    SetArcDirection(dc_, AD_CLOCKWISE);
    // The map mode comes first, because the extents are ignored in the fixed modes.
    SetMapMode(dc_, MM_ANISOTROPIC);
    SetWindowExtEx(dc_, 100, 100, nullptr);
    SetViewportExtEx(dc_, 100, 100, nullptr);
    // Logical (3, 4) now falls on device (5, 6), so the current position (7, 9) set below is
    // device (9, 11).
    SetWindowOrgEx(dc_, 3, 4, nullptr);
    SetViewportOrgEx(dc_, 5, 6, nullptr);
    SetBrushOrgEx(dc_, 2, 1, nullptr);
    MoveToEx(dc_, 7, 9, nullptr);
    HRGN clip = CreateRectRgn(1, 1, width - 1, height - 1);
    // Clip regions are in device units, so the origins do not shift this one. GDI selects a copy,
    // and the original can be deleted at once.
    SelectClipRgn(dc_, clip);
    DeleteObject(clip);
    initial_ = ReadDcState(dc_);
}

KnownDc::~KnownDc()
{
    // A pen, brush or other object cannot be deleted properly while selected, so the old ones go
    // back first. This also deselects anything the paint routine left behind.
    if (dc_) {
        SelectObject(dc_, oldBitmap_);
        SelectObject(dc_, oldPen_);
        SelectObject(dc_, oldBrush_);
        SelectObject(dc_, oldFont_);
        SelectPalette(dc_, oldPalette_, TRUE);
        DeleteDC(dc_);
    }
    DeleteObject(bitmap_);
    DeleteObject(pen_);
    DeleteObject(brush_);
    DeleteObject(font_);
    DeleteObject(palette_);
}

::testing::AssertionResult DcUnchanged(const std::function<void(HDC)>& paint, int width, int height)
{
    KnownDc known(width, height);
    if (!known.dc())
        return ::testing::AssertionFailure() << "no memory device context";
    paint(known.dc());
    const std::string differences = DcDifferences(known.initial(), ReadDcState(known.dc()));
    if (differences.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the paint routine changed the device context:\n"
                                         << differences;
}

}  // namespace testbed
