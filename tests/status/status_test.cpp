// The status bar and field windows and the exported building blocks, in a
// plain parent window: placement, layout, field words, painting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/childwindow.h"
#include "support/colours.h"
#include "support/dcstate.h"
#include "support/fixtures.h"
#include "support/memorydc.h"
#include "support/testbed.h"

namespace {

using testbed::kBlack;
using testbed::kGray;
using testbed::kLight;
using testbed::kWhite;
// The inks expected for texts marked with "!" and "?".
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kDarkGreen = RGB(0, 128, 0);

// The metrics of the status font, taken from the same font the library
// makes: 16 pixels "Helv".
TEXTMETRICA StatusMetrics()
{
    HFONT font = CreateFontA(16, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "Helv");
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    // A font still selected into a device context cannot be deleted, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return tm;
}

// These four constants are initialised at start-up in the order they stand here, and the heights
// need kBh, so the order must stay.
const int kBw = GetSystemMetrics(SM_CXBORDER);
const int kBh = GetSystemMetrics(SM_CYBORDER);
const int kFieldHeight = StatusMetrics().tmHeight + 2 * kBh;
// The field plus two border lines of the bar and two lines of space above and below it. With a
// font 16 high and borders of 1, a field is 18 high, the bar 24 and its client area 22.
const int kBarHeight = kFieldHeight + 6 * kBh;

using testbed::ChildRect;
using testbed::TextOf;

// The index is a byte offset: 0 holds the minimum width, 4 the maximum, 8 the width given by the
// last layout. The cast keeps 32 bits, so pointer words must be read with SendMessage directly.
LONG Word(HWND field, int index) { return static_cast<LONG>(SendMessageA(field, SFM_GETWORD, index, 0)); }

class StatusBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pixel numbers in the tests hold only for borders one pixel wide. With other metrics
        // the fatal failure here skips the test body.
        ASSERT_EQ(kBw, 1);
        ASSERT_EQ(kBh, 1);
        bar = StsbCreate(parent.hwnd(), GetModuleHandleA(nullptr), 77);
        ASSERT_NE(bar, nullptr);
    }
    // The automatic bar's two fields.
    void AddHelpAndClock()
    {
        // The help field may grow from 50 to 1000 pixels; the clock has equal limits and so keeps
        // 90.
        info = StsbAddField(bar, GetModuleHandleA(nullptr), IDC_STSB_INFO, 50, 1000, 1);
        clock = StsbAddField(bar, GetModuleHandleA(nullptr), IDC_STSB_CLOCK, 90, 90, 1);
        ASSERT_NE(info, nullptr);
        ASSERT_NE(clock, nullptr);
    }
    void Resize(int width, int height)
    {
        SetWindowPos(parent.hwnd(), nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
        // Must follow the resize, because the bar is placed by the parent's current client area.
        StsbAdjust(parent.hwnd(), bar);
        testbed::PumpMessages();
    }

    testbed::Parent parent{400, 300};
    HWND bar = nullptr, info = nullptr, clock = nullptr;
};

TEST_F(StatusBar, CreateMakesAnEmptyBorderedChild)
{
    char name[32] = {};
    GetClassNameA(bar, name, sizeof name);
    EXPECT_STREQ(name, VOMEX_CLASS_STATUSBAR);
    EXPECT_EQ(TextOf(bar), "VoStsb");
    // Compared as a whole, so an additional style bit fails as well as a missing one.
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(bar, GWL_STYLE)),
              static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_BORDER));
    EXPECT_EQ(GetWindowLongA(bar, GWL_EXSTYLE), 0);
    EXPECT_EQ(GetDlgCtrlID(bar), 77);
    EXPECT_EQ(GetParent(bar), parent.hwnd());
    // The bar has no size until StsbAdjust places it.
    const RECT r = ChildRect(bar);
    EXPECT_EQ(r.right - r.left, 0);
    EXPECT_EQ(r.bottom - r.top, 0);
    EXPECT_EQ(GetWindow(bar, GW_CHILD), nullptr);
}

