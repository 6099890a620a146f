// The library is built without exceptions. The one throwing path it can
// reach is a string_view bounds check; ending the process there, as an
// unhandled throw would, keeps the C++ runtime's exception machinery
// (about 200 KB) out of the DLL.
#include <cstdlib>

namespace std {

[[noreturn]] void __throw_out_of_range_fmt(const char*, ...)
{
    std::abort();
}

}  // namespace std
