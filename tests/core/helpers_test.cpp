// The routines the controls share, seen from inside: the library's sources
// are linked into this program, which plays the application. The library's
// own resources come from the real vomex32.dll (LibraryInstance is pointed at
// it), and a second module, vomex_testres.dll, holds bitmaps of the same
// identifiers in other sizes, so every picture tells where it came from.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/helpers.h"
#include "core/helpers_test.h"
#include "core/library.h"
#include "support/fixtures.h"
#include "support/testbed.h"

namespace {

// Both handles are null until Environment::SetUp has run, so they may be read inside tests but not
// in static initialisers.
HMODULE TheLibrary;
HMODULE OtherModule;
HMODULE Program() { return GetModuleHandleA(nullptr); }

class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The system calls an entry point just for real DLLs. Here the library's code is part of
        // the program, so the attach call is made by hand, with the program as its module.
        DllEntryPoint(Program(), DLL_PROCESS_ATTACH, nullptr);
        TheLibrary = LoadLibraryA("vomex32.dll");
        OtherModule = LoadLibraryA("vomex_testres.dll");
        // This comes after the attach call, so whatever that call stores here cannot replace the
        // real DLL as the source of the resources.
        LibraryInstance = TheLibrary;
    }
    void TearDown() override
    {
        // The detach call comes before the modules are freed, while LibraryInstance still names a
        // loaded DLL.
        DllEntryPoint(Program(), DLL_PROCESS_DETACH, nullptr);
        FreeLibrary(OtherModule);
        FreeLibrary(TheLibrary);
    }
};
[[maybe_unused]] const auto* const TheEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

// A control built from the helpers the way the library's buttons use them.
const char kControlClass[] = "HelperTestControl";

// Routes the text and focus messages to the helpers under test and leaves the rest to the default
// procedure. The tests can therefore reach a helper either directly or through an ordinary window
// message.
LRESULT CALLBACK ControlProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        // The default handling of WM_NCCREATE has already stored the raw creation text. This call
        // replaces it with the converted caption, without which "Ein~Aus,SCHALTER" would stay as
        // it is.
        ControlSetText(w, reinterpret_cast<const CREATESTRUCTA*>(lParam)->lpszName);
        return 0;
    case WM_SETTEXT:
        return ControlSetText(w, reinterpret_cast<LPCSTR>(lParam));
    case WM_GETTEXT:
        return ControlGetText(w, wParam, lParam);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The message number is handed on unchanged, so one call serves both gaining and losing
        // the focus.
        SendFocusNotify(w, message);
        return 0;
    }
    return DefWindowProcA(w, message, wParam, lParam);
}

HWND CreateControl(HWND parent, const char* text, int id = 100, int width = 40, int height = 20)
{
    // The class is registered on the first call, and the result is kept for later ones; a second
    // RegisterClassA with the same name would fail.
    static const ATOM registered = [] {
        WNDCLASSA wc{};
        wc.lpfnWndProc = ControlProc;
        // Twelve bytes make room for three LONGs: the one at offset 0 and the two at kStateWord
        // and kBlockWord. Windows sets them to zero when the window is created.
        wc.cbWndExtra = 12;
        wc.hInstance = Program();
        wc.lpszClassName = kControlClass;
        return RegisterClassA(&wc);
    }();
    EXPECT_NE(registered, 0);
    // Without a parent the window is a hidden popup. The menu argument means a child identifier
    // just for WS_CHILD windows, so a popup gets 0 there, which means no menu.
    const DWORD style = parent ? WS_CHILD | WS_VISIBLE : WS_POPUP;
    return CreateWindowExA(0, kControlClass, text, style, 0, 0, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(parent ? id : 0)), Program(),
                           nullptr);
}

// The window text as stored, past any WM_GETTEXT handling.
std::string StoredText(HWND w)
{
    // 600 bytes are well above the 256 characters a caption may have, so a caption that was not
    // cut shows its full length up to 599.
    char buffer[600] = {};
    DefWindowProcA(w, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

std::string GetText(HWND w, WPARAM size = 600)
{
    // The buffer has one byte more than the control is told about. The result is built from the
    // returned length, so a wrong length spoils the comparison even if the characters are right.
    std::vector<char> buffer(size + 1, 0);
    const LRESULT n = SendMessageA(w, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer.data()));
    return std::string(buffer.data(), static_cast<size_t>(n));
}

class Helpers : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the control goes while its parent still exists.
    // Tests that make no control leave the null handle, which is skipped.
    void TearDown() override
    {
        if (control_)
            DestroyWindow(control_);
    }
    testbed::Parent parent_;
    HWND control_ = nullptr;
};