TEST_F(StatusBar, AdjustPlacesTheBarAlongTheBottom)
{
    RECT client;
    GetClientRect(parent.hwnd(), &client);
    EXPECT_EQ(StsbAdjust(parent.hwnd(), bar), 1);
    const RECT r = ChildRect(bar);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, client.right);
    // The bar is pushed down by one pixel, so its bottom border falls outside the parent's client
    // area. In a client 300 high, a bar of 24 runs from 277 to 301.
    EXPECT_EQ(r.top, client.bottom - kBarHeight + 1);
    EXPECT_EQ(r.bottom, client.bottom + 1);
    // The height is reported without the two border lines.
    EXPECT_EQ(StsbGetHeight(bar), kBarHeight - 2);
    // Results for missing windows.
    EXPECT_EQ(StsbAdjust(parent.hwnd(), nullptr), 1);
    // The answer is 1 even without a parent, so the next line checks that the bar did not move.
    EXPECT_EQ(StsbAdjust(nullptr, bar), 1);
    EXPECT_EQ(ChildRect(bar).top, r.top);
    EXPECT_EQ(StsbGetHeight(nullptr), 0);
    // A value that is not null yet names no window: a null check alone would let it through.
    EXPECT_EQ(StsbGetHeight(reinterpret_cast<HWND>(0x7FFE)), 0);
}

TEST_F(StatusBar, CreateAndAddFieldRefuseMissingWindows)
{
    EXPECT_EQ(StsbCreate(nullptr, GetModuleHandleA(nullptr), 1), nullptr);
    EXPECT_EQ(StsbCreate(reinterpret_cast<HWND>(0x7FFE), GetModuleHandleA(nullptr), 1), nullptr);
    EXPECT_EQ(StsbAddField(nullptr, GetModuleHandleA(nullptr), 1, 10, 10, 0), nullptr);
    EXPECT_EQ(StsbAddField(reinterpret_cast<HWND>(0x7FFE), GetModuleHandleA(nullptr), 1, 10, 10, 0), nullptr);
}

TEST_F(StatusBar, AutoInfoWithoutADialogDoesNothing)
{
    const UINT messages[] = {WM_INITDIALOG, WM_SIZE, WM_TIMER, WM_MENUSELECT, WM_COMMAND, WM_DESTROY};
    // WM_TIMER carries the clock's identifier so that it cannot be turned away merely for a
    // foreign timer.
    for (UINT m : messages)
        EXPECT_EQ(StsbAutoInfo(nullptr, m, m == WM_TIMER ? IDT_STSB_CLOCK : 0, 0), 0);
    EXPECT_EQ(StsbAutoInfo(reinterpret_cast<HWND>(0x7FFE), WM_INITDIALOG, 0, 0), 0);
    // No timer was started for the thread: nothing ticks within 1.3 seconds.
    MSG msg;
    // SetTimer without a window makes a timer of the thread, whose WM_TIMER has a null window
    // handle. The loop looks for just that and drops the timer messages of real windows.
    const DWORD end = GetTickCount() + 1300;
    bool ticked = false;
    // The signed difference stays right when the tick count wraps: with end at 0x100 and the count
    // at 0xFFFFFF00, 0x200 or 512 milliseconds remain.
    while (!ticked && static_cast<LONG>(end - GetTickCount()) > 0) {
        ticked = PeekMessageA(&msg, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) && msg.hwnd == nullptr;
        Sleep(20);
    }
    EXPECT_FALSE(ticked);
}

TEST_F(StatusBar, AddFieldSetsTheWordsAndCountsNegativeWidthsInCharacters)
{
    HWND f = StsbAddField(bar, GetModuleHandleA(nullptr), 5, 30, 120, 12345);
    ASSERT_NE(f, nullptr);
    char name[32] = {};
    GetClassNameA(f, name, sizeof name);
    EXPECT_STREQ(name, VOMEX_CLASS_STATUSFIELD);
    EXPECT_EQ(TextOf(f), "");
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(f, GWL_STYLE)), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
    EXPECT_EQ(GetDlgCtrlID(f), 5);
    EXPECT_EQ(GetParent(f), bar);
    EXPECT_EQ(Word(f, 0), 30);
    EXPECT_EQ(Word(f, 4), 120);
    // No layout has run yet, so the current width is still 0.
    EXPECT_EQ(Word(f, 8), 0);

    const int cw = StatusMetrics().tmAveCharWidth;
    ASSERT_GT(cw, 0);
    // A negative width counts average characters of the status font: at 7 pixels each, -10 and -25
    // become 70 and 175. Zero stays zero.
    HWND g = StsbAddField(bar, GetModuleHandleA(nullptr), 6, -10, -25, 0);
    EXPECT_EQ(Word(g, 0), 10 * cw);
    EXPECT_EQ(Word(g, 4), 25 * cw);
    HWND h = StsbAddField(bar, GetModuleHandleA(nullptr), 7, 0, -1, 0);
    EXPECT_EQ(Word(h, 0), 0);
    EXPECT_EQ(Word(h, 4), cw);
    // Adding fields lays nothing out.
    EXPECT_EQ(ChildRect(f).right - ChildRect(f).left, 0);
}

