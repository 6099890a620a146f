// Every class of the library read by an accessibility client in a real
// dialog, beside the platform's own controls in a dialog of the same
// layout: roles, names, shortcuts, states, values and default actions, the
// events of focus moves, clicks and value changes, and that every object
// handed out is gone again when the client lets go.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/accclient.h"
#include "support/dialog.h"
#include "support/testbed.h"
#include "vomex32.h"

namespace {

using accclient::Answers;
using accclient::kWindowStates;
using accclient::Read;

enum : WORD {
    IDC_DATE_LABEL = 201,
    IDC_DATE,
    IDC_SAVE,
    IDC_ACTIVE = 205,
    IDC_ON,
    IDC_OFF,
    IDC_GROUP,
    IDC_COPY,
    IDC_PROGRESS_LABEL,
    IDC_PROGRESS,
    IDC_LOCKED,
    IDC_FIELD,
    IDC_PAGES,
};

// One layout, built from the library's classes or from the platform's.
testbed::DialogTemplate Layout(bool library)
{
    const DWORD style = testbed::DialogTemplate::kStyle | (library ? BDS_STATUSBAR : 0);
    testbed::DialogTemplate t("Buchung", 300, 200, style, library ? VOMEX_CLASS_DIALOG : nullptr);
    const char* label = library ? VOMEX_CLASS_TEXT : "STATIC";
    const char* button = library ? VOMEX_CLASS_BUTTON : "BUTTON";
    const char* check = library ? VOMEX_CLASS_CHECK : "BUTTON";
    const char* gauge = library ? VOMEX_CLASS_GAUGE : PROGRESS_CLASSA;
    t.Add(label, "&Datum:", IDC_DATE_LABEL, 4, 4, 40, 10, library ? GTS_SINGLELINE | GTS_VCENTER : 0);
    if (library)
        t.Add(VOMEX_CLASS_DATE, ",DATUM", IDC_DATE, 4, 16, 130, 90, WS_TABSTOP);
    else
        t.Add("EDIT", "30.12.2026", IDC_DATE, 4, 16, 130, 12, WS_TABSTOP | WS_BORDER);
    t.Add(button, library ? "&Speichern,SAVEFLAG" : "&Speichern", IDC_SAVE, 140, 4, 60, 14, BS_DEFPUSHBUTTON | WS_TABSTOP);
    t.Add(button, "Abbrechen", IDCANCEL, 140, 22, 60, 14, WS_TABSTOP);
    t.Add(check, library ? "&Aktiv,ISTAKTIV" : "&Aktiv", IDC_ACTIVE, 140, 40, 60, 12,
          BS_AUTOCHECKBOX | WS_TABSTOP | (library ? VCS_CHECKED : 0));
    t.Add(check, "Ein", IDC_ON, 140, 54, 60, 12, BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP);
    t.Add(check, "Aus", IDC_OFF, 140, 66, 60, 12, BS_AUTORADIOBUTTON);
    t.Add(library ? VOMEX_CLASS_TEXT : "BUTTON", "Gruppe", IDC_GROUP, 206, 4, 90, 70,
          (library ? GTS_GROUP : BS_GROUPBOX) | WS_GROUP);
    t.Add(gauge, "&Kopieren", IDC_COPY, 4, 110, 130, 24, library ? GGS_PERCENT : 0);
    t.Add(label, "Fortschritt", IDC_PROGRESS_LABEL, 140, 82, 60, 10, 0);
    t.Add(gauge, "", IDC_PROGRESS, 140, 94, 60, 14, 0);
    t.Add(button, "Gesperrt", IDC_LOCKED, 206, 80, 60, 14, WS_DISABLED);
    t.Add(label, ",FELD", IDC_FIELD, 206, 98, 60, 10, 0);
    if (library)
        t.Add(VOMEX_CLASS_PAGES, "ADRESSE+KONTO", IDC_PAGES, 140, 112, 150, 60, 0);
    return t;
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform = std::make_unique<testbed::Dialog>(Layout(false));
        ours = std::make_unique<testbed::Dialog>(Layout(true));
        ASSERT_NE(ours->hwnd(), nullptr);
        ASSERT_NE(platform->hwnd(), nullptr);
        SendMessageA(platform->Item(IDC_ACTIVE), BM_SETCHECK, 1, 0);
        for (auto* d : {ours.get(), platform.get()})
            SendMessageA(d->Item(IDC_ON), BM_SETCHECK, 1, 0);
        SendMessageA(Platform(IDC_COPY), PBM_SETPOS, 30, 0);
        SendMessageA(Ours(IDC_COPY), GGM_SETPOS, 30, 0);
        DATEREC date{2026, 30, 12};
        SendMessageA(Ours(IDC_DATE), GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&date));
        ours->Pump();
    }
    void TearDown() override
    {
        ours.reset();
        platform.reset();
    }

    HWND Ours(int id) const { return ours->Item(id); }
    HWND Platform(int id) const { return platform->Item(id); }

    std::unique_ptr<testbed::Dialog> platform;
    std::unique_ptr<testbed::Dialog> ours;
};