// ------------------------------------------------------------ state word

TEST_F(Helpers, ChangeStateSaysWhetherTheWordChanged)
{
    control_ = CreateControl(parent_.hwnd(), "");
    // The two neighbouring words get patterns that are checked at the end, so a write at a wrong
    // offset or of a wrong width is noticed.
    SetWindowLongA(control_, 0, 0x11111111);
    SetWindowLongA(control_, kBlockWord, 0x22222222);
    // The steps run on one window, each starting from the word the step before it left. The result
    // is TRUE if at least one bit changed: setting CST_TRACKING | CST_OUTSIDE on 0x0E adds just
    // 0x10, gives 0x1E and still counts as a change. Reordering the rows changes the expected
    // words.
    const struct {
        UINT flags;
        BOOL set;
        BOOL changed;
        LONG word;
    } steps[] = {
        {CST_FOCUS, TRUE, TRUE, 0x02},
        {CST_FOCUS, TRUE, FALSE, 0x02},  // already set
        {CST_PUSHED, FALSE, FALSE, 0x02},  // already clear
        {CST_PUSHED | CST_TRACKING, TRUE, TRUE, 0x0E},
        {CST_TRACKING | CST_OUTSIDE, TRUE, TRUE, 0x1E},  // one of the two was set
        {CST_PUSHED | CST_TRACKING | CST_OUTSIDE, FALSE, TRUE, 0x02},  // the click action
        {CST_TRACKING | CST_OUTSIDE, FALSE, FALSE, 0x02},
        {0, TRUE, FALSE, 0x02},
        {CST_DISABLED | CST_DEFAULT | CST_SCROLLUP, TRUE, TRUE, 0x63},
        {0xFFFFFFFF, FALSE, TRUE, 0},
    };
    EXPECT_EQ(GetWindowLongA(control_, kStateWord), 0);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.flags);
        EXPECT_EQ(ChangeState(control_, s.flags, s.set), s.changed);
        EXPECT_EQ(GetWindowLongA(control_, kStateWord), s.word);
    }
    EXPECT_EQ(GetWindowLongA(control_, 0), 0x11111111);
    EXPECT_EQ(GetWindowLongA(control_, kBlockWord), 0x22222222);
}

// ------------------------------------------------------------- hit test

