// The controls at the test bed's DPI (96, 144 or 192, from the bed that runs
// the program): pictures at whole multiples, pixel for pixel the library's
// own enlarged, and texts that stay where they belong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/colours.h"
#include "support/dialog.h"
#include "support/memorydc.h"
#include "support/testbed.h"

namespace {

using testbed::Capture;
using testbed::kBlack;
using testbed::kLight;

struct BedScale {
    int dpi;
    int factor;  // of the pictures
    int line;    // a 1-pixel line of 96 DPI
    int top;     // VOCHECK's picture top, 2 pixels at 96 DPI
    int bevel;   // VOMEX's bevel, 2 pixels at 96 DPI
};

constexpr BedScale kScales[] = {{96, 1, 1, 2, 2}, {144, 2, 2, 3, 3}, {192, 2, 2, 4, 4}};

int BedDpi()
{
    const char* v = std::getenv("VOMEX_BED_DPI");
    return v ? std::atoi(v) : 96;
}

int ScreenDpi()
{
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi;
}

const BedScale& Scale()
{
    for (const BedScale& s : kScales)
        if (s.dpi == ScreenDpi())
            return s;
    static const BedScale none{0, 0, 0, 0, 0};
    return none;
}

int Px(int length) { return MulDiv(length, ScreenDpi(), 96); }

HMODULE Library() { return GetModuleHandleA("vomex32.dll"); }

// The library's bitmap, its pixels and width.
struct Picture {
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
};

Picture LibraryPicture(int id, HMODULE module = Library())
{
    Picture p;
    HBITMAP b = LoadBitmapA(module, MAKEINTRESOURCEA(id));
    const SIZE s = testbed::BitmapSize(b);
    p.width = s.cx;
    p.height = s.cy;
    p.pixels = testbed::PixelsOf(b);
    DeleteObject(b);
    return p;
}

// Columns [x, x + width) of a picture's first rows.
Picture Columns(const Picture& p, int x, int width, int rows)
{
    Picture c;
    c.width = width;
    c.height = rows;
    for (int y = 0; y < rows; ++y)
        for (int i = 0; i < width; ++i)
            c.pixels.push_back(p.pixels[static_cast<size_t>(y * p.width + x + i)]);
    return c;
}

// Whether the capture shows the picture enlarged factor times at (x, y).
bool ShowsEnlarged(const Capture& c, int x, int y, const Picture& p, int factor)
{
    for (int j = 0; j < p.height * factor; ++j)
        for (int i = 0; i < p.width * factor; ++i)
            if (c.At(x + i, y + j) != p.pixels[static_cast<size_t>((j / factor) * p.width + i / factor)])
                return false;
    return true;
}

// Where the capture shows the enlarged picture; x = -1 when nowhere.
POINT FindEnlarged(const Capture& c, const Picture& p, int factor)
{
    for (int y = 0; y + p.height * factor <= c.height(); ++y)
        for (int x = 0; x + p.width * factor <= c.width(); ++x)
            if (ShowsEnlarged(c, x, y, p, factor))
                return POINT{x, y};
    return POINT{-1, -1};
}

// Bounding box of the pixels in r that differ from the background colour.
RECT InkBounds(const Capture& c, const RECT& r, COLORREF background)
{
    RECT box{r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (c.At(x, y) != background && c.At(x, y) != CLR_INVALID) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    if (box.left >= box.right)
        return RECT{0, 0, 0, 0};
    return box;
}

// Width and height of a text's black ink drawn in the font on white;
// with smoothed, the ink of every pixel that is not white.
SIZE ReferenceInk(HFONT font, const char* text, bool smoothed = false)
{
    testbed::MemoryDc m(400, 200, RGB(255, 255, 255));
    HGDIOBJ old = SelectObject(m.dc(), font ? font : GetStockObject(SYSTEM_FONT));
    SetBkMode(m.dc(), TRANSPARENT);
    TextOutA(m.dc(), 10, 10, text, static_cast<int>(std::strlen(text)));
    SelectObject(m.dc(), old);
    RECT box{400, 200, 0, 0};
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 400; ++x)
            if (smoothed ? m.Raw(x, y) != 0xFFFFFF : m.Raw(x, y) == 0) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return SIZE{box.right - box.left, box.bottom - box.top};
}

TEST(DpiBed, TheScreenHasTheBedsDpi)
{
    EXPECT_EQ(ScreenDpi(), BedDpi());
    EXPECT_NE(Scale().dpi, 0) << "no expectations for " << ScreenDpi() << " DPI";
}

class DpiPictures : public ::testing::Test {
protected:
    testbed::Parent parent{Px(500), Px(300)};
};

TEST_F(DpiPictures, CheckSetsAreTheLibrarysPicturesEnlarged)
{
    const BedScale& s = Scale();
    const struct { int base; DWORD style; } sets[] = {
        {0x7300, BS_AUTORADIOBUTTON}, {0x7500, BS_AUTORADIOBUTTON | 0x0200},
        {0x7700, BS_AUTORADIOBUTTON | 0x0400}, {0x7400, BS_AUTOCHECKBOX},
        {0x7800, BS_AUTOCHECKBOX | 0x0400}};
    for (const auto& set : sets) {
        for (int checked = 0; checked < 2; ++checked) {
            SCOPED_TRACE(testbed::Hex(static_cast<COLORREF>(set.base)) + (checked ? " checked" : ""));
            HWND c = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_CHECK, "Aus", set.style, 10, 10,
                                          Px(100), Px(24));
            SendMessageA(c, BM_SETCHECK, checked, 0);
            UpdateWindow(c);
            const Picture p = LibraryPicture(set.base + 2 * checked);
            ASSERT_EQ(p.width, 13);
            const Capture cap(c);
            EXPECT_TRUE(ShowsEnlarged(cap, 0, s.top, p, s.factor));
            DestroyWindow(c);
        }
    }
}

