// Every class of the library read by an accessibility client in a real
// dialog, beside the platform's own controls in a dialog of the same
// layout: roles, names, shortcuts, states, values and default actions, the
// events of focus moves, clicks and value changes, and that every object
// handed out is gone again when the client lets go.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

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

// The page tabs of a dialog, siblings of its switcher, in their order.
std::vector<HWND> PageTabs(HWND dialog)
{
    std::vector<HWND> tabs;
    for (HWND w = GetWindow(dialog, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (GetWindowLongA(w, GWL_STYLE) & VCS_TAB)
            tabs.push_back(w);
    return tabs;
}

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
    const std::vector<HWND> tabs = PageTabs(ours->hwnd());
    ASSERT_EQ(tabs.size(), 2u);
    const LONG tab = kFocusable | STATE_SYSTEM_SELECTABLE;
    ExpectAnswers({"shown page's tab", 0, ROLE_SYSTEM_PAGETAB, "Adresse", "Alt+A", tab | STATE_SYSTEM_SELECTED, "",
                   "Umschalten", false},
                  Read(tabs[0]));
    ExpectAnswers({"other tab", 0, ROLE_SYSTEM_PAGETAB, "Konto", "", tab, "", "Umschalten", false}, Read(tabs[1]));
}

// States brought about the same way in both dialogs: the library's answer
// in full; focus, availability and visibility as the platform's control in
// its place has them (a gauge and a label take no focus, a progress bar and
// a static under Wine's standard object do).
struct StateCase {
    const char* what;
    int id;
    void (*change)(testbed::Dialog& dialog, HWND control);
    LONG state;
    LONG sameAsPlatform;
};

TEST_F(Accessibility, StatesAsThePlatformsControlsShowThem)
{
    constexpr LONG kShown = STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_INVISIBLE;
    const StateCase cases[] = {
        {"disabled check box", IDC_ACTIVE, [](testbed::Dialog&, HWND w) { EnableWindow(w, FALSE); },
         STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_CHECKED, kWindowStates},
        {"unchecked check box", IDC_ACTIVE, [](testbed::Dialog&, HWND w) { SendMessageA(w, BM_SETCHECK, 0, 0); },
         kFocusable, kWindowStates},
        {"focused check box", IDC_ACTIVE, [](testbed::Dialog& d, HWND w) { d.Focus(w); },
         kFocusable | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED, kWindowStates},
        {"hidden radio button", IDC_ON, [](testbed::Dialog&, HWND w) { ShowWindow(w, SW_HIDE); },
         kFocusable | STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_CHECKED, kWindowStates},
        {"disabled radio button", IDC_OFF, [](testbed::Dialog&, HWND w) { EnableWindow(w, FALSE); },
         STATE_SYSTEM_UNAVAILABLE, kWindowStates},
        {"pressed button", IDCANCEL, [](testbed::Dialog&, HWND w) { SendMessageA(w, BM_SETSTATE, 1, 0); },
         kFocusable | STATE_SYSTEM_PRESSED, kWindowStates},
        {"disabled default button", IDC_SAVE, [](testbed::Dialog&, HWND w) { EnableWindow(w, FALSE); },
         STATE_SYSTEM_UNAVAILABLE | STATE_SYSTEM_DEFAULT, kWindowStates},
        {"disabled gauge", IDC_COPY, [](testbed::Dialog&, HWND w) { EnableWindow(w, FALSE); },
         kReadOnly | STATE_SYSTEM_UNAVAILABLE, kShown},
        {"hidden gauge", IDC_COPY, [](testbed::Dialog&, HWND w) { ShowWindow(w, SW_HIDE); },
         kReadOnly | STATE_SYSTEM_INVISIBLE, kShown},
        {"hidden label", IDC_PROGRESS_LABEL, [](testbed::Dialog&, HWND w) { ShowWindow(w, SW_HIDE); },
         kReadOnly | STATE_SYSTEM_INVISIBLE, kShown},
        {"disabled label", IDC_PROGRESS_LABEL, [](testbed::Dialog&, HWND w) { EnableWindow(w, FALSE); },
         kReadOnly | STATE_SYSTEM_UNAVAILABLE, kShown},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        // One dialog after the other: the focus is in one of them only.
        c.change(*ours, Ours(c.id));
        const Answers a = Read(Ours(c.id));
        EXPECT_EQ(a.state, c.state) << std::hex << a.state;
        c.change(*platform, Platform(c.id));
        const Answers p = Read(Platform(c.id));
        EXPECT_EQ(p.state & c.sameAsPlatform, c.state & c.sameAsPlatform) << std::hex << p.state;
    }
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

    // A hidden label names only a hidden control (the controls of its own
    // page); the shown control before it is no label.
    ShowWindow(Ours(IDC_PROGRESS_LABEL), SW_HIDE);
    EXPECT_EQ(Read(Ours(IDC_PROGRESS)).name, "");
    ShowWindow(Ours(IDC_PROGRESS), SW_HIDE);
    EXPECT_EQ(Read(Ours(IDC_PROGRESS)).name, "Fortschritt");
}

// The events, in order. The system itself raises EVENT_OBJECT_FOCUS for
// every window that takes the focus, before the window hears of it; the
// control raises its own once it has taken it.
class AccessibilityEvents : public Accessibility {
protected:
    void SetUp() override
    {
        Accessibility::SetUp();
        const struct {
            int id;
            const char* name;
        } watched[] = {{IDC_DATE, "date"},   {IDC_SAVE, "save"}, {IDCANCEL, "cancel"},
                       {IDC_ACTIVE, "active"}, {IDC_ON, "on"},     {IDC_OFF, "off"},
                       {IDC_COPY, "gauge"},  {IDC_FIELD, "field"}};
        for (const auto& w : watched)
            log.Watch(Ours(w.id), w.name);
        log.Watch(GetDlgItem(Ours(IDC_STSB), IDC_STSB_INFO), "info");
    }
    // Pumps, then the events since the last call.
    std::string Events()
    {
        ours->Pump();
        const std::string text = log.Text();
        log.Clear();
        return text;
    }
    static POINT Middle(HWND w)
    {
        RECT r;
        GetClientRect(w, &r);
        return POINT{r.right / 2, r.bottom / 2};
    }
    accclient::EventLog log;
};

TEST_F(AccessibilityEvents, FocusMovesByTab)
{
    ours->Focus(Ours(IDC_SAVE));
    Events();
    // Between push buttons the dialog manager moves the default frame too.
    ASSERT_TRUE(ours->SendKey(VK_TAB));
    EXPECT_EQ(Events(), "FOCUS cancel, FOCUS cancel, STATE save, STATE cancel");
    // Away from the push buttons the default frame goes back to the default button.
    ASSERT_TRUE(ours->SendKey(VK_TAB));
    EXPECT_EQ(Events(), "FOCUS active, FOCUS active, STATE cancel, STATE save");
    // Into the radio group: the checked one takes the focus.
    ASSERT_TRUE(ours->SendKey(VK_TAB));
    EXPECT_EQ(Events(), "FOCUS on, FOCUS on");
    // The arrow checks the next one as it takes the focus.
    ASSERT_TRUE(ours->SendKey(VK_DOWN));
    EXPECT_EQ(Events(), "FOCUS off, FOCUS off, STATE on, STATE off");
    EXPECT_EQ(Read(Ours(IDC_OFF)).state, kFocusable | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED);
}

TEST_F(AccessibilityEvents, ClicksAndChecks)
{
    ours->Focus(Ours(IDC_SAVE));
    Events();
    const POINT p = Middle(Ours(IDC_ACTIVE));
    ASSERT_TRUE(ours->SendClick(Ours(IDC_ACTIVE), p.x, p.y));
    // Pressed, released, unchecked.
    EXPECT_EQ(Events(), "FOCUS active, FOCUS active, STATE active, STATE active, STATE active");
    EXPECT_EQ(Read(Ours(IDC_ACTIVE)).state, kFocusable | STATE_SYSTEM_FOCUSED);

    SendMessageA(Ours(IDC_ACTIVE), BM_SETCHECK, 1, 0);
    EXPECT_EQ(Events(), "STATE active");
    SendMessageA(Ours(IDC_ACTIVE), BM_SETCHECK, 1, 0);
    EXPECT_EQ(Events(), "");
    SendMessageA(Ours(IDC_OFF), BM_SETCHECK, 1, 0);
    EXPECT_EQ(Events(), "STATE off");

    // The space bar pushes and the release clicks.
    ours->Focus(Ours(IDCANCEL));
    Events();
    ours->KeyMessage(WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(Events(), "STATE cancel");
    EXPECT_EQ(Read(Ours(IDCANCEL)).state & STATE_SYSTEM_PRESSED, STATE_SYSTEM_PRESSED);
}

TEST_F(AccessibilityEvents, GaugeValue)
{
    SendMessageA(Ours(IDC_COPY), GGM_SETPOS, 55, 0);
    EXPECT_EQ(Events(), "VALUE gauge");
    EXPECT_EQ(Read(Ours(IDC_COPY)).value, "55 %");
    SendMessageA(Ours(IDC_COPY), GGM_SETPOS, 55, 0);
    SendMessageA(Ours(IDC_COPY), GGM_ADDPOS, 0, 0);
    EXPECT_EQ(Events(), "");
    SendMessageA(Ours(IDC_COPY), GGM_ADDPOS, static_cast<WPARAM>(-5), 0);
    EXPECT_EQ(Events(), "VALUE gauge");
    SendMessageA(Ours(IDC_COPY), GGM_SETRANGE, 200, 0);
    EXPECT_EQ(Events(), "VALUE gauge");
    EXPECT_EQ(Read(Ours(IDC_COPY)).value, "25 %");
}

TEST_F(AccessibilityEvents, DateKeys)
{
    ours->Focus(Ours(IDC_SAVE));
    Events();
    ours->Focus(Ours(IDC_DATE));
    EXPECT_EQ(Events(), "FOCUS date, FOCUS date");
    ASSERT_TRUE(ours->SendKey(VK_RIGHT));
    EXPECT_EQ(Events(), "VALUE date");
    EXPECT_EQ(Read(Ours(IDC_DATE)).value, "31.12.2026");
    ASSERT_TRUE(ours->SendKey(VK_DOWN));
    EXPECT_EQ(Events(), "VALUE date");
    EXPECT_EQ(Read(Ours(IDC_DATE)).value, "7.1.2027");
    // Month and year keys, each one value change.
    const struct {
        WORD key;
        const char* date;
    } steps[] = {{VK_PRIOR, "7.2.2027"}, {VK_NEXT, "7.1.2027"}, {VK_HOME, "7.1.2028"}, {VK_END, "7.1.2027"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.date);
        ASSERT_TRUE(ours->SendKey(step.key));
        EXPECT_EQ(Events(), "VALUE date");
        EXPECT_EQ(Read(Ours(IDC_DATE)).value, step.date);
    }
    // Choosing the day changes nothing.
    ASSERT_TRUE(ours->SendKey(VK_SPACE));
    EXPECT_EQ(Events(), "");
    SetWindowTextA(Ours(IDC_DATE), " 5. 3.2020");
    EXPECT_EQ(Events(), "VALUE date");
    EXPECT_EQ(Read(Ours(IDC_DATE)).value, "5.3.2020");
}

TEST_F(AccessibilityEvents, NameChanges)
{
    SetWindowTextA(Ours(IDC_SAVE), "&Sichern,NEU");
    EXPECT_EQ(Events(), "NAME save");
    EXPECT_EQ(Read(Ours(IDC_SAVE)).name, "Sichern");
    SetWindowTextA(Ours(IDC_ON), "An");
    SetWindowTextA(Ours(IDC_COPY), "Sichern");
    SetWindowTextA(Ours(IDC_FIELD), "Meier");
    EXPECT_EQ(Events(), "NAME on, NAME gauge, NAME field");
    EXPECT_EQ(Read(Ours(IDC_FIELD)).name, "Meier");
    // A status field tells only a new text.
    HWND info = GetDlgItem(Ours(IDC_STSB), IDC_STSB_INFO);
    SetWindowTextA(info, "Bereit");
    SetWindowTextA(info, "Bereit");
    EXPECT_EQ(Events(), "NAME info, VALUE info");
}

// The default action clicks as a real click does, with the notification,
// once the client's call has returned.
TEST_F(AccessibilityEvents, DefaultActionClicks)
{
    // The click takes the focus, as a mouse click does; the control that
    // loses it reports that too.
    const auto clicks = [this] {
        std::vector<testbed::Notification> out;
        for (const auto& n : ours->Commands())
            if (HIWORD(n.wParam) == BN_CLICKED)
                out.push_back(n);
        return out;
    };
    ours->Clear();
    EXPECT_EQ(accclient::DoDefaultAction(Ours(IDC_SAVE)), S_OK);
    EXPECT_TRUE(ours->Commands().empty());
    EXPECT_EQ(Events(), "FOCUS save, FOCUS save, STATE save, STATE save");
    const auto commands = clicks();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(IDC_SAVE, BN_CLICKED));

    ours->Clear();
    EXPECT_EQ(accclient::DoDefaultAction(Ours(IDC_ACTIVE)), S_OK);
    EXPECT_EQ(Events(), "FOCUS active, FOCUS active, STATE active, STATE active, STATE active");
    EXPECT_EQ(SendMessageA(Ours(IDC_ACTIVE), BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(Read(Ours(IDC_ACTIVE)).action, "Aktivieren");
    ASSERT_EQ(clicks().size(), 1u);

    // Nothing to do for a gauge, nor for a disabled button.
    ours->Clear();
    EXPECT_NE(accclient::DoDefaultAction(Ours(IDC_COPY)), S_OK);
    accclient::DoDefaultAction(Ours(IDC_LOCKED));
    ours->Pump();
    EXPECT_TRUE(ours->Commands().empty());
}

// The same focus moves in both dialogs: every control that takes the focus
// by Tab or arrow is reported as the platform's control in its place is.
TEST_F(AccessibilityEvents, TabMovesTheFocusAsOnThePlatform)
{
    const int ids[] = {IDC_DATE, IDC_SAVE, IDCANCEL, IDC_ACTIVE, IDC_ON, IDC_OFF};
    const char* names[] = {"p-date", "p-save", "p-cancel", "p-active", "p-on", "p-off"};
    for (size_t i = 0; i < 6; ++i)
        log.Watch(Platform(ids[i]), names[i]);
    // The focus events only, with the platform's names made ours.
    const auto focusMoves = [this](testbed::Dialog& dialog, const char* prefix) {
        dialog.Pump();
        std::string s;
        const std::string text = log.Text();
        log.Clear();
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find(", ", at);
            if (end == std::string::npos)
                end = text.size();
            std::string e = text.substr(at, end - at);
            at = end + 2;
            if (e.compare(0, 6, "FOCUS ") != 0)
                continue;
            if (e.compare(6, std::string(prefix).size(), prefix) == 0)
                e.erase(6, std::string(prefix).size());
            s += (s.empty() ? "" : ", ") + e;
        }
        return s;
    };
    const WORD keys[] = {VK_TAB, VK_TAB, VK_TAB, VK_DOWN};
    // The system reports each move; the library's control then reports
    // that it has taken the focus.
    const char* expected[] = {"FOCUS cancel, FOCUS cancel", "FOCUS active, FOCUS active", "FOCUS on, FOCUS on",
                              "FOCUS off, FOCUS off"};
    const char* expectedPlatform[] = {"FOCUS cancel", "FOCUS active", "FOCUS on", "FOCUS off"};
    for (testbed::Dialog* d : {ours.get(), platform.get()}) {
        const char* prefix = d == platform.get() ? "p-" : "";
        SCOPED_TRACE(prefix);
        d->Focus(d->Item(IDC_SAVE));
        focusMoves(*d, prefix);
        for (size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(d->SendKey(keys[i]));
            EXPECT_EQ(focusMoves(*d, prefix), *prefix ? expectedPlatform[i] : expected[i]);
        }
    }
}

// Tab walks on through the page tab and the page into the date control and
// back to the first push button, which is the default one again.
TEST_F(AccessibilityEvents, TabWalksThroughEveryKindOfControl)
{
    const std::vector<HWND> tabs = PageTabs(ours->hwnd());
    ASSERT_FALSE(tabs.empty());
    HWND tab = tabs.front();
    log.Watch(tab, "tab");
    log.Watch(GetDlgItem(ours->hwnd(), 302), "street");
    ours->Focus(Ours(IDC_OFF));
    Events();
    const char* expected[] = {"FOCUS tab, FOCUS tab", "FOCUS street", "FOCUS date, FOCUS date",
                              "FOCUS save, FOCUS save"};
    for (const char* e : expected) {
        ASSERT_TRUE(ours->SendKey(VK_TAB));
        EXPECT_EQ(Events(), e);
    }
    EXPECT_EQ(Read(Ours(IDC_SAVE)).state, kFocusable | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_DEFAULT);
    EXPECT_EQ(Read(Ours(IDC_DATE)).state, kFocusable);
}

// The default action of a radio button checks it, and the group's other
// one is unchecked; a page tab's shows its page.
TEST_F(AccessibilityEvents, DefaultActionOfRadioButtonsAndPageTabs)
{
    ours->Focus(Ours(IDC_SAVE));
    Events();
    ours->Clear();
    EXPECT_EQ(accclient::DoDefaultAction(Ours(IDC_OFF)), S_OK);
    // It takes the focus, which checks it; then pushed and let go.
    EXPECT_EQ(Events(), "FOCUS off, FOCUS off, STATE on, STATE off, STATE off, STATE off");
    EXPECT_EQ(Read(Ours(IDC_OFF)).state, kFocusable | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_CHECKED);
    EXPECT_EQ(Read(Ours(IDC_ON)).state, kFocusable);
    const auto commands = ours->Commands();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(IDC_OFF, BN_CLICKED));

    const std::vector<HWND> tabs = PageTabs(ours->hwnd());
    ASSERT_EQ(tabs.size(), 2u);
    log.Watch(tabs[0], "adresse");
    log.Watch(tabs[1], "konto");
    Events();
    EXPECT_EQ(accclient::DoDefaultAction(tabs[1]), S_OK);
    EXPECT_EQ(Events(), "FOCUS konto, FOCUS konto, STATE adresse, STATE konto, STATE konto, STATE konto");
    EXPECT_EQ(SendMessageA(Ours(IDC_PAGES), GSM_GETCURPAGE, 0, 0), 1);
    EXPECT_EQ(Read(tabs[1]).state & STATE_SYSTEM_SELECTED, STATE_SYSTEM_SELECTED);
    EXPECT_EQ(Read(tabs[0]).state & STATE_SYSTEM_SELECTED, 0);
}

// What names a control without a caption of its own: the window just
// before it, as the platform names an edit field by the static before it.
// A control with a caption keeps its own.
struct LabelCase {
    const char* what;
    const char* labelClass;
    const char* text;
    DWORD style;
    const char* name;
    const char* shortcut;
    bool platform;  // the platform's edit field is named alike
};

// Under Wine the platform's standard object takes the text of any static
// before an edit field and always reads '&' as a mnemonic mark ("A&&B" has
// the shortcut "Alt+&"); the library's controls speak a label as it is
// drawn, and a frame shows no text.
TEST(AccessibleLabels, ControlsWithoutCaptionTakeTheirLabelsName)
{
    const LabelCase cases[] = {
        {"static", "STATIC", "&Von:", SS_LEFT, "Von:", "Alt+V", true},
        {"static without prefix", "STATIC", "&Von:", SS_NOPREFIX, "&Von:", "", false},
        {"static with &&", "STATIC", "A&&B~C", SS_RIGHT, "A&B~C", "", false},
        {"frame static", "STATIC", "Von", SS_ETCHEDFRAME, "", "", false},
        {"GTEXT", VOMEX_CLASS_TEXT, "Bis &zum", GTS_VCENTER, "Bis zum", "Alt+z", false},
        {"GTEXT drawn as it is", VOMEX_CLASS_TEXT, "&Von:", GTS_SINGLELINE, "&Von:", "", false},
        {"GTEXT waiting for its text", VOMEX_CLASS_TEXT, ",VON", 0, "", "", false},
        {"push button", "BUTTON", "&Weiter", BS_PUSHBUTTON, "", "", true},
        {"VOMEX", VOMEX_CLASS_BUTTON, "&Weiter", 0, "", "", false},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each control between its label and a text that is not its label.
        testbed::DialogTemplate t("Etiketten", 300, 130, testbed::DialogTemplate::kStyle, VOMEX_CLASS_DIALOG);
        t.Add(c.labelClass, c.text, 10, 4, 4, 60, 10, c.style);
        t.Add(VOMEX_CLASS_DATE, "", 11, 4, 16, 130, 90, WS_TABSTOP);
        const struct {
            const char* className;
            DWORD style;
            int cy;
        } controls[] = {{VOMEX_CLASS_GAUGE, 0, 12},
                        {VOMEX_CLASS_BUTTON, WS_TABSTOP, 14},
                        {VOMEX_CLASS_CHECK, BS_AUTOCHECKBOX | WS_TABSTOP, 12}};
        WORD id = 12;
        int y = 4;
        for (const auto& control : controls) {
            t.Add(VOMEX_CLASS_TEXT, "&Falsch", 90, 140, y, 50, 10, 0);
            t.Add(c.labelClass, c.text, id, 140, y + 12, 50, 10, c.style);
            t.Add(control.className, "", static_cast<WORD>(id + 1), 140, y + 24, 50, control.cy,
                  control.style);
            id = static_cast<WORD>(id + 2);
            y += 40;
        }
        t.Add(c.labelClass, c.text, 18, 200, 4, 50, 10, c.style);
        t.Add(VOMEX_CLASS_CHECK, "&Ja,JA", 19, 200, 16, 50, 12, BS_AUTOCHECKBOX | WS_TABSTOP);
        t.Add(VOMEX_CLASS_TEXT, "&Falsch", 90, 200, 30, 50, 10, 0);
        testbed::Dialog d(t);
        ASSERT_NE(d.hwnd(), nullptr);
        for (int item : {11, 13, 15, 17}) {
            SCOPED_TRACE(item);
            const Answers a = Read(d.Item(item));
            EXPECT_EQ(a.name, c.name);
            EXPECT_EQ(a.shortcut, c.shortcut);
        }
        const Answers own = Read(d.Item(19));
        EXPECT_EQ(own.name, "Ja");
        EXPECT_EQ(own.shortcut, "Alt+J");

        testbed::DialogTemplate pt("Etiketten", 200, 60);
        pt.Add(c.labelClass, c.text, 10, 4, 4, 60, 10, c.style);
        pt.Add("EDIT", "", 11, 4, 16, 130, 12, WS_TABSTOP | WS_BORDER);
        testbed::Dialog p(pt);
        const Answers edit = Read(p.Item(11));
        if (c.platform) {
            EXPECT_EQ(edit.name, c.name);
            EXPECT_EQ(edit.shortcut, c.shortcut);
        }
    }
    // The first control of a dialog has no label.
    testbed::DialogTemplate t("Etiketten", 200, 120, testbed::DialogTemplate::kStyle, VOMEX_CLASS_DIALOG);
    t.Add(VOMEX_CLASS_DATE, "", 11, 4, 16, 130, 90, WS_TABSTOP);
    testbed::Dialog d(t);
    EXPECT_EQ(Read(d.Item(11)).name, "");
}

// What has no default action says so and does nothing when asked, as the
// platform's progress bar, static and group box do.
TEST_F(AccessibilityEvents, NoDefaultActionDoesNothing)
{
    HWND picture = CreateWindowExA(0, VOMEX_CLASS_BUTTON, "", WS_CHILD | WS_VISIBLE | VXS_PICTURE, 0, 0, 40, 40,
                                   ours->hwnd(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(250)), nullptr,
                                   nullptr);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Read(picture).action, "");
    EXPECT_EQ(accclient::DoDefaultAction(picture), DISP_E_MEMBERNOTFOUND);

    const struct {
        const char* what;
        HWND window;
        int platformId;  // the platform's control in its place, or 0
    } windows[] = {
        {"gauge", Ours(IDC_COPY), IDC_COPY},
        {"label", Ours(IDC_PROGRESS_LABEL), IDC_PROGRESS_LABEL},
        {"group frame", Ours(IDC_GROUP), IDC_GROUP},
        {"date", Ours(IDC_DATE), 0},
        {"page switcher", Ours(IDC_PAGES), 0},
        {"status bar", Ours(IDC_STSB), 0},
        {"status field", GetDlgItem(Ours(IDC_STSB), IDC_STSB_INFO), 0},
        {"dialog", ours->hwnd(), 0},
    };
    ours->Focus(Ours(IDC_SAVE));
    Events();
    ours->Clear();
    for (const auto& w : windows) {
        SCOPED_TRACE(w.what);
        EXPECT_EQ(Read(w.window).action, "");
        const HRESULT hr = accclient::DoDefaultAction(w.window);
        EXPECT_TRUE(FAILED(hr)) << std::hex << hr;
        if (w.platformId) {
            EXPECT_EQ(hr, accclient::DoDefaultAction(Platform(w.platformId)));
        }
    }
    EXPECT_EQ(Events(), "");
    EXPECT_TRUE(ours->Commands().empty());
    EXPECT_EQ(GetFocus(), Ours(IDC_SAVE));
}

