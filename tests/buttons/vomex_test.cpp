// The VOMEX push button in a plain parent window: creation, the state word
// and its looks, mouse and keyboard clicks, focus notifications, the button
// messages, layout and painting, picture mode, automatic scrolling, new
// pictures and the ownership of GDI objects.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "buttons/buttonprobe.h"
#include "support/destroyprobe.h"
#include "support/dcstate.h"
#include "support/msglog.h"
#include "support/testbed.h"
#include "vomex_test_ids.h"

namespace {

using probe::kBlack;
using probe::kGray;
using probe::kLight;
using probe::kWhite;
using testbed::BitmapSize;
using testbed::Capture;
using testbed::PixelsOf;

// DT_CALCRECT makes DrawTextA size the rectangle instead of drawing. DT_WORDBREAK makes the result
// depend on the width passed in, so a measurement agrees with the button's only when it starts
// from a rectangle of equal width or when the text cannot wrap in either.
constexpr UINT kMeasureFlags = DT_CALCRECT | DT_NOCLIP | DT_WORDBREAK;

// Pixel (x, y) of the gradient test pictures.
COLORREF Gradient(int x, int y)
{
    // Red and green hold the low bytes of x and y, and blue holds the bits above them, so pixels
    // stay distinct beyond 255. Pixel (10, 300) is RGB(10, 44, 0x41) and pixel (260, 5) is RGB(4,
    // 5, 0x42). The 0x40 in blue keeps each pixel from being black, so counts of black see only
    // lines and caption ink.
    return RGB(x & 0xFF, y & 0xFF, 0x40 | (y >> 8) | ((x >> 8) << 1));
}


// Returns a bitmap filled with one colour, which the caller owns. The tests hand it to a button
// with VXM_SETBITMAP and do not delete it themselves, because the button does that when the
// picture is replaced or the window destroyed.
HBITMAP MakeBitmap(int width, int height, COLORREF colour)
{
    HDC screen = GetDC(nullptr);
    // The bitmap is made from the screen DC, not from the memory DC: a new memory DC holds a
    // monochrome 1 x 1 bitmap, and a bitmap compatible with it would lose the colour.
    HBITMAP b = CreateCompatibleBitmap(screen, width, height);
    HDC mem = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(mem, b);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT r{0, 0, width, height};
    FillRect(mem, &r, brush);
    DeleteObject(brush);
    // The bitmap has to leave this DC before it is handed on, since a bitmap can be selected into
    // only one DC at a time and the button must be able to select it for painting.
    SelectObject(mem, old);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return b;
}

// Returns a palette of four entries owned by the caller. The tests pass it as the lParam of
// VXM_SETBITMAP, and from then on the button deletes it.
HPALETTE MakePalette()
{
    // LOGPALETTE declares room for a single entry, so this local structure repeats its header and
    // appends four. The count in the initialiser must match the array length, because
    // CreatePalette reads that many entries behind the header.
    struct {
        WORD version;
        WORD count;
        PALETTEENTRY entries[4];
    } lp{0x300, 4, {{10, 20, 30, 0}, {40, 50, 60, 0}, {70, 80, 90, 0}, {100, 110, 120, 0}}};
    return CreatePalette(reinterpret_cast<LOGPALETTE*>(&lp));
}

// GetObjectType answers 0 for a handle that no longer names an object, so a deleted handle gives
// false, as does null. The ownership tests use this to see whether the button has deleted a
// picture or palette.
bool IsLive(HGDIOBJ h, DWORD type) { return h && GetObjectType(h) == type; }

// The caption measured as the button measures it, in its own font.
RECT MeasureCaption(HWND button, HFONT font, const char* text, RECT r)
{
    // The font must be selected before measuring, because a DC from GetDC starts with its own
    // default font. r is a copy: its left, top and width go in as the limits, and the measured
    // rectangle comes back as the result.
    HDC dc = GetDC(button);
    HGDIOBJ old = SelectObject(dc, font);
    DrawTextA(dc, text, -1, &r, kMeasureFlags);
    SelectObject(dc, old);
    ReleaseDC(button, dc);
    return r;
}


// Asks the button for its field name and returns what it wrote. The buffer is filled with 'x'
// first, so an unanswered message shows up as 64 times 'x' rather than as an empty name; strnlen
// keeps the read inside the buffer. The size passed must not exceed 64.
std::string FieldName(HWND button, WPARAM size, LRESULT* result = nullptr)
{
    char buffer[64];
    std::memset(buffer, 'x', sizeof buffer);
    const LRESULT r = SendMessageA(button, probe::FieldNameMessage(), size, reinterpret_cast<LPARAM>(buffer));
    if (result)
        *result = r;
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

std::string TextOf(HWND w)
{
    char buffer[300] = {};
    GetWindowTextA(w, buffer, sizeof buffer);
    return buffer;
}

// Mouse messages are sent with their own positions, and no messages are
// pumped while a button tracks the mouse, so the real pointer takes no part.
class Vomex : public ::testing::Test {
protected:
    // Every button is created at (10, 10), so a second one covers the first unless the test moves
    // it. Several tests read the measured layout straight after this call, so the caption has to
    // be laid out by the time it returns.
    HWND Make(const char* text, DWORD style, int id, int width = 100, int height = 30)
    {
        HWND b = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_BUTTON, text, style, 10, 10, width, height, id);
        EXPECT_NE(b, nullptr);
        return b;
    }
    // Filters what the parent recorded, keeping the order of arrival, which the focus tests rely
    // on. The record runs from the parent's creation or from the last parent.Clear(), so a test
    // that has already moved the focus or clicked clears it first.
    std::vector<testbed::Notification> Received(UINT message) const
    {
        std::vector<testbed::Notification> out;
        for (const auto& n : parent.received())
            if (n.message == message)
                out.push_back(n);
        return out;
    }
    size_t Commands() const { return Received(WM_COMMAND).size(); }
    // Width of a one-line caption in the system font a plain button starts with.
    int CaptionWidthOf(const char* caption) const
    {
        // Measures on the parent's DC so that a test can choose a button's width before the button
        // exists. The 2000-pixel rectangle keeps the caption on one line. The result holds for
        // buttons in the system font only, not for those made with VXS_CTLFONT.
        const RECT r = MeasureCaption(parent.hwnd(), static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), caption,
                                      RECT{0, 0, 2000, 100});
        return r.right - r.left;
    }

    // SendMessageA goes straight to the button and skips the capture, so these three helpers can
    // deliver positions outside the client area. The coordinates are client coordinates and may be
    // negative, as in Move(b, -3, 10).
    static void Down(HWND b, int x, int y) { SendMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, probe::Point(x, y)); }
    static void Move(HWND b, int x, int y) { SendMessageA(b, WM_MOUSEMOVE, MK_LBUTTON, probe::Point(x, y)); }
    static void Up(HWND b, int x, int y) { SendMessageA(b, WM_LBUTTONUP, 0, probe::Point(x, y)); }
    // The key goes to the button whether or not it has the focus. The lParam of 1 is a repeat
    // count of one, with no scan code or transition flags.
    static void Key(HWND b, UINT message, WPARAM key) { SendMessageA(b, message, key, 1); }

    // The fixture's parent lives for one test and records the commands and focus notifications
    // that the helpers above read back.
    testbed::Parent parent{520, 480};
};

// ------------------------------------------------------------ creation

TEST_F(Vomex, CreationTextGivesCaptionAndFieldName)
{
    // The creation text is split at the comma into the caption and the field name. In the second
    // text '~' becomes a line break, so "Ein~Aus" is read back as two lines.
    HWND b = Make("Ende,BTN_ENDE", 0, ID_NO_PICTURE);
    EXPECT_EQ(TextOf(b), "Ende");
    LRESULT result = 0;
    EXPECT_EQ(FieldName(b, 32, &result), "BTN_ENDE");
    EXPECT_EQ(result, 2);

    HWND lines = Make("Ein~Aus,SCHALTER", 0, ID_NO_PICTURE);
    EXPECT_EQ(TextOf(lines), "Ein\nAus");
    EXPECT_EQ(FieldName(lines, 32), "SCHALTER");
}

TEST_F(Vomex, FieldNameAnswerFollowsTheBufferSize)
{
    // A buffer of n bytes receives at most n - 2 characters: size 10 gives the 8 characters
    // "ABCDEFGH", and size 21 cuts a 20-character name to 19. Sizes 2 and 1 leave an empty string.
    // The answer is 2 in each case, even when there is no name.
    struct Case {
        const char* text;
        WPARAM size;
        LRESULT result;
        const char* name;
    };
    const Case cases[] = {
        {"A,ABCDEFGHIJKL", 10, 2, "ABCDEFGH"},                     // size - 2 characters
        {"A,ABCDEFGHIJKL", 64, 2, "ABCDEFGHIJKL"},
        {"A,ABCDEFGHIJKLMNOPQRSTUVWXY", 64, 2, "ABCDEFGHIJKLMNOPQRST"},  // kept as its first 20
        {"A,ABCDEFGHIJKLMNOPQRST", 64, 2, "ABCDEFGHIJKLMNOPQRST"},  // 20: no terminator stored
        {"A,ABCDEFGHIJKLMNOPQRST", 21, 2, "ABCDEFGHIJKLMNOPQRS"},
        {"A,XY", 2, 2, ""},
        {"A,XY", 1, 2, ""},
        {"Ohne Komma", 64, 2, ""},
        {"Leer,", 64, 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " size " + std::to_string(c.size));
        HWND b = Make(c.text, 0, ID_NO_PICTURE);
        char buffer[64];
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(SendMessageA(b, probe::FieldNameMessage(), c.size, reinterpret_cast<LPARAM>(buffer)), c.result);
        EXPECT_EQ(std::string(buffer), c.name);
        // The last byte of the announced size must be zero too, not just the byte behind the name.
        // For size 10 that means buffer[9] as well as buffer[8], the terminator the string
        // comparison depends on.
        EXPECT_EQ(buffer[c.size - 1], 0);
        // The bytes from the announced size onwards must still be 'x', which shows that nothing
        // was written past it. For size 64 the loop has nothing to look at.
        for (size_t i = c.size; i < sizeof buffer - 1; ++i)
            ASSERT_EQ(buffer[i], 'x') << "written past the buffer at " << i;
        DestroyWindow(b);
    }
}

