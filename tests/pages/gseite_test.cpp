// The page switcher GSEITE in a plain parent window: pages built from the
// test program's dialog templates, the page list and its notifications,
// the parent hook, layout and anchor, painting, the limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "pageprobe.h"
#include "support/dcstate.h"

namespace {

using probe::PageParent;
using namespace probe::common;

// ErrorWindows recognises the error windows by this exact text.
const char kMissingText[] = "GSeite : Ressource nicht gefunden";


HWND Item(const PageParent& p, int id) { return GetDlgItem(p.hwnd(), id); }


// The static error windows inside a switcher.
std::vector<HWND> ErrorWindows(HWND switcher)
{
    std::vector<HWND> out;
    // Error windows are children of the switcher itself, while page controls and tabs are children
    // of its parent, so this walk does not meet them.
    for (HWND w = GetWindow(switcher, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (probe::TextOf(w) == kMissingText)
            out.push_back(w);
    return out;
}

void ExpectRect(const RECT& r, int left, int top, int right, int bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

// The base units make one dialog unit 8 / 4 = 2 pixels wide and 16 / 8 = 2 pixels high. On another
// system font the expected rectangles would all be wrong, so each test stops here first.
class Gseite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every placement below is written for the system's dialog base
        // units of the test bed.
        const LONG base = GetDialogBaseUnits();
        ASSERT_EQ(LOWORD(base), 8);
        ASSERT_EQ(HIWORD(base), 16);
    }
};

// ----------------------------------------------------------------- loading

TEST_F(Gseite, WindowTextNamesThePages)
{
    PageParent parent;
    // The window text lists the template names, separated by plus signs.
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE");
    ASSERT_NE(sw, nullptr);
    EXPECT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 0);
    // Showing the first page during creation sends no change notification, only one message for
    // each page added.
    EXPECT_EQ(parent.Notes(), (Notes{{kAdded, 0}, {kAdded, 1}}));
    EXPECT_TRUE(Visible(Item(parent, 101)));
    EXPECT_TRUE(Visible(Item(parent, 102)));
    EXPECT_FALSE(Visible(Item(parent, 201)));

    // The tabs follow the switcher in the Z order, in page order, both shown.
    const SwitchData s = probe::Data(sw);
    EXPECT_EQ(GetWindow(sw, GW_HWNDNEXT), s.tabs[0]);
    EXPECT_EQ(GetWindow(s.tabs[0], GW_HWNDNEXT), s.tabs[1]);
    EXPECT_EQ(probe::ClassOf(s.tabs[0]), "VOCHECK");
    EXPECT_EQ(probe::TextOf(s.tabs[0]), "Erste");
    EXPECT_EQ(probe::TextOf(s.tabs[1]), "Zweite \xC4nderung");
    // The two styles differ by 0x00030000, WS_GROUP and WS_TABSTOP. Only the first tab carries
    // them, so the tabs form one group that the arrow keys can walk through.
    EXPECT_EQ(static_cast<DWORD>(probe::StyleOf(s.tabs[0])) & ~WS_CLIPSIBLINGS, 0x50038149u);
    EXPECT_EQ(static_cast<DWORD>(probe::StyleOf(s.tabs[1])) & ~WS_CLIPSIBLINGS, 0x50008149u);
    EXPECT_EQ(GetWindowLongA(s.tabs[1], GWL_ID), -1);
    EXPECT_STREQ(s.pageNames[0], "ERSTE");
    EXPECT_STREQ(s.pageNames[1], "ZWEITE");
    // The height of the tab strip with the library's bitmap. Page coordinates start below it,
    // which is why 26 appears in the placements that follow.
    EXPECT_EQ(s.tabHeight, 26);
    EXPECT_EQ(s.destroyFlag, 0);
    EXPECT_TRUE(ErrorWindows(sw).empty());
}

TEST_F(Gseite, OnePageKeepsItsTabHiddenAndDisabled)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE");
    const SwitchData s = probe::Data(sw);
    EXPECT_EQ(s.pageCount, 1);
    // Compared with a shown tab, WS_VISIBLE is missing and WS_DISABLED (0x08000000) is set.
    EXPECT_EQ(static_cast<DWORD>(probe::StyleOf(s.tabs[0])) & ~WS_CLIPSIBLINGS, 0x48038149u);
    EXPECT_TRUE(Visible(Item(parent, 101)));
    // The second page shows and enables the first tab.
    EXPECT_EQ(SendMessageA(sw, GSM_ADDPAGES, reinterpret_cast<WPARAM>(GetModuleHandleA(nullptr)), Name("ZWEITE")),
              1);
    EXPECT_TRUE(Visible(s.tabs[0]));
    EXPECT_TRUE(IsWindowEnabled(s.tabs[0]));
    // A page added later stays hidden until it is selected.
    EXPECT_FALSE(Visible(Item(parent, 201)));
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 0);
}

TEST_F(Gseite, MissingTemplateShowsTheErrorWindow)
{
    // For one list of names: the pages that must exist, the error windows, and the value
    // GSM_ADDPAGES returns. That value counts the names tried, empty ones included: the trailing
    // plus sign in "ERSTE+NIX+ZWEITE+" makes a fourth, empty name, so 4 are tried, 2 load and 2
    // give error windows.
    struct Case {
        const char* text;
        int pages, errors;
        LRESULT added;
    };
    const Case cases[] = {
        {"", 0, 1, 1},
        {"NIX", 0, 1, 1},
        {"KAPUTT", 0, 1, 1},  // three items announced, one there
        {"ERSTE++ZWEITE", 2, 1, 3},
        {"ERSTE+NIX+ZWEITE+", 2, 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PageParent parent;
        HWND sw = probe::CreateSwitcher(parent.hwnd(), "");
        // Creation with an empty text already leaves one error window. It goes first, so that the
        // counts below belong to GSM_ADDPAGES alone. ErrorWindows returns a finished list, so
        // destroying its windows does not disturb the loop.
        for (HWND e : ErrorWindows(sw))
            DestroyWindow(e);
        // Drops what creation sent, leaving only the notifications of the call under test.
        parent.Clear();
        const LRESULT added = SendMessageA(sw, GSM_ADDPAGES, reinterpret_cast<WPARAM>(GetModuleHandleA(nullptr)),
                                           Name(c.text));
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), c.pages);
        const auto errors = ErrorWindows(sw);
        ASSERT_EQ(static_cast<int>(errors.size()), c.errors);
        EXPECT_EQ(probe::ClassOf(errors[0]), "Static");
        EXPECT_EQ(static_cast<DWORD>(probe::StyleOf(errors[0])) & (WS_CHILD | WS_VISIBLE | WS_BORDER),
                  static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_BORDER));
        RECT r = probe::InParent(errors[0]);
        ExpectRect(r, 30, 30, 230, 90);
        int notes = 0;
        for (const auto& n : parent.Notes())
            notes += n.first == kAdded;
        // Only pages that loaded are announced; a failed name shows its error window without a
        // notification.
        EXPECT_EQ(notes, c.pages);
    }
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "");
    EXPECT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 0);
    // With no page there is no current one, which is reported as -1.
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), -1);
    EXPECT_EQ(ErrorWindows(sw).size(), 1u);
    // A call without a name list tries nothing and returns 0.
    EXPECT_EQ(SendMessageA(sw, GSM_ADDPAGES, 0, 0), 0);
}

TEST_F(Gseite, ControlsLandWhereDialogUnitsSay)
{
    PageParent parent;
    // The switcher sits at 10, 20 in its parent. Controls are children of the parent, so this
    // offset goes into their rectangles.
    probe::CreateSwitcher(parent.hwnd(), "ERSTE", 0, 10, 20, 340, 200);
    // System base units 8 x 16: two pixels per unit; the tab height 26 below the top.
    ExpectRect(probe::InParent(Item(parent, 101)), 10 + 16, 20 + 26 + 32, 10 + 16 + 80, 20 + 26 + 32 + 32);
    // In dialog units this is 52, 16 with a size of 40 x 12, each doubled.
    ExpectRect(probe::InParent(Item(parent, 102)), 10 + 104, 20 + 26 + 32, 10 + 104 + 80, 20 + 26 + 32 + 24);
    // The page text is kept in the switcher's client coordinates.
    HWND sw = GetDlgItem(parent.hwnd(), kId);
    const probe::Page page = probe::PageOf(sw, 0);
    ASSERT_EQ(page.texts.size(), 1u);
    // No 10, 20 here, unlike the controls: a page text is drawn by the switcher and needs no place
    // in the parent.
    ExpectRect(page.texts[0].rect, 16, 26 + 8, 16 + 120, 26 + 8 + 16);
    EXPECT_EQ(page.texts[0].style, static_cast<UINT>(WS_CHILD | WS_VISIBLE | GTS_SINGLELINE));
    EXPECT_EQ(page.texts[0].text, "Text");
    // The page text is not counted among the windows, though it is an item of the same template.
    EXPECT_EQ(page.windows.size(), 2u);
    // Styles: hidden, the first window with WS_GROUP although a page text came first.
    EXPECT_EQ(probe::StyleOf(Item(parent, 101)) & WS_GROUP, WS_GROUP);
    EXPECT_EQ(probe::StyleOf(Item(parent, 102)) & WS_GROUP, 0);
    EXPECT_EQ(GetWindowLongA(Item(parent, 101), GWL_EXSTYLE) & WS_EX_NOPARENTNOTIFY, WS_EX_NOPARENTNOTIFY);
    EXPECT_EQ(GetParent(Item(parent, 101)), parent.hwnd());
}

