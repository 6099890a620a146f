// The date control GSHED in a plain parent window: creation, its boxes, the
// date messages and texts with their notifications, marks, the calendar's
// pixels in two fonts, focus outlines, the border, resources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dates/gshedlayout.h"
#include "dates/gshedprobe.h"
#include "dates/holidays.h"
#include "support/dcstate.h"
#include "support/destroyprobe.h"
#include "support/fixtures.h"
#include "support/memorydc.h"
#include "support/msglog.h"

namespace {

using namespace gshedprobe;
using testbed::Capture;

// Both codes travel in the high word of a WM_COMMAND's wParam, with the control's id in the low
// word and its window in lParam; Sent builds its expected messages from them.
constexpr WORD kDay = GSHN_DAYCHANGED, kPage = GSHN_PAGECHANGED, kChosen = GSHN_CHOSEN;
using testbed::Expected;

// Gives each test its own parent window and a log of the WM_COMMAND messages that window gets.
// Today and the holiday table are set to known values first, so pages, marks and pixels come out
// the same on whatever day the tests run.
class Gshed : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A new control opens on today's date, so today has to be fixed before a test creates one.
        // A test that needs another day calls SetToday again, before Create for the opening date
        // or before painting for the frame around today.
        SetToday(D(18, 6, 2020));
        SetHolidays(dates::kDefaultHolidays);
        parent = std::make_unique<testbed::Parent>(520, 420);
        log = std::make_unique<testbed::MessageLog>();
        log->Watch(parent->hwnd(), "parent");
        log->Only({WM_COMMAND});
    }
    void TearDown() override
    {
        // The log goes before the parent because it watches that window.
        log.reset();
        parent.reset();
        // The holiday table does not belong to a window, so a test that replaced it, as
        // CellsColoursAndBars does, would otherwise hand its own list on to whatever runs next.
        SetHolidays(dates::kDefaultHolidays);
    }

    // Creates a control and returns it with an empty log, so that a test sees just the
    // notifications it causes itself. The default text gives the control the field name "Datum". A
    // test about the notifications of creation must call CreateChild directly.
    HWND Create(const char* text = ",Datum", DWORD style = 0, int width = 300, int height = 220, int id = 100,
                int x = 10, int y = 10)
    {
        HWND c = testbed::CreateChild(parent->hwnd(), VOMEX_CLASS_DATE, text, style, x, y, width, height, id);
        // The control announces its first page once messages are pumped. Clearing the log before
        // this pump would leave a stray GSHN_PAGECHANGED at the head of the next comparison.
        testbed::PumpMessages();
        log->Clear();
        return c;
    }
    // Sends a copy, because the message carries a plain pointer in lParam and the caller's record
    // is const. The result is the control's own: 1 for a date it took, 0 for one it refused.
    LRESULT SetDate(HWND c, const DATEREC& d)
    {
        DATEREC copy = d;
        return SendMessageA(c, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&copy));
    }
    // The parent's WM_COMMAND notifications from a control, in this order
    // and nothing else.
    ::testing::AssertionResult Sent(HWND c, std::initializer_list<WORD> codes) const
    {
        // The id is read when the check runs, not when the message was sent, so the control must
        // still exist and keep its id of creation. FocusNotificationsGoToTheParentOfTheMoment
        // changes the id and therefore spells out its messages by hand. An empty list of codes
        // means that no notification came.
        const WORD id = static_cast<WORD>(GetDlgCtrlID(c));
        std::vector<Expected> expected;
        for (WORD code : codes)
            expected.push_back({parent->hwnd(), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(c)});
        return log->Matches(expected);
    }
    // Paints what is pending and reads the control back.
    Capture Painted(HWND c)
    {
        // UpdateWindow paints just the pending update region and does nothing when there is none.
        // A test that wants the whole control redrawn has to call InvalidateRect first.
        UpdateWindow(c);
        return Capture(c);
    }

    std::unique_ptr<testbed::Parent> parent;
    std::unique_ptr<testbed::MessageLog> log;
};

// Works out the cell positions from the control's current client size and the measures in its
// block, so that clicks and pixel probes need no fixed coordinates. The result is a snapshot:
// after a resize or a change of font it has to be asked for again.
dates::CalendarLayout LayoutOf(HWND c)
{
    const GshedData g = ReadBlock(c);
    RECT r;
    GetClientRect(c, &r);
    return dates::LayoutCalendar(dates::GshedMetrics{static_cast<int>(r.right), static_cast<int>(r.bottom),
                                                     static_cast<int>(g.boxLeft), static_cast<int>(g.charHeight),
                                                     static_cast<int>(g.boxHeight)});
}

// CB_GETLBTEXT is not told how large the buffer is, so this suits texts of up to 31 characters,
// such as the month names and years of the two boxes.
std::string ItemText(HWND box, int i)
{
    char text[32] = {};
    SendMessageA(box, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    return text;
}

// WM_GETTEXT into a buffer of that size that ends at an inaccessible page.
std::string Text(HWND c, WPARAM size = 64)
{
    testbed::GuardedBuffer buffer(size);
    const LRESULT n = SendMessageA(c, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer.chars()));
    // The string is cut by the returned count and not at the terminating null, so a wrong count
    // shows up as a wrong text. With size 1 the count is 0 and the result is empty.
    return std::string(buffer.chars(), static_cast<size_t>(n));
}

// ---------------------------------------------------------------- creation

TEST_F(Gshed, CreationTodayBoxesFontAndTheFirstPage)
{
    // CreateChild is called directly here, since Create would pump the messages and clear the log
    // that the next checks look at.
    HWND c = testbed::CreateChild(parent->hwnd(), VOMEX_CLASS_DATE, ",Datum", 0, 10, 10, 300, 220, 77);
    ASSERT_NE(c, nullptr);
    // The first page is announced once the message loop runs.
    EXPECT_TRUE(Sent(c, {}));
    testbed::PumpMessages();
    EXPECT_TRUE(Sent(c, {kPage}));

    const GshedData g = ReadBlock(c);
    EXPECT_EQ(Show(g.date), "18.6.2020");
    EXPECT_EQ(g.font, ControlFont);
    EXPECT_EQ(g.parent, parent->hwnd());
    EXPECT_EQ(g.ctlId, 77);
    const SIZE x = testbed::TextExtent(c, ControlFont, "x");
    EXPECT_EQ(g.charWidth, x.cx);
    EXPECT_EQ(g.charHeight, x.cy);
    EXPECT_EQ(g.boxLeft, x.cx + 2);
    EXPECT_EQ(g.boxesShown, 1);

    // Positions and widths follow from the font. The month box starts at boxLeft and is 8
    // character heights wide; the year box follows after a gap of two boxLeft and is 6 wide. The
    // selections count from 0: June is 5, and 2020 - 1920 is 100. The years 1920 to 2099 make 180
    // items.
    struct { HWND box; int x, width, items; const char* first; const char* last; int selected; } boxes[] = {
        {g.monthBox, g.boxLeft, 8 * g.charHeight, 12, "Januar", "Dezember", 5},
        {g.yearBox, 3 * g.boxLeft + 8 * g.charHeight, 6 * g.charHeight, 180, "1920", "2099", 100},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.first);
        char cls[16] = {};
        GetClassNameA(b.box, cls, sizeof cls);
        EXPECT_STREQ(cls, "ComboBox");
        EXPECT_EQ(GetParent(b.box), c);
        // The combo box drops the border and scroll bar bits it draws itself.
        const DWORD style = static_cast<DWORD>(GetWindowLongA(b.box, GWL_STYLE));
        // The mask keeps the three named style bits and the low byte. The expected value has all
        // three bits set and 3 in the low byte; other bits are left out because the combo box
        // changes some of them itself.
        EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0xFF), 0x50010003u);
        // Both boxes have this id, so their WM_COMMAND messages carry 0xFFFF in the low word and
        // only the window in lParam tells month from year.
        EXPECT_EQ(GetWindowLongA(b.box, GWL_ID), -1);
        RECT r;
        GetWindowRect(b.box, &r);
        // A RECT is passed as two points, which turns both corners from screen into client
        // coordinates of the control in one call.
        MapWindowPoints(nullptr, c, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, b.x);
        EXPECT_EQ(r.top, 2);
        EXPECT_EQ(r.right - r.left, b.width);
        EXPECT_EQ(SendMessageA(b.box, CB_GETCOUNT, 0, 0), b.items);
        EXPECT_EQ(ItemText(b.box, 0), b.first);
        EXPECT_EQ(ItemText(b.box, b.items - 1), b.last);
        EXPECT_EQ(SendMessageA(b.box, CB_GETCURSEL, 0, 0), b.selected);
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(b.box, WM_GETFONT, 0, 0)), ControlFont);
        EXPECT_TRUE(IsWindowVisible(b.box));
    }
    // The umlaut is written as its ANSI byte, as the A functions return it, so the comparison does
    // not depend on the encoding of the source. The escape ends at the r, which is no hexadecimal
    // digit.
    EXPECT_EQ(ItemText(g.monthBox, 2), "M\xE4rz");
    RECT client;
    GetClientRect(g.monthBox, &client);
    // The stored height is that of the month box's client area, without its frame.
    EXPECT_EQ(g.boxHeight, client.bottom);
    EXPECT_EQ(SendMessageA(c, WM_GETDLGCODE, 0, 0), 0x81);
    DestroyWindow(c);
}