TEST_F(Vomex, FieldNameWithoutBufferIsNotAnswered)
{
    HWND b = Make("A,NAME", 0, ID_NO_PICTURE);
    char buffer[16];
    std::memset(buffer, 'x', sizeof buffer);
    // With a size of 0, or further down with no buffer address, the answer is 0 instead of 2 and
    // nothing is written. The answer therefore tells a button that has an empty name apart from a
    // request it could not serve.
    EXPECT_EQ(SendMessageA(b, probe::FieldNameMessage(), 0, reinterpret_cast<LPARAM>(buffer)), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(SendMessageA(b, probe::FieldNameMessage(), 16, 0), 0);
}

TEST_F(Vomex, SetTextCutsAtTheCommaAndKeepsTheFieldName)
{
    HWND b = Make("Ende,BTN_ENDE", 0, ID_NO_PICTURE);
    // Text set later is cut at the comma like the creation text, but the part behind the comma is
    // dropped: the field name is fixed at creation.
    EXPECT_TRUE(SendMessageA(b, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("A,B")));
    EXPECT_EQ(TextOf(b), "A");
    EXPECT_EQ(FieldName(b, 32), "BTN_ENDE");
    // The whole client area is invalidated.
    RECT update{};
    // The update region is read before any message is pumped, because a WM_PAINT would empty it.
    // FALSE keeps the query itself from erasing the background. The 100 is the default width in
    // Make.
    EXPECT_TRUE(GetUpdateRect(b, &update, FALSE));
    EXPECT_EQ(update.right - update.left, 100);
}

TEST_F(Vomex, StateWordAndWindowWordsAtCreation)
{
    // Expected state word for a creation style. BS_DEFPUSHBUTTON sets CST_DEFAULT only if the low
    // five bits equal it exactly, so 0x11 does not count although it contains that bit, and
    // BS_LEFTTEXT, which lies above those bits, does no harm.
    struct Case {
        DWORD style;
        UINT state;
    };
    const Case cases[] = {
        {0, 0},
        {BS_DEFPUSHBUTTON, CST_DEFAULT},
        {WS_DISABLED, CST_DISABLED},
        {BS_DEFPUSHBUTTON | WS_DISABLED, CST_DEFAULT | CST_DISABLED},
        {BS_DEFPUSHBUTTON | BS_LEFTTEXT, CST_DEFAULT},  // only the low five bits count
        {0x11, 0},
        // The default test looks at the low five bits as a whole.
        {BS_DEFPUSHBUTTON | VXS_PICTURE | WS_DISABLED, CST_DISABLED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        HWND b = Make("Knopf", c.style, IDB_GRADIENT_40X20);
        EXPECT_EQ(probe::State(b), c.state);
        EXPECT_EQ(GetWindowLongA(b, 0), 0);
        EXPECT_NE(GetWindowLongPtrA(b, 8), 0);
        DestroyWindow(b);
    }
}

TEST_F(Vomex, CaptionFontIsSystemFontUnlessControlFont)
{
    HWND plain = Make("A", 0, ID_NO_PICTURE);
    HWND library1 = Make("B", VXS_CTLFONT, ID_NO_PICTURE);
    HWND library2 = Make("C", VXS_CTLFONT, ID_NO_PICTURE);
    // Plain buttons start with the stock system font. Buttons with VXS_CTLFONT share one other
    // font: the second such button reports the same handle as the first.
    EXPECT_EQ(probe::ReadBlock(plain).font, GetStockObject(SYSTEM_FONT));
    HFONT controlFont = probe::ReadBlock(library1).font;
    EXPECT_TRUE(IsLive(controlFont, OBJ_FONT));
    EXPECT_NE(controlFont, GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(probe::ReadBlock(library2).font, controlFont);

    HFONT other = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
    // WM_SETFONT replaces the font of a plain button, but a VXS_CTLFONT button keeps its own. Both
    // answer 0, so the caller cannot tell from the result whether the font was taken.
    EXPECT_EQ(SendMessageA(plain, WM_SETFONT, reinterpret_cast<WPARAM>(other), TRUE), 0);
    EXPECT_EQ(probe::ReadBlock(plain).font, other);
    EXPECT_EQ(SendMessageA(library1, WM_SETFONT, reinterpret_cast<WPARAM>(other), TRUE), 0);
    EXPECT_EQ(probe::ReadBlock(library1).font, controlFont);
}

TEST_F(Vomex, PictureChosenByControlIdentifier)
{
    // The program holds a bitmap 1 as well; the library's green tick wins.
    struct Case {
        // The control identifier doubles as the bitmap's resource number. Each picture has a size
        // of its own, so comparing the size is enough to tell which resource was loaded.
        int id;
        SIZE size;
    };
    const Case cases[] = {
        {IDOK, {24, 25}},
        {IDCANCEL, {21, 25}},
        {IDNO, {28, 29}},
        {981, {32, 32}},
        {999, {16, 28}},
        {IDB_GRADIENT_40X20, {40, 20}},
        // Only the low 16 bits of the identifier name the picture.
        {0x10000 + IDB_GRADIENT_40X20, {40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        HWND b = Make("Bild", 0, c.id);
        const probe::ButtonBlock block = probe::ReadBlock(b);
        const SIZE s = BitmapSize(block.picture);
        EXPECT_EQ(s.cx, c.size.cx);
        EXPECT_EQ(s.cy, c.size.cy);
        EXPECT_EQ(block.palette, nullptr);  // 4-bit and 24-bit pictures bring none
        DestroyWindow(b);
    }
    HWND none = Make("Ohne", 0, ID_NO_PICTURE);
    EXPECT_EQ(probe::ReadBlock(none).picture, nullptr);
}

TEST_F(Vomex, PaletteIdentifierOnlyOnPaletteScreens)
{
    // The program also holds 0x4000 + 500 (a black 16 x 16 picture). The
    // screen of the test bed has 24 bits and no palette, so only the plain
    // identifier is looked for.
    HDC screen = CreateCompatibleDC(nullptr);
    // The expectation is chosen from what the screen reports at run time, so the test holds on a
    // palette screen as well, where the 16 x 16 picture at the higher number is the right one.
    const bool paletteScreen = (GetDeviceCaps(screen, RASTERCAPS) & RC_PALETTE) != 0;
    DeleteDC(screen);
    HWND b = Make("Bild", 0, IDB_GRADIENT_40X20);
    const SIZE s = BitmapSize(probe::ReadBlock(b).picture);
    if (paletteScreen) {
        EXPECT_EQ(s.cx, 16);
    } else {
        EXPECT_EQ(s.cx, 40);
        EXPECT_EQ(s.cy, 20);
    }
}

// -------------------------------------------------------------- layout

TEST_F(Vomex, LayoutOfTheWorkedExample)
{
    // Picture 24 x 25 (the stock tick); the button is made wide enough for a
    // spare width of 50 whatever the caption measures in the font.
    const char* caption = "Ende";
    // A button without a picture is made only to learn the font and the caption's width, because
    // the width of the real button depends on that width. Its measuring rectangle is wide enough
    // for the caption to stay on one line.
    HWND probeButton = Make(caption, 0, ID_NO_PICTURE);
    const HFONT font = probe::ReadBlock(probeButton).font;
    const RECT wide = MeasureCaption(probeButton, font, caption, RECT{24, 2, 998, 28});
    DestroyWindow(probeButton);
    const int tw = wide.right - wide.left, th = wide.bottom - wide.top;
    // The spare width is what is left after the picture, the caption and 10 pixels of edges. Here
    // W - 24 - tw - 10 gives 50 whatever tw is, so the positions expected below are fixed numbers
    // in any font.
    const int W = 50 + 24 + tw + 10, H = 30;

    HWND b = Make(caption, 0, IDOK, W, H);
    const RECT measured = MeasureCaption(b, font, caption, RECT{24, 2, W - 2, H - 2});
    // Measuring again with the button's real width must give the same tw. If the caption wrapped
    // here, the spare width would no longer be 50 and the numbers that follow would mean nothing.
    ASSERT_EQ(measured.right - measured.left, tw);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    // The picture starts at a third of the spare width plus 4: 50 / 3 = 16, and 16 + 4 = 20. The
    // caption starts at two thirds plus the picture width plus 4: 100 / 3 = 33, and 33 + 24 + 4 =
    // 61.
    EXPECT_EQ(block.pictureX, 20);
    EXPECT_EQ(block.textX, 61);
    EXPECT_EQ(probe::TextWidth(block), tw);
    EXPECT_EQ(probe::TextHeight(block), th);

    // The picture at (20, 2), pixel for pixel.
    const Capture c(b);
    // PixelsOf gives the picture row by row, so pixel (x, y) is element y * 24 + x. The picture is
    // centred vertically with integer division: (30 - 25) / 2 = 2.
    const std::vector<COLORREF> tick = PixelsOf(block.picture);
    ASSERT_EQ(tick.size(), 24u * 25u);
    int differ = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 24; ++x)
            differ += c.At(20 + x, 2 + y) != tick[y * 24 + x];
    EXPECT_EQ(differ, 0);

    // The caption in black on light gray inside (61, H/2 - th/2, 61 + tw, ...).
    const int top = H / 2 - th / 2;
    // The search starts at x = 44, just behind the picture (20 + 24), and stays 4 pixels inside
    // the edges, so that black found here can only belong to the caption and not to the tick or
    // the inner frame line.
    const RECT text = c.Bounds(RECT{44, 4, W - 4, H - 4}, kBlack);
    EXPECT_GE(text.left, 61);
    EXPECT_LE(text.right, 61 + tw);
    EXPECT_GE(text.top, top);
    EXPECT_LE(text.bottom, top + th);
    EXPECT_GT(text.right - text.left, 0);
    // Drawn opaque: nothing but ink and light gray in the caption rectangle.
    const int area = tw * (H / 2 + th / 2 - top);
    EXPECT_EQ(c.Count(61, top, 61 + tw, H / 2 + th / 2, kBlack) + c.Count(61, top, 61 + tw, H / 2 + th / 2, kLight),
              area);

    // The focus mark round (59, top - 2, 63 + tw, H/2 + th/2 + 2).
    SetFocus(b);
    // The right and bottom of this rectangle are drawn on, unlike those of an ordinary RECT, so
    // the samples are taken at mark.right and mark.bottom themselves. The mark is dotted: along an
    // edge the pixel at offset 1 from the corner is black and the one at offset 2 is not.
    const RECT mark{59, top - 2, 63 + tw, H / 2 + th / 2 + 2};
    // A second capture is needed because the first was taken before the button had the focus and
    // shows no mark.
    const Capture f(b);
    EXPECT_EQ(f.At(mark.left + 1, mark.top), kBlack);
    EXPECT_EQ(f.At(mark.left + 2, mark.top), kLight);
    EXPECT_EQ(f.At(mark.left, mark.top + 1), kBlack);
    EXPECT_EQ(f.At(mark.left, mark.top), kLight);  // the corner is never set
    EXPECT_EQ(f.At(mark.left + 1, mark.bottom), kBlack);
    EXPECT_EQ(f.At(mark.right, mark.top + 1), kBlack);
    EXPECT_EQ(f.At(mark.left + 1, mark.top - 1), kLight);
    EXPECT_EQ(f.At(mark.left - 1, mark.top + 1), kLight);
}

TEST_F(Vomex, NegativeSpareRoundsTowardsZero)
{
    const char* caption = "Abcdefghijkl";
    HWND probeButton = Make(caption, 0, ID_NO_PICTURE);
    const HFONT font = probe::ReadBlock(probeButton).font;
    const RECT wide = MeasureCaption(probeButton, font, caption, RECT{40, 2, 998, 28});
    DestroyWindow(probeButton);
    const int tw = wide.right - wide.left;
    // Picture 40 wide: spare = W - 40 - tw - 10 = -20.
    const int W = 30 + tw;
    // With a 40-pixel picture the spare width is 30 + tw - 40 - tw - 10 = -20, so both quotients
    // in the layout are negative and show which way the division rounds.
    HWND b = Make(caption, 0, IDB_GRADIENT_40X20, W, 30);
    // This rectangle is only tw - 12 pixels wide, less than the caption needs. DT_WORDBREAK cannot
    // split a single word, so DrawTextA widens the rectangle to the word; a caption with a space
    // in it would wrap and spoil the example.
    const RECT measured = MeasureCaption(b, font, caption, RECT{40, 2, W - 2, 28});
    ASSERT_EQ(measured.right - measured.left, tw) << "the single word is not broken";
    const probe::ButtonBlock block = probe::ReadBlock(b);
    EXPECT_EQ(block.pictureX, -2);      // -20 / 3 + 4, not -3
    EXPECT_EQ(block.textX, 31);         // -40 / 3 + 40 + 4, not 30
}

TEST_F(Vomex, LayoutWithoutPicture)
{
    const char* caption = "Nur Text";
    const int tw = CaptionWidthOf(caption);
    // Spare width 90: two thirds of it left of the caption.
    HWND b = Make(caption, 0, ID_NO_PICTURE, 90 + tw + 10, 30);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    ASSERT_EQ(block.picture, nullptr);
    EXPECT_EQ(probe::TextWidth(block), tw);
    // Without a picture its width counts as 0 in the formula: 2 * 90 / 3 + 0 + 4 = 64.
    EXPECT_EQ(block.textX, 64);
    // Frame, bevel and caption are drawn all the same.
    const Capture c(b);
    // Going inwards from the left edge come the outer line, the inner line and the light band of
    // the bevel. Row 15 is half the height of 30, well away from the corners.
    EXPECT_EQ(c.At(0, 15), kWhite);
    EXPECT_EQ(c.At(1, 15), kBlack);
    EXPECT_EQ(c.At(2, 15), kWhite);
    EXPECT_GT(c.Count(block.textX, 4, block.textX + tw, 26, kBlack), 0);
}

TEST_F(Vomex, NewCaptionIsLaidOutAnewButNewFontIsNot)
{
    // The escape \xE4 ends at the 'n' only because 'n' is not a hexadecimal digit. A word that
    // went on with a letter from a to f would be swallowed into the escape.
    const char* longer = "Ein viel l\xE4ngerer Text";
    const int tw = CaptionWidthOf(longer);
    // Wide enough for a spare width of 30 beside the 40-pixel picture.
    const int W = 30 + 40 + tw + 10;
    HWND b = Make("Kurz", 0, IDB_GRADIENT_40X20, W, 30);
    ASSERT_NE(probe::ReadBlock(b).textX, 0);
    SendMessageA(b, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(longer));
    // A textX of 0 marks a layout that has been dropped and not measured again. Setting the text
    // only drops it, and the painting that UpdateWindow forces works it out, so the order of these
    // calls matters.
    EXPECT_EQ(probe::ReadBlock(b).textX, 0);
    UpdateWindow(b);
    const probe::ButtonBlock laid = probe::ReadBlock(b);
    // The spare width is 30, so the picture lies at 30 / 3 + 4 = 14 and the caption at 60 / 3 + 40
    // + 4 = 64.
    EXPECT_EQ(laid.pictureX, 14);
    EXPECT_EQ(laid.textX, 64);
    EXPECT_EQ(probe::TextWidth(laid), tw);
    // The whole caption inside its rectangle, none of it over the bevel.
    const RECT inner = Capture(b).Bounds(RECT{4, 4, W - 4, 26}, kBlack);
    EXPECT_GT(inner.right, inner.left);
    EXPECT_GE(inner.left, 64);
    EXPECT_LE(inner.right, 64 + tw);

    // A new font keeps the layout of the caption.
    SendMessageA(b, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(ANSI_VAR_FONT)), TRUE);
    UpdateWindow(b);
    EXPECT_EQ(probe::ReadBlock(b).textX, 64);
    EXPECT_EQ(probe::ReadBlock(b).textSize, laid.textSize);
}

TEST_F(Vomex, NewPictureIsLaidOutAnew)
{
    const int tw = CaptionWidthOf("Kurz");
    // Spare width 60 beside the 10-pixel picture that comes later.
    const int W = 60 + 10 + tw + 10;
    HWND b = Make("Kurz", 0, IDB_GRADIENT_40X20, W, 30);
    // The wParam carries the bitmap and the lParam a palette or 0. The new bitmap now belongs to
    // the button, so the test keeps no handle to delete.
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(MakeBitmap(10, 10, RGB(255, 0, 0))), 0);
    EXPECT_EQ(probe::ReadBlock(b).textX, 0);
    UpdateWindow(b);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    EXPECT_EQ(probe::TextWidth(block), tw);
    // Calculated with the new 10-pixel picture and a spare width of 60: 60 / 3 + 4 = 24 and 120 /
    // 3 + 10 + 4 = 54. The red sample at (24, 10) is the picture's top-left pixel, as (30 - 10) /
    // 2 = 10.
    EXPECT_EQ(block.pictureX, 24);
    EXPECT_EQ(block.textX, 54);
    EXPECT_EQ(Capture(b).At(24, 10), RGB(255, 0, 0));
}

TEST_F(Vomex, FocusMarkFollowsTheLayoutOfANewPicture)
{
    // The new picture drops the layout; the erase that follows draws the
    // focus mark before the painting has measured again.
    // Spare width 60 beside the new 10-pixel picture.
    const int W = 60 + 10 + CaptionWidthOf("Kurz") + 10;
    HWND b = Make("Kurz", 0, IDB_GRADIENT_40X20, W, 30);
    SetFocus(b);
    // The button has to be painted once with the focus and its old layout before the picture
    // changes, so that the next UpdateWindow goes through both erasing and measuring.
    UpdateWindow(b);
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(MakeBitmap(10, 10, RGB(255, 0, 0))), 0);
    UpdateWindow(b);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    const int tw = probe::TextWidth(block), th = probe::TextHeight(block);
    ASSERT_EQ(block.textX, 54);
    const RECT mark{block.textX - 2, 15 - th / 2 - 2, block.textX + tw + 2, 15 + th / 2 + 2};
    // Besides the new mark, the capture serves a last check that counts black in columns 0 to 3
    // and again in columns 0 and 1. Equal counts mean that columns 2 and 3, the light band, carry
    // no dots of a mark drawn round a caption at 0.
    const Capture c(b);
    EXPECT_EQ(c.At(mark.left + 1, mark.top), kBlack);
    EXPECT_EQ(c.At(mark.left, mark.top + 1), kBlack);
    EXPECT_EQ(c.At(mark.right, mark.top + 1), kBlack);
    // Nothing of a mark at the place of an unmeasured caption.
    EXPECT_EQ(c.Count(0, 5, 4, 25, kBlack), c.Count(0, 5, 2, 25, kBlack));
}

// --------------------------------------------------------------- looks

struct Look {
    // Colours of the outermost line, of the bevel band along the top and left, and of the one
    // along the bottom and right. The black inner line is the same in all looks, so ExpectLook
    // checks it without a field here.
    COLORREF outer, light, dark;
};
constexpr Look kRaised{kWhite, kWhite, kGray};
// Pressing darkens both bands by one step, white to gray at the top and left, while the gray at
// the bottom and right turns light gray. The outer line belongs to the default state and does not
// change with a press.
constexpr Look kPressed{kWhite, kGray, kLight};
constexpr Look kDefaultRaised{kBlack, kWhite, kGray};

// Outlines and bevel bands, sampled where neither picture nor caption lie.
void ExpectLook(HWND b, const Look& look)
{
    // Reads the pixels as they are on screen, without pumping messages first, so a change that was
    // merely invalidated fails here. The sample points are counted from the edges; the button must
    // be roomy enough for the caption to stay clear of the one at W - 8.
    const Capture c(b);
    const int W = c.width(), H = c.height();
    for (POINT p : {POINT{0, 0}, POINT{0, H / 2}, POINT{W - 1, H / 2}, POINT{W - 8, 0}, POINT{W - 8, H - 1},
                    POINT{W - 1, H - 1}, POINT{W - 1, 0}, POINT{0, H - 1}})
        EXPECT_EQ(c.At(p.x, p.y), look.outer) << "outer line at " << p.x << "," << p.y;
    for (POINT p : {POINT{1, 1}, POINT{1, H / 2}, POINT{W - 2, H / 2}, POINT{W - 8, 1}, POINT{W - 8, H - 2},
                    POINT{W - 2, H - 2}})
        EXPECT_EQ(c.At(p.x, p.y), kBlack) << "inner line at " << p.x << "," << p.y;
    for (POINT p : {POINT{W - 8, 2}, POINT{W - 8, 3}, POINT{W - 5, 2}, POINT{2, H / 2}, POINT{3, H / 2},
                    POINT{2, 2}, POINT{2, H - 5}})
        EXPECT_EQ(c.At(p.x, p.y), look.light) << "light band at " << p.x << "," << p.y;
    for (POINT p : {POINT{W - 8, H - 3}, POINT{W - 8, H - 4}, POINT{3, H - 3}, POINT{W - 3, H / 2},
                    POINT{W - 4, H / 2}, POINT{W - 3, 3}, POINT{W - 3, H - 3}})
        EXPECT_EQ(c.At(p.x, p.y), look.dark) << "dark band at " << p.x << "," << p.y;
    // The bands leave two pixels of the ground at two corners of the ring.
    for (POINT p : {POINT{W - 4, 2}, POINT{W - 3, 2}, POINT{2, H - 4}, POINT{2, H - 3}})
        EXPECT_EQ(c.At(p.x, p.y), kLight) << "ground at " << p.x << "," << p.y;
}

TEST_F(Vomex, LooksOfTheStates)
{
    // Each case creates a fresh button with the given style, lets act put it into a state and
    // names the look that must then be visible.
    struct Case {
        const char* name;
        DWORD style;
        std::function<void(HWND)> act;
        Look look;
    };
    const Case cases[] = {
        {"raised", 0, [](HWND) {}, kRaised},
        {"pushed by BM_SETSTATE", 0, [](HWND b) { SendMessageA(b, BM_SETSTATE, 1, 0); }, kPressed},
        {"pushed and released", 0,
         [](HWND b) {
             SendMessageA(b, BM_SETSTATE, 1, 0);
             SendMessageA(b, BM_SETSTATE, 0, 0);
         },
         kRaised},
        {"space bar down", 0, [](HWND b) { Key(b, WM_KEYDOWN, VK_SPACE); }, kPressed},
        {"mouse down inside", 0, [](HWND b) { Down(b, 10, 10); }, kPressed},
        {"dragged outside", 0,
         [](HWND b) {
             Down(b, 10, 10);
             Move(b, -3, 10);
         },
         kRaised},
        {"dragged outside and back", 0,
         [](HWND b) {
             Down(b, 10, 10);
             Move(b, 300, 10);
             Move(b, 20, 12);
         },
         kPressed},
        {"released outside", 0,
         [](HWND b) {
             // Releasing outside ends the tracking, so the raised look must come from the finished
             // state and not just from CST_OUTSIDE, which the dragging case above it covers.
             Down(b, 10, 10);
             Move(b, 10, -1);
             Up(b, 10, -1);
         },
         kRaised},
        {"default", BS_DEFPUSHBUTTON, [](HWND) {}, kDefaultRaised},
        {"default pressed", BS_DEFPUSHBUTTON, [](HWND b) { SendMessageA(b, BM_SETSTATE, 1, 0); },
         Look{kBlack, kGray, kLight}},
        {"disabled", WS_DISABLED, [](HWND) {}, kRaised},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND b = Make("Knopf", c.style, IDOK, 110, 34);
        c.act(b);
        ExpectLook(b, c.look);  // no message pumped: each change paints at once
        // Some cases leave the mouse button held down. The capture is given back before the button
        // goes, so that the next case starts without it.
        ReleaseCapture();
        DestroyWindow(b);
    }
}

TEST_F(Vomex, PressingMovesNeitherPictureNorCaption)
{
    HWND b = Make("Knopf", 0, IDB_GRADIENT_40X20, 120, 30);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    const Capture raised(b);
    SendMessageA(b, BM_SETSTATE, 1, 0);
    const Capture pressed(b);
    // The compared area leaves out the 4 pixels of frame and bevel on each side, which do change.
    // Inside it a pressed button must match the raised one exactly, so picture and caption are not
    // shifted as they are on many other push buttons.
    EXPECT_EQ(pressed.Differences(raised, RECT{4, 4, 116, 26}), 0);
    EXPECT_EQ(pressed.At(block.pictureX + 7, 5 + 3), Gradient(7, 3));
}

TEST_F(Vomex, UnchangedStateDoesNotRepaint)
{
    HWND b = Make("Knopf", 0, IDOK);
    SendMessageA(b, BM_SETSTATE, 1, 0);
    HDC dc = GetDC(b);
    // The red pixel lies in the light band, which a change of the pushed state repaints. It
    // survives a second BM_SETSTATE with the same value and vanishes with the release, which tells
    // a skipped painting from one that drew the same thing again.
    SetPixel(dc, 50, 2, RGB(255, 0, 0));
    ReleaseDC(b, dc);
    SendMessageA(b, BM_SETSTATE, 1, 0);
    EXPECT_EQ(Capture(b).At(50, 2), RGB(255, 0, 0));
    SendMessageA(b, BM_SETSTATE, 0, 0);
    EXPECT_EQ(Capture(b).At(50, 2), kWhite);
}

// A state change paints only what it alters, over the image painted before;
// the button must then look as a painting of the whole button shows it.
TEST_F(Vomex, EachStateChangeShowsWhatAWholePaintingShows)
{
    struct Case {
        const char* name;
        DWORD style;
        std::function<void(HWND)> act;
    };
    const Case cases[] = {
        {"pushed", 0, [](HWND b) { SendMessageA(b, BM_SETSTATE, 1, 0); }},
        {"pushed and released", 0,
         [](HWND b) {
             SendMessageA(b, BM_SETSTATE, 1, 0);
             SendMessageA(b, BM_SETSTATE, 0, 0);
         }},
        {"dragged outside", 0,
         [](HWND b) {
             Down(b, 10, 10);
             Move(b, -3, 10);
         }},
        {"made the default", 0, [](HWND b) { SendMessageA(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, 0); }},
        {"no longer the default", BS_DEFPUSHBUTTON, [](HWND b) { SendMessageA(b, BM_SETSTYLE, 0, 0); }},
        {"disabled", 0, [](HWND b) { EnableWindow(b, FALSE); }},
        {"enabled again", WS_DISABLED, [](HWND b) { EnableWindow(b, TRUE); }},
        {"pushed while disabled", WS_DISABLED, [](HWND b) { SendMessageA(b, BM_SETSTATE, 1, 0); }},
        {"focused and pushed", 0,
         [](HWND b) {
             SetFocus(b);
             SendMessageA(b, BM_SETSTATE, 1, 0);
         }},
        {"focused and left", 0,
         [](HWND b) {
             SetFocus(b);
             SetFocus(GetParent(b));
         }},
    };
    // A roomy button; one whose picture reaches over the bevel; one whose
    // two caption lines reach over it; one whose caption is wider than the
    // button and covers frame and picture.
    struct Layout {
        // The 24-pixel height matters: the 20-pixel picture is drawn from row 2 to row 21 and so
        // lies over the bevel bands in rows 2, 3, 20 and 21. A partial painting of the bevel must
        // put such overlapping parts back in the right order.
        const char* caption;
        int width, height;
    };
    for (const Layout size : {Layout{"Knopf", 120, 34}, Layout{"Knopf", 120, 24}, Layout{"Zwei~Zeilen", 120, 24},
                              Layout{"Ein viel zu langer Knopftext", 60, 30}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(size.caption);
            SCOPED_TRACE(size.height);
            HWND b = Make(size.caption, c.style, IDB_GRADIENT_40X20, size.width, size.height);
            c.act(b);
            // Compares the button as it stands with a complete repaint of it; 0 differing pixels
            // means that the partial painting left nothing stale. Pumping messages before this
            // would let an ordinary repaint hide a mistake.
            EXPECT_EQ(testbed::DiffersFromRepaint(b), 0);  // no message pumped
            ReleaseCapture();
            // The focus goes back to the parent so that the next button does not start from the
            // state a focused case left behind.
            SetFocus(parent.hwnd());
            DestroyWindow(b);
        }
    }
}

TEST_F(Vomex, DisabledButtonGraysItsPictureButNotItsCaption)
{
    HWND enabled = Make("Aus", 0, IDB_BLACK_16X16, 80, 30);
    const probe::ButtonBlock block = probe::ReadBlock(enabled);
    // The picture's top row is (30 - 16) / 2 = 7. The layout was read while the button was enabled
    // and is used again after disabling, so the test also relies on disabling to leave it in
    // place.
    const int x0 = block.pictureX, y0 = 7;
    {
        const Capture c(enabled);
        EXPECT_EQ(c.Count(x0, y0, x0 + 16, y0 + 16, kBlack), 256);
    }
    EnableWindow(enabled, FALSE);
    EXPECT_EQ(probe::State(enabled) & CST_DISABLED, static_cast<UINT>(CST_DISABLED));
    const Capture c(enabled);
    // Every second pixel of the black picture stays black, the others are
    // light gray, checkered from the top-left of the client area.
    for (int y = y0; y < y0 + 16; ++y)
        for (int x = x0; x < x0 + 16; ++x)
            ASSERT_EQ(c.At(x, y), ((x + y) % 2 == 0) ? kLight : kBlack) << x << "," << y;
    const int tw = probe::TextWidth(block);
    EXPECT_GT(c.Count(block.textX, 4, block.textX + tw, 26, kBlack), 0);
    ExpectLook(enabled, kRaised);

    EnableWindow(enabled, TRUE);
    EXPECT_EQ(probe::State(enabled) & CST_DISABLED, 0u);
    EXPECT_EQ(Capture(enabled).Count(x0, y0, x0 + 16, y0 + 16, kBlack), 256);
}

// --------------------------------------------------------------- mouse

TEST_F(Vomex, MouseClickInsideSendsOneCommand)
{
    HWND b = Make("Klick", 0, 321);
    Down(b, 10, 10);
    EXPECT_EQ(GetFocus(), b);
    EXPECT_EQ(GetCapture(), b);
    // A mouse press sets CST_TRACKING and not CST_PUSHED, which belongs to the space bar and
    // BM_SETSTATE. The pressed look comes from tracking with the pointer inside, so code that asks
    // only for CST_PUSHED misses a mouse press.
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS | CST_TRACKING));
    EXPECT_EQ(Commands(), 0u);
    Move(b, 60, 20);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS | CST_TRACKING));
    Up(b, 60, 20);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS));
    const auto commands = Received(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    // The command has the usual shape: the identifier in the low word of wParam, BN_CLICKED in the
    // high word and the button's handle in lParam.
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(321, BN_CLICKED));
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(b));
    ExpectLook(b, kRaised);
}

