#include "dates/gshedprobe.h"

#include <gtest/gtest.h>

#include <cstring>

#include "dates/holidays.h"

namespace gshedprobe {

namespace {

// Read afresh at each clock call, so SetToday takes effect without reinstalling the clock.
DATEREC Today;

void FixedClock(DATEREC* date) { *date = Today; }

int Beeps;

BOOL WINAPI CountBeep(UINT) { ++Beeps; return TRUE; }

// The program's import slot that holds the address of a system function.
void** ImportSlot(HMODULE module, void* function)
{
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress)
        return nullptr;
    // Walks each imported module's table of resolved addresses and compares by address, not by
    // name. Both lists end with a zero entry. Null means that the program does not import the
    // function.
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d)
        for (auto* t = reinterpret_cast<void**>(base + d->FirstThunk); *t; ++t)
            if (*t == function)
                return t;
    return nullptr;
}

// The library's start-up, done once for the program: its classes are
// registered with the program's module.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Set before attaching and removed after detaching, so the fixed clock covers the
        // library's whole running time.
        dates::SetReferenceClock(FixedClock);
        DllEntryPoint(GetModuleHandleA(nullptr), DLL_PROCESS_ATTACH, nullptr);
    }
    void TearDown() override
    {
        DllEntryPoint(GetModuleHandleA(nullptr), DLL_PROCESS_DETACH, nullptr);
        dates::SetReferenceClock(nullptr);
    }
};

// The variable exists to make the registration run during static initialisation, ahead of the
// tests. The framework owns the environment and deletes it.
[[maybe_unused]] const auto* const TheEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

void SetToday(const DATEREC& today) { Today = today; }

void SetHolidays(const char* list) { dates::FillHolidayTable(list); }

GshedData ReadBlock(HWND control)
{
    GshedData g{};
    HLOCAL h = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(control, kGshedBlockWord));
    if (void* p = h ? LocalLock(h) : nullptr) {
        std::memcpy(&g, p, sizeof g);
        LocalUnlock(h);
    }
    return g;
}

DATEREC DateOf(HWND control) { return ReadBlock(control).date; }

BeepCounter::BeepCounter()
{
    original_ = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), "MessageBeep"));
    slot_ = ImportSlot(GetModuleHandleA(nullptr), original_);
    if (!slot_)
        return;
    DWORD old;
    // Import slots can lie in read-only pages. The page stays writable, which the destructor needs
    // to put the original address back.
    VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &old);
    *slot_ = reinterpret_cast<void*>(CountBeep);
    Beeps = 0;
}

BeepCounter::~BeepCounter()
{
    if (slot_)
        *slot_ = original_;
}

// -1 tells a missing hook from a count of zero.
int BeepCounter::count() const { return slot_ ? Beeps : -1; }
void BeepCounter::Reset() { Beeps = 0; }

bool HasUpdate(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != 0; }

}  // namespace gshedprobe