TEST_F(StatusBar, FieldWordsRoundTripThroughItsMessages)
{
    HWND f = StsbAddField(bar, GetModuleHandleA(nullptr), 5, 0, 0, 0);
    EXPECT_EQ(SendMessageA(f, SFM_SETWORD, 8, -123), -123);
    // The 999 in lParam plays no part in reading.
    EXPECT_EQ(SendMessageA(f, SFM_GETWORD, 8, 999), -123);
    // The messages and GetWindowLong reach the same storage, sign included.
    EXPECT_EQ(GetWindowLongA(f, 8), -123);
    EXPECT_EQ(SendMessageA(f, SFM_SETWORD, 0, 0x7FFFFFFF), 0x7FFFFFFF);
    // Only the field's own words can be written; the answer is the word as
    // it stays.
    const LONG id = GetWindowLongA(f, GWL_ID);
    // The system's words have negative offsets, which arrive in wParam as huge unsigned values. A
    // refused write answers with the unchanged word.
    EXPECT_EQ(SendMessageA(f, SFM_SETWORD, static_cast<WPARAM>(GWL_ID), 4711), id);
    EXPECT_EQ(GetWindowLongA(f, GWL_ID), id);
    const LONG_PTR proc = GetWindowLongPtrA(f, GWLP_WNDPROC);
    // Were this write let through, the field would lose its window procedure.
    EXPECT_EQ(SendMessageA(f, SFM_SETWORD, static_cast<WPARAM>(GWLP_WNDPROC), 0), proc);
    // The system's pointer words come whole (the library lies above 4 GB in
    // the 64-bit build).
    EXPECT_EQ(SendMessageA(f, SFM_GETWORD, static_cast<WPARAM>(GWLP_WNDPROC), 0), proc);
    EXPECT_EQ(SendMessageA(f, SFM_GETWORD, static_cast<WPARAM>(GWL_ID), 0), id);
    // Offset 12 is one step behind the words at 0, 4 and 8, so the answer is 0 and not the 5 that
    // was sent.
    EXPECT_EQ(SendMessageA(f, SFM_SETWORD, 12, 5), 0);
}

TEST_F(StatusBar, HelpAndClockFieldsFollowTheParentsWidth)
{
    AddHelpAndClock();
    StsbAdjust(parent.hwnd(), bar);
    testbed::PumpMessages();
    // 400 wide: a client of 398 inside the border.
    RECT r = ChildRect(info);
    EXPECT_EQ(r.left, 4);
    EXPECT_EQ(r.top, 2);
    // Taken from 398 are 8 for the margins and each minimum plus a gap of 2: 398 - 8 - 52 - 92 =
    // 246 free. The help field gets it all, 50 + 246 = 296, and the clock starts at 4 + 296 + 2 =
    // 302.
    EXPECT_EQ(r.right - r.left, 296);
    EXPECT_EQ(r.bottom - r.top, kFieldHeight);
    EXPECT_EQ(Word(info, 8), 296);
    r = ChildRect(clock);
    EXPECT_EQ(r.left, 302);
    EXPECT_EQ(r.right - r.left, 90);
    EXPECT_EQ(Word(clock, 8), 90);

    Resize(300, 200);
    // The same sum for a client of 298: 146 free, 50 + 146 = 196.
    EXPECT_EQ(ChildRect(info).right - ChildRect(info).left, 196);
    EXPECT_EQ(ChildRect(clock).right - ChildRect(clock).left, 90);
    EXPECT_EQ(ChildRect(clock).left, 202);
    Resize(1500, 200);
    // The free space would allow 1396, but the maximum of 1000 holds. The clock follows at 4 +
    // 1000 + 2 instead of moving to the right edge.
    EXPECT_EQ(Word(info, 8), 1000);
    EXPECT_EQ(ChildRect(clock).left, 1006);
}

