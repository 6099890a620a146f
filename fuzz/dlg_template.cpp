// Dialog template bytes for the reader: every header and item it accepts
// must lie inside the bytes it was given, with each text terminated inside
// its buffer, and a template it accepts whole must read the same way twice.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pages/dlgtemplate.h"

namespace {

void CheckField(const TemplateField& f)
{
    if (f.length > kTemplateTextMax || std::strlen(f.text) > f.length)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A copy of exactly the input's size, so that ASan sees any read past it.
    std::vector<uint8_t> bytes(data, data + size);
    const uint8_t* p = bytes.empty() ? nullptr : bytes.data();
    TemplateReader r;
    static TemplateHeader h;
    if (!ReadTemplateHeader(r, p, bytes.size(), h)) {
        if (CheckTemplate(p, bytes.size()))
            std::abort();
        return 0;
    }
    CheckField(h.menu);
    CheckField(h.windowClass);
    CheckField(h.caption);
    if (h.faceLength > kTemplateFaceMax || std::strlen(h.faceName) > h.faceLength || r.pos > size)
        std::abort();
    static TemplateItem item;
    size_t last = r.pos;
    unsigned items = 0;
    while (ReadTemplateItem(r, item)) {
        ++items;
        if (item.offset < last || item.offset % 4 != 0 || item.end > size || item.end < item.offset + 18)
            std::abort();
        if (item.dataKept != (item.dataSize <= kTemplateDataMax))
            std::abort();
        if (item.end - item.offset < item.dataSize)
            std::abort();
        CheckField(item.classField);
        CheckField(item.title);
        if (std::strlen(item.className) > kTemplateTextMax)
            std::abort();
        last = item.end;
    }
    const bool whole = !r.broken;
    if (whole && items != h.itemCount)
        std::abort();
    if (CheckTemplate(p, bytes.size()) != whole)
        std::abort();
    return 0;
}
