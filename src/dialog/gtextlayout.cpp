/*
 * Computes the coordinates for drawing a GTEXT item from rectangles, style bits and text sizes,
 * without keeping any state. A framed item is first reduced to its interior. For a single line,
 * the alignment gives the reference point, that gives the text's span, and the span limits the
 * caption lines. For a group, the measured text is shifted, or replaced by a closed gap, before
 * the frame is built around it.
 */
#include "dialog/gtextlayout.h"

GTextFrame ComputeGTextFrame(const GTextBox& rect)
{
    GTextBox o = rect;
    if (o.bottom - o.top == 3)
        --o.bottom;
    if (o.right - o.left == 3)
        --o.right;
    // From here right and bottom are inclusive. Rows 10 to 13 exclusive become 12 above and 11
    // here, so the lines lie on rows 10 and 11 and the interior is empty.
    --o.right;
    --o.bottom;
    // The frame lines take the outline's own edges, so the interior ends
    // right at them: nothing of the parent shows between text and frame.
    const GTextBox inside{o.left + 1, o.top + 1, o.right, o.bottom};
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
                                      int textRight, int cy)
{
    GTextCaptionLines c{};
    c.y = R.top + cy / 2;
    const int first = R.left + 1;
    const int last = r.right - 2;
    // Neither line crosses the text or leaves the space between first and last.
    c.leftFrom = first;
    c.leftTo = Min(textLeft - 2, last);
    c.rightFrom = Max(textRight + 2, first);
    c.rightTo = last;
    return c;
}

int GroupTextShift(unsigned style, const GTextBox& R, const GTextBox& measured)
{
    // The text is drawn 7 pixels inside the frame. With R.right 100 and a measured right edge of
    // 37, the shift is 56 and the text ends at 93.
    if (style & gtext::kRight)
        return R.right - measured.right - 7;
    if (style & gtext::kCenter)
        return (R.right - measured.right) / 2 - 3;
    return 0;
}

GTextBox ClosedGroupGap(const GTextBox& frame)
{
    // ComputeGroupFrame widens the text by 3 on each side, so both line ends meet at frame.left +
    // 3.
    return GTextBox{frame.left + 6, frame.top, frame.left, frame.top + 2};
}

GTextGroupFrame ComputeGroupFrame(const GTextBox& t, const GTextBox& F)
{
    const int m = (t.top + t.bottom) / 2;
    // The inset of one pixel on the left leaves room for the light copy.
    const int inLeft = F.left + 1, inRight = F.right - 1;
    GTextGroupFrame g{};
    g.dark[0] = {Min(Max(t.left - 3, inLeft), inRight), m};
    g.dark[1] = {inLeft, m};
    g.dark[2] = {inLeft, F.bottom - 1};
    g.dark[3] = {inRight, F.bottom - 1};
    g.dark[4] = {inRight, m};
    g.dark[5] = {Max(Min(t.right + 3, inRight), inLeft), m};
    for (int i = 0; i < 6; ++i)
        g.light[i] = {g.dark[i].x - 1, g.dark[i].y - 1};
    return g;
}