// Today inside the years after 2020: 30 December 2026.
TEST_F(Gshed, ADateOfTodayIsADateOfTheControl)
{
    SetToday(D(30, 12, 2026));
    HWND c = Create();
    GshedData g = ReadBlock(c);
    EXPECT_EQ(Show(g.date), "30.12.2026");
    // The index is the year less 1920: 2026 - 1920 = 106.
    EXPECT_EQ(SendMessageA(g.yearBox, CB_GETCURSEL, 0, 0), 106);
    EXPECT_EQ(ItemText(g.yearBox, 106), "2026");
    EXPECT_EQ(SendMessageA(g.monthBox, CB_GETCURSEL, 0, 0), 11);

    // What GSHM_GETDATE gives, GSHM_GETDATE and GSHM_SETDATE take back.
    DATEREC out = D(1, 1, 2000);
    // The record has to hold a valid date before the call, because GSHM_GETDATE refuses one that
    // does not; DateMessagesNotifyInTheirOrder shows this with a zeroed record.
    ASSERT_EQ(SendMessageA(c, GSHM_GETDATE, 0, reinterpret_cast<LPARAM>(&out)), 1);
    EXPECT_EQ(Show(out), "30.12.2026");
    EXPECT_EQ(SendMessageA(c, GSHM_GETDATE, 0, reinterpret_cast<LPARAM>(&out)), 1);
    EXPECT_EQ(SetDate(c, out), 1);
    EXPECT_EQ(Text(c), "30.12.2026");
    EXPECT_TRUE(SetWindowTextA(c, "30.12.2026"));
    EXPECT_EQ(Show(DateOf(c)), "30.12.2026");
    // T there and back again.
    ASSERT_EQ(SetDate(c, D(5, 3, 2020)), 1);
    SendMessageA(c, WM_KEYDOWN, 'T', 0);
    EXPECT_EQ(Show(DateOf(c)), "30.12.2026");
    EXPECT_EQ(SendMessageA(ReadBlock(c).yearBox, CB_GETCURSEL, 0, 0), 106);

    // The page's 42 cells, from Python's calendar.Calendar(0).itermonthdates(2026, 12)
    // carried on to 42 days: a click on each selects its date.
    UpdateWindow(c);
    g = ReadBlock(c);
    EXPECT_NE(g.marks[30] & dates::CM_SELECTED, 0);
    for (int i = 0; i < dates::kPageCells; ++i) {
        // The page begins on Monday 30 November, so day n of December is in cell n: cells 1 to 31
        // belong to the month, cell 0 to November and cells 32 to 41 to January.
        const bool inMonth = i >= 1 && i <= 31;
        EXPECT_EQ((g.marks[i] & dates::CM_INMONTH) != 0, inMonth) << i;
    }
    const char* const cells[dates::kPageCells] = {
        "30.11.2026", "1.12.2026",  "2.12.2026",  "3.12.2026",  "4.12.2026",  "5.12.2026",  "6.12.2026",
        "7.12.2026",  "8.12.2026",  "9.12.2026",  "10.12.2026", "11.12.2026", "12.12.2026", "13.12.2026",
        "14.12.2026", "15.12.2026", "16.12.2026", "17.12.2026", "18.12.2026", "19.12.2026", "20.12.2026",
        "21.12.2026", "22.12.2026", "23.12.2026", "24.12.2026", "25.12.2026", "26.12.2026", "27.12.2026",
        "28.12.2026", "29.12.2026", "30.12.2026", "31.12.2026", "1.1.2027",   "2.1.2027",   "3.1.2027",
        "4.1.2027",   "5.1.2027",   "6.1.2027",   "7.1.2027",   "8.1.2027",   "9.1.2027",   "10.1.2027",
    };
    const dates::CalendarLayout layout = LayoutOf(c);
    for (int i = 0; i < dates::kPageCells; ++i) {
        SCOPED_TRACE(i);
        // The date is put back before each click, as a click on cell 0 or on cells 32 to 41 turns
        // the page, and the same cell would then stand for another date. The layout can stay,
        // since neither size nor font changes.
        ASSERT_EQ(SetDate(c, D(30, 12, 2026)), 1);
        UpdateWindow(c);
        const dates::PixelRect r = dates::CellRect(layout, i);
        // The middle of the cell is well away from the outlines and the gap between neighbours.
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageA(c, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(c, WM_LBUTTONUP, 0, at);
        EXPECT_EQ(Show(DateOf(c)), cells[i]);
    }
    // On 1.1.2027 the year box shows the next year.
    EXPECT_EQ(SendMessageA(ReadBlock(c).yearBox, CB_GETCURSEL, 0, 0), 107);
}

// The field name is what follows a comma at the very start of the creation text, provided the
// whole text has at most 11 characters, the comma included. Any other text, or none at all, gives
// an empty name, and the message still returns 1.
TEST_F(Gshed, FieldNameOnlyBehindALeadingCommaOfAShortText)
{
    // RegisterWindowMessage returns the same number for the same string throughout a session, so
    // test and control agree on the message without a shared constant.
    const UINT message = RegisterWindowMessageA(BWMSTR_GETFIELDNAME);
    const struct { const char* text; const char* name; } cases[] = {
        {",Datum", "Datum"},
        {",ABCDEFGHIJ", "ABCDEFGHIJ"},  // 11 characters: the longest
        {",ABCDEFGHIJK", ""},           // 12 characters
        {"Datum", ""},
        {"Datum,FELD", ""},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text ? k.text : "(null)");
        HWND c = Create(k.text);
        char buffer[32];
        // The filler makes sure that an empty name is really written as a terminating null, and is
        // not just a buffer that was zero to begin with.
        std::memset(buffer, '#', sizeof buffer);
        EXPECT_EQ(SendMessageA(c, message, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 1);
        EXPECT_STREQ(buffer, k.name);
        DestroyWindow(c);
    }
    HWND c = Create(",ABCDEFGHIJ");
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    // With a size of 5 the control stores three characters and the null. Byte 5, the first beyond
    // the stated size, must keep its filler. A size of 0 or a null buffer gives 0, where the
    // successful calls give 1.
    EXPECT_EQ(SendMessageA(c, message, 5, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, "ABC");
    EXPECT_EQ(buffer[5], '#');
    EXPECT_EQ(SendMessageA(c, message, 0, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_EQ(SendMessageA(c, message, 8, 0), 0);
}

TEST_F(Gshed, NarrowControlsHideTheirBoxes)
{
    HWND c = Create(",D", 0, 300, 200);
    const GshedData g = ReadBlock(c);
    // The widest control that still hides its boxes; one pixel more shows them. With a character
    // height of 13, for example, 273 hides and 274 shows. The control has no border here, so
    // window width and client width are the same.
    const int fits = 21 * g.charHeight;
    SetWindowPos(c, nullptr, 0, 0, fits, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ReadBlock(c).boxesShown, 0);
    EXPECT_FALSE(IsWindowVisible(g.monthBox));
    EXPECT_FALSE(IsWindowVisible(g.yearBox));
    SetWindowPos(c, nullptr, 0, 0, fits + 1, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ReadBlock(c).boxesShown, 1);
    EXPECT_TRUE(IsWindowVisible(g.monthBox));
    EXPECT_TRUE(IsWindowVisible(g.yearBox));

    // Hidden, the control only remembers; showing it shows what fits.
    ShowWindow(c, SW_HIDE);
    // IsWindowVisible is false for a child of a hidden window whatever its own state, so while the
    // control is hidden boxesShown is the value to look at. The boxes themselves are checked once
    // the control is shown again.
    SetWindowPos(c, nullptr, 0, 0, fits - 10, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(ReadBlock(c).boxesShown, 0);
    ShowWindow(c, SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(g.monthBox));
    SetWindowPos(c, nullptr, 0, 0, fits + 10, 200, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(IsWindowVisible(g.yearBox));

    // Created narrow and visible: the boxes never show.
    HWND narrow = Create(",N", 0, 120, 150);
    // A control of 120 pixels is below the limit from the start, so the boxes must not show up at
    // creation either, without a resize to hide them.
    EXPECT_EQ(ReadBlock(narrow).boxesShown, 0);
    EXPECT_FALSE(IsWindowVisible(ReadBlock(narrow).monthBox));
}

// ---------------------------------------------------------------- date messages

TEST_F(Gshed, SetDateAcceptsDatesOfTheWindowOnly)
{
    HWND c = Create();
    ASSERT_EQ(SetDate(c, D(10, 6, 2020)), 1);
    // The accepted years run from 1920 to 2099, and the day must exist in its month: 29 February
    // passes in 2020 and 2024 but not in 2019. Zero, negative and too large parts are refused, not
    // carried over, so 32 January does not become 1 February.
    const struct { DATEREC date; LRESULT result; } cases[] = {
        {D(31, 1, 2020), 1}, {D(29, 2, 2020), 1}, {D(1, 1, 1920), 1}, {D(31, 12, 2020), 1},
        {D(29, 2, 2019), 0}, {D(32, 1, 2020), 0}, {D(0, 1, 2020), 0}, {D(1, 13, 2020), 0},
        {D(1, 0, 2020), 0},  {D(1, 1, 1919), 0},  {D(1, 1, 2100), 0}, {D(31, 4, 2020), 0},
        {D(-1, 5, 2020), 0}, {D(5, 3, 0), 0},
        {D(1, 1, 2021), 1},  {D(29, 2, 2024), 1}, {D(31, 12, 2099), 1}, {D(29, 2, 2100), 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(Show(k.date));
        // Each case starts again from 10 June, so a refused date can be told by this one still
        // standing. The log is cleared afterwards, as setting the start date notifies too.
        ASSERT_EQ(SetDate(c, D(10, 6, 2020)), 1);
        log->Clear();
        EXPECT_EQ(SetDate(c, k.date), k.result);
        EXPECT_EQ(Show(DateOf(c)), Show(k.result ? k.date : D(10, 6, 2020)));
        if (!k.result) {
            EXPECT_TRUE(Sent(c, {}));
        }
    }
    // A null record is refused with 0, like an invalid date.
    EXPECT_EQ(SendMessageA(c, GSHM_SETDATE, 0, 0), 0);
}

TEST_F(Gshed, DateMessagesNotifyInTheirOrder)
{
    HWND c = Create();
    ASSERT_EQ(SetDate(c, D(10, 6, 2020)), 1);
    // The rows depend on their order, as each starts from the date the one before it left:
    // 10.6.2020, 10.7.2020, 10.7.2019, 11.7.2019 and the same again. A turned page gives page,
    // then day; another day on the same page gives day twice; an unchanged date still gives day
    // once.
    const struct { const char* what; DATEREC date; std::initializer_list<WORD> codes; } cases[] = {
        {"another month", D(10, 7, 2020), {kPage, kDay}},
        {"another year", D(10, 7, 2019), {kPage, kDay}},
        {"another day", D(11, 7, 2019), {kDay, kDay}},
        {"the same date", D(11, 7, 2019), {kDay}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        log->Clear();
        // Emptying the update region first means that the HasUpdate check below can be satisfied
        // only by what SetDate invalidates, which it does even for the same date.
        ValidateRect(c, nullptr);
        EXPECT_EQ(SetDate(c, k.date), 1);
        EXPECT_TRUE(Sent(c, k.codes));
        EXPECT_TRUE(HasUpdate(c));
    }

    // GSHM_GETDATE overwrites a record that holds a valid date, and notifies.
    DATEREC out = D(1, 1, 2000);
    log->Clear();
    EXPECT_EQ(SendMessageA(c, GSHM_GETDATE, 0, reinterpret_cast<LPARAM>(&out)), 1);
    EXPECT_EQ(Show(out), "11.7.2019");
    EXPECT_TRUE(Sent(c, {kDay}));
    // A zeroed record holds no valid date: the control answers 0, leaves the record as it is and
    // sends no notification.
    DATEREC zero{};
    log->Clear();
    EXPECT_EQ(SendMessageA(c, GSHM_GETDATE, 0, reinterpret_cast<LPARAM>(&zero)), 0);
    EXPECT_EQ(Show(zero), "0.0.0");
    EXPECT_EQ(SendMessageA(c, GSHM_GETDATE, 0, 0), 0);
    EXPECT_TRUE(Sent(c, {}));
}

TEST_F(Gshed, DateTextsOutAndIn)
{
    HWND c = Create();
    ASSERT_EQ(SetDate(c, D(5, 3, 2020)), 1);
    // Day and month are padded with a blank to two places, so 5 March 2020 takes the same 10
    // characters as 24 December 1999.
    EXPECT_EQ(Text(c), " 5. 3.2020");
    // The size includes the terminating null: 6 leaves room for 5 characters, and the text is cut
    // after the month. The returned count leaves the null out.
    EXPECT_EQ(Text(c, 6), " 5. 3");
    // The temporary string lives until the end of the full expression, and SendMessage returns
    // before that, so the pointer stays valid throughout the call.
    EXPECT_EQ(SendMessageA(c, WM_GETTEXT, 6, reinterpret_cast<LPARAM>(std::string(8, '#').data())), 5);
    EXPECT_EQ(Text(c, 1), "");
    EXPECT_EQ(SendMessageA(c, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(std::string(8, '#').data())), 0);
    EXPECT_EQ(SendMessageA(c, WM_GETTEXT, 10, 0), 0);
    ASSERT_EQ(SetDate(c, D(24, 12, 1999)), 1);
    EXPECT_EQ(Text(c), "24.12.1999");

    // A refused text leaves the start date of 24.12.1999 in place, which is what the table names
    // for those rows. Of a period the first date counts. Two digits and four are read differently:
    // "5.3.21" means 1921, while "1.1.2021" is taken as written.
    const struct { const char* text; const char* date; } cases[] = {
        {" 5. 3.2020", "5.3.2020"},  // what WM_GETTEXT gives
        {"5.3.20", "5.3.1920"},
        {"5.3.21", "5.3.1921"},      // two digits: always 19xx
        {"1.1.2021", "1.1.2021"},
        {"31.12.2099", "31.12.2099"},
        {"1.1.2100", "24.12.1999"},
        {"7.8.1950-9.8.1950", "7.8.1950"},
        {"5.3", "24.12.1999"},
        {"31.4.2020", "24.12.1999"},
        {"kein Datum", "24.12.1999"},
        {"", "24.12.1999"},
        // Only the first 18 characters are read.
        {"                 1.2.2000", "24.12.1999"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        ASSERT_EQ(SetDate(c, D(24, 12, 1999)), 1);
        log->Clear();
        EXPECT_TRUE(SetWindowTextA(c, k.text));
        EXPECT_EQ(Show(DateOf(c)), k.date);
        // The start date doubles as the sign of a refused text, so no notification may follow. Any
        // row added as accepted needs a date outside December 1999, because the other branch
        // expects the page to turn.
        if (std::string(k.date) == "24.12.1999") {
            EXPECT_TRUE(Sent(c, {}));
        } else {
            EXPECT_TRUE(Sent(c, {kPage, kDay}));
        }
        // The text is stored as the window text; its length is the stored one.
        EXPECT_EQ(SendMessageA(c, WM_GETTEXTLENGTH, 0, 0), static_cast<LRESULT>(std::strlen(k.text)));
    }
}

// ---------------------------------------------------------------- marks

TEST_F(Gshed, MarkedPeriodsAddToThePageUntilItChanges)
{
    HWND c = Create();
    // Cell 0 is Monday 24 February, so 1 March is cell 6 and 2 March cell 7. The first period
    // below covers cells 7 to 11, the second cells 9 to 14, and 12 March is cell 17.
    ASSERT_EQ(SetDate(c, D(10, 3, 2020)), 1);  // cell 0 is 24 February
    UpdateWindow(c);
    EXPECT_EQ(SendMessageA(c, GSHM_MARKPERIODS, 0, reinterpret_cast<LPARAM>("2.3.2020-6.3.2020, 4.3-9.3, 12.3.2020")), 0);
    // No repaint of its own.
    EXPECT_FALSE(HasUpdate(c));
    const GshedData g = ReadBlock(c);
    // A day has a left and a right half. The first day of a period gets the right half, its last
    // day the left half, and a day between gets both. The bits ending in 2 stand for a second
    // period on the same day: on 4 March, cell 9, the second period joins with its right half, and
    // on cell 10 all four bits are set.
    const unsigned short kBars = dates::CM_BARRIGHT | dates::CM_BARLEFT | dates::CM_BARRIGHT2 | dates::CM_BARLEFT2;
    EXPECT_EQ(g.marks[7] & kBars, dates::CM_BARRIGHT);
    EXPECT_EQ(g.marks[8] & kBars, dates::CM_BARRIGHT | dates::CM_BARLEFT);
    EXPECT_EQ(g.marks[9] & kBars, dates::CM_BARRIGHT | dates::CM_BARLEFT | dates::CM_BARRIGHT2);
    EXPECT_EQ(g.marks[10] & kBars, kBars);
    EXPECT_EQ(g.marks[14] & kBars, dates::CM_BARLEFT);
    // A single date in the list makes a red day and not a bar.
    EXPECT_NE(g.marks[17] & dates::CM_REDDAY, 0);  // 12 March, a Thursday
    EXPECT_EQ(SendMessageA(c, GSHM_MARKPERIODS, 0, 0), 0);

    // Another day of the page keeps them, another page drops them.
    ASSERT_EQ(SetDate(c, D(11, 3, 2020)), 1);
    EXPECT_EQ(ReadBlock(c).marks[10] & kBars, kBars);
    // Going to April and back rebuilds the marks of March, and the periods are not part of that
    // rebuild. A parent that wants them on each page has to send them again, as MarkOnNewPage
    // does.
    ASSERT_EQ(SetDate(c, D(11, 4, 2020)), 1);
    ASSERT_EQ(SetDate(c, D(11, 3, 2020)), 1);
    EXPECT_EQ(ReadBlock(c).marks[10] & kBars, 0);
    EXPECT_EQ(ReadBlock(c).marks[17] & dates::CM_REDDAY, 0);
}

TEST_F(Gshed, ReloadingHolidaysRebuildsThePage)
{
    const testbed::ProfileKey list("Pelzo", "FreiTage");
    HWND c = Create();
    // With cell 0 on 30 November, day n of December is in cell n, which the mark checks below rely
    // on.
    ASSERT_EQ(SetDate(c, D(10, 12, 2020)), 1);  // cell 0 is 30 November
    SendMessageA(c, GSHM_MARKPERIODS, 0, reinterpret_cast<LPARAM>("1.12.2020-3.12.2020"));
    EXPECT_NE(ReadBlock(c).marks[26] & dates::CM_HOLIDAYBAR, 0);  // 26 December

    list.Set("8.12");
    // lParam -1: the table stays, the page is rebuilt (the periods go).
    UpdateWindow(c);
    log->Clear();
    // WIN.INI already lists just 8.12 at this point, but with -1 the control keeps the table it
    // has: 26 December keeps its holiday bar and 8 December does not turn red. The bar of the
    // marked period is gone because the page was built anew.
    SendMessageA(c, GSHM_RELOADHOLIDAYS, 0, -1);
    EXPECT_TRUE(Sent(c, {kPage}));
    GshedData g = ReadBlock(c);
    EXPECT_NE(g.marks[26] & dates::CM_HOLIDAYBAR, 0);
    EXPECT_EQ(g.marks[2] & dates::CM_BARRIGHT, 0);
    EXPECT_EQ(g.marks[8] & dates::CM_REDDAY, 0);
    EXPECT_TRUE(HasUpdate(c));
    log->Watch(c, "control");
    // WM_COMMAND stays in the filter so that Sent still works; WM_ERASEBKGND is added because the
    // two reloads differ in it. BeginPaint sends it only when the update region was marked for
    // erasing.
    log->Only({WM_COMMAND, WM_ERASEBKGND});
    UpdateWindow(c);
    EXPECT_TRUE(log->Of(c, WM_ERASEBKGND).empty());

    // Any other lParam reads WIN.INI again; wParam asks for erasing.
    log->Clear();
    // Now the changed list is read: 26 December loses its bar, as the list no longer names it, and
    // 8 December becomes a red day. The wParam of 1 makes the next paint erase the background
    // once.
    SendMessageA(c, GSHM_RELOADHOLIDAYS, 1, 0);
    EXPECT_TRUE(Sent(c, {kPage}));
    g = ReadBlock(c);
    EXPECT_EQ(g.marks[26] & dates::CM_HOLIDAYBAR, 0);
    EXPECT_NE(g.marks[8] & dates::CM_REDDAY, 0);  // 8 December, a Tuesday
    log->Clear();
    UpdateWindow(c);
    EXPECT_EQ(log->Of(c, WM_ERASEBKGND).size(), 1u);
}

// ---------------------------------------------------------------- painting

// What a cell's number is drawn in, told apart on smoothed text too: red
// where any pixel leans to red, else black where a pixel is near black,
// else gray where a pixel is darker than the face; white on the selected fill.
COLORREF InkOf(const Capture& shot, const dates::PixelRect& r, COLORREF fill)
{
    bool red = false, white = false;
    int darkest = 255;
    // The scan leaves out the outline and the bottom four rows. Holiday and period bars are drawn
    // there, and a red holiday bar would otherwise count as a red number.
    for (int y = r.top + 1; y < r.bottom - 4; ++y)
        for (int x = r.left + 1; x < r.right; ++x) {
            const COLORREF p = shot.At(x, y);
            const int R = GetRValue(p), G = GetGValue(p), B = GetBValue(p);
            // Red has to exceed the stronger of the other two parts by 40, so a blended pixel such
            // as 255, 60, 60 counts with 195, while a gray pixel gives 0.
            if (R - (G > B ? G : B) >= 40)
                red = true;
            else if (R == G && G == B && R < darkest)
                darkest = R;
            if (fill == kGray && R > 200 && G > 200 && B > 200)
                white = true;
        }
    // On the selected fill only white is looked for. If no pixel is bright enough the result is
    // CLR_INVALID, which matches none of the expected colours and fails the test.
    if (fill == kGray)
        return white ? kWhite : CLR_INVALID;
    if (red)
        return kRed;
    // Black has to be asked for before gray, because black text also has pixels below the limit of
    // the gray test.
    if (darkest < 100)
        return kBlack;
    if (darkest < 192)
        return kGray;
    return CLR_INVALID;
}

struct CellProbe {
    dates::PixelRect r;
};

// Bounding box of everything that is not the face colour.
RECT InkBounds(const Capture& shot, const RECT& in)
{
    // The box starts inside out, with the far edges as its near ones, so the first ink pixel sets
    // all four sides. An area without ink returns left greater than right, which callers can test
    // as HeaderSeparatorAndWeekdayRow does. Right and bottom lie one past the last ink pixel.
    RECT b{in.right, in.bottom, in.left, in.top};
    for (int y = in.top; y < in.bottom; ++y)
        for (int x = in.left; x < in.right; ++x)
            if (shot.At(x, y) != kLight) {
                b.left = std::min<LONG>(b.left, x);
                b.top = std::min<LONG>(b.top, y);
                b.right = std::max<LONG>(b.right, x + 1);
                b.bottom = std::max<LONG>(b.bottom, y + 1);
            }
    return b;
}

CellProbe CellAt(HWND c, int index) { return CellProbe{dates::CellRect(LayoutOf(c), index)}; }

// Paints in two fonts: the library's and a larger one set by WM_SETFONT.
class GshedFonts : public Gshed, public ::testing::WithParamInterface<int> {
protected:
    HWND CreateInFont()
    {
        HWND c = Create(",D", 0, 360, 300);
        if (GetParam()) {
            // A parameter of 0 leaves the control with the library's font, and any other value is
            // the height of an Arial font. The font belongs to the fixture and has to live as long
            // as the control uses it.
            font = CreateFontA(GetParam(), 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
            SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
        }
        return c;
    }
    void TearDown() override
    {
        // The base class lets go of the parent window first, so the font is deleted only when the
        // control no longer needs it.
        Gshed::TearDown();
        if (font)
            DeleteObject(font);
    }
    HFONT font = nullptr;
};

TEST_P(GshedFonts, CellsColoursAndBars)
{
    // The holiday list has to be in place before the control is created and the page of December
    // built, since the marks come from the table at that time.
    SetHolidays("1.1, 8.12, 25.12-26.12");
    HWND c = CreateInFont();
    SetToday(D(18, 12, 2020));
    ASSERT_EQ(SetDate(c, D(10, 12, 2020)), 1);  // cell 0 is 30 November
    SendMessageA(c, GSHM_MARKPERIODS, 0, reinterpret_cast<LPARAM>("1.12.2020-3.12.2020, 2.12.2020-4.12.2020, 16.12.2020"));
    InvalidateRect(c, nullptr, FALSE);
    const Capture shot = Painted(c);
    const dates::CalendarLayout layout = LayoutOf(c);
    const GshedData g = ReadBlock(c);
    EXPECT_EQ(g.cellWidth, layout.cellWidth);
    EXPECT_EQ(g.cellHeight, layout.cellHeight);
    // The probes below count on the two-row holiday bar and the period bars above it, which low
    // cells do not have, so the test stops here if the layout is not tall.
    ASSERT_TRUE(layout.tall);

    // A single holiday, 8 December, turns its number red, while a range marks its days with a bar
    // and leaves the number alone: Friday the 25th stays black, and the 26th is red because it is
    // a Saturday. Days of another month are gray even on a weekend.
    const struct { int cell; const char* what; COLORREF number; } numbers[] = {
        {0, "30 November, another month", kGray},
        {1, "1 December, a Tuesday", kBlack},
        {5, "5 December, a Saturday", kRed},
        {6, "6 December, a Sunday", kRed},
        {8, "8 December, a holiday", kRed},
        {16, "16 December, a marked day", kRed},
        {17, "17 December, a Thursday", kBlack},
        {25, "25 December, in a holiday range", kBlack},
        {26, "26 December, a Saturday in a holiday range", kRed},
        {40, "9 January, a Saturday of the next month", kGray},
    };
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.what);
        const CellProbe cell = CellAt(c, n.cell);
        EXPECT_EQ(testbed::Hex(InkOf(shot, cell.r, kLight)), testbed::Hex(n.number));
        // The outline in dark gray, the face inside.
        EXPECT_EQ(shot.At(cell.r.left, cell.r.top), kGray);
        // The right and bottom edges of a CellRect are outline pixels themselves, so the inside of
        // a cell runs from left + 1 to right - 1 and from top + 1 to bottom - 1.
        EXPECT_EQ(shot.At(cell.r.right, cell.r.top + 3), kGray);
        EXPECT_EQ(shot.At(cell.r.left + 3, cell.r.bottom), kGray);
        EXPECT_EQ(shot.At(cell.r.right - 1, cell.r.top + 1), kLight);
        // One pixel of background between neighbouring cells.
        EXPECT_EQ(shot.At(cell.r.left - 1, cell.r.top + 3), kLight);
        EXPECT_EQ(shot.At(cell.r.left + 3, cell.r.top - 1), kLight);
    }

    // The selected day: dark gray with a white number.
    const CellProbe selected = CellAt(c, 10);
    // The corner just inside the outline is probed, as it shows the fill and is not covered by the
    // number.
    EXPECT_EQ(shot.At(selected.r.left + 1, selected.r.top + 1), kGray);
    EXPECT_EQ(InkOf(shot, selected.r, kGray), kWhite);
    EXPECT_NE(ReadBlock(c).marks[10] & dates::CM_SELECTED, 0);
    EXPECT_EQ(ReadBlock(c).marks[11] & dates::CM_SELECTED, 0);

    // Today (18 December): a raised frame inside the outline.
    const CellProbe today = CellAt(c, 18);
    // The frame lies one pixel inside the outline: white along the left and top, dark gray along
    // the right and bottom. In the lower left corner the white ends one row above the bottom line,
    // and the dark line takes over.
    EXPECT_EQ(shot.At(today.r.left + 1, today.r.top + 1), kWhite);
    EXPECT_EQ(shot.At(today.r.left + 1, today.r.bottom - 2), kWhite);
    EXPECT_EQ(shot.At(today.r.right - 1, today.r.bottom - 1), kGray);
    EXPECT_EQ(shot.At(today.r.left + 2, today.r.bottom - 1), kGray);

    // The holiday bar: two red rows at the bottom of 25 and 26 December.
    for (int cell : {25, 26}) {
        const dates::PixelRect r = CellAt(c, cell).r;
        // The bar covers two full rows from the left outline up to, but not including, the right
        // one, hence twice the width. The row above it must be free of red.
        EXPECT_EQ(shot.Count(r.left, r.bottom - 2, r.right, r.bottom, kRed), 2 * (r.right - r.left));
        EXPECT_EQ(shot.Count(r.left, r.bottom - 3, r.right, r.bottom - 2, kRed), 0);
    }
    EXPECT_EQ(shot.Count(CellAt(c, 24).r.left, CellAt(c, 24).r.bottom - 2, CellAt(c, 24).r.right,
                         CellAt(c, 24).r.bottom, kRed), 0);

    // Period bars above it: 1 December right half green; 2 December left
    // green, right blue (two periods begin); 3 December all blue; 4 December
    // left green.
    const struct { int cell; COLORREF left, right; } bars[] = {
        {2, kGreen, kBlue}, {3, kBlue, kBlue}, {4, kGreen, kLight}, {1, kLight, kGreen}, {5, kLight, kLight},
    };
    for (const auto& b : bars) {
        SCOPED_TRACE(b.cell);
        const dates::PixelRect r = CellAt(c, b.cell).r;
        // The halves meet at mid: mid - 1 still has the left colour and mid already the right one.
        // The bar takes rows bottom - 4 and bottom - 3, just above the holiday bar, and row bottom
        // - 5 must be free of it.
        const int mid = dates::CellMiddle(r);
        EXPECT_EQ(testbed::Hex(shot.At(r.left + 1, r.bottom - 3)), testbed::Hex(b.left));
        EXPECT_EQ(testbed::Hex(shot.At(mid - 1, r.bottom - 4)), testbed::Hex(b.left));
        EXPECT_EQ(testbed::Hex(shot.At(mid, r.bottom - 3)), testbed::Hex(b.right));
        EXPECT_EQ(testbed::Hex(shot.At(r.right - 1, r.bottom - 4)), testbed::Hex(b.right));
        EXPECT_EQ(shot.At(r.left + 1, r.bottom - 5) == kGreen || shot.At(r.left + 1, r.bottom - 5) == kBlue, false);
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, GshedFonts, ::testing::Values(0, 20));

TEST_F(Gshed, SelectedDayIsDarkGrayWhateverItsMarksAndTodayIsFramedOnAnyPage)
{
    SetToday(D(1, 1, 2021));  // cell 32 of the December 2020 page
    HWND c = Create(",D", 0, 360, 300);
    ASSERT_EQ(SetDate(c, D(26, 12, 2020)), 1);  // a Saturday in the holiday range 25.12-26.12
    InvalidateRect(c, nullptr, FALSE);
    const Capture shot = Painted(c);
    const dates::PixelRect selected = CellAt(c, 26).r;
    EXPECT_EQ(shot.At(selected.left + 1, selected.top + 1), kGray);
    EXPECT_EQ(InkOf(shot, selected, kGray), kWhite);
    // Selection replaces the red number of a Saturday, so no red may be left inside the cell. The
    // holiday bar is drawn all the same, on the two bottom rows that the next check counts.
    EXPECT_EQ(shot.Count(selected.left + 1, selected.top + 1, selected.right, selected.bottom - 2, kRed), 0);
    EXPECT_EQ(shot.Count(selected.left, selected.bottom - 2, selected.right, selected.bottom, kRed),
              2 * (selected.right - selected.left));
    // Today as a grayed day of the next month: framed all the same.
    const dates::PixelRect today = CellAt(c, 32).r;
    EXPECT_EQ(InkOf(shot, today, kLight), kGray);
    EXPECT_EQ(shot.At(today.left + 1, today.top + 1), kWhite);
    EXPECT_EQ(shot.At(today.right - 1, today.bottom - 1), kGray);
    // Today selected: the dark fill inside the raised frame.
    ASSERT_EQ(SetDate(c, D(31, 12, 2020)), 1);
    // Today moves without any message to the control, and the invalidation below is enough to move
    // the frame. The frame is therefore worked out while painting and is not kept in the page's
    // marks.
    SetToday(D(31, 12, 2020));
    InvalidateRect(c, nullptr, FALSE);
    const Capture again = Painted(c);
    const dates::PixelRect both = CellAt(c, 31).r;
    EXPECT_EQ(again.At(both.left + 1, both.top + 1), kWhite);
    EXPECT_EQ(again.At(both.left + 2, both.top + 2), kGray);
    EXPECT_EQ(again.At(both.right - 1, both.bottom - 1), kGray);
}

// A parent that marks its periods whenever the page turns.
WNDPROC MarkingParentProc;
// Sends the periods back to the control named in lParam while the control is still inside its own
// notification, then passes the message on. MarkingParentProc must hold the replaced procedure
// before a message gets here.
LRESULT CALLBACK MarkOnNewPage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == GSHN_PAGECHANGED)
        SendMessageA(reinterpret_cast<HWND>(lParam), GSHM_MARKPERIODS, 0,
                     reinterpret_cast<LPARAM>("2.11.2020-4.11.2020"));
    return CallWindowProcA(MarkingParentProc, window, message, wParam, lParam);
}

TEST_F(Gshed, PeriodsMarkedOnANewPageShowAtOnce)
{
    HWND c = Create(",D", 0, 360, 300);
    ASSERT_EQ(SetDate(c, D(10, 12, 2020)), 1);
    UpdateWindow(c);
    MarkingParentProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(parent->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MarkOnNewPage)));
    SendMessageA(c, WM_KEYDOWN, VK_NEXT, 0);  // November 2020: cell 0 is 26 October
    SetWindowLongPtrA(parent->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(MarkingParentProc));
    const Capture shot = Painted(c);
    // Cell 0 is 26 October, so cell 7 is 2 November, the first day of the period, with green in
    // its right half; cell 8 continues it from the left. Both have to be there on the first paint
    // after the key.
    const dates::PixelRect second = CellAt(c, 7).r;
    EXPECT_EQ(shot.At(second.right - 1, second.bottom - 3), kGreen);
    EXPECT_EQ(shot.At(CellAt(c, 8).r.left + 1, CellAt(c, 8).r.bottom - 3), kGreen);
}

TEST_F(Gshed, FontsFromTheParentUnlessTheControlFontIsKept)
{
    HFONT big = CreateFontA(24, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HWND c = Create(",D", 0, 360, 300);
    HWND kept = Create(",K", GSHS_CTLFONT, 360, 300, 101, 0, 0);
    // Taken before the fonts change, because the control then stores a new boxLeft while the boxes
    // stay where the old value put them.
    const GshedData before = ReadBlock(c);
    for (HWND w : {c, kept})
        SendMessageA(w, WM_SETFONT, reinterpret_cast<WPARAM>(big), 0);
    const GshedData g = ReadBlock(c);
    EXPECT_EQ(g.font, big);
    const SIZE x = testbed::TextExtent(c, big, "x");
    EXPECT_EQ(g.charWidth, x.cx);
    EXPECT_EQ(g.charHeight, x.cy);
    EXPECT_EQ(g.boxLeft, x.cx + 2);
    // Measured before the boxes take the font; they keep their place.
    EXPECT_EQ(g.boxHeight, before.boxHeight);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(g.monthBox, WM_GETFONT, 0, 0)), big);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(g.yearBox, WM_GETFONT, 0, 0)), big);
    RECT r;
    GetWindowRect(g.monthBox, &r);
    MapWindowPoints(nullptr, c, reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, before.boxLeft);

    const GshedData k = ReadBlock(kept);
    EXPECT_EQ(k.font, ControlFont);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(k.monthBox, WM_GETFONT, 0, 0)), ControlFont);

    // The redraw flag asks for erasing.
    log->Watch(c, "control");
    log->Only({WM_ERASEBKGND});
    UpdateWindow(c);
    // The first WM_SETFONT had a redraw flag of 0 and the paint above must not have erased. The
    // single erase counted below, over both paints, belongs to this call with flag 1.
    SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(big), 1);
    UpdateWindow(c);
    EXPECT_EQ(log->Of(c, WM_ERASEBKGND).size(), 1u);
    // Both controls go before the font is deleted, since one of them and its boxes still use it.
    DestroyWindow(c);
    DestroyWindow(kept);
    DeleteObject(big);
}

