// The layout of a bitmap resource: a BITMAPINFOHEADER (or larger) or a
// BITMAPCOREHEADER, the colour table, the pixel rows. Worked out from the
// resource's bytes and its size alone, so that nothing behind the resource
// is ever read. No window code: also built natively for tests and fuzzing.
#ifndef VOMEX_BUTTONS_DIBRESOURCE_H
#define VOMEX_BUTTONS_DIBRESOURCE_H

#include <cstddef>
#include <cstdint>

enum class DibKind {
    Broken,    // shorter than its own header, colour table or pixel rows say, or not a bitmap
    Plain,     // a bitmap the system's loader may read
    Palette8,  // 40-byte header, 8 bits per pixel, plain or run-length coded: gets its own palette
};

struct DibLayout {
    DibKind kind = DibKind::Broken;
    uint32_t colours = 0;       // entries of the colour table
    size_t colourOffset = 0;    // bytes from the start of the resource
    size_t bitsOffset = 0;      // first byte of the pixel rows
    size_t bitsSize = 0;        // bytes of pixel rows: as the header's sizes ask, or its image size when coded
};

// At most 256 colour-table entries are accepted; an 8-bit bitmap without a
// count (biClrUsed 0) has 256.
constexpr uint32_t kMaxDibColours = 256;

DibLayout InspectBitmapResource(const void* data, size_t size);

#endif
