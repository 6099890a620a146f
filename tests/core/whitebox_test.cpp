// Start-up and shut-down seen from inside: the library's sources linked into
// this program, with the entry point called by hand.
#include <gtest/gtest.h>

#include <string>

#include "core/library.h"
#include "support/fixtures.h"
#include "support/testbed.h"
#include "vomex32.h"

namespace {

// GetObjectType returns 0 for a deleted handle. Comparing the type also catches a handle value
// reused for another kind of object, though not one reused for the same kind.
bool IsLive(HGDIOBJ h, DWORD type) { return h && GetObjectType(h) == type; }

// A null value removes the key altogether, which is not the same as writing an empty one.
void SetFontSetting(const char* value) { WriteProfileStringA("Pelzo", "Vomexfont", value); }

LOGFONTA FontOf(HFONT f)
{
    // Zeroed first, so a dead handle shows up as an empty face name and a height of 0 instead of
    // random data.
    LOGFONTA lf{};
    GetObjectA(f, sizeof lf, &lf);
    return lf;
}

int ScreenDpi()
{
    HDC dc = CreateCompatibleDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    DeleteDC(dc);
    return dpi;
}

// Runs each test between one attach and one detach of the entry point, called by hand. The key is
// removed before the attach, because the control font is built from it there. The ProfileKey
// member is constructed before SetUp and destroyed after TearDown, so it encloses both calls.
class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override
    {
        fontKey_.Set(nullptr);
        DllEntryPoint(GetModuleHandleA(nullptr), DLL_PROCESS_ATTACH, nullptr);
    }
    void TearDown() override
    {
        DllEntryPoint(GetModuleHandleA(nullptr), DLL_PROCESS_DETACH, nullptr);
        // The detach does not bring the counter back to zero, and some tests end at 1. Without
        // this reset the next test would start from a wrong count.
        InitCount = 0;
    }
    // Put back after each test.
    testbed::ProfileKey fontKey_{"Pelzo", "Vomexfont"};
};

TEST_F(Lifecycle, LoadCreatesTheSharedObjectsAndRegistersEverything)
{
    // The sources are linked into the program, so the instance is the executable itself and not a
    // DLL.
    EXPECT_EQ(LibraryInstance, GetModuleHandleA(nullptr));
    ASSERT_TRUE(IsLive(ControlFont, OBJ_FONT));
    ASSERT_TRUE(IsLive(DarkGrayPen, OBJ_PEN));
    ASSERT_TRUE(IsLive(LightGrayPen, OBJ_PEN));
    ASSERT_TRUE(IsLive(StatusFont, OBJ_FONT));

    LOGPEN lp{};
    GetObjectA(DarkGrayPen, sizeof lp, &lp);
    EXPECT_EQ(lp.lopnColor, RGB(128, 128, 128));
    EXPECT_EQ(lp.lopnWidth.x, 1);
    GetObjectA(LightGrayPen, sizeof lp, &lp);
    EXPECT_EQ(lp.lopnColor, RGB(192, 192, 192));

    // No key: "Modern" at 8 points, weight 500.
    const LOGFONTA cf = FontOf(ControlFont);
    EXPECT_STREQ(cf.lfFaceName, "Modern");
    // A positive height asks for the cell height, not the character height. At 96 dots per inch, 8
    // points give 8 * 96 / 72 = 10.67, which MulDiv rounds to 11.
    EXPECT_EQ(cf.lfHeight, MulDiv(8, ScreenDpi(), 72));
    EXPECT_EQ(cf.lfWeight, 500);
    EXPECT_EQ(cf.lfCharSet, ANSI_CHARSET);

    const LOGFONTA sf = FontOf(StatusFont);
    EXPECT_STREQ(sf.lfFaceName, "Helv");
    EXPECT_EQ(sf.lfHeight, 16);
    EXPECT_EQ(sf.lfPitchAndFamily, 0x22);

    // Status metrics from the status font's own text metrics.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, StatusFont);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // The font has to be out of the device context before anything deletes it, as GDI objects must
    // not be deleted while selected.
    SelectObject(dc, old);
    DeleteDC(dc);
    EXPECT_EQ(BorderWidth, GetSystemMetrics(SM_CXBORDER));
    EXPECT_EQ(BorderHeight, GetSystemMetrics(SM_CYBORDER));
    // With a border height of 1 and a text height of 16, a field is 18 high and the bar 24.
    EXPECT_EQ(StatusFieldHeight, tm.tmHeight + 2 * BorderHeight);
    EXPECT_EQ(StatusBarHeight, tm.tmHeight + 8 * BorderHeight);
    EXPECT_EQ(StatusCharWidth, tm.tmAveCharWidth);

    EXPECT_EQ(BwmGetFieldName, RegisterWindowMessageA("BWM_GETFIELDNAME"));
    EXPECT_EQ(BwmFocusNotify, RegisterWindowMessageA("BWM_FOCUSNOTIFY"));
    EXPECT_EQ(BwmPaintDc, RegisterWindowMessageA("BWM_PAINTDC"));
    EXPECT_NE(BwmGetFieldName, 0u);

    WNDCLASSA wc;
    // On success GetClassInfoA returns the class atom, although its return type is BOOL; the
    // comparison relies on that.
    EXPECT_EQ(PageSwitcherAtom, GetClassInfoA(LibraryInstance, "GSEITE", &wc));
    EXPECT_NE(PageSwitcherAtom, 0);
}

