// Reading back a window as its parent sees it: its text and its rectangle
// in the parent's client coordinates.
#ifndef VOMEX_TESTS_CHILDWINDOW_H
#define VOMEX_TESTS_CHILDWINDOW_H

#include <windows.h>

#include <string>

namespace testbed {

// The window's text, up to 511 characters.
inline std::string TextOf(HWND window)
{
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// The window rectangle in the parent's client coordinates.
inline RECT ChildRect(HWND child)
{
    RECT r;
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace testbed

#endif
