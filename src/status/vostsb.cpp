// VoStsb, a status bar, and VoStsf, one of its fields. The bar lays its
// fields out whenever it is resized; a field paints a sunken frame and its
// text, coloured by a leading "!" or "?".
#include "status/vostsb.h"

#include <cstring>

#include "core/accessible.h"
#include "core/dcscope.h"
#include "core/draw3d.h"
#include "core/library.h"
#include "core/paintmessage.h"
#include "status/vostsblayout.h"

namespace {

constexpr COLORREF kAlertColour = RGB(128, 0, 0);  // text after "!"
constexpr COLORREF kGoodColour = RGB(0, 128, 0);   // text after "?"

// A window word as SFM_GETWORD answers it: the field's own words and the
// system's 32-bit ones sign-extended, the system's handle and pointer words
// whole (in the 64-bit DLL they are wider than a LONG).
LRESULT ReadWord(HWND window, int index)
{
    switch (index) {
    case GWLP_WNDPROC:
    case GWLP_HINSTANCE:
    case GWLP_HWNDPARENT:
    case GWLP_ID:
    case GWLP_USERDATA:
        return GetWindowLongPtrA(window, index);
    }
    return GetWindowLongA(window, index);
}

// The index is a byte offset into the field's extra window bytes: 0, 4 or 8. VoStsfWndProc answers
// the message with GetWindowLongA.
LONG FieldWord(HWND field, int index)
{
    return static_cast<LONG>(SendMessageA(field, SFM_GETWORD, static_cast<WPARAM>(index), 0));
}

void SetFieldWord(HWND field, int index, LONG value)
{
    SendMessageA(field, SFM_SETWORD, static_cast<WPARAM>(index), static_cast<LPARAM>(value));
}

// The fields are the bar's children in their z order, which is the order
// in which they were created.
LRESULT LayOutBar(HWND bar)
{
    size_t count = 0;
    for (HWND w = GetWindow(bar, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT))
        ++count;
    if (count == 0)
        return 0;
    // One block holds both arrays, the handles first and the StatusField records right behind
    // them, so a single LocalFree releases everything. With 4-byte handles, three fields take 3 *
    // 4 + 3 * 16 = 60 bytes.
    HLOCAL memory = LocalAlloc(LMEM_FIXED, count * (sizeof(HWND) + sizeof(StatusField)));
    if (!memory)
        return 0;
    auto* windows = static_cast<HWND*>(static_cast<void*>(memory));
    auto* fields = static_cast<StatusField*>(static_cast<void*>(windows + count));
    size_t n = 0;
    // The second walk stops at count, so it cannot write past the space measured by the first.
    for (HWND w = GetWindow(bar, GW_CHILD); w && n < count; w = GetWindow(w, GW_HWNDNEXT))
        windows[n++] = w;
    for (size_t i = 0; i < n; ++i)
        fields[i] = StatusField{FieldWord(windows[i], kFieldBaseWord),
                                FieldWord(windows[i], kFieldMaximumWord), 0, 0};

    RECT client{};
    GetClientRect(bar, &client);
    // For a bar 400 wide with 1-pixel borders and fields 50/1000 and 90/90, 400 - 8 - 52 - 92
    // leaves 248 free. The first field grows to 298 at x = 4, and the second keeps 90 at x = 304.
    LayOutStatusFields(client.right - client.left, BorderWidth, fields, n);
    // The top border line takes one BorderHeight, which leaves another as a gap above the fields.
    const int y = client.top + 2 * BorderHeight;
    for (size_t i = 0; i < n; ++i) {
        SetFieldWord(windows[i], kFieldWidthWord, fields[i].width);
        MoveWindow(windows[i], fields[i].x, y, fields[i].width, StatusFieldHeight, TRUE);
    }
    LocalFree(memory);
    return 0;
}

// A leading "!" or "?" chooses the colour and is not shown.
const char* ShownText(const char* text) { return (text[0] == '!' || text[0] == '?') ? text + 1 : text; }

// What an accessibility client reads: the bar, without a name of its own
// (it shows none), and its fields as static texts whose name and value are
// the text they show.
constexpr AccessibleKind kBarAccessible{ROLE_SYSTEM_STATUSBAR, nullptr, kOwnCaption | kNeverFocused, NoCaption,
                                        nullptr, nullptr, nullptr};

// The text as a field paints it: its first kFieldTextLimit characters.
struct FieldText {
    char bytes[kFieldTextLimit + 1];
    int length;
};

FieldText ReadFieldText(HWND field)
{
    FieldText t{};
    t.length = StoredText(field, t.bytes, sizeof t.bytes);
    if (t.length < 0 || t.length > kFieldTextLimit)
        t.length = 0;
    return t;
}

int FieldCaption(HWND field, char* text, int size, bool*)
{
    const FieldText stored = ReadFieldText(field);
    lstrcpynA(text, ShownText(stored.bytes), size);
    return lstrlenA(text);
}

int FieldValue(HWND field, char* text, int size) { return FieldCaption(field, text, size, nullptr); }

constexpr AccessibleKind kFieldAccessible{ROLE_SYSTEM_STATICTEXT, nullptr, kOwnCaption | kNeverFocused | kReadOnly,
                                          FieldCaption, nullptr, FieldValue, nullptr};

// Only a change of text repaints (and is told): the clock sets the same
// text again and again. The platform stores the text first (it survives a
// bad pointer), and the stored copy is compared byte for byte: a comparison
// by language rules counts "ss" and the sharp s, or "AE" and its ligature,
// as the same text.
LRESULT OnSetFieldText(HWND field, LPARAM lParam)
{
    const FieldText before = ReadFieldText(field);
    const LRESULT result = DefWindowProcA(field, WM_SETTEXT, 0, lParam);
    const FieldText after = ReadFieldText(field);
    if (before.length == after.length && std::memcmp(before.bytes, after.bytes, before.length) == 0)
        return result;
    InvalidateRect(field, nullptr, TRUE);
    NotifyAccessible(EVENT_OBJECT_NAMECHANGE, field);
    NotifyAccessible(EVENT_OBJECT_VALUECHANGE, field);
    return result;
}

}  // namespace