TEST_F(Helpers, HitClientTakesBothHalvesUnsigned)
{
    control_ = CreateControl(parent_.hwnd(), "", 100, 40, 20);
    // The client area is 40 by 20, so 39 and 19 are the last positions inside. A captured mouse
    // can report negative positions; read as unsigned words, -1 is 65535 and -10 is 65526, both
    // far beyond the size. Read as signed, they would pass a check of the upper limit alone.
    const struct {
        WORD x, y;
        BOOL inside;
    } cases[] = {
        {0, 0, TRUE},       {39, 19, TRUE},    {20, 10, TRUE},
        {40, 0, FALSE},     {0, 20, FALSE},
        {5, 0xFFFF, FALSE},  // y = -1 while captured
        {0xFFFF, 5, FALSE},  // x = -1
        {0xFFF6, 0xFFF6, FALSE},
        {0x8000, 10, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        EXPECT_EQ(HitClient(control_, MAKELPARAM(c.x, c.y)), c.inside);
    }
}

// ------------------------------------------------------ drawing helpers

// A 32-bit DIB section selected into a memory context.
class Canvas {
public:
    // The constructor keeps the address of the pixels, so tests can set up and read pictures
    // without GDI drawing calls. The fill goes through Set, which needs bits_ and width_ to be in
    // place already.
    Canvas(int width, int height, COLORREF fill) : width_(width), height_(height)
    {
        BITMAPINFO bi = testbed::TopDown32(width, height);
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bitmap_);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Set(x, y, fill);
    }
    ~Canvas()
    {
        // The bitmap has to leave the context before it can be deleted, so the first bitmap is
        // selected back first.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // A copy would hold the same handles and delete them a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    void Set(int x, int y, COLORREF c)
    {
        // A COLORREF keeps red in its lowest byte, a 32-bit DIB pixel keeps blue there, so the two
        // are exchanged. Rows of 32-bit pixels need no padding, which makes y * width_ + x the
        // right index.
        bits_[y * width_ + x] = GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
    }
    COLORREF At(int x, int y) const
    {
        // GDI may still hold drawing calls back in its batch. Reading the memory directly does not
        // wait for them, so the batch is flushed first.
        GdiFlush();
        const DWORD v = bits_[y * width_ + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    // A set makes the order of drawing irrelevant and shows both missing and surplus pixels when
    // compared.
    std::set<std::pair<int, int>> PixelsOf(COLORREF c) const
    {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (At(x, y) == c)
                    s.insert({x, y});
        return s;
    }

private:
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ old_;
    DWORD* bits_ = nullptr;
};

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kLightGray = RGB(192, 192, 192);

TEST(DottedFrame, SetsExactlyTheseBlackPixels)
{
    using Pixels = std::set<std::pair<int, int>>;
    // Each side sets the pixels at odd distances from its own start, with right and bottom
    // included. For {10, 10, 14, 12} that is x = 11 and 13 on rows 10 and 12, and y = 11 on
    // columns 10 and 14. A rectangle without extent has no odd distance and sets nothing.
    const struct {
        RECT rect;
        Pixels black;
    } cases[] = {
        {{10, 10, 14, 12}, {{11, 10}, {13, 10}, {11, 12}, {13, 12}, {10, 11}, {14, 11}}},
        // Right and bottom included, (left, top) never set.
        {{0, 0, 3, 3}, {{1, 0}, {3, 0}, {1, 3}, {3, 3}, {0, 1}, {3, 1}, {0, 3}}},
        {{4, 1, 5, 9}, {{5, 1}, {5, 9}, {4, 2}, {5, 2}, {4, 4}, {5, 4}, {4, 6}, {5, 6}, {4, 8}, {5, 8}}},
        {{2, 5, 2, 5}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rect.left << "," << c.rect.top << "," << c.rect.right
                                        << "," << c.rect.bottom);
        Canvas canvas(20, 16, kWhite);
        // The frame is black whatever colours the context holds.
        SetTextColor(canvas.dc(), RGB(255, 0, 0));
        SetBkColor(canvas.dc(), RGB(0, 255, 0));
        DrawDottedFrame(canvas.dc(), c.rect);
        EXPECT_EQ(canvas.PixelsOf(kBlack), c.black);
        // Together with the line above this accounts for the whole canvas: a pixel in the
        // context's red or green would lower the number of white ones.
        EXPECT_EQ(canvas.PixelsOf(kWhite).size(), 20u * 16u - c.black.size());
    }
}

// The picture: four bands of four columns, white, black, red and a blue-gray.
const COLORREF kBands[4] = {kWhite, kBlack, RGB(255, 0, 0), RGB(100, 150, 200)};

// The three channels lie in separate bytes, so a single AND works on each of them, as a raster
// operation does.
COLORREF And(COLORREF a, COLORREF b) { return a & b; }

// Needs a canvas of at least 16 by 8, since Set does not check its coordinates. Each band is four
// columns wide, so x / 4 picks its colour.
void PaintBands(Canvas& picture)
{
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            picture.Set(x, y, kBands[x / 4]);
}

TEST(GrayedPicture, CheckerboardOnLightGrayDarkenedWhereThePictureIsDark)
{
    const struct {
        const char* what;
        int x, y, width, height;
        POINT brushOrigin;
    } cases[] = {
        {"whole picture", 3, 2, 16, 8, {0, 0}},
        {"part of it", 5, 1, 10, 5, {0, 0}},
        {"brush origin moved", 3, 2, 16, 8, {1, 0}},
    };
    const COLORREF ground = RGB(0, 0, 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas picture(16, 8, kWhite);
        PaintBands(picture);
        Canvas target(24, 16, ground);
        // Moving the origin by one column swaps the white and dark squares of the pattern, which
        // tells a pattern tied to the context from one tied to the picture's corner.
        SetBrushOrgEx(target.dc(), c.brushOrigin.x, c.brushOrigin.y, nullptr);
        DrawGrayedPicture(target.dc(), c.x, c.y, c.width, c.height, picture.dc());
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 24; ++x) {
                const bool inside = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
                COLORREF want = ground;
                if (inside) {
                    // The pattern is aligned to the context's brush origin;
                    // its top-left pixel is white.
                    const bool white = (x - c.brushOrigin.x + y - c.brushOrigin.y) % 2 == 0;
                    // White squares give plain light gray; the others give light gray ANDed with
                    // the picture. The white band therefore stays even light gray, the black one
                    // alternates with black, red leaves (192, 0, 0), and RGB(100, 150, 200)
                    // becomes (64, 128, 192).
                    want = white ? kLightGray : And(kLightGray, kBands[(x - c.x) / 4]);
                }
                // Hex values make a wrong channel easy to spot. ASSERT ends the test at the first
                // wrong pixel, instead of reporting up to 384 of them.
                ASSERT_EQ(testbed::Hex(target.At(x, y)), testbed::Hex(want)) << x << "," << y;
            }
        }
    }
}

TEST(GrayedPicture, RestoresTheBrushAndLeavesNoGdiObjectBehind)
{
    Canvas picture(16, 8, kWhite);
    PaintBands(picture);
    Canvas target(24, 16, kWhite);
    HGDIOBJ brush = GetCurrentObject(target.dc(), OBJ_BRUSH);
    // Counting starts after both canvases exist, so just what the drawing calls leave behind is
    // measured.
    const testbed::GdiObjectCount objects;
    for (int i = 0; i < 20; ++i)
        DrawGrayedPicture(target.dc(), 0, 0, 16, 8, picture.dc());
    EXPECT_EQ(objects.Added(), 0);
    EXPECT_EQ(GetCurrentObject(target.dc(), OBJ_BRUSH), brush);
}

// ------------------------------------------------------- caption texts

TEST_F(Helpers, CaptionIsTheTextBeforeTheFirstCommaWithTildesAsLineFeeds)
{
    // This text takes the creation path through WM_CREATE; the table below takes the WM_SETTEXT
    // path, and both must convert alike.
    control_ = CreateControl(parent_.hwnd(), "Ein~Aus,SCHALTER");
    EXPECT_EQ(StoredText(control_), "Ein\nAus");

    const std::string longText(300, 'x');
    // The caption ends at the first comma or after 256 characters, whichever comes first. In "257
    // before the comma" the limit wins, so the comma is never reached. One control serves all
    // rows, so each also shows that the former caption is fully replaced.
    const struct {
        const char* what;
        std::string text;
        std::string caption;
    } cases[] = {
        {"no comma", "Speichern", "Speichern"},
        {"comma", "A,B", "A"},
        {"two commas", "A,B,C", "A"},
        {"comma first", ",FELD", ""},
        {"tildes", "~a~~b~", "\na\n\nb\n"},
        {"300 characters", longText, longText.substr(0, 256)},
        {"comma behind the cut", longText + ",X", longText.substr(0, 256)},
        {"257 before the comma", std::string(257, 'y') + ",X", std::string(256, 'y')},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SendMessageA(control_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.text.c_str())), TRUE);
        EXPECT_EQ(StoredText(control_), c.caption);
    }

    // The last row of the table left an empty caption, so a text is set first; otherwise clearing
    // it would prove nothing.
    SetWindowTextA(control_, "Vorher");
    EXPECT_EQ(SendMessageA(control_, WM_SETTEXT, 0, 0), TRUE);  // a null text clears it
    EXPECT_EQ(StoredText(control_), "");
}