// A disabled button takes no space bar, so a programmatic click does nothing
// either; enabled again, it clicks.
TEST_F(Vomex, DisabledButtonIgnoresBmClick)
{
    HWND b = Make("Aus", 0, 322);
    EnableWindow(b, FALSE);
    SendMessageA(b, BM_CLICK, 0, 0);
    EXPECT_EQ(Commands(), 0u);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_DISABLED));
    EnableWindow(b, TRUE);
    SendMessageA(b, BM_CLICK, 0, 0);
    EXPECT_EQ(Commands(), 1u);
}

TEST_F(Vomex, MouseDraggedOutAndReleasedOutsideSendsNothing)
{
    HWND b = Make("Klick", 0, 321);
    Down(b, 10, 10);
    const struct {
        // Positions for a button of 100 x 30. The inside is half open: (99, 29) is the last pixel
        // that counts, while x = 100 and y = 30 are already outside.
        int x, y;
        bool outside;
    } moves[] = {
        {-5, -5, true}, {50, 15, false}, {5, -1, true}, {99, 29, false}, {100, 10, true}, {10, 30, true},
        {-1, 10, true},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(std::to_string(m.x) + "," + std::to_string(m.y));
        Move(b, m.x, m.y);
        // CST_OUTSIDE follows the pointer in both directions, while CST_TRACKING stays set until
        // the release. That is why the drag can leave the button and come back without losing the
        // press.
        EXPECT_EQ((probe::State(b) & CST_OUTSIDE) != 0, m.outside);
        EXPECT_TRUE(probe::State(b) & CST_TRACKING);
    }
    Up(b, -1, 10);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS));
    EXPECT_EQ(Commands(), 0u);
    ExpectLook(b, kRaised);
}