TEST_F(Gshed, ADayChangeLeavesTheBoxesAlone)
{
    // Just wide enough for the boxes: the header runs into the year box.
    HWND probe = Create(",D");
    // One pixel over the limit of 21 character heights, the narrowest width that still shows the
    // boxes. A throwaway control supplies the height, because the width has to be known when the
    // real one is created.
    const int wide = 21 * ReadBlock(probe).charHeight + 1;
    DestroyWindow(probe);
    HWND c = Create(",D", 0, wide, 220);
    const GshedData g = ReadBlock(c);
    ASSERT_EQ(g.boxesShown, 1);
    ASSERT_EQ(SetDate(c, D(5, 3, 2020)), 1);
    InvalidateRect(c, nullptr, TRUE);
    UpdateWindow(c);
    RECT box;
    GetWindowRect(g.yearBox, &box);
    MapWindowPoints(nullptr, c, reinterpret_cast<POINT*>(&box), 2);
    const Capture before(c);
    log->Watch(g.monthBox, "month box");
    log->Watch(g.yearBox, "year box");
    log->Watch(c, "control");
    log->Only({WM_PAINT});
    log->Clear();
    // The key moves from 5 to 6 March, so the page stays and just the header and two cells change.
    // The log must then hold one WM_PAINT of the control and none from either box.
    SendMessageA(c, WM_KEYDOWN, VK_RIGHT, 0);
    UpdateWindow(c);
    EXPECT_TRUE(log->Matches({{c, WM_PAINT, 0, 0, testbed::kAnyDelivery}}));
    const Capture after(c);
    int changed = 0;
    // Compares the area of the year box before and after. A header drawn across it would show here
    // even though the box itself was not asked to paint.
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            changed += before.At(x, y) != after.At(x, y);
    EXPECT_EQ(changed, 0);
    // The header did change, right of the box.
    EXPECT_NE(InkBounds(before, RECT{box.right, 0, wide, box.bottom}).right, 0);
    int header = 0;
    for (int y = 0; y < box.bottom; ++y)
        for (int x = box.right; x < wide; ++x)
            header += before.At(x, y) != after.At(x, y);
    EXPECT_GT(header, 0);
}