TEST_F(DpiPictures, ApplicationPicturesGrowUnlessSuppliedLarger)
{
    const BedScale& s = Scale();
    // The large picture fits a 40-pixel control once, but never twice.
    const struct { DWORD style; int id; int height; int factor; } cases[] = {
        {BS_AUTOCHECKBOX | 0x0200, 0x7600, Px(24), s.factor},  // 10 x 10: grows
        {BS_AUTORADIOBUTTON | 0x0600, 0x7900, 40, 1},          // 26 x 26: stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        HWND w = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_CHECK, "Eigen", c.style, 10, 10,
                                      Px(100), c.height);
        UpdateWindow(w);
        const Picture p = LibraryPicture(c.id, GetModuleHandleA(nullptr));
        ASSERT_GT(p.width, 0);
        const Capture cap(w);
        EXPECT_TRUE(ShowsEnlarged(cap, 0, s.top, p, c.factor));
        DestroyWindow(w);
    }
}

TEST_F(DpiPictures, DisabledPicturesStayCrisp)
{
    const BedScale& s = Scale();
    HWND c = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_CHECK, "Gesperrt",
                                  BS_AUTOCHECKBOX | WS_DISABLED, 10, 10, Px(100), Px(24));
    SendMessageA(c, BM_SETCHECK, 1, 0);
    UpdateWindow(c);
    const Capture cap(c);
    // Every picture pixel of 96 DPI is a square of one colour.
    int dark = 0;
    for (int y = 0; y < 13 * s.factor; y += s.factor)
        for (int x = 0; x < 13 * s.factor; x += s.factor) {
            const COLORREF first = cap.At(x, s.top + y);
            dark += first != kLight;
            for (int j = 0; j < s.factor; ++j)
                for (int i = 0; i < s.factor; ++i)
                    ASSERT_EQ(cap.At(x + i, s.top + y + j), first) << x << "," << y;
        }
    EXPECT_GT(dark, 10);
    DestroyWindow(c);
}

TEST_F(DpiPictures, ButtonStockPictureIsTheLibrarysEnlarged)
{
    const BedScale& s = Scale();
    // Identifier 1 (OK) takes the library's stock picture 1, 24 x 25: the
    // button leaves room for it inside outlines and bevel at 2x.
    HWND b = testbed::CreateChild(parent.hwnd(), VOMEX_CLASS_BUTTON, "OK", 0, 10, 10, Px(100),
                                  Px(48), IDOK);
    UpdateWindow(b);
    const Picture p = LibraryPicture(1);
    ASSERT_GT(p.width, 0);
    const Capture cap(b);
    const POINT at = FindEnlarged(cap, p, s.factor);
    EXPECT_GE(at.x, 0);
    // Centred vertically in the button.
    EXPECT_NEAR(at.y + p.height * s.factor / 2.0, Px(48) / 2.0, 1.0);
    DestroyWindow(b);
}

// Pixels of the rectangle (right and bottom excluded) without the colour.
int Wrong(const Capture& c, int left, int top, int right, int bottom, COLORREF colour)
{
    return (right - left) * (bottom - top) - c.Count(left, top, right, bottom, colour);
}