TEST_F(Gseite, SetFontTemplatesMeasureTheirBoldFace)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // A negative height asks for the character height without internal leading. At 96 dots per
    // inch 8 points give MulDiv(8, 96, 72) = 11 pixels.
    HFONT font = CreateFontA(-MulDiv(8, GetDeviceCaps(dc, LOGPIXELSY), 72), 0, 0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0,
                             "MS Sans Serif");
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // The font must be out of the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(font);
    DeleteDC(dc);
    // The cell that turns dialog units into pixels: x * bx / 4 and y * by / 8.
    const int bx = tm.tmAveCharWidth + tm.tmOverhang, by = tm.tmHeight;
    // With equal units the test would also pass if the template's font were ignored.
    ASSERT_FALSE(bx == 8 && by == 16) << "the face must differ from the system units";

    for (const char* name : {"MITFONT", "MITFONTEX"}) {
        SCOPED_TRACE(name);
        PageParent parent;
        HWND sw = probe::CreateSwitcher(parent.hwnd(), name, 0, 10, 20, 340, 200);
        // (8, 16, 4, 8) dialog units: two character cells in, one cell big.
        ExpectRect(probe::InParent(Item(parent, 111)), 10 + 2 * bx, 20 + 26 + 2 * by, 10 + 3 * bx,
                   20 + 26 + 3 * by);
        const probe::Page page = probe::PageOf(sw, 0);
        ASSERT_EQ(page.texts.size(), 1u);
        // The text lies at 8, 32 with a size of 40 x 8 dialog units: 2 * bx, 4 * by, 10 * bx wide
        // and one cell high.
        ExpectRect(page.texts[0].rect, 2 * bx, 26 + 4 * by, 2 * bx + 10 * bx, 26 + 5 * by);
    }
}

// A page written as DIALOGEX comes out like the same page written as DIALOG.
TEST_F(Gseite, ExtendedTemplatesGiveTheSamePage)
{
    PageParent a, b;
    // Both switchers get the same place in parents of the same kind, so even absolute rectangles
    // can be compared directly.
    HWND sa = probe::CreateSwitcher(a.hwnd(), "ERSTE");
    HWND sb = probe::CreateSwitcher(b.hwnd(), "ERSTEEX");
    const probe::Page pa = probe::PageOf(sa, 0), pb = probe::PageOf(sb, 0);
    ASSERT_EQ(pa.windows.size(), pb.windows.size());
    for (size_t i = 0; i < pa.windows.size(); ++i) {
        SCOPED_TRACE(i);
        HWND x = pa.windows[i], y = pb.windows[i];
        EXPECT_EQ(probe::ClassOf(x), probe::ClassOf(y));
        EXPECT_EQ(probe::TextOf(x), probe::TextOf(y));
        EXPECT_EQ(probe::StyleOf(x), probe::StyleOf(y));
        EXPECT_EQ(GetWindowLongA(x, GWL_ID), GetWindowLongA(y, GWL_ID));
        const RECT rx = probe::InParent(x), ry = probe::InParent(y);
        EXPECT_TRUE(EqualRect(&rx, &ry));
    }
    ASSERT_EQ(pa.texts.size(), pb.texts.size());
    for (size_t i = 0; i < pa.texts.size(); ++i) {
        EXPECT_TRUE(EqualRect(&pa.texts[i].rect, &pb.texts[i].rect));
        EXPECT_EQ(pa.texts[i].style, pb.texts[i].style);
        EXPECT_EQ(pa.texts[i].text, pb.texts[i].text);
    }
    EXPECT_EQ(probe::TextOf(probe::Data(sa).tabs[0]), probe::TextOf(probe::Data(sb).tabs[0]));
}

TEST_F(Gseite, TheLaterOfTwoAnchorsWins)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ANKER", 0, 10, 20, 340, 200);
    const probe::Page page = probe::PageOf(sw, 0);
    // Controls 303 and 306 are both marked as anchor in the template, and the page record has room
    // for one.
    EXPECT_EQ(page.record.anchor, Item(parent, 303));
    EXPECT_EQ(page.record.loadWidth, 340);
    EXPECT_EQ(page.record.loadHeight, 200);
    // The size the anchor was last fitted to. It starts equal to the size at loading and changes
    // when the switcher is resized.
    EXPECT_EQ(page.record.anchorWidth, 340);
    EXPECT_EQ(page.record.anchorHeight, 200);
    // The mark is not a style.
    EXPECT_EQ(probe::StyleOf(Item(parent, 303)) & WS_THICKFRAME, 0);
    EXPECT_EQ(probe::StyleOf(Item(parent, 306)) & WS_THICKFRAME, 0);
}

TEST_F(Gseite, AllTextPage)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "NURTEXT");
    ASSERT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 1);
    const probe::Page page = probe::PageOf(sw, 0);
    EXPECT_EQ(page.record.windowCount, 0);
    // Page texts are not windows, so none of them can serve as the anchor.
    EXPECT_EQ(page.record.anchor, nullptr);
    ASSERT_EQ(page.texts.size(), 3u);
    // The literal is split because "\xDFe" would be read as one hexadecimal escape.
    EXPECT_EQ(page.texts[0].text, "Gr\xFC\xDF" "e");
    EXPECT_EQ(page.texts[1].text, "Gruppe");
    // The low word of a style holds the bits of the control class, the high word the WS_ bits.
    EXPECT_EQ(page.texts[1].style & 0xFFFF, static_cast<UINT>(GTS_GROUP));
    EXPECT_EQ(page.texts[2].text, "");
    // Dialog units 90, 16 with a size of 40 x 20, doubled and moved down by the tab strip.
    ExpectRect(page.texts[2].rect, 180, 26 + 32, 260, 26 + 72);
    // Shrunk to its records and the end mark: 30 + 31 + 25 + 4 bytes.
    EXPECT_GE(page.textBlockSize, 90u);
    // A record takes 25 bytes plus its text, so "Gruppe" gives 31. A size below the full 1024
    // shows that the unused rest was given back.
    EXPECT_LT(page.textBlockSize, 1024u);
}

TEST_F(Gseite, ClassAndTitleNumbers)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "KLASSE86+NUMMERN");
    ASSERT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 2);
    EXPECT_EQ(probe::ClassOf(Item(parent, 201)), "Edit");
    EXPECT_EQ(probe::ClassOf(Item(parent, 202)), "Edit");  // 0x0086: the class before
    EXPECT_EQ(probe::TextOf(Item(parent, 202)), "zwei");
    EXPECT_EQ(probe::ClassOf(Item(parent, 203)), "Button");
    // A title in number form is set as its text form with a leading number sign.
    EXPECT_EQ(probe::TextOf(Item(parent, 203)), "#7");
    // A class number with no class before it: the control cannot be made and
    // its place in the list stays empty.
    const probe::Page page = probe::PageOf(sw, 1);
    ASSERT_EQ(page.windows.size(), 2u);
    // The failed control keeps its index with a null handle, so code that walks this list has to
    // expect null.
    EXPECT_EQ(page.windows[0], nullptr);
    EXPECT_EQ(page.windows[1], Item(parent, 212));
    EXPECT_EQ(probe::ClassOf(Item(parent, 212)), "Static");
    EXPECT_EQ(probe::TextOf(Item(parent, 212)), "#101");
    // Control 212 is the first that exists, yet it has no WS_GROUP: the group style went to the
    // first place in the list, although that control could not be made.
    EXPECT_EQ(probe::StyleOf(Item(parent, 212)) & WS_GROUP, 0);
    EXPECT_EQ(probe::TextOf(probe::Data(sw).tabs[1]), "Nummern");
}

// ------------------------------------------------------------------ limits

struct ProbeCreation {
    bool seen = false;
    bool hadData = false;
    std::vector<unsigned char> data;
};
// Slot 0 is for control 302, slot 1 for the other probe. They are global because WM_CREATE arrives
// while the switcher is still being created, before the test has any handle.
ProbeCreation Probes[2];

