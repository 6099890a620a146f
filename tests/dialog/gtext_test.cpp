// GTEXT windows in a plain parent: the pixels of each frame and line style,
// the group frame's break for its text, transparency towards the parent,
// the mouse passing through, field names and GDI objects.
#include <gtest/gtest.h>

#include <string>

#include "dialog/gtextpanel.h"
#include "support/dcstate.h"
#include "support/memorydc.h"
#include "support/testbed.h"

namespace {

using namespace gtextpanel;
using testbed::Capture;
using testbed::Hex;

// RegisterWindowMessage gives the same number for the same string throughout a session, so the
// test and the control agree on the message by its name alone.
UINT FieldNameMessage() { return RegisterWindowMessageA(BWMSTR_GETFIELDNAME); }

// A stock object, so nobody has to delete it. The items start out with this font, which is why the
// expected text sizes below are measured with it.
HFONT SystemFont() { return static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

// Coordinates count from the captured item's top left corner, so the last column of an item 60
// pixels wide is 59.
struct Pixel {
    int x, y;
    COLORREF colour;
};

// EXPECT_EQ goes on after a mismatch, so one run lists each wrong pixel of the item and not just
// the first.
void ExpectPixels(HWND window, std::initializer_list<Pixel> pixels, const char* what)
{
    // Taken once before the loop, so that the pixels compared all come from the same state of the
    // window.
    const Capture c(window);
    for (const Pixel& p : pixels)
        EXPECT_EQ(Hex(c.At(p.x, p.y)), Hex(p.colour)) << what << " at " << p.x << "," << p.y;
}

// GTS_RAISED keeps the geometry and swaps the two colours. In both cases the left line owns the
// bottom left corner, while the top right corner belongs to neither pair of lines.
TEST(Gtext, FrameSunkenAndRaised)
{
    Panel panel;
    // 60 by 30 pixels: the outline's far sides lie in column 59 and row 29, and the fill reaches
    // from (1,1) to (58,28).
    HWND sunken = panel.Text("", GTS_FRAME, 10, 10, 60, 30);
    HWND raised = panel.Text("", GTS_FRAME | GTS_RAISED, 100, 10, 60, 30);
    // Gray top and left, white bottom and right; the top right corner is
    // left to the parent; the interior is light gray up to the frame.
    ExpectPixels(sunken,
                 {{0, 0, kGray}, {58, 0, kGray}, {0, 28, kGray}, {0, 29, kGray}, {1, 29, kWhite},
                  {59, 29, kWhite}, {59, 1, kWhite}, {59, 0, kBlue}, {1, 1, kLight}, {58, 28, kLight},
                  {30, 15, kLight}},
                 "sunken");
    // The same points with gray and white exchanged; (0,29) is white here because it still belongs
    // to the left line.
    ExpectPixels(raised,
                 {{0, 0, kWhite}, {58, 0, kWhite}, {0, 29, kWhite}, {1, 29, kGray}, {59, 29, kGray},
                  {59, 1, kGray}, {59, 0, kBlue}, {58, 28, kLight}},
                 "raised");
}

// An item 3 pixels high or wide gets its second line directly beside the first, and the third row
// or column is left to the parent. A height of 3 puts the lines in rows 0 and 1, where the general
// rule would have used row 2.
TEST(Gtext, ThreePixelFramesAreGroovesAndRidges)
{
    Panel panel;
    HWND groove = panel.Text("", GTS_FRAME, 10, 10, 60, 3);
    HWND ridge = panel.Text("", GTS_FRAME | GTS_RAISED, 10, 20, 60, 3);
    HWND vertical = panel.Text("", GTS_FRAME, 100, 10, 3, 40);
    // Row 1 begins gray, as (0,1) is the foot of the left line; the white line starts one pixel
    // further in.
    ExpectPixels(groove,
                 {{0, 0, kGray}, {58, 0, kGray}, {59, 0, kBlue}, {0, 1, kGray}, {1, 1, kWhite},
                  {59, 1, kWhite}, {0, 2, kBlue}, {30, 2, kBlue}},
                 "groove");
    ExpectPixels(ridge,
                 {{0, 0, kWhite}, {58, 0, kWhite}, {0, 1, kWhite}, {1, 1, kGray}, {59, 1, kGray},
                  {30, 2, kBlue}},
                 "ridge");
    // The same groove turned: columns 0 and 1 carry the lines and column 2 stays blue. The open
    // top right corner is now (1,0).
    ExpectPixels(vertical,
                 {{0, 0, kGray}, {0, 38, kGray}, {0, 39, kGray}, {1, 39, kWhite}, {1, 1, kWhite},
                  {1, 0, kBlue}, {2, 20, kBlue}},
                 "vertical groove");
}

// A line runs to the item's last column or row without drawing it. At a width of 50 the end point
// is 49 and the last black pixel 48; at a height of 20 they are 19 and 18.
TEST(Gtext, TopAndLeftLines)
{
    Panel panel;
    HWND top = panel.Text("", GTS_TOPLINE, 10, 10, 50, 20);
    HWND left = panel.Text("", GTS_LEFTLINE, 100, 10, 50, 20);
    HWND both = panel.Text("", GTS_TOPLINE | GTS_LEFTLINE, 10, 50, 50, 20);
    // GTS_FRAME alone fills its interior with light gray, as FrameSunkenAndRaised checks. Adding a
    // line style draws no line but still costs the fill, so (25,10) shows the parent.
    HWND framed = panel.Text("", GTS_FRAME | GTS_TOPLINE, 100, 50, 50, 20);
    // The end point is not drawn; nothing else is filled.
    ExpectPixels(top, {{0, 0, kBlack}, {48, 0, kBlack}, {49, 0, kBlue}, {0, 1, kBlue}, {25, 10, kBlue}}, "top");
    ExpectPixels(left, {{0, 0, kBlack}, {0, 18, kBlack}, {0, 19, kBlue}, {1, 0, kBlue}}, "left");
    ExpectPixels(both, {{48, 0, kBlack}, {0, 1, kBlue}}, "the top line wins");
    // With a frame the line is left out, and so is the fill.
    ExpectPixels(framed, {{0, 0, kGray}, {48, 0, kGray}, {25, 10, kBlue}}, "the frame wins");
}

// The number of blue pixels tells the painting paths apart: none when the control filled its whole
// area, many when it painted the character cells only. Vertical centring moves a single-line text
// from the second path to the first.
TEST(Gtext, PlainTextFillsAndSingleLinePaintsOnlyItsCells)
{
    Panel panel;
    HWND plain = panel.Text("Zwei Worte", 0, 10, 10, 120, 60);
    HWND single = panel.Text("Zwei", GTS_SINGLELINE, 10, 100, 120, 60);
    HWND centred = panel.Text("Zwei", GTS_SINGLELINE | GTS_VCENTER, 150, 10, 120, 60);
    const SIZE ext = testbed::TextExtent(single, SystemFont(), "Zwei");
    {
        const Capture c(plain);
        // Not one pixel of the parent is left, and the black ones prove that the text was drawn on
        // top of the fill.
        EXPECT_EQ(c.Count(0, 0, 120, 60, kBlue), 0);
        EXPECT_GT(c.Count(0, 0, 120, 60, kBlack), 0);
        EXPECT_EQ(c.Bounds(RECT{0, 0, 120, 60}, kBlack).top >= 0, true);
    }
    {
        const Capture c(single);
        // The character cells on light gray; the parent below and beside them.
        EXPECT_EQ(Hex(c.At(0, 0)), Hex(kLight));
        // The cells cover columns 0 to cx - 1 and rows 0 to cy - 1, so this is their last pixel at
        // the bottom right.
        EXPECT_EQ(Hex(c.At(ext.cx - 1, ext.cy - 1)), Hex(kLight));
        EXPECT_EQ(Hex(c.At(ext.cx + 1, 0)), Hex(kBlue));
        EXPECT_EQ(Hex(c.At(0, ext.cy)), Hex(kBlue));
        // Right and bottom bounds are exclusive, so the area below the text has exactly this many
        // pixels, and all of them must be the parent's. For a text 16 high that is 120 * 44 =
        // 5280.
        EXPECT_EQ(c.Count(0, ext.cy, 120, 60, kBlue), 120 * (60 - ext.cy));
    }
    {
        const Capture c(centred);
        // Word-wrapped output: filled, the line in the vertical middle.
        EXPECT_EQ(c.Count(0, 0, 120, 60, kBlue), 0);
        // The ink must lie within the centred line. For a text 16 high that means a top of at
        // least (60 - 16) / 2 = 22 and a bottom of at most 38 + 1; the extra row allows for
        // rounding when the height is odd.
        const RECT ink = c.Bounds(RECT{0, 0, 120, 60}, kBlack);
        EXPECT_GE(ink.top, (60 - ext.cy) / 2);
        EXPECT_LE(ink.bottom, (60 + ext.cy) / 2 + 1);
    }
}

// A single-line text without GTS_VCENTER paints its cells and nothing around them, so the bounding
// box of light gray is the text's extent and its place shows the alignment.
TEST(Gtext, SingleLineAlignments)
{
    Panel panel;
    HWND left = panel.Text("Rand", GTS_SINGLELINE, 10, 10, 120, 30);
    HWND right = panel.Text("Rand", GTS_SINGLELINE | GTS_RIGHT, 10, 50, 120, 30);
    HWND centre = panel.Text("Rand", GTS_SINGLELINE | GTS_CENTER, 10, 90, 120, 30);
    const SIZE ext = testbed::TextExtent(left, SystemFont(), "Rand");
    // The light gray cells show where each line lies.
    EXPECT_EQ(Capture(left).Bounds(RECT{0, 0, 120, 30}, kLight).left, 0);
    // Bounds returns an exclusive right edge: cells in columns 0 to cx - 1 give cx.
    EXPECT_EQ(Capture(left).Bounds(RECT{0, 0, 120, 30}, kLight).right, ext.cx);
    EXPECT_EQ(Capture(right).Bounds(RECT{0, 0, 120, 30}, kLight).right, 120);
    // The line ends at the item's width, so a text 32 wide would start at 120 - 32 = 88.
    EXPECT_EQ(Capture(right).Bounds(RECT{0, 0, 120, 30}, kLight).left, 120 - ext.cx);
    const RECT c = Capture(centre).Bounds(RECT{0, 0, 120, 30}, kLight);
    // Halving an odd width loses a pixel. A text 33 wide gives 44 and 76 here, which are only 32
    // apart, so one of the two edges must be allowed to be off by one.
    EXPECT_NEAR(c.left, 60 - ext.cx / 2, 1);
    EXPECT_NEAR(c.right, 60 + ext.cx / 2, 1);
}

// The three items cover a caption with room on both sides, one with room only on its right, and
// one that is wider than its item.
TEST(Gtext, CaptionLinesStopShortOfTheTextAndTheBoxStandsBelow)
{
    Panel panel;
    HWND centre = panel.Text("Titel", GTS_SINGLELINE | GTS_CENTER | GTS_CAPTIONFRAME, 10, 10, 160, 60);
    HWND left = panel.Text("Titel", GTS_SINGLELINE | GTS_CAPTIONFRAME, 10, 80, 160, 60);
    HWND tight = panel.Text("Ein langer Titel", GTS_SINGLELINE | GTS_CENTER | GTS_CAPTIONFRAME, 180, 10, 40, 60);
    const SIZE ext = testbed::TextExtent(centre, SystemFont(), "Titel");
    // The caption lines run at half the text's height, so they meet the text in its middle.
    const int y = ext.cy / 2;
    // The text's place is read from the screen, so the gap checks hold however the centring
    // rounds. Only the first ext.cy rows are searched, which keeps the box below out of the
    // result.
    const RECT cells = Capture(centre).Bounds(RECT{0, 0, 160, ext.cy}, kLight);
    {
        const Capture c(centre);
        // Lines in the default black pen, two clear pixels each side of the text.
        EXPECT_EQ(Hex(c.At(1, y)), Hex(kBlack));
        EXPECT_EQ(Hex(c.At(0, y)), Hex(kBlue));
        // With cells from 62 up to 98, the left line's last pixel is 59 and columns 60 and 61 are
        // clear. On the other side 98 and 99 are clear and the right line starts at 100. The
        // offsets differ, 3 against 2, because cells.left is inside the cells and cells.right is
        // already outside.
        EXPECT_EQ(Hex(c.At(cells.left - 3, y)), Hex(kBlack));
        EXPECT_NE(Hex(c.At(cells.left - 2, y)), Hex(kBlack));
        EXPECT_NE(Hex(c.At(cells.right + 1, y)), Hex(kBlack));
        EXPECT_EQ(Hex(c.At(cells.right + 2, y)), Hex(kBlack));
        EXPECT_EQ(Hex(c.At(157, y)), Hex(kBlack));
        // The right line's end point is the width less 2, here 158, and is not drawn.
        EXPECT_EQ(Hex(c.At(158, y)), Hex(kBlue));
        // The sunken box below the text.
        EXPECT_EQ(Hex(c.At(0, ext.cy)), Hex(kGray));
        EXPECT_EQ(Hex(c.At(80, ext.cy)), Hex(kGray));
        EXPECT_EQ(Hex(c.At(80, 59)), Hex(kWhite));
        EXPECT_EQ(Hex(c.At(159, 40)), Hex(kWhite));
    }
    {
        const Capture c(left);
        // No room left of a left-aligned caption: only the right line.
        EXPECT_EQ(c.Count(0, y, ext.cx, y + 1, kBlack) <= ext.cx, true);
        // The text starts in column 0 and ends before ext.cx, so two clear columns put the line's
        // first pixel here.
        EXPECT_EQ(Hex(c.At(ext.cx + 2, y)), Hex(kBlack));
        EXPECT_EQ(Hex(c.At(ext.cx + 1, y)) == Hex(kBlack), false);
    }
    {
        // A caption wider than the item: no line crosses it.
        const Capture c(tight);
        // A glyph may blacken single pixels of this row, so one black pixel proves nothing. A
        // caption line would start at 1 and blacken all four, and only that is ruled out.
        EXPECT_EQ(Hex(c.At(1, y)) == Hex(kBlack) && Hex(c.At(2, y)) == Hex(kBlack) &&
                      Hex(c.At(3, y)) == Hex(kBlack) && Hex(c.At(4, y)) == Hex(kBlack),
                  false);
    }
}

// The frame is drawn twice, dark and then shifted by one pixel up and left in light. Both copies
// stop short of the text and go on after it.
TEST(Gtext, GroupFrameIsBrokenForItsText)
{
    Panel panel;
    HWND group = panel.Text("Gruppe", GTS_GROUP, 10, 10, 150, 80);
    const SIZE ext = testbed::TextExtent(group, SystemFont(), "Gruppe");
    // The frame's top side runs through the middle of the text's height, not along the item's
    // upper edge.
    const int m = ext.cy / 2;
    const int tw = static_cast<int>(ext.cx);
    const Capture c(group);
    // The text 7 pixels from the left edge, not filled around.
    const RECT cells = c.Bounds(RECT{0, 0, 150, 80}, kLight);
    EXPECT_EQ(cells.left, 7);
    EXPECT_EQ(cells.right, 7 + ext.cx);
    // Unlike GTS_FRAME, a group leaves its inside to the parent, so controls lying in it stay
    // visible.
    EXPECT_EQ(Hex(c.At(75, 40)), Hex(kBlue));
    // Dark line with the light one above and left of it.
    for (int x : {2, 3, 4, tw + 11, 100, 147})
        EXPECT_EQ(Hex(c.At(x, m)), Hex(kGray)) << x;
    // The dark line starts at 7 - 3 = 4 and ends at 7 + tw + 3, an end point that is not drawn.
    // For a text 40 wide the text covers 7 to 46, and the first dark pixel after it is 51.
    for (int x : {5, 6, tw + 7, tw + 10})
        EXPECT_NE(Hex(c.At(x, m)), Hex(kGray)) << x;
    EXPECT_EQ(Hex(c.At(3, m - 1)), Hex(kWhite));
    // For 150 by 80 pixels the dark copy has its sides in columns 1 and 149 and its bottom in row
    // 79; the light copy lies at 0, 148 and 78.
    EXPECT_EQ(Hex(c.At(1, 40)), Hex(kGray));
    EXPECT_EQ(Hex(c.At(0, 40)), Hex(kWhite));
    EXPECT_EQ(Hex(c.At(75, 79)), Hex(kGray));
    EXPECT_EQ(Hex(c.At(75, 78)), Hex(kWhite));
    EXPECT_EQ(Hex(c.At(149, 40)), Hex(kGray));
    EXPECT_EQ(Hex(c.At(148, 40)), Hex(kWhite));
}

// Right alignment keeps the same 7 pixel margin on the other side, 150 - 7 = 143. Without text the
// two ends of the frame meet and the top side has no break.
TEST(Gtext, GroupFrameAlignedRightAndWithoutText)
{
    Panel panel;
    HWND right = panel.Text("Rechts", GTS_GROUP | GTS_RIGHT, 10, 10, 150, 80);
    HWND closed = panel.Text("", GTS_GROUP, 170, 10, 100, 80);
    const SIZE ext = testbed::TextExtent(right, SystemFont(), "Rechts");
    const RECT cells = Capture(right).Bounds(RECT{0, 0, 150, 80}, kLight);
    EXPECT_EQ(cells.right, 143);
    EXPECT_EQ(cells.left, 143 - ext.cx);
    EXPECT_NE(Hex(Capture(right).At(143, ext.cy / 2)), Hex(kGray));
    // The gap ends 3 pixels after the text at 146, which is not drawn, so 147 is the first dark
    // column.
    EXPECT_EQ(Hex(Capture(right).At(147, ext.cy / 2)), Hex(kGray));
    // Closed: dark along row 1 (but where the light right side crosses it),
    // light along row 0.
    const Capture c(closed);
    // Columns 1 to 99 are 99 pixels; the light side in column 98 takes one of them.
    EXPECT_EQ(c.Count(1, 1, 100, 2, kGray), 98);
    EXPECT_EQ(Hex(c.At(98, 1)), Hex(kWhite));
    EXPECT_EQ(c.Count(0, 0, 99, 1, kWhite), 99);
}

// The new colour depends on the window's enabled state, so EnableWindow has to cause a repaint by
// itself, starting with the parent's background.
TEST(Gtext, DisabledTextTurnsShadowColourAndTheParentRepaints)
{
    Panel panel;
    HWND text = panel.Text("Aus", 0, 10, 10, 80, 30);
    EXPECT_GT(Capture(text).Count(0, 0, 80, 30, kBlack), 0);
    // Creating the item has already made the parent erase. The count restarts here so that only
    // what EnableWindow causes is seen.
    panel.erasings = 0;
    EnableWindow(text, FALSE);
    testbed::PumpMessages();
    EXPECT_GT(panel.erasings, 0);
    const Capture c(text);
    EXPECT_EQ(c.Count(0, 0, 80, 30, kBlack), 0);
    EXPECT_GT(c.Count(0, 0, 80, 30, GetSysColor(COLOR_BTNSHADOW)), 0);
}

// A single-line text paints only its own cells, so the tail of a longer old text can disappear
// only if the parent erases the area first.
TEST(Gtext, TextChangeShowsTheParentWhereTheOldTextWas)
{
    Panel panel;
    HWND text = panel.Text("Ein recht langer Text", GTS_SINGLELINE, 10, 10, 250, 30);
    const SIZE longer = testbed::TextExtent(text, SystemFont(), "Ein recht langer Text");
    const SIZE shorter = testbed::TextExtent(text, SystemFont(), "Kurz");
    // Proves that the old text really reached this far; otherwise the zero counts at the end could
    // pass without a repaint.
    EXPECT_EQ(Hex(Capture(text).At(longer.cx - 2, 1)), Hex(kLight));
    panel.erasings = 0;
    EXPECT_TRUE(SetWindowTextA(text, "Kurz"));
    testbed::PumpMessages();
    EXPECT_GT(panel.erasings, 0);
    const Capture c(text);
    EXPECT_EQ(Hex(c.At(shorter.cx - 1, 1)), Hex(kLight));
    EXPECT_EQ(c.Count(shorter.cx + 1, 0, 250, 30, kLight), 0);
    EXPECT_EQ(c.Count(shorter.cx + 1, 0, 250, 30, kBlack), 0);
}

// Where the parent's invalidation does not reach the control (a parent that
// clips its children, or the owner of a pop-up text), the control repaints
// its new text all the same.
TEST(Gtext, TextChangeRepaintsWhereTheParentDoesNotPassItsInvalidationOn)
{
    struct Case {
        const char* what;
        bool clipChildren;
        bool popup;
    };
    for (const Case& k : {Case{"parent clipping its children", true, false}, Case{"pop-up text", false, true}}) {
        Panel panel;
        if (k.clipChildren)
            SetWindowLongA(panel.hwnd(), GWL_STYLE, GetWindowLongA(panel.hwnd(), GWL_STYLE) | WS_CLIPCHILDREN);
        HWND text = k.popup ? CreateWindowExA(0, VOMEX_CLASS_TEXT, "A", WS_POPUP | WS_VISIBLE | GTS_SINGLELINE, 10,
                                              10, 250, 30, panel.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr)
                            : panel.Text("A", GTS_SINGLELINE, 10, 10, 250, 30);
        UpdateWindow(text);
        testbed::PumpMessages();
        const int oldWidth = testbed::TextExtent(text, SystemFont(), "A").cx;
        // The text cells are light gray, nothing else of the control is.
        EXPECT_EQ(Capture(text).Count(oldWidth + 1, 0, 250, 30, kLight), 0) << k.what;
        EXPECT_TRUE(SetWindowTextA(text, "A WWWW"));
        testbed::PumpMessages();
        EXPECT_GT(Capture(text).Count(oldWidth + 1, 0, 250, 30, kLight), 0) << k.what;
        if (k.popup)
            DestroyWindow(text);
    }
}

// The system's border round a control comes back when the parent paints
// over it.
TEST(Gtext, BorderComesBackAfterTheParentPaintsOverIt)
{
    Panel panel;
    HWND text = panel.Text("Rand", WS_BORDER, 10, 10, 80, 30);
    RECT outer;
    GetWindowRect(text, &outer);
    MapWindowPoints(nullptr, panel.hwnd(), reinterpret_cast<POINT*>(&outer), 2);
    const COLORREF border = Capture(panel.hwnd()).At(outer.left, outer.top + 10);
    ASSERT_NE(Hex(border), Hex(kBlue));
    InvalidateRect(panel.hwnd(), nullptr, TRUE);
    testbed::PumpMessages();
    EXPECT_EQ(Hex(Capture(panel.hwnd()).At(outer.left, outer.top + 10)), Hex(border));
}

// WM_PAINT paints the update region and nothing beside it, with or without
// a frame round the control, also after a repaint of the whole control for
// a new text.
TEST(Gtext, PaintingStaysInsideTheUpdateRegion)
{
    for (DWORD frame : {DWORD{0}, DWORD{WS_BORDER}}) {
        SCOPED_TRACE(frame ? "with a border" : "without a frame");
        Panel panel;
        HWND text = panel.Text("Alt", frame, 10, 10, 80, 30);
        SetWindowTextA(text, "Text");
        UpdateWindow(panel.hwnd());
        HDC dc = GetDC(text);
        SetPixel(dc, 5, 20, kBlue);
        SetPixel(dc, 60, 20, kBlue);
        ReleaseDC(text, dc);
        const RECT left{0, 0, 40, 30};
        InvalidateRect(text, &left, FALSE);
        UpdateWindow(text);
        const Capture c(text);
        EXPECT_EQ(Hex(c.At(5, 20)), Hex(kLight));
        EXPECT_EQ(Hex(c.At(60, 20)), Hex(kBlue));
        DestroyWindow(text);
    }
}

// HTTRANSPARENT makes the system look for the window below, so a group lying over other controls
// does not take their clicks. DLGC_STATIC tells the dialog manager that the item is no target for
// the keyboard.
TEST(Gtext, TransparentForTheMouseAndStaticForTheDialogManager)
{
    Panel panel;
    HWND group = panel.Text("Gruppe", GTS_GROUP, 10, 10, 200, 100);
    EXPECT_EQ(SendMessageA(group, WM_NCHITTEST, 0, MAKELPARAM(50, 50)), HTTRANSPARENT);
    EXPECT_EQ(SendMessageA(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
}

// The name is what follows a leading comma, with at most ten characters after it: ZEHNZEICHN has
// ten and is taken, ELFZEICHENX has eleven and is refused. A size of 5 returns three letters, two
// fewer than the size. A size of 1 still answers 1 with an empty name, while 0 answers 0.
TEST(Gtext, FieldNameFromACommaTextOfAtMostElevenCharacters)
{
    Panel panel;
    const UINT message = FieldNameMessage();
    struct Case {
        const char* text;
        WPARAM size;
        LRESULT result;
        const char* name;
    } cases[] = {
        {",KUNDE", 32, 1, "KUNDE"},
        {",ZEHNZEICHN", 32, 1, "ZEHNZEICHN"},
        {",ELFZEICHENX", 32, 0, ""},
        {"KUNDE", 32, 0, ""},
        {"Text,KUNDE", 32, 0, ""},
        {",KUNDE", 5, 1, "KUN"},
        {",KUNDE", 1, 1, ""},
        {",KUNDE", 0, 0, ""},
        {",", 32, 1, ""},
    };
    for (const Case& c : cases) {
        HWND t = panel.Text(c.text, 0, 10, 10, 80, 20);
        char buffer[32] = {};
        EXPECT_EQ(SendMessageA(t, message, c.size, reinterpret_cast<LPARAM>(buffer)), c.result) << c.text;
        EXPECT_STREQ(buffer, c.name) << c.text;
        // Without a buffer the answer is 0 even for a text that holds a valid name.
        EXPECT_EQ(SendMessageA(t, message, 32, 0), 0) << c.text;
        // Until the application sets a text, the control shows its creation text.
        char shown[32] = {};
        GetWindowTextA(t, shown, sizeof shown);
        EXPECT_STREQ(shown, c.text);
        // The name belongs to the creation text, so asking again after this change must give the
        // same answer, although the window text no longer starts with a comma.
        EXPECT_TRUE(SetWindowTextA(t, "Neu"));
        char after[32] = {};
        EXPECT_EQ(SendMessageA(t, message, c.size, reinterpret_cast<LPARAM>(after)), c.result) << c.text;
        EXPECT_STREQ(after, c.name) << c.text;
        DestroyWindow(t);
    }
}

// The field name's block sits in the window word after the font's; it is
// locked only while a message runs and goes with the window.
TEST(Gtext, FieldNameBlockIsHeldOnlyByTheWindow)
{
    Panel panel;
    const int fieldWord = static_cast<int>(sizeof(LONG_PTR));
    for (int i = 0; i < 50; ++i) {
        HWND t = panel.Text(",FELD", 0, 10, 10, 80, 20);
        HLOCAL block = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(t, fieldWord));
        ASSERT_TRUE(block);
        EXPECT_EQ(LocalSize(block), 6u);
        char buffer[16] = {};
        EXPECT_EQ(SendMessageA(t, FieldNameMessage(), sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 1);
        EXPECT_STREQ(buffer, "FELD");
        UpdateWindow(panel.hwnd());
        EXPECT_EQ(LocalFlags(block) & LMEM_LOCKCOUNT, 0u);
        DestroyWindow(t);
        ASSERT_EQ(LocalFlags(block), static_cast<UINT>(LMEM_INVALID_HANDLE));
    }
    // Without a field name there is no block.
    HWND plain = panel.Text("Text", 0, 10, 10, 80, 20);
    EXPECT_EQ(GetWindowLongPtrA(plain, fieldWord), 0);
    DestroyWindow(plain);
}

TEST(Gtext, FontFromSetFontUnlessControlFont)
{
    Panel panel;
    HWND own = panel.Text("A", 0, 10, 10, 80, 20);
    HWND library = panel.Text("A", GTS_CTLFONT, 10, 40, 80, 20);
    HFONT font = CreateFontA(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(GetWindowLongPtrA(own, GTWLP_FONT), reinterpret_cast<LONG_PTR>(SystemFont()));
    const LONG_PTR libraryFont = GetWindowLongPtrA(library, GTWLP_FONT);
    EXPECT_NE(libraryFont, 0);
    EXPECT_NE(libraryFont, reinterpret_cast<LONG_PTR>(SystemFont()));
    SendMessageA(own, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageA(library, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EXPECT_EQ(GetWindowLongPtrA(own, GTWLP_FONT), reinterpret_cast<LONG_PTR>(font));
    EXPECT_EQ(GetWindowLongPtrA(library, GTWLP_FONT), libraryFont);
    testbed::PumpMessages();
    // The new font paints: a taller text.
    const SIZE ext = testbed::TextExtent(own, font, "A");
    EXPECT_GE(Capture(own).Bounds(RECT{0, 0, 80, 20}, kBlack).bottom, 17);
    EXPECT_GT(ext.cy, 20);
    DestroyWindow(own);
    DestroyWindow(library);
    DeleteObject(font);
}

// The font word and the field-name block's word lie side by side; in the
// 64-bit DLL both are 8 bytes wide, and neither may reach into the other.
TEST(Gtext, FontAndFieldNameKeepTheirWordsWhole)
{
    Panel panel;
    HWND t = panel.Text(",KUNDE", 0, 10, 10, 80, 20);
    EXPECT_EQ(GetWindowLongPtrA(t, GTWLP_FONT), reinterpret_cast<LONG_PTR>(SystemFont()));
    HFONT font = CreateFontA(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    SendMessageA(t, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    EXPECT_EQ(GetWindowLongPtrA(t, GTWLP_FONT), reinterpret_cast<LONG_PTR>(font));
    char buffer[32] = {};
    EXPECT_EQ(SendMessageA(t, FieldNameMessage(), sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, "KUNDE");
    DestroyWindow(t);
    DeleteObject(font);
}

// The dialog manager looks for an ampersand in a control's text to find its mnemonic. While
// hidden, the control answers with a dollar sign in that place, so Alt+D finds nothing there.
TEST(Gtext, HiddenControlOffersNoMnemonic)
{
    Panel panel;
    HWND t = panel.Text("&Datei", 0, 10, 10, 80, 20);
    char text[16] = {};
    GetWindowTextA(t, text, sizeof text);
    EXPECT_STREQ(text, "&Datei");
    ShowWindow(t, SW_HIDE);
    GetWindowTextA(t, text, sizeof text);
    EXPECT_STREQ(text, "$Datei");
}

// The same painting goes once to the screen and once into a foreign device context, which must
// come back with the objects, colours and position it had before.
TEST(Gtext, PrintClientDrawsWhatTheScreenShowsAndLeavesTheContextAlone)
{
    Panel panel;
    HWND t = panel.Text("Gruppe", GTS_GROUP | GTS_CENTER, 10, 10, 120, 60);
    const Capture screen(t);
    // Blue like the panel, because the group leaves most of its area unpainted and the two
    // pictures could not match on another ground.
    testbed::MemoryDc canvas(120, 60, kBlue);
    HDC dc = canvas.dc();
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    // Values that no fresh context has, so a control that restored defaults instead of what it
    // found would be noticed.
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    SetTextAlign(dc, TA_BASELINE);
    SetTextAlign(dc, TA_TOP);
    MoveToEx(dc, 33, 44, nullptr);
    SendMessageA(t, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // GDI may hold drawing calls back in a batch; flushing completes them before the canvas pixels
    // are read.
    GdiFlush();
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
    EXPECT_EQ(GetTextAlign(dc), static_cast<UINT>(TA_TOP));
    POINT p{};
    GetCurrentPositionEx(dc, &p);
    EXPECT_EQ(p.x, 33);
    EXPECT_EQ(p.y, 44);
    // Counted and checked once, since a shifted picture could otherwise report thousands of the
    // 7200 pixels one by one.
    int differ = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x)
            if (canvas.At(x, y) != screen.At(x, y))
                ++differ;
    EXPECT_EQ(differ, 0);
}

TEST(Gtext, PaintingLeavesTheContextAsItFoundIt)
{
    Panel panel;
    // The styles lead through different painting branches: wrapped and single-line text, caption
    // lines, frame, single lines, group and the disabled colour.
    const DWORD styles[] = {0, GTS_SINGLELINE | GTS_RIGHT | GTS_CAPTIONFRAME, GTS_SINGLELINE | GTS_CENTER,
                            GTS_FRAME | GTS_RAISED, GTS_TOPLINE, GTS_LEFTLINE, GTS_GROUP | GTS_CENTER,
                            GTS_CAPTIONFRAME | WS_DISABLED};
    for (DWORD style : styles) {
        HWND t = panel.Text("Text", style, 10, 10, 60, 40);
        EXPECT_DC_UNCHANGED([&](HDC dc) { SendMessageA(t, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT); })
            << std::hex << style;
        DestroyWindow(t);
    }
}

// Round 0 runs each style once, so objects that are loaded at first use and then kept already
// belong to the base figure. The 30 rounds after it must not add to them.
TEST(Gtext, NoGdiObjectLeaksOverManyCycles)
{
    Panel panel;
    const DWORD styles[] = {0,
                            GTS_SINGLELINE,
                            GTS_SINGLELINE | GTS_CENTER | GTS_CAPTIONFRAME,
                            GTS_FRAME | GTS_RAISED,
                            GTS_TOPLINE,
                            GTS_LEFTLINE,
                            GTS_GROUP,
                            GTS_GROUP | GTS_RIGHT,
                            GTS_CAPTIONFRAME | GTS_RAISED};
    int before = 0;
    for (int round = 0; round < 31; ++round)
        for (DWORD style : styles) {
            // Style 0 stands first in the list, so this is true once, before the second round
            // creates its first window.
            if (round == 1 && style == 0)
                before = testbed::LiveGdiObjects();
            // The leading comma makes this a text with a field name, so creating and destroying
            // such a control is measured too.
            HWND t = panel.Text(",FELD", style, 10, 10, 120, 60);
            SetWindowTextA(t, "Neu");
            EnableWindow(t, FALSE);
            UpdateWindow(panel.hwnd());
            DestroyWindow(t);
        }
    testbed::PumpMessages();
    EXPECT_LE(testbed::LiveGdiObjects(), before);
}

}  // namespace