void PaintStatusBar(HWND bar, HDC dc)
{
    RECT r{};
    GetClientRect(bar, &r);
    FillSysColour(dc, RECT{r.left, r.top, r.right, r.top + BorderHeight}, COLOR_WINDOW);
    FillSysColour(dc, RECT{r.left, r.bottom - BorderHeight, r.right, r.bottom}, COLOR_BTNSHADOW);
}

void PaintStatusField(HWND field, HDC dc)
{
    RECT r{};
    GetClientRect(field, &r);
    FillSunkenEdges(dc, r, BorderWidth, BorderHeight);

    const FieldText stored = ReadFieldText(field);
    const char* text = stored.bytes;
    if (stored.length <= 0 || text[0] == 0)
        return;
    const char* shown = ShownText(text);
    COLORREF colour = GetSysColor(COLOR_BTNTEXT);
    if (shown != text)
        colour = text[0] == '!' ? kAlertColour : kGoodColour;
    InflateRect(&r, -2 * BorderWidth, -BorderHeight);

    DcScope scope(dc);
    scope.Select(StatusFont);
    scope.TextColour(colour);
    scope.BackColour(GetSysColor(COLOR_BTNFACE));
    scope.TextAlign(TA_LEFT | TA_TOP | TA_NOUPDATECP);
    ExtTextOutA(dc, r.left, r.top, ETO_OPAQUE | ETO_CLIPPED, &r, shown, lstrlenA(shown), nullptr);
}

LRESULT CALLBACK VoStsbWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        return LayOutBar(window);
    case WM_GETOBJECT:
        if (const LRESULT object = ServeAccessible(window, wParam, lParam, kBarAccessible))
            return object;
        break;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return PaintMessage(window, message, wParam, [window](HDC dc, PaintTarget) { PaintStatusBar(window, dc); });
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK VoStsfWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        return OnSetFieldText(window, lParam);
    case WM_GETOBJECT:
        if (const LRESULT object = ServeAccessible(window, wParam, lParam, kFieldAccessible))
            return object;
        break;
    case WM_PAINT:
    case WM_PRINTCLIENT:
        return PaintMessage(window, message, wParam, [window](HDC dc, PaintTarget) { PaintStatusField(window, dc); });
    case SFM_GETWORD:
        return ReadWord(window, static_cast<int>(wParam));
    case SFM_SETWORD:
        // Only the field's own words: a negative index would let any sender,
        // another process too, replace the window procedure or the style.
        if (static_cast<int>(wParam) >= 0 && static_cast<int>(wParam) <= kFieldExtraBytes - 4)
            SetWindowLongA(window, static_cast<int>(wParam), static_cast<LONG>(lParam));
        return ReadWord(window, static_cast<int>(wParam));
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
