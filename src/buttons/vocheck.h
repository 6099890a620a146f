// The check box and radio button VOCHECK: its local block, the creation
// parameter of its tab mode, and the painting shared by the window
// procedure and the painting code.
#ifndef VOMEX_BUTTONS_VOCHECK_H
#define VOMEX_BUTTONS_VOCHECK_H

#include <windows.h>
#include <cstddef>

#include "core/arch.h"
#include "core/helpers.h"

// The creation parameter (lpParam of CreateWindowEx) of a VOCHECK with
// VCS_TAB: the window that receives GSM_TABCLICKED, and the bitmap shown in
// every state (a resource name or MAKEINTRESOURCE identifier, looked up in
// the library, the parent's module and the control's own module).
struct TabCreateParams {
    HWND owner;
    LPCSTR pictureName;
};
static_assert(offsetof(TabCreateParams, owner) == 0, "TabCreateParams layout");
static_assert(offsetof(TabCreateParams, pictureName) == ByArch(4, 8), "TabCreateParams layout");
static_assert(sizeof(TabCreateParams) == ByArch(8, 16), "TabCreateParams layout");

// Index of the state pictures.
constexpr int kUnchecked = 0;
constexpr int kUncheckedPressed = 1;
constexpr int kChecked = 2;
constexpr int kCheckedPressed = 3;

// The local block of a VOCHECK (handle in window word 8). Applications may
// look at it, so its layout is fixed.
struct CheckData {
    HBITMAP pictures[4];  // owned; null where none was found; one handle four times in tab mode
    HFONT font;           // not owned
    char fieldName[21];   // at most 19 characters and a terminating zero
    HWND owner;           // tab mode: receives GSM_TABCLICKED; otherwise 0
};
static_assert(offsetof(CheckData, pictures) == 0, "CheckData layout");
static_assert(offsetof(CheckData, font) == ByArch(16, 32), "CheckData layout");
static_assert(offsetof(CheckData, fieldName) == ByArch(20, 40), "CheckData layout");
static_assert(offsetof(CheckData, owner) == ByArch(44, 64), "CheckData layout");
static_assert(sizeof(CheckData) == ByArch(48, 72), "CheckData layout");

constexpr size_t kCheckFieldNameLength = 19;

// The block as allocated: the documented record, then what the control
// keeps for itself behind it.
struct CheckBlock {
    CheckData data;
    // A memory DC per picture with the picture selected, made the first time
    // that picture is shown, so that a change of state selects nothing;
    // released before the pictures are deleted. A picture held in several
    // fields (tab mode) has its DC at the first of them.
    HeldPicture held[4];
    // Whether the caption fits its rectangle, as measured on the screen for
    // this client size and picture width; captionWidth 0: not measured.
    // A new text or font drops it.
    int captionWidth, captionHeight, captionPictureWidth;
    bool captionFits;
};
static_assert(offsetof(CheckBlock, data) == 0, "CheckBlock begins with CheckData");

// The picture of the state word: pressed while CST_PUSHED or CST_TRACKING.
HBITMAP StatePicture(const CheckData& d, UINT state);

// Draws picture and caption into dc; leaves dc as it found it. With other
// `changed` flags than kWholeLook, just after a change of those state
// flags, only what they alter over the image painted before.
void PaintCheck(HWND window, CheckBlock& b, HDC dc, UINT changed = kWholeLook);

// Draws the dotted focus mark round the caption, or removes it, by CST_FOCUS.
void DrawCheckFocus(HWND window, CheckBlock& b);

// The printable form for BWM_PAINTDC, in the caller's units and mapping mode.
void PaintCheckToDC(HWND window, HDC dc, const RECT& rect);

// Deselects the pictures from their memory DCs and deletes the DCs.
void ReleasePictureDc(CheckBlock& b);

#endif
