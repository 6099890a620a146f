// GSHED: a date entry control for dialogs. A month calendar with a month box
// and a year box above it; the user picks a day with the mouse or the keys,
// and every change goes to the parent as WM_COMMAND. The date is read and
// set as text (" 5. 3.2020") and as a DATEREC; applications mark periods on
// the calendar, and the library's holiday list marks holidays.
#include "dates/gshed.h"

#include <cstring>

#include "core/accessible.h"
#include "core/dcscope.h"
#include "core/helpers.h"
#include "core/library.h"
#include "core/paintmessage.h"
#include "core/record.h"
#include "dates/gshedkeys.h"
#include "dates/gshedlayout.h"
#include "dates/holidays.h"

namespace {

using dates::MarkMode;

constexpr DWORD kBoxStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
static_assert(kBoxStyle == 0x50A10003, "box style");
constexpr WORD kBoxId = 0xFFFF;
constexpr size_t kFieldNameLimit = 10;
constexpr int kMarkedPeriodSlots = 7200;
constexpr LPARAM kKeepHolidayList = -1;

using GshedRecord = RecordLock<GshedData>;

// What an accessibility client reads: named by its label, with the date
// as its value ("5.3.2020": the control's date text without its blanks).
int AccessibleValue(HWND window, char* text, int size)
{
    char shown[32] = {};
    SendMessageA(window, WM_GETTEXT, sizeof shown, reinterpret_cast<LPARAM>(shown));
    int n = 0;
    for (const char* c = shown; *c && n + 1 < size; ++c)
        if (*c != ' ')
            text[n++] = *c;
    text[n] = 0;
    return n;
}

constexpr AccessibleKind kAccessible{ROLE_SYSTEM_CLIENT, nullptr, kLabelled, nullptr, nullptr, AccessibleValue,
                                     nullptr};

// Told as soon as the date is set, before the parent hears of it (which
// may destroy the control).
void NotifyDateChange(HWND window, const DATEREC& before, const DATEREC& after)
{
    if (!dates::SameDate(before, after))
        NotifyAccessible(EVENT_OBJECT_VALUECHANGE, window);
}

// Codes 5 to 7 go to the parent of the creation data, under the id of that
// time. The parent may destroy the control on any of them: whether the
// control lives on.
bool Notify(const GshedRecord& record, HWND window, WORD code)
{
    SendMessageA(record->parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(record->ctlId), code),
                 reinterpret_cast<LPARAM>(window));
    return record.Alive();
}

// The boxes are left out of a repaint that needs no erasing: they have not
// changed, and the painting does not draw over them (ExcludeBoxes). An
// erasing repaint takes them along, since the erasure covers them.
void Invalidate(HWND window, bool erase)
{
    if (erase)
        InvalidateRect(window, nullptr, TRUE);
    else
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}

// Keeps a window painting off its visible boxes.
void ExcludeBoxes(HWND window, DcScope& scope, const GshedData& g)
{
    const HWND boxes[2] = {g.monthBox, g.yearBox};
    for (HWND box : boxes) {
        if (!box || !IsWindowVisible(box))
            continue;
        RECT r;
        GetWindowRect(box, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        scope.ExcludeClip(r);
    }
}

SIZE MeasureX(HWND window, HFONT font)
{
    SIZE size{};
    if (HDC dc = GetDC(window)) {
        {
            DcScope scope(dc);
            scope.Select(font);
            GetTextExtentPointA(dc, "x", 1, &size);
        }
        ReleaseDC(window, dc);
    }
    return size;
}

LONG ClientHeight(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return r.bottom;
}

// A year outside the list leaves the year box without a selection.
void SelectBoxes(const GshedData& g)
{
    const WPARAM year = dates::InYearWindow(g.date.year) ? static_cast<WPARAM>(g.date.year - dates::kFirstYear)
                                                         : static_cast<WPARAM>(-1);
    SendMessageA(g.yearBox, CB_SETCURSEL, year, 0);
    SendMessageA(g.monthBox, CB_SETCURSEL, static_cast<WPARAM>(g.date.month - 1), 0);
}

void BuildHolidayMarks(GshedData& g)
{
    dates::BuildMarks(g.date, g.marks, dates::HolidayTable, dates::kHolidaySlots, MarkMode::Holidays);
}

// Every change of month or year: holiday marks only (marked periods go),
// the boxes follow, and the parent hears of the new page. Whether the
// control lives on.
bool RebuildPage(HWND window, const GshedRecord& record)
{
    BuildHolidayMarks(*record);
    SelectBoxes(*record);
    return Notify(record, window, GSHN_PAGECHANGED);
}

HWND CreateBox(HWND window, HINSTANCE instance, const dates::PixelRect& r)
{
    return CreateWindowExA(0, "COMBOBOX", "", kBoxStyle, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(-1)), instance, nullptr);
}

