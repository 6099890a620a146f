// Looking into a VOCHECK from outside: its state word, its local block
// (whose layout applications may rely on) and the pictures it shows.
#ifndef VOMEX_TESTS_VOCHECKPROBE_H
#define VOMEX_TESTS_VOCHECKPROBE_H

#include <windows.h>

#include <cstddef>
#include <vector>

#include "core/arch.h"
#include "support/colours.h"
#include "support/testbed.h"
#include "vomex32.h"

namespace checkprobe {

// The documented layout of a VOCHECK's local block.
struct CheckBlock {
    HBITMAP pictures[4];
    HFONT font;
    char fieldName[21];
    HWND owner;
};
static_assert(offsetof(CheckBlock, font) == ByArch(16, 32) && offsetof(CheckBlock, fieldName) == ByArch(20, 40) &&
                  offsetof(CheckBlock, owner) == ByArch(44, 64) && sizeof(CheckBlock) == ByArch(48, 72),
              "block layout");

// The creation parameter of a tab.
struct TabParams {
    HWND owner;
    LPCSTR pictureName;
};

// A page tab (VCS_TAB is added) as a switcher makes one: with its owner
// and picture name, or with no creation parameter when it has neither.
inline HWND MakeTab(HWND parent, HWND owner, LPCSTR picture, DWORD style, int id = -1)
{
    TabParams params{owner, picture};
    HWND w = CreateWindowExA(WS_EX_NOPARENTNOTIFY, VOMEX_CLASS_CHECK, "Seite", WS_CHILD | WS_VISIBLE | VCS_TAB | style,
                             10, 10, 120, 24, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleA(nullptr), owner || picture ? &params : nullptr);
    if (w)
        UpdateWindow(w);
    return w;
}

inline CheckBlock ReadBlock(HWND check)
{
    CheckBlock b{};
    HLOCAL h = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(check, 8));
    if (void* p = h ? LocalLock(h) : nullptr) {
        b = *static_cast<CheckBlock*>(p);
        LocalUnlock(h);
    }
    return b;
}

inline UINT State(HWND check) { return static_cast<UINT>(GetWindowLongA(check, 4)); }

using testbed::kBlack;
using testbed::kGray;
using testbed::kLight;
using testbed::kWhite;

inline UINT FieldNameMessage() { return RegisterWindowMessageA(BWMSTR_GETFIELDNAME); }
inline UINT FocusNotifyMessage() { return RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY); }
inline UINT PaintDcMessage() { return RegisterWindowMessageA(BWMSTR_PAINTDC); }

inline LPARAM Point(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

// The pixels of a w x h area of a capture, row by row.
inline std::vector<COLORREF> Area(const testbed::Capture& c, int x, int y, int w, int h)
{
    std::vector<COLORREF> out;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            out.push_back(c.At(x + i, y + j));
    return out;
}

// A library bitmap's pixels, row by row.
inline std::vector<COLORREF> LibraryPicture(WORD id)
{
    HBITMAP b = LoadBitmapA(GetModuleHandleA("vomex32.dll"), MAKEINTRESOURCEA(id));
    std::vector<COLORREF> out = testbed::PixelsOf(b);
    if (b)
        DeleteObject(b);
    return out;
}

}  // namespace checkprobe

#endif