TEST_F(Vomex, MouseOutsideOrWithoutDownDoesNothing)
{
    HWND b = Make("Klick", 0, 321);
    // A press outside the client area is ignored, with neither tracking nor capture nor focus. Row
    // 30 of the second press is the first one below the button.
    Down(b, -4, 10);   // a captured mouse left of the button
    Down(b, 10, 30);
    EXPECT_EQ(probe::State(b), 0u);
    EXPECT_NE(GetCapture(), b);
    // A release or a move with no press before it changes nothing, so a button released here after
    // being pressed elsewhere does not click.
    Up(b, 10, 10);
    Move(b, 10, 10);
    EXPECT_EQ(probe::State(b), 0u);
    EXPECT_EQ(Commands(), 0u);
}

TEST_F(Vomex, DoubleClickTracksLikeAButtonDown)
{
    HWND b = Make("Klick", 0, 321);
    Down(b, 10, 10);
    Up(b, 10, 10);
    // In a window that receives double clicks, Windows sends this message in place of the second
    // WM_LBUTTONDOWN. It has to begin a press of its own, or the second of two quick clicks would
    // be lost; hence the two commands.
    SendMessageA(b, WM_LBUTTONDBLCLK, MK_LBUTTON, probe::Point(10, 10));
    EXPECT_TRUE(probe::State(b) & CST_TRACKING);
    Up(b, 10, 10);
    EXPECT_EQ(Commands(), 2u);
}

// ------------------------------------------------------------ keyboard

TEST_F(Vomex, SpaceBarClick)
{
    HWND b = Make("Taste", 0, 322);
    SetFocus(b);
    // Taking the focus has already sent a notification to the parent, so the record is emptied
    // before the keys are tried.
    parent.Clear();
    Key(b, WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS | CST_PUSHED));
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), 1);  // not BST_PUSHED
    // The repeated key-down finds the button pushed and changes nothing. The click comes with the
    // key-up alone, so holding the bar down gives one command, not a series.
    Key(b, WM_KEYDOWN, VK_SPACE);                       // auto-repeat
    EXPECT_EQ(Commands(), 0u);
    Key(b, WM_KEYUP, VK_SPACE);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS));
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), 0);
    const auto commands = Received(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(322, BN_CLICKED));
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(b));

    // A key-up without a push before it does not click. Enter is left alone too: in a dialog it is
    // the dialog manager that turns it into a click on the default button.
    Key(b, WM_KEYUP, VK_SPACE);  // without a push
    Key(b, WM_KEYDOWN, VK_RETURN);
    Key(b, WM_KEYUP, VK_RETURN);
    Key(b, WM_KEYDOWN, 'A');
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS));
    EXPECT_EQ(Commands(), 1u);
}

TEST_F(Vomex, BmSetStateAndSpaceRelease)
{
    // A push by BM_SETSTATE is released into a click by the space bar.
    HWND b = Make("Taste", 0, 322);
    SendMessageA(b, BM_SETSTATE, 1, 0);
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), 1);
    // BM_SETSTATE and the space bar set the same CST_PUSHED bit, and the key-up asks only whether
    // it is set, not who set it.
    Key(b, WM_KEYUP, VK_SPACE);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), 0);
}

TEST_F(Vomex, MouseAndSpaceBarExcludeEachOther)
{
    HWND b = Make("Taste", 0, 323);
    // Tracking the mouse: the space bar cannot push.
    Down(b, 10, 10);
    // While the mouse is tracked the key-down is refused, so the key-up that follows finds no push
    // and does not click. The tracking goes on, and the mouse release still gives its single
    // command.
    Key(b, WM_KEYDOWN, VK_SPACE);
    EXPECT_EQ(probe::State(b) & CST_PUSHED, 0u);
    Key(b, WM_KEYUP, VK_SPACE);
    EXPECT_EQ(Commands(), 0u);
    EXPECT_TRUE(probe::State(b) & CST_TRACKING);
    Up(b, 10, 10);
    EXPECT_EQ(Commands(), 1u);

    // Pushed by the space bar: the mouse cannot start tracking.
    Key(b, WM_KEYDOWN, VK_SPACE);
    // The other way round, the press is refused while the space bar holds the button. Its release
    // therefore sends nothing and leaves CST_PUSHED alone, and the click waits for the key-up.
    Down(b, 10, 10);
    EXPECT_EQ(probe::State(b) & CST_TRACKING, 0u);
    EXPECT_NE(GetCapture(), b);
    Up(b, 10, 10);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(probe::State(b) & CST_PUSHED);
    Key(b, WM_KEYUP, VK_SPACE);
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS));
}