TEST_F(Gshed, DroppedListsAreLightGray)
{
    HWND c = Create();
    HDC dc = GetDC(c);
    // A colour that differs from the expected one, so that the check below proves the control set
    // the background itself.
    SetBkColor(dc, RGB(1, 2, 3));
    EXPECT_EQ(SendMessageA(c, WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(dc), 0),
              reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH)));
    EXPECT_EQ(GetBkColor(dc), kLight);
    ReleaseDC(c, dc);
    // Without a device context: the default processing.
    EXPECT_EQ(SendMessageA(c, WM_CTLCOLORLISTBOX, 0, 0), DefWindowProcA(c, WM_CTLCOLORLISTBOX, 0, 0));
    EXPECT_NE(SendMessageA(c, WM_CTLCOLORLISTBOX, 0, 0), reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH)));
}

TEST_F(Gshed, LowCellsHaveAThinHolidayBarAndNoPeriodBars)
{
    HWND c = Create(",D", 0, 300, 140);
    // 25 December is in cell 25, inside both the default holiday range and the period marked next.
    // The missing green and blue therefore show that low cells leave period bars out, and not that
    // there was nothing to draw.
    ASSERT_EQ(SetDate(c, D(10, 12, 2020)), 1);
    SendMessageA(c, GSHM_MARKPERIODS, 0, reinterpret_cast<LPARAM>("20.12.2020-28.12.2020"));
    InvalidateRect(c, nullptr, FALSE);
    const Capture shot = Painted(c);
    const dates::CalendarLayout layout = LayoutOf(c);
    ASSERT_FALSE(layout.tall);
    ASSERT_GE(layout.cellHeight, 8);
    const dates::PixelRect r = CellAt(c, 25).r;
    EXPECT_EQ(shot.Count(r.left, r.bottom - 1, r.right, r.bottom, kRed), r.right - r.left);
    EXPECT_EQ(shot.Count(r.left, r.bottom - 2, r.right, r.bottom - 1, kRed), 0);
    EXPECT_EQ(shot.Count(r.left, r.top, r.right, r.bottom, kGreen), 0);
    EXPECT_EQ(shot.Count(r.left, r.top, r.right, r.bottom, kBlue), 0);
}