// Window procedure of the PAGEPROBE class. It records whether creation data was passed and leaves
// the rest to the default.
LRESULT CALLBACK ProbeProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        const int slot = GetWindowLongA(w, GWL_ID) == 302 ? 0 : 1;
        Probes[slot].seen = true;
        Probes[slot].hadData = cs->lpCreateParams != nullptr;
        if (cs->lpCreateParams) {
            const auto* p = static_cast<const unsigned char*>(cs->lpCreateParams);
            // Copied at once, because the test looks at the bytes only after creation has ended.
            // Both templates with data carry at least 8 bytes.
            Probes[slot].data.assign(p, p + 8);
        }
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

TEST_F(Gseite, OverlongFieldsStayInsideTheirBuffers)
{
    // The class has to exist before the page loads, or its controls could not be created.
    WNDCLASSA wc{};
    wc.lpfnWndProc = ProbeProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "PAGEPROBE";
    RegisterClassA(&wc);
    // The slots are global and would otherwise keep the result of an earlier run.
    Probes[0] = Probes[1] = ProbeCreation{};

    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "LANG");
    ASSERT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 1);
    // Caption: 300 characters, the tab's caption buffer holds 199 and the zero.
    EXPECT_EQ(probe::TextOf(probe::Data(sw).tabs[0]), std::string(199, 'C'));
    // Title: 600 characters, the reader keeps 499.
    EXPECT_EQ(probe::TextOf(Item(parent, 301)), std::string(499, 'T'));
    // Creation data: 300 bytes are not handed over at all, 8 bytes are.
    ASSERT_TRUE(Probes[0].seen);
    EXPECT_FALSE(Probes[0].hadData);
    ASSERT_TRUE(Probes[1].seen);
    ASSERT_TRUE(Probes[1].hadData);
    EXPECT_EQ(Probes[1].data, (std::vector<unsigned char>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Page texts: 40 records of 55 bytes; 18 and the end mark fit in 1024.
    const probe::Page page = probe::PageOf(sw, 0);
    // 18 * 55 + 4 = 994 bytes fit into 1024, while a 19th record would need 19 * 55 + 4 = 1049.
    // Records past that point are dropped whole.
    ASSERT_EQ(page.texts.size(), 18u);
    // The texts are numbered from 0, so the last one kept begins with 17. Its 30 characters plus
    // 25 give the 55 bytes.
    EXPECT_EQ(page.texts[17].text, "17" + std::string(28, 'x'));
    EXPECT_GE(page.textBlockSize, 18u * 55 + 4);
    EXPECT_LE(page.textBlockSize, 1024u);
    UnregisterClassA("PAGEPROBE", GetModuleHandleA(nullptr));
}

// Ten pages are the limit. The eleventh name is a different template, so its control 403 would
// betray a page that was loaded although it had no room.
TEST_F(Gseite, AnEleventhPageIsRefused)
{
    std::string eleven = "SEITEA";
    for (int i = 1; i < 11; ++i)
        eleven += i == 10 ? "+SEITEC" : "+SEITEA";
    { PageParent warm; probe::CreateSwitcher(warm.hwnd(), eleven.c_str(), 0, 10, 20, 400, 200); }
    // Counted after one complete warm-up round, so that objects the library or the system creates
    // once and keeps do not look like a leak.
    const int live = testbed::LiveGdiObjects();
    // Held by pointer so that it can be destroyed before the final count.
    auto parent = std::make_unique<PageParent>();
    HWND sw = probe::CreateSwitcher(parent->hwnd(), eleven.c_str(), 0, 10, 20, 400, 200);
    EXPECT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 10);
    Notes added;
    for (int i = 0; i < 10; ++i)
        added.push_back({kAdded, i});
    EXPECT_EQ(parent->Notes(), added);
    // Nothing of the eleventh page was made: no controls, no tab, no error window.
    EXPECT_EQ(Item(*parent, 403), nullptr);
    // The switcher itself, ten tabs and one control for each of the ten pages.
    EXPECT_EQ(probe::Children(parent->hwnd()).size(), 1u + 10u + 10u);
    EXPECT_TRUE(ErrorWindows(sw).empty());
    // The return value counts the name as handled, although no page comes of it; only
    // GSM_GETPAGECOUNT shows the refusal.
    EXPECT_EQ(SendMessageA(sw, GSM_ADDPAGES, reinterpret_cast<WPARAM>(GetModuleHandleA(nullptr)), Name("SEITEB")),
              1);
    EXPECT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 10);
    EXPECT_EQ(Item(*parent, 402), nullptr);
    parent.reset();
    EXPECT_EQ(testbed::LiveGdiObjects(), live);
}

// ------------------------------------------------------- selecting, removing

TEST_F(Gseite, SelectByIndexAndByName)
{
    // Pages can be chosen by index or by name through the same message. The current page answers
    // with its index and, when a buffer is given, with its name.
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE");
    parent.Clear();
    SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
    EXPECT_EQ(parent.Notes(), (Notes{{kChanged, 1}}));
    EXPECT_FALSE(Visible(Item(parent, 101)));
    EXPECT_FALSE(Visible(Item(parent, 102)));
    EXPECT_TRUE(Visible(Item(parent, 201)));
    char buffer[32] = "";
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, "ZWEITE");
    // Four bytes hold three characters and the closing zero, so the name is cut; the return value
    // is still the index.
    char small[4] = "xxx";
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, sizeof small, reinterpret_cast<LPARAM>(small)), 1);
    EXPECT_STREQ(small, "ZWE");

    parent.Clear();
    SendMessageA(sw, GSM_SELECTPAGE, 0, Name("ERSTE"));
    EXPECT_EQ(parent.Notes(), (Notes{{kChanged, 0}}));
    EXPECT_TRUE(Visible(Item(parent, 101)));
    EXPECT_FALSE(Visible(Item(parent, 201)));

    // The current page, an index past the last, a name no page has: nothing.
    parent.Clear();
    // Index 2 is one past the last page, and "erste" shows that names are compared with regard to
    // case.
    for (LPARAM id : {LPARAM(0), LPARAM(2), LPARAM(0xFFFF), Name("DRITTE"), Name("erste")})
        SendMessageA(sw, GSM_SELECTPAGE, 0, id);
    // The full record is empty, so not even a WM_SETREDRAW went out.
    EXPECT_TRUE(parent.sent.empty());
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 0);

    // A tab's click message selects its page; any other window changes nothing.
    const SwitchData s = probe::Data(sw);
    SendMessageA(sw, GSM_TABCLICKED, reinterpret_cast<WPARAM>(s.tabs[1]), 0);
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 1);
    // Control 101 belongs to a page and is not a tab, so its handle is not found among the tabs;
    // neither is a null handle.
    SendMessageA(sw, GSM_TABCLICKED, reinterpret_cast<WPARAM>(Item(parent, 101)), 0);
    SendMessageA(sw, GSM_TABCLICKED, 0, 0);
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 1);
}

// In the 64-bit DLL a name may lie where the low 32 bits of its address are
// 0: the whole pointer tells it from a page index.
TEST_F(Gseite, ANameAboveFourGigabytesIsNoIndex)
{
    if (sizeof(void*) == 4)
        GTEST_SKIP() << "32-bit: every pointer above 0xFFFF has a high word";
    char* place = nullptr;
    for (unsigned long long base = 0x200000000ULL; !place && base < 0x10000000000ULL; base += 0x100000000ULL)
        place = static_cast<char*>(VirtualAlloc(reinterpret_cast<void*>(static_cast<ULONG_PTR>(base)), 4096,
                                                MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    ASSERT_NE(place, nullptr);
    ASSERT_EQ(reinterpret_cast<ULONG_PTR>(place) & 0xFFFFFFFFu, 0u);
    lstrcpyA(place, "ZWEITE");
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE");
    SendMessageA(sw, GSM_SELECTPAGE, 0, Name(place));
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 1);
    VirtualFree(place, 0, MEM_RELEASE);
}

TEST_F(Gseite, NamesAreKeptToThirteenCharacters)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+SEHRLANGERNAME1");
    ASSERT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 2);
    // The template was found by its full name, since the page count is 2. Only the name kept in
    // the list is cut.
    EXPECT_STREQ(probe::Data(sw).pageNames[1], "SEHRLANGERNAM");
    // The name asked for is not cut before the comparison, so the full name no longer matches its
    // own page.
    SendMessageA(sw, GSM_SELECTPAGE, 0, Name("SEHRLANGERNAME1"));
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 0);
    SendMessageA(sw, GSM_SELECTPAGE, 0, Name("SEHRLANGERNAM"));
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 1);
}