// --------------------------------------------------------------- focus

TEST_F(Vomex, FocusNotificationsAndMark)
{
    // The notification carries the whole 32-bit identifier, the command its low word.
    const int id = 0x10203;
    // The low word of 0x10203 is 0x0203, so the two messages to the parent carry different numbers
    // for the same button: the focus notification the whole value, the later command just 0x0203.
    HWND b = Make("Fokus", 0, id, 110, 30);
    HWND other = Make("Anderer", 0, 400, 110, 30);
    // The second button is moved below the first because Make puts both at the same place, where
    // one would cover the pixels that are sampled on the other.
    SetWindowPos(other, nullptr, 10, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetFocus(other);
    parent.Clear();
    const UINT notify = probe::FocusNotifyMessage();

    SetFocus(b);
    auto notes = Received(notify);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].wParam, 400u);
    // The notification's lParam has the focus message in its high word and the low word of the
    // button's handle in its low word. The loss is reported before the gain.
    EXPECT_EQ(notes[0].lParam, static_cast<LPARAM>((WM_KILLFOCUS << 16) | LOWORD(reinterpret_cast<UINT_PTR>(other))));
    EXPECT_EQ(notes[1].wParam, static_cast<WPARAM>(id));
    EXPECT_EQ(notes[1].lParam, static_cast<LPARAM>((WM_SETFOCUS << 16) | LOWORD(reinterpret_cast<UINT_PTR>(b))));
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS));
    EXPECT_EQ(probe::State(other), 0u);

    const probe::ButtonBlock block = probe::ReadBlock(b);
    // The mark lies 2 pixels outside the caption on each side. The 15 is half the button's height
    // of 30, and the caption height is halved before it is added, as in the painting.
    RECT mark{block.textX - 2, 15 - probe::TextHeight(block) / 2 - 2,
              block.textX + probe::TextWidth(block) + 2, 15 + probe::TextHeight(block) / 2 + 2};
    EXPECT_EQ(Capture(b).At(mark.left + 1, mark.top), kBlack);
    // Erasing the background draws the mark again.
    InvalidateRect(b, nullptr, TRUE);
    UpdateWindow(b);
    EXPECT_EQ(Capture(b).At(mark.left + 1, mark.top), kBlack);
    EXPECT_EQ(Capture(b).At(mark.right, mark.bottom - 1), kBlack);

    parent.Clear();
    SetFocus(other);
    notes = Received(notify);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].wParam, static_cast<WPARAM>(id));
    EXPECT_EQ(notes[0].lParam, static_cast<LPARAM>((WM_KILLFOCUS << 16) | LOWORD(reinterpret_cast<UINT_PTR>(b))));
    EXPECT_EQ(probe::State(b), 0u);
    const Capture c(b);
    // After the focus has gone, the top, bottom and right sides must be free of black. The ranges
    // reach one past right and bottom because the mark is drawn on those coordinates.
    EXPECT_EQ(c.Count(mark.left, mark.top, mark.right + 1, mark.top + 1, kBlack), 0);
    EXPECT_EQ(c.Count(mark.left, mark.bottom, mark.right + 1, mark.bottom + 1, kBlack), 0);
    EXPECT_EQ(c.Count(mark.right, mark.top, mark.right + 1, mark.bottom + 1, kBlack), 0);

    Down(b, 10, 10);
    Up(b, 10, 10);
    const auto commands = Received(WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(0x0203, BN_CLICKED));
}

// ---------------------------------------------------- button messages

TEST_F(Vomex, SetStyleTurnsTheDefaultFrameAtOnce)
{
    HWND b = Make("Standard", WS_TABSTOP, IDOK, 110, 30);
    // The style bits are saved because BM_SETSTYLE changes only CST_DEFAULT in the state word.
    // GWL_STYLE must read the same afterwards, so the state word is the place to ask whether a
    // button is the default one.
    const LONG style = GetWindowLongA(b, GWL_STYLE);
    EXPECT_EQ(SendMessageA(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);

    EXPECT_EQ(SendMessageA(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE), 0);
    EXPECT_EQ(Capture(b).At(0, 15), kBlack);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_DEFAULT));
    // 0x2010 is DLGC_BUTTON with DLGC_DEFPUSHBUTTON, and the 0x2020 further down is DLGC_BUTTON
    // with DLGC_UNDEFPUSHBUTTON. The dialog manager uses this answer to move the default frame, so
    // it must follow the state at once.
    EXPECT_EQ(SendMessageA(b, WM_GETDLGCODE, 0, 0), 0x2010);
    EXPECT_EQ(GetWindowLongA(b, GWL_STYLE), style);

    EXPECT_EQ(SendMessageA(b, BM_SETSTYLE, BS_PUSHBUTTON, TRUE), 0);
    EXPECT_EQ(Capture(b).At(0, 15), kWhite);
    EXPECT_EQ(SendMessageA(b, WM_GETDLGCODE, 0, 0), 0x2020);
    EXPECT_EQ(GetWindowLongA(b, GWL_STYLE), style);

    // Any other style is not the default one.
    SendMessageA(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    // BM_SETSTYLE compares the whole value, so the extra BS_LEFTTEXT bit makes the button lose the
    // default state. At creation only the low five bits are compared, and the same combination
    // does make a default button.
    SendMessageA(b, BM_SETSTYLE, BS_DEFPUSHBUTTON | BS_LEFTTEXT, TRUE);
    EXPECT_EQ(probe::State(b), 0u);
}

TEST_F(Vomex, ButtonMessagesAnswerAsDocumented)
{
    HWND b = Make("Knopf", 0, IDOK);
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), 0);
    // Any non-zero wParam pushes the button, and BM_GETSTATE then answers 1, not the value that
    // was passed.
    EXPECT_EQ(SendMessageA(b, BM_SETSTATE, 5, 0), 0);
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), 1);
    EXPECT_EQ(SendMessageA(b, BM_SETSTATE, 0, 0), 0);
    EXPECT_EQ(SendMessageA(b, BM_GETSTATE, 0, 0), 0);
    EXPECT_EQ(Commands(), 0u);  // BM_SETSTATE never clicks

    HWND viewer = Make("", VXS_PICTURE, IDB_GRADIENT_300X250, 100, 100);
    // A picture viewer asks for the arrow keys, since it scrolls with them. Without this answer a
    // dialog would use them to move the focus.
    EXPECT_EQ(SendMessageA(viewer, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
}

// -------------------------------------------------------- picture mode

class PictureMode : public Vomex {
protected:
    // The height of a horizontal bar enters the vertical range and the width of a vertical bar the
    // horizontal one. Both are read from the system because they depend on the user's settings.
    int cy = GetSystemMetrics(SM_CYHSCROLL);
    int cx = GetSystemMetrics(SM_CXVSCROLL);
    // The top offset comes from the button's block and not from the scroll bar, so it can also be
    // followed where there is no bar, as with automatic scrolling.
    static int Top(HWND b) { return probe::ReadBlock(b).pictureTop; }
    // Packs the scroll code into the low word and the thumb position into the high word, as a real
    // scroll bar message does. The position is therefore limited to 16 bits.
    static void Scroll(HWND b, UINT message, WORD code, WORD position = 0)
    {
        SendMessageA(b, message, MAKEWPARAM(code, position), 0);
    }
    // Returns the upper end of the bar's range. 0 means that this direction does not scroll.
    static int RangeMax(HWND b, int bar)
    {
        int lo = 0, hi = 0;
        GetScrollRange(b, bar, &lo, &hi);
        return hi;
    }
};

// A picture viewer has no click: BM_CLICK neither notifies nor takes the
// focus from where it is.
TEST_F(PictureMode, ClickMessageNeitherClicksNorTakesTheFocus)
{
    HWND other = Make("Weiter", 0, 323);
    HWND viewer = Make("", VXS_PICTURE, IDB_GRADIENT_300X250, 100, 100);
    SetFocus(other);
    parent.Clear();
    EXPECT_EQ(SendMessageA(viewer, BM_CLICK, 0, 0), 0);
    EXPECT_EQ(GetFocus(), other);
    EXPECT_EQ(Commands(), 0u);
    EXPECT_EQ(probe::State(viewer), 0u);
}

TEST_F(PictureMode, TallPictureStartsCentred)
{
    HWND b = Make("", VXS_PICTURE, IDB_GRADIENT_60X400, 100, 200);
    // 200 pixels do not fit; the first computation adds a scroll bar's height.
    const int v = 200 + cy;
    // The picture is 400 pixels high in a window of 200. With a bar 17 pixels thick the range
    // would be 200 + 17 = 217 and the starting position 217 / 2 = 108.
    EXPECT_EQ(RangeMax(b, SB_VERT), v);
    EXPECT_EQ(RangeMax(b, SB_HORZ), 0);
    EXPECT_EQ(GetScrollPos(b, SB_VERT), v / 2);
    EXPECT_EQ(Top(b), v / 2);
    EXPECT_TRUE(IsWindowEnabled(b));
    EXPECT_EQ(probe::State(b) & CST_DISABLED, 0u);

    // No frame: the picture fills the client area from minus the positions.
    UpdateWindow(b);
    const Capture c(b);
    EXPECT_EQ(c.At(0, 0), Gradient(0, v / 2));
    EXPECT_EQ(c.At(30, 100), Gradient(30, v / 2 + 100));
    EXPECT_EQ(c.At(70, 10), kLight);  // right of the 60 pixels of the picture

    SetFocus(b);
    Key(b, WM_KEYDOWN, VK_DOWN);
    // Whatever the key press has queued is handled before the position is read. One arrow key
    // moves the picture by 10 pixels.
    testbed::PumpMessages();
    EXPECT_EQ(Top(b), v / 2 + 10);
    EXPECT_EQ(GetScrollPos(b, SB_VERT), v / 2 + 10);
    UpdateWindow(b);
    EXPECT_EQ(Capture(b).At(5, 0), Gradient(5, v / 2 + 10));
    EXPECT_EQ(Capture(b).At(5, 150), Gradient(5, v / 2 + 160));
}

TEST_F(PictureMode, VerticalCodesAreClampedAtBothEnds)
{
    HWND b = Make("", VXS_PICTURE, IDB_GRADIENT_60X400, 100, 200);
    // Once the bar is there its thickness is added back to the client
    // height, so the limit of scrolling is the overflow itself.
    const int max = 400 - 200;
    // From a starting offset, one scroll code must lead to the offset in the last field. A line is
    // 10 pixels and a page 50, so 80 goes to 30 by a page, while 30 would go to -20 and stops at
    // 0. SB_THUMBPOSITION is ignored; dragging moves the picture through SB_THUMBTRACK.
    struct Case {
        int from;
        WORD code;
        WORD position;
        int to;
    };
    const Case cases[] = {
        {5, SB_LINEUP, 0, 0},          {30, SB_LINEUP, 0, 20},       {30, SB_PAGEUP, 0, 0},
        {80, SB_PAGEUP, 0, 30},        {max - 5, SB_LINEDOWN, 0, max}, {40, SB_LINEDOWN, 0, 50},
        {max - 20, SB_PAGEDOWN, 0, max}, {40, SB_PAGEDOWN, 0, 90},   {77, SB_TOP, 0, 0},
        {77, SB_BOTTOM, 0, max},       {77, SB_THUMBPOSITION, 12, 77}, {77, SB_THUMBTRACK, 12, 12},
        {77, SB_ENDSCROLL, 0, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " code " + std::to_string(c.code));
        // SB_THUMBTRACK serves to set the starting offset, because it moves straight to the
        // position given. The assertion behind it keeps a failed start from being read as a wrong
        // scroll step.
        Scroll(b, WM_VSCROLL, SB_THUMBTRACK, static_cast<WORD>(c.from));
        ASSERT_EQ(Top(b), c.from);
        Scroll(b, WM_VSCROLL, c.code, c.position);
        EXPECT_EQ(Top(b), c.to);
        EXPECT_EQ(GetScrollPos(b, SB_VERT), c.to);
    }
    UpdateWindow(b);
    // The last case leaves the offset at 77, so the top row on screen must be row 77 of the
    // picture.
    EXPECT_EQ(Capture(b).At(0, 0), Gradient(0, 77));
}

TEST_F(PictureMode, KeysScrollBothWays)
{
    HWND b = Make("", VXS_PICTURE, IDB_GRADIENT_300X250, 100, 100);
    // Both overflow; the ranges of the first computation.
    const int h = 200 + cx, v = 150 + cy;
    ASSERT_EQ(RangeMax(b, SB_HORZ), h);
    ASSERT_EQ(RangeMax(b, SB_VERT), v);
    EXPECT_EQ(GetScrollPos(b, SB_HORZ), h / 2);
    EXPECT_EQ(Top(b), v / 2);
    // With both bars present the client size plus both thicknesses is the
    // full size again, so the vertical limit stays v.
    struct Case {
        // Each key starts from position 50 both ways. Arrows move by 10 and the page keys by 50,
        // so VK_PRIOR gives 0 and VK_NEXT 100. Home and End act on the horizontal position, and on
        // the vertical one when Ctrl is held.
        WPARAM key;
        bool control;
        int hpos, vpos;
    };
    const Case cases[] = {
        {VK_LEFT, false, 40, 50},  {VK_RIGHT, false, 60, 50},  {VK_UP, false, 50, 40},
        {VK_DOWN, false, 50, 60},  {VK_PRIOR, false, 50, 0},   {VK_NEXT, false, 50, 100},
        {VK_HOME, false, 0, 50},   {VK_END, false, h, 50},     {VK_HOME, true, 50, 0},
        {VK_END, true, 50, v},     {VK_SPACE, false, 50, 50},  {'A', false, 50, 50},
        {VK_RETURN, false, 50, 50},
    };
    BYTE keys[256];
    GetKeyboardState(keys);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + (c.control ? " with Ctrl" : ""));
        Scroll(b, WM_HSCROLL, SB_THUMBTRACK, 50);
        Scroll(b, WM_VSCROLL, SB_THUMBTRACK, 50);
        BYTE now[256];
        std::memcpy(now, keys, sizeof now);
        // The key is sent and not typed, so Ctrl has to be placed in the thread's keyboard state,
        // where the high bit means down. The entry is also cleared for the other cases, so a Ctrl
        // key really held during the run does no harm.
        now[VK_CONTROL] = c.control ? 0x80 : 0;
        SetKeyboardState(now);
        Key(b, WM_KEYDOWN, c.key);
        // The saved state is put back right after the key, so that neither the pumped messages nor
        // the next case see the simulated Ctrl.
        SetKeyboardState(keys);
        testbed::PumpMessages();
        EXPECT_EQ(GetScrollPos(b, SB_HORZ), c.hpos);
        EXPECT_EQ(Top(b), c.vpos);
        // The space bar and Enter must not push a viewer, which would leave CST_PUSHED behind in a
        // control that has no click.
        EXPECT_EQ(probe::State(b) & CST_PUSHED, 0u);
    }
    Scroll(b, WM_HSCROLL, SB_THUMBTRACK, 33);
    Scroll(b, WM_VSCROLL, SB_THUMBTRACK, 44);
    UpdateWindow(b);
    EXPECT_EQ(Capture(b).At(0, 0), Gradient(33, 44));
    EXPECT_EQ(Capture(b).At(20, 10), Gradient(53, 54));
}

