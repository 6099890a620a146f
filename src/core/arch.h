// The few numbers that differ between the 32-bit and the 64-bit DLL: window
// words and record fields that hold a handle, a pointer or a window
// procedure are pointer-sized, so their offsets and the extra bytes grow in
// the 64-bit build. Everything else is the same in both.
#ifndef VOMEX_CORE_ARCH_H
#define VOMEX_CORE_ARCH_H

#include <cstddef>

// The value for this build: win32 in the 32-bit DLL, win64 in the 64-bit one.
constexpr size_t ByArch(size_t win32, size_t win64) { return sizeof(void*) == 8 ? win64 : win32; }

#endif
