// Painting of the VOMEX push button: picture and caption laid out in thirds
// of the free width, a double outline (the outer one black on the default
// button), a 2-pixel bevel whose colours turn over while pressed, and the
// dotted focus mark round the caption. The interior is the class background;
// nothing here fills it, so state changes can paint over the old image.
#include "buttons/vomex.h"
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

int PictureWidth(const ButtonData& b, BITMAP* bm)
{
    return b.picture && GetObjectA(b.picture, sizeof *bm, bm) ? bm->bmWidth : 0;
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
    RECT r{bw, 2, W - 2, client.bottom - 2};
    DrawTextA(dc, text, -1, &r, kMeasureFlags);
    const int tw = r.right - r.left;
    const int th = r.bottom - r.top;
    const int spare = W - bw - tw - 10;
    b.pictureX = spare / 3 + 4;
    b.textX = (2 * spare) / 3 + bw + 4;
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
    SelectGuard font(dc, b.font);
    EnsureLayout(window, b, dc, text, PictureWidth(b, &bm));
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
    InflateRect(&r, 2, 2);
    return r;
}

void DrawFrameAndBevel(HDC dc, UINT state, int W, int H)
{
    {
        SelectGuard pen(dc, GetStockObject((state & CST_DEFAULT) ? BLACK_PEN : WHITE_PEN));
        FrameOutline(dc, 0, 0, W - 1, H - 1);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        FrameOutline(dc, 1, 1, W - 3, H - 3);
    }
    const bool pressed = (state & (CST_PUSHED | CST_TRACKING)) && !(state & CST_OUTSIDE);
    HBRUSH light = Stock(pressed ? GRAY_BRUSH : WHITE_BRUSH);
    HBRUSH dark = Stock(pressed ? LTGRAY_BRUSH : GRAY_BRUSH);
    Fill(dc, 2, 2, W - 4, 4, light);
    Fill(dc, 2, 2, 4, H - 4, light);
    Fill(dc, 3, H - 4, W - 2, H - 2, dark);
    Fill(dc, W - 4, 3, W - 2, H - 2, dark);
}

// The button's own memory DC with its picture selected, made once: selecting
// a picture into a fresh context costs more than the rest of a painting.
HDC PictureDc(ButtonBlock& b)
{
    if (b.pictureDc || !b.data.picture)
        return b.pictureDc;
    HDC memory = CreateCompatibleDC(nullptr);
    if (!memory)
        return nullptr;
    HGDIOBJ old = SelectObject(memory, b.data.picture);
    if (!old) {
        DeleteDC(memory);
        return nullptr;
    }
    b.pictureDc = memory;
    b.pictureDcBitmap = old;
    return memory;
}

int DrawPicture(HWND window, HDC dc, ButtonBlock& b, UINT state, bool pictureMode, int H, const BITMAP& bm)
{
    HDC memory = PictureDc(b);
    if (!memory)
        return 0;
    int x, y;
    if (pictureMode) {
        x = -GetScrollPos(window, SB_HORZ);
        y = -b.data.pictureTop;
    } else {
        x = b.data.pictureX;
        y = (H - bm.bmHeight) / 2;
    }
    if ((state & CST_DISABLED) && !pictureMode) {
        DrawGrayedPicture(dc, x, y, bm.bmWidth, bm.bmHeight, memory);
        return 0;
    }
    int realized = 0;
    HPALETTE oldPalette = nullptr;
    if (b.data.palette) {
        oldPalette = SelectPalette(dc, b.data.palette, TRUE);
        realized = static_cast<int>(RealizePalette(dc));
    }
    BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
    if (oldPalette)
        SelectPalette(dc, oldPalette, FALSE);
    return realized == static_cast<int>(GDI_ERROR) ? 0 : realized;
}

void DrawCaption(HDC dc, const char* text, RECT caption)
{
    const COLORREF oldBk = SetBkColor(dc, kFace);
    const UINT oldAlign = SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    DrawTextA(dc, text, -1, &caption, kCaptionFlags);
    SetTextAlign(dc, oldAlign);
    SetBkColor(dc, oldBk);
}

}  // namespace

int PaintButton(HWND window, ButtonBlock& block, HDC dc)
{
    ButtonData& b = block.data;
    const UINT state = static_cast<UINT>(GetWindowLongA(window, kStateWord));
    const bool pictureMode = (GetWindowLongA(window, GWL_STYLE) & VXS_PICTURE) != 0;

    RECT client;
    GetClientRect(window, &client);
    const int W = client.right, H = client.bottom;
    char text[kTextBuffer];
    GetWindowTextA(window, text, sizeof text);
    BITMAP bm{};
    const int bw = PictureWidth(b, &bm);

    SelectGuard font(dc, b.font);
    EnsureLayout(window, b, dc, text, bw);

    if (!pictureMode)
        DrawFrameAndBevel(dc, state, W, H);
    const int realized = bw ? DrawPicture(window, dc, block, state, pictureMode, H, bm) : 0;
    if (!pictureMode)
        DrawCaption(dc, text, CaptionRect(b, H));
    return realized;
}

void ReleasePictureDc(ButtonBlock& b)
{
    if (!b.pictureDc)
        return;
    SelectObject(b.pictureDc, b.pictureDcBitmap);
    DeleteDC(b.pictureDc);
    b.pictureDc = nullptr;
    b.pictureDcBitmap = nullptr;
}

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
    HDC dc = GetDC(window);
    if (!dc)
        return;
    ButtonData& b = block.data;
    // A new picture or caption drops the layout, and the background is
    // erased (drawing this mark) before the next painting measures again.
    EnsureLayout(window, b, dc);
    RECT r = FocusRect(window, b);
    if (GetWindowLongA(window, kStateWord) & CST_FOCUS) {
        DrawDottedFrame(dc, r);
    } else {
        // The dotted frame includes its right and bottom edges.
        ++r.right;
        ++r.bottom;
        FillRect(dc, &r, Stock(LTGRAY_BRUSH));
        InvalidateRect(window, &r, TRUE);
        UpdateWindow(window);
    }
    ReleaseDC(window, dc);
}
