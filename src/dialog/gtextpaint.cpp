// DrawGText: frames, lines, text and group frame of a GTEXT item, drawn
// into any device context.
#include "dialog/gtext.h"

#include "core/dcscope.h"
#include "core/draw3d.h"
#include "core/library.h"
#include "dialog/gtextlayout.h"

namespace {

GTextBox Box(const RECT& r) { return GTextBox{r.left, r.top, r.right, r.bottom}; }
RECT Rect(const GTextBox& b) { return RECT{b.left, b.top, b.right, b.bottom}; }

// The six points moved by (shift, shift).
void Polyline6(HDC dc, const GTextPoint (&points)[6], int shift)
{
    POINT p[6];
    for (int i = 0; i < 6; ++i)
        p[i] = POINT{points[i].x + shift, points[i].y + shift};
    Polyline(dc, p, 6);
}

void DrawGroupFrame(HDC dc, const GTextBox& text, const GTextBox& frame)
{
    const GTextGroupFrame g = ComputeGroupFrame(text, frame, ScreenDpi);
    GdiObject<HPEN> darkPen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    GdiObject<HPEN> lightPen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOW)));
    const int l = Scaled(1);
    DcScope scope(dc);
    scope.Select(darkPen);
    for (int k = 0; k < l; ++k)
        Polyline6(dc, g.dark, k);
    scope.Select(lightPen);
    for (int k = 0; k < l; ++k)
        Polyline6(dc, g.light, k);
}


// Steps 3 to 6: one line clipped to r, caption lines beside it.
int DrawSingleLine(HDC dc, LONG style, LPCSTR text, int n, const RECT& R, const RECT& r)
{
    const GTextAlign align = SingleLineAlign(static_cast<unsigned>(style));
    const int x = SingleLineX(Box(r), align);
    {
        DcScope scope(dc);
        if (align != GTextAlign::Left)
            scope.TextAlign(align == GTextAlign::Right ? TA_RIGHT : TA_CENTER);
        ExtTextOutA(dc, x, R.top, ETO_CLIPPED, &r, text, static_cast<UINT>(n), nullptr);
    }
    if (!(style & GTS_CAPTIONFRAME))
        return 0;
    SIZE size{};
    GetTextExtentPoint32A(dc, text, n, &size);
    const GTextBox span = SingleLineTextSpan(x, size.cx, align);
    const GTextCaptionLines c = ComputeCaptionLines(Box(R), Box(r), span.left, span.right, size.cy, ScreenDpi);
    if (c.HasLeft())
        WideLine(dc, c.leftFrom, c.y, c.leftTo, c.y);
    if (c.HasRight())
        WideLine(dc, c.rightFrom, c.y, c.rightTo, c.y);
    return size.cy;
}

// Steps 7 to 10: word-wrapped text, filled ground or group frame.
int DrawWrapped(HDC dc, LONG style, LPCSTR text, int n, const RECT& R, RECT& r)
{
    if (!(style & (GTS_TOPLINE | GTS_LEFTLINE | GTS_GROUP)) && r.bottom > r.top && r.right > r.left)
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    RECT frame = r;
    if (style & GTS_GROUP) {
        r.left += GroupTextInset(ScreenDpi);
        r.right -= GroupTextInset(ScreenDpi);
    }
    const UINT flags = (static_cast<UINT>(style) & gtext::kDrawTextBits) | DT_WORDBREAK | DT_EXPANDTABS;
    const int h = DrawTextA(dc, text, n, &r, flags);
    if (style & GTS_GROUP) {
        if (n > 0) {
            DrawTextA(dc, text, n, &r, flags | DT_CALCRECT);
            OffsetRect(&r, GroupTextShift(static_cast<unsigned>(style), Box(R), Box(r), ScreenDpi), 0);
        } else {
            r = Rect(ClosedGroupGap(Box(frame), ScreenDpi));
        }
        DrawGroupFrame(dc, Box(r), Box(frame));
    }
    return h;
}

}  // namespace

void WINAPI DrawGText(HDC dc, LONG style, LPCSTR text, const RECT* rect)
{
    if (!dc || !rect)
        return;
    const RECT& R = *rect;
    if (!text)
        text = "";
    const int n = lstrlenA(text);
    DcScope position(dc);
    position.KeepPosition();
    RECT r = R;
    if (style & GTS_FRAME) {
        const GTextFrame f = ComputeGTextFrame(Box(r), ScreenDpi);
        Draw3DRect(dc, Rect(f.outline), (style & GTS_RAISED) != 0);
        r = Rect(f.interior);
    } else if (style & (GTS_TOPLINE | GTS_LEFTLINE)) {
        DcScope scope(dc);
        scope.Select(GetStockObject(BLACK_PEN));
        if (style & GTS_TOPLINE)
            WideLine(dc, r.left, r.top, r.right - 1, r.top);
        else
            WideLine(dc, r.left, r.top, r.left, r.bottom - 1);
    }
    int h;
    if ((style & GTS_SINGLELINE) && !(style & GTS_VCENTER))
        h = DrawSingleLine(dc, style, text, n, R, r);
    else
        h = DrawWrapped(dc, style, text, n, R, r);
    if (style & GTS_CAPTIONFRAME) {
        RECT c{r.left, r.top + h, r.right - 1, r.bottom - 1};
        Draw3DRect(dc, c, (style & GTS_RAISED) != 0);
    }
}
