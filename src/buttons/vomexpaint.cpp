// Painting of the VOMEX push button: picture and caption laid out in thirds
// of the free width, a double outline (the outer one black on the default
// button), a 2-pixel bevel whose colours turn over while pressed, and the
// dotted focus mark round the caption. The interior is the class background;
// nothing here fills it, so state changes can paint over the old image.
#include "buttons/vomex.h"
#include "core/dcscope.h"
#include "core/draw3d.h"
#include "core/helpers.h"
#include "core/library.h"

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_NOCLIP | DT_WORDBREAK;
constexpr UINT kCaptionFlags = DT_NOCLIP | DT_WORDBREAK;
constexpr int kTextBuffer = 255;

HBRUSH Stock(int brush) { return static_cast<HBRUSH>(GetStockObject(brush)); }

void Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush)
{
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, brush);
}

bool PictureMode(HWND window) { return (GetWindowLongA(window, GWL_STYLE) & VXS_PICTURE) != 0; }

// How far the two outlines and the bevel reach in from each edge: 4 pixels
// at 96 DPI.
int FrameDepth() { return 2 * Scaled(1) + Scaled(2); }

// The room inside outlines and bevel, where the picture belongs.
RECT Interior(int W, int H)
{
    const int d = FrameDepth();
    return RECT{d, d, W - d, H - d};
}

// The whole factor the picture is drawn at: the screen's, or the largest
// smaller one at which it fits inside outlines and bevel (so a picture
// supplied in the larger size, or a button too small for the enlarged one,
// gets it 1:1, as a platform's button picks the image size that fits). The
// viewer of VXS_PICTURE shows it 1:1.
int PictureFactorOf(HWND window, const BITMAP& bm)
{
    if (PictureMode(window))
        return 1;
    RECT client;
    GetClientRect(window, &client);
    const RECT in = Interior(client.right, client.bottom);
    const int tall = FittingFactor(PictureScale(), bm.bmHeight, in.bottom - in.top);
    return FittingFactor(tall, bm.bmWidth, in.right - in.left);
}

// The width the picture is drawn at; bm receives its own size.
int PictureWidth(HWND window, const ButtonData& b, BITMAP* bm)
{
    if (!b.picture || !GetObjectA(b.picture, sizeof *bm, bm))
        return 0;
    return bm->bmWidth * PictureFactorOf(window, *bm);
}

// The picture is centred in the first third and the caption in the second;
// the spare width is shared out left, between and right. Measured with the
// font selected in dc, once until a new picture or caption drops it.
void EnsureLayout(HWND window, ButtonData& b, HDC dc, const char* text, int bw)
{
    if (b.textX != 0 && b.textSize != 0)
        return;
    RECT client;
    GetClientRect(window, &client);
    const int W = client.right;
    RECT r{bw, Scaled(2), W - Scaled(2), client.bottom - Scaled(2)};
    DrawTextA(dc, text, -1, &r, kMeasureFlags);
    const int tw = r.right - r.left;
    const int th = r.bottom - r.top;
    const int spare = W - bw - tw - Scaled(10);
    b.pictureX = spare / 3 + Scaled(4);
    b.textX = (2 * spare) / 3 + bw + Scaled(4);
    b.textSize = (static_cast<DWORD>(th) << 16) | (static_cast<DWORD>(tw) & 0xFFFF);
}

// For the focus mark, which may come before the painting has measured.
void EnsureLayout(HWND window, ButtonData& b, HDC dc)
{
    if (b.textX != 0 && b.textSize != 0)
        return;
    char text[kTextBuffer];
    GetWindowTextA(window, text, sizeof text);
    BITMAP bm{};
    DcScope scope(dc);
    scope.Select(b.font);
    EnsureLayout(window, b, dc, text, PictureWidth(window, b, &bm));
}

// Caption rectangle of the layout, vertically centred.
RECT CaptionRect(const ButtonData& b, int H)
{
    const int halfHeight = static_cast<int>((b.textSize >> 16) >> 1);
    return RECT{b.textX, H / 2 - halfHeight, b.textX + CaptionWidth(b), H / 2 + halfHeight};
}

