// Line and frame primitives of the library's 3-D look. Coordinates are pixel
// positions: a line or frame on a rectangle lies on its right and bottom
// coordinates too. None of them moves the device context's current position
// or leaves a pen of its own selected.
#ifndef VOMEX_CORE_DRAW3D_H
#define VOMEX_CORE_DRAW3D_H

#include <windows.h>

// A line from (x1, y1) to (x2, y2) with the selected pen; the end point is
// not drawn.
void Line(HDC dc, int x1, int y1, int x2, int y2);

// Outline with the selected pen; the corners (x, y) and (x + w, y + h) are
// both drawn.
void FrameOutline(HDC dc, int x, int y, int w, int h);

// A horizontal or vertical line of the selected pen, a line's width wide
// (1 pixel at 96 DPI), growing down and right; the end point is not drawn.
void WideLine(HDC dc, int x1, int y1, int x2, int y2);

// FrameOutline a line's width wide, growing inwards.
void WideOutline(HDC dc, int x, int y, int w, int h);

// Bevel on the rectangle's own lines: raised has white left and top sides
// and dark gray bottom and right sides, sunken the other way round. The
// corner (right, top) stays untouched and (left, bottom) takes the colour of
// the left side.
void Draw3DRect(HDC dc, const RECT& r, bool raised);

// The same bevel one line inside the rectangle, drawn with the library's
// dark gray pen.
// Both bevels are a line's width wide (1 pixel at 96 DPI), growing inwards.
void Draw3DFrame(HDC dc, const RECT& r, bool raised);

// Sides of a rectangle in a colour, as a run of the closed path (left,
// bottom), (right, bottom), (right, top), (left, top), (left, bottom): points
// first to last, the last point itself not drawn. (0, 2) is bottom and right,
// (2, 4) top and left, (0, 4) all four sides. Runs outside 0 to 4 are cut to
// it; an empty run draws nothing.
void DrawRectSides(HDC dc, const RECT& r, COLORREF colour, int first, int last);

// Fills a rectangle (right and bottom excluded) with a system colour, through
// a brush made for the fill.
void FillSysColour(HDC dc, const RECT& r, int sysColour);

// A frame width pixels thick along the inside of a rectangle (right and
// bottom excluded), filled with the brush: a line that scales with the DPI.
void FillFrame(HDC dc, const RECT& r, int width, HBRUSH brush);

// The sunken edges of a status field along the inside of a rectangle (right
// and bottom excluded): shadow top and left, then window-coloured bottom and
// right over their ends, so the top-right and bottom-left corners are
// light. Lines are width pixels wide at the sides and height at top and
// bottom.
void FillSunkenEdges(HDC dc, const RECT& r, int width, int height);

#endif