// Busy blocks of the process heap, where the system's objects live.
size_t HeapBlocks()
{
    HANDLE heap = GetProcessHeap();
    size_t n = 0;
    HeapLock(heap);
    PROCESS_HEAP_ENTRY entry{};
    while (HeapWalk(heap, &entry))
        if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY)
            ++n;
    HeapUnlock(heap);
    return n;
}

// A client's walk through the children of a window's object, as a screen
// reader reads a dialog: every child taken and let go. The references left
// on the object after the walk.
ULONG WalkChildren(HWND window)
{
    IAccessible* object = accclient::Take(window);
    if (!object)
        return ~0u;
    long count = 0;
    object->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<size_t>(count > 0 ? count : 1));
    long got = 0;
    if (count > 0 && SUCCEEDED(AccessibleChildren(object, 0, count, children.data(), &got)))
        for (long i = 0; i < got; ++i)
            VariantClear(&children[static_cast<size_t>(i)]);
    return object->Release();
}

// Two thousand requests, every other one a walk through the children:
// every object handed out goes with the client's release, and neither GDI
// objects nor heap blocks stay behind.
TEST_F(Accessibility, NothingLeaksOverTwoThousandRequests)
{
    std::vector<HWND> windows{ours->hwnd(), Ours(IDC_STSB), GetDlgItem(Ours(IDC_STSB), IDC_STSB_INFO)};
    for (HWND w = GetWindow(ours->hwnd(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        windows.push_back(w);
    for (HWND w : windows) {
        Read(w);
        WalkChildren(w);
    }
    const int objects = testbed::LiveGdiObjects();
    const size_t blocks = HeapBlocks();
    for (int i = 0; i < 2000; ++i) {
        HWND w = windows[static_cast<size_t>(i / 2) % windows.size()];
        ASSERT_EQ(i % 2 ? WalkChildren(w) : Read(w).left, 0u) << i;
    }
    EXPECT_EQ(testbed::LiveGdiObjects(), objects);
    const size_t now = HeapBlocks();
    EXPECT_LT(now, blocks + 100) << "heap blocks " << blocks << " -> " << now;
}

// A client may keep an object longer than its window lives: it then fails
// its own answers and still goes with the release.
TEST_F(Accessibility, ObjectOutlivesItsWindow)
{
    IAccessible* object = accclient::Take(Ours(IDC_LOCKED));
    ASSERT_NE(object, nullptr);
    DestroyWindow(Ours(IDC_LOCKED));
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    role.vt = VT_EMPTY;
    EXPECT_EQ(object->get_accRole(self, &role), E_FAIL);
    BSTR name = nullptr;
    EXPECT_EQ(object->get_accName(self, &name), E_FAIL);
    EXPECT_EQ(name, nullptr);
    EXPECT_EQ(object->accDoDefaultAction(self), E_FAIL);
    EXPECT_EQ(object->Release(), 0u);
}

// The children of an object are its child windows, each with its own
// object: the dialog's controls, the bar's fields, the date control's boxes.
std::vector<LONG> ChildRoles(HWND window)
{
    std::vector<LONG> roles;
    IAccessible* object = accclient::Take(window);
    if (!object)
        return roles;
    long count = 0;
    object->get_accChildCount(&count);
    std::vector<VARIANT> children(static_cast<size_t>(count));
    long got = 0;
    if (count > 0 && SUCCEEDED(AccessibleChildren(object, 0, count, children.data(), &got))) {
        for (long i = 0; i < got; ++i) {
            VARIANT& c = children[static_cast<size_t>(i)];
            IAccessible* child = nullptr;
            if (c.vt == VT_DISPATCH && c.pdispVal &&
                SUCCEEDED(c.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&child)))) {
                // A child window's object: its window's client object answers for it.
                HWND w = nullptr;
                WindowFromAccessibleObject(child, &w);
                roles.push_back(Read(w).role);
                child->Release();
            }
            VariantClear(&c);
        }
    }
    EXPECT_EQ(object->Release(), 0u);
    return roles;
}

TEST_F(Accessibility, ChildrenAreTheChildWindows)
{
    EXPECT_EQ(ChildRoles(Ours(IDC_STSB)), (std::vector<LONG>{ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT}));
    EXPECT_EQ(ChildRoles(Ours(IDC_DATE)).size(), 2u);
    const std::vector<LONG> controls = ChildRoles(ours->hwnd());
    EXPECT_GE(controls.size(), 15u);
    EXPECT_NE(std::find(controls.begin(), controls.end(), ROLE_SYSTEM_PAGETAB), controls.end());
    EXPECT_NE(std::find(controls.begin(), controls.end(), ROLE_SYSTEM_STATUSBAR), controls.end());
}

// A dialog procedure that answers WM_GETOBJECT itself has the last word.
TEST(AccessibleDialog, TheApplicationsOwnObjectComesFirst)
{
    testbed::Dialog dialog(Layout(true), [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> INT_PTR {
        if (message != WM_GETOBJECT || static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT)
            return FALSE;
        IAccessible* own = nullptr;
        if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&own))))
            return FALSE;
        SetWindowLongPtrA(window, DWLP_MSGRESULT, LresultFromObject(IID_IAccessible, wParam, own));
        own->Release();
        return TRUE;
    });
    EXPECT_EQ(Read(dialog.hwnd()).role, ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(Read(dialog.Item(IDC_SAVE)).role, ROLE_SYSTEM_PUSHBUTTON);
}

