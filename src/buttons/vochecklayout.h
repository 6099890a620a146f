// Where the parts of a VOCHECK go: its picture, its caption, the focus mark
// round the caption, and the printable form drawn for BWM_PAINTDC. No
// window code, so it is tested natively. Gaps and margins are those of 96
// DPI, scaled to the dpi given; bw is the width the picture is drawn at.
#ifndef VOMEX_BUTTONS_VOCHECKLAYOUT_H
#define VOMEX_BUTTONS_VOCHECKLAYOUT_H

#include "core/dpiscale.h"

// Rectangles as the platform's (left, top, right, bottom).
struct CheckBox {
    int left, top, right, bottom;
};

namespace vocheck {
// The style bits the layout looks at (the same values as the VCS_ bits).
constexpr unsigned kLeftText = 0x0020;
constexpr unsigned kCenter = 0x0040;
// The caption's alignment, as the DrawText flags DT_LEFT, DT_CENTER, DT_RIGHT.
constexpr unsigned kAlignLeft = 0x0000;
constexpr unsigned kAlignCenter = 0x0001;
constexpr unsigned kAlignRight = 0x0002;
// The top of the picture and of the caption at 96 DPI.
constexpr int kTop = 2;
}  // namespace vocheck

// The top of the picture and of the caption.
int CheckTop(int dpi = kBaseDpi);

unsigned CheckCaptionAlign(unsigned style);

// Left edge of a picture bw wide in a client area W wide.
int CheckPictureX(unsigned style, int W, int bw, int dpi = kBaseDpi);

// The caption rectangle in a client area W x H beside a picture bw wide
// (0 without picture).
CheckBox CheckTextRect(unsigned style, int W, int H, int bw, int dpi = kBaseDpi);

// The focus mark round a caption whose measured extent (from the caption
// rectangle's left and top corner) is measured; right and bottom included,
// as the dotted frame draws them.
CheckBox CheckFocusRect(unsigned style, int W, int bw, const CheckBox& measured,
                        int dpi = kBaseDpi);

// The printable form in the caller's rectangle and logical units: a box 20
// units square 3 units inside the top and the left (right with
// VCS_LEFTTEXT) edge, and the caption's rectangle. yUp tells that the
// logical y axis points up the page (the metric mapping modes), so that
// "inside the top" means towards smaller y.
struct CheckPrintLayout {
    CheckBox box;      // in the order Rectangle takes it: left, top, right, bottom
    CheckBox caption;
};
CheckPrintLayout ComputeCheckPrintLayout(unsigned style, const CheckBox& rect, bool yUp);

#endif