TEST_F(Gshed, HeaderSeparatorAndWeekdayRow)
{
    HWND c = Create(",D", 0, 360, 260);
    ASSERT_EQ(SetDate(c, D(5, 3, 2020)), 1);
    InvalidateRect(c, nullptr, TRUE);
    const Capture shot = Painted(c);
    const GshedData g = ReadBlock(c);
    const int W = shot.width(), L = g.boxLeft, CH = g.charHeight;

    // "    Do  5. 3.2020", right-aligned at W - L from y = 4.
    const RECT ink = InkBounds(shot, RECT{W / 2, 0, W, 2 * CH - 2});
    // Measured without the leading blanks, as they leave no ink. The limits allow 3 pixels,
    // because letters do not fill their character boxes to the edge.
    const SIZE text = testbed::TextExtent(c, ControlFont, "Do  5. 3.2020");
    EXPECT_LE(ink.right, W - L);
    EXPECT_GE(ink.right, W - L - 3);
    EXPECT_LE(ink.left, W - L - text.cx + 3);
    EXPECT_GE(ink.left, W - L - text.cx);
    EXPECT_GE(ink.top, 4);

    // White over dark gray from L to W - L.
    for (int x : {W / 2, W - L}) {
        SCOPED_TRACE(x);
        // The separator takes the last two rows of the header: with a character height of 13, row
        // 24 is white and row 25 dark gray. It includes column W - L and ends there.
        EXPECT_EQ(shot.At(x, 2 * CH - 2), kWhite);
        EXPECT_EQ(shot.At(x, 2 * CH - 1), kGray);
    }
    EXPECT_EQ(shot.At(W - L + 1, 2 * CH - 2), kLight);

    // Seven names centred over their columns.
    const dates::CalendarLayout layout = LayoutOf(c);
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        // Each column is searched between the separator and the first row of cells. The middle of
        // the ink may be 2 pixels off the middle of the column, since rounding and the shape of
        // the letters shift it.
        const int left = layout.gridX + k * layout.cellWidth;
        const RECT column{left, 2 * CH + 2, left + layout.cellWidth, layout.gridY};
        const RECT name = InkBounds(shot, column);
        ASSERT_LT(name.left, name.right);
        const int centre = left + layout.cellWidth / 2;
        EXPECT_LE(std::abs((name.left + name.right) / 2 - centre), 2);
    }
}

