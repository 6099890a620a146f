#include "core/dcscope.h"

bool DcScope::First(Kept what)
{
    if (kept_ & what)
        return false;
    kept_ |= what;
    return true;
}

void DcScope::Select(HGDIOBJ object)
{
    if (!object)
        return;
    HGDIOBJ* slot;
    Kept what;
    switch (GetObjectType(object)) {
    case OBJ_FONT: slot = &font_; what = kFont; break;
    case OBJ_PEN:
    case OBJ_EXTPEN: slot = &pen_; what = kPen; break;
    case OBJ_BRUSH: slot = &brush_; what = kBrush; break;
    case OBJ_BITMAP: slot = &bitmap_; what = kBitmap; break;
    default: return;
    }
    HGDIOBJ old = SelectObject(dc_, object);
    // A failed selection changed nothing to put back.
    if (old && old != HGDI_ERROR && First(what))
        *slot = old;
}

void DcScope::TextColour(COLORREF colour)
{
    const COLORREF old = SetTextColor(dc_, colour);
    if (old != CLR_INVALID && First(kText))
        text_ = old;
}

void DcScope::BackColour(COLORREF colour)
{
    const COLORREF old = SetBkColor(dc_, colour);
    if (old != CLR_INVALID && First(kBack))
        back_ = old;
}

void DcScope::BackMode(int mode)
{
    const int old = SetBkMode(dc_, mode);
    if (old && First(kMode))
        mode_ = old;
}

void DcScope::TextAlign(UINT align)
{
    const UINT old = SetTextAlign(dc_, align);
    if (old != GDI_ERROR && First(kAlign))
        align_ = old;
}

void DcScope::StretchMode(int mode)
{
    const int old = SetStretchBltMode(dc_, mode);
    if (old && First(kStretch))
        stretch_ = old;
}

UINT DcScope::RealizePaletteOf(HPALETTE palette, BOOL background)
{
    HPALETTE old = SelectPalette(dc_, palette, background);
    if (old && First(kPalette))
        palette_ = old;
    return RealizePalette(dc_);
}

bool DcScope::KeepClip()
{
    if (!First(kClip))
        return true;
    clip_ = CreateRectRgn(0, 0, 0, 0);
    // 0: no clip region of the caller's; -1 (or no region made): it cannot
    // be put back, so the clip is not changed.
    const int had = clip_ ? GetClipRgn(dc_, clip_) : -1;
    if (had != 1) {
        if (clip_)
            DeleteObject(clip_);
        clip_ = nullptr;
        if (had != 0) {
            kept_ &= ~kClip;
            return false;
        }
    }
    return true;
}

void DcScope::ExcludeClip(const RECT& r)
{
    if (KeepClip())
        ExcludeClipRect(dc_, r.left, r.top, r.right, r.bottom);
}

void DcScope::IntersectClip(const RECT& r)
{
    if (KeepClip())
        IntersectClipRect(dc_, r.left, r.top, r.right, r.bottom);
}

void DcScope::ClipTo(HRGN region)
{
    // Without a clip region the context counts as unclipped: the region
    // becomes the clip.
    if (KeepClip())
        ExtSelectClipRgn(dc_, region, RGN_AND);
}

void DcScope::KeepPosition()
{
    if (First(kPosition) && !GetCurrentPositionEx(dc_, &position_))
        kept_ &= ~kPosition;
}

void DcScope::KeepTextSettings()
{
    if (First(kText))
        text_ = GetTextColor(dc_);
    if (First(kBack))
        back_ = GetBkColor(dc_);
    if (First(kMode))
        mode_ = GetBkMode(dc_);
}

DcScope::~DcScope()
{
    if (kept_ & kPosition)
        MoveToEx(dc_, position_.x, position_.y, nullptr);
    if (kept_ & kClip) {
        SelectClipRgn(dc_, clip_);
        if (clip_)
            DeleteObject(clip_);
    }
    if (kept_ & kStretch)
        SetStretchBltMode(dc_, stretch_);
    if (kept_ & kAlign)
        SetTextAlign(dc_, align_);
    if (kept_ & kMode)
        SetBkMode(dc_, mode_);
    if (kept_ & kBack)
        SetBkColor(dc_, back_);
    if (kept_ & kText)
        SetTextColor(dc_, text_);
    if (kept_ & kPalette)
        SelectPalette(dc_, palette_, FALSE);
    if (kept_ & kBitmap)
        SelectObject(dc_, bitmap_);
    if (kept_ & kBrush)
        SelectObject(dc_, brush_);
    if (kept_ & kPen)
        SelectObject(dc_, pen_);
    if (kept_ & kFont)
        SelectObject(dc_, font_);
}