TEST_F(StatusBar, FillFieldsAndAnEmptyField)
{
    HWND fixed = StsbAddField(bar, GetModuleHandleA(nullptr), 1, 40, 40, 0);
    HWND empty = StsbAddField(bar, GetModuleHandleA(nullptr), 2, 0, 0, 0);
    // A maximum of 0 with a minimum above 0 makes a field that shares the free space without an
    // upper limit; with both at 0 the field stays empty.
    HWND fillA = StsbAddField(bar, GetModuleHandleA(nullptr), 3, 20, 0, 0);
    HWND fillB = StsbAddField(bar, GetModuleHandleA(nullptr), 4, 20, 0, 0);
    StsbAdjust(parent.hwnd(), bar);
    // 398 - 8 - 42 - 22 - 22 = 304 free: 152 to each fill field.
    EXPECT_EQ(Word(fixed, 8), 40);
    EXPECT_EQ(Word(empty, 8), 0);
    EXPECT_EQ(Word(fillA, 8), 172);
    EXPECT_EQ(Word(fillB, 8), 172);
    // The empty field takes nothing in the sum above but still shifts its followers by a gap: 4 +
    // 40 + 2 = 46, 46 + 0 + 2 = 48, 48 + 172 + 2 = 222.
    EXPECT_EQ(ChildRect(empty).left, 46);
    EXPECT_EQ(ChildRect(fillA).left, 48);
    EXPECT_EQ(ChildRect(fillB).left, 222);
}

// A field of its own size with a text, painted and read back.
class StatusField : public StatusBar {
protected:
    HWND Field(const char* text, int width = 120)
    {
        // Equal limits fix the width. Every call adds another field to the same bar, and earlier
        // ones stay until destroyed.
        HWND f = StsbAddField(bar, GetModuleHandleA(nullptr), 9, width, width, 0);
        StsbAdjust(parent.hwnd(), bar);
        // A bar that keeps its size is laid out again only when told.
        SendMessageA(bar, WM_SIZE, 0, 0);
        SetWindowTextA(f, text);
        // Paints at once, so that the field is returned with no update pending; the repaint tests
        // start from that.
        UpdateWindow(bar);
        UpdateWindow(f);
        testbed::PumpMessages();
        return f;
    }
};

TEST_F(StatusField, SunkenEdgesWithLightCorners)
{
    HWND f = Field("");
    const testbed::Capture c(f);
    const int W = c.width(), H = c.height();
    ASSERT_EQ(W, 120);
    ASSERT_EQ(H, kFieldHeight);
    // The right and bottom bounds of Count are exclusive. Both corners where dark meets light
    // belong to the light edges, so 119 of the 120 pixels in the top row are gray.
    EXPECT_EQ(c.Count(0, 0, W - 1, 1, kGray), W - 1);  // top row up to the corner
    EXPECT_EQ(c.Count(0, 0, 1, H - 1, kGray), H - 1);  // left column above the corner
    EXPECT_EQ(c.Count(0, H - 1, W, H, kWhite), W);       // bottom row
    EXPECT_EQ(c.Count(W - 1, 0, W, H, kWhite), H);       // right column
    EXPECT_EQ(c.At(W - 1, 0), kWhite);
    EXPECT_EQ(c.At(0, H - 1), kWhite);
    EXPECT_EQ(c.At(0, 0), kGray);
    EXPECT_EQ(c.Count(1, 1, W - 1, H - 1, kLight), (W - 2) * (H - 2));

    // The bar: light top line, dark bottom line, face between.
    const testbed::Capture b(bar);
    EXPECT_EQ(b.Count(0, 0, b.width(), 1, kWhite), b.width());
    EXPECT_EQ(b.Count(0, b.height() - 1, b.width(), b.height(), kGray), b.width());
    // Both points lie beside the field, which starts at 4, 2 and is 120 wide.
    EXPECT_EQ(b.At(2, 1), kLight);
    EXPECT_EQ(b.At(b.width() - 2, b.height() - 2), kLight);
}

struct MarkerCase {
    const char* text;
    COLORREF ink;
};

class StatusMarker : public StatusField, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(StatusMarker, MarkerChoosesTheColourAndIsNotShown)
{
    const MarkerCase& m = GetParam();
    HWND f = Field(m.text);
    const testbed::Capture c(f);
    const int W = c.width(), H = c.height();
    const COLORREF others[] = {kBlack, kDarkRed, kDarkGreen};
    for (COLORREF other : others) {
        if (other != m.ink) {
            EXPECT_EQ(c.Count(0, 0, W, H, other), 0) << testbed::Hex(other);
        }
    }
    // The edges hold none of the three inks, so what is counted here comes from the text.
    EXPECT_GT(c.Count(2, 1, W - 2, H - 1, m.ink), 10);
    // The text starts at the inner rectangle's left edge: "Ab" and "!Ab"
    // put their ink at the same place.
    const RECT ink = c.Bounds(RECT{0, 0, W, H}, m.ink);
    const SIZE a = testbed::TextExtent(f, nullptr, "A");
    // A third of an "A" leaves room for the blank margin of the letter itself. With an "A" 10
    // wide, the ink must begin between 2 and 5.
    EXPECT_GE(ink.left, 2);
    EXPECT_LE(ink.left, 2 + a.cx / 3);
}