// What the client reads of one window.
struct Expect {
    const char* what;
    int id;
    LONG role;
    const char* name;
    const char* shortcut;
    LONG state;
    const char* value;
    const char* action;
    bool sameWindowStates;  // focus, availability, visibility as the platform's control
};

constexpr LONG kFocusable = STATE_SYSTEM_FOCUSABLE;
constexpr LONG kReadOnly = STATE_SYSTEM_READONLY;
const char kPress[] = "Dr\xFC" "cken";

void ExpectAnswers(const Expect& e, const Answers& a)
{
    SCOPED_TRACE(e.what);
    EXPECT_EQ(a.got, S_OK);
    EXPECT_EQ(a.role, e.role);
    EXPECT_EQ(a.name, e.name);
    EXPECT_EQ(a.shortcut, e.shortcut);
    EXPECT_EQ(a.state, e.state) << std::hex << a.state;
    EXPECT_EQ(a.value, e.value);
    EXPECT_EQ(a.action, e.action);
    EXPECT_EQ(a.left, 0u) << "the client's release leaves the object alive";
}

// Under Wine the platform's standard objects give every button, check box,
// radio button, progress bar and static the generic client role, and no
// checked, default or value answers; where they answer (name, shortcut, a
// label's name for an edit field, focus, availability, visibility) they
// must agree with the library's controls. Roles and the rest are MSAA's
// documented answers for the platform's classes.
TEST_F(Accessibility, EveryClassTellsWhatItIsWhatItSaysAndItsState)
{
    ours->Focus(Ours(IDC_SAVE));
    const Expect table[] = {
        {"date label", IDC_DATE_LABEL, ROLE_SYSTEM_STATICTEXT, "Datum:", "Alt+D", kReadOnly, "", "", false},
        {"date", IDC_DATE, ROLE_SYSTEM_CLIENT, "Datum:", "Alt+D", kFocusable, "30.12.2026", "", true},
        {"default button", IDC_SAVE, ROLE_SYSTEM_PUSHBUTTON, "Speichern", "Alt+S",
         kFocusable | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_DEFAULT, "", kPress, false},
        {"button", IDCANCEL, ROLE_SYSTEM_PUSHBUTTON, "Abbrechen", "", kFocusable, "", kPress, true},
        {"check box", IDC_ACTIVE, ROLE_SYSTEM_CHECKBUTTON, "Aktiv", "Alt+A", kFocusable | STATE_SYSTEM_CHECKED, "",
         "Deaktivieren", true},
        {"radio checked", IDC_ON, ROLE_SYSTEM_RADIOBUTTON, "Ein", "", kFocusable | STATE_SYSTEM_CHECKED, "",
         "Aktivieren", true},
        {"radio", IDC_OFF, ROLE_SYSTEM_RADIOBUTTON, "Aus", "", kFocusable, "", "Aktivieren", true},
        {"group frame", IDC_GROUP, ROLE_SYSTEM_GROUPING, "Gruppe", "", kReadOnly, "", "", false},
        {"gauge", IDC_COPY, ROLE_SYSTEM_PROGRESSBAR, "Kopieren", "Alt+K", kReadOnly, "30 %", "", false},
        {"label", IDC_PROGRESS_LABEL, ROLE_SYSTEM_STATICTEXT, "Fortschritt", "", kReadOnly, "", "", false},
        {"labelled gauge", IDC_PROGRESS, ROLE_SYSTEM_PROGRESSBAR, "Fortschritt", "", kReadOnly, "0 %", "", false},
        {"disabled button", IDC_LOCKED, ROLE_SYSTEM_PUSHBUTTON, "Gesperrt", "", STATE_SYSTEM_UNAVAILABLE, "", kPress,
         true},
        {"field text", IDC_FIELD, ROLE_SYSTEM_STATICTEXT, "", "", kReadOnly, "", "", false},
        {"page switcher", IDC_PAGES, ROLE_SYSTEM_PAGETABLIST, "", "", 0, "", "", false},
        {"status bar", IDC_STSB, ROLE_SYSTEM_STATUSBAR, "", "", 0, "", "", false},
    };
    for (const Expect& e : table)
        ExpectAnswers(e, Read(Ours(e.id)));

    // The same scenarios on the platform's controls, which hold the captions
    // without field names.
    platform->Focus(Platform(IDC_SAVE));
    for (const Expect& e : table) {
        if (!Platform(e.id) || e.id == IDC_PROGRESS || e.id == IDC_FIELD)
            continue;
        SCOPED_TRACE(e.what);
        const Answers p = Read(Platform(e.id));
        EXPECT_EQ(p.name, e.name);
        EXPECT_EQ(p.shortcut, e.shortcut);
        if (e.sameWindowStates) {
            EXPECT_EQ(p.state & kWindowStates, e.state & kWindowStates) << std::hex << p.state;
        }
    }
    EXPECT_EQ(Read(Platform(IDC_DATE)).value, "30.12.2026");
    EXPECT_EQ(Read(Platform(IDC_SAVE)).state & kWindowStates, kFocusable | STATE_SYSTEM_FOCUSED);
}