TEST(DpiButtons, PicturesStayInsideOutlinesAndBevel)
{
    const BedScale& s = Scale();
    // Room inside outlines and bevel above 96 DPI: for the enlarged picture
    // (the button with room), for the picture 1:1 only (the gallery's OK and
    // cancel buttons in its font), or not even for that (the flat button,
    // where the picture is clipped; at 96 DPI it covers the outlines too,
    // and its caption just fits).
    enum Room { kRoomy, kCramped, kTiny };
    testbed::DialogTemplate t("Knopf", 340, 60, testbed::DialogTemplate::kStyle, nullptr, "MS Sans Serif");
    t.Add(VOMEX_CLASS_BUTTON, "OK", IDOK, 4, 4, 60, 18, BS_DEFPUSHBUTTON | WS_TABSTOP);
    t.Add(VOMEX_CLASS_BUTTON, "Abbrechen", IDCANCEL, 70, 4, 62, 22, WS_TABSTOP);
    t.Add(VOMEX_CLASS_BUTTON, "\326ffnen", 984, 138, 4, 60, 18, WS_TABSTOP | WS_DISABLED);
    t.Add(VOMEX_CLASS_BUTTON, "Nein", 7, 206, 4, 60, 50, WS_TABSTOP);
    t.Add(VOMEX_CLASS_BUTTON, "Hilfe", 999, 272, 4, 60, 15, WS_TABSTOP);
    testbed::Dialog dialog(t);
    // The stock picture is the one of the control identifier.
    const struct { int id; COLORREF outer; bool disabled; Room room; } buttons[] = {
        {IDOK, kBlack, false, kCramped}, {IDCANCEL, testbed::kWhite, false, kCramped},
        {984, testbed::kWhite, true, kCramped}, {7, testbed::kWhite, false, kRoomy},
        {999, testbed::kWhite, false, kTiny}};
    const int l = s.line, b = s.bevel, a = 2 * l, d = a + b;
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.id);
        HWND w = dialog.Item(button.id);
        ASSERT_NE(w, nullptr);
        // The default frame follows the focus; keep it where the template put it.
        SendMessageA(w, BM_SETSTYLE, button.id == IDOK ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        UpdateWindow(w);
        RECT client;
        GetClientRect(w, &client);
        const int W = client.right, H = client.bottom;
        const Capture cap(w);
        const Picture p = LibraryPicture(button.id);
        ASSERT_GT(p.height, 0);
        const int roomW = W - 2 * d, roomH = H - 2 * d;
        if (s.dpi > 96) {
            // The sizes are as the cases say.
            const bool large = p.height * s.factor <= roomH && p.width * s.factor <= roomW;
            const bool small = p.height <= roomH && p.width <= roomW;
            EXPECT_EQ(large, button.room == kRoomy);
            EXPECT_EQ(small, button.room != kTiny);
        } else if (button.room == kTiny) {
            continue;
        }
        // The outlines, whole on all four sides.
        EXPECT_EQ(Wrong(cap, 0, 0, W, l, button.outer), 0);
        EXPECT_EQ(Wrong(cap, 0, H - l, W, H, button.outer), 0);
        EXPECT_EQ(Wrong(cap, 0, 0, l, H, button.outer), 0);
        EXPECT_EQ(Wrong(cap, W - l, 0, W, H, button.outer), 0);
        EXPECT_EQ(Wrong(cap, l, l, W - l, a, kBlack), 0);
        EXPECT_EQ(Wrong(cap, l, H - a, W - l, H - l, kBlack), 0);
        EXPECT_EQ(Wrong(cap, l, l, a, H - l, kBlack), 0);
        EXPECT_EQ(Wrong(cap, W - a, l, W - l, H - l, kBlack), 0);
        // The bevel, whole: at 96 DPI a picture taller than the interior
        // covers its inner rows, as it always did.
        if (s.dpi > 96 || button.room == kRoomy) {
            EXPECT_EQ(Wrong(cap, a, a, W - d, d, testbed::kWhite), 0) << "top";
            EXPECT_EQ(Wrong(cap, a, a, d, H - d, testbed::kWhite), 0) << "left";
            EXPECT_EQ(Wrong(cap, a + l, H - d, W - a, H - a, testbed::kGray), 0) << "bottom";
            EXPECT_EQ(Wrong(cap, W - d, a + l, W - a, H - a, testbed::kGray), 0) << "right";
        }
        // The picture, whole: enlarged where it fits inside, else 1:1.
        if (button.disabled || button.room == kTiny)
            continue;
        const int factor = button.room == kRoomy ? s.factor : 1;
        const POINT at = FindEnlarged(cap, p, factor);
        EXPECT_GE(at.x, d) << "picture not found at " << factor << "x";
        if (s.dpi > 96 || button.room == kRoomy) {
            EXPECT_GE(at.y, d);
        }
    }
}