TEST_F(PictureMode, HorizontalCodesAreClampedAtBothEnds)
{
    HWND b = Make("", VXS_PICTURE, IDB_GRADIENT_300X250, 100, 100);
    // The limit is read back from the bar, since it contains the thickness of a scroll bar. The
    // case that starts at max - 49 goes one pixel too far with a page of 50 and must be held at
    // max.
    const int max = RangeMax(b, SB_HORZ);
    struct Case {
        int from;
        WORD code;
        int to;
    };
    const Case cases[] = {
        {5, SB_LINELEFT, 0},       {max - 3, SB_LINERIGHT, max}, {20, SB_PAGELEFT, 0},
        {max - 49, SB_PAGERIGHT, max}, {60, SB_LEFT, 0},      {60, SB_RIGHT, max},
        {60, SB_THUMBPOSITION, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " code " + std::to_string(c.code));
        Scroll(b, WM_HSCROLL, SB_THUMBTRACK, static_cast<WORD>(c.from));
        Scroll(b, WM_HSCROLL, c.code);
        EXPECT_EQ(GetScrollPos(b, SB_HORZ), c.to);
    }
}

TEST_F(PictureMode, PictureThatFitsDisablesTheControl)
{
    HWND b = Make("Bild", VXS_PICTURE, IDB_GRADIENT_40X20, 100, 100);
    // With nothing to scroll in either direction the viewer disables itself, so it cannot take the
    // focus by keyboard or mouse. A viewer without any picture, further down, does the same.
    EXPECT_FALSE(IsWindowEnabled(b));
    EXPECT_EQ(probe::State(b) & CST_DISABLED, static_cast<UINT>(CST_DISABLED));
    EXPECT_EQ(RangeMax(b, SB_HORZ), 0);
    EXPECT_EQ(RangeMax(b, SB_VERT), 0);
    // Never grayed, and neither frame nor caption.
    UpdateWindow(b);
    const Capture c(b);
    EXPECT_EQ(c.At(0, 0), Gradient(0, 0));
    // Two neighbouring pixels are checked because the pattern of a disabled push button covers
    // every second one; a grayed picture would fail at one of them.
    EXPECT_EQ(c.At(1, 0), Gradient(1, 0));
    EXPECT_EQ(c.At(39, 19), Gradient(39, 19));
    EXPECT_EQ(c.At(0, 50), kLight);
    EXPECT_EQ(c.At(99, 50), kLight);
    EXPECT_EQ(c.Count(40, 0, 100, 100, kBlack), 0);

    HWND none = Make("", VXS_PICTURE, ID_NO_PICTURE, 100, 100);
    EXPECT_FALSE(IsWindowEnabled(none));
}

// ------------------------------------------------------- new pictures

TEST_F(PictureMode, NewPictureResetsPositionAndRanges)
{
    HWND b = Make("", VXS_PICTURE, IDB_GRADIENT_60X400, 100, 200);
    ASSERT_GT(Top(b), 0);
    HBITMAP old = probe::ReadBlock(b).picture;
    // At 150 pixels the new picture fits into the 200 of the window, so offset, position and range
    // all return to 0 and the viewer is disabled. The next picture, with 250 pixels, overflows by
    // 50 and has to enable it again.
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(MakeBitmap(60, 150, RGB(0, 0, 255))), 0);
    EXPECT_FALSE(IsLive(old, OBJ_BITMAP));
    EXPECT_EQ(Top(b), 0);
    EXPECT_EQ(GetScrollPos(b, SB_VERT), 0);
    EXPECT_EQ(RangeMax(b, SB_VERT), 0);
    EXPECT_FALSE(IsWindowEnabled(b));
    UpdateWindow(b);
    EXPECT_EQ(Capture(b).At(0, 0), RGB(0, 0, 255));

    // A taller one again: ranges computed from scratch, centred.
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(MakeBitmap(60, 250, RGB(0, 255, 0))), 0);
    EXPECT_EQ(RangeMax(b, SB_VERT), 50 + cy);
    EXPECT_EQ(Top(b), (50 + cy) / 2);
    EXPECT_TRUE(IsWindowEnabled(b));
}

TEST_F(Vomex, NewPictureIsOwnedByTheButton)
{
    HWND b = Make("Neu", 0, IDB_GRADIENT_40X20);
    HBITMAP loaded = probe::ReadBlock(b).picture;
    HBITMAP red = MakeBitmap(12, 12, RGB(255, 0, 0));
    HPALETTE palette = MakePalette();
    EXPECT_EQ(SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(red), reinterpret_cast<LPARAM>(palette)), 0);
    // Replacing the picture deletes the one loaded from the resources, so a handle read from the
    // block earlier must not be used after VXM_SETBITMAP.
    EXPECT_FALSE(IsLive(loaded, OBJ_BITMAP));
    probe::ButtonBlock block = probe::ReadBlock(b);
    EXPECT_EQ(block.picture, red);
    EXPECT_EQ(block.palette, palette);
    UpdateWindow(b);
    // The block is read again after the painting, because the new picture dropped the layout and
    // pictureX has only now been worked out. The picture's top row is (30 - 12) / 2 = 9.
    block = probe::ReadBlock(b);
    EXPECT_EQ(Capture(b).At(block.pictureX + 3, 9 + 3), RGB(255, 0, 0));

    HBITMAP green = MakeBitmap(12, 12, RGB(0, 255, 0));
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(green), 0);
    EXPECT_FALSE(IsLive(red, OBJ_BITMAP));
    // Passing 0 as the palette does not mean keeping the old one: the palette is deleted with the
    // picture it came with, and the block holds null.
    EXPECT_FALSE(IsLive(palette, OBJ_PAL));
    EXPECT_EQ(probe::ReadBlock(b).palette, nullptr);

    DestroyWindow(b);
    EXPECT_FALSE(IsLive(green, OBJ_BITMAP));
}

TEST_F(Vomex, HandingOverTheHeldHandlesKeepsThemAlive)
{
    HWND b = Make("Gleich", 0, IDB_GRADIENT_40X20, 120, 30);
    HBITMAP picture = probe::ReadBlock(b).picture;
    HPALETTE palette = MakePalette();
    // Here the picture is the one the button already holds and only the palette is new. Deleting
    // the old picture without comparing the handles would destroy the one just handed over. The
    // second call repeats this with both handles the same.
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(picture), reinterpret_cast<LPARAM>(palette));
    EXPECT_TRUE(IsLive(picture, OBJ_BITMAP));
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(picture), reinterpret_cast<LPARAM>(palette));
    EXPECT_TRUE(IsLive(picture, OBJ_BITMAP));
    EXPECT_TRUE(IsLive(palette, OBJ_PAL));
    UpdateWindow(b);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    EXPECT_EQ(block.picture, picture);
    // The pixels are checked as well, since a live handle alone does not show that the picture is
    // still drawn. The 5 is the picture's top row, (30 - 20) / 2.
    EXPECT_EQ(Capture(b).At(block.pictureX + 5, 5 + 6), Gradient(5, 6));

    DestroyWindow(b);
    EXPECT_FALSE(IsLive(picture, OBJ_BITMAP));
    EXPECT_FALSE(IsLive(palette, OBJ_PAL));
}

