// Freeing the library and loading it again in the same process, as
// applications that load it on demand do: at the same base and, with the
// old range reserved, at another one. This program does not import the DLL.
#include <gtest/gtest.h>

#include <string>

#include "support/testbed.h"
#include "vomex32.h"

namespace {

DWORD ImageSize(HMODULE module)
{
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(module);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(reinterpret_cast<const BYTE*>(module) + dos->e_lfanew);
    return nt->OptionalHeader.SizeOfImage;
}

bool Inside(const void* p, HMODULE module)
{
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto* at = static_cast<const BYTE*>(p);
    return at >= base && at < base + ImageSize(module);
}

// What a freshly loaded library must do: a button that answers its field
// name and tells its parent of focus changes, a dialog of the dialog class.
void ExpectWorkingLibrary(HMODULE library)
{
    WNDCLASSA wc{};
    ASSERT_TRUE(GetClassInfoA(library, VOMEX_CLASS_BUTTON, &wc));
    EXPECT_TRUE(Inside(reinterpret_cast<const void*>(wc.lpfnWndProc), library));

    testbed::Parent parent;
    HWND button = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_BUTTON, "Speichern,SAVEFLAG", 0, 0, 0, 80, 30, 7);
    ASSERT_NE(button, nullptr);
    char field[16] = {};
    EXPECT_EQ(SendMessageA(button, RegisterWindowMessageA(BWMSTR_GETFIELDNAME), sizeof field,
                           reinterpret_cast<LPARAM>(field)), 2);
    EXPECT_STREQ(field, "SAVEFLAG");
    parent.Clear();
    SetFocus(button);
    bool told = false;
    for (const auto& n : parent.received())
        told = told || n.message == RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY);
    EXPECT_TRUE(told);
    DestroyWindow(button);

    HWND dialog = CreateWindowExA(0, VOMEX_CLASS_DIALOG, "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(dialog, nullptr);
    if (dialog)
        DestroyWindow(dialog);
}

TEST(Reload, AtTheSameBase)
{
    HMODULE first = LoadLibraryA("vomex32.dll");
    ASSERT_NE(first, nullptr);
    ExpectWorkingLibrary(first);
    ASSERT_TRUE(FreeLibrary(first));
    WNDCLASSA wc{};
    EXPECT_FALSE(GetClassInfoA(nullptr, VOMEX_CLASS_BUTTON, &wc));

    HMODULE second = LoadLibraryA("vomex32.dll");
    ASSERT_EQ(second, first);
    ExpectWorkingLibrary(second);
    FreeLibrary(second);
}

TEST(Reload, AtAnotherBase)
{
    HMODULE first = LoadLibraryA("vomex32.dll");
    ASSERT_NE(first, nullptr);
    const DWORD size = ImageSize(first);
    ASSERT_TRUE(FreeLibrary(first));
    // The old range taken, the loader has to put the library elsewhere.
    void* reserved = VirtualAlloc(first, size, MEM_RESERVE, PAGE_NOACCESS);
    ASSERT_EQ(reserved, static_cast<void*>(first));

    HMODULE second = LoadLibraryA("vomex32.dll");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    ExpectWorkingLibrary(second);
    FreeLibrary(second);
    VirtualFree(reserved, 0, MEM_RELEASE);
}

}  // namespace
