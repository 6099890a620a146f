// Routines and conventions shared by the library's controls: the state word
// of the two button classes, hit testing, the dotted focus frame, the grayed
// picture of a disabled control, caption and field name texts, the bitmap
// lookup order and the registered-message protocol.
#ifndef VOMEX_CORE_HELPERS_H
#define VOMEX_CORE_HELPERS_H

#include <windows.h>
#include <cstddef>

// Window word of VOMEX and VOCHECK holding the CST_ flags.
constexpr int kStateWord = 4;
// Window word of VOMEX and VOCHECK holding the handle of their local block.
constexpr int kBlockWord = 8;

// Sets (set != 0) or clears flags in the state word. FALSE, and nothing
// written, when the word would not change; callers repaint only on TRUE.
BOOL ChangeState(HWND window, UINT flags, BOOL set);

// The `changed` flags of a button painting that paints the whole control;
// any other value names the state flags that just changed.
constexpr UINT kWholeLook = ~0u;

// Whether the position in a mouse message's lParam lies in the client area.
// Both halves are taken unsigned, so a captured mouse left of or above the
// control counts as outside.
BOOL HitClient(HWND window, LPARAM lParam);

// Dotted black frame with SetPixel; right and bottom included, the corner
// (left, top) never set.
void DrawDottedFrame(HDC dc, const RECT& rect);

// The focus mark of a button at rect by CST_FOCUS: the dotted frame, or
// taken away at once (the frame's cells filled with the light gray of the
// class background, and what the mark covered repainted), as every other
// change of the state word shows at once.
void ShowFocusMark(HWND window, HDC dc, RECT rect);

// A picture kept selected in a memory DC of its own, made the first time
// it is drawn: selecting a bitmap into a context costs more than the rest
// of a painting.
struct HeldPicture {
    HDC dc;            // null until made
    HGDIOBJ original;  // the bitmap the context came with
};

// The held picture's DC, made for picture when there is none yet
// (compatible with the screen, where the pictures are loaded for); null
// when it cannot be had.
HDC HoldPicture(HeldPicture& held, HBITMAP picture);

// Gives the picture back to its bitmap and deletes the DC; before the
// picture itself is deleted.
void LetGoPicture(HeldPicture& held);

// The picture selected into pictureDc, drawn in the disabled look: thinned to
// every second pixel on light gray, darkened where the picture is dark.
// With a factor above 1 the look is made at the picture's own size and then
// enlarged as DrawScaledPicture does.
void DrawGrayedPicture(HDC dc, int x, int y, int width, int height, HDC pictureDc, int factor = 1);

// Copies width x height pixels from (sx, sy) of the picture selected into
// pictureDc to (x, y) of dc with the raster operation, each pixel as a
// factor x factor square (nearest neighbour, so pixel art stays crisp); the
// copy covers width * factor x height * factor. Factor 1 is a plain BitBlt.
BOOL DrawScaledPicture(HDC dc, int x, int y, int width, int height, HDC pictureDc, int sx, int sy,
                       int factor, DWORD rop = SRCCOPY);

// WM_SETTEXT of the buttons: the caption is the text up to its first comma,
// at most 256 characters, with '~' turned into a line feed.
LRESULT ControlSetText(HWND window, LPCSTR text);

// WM_GETTEXT of the buttons and GTEXT: a hidden control reports its first
// '&' as '$', so it offers no mnemonic.
LRESULT ControlGetText(HWND window, WPARAM wParam, LPARAM lParam);

// The modules searched for a control's pictures, in order: the library, the
// parent window's module, the control's own module. Missing modules (no
// parent, a window without a module handle) are left out. Returns how many
// of the three entries are filled.
constexpr int kPictureModuleCount = 3;
int PictureModules(HWND window, HINSTANCE (&modules)[kPictureModuleCount]);

// Loads a bitmap from the first of the picture modules that holds it. The
// caller owns the result.
HBITMAP LoadControlBitmap(HWND window, LPCSTR name);

// Module of the process's executable.
HINSTANCE ProcessModule();

// Always 0.
LONG NullQuery(HWND window);

// Sends BWM_FOCUSNOTIFY to the parent for WM_SETFOCUS or WM_KILLFOCUS.
void SendFocusNotify(HWND control, UINT focusMessage);

// The answer to BWM_GETFIELDNAME: copies at most size - 2 characters of the
// field (which holds up to capacity characters, not necessarily terminated)
// into buffer, terminates the copy and sets buffer[size - 1] to 0.
// Does nothing when size is 0 or buffer is null.
void CopyFieldName(char* buffer, WPARAM size, const char* field, size_t capacity);

// WM_COMMAND to the control's parent: the control's identifier in the low
// word of wParam, code in the high word, value (or the control) in lParam.
void NotifyParent(HWND control, WORD code, LPARAM value);
inline void NotifyParent(HWND control, WORD code) { NotifyParent(control, code, reinterpret_cast<LPARAM>(control)); }

// Repaints at once, outside WM_PAINT, through a device context of the
// window: calls paint(dc). Nothing happens when no device context is had.
template <typename F>
void PaintNow(HWND window, F&& paint)
{
    HDC dc = GetDC(window);
    if (!dc)
        return;
    paint(dc);
    ReleaseDC(window, dc);
}

// The answer to BWM_GETFIELDNAME (size in wParam, buffer in lParam): copies
// the field as CopyFieldName does and returns result, the class's answer.
// With size 0, a null buffer or a null field (the block could not be
// locked) the message gets the default processing instead.
LRESULT AnswerFieldName(HWND window, WPARAM size, LPARAM buffer, const char* field,
                        size_t capacity, LRESULT result);

#endif