// ---------------------------------------------------------------- handlers

LRESULT OnCreate(HWND window, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefWindowProcA(window, WM_CREATE, wParam, lParam);
    const auto* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    const char* text = cs->lpszName;
    // ",Datum": a field name of up to 10 characters behind a leading comma.
    size_t nameLength = 0;
    if (text && text[0] == ',') {
        const size_t length = strnlen(text, kFieldNameLimit + 2);
        if (length <= kFieldNameLimit + 1)
            nameLength = length - 1;
    }
    if (!NewRecord(window, kGshedBlockWord, sizeof(GshedData) + nameLength))
        return result;
    {
        GshedRecord lock(window, kGshedBlockWord);
        if (!lock) {
            lock.Disown();
            return result;
        }
        GshedData& g = *lock;
        std::memcpy(g.fieldName, text ? text + 1 : "", nameLength);
        g.fieldName[nameLength] = 0;
        g.ctlId = GetWindowLongA(window, GWL_ID);
        g.parent = cs->hwndParent;
        g.font = ControlFont;
        const SIZE x = MeasureX(window, g.font);
        g.charWidth = x.cx;
        g.charHeight = x.cy;
        dates::CurrentDate(&g.date);
        g.boxLeft = g.charWidth + 2;
        g.boxesShown = 1;

        g.monthBox = CreateBox(window, cs->hInstance, dates::MonthBoxRect(g.boxLeft, g.charHeight));
        g.yearBox = CreateBox(window, cs->hInstance, dates::YearBoxRect(g.boxLeft, g.charHeight));
        for (int m = 1; m <= 12; ++m)
            SendMessageA(g.monthBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(dates::MonthNames[m]));
        for (int y = dates::kFirstYear; y <= dates::kLastYear; ++y) {
            char item[8];
            wsprintfA(item, "%d", y);
            SendMessageA(g.yearBox, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        }
        SendMessageA(g.monthBox, WM_SETFONT, reinterpret_cast<WPARAM>(g.font), 0);
        SendMessageA(g.yearBox, WM_SETFONT, reinterpret_cast<WPARAM>(g.font), 0);
        g.boxHeight = ClientHeight(g.monthBox);
        SelectBoxes(g);
        BuildHolidayMarks(g);
    }
    // Once the message loop runs the parent hears of the first page and can
    // mark its periods on it.
    PostMessageA(window, GSHM_RELOADHOLIDAYS, 0, kKeepHolidayList);
    return result;
}

LRESULT OnFocus(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const bool gained = message == WM_SETFOCUS;
    SetWindowLongA(window, kGshedFocusWord, gained ? 1 : 0);
    Invalidate(window, false);
    if (gained)
        NotifyAccessible(EVENT_OBJECT_FOCUS, window);
    // Unlike the date codes: the parent and the id of the moment.
    NotifyParent(window, gained ? GSHN_SETFOCUS : GSHN_KILLFOCUS);
    return DefWindowProcA(window, message, wParam, lParam);
}

void ShowBoxes(const GshedData& g, bool show)
{
    ShowWindow(g.monthBox, show ? SW_SHOWNORMAL : SW_HIDE);
    ShowWindow(g.yearBox, show ? SW_SHOWNORMAL : SW_HIDE);
}

void OnSize(HWND window, GshedData& g, LPARAM lParam)
{
    g.boxesShown = dates::BoxesFit(LOWORD(lParam), g.charHeight) ? 1 : 0;
    if (IsWindowVisible(window))
        ShowBoxes(g, g.boxesShown != 0);
    g.boxHeight = ClientHeight(g.monthBox);
}

void OnSetFont(HWND window, GshedData& g, WPARAM wParam, LPARAM lParam)
{
    if (GetWindowLongA(window, GWL_STYLE) & GSHS_CTLFONT)
        return;
    g.font = reinterpret_cast<HFONT>(wParam);
    const SIZE x = MeasureX(window, g.font);
    g.charWidth = x.cx;
    g.charHeight = x.cy;
    g.boxLeft = g.charWidth + 2;
    g.boxHeight = ClientHeight(g.monthBox);
    SendMessageA(g.monthBox, WM_SETFONT, wParam, lParam);
    SendMessageA(g.yearBox, WM_SETFONT, wParam, lParam);
    Invalidate(window, lParam != 0);
}

// The system stores the caller's text first (it reads the pointer once and
// refuses one it cannot read); the date is parsed from the stored copy.
LRESULT OnSetText(HWND window, LPARAM lParam)
{
    const LRESULT result = DefWindowProcA(window, WM_SETTEXT, 0, lParam);
    if (lParam && result == TRUE) {
        char head[19] = {};
        DefWindowProcA(window, WM_GETTEXT, sizeof head, reinterpret_cast<LPARAM>(head));
        DATEPERIOD entry{};
        dates::ParsePeriod(head, &entry);
        SendMessageA(window, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&entry.from));
    }
    return result;
}

