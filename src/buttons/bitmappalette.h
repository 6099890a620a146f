// The palette bitmap loader's work on the bytes of one bitmap resource.
#ifndef VOMEX_BUTTONS_BITMAPPALETTE_H
#define VOMEX_BUTTONS_BITMAPPALETTE_H

#include <windows.h>
#include <cstddef>

enum class ResourceBitmap {
    Refused,     // the resource is shorter than it claims, or no bitmap at all: nothing is loaded
    NotPalette,  // a well-formed bitmap without a palette of its own: LoadBitmap's business
    Made,        // an 8-bit bitmap: *bitmap and *palette are set (*bitmap may be NULL
                 // when the system could not make it)
};

// For an 8-bit uncompressed resource with a 40-byte header: builds a palette
// of its colour table (256 entries, or biClrUsed when that is smaller) and
// makes the bitmap while the palette is realised on the screen. Reads only
// the `size` bytes at `data`. *bitmap and *palette are always written.
ResourceBitmap BitmapFromResource(const void* data, size_t size, HBITMAP* bitmap, HPALETTE* palette);

#endif