// Repaints of a new date do not erase: every pixel they touch is drawn
// opaque, so after many of them the control looks as freshly painted, also
// in fonts whose letters reach beyond their boxes.
struct RepaintFont {
    const char* face;  // null: the library's own font
    // CreateFont takes a negative height as that of the characters and a positive one as that of
    // the whole cell, so -15 and 22 are not on the same scale.
    int height, weight;
    BOOL italic;
};

// GoogleTest finds this function through the parameter's type and uses it to print the parameter
// in messages; without it the struct would appear as raw bytes. It has to stay in the same
// namespace as RepaintFont.
void PrintTo(const RepaintFont& f, std::ostream* os)
{
    *os << (f.face ? f.face : "ControlFont") << " " << f.height << (f.italic ? " italic" : "");
}

class GshedRepaint : public Gshed, public ::testing::WithParamInterface<RepaintFont> {};

TEST_P(GshedRepaint, ValueRepaintsEqualAFullRepaint)
{
    const RepaintFont& f = GetParam();
    HWND c = Create(",D", 0, 360, 260);
    HFONT font = nullptr;
    if (f.face) {
        font = CreateFontA(f.height, 0, 0, 0, f.weight, f.italic, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, f.face);
        SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(font), 1);
    }
    ASSERT_EQ(SetDate(c, D(7, 6, 2020)), 1);
    InvalidateRect(c, nullptr, TRUE);
    UpdateWindow(c);
    // Dates whose header and marks differ: weekday names of other widths,
    // other pages, another year.
    const DATEREC dates[] = {D(24, 6, 2020), D(1, 7, 2020), D(31, 5, 2020), D(29, 12, 2019), D(7, 6, 2020)};
    // A hundred repaints let leftovers of earlier dates pile up. The list ends on 7 June 2020, the
    // date set before the loop, so the picture after it can be compared with a full repaint of the
    // same date.
    for (int round = 0; round < 20; ++round)
        for (const DATEREC& d : dates) {
            ASSERT_EQ(SetDate(c, d), 1);
            UpdateWindow(c);
        }
    const Capture repainted(c);
    InvalidateRect(c, nullptr, TRUE);
    const Capture fresh = Painted(c);
    ASSERT_EQ(repainted.width(), fresh.width());
    int differing = 0;
    POINT first{-1, -1};
    for (int y = 0; y < fresh.height(); ++y)
        for (int x = 0; x < fresh.width(); ++x)
            if (repainted.At(x, y) != fresh.At(x, y) && differing++ == 0)
                first = POINT{x, y};
    EXPECT_EQ(differing, 0) << "first at " << first.x << "," << first.y << ": "
                            << testbed::Hex(repainted.At(first.x, first.y)) << " instead of "
                            << testbed::Hex(fresh.At(first.x, first.y));
    DestroyWindow(c);
    if (font)
        DeleteObject(font);
}

