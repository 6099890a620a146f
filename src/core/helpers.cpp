// Routines shared by the library's controls.
#include "core/helpers.h"

#include "core/library.h"

namespace {

// The library's 8 x 8 checkerboard of the disabled look, white top-left.
constexpr WORD kGrayPattern = 113;
// Destination AND (pattern OR source).
constexpr DWORD kRopDPSoa = 0x00A803A9;
// Longest caption in characters, without the terminator.
constexpr size_t kMaxCaption = 256;

HINSTANCE ModuleOf(HWND window)
{
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE));
}

}  // namespace

BOOL ChangeState(HWND window, UINT flags, BOOL set)
{
    const UINT old = static_cast<UINT>(GetWindowLongA(window, kStateWord));
    // flags may hold several bits; the word counts as changed when at least one of them changes.
    const UINT now = set ? old | flags : old & ~flags;
    if (now == old)
        return FALSE;
    SetWindowLongA(window, kStateWord, static_cast<LONG>(now));
    return TRUE;
}

BOOL HitClient(HWND window, LPARAM lParam)
{
    // LOWORD and HIWORD do not extend the sign, so an x of -1 arrives as 65535, beyond the client
    // area's right edge.
    const POINT p{static_cast<LONG>(LOWORD(lParam)), static_cast<LONG>(HIWORD(lParam))};
    RECT client{};
    GetClientRect(window, &client);
    return PtInRect(&client, p);
}

void DrawDottedFrame(HDC dc, const RECT& rect)
{
    const int dot = Scaled(1);
    if (dot > 1) {
        // Square dots of a line's width, their gaps as wide, the frame's
        // right and bottom dots ending on its right and bottom coordinates.
        HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
        // Left and top edges of the last possible dots: with dots of 2 and a right coordinate of
        // 99, the square starts at 98 and covers 98 and 99.
        const long long right = rect.right + 1LL - dot, bottom = rect.bottom + 1LL - dot;
        auto square = [&](long long x, long long y) {
            const RECT r{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + dot),
                         static_cast<int>(y + dot)};
            FillRect(dc, &r, black);
        };
        // Starting one dot in leaves the corner (left, top) empty. From left 0 with dots of 2 the
        // squares start at 2, 6, 10 and so on.
        for (long long x = rect.left + dot; x <= right; x += 2 * dot) {
            square(x, rect.top);
            square(x, bottom);
        }
        for (long long y = rect.top + dot; y <= bottom; y += 2 * dot) {
            square(rect.left, y);
            square(right, y);
        }
        return;
    }
    // Wide counters: a frame reaching INT_MAX must not overflow.
    for (long long x = rect.left + 1LL; x <= rect.right; x += 2) {
        SetPixel(dc, static_cast<int>(x), rect.top, RGB(0, 0, 0));
        SetPixel(dc, static_cast<int>(x), rect.bottom, RGB(0, 0, 0));
    }
    for (long long y = rect.top + 1LL; y <= rect.bottom; y += 2) {
        SetPixel(dc, rect.left, static_cast<int>(y), RGB(0, 0, 0));
        SetPixel(dc, rect.right, static_cast<int>(y), RGB(0, 0, 0));
    }
}

void ShowFocusMark(HWND window, HDC dc, RECT rect)
{
    // The state word decides, so it must already hold the new focus state when this is called.
    if (GetWindowLongA(window, kStateWord) & CST_FOCUS) {
        DrawDottedFrame(dc, rect);
        return;
    }
    // The dotted frame includes its right and bottom edges.
    ++rect.right;
    ++rect.bottom;
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    // The gray fill also wiped what lay under the mark. Invalidating the same cells and updating
    // at once has the window's own painting bring it back; rect is a copy, so the caller's
    // rectangle does not grow.
    InvalidateRect(window, &rect, TRUE);
    UpdateWindow(window);
}

HDC HoldPicture(HeldPicture& held, HBITMAP picture)
{
    // A DC already held is returned whatever picture is passed, so LetGoPicture must come before a
    // change of picture, or the old one stays in use.
    if (held.dc || !picture)
        return held.dc;
    HDC memory = CreateCompatibleDC(nullptr);
    if (!memory)
        return nullptr;
    // Selecting fails, for example, while the bitmap is selected into another DC. held then stays
    // empty and the next call tries again.
    HGDIOBJ old = SelectObject(memory, picture);
    if (!old) {
        DeleteDC(memory);
        return nullptr;
    }
    held = HeldPicture{memory, old};
    return memory;
}

void LetGoPicture(HeldPicture& held)
{
    if (!held.dc)
        return;
    // The original bitmap goes back first, because a bitmap still selected into a DC cannot be
    // deleted. Clearing held afterwards makes a second call do nothing.
    SelectObject(held.dc, held.original);
    DeleteDC(held.dc);
    held = HeldPicture{};
}

