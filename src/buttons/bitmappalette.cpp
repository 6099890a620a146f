// LoadBitmapPalette: a bitmap resource together with a palette made from its
// colour table, so that a 256-colour picture keeps its colours on a palette
// display. Everything that is not an 8-bit picture goes to LoadBitmap.
#include "buttons/bitmappalette.h"

#include <cstring>

#include "buttons/dibresource.h"
#include "core/library.h"

namespace {

// A palette of the first `colours` RGBQUAD entries at `table`.
HPALETTE PaletteOf(const unsigned char* table, uint32_t colours)
{
    const SIZE_T bytes = offsetof(LOGPALETTE, palPalEntry) + kMaxDibColours * sizeof(PALETTEENTRY);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
    if (!block)
        return nullptr;
    HPALETTE palette = nullptr;
    if (void* locked = GlobalLock(block)) {
        auto* log = static_cast<LOGPALETTE*>(locked);
        log->palVersion = 0x0300;
        log->palNumEntries = static_cast<WORD>(colours);
        auto* entries = reinterpret_cast<PALETTEENTRY*>(static_cast<BYTE*>(locked) +
                                                        offsetof(LOGPALETTE, palPalEntry));
        for (uint32_t i = 0; i < colours; ++i) {
            const unsigned char* quad = table + 4 * i;  // blue, green, red, reserved
            entries[i].peRed = quad[2];
            entries[i].peGreen = quad[1];
            entries[i].peBlue = quad[0];
            entries[i].peFlags = 0;
        }
        palette = CreatePalette(log);
        GlobalUnlock(block);
    }
    GlobalFree(block);
    return palette;
}

}  // namespace

ResourceBitmap BitmapFromResource(const void* data, size_t size, HBITMAP* bitmap, HPALETTE* palette)
{
    *bitmap = nullptr;
    *palette = nullptr;
    const DibLayout layout = InspectBitmapResource(data, size);
    if (layout.kind == DibKind::Broken)
        return ResourceBitmap::Refused;
    if (layout.kind != DibKind::Palette8)
        return ResourceBitmap::NotPalette;

    const auto* bytes = static_cast<const unsigned char*>(data);
    HPALETTE made = PaletteOf(bytes + layout.colourOffset, layout.colours);
    if (!made)
        return ResourceBitmap::NotPalette;

    // The bitmap's size comes from a copy of the header; its colours from the
    // resource's own header and table, which the system reads as far as
    // biClrUsed says (all 256 entries when it is 0).
    BITMAPINFOHEADER header;
    std::memcpy(&header, bytes, sizeof header);
    header.biClrUsed = 0;
    header.biClrImportant = 0;
    HBITMAP picture = nullptr;
    if (HDC screen = GetDC(nullptr)) {
        // Realised in the foreground, so that the device bitmap refers to the
        // palette's own colours.
        {
            DcScope scope(screen);
            scope.RealizePaletteOf(made, FALSE);
            picture = CreateDIBitmap(screen, &header, CBM_INIT, bytes + layout.bitsOffset,
                                     static_cast<const BITMAPINFO*>(data), DIB_RGB_COLORS);
        }
        ReleaseDC(nullptr, screen);
    }
    *bitmap = picture;
    *palette = made;
    return ResourceBitmap::Made;
}

extern "C" BOOL WINAPI LoadBitmapPalette(HINSTANCE module, LPCSTR name, HBITMAP* bitmapOut,
                                         HPALETTE* paletteOut)
{
    HBITMAP bitmap = nullptr;
    HPALETTE palette = nullptr;
    bool refused = false;
    if (HRSRC found = FindResourceA(module, name, RT_BITMAP)) {
        if (HGLOBAL loaded = LoadResource(module, found)) {
            if (const void* data = LockResource(loaded))
                refused = BitmapFromResource(data, SizeofResource(module, found), &bitmap,
                                             &palette) == ResourceBitmap::Refused;
            FreeResource(loaded);
        }
    }
    // A resource that claims more than it holds is not handed to the system's
    // loader either: it would read behind the resource just the same.
    if (!bitmap && !refused)
        bitmap = LoadBitmapA(module, name);
    const BOOL loaded = bitmap != nullptr;
    // The caller owns only what it receives: a palette without a bitmap, or
    // an object it gave no address for, is deleted here.
    if (!bitmap || !paletteOut) {
        if (palette)
            DeleteObject(palette);
        palette = nullptr;
    }
    if (bitmapOut)
        *bitmapOut = bitmap;
    else if (bitmap)
        DeleteObject(bitmap);
    if (paletteOut)
        *paletteOut = palette;
    return loaded;
}