// The caption rectangle grown by 2 pixels on every side.
RECT FocusRect(HWND window, const ButtonData& b)
{
    RECT client;
    GetClientRect(window, &client);
    RECT r = CaptionRect(b, client.bottom);
    InflateRect(&r, Scaled(2), Scaled(2));
    return r;
}

// Lines are l pixels wide: 1 at 96 DPI. The outer one is black on the
// default button.
void DrawOutlines(HDC dc, UINT state, int W, int H)
{
    const int l = Scaled(1);
    FillFrame(dc, RECT{0, 0, W, H}, l, Stock((state & CST_DEFAULT) ? BLACK_BRUSH : WHITE_BRUSH));
    FillFrame(dc, RECT{l, l, W - l, H - l}, l, Stock(BLACK_BRUSH));
}

// The bevel b pixels wide (2 at 96 DPI) inside both outlines.
void DrawBevel(HDC dc, UINT state, int W, int H)
{
    const int l = Scaled(1), b = Scaled(2), a = 2 * l;
    const bool pressed = (state & (CST_PUSHED | CST_TRACKING)) && !(state & CST_OUTSIDE);
    HBRUSH light = Stock(pressed ? GRAY_BRUSH : WHITE_BRUSH);
    HBRUSH dark = Stock(pressed ? LTGRAY_BRUSH : GRAY_BRUSH);
    Fill(dc, a, a, W - a - b, a + b, light);
    Fill(dc, a, a, a + b, H - a - b, light);
    Fill(dc, a + l, H - a - b, W - a, H - a, dark);
    Fill(dc, W - a - b, a + l, W - a, H - a, dark);
}

// What of the button a change of state flags alters. Where the parts stand
// apart (PartsOverlap) and none of their positions depends on the state,
// drawing only these over the last image gives what a whole painting gives: pressing turns the
// bevel, the default frame is the outer outline, and disabling grays the
// picture. Anything else, the viewer, and a button whose layout was not
// measured yet (never painted) are painted whole.
struct ButtonParts {
    bool outlines, bevel, picture, caption;
};

constexpr UINT kPressFlags = CST_PUSHED | CST_TRACKING | CST_OUTSIDE;

ButtonParts PartsToPaint(UINT changed, bool pictureMode, bool measured)
{
    // The focus alters nothing here: its mark is drawn, or taken away, after.
    if (changed == kWholeLook || pictureMode || !measured ||
        (changed & ~(kPressFlags | CST_DEFAULT | CST_DISABLED | CST_FOCUS)))
        return {true, true, true, true};
    return {(changed & CST_DEFAULT) != 0, (changed & kPressFlags) != 0, (changed & CST_DISABLED) != 0, false};
}

int DrawPicture(HWND window, HDC dc, ButtonBlock& b, UINT state, bool pictureMode, int W, int H,
                const BITMAP& bm)
{
    HDC memory = HoldPicture(b.held, b.data.picture);
    if (!memory)
        return 0;
    const int factor = PictureFactorOf(window, bm);
    int x, y;
    if (pictureMode) {
        x = -GetScrollPos(window, SB_HORZ);
        y = -b.data.pictureTop;
    } else {
        x = b.data.pictureX;
        y = (H - bm.bmHeight * factor) / 2;
    }
    DcScope scope(dc);
    // Above 96 DPI the picture is clipped to the interior, so that outlines
    // and bevel stay whole whatever its size. At 96 DPI a picture taller
    // than the interior covers the bevel's inner rows, as it always did.
    if (!pictureMode && ScreenDpi > kBaseDpi)
        scope.IntersectClip(Interior(W, H));
    if ((state & CST_DISABLED) && !pictureMode) {
        DrawGrayedPicture(dc, x, y, bm.bmWidth, bm.bmHeight, memory, factor);
        return 0;
    }
    int realized = 0;
    if (b.data.palette)
        realized = static_cast<int>(scope.RealizePaletteOf(b.data.palette, TRUE));
    DrawScaledPicture(dc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, factor);
    return realized == static_cast<int>(GDI_ERROR) ? 0 : realized;
}

bool Inside(const RECT& r, const RECT& in)
{
    return r.left >= in.left && r.top >= in.top && r.right <= in.right && r.bottom <= in.bottom;
}