TEST_F(Vomex, NullPictureLeavesTheCaptionAlone)
{
    // Spare width 60 without a picture.
    HWND b = Make("Nichts", 0, IDB_GRADIENT_40X20, 60 + CaptionWidthOf("Nichts") + 10, 30);
    HBITMAP loaded = probe::ReadBlock(b).picture;
    SendMessageA(b, VXM_SETBITMAP, 0, 0);
    EXPECT_FALSE(IsLive(loaded, OBJ_BITMAP));
    UpdateWindow(b);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    EXPECT_EQ(block.picture, nullptr);
    // With no picture the spare width of 60 gives 120 / 3 + 0 + 4 = 44.
    EXPECT_EQ(block.textX, 44);
    ExpectLook(b, kRaised);
}

TEST_F(Vomex, DestroyDeletesPictureAndPalette)
{
    HWND b = Make("Weg", 0, IDB_GRADIENT_40X20);
    HBITMAP picture = probe::ReadBlock(b).picture;
    HPALETTE palette = MakePalette();
    // Handing the button its own picture is a way to add a palette to it, so that destroying the
    // window has two objects to delete.
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(picture), reinterpret_cast<LPARAM>(palette));
    ASSERT_TRUE(IsLive(picture, OBJ_BITMAP));
    DestroyWindow(b);
    EXPECT_FALSE(IsLive(picture, OBJ_BITMAP));
    EXPECT_FALSE(IsLive(palette, OBJ_PAL));
}

// --------------------------------------------------- automatic scrolling

TEST_F(PictureMode, AutomaticScrollingTurnsAtBothEnds)
{
    HWND b = Make("", VXS_PICTURE | VXS_AUTOSCROLL, IDB_GRADIENT_60X110, 100, 100);
    // The timer runs; the steps below are driven by hand.
    EXPECT_TRUE(KillTimer(b, IDT_AUTOSCROLL));
    // No vertical scroll bar; the picture starts at the top.
    EXPECT_EQ(RangeMax(b, SB_VERT), 0);
    EXPECT_EQ(Top(b), 0);
    // The overflow is 110 - 100 = 10, and a scroll bar's height is added as in the other vertical
    // ranges, although no bar is shown.
    const int v = 10 + cy;

    // The offsets expected after each step. If v were 3 they would be 1, 2, 3, 3, 2, 1, 0, 0, 1:
    // the step that would leave the range only turns the direction, so each end appears twice.
    std::vector<int> expected;
    for (int p = 1; p <= v; ++p)
        expected.push_back(p);
    expected.push_back(v);  // the step past the bottom turns
    for (int p = v - 1; p >= 0; --p)
        expected.push_back(p);
    expected.push_back(0);  // the step past the top turns again
    expected.push_back(1);

    std::vector<int> seen;
    std::vector<bool> up;
    for (size_t i = 0; i < expected.size(); ++i) {
        // WM_TIMER is sent by hand with the timer's identifier, one pixel per message, so the run
        // does not depend on the clock.
        SendMessageA(b, WM_TIMER, IDT_AUTOSCROLL, 0);
        seen.push_back(Top(b));
        up.push_back((probe::State(b) & CST_SCROLLUP) != 0);
    }
    EXPECT_EQ(seen, expected);
    // The direction turns one step after an end is reached. Index v - 1 is the arrival at the
    // bottom, still going down, and index v is the turn. Index 2 * v is the arrival at the top,
    // still going up, and 2 * v + 1 turns down again.
    EXPECT_FALSE(up[v - 1]);
    EXPECT_TRUE(up[v]);
    EXPECT_TRUE(up[2 * v]);
    EXPECT_FALSE(up[2 * v + 1]);

    SendMessageA(b, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 7), 0);
    UpdateWindow(b);
    EXPECT_EQ(Capture(b).At(10, 0), Gradient(10, 7));
    EXPECT_EQ(Capture(b).At(10, 60), Gradient(10, 67));
}

TEST_F(PictureMode, TimerOnlyWithAutoScrollStyle)
{
    HWND plain = Make("", VXS_PICTURE, IDB_GRADIENT_60X110, 100, 100);
    // KillTimer fails when the window has no timer of that identifier, which makes it a test for
    // the timer's existence. The push button below shows that VXS_AUTOSCROLL starts the timer
    // without VXS_PICTURE as well.
    EXPECT_FALSE(KillTimer(plain, IDT_AUTOSCROLL));
    HWND button = Make("Lauf", VXS_AUTOSCROLL, IDB_GRADIENT_40X20, 100, 30);
    EXPECT_TRUE(KillTimer(button, IDT_AUTOSCROLL));
}

// --------------------------------------------------------------- palettes

TEST_F(Vomex, PalettePictureDrawsInItsColours)
{
    HWND b = Make("Farben", 0, IDB_PALETTE_32X32, 120, 40);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    ASSERT_NE(block.picture, nullptr);
    EXPECT_TRUE(IsLive(block.palette, OBJ_PAL));
    // Painting with the palette settles (no endless repainting).
    InvalidateRect(b, nullptr, TRUE);
    testbed::PumpMessages();
    const Capture c(b);
    const int y0 = 4;
    for (POINT p : {POINT{0, 0}, POINT{5, 9}, POINT{31, 31}, POINT{17, 2}}) {
        // The palette index grows along the diagonals: pixel (5, 9) has index 14 and the colour
        // RGB(14, 241, 128). The picture's top row is (40 - 32) / 2 = 4.
        const int i = (p.x + p.y) % 256;
        EXPECT_EQ(c.At(block.pictureX + p.x, y0 + p.y), RGB(i, 255 - i, 128)) << p.x << "," << p.y;
    }
    // The handle is copied from the block first, because the block can no longer be read from the
    // window once it is destroyed.
    HPALETTE palette = block.palette;
    DestroyWindow(b);
    EXPECT_FALSE(IsLive(palette, OBJ_PAL));
}

TEST_F(Vomex, PaletteMessages)
{
    HWND none = Make("Ohne", 0, IDB_GRADIENT_40X20);
    // A button without a palette answers 0 to both messages and has nothing to realise.
    EXPECT_EQ(SendMessageA(none, WM_QUERYNEWPALETTE, 0, 0), 0);
    EXPECT_EQ(SendMessageA(none, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(parent.hwnd()), 0), 0);

    HWND b = Make("Mit", 0, IDB_GRADIENT_40X20);
    SendMessageA(b, VXM_SETBITMAP, reinterpret_cast<WPARAM>(MakeBitmap(20, 20, RGB(40, 50, 60))),
                 reinterpret_cast<LPARAM>(MakePalette()));
    UpdateWindow(b);
    // A change made by the button itself is ignored; another window's makes
    // it realise its palette in the background and repaint.
    EXPECT_EQ(SendMessageA(b, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(b), 0), 0);
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(b, &update, FALSE));
    EXPECT_EQ(SendMessageA(b, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(parent.hwnd()), 0), 0);
    EXPECT_TRUE(GetUpdateRect(b, &update, FALSE));
    UpdateWindow(b);
    // Realising in the foreground answers 1 only when entries changed, and
    // then the button is repainted.
    // On the test bed's true-colour screen nothing in the system palette
    // changes, so the answer is 0 and nothing is repainted.
    EXPECT_EQ(SendMessageA(b, WM_QUERYNEWPALETTE, 0, 0), 0);
    EXPECT_FALSE(GetUpdateRect(b, &update, FALSE));
    testbed::PumpMessages();
}

// ------------------------------------------------------------ resources

TEST_F(Vomex, NoGdiObjectLeaksOverManyCycles)
{
    auto cycle = [this] {
        // One window of each kind that holds different objects: with a default frame, grayed, with
        // a palette, as a viewer, scrolling by itself, and with the shared control font.
        HWND buttons[] = {
            Make("OK,OKFELD", BS_DEFPUSHBUTTON, IDOK),
            Make("Aus", WS_DISABLED, IDB_BLACK_16X16),
            Make("Farben", 0, IDB_PALETTE_32X32),
            Make("", VXS_PICTURE, IDB_GRADIENT_300X250, 100, 100),
            Make("", VXS_PICTURE | VXS_AUTOSCROLL, IDB_GRADIENT_60X110, 100, 100),
            Make("Leer", VXS_CTLFONT, ID_NO_PICTURE),
        };
        for (HWND b : buttons) {
            SetFocus(b);
            SendMessageA(b, BM_SETSTATE, 1, 0);
            SendMessageA(b, BM_SETSTATE, 0, 0);
            SendMessageA(b, WM_TIMER, IDT_AUTOSCROLL, 0);
            SendMessageA(b, WM_VSCROLL, SB_LINEDOWN, 0);
            SendMessageA(b, WM_QUERYNEWPALETTE, 0, 0);
            SendMessageA(b, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(parent.hwnd()), 0);
            InvalidateRect(b, nullptr, TRUE);
            UpdateWindow(b);
        }
        // The bitmap and the palette made here are not deleted by the test, so the count at the
        // end also shows whether the button releases objects that were handed to it.
        SendMessageA(buttons[0], VXM_SETBITMAP, reinterpret_cast<WPARAM>(MakeBitmap(8, 8, RGB(1, 2, 3))),
                     reinterpret_cast<LPARAM>(MakePalette()));
        UpdateWindow(buttons[0]);
        SetFocus(parent.hwnd());
        for (HWND b : buttons)
            DestroyWindow(b);
        testbed::PumpMessages();
    };
    cycle();  // the first round loads what the system keeps
    const int before = testbed::LiveGdiObjects();
    for (int i = 0; i < 40; ++i)
        cycle();
    EXPECT_EQ(testbed::LiveGdiObjects(), before);
}

// ------------------------------------------------------- hidden, printed

TEST_F(Vomex, HiddenFocusedButtonDrawsNoMarkAndMeasuresNothing)
{
    HWND b = Make("Alt", 0, IDB_GRADIENT_40X20, 140, 30);
    ShowWindow(b, SW_HIDE);
    // The new caption drops the layout; while hidden it reports "$Datei".
    SendMessageA(b, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("&Datei"));
    SetFocus(b);
    ASSERT_EQ(GetFocus(), b);
    EXPECT_EQ(probe::State(b), static_cast<UINT>(CST_FOCUS));
    // Taking the focus while hidden sets CST_FOCUS but must not measure the caption: textX stays 0
    // until the button is shown and painted.
    EXPECT_EQ(probe::ReadBlock(b).textX, 0);

    ShowWindow(b, SW_SHOW);
    UpdateWindow(b);
    const probe::ButtonBlock block = probe::ReadBlock(b);
    // DrawTextA takes '&' as the mark of a mnemonic and does not count it as a character, here as
    // in the button, so the width is that of "Datei".
    EXPECT_EQ(probe::TextWidth(block), CaptionWidthOf("&Datei"));
    // The mark round the caption laid out when shown.
    const int th = probe::TextHeight(block);
    const Capture c(b);
    EXPECT_EQ(c.At(block.textX - 1, 15 - th / 2 - 2), kBlack);
    EXPECT_EQ(c.At(block.textX - 2, 15 - th / 2 - 1), kBlack);
}

TEST_F(Vomex, PrintingAHiddenButtonFixesNoLayout)
{
    // Windows about to be animated in are printed while still hidden.
    HWND b = Make("Alt", 0, IDB_GRADIENT_40X20, 140, 30);
    ShowWindow(b, SW_HIDE);
    SendMessageA(b, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("&Datei"));
    testbed::KnownDc print(140, 30);
    // WM_PRINT is sent without PRF_CHECKVISIBLE, so the hidden window is drawn all the same. The
    // painting may measure for its own use but must leave textX at 0, or a layout found while
    // hidden would remain after the button is shown.
    SendMessageA(b, WM_PRINT, reinterpret_cast<WPARAM>(print.dc()), PRF_ERASEBKGND | PRF_CLIENT);
    EXPECT_EQ(probe::ReadBlock(b).textX, 0);
    ShowWindow(b, SW_SHOW);
    UpdateWindow(b);
    EXPECT_EQ(probe::TextWidth(probe::ReadBlock(b)), CaptionWidthOf("&Datei"));
}