// lstrcpynA guards the copy: a buffer the caller cannot give gets nothing
// and the answer 0, as the system's own WM_GETTEXT does.
LRESULT OnGetText(const GshedData& g, WPARAM size, LPARAM lParam)
{
    char* buffer = reinterpret_cast<char*>(lParam);
    if (size == 0 || !buffer)
        return 0;
    char text[32];
    size_t n = static_cast<size_t>(dates::FormatDateText(g.date, text, sizeof text));
    if (n > size - 1)
        n = size - 1;
    if (!lstrcpynA(buffer, text, static_cast<int>(n + 1)))
        return 0;
    return static_cast<LRESULT>(n);
}

// False for Space and the keys outside the table, which answer 0, and when
// the parent destroyed the control on the key's notification.
bool OnKeyDown(HWND window, const GshedRecord& record, WPARAM key)
{
    GshedData& g = *record;
    DATEREC today{};
    dates::CurrentDate(&today);
    const DATEREC before = g.date;
    const dates::KeyStep step = dates::StepByKey(&g.date, static_cast<unsigned>(key), today);
    NotifyDateChange(window, before, g.date);
    switch (step.action) {
    case dates::KeyAction::Ignored:
        return false;
    case dates::KeyAction::Chosen:
        Notify(record, window, GSHN_CHOSEN);
        return false;
    case dates::KeyAction::FocusYearBox:
    case dates::KeyAction::FocusMonthBox:
        // A hidden box must not take the keyboard; without a parent there is
        // no dialog to move the focus (and a null window would post to the thread).
        if (g.boxesShown && g.parent) {
            HWND box = step.action == dates::KeyAction::FocusYearBox ? g.yearBox : g.monthBox;
            PostMessageA(g.parent, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), 1);
        }
        break;
    case dates::KeyAction::Moved:
        if (step.beep)
            MessageBeep(0);
        if (step.changed ? !RebuildPage(window, record)
                         : g.date.day != before.day && !Notify(record, window, GSHN_DAYCHANGED))
            return false;
        break;
    }
    Invalidate(window, false);
    return true;
}

