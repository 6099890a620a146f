// The loaded DLL as an application sees it: its classes, exports and
// registered message names.
#include <gtest/gtest.h>

#include "core/arch.h"
#include "support/testbed.h"

namespace {

// GetModuleHandleA takes no reference and finds only a module that is already loaded, so the
// result must not be passed to FreeLibrary.
HMODULE Library() { return GetModuleHandleA("vomex32.dll"); }

struct ClassCase {
    const char* name;
    UINT style;
    int extraBytes;
    HBRUSH brush;
};

// Each handle word adds 4 bytes in the 64-bit DLL: 12 to 16 means one such word, 16 to 32 means
// four.
int Extra(int win32, int win64) { return static_cast<int>(ByArch(win32, win64)); }
HBRUSH Stock(int which) { return static_cast<HBRUSH>(GetStockObject(which)); }
// A class background may be a system colour number plus one in place of a real brush; the one is
// added so that colour 0 differs from a null brush.
HBRUSH SysBrush(int colour) { return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(colour + 1)); }

TEST(ClassRegistry, AllNineClassesAreGlobalWithTheirStylesBytesAndBrushes)
{
    // Extra bytes of the 32-bit DLL, and of the 64-bit one, whose handle
    // words are 8 bytes wide.
    const ClassCase cases[] = {
        {VOMEX_CLASS_BUTTON, 0x400B, Extra(12, 16), Stock(LTGRAY_BRUSH)},
        {VOMEX_CLASS_CHECK, 0x400B, Extra(12, 16), Stock(LTGRAY_BRUSH)},
        {VOMEX_CLASS_GAUGE, 0x4003, Extra(12, 16), SysBrush(COLOR_WINDOW)},
        {VOMEX_CLASS_PAGES, 0x4003, Extra(16, 32), nullptr},
        {VOMEX_CLASS_STATUSBAR, 0x4003, 0, SysBrush(COLOR_BTNFACE)},
        {VOMEX_CLASS_STATUSFIELD, 0x4003, 12, SysBrush(COLOR_BTNFACE)},
        {VOMEX_CLASS_DIALOG, 0x4003, DLGWINDOWEXTRA + Extra(12, 24), nullptr},
        {VOMEX_CLASS_TEXT, 0x4003, Extra(8, 16), nullptr},
        {VOMEX_CLASS_DATE, 0x400B, Extra(8, 12), Stock(LTGRAY_BRUSH)},
    };
    // System cursors are shared, so loading the arrow again yields the same handle and the classes
    // can be compared with it directly.
    const HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        WNDCLASSA wc{};
        ASSERT_TRUE(GetClassInfoA(Library(), c.name, &wc));
        EXPECT_EQ(wc.style, c.style);
        EXPECT_EQ(wc.cbWndExtra, c.extraBytes);
        EXPECT_EQ(wc.cbClsExtra, 0);
        EXPECT_EQ(wc.hbrBackground, c.brush);
        EXPECT_EQ(wc.hCursor, arrow);
        EXPECT_EQ(wc.hIcon, nullptr);
        EXPECT_EQ(wc.lpszMenuName, nullptr);
        // Global: found from the application's own module as well.
        WNDCLASSA fromApp{};
        EXPECT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), c.name, &fromApp));
    }
}

TEST(ClassRegistry, ApplicationsCreateTheClassesByName)
{
    testbed::Parent parent;
    // The dialog class is not in this list; the next test creates it through a dialog template.
    for (const char* name : {VOMEX_CLASS_BUTTON, VOMEX_CLASS_CHECK, VOMEX_CLASS_GAUGE,
                             VOMEX_CLASS_PAGES, VOMEX_CLASS_STATUSBAR, VOMEX_CLASS_STATUSFIELD,
                             VOMEX_CLASS_TEXT, VOMEX_CLASS_DATE}) {
        SCOPED_TRACE(name);
        HWND w = testbed::CreateChild(parent.hwnd(), name, "", 0, 0, 0, 100, 40);
        ASSERT_NE(w, nullptr);
        char cls[32];
        GetClassNameA(w, cls, sizeof cls);
        EXPECT_STREQ(cls, name);
        DestroyWindow(w);
    }
}

