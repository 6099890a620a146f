/*
 * Holds test resources for a scope and undoes them in the destructors. GuardedBuffer sets its
 * bytes flush against an inaccessible page. ProfileKey reads its key at construction and writes
 * that state back at the end.
 */
#include "support/fixtures.h"

#include <cstring>

#include "support/testbed.h"

namespace testbed {

GuardedBuffer::GuardedBuffer(size_t size, unsigned char fill)
{
    Allocate(size);
    if (data_ && size)
        std::memset(data_, fill, size);
}

GuardedBuffer::GuardedBuffer(const std::vector<unsigned char>& bytes)
{
    Allocate(bytes.size());
    if (data_ && !bytes.empty())
        std::memcpy(data_, bytes.data(), bytes.size());
}

void GuardedBuffer::Allocate(size_t size)
{
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    const size_t page = si.dwPageSize;
    // Whole pages for the data plus one for the guard: with 4096-byte pages, 10 bytes take 2 pages
    // and data_ starts at offset 4086. Size 0 gives the guard page alone.
    const size_t pages = (size + page - 1) / page + 1;
    base_ = static_cast<unsigned char*>(VirtualAlloc(nullptr, pages * page, MEM_COMMIT | MEM_RESERVE,
                                                     PAGE_READWRITE));
    if (!base_)
        return;
    unsigned char* guard = base_ + (pages - 1) * page;
    DWORD old;
    VirtualProtect(guard, page, PAGE_NOACCESS, &old);
    // The end is what must line up, so data_ has no particular alignment.
    data_ = guard - size;
    size_ = size;
}

GuardedBuffer::~GuardedBuffer()
{
    if (base_)
        VirtualFree(base_, 0, MEM_RELEASE);
}

GdiObjectCount::GdiObjectCount() : before_(LiveGdiObjects()) {}

int GdiObjectCount::Added() const
{
    return LiveGdiObjects() - before_;
}

bool Library::Free()
{
    if (!module_)
        return false;
    const bool freed = FreeLibrary(module_) != FALSE;
    // Cleared so that the destructor does not free the module a second time.
    module_ = nullptr;
    return freed;
}

namespace {
// A value no profile holds, to tell a missing key from an empty one.
constexpr char kMissing[] = "\x01missing\x01";
}

ProfileKey::ProfileKey(const char* section, const char* key) : section_(section), key_(key)
{
    saved_ = Get(kMissing);
    // Reading back the marker means the key is absent, and the destructor then removes it; a key
    // that exists with an empty value is written back empty.
    present_ = saved_ != kMissing;
}

ProfileKey::~ProfileKey()
{
    Set(present_ ? saved_.c_str() : nullptr);
}

void ProfileKey::Set(const char* value) const
{
    WriteProfileStringA(section_.c_str(), key_.c_str(), value);
}

std::string ProfileKey::Get(const char* missing) const
{
    char value[1024] = {};
    GetProfileStringA(section_.c_str(), key_.c_str(), missing, value, sizeof value);
    return value;
}

}  // namespace testbed