void OnBoxChoice(HWND window, const GshedRecord& record)
{
    GshedData& g = *record;
    const int month = static_cast<int>(SendMessageA(g.monthBox, CB_GETCURSEL, 0, 0));
    const int year = static_cast<int>(SendMessageA(g.yearBox, CB_GETCURSEL, 0, 0));
    const DATEREC before = g.date;
    dates::ChooseFromBoxes(&g.date, month, year);
    NotifyDateChange(window, before, g.date);
    BuildHolidayMarks(g);
    if (Notify(record, window, GSHN_PAGECHANGED))
        Invalidate(window, false);
}

// The date that the last first click of a pair selected when it turned the
// page. The second click finds another day under the mouse on the new page;
// it chooses this one. Only a first click sets it, and every first click
// does, so a second click always sees the one of its own pair (the window
// tells a pair of another thread's control apart).
struct PageTurningClick {
    HWND window;
    DATEREC date;
};
PageTurningClick LastPageTurn{};

// The first click of a pair selects the cell (turning the page for a day of
// another month); the second chooses a day of the page it was shown on.
void OnClick(HWND window, const GshedRecord& record, LPARAM lParam, bool second)
{
    GshedData& g = *record;
    const dates::PageGeometry page{static_cast<int>(g.boxLeft),
                                   static_cast<int>(2 * g.charHeight + g.boxHeight),
                                   static_cast<int>(g.cellWidth), static_cast<int>(g.cellHeight)};
    const int x = static_cast<short>(LOWORD(lParam));
    const int y = static_cast<short>(HIWORD(lParam));
    DATEREC cell{};
    bool otherPage = false;
    bool hit = false;
    if (second && LastPageTurn.window == window) {
        cell = LastPageTurn.date;
        otherPage = cell.month != g.date.month || cell.year != g.date.year;
        hit = true;
    } else {
        hit = dates::DateAtPoint(g.date, x, y, page, &cell, &otherPage);
    }
    LastPageTurn = PageTurningClick{!second && hit && otherPage ? window : nullptr, cell};
    if (hit) {
        const DATEREC before = g.date;
        g.date = cell;
        NotifyDateChange(window, before, g.date);
        if (otherPage ? !RebuildPage(window, record)
                      : cell.day != before.day && !Notify(record, window, GSHN_DAYCHANGED))
            return;
        if (second && !otherPage && !Notify(record, window, GSHN_CHOSEN))
            return;
        Invalidate(window, false);
    } else if (!second) {
        Invalidate(window, false);
    }
    SetFocus(window);
}

bool ReadControlDate(LPARAM lParam, DATEREC* date)
{
    if (!lParam)
        return false;
    std::memcpy(date, reinterpret_cast<const void*>(lParam), sizeof *date);
    return dates::IsControlDate(*date);
}

LRESULT OnGetDate(HWND window, const GshedRecord& record, LPARAM lParam)
{
    const GshedData& g = *record;
    DATEREC held;
    if (!ReadControlDate(lParam, &held))
        return 0;
    std::memcpy(reinterpret_cast<void*>(lParam), &g.date, sizeof g.date);
    Notify(record, window, GSHN_DAYCHANGED);
    return 1;
}

// The date is set (1) also when the parent destroys the control on one of
// the notifications.
LRESULT OnSetDate(HWND window, const GshedRecord& record, LPARAM lParam)
{
    GshedData& g = *record;
    DATEREC date;
    if (!ReadControlDate(lParam, &date))
        return 0;
    const bool otherPage = date.month != g.date.month || date.year != g.date.year;
    const bool otherDay = date.day != g.date.day;
    const DATEREC before = g.date;
    g.date = date;
    NotifyDateChange(window, before, g.date);
    if (otherPage ? !RebuildPage(window, record) : otherDay && !Notify(record, window, GSHN_DAYCHANGED))
        return 1;
    Invalidate(window, false);
    Notify(record, window, GSHN_DAYCHANGED);
    return 1;
}

