/*
 * Places the picture, caption and focus mark by arithmetic on style bits, client size and drawn
 * picture width, and keeps no state. The functions agree only when given the same width and dpi.
 * Left text wins over centring when both bits are set.
 */
#include "buttons/vochecklayout.h"

namespace {

// The gap beside the picture, 5 pixels at 96 DPI.
int Gap(int dpi) { return ScaleLength(5, dpi); }

}  // namespace

int CheckTop(int dpi)
{
    return ScaleLength(vocheck::kTop, dpi);
}

unsigned CheckCaptionAlign(unsigned style)
{
    if (style & vocheck::kLeftText)
        return vocheck::kAlignRight;
    if (style & vocheck::kCenter)
        return vocheck::kAlignCenter;
    return vocheck::kAlignLeft;
}

int CheckPictureX(unsigned style, int W, int bw, int dpi)
{
    if (style & vocheck::kLeftText)
        return W - bw;
    // The caption rectangle starts at bw + gap, exactly this picture's right edge, so only the
    // centring leaves space between them.
    if (style & vocheck::kCenter)
        return Gap(dpi);
    return 0;
}

CheckBox CheckTextRect(unsigned style, int W, int H, int bw, int dpi)
{
    const int gap = Gap(dpi), top = CheckTop(dpi), bottom = H - ScaleLength(2, dpi);
    if (style & vocheck::kLeftText)
        return CheckBox{gap, top, W - bw - ScaleLength(6, dpi), bottom};
    return CheckBox{bw + gap, top, W - gap, bottom};
}

CheckBox CheckFocusRect(unsigned style, int W, int bw, const CheckBox& measured, int dpi)
{
    // The measured extent sits at the rectangle's left, so dx moves it to where aligned text is
    // drawn: centred, W 100 and right 61 at 96 DPI give (100 - 5 - 61) / 2 = 17.
    CheckBox r = measured;
    const int gap = Gap(dpi);
    int dx = 0;
    if (style & vocheck::kLeftText)
        dx = W - (bw + gap) - r.right;
    else if (style & vocheck::kCenter)
        dx = (W - gap - r.right) / 2;
    r.left += dx - ScaleLength(2, dpi);
    r.right += dx + ScaleLength(2, dpi);
    r.top -= ScaleLength(1, dpi);
    r.bottom += ScaleLength(2, dpi);
    return r;
}

CheckPrintLayout ComputeCheckPrintLayout(unsigned style, const CheckBox& rect, bool yUp)
{
    const int L = rect.left, T = rect.top, R = rect.right, B = rect.bottom;
    // Inside the top edge: down the page, whichever way the y axis runs.
    const int in = yUp ? -1 : 1;
    // With yUp and T = 0 the box runs from -3 to -23.
    CheckPrintLayout p{};
    if (style & vocheck::kLeftText) {
        p.box = CheckBox{R - 23, T + 3 * in, R - 3, T + 23 * in};
        p.caption = CheckBox{L + 5, T, R - 35, B};
    } else {
        p.box = CheckBox{L + 3, T + 3 * in, L + 23, T + 23 * in};
        p.caption = CheckBox{L + 35, T, R - 5, B};
    }
    return p;
}