TEST_F(Lifecycle, ExitReleasesAndInitCreatesAgainWithTheSameIds)
{
    const UINT ids[] = {BwmGetFieldName, BwmFocusNotify, BwmPaintDc};
    const ATOM atom = PageSwitcherAtom;

    InitVomex();  // the objects exist already: nothing changes
    // Copies are needed because ExitVomex clears the global handles, and the old values are tested
    // afterwards for being really deleted.
    const HFONT font = ControlFont;
    const HPEN dark = DarkGrayPen, light = LightGrayPen;
    const HFONT status = StatusFont;
    // The attach in SetUp creates the objects without counting, so this first InitVomex brings the
    // counter to 1.
    EXPECT_EQ(InitCount, 1);

    ExitVomex();
    EXPECT_EQ(InitCount, 0);
    EXPECT_EQ(ControlFont, nullptr);
    EXPECT_EQ(DarkGrayPen, nullptr);
    EXPECT_EQ(LightGrayPen, nullptr);
    EXPECT_FALSE(IsLive(font, OBJ_FONT));
    EXPECT_FALSE(IsLive(dark, OBJ_PEN));
    EXPECT_FALSE(IsLive(light, OBJ_PEN));
    EXPECT_FALSE(IsLive(status, OBJ_FONT));

    InitVomex();
    EXPECT_TRUE(IsLive(ControlFont, OBJ_FONT));
    EXPECT_TRUE(IsLive(DarkGrayPen, OBJ_PEN));
    EXPECT_TRUE(IsLive(StatusFont, OBJ_FONT));
    // A registered message name keeps its id for the whole session, so a repeated start-up must
    // come to the same numbers.
    EXPECT_EQ(BwmGetFieldName, ids[0]);
    EXPECT_EQ(BwmFocusNotify, ids[1]);
    EXPECT_EQ(BwmPaintDc, ids[2]);
    EXPECT_EQ(PageSwitcherAtom, atom);

    // The classes still work after the repeated start-up.
    testbed::Parent parent;
    HWND g = testbed::CreateChild(parent.hwnd(), "GAUGE", "", 0, 0, 0, 50, 20);
    EXPECT_NE(g, nullptr);
    DestroyWindow(g);
}

TEST_F(Lifecycle, ExitWithoutInitCountsBelowZeroAndReleasesNothing)
{
    const HFONT font = ControlFont;
    ExitVomex();
    // Only the step from 1 to 0 releases. Here the counter goes from 0 to -1, so the objects must
    // survive.
    EXPECT_EQ(InitCount, -1);
    EXPECT_EQ(ControlFont, font);
    EXPECT_TRUE(IsLive(font, OBJ_FONT));
    // -1 -> 0 creates nothing either, 0 -> 1 finds the objects there.
    InitVomex();
    InitVomex();
    EXPECT_EQ(ControlFont, font);
    EXPECT_EQ(InitCount, 1);
}

TEST_F(Lifecycle, UnloadAfterExitDeletesNothingTwice)
{
    InitVomex();
    ExitVomex();
    ASSERT_EQ(ControlFont, nullptr);
    // Whatever GDI hands out now may reuse the released handles.
    HFONT mine = CreateFontA(12, 0, 0, 0, 400, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    // A font and a pen are made because these are the kinds the library released: a handle it had
    // kept by mistake could now name one of them.
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    // WEP goes through the clean-up as well, and it must find the cleared handles and leave both
    // new objects alone.
    EXPECT_EQ(WEP(1), 1);
    EXPECT_TRUE(IsLive(mine, OBJ_FONT));
    EXPECT_TRUE(IsLive(pen, OBJ_PEN));
    DeleteObject(mine);
    DeleteObject(pen);
    // TearDown's detach finds nothing to release either.
}

const char* const kClassNames[] = {VOMEX_CLASS_BUTTON, VOMEX_CLASS_GAUGE,     VOMEX_CLASS_TEXT,
                                   VOMEX_CLASS_CHECK,  VOMEX_CLASS_PAGES,     VOMEX_CLASS_DATE,
                                   VOMEX_CLASS_DIALOG, VOMEX_CLASS_STATUSBAR, VOMEX_CLASS_STATUSFIELD};

// Passes everything on; its address serves as the mark by which the foreign class is recognised at
// the end.
LRESULT CALLBACK ForeignProc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// Classes of the library's names registered by someone else first: the
// messages and the page switcher's atom must not depend on them.
TEST_F(Lifecycle, MessagesAndAtomDoNotDependOnTheClassRegistrations)
{
    const HINSTANCE self = GetModuleHandleA(nullptr);
    // Undoes the attach of SetUp, so that the foreign classes can take the names before the
    // library does.
    DllEntryPoint(self, DLL_PROCESS_DETACH, nullptr);
    for (const char* name : kClassNames)
        UnregisterClassA(name, self);
    // Cleared so that values left from the first attach cannot pass for the results of the second
    // one.
    BwmGetFieldName = BwmFocusNotify = BwmPaintDc = 0;
    PageSwitcherAtom = 0;
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = ForeignProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = VOMEX_CLASS_DIALOG;
    // The same module now owns this class name, so the library's own attempt to register it in the
    // next attach has to fail.
    ASSERT_NE(RegisterClassA(&wc), 0);
    wc.lpszClassName = VOMEX_CLASS_PAGES;
    const ATOM pages = RegisterClassA(&wc);
    ASSERT_NE(pages, 0);

    DllEntryPoint(self, DLL_PROCESS_ATTACH, nullptr);
    EXPECT_EQ(BwmGetFieldName, RegisterWindowMessageA(BWMSTR_GETFIELDNAME));
    EXPECT_EQ(BwmFocusNotify, RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY));
    EXPECT_EQ(BwmPaintDc, RegisterWindowMessageA(BWMSTR_PAINTDC));
    EXPECT_NE(BwmGetFieldName, 0u);
    // The atom belongs to the foreign class, so it must have been found by name and not taken from
    // a successful registration.
    EXPECT_EQ(PageSwitcherAtom, pages);
    // The foreign classes stay what they were.
    WNDCLASSA now{};
    ASSERT_TRUE(GetClassInfoA(self, VOMEX_CLASS_DIALOG, &now));
    EXPECT_EQ(now.lpfnWndProc, ForeignProc);
}