// Added to the present marks; shown at the next painting, dropped at the
// next page.
void OnMarkPeriods(GshedData& g, LPARAM lParam)
{
    const char* text = reinterpret_cast<const char*>(lParam);
    if (!text)
        return;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kMarkedPeriodSlots * sizeof(DATEPERIOD));
    if (!memory)
        return;
    if (auto* table = static_cast<DATEPERIOD*>(GlobalLock(memory))) {
        const int count = dates::ParseDateList(text, table, kMarkedPeriodSlots);
        dates::BuildMarks(g.date, g.marks, table, count, MarkMode::Periods);
        GlobalUnlock(memory);
    }
    GlobalFree(memory);
}

void OnReloadHolidays(HWND window, const GshedRecord& record, WPARAM wParam, LPARAM lParam)
{
    if (lParam != kKeepHolidayList)
        LoadHolidays();
    if (RebuildPage(window, record))
        Invalidate(window, wParam != 0);
}

// The boxes are children: a copy leaves them out, the screen is kept off them.
LRESULT OnPaint(HWND window, GshedData* g, UINT message, WPARAM wParam)
{
    return PaintMessage(window, message, wParam, [window, g](HDC dc, PaintTarget target) {
        DcScope scope(dc);
        if (g && target == PaintTarget::Screen)
            ExcludeBoxes(window, scope, *g);
        PaintGshed(window, dc, g);
    });
}

LRESULT Dispatch(HWND window, const GshedRecord& record, UINT message, WPARAM wParam, LPARAM lParam)
{
    GshedData* g = record.get();
    switch (message) {
    case WM_CREATE:
        return OnCreate(window, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return OnFocus(window, message, wParam, lParam);
    case WM_GETOBJECT:
        if (const LRESULT object = ServeAccessible(window, wParam, lParam, kAccessible))
            return object;
        return DefWindowProcA(window, message, wParam, lParam);
    }
    if (IsRegisteredMessage(message, BwmGetFieldName))
        return AnswerFieldName(window, wParam, lParam, g ? g->fieldName : nullptr, kFieldNameLimit, 1);
    switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return OnPaint(window, g, message, wParam);
    case WM_SETTEXT:
        return OnSetText(window, lParam);
    case WM_GETTEXT:
        return g ? OnGetText(*g, wParam, lParam) : 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_CTLCOLORLISTBOX:
        if (!wParam)
            break;
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(192, 192, 192));
        return reinterpret_cast<LRESULT>(GetStockObject(LTGRAY_BRUSH));
    case GSHM_GETDATE:
        return g ? OnGetDate(window, record, lParam) : 0;
    case GSHM_SETDATE:
        return g ? OnSetDate(window, record, lParam) : 0;
    case GSHM_MARKPERIODS:
        if (g)
            OnMarkPeriods(*g, lParam);
        return 0;
    }
    if (!g)
        return DefWindowProcA(window, message, wParam, lParam);
    switch (message) {
    case WM_SIZE:
        OnSize(window, *g, lParam);
        break;
    case WM_SHOWWINDOW:
        ShowBoxes(*g, wParam != 0 && g->boxesShown);
        break;
    case WM_SETFONT:
        OnSetFont(window, *g, wParam, lParam);
        break;
    case WM_KEYDOWN:
        if (!OnKeyDown(window, record, wParam))
            return 0;
        break;
    case WM_COMMAND:
        if (LOWORD(wParam) == kBoxId && HIWORD(wParam) == CBN_SELCHANGE)
            OnBoxChoice(window, record);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        OnClick(window, record, lParam, message == WM_LBUTTONDBLCLK);
        break;
    case GSHM_RELOADHOLIDAYS:
        OnReloadHolidays(window, record, wParam, lParam);
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// The control lets go of its record at WM_DESTROY; a message that is still
// running (the parent destroyed the control on its notification) keeps it
// until it ends.
LRESULT CALLBACK GshedWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return HandleWithRecord<GshedData>(window, kGshedBlockWord, WM_DESTROY, Dispatch, message, wParam, lParam);
}