TEST_F(Helpers, NullCreationTextIsEmpty)
{
    control_ = CreateControl(parent_.hwnd(), nullptr);
    ASSERT_NE(control_, nullptr);
    EXPECT_EQ(StoredText(control_), "");
}

TEST_F(Helpers, HiddenControlReportsItsFirstAmpersandAsDollar)
{
    control_ = CreateControl(parent_.hwnd(), "&Datei &Neu");
    EXPECT_EQ(GetText(control_), "&Datei &Neu");
    ShowWindow(control_, SW_HIDE);
    EXPECT_EQ(GetText(control_), "$Datei &Neu");
    // The dollar sign appears just in the copy handed out. The stored text keeps its ampersand, so
    // showing the control again brings it back without any repair.
    EXPECT_EQ(StoredText(control_), "&Datei &Neu");
    ShowWindow(control_, SW_SHOW);
    EXPECT_EQ(GetText(control_), "&Datei &Neu");

    // Hidden with its parent.
    ShowWindow(parent_.hwnd(), SW_HIDE);
    EXPECT_EQ(GetText(control_), "$Datei &Neu");
    ShowWindow(parent_.hwnd(), SW_SHOW);

    SetWindowTextA(control_, "Ohne");
    ShowWindow(control_, SW_HIDE);
    EXPECT_EQ(GetText(control_), "Ohne");
}