struct ThreadJob {
    HWND button, check;
    Answers button_, check_;
    LONG done;
};

DWORD WINAPI ReadOnThread(void* p)
{
    auto* j = static_cast<ThreadJob*>(p);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    j->button_ = Read(j->button);
    j->check_ = Read(j->check);
    CoUninitialize();
    InterlockedExchange(&j->done, 1);
    return 0;
}

// A client on a thread of its own, while the dialog's thread runs its
// message loop.
TEST_F(Accessibility, ClientOnAnotherThread)
{
    ThreadJob job{Ours(IDC_SAVE), Ours(IDC_ACTIVE), {}, {}, 0};
    HANDLE thread = CreateThread(nullptr, 0, ReadOnThread, &job, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    EXPECT_TRUE(ours->PumpUntil([&] { return job.done != 0; }, 5000));
    WaitForSingleObject(thread, 5000);
    CloseHandle(thread);
    EXPECT_EQ(job.button_.role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(job.button_.name, "Speichern");
    EXPECT_EQ(job.button_.state & STATE_SYSTEM_DEFAULT, STATE_SYSTEM_DEFAULT);
    EXPECT_EQ(job.check_.name, "Aktiv");
    EXPECT_EQ(job.check_.state & STATE_SYSTEM_CHECKED, STATE_SYSTEM_CHECKED);
    EXPECT_EQ(job.check_.action, "Deaktivieren");
    EXPECT_EQ(job.button_.left, 0u);
}

// An in-context client reads the control at the very moment of the event:
// the new state and value are there already.
std::vector<std::string> SeenAtEvents;

void CALLBACK ReadAtEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD)
{
    if (object != OBJID_CLIENT)
        return;
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    if (lstrcmpA(name, VOMEX_CLASS_CHECK) && lstrcmpA(name, VOMEX_CLASS_GAUGE) && lstrcmpA(name, VOMEX_CLASS_DATE))
        return;
    const Answers a = Read(window);
    SeenAtEvents.push_back(event == EVENT_OBJECT_VALUECHANGE ? a.value : std::to_string(a.state));
}

TEST_F(Accessibility, InContextClientsSeeTheNewState)
{
    SeenAtEvents.clear();
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_STATECHANGE, EVENT_OBJECT_VALUECHANGE, GetModuleHandleA(nullptr),
                                         ReadAtEvent, GetCurrentProcessId(), GetCurrentThreadId(),
                                         WINEVENT_INCONTEXT);
    ASSERT_NE(hook, nullptr);
    SendMessageA(Ours(IDC_ACTIVE), BM_SETCHECK, 0, 0);
    SendMessageA(Ours(IDC_COPY), GGM_SETPOS, 70, 0);
    ours->Focus(Ours(IDC_DATE));
    ours->KeyMessage(WM_KEYDOWN, VK_LEFT);
    SetWindowTextA(Ours(IDC_DATE), "1.1.2027");
    ours->Pump();
    UnhookWinEvent(hook);
    EXPECT_EQ(SeenAtEvents,
              (std::vector<std::string>{std::to_string(kFocusable), "70 %", "29.12.2026", "1.1.2027"}));
}

}  // namespace
