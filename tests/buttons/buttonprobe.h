// Looking into a VOMEX button from outside: its window words, its local
// block (whose layout applications may rely on) and the colours it paints.
#ifndef VOMEX_TESTS_BUTTONPROBE_H
#define VOMEX_TESTS_BUTTONPROBE_H

#include <windows.h>

#include <cstddef>
#include <string>

#include "core/arch.h"
#include "vomex32.h"

namespace probe {

// The documented layout of a VOMEX button's local block.
struct ButtonBlock {
    HBITMAP picture;
    HFONT font;
    HPALETTE palette;
    LONG pictureX;
    LONG textX;
    LONG pictureTop;
    DWORD textSize;
    char fieldName[20];
};
static_assert(offsetof(ButtonBlock, fieldName) == ByArch(28, 40) && sizeof(ButtonBlock) == ByArch(48, 64),
              "block layout");

inline ButtonBlock ReadBlock(HWND button)
{
    ButtonBlock b{};
    HLOCAL h = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(button, 8));
    if (void* p = h ? LocalLock(h) : nullptr) {
        b = *static_cast<ButtonBlock*>(p);
        LocalUnlock(h);
    }
    return b;
}

inline UINT State(HWND button) { return static_cast<UINT>(GetWindowLongA(button, 4)); }

inline int TextWidth(const ButtonBlock& b) { return static_cast<int>(b.textSize & 0xFFFF); }
inline int TextHeight(const ButtonBlock& b) { return static_cast<int>(b.textSize >> 16); }

// Stock pens and brushes of the painting.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr COLORREF kLight = RGB(192, 192, 192);

inline UINT FieldNameMessage() { return RegisterWindowMessageA(BWMSTR_GETFIELDNAME); }
inline UINT FocusNotifyMessage() { return RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY); }

inline LPARAM Point(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

}  // namespace probe

#endif
