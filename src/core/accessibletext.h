// The texts an accessibility client reads for a control: a caption as the
// control shows it (mnemonic marks taken out, line breaks as blanks) and the
// keyboard shortcut that its mnemonic gives. No window code, so it is tested
// natively and fuzzed.
#ifndef VOMEX_CORE_ACCESSIBLETEXT_H
#define VOMEX_CORE_ACCESSIBLETEXT_H

#include <cstddef>

namespace accessible {

struct SpokenText {
    size_t length;   // characters in the output, without the terminating zero
    char mnemonic;   // the character after the first single '&'; 0 when none
};

// Turns a caption of n characters into the text that is spoken, written to
// out (capacity characters including the terminating zero, at least 1).
// With mnemonics: "&&" is one '&', "&x" is x and the first such x is the
// mnemonic, a '&' at the very end is dropped; without, '&' stays as it is.
// Line feeds and carriage returns become one blank each. A zero in the
// caption ends it. The output is cut to capacity - 1 characters.
SpokenText SpeakCaption(const char* caption, size_t n, bool mnemonics, char* out, size_t capacity);

}  // namespace accessible

#endif