TEST_F(Helpers, HiddenControlChangesOnlyWhatWasCopied)
{
    control_ = CreateControl(parent_.hwnd(), "ab&c");
    ShowWindow(control_, SW_HIDE);
    // The size counts the terminating zero. With 3, "ab" fits and the ampersand is not copied, so
    // there is nothing to replace; with 4 it is the last character copied and becomes the dollar
    // sign.
    const struct {
        WPARAM size;
        const char* copied;  // then a zero, then the untouched guard bytes
    } cases[] = {
        {3, "ab"},
        {4, "ab$"},
        {5, "ab$c"},
        {1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        char buffer[16];
        memset(buffer, '#', sizeof buffer);
        const LRESULT n = SendMessageA(control_, WM_GETTEXT, c.size, reinterpret_cast<LPARAM>(buffer));
        EXPECT_EQ(n, static_cast<LRESULT>(strlen(c.copied)));
        EXPECT_STREQ(buffer, c.copied);
        // The check starts at the size given to the control, so a replacement written past the end
        // of a short copy is caught.
        for (size_t i = c.size; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], '#') << i;
    }
    char untouched[4] = {'#', '#', '#', '#'};
    // With no room, not even a terminating zero may be written. The call after it passes no buffer
    // at all, and both report a length of 0.
    EXPECT_EQ(SendMessageA(control_, WM_GETTEXT, 0, reinterpret_cast<LPARAM>(untouched)), 0);
    EXPECT_EQ(std::string(untouched, 4), "####");
    EXPECT_EQ(SendMessageA(control_, WM_GETTEXT, 10, 0), 0);
}

// ----------------------------------------------------------- field name

// Bytes that end right in front of a page without access.

