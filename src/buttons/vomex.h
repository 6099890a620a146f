// The graphic push button VOMEX: its per-window record and the drawing
// routines shared by the window procedure and the painting code.
#ifndef VOMEX_BUTTONS_VOMEX_H
#define VOMEX_BUTTONS_VOMEX_H

#include <windows.h>
#include <cstddef>

#include "core/arch.h"
#include "core/helpers.h"

// The record of a VOMEX button at the start of its local block (handle in
// window word 8). Applications may look at it, so its layout is fixed.
struct ButtonData {
    HBITMAP picture;   // owned; null when no picture was found
    HFONT font;        // not owned
    HPALETTE palette;  // owned; null when the picture has none
    LONG pictureX;     // layout: left edge of the picture
    LONG textX;        // layout: left edge of the caption; 0 = not computed yet
    LONG pictureTop;   // vertical scroll position of the picture
    DWORD textSize;    // layout: caption height << 16 | width
    char fieldName[20];  // zero-padded, not terminated when 20 characters long
};

static_assert(offsetof(ButtonData, picture) == 0, "ButtonData layout");
static_assert(offsetof(ButtonData, font) == ByArch(4, 8), "ButtonData layout");
static_assert(offsetof(ButtonData, palette) == ByArch(8, 16), "ButtonData layout");
static_assert(offsetof(ButtonData, pictureX) == ByArch(12, 24), "ButtonData layout");
static_assert(offsetof(ButtonData, textX) == ByArch(16, 28), "ButtonData layout");
static_assert(offsetof(ButtonData, pictureTop) == ByArch(20, 32), "ButtonData layout");
static_assert(offsetof(ButtonData, textSize) == ByArch(24, 36), "ButtonData layout");
static_assert(offsetof(ButtonData, fieldName) == ByArch(28, 40), "ButtonData layout");
static_assert(sizeof(ButtonData) == ByArch(48, 64), "ButtonData layout");

// The whole local block: the record, then what the painting keeps for
// itself behind it, out of the applications' view.
struct ButtonBlock {
    ButtonData data;
    HeldPicture held;  // the picture, made at the first painting
};

static_assert(offsetof(ButtonBlock, data) == 0, "the record opens the block");

constexpr size_t kFieldNameSize = sizeof(ButtonData::fieldName);

inline int CaptionWidth(const ButtonData& b) { return static_cast<int>(b.textSize & 0xFFFF); }
inline int CaptionHeight(const ButtonData& b) { return static_cast<int>(b.textSize >> 16); }

// Draws the whole button into dc, which it leaves as it found it, and
// computes the layout on first use; with other `changed` flags than
// kWholeLook, just after a change of those state flags, only what they
// alter over the image painted before. Returns RealizePalette's result when
// the picture was drawn with its palette, else 0.
int PaintButton(HWND window, ButtonBlock& b, HDC dc, UINT changed = kWholeLook);

// Draws the dotted focus mark round the caption, or removes it, by CST_FOCUS,
// through a window DC of its own.
void DrawButtonFocus(HWND window, ButtonBlock& b);

// The dotted focus mark drawn into dc (for a printed copy of the button).
void DrawFocusMark(HWND window, ButtonBlock& b, HDC dc);

// Deselects the picture from the button's memory DC and deletes the DC;
// done before the picture itself goes.
void ReleasePictureDc(ButtonBlock& b);

#endif
