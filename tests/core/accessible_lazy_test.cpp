// An application that never asks for accessibility pays nothing: the
// library loads oleacc and oleaut32 only at the first WM_GETOBJECT for a
// client object. This program does not link them itself.
#include <gtest/gtest.h>

#include "support/dialog.h"
#include "support/testbed.h"
#include "vomex32.h"

namespace {

constexpr IID kIidAccessible = {0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};
constexpr LPARAM kClientObject = static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT));

bool Loaded(const char* name) { return GetModuleHandleA(name) != nullptr; }

TEST(AccessibleLoading, TheFirstRequestLoadsOleacc)
{
    ASSERT_FALSE(Loaded("oleacc.dll"));
    testbed::DialogTemplate t("Laden", 200, 120, testbed::DialogTemplate::kStyle | BDS_STATUSBAR,
                              VOMEX_CLASS_DIALOG);
    t.Add(VOMEX_CLASS_TEXT, "&Datum:", 10, 4, 4, 40, 10, 0);
    t.Add(VOMEX_CLASS_DATE, ",DATUM", 11, 4, 16, 120, 80, WS_TABSTOP);
    t.Add(VOMEX_CLASS_BUTTON, "OK", IDOK, 130, 4, 60, 14, BS_DEFPUSHBUTTON | WS_TABSTOP);
    t.Add(VOMEX_CLASS_CHECK, "Aktiv", 12, 130, 22, 60, 12, BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Add(VOMEX_CLASS_GAUGE, "Kopieren", 13, 130, 40, 60, 24, GGS_PERCENT);
    testbed::Dialog dialog(t);
    ASSERT_NE(dialog.hwnd(), nullptr);
    // Everything that raises events, with no client about.
    ASSERT_TRUE(dialog.SendKey(VK_TAB));
    ASSERT_TRUE(dialog.SendKey(VK_RIGHT));
    SendMessageA(dialog.Item(12), BM_SETCHECK, 1, 0);
    SendMessageA(dialog.Item(13), GGM_SETPOS, 40, 0);
    SetWindowTextA(dialog.Item(IDOK), "Fertig");
    dialog.Pump();
    EXPECT_FALSE(Loaded("oleacc.dll"));
    EXPECT_FALSE(Loaded("oleaut32.dll"));

    // Other objects than the client get the default answer, and load nothing.
    EXPECT_EQ(SendMessageA(dialog.Item(IDOK), WM_GETOBJECT, 0, static_cast<LPARAM>(static_cast<DWORD>(OBJID_WINDOW))), 0);
    EXPECT_FALSE(Loaded("oleacc.dll"));

    const LRESULT result = SendMessageA(dialog.Item(IDOK), WM_GETOBJECT, 0, kClientObject);
    EXPECT_GT(result, 0);
    HMODULE oleacc = GetModuleHandleA("oleacc.dll");
    ASSERT_NE(oleacc, nullptr);
    EXPECT_TRUE(Loaded("oleaut32.dll"));
    // The object waits for its client: collected, it goes with the release.
    using ObjectFromLresultFn = HRESULT(WINAPI*)(LRESULT, REFIID, WPARAM, void**);
    auto objectFromLresult = reinterpret_cast<ObjectFromLresultFn>(
        reinterpret_cast<void*>(GetProcAddress(oleacc, "ObjectFromLresult")));
    ASSERT_NE(objectFromLresult, nullptr);
    IUnknown* object = nullptr;
    ASSERT_EQ(objectFromLresult(result, kIidAccessible, 0, reinterpret_cast<void**>(&object)), S_OK);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Release(), 0u);
}

}  // namespace
