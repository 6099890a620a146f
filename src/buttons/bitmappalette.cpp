// LoadBitmapPalette: for now every picture is loaded without a palette.
#include "core/library.h"

extern "C" BOOL WINAPI LoadBitmapPalette(HINSTANCE module, LPCSTR name, HBITMAP* bitmap,
                                         HPALETTE* palette)
{
    HBITMAP b = LoadBitmapA(module, name);
    if (bitmap)
        *bitmap = b;
    if (palette)
        *palette = nullptr;
    return b != nullptr;
}
