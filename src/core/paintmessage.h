// WM_PAINT and WM_PRINTCLIENT of every class, over the class's one paint
// routine, which draws into any device context:
//
//     case WM_PAINT:
//     case WM_PRINTCLIENT:
//         return PaintMessage(window, message, wParam, [&](HDC dc, PaintTarget target) { ... });
//
// For WM_PAINT the routine paints the window's update region between
// BeginPaint and EndPaint (target Screen); for WM_PRINTCLIENT it paints the
// caller's context in wParam (target Copy), and nothing when that is null.
// Both messages answer 0.
#ifndef VOMEX_CORE_PAINTMESSAGE_H
#define VOMEX_CORE_PAINTMESSAGE_H

#include <windows.h>

enum class PaintTarget { Screen, Copy };

template <typename Paint>
LRESULT PaintMessage(HWND window, UINT message, WPARAM wParam, Paint&& paint)
{
    if (message == WM_PRINTCLIENT) {
        if (HDC dc = reinterpret_cast<HDC>(wParam))
            paint(dc, PaintTarget::Copy);
        return 0;
    }
    PAINTSTRUCT ps;
    if (HDC dc = BeginPaint(window, &ps))
        paint(dc, PaintTarget::Screen);
    EndPaint(window, &ps);
    return 0;
}

#endif