// WM_PRINT erases into the DC and asks for WM_PRINTCLIENT: the copy is the
// picture on screen, focus mark included.
void ExpectPrintedAsOnScreen(HWND b)
{
    const Capture screen(b);
    const int W = screen.width(), H = screen.height();
    const BITMAPINFO info = testbed::TopDown32(W, H);
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(target, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, target);
    SendMessageA(b, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_ERASEBKGND | PRF_CLIENT);
    // GDI may hold drawing calls back in a batch. The bits are read directly from memory below, so
    // the batch has to be flushed first.
    GdiFlush();
    const DWORD* pixels = static_cast<const DWORD*>(bits);
    int differ = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const DWORD p = pixels[y * W + x];
            // The bitmap stores a pixel as 0x00RRGGBB, while a COLORREF has red in the low byte.
            // Red is 0x00FF0000 here and must become 0x000000FF, so the bytes are taken apart and
            // put together again by RGB.
            differ += RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF) != screen.At(x, y);
        }
    EXPECT_EQ(differ, 0);
    // The bitmap is selected out before it is deleted, because DeleteObject does not delete a
    // bitmap that is still selected into a DC.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(target);
}

TEST_F(Vomex, PrintedCopyIsThePictureOnScreen)
{
    HWND b = Make("Druck", BS_DEFPUSHBUTTON, IDB_GRADIENT_40X20, 120, 34);
    SetFocus(b);
    ExpectPrintedAsOnScreen(b);
    SendMessageA(b, BM_SETSTATE, 1, 0);
    EnableWindow(b, FALSE);
    ExpectPrintedAsOnScreen(b);
    HWND viewer = Make("", VXS_PICTURE, IDB_GRADIENT_300X250, 100, 100);
    ExpectPrintedAsOnScreen(viewer);
}

// ------------------------------------------------------- destruction

testbed::DestroyProbe Destroyer;

// Stands in front of the test parent's own procedure and fires the probe when a click arrives,
// while the button is still inside its own message handling. The original procedure is kept in a
// window property, since a window procedure has no other link to the test.
LRESULT CALLBACK DestroyingParentProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC original = reinterpret_cast<WNDPROC>(GetPropA(w, "vomex.original"));
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED)
        Destroyer.Fire();
    // The command is passed on even after the button has gone, so the parent still records it and
    // the test can count the clicks.
    return CallWindowProcA(original, w, message, wParam, lParam);
}

TEST_F(Vomex, ParentMayDestroyTheButtonOnItsClick)
{
    HWND p = parent.hwnd();
    // The property must be set before the procedure is exchanged, because DestroyingParentProc
    // looks it up for each message, beginning with the first.
    SetPropA(p, "vomex.original", reinterpret_cast<HANDLE>(GetWindowLongPtrA(p, GWLP_WNDPROC)));
    SetWindowLongPtrA(p, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DestroyingParentProc));
    // Makes a button, arms the probe for it and clicks it in one of three ways: 0 is the space
    // bar, 1 the mouse and any other value BM_CLICK. Each way ends in a command that destroys the
    // button before the sent message returns.
    auto clickAway = [this](int how) {
        HWND b = Make("Weg", 0, IDB_GRADIENT_40X20);
        Destroyer.Arm(b, 8);
        if (how == 0) {
            SetFocus(b);
            Key(b, WM_KEYDOWN, VK_SPACE);
            Key(b, WM_KEYUP, VK_SPACE);
        } else if (how == 1) {
            Down(b, 10, 10);
            Up(b, 10, 10);
        } else {
            SendMessageA(b, BM_CLICK, 0, 0);
        }
        EXPECT_FALSE(IsWindow(b));
        // The block went with the button, once, and only after the click.
        static const char* const ways[] = {"space bar", "mouse", "BM_CLICK"};
        Destroyer.Check(ways[how]);
    };
    for (int how = 0; how < 3; ++how)
        clickAway(how);
    // The counts are taken after each way has run once, so that objects the system keeps from a
    // first use do not look like leaks.
    const int before = testbed::LiveGdiObjects();
    const int windows = testbed::LiveWindows();
    for (int i = 0; i < 30; ++i)
        clickAway(i % 3);
    EXPECT_EQ(testbed::LiveGdiObjects(), before);
    EXPECT_EQ(testbed::LiveWindows(), windows);
    // Three clicks in the first round and thirty in the second, with one command for each although
    // the button was destroyed in the middle.
    EXPECT_EQ(Commands(), 33u);
    // The old procedure goes back before the property is removed. In the other order, a message in
    // between would find no procedure to call.
    SetWindowLongPtrA(p, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(GetPropA(p, "vomex.original")));
    RemovePropA(p, "vomex.original");
}

// ------------------------------------------------ scrolling a push button

TEST_F(PictureMode, AutomaticScrollingLeavesAPushButtonInPlace)
{
    // A picture taller than the button: the steps run, but a push button
    // draws its picture at its layout place, so nothing moves.
    HWND b = Make("Lauf", VXS_AUTOSCROLL, IDB_GRADIENT_60X110, 140, 40);
    ASSERT_TRUE(KillTimer(b, IDT_AUTOSCROLL));
    UpdateWindow(b);
    const Capture before(b);
    for (int i = 0; i < 5; ++i)
        SendMessageA(b, WM_TIMER, IDT_AUTOSCROLL, 0);
    // The offset in the block does advance with the five steps, which shows that the timer
    // messages were handled and that the unchanged image below is not just the result of nothing
    // having run.
    EXPECT_EQ(Top(b), 5);
    UpdateWindow(b);
    const Capture after(b);
    EXPECT_EQ(after.Differences(before, RECT{0, 0, 140, 40}), 0);
    ExpectLook(b, kRaised);
}

// ----------------------------------------- paint routine, message sequences

TEST_F(Vomex, PaintingLeavesTheDcAsFound)
{
    struct Case {
        const char* name;
        DWORD style;
        int id;
        std::function<void(HWND)> act;
    };
    const Case cases[] = {
        {"default, focused", BS_DEFPUSHBUTTON, IDB_GRADIENT_40X20, [](HWND b) { SetFocus(b); }},
        {"pressed", 0, IDOK, [](HWND b) { SendMessageA(b, BM_SETSTATE, 1, 0); }},
        {"disabled", WS_DISABLED, IDB_BLACK_16X16, [](HWND) {}},
        {"palette picture", 0, IDB_PALETTE_32X32, [](HWND) {}},
        {"control font, no picture", VXS_CTLFONT, ID_NO_PICTURE, [](HWND) {}},
        {"picture mode", VXS_PICTURE, IDB_GRADIENT_300X250, [](HWND) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND b = Make("Knopf", c.style, c.id, 110, 40);
        c.act(b);
        // The DC belongs to the sender, which may go on drawing with it, so painting and erasing
        // must put back what they selected or set. The cases differ in font, palette, grayed
        // picture and focus mark, each of which takes its own path through the painting.
        EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(b, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); },
                            110, 40);
        EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(b, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0); }, 110, 40);
        SetFocus(parent.hwnd());
        DestroyWindow(b);
    }
}

TEST_F(Vomex, MessageSequencesOfTheClicks)
{
    HWND b = Make("Folge", 0, 324);
    HWND p = parent.hwnd();
    const UINT notify = probe::FocusNotifyMessage();
    const LPARAM self = reinterpret_cast<LPARAM>(b);
    const LPARAM gained = static_cast<LPARAM>((WM_SETFOCUS << 16) | LOWORD(reinterpret_cast<UINT_PTR>(b)));
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<testbed::Expected> expected;
    };
    // The order of the cases matters. The mouse case gives the button the focus, and the two
    // behind it expect no focus notification because it is already there. The keys of the first
    // case are sent directly and do not move the focus.
    const Case cases[] = {
        {"space bar",
         [&] {
             Key(b, WM_KEYDOWN, VK_SPACE);
             Key(b, WM_KEYUP, VK_SPACE);
         },
         {{b, WM_KEYDOWN, VK_SPACE, 1}, {b, WM_KEYUP, VK_SPACE, 1}, {p, WM_COMMAND, MAKEWPARAM(324, BN_CLICKED), self}}},
        {"mouse",
         [&] {
             // The capture is released before the command is sent, as the expected list shows. By
             // the time the parent hears of the click, the button's state is finished, so the
             // parent may destroy it there.
             Down(b, 10, 10);
             Up(b, 10, 10);
         },
         {{b, WM_LBUTTONDOWN, MK_LBUTTON, probe::Point(10, 10)},
          {p, notify, 324, gained, testbed::kOptional},
          {b, WM_LBUTTONUP, 0, probe::Point(10, 10)},
          {b, WM_CAPTURECHANGED, 0, 0},
          {p, WM_COMMAND, MAKEWPARAM(324, BN_CLICKED), self}}},
        {"BM_CLICK", [&] { SendMessageA(b, BM_CLICK, 0, 0); },
         {{b, BM_CLICK, 0, 0}, {p, WM_COMMAND, MAKEWPARAM(324, BN_CLICKED), self}}},
        {"dragged out", [&] {
             Down(b, 10, 10);
             Move(b, -5, 10);
             Up(b, -5, 10);
         },
         {{b, WM_LBUTTONDOWN, MK_LBUTTON, probe::Point(10, 10)},
          {b, WM_MOUSEMOVE, MK_LBUTTON, probe::Point(-5, 10)},
          {b, WM_LBUTTONUP, 0, probe::Point(-5, 10)},
          {b, WM_CAPTURECHANGED, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log for each case, so that one case's messages cannot match another's list. It is
        // limited to the messages named here, which leaves painting and cursor traffic out of the
        // comparison.
        testbed::MessageLog log;
        log.Watch(b, "button");
        log.Watch(p, "parent");
        log.Only({WM_KEYDOWN, WM_KEYUP, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE, WM_CAPTURECHANGED, BM_CLICK,
                  WM_COMMAND, notify});
        c.act();
        EXPECT_TRUE(log.Matches(c.expected));
    }
}

TEST_F(Vomex, FocusMovesWithNotificationsInOrder)
{
    HWND a = Make("Erster", 0, 401, 110, 30);
    HWND b = Make("Zweiter", 0, 402, 110, 30);
    SetWindowPos(b, nullptr, 10, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // The first button takes the focus before the log exists, so that only the move from one
    // button to the other is recorded.
    SetFocus(a);
    HWND p = parent.hwnd();
    const UINT notify = probe::FocusNotifyMessage();
    // Builds the lParam of a focus notification, the message in the high word and the low word of
    // the button's handle in the low word.
    auto where = [](UINT message, HWND w) {
        return static_cast<LPARAM>((message << 16) | LOWORD(reinterpret_cast<UINT_PTR>(w)));
    };
    testbed::MessageLog log;
    log.Watch(a, "first");
    log.Watch(b, "second");
    log.Watch(p, "parent");
    log.Only({WM_SETFOCUS, WM_KILLFOCUS, notify, WM_COMMAND});
    SetFocus(b);
    // The parent is told of the loss before the second button even receives WM_SETFOCUS, so each
    // notification is sent from within the handling of its focus message. The wParam of
    // WM_KILLFOCUS names the window gaining the focus, and that of WM_SETFOCUS the one losing it.
    EXPECT_TRUE(log.Matches({{a, WM_KILLFOCUS, reinterpret_cast<WPARAM>(b), 0},
                             {p, notify, 401, where(WM_KILLFOCUS, a)},
                             {b, WM_SETFOCUS, reinterpret_cast<WPARAM>(a), 0},
                             {p, notify, 402, where(WM_SETFOCUS, b)}}));
}

}  // namespace
