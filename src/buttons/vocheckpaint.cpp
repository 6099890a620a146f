// Painting of VOCHECK: the picture of the current state at the top of the
// control (grayed while disabled), the caption beside it on the light gray
// ground, the dotted focus mark round the caption, and the printable form.
// The interior is the class background; nothing here fills it, so state
// changes paint over the old image.
#include "buttons/vocheck.h"

#include "buttons/vochecklayout.h"
#include "core/dcscope.h"
#include "core/helpers.h"
#include "core/library.h"

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr int kTextBuffer = 255;

UINT State(HWND window) { return static_cast<UINT>(GetWindowLongA(window, kStateWord)); }
unsigned Style(HWND window) { return static_cast<unsigned>(GetWindowLongA(window, GWL_STYLE)); }

RECT Rect(const CheckBox& b) { return RECT{b.left, b.top, b.right, b.bottom}; }

SIZE PictureSize(HBITMAP picture)
{
    BITMAP bm{};
    if (!picture || !GetObjectA(picture, sizeof bm, &bm))
        return SIZE{0, 0};
    return SIZE{bm.bmWidth, bm.bmHeight};
}

// The whole factor a picture is drawn at in a control H pixels tall: the
// screen's, unless the picture was supplied too large for it.
int PictureFactorIn(SIZE size, int H)
{
    return FittingFactor(PictureScale(), size.cy, H - CheckTop(ScreenDpi));
}

// The width the state's picture is drawn at.
int DrawnWidth(SIZE size, int H) { return size.cx * PictureFactorIn(size, H); }

// The memory DC that holds the picture, kept in the slot of its first
// field, so that a change of state selects nothing.
HDC PictureDc(CheckBlock& b, HBITMAP picture)
{
    int slot = 0;
    while (slot < 3 && b.data.pictures[slot] != picture)
        ++slot;
    if (b.data.pictures[slot] != picture)
        return nullptr;
    return HoldPicture(b.held[slot], picture);
}

// A caption that fits its rectangle needs no clipping, and clipping a window
// DC costs more than the rest of the painting. Screen measurements are kept.
bool CaptionFits(CheckBlock& b, HDC dc, const char* text, const RECT& r, UINT flags, int W, int H, int bw)
{
    const bool screen = GetDeviceCaps(dc, TECHNOLOGY) == DT_RASDISPLAY;
    if (screen && b.captionWidth == W && b.captionHeight == H && b.captionPictureWidth == bw)
        return b.captionFits;
    RECT extent = r;
    DrawTextA(dc, text, -1, &extent, flags | DT_CALCRECT);
    const bool fits = extent.right - extent.left <= r.right - r.left && extent.bottom <= r.bottom;
    if (screen) {
        b.captionWidth = W;
        b.captionHeight = H;
        b.captionPictureWidth = bw;
        b.captionFits = fits;
    }
    return fits;
}

// A change of the check or of the press alters only the picture, drawn
// over the image painted before, where the caption has been painted for a
// picture of this width (and at this size) since its text or font last
// changed: the caption then stays where it is. The old picture is overdrawn
// or left as a whole painting leaves it, which fills nothing either.
constexpr UINT kPictureFlags = CST_CHECKED | CST_PUSHED | CST_TRACKING | CST_OUTSIDE;

bool PictureOnly(const CheckBlock& b, UINT changed, int W, int H, int bw)
{
    // The focus alters nothing here: its mark is drawn, or taken away, after.
    if (changed == kWholeLook || (changed & ~(kPictureFlags | CST_FOCUS)))
        return false;
    return b.captionWidth == W && b.captionHeight == H && b.captionPictureWidth == bw;
}

}  // namespace

HBITMAP StatePicture(const CheckData& d, UINT state)
{
    const bool pressed = (state & (CST_PUSHED | CST_TRACKING)) != 0;
    const bool checked = (state & CST_CHECKED) != 0;
    if (pressed)
        return d.pictures[checked ? kCheckedPressed : kUncheckedPressed];
    return d.pictures[checked ? kChecked : kUnchecked];
}

