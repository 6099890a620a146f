// Scaling of the controls' pixel geometry and pictures with the screen's
// DPI. Everything is drawn for 96 DPI; at a higher DPI lengths grow by
// dpi / 96 and pictures by a whole factor, so pixel art stays crisp. Lower
// and unreadable DPI values count as 96: nothing shrinks.
#ifndef VOMEX_CORE_DPISCALE_H
#define VOMEX_CORE_DPISCALE_H

constexpr int kBaseDpi = 96;
// Far above any screen; keeps the arithmetic inside 32 bits.
constexpr int kMaxDpi = 96 * 16;

// The DPI the controls are drawn for: 96 to kMaxDpi.
constexpr int UsableDpi(int dpi)
{
    return dpi < kBaseDpi ? kBaseDpi : dpi > kMaxDpi ? kMaxDpi : dpi;
}

// A length of the 96-DPI drawing at dpi, rounded to whole pixels (halves
// away from zero), so a line of 1 pixel stays at least 1 pixel wide.
// Negative lengths (offsets) scale the same way; lengths past the int
// range saturate.
int ScaleLength(int length, int dpi);

// The whole factor for pictures: 1 below 144 DPI, 2 from 144, and from
// 288 the whole part of dpi / 96, so a picture never outgrows the frames
// drawn round it by more than the step up to 2x.
int PictureFactor(int dpi);

// The factor a picture size pixels tall is drawn at in room pixels: factor,
// or the largest smaller one whose picture still fits, and at least 1. So
// a picture supplied in the larger size is drawn 1:1.
int FittingFactor(int factor, int size, int room);

#endif