TEST(FieldName, CopiesAtMostSizeMinusTwoAndNeverMoreThanTheField)
{
    // A 20-character field without a terminating zero, right at a guard page.
    testbed::GuardedBuffer field(20);
    memcpy(field.chars(), "ABCDEFGHIJKLMNOPQRST", 20);
    // The name gets at most size - 2 characters: 22 still holds all 20, 21 holds 19, and 3 holds
    // one. Sizes 2 and 1 both give an empty name; for 1 the unsigned subtraction would wrap round
    // to a huge count, so that size is a case of its own.
    const struct {
        WPARAM size;
        const char* name;
    } cases[] = {
        {64, "ABCDEFGHIJKLMNOPQRST"},
        {22, "ABCDEFGHIJKLMNOPQRST"},
        {21, "ABCDEFGHIJKLMNOPQRS"},
        {10, "ABCDEFGH"},
        {3, "A"},
        {2, ""},
        {1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        testbed::GuardedBuffer buffer(c.size);  // a write behind the buffer faults too
        CopyFieldName(buffer.chars(), c.size, field.chars(), field.size());
        EXPECT_STREQ(buffer.chars(), c.name);
        // The last byte is zero even when the name ends earlier: with size 64 the name stops after
        // 20 characters, and byte 63 is still cleared.
        EXPECT_EQ(buffer.chars()[c.size - 1], 0);
    }
}

TEST(FieldName, StopsAtTheTerminatingZero)
{
    char field[20] = "SCHALTERNAME";  // 12 characters
    char buffer[32];
    memset(buffer, '#', sizeof buffer);
    CopyFieldName(buffer, sizeof buffer, field, sizeof field);
    EXPECT_STREQ(buffer, "SCHALTERNAME");
    EXPECT_EQ(buffer[31], 0);

    memset(buffer, '#', sizeof buffer);
    // Size 10 leaves room for 8 characters. Byte 9 is the last one that belongs to the buffer as
    // announced, and byte 10 must stay as it was.
    CopyFieldName(buffer, 10, field, sizeof field);
    EXPECT_STREQ(buffer, "SCHALTER");
    EXPECT_EQ(buffer[9], 0);
    EXPECT_EQ(buffer[10], '#');

    char empty[20] = {};
    CopyFieldName(buffer, sizeof buffer, empty, sizeof empty);
    EXPECT_STREQ(buffer, "");

    // No room at all: nothing is written.
    memset(buffer, '#', sizeof buffer);
    CopyFieldName(buffer, 0, field, sizeof field);
    EXPECT_EQ(buffer[0], '#');
    // There is nothing to compare here; the test passes if the call returns without touching the
    // null pointer.
    CopyFieldName(nullptr, 10, field, sizeof field);
}

// -------------------------------------------------------- focus notice

TEST_F(Helpers, FocusNoticeCarriesTheWholeIdAndTheFocusMessage)
{
    // RegisterWindowMessage gives 0 on failure. Without this check the comparisons below could
    // match a plain zero message.
    ASSERT_NE(BwmFocusNotify, 0u);
    // The identifier needs more than 16 bits, so a notice that cut it to a word would carry 0x2345
    // instead.
    control_ = CreateControl(parent_.hwnd(), "", 0x12345);
    ASSERT_EQ(GetWindowLongA(control_, GWL_ID), 0x12345);
    const LPARAM low = LOWORD(reinterpret_cast<UINT_PTR>(control_));

    // Creating the control may already have sent something to the parent, so the record is emptied
    // before counting.
    parent_.Clear();
    SendFocusNotify(control_, WM_SETFOCUS);
    SendFocusNotify(control_, WM_KILLFOCUS);
    ASSERT_EQ(parent_.received().size(), 2u);
    EXPECT_EQ(parent_.received()[0].message, BwmFocusNotify);
    EXPECT_EQ(parent_.received()[0].wParam, 0x12345u);
    // The high word tells which focus message it was, and the low word holds the lower 16 bits of
    // the control's handle.
    EXPECT_EQ(parent_.received()[0].lParam, (WM_SETFOCUS << 16) | low);
    EXPECT_EQ(parent_.received()[1].lParam, (WM_KILLFOCUS << 16) | low);

    // Sent from the focus messages themselves.
    parent_.Clear();
    // Moving the real focus in and out again makes ControlProc send the notices, which must equal
    // those of the direct calls above.
    SetFocus(control_);
    SetFocus(parent_.hwnd());
    ASSERT_EQ(parent_.received().size(), 2u);
    EXPECT_EQ(parent_.received()[0].lParam, (WM_SETFOCUS << 16) | low);
    EXPECT_EQ(parent_.received()[1].lParam, (WM_KILLFOCUS << 16) | low);
}

TEST_F(Helpers, NoFocusNoticeWhileTheMessageIsNotRegistered)
{
    control_ = CreateControl(parent_.hwnd(), "");
    const UINT saved = BwmFocusNotify;
    BwmFocusNotify = 0;
    parent_.Clear();
    SendFocusNotify(control_, WM_SETFOCUS);
    // The number is put back before the check, so later tests find the message registered whatever
    // the outcome here.
    BwmFocusNotify = saved;
    EXPECT_TRUE(parent_.received().empty());
}

// ------------------------------------------------------- bitmap lookup

SIZE SizeOf(HBITMAP bitmap)
{
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    return SIZE{bm.bmWidth, bm.bmHeight};
}

TEST(BitmapLookup, LibraryThenParentsModuleThenOwnModule)
{
    ASSERT_NE(TheLibrary, nullptr);
    ASSERT_NE(OtherModule, nullptr);
    // The module handles are known at run time only after loading, so the table names them by this
    // enum and the lambda below turns a name into its handle.
    enum Module { Library, App, Other };
    auto handle = [](Module m) { return m == Library ? TheLibrary : m == App ? Program() : OtherModule; };
    // The size tells the source: 24 x 25 is the library's bitmap, 9 x 9 the program's and 7 x 7
    // the other module's. With the parent in the other module and the control in the program,
    // IDB_APPONLY gives 7 x 7, so the parent's module is asked first.
    const struct {
        const char* what;
        Module parent, own;
        int id;
        SIZE size;  // {0, 0}: no bitmap
    } cases[] = {
        {"the library hides the application's bitmap", App, App, IDB_SHARED, {24, 25}},
        {"the library hides the parent's bitmap", Other, Other, IDB_SHARED, {24, 25}},
        {"then the parent's module", App, App, IDB_APPONLY, {9, 9}},
        {"the parent's module before the control's", Other, App, IDB_APPONLY, {7, 7}},
        {"the parent's module before the control's, reversed", App, Other, IDB_APPONLY, {9, 9}},
        {"the control's module last", Library, App, IDB_APPONLY, {9, 9}},
        {"nowhere", Library, Library, IDB_APPONLY, {0, 0}},
    };
    testbed::Parent parent;
    HWND control = CreateControl(parent.hwnd(), "");
    const LONG_PTR parentModule = GetWindowLongPtrA(parent.hwnd(), GWLP_HINSTANCE);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The modules are exchanged on the living windows, so one parent and one control can play
        // all the combinations.
        SetWindowLongPtrA(parent.hwnd(), GWLP_HINSTANCE, reinterpret_cast<LONG_PTR>(handle(c.parent)));
        SetWindowLongPtrA(control, GWLP_HINSTANCE, reinterpret_cast<LONG_PTR>(handle(c.own)));
        HBITMAP bitmap = LoadControlBitmap(control, MAKEINTRESOURCEA(c.id));
        if (c.size.cx == 0) {
            EXPECT_EQ(bitmap, nullptr);
            // There is no bitmap to measure or delete in this case.
            continue;
        }
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(SizeOf(bitmap).cx, c.size.cx);
        EXPECT_EQ(SizeOf(bitmap).cy, c.size.cy);
        DeleteObject(bitmap);
    }
    // The parent gets its own module back before it is destroyed, so its clean-up does not run
    // with a borrowed one.
    SetWindowLongPtrA(parent.hwnd(), GWLP_HINSTANCE, parentModule);
    DestroyWindow(control);
}