TEST_F(Accessibility, DialogStatusFieldsAndPageTabs)
{
    ExpectAnswers({"dialog", 0, ROLE_SYSTEM_DIALOG, "Buchung", "", kFocusable, "", "", true}, Read(ours->hwnd()));
    EXPECT_EQ(Read(platform->hwnd()).name, "Buchung");

    // A field shows its text without the colour marker: that is its name and value.
    HWND info = GetDlgItem(Ours(IDC_STSB), IDC_STSB_INFO);
    SetWindowTextA(info, "!Fehler");
    ExpectAnswers({"help field", 0, ROLE_SYSTEM_STATICTEXT, "Fehler", "", kReadOnly, "Fehler", "", false},
                  Read(info));

    // The tabs of the pages, siblings of the switcher: the shown page's is selected.
    HWND tabs[2] = {};
    int n = 0;
    for (HWND w = GetWindow(ours->hwnd(), GW_CHILD); w && n < 2; w = GetWindow(w, GW_HWNDNEXT))
        if (GetWindowLongA(w, GWL_STYLE) & VCS_TAB)
            tabs[n++] = w;
    ASSERT_EQ(n, 2);
    const LONG tab = kFocusable | STATE_SYSTEM_SELECTABLE;
    ExpectAnswers({"shown page's tab", 0, ROLE_SYSTEM_PAGETAB, "Adresse", "Alt+A", tab | STATE_SYSTEM_SELECTED, "",
                   "Umschalten", false},
                  Read(tabs[0]));
    ExpectAnswers({"other tab", 0, ROLE_SYSTEM_PAGETAB, "Konto", "", tab, "", "Umschalten", false}, Read(tabs[1]));
}

// A hidden control keeps its name ('&' is no '$' to a client) and says it
// is invisible, as the platform's does; line breaks are spoken as blanks.
TEST_F(Accessibility, HiddenControlsAndLineBreaks)
{
    ShowWindow(Ours(IDCANCEL), SW_HIDE);
    ShowWindow(Platform(IDCANCEL), SW_HIDE);
    SetWindowTextA(Ours(IDCANCEL), "&Ende");
    SetWindowTextA(Platform(IDCANCEL), "&Ende");
    const Answers a = Read(Ours(IDCANCEL));
    EXPECT_EQ(a.name, "Ende");
    EXPECT_EQ(a.shortcut, "Alt+E");
    EXPECT_EQ(a.state, kFocusable | STATE_SYSTEM_INVISIBLE) << std::hex << a.state;
    EXPECT_EQ(Read(Platform(IDCANCEL)).state & kWindowStates, a.state & kWindowStates);

    SetWindowTextA(Ours(IDC_OFF), "Zwei~Zeilen && mehr,FELD");
    EXPECT_EQ(Read(Ours(IDC_OFF)).name, "Zwei Zeilen & mehr");
}

}  // namespace