BOOL DrawScaledPicture(HDC dc, int x, int y, int width, int height, HDC pictureDc, int sx, int sy,
                       int factor, DWORD rop)
{
    if (factor <= 1)
        return BitBlt(dc, x, y, width, height, pictureDc, sx, sy, rop);
    // Whole factors with colour-on-colour stretching repeat every pixel.
    DcScope scope(dc);
    scope.StretchMode(COLORONCOLOR);
    // width and height count source pixels: 16 x 16 at factor 3 covers 48 x 48.
    return StretchBlt(dc, x, y, width * factor, height * factor, pictureDc, sx, sy, width, height, rop);
}

void DrawGrayedPicture(HDC dc, int x, int y, int width, int height, HDC pictureDc, int factor)
{
    if (factor > 1) {
        // The checkerboard belongs to the picture's pixels, not the screen's.
        HDC look = CreateCompatibleDC(dc);
        // Made compatible with dc, not with look: a new memory DC holds a monochrome bitmap, and
        // one compatible with it would lose the colours.
        GdiObject<HBITMAP> bitmap(look ? CreateCompatibleBitmap(dc, width, height) : nullptr);
        if (bitmap) {
            {
                // The inner block takes the bitmap out of look before look is deleted; the bitmap
                // itself goes when the function returns.
                DcScope selected(look);
                selected.Select(bitmap);
                // The default factor of 1 sends this call past the enlarging branch, so it
                // recurses only once.
                DrawGrayedPicture(look, 0, 0, width, height, pictureDc);
                DrawScaledPicture(dc, x, y, width, height, look, 0, 0, factor);
            }
            DeleteDC(look);
            return;
        }
        // Without the intermediate bitmap the look is drawn straight to dc at the picture's own
        // size, not enlarged.
        if (look)
            DeleteDC(look);
    }
    {
        DcScope scope(dc);
        scope.Select(GetStockObject(LTGRAY_BRUSH));
        // The gray must be there before the BitBlt below, whose raster operation reads the
        // destination.
        PatBlt(dc, x, y, width, height, PATCOPY);
    }
    // Where the pattern is white the gray stays; where it is black the gray
    // is ANDed with the picture. The shared brush is missing only while the
    // library's objects are released; then one is made for this drawing.
    HBRUSH shared = GrayPatternBrush;
    GdiObject<HBITMAP> pattern(shared ? nullptr : LoadBitmapA(LibraryInstance, MAKEINTRESOURCEA(kGrayPattern)));
    LOGBRUSH lb{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(pattern.get())};
    GdiObject<HBRUSH> own(pattern ? CreateBrushIndirect(&lb) : nullptr);
    // Declared last, so it ends first: the brush is deselected before own deletes it, and the
    // pattern bitmap goes after the brush.
    DcScope scope(dc);
    scope.Select(shared ? shared : own.get());
    // Where the pattern is black, a white picture pixel leaves the gray (C0 AND FF = C0) and a
    // black one gives black.
    BitBlt(dc, x, y, width, height, pictureDc, 0, 0, kRopDPSoa);
}

// The system stores the caller's text first: it reads the pointer once and
// refuses one it cannot read. The caption is then cut from the stored copy.
LRESULT ControlSetText(HWND window, LPCSTR text)
{
    const LRESULT result = DefWindowProcA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    if (!text || result != TRUE)
        return result;
    char stored[kMaxCaption + 2];
    // The buffer takes 257 characters and the terminator, one more than a caption may have. A text
    // of 300 characters thus reports 257, which is enough to show that it must be cut.
    const LRESULT length = DefWindowProcA(window, WM_GETTEXT, sizeof stored, reinterpret_cast<LPARAM>(stored));
    if (length <= 0 || length >= static_cast<LRESULT>(sizeof stored))
        return result;
    stored[length] = 0;
    char caption[kMaxCaption + 1];
    bool cut = length > static_cast<LRESULT>(kMaxCaption);
    size_t n = 0;
    // The caption ends at a comma, the terminator or 256 characters: "Save,extra" becomes "Save".
    // A replaced '~' also sets cut, since the stored text then differs even at the same length.
    for (; n < kMaxCaption && stored[n] && stored[n] != ','; ++n) {
        caption[n] = stored[n] == '~' ? '\n' : stored[n];
        cut = cut || caption[n] != stored[n];
    }
    cut = cut || stored[n] == ',';
    caption[n] = 0;
    // Storing again goes straight to DefWindowProcA, so the class's own WM_SETTEXT handling is not
    // entered a second time. A text that needs no change is stored just once.
    if (cut)
        DefWindowProcA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(caption));
    return result;
}

