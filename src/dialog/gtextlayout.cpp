#include "dialog/gtextlayout.h"

GTextFrame ComputeGTextFrame(const GTextBox& rect, int dpi)
{
    const int l = ScaleLength(1, dpi);
    GTextBox o = rect;
    if (o.bottom - o.top == 3)
        --o.bottom;
    if (o.right - o.left == 3)
        --o.right;
    --o.right;
    --o.bottom;
    // The frame lines take the outline's own edges (and grow inwards), so
    // the interior ends right at them: nothing of the parent shows between
    // text and frame.
    const GTextBox inside{o.left + l, o.top + l, o.right - (l - 1), o.bottom - (l - 1)};
    return GTextFrame{o, inside};
}

GTextAlign SingleLineAlign(unsigned style)
{
    // Right wins when both bits are set.
    if (style & gtext::kRight)
        return GTextAlign::Right;
    if (style & gtext::kCenter)
        return GTextAlign::Center;
    return GTextAlign::Left;
}

int SingleLineX(const GTextBox& r, GTextAlign align)
{
    switch (align) {
    case GTextAlign::Right: return r.right;
    case GTextAlign::Center: return static_cast<int>((static_cast<long long>(r.left) + r.right) / 2);
    default: return r.left;
    }
}

GTextBox SingleLineTextSpan(int x, int cx, GTextAlign align)
{
    int left = x;
    if (align == GTextAlign::Right)
        left = x - cx;
    else if (align == GTextAlign::Center)
        left = x - cx / 2;
    return GTextBox{left, 0, left + cx, 0};
}

namespace {
int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }
}  // namespace

GTextCaptionLines ComputeCaptionLines(const GTextBox& R, const GTextBox& r, int textLeft,
                                      int textRight, int cy, int dpi)
{
    GTextCaptionLines c{};
    c.y = R.top + cy / 2;
    const int first = R.left + ScaleLength(1, dpi);
    const int last = r.right - ScaleLength(2, dpi);
    const int clear = ScaleLength(2, dpi);
    // Neither line crosses the text or leaves the space between first and last.
    c.leftFrom = first;
    c.leftTo = Min(textLeft - clear, last);
    c.rightFrom = Max(textRight + clear, first);
    c.rightTo = last;
    return c;
}

int GroupTextInset(int dpi)
{
    return ScaleLength(7, dpi);
}

int GroupTextShift(unsigned style, const GTextBox& R, const GTextBox& measured, int dpi)
{
    if (style & gtext::kRight)
        return R.right - measured.right - GroupTextInset(dpi);
    if (style & gtext::kCenter)
        return (R.right - measured.right) / 2 - ScaleLength(3, dpi);
    return 0;
}

GTextBox ClosedGroupGap(const GTextBox& frame, int dpi)
{
    return GTextBox{frame.left + ScaleLength(6, dpi), frame.top, frame.left,
                    frame.top + 2 * ScaleLength(1, dpi)};
}

GTextGroupFrame ComputeGroupFrame(const GTextBox& t, const GTextBox& F, int dpi)
{
    const int l = ScaleLength(1, dpi), gap = ScaleLength(3, dpi);
    const int m = (t.top + t.bottom) / 2;
    const int inLeft = F.left + l, inRight = F.right - l;
    GTextGroupFrame g{};
    g.dark[0] = {Min(Max(t.left - gap, inLeft), inRight), m};
    g.dark[1] = {inLeft, m};
    g.dark[2] = {inLeft, F.bottom - l};
    g.dark[3] = {inRight, F.bottom - l};
    g.dark[4] = {inRight, m};
    g.dark[5] = {Max(Min(t.right + gap, inRight), inLeft), m};
    for (int i = 0; i < 6; ++i)
        g.light[i] = {g.dark[i].x - l, g.dark[i].y - l};
    return g;
}