// The gallery's main dialog in small: a gauge with caption and percentage,
// check boxes and a date control, laid out in dialog units.
class DpiTexts : public ::testing::Test {
protected:
    static constexpr WORD kGauge = 101, kCheck = 102, kButton = 103, kDate = 104;
    static testbed::DialogTemplate Template()
    {
        testbed::DialogTemplate t("DPI", 280, 210);
        t.Add(VOMEX_CLASS_GAUGE, "Kopieren", kGauge, 8, 8, 204, 40, GGS_PERCENT | GGS_TICK10);
        t.Add(VOMEX_CLASS_CHECK, "Bibliotheksschrift", kCheck, 8, 54, 90, 12,
              BS_AUTOCHECKBOX | WS_TABSTOP);
        t.Add(VOMEX_CLASS_BUTTON, "Abbrechen", kButton, 110, 52, 62, 18, WS_TABSTOP);
        t.Add(VOMEX_CLASS_DATE, "", kDate, 8, 76, 180, 120, WS_TABSTOP | WS_BORDER);
        return t;
    }
    testbed::Dialog dialog{Template()};
};

TEST_F(DpiTexts, GaugePercentageStaysInsideItsBar)
{
    HWND g = dialog.Item(kGauge);
    SendMessageA(g, GGM_SETRANGE, 100, 0);
    SendMessageA(g, GGM_SETPOS, 35, 0);
    RECT client;
    GetClientRect(g, &client);
    const Capture with(g);
    // The same gauge without its percentage shows where the bar is.
    SetWindowLongA(g, GWL_STYLE, GetWindowLongA(g, GWL_STYLE) & ~GGS_PERCENT);
    InvalidateRect(g, nullptr, TRUE);
    UpdateWindow(g);
    const Capture without(g);
    RECT ink{client.right, client.bottom, 0, 0};
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            if (with.At(x, y) != without.At(x, y)) {
                ink.left = std::min<LONG>(ink.left, x);
                ink.top = std::min<LONG>(ink.top, y);
                ink.right = std::max<LONG>(ink.right, x + 1);
                ink.bottom = std::max<LONG>(ink.bottom, y + 1);
            }
    ASSERT_LT(ink.left, ink.right) << "no percentage drawn";
    // The bar's outline: the first and last black rows of a column left of
    // the middle tick, where no slab edge or tick mark lies.
    const int column = client.right * 3 / 5;
    int top = -1, bottom = -1;
    for (int y = 0; y < client.bottom; ++y)
        if (without.At(column, y) == kBlack) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    ASSERT_GE(top, 0);
    EXPECT_GT(ink.top, top);
    EXPECT_LT(ink.bottom - 1, bottom);
    // And the whole text is there: at least as wide and tall as the font's
    // black ink (smoothed edges may add a pixel).
    const HFONT font = reinterpret_cast<HFONT>(GetWindowLongPtrA(g, GGWLP_FONT));
    const SIZE reference = ReferenceInk(font, "35 %");
    EXPECT_GE(ink.right - ink.left, reference.cx);
    EXPECT_LE(ink.right - ink.left, reference.cx + 2);
    EXPECT_GE(ink.bottom - ink.top, reference.cy);
}

TEST_F(DpiTexts, CaptionsAreNotClipped)
{
    // The dialog gives every control its font.
    const HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog.hwnd(), WM_GETFONT, 0, 0));
    const struct { WORD id; const char* text; } items[] = {
        {kCheck, "Bibliotheksschrift"}, {kButton, "Abbrechen"}, {kGauge, "Kopieren"}};
    for (const auto& item : items) {
        SCOPED_TRACE(item.text);
        HWND w = dialog.Item(item.id);
        RECT client;
        GetClientRect(w, &client);
        const SIZE reference = ReferenceInk(font, item.text);
        const Capture cap(w);
        // The caption's black ink, measured against the font's own drawing:
        // the gauge's above its bar, the check box's right of its picture,
        // the button's inside its frame and bevel.
        RECT in{Px(5), Px(5), client.right - Px(5), client.bottom - Px(5)};
        if (item.id == kGauge)
            in = RECT{Px(3), 0, client.right - Px(3), reference.cy * 3 / 2 + Px(4)};
        else if (item.id == kCheck)
            in = RECT{13 * Scale().factor + 1, 0, client.right, client.bottom};
        const RECT box = cap.Bounds(in, kBlack);
        EXPECT_GE(box.right - box.left, reference.cx);
        EXPECT_GE(box.bottom - box.top, reference.cy);
    }
}

