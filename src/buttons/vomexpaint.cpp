// Painting of the VOMEX push button: picture and caption laid out in thirds
// of the free width, a double outline (the outer one black on the default
// button), a 2-pixel bevel whose colours turn over while pressed, and the
// dotted focus mark round the caption. The interior is the class background;
// nothing here fills it, so state changes can paint over the old image.
#include "buttons/vomex.h"
#include "core/helpers.h"
#include "core/library.h"

namespace {

constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_NOCLIP | DT_WORDBREAK;
constexpr UINT kCaptionFlags = DT_NOCLIP | DT_WORDBREAK;

HBRUSH Stock(int brush) { return static_cast<HBRUSH>(GetStockObject(brush)); }

void Fill(HDC dc, int left, int top, int right, int bottom, HBRUSH brush)
{
    RECT r{left, top, right, bottom};
    FillRect(dc, &r, brush);
}

// The picture is centred in the first third and the caption in the second;
// the spare width is shared out left, between and right.
void ComputeLayout(HDC dc, ButtonData& b, const char* text, int W, int H, int bw)
{
    RECT r{bw, 2, W - 2, H - 2};
    DrawTextA(dc, text, -1, &r, kMeasureFlags);
    const int tw = r.right - r.left;
    const int th = r.bottom - r.top;
    const int spare = W - bw - tw - 10;
    b.pictureX = spare / 3 + 4;
    b.textX = (2 * spare) / 3 + bw + 4;
    b.textSize = (static_cast<DWORD>(th) << 16) | (static_cast<DWORD>(tw) & 0xFFFF);
}

// Caption rectangle of the layout, vertically centred.
RECT CaptionRect(const ButtonData& b, int H)
{
    const int halfHeight = static_cast<int>((b.textSize >> 16) >> 1);
    return RECT{b.textX, H / 2 - halfHeight, b.textX + CaptionWidth(b), H / 2 + halfHeight};
}

void DrawFrameAndBevel(HDC dc, UINT state, int W, int H)
{
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject((state & CST_DEFAULT) ? BLACK_PEN : WHITE_PEN));
    FrameOutline(dc, 0, 0, W - 1, H - 1);
    SelectObject(dc, GetStockObject(BLACK_PEN));
    FrameOutline(dc, 1, 1, W - 3, H - 3);
    SelectObject(dc, oldPen);

    const bool pressed = (state & (CST_PUSHED | CST_TRACKING)) && !(state & CST_OUTSIDE);
    HBRUSH light = Stock(pressed ? GRAY_BRUSH : WHITE_BRUSH);
    HBRUSH dark = Stock(pressed ? LTGRAY_BRUSH : GRAY_BRUSH);
    Fill(dc, 2, 2, W - 4, 4, light);
    Fill(dc, 2, 2, 4, H - 4, light);
    Fill(dc, 3, H - 4, W - 2, H - 2, dark);
    Fill(dc, W - 4, 3, W - 2, H - 2, dark);
}

int DrawPicture(HWND window, HDC dc, const ButtonData& b, UINT state, bool pictureMode, int H,
                const BITMAP& bm)
{
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return 0;
    int realized = 0;
    {
        SelectGuard picture(memory, b.picture);
        int x, y;
        if (pictureMode) {
            x = -GetScrollPos(window, SB_HORZ);
            y = -b.pictureTop;
        } else {
            x = b.pictureX;
            y = (H - bm.bmHeight) / 2;
        }
        if ((state & CST_DISABLED) && !pictureMode) {
            DrawGrayedPicture(dc, x, y, bm.bmWidth, bm.bmHeight, memory);
        } else {
            HPALETTE oldPalette = nullptr;
            if (b.palette) {
                oldPalette = SelectPalette(dc, b.palette, TRUE);
                realized = static_cast<int>(RealizePalette(dc));
            }
            BitBlt(dc, x, y, bm.bmWidth, bm.bmHeight, memory, 0, 0, SRCCOPY);
            if (b.palette && oldPalette)
                SelectPalette(dc, oldPalette, FALSE);
        }
    }
    DeleteDC(memory);
    return realized;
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

void FrameOutline(HDC dc, int x, int y, int w, int h)
{
    const POINT points[5] = {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}};
    Polyline(dc, points, 5);
}

int PaintButton(HWND window, HDC dc)
{
    LocalLockGuard lock(reinterpret_cast<HLOCAL>(GetWindowLongA(window, kBlockWord)));
    if (!lock)
        return 0;
    ButtonData& b = *lock.as<ButtonData>();
    const UINT state = static_cast<UINT>(GetWindowLongA(window, kStateWord));
    const bool pictureMode = (GetWindowLongA(window, GWL_STYLE) & VXS_PICTURE) != 0;

    RECT client;
    GetClientRect(window, &client);
    const int W = client.right, H = client.bottom;
    char text[255];
    GetWindowTextA(window, text, sizeof text);
    BITMAP bm{};
    const bool havePicture = b.picture && GetObjectA(b.picture, sizeof bm, &bm) != 0;
    const int bw = havePicture ? bm.bmWidth : 0;

    SelectGuard font(dc, b.font);
    if (b.textX == 0 || b.textSize == 0)
        ComputeLayout(dc, b, text, W, H, bw);

    if (!pictureMode)
        DrawFrameAndBevel(dc, state, W, H);
    const int realized = havePicture ? DrawPicture(window, dc, b, state, pictureMode, H, bm) : 0;
    if (!pictureMode)
        DrawCaption(dc, text, CaptionRect(b, H));
    return realized;
}

void DrawButtonFocus(HWND window)
{
    // Nothing to see on a hidden button, and its text would be measured
    // with its mnemonic hidden.
    if (!IsWindowVisible(window))
        return;
    HDC dc = GetDC(window);
    {
        LocalLockGuard lock(reinterpret_cast<HLOCAL>(GetWindowLongA(window, kBlockWord)));
        if (lock && dc) {
            ButtonData& b = *lock.as<ButtonData>();
            RECT client;
            GetClientRect(window, &client);
            // A new picture drops the layout, and the background is erased
            // (drawing this mark) before the next painting measures again.
            if (b.textX == 0 || b.textSize == 0) {
                char text[255];
                GetWindowTextA(window, text, sizeof text);
                BITMAP bm{};
                const int bw = b.picture && GetObjectA(b.picture, sizeof bm, &bm) ? bm.bmWidth : 0;
                SelectGuard font(dc, b.font);
                ComputeLayout(dc, b, text, client.right, client.bottom, bw);
            }
            RECT r = CaptionRect(b, client.bottom);
            InflateRect(&r, 2, 2);
            if (GetWindowLongA(window, kStateWord) & CST_FOCUS) {
                DrawDottedFrame(dc, r);
            } else {
                // The dotted frame includes its right and bottom edges.
                ++r.right;
                ++r.bottom;
                FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
                InvalidateRect(window, &r, TRUE);
                UpdateWindow(window);
            }
        }
    }
    if (dc)
        ReleaseDC(window, dc);
}