TEST_F(Gseite, RemovingPages)
{
    // One removal from the list A, B, C, D: the page current before it, the page removed, and what
    // must hold afterwards. The lParam of kRemoved is not the index of the removed page: removing
    // page 3 reports 1, and so does removing page 0.
    struct Case {
        int current, removed;
        int shown;          // control id of the page shown afterwards
        LRESULT newCurrent;
        Notes notes;
    };
    // SEITEC has two controls, the others one.
    const Case cases[] = {
        {2, 1, 404, 2, {{kRemoved, 1}, {kChanged, 2}}},   // in front: the page after the one shown
        {3, 1, 404, 2, {{kRemoved, 1}}},                  // in front of the last: it stays
        {2, 2, 401, 0, {{kRemoved, 2}, {kChanged, 0}}},   // the current one: page 0
        {1, 1, 401, 0, {{kRemoved, 1}, {kChanged, 0}}},   // the current one, page 0 is index current - 1
        {0, 0, 402, 0, {{kRemoved, 1}}},                  // the first, current: the next becomes page 0
        {1, 3, 402, 1, {{kRemoved, 1}, {kChanged, 1}}},   // behind: unchanged index, notified
        {0, 3, 401, 0, {{kRemoved, 1}}},                  // behind page 0: nothing changes
    };
    // The first control of each page, at the index the page had before the removal.
    const int ids[] = {401, 402, 403, 404};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " remove " << c.removed);
        PageParent parent;
        HWND sw = probe::CreateSwitcher(parent.hwnd(), "SEITEA+SEITEB+SEITEC+SEITED");
        SendMessageA(sw, GSM_SELECTPAGE, 0, c.current);
        // Fetched beforehand, because the tabs behind the removed one move down a slot.
        const HWND removedTab = probe::Data(sw).tabs[c.removed];
        parent.Clear();
        SendMessageA(sw, GSM_REMOVEPAGE, 0, c.removed);
        EXPECT_EQ(parent.Notes(), c.notes);
        EXPECT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 3);
        // In the first case the index stays 2 while the list shrinks to A, C, D. Index 2 now names
        // D, so control 404 is shown and a change is notified.
        EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), c.newCurrent);
        for (int id : ids) {
            // The controls of the removed page are gone and are skipped here; their absence is
            // checked below.
            if (HWND w = Item(parent, id)) {
                EXPECT_EQ(Visible(w), id == c.shown) << id;
            }
        }
        EXPECT_EQ(Item(parent, ids[c.removed]), nullptr);
        EXPECT_FALSE(IsWindow(removedTab));
        // Redrawing went off and on around it, the last word being on.
        const auto redraws = parent.Redraws();
        ASSERT_GE(redraws.size(), 2u);
        EXPECT_EQ(redraws.front(), static_cast<WPARAM>(FALSE));
        EXPECT_EQ(redraws.back(), static_cast<WPARAM>(TRUE));
        // The default handling of WM_SETREDRAW takes WS_VISIBLE from the window and puts it back,
        // so a missing final TRUE would leave the parent invisible.
        EXPECT_TRUE(IsWindowVisible(parent.hwnd()));
        // The names moved down with their pages.
        const SwitchData s = probe::Data(sw);
        // Slot 2 is the last of three pages: D, unless D itself was removed.
        EXPECT_STREQ(s.pageNames[2], c.removed == 3 ? "SEITEC" : "SEITED");
        EXPECT_STREQ(s.pageNames[3], "");
        // The freed slot must be cleared, or a page added later would start with the old tab and
        // record.
        EXPECT_EQ(s.tabs[3], nullptr);
        EXPECT_EQ(s.pageRecords[3], nullptr);
    }
}

TEST_F(Gseite, RemovingByNameAndTheOnlyPage)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE");
    parent.Clear();
    SendMessageA(sw, GSM_REMOVEPAGE, 0, Name("NIX"));
    // Index 1 equals the page count, so it lies just outside.
    SendMessageA(sw, GSM_REMOVEPAGE, 0, 1);
    EXPECT_TRUE(parent.Notes().empty());
    SendMessageA(sw, GSM_REMOVEPAGE, 0, Name("ERSTE"));
    // The only page reports 2 here, and no change follows because no page is left to show.
    EXPECT_EQ(parent.Notes(), (Notes{{kRemoved, 2}}));
    EXPECT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 0);
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), -1);
    EXPECT_EQ(Item(parent, 101), nullptr);
    parent.Clear();
    // Removing from an empty switcher sends nothing at all, no redraw message either.
    SendMessageA(sw, GSM_REMOVEPAGE, 0, 0);
    EXPECT_TRUE(parent.sent.empty());
    // A page added now is shown only when selected.
    SendMessageA(sw, GSM_ADDPAGES, reinterpret_cast<WPARAM>(GetModuleHandleA(nullptr)), Name("ZWEITE"));
    // Only creation shows a first page by itself; after the list has been emptied the current page
    // stays -1 until a selection.
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), -1);
    SendMessageA(sw, GSM_SELECTPAGE, 0, 0);
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 0);
    EXPECT_TRUE(Visible(Item(parent, 201)));
}

TEST_F(Gseite, RedrawingIsSwitchedOffAroundAPageChange)
{
    {
        PageParent parent;
        HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE");
        EXPECT_TRUE(parent.Redraws().empty()) << "the first page is shown without";
        parent.Clear();
        SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
        EXPECT_EQ(parent.Redraws(), (std::vector<WPARAM>{FALSE, TRUE}));
        // Off before the notification, on again before it.
        ASSERT_EQ(parent.sent.size(), 3u);
        EXPECT_EQ(parent.sent[2].message, static_cast<UINT>(WM_COMMAND));
    }
    {
        PageParent parent;
        HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE", GSS_KEEPREDRAW);
        parent.Clear();
        SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
        SendMessageA(sw, GSM_REMOVEPAGE, 0, 1);
        EXPECT_TRUE(parent.Redraws().empty());
        // The notifications are the same as without the style; it changes only the redraw
        // messages.
        EXPECT_EQ(parent.Notes(), (Notes{{kChanged, 1}, {kRemoved, 1}, {kChanged, 0}}));
    }
    {
        // Here the parent is created hidden. WM_SETREDRAW with TRUE would set WS_VISIBLE and make
        // it appear, so the switcher must send none.
        PageParent parent(420, 320, false);
        HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE");
        parent.Clear();
        SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
        SendMessageA(sw, GSM_REMOVEPAGE, 0, 0);
        EXPECT_TRUE(parent.Redraws().empty()) << "a hidden parent stays as it is";
        EXPECT_FALSE(IsWindowVisible(parent.hwnd()));
        // Checks the parent's own bit, the one the redraw messages would alter.
        EXPECT_EQ(probe::StyleOf(parent.hwnd()) & WS_VISIBLE, 0);
    }
}

