// Polyline instead of MoveToEx and LineTo throughout: it draws the same
// pixels and leaves the caller's current position where it was.
#include "core/draw3d.h"

#include "core/library.h"

namespace {

constexpr COLORREF kDarkGray = RGB(128, 128, 128);

// Bottom and right with one pen, then left and top with the other, which
// so wins the corner (left, bottom).
void Bevel(HDC dc, const RECT& r, HPEN lowerRight, HPEN upperLeft)
{
    // Polyline leaves out its last point, so neither run draws (right, top). Both runs start at
    // (left, bottom), where the second one paints over the first.
    const POINT lowerRightRun[3] = {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top}};
    const POINT upperLeftRun[3] = {{r.left, r.bottom}, {r.left, r.top}, {r.right, r.top}};
    DcScope scope(dc);
    scope.Select(lowerRight);
    Polyline(dc, lowerRightRun, 3);
    scope.Select(upperLeft);
    Polyline(dc, upperLeftRun, 3);
}

}  // namespace

void Line(HDC dc, int x1, int y1, int x2, int y2)
{
    const POINT points[2] = {{x1, y1}, {x2, y2}};
    Polyline(dc, points, 2);
}

void FrameOutline(HDC dc, int x, int y, int w, int h)
{
    // The path closes on its starting point, so the end point Polyline leaves out has already been
    // drawn as the first one.
    const POINT points[5] = {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
    Polyline(dc, points, 5);
}

void WideLine(HDC dc, int x1, int y1, int x2, int y2)
{
    const int l = Scaled(1);
    // Copies of a horizontal line are stacked downwards, those of other lines to the right. With a
    // width of 2, (10, 5) to (50, 5) is drawn at y 5 and 6.
    const bool across = y1 == y2;
    for (int k = 0; k < l; ++k)
        Line(dc, x1 + (across ? 0 : k), y1 + (across ? k : 0), x2 + (across ? 0 : k), y2 + (across ? k : 0));
}

void WideOutline(HDC dc, int x, int y, int w, int h)
{
    // Taking 2 * k off the size moves the right and bottom sides in by k, matching the shifted
    // corner: the second outline of a 20 x 10 frame at (0, 0) runs from (1, 1) to (19, 9).
    for (int k = 0; k < Scaled(1); ++k)
        FrameOutline(dc, x + k, y + k, w - 2 * k, h - 2 * k);
}

namespace {

// A bevel a line's width wide: the 1-pixel bevel repeated inwards.
void WideBevel(HDC dc, const RECT& r, HPEN lowerRight, HPEN upperLeft)
{
    const int width = Scaled(1);
    // Ring k leaves its own corner (right - k, top + k) undrawn, so with more than one ring the
    // open corner is a diagonal.
    for (int k = 0; k < width; ++k)
        Bevel(dc, RECT{r.left + k, r.top + k, r.right - k, r.bottom - k}, lowerRight, upperLeft);
}

}  // namespace

void Draw3DRect(HDC dc, const RECT& r, bool raised)
{
    GdiObject<HPEN> gray(CreatePen(PS_SOLID, 1, kDarkGray));
    HPEN white = static_cast<HPEN>(GetStockObject(WHITE_PEN));
    // Without the gray pen nothing is drawn, rather than the white half of a bevel.
    if (!gray)
        return;
    WideBevel(dc, r, raised ? gray.get() : white, raised ? white : gray.get());
}

void Draw3DFrame(HDC dc, const RECT& r, bool raised)
{
    // After ExitVomex the shared pen is gone; a pen of the same colour
    // keeps the frame.
    GdiObject<HPEN> own(DarkGrayPen ? nullptr : CreatePen(PS_SOLID, 1, kDarkGray));
    HPEN gray = DarkGrayPen ? DarkGrayPen : own.get();
    HPEN white = static_cast<HPEN>(GetStockObject(WHITE_PEN));
    if (!gray)
        return;
    const int l = Scaled(1);
    // The inset grows with the line width, so the outermost line stays free at any DPI: with a
    // width of 2 the bevel takes the third and fourth pixel lines.
    const RECT inside{r.left + l, r.top + l, r.right - l, r.bottom - l};
    WideBevel(dc, inside, raised ? gray : white, raised ? white : gray);
}

void DrawRectSides(HDC dc, const RECT& r, COLORREF colour, int first, int last)
{
    // The limits keep path + first and the point count inside the five points.
    if (first < 0)
        first = 0;
    if (last > 4)
        last = 4;
    if (first >= last)
        return;
    const POINT path[5] = {{r.left, r.bottom}, {r.right, r.bottom}, {r.right, r.top},
                           {r.left, r.top}, {r.left, r.bottom}};
    GdiObject<HPEN> pen(CreatePen(PS_SOLID, 1, colour));
    if (!pen)
        return;
    DcScope scope(dc);
    // The scope is declared after the pen and so ends before it: the pen is out of the context
    // when it is deleted.
    scope.Select(pen);
    // Points first to last are last - first + 1 points: (2, 4) passes three, from (right, top)
    // over (left, top) to (left, bottom).
    Polyline(dc, path + first, last - first + 1);
}

void FillSysColour(HDC dc, const RECT& r, int sysColour)
{
    GdiObject<HBRUSH> brush(CreateSolidBrush(GetSysColor(sysColour)));
    if (brush)
        FillRect(dc, &r, brush);
}

void FillFrame(HDC dc, const RECT& r, int width, HBRUSH brush)
{
    // The side strips stop short of the top and bottom strips, so a rectangle at least two widths
    // wide and high has no pixel filled twice.
    const RECT sides[4] = {{r.left, r.top, r.right, r.top + width},
                           {r.left, r.bottom - width, r.right, r.bottom},
                           {r.left, r.top + width, r.left + width, r.bottom - width},
                           {r.right - width, r.top + width, r.right, r.bottom - width}};
    for (const RECT& side : sides)
        FillRect(dc, &side, brush);
}

void FillSunkenEdges(HDC dc, const RECT& r, int width, int height)
{
    FillSysColour(dc, RECT{r.left, r.top, r.right, r.top + height}, COLOR_BTNSHADOW);
    FillSysColour(dc, RECT{r.left, r.top, r.left + width, r.bottom}, COLOR_BTNSHADOW);
    // The light fills must follow the shadow fills, as they take the two shared corners by
    // painting over them.
    FillSysColour(dc, RECT{r.left, r.bottom - height, r.right, r.bottom}, COLOR_WINDOW);
    FillSysColour(dc, RECT{r.right - width, r.top, r.right, r.bottom}, COLOR_WINDOW);
}
