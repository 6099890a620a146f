// Small fixtures shared by the Wine tests: bytes that end at a page without
// access, a count of live GDI objects, a loaded library, a saved WIN.INI key.
#ifndef VOMEX_TESTS_FIXTURES_H
#define VOMEX_TESTS_FIXTURES_H

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace testbed {

// A buffer whose last byte is followed by an inaccessible page: reading or
// writing behind it faults. Filled with `fill`, or a copy of `bytes`.
class GuardedBuffer {
public:
    explicit GuardedBuffer(size_t size, unsigned char fill = '#');
    explicit GuardedBuffer(const std::vector<unsigned char>& bytes);
    ~GuardedBuffer();
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    unsigned char* data() const { return data_; }
    char* chars() const { return reinterpret_cast<char*>(data_); }
    size_t size() const { return size_; }
    explicit operator bool() const { return base_ != nullptr; }

private:
    void Allocate(size_t size);
    unsigned char* base_ = nullptr;
    unsigned char* data_ = nullptr;
    size_t size_ = 0;
};

// Live GDI objects now against the count at construction.
class GdiObjectCount {
public:
    GdiObjectCount();
    // Objects made since construction and not deleted (negative: deleted).
    int Added() const;

private:
    int before_;
};

// LoadLibraryA for a scope; Free() earlier when a test needs it.
class Library {
public:
    explicit Library(const char* name = "vomex32.dll") : module_(LoadLibraryA(name)) {}
    ~Library() { Free(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    HMODULE get() const { return module_; }
    explicit operator bool() const { return module_ != nullptr; }
    bool Free();

private:
    HMODULE module_;
};

// A WIN.INI key saved at construction and put back (or removed again) at
// scope end, so a test may set it as it likes.
class ProfileKey {
public:
    ProfileKey(const char* section, const char* key);
    ~ProfileKey();
    ProfileKey(const ProfileKey&) = delete;
    ProfileKey& operator=(const ProfileKey&) = delete;
    // Writes the key; null removes it.
    void Set(const char* value) const;
    // The key's value, or `missing` when it is not there.
    std::string Get(const char* missing = "") const;

private:
    std::string section_, key_, saved_;
    bool present_ = false;
};

}  // namespace testbed

#endif