// The slash case expects the same black as the text without a marker.
INSTANTIATE_TEST_SUITE_P(Markers, StatusMarker,
                         ::testing::Values(MarkerCase{"Ab", kBlack}, MarkerCase{"!Ab", kDarkRed},
                                           MarkerCase{"?Ab", kDarkGreen}, MarkerCase{"/Ab", kBlack}));

TEST_F(StatusField, MarkerAloneShowsTheFilledInnerRectangle)
{
    for (const char* text : {"!", "?"}) {
        HWND f = Field(text);
        const testbed::Capture c(f);
        EXPECT_EQ(c.Count(1, 1, c.width() - 1, c.height() - 1, kLight), (c.width() - 2) * (c.height() - 2))
            << text;
        // Clears the bar for the next round, whose field would otherwise be placed beside this
        // one.
        DestroyWindow(f);
    }
}

TEST_F(StatusField, LongTextIsCutAtTheInnerRectangle)
{
    HWND f = Field("!WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW", 60);
    const testbed::Capture c(f);
    const int W = c.width(), H = c.height();
    // At a width of 60 the text must still leave ink in columns 50 to 57, and none in 58 and 59,
    // the gap and the right edge.
    EXPECT_GT(c.Count(W - 10, 1, W - 2, H - 1, kDarkRed), 0);  // runs up to the cut
    EXPECT_EQ(c.Count(W - 2, 0, W, H, kDarkRed), 0);
    EXPECT_EQ(c.At(W - 2, H / 2), kLight);
    EXPECT_EQ(c.At(W - 1, H / 2), kWhite);
}

TEST_F(StatusField, TextIsDrawnOnAnOpaqueGroundInsideTheEdges)
{
    HWND f = Field("?Ab", 80);
    RECT r;
    GetClientRect(f, &r);
    // Into a memory DC filled with blue: the inner rectangle comes out face
    // coloured, the gap between it and the edges keeps the blue.
    testbed::MemoryDc mem(r.right, r.bottom, RGB(0, 0, 255));
    // PRF_CLIENT without PRF_ERASEBKGND does not ask for the background, so blue remains wherever
    // the field's own painting does not reach.
    SendMessageA(f, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem.dc()), PRF_CLIENT);
    auto at = [&](int x, int y) { return mem.At(x, y); };
    // Far enough right to be clear of the short text, so the ground itself is sampled.
    EXPECT_EQ(at(r.right - 10, r.bottom / 2), kLight);
    EXPECT_EQ(at(2, r.bottom - 2), kLight);
    EXPECT_EQ(at(1, r.bottom / 2), RGB(0, 0, 255));
    EXPECT_EQ(at(r.right - 2, r.bottom / 2), RGB(0, 0, 255));
    EXPECT_EQ(at(0, r.bottom / 2), kGray);
    EXPECT_EQ(at(r.right - 1, 0), kWhite);
}

TEST_F(StatusField, OnlyAChangedTextRepaints)
{
    HWND f = Field("Bereit");
    RECT update;
    ASSERT_FALSE(GetUpdateRect(f, &update, FALSE));
    SetWindowTextA(f, "Bereit");
    EXPECT_FALSE(GetUpdateRect(f, &update, FALSE));
    EXPECT_EQ(TextOf(f), "Bereit");
    SetWindowTextA(f, "bereit");  // compared case-sensitively
    EXPECT_TRUE(GetUpdateRect(f, &update, FALSE));
    EXPECT_EQ(update.right, 120);
    // Paints the pending area away, so that the next check sees only what the next text causes.
    UpdateWindow(f);
    SendMessageA(f, WM_SETTEXT, 0, 0);  // null text: empty
    EXPECT_TRUE(GetUpdateRect(f, &update, FALSE));
    EXPECT_EQ(TextOf(f), "");
    UpdateWindow(f);
    // The null text already emptied the field, so an empty string is no change.
    SendMessageA(f, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    EXPECT_FALSE(GetUpdateRect(f, &update, FALSE));
}

// Texts that language rules count as equal are still other texts: each
// change repaints and shows the new bytes.
TEST_F(StatusField, TextsEqualOnlyByLanguageRulesRepaint)
{
    // In Windows-1252 these bytes are the sharp s, the AE ligature and the soft hyphen, which a
    // comparison by language may equate with "ss", "AE" and nothing. The literals are split after
    // \xDF because the following e would be read as another hex digit.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {
        {"Masse", "Ma\xDF" "e"},
        {"Strasse", "Stra\xDF" "e"},
        {"\xC6", "AE"},
        {"Trennung", "Tren\xADnung"},
        {"Tren\xADnung", "Trennung"},
    };
    HWND f = Field("");
    for (const auto& c : cases) {
        SetWindowTextA(f, c.before);
        UpdateWindow(f);
        RECT update;
        SetWindowTextA(f, c.after);
        EXPECT_TRUE(GetUpdateRect(f, &update, FALSE)) << c.before << " -> " << c.after;
        EXPECT_EQ(TextOf(f), c.after);
        UpdateWindow(f);
    }
}

