// Bytes of bitmap resources for tests: a header, a colour table and pixel
// rows, put together piece by piece so that a test can cut or bend any part.
#ifndef VOMEX_TESTS_DIBBYTES_H
#define VOMEX_TESTS_DIBBYTES_H

#include <cstdint>
#include <vector>

namespace dibbytes {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v)
{
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(Bytes& b, uint32_t v)
{
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A BITMAPINFOHEADER; a larger headerSize is padded with zeros.
inline Bytes Header(int32_t width, int32_t height, uint16_t bits, uint32_t used = 0,
                    uint32_t compression = 0, uint32_t headerSize = 40, uint32_t imageSize = 0)
{
    Bytes b;
    Put32(b, headerSize);
    Put32(b, static_cast<uint32_t>(width));
    Put32(b, static_cast<uint32_t>(height));
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, compression);
    Put32(b, imageSize);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, used);
    Put32(b, 0);
    if (headerSize > 40 && headerSize < 4096)
        b.resize(headerSize, 0);
    return b;
}

// A BITMAPCOREHEADER.
inline Bytes CoreHeader(uint16_t width, uint16_t height, uint16_t bits)
{
    Bytes b;
    Put32(b, 12);
    Put16(b, width);
    Put16(b, height);
    Put16(b, 1);
    Put16(b, bits);
    return b;
}

// `entries` RGBQUADs (blue, green, red, 0) of colour(i) = (i, 255 - i, 3 * i).
inline Bytes Table(uint32_t entries)
{
    Bytes b;
    for (uint32_t i = 0; i < entries; ++i) {
        b.push_back(static_cast<uint8_t>(3 * i));
        b.push_back(static_cast<uint8_t>(255 - i));
        b.push_back(static_cast<uint8_t>(i));
        b.push_back(0);
    }
    return b;
}

inline Bytes Fill(size_t count, uint8_t value = 0) { return Bytes(count, value); }

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Bytes of `rows` rows of `width` pixels at `bits` per pixel, DWORD-aligned.
inline size_t RowBytes(uint32_t width, uint32_t bits, uint32_t rows)
{
    return (static_cast<size_t>(width) * bits + 31) / 32 * 4 * rows;
}

}  // namespace dibbytes

#endif
