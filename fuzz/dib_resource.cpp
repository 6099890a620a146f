// Bitmap resource bytes for the layout reader: whatever it accepts must lie
// inside the bytes it was given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "buttons/dibresource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that ASan sees any read past it.
    std::vector<uint8_t> bytes(data, data + size);
    const DibLayout d = InspectBitmapResource(bytes.empty() ? nullptr : bytes.data(), bytes.size());
    if (d.kind == DibKind::Broken)
        return 0;
    const bool core = size >= 4 && bytes[0] == 12 && bytes[1] == 0 && bytes[2] == 0 && bytes[3] == 0;
    const uint64_t table = static_cast<uint64_t>(d.colours) * (core ? 3 : 4);
    if (d.colours > kMaxDibColours || d.colourOffset + table > d.bitsOffset || d.bitsOffset > size ||
        d.bitsSize > size - d.bitsOffset)
        std::abort();
    if (d.kind == DibKind::Palette8 && (d.colours == 0 || core))
        std::abort();
    // Coded rows are held to the header's image size, which must be there.
    if (!core && size >= 24) {
        const uint32_t compression = bytes[16] | bytes[17] << 8 | bytes[18] << 16 | uint32_t(bytes[19]) << 24;
        const uint32_t imageSize = bytes[20] | bytes[21] << 8 | bytes[22] << 16 | uint32_t(bytes[23]) << 24;
        if ((compression == 1 || compression == 2) && (imageSize == 0 || d.bitsSize != imageSize))
            std::abort();
    }
    return 0;
}
