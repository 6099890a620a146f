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

// Whether the position in a mouse message's lParam lies in the client area.
// Both halves are taken unsigned, so a captured mouse left of or above the
// control counts as outside.
BOOL HitClient(HWND window, LPARAM lParam);

// Dotted black frame with SetPixel; right and bottom included, the corner
// (left, top) never set.
void DrawDottedFrame(HDC dc, const RECT& rect);

// The picture selected into pictureDc, drawn in the disabled look: thinned to
// every second pixel on light gray, darkened where the picture is dark.
void DrawGrayedPicture(HDC dc, int x, int y, int width, int height, HDC pictureDc);

// WM_SETTEXT of the buttons: the caption is the text up to its first comma,
// at most 256 characters, with '~' turned into a line feed.
LRESULT ControlSetText(HWND window, LPCSTR text);

// WM_GETTEXT of the buttons and GTEXT: a hidden control reports its first
// '&' as '$', so it offers no mnemonic.
LRESULT ControlGetText(HWND window, WPARAM wParam, LPARAM lParam);

// Loads a bitmap from the library, then the parent's module, then the
// control's own module. The caller owns the result.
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

// Locks a moveable local block for the length of a scope.
class LocalLockGuard {
public:
    explicit LocalLockGuard(HLOCAL block) : block_(block), data_(block ? LocalLock(block) : nullptr) {}
    ~LocalLockGuard() { if (data_) LocalUnlock(block_); }
    LocalLockGuard(const LocalLockGuard&) = delete;
    LocalLockGuard& operator=(const LocalLockGuard&) = delete;
    template <typename T> T* as() const { return static_cast<T*>(data_); }
    explicit operator bool() const { return data_ != nullptr; }
private:
    HLOCAL block_;
    void* data_;
};

#endif