// A bad text pointer: the platform refuses it; the field keeps its text and
// does not repaint, as the platform's static control survives it.
TEST_F(StatusField, BadTextPointerKeepsTheText)
{
    // Three letters without a terminator, ending right at an inaccessible page: a search for the
    // end of the text faults.
    testbed::GuardedBuffer unterminated(std::vector<unsigned char>{'N', 'e', 'u'});
    ASSERT_TRUE(unterminated);
    // Two addresses near zero, the first byte of the inaccessible page, and a start that can be
    // read for three bytes before the fault.
    const LPARAM bad[] = {1, 0x10, reinterpret_cast<LPARAM>(unterminated.data() + unterminated.size()),
                          reinterpret_cast<LPARAM>(unterminated.data())};
    HWND f = Field("Bereit");
    // The platform's own control gets the same pointers, so the test also shows that the behaviour
    // it demands is that of the system.
    HWND platform = CreateWindowA("Static", "Bereit", WS_CHILD, 0, 0, 50, 20, parent.hwnd(), nullptr,
                                  nullptr, nullptr);
    for (LPARAM p : bad) {
        SendMessageA(platform, WM_SETTEXT, 0, p);
        EXPECT_EQ(TextOf(platform), "Bereit");
        const LRESULT result = SendMessageA(f, WM_SETTEXT, 0, p);
        EXPECT_NE(result, TRUE) << testbed::Hex(static_cast<unsigned>(p));
        EXPECT_EQ(TextOf(f), "Bereit");
        RECT update;
        EXPECT_FALSE(GetUpdateRect(f, &update, FALSE));
    }
    DestroyWindow(platform);
}

TEST_F(StatusField, PaintingLeavesTheDeviceContextAsFound)
{
    HWND f = Field("!Fehler");
    HWND g = Field("");
    // Wraps a window in a function that paints it into a given device context. The caller owns
    // that context, so a font or colour left behind would change its later drawing.
    auto print = [](HWND w) {
        return [w](HDC dc) { SendMessageA(w, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); };
    };
    // Three ways through the painting: a marked text, an empty field and the bar itself.
    EXPECT_DC_UNCHANGED(print(f));
    EXPECT_DC_UNCHANGED(print(g));
    EXPECT_DC_UNCHANGED(print(bar));
}

TEST_F(StatusField, ManyBarsLeakNoGdiObjects)
{
    auto cycle = [&](int i) {
        HWND b = StsbCreate(parent.hwnd(), GetModuleHandleA(nullptr), 100 + i);
        HWND f = StsbAddField(b, GetModuleHandleA(nullptr), 1, 50, 1000, 0);
        StsbAddField(b, GetModuleHandleA(nullptr), 2, 40, 0, 0);
        StsbAdjust(parent.hwnd(), b);
        // Alternates the markers so that both coloured inks are used; the updates below force the
        // painting that could leave objects behind.
        SetWindowTextA(f, i % 2 ? "!Fehler" : "?Gut");
        UpdateWindow(b);
        UpdateWindow(f);
        // Destroying the bar takes its fields along.
        DestroyWindow(b);
        testbed::PumpMessages();
    };
    cycle(0);  // the first round loads what the system keeps
    const testbed::GdiObjectCount objects;
    // One object lost per round would add up to 40, well apart from a single object the system
    // keeps.
    for (int i = 1; i <= 40; ++i)
        cycle(i);
    EXPECT_EQ(objects.Added(), 0);
}

}  // namespace
