// The status bar and status field windows and the exported interface that
// builds them: shared declarations of the status units.
#ifndef VOMEX_STATUS_VOSTSB_H
#define VOMEX_STATUS_VOSTSB_H

#include <windows.h>

// Window words of a status field.
constexpr int kFieldBaseWord = 0;     // base width in pixels
constexpr int kFieldMaximumWord = 4;  // maximum width; 0 = none
constexpr int kFieldWidthWord = 8;    // width given by the last layout
constexpr int kFieldExtraBytes = 12;
static_assert(kFieldWidthWord + 4 == kFieldExtraBytes, "three 32-bit words");

// A field's text is read and compared up to this many characters.
constexpr int kFieldTextLimit = 119;

// Paint routines: draw into any device context and leave it as found.
void PaintStatusBar(HWND bar, HDC dc);
void PaintStatusField(HWND field, HDC dc);

// The wParam of the last command or focus notification whose help text the
// automatic status bar loaded; shared by all dialogs of the process.
extern DWORD LastInfoId;

// Where the automatic status bar's clock reads the time (coordinated
// universal time). Tests put a fixed time here; null restores the system
// clock.
using StatusClock = void (*)(SYSTEMTIME* now);
void SetStatusClock(StatusClock clock);

#endif
