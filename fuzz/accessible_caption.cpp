// Captions for the spoken-text routine: the output stays inside its buffer,
// is terminated, never longer than the input, and its mnemonic is a
// character of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/accessibletext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte chooses the buffer size and the mnemonic rule.
    const size_t capacity = 1 + (data[0] & 0x3F);
    const bool mnemonics = (data[0] & 0x40) != 0;
    std::vector<char> caption(data + 1, data + size);
    std::vector<char> out(capacity);
    const accessible::SpokenText s =
        accessible::SpeakCaption(caption.empty() ? nullptr : caption.data(), caption.size(), mnemonics, out.data(),
                                 out.size());
    if (s.length >= capacity || out[s.length] != 0 || std::strlen(out.data()) != s.length || s.length > caption.size())
        std::abort();
    if (s.mnemonic && std::memchr(caption.data(), s.mnemonic, caption.size()) == nullptr)
        std::abort();
    if (s.mnemonic && !mnemonics)
        std::abort();
    return 0;
}
