// The date entry control GSHED: its control block and the painting that the
// window procedure calls.
#ifndef VOMEX_DATES_GSHED_H
#define VOMEX_DATES_GSHED_H

#include <windows.h>
#include <cstddef>

#include "core/arch.h"

#include "dates/monthpage.h"
#include "vomex32.h"

// Window words: the control block's handle (pointer-sized), and the focus
// flag that the painting reads.
constexpr int kGshedBlockWord = 0;
constexpr int kGshedFocusWord = GSHWL_FOCUS;

// The control block (moveable local memory). The field name's room grows
// with the creation text: the block is allocated with that many bytes more.
struct GshedData {
    HFONT font;         // ControlFont, or the last WM_SETFONT font; not owned
    HWND parent;        // from the creation data; gets the date notifications
    HWND monthBox;
    HWND yearBox;
    LONG boxesShown;    // 1 while the control is wide enough for its boxes
    LONG ctlId;         // the id at creation
    LONG charWidth;     // extent of "x" in the font
    LONG charHeight;
    LONG boxLeft;       // charWidth + 2: left edge of the month box and the grid margin
    LONG boxHeight;     // client height of the month box, as last measured
    LONG cellWidth;     // cell pitch of the last painting; 0 before it
    LONG cellHeight;
    DATEREC date;       // the selected date; its month and year are the page
    unsigned short marks[dates::kPageCells];
    char fieldName[1];  // NUL-terminated, up to 10 characters
};

static_assert(offsetof(GshedData, font) == 0, "GshedData layout");
static_assert(offsetof(GshedData, parent) == ByArch(4, 8), "GshedData layout");
static_assert(offsetof(GshedData, monthBox) == ByArch(8, 16), "GshedData layout");
static_assert(offsetof(GshedData, yearBox) == ByArch(12, 24), "GshedData layout");
static_assert(offsetof(GshedData, boxesShown) == ByArch(16, 32), "GshedData layout");
static_assert(offsetof(GshedData, ctlId) == ByArch(20, 36), "GshedData layout");
static_assert(offsetof(GshedData, charWidth) == ByArch(24, 40), "GshedData layout");
static_assert(offsetof(GshedData, charHeight) == ByArch(28, 44), "GshedData layout");
static_assert(offsetof(GshedData, boxLeft) == ByArch(32, 48), "GshedData layout");
static_assert(offsetof(GshedData, boxHeight) == ByArch(36, 52), "GshedData layout");
static_assert(offsetof(GshedData, cellWidth) == ByArch(40, 56), "GshedData layout");
static_assert(offsetof(GshedData, cellHeight) == ByArch(44, 60), "GshedData layout");
static_assert(offsetof(GshedData, date) == ByArch(48, 64), "GshedData layout");
static_assert(offsetof(GshedData, marks) == ByArch(52, 68), "GshedData layout");
static_assert(offsetof(GshedData, fieldName) == ByArch(136, 152), "GshedData layout");

// Draws the whole control into dc, which may be any device context, and
// leaves it as it was. Stores the cell size in the block and the selected
// day's mark. data may be null (no block): then only the outline is drawn.
void PaintGshed(HWND window, HDC dc, GshedData* data);

#endif