TEST_F(Gseite, FontsGoToThePageControls)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE");
    // Until a font is set, the controls report the system font, on the shown page and on the
    // hidden one alike.
    const auto system = reinterpret_cast<LRESULT>(GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(SendMessageA(Item(parent, 102), WM_GETFONT, 0, 0), system);
    EXPECT_EQ(SendMessageA(Item(parent, 201), WM_GETFONT, 0, 0), system);
    HFONT font = CreateFontA(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SendMessageA(sw, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    EXPECT_EQ(SendMessageA(Item(parent, 102), WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    // Control 201 is on the hidden page; it gets the font too, so selecting that page later needs
    // no further step.
    EXPECT_EQ(SendMessageA(Item(parent, 201), WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    EXPECT_EQ(probe::Data(sw).font, font);
    // A zero font hands the switcher's on again.
    SendMessageA(Item(parent, 102), WM_SETFONT, 0, FALSE);
    SendMessageA(sw, WM_SETFONT, 0, FALSE);
    EXPECT_EQ(SendMessageA(Item(parent, 102), WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(font));
    // The controls still use the font, so the windows go before it is deleted.
    DestroyWindow(parent.hwnd());
    DeleteObject(font);
}

TEST_F(Gseite, StaticForTheDialogManagerAndTransparentForTheMouse)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE");
    EXPECT_EQ(SendMessageA(sw, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    // HTTRANSPARENT passes the mouse on to windows of the same thread underneath. The switcher
    // lies above its tabs and controls and would otherwise catch their clicks.
    EXPECT_EQ(SendMessageA(sw, WM_NCHITTEST, 0, MAKELPARAM(20, 30)), HTTRANSPARENT);
}

// --------------------------------------------------------- page procedures

struct ProcCall {
    int page;
    UINT message;
    LONG_PTR data;
};
std::vector<ProcCall> Calls;
// A page procedure receives the parent's handle, not the switcher's, so the test leaves the
// switcher here for reading the data word.
HWND HookedSwitcher;
// What SecondPageProc returns; a value other than 0 ends the message at the hook.
LRESULT AnswerOfSecond;

LRESULT CALLBACK FirstPageProc(HWND parent, UINT message, WPARAM, LPARAM)
{
    if (message == WM_USER + 77 || message == WM_USER + 78)
        Calls.push_back({0, message, GetWindowLongPtrA(HookedSwitcher, kPageDataWord)});
    return 0;
}

LRESULT CALLBACK SecondPageProc(HWND parent, UINT message, WPARAM, LPARAM)
{
    if (message == WM_USER + 77) {
        Calls.push_back({1, message, GetWindowLongPtrA(HookedSwitcher, kPageDataWord)});
        return AnswerOfSecond;
    }
    return 0;
}

void SetProc(HWND sw, PAGEPROC proc, LONG_PTR data, LPARAM page)
{
    PageProcInfo info{proc, data, page};
    EXPECT_EQ(SendMessageA(sw, GSM_SETPAGEPROC, 0, reinterpret_cast<LPARAM>(&info)), 0);
}

// Counts how often a message reached the parent's own procedure, past the hook.
int Seen(const PageParent& p, UINT message)
{
    int n = 0;
    for (UINT m : p.seen)
        n += m == message;
    return n;
}

TEST_F(Gseite, ParentHookCallsEveryPageProcedureWithItsData)
{
    PageParent parent;
    const LONG_PTR original = GetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC);
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE+SEITEA", GSS_HOOKPARENT);
    HookedSwitcher = sw;
    EXPECT_NE(GetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC), original);
    EXPECT_EQ(GetWindowLongPtrA(sw, kHookedProcWord), original);

    SetProc(sw, FirstPageProc, 0, 0);  // identifier 0 is refused
    // Pointer-sized data: in the 64-bit DLL the high half reaches the word too.
    const auto wide = static_cast<LONG_PTR>(0x7A5B3C1D00000016ULL & static_cast<ULONG_PTR>(-1));
    SetProc(sw, FirstPageProc, 11, Name("ERSTE"));
    SetProc(sw, SecondPageProc, wide, 1);
    SetProc(sw, SecondPageProc, 33, Name("NIX"));
    Calls.clear();
    parent.Clear();
    AnswerOfSecond = 0;
    EXPECT_EQ(SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0), 0);
    ASSERT_EQ(Calls.size(), 2u);
    EXPECT_EQ(Calls[0].page, 0);
    EXPECT_EQ(Calls[0].data, 11);
    EXPECT_EQ(Calls[1].page, 1);
    EXPECT_EQ(Calls[1].data, wide);
    EXPECT_EQ(Seen(parent, WM_USER + 77), 1);

    // A result other than 0 is the parent's; its own procedure sees nothing.
    Calls.clear();
    parent.Clear();
    AnswerOfSecond = 5;
    EXPECT_EQ(SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0), 5);
    EXPECT_EQ(Calls.size(), 2u);
    EXPECT_EQ(Seen(parent, WM_USER + 77), 0);

    // Procedures stay with their pages when a page in front goes away.
    SendMessageA(sw, GSM_REMOVEPAGE, 0, 0);
    Calls.clear();
    AnswerOfSecond = 0;
    SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].page, 1);
    EXPECT_EQ(probe::Data(sw).pageProcs[0], SecondPageProc);
    EXPECT_EQ(probe::Data(sw).pageProcs[1], nullptr);
    SendMessageA(sw, GSM_ADDPAGES, reinterpret_cast<WPARAM>(GetModuleHandleA(nullptr)), Name("SEITEB"));
    EXPECT_EQ(probe::Data(sw).pageProcs[2], nullptr);
}

LRESULT CALLBACK RemovingPageProc(HWND, UINT message, WPARAM, LPARAM)
{
    if (message == WM_USER + 77)
        SendMessageA(HookedSwitcher, GSM_REMOVEPAGE, 0, 1);
    return 0;
}

// A procedure that removes a later page: that page's procedure is not
// called any more (its data may be gone with it), the pages after it are.
TEST_F(Gseite, APageRemovedByAnEarlierProcedureIsNotCalled)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE+SEITEA", GSS_HOOKPARENT);
    HookedSwitcher = sw;
    SetProc(sw, RemovingPageProc, 1, Name("ERSTE"));
    SetProc(sw, SecondPageProc, 2, Name("ZWEITE"));
    SetProc(sw, SecondPageProc, 3, Name("SEITEA"));
    Calls.clear();
    AnswerOfSecond = 0;
    SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0);
    EXPECT_EQ(SendMessageA(sw, GSM_GETPAGECOUNT, 0, 0), 2);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].data, 3);
}

TEST_F(Gseite, ParentWorksNormallyAfterTheSwitcherIsGone)
{
    PageParent parent;
    const LONG_PTR original = GetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC);
    HWND first = probe::CreateSwitcher(parent.hwnd(), "ERSTE", GSS_HOOKPARENT);
    HWND second = probe::CreateSwitcher(parent.hwnd(), "ZWEITE", GSS_HOOKPARENT, 10, 20, 340, 200, 51);
    // Only the first takes the parent over.
    EXPECT_EQ(GetWindowLongPtrA(second, kHookedProcWord), 0);
    HookedSwitcher = second;
    SetProc(second, FirstPageProc, 1, Name("ZWEITE"));
    Calls.clear();
    SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0);
    EXPECT_TRUE(Calls.empty());

    DestroyWindow(first);
    EXPECT_EQ(GetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC), original);
    EXPECT_EQ(GetPropA(parent.hwnd(), "VomexPageHookNext"), nullptr);
    parent.Clear();
    SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0);
    EXPECT_EQ(Seen(parent, WM_USER + 77), 1);

    // A later switcher can take the parent over again.
    HWND third = probe::CreateSwitcher(parent.hwnd(), "SEITEA", GSS_HOOKPARENT, 10, 20, 340, 200, 52);
    EXPECT_EQ(GetWindowLongPtrA(third, kHookedProcWord), original);
    HookedSwitcher = third;
    SetProc(third, FirstPageProc, 9, Name("SEITEA"));
    Calls.clear();
    SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0);
    ASSERT_EQ(Calls.size(), 1u);
    EXPECT_EQ(Calls[0].data, 9);
    DestroyWindow(third);
    EXPECT_EQ(GetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC), original);
}

// The procedure OuterProc replaced, which here is the switcher's hook.
WNDPROC BeforeOuter;
int OuterCalls;
// Stands for a program that subclasses the parent after the switcher did. It counts the test
// message and passes everything on.
LRESULT CALLBACK OuterProc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == WM_USER + 77)
        ++OuterCalls;
    return CallWindowProcA(BeforeOuter, w, m, wp, lp);
}

TEST_F(Gseite, AProcedurePutOnTopOfTheHookKeepsWorking)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE", GSS_HOOKPARENT);
    BeforeOuter = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(OuterProc)));
    DestroyWindow(sw);
    // The hook cannot be taken out of the chain; it passes everything on.
    OuterCalls = 0;
    parent.Clear();
    SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0);
    EXPECT_EQ(OuterCalls, 1);
    EXPECT_EQ(Seen(parent, WM_USER + 77), 1);
    // No later switcher takes over a parent with the hook still in its chain.
    HWND later = probe::CreateSwitcher(parent.hwnd(), "ZWEITE", GSS_HOOKPARENT, 10, 20, 340, 200, 51);
    EXPECT_EQ(GetWindowLongPtrA(later, kHookedProcWord), 0);
    SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0);
    EXPECT_EQ(OuterCalls, 2);
}

HWND DoomedSwitcher;
LRESULT CALLBACK DestroyingPageProc(HWND parent, UINT message, WPARAM, LPARAM)
{
    // The handle is cleared after use, so a repeated message does not destroy the window twice.
    if (message == WM_USER + 78 && DoomedSwitcher) {
        DestroyWindow(DoomedSwitcher);
        DoomedSwitcher = nullptr;
    }
    return 0;
}

// A page procedure that destroys the switcher: no later procedure is called
// from its freed data, and the parent still gets the message.
TEST_F(Gseite, APageProcedureMayDestroyTheSwitcher)
{
    PageParent parent;
    const LONG_PTR original = GetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC);
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE", GSS_HOOKPARENT);
    HookedSwitcher = sw;
    SetProc(sw, DestroyingPageProc, 1, Name("ERSTE"));
    SetProc(sw, FirstPageProc, 2, 1);
    DoomedSwitcher = sw;
    Calls.clear();
    parent.Clear();
    SendMessageA(parent.hwnd(), WM_USER + 78, 0, 0);
    EXPECT_FALSE(IsWindow(sw));
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(Seen(parent, WM_USER + 78), 1);
    EXPECT_EQ(GetWindowLongPtrA(parent.hwnd(), GWLP_WNDPROC), original);
}

