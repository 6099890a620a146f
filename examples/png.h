// Writes 24-bit PNG files without a compression library (stored deflate
// blocks): enough for screenshots.
#ifndef VOMEX_EXAMPLES_PNG_H
#define VOMEX_EXAMPLES_PNG_H

#include <cstdint>
#include <cstdio>
#include <vector>

namespace png {

// Builds a PNG in memory chunk by chunk and writes it to a file. Write turns the pixels into a
// zlib stream of uncompressed blocks, and Chunk wraps each part with its length, type and the
// checksum from Crc. Put32 supplies the big-endian numbers.
inline uint32_t Crc(const uint8_t* p, size_t n, uint32_t crc = 0)
{
    static uint32_t table[256];
    // Entry 1 is nonzero once the table is built, so it serves as the flag; entry 0 stays zero
    // even then.
    if (!table[1])
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[i] = c;
        }
    crc = ~crc;
    for (size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

inline void Put32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int s = 24; s >= 0; s -= 8)
        v.push_back(static_cast<uint8_t>(x >> s));
}

inline void Chunk(FILE* f, const char* type, const std::vector<uint8_t>& data)
{
    std::vector<uint8_t> c;
    Put32(c, static_cast<uint32_t>(data.size()));
    c.insert(c.end(), type, type + 4);
    c.insert(c.end(), data.begin(), data.end());
    // The checksum covers type and data but not the four length bytes, hence the offset.
    Put32(c, Crc(c.data() + 4, c.size() - 4));
    std::fwrite(c.data(), 1, c.size(), f);
}

// rgb: width * height * 3 bytes, top row first.
inline bool Write(const char* path, int width, int height, const std::vector<uint8_t>& rgb)
{
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return false;
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::fwrite(signature, 1, 8, f);

    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(width));
    Put32(ihdr, static_cast<uint32_t>(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB
    Chunk(f, "IHDR", ihdr);

    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        // Each row gains this leading byte, so a row of 2 pixels takes 7 bytes.
        raw.push_back(0);  // no filter
        const uint8_t* row = rgb.data() + static_cast<size_t>(y) * width * 3;
        raw.insert(raw.end(), row, row + static_cast<size_t>(width) * 3);
    }
    std::vector<uint8_t> z = {0x78, 0x01};
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block's length has 16 bits: 100000 bytes become blocks of 65535 and 34465, only
        // the second marked as last.
        const size_t n = std::min<size_t>(65535, raw.size() - pos);
        const bool last = pos + n == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // The length is repeated inverted, low byte first: 5 gives 05 00 FA FF.
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
        if (last)
            break;
    }
    // Adler-32 runs over the unpacked bytes, filter bytes included, not over the block headers.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    Chunk(f, "IDAT", z);
    Chunk(f, "IEND", {});
    // The error flag is sticky, so one test covers the earlier writes, but it must come before the
    // stream is closed.
    const bool ok = std::ferror(f) == 0;
    std::fclose(f);
    return ok;
}

}  // namespace png

#endif
