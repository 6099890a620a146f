// GSHED in a real dialog, driven by the keyboard and the mouse through the
// system's input queue: the keyboard table with its dates, beeps, repaints
// and notifications, the boxes, the dialog manager, clicks and double clicks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dates/gshedlayout.h"
#include "dates/gshedprobe.h"
#include "dates/holidays.h"
#include "gshed_test_ids.h"
#include "support/dialog.h"
#include "support/msglog.h"

namespace {

using namespace gshedprobe;

// Short names for the tables below. They are WORDs because a notification code is the high word of
// WM_COMMAND's wParam.
constexpr WORD kDay = GSHN_DAYCHANGED, kPage = GSHN_PAGECHANGED, kChosen = GSHN_CHOSEN;
using testbed::Expected;

// Opens the dialog anew for each test, with the focus on the date control and a log of what the
// dialog and its two calendar controls receive.
class GshedDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Today and the holidays are fixed before the controls exist, so neither the real date nor
        // an earlier test affects them.
        SetToday(D(18, 6, 2020));
        SetHolidays(dates::kDefaultHolidays);
        dialog = std::make_unique<testbed::Dialog>(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDD_GSHED_DIALOG));
        ASSERT_NE(dialog->hwnd(), nullptr);
        // Input goes to whatever window lies at the screen point, so the dialog is kept on top at
        // a known place. SWP_NOSIZE makes the two zeros for the size count for nothing.
        SetWindowPos(dialog->hwnd(), HWND_TOPMOST, 200, 120, 0, 0, SWP_NOSIZE);
        date = dialog->Item(IDC_GSHED_DATE);
        framed = dialog->Item(IDC_GSHED_FRAMED);
        name = dialog->Item(IDC_GSHED_NAME);
        // Done before the log starts, so the notifications from this first change of focus are not
        // recorded.
        dialog->Focus(date);
        log = std::make_unique<testbed::MessageLog>();
        log->Watch(dialog->hwnd(), "dialog");
        log->Watch(date, "date");
        log->Watch(framed, "framed");
        log->Only({WM_COMMAND, WM_PAINT, WM_ERASEBKGND});
    }
    void TearDown() override
    {
        // The log watches windows of the dialog, so it goes first, while they still exist.
        log.reset();
        dialog.reset();
        // Puts the pointer at a fixed place, so the next test does not start where the last click
        // left it.
        SetCursorPos(1000, 740);
    }

    // Real input through the system's queue; pumps the dialog until it has
    // arrived and been handled.
    void Send(std::vector<INPUT> in)
    {
        // SendInput returns how many events it put in, and fewer than asked means that input was
        // blocked. A failed assertion leaves Send but not the test that called it.
        ASSERT_EQ(SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT)), in.size());
        EXPECT_TRUE(dialog->PumpUntil([] {
            // An empty queue alone is not enough. GetKeyState follows the messages this thread has
            // taken out, and a negative value means the key is still down, so this waits until the
            // releases have been handled too.
            return !GetQueueStatus(QS_INPUT) && GetKeyState(VK_LBUTTON) >= 0 && GetKeyState(VK_SHIFT) >= 0;
        }));
        // Leaves a moment for messages that follow from the last input, then handles those as
        // well.
        Sleep(20);
        dialog->Pump();
    }
    // A key pressed and released on the keyboard, Shift held when asked.
    void Press(WORD key, bool shift = false)
    {
        std::vector<INPUT> in;
        const auto add = [&in](WORD vk, DWORD flags) {
            INPUT i{};
            i.type = INPUT_KEYBOARD;
            i.ki.wVk = vk;
            i.ki.dwFlags = flags;
            // VK_PRIOR to VK_DOWN is one unbroken range: Page Up, Page Down, End, Home and the
            // four arrows. Without the extended flag they would count as keys of the numeric pad.
            if (vk >= VK_PRIOR && vk <= VK_DOWN)
                i.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
            in.push_back(i);
        };
        if (shift)
            add(VK_SHIFT, 0);
        add(key, 0);
        add(key, KEYEVENTF_KEYUP);
        if (shift)
            add(VK_SHIFT, KEYEVENTF_KEYUP);
        // All events go in as one batch, so no other input can come between Shift and the key.
        Send(in);
    }
    // Left clicks at a client point of a window: one, or two for a double click.
    void Click(HWND window, int x, int y, int clicks = 1)
    {
        POINT p{x, y};
        // SendInput works with screen positions, so the client point is converted first.
        ClientToScreen(window, &p);
        const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
        std::vector<INPUT> in;
        for (int k = 0; k < clicks; ++k)
            for (DWORD flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
                INPUT i{};
                i.type = INPUT_MOUSE;
                // Absolute positions divide the primary screen into 65536 steps. Adding 1 makes up
                // for a quotient that was rounded down and would land a pixel short. On a screen
                // 1024 wide, x = 300 gives 19201, which maps back to 300.
                i.mi.dx = MulDiv(p.x, 65536, sw) + 1;
                i.mi.dy = MulDiv(p.y, 65536, sh) + 1;
                // Each event carries the position as well, so the pointer is at the point when the
                // button changes. Both clicks of a pair sit in one batch and thus fall within the
                // double-click time.
                i.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | flag;
                in.push_back(i);
            }
        Send(in);
    }
    void SetDate(HWND c, const DATEREC& d)
    {
        // The message takes a plain pointer in lParam, so the caller's const record is not handed
        // over.
        DATEREC copy = d;
        ASSERT_EQ(SendMessageA(c, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&copy)), 1);
        // Paints at once what the new date made invalid. Left pending, that painting would turn up
        // in the log of the step under test, so the log is cleared only after it.
        UpdateWindow(c);
        log->Clear();
    }
    POINT CellCentre(HWND c, int index)
    {
        // The layout is worked out from the control's own measures and its real client size, so
        // the point follows the dialog's font. Cells are numbered in rows of seven: cell 17 is row
        // 2, column 3.
        const GshedData g = ReadBlock(c);
        RECT r;
        GetClientRect(c, &r);
        const dates::CalendarLayout layout = dates::LayoutCalendar(dates::GshedMetrics{
            static_cast<int>(r.right), static_cast<int>(r.bottom), static_cast<int>(g.boxLeft),
            static_cast<int>(g.charHeight), static_cast<int>(g.boxHeight)});
        const dates::PixelRect cell = dates::CellRect(layout, index);
        return POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
    }
    // A notification of a control as the dialog receives it.
    Expected Note(HWND c, WORD code) const
    {
        // A notification is a WM_COMMAND with the control's id in the low word, the code in the
        // high word and the control's window in lParam.
        return {dialog->hwnd(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(c), code), reinterpret_cast<LPARAM>(c)};
    }
    static Expected Painted(HWND c) { return {c, WM_PAINT, 0, 0, testbed::kQueued}; }
    // A choice in a box as the control gets it, and the new page for the parent.
    std::vector<Expected> BoxChoice(HWND box) const
    {
        const LPARAM from = reinterpret_cast<LPARAM>(box);
        // The box reports to the calendar control, its parent, under the id 0xFFFF. The dialog
        // sees just the page notification that the control sends in turn. CBN_SELENDOK may be
        // absent, the other two may not.
        return {{date, WM_COMMAND, MAKEWPARAM(0xFFFF, CBN_SELENDOK), from, testbed::kOptional},
                {date, WM_COMMAND, MAKEWPARAM(0xFFFF, CBN_SELCHANGE), from}, Note(date, kPage)};
    }
    // Notifications of one control, followed by its painting when asked.
    std::vector<Expected> Notes(HWND c, std::initializer_list<WORD> codes, bool painted = false) const
    {
        // The painting goes last: the notifications are sent while the key or click is being
        // handled, and WM_PAINT comes after that.
        std::vector<Expected> out;
        for (WORD code : codes)
            out.push_back(Note(c, code));
        if (painted)
            out.push_back(Painted(c));
        return out;
    }

    std::unique_ptr<testbed::Dialog> dialog;
    // Declared after the dialog, so it is also destroyed before it if TearDown has not already
    // done so.
    std::unique_ptr<testbed::MessageLog> log;
    HWND date = nullptr, framed = nullptr, name = nullptr;
};