TEST_F(Gseite, FocusForAControlOfAHiddenPageBringsItsPage)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE+SEITEA", GSS_HOOKPARENT);
    parent.Clear();
    // With lParam TRUE, wParam is the handle of the control to get the focus. Control 401 is on
    // page 2, so that page comes up first.
    SendMessageA(parent.hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(parent, 401)), TRUE);
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 2);
    EXPECT_EQ(parent.Notes(), (Notes{{kChanged, 2}}));
    // A disabled control, a visible one, or lParam 0 change nothing.
    EnableWindow(Item(parent, 201), FALSE);
    // Control 201 is on hidden page 1; being disabled, it cannot take the focus and its page stays
    // hidden.
    SendMessageA(parent.hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(parent, 201)), TRUE);
    // With lParam FALSE, wParam only gives the direction, so its value must not be taken for a
    // handle.
    SendMessageA(parent.hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(parent, 101)), FALSE);
    SendMessageA(parent.hwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(parent, 401)), TRUE);
    EXPECT_EQ(SendMessageA(sw, GSM_GETCURPAGE, 0, 0), 2);
}

// ------------------------------------------------------------------ layout

TEST_F(Gseite, TabsAlongTheTopOfThePageArea)
{
    PageParent parent;
    // Three tabs share 300 pixels in slots of 100. A tab is 75 wide and centred with integer
    // halves: 10 + 50 - 37 = 23. It starts 4 below the top and is 6 lower than the strip, 26 - 6 =
    // 20.
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "SEITEA+SEITEB+SEITEC", 0, 10, 20, 300, 200);
    const SwitchData s = probe::Data(sw);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ExpectRect(probe::InParent(s.tabs[i]), 23 + 100 * i, 24, 23 + 100 * i + 75, 44);
    }
    // Narrower: 240 wide, slot 80, tab 60 wide at 10 + 80 i + 40 - 30.
    SetWindowPos(sw, nullptr, 0, 0, 240, 200, SWP_NOMOVE | SWP_NOZORDER);
    for (int i = 0; i < 3; ++i)
        ExpectRect(probe::InParent(s.tabs[i]), 20 + 80 * i, 24, 20 + 80 * i + 60, 44);
    // Moving keeps only the page area up to date.
    SetWindowPos(sw, nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The page area is kept in parent coordinates: 50 + 240 and 60 + 200.
    ExpectRect(probe::Data(sw).pageArea, 50, 60, 290, 260);
    ExpectRect(probe::InParent(s.tabs[0]), 20, 24, 80, 44);
    // The controls stay where they were as well; only a change of size arranges the page.
    ExpectRect(probe::InParent(Item(parent, 401)), 10, 46, 50, 66);
}

TEST_F(Gseite, TheAnchorAndItsNeighboursFollowTheSize)
{
    PageParent parent(480, 360);
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ANKER", 0, 10, 20, 340, 200);
    // Loaded (parent coordinates): anchor 303 (26,66)-(146,146), frame 301
    // (18,50)-(258,170) round it, 304 beside at (170,86), 305 below at
    // (26,170), 306 below and right at (270,186), 302 above and left.
    ExpectRect(probe::InParent(Item(parent, 303)), 26, 66, 146, 146);
    ExpectRect(probe::InParent(Item(parent, 305)), 26, 170, 106, 198);
    // 40 wider and 30 higher than at loading.
    SetWindowPos(sw, nullptr, 0, 0, 380, 230, SWP_NOMOVE | SWP_NOZORDER);
    // The anchor takes up the whole growth: 146 + 40 = 186 and 146 + 30 = 176.
    ExpectRect(probe::InParent(Item(parent, 303)), 26, 66, 186, 176);
    // The frame encloses the anchor, so it grows by the same amounts with its top left corner
    // fixed.
    ExpectRect(probe::InParent(Item(parent, 301)), 18, 50, 298, 200);
    // Beside the anchor: moved right by 40, its size unchanged.
    ExpectRect(probe::InParent(Item(parent, 304)), 210, 86, 290, 114);
    // Below the anchor: moved down by 30.
    ExpectRect(probe::InParent(Item(parent, 305)), 26, 200, 106, 228);
    // Control 306 is both below and to the right, but moves down only.
    ExpectRect(probe::InParent(Item(parent, 306)), 270, 216, 310, 236);
    ExpectRect(probe::InParent(Item(parent, 302)), 10, 46, 14, 50);
    probe::Page page = probe::PageOf(sw, 0);
    ASSERT_EQ(page.texts.size(), 1u);
    ExpectRect(page.texts[0].rect, 200, 166, 280, 182);  // right of the anchor: moved right only
    EXPECT_EQ(page.record.anchorWidth, 380);
    // The record now holds the new size, from which the next change is reckoned.
    EXPECT_EQ(page.record.anchorHeight, 230);

    // Below the size at loading: back to the loaded size, no further.
    SetWindowPos(sw, nullptr, 0, 0, 300, 180, SWP_NOMOVE | SWP_NOZORDER);
    ExpectRect(probe::InParent(Item(parent, 303)), 26, 66, 146, 146);
    ExpectRect(probe::InParent(Item(parent, 304)), 170, 86, 250, 114);
    ExpectRect(probe::InParent(Item(parent, 305)), 26, 170, 106, 198);
    SetWindowPos(sw, nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
    // Smaller again, but the page already has its loaded size, so nothing moves. If shrinking were
    // simply added up, the anchor would lose another 100 by 80 here.
    ExpectRect(probe::InParent(Item(parent, 303)), 26, 66, 146, 146);
    // Up again from below: only what lies above the loaded size counts.
    SetWindowPos(sw, nullptr, 0, 0, 350, 205, SWP_NOMOVE | SWP_NOZORDER);
    // Ten and five above the loaded 340 x 200: 146 + 10 = 156 and 146 + 5 = 151. The way through
    // 200 x 100 leaves no trace.
    ExpectRect(probe::InParent(Item(parent, 303)), 26, 66, 156, 151);
    ExpectRect(probe::InParent(Item(parent, 304)), 180, 86, 260, 114);
    page = probe::PageOf(sw, 0);
    ExpectRect(page.texts[0].rect, 170, 166, 250, 182);
}

// The anchor's right edge itself is not beside it: a text and a control
// that start on it stay, one unit further right they move.
TEST_F(Gseite, TouchingTheAnchorsRightEdgeIsNotBesideIt)
{
    PageParent parent(480, 360);
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ANKERRAND", 0, 10, 20, 340, 200);
    // The anchor from 16 to 136 in the switcher, 26 to 146 in the parent.
    ExpectRect(probe::InParent(Item(parent, 601)), 26, 66, 146, 146);
    SetWindowPos(sw, nullptr, 0, 0, 380, 230, SWP_NOMOVE | SWP_NOZORDER);
    ExpectRect(probe::InParent(Item(parent, 601)), 26, 66, 186, 176);
    ExpectRect(probe::InParent(Item(parent, 602)), 146, 134, 186, 150);
    ExpectRect(probe::InParent(Item(parent, 603)), 188, 134, 228, 150);
    const probe::Page page = probe::PageOf(sw, 0);
    ASSERT_EQ(page.texts.size(), 2u);
    ExpectRect(page.texts[0].rect, 136, 66, 196, 82);
    ExpectRect(page.texts[1].rect, 178, 90, 238, 106);
}

// ---------------------------------------------------------------- painting

// The switcher printed into a 32-bit bitmap that starts magenta, so that
// everything the painting leaves alone stays magenta.
class Printed {
public:
    explicit Printed(HWND switcher)
    {
        RECT r;
        GetClientRect(switcher, &r);
        width_ = r.right;
        height_ = r.bottom;
        // Top-down rows let At find a pixel at y * width + x.
        BITMAPINFO bi = testbed::TopDown32(width_, height_);
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP dib = CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(dc, dib);
        HBRUSH magenta = CreateSolidBrush(kUntouched);
        FillRect(dc, &r, magenta);
        DeleteObject(magenta);
        // Draws into the memory bitmap through the switcher's own painting, independent of what
        // covers the window on screen.
        SendMessageA(switcher, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
        // GDI may still hold drawing calls in its batch; without the flush the bits could be read
        // too early.
        GdiFlush();
        // Copied out, because the bitmap is deleted at the end of the constructor.
        pixels_.assign(static_cast<const DWORD*>(bits), static_cast<const DWORD*>(bits) + width_ * height_);
        SelectObject(dc, old);
        DeleteObject(dib);
        DeleteDC(dc);
    }
    static constexpr COLORREF kUntouched = RGB(255, 0, 255);
    // One letter per pixel: K black, D dark gray, . light gray, H white, - untouched, ? other.
    char At(int x, int y) const
    {
        const DWORD v = pixels_[static_cast<size_t>(y) * width_ + x];
        // A bitmap pixel has red in bits 16 to 23, a COLORREF in bits 0 to 7, so the channels are
        // taken apart and put together again.
        switch (RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF)) {
        case RGB(0, 0, 0): return 'K';
        case RGB(128, 128, 128): return 'D';
        case RGB(192, 192, 192): return '.';
        case RGB(255, 255, 255): return 'H';
        case kUntouched: return '-';
        default: return '?';
        }
    }
    COLORREF Rgb(int x, int y) const
    {
        const DWORD v = pixels_[static_cast<size_t>(y) * width_ + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // One letter for each pixel from the first column up to, but not including, the second, so
    // Row(10, 0, 6) gives 6 letters.
    std::string Row(int y, int from, int to) const
    {
        std::string s;
        for (int x = from; x < to; ++x)
            s += At(x, y);
        return s;
    }
    std::string Column(int x, int from, int to) const
    {
        std::string s;
        for (int y = from; y < to; ++y)
            s += At(x, y);
        return s;
    }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<DWORD> pixels_;
};

TEST_F(Gseite, TabStripAndFrameWithTheFirstTabCurrent)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "SEITEA+SEITEB", 0, 10, 20, 200, 120);
    const Printed p(sw);
    // W 200, slot 100, T 26, pieces of 8 pixels, half 4. Left end: piece
    // 1 from its column 3; separator at 96: piece 2; right end at 196:
    // the left half of piece 0.
    EXPECT_EQ(p.Row(0, 0, 12), "....KKKKKKKK");
    // The separator covers columns 96 to 103, four on each side of the slot border at 100.
    EXPECT_EQ(p.Row(0, 92, 108), "KKKKK.......KKKK");
    EXPECT_EQ(p.Row(0, 188, 200), "KKKKKKKK....");
    EXPECT_EQ(p.Row(1, 0, 12), "...KHHHHHHHH");
    EXPECT_EQ(p.Row(1, 92, 108), "HHHHHK.....KHHHH");
    EXPECT_EQ(p.Row(2, 40, 44), "HHHH");  // the current tab's second highlight
    // The other tab has no second highlight, so its row 2 is left unpainted.
    EXPECT_EQ(p.Row(2, 140, 144), "----");
    EXPECT_EQ(p.Row(10, 0, 6), "KHH.--");
    EXPECT_EQ(p.Row(10, 94, 106), "--..DDKH..--");
    EXPECT_EQ(p.Row(10, 194, 200), "--..DK");
    // The frame's top edge runs under the other tab; the current one is open.
    EXPECT_EQ(p.Column(50, 24, 30), "------");
    // The strip ends at 26, where the frame begins: one black row and two white ones.
    EXPECT_EQ(p.Column(150, 24, 30), "--KHH-");
    EXPECT_EQ(p.Row(26, 96, 106), "..DDKKKKKK");
    // Black outer left, bottom and right edges, double white left, double
    // gray bottom and right.
    EXPECT_EQ(p.Row(27, 0, 6), "KHH.--");
    EXPECT_EQ(p.Row(60, 0, 5), "KHH--");
    EXPECT_EQ(p.Row(60, 195, 200), "--DDK");
    EXPECT_EQ(p.Column(100, 115, 120), "--DDK");
    EXPECT_EQ(p.Row(119, 0, 4), "KKKK");
    EXPECT_EQ(p.Row(118, 0, 4), "KHDD");
    EXPECT_EQ(p.Row(117, 0, 5), "KHHDD");
    EXPECT_EQ(p.Column(199, 24, 30), "KKKKKK");
    EXPECT_EQ(p.Column(0, 24, 30), "KKKKKK");
    // The inside stays unpainted, so page controls and texts are not covered by the frame.
    EXPECT_EQ(p.Row(60, 5, 195), std::string(190, '-'));
}

TEST_F(Gseite, TabStripWithTheLastTabCurrent)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "SEITEA+SEITEB", 0, 10, 20, 200, 120);
    SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
    const Printed p(sw);
    // Left end from piece 0, separator from piece 1, right end from piece 2,
    // one pixel wider and one further left.
    EXPECT_EQ(p.Row(10, 0, 6), "KH..--");
    // The highlight is now two pixels wide on the right of the black line, the side of the current
    // tab; with the first tab current the double gray lay on the left.
    EXPECT_EQ(p.Row(10, 94, 106), "--..DKHH..--");
    EXPECT_EQ(p.Row(10, 192, 200), "---..DDK");
    EXPECT_EQ(p.Row(2, 40, 44), "----");
    EXPECT_EQ(p.Row(2, 140, 144), "HHHH");
    // Compared with the first tab current, the columns at 50 and 150 have changed places: the
    // closed edge now runs under the first tab.
    EXPECT_EQ(p.Column(50, 24, 30), "--KHH-");
    EXPECT_EQ(p.Column(150, 24, 30), "------");
    EXPECT_EQ(p.Row(26, 92, 104), "KKKKKKKKHH..");
    EXPECT_EQ(p.Row(27, 190, 200), "-----..DDK");
}

