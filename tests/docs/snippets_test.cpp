// The code examples of docs/, taken from the pages by tests/docs/snippets.py
// and run here: every template builds its controls, every piece of code runs
// and does what its page says, and the records and prototypes the pages show
// are those of vomex32.h.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "snippets.h"
#include "support/testbed.h"
#include "vomex32.h"

// A dialog of snippets_test.rc for the pieces of code that need one.
#define SNIPPET_HOST "HOST"

namespace {

// TRUE for WM_INITDIALOG lets the system set the focus; FALSE for the rest leaves the message to
// the default processing.
INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

// Owns a modeless dialog made from a template in the test program's resources. The destructor also
// runs when a fatal check leaves a test early, so no window stays behind. Copying is ruled out
// because two owners would destroy the same window.
class Dialog {
public:
    explicit Dialog(const char* name, DLGPROC proc = PlainProc)
        : window_(CreateDialogParamA(GetModuleHandleA(nullptr), name, nullptr, proc, 0))
    {
    }
    ~Dialog()
    {
        if (window_)
            DestroyWindow(window_);
    }
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;
    // Null when the template could not be created, for instance because a control class is not
    // registered.
    HWND window() const { return window_; }

private:
    HWND window_;
};

std::string ClassOf(HWND window)
{
    // Starts empty, so a null or dead window gives an empty string and simply compares unequal to
    // a class name.
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Counts direct children, not their own children, and compares the class name exactly, upper and
// lower case included.
int ChildrenOfClass(HWND parent, const char* className)
{
    int n = 0;
    for (HWND w = GetWindow(parent, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if (ClassOf(w) == className)
            ++n;
    return n;
}

TEST(DocSnippets, ControlLinesMakeTheirControls)
{
    struct Case {
        const char* dialog;
        const char* className;
        int count;
    };
    const Case cases[] = {
        {SNIPPET_GAUGE, "GAUGE", 1},    {SNIPPET_GTEXT, "GTEXT", 3},
        {SNIPPET_VOMEX, "VOMEX", 2},    {SNIPPET_VOCHECK, "VOCHECK", 3},
        {SNIPPET_GSHED, "GSHED", 1},    {SNIPPET_GSEITE, "GSEITE", 1},
    };
    for (const Case& c : cases) {
        Dialog dialog(c.dialog);
        ASSERT_NE(dialog.window(), nullptr) << c.dialog;
        EXPECT_EQ(ChildrenOfClass(dialog.window(), c.className), c.count) << c.dialog;
    }
}

TEST(DocSnippets, PageSwitcherShowsTheThreeNamedPages)
{
    Dialog dialog(SNIPPET_GSEITE);
    HWND pages = GetDlgItem(dialog.window(), 400);
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(SendMessageA(pages, GSM_GETPAGECOUNT, 0, 0), 3);
    char name[32] = "";
    // wParam carries the size of the buffer in lParam, and the name of the current page is written
    // there.
    EXPECT_EQ(SendMessageA(pages, GSM_GETCURPAGE, sizeof name, reinterpret_cast<LPARAM>(name)), 0);
    EXPECT_STREQ(name, "ADRESSE");
}

TEST(DocSnippets, GrooveIsThreePixelsHighInMsSansSerif8)
{
    Dialog dialog(SNIPPET_GTEXT);
    // The second control of the example, below the group frame.
    HWND groove = nullptr;
    // The masked style must equal GTS_FRAME alone: the frame bit set and the single-line bit
    // clear. That passes over controls having both bits or neither.
    for (HWND w = GetWindow(dialog.window(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        if ((GetWindowLongA(w, GWL_STYLE) & (GTS_FRAME | GTS_SINGLELINE)) == GTS_FRAME)
            groove = w;
    ASSERT_NE(groove, nullptr);
    RECT r;
    GetClientRect(groove, &r);
    EXPECT_EQ(r.bottom, 3);
}

TEST(DocSnippets, DateControlShowsTheWholeWeekdayBesideTheBoxes)
{
    Dialog dialog(SNIPPET_GSHED);
    HWND date = GetDlgItem(dialog.window(), 601);
    ASSERT_NE(date, nullptr);
    // The boxes show with the dialog; the year box is the one further right.
    ShowWindow(dialog.window(), SW_SHOWNA);

    RECT box{};
    // Larger than any real coordinate, so the first visible box replaces it and later ones can
    // lower it.
    int margin = 1 << 30;  // the boxes start one margin in
    for (HWND w = GetWindow(date, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        // Looks at the box's own style bit. IsWindowVisible would also depend on the windows
        // around it.
        if (!(GetWindowLongA(w, GWL_STYLE) & WS_VISIBLE))
            continue;
        RECT r;
        GetWindowRect(w, &r);
        // A RECT is two points, so one call turns the screen rectangle into the date control's
        // client coordinates.
        MapWindowPoints(nullptr, date, reinterpret_cast<POINT*>(&r), 2);
        if (r.right > box.right)
            box = r;
        margin = r.left < margin ? r.left : margin;
    }
    ASSERT_GT(box.right, 0) << "no visible box";
    // The header ends a box margin from the right edge: room for the widest
    // weekday and date, in the dialog's font, which the control paints with.
    HDC dc = GetDC(date);
    // A fresh DC measures with the system font, so the dialog's font has to be selected before the
    // widths mean anything.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog.window(), WM_GETFONT, 0, 0)));
    int widest = 0;
    // One text per weekday, because the letters differ in width and the widest has to fit.
    for (const char* text : {"Mo 28.12.2099", "Di 29.12.2099", "Mi 30.12.2099", "Do 31.12.2099",
                             "Fr 25.12.2099", "Sa 26.12.2099", "So 27.12.2099"}) {
        SIZE s{};
        GetTextExtentPoint32A(dc, text, static_cast<int>(std::strlen(text)), &s);
        widest = s.cx > widest ? s.cx : widest;
    }
    SelectObject(dc, old);
    ReleaseDC(date, dc);
    RECT client;
    GetClientRect(date, &client);
    // With a client width of 300, a margin of 4 and a widest text of 90, the rightmost box may end
    // at 206 at the latest.
    EXPECT_LE(box.right, client.right - margin - widest);
}

TEST(DocSnippets, DialogTemplateIsOfTheClassAndRunsItsStatusBar)
{
    Dialog dialog(SNIPPET_KUNDE);
    ASSERT_NE(dialog.window(), nullptr);
    EXPECT_EQ(ClassOf(dialog.window()), VOMEX_CLASS_DIALOG);
    // The test's dialog procedure does nothing to create it, so a bar found here was made by the
    // dialog class from the template alone.
    HWND bar = GetDlgItem(dialog.window(), IDC_STSB);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ClassOf(bar), VOMEX_CLASS_STATUSBAR);
}

TEST(DocSnippets, GaugeTakesRangeAndPositionAndTellsThePosition)
{
    Dialog dialog(SNIPPET_GAUGE_SETPOS_DIALOG);
    Snippet_gauge_setpos(dialog.window());
    HWND gauge = GetDlgItem(dialog.window(), 101);
    // The values come from the page's code run above and are read back from the window words, not
    // through the same messages.
    EXPECT_EQ(GetWindowLongA(gauge, GGWL_RANGE), 40);
    EXPECT_EQ(GetWindowLongA(gauge, GGWL_POSITION), 10);
    Snippet_gauge_read(dialog.window());
}

TEST(DocSnippets, RegisteredMessagesAreTheLibrarys)
{
    Dialog dialog(SNIPPET_REGISTERED_MESSAGES_DIALOG);
    Snippet_registered_messages(dialog.window());
    // Registered messages lie from 0xC000 to 0xFFFF and a failure gives 0, so the lower bound
    // catches a failed registration too.
    EXPECT_GE(RegisterWindowMessageA(BWMSTR_FOCUSNOTIFY), 0xC000u);
}

TEST(DocSnippets, StatusBarIsBuiltAndFollowsTheDialogsSize)
{
    Dialog dialog(SNIPPET_STATUS_BAR_DIALOG, SnippetProc_status_bar);
    ASSERT_NE(dialog.window(), nullptr);
    HWND bar = GetDlgItem(dialog.window(), 200);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(ClassOf(bar), VOMEX_CLASS_STATUSBAR);
    // The fields are looked up in the bar, as they are its children and not the dialog's.
    EXPECT_NE(GetDlgItem(bar, 201), nullptr);
    EXPECT_NE(GetDlgItem(bar, 202), nullptr);
    // The size message is sent before the call returns, so the bar can be measured without
    // pumping.
    SetWindowPos(dialog.window(), nullptr, 0, 0, 500, 300, SWP_NOMOVE | SWP_NOZORDER);
    RECT client, r;
    GetClientRect(dialog.window(), &client);
    GetWindowRect(bar, &r);
    MapWindowPoints(nullptr, dialog.window(), reinterpret_cast<POINT*>(&r), 2);
    // Along the bottom, its border just outside the client area.
    EXPECT_GE(r.bottom, client.bottom);
    EXPECT_LE(r.bottom, client.bottom + 1);
    EXPECT_LT(r.top, client.bottom);
    EXPECT_LE(r.left, 0);
    EXPECT_GE(r.right, client.right);
}

TEST(DocSnippets, OwnPaintingDrawsAGroupFrame)
{
    Dialog dialog(SNIPPET_GTEXT_PAINT_DIALOG, SnippetProc_gtext_paint);
    ASSERT_NE(dialog.window(), nullptr);
    ShowWindow(dialog.window(), SW_SHOWNA);
    // Forces the painting now; the picture is taken without a message loop in between.
    UpdateWindow(dialog.window());
    // The group frame's etched left edge, dark gray and white, runs down
    // beside x 10 below the text.
    const testbed::Capture shot(dialog.window());
    // Rows 30 to 57 are 28, so one unbroken vertical line gives 28 pixels of its colour.
    EXPECT_GE(shot.Count(9, 30, 13, 58, RGB(128, 128, 128)), 28);
    EXPECT_GE(shot.Count(9, 30, 13, 58, RGB(255, 255, 255)), 28);
}

TEST(DocSnippets, RecordsHaveTheHeadersLayout)
{
    struct Field {
        const char* record;
        const char* field;  // null: the size
        size_t value;
    };
    // Sizes and offsets are worked out by the compiler from the real header, so they follow its
    // packing and pointer size.
    const Field header[] = {
        {"DATEREC", nullptr, sizeof(DATEREC)},
        {"DATEREC", "year", offsetof(DATEREC, year)},
        {"DATEREC", "day", offsetof(DATEREC, day)},
        {"DATEREC", "month", offsetof(DATEREC, month)},
        {"DATEPERIOD", nullptr, sizeof(DATEPERIOD)},
        {"DATEPERIOD", "from", offsetof(DATEPERIOD, from)},
        {"DATEPERIOD", "to", offsetof(DATEPERIOD, to)},
        {"PageProcInfo", nullptr, sizeof(PageProcInfo)},
        {"PageProcInfo", "proc", offsetof(PageProcInfo, proc)},
        {"PageProcInfo", "data", offsetof(PageProcInfo, data)},
        {"PageProcInfo", "page", offsetof(PageProcInfo, page)},
    };
    int compared = 0;
    // The list from the pages ends with an entry whose name is null.
    for (const SnippetLayout* s = SnippetLayouts; s->name; ++s) {
        const Field* match = nullptr;
        // Two names are compared as text. If either is null the pointers themselves are compared,
        // which is true just when both are null, so a size entry matches a size entry and never a
        // field.
        for (const Field& f : header)
            if (std::strcmp(f.record, s->record) == 0 &&
                (f.field && s->field ? std::strcmp(f.field, s->field) == 0 : f.field == s->field))
                match = &f;
        ASSERT_NE(match, nullptr) << s->name << ": " << s->record << "." << (s->field ? s->field : "size")
                                  << " is not in vomex32.h";
        EXPECT_EQ(s->value, match->value) << s->name << ": " << s->record << "."
                                          << (s->field ? s->field : "size");
        ++compared;
    }
    // The header table has 11 entries. A page that drops a field, or shows one twice, brings the
    // count off that number even though each single comparison passes.
    EXPECT_EQ(compared, static_cast<int>(sizeof header / sizeof header[0]));
}

}  // namespace