TEST_F(GshedDialog, TheDialogSetsItsFontAndMakesTheBorderAClientEdge)
{
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog->hwnd(), WM_GETFONT, 0, 0));
    // The control has to keep the dialog's font, take its text height from it and hand it on to
    // its boxes.
    EXPECT_EQ(ReadBlock(date).font, font);
    EXPECT_EQ(ReadBlock(date).charHeight, testbed::TextExtent(date, font, "x").cy);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageA(ReadBlock(date).monthBox, WM_GETFONT, 0, 0)), font);
    EXPECT_EQ(GetFocus(), date);
    // The dialog manager makes a template's WS_BORDER a sunken client edge:
    // the control then paints as one without a border, dotted focus frame included.
    EXPECT_EQ(GetWindowLongA(framed, GWL_STYLE) & WS_BORDER, 0);
    EXPECT_NE(GetWindowLongA(framed, GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
    dialog->Focus(framed);
    // Paints with the new focus before the picture is taken; otherwise the focus frame might not
    // be there yet.
    UpdateWindow(framed);
    const testbed::Capture shot(framed);
    // Two points next to the corner, one on the top edge and one on the left, that belong to the
    // dotted frame.
    EXPECT_EQ(shot.At(1, 0), kBlack);
    EXPECT_EQ(shot.At(0, 1), kBlack);
    // Narrower than 21 text heights: no boxes.
    EXPECT_EQ(ReadBlock(framed).boxesShown, 0);
    // The box window exists and has a handle, but it is not shown.
    EXPECT_FALSE(IsWindowVisible(ReadBlock(framed).yearBox));
    EXPECT_TRUE(IsWindowVisible(ReadBlock(date).yearBox));
}

TEST_F(GshedDialog, KeyboardTable)
{
    const struct {
        const char* what;
        DATEREC from;
        WORD key;
        bool shift;
        const char* to;
        int beeps;
        std::initializer_list<WORD> codes;
    } cases[] = {
        {"Page Up: next month", D(5, 3, 2020), VK_PRIOR, false, "5.4.2020", 0, {kPage}},
        {"Page Up across the year", D(5, 12, 2019), VK_PRIOR, false, "5.1.2020", 0, {kPage}},
        {"Page Up at the window's end", D(5, 12, 2099), VK_PRIOR, false, "5.12.2099", 1, {kPage}},
        {"Page Up into 2021", D(5, 12, 2020), VK_PRIOR, false, "5.1.2021", 0, {kPage}},
        {"Page Up to a shorter month", D(31, 1, 2020), VK_PRIOR, false, "29.2.2020", 0, {kPage}},
        {"Page Down: previous month", D(5, 3, 2020), VK_NEXT, false, "5.2.2020", 0, {kPage}},
        {"Page Down across the year", D(5, 1, 2020), VK_NEXT, false, "5.12.2019", 0, {kPage}},
        {"Page Down at the window's start", D(5, 1, 1920), VK_NEXT, false, "5.1.1920", 1, {kPage}},
        {"End: previous year", D(29, 2, 2020), VK_END, false, "28.2.2019", 0, {kPage}},
        {"End at the window's start", D(5, 3, 1920), VK_END, false, "5.3.1920", 1, {}},
        {"Home: next year", D(5, 3, 2019), VK_HOME, false, "5.3.2020", 0, {kPage}},
        {"Home at the window's end", D(5, 3, 2099), VK_HOME, false, "5.3.2099", 1, {}},
        {"Home into 2021", D(5, 3, 2020), VK_HOME, false, "5.3.2021", 0, {kPage}},
        {"Left", D(5, 3, 2020), VK_LEFT, false, "4.3.2020", 0, {kDay}},
        {"Left into February", D(1, 3, 2020), VK_LEFT, false, "29.2.2020", 0, {kPage}},
        {"Left out of the window", D(1, 1, 1920), VK_LEFT, false, "31.12.1919", 0, {kPage}},
        {"Right", D(5, 3, 2020), VK_RIGHT, false, "6.3.2020", 0, {kDay}},
        {"Right into 2021", D(31, 12, 2020), VK_RIGHT, false, "1.1.2021", 0, {kPage}},
        {"Right out of the window", D(31, 12, 2099), VK_RIGHT, false, "1.1.2100", 0, {kPage}},
        {"Up", D(8, 3, 2020), VK_UP, false, "1.3.2020", 0, {kDay}},
        {"Up into February", D(7, 3, 2020), VK_UP, false, "29.2.2020", 0, {kPage}},
        {"Down", D(24, 3, 2020), VK_DOWN, false, "31.3.2020", 0, {kDay}},
        {"Down into April", D(25, 3, 2020), VK_DOWN, false, "1.4.2020", 0, {kPage}},
        {"T: today", D(5, 3, 2000), 'T', false, "18.6.2020", 0, {kPage}},
        {"Shift+T", D(5, 3, 2000), 'T', true, "18.6.2020", 0, {kPage}},
        {"T on today", D(18, 6, 2020), 'T', false, "18.6.2020", 0, {kPage}},
        {"Shift+Right", D(5, 3, 2020), VK_RIGHT, true, "6.3.2020", 0, {kDay}},
    };
    BeepCounter beeps;
    ASSERT_EQ(beeps.count(), 0);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SetDate(date, k.from);
        beeps.Reset();
        Press(k.key, k.shift);
        EXPECT_EQ(Show(DateOf(date)), k.to);
        EXPECT_EQ(beeps.count(), k.beeps);
        // The notifications, then one painting without erasing.
        EXPECT_TRUE(log->Matches(Notes(date, k.codes, true)));
        EXPECT_EQ(GetFocus(), date);
    }
    // Out of the window the year box shows no year.
    EXPECT_EQ(SendMessageA(ReadBlock(date).yearBox, CB_GETCURSEL, 0, 0), 100);
    SetDate(date, D(31, 12, 2099));
    Press(VK_RIGHT);
    EXPECT_EQ(SendMessageA(ReadBlock(date).yearBox, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(SendMessageA(ReadBlock(date).monthBox, CB_GETCURSEL, 0, 0), 0);
}

TEST_F(GshedDialog, SpaceChoosesOtherKeysDoNothing)
{
    SetDate(date, D(5, 3, 2020));
    // Space reports the current date as chosen and leaves it unchanged, so there is nothing to
    // repaint.
    Press(VK_SPACE);
    // No painting either.
    EXPECT_TRUE(log->Matches(Notes(date, {kChosen})));
    for (WORD key : {WORD('A'), WORD(VK_DELETE), WORD(VK_F5), WORD('7')}) {
        SCOPED_TRACE(key);
        log->Clear();
        Press(key);
        EXPECT_TRUE(log->Matches({}));
        EXPECT_EQ(Show(DateOf(date)), "5.3.2020");
        EXPECT_EQ(GetFocus(), date);
    }
    // The dialog manager keeps Tab.
    log->Clear();
    // Leaves painting out of the log, because this part asks only about the notifications for the
    // focus.
    log->Only({WM_COMMAND});
    Press(VK_TAB);
    EXPECT_EQ(GetFocus(), framed);
    // The control losing the focus reports before the one gaining it.
    EXPECT_TRUE(log->Matches({Note(date, GSHN_KILLFOCUS), Note(framed, GSHN_SETFOCUS)}));
}

TEST_F(GshedDialog, MAndJTakeTheFocusToTheBoxesWhichChooseMonthAndYear)
{
    SetDate(date, D(31, 3, 2020));
    // The box handles are read once here and stay the same for the whole test.
    const GshedData g = ReadBlock(date);
    log->Only({WM_COMMAND});
    Press('M');
    EXPECT_EQ(GetFocus(), g.monthBox);
    // The box's own focus message goes to the calendar control, not to the dialog, so the dialog
    // hears no more than the loss of focus.
    EXPECT_TRUE(log->Matches({Note(date, GSHN_KILLFOCUS),
                              {date, WM_COMMAND, MAKEWPARAM(0xFFFF, CBN_SETFOCUS), reinterpret_cast<LPARAM>(g.monthBox)}}));
    log->Clear();
    Press(VK_DOWN);  // April: the 31st becomes the 30th
    EXPECT_EQ(Show(DateOf(date)), "30.4.2020");
    EXPECT_TRUE(log->Matches(BoxChoice(g.monthBox)));

    dialog->Focus(date);
    // Shift makes no difference, as the control goes by the key and not by the character.
    Press('J', true);
    EXPECT_EQ(GetFocus(), g.yearBox);
    log->Clear();
    // The years are listed in ascending order, so Up picks the year before.
    Press(VK_UP);
    EXPECT_EQ(Show(DateOf(date)), "30.4.2019");
    EXPECT_TRUE(log->Matches(BoxChoice(g.yearBox)));
}

TEST_F(GshedDialog, BoxChoiceOutsideTheWindowKeepsTheYear)
{
    SetDate(date, D(31, 12, 2099));
    Press(VK_RIGHT);
    ASSERT_EQ(Show(DateOf(date)), "1.1.2100");
    Press('M');
    ASSERT_EQ(GetFocus(), ReadBlock(date).monthBox);
    log->Only({WM_COMMAND});
    log->Clear();
    Press(VK_DOWN);
    EXPECT_EQ(Show(DateOf(date)), "1.2.2100");
    EXPECT_TRUE(log->Matches(BoxChoice(ReadBlock(date).monthBox)));
}

TEST_F(GshedDialog, HiddenBoxesDoNotTakeTheFocus)
{
    dialog->Focus(framed);
    ASSERT_EQ(GetFocus(), framed);
    log->Only({WM_COMMAND});
    log->Clear();
    // The framed control is too narrow for its boxes. Both keys must then do nothing at all, so
    // the dialog does not even hear of a lost focus.
    Press('M');
    Press('J');
    EXPECT_EQ(GetFocus(), framed);
    EXPECT_TRUE(log->Matches({}));
}

TEST_F(GshedDialog, ClicksSelectTheDayUnderThePointer)
{
    SetDate(date, D(10, 3, 2020));  // cell 0 is 24 February
    // The focus starts elsewhere, so the test also shows that a click brings it to the calendar.
    dialog->Focus(name);
    log->Clear();
    const POINT twelfth = CellCentre(date, 17);
    Click(date, twelfth.x, twelfth.y);
    EXPECT_EQ(Show(DateOf(date)), "12.3.2020");
    // The new day is reported before the focus moves, and the painting comes after both.
    EXPECT_TRUE(log->Matches({Note(date, kDay),
                              {dialog->hwnd(), WM_COMMAND, MAKEWPARAM(IDC_GSHED_NAME, EN_KILLFOCUS),
                               reinterpret_cast<LPARAM>(name)},
                              Note(date, GSHN_SETFOCUS), Painted(date)}));
    EXPECT_EQ(GetFocus(), date);

    // In the weekday row above the grid: the cell of row 0 in that column.
    const GshedData g = ReadBlock(date);
    const POINT saturday = CellCentre(date, 5);
    log->Clear();
    // The height lies in the weekday row, and the column comes from cell 5. The click counts for
    // row 0, five days after 24 February, and turns the page because that day is in another month.
    Click(date, saturday.x, 2 * g.charHeight + 4);
    EXPECT_EQ(Show(DateOf(date)), "29.2.2020");
    EXPECT_TRUE(log->Matches(Notes(date, {kPage}, true)));

    // Right of the grid: column 6. February's page begins on 27 January.
    RECT r;
    GetClientRect(date, &r);
    // Cell 14 is the first of row 2 and supplies just the height.
    const POINT row2 = CellCentre(date, 14);
    log->Clear();
    // Row 2 and column 6 make cell 20, and 20 days after 27 January is 16 February.
    Click(date, r.right - 2, row2.y);
    EXPECT_EQ(Show(DateOf(date)), "16.2.2020");
    EXPECT_TRUE(log->Matches(Notes(date, {kDay}, true)));
    // The same day again, too late for a double click: nothing to tell.
    Sleep(GetDoubleClickTime() + 50);
    log->Clear();
    Click(date, r.right - 2, row2.y);
    // The day stays the same, so nothing is reported, but the control still paints itself.
    EXPECT_TRUE(log->Matches({Painted(date)}));
}

TEST_F(GshedDialog, DoubleClicksChooseADayOfThePage)
{
    SetDate(date, D(10, 3, 2020));
    log->Only({WM_COMMAND});
    const POINT twelfth = CellCentre(date, 17);
    Click(date, twelfth.x, twelfth.y, 2);
    EXPECT_EQ(Show(DateOf(date)), "12.3.2020");
    EXPECT_TRUE(log->Matches(Notes(date, {kDay, kChosen})));

    // On a day of another month: the first click turns the page and selects
    // the day, the second chooses that day, although the new page shows
    // another one under the mouse. Cell 41 of March is 5 April (cell 41 of
    // April is 10 May).
    Sleep(GetDoubleClickTime() + 50);
    SetDate(date, D(10, 3, 2020));
    const POINT last = CellCentre(date, 41);
    Click(date, last.x, last.y, 2);
    EXPECT_EQ(Show(DateOf(date)), "5.4.2020");
    EXPECT_TRUE(log->Matches(Notes(date, {kPage, kChosen})));
    EXPECT_EQ(SendMessageA(ReadBlock(date).monthBox, CB_GETCURSEL, 0, 0), 3);

    // June 2020 begins on a Monday: its page starts with the week of 25 May,
    // and cell 6 is the grayed 31 May; on May's page it is 3 May.
    Sleep(GetDoubleClickTime() + 50);
    SetDate(date, D(10, 6, 2020));
    const POINT may31 = CellCentre(date, 6);
    Click(date, may31.x, may31.y, 2);
    EXPECT_EQ(Show(DateOf(date)), "31.5.2020");
    EXPECT_TRUE(log->Matches(Notes(date, {kPage, kChosen})));

    // The next pair looks its cell up again: cell 17 of May is 14 May.
    Sleep(GetDoubleClickTime() + 50);
    log->Clear();
    const POINT may14 = CellCentre(date, 17);
    Click(date, may14.x, may14.y, 2);
    EXPECT_EQ(Show(DateOf(date)), "14.5.2020");
    EXPECT_TRUE(log->Matches(Notes(date, {kDay, kChosen})));
}

}  // namespace
