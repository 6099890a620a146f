// Spoken captions: see accessibletext.h.
#include "core/accessibletext.h"

namespace accessible {

SpokenText SpeakCaption(const char* caption, size_t n, bool mnemonics, char* out, size_t capacity)
{
    SpokenText result{0, 0};
    if (!out || capacity == 0)
        return result;
    size_t o = 0;
    auto put = [&](char c) {
        if (o + 1 < capacity)
            out[o++] = c;
    };
    for (size_t i = 0; caption && i < n && caption[i]; ++i) {
        char c = caption[i];
        if (c == '\n' || c == '\r') {
            put(' ');
            continue;
        }
        if (c == '&' && mnemonics) {
            if (i + 1 >= n || !caption[i + 1])
                break;  // a mark with nothing behind it shows nothing
            c = caption[++i];
            if (c == '\n' || c == '\r') {
                put(' ');
                continue;
            }
            if (c != '&' && !result.mnemonic)
                result.mnemonic = c;
        }
        put(c);
    }
    out[o] = 0;
    result.length = o;
    return result;
}

}  // namespace accessible
