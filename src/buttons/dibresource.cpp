/*
 * Finds where a bitmap resource's colour table and pixel rows lie, and refuses the resource when
 * they would not fit in the given size. The first four bytes give the header size, which selects
 * the reader for 12-byte headers or the one for 40 bytes and more. Both readers start from a
 * Broken layout and set its kind only after the last check, so an early return means refusal.
 * Offsets are summed in 64 bits and compared with the size before they are narrowed to size_t.
 */
#include "buttons/dibresource.h"

namespace {

constexpr uint32_t kCoreHeaderSize = 12;
constexpr uint32_t kInfoHeaderSize = 40;

// Compression codes of a BITMAPINFOHEADER.
constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kJpeg = 4, kPng = 5;

uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t U32(const unsigned char* p)
{
    // Each byte is widened before its shift, so a top byte of 0x80 or more does not reach the sign
    // bit of an int.
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Whether rows of the given width and bit count, `rows` of them, fit into the
// bytes that are left; sets `bytes` to their size when they do.
bool RowsFit(uint64_t width, uint32_t bits, uint64_t rows, uint64_t left, size_t* bytes)
{
    // Rows are padded to four bytes: 10 pixels of 24 bits take 240 bits, which gives 32 bytes, not
    // 30.
    const uint64_t stride = (width * bits + 31) / 32 * 4;
    // Dividing what is left avoids a product of stride and rows that could overflow; the zero test
    // must come first.
    if (stride == 0 || rows > left / stride)
        return false;
    *bytes = static_cast<size_t>(stride * rows);
    return true;
}

DibLayout Core(const unsigned char* p, size_t size)
{
    DibLayout d;
    if (size < kCoreHeaderSize)
        return d;
    const uint32_t width = U16(p + 4), height = U16(p + 6), bits = U16(p + 10);
    if (width == 0 || height == 0 || !(bits == 1 || bits == 4 || bits == 8 || bits == 24))
        return d;
    // With 8 bits there are 256 entries of three bytes, so the rows start at 12 + 768 = 780.
    const uint32_t colours = bits <= 8 ? 1u << bits : 0;
    const uint64_t bitsOffset = kCoreHeaderSize + 3ull * colours;  // RGBTRIPLEs
    if (bitsOffset > size)
        return d;
    if (!RowsFit(width, bits, height, size - bitsOffset, &d.bitsSize))
        return d;
    d.kind = DibKind::Plain;
    d.colours = colours;
    d.colourOffset = kCoreHeaderSize;
    d.bitsOffset = static_cast<size_t>(bitsOffset);
    return d;
}

bool KnownFormat(uint32_t compression, uint32_t bits)
{
    switch (compression) {
    case kRgb:       return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:      return bits == 8;
    case kRle4:      return bits == 4;
    case kBitfields: return bits == 16 || bits == 32;
    case kJpeg:
    case kPng:       return bits == 0;
    default:         return false;
    }
}

DibLayout Info(const unsigned char* p, size_t size, uint32_t headerSize)
{
    DibLayout d;
    // The caller has made sure of at least 40 bytes, so these fixed offsets can be read without
    // further checks.
    const int32_t width = static_cast<int32_t>(U32(p + 4));
    const int32_t height = static_cast<int32_t>(U32(p + 8));
    const uint32_t bits = U16(p + 14);
    const uint32_t compression = U32(p + 16);
    const uint32_t imageSize = U32(p + 20);
    const uint32_t used = U32(p + 32);
    if (width <= 0 || height == 0 || !KnownFormat(compression, bits) || used > kMaxDibColours)
        return d;

    const uint32_t colours = used ? used : bits <= 8 ? 1u << bits : 0;
    // The three masks follow a plain 40-byte header; larger headers hold them.
    const uint64_t colourOffset = headerSize + (compression == kBitfields && headerSize == kInfoHeaderSize ? 12 : 0);
    const uint64_t bitsOffset = colourOffset + 4ull * colours;
    if (bitsOffset > size)
        return d;
    const uint64_t left = size - bitsOffset;
    if (compression == kRgb || compression == kBitfields) {
        // Rows stored top-down have a negative height; widening first lets even -2147483648 be
        // negated.
        const uint64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
        if (!RowsFit(static_cast<uint64_t>(width), bits, rows, left, &d.bitsSize))
            return d;
    } else if (imageSize == 0 || imageSize > left) {
        // Coded rows end where their codes say; without a size to hold them
        // to, the system's decoder could run past the resource.
        return d;
    } else {
        d.bitsSize = imageSize;
    }
    // An 8-bit picture under a larger header stays Plain, so BitmapFromResource answers NotPalette
    // for it.
    const bool palette = headerSize == kInfoHeaderSize && bits == 8 &&
                         (compression == kRgb || compression == kRle8);
    d.kind = palette ? DibKind::Palette8 : DibKind::Plain;
    d.colours = colours;
    d.colourOffset = static_cast<size_t>(colourOffset);
    d.bitsOffset = static_cast<size_t>(bitsOffset);
    return d;
}

}  // namespace

DibLayout InspectBitmapResource(const void* data, size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    if (!p || size < 4)
        return DibLayout{};
    const uint32_t headerSize = U32(p);
    if (headerSize == kCoreHeaderSize)
        return Core(p, size);
    // The upper bound also keeps the later sum of header and table from starting beyond the
    // resource.
    if (headerSize >= kInfoHeaderSize && headerSize <= size)
        return Info(p, size, headerSize);
    return DibLayout{};
}