TEST_F(Gseite, OnePageShowsNeitherStripNorFrame)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "SEITEA", 0, 10, 20, 200, 120);
    const Printed p(sw);
    // Stops at the first row that differs, which avoids one failure for each row of the bitmap.
    for (int y = 0; y < p.height(); ++y)
        ASSERT_EQ(p.Row(y, 0, p.width()), std::string(p.width(), '-')) << y;
}

TEST_F(Gseite, ApplicationTabBitmap)
{
    PageParent parent;
    HWND own = probe::CreateSwitcher(parent.hwnd(), "SEITEA+SEITEB", GSS_APPTABBITMAP, 10, 20, 200, 120);
    // The test program's 950 is 40 x 25: tab height 22, tabs 16 high.
    EXPECT_EQ(probe::Data(own).tabHeight, 22);
    // Tab height 22 - 6 = 16; the horizontal place depends only on the slot, which is 100 wide as
    // before.
    ExpectRect(probe::InParent(probe::Data(own).tabs[0]), 10 + 50 - 37, 24, 10 + 50 - 37 + 75, 24 + 16);
    const Printed p(own);
    // Pieces of 10, half 5: the separator at 95..104 from piece 2 (blue),
    // the right end at 195..199 from piece 0 (red).
    struct Run {
        int from, to;
        COLORREF colour;
    };
    const Run runs[] = {{0, 5, RGB(0, 255, 0)}, {5, 95, Printed::kUntouched}, {95, 105, RGB(0, 0, 255)},
                        {105, 195, Printed::kUntouched}, {195, 200, RGB(255, 0, 0)}};
    for (const Run& r : runs)
        for (int x = r.from; x < r.to; ++x)
            EXPECT_EQ(p.Rgb(x, 10), r.colour) << x;
    // Without the style the library's own set is used.
    PageParent other;
    HWND library = probe::CreateSwitcher(other.hwnd(), "SEITEA+SEITEB", 0, 10, 20, 200, 120);
    EXPECT_EQ(probe::Data(library).tabHeight, 26);
}

TEST_F(Gseite, PaintingLeavesTheDeviceContextAsItFoundIt)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+NURTEXT+ZWEITE", 0, 10, 20, 200, 120);
    for (int page : {0, 1, 2}) {
        SCOPED_TRACE(page);
        SendMessageA(sw, GSM_SELECTPAGE, 0, page);
        EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(sw, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0); },
                            200, 120);
        // Erasing keeps off the tabs and the page's controls, and gives the
        // clip region back.
        EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(sw, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); },
                            200, 120);
    }
    HWND single = probe::CreateSwitcher(parent.hwnd(), "NURTEXT", 0, 10, 150, 200, 120, 51);
    EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(single, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0); },
                        200, 120);
}