void ReleasePictureDc(CheckBlock& b)
{
    for (HeldPicture& held : b.held)
        LetGoPicture(held);
}

void PaintCheck(HWND window, CheckBlock& b, HDC dc, UINT changed)
{
    const UINT state = State(window);
    const unsigned style = Style(window);
    RECT client;
    GetClientRect(window, &client);
    const int W = client.right, H = client.bottom;

    HBITMAP picture = StatePicture(b.data, state);
    const SIZE size = PictureSize(picture);
    const int factor = PictureFactorIn(size, H);
    const int bw = size.cx * factor;
    const bool pictureOnly = PictureOnly(b, changed, W, H, bw);
    if (size.cx > 0) {
        if (HDC memory = PictureDc(b, picture)) {
            const int x = CheckPictureX(style, W, bw, ScreenDpi);
            const int y = CheckTop(ScreenDpi);
            if (state & CST_DISABLED)
                DrawGrayedPicture(dc, x, y, size.cx, size.cy, memory, factor);
            else
                DrawScaledPicture(dc, x, y, size.cx, size.cy, memory, 0, 0, factor);
        }
    }
    if (pictureOnly)
        return;

    char text[kTextBuffer] = {};
    GetWindowTextA(window, text, kTextBuffer);
    DcScope scope(dc);
    scope.BackColour(kFace);
    scope.TextColour((state & CST_DISABLED) ? GetSysColor(COLOR_BTNSHADOW) : RGB(0, 0, 0));
    scope.TextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    scope.Select(b.data.font);
    RECT r = Rect(CheckTextRect(style, W, H, bw, ScreenDpi));
    const UINT flags = DT_WORDBREAK | CheckCaptionAlign(style);
    DrawTextA(dc, text, -1, &r, flags | (CaptionFits(b, dc, text, r, flags, W, H, bw) ? DT_NOCLIP : 0));
}

void DrawCheckFocus(HWND window, CheckBlock& b)
{
    // Nothing to see on a hidden control.
    if (!IsWindowVisible(window))
        return;
    PaintNow(window, [&](HDC dc) {
        const unsigned style = Style(window);
        char text[kTextBuffer] = {};
        GetWindowTextA(window, text, kTextBuffer);
        RECT client;
        GetClientRect(window, &client);
        const int bw = DrawnWidth(PictureSize(StatePicture(b.data, State(window))), client.bottom);
        RECT r = Rect(CheckTextRect(style, client.right, client.bottom, bw, ScreenDpi));
        {
            DcScope scope(dc);
            scope.Select(b.data.font);
            DrawTextA(dc, text, -1, &r, DT_CALCRECT | DT_WORDBREAK | CheckCaptionAlign(style));
        }
        ShowFocusMark(window, dc, Rect(CheckFocusRect(style, client.right, bw, CheckBox{r.left, r.top, r.right, r.bottom},
                                                      ScreenDpi)));
    });
}

void PaintCheckToDC(HWND window, HDC dc, const RECT& rect)
{
    char text[kTextBuffer] = {};
    GetWindowTextA(window, text, kTextBuffer);
    const unsigned style = Style(window);
    // Which way the caller's y axis runs on the device.
    POINT axis[2] = {{0, 0}, {0, 1000}};
    LPtoDP(dc, axis, 2);
    const bool yUp = axis[1].y < axis[0].y;
    const CheckPrintLayout p =
        ComputeCheckPrintLayout(style, CheckBox{rect.left, rect.top, rect.right, rect.bottom}, yUp);
    const CheckBox& x = p.box;
    Rectangle(dc, x.left, x.top, x.right, x.bottom);
    if (GetWindowLongA(window, kStateWord) & CST_CHECKED) {
        DcScope scope(dc);
        scope.KeepPosition();
        MoveToEx(dc, x.left, x.top, nullptr);
        LineTo(dc, x.right, x.bottom);
        MoveToEx(dc, x.left, x.bottom, nullptr);
        LineTo(dc, x.right, x.top);
    }
    RECT caption = Rect(p.caption);
    DrawTextA(dc, text, -1, &caption, DT_WORDBREAK | CheckCaptionAlign(style));
}
