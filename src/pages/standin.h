// Until the 3-D text control's drawing routine is there: plain text.
#ifndef VOMEX_PAGES_STANDIN_H
#define VOMEX_PAGES_STANDIN_H
#include <windows.h>
inline void DrawGText(HDC dc, LONG style, LPCSTR text, const RECT& rect)
{
    RECT r = rect;
    DrawTextA(dc, text, -1, &r, static_cast<UINT>(style & 0x27) | DT_WORDBREAK);
}
#endif