// How the parts lie. At 96 DPI a picture taller or wider than the interior
// covers the bevel's inner rows (above it the picture is clipped to the
// interior): after the frame alone it is drawn again, as a whole painting
// draws it. A caption that reaches over the frame (two lines in a low
// button, one wider than the button) or meets the picture needs a whole
// painting, which draws it last.
enum class Overlap { None, PictureOverFrame, Caption };

Overlap PartsOverlap(HWND window, const ButtonData& b, int W, int H)
{
    const RECT in = Interior(W, H);
    const RECT caption = CaptionRect(b, H);
    if (!Inside(caption, in))
        return Overlap::Caption;
    BITMAP bm{};
    const int bw = PictureWidth(window, b, &bm);
    if (!bw)
        return Overlap::None;
    const int bh = bm.bmHeight * PictureFactorOf(window, bm);
    const int y = (H - bh) / 2;
    RECT picture{b.pictureX, y, b.pictureX + bw, y + bh};
    const bool overFrame = ScreenDpi <= kBaseDpi && !Inside(picture, in);
    if (ScreenDpi > kBaseDpi)
        IntersectRect(&picture, &picture, &in);
    RECT meet;
    if (IntersectRect(&meet, &picture, &caption))
        return Overlap::Caption;
    return overFrame ? Overlap::PictureOverFrame : Overlap::None;
}

void DrawCaption(HDC dc, const char* text, RECT caption)
{
    DcScope scope(dc);
    scope.BackColour(kFace);
    scope.TextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    DrawTextA(dc, text, -1, &caption, kCaptionFlags);
}

}  // namespace

int PaintButton(HWND window, ButtonBlock& block, HDC dc, UINT changed)
{
    ButtonData& b = block.data;
    const UINT state = static_cast<UINT>(GetWindowLongA(window, kStateWord));
    const bool pictureMode = PictureMode(window);
    RECT client;
    GetClientRect(window, &client);
    const int W = client.right, H = client.bottom;
    ButtonParts parts = PartsToPaint(changed, pictureMode, b.textX != 0 && b.textSize != 0);
    if (!parts.caption) {
        const Overlap overlap = PartsOverlap(window, b, W, H);
        if (overlap == Overlap::Caption)
            parts = PartsToPaint(kWholeLook, pictureMode, true);
        else if (overlap == Overlap::PictureOverFrame)
            parts.picture = true;
    }
    if (!parts.picture && !parts.caption) {
        // Frame and bevel need neither text nor font nor picture.
        if (parts.outlines)
            DrawOutlines(dc, state, W, H);
        if (parts.bevel)
            DrawBevel(dc, state, W, H);
        return 0;
    }
    char text[kTextBuffer];
    GetWindowTextA(window, text, sizeof text);
    BITMAP bm{};
    const int bw = PictureWidth(window, b, &bm);

    DcScope scope(dc);
    scope.Select(b.font);
    EnsureLayout(window, b, dc, text, bw);

    if (!pictureMode) {
        if (parts.outlines)
            DrawOutlines(dc, state, W, H);
        if (parts.bevel)
            DrawBevel(dc, state, W, H);
    }
    const int realized = bw && parts.picture ? DrawPicture(window, dc, block, state, pictureMode, W, H, bm) : 0;
    if (!pictureMode && parts.caption)
        DrawCaption(dc, text, CaptionRect(b, H));
    return realized;
}

void ReleasePictureDc(ButtonBlock& b) { LetGoPicture(b.held); }

void DrawFocusMark(HWND window, ButtonBlock& block, HDC dc)
{
    EnsureLayout(window, block.data, dc);
    DrawDottedFrame(dc, FocusRect(window, block.data));
}

void DrawButtonFocus(HWND window, ButtonBlock& block)
{
    // Nothing to see on a hidden button, and its text would be measured
    // with its mnemonic hidden.
    if (!IsWindowVisible(window))
        return;
    PaintNow(window, [&](HDC dc) {
        // A new picture or caption drops the layout, and the background is
        // erased (drawing this mark) before the next painting measures again.
        EnsureLayout(window, block.data, dc);
        ShowFocusMark(window, dc, FocusRect(window, block.data));
    });
}
