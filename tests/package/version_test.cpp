// The DLL's version resource, read back as an installer or Explorer reads it,
// against the version macros of vomex32.h and the CMake package's version.
#include <windows.h>

#include "vomex32.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// SetUp copies the whole version block into data. VerQueryValueA hands out pointers into that
// buffer, so it must stay unchanged while a test uses them.
class VersionResource : public ::testing::Test {
protected:
    void SetUp() override
    {
        dll = LoadLibraryA("vomex32.dll");
        ASSERT_NE(dll, nullptr);
        char path[MAX_PATH];
        // The path comes from the loaded module, so the resource read belongs to the very DLL the
        // loader found.
        ASSERT_GT(GetModuleFileNameA(dll, path, sizeof path), 0u);
        DWORD handle = 0;
        const DWORD size = GetFileVersionInfoSizeA(path, &handle);
        ASSERT_GT(size, 0u);
        data.resize(size);
        ASSERT_TRUE(GetFileVersionInfoA(path, 0, size, data.data()));
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion in SetUp, when dll may still be null.
        if (dll)
            FreeLibrary(dll);
    }
    std::string Value(const char* name)
    {
        // The block name is language and code page in hex: 0407 is German, 04E4 is 1252.
        const std::string key = std::string("\\StringFileInfo\\040704E4\\") + name;
        char* text = nullptr;
        UINT length = 0;
        // A missing text becomes a visible marker, so the comparison fails with a readable message
        // instead of reading through a null pointer.
        if (!VerQueryValueA(data.data(), key.c_str(), reinterpret_cast<void**>(&text), &length) || !text)
            return "<missing>";
        return text;
    }
    HMODULE dll = nullptr;
    std::vector<char> data;
};

TEST_F(VersionResource, FixedPartCarriesTheProjectVersion)
{
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS >> 16, static_cast<DWORD>(VOMEX32_VERSION_MAJOR));
    EXPECT_EQ(fixed->dwFileVersionMS & 0xFFFF, static_cast<DWORD>(VOMEX32_VERSION_MINOR));
    EXPECT_EQ(fixed->dwFileVersionLS >> 16, static_cast<DWORD>(VOMEX32_VERSION_PATCH));
    EXPECT_EQ(fixed->dwFileVersionLS & 0xFFFF, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));
}

TEST_F(VersionResource, TextsAreGermanWindows1252)
{
    struct {
        WORD language, codePage;
    }* translation = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation->language, 0x0407);
    EXPECT_EQ(translation->codePage, 1252);

    EXPECT_EQ(Value("FileDescription"), "vomex32 Dialogsteuerelemente");
    EXPECT_EQ(Value("FileVersion"), VOMEX32_VERSION);
    EXPECT_EQ(Value("ProductVersion"), VOMEX32_VERSION);
    EXPECT_EQ(Value("ProductName"), "vomex32");
    EXPECT_EQ(Value("InternalName"), "vomex32");
    EXPECT_EQ(Value("OriginalFilename"), "vomex32.dll");
    EXPECT_EQ(Value("CompanyName"), "the vomex32 authors");
    EXPECT_EQ(Value("LegalCopyright"), "Copyright (c) 2026 the vomex32 authors");
}

TEST(VersionMacros, TellOneVersionWithTheCMakePackage)
{
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d", VOMEX32_VERSION_MAJOR, VOMEX32_VERSION_MINOR,
                  VOMEX32_VERSION_PATCH);
    EXPECT_STREQ(text, VOMEX32_VERSION);
    EXPECT_STREQ(VOMEX32_VERSION, VOMEX_PACKAGE_VERSION);
}

}  // namespace