// FALSE for every message leaves all handling to the dialog class's own window procedure.
INT_PTR CALLBACK NoDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

TEST(ClassRegistry, DialogTemplatesNameTheDialogClass)
{
    // A dialog template in memory whose class is the library's dialog class.
    alignas(4) WORD tmpl[64] = {};
    // The template must start on a DWORD boundary, hence the alignas. The zeroed array also gives
    // an item count of 0, so no control entries follow the header.
    auto* dt = reinterpret_cast<DLGTEMPLATE*>(tmpl);
    dt->style = WS_POPUP | WS_CAPTION;
    dt->cx = 100;
    dt->cy = 50;
    // Menu, class and caption follow the header directly as WORD strings. The header takes 9 of
    // the 64 WORDs and the three terminators 3 more, which leaves 52 for the class name.
    WORD* p = reinterpret_cast<WORD*>(dt + 1);
    *p++ = 0;  // no menu
    // Template strings are UTF-16 even for the A function, so each char is widened; this holds for
    // plain ASCII names.
    for (const char* s = VOMEX_CLASS_DIALOG; *s; ++s)
        *p++ = static_cast<WORD>(*s);
    *p++ = 0;
    *p++ = 0;  // no caption
    HWND dlg = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), dt, nullptr, NoDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    char cls[32];
    GetClassNameA(dlg, cls, sizeof cls);
    EXPECT_STREQ(cls, VOMEX_CLASS_DIALOG);
    // The dialog is modeless, so it is ended with DestroyWindow, not EndDialog.
    DestroyWindow(dlg);
}

TEST(Exports, PlainNamesAtTheirOrdinals)
{
    const struct { const char* name; WORD ordinal; } exports[] = {
        {"InitVomex", 2}, {"ExitVomex", 3}, {"DllEntryPoint", 4}, {"WEP", 5},
        {"StsbCreate", 7}, {"StsbAdjust", 8}, {"StsbAddField", 9}, {"StsbGetHeight", 10},
        {"StsbAutoInfo", 11}, {"LoadBitmapPalette", 12}, {"StringToDate", 13},
        {"DayOfDate", 14}, {"AddNDays", 15},
    };
    for (const auto& e : exports) {
        SCOPED_TRACE(e.name);
        // The lookup is by undecorated name, so a 32-bit stdcall export carrying an underscore and
        // an @ suffix would not be found.
        FARPROC byName = GetProcAddress(Library(), e.name);
        // Checked first because two failed lookups would both be null and compare equal below.
        ASSERT_NE(byName, nullptr);
        EXPECT_EQ(byName, GetProcAddress(Library(), MAKEINTRESOURCEA(e.ordinal)));
    }
    // Ordinals 1 and 6 are gaps in the table and must stay empty; programs that import by number
    // depend on the numbering.
    EXPECT_EQ(GetProcAddress(Library(), MAKEINTRESOURCEA(1)), nullptr);
    EXPECT_EQ(GetProcAddress(Library(), MAKEINTRESOURCEA(6)), nullptr);
}

TEST(Lifecycle, InitExitPairsKeepTheClassesWorking)
{
    // Release and re-create the shared objects while the library stays loaded.
    InitVomex();
    ExitVomex();
    InitVomex();
    testbed::Parent parent;
    HWND gauge = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_GAUGE, "", 0, 0, 0, 100, 40);
    EXPECT_NE(gauge, nullptr);
    // The gauge goes before ExitVomex, so no control of the library is alive while the shared
    // objects are released.
    DestroyWindow(gauge);
    ExitVomex();
    InitVomex();  // leave the objects in place for the other tests of this program
}

}  // namespace
