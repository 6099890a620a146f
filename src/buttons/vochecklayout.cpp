/*
 * Pure arithmetic on style bits and sizes places the picture, caption, focus mark and printed box;
 * kLeftText is tested first, so it wins over kCenter.
 */
#include "buttons/vochecklayout.h"

unsigned CheckCaptionAlign(unsigned style)
{
    if (style & vocheck::kLeftText)
        return vocheck::kAlignRight;
    if (style & vocheck::kCenter)
        return vocheck::kAlignCenter;
    return vocheck::kAlignLeft;
}

int CheckPictureX(unsigned style, int W, int bw)
{
    if (style & vocheck::kLeftText)
        return W - bw;
    if (style & vocheck::kCenter)
        return 5;
    return 0;
}

CheckBox CheckTextRect(unsigned style, int W, int H, int bw)
{
    // With W = 100 and bw = 16 the caption ends at 78, 6 short of the picture at 84.
    if (style & vocheck::kLeftText)
        return CheckBox{5, vocheck::kTop, W - bw - 6, H - 2};
    return CheckBox{bw + 5, vocheck::kTop, W - 5, H - 2};
}

CheckBox CheckFocusRect(unsigned style, int W, int bw, const CheckBox& measured)
{
    CheckBox r = measured;
    int dx = 0;
    // The measured extent still starts at the caption rectangle's left, so it is shifted to the
    // aligned text: W = 100, bw = 16 and 5 to 45 give dx = 34, a mark from 37 to 81.
    if (style & vocheck::kLeftText)
        dx = W - (bw + 5) - r.right;
    else if (style & vocheck::kCenter)
        dx = (W - 5 - r.right) / 2;
    r.left += dx - 2;
    r.right += dx + 2;
    r.top -= 1;
    r.bottom += 2;
    return r;
}

CheckPrintLayout ComputeCheckPrintLayout(unsigned style, const CheckBox& rect, bool yUp)
{
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    // Inside the top edge: down the page, whichever way the y axis runs.
    const int in = yUp ? -1 : 1;
    CheckPrintLayout p{};
    if (style & vocheck::kLeftText) {
        // With yUp and T = 100 the box runs from 97 to 77.
        p.box = CheckBox{R - 23, T + 3 * in, R - 3, T + 23 * in};
        p.caption = CheckBox{L + 5, T, R - 35, B};
    } else {
        p.box = CheckBox{L + 3, T + 3 * in, L + 23, T + 23 * in};
        p.caption = CheckBox{L + 35, T, R - 5, B};
    }
    return p;
}