INSTANTIATE_TEST_SUITE_P(Fonts, GshedRepaint,
                         ::testing::Values(RepaintFont{nullptr, 0, 0, FALSE},
                                           RepaintFont{"Arial", -15, FW_BOLD, FALSE},
                                           RepaintFont{"Arial", -15, FW_BOLD, TRUE},
                                           RepaintFont{"Times New Roman", 22, FW_NORMAL, TRUE}),
                         [](const ::testing::TestParamInfo<RepaintFont>& param) {
                             // Test names may hold only letters, digits and underscores, so blanks
                             // and the minus sign are left out: Arial at -15 in bold becomes
                             // "Arial15Bold", and Times New Roman at 22 in italics
                             // "TimesNewRoman22Italic". The names must differ from each other
                             // within the suite.
                             const RepaintFont& f = param.param;
                             if (!f.face)
                                 return std::string("ControlFont");
                             std::string name;
                             for (const char* p = f.face; *p; ++p)
                                 if (*p != ' ')
                                     name += *p;
                             return name + std::to_string(f.height < 0 ? -f.height : f.height) +
                                    (f.weight == FW_BOLD ? "Bold" : "") + (f.italic ? "Italic" : "");
                         });

TEST_F(Gshed, FocusOutlineAndBorder)
{
    HWND plain = Create(",P", 0, 240, 180, 101, 0, 0);
    HWND bordered = Create(",B", WS_BORDER, 240, 180, 102, 260, 0);
    RECT r;
    GetClientRect(bordered, &r);
    const int W = r.right, H = r.bottom;

    SetFocus(plain);
    testbed::PumpMessages();
    Capture shot = Painted(plain);
    GetClientRect(plain, &r);
    // The dots alternate along each edge, starting light in the corner: pixel 1 is black and pixel
    // 2 light. The left and right edges are probed at y = 1 for the same reason.
    EXPECT_EQ(shot.At(1, 0), kBlack);
    EXPECT_EQ(shot.At(2, 0), kLight);
    EXPECT_EQ(shot.At(0, 1), kBlack);
    EXPECT_EQ(shot.At(r.right - 1, 1), kBlack);
    EXPECT_EQ(shot.At(0, 0), kLight);
    EXPECT_EQ(GetWindowLongA(plain, kGshedFocusWord), 1);
    // Without the focus a light gray outline wipes the dots out.
    SetFocus(bordered);
    testbed::PumpMessages();
    shot = Painted(plain);
    EXPECT_EQ(GetWindowLongA(plain, kGshedFocusWord), 0);
    EXPECT_EQ(shot.Count(0, 0, r.right, 1, kLight), r.right);
    EXPECT_EQ(shot.Count(0, 0, 1, r.bottom, kLight), r.bottom);

    // The bordered control: raised with the focus, sunken without, no dots.
    shot = Painted(bordered);
    // Raised means white on the left and top and dark gray on the right and bottom. When the focus
    // leaves, the same four pixels must swap their colours.
    EXPECT_EQ(shot.At(0, 5), kWhite);
    EXPECT_EQ(shot.At(5, 0), kWhite);
    EXPECT_EQ(shot.At(W - 1, 5), kGray);
    EXPECT_EQ(shot.At(5, H - 1), kGray);
    SetFocus(plain);
    testbed::PumpMessages();
    shot = Painted(bordered);
    EXPECT_EQ(shot.At(0, 5), kGray);
    EXPECT_EQ(shot.At(5, 0), kGray);
    EXPECT_EQ(shot.At(W - 1, 5), kWhite);
    EXPECT_EQ(shot.At(5, H - 1), kWhite);
}

TEST_F(Gshed, FocusNotificationsGoToTheParentOfTheMoment)
{
    HWND c = Create(",F", 0, 300, 200, 55);
    // The id changes after creation from 55 to 56. Focus notifications carry the current id, the
    // date notifications the one kept at creation, so a parent that renumbers its controls sees
    // both.
    SetWindowLongA(c, GWL_ID, 56);
    // With nothing left to paint, the update found after SetFocus must come from the change of
    // focus.
    ValidateRect(c, nullptr);
    SetFocus(c);
    EXPECT_TRUE(HasUpdate(c));
    SetFocus(nullptr);
    EXPECT_TRUE(log->Matches({{parent->hwnd(), WM_COMMAND, MAKEWPARAM(56, GSHN_SETFOCUS), reinterpret_cast<LPARAM>(c)},
                              {parent->hwnd(), WM_COMMAND, MAKEWPARAM(56, GSHN_KILLFOCUS), reinterpret_cast<LPARAM>(c)}}));
    // The date codes keep the id of creation.
    log->Clear();
    SetDate(c, D(1, 1, 2000));
    EXPECT_TRUE(log->Matches({{parent->hwnd(), WM_COMMAND, MAKEWPARAM(55, kPage), reinterpret_cast<LPARAM>(c)},
                              {parent->hwnd(), WM_COMMAND, MAKEWPARAM(55, kDay), reinterpret_cast<LPARAM>(c)}}));
}

TEST_F(Gshed, PrintClientDrawsTheSamePictureAndLeavesTheDcAsFound)
{
    HWND c = Create(",D", WS_BORDER, 300, 200);
    SetDate(c, D(24, 12, 2020));
    SendMessageA(c, GSHM_MARKPERIODS, 0, reinterpret_cast<LPARAM>("1.12.2020-3.12.2020"));
    InvalidateRect(c, nullptr, TRUE);
    const Capture screen = Painted(c);

    RECT r;
    GetClientRect(c, &r);
    // The canvas starts in the light gray of the control's face, because WM_PRINTCLIENT is sent
    // here without a flag for erasing; pixels the control leaves alone then match the screen.
    testbed::MemoryDc canvas(r.right, r.bottom, RGB(192, 192, 192));
    SendMessageA(c, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.dc()), PRF_CLIENT);
    int differ = 0;
    for (int y = 0; y < r.bottom; ++y)
        for (int x = 0; x < r.right; ++x)
            if (canvas.At(x, y) != screen.At(x, y))
                ++differ;
    // The boxes are children: only the screen shows them.
    const GshedData g = ReadBlock(c);
    // The pictures may differ by the area of the two boxes, 8 and 6 character heights wide, plus
    // 200 pixels to spare. With a character height of 13 and a box height of 20 that is 182 * 22 +
    // 200 = 4204.
    const int boxes = (8 * g.charHeight + 6 * g.charHeight) * (g.boxHeight + 2) + 200;
    EXPECT_LT(differ, boxes);
    const dates::PixelRect cell = dates::CellRect(LayoutOf(c), 24);
    // The mask drops the top byte of the raw pixel, leaving 128 in each of the three colour parts,
    // the dark gray of the selected day.
    EXPECT_EQ(canvas.Raw(cell.left + 1, cell.top + 1) & 0xFFFFFF, 0x808080u);  // 24 December, selected

    // Into a device context with settings unlike any default, with and
    // without the focus, with and without a block.
    for (bool focused : {false, true}) {
        SetFocus(focused ? c : nullptr);
        EXPECT_DC_UNCHANGED([&](HDC known) { SendMessageA(c, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(known), PRF_CLIENT); },
                            r.right, r.bottom);
    }
    HWND plain = Create(",P", 0, 300, 200, 101, 0, 220);
    SetFocus(plain);
    EXPECT_DC_UNCHANGED([&](HDC known) { SendMessageA(plain, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(known), 0); },
                        r.right, r.bottom);
    EXPECT_DC_UNCHANGED([&](HDC known) { PaintGshed(plain, known, nullptr); });
}

// ---------------------------------------------------------------- lifetime

TEST_F(Gshed, NoGdiObjectLeaksOverManyControls)
{
    // One life of a control with what makes it use pens, brushes and fonts: border or none, marks,
    // another font, focus and a full paint. The day is at most 28, so the date exists in whichever
    // month i gives. The stock font needs no deleting.
    const auto cycle = [this](int i) {
        HWND c = Create(",L", i % 2 ? WS_BORDER : 0, 300, 200);
        SetDate(c, D(1 + i % 28, 1 + i % 12, 2000));
        SendMessageA(c, GSHM_MARKPERIODS, 0, reinterpret_cast<LPARAM>("1.1-5.1, 3.1-9.1, 12.1"));
        SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), 1);
        SetFocus(c);
        InvalidateRect(c, nullptr, TRUE);
        UpdateWindow(c);
        DestroyWindow(c);
    };
    // The system's own caches fill on the first rounds.
    for (int i = 0; i < 4; ++i)
        cycle(i);
    testbed::PumpMessages();
    // The count starts after the warm-up rounds and a pump, so anything added over the next 60
    // rounds was left behind by the controls.
    const testbed::GdiObjectCount objects;
    for (int i = 0; i < 60; ++i)
        cycle(i);
    testbed::PumpMessages();
    EXPECT_EQ(objects.Added(), 0);
}

