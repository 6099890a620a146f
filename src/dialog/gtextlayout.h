// Where the parts of a GTEXT item go: the 3-D frame, the single-line text's
// reference point, the caption lines beside it and the group frame broken
// for its text. No window code, so it is tested natively. Lines, gaps and
// margins are those of 96 DPI, scaled to the dpi given: a line is then
// ScaleLength(1, dpi) pixels wide.
#ifndef VOMEX_DIALOG_GTEXTLAYOUT_H
#define VOMEX_DIALOG_GTEXTLAYOUT_H

#include "core/dpiscale.h"

// Rectangles as the platform's: right and bottom exclusive unless told.
struct GTextBox {
    int left, top, right, bottom;
};

struct GTextPoint {
    int x, y;
};

// The style bits the layout looks at (the same values as the GTS_ bits).
namespace gtext {
constexpr unsigned kCenter = 0x0001;
constexpr unsigned kRight = 0x0002;
constexpr unsigned kVCenter = 0x0004;
constexpr unsigned kSingleLine = 0x0020;
constexpr unsigned kRaised = 0x0040;
constexpr unsigned kFrame = 0x0400;
constexpr unsigned kCaptionFrame = 0x0800;
constexpr unsigned kTopLine = 0x1000;
constexpr unsigned kLeftLine = 0x2000;
constexpr unsigned kGroup = 0x4000;
// Passed to DrawText unchanged: DT_CENTER, DT_RIGHT, DT_VCENTER, DT_SINGLELINE.
constexpr unsigned kDrawTextBits = 0x0027;
}  // namespace gtext

// The 3-D frame of GTS_FRAME: the rectangle whose own coordinates (right
// and bottom included) carry the frame lines, and the interior left inside
// them. A control 3 pixels high (or wide) becomes a 2-pixel groove or ridge.
struct GTextFrame {
    GTextBox outline;   // right and bottom included
    GTextBox interior;  // right and bottom exclusive; may be empty
};
GTextFrame ComputeGTextFrame(const GTextBox& rect, int dpi = kBaseDpi);

// Single-line output: TA_RIGHT at r.right, TA_CENTER at the middle, or the
// left edge with the context's own alignment.
enum class GTextAlign { Left, Center, Right };
GTextAlign SingleLineAlign(unsigned style);
int SingleLineX(const GTextBox& r, GTextAlign align);
// Left and right edge (exclusive) of a text cx wide drawn at x.
GTextBox SingleLineTextSpan(int x, int cx, GTextAlign align);

// The two caption lines of a single-line caption frame, at half the text
// height below the top. Each runs from its from (drawn) to its to (not
// drawn, as LineTo) and keeps two clear pixels towards the text; a line
// with no room is not drawn (from >= to).
struct GTextCaptionLines {
    int y;
    int leftFrom, leftTo;
    int rightFrom, rightTo;
    bool HasLeft() const { return leftFrom < leftTo; }
    bool HasRight() const { return rightFrom < rightTo; }
};
// R: the item's rectangle; r: the working rectangle (inside a 3-D frame);
// textLeft, textRight: the text's span; cy: the text height.
GTextCaptionLines ComputeCaptionLines(const GTextBox& R, const GTextBox& r, int textLeft,
                                      int textRight, int cy, int dpi = kBaseDpi);

// Horizontal shift that moves the measured text rectangle of a group frame
// (measured from the working rectangle's left) over the drawn text.
int GroupTextShift(unsigned style, const GTextBox& R, const GTextBox& measured, int dpi = kBaseDpi);

// How far the text of a group frame stands in from the frame's sides.
int GroupTextInset(int dpi = kBaseDpi);

// The gap of a group frame without text: a text rectangle that closes it.
GTextBox ClosedGroupGap(const GTextBox& frame, int dpi = kBaseDpi);

// The etched group frame: six points for the dark line from 3 pixels left of
// the text round the left, bottom and right sides back to 3 pixels right of
// it, and the same moved one line up and left for the light line. The ends
// at the text never leave the frame, however wide the text. A line wider
// than a pixel is the line repeated down and right.
struct GTextGroupFrame {
    GTextPoint dark[6];
    GTextPoint light[6];
};
GTextGroupFrame ComputeGroupFrame(const GTextBox& text, const GTextBox& frame, int dpi = kBaseDpi);

#endif