TEST_F(Lifecycle, FreeLibraryUnregistersTheClassesButProcessEndDoesNot)
{
    const HINSTANCE self = GetModuleHandleA(nullptr);
    const auto& names = kClassNames;
    WNDCLASSA wc{};
    // A non-null last argument tells a detach that the process is ending; the 1 is never used as
    // an address. The system discards the classes with the process, so the library leaves them
    // registered.
    DllEntryPoint(self, DLL_PROCESS_DETACH, reinterpret_cast<LPVOID>(1));
    for (const char* name : names)
        EXPECT_TRUE(GetClassInfoA(self, name, &wc)) << name;
    // The classes are still there at this point, so this attach also has to cope with names that
    // are already taken.
    DllEntryPoint(self, DLL_PROCESS_ATTACH, nullptr);

    // A null last argument stands for FreeLibrary. The classes have to go now, since their window
    // procedures would point into unloaded code.
    DllEntryPoint(self, DLL_PROCESS_DETACH, nullptr);
    for (const char* name : names)
        EXPECT_FALSE(GetClassInfoA(self, name, &wc)) << name;
    DllEntryPoint(self, DLL_PROCESS_ATTACH, nullptr);
    for (const char* name : names)
        EXPECT_TRUE(GetClassInfoA(self, name, &wc)) << name;
}

// A setting has the form face,points,weight. Parts left out at the end fall back to 8 points and
// weight 500.
struct FontCase {
    const char* value;
    const char* face;
    int points;
    int weight;
};

TEST_F(Lifecycle, ControlFontFollowsTheWinIniSetting)
{
    // The last row gives an explicit weight of 0, which has to be kept and not be mistaken for a
    // missing part.
    const FontCase cases[] = {
        {"Arial", "Arial", 8, 500},
        {"Arial,10", "Arial", 10, 500},
        {"Courier New,10,700", "Courier New", 10, 700},
        {"", "", 8, 500},
        {"System,12,0", "System", 12, 0},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(c.value);
        // An empty value is written as such; the profile then answers "".
        SetFontSetting(c.value);
        // The setting is read when the font is created, so the existing font is released first and
        // then built anew.
        ReleaseSharedObjects();
        CreateSharedObjects();
        const LOGFONTA lf = FontOf(ControlFont);
        EXPECT_STREQ(lf.lfFaceName, c.face);
        // For "Arial,10" at 96 dots per inch this is 10 * 96 / 72 = 13.33, rounded to 13.
        EXPECT_EQ(lf.lfHeight, MulDiv(c.points, ScreenDpi(), 72));
        EXPECT_EQ(lf.lfWeight, c.weight);
    }
}

TEST_F(Lifecycle, LongSettingIsCutToItsFirst29Characters)
{
    // The comma is the 30th character, so everything is the face name.
    SetFontSetting("ABCDEFGHIJKLMNOPQRSTUVWXYZabc,14,700");
    ReleaseSharedObjects();
    CreateSharedObjects();
    const LOGFONTA lf = FontOf(ControlFont);
    // With its terminator the name takes 30 of the 32 characters in lfFaceName, so no second cut
    // happens there.
    EXPECT_STREQ(lf.lfFaceName, "ABCDEFGHIJKLMNOPQRSTUVWXYZabc");
    // The 14 and the 700 lie behind the cut and are lost, so the defaults apply.
    EXPECT_EQ(lf.lfHeight, MulDiv(8, ScreenDpi(), 72));
    EXPECT_EQ(lf.lfWeight, 500);
}

}  // namespace