LRESULT ControlGetText(HWND window, WPARAM wParam, LPARAM lParam)
{
    const LRESULT n = DefWindowProcA(window, WM_GETTEXT, wParam, lParam);
    // Only the copy in the caller's buffer is altered; the stored text keeps its '&'.
    // IsWindowVisible is also false for a control whose parent is hidden.
    if (n > 0 && lParam && !IsWindowVisible(window)) {
        char* text = reinterpret_cast<char*>(lParam);
        // The scan stays inside the caller's buffer even if the reported length is larger than its
        // size.
        const size_t length = static_cast<size_t>(n) < wParam ? static_cast<size_t>(n) : wParam;
        for (size_t i = 0; i < length; ++i) {
            if (text[i] == '&') {
                text[i] = '$';
                break;
            }
        }
    }
    return n;
}

int PictureModules(HWND window, HINSTANCE (&modules)[kPictureModuleCount])
{
    HWND parent = GetParent(window);
    // A window without a module handle has no resources to search; loading
    // from module 0 would give the system's own bitmaps.
    const HINSTANCE order[kPictureModuleCount] = {
        LibraryInstance, parent ? ModuleOf(parent) : nullptr, ModuleOf(window)};
    int n = 0;
    // Found modules close up without gaps, in search order: without a parent, the control's own
    // module moves to the second entry and the third becomes null. One module may appear twice.
    for (HINSTANCE module : order)
        if (module)
            modules[n++] = module;
    for (int i = n; i < kPictureModuleCount; ++i)
        modules[i] = nullptr;
    return n;
}

HBITMAP LoadControlBitmap(HWND window, LPCSTR name)
{
    HINSTANCE modules[kPictureModuleCount];
    const int n = PictureModules(window, modules);
    for (int i = 0; i < n; ++i)
        if (HBITMAP bitmap = LoadBitmapA(modules[i], name))
            return bitmap;
    return nullptr;
}

HINSTANCE ProcessModule()
{
    return GetModuleHandleA(nullptr);
}

LONG NullQuery(HWND)
{
    return 0;
}

void SendFocusNotify(HWND control, UINT focusMessage)
{
    // The message number is 0 until it is registered, and 0 must not be sent as a message.
    if (!BwmFocusNotify)
        return;
    HWND parent = GetParent(control);
    if (!parent)
        return;
    // Passing through ULONG keeps a negative identifier from being sign-extended in a 64-bit
    // build: -1 arrives as FFFFFFFF.
    const WPARAM id = static_cast<WPARAM>(static_cast<ULONG>(GetWindowLongA(control, GWL_ID)));
    // The focus message goes in the high word and the low 16 bits of the control's handle in the
    // low word: WM_SETFOCUS (7) from handle 00120A4C gives 00070A4C.
    const LPARAM where = static_cast<LPARAM>(
        (static_cast<DWORD>(focusMessage) << 16) |
        LOWORD(static_cast<DWORD>(reinterpret_cast<UINT_PTR>(control))));
    SendMessageA(parent, BwmFocusNotify, id, where);
}

void NotifyParent(HWND control, WORD code, LPARAM value)
{
    HWND parent = GetParent(control);
    if (!parent)
        return;
    // WM_COMMAND has one word for the identifier, so higher bits are dropped.
    const WORD id = LOWORD(static_cast<DWORD>(GetWindowLongA(control, GWL_ID)));
    SendMessageA(parent, WM_COMMAND, MAKEWPARAM(id, code), value);
}

LRESULT AnswerFieldName(HWND window, WPARAM size, LPARAM buffer, const char* field,
                        size_t capacity, LRESULT result)
{
    if (size == 0 || !buffer || !field)
        return DefWindowProcA(window, BwmGetFieldName, size, buffer);
    CopyFieldName(reinterpret_cast<char*>(buffer), size, field, capacity);
    return result;
}

void CopyFieldName(char* buffer, WPARAM size, const char* field, size_t capacity)
{
    if (!buffer || size == 0)
        return;
    // Size 10 allows 8 characters, with zeros at index 8 and 9. Sizes 1 and 2 leave room for no
    // character and give an empty text.
    size_t limit = size >= 2 ? size - 2 : 0;
    if (limit > capacity)
        limit = capacity;
    size_t n = 0;
    // The limit is tested before field[n] is read, so an unterminated field is not read past its
    // capacity. A null field gives an empty text.
    if (field)
        for (; n < limit && field[n]; ++n)
            buffer[n] = field[n];
    buffer[n] = 0;
    buffer[size - 1] = 0;
}