TEST(BitmapLookup, WindowWithoutParentSearchesTheLibraryAndItsOwnModule)
{
    HWND popup = CreateControl(nullptr, "");
    // Makes sure that the search really starts from a window without a parent, so the 7 below
    // comes from the popup's own module.
    ASSERT_EQ(GetParent(popup), nullptr);
    SetWindowLongPtrA(popup, GWLP_HINSTANCE, reinterpret_cast<LONG_PTR>(OtherModule));
    HBITMAP own = LoadControlBitmap(popup, MAKEINTRESOURCEA(IDB_APPONLY));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(SizeOf(own).cx, 7);
    DeleteObject(own);
    HBITMAP library = LoadControlBitmap(popup, MAKEINTRESOURCEA(IDB_SHARED));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(SizeOf(library).cx, 24);
    DeleteObject(library);
    DestroyWindow(popup);
}

TEST(BitmapLookup, PictureModulesListTheOrderWithoutMissingModules)
{
    testbed::Parent parent;
    HWND control = CreateControl(parent.hwnd(), "");
    const LONG_PTR parentModule = GetWindowLongPtrA(parent.hwnd(), GWLP_HINSTANCE);
    HINSTANCE modules[kPictureModuleCount];

    SetWindowLongPtrA(parent.hwnd(), GWLP_HINSTANCE, reinterpret_cast<LONG_PTR>(OtherModule));
    SetWindowLongPtrA(control, GWLP_HINSTANCE, reinterpret_cast<LONG_PTR>(Program()));
    // ASSERT guards the array: the entries are compared just when all three modules were counted.
    ASSERT_EQ(PictureModules(control, modules), 3);
    EXPECT_EQ(modules[0], TheLibrary);
    EXPECT_EQ(modules[1], OtherModule);
    EXPECT_EQ(modules[2], Program());

    // A parent without a module is left out and leaves no gap: the program moves up to place 1,
    // and the free last place is set to null, replacing the handle from the call before.
    SetWindowLongPtrA(parent.hwnd(), GWLP_HINSTANCE, 0);
    ASSERT_EQ(PictureModules(control, modules), 2);
    EXPECT_EQ(modules[0], TheLibrary);
    EXPECT_EQ(modules[1], Program());
    EXPECT_EQ(modules[2], nullptr);
    SetWindowLongPtrA(parent.hwnd(), GWLP_HINSTANCE, parentModule);
    DestroyWindow(control);

    HWND popup = CreateControl(nullptr, "");
    SetWindowLongPtrA(popup, GWLP_HINSTANCE, 0);
    ASSERT_EQ(PictureModules(popup, modules), 1);
    EXPECT_EQ(modules[0], TheLibrary);
    EXPECT_EQ(modules[1], nullptr);
    DestroyWindow(popup);
}

// ------------------------------------------------ notification, painting