TEST(DpiTabs, StripShowsTheTabSetEnlargedAndTabCaptionsFit)
{
    const BedScale& s = Scale();
    testbed::DialogTemplate t("Seiten", 200, 120);
    t.Add(VOMEX_CLASS_PAGES, "DPIEINS+DPIZWEI", 50, 4, 4, 190, 110, 0);
    testbed::Dialog dialog(t);
    HWND switcher = dialog.Item(50);
    ASSERT_NE(switcher, nullptr);
    UpdateWindow(switcher);
    const Capture cap(switcher);
    // The strip's left end: bitmap columns 11 to 14 (the right half of
    // piece 1, the first tab being current). The last three rows of the
    // bitmap are the top of the page frame, which the frame's sides cross.
    const Picture tabs = LibraryPicture(5004);
    ASSERT_EQ(tabs.width, 32);
    ASSERT_EQ(tabs.height, 29);
    EXPECT_TRUE(ShowsEnlarged(cap, 0, 0, Columns(tabs, 11, 4, 26), s.factor));
    // The separator between the tabs: piece 2, right of the current tab,
    // centred on the middle of the strip.
    RECT client;
    GetClientRect(switcher, &client);
    const int middle = MulDiv(client.right, 1, 2);
    EXPECT_TRUE(ShowsEnlarged(cap, middle - 4 * s.factor, 0, Columns(tabs, 16, 8, 29), s.factor));

    // The tab buttons show their whole captions, in the font of their own
    // block (CheckData: four pictures, then the font), smoothed or not.
    int tabsSeen = 0;
    for (HWND c = GetWindow(dialog.hwnd(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        char name[32] = {};
        GetClassNameA(c, name, sizeof name);
        if (std::strcmp(name, VOMEX_CLASS_CHECK) != 0 || !IsWindowVisible(c))
            continue;
        char text[32] = {};
        GetWindowTextA(c, text, sizeof text);
        SCOPED_TRACE(text);
        HLOCAL block = reinterpret_cast<HLOCAL>(GetWindowLongPtrA(c, 8));
        const auto* data = static_cast<const BYTE*>(LocalLock(block));
        ASSERT_NE(data, nullptr);
        HFONT font = nullptr;
        std::memcpy(&font, data + 4 * sizeof(HBITMAP), sizeof font);
        LocalUnlock(block);
        const SIZE reference = ReferenceInk(font, text, true);
        RECT r;
        GetClientRect(c, &r);
        const Capture tab(c);
        // Inside the focus mark, if any: a pixel in from the edges.
        const RECT box = InkBounds(tab, RECT{Px(3), Px(3), r.right - Px(3), r.bottom - Px(3)}, kLight);
        EXPECT_GE(box.bottom - box.top, reference.cy);
        EXPECT_GE(box.right - box.left, reference.cx);
        ++tabsSeen;
    }
    EXPECT_EQ(tabsSeen, 2);
}

TEST_F(DpiTexts, DateBoxesCoverNothingTheControlDraws)
{
    HWND d = dialog.Item(kDate);
    DATEREC date{2020, 22, 12};
    SendMessageA(d, GSHM_SETDATE, 0, reinterpret_cast<LPARAM>(&date));
    // The control's own drawing where its month and year boxes sit.
    std::vector<RECT> boxes;
    for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        if (!IsWindowVisible(c))
            continue;
        RECT r;
        GetWindowRect(c, &r);
        MapWindowPoints(nullptr, d, reinterpret_cast<POINT*>(&r), 2);
        boxes.push_back(r);
        ShowWindow(c, SW_HIDE);
    }
    ASSERT_EQ(boxes.size(), 2u);
    InvalidateRect(d, nullptr, TRUE);
    UpdateWindow(d);
    const Capture cap(d);
    for (const RECT& r : boxes) {
        const RECT ink = InkBounds(cap, r, kLight);
        EXPECT_EQ(ink.right - ink.left, 0) << "drawn under a box at " << ink.left << "," << ink.top;
    }
    // The weekday row and the header are there at all: ink below the boxes.
    RECT client;
    GetClientRect(d, &client);
    const RECT below = InkBounds(cap, RECT{0, boxes[0].bottom, client.right, client.bottom}, kLight);
    EXPECT_GT(below.right - below.left, client.right / 2);
}

}  // namespace