// Many switchers made, painted, switched and destroyed: no GDI object and
// no window stays behind.
TEST_F(Gseite, NothingLeaksOverManySwitchers)
{
    // One full life of a switcher with an error window, a hook, page changes, a resize, a real
    // repaint and a removal. When a list is given, it receives the handles of that round's
    // windows.
    auto cycle = [](std::vector<HWND>* windows) {
        PageParent parent;
        HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+NURTEXT+NIX+ANKER", GSS_HOOKPARENT);
        SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
        SendMessageA(sw, GSM_SELECTPAGE, 0, 2);
        SetWindowPos(sw, nullptr, 0, 0, 380, 240, SWP_NOMOVE | SWP_NOZORDER);
        RedrawWindow(parent.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        SendMessageA(sw, GSM_REMOVEPAGE, 0, 0);
        // Collected before the switcher goes. The error windows need their own loop because they
        // are its children, not the parent's.
        if (windows) {
            *windows = probe::Children(parent.hwnd());
            for (HWND e : ErrorWindows(sw))
                windows->push_back(e);
        }
        DestroyWindow(sw);
        // The parent still has to handle messages once its hook has been removed.
        SendMessageA(parent.hwnd(), WM_USER + 77, 0, 0);
    };
    // The first round creates whatever is made only once, so the count starts after it.
    cycle(nullptr);
    const int live = testbed::LiveGdiObjects();
    std::vector<HWND> windows;
    for (int i = 0; i < 40; ++i)
        cycle(&windows);
    EXPECT_EQ(testbed::LiveGdiObjects(), live);
    // Guards against an empty list, with which the loop below would prove nothing. The list holds
    // the windows of the last round only.
    ASSERT_GT(windows.size(), 5u);
    for (HWND w : windows)
        EXPECT_FALSE(IsWindow(w));
}

// The switcher lies above its page controls and tabs in the Z order; when
// it alone is repainted, they must stay on screen.
TEST_F(Gseite, RepaintingTheSwitcherAloneKeepsItsPageOnScreen)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE");
    // Everything is painted at once first, so both pictures start from a complete screen.
    RedrawWindow(parent.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testbed::PumpMessages();
    const RECT b = probe::InParent(Item(parent, 101));
    const RECT t = probe::InParent(probe::Data(sw).tabs[1]);
    const testbed::Capture before(parent.hwnd());
    // Only the switcher is marked for repainting. If its background spilled over the windows below
    // it, nothing would prompt them to draw themselves again.
    InvalidateRect(sw, nullptr, TRUE);
    UpdateWindow(sw);
    const testbed::Capture after(parent.hwnd());
    int changed = 0;
    // Compares a page button and the second tab, pixel by pixel.
    for (const RECT& r : {b, t})
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                changed += before.At(x, y) != after.At(x, y);
    EXPECT_EQ(changed, 0);
    // The button's face is not light gray everywhere: it was there to lose.
    EXPECT_LT(before.Count(b.left, b.top, b.right, b.bottom, RGB(192, 192, 192)),
              (b.right - b.left) * (b.bottom - b.top));
}

// A page change under a parent that clips its children: the controls shown
// while the parent's redrawing was off paint themselves, and the old page's
// controls leave the screen.
TEST_F(Gseite, APageChangeRepaintsUnderAParentThatClipsItsChildren)
{
    PageParent parent;
    SetWindowLongA(parent.hwnd(), GWL_STYLE, probe::StyleOf(parent.hwnd()) | WS_CLIPCHILDREN);
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "ERSTE+ZWEITE");
    RedrawWindow(parent.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    testbed::PumpMessages();
    // ERSTE's button lies inside ZWEITE's empty list box, whose inside is white.
    const RECT button = probe::InParent(Item(parent, 101));
    const RECT list = probe::InParent(Item(parent, 201));
    ASSERT_TRUE(button.left > list.left && button.top > list.top && button.right < list.right &&
                button.bottom < list.bottom);
    const int area = (button.right - button.left) * (button.bottom - button.top);
    constexpr COLORREF kWhite = RGB(255, 255, 255), kGray = RGB(192, 192, 192);
    const POINT free{list.left + 3, list.top + 3};  // inside the list, outside ERSTE's controls
    {
        const testbed::Capture shown(parent.hwnd());
        ASSERT_LT(shown.Count(button.left, button.top, button.right, button.bottom, kWhite), area / 2);
        ASSERT_EQ(shown.At(free.x, free.y), kGray);
    }
    SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
    testbed::PumpMessages();
    {
        const testbed::Capture changed(parent.hwnd());
        EXPECT_EQ(changed.Count(button.left, button.top, button.right, button.bottom, kWhite), area);
        EXPECT_EQ(changed.At(free.x, free.y), kWhite);
    }
    SendMessageA(sw, GSM_SELECTPAGE, 0, 0);
    testbed::PumpMessages();
    {
        const testbed::Capture back(parent.hwnd());
        EXPECT_LT(back.Count(button.left, button.top, button.right, button.bottom, kWhite), area / 2);
        EXPECT_EQ(back.At(free.x, free.y), kGray);
    }
}

// The bounding box of everything painted inside a rectangle.
RECT PaintedBounds(const Printed& p, const RECT& in)
{
    // The box starts inside out, so the first painted pixel sets all four edges. If nothing is
    // painted it stays that way, and IsRectEmpty reports it as empty.
    RECT b{in.right, in.bottom, in.left, in.top};
    for (int y = in.top; y < in.bottom; ++y)
        for (int x = in.left; x < in.right; ++x)
            if (p.At(x, y) != '-') {
                b.left = std::min<LONG>(b.left, x);
                b.top = std::min<LONG>(b.top, y);
                // Right and bottom lie one past the last painted pixel, as in any RECT.
                b.right = std::max<LONG>(b.right, x + 1);
                b.bottom = std::max<LONG>(b.bottom, y + 1);
            }
    return b;
}

TEST_F(Gseite, PageTextsInTheirFontsAndOnlyForTheCurrentPage)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "SCHRIFT+NURTEXT", 0, 10, 20, 340, 260);
    // The library's font, as a GTEXT with GTS_CTLFONT keeps it in word 0.
    HWND probeText = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_TEXT, "", GTS_CTLFONT, 0, 0, 1, 1, 99);
    const auto control = reinterpret_cast<HFONT>(GetWindowLongPtrA(probeText, GTWLP_FONT));
    ASSERT_NE(control, nullptr);
    const SIZE inControl = testbed::TextExtent(sw, control, "MMMM");
    const SIZE inSystem = testbed::TextExtent(sw, static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), "MMMM");
    ASSERT_NE(inControl.cx, inSystem.cx);

    // (4, 60) and (4, 80) dialog units: (8, 26 + 120) and (8, 26 + 160) pixels, 200 x 24.
    const RECT first{8, 146, 208, 170}, second{8, 186, 208, 210};
    {
        const Printed p(sw);
        ExpectRect(PaintedBounds(p, first), 8, 146, 8 + inControl.cx, 146 + inControl.cy);
        ExpectRect(PaintedBounds(p, second), 8, 186, 8 + inSystem.cx, 186 + inSystem.cy);
        EXPECT_GT(p.Row(150, 8, 208).find('K'), 0u);
    }
    HFONT arial = CreateFontA(-20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    SendMessageA(sw, WM_SETFONT, reinterpret_cast<WPARAM>(arial), FALSE);
    const SIZE inArial = testbed::TextExtent(sw, arial, "MMMM");
    {
        const Printed p(sw);
        ExpectRect(PaintedBounds(p, first), 8, 146, 8 + inControl.cx, 146 + inControl.cy);
        ExpectRect(PaintedBounds(p, second), 8, 186, 8 + inArial.cx, 186 + inArial.cy);
    }
    // The other page: its texts only.
    SendMessageA(sw, GSM_SELECTPAGE, 0, 1);
    {
        const Printed p(sw);
        const RECT none = PaintedBounds(p, first);
        EXPECT_TRUE(IsRectEmpty(&none));
        const RECT group = PaintedBounds(p, RECT{8, 58, 168, 138});
        EXPECT_FALSE(IsRectEmpty(&group));
    }
    DestroyWindow(parent.hwnd());
    DeleteObject(arial);
}

TEST_F(Gseite, AFramedPageTextLiesOnItsRectangle)
{
    PageParent parent;
    HWND sw = probe::CreateSwitcher(parent.hwnd(), "NURTEXT", 0, 10, 20, 340, 200);
    const Printed p(sw);
    // (90, 16, 40, 20) dialog units: (180, 58)-(260, 98); a raised frame on
    // (180, 58)-(259, 97): white left and top, gray bottom and right, the
    // corner (259, 58) untouched, light gray inside.
    EXPECT_EQ(p.Row(58, 178, 262), "--" + std::string(79, 'H') + "---");
    // The lower left corner belongs to the white edge; gray runs from 181 to 259.
    EXPECT_EQ(p.Row(97, 178, 262), "--H" + std::string(79, 'D') + "--");
    EXPECT_EQ(p.Column(180, 56, 100), "--" + std::string(40, 'H') + "--");
    // Gray begins at row 59, one below the corner that stays untouched.
    EXPECT_EQ(p.Column(259, 56, 100), "---" + std::string(39, 'D') + "--");
    EXPECT_EQ(p.Row(70, 181, 259), std::string(78, '.'));
}

}  // namespace