TEST_F(Helpers, NotifyParentSendsTheIdCodeAndControl)
{
    control_ = CreateControl(parent_.hwnd(), "", 0x12345);
    parent_.Clear();
    NotifyParent(control_, BN_CLICKED);
    NotifyParent(control_, 0xBEEF);
    ASSERT_EQ(parent_.received().size(), 2u);
    EXPECT_EQ(parent_.received()[0].message, static_cast<UINT>(WM_COMMAND));
    // WM_COMMAND has just 16 bits for the identifier, so 0x12345 arrives as 0x2345, unlike in the
    // focus notice. BN_CLICKED is 0 and leaves the high word empty.
    EXPECT_EQ(parent_.received()[0].wParam, static_cast<WPARAM>(0x00002345));
    EXPECT_EQ(parent_.received()[0].lParam, reinterpret_cast<LPARAM>(control_));
    // A code with its top bit set must go into the high word without sign extension; otherwise the
    // upper half of a 64-bit wParam would be filled with ones.
    EXPECT_EQ(parent_.received()[1].wParam, static_cast<WPARAM>(0xBEEF2345));
    // A control without a parent tells nobody and does not fail.
    HWND popup = CreateControl(nullptr, "");
    NotifyParent(popup, BN_CLICKED);
    DestroyWindow(popup);
    EXPECT_EQ(parent_.received().size(), 2u);
}

TEST_F(Helpers, PaintNowDrawsThroughAWindowDeviceContextAtOnce)
{
    control_ = CreateControl(parent_.hwnd(), "", 100, 30, 20);
    // Pending paint messages are handled first, so that none of them draws over the picture before
    // it is captured.
    testbed::PumpMessages();
    HWND used = nullptr;
    const testbed::GdiObjectCount objects;
    PaintNow(control_, [&](HDC dc) {
        // A memory context would give null here, so the handle shows that the drawing goes
        // straight to the control's window.
        used = WindowFromDC(dc);
        RECT all{0, 0, 30, 20};
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        RECT r{2, 3, 5, 7};
        FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    });
    // Nothing pumps messages after PaintNow, so the drawing function must have run inside the
    // call.
    EXPECT_EQ(used, control_);
    const testbed::Capture shot(control_);
    EXPECT_EQ(shot.Bounds(RECT{0, 0, 30, 20}, RGB(0, 0, 0)).left, 2);
    // The black rectangle covers x = 2 to 4 and y = 3 to 6, which is 3 * 4 = 12 pixels.
    EXPECT_EQ(shot.Count(0, 0, 30, 20, RGB(0, 0, 0)), 12);
    EXPECT_EQ(objects.Added(), 0);
}

TEST_F(Helpers, AnswerFieldNameCopiesAndReturnsTheClassResult)
{
    control_ = CreateControl(parent_.hwnd(), "");
    const char field[20] = "SCHALTERFELD";
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // The result is the number passed in as the last argument, not the length copied. Size 10
    // again leaves 8 characters, as with CopyFieldName.
    EXPECT_EQ(AnswerFieldName(control_, 10, reinterpret_cast<LPARAM>(buffer), field, sizeof field, 2), 2);
    EXPECT_STREQ(buffer, "SCHALTER");
    EXPECT_EQ(buffer[9], 0);
    EXPECT_EQ(buffer[10], 'x');
    // Here the field's length is the limit: 4 characters are taken, although the text goes on and
    // the buffer has room for more.
    EXPECT_EQ(AnswerFieldName(control_, sizeof buffer, reinterpret_cast<LPARAM>(buffer), field, 4, 1), 1);
    EXPECT_STREQ(buffer, "SCHA");
    // Not answered: the default processing, which gives 0 and writes nothing.
    std::memset(buffer, 'x', sizeof buffer);
    // No room, no buffer and no field are the three ways to get no answer. Each passes 2 as the
    // class result, so the 0 shows that this number was not returned.
    EXPECT_EQ(AnswerFieldName(control_, 0, reinterpret_cast<LPARAM>(buffer), field, sizeof field, 2), 0);
    EXPECT_EQ(AnswerFieldName(control_, sizeof buffer, 0, field, sizeof field, 2), 0);
    EXPECT_EQ(AnswerFieldName(control_, sizeof buffer, reinterpret_cast<LPARAM>(buffer), nullptr, 0, 2), 0);
    EXPECT_EQ(buffer[0], 'x');
}

// ---------------------------------------------------------- small ones

TEST_F(Helpers, ProcessModuleAndNullQuery)
{
    // The program is expected although LibraryInstance points at the DLL, so the two must not be
    // mixed up.
    EXPECT_EQ(ProcessModule(), Program());
    control_ = CreateControl(parent_.hwnd(), "");
    EXPECT_EQ(NullQuery(control_), 0);
    // The answer is 0 for a null window too, so a caller gets the same result with and without a
    // control.
    EXPECT_EQ(NullQuery(nullptr), 0);
}

}  // namespace