TEST_F(Gshed, WithoutABlockOnlyTheDefaultProcessingRemains)
{
    HWND c = Create(",D");
    // The word is kept and put back at the end, because the control needs it to find its block and
    // free it when it is destroyed. The final date check shows that none of the messages in
    // between reached the block.
    const LONG_PTR block = GetWindowLongPtrA(c, kGshedBlockWord);
    SetWindowLongPtrA(c, kGshedBlockWord, 0);
    DATEREC d = D(5, 3, 2020);
    char text[16] = "unchanged";
    EXPECT_EQ(SendMessageA(c, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&d)), 0);
    EXPECT_EQ(SendMessageA(c, GSHM_GETDATE, 0, reinterpret_cast<LPARAM>(&d)), 0);
    EXPECT_EQ(SendMessageA(c, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text)), 0);
    EXPECT_STREQ(text, "unchanged");
    EXPECT_EQ(SendMessageA(c, RegisterWindowMessageA(BWMSTR_GETFIELDNAME), sizeof text,
                           reinterpret_cast<LPARAM>(text)), 0);
    EXPECT_EQ(SendMessageA(c, GSHM_MARKPERIODS, 0, reinterpret_cast<LPARAM>("1.1-2.1")), 0);
    for (WPARAM key : {WPARAM(VK_RIGHT), WPARAM(VK_PRIOR), WPARAM('T'), WPARAM('M'), WPARAM(VK_SPACE)})
        SendMessageA(c, WM_KEYDOWN, key, 0);
    SendMessageA(c, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    SendMessageA(c, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 100));
    SendMessageA(c, GSHM_RELOADHOLIDAYS, 0, -1);
    SetWindowPos(c, nullptr, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowTextA(c, "1.2.2000");
    InvalidateRect(c, nullptr, TRUE);
    UpdateWindow(c);
    // Not even the clicks' focus: that is the block's handling too.
    EXPECT_TRUE(Sent(c, {}));
    SetWindowLongPtrA(c, kGshedBlockWord, block);
    EXPECT_EQ(Show(DateOf(c)), "18.6.2020");
}

// A parent that destroys the control while it handles a notification: the
// control finishes the message on its block, which goes afterwards.
HWND Victim;
WNDPROC VictimParentProc;
// Destroys the control on GSHN_PAGECHANGED, then passes the message on. VictimParentProc must
// already hold the replaced procedure; DestroyOnCodeProc uses the same variable.
LRESULT CALLBACK DestroyOnChosen(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && HIWORD(wParam) == GSHN_PAGECHANGED && Victim)
        DestroyWindow(Victim);
    return CallWindowProcA(VictimParentProc, window, message, wParam, lParam);
}

TEST_F(Gshed, ParentMayDestroyTheControlFromANotification)
{
    HWND c = Create();
    Victim = c;
    VictimParentProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(parent->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DestroyOnChosen)));
    // Fetched beforehand, since the window cannot be asked for it once it is gone.
    const HLOCAL block = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(c, kGshedBlockWord));
    ASSERT_NE(block, nullptr);
    // The page notification destroys the window in the middle of this call, yet the message still
    // runs to its end and reports the date as taken.
    EXPECT_EQ(SetDate(c, D(1, 1, 2000)), 1);
    EXPECT_FALSE(IsWindow(c));
    // LocalFlags gives this value for a handle that is no longer valid, which shows that the block
    // was freed after the message.
    EXPECT_EQ(LocalFlags(block), LMEM_INVALID_HANDLE);
    Victim = nullptr;
    SetWindowLongPtrA(parent->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(VictimParentProc));
}

// Every notification, from every way the control sends it: the parent
// destroys the control inside it. The control stops there: nothing more
// reaches the parent from it, its record goes once the message is over (a
// block made inside the notification keeps its lock), and over many rounds
// nothing is left behind.
testbed::DestroyProbe Destroyer;
WORD DestroyOnCode;
// Names the one window whose notifications count. Null switches DestroyOnCodeProc off, so that
// creating the next control is not mistaken for a late message of the last one.
HWND DestroyedControl;
bool Destroyed;  // DestroyWindow has returned; a focused control hears of its focus loss inside it
int LateNotes;
// Destroyed is set only after Fire has returned, so a focus loss sent from within DestroyWindow is
// not counted as late. Whatever comes from the control after that goes into LateNotes. Each
// message is still passed on to the original procedure.
LRESULT CALLBACK DestroyOnCodeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && DestroyedControl && reinterpret_cast<HWND>(lParam) == DestroyedControl) {
        if (Destroyed) {
            ++LateNotes;
        } else if (Destroyer.Armed() && HIWORD(wParam) == DestroyOnCode) {
            Destroyer.Fire();
            Destroyed = true;
        }
    }
    return CallWindowProcA(VictimParentProc, window, message, wParam, lParam);
}

TEST_F(Gshed, ParentMayDestroyTheControlInsideEveryNotification)
{
    // Cell 15 is a day of June other than the 18th, cell 41 a day of July.
    auto click = [](HWND c, UINT message, int index) {
        // The layout is read from the live control at each click, so the control must exist and
        // show the page that the index is meant for.
        const dates::PixelRect r = dates::CellRect(LayoutOf(c), index);
        SendMessageA(c, message, MK_LBUTTON, MAKELPARAM(r.left + 2, r.top + 2));
    };
    auto setDate = [this](HWND c, DATEREC d) { SetDate(c, d); };
    // Each row names an action and the notification in which the control is to be destroyed. An
    // action that sends more than one code appears once for each tested: a double click gives the
    // day first and then chosen, so it is cut off at either point.
    const struct {
        const char* how;
        WORD code;
        std::function<void(HWND)> act;
    } ways[] = {
        {"key, next day", kDay, [](HWND c) { SendMessageA(c, WM_KEYDOWN, VK_RIGHT, 0); }},
        {"key, next month", kPage, [](HWND c) { SendMessageA(c, WM_KEYDOWN, VK_NEXT, 0); }},
        {"space bar", kChosen, [](HWND c) { SendMessageA(c, WM_KEYDOWN, VK_SPACE, 0); }},
        {"click, same page", kDay, [&](HWND c) { click(c, WM_LBUTTONDOWN, 15); }},
        {"click, other page", kPage, [&](HWND c) { click(c, WM_LBUTTONDOWN, 41); }},
        {"double click, day", kDay, [&](HWND c) { click(c, WM_LBUTTONDBLCLK, 15); }},
        {"double click, chosen", kChosen, [&](HWND c) { click(c, WM_LBUTTONDBLCLK, 15); }},
        {"GSHM_SETDATE, day", kDay, [&](HWND c) { setDate(c, D(3, 6, 2020)); }},
        {"GSHM_SETDATE, page", kPage, [&](HWND c) { setDate(c, D(3, 9, 2021)); }},
        {"GSHM_GETDATE", kDay, [](HWND c) {
             DATEREC d = D(1, 1, 2000);
             SendMessageA(c, GSHM_GETDATE, 0, reinterpret_cast<LPARAM>(&d));
         }},
        {"month box", kPage, [](HWND c) {
             const GshedData g = ReadBlock(c);
             // CB_SETCURSEL does not notify the parent of the box, so the selection message is
             // sent by hand as a user's choice would cause it. Index 2 is March, another month
             // than June, so the page turns.
             SendMessageA(g.monthBox, CB_SETCURSEL, 2, 0);
             SendMessageA(c, WM_COMMAND, MAKEWPARAM(0xFFFF, CBN_SELCHANGE), reinterpret_cast<LPARAM>(g.monthBox));
         }},
        {"GSHM_RELOADHOLIDAYS", kPage, [](HWND c) { SendMessageA(c, GSHM_RELOADHOLIDAYS, 1, -1); }},
        {"focus", GSHN_SETFOCUS, [](HWND c) { SetFocus(c); }},
        {"focus leaves", GSHN_KILLFOCUS, [this](HWND c) { SetFocus(parent->hwnd()); }},
    };
    VictimParentProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(parent->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DestroyOnCodeProc)));
    auto round = [&] {
        for (const auto& way : ways) {
            // The focus starts at the parent, so that the focus row really moves it to the
            // control. For the row where it leaves, the control gets it below, before the probe is
            // armed, and that first notification does nothing.
            SetFocus(parent->hwnd());
            HWND c = Create();
            if (way.code == GSHN_KILLFOCUS)
                SetFocus(c);
            UpdateWindow(c);
            DestroyOnCode = way.code;
            DestroyedControl = c;
            LateNotes = 0;
            Destroyed = false;
            // Armed last, right before the action, so that nothing sent during creation, focusing
            // or painting can set it off.
            Destroyer.Arm(c, kGshedBlockWord);
            way.act(c);
            EXPECT_FALSE(IsWindow(c)) << way.how;
            EXPECT_EQ(LateNotes, 0) << way.how;
            Destroyer.Check(way.how);
            // Messages still waiting are delivered here and the count is checked again, as a
            // notification could also arrive later through the message loop.
            testbed::PumpMessages();
            EXPECT_EQ(LateNotes, 0) << way.how;
            // Windows may give a later control the same handle, so the old one is forgotten before
            // the next is created.
            DestroyedControl = nullptr;
        }
    };
    // The whole table runs as one round and is repeated, so a small loss on any of the ways adds
    // up.
    testbed::ExpectNoLeaksOverRounds(round);
    SetWindowLongPtrA(parent->hwnd(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(VictimParentProc));
}

}  // namespace
