// LoadBitmapPalette as applications call it: pictures of the library and of
// this program, with and without a palette of their own, names that are not
// there and resources that are no sound bitmap.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "res/palette_test.h"
#include "support/fixtures.h"
#include "support/testbed.h"

namespace {

using testbed::BitmapSize;
using testbed::PixelsOf;

HMODULE Library() { return GetModuleHandleA("vomex32.dll"); }
HMODULE Program() { return GetModuleHandleA(nullptr); }
// The number is packed into the pointer value itself, so it must never be read as a string.
LPCSTR Id(int id) { return MAKEINTRESOURCEA(id); }

// The colour formulas of make_test_bitmaps.py.
COLORREF Colour256(int i) { return RGB(i, (i * 37 + 11) % 256, 255 - i); }
// Red and green stay within a byte for 0 to 15, ending at 245 and 130; blue needs the remainder,
// as 15*53 = 795 gives 27.
COLORREF Colour16(int i) { return RGB(i * 16 + 5, 250 - i * 8, (i * 53) % 256); }

// The order matters, because the four-bit test picks the expected colour of a pixel by its index
// in this table.
const COLORREF kVga[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255), RGB(255, 255, 255),
};

// Values the out parameters hold before the call, to see that it writes them.
HBITMAP const kStaleBitmap = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(0x0BAD));
HPALETTE const kStalePalette = reinterpret_cast<HPALETTE>(static_cast<UINT_PTR>(0x0BAD));

// One call of the loader; deletes what it returned.
struct Loaded {
    Loaded(HMODULE module, LPCSTR name)
        : result(LoadBitmapPalette(module, name, &bitmap, &palette)) {}
    ~Loaded()
    {
        // Null and the stale marker are not objects this call created, so neither may be deleted.
        if (bitmap && bitmap != kStaleBitmap)
            DeleteObject(bitmap);
        if (palette && palette != kStalePalette)
            DeleteObject(palette);
    }
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;

    // Both handles must stay declared ahead of result. Members are initialised in declaration
    // order, and the loader runs in the initialiser of result; if result came first, these
    // defaults would overwrite the handles it had just returned.
    HBITMAP bitmap = kStaleBitmap;
    HPALETTE palette = kStalePalette;
    BOOL result;
};

std::vector<COLORREF> EntriesOf(HPALETTE palette)
{
    WORD count = 0;
    // For a palette GetObject delivers only the number of entries, as a WORD. If the call fails,
    // count stays 0 and the size checks of the tests report it.
    GetObjectA(palette, sizeof count, &count);
    std::vector<PALETTEENTRY> e(count);
    GetPaletteEntries(palette, 0, count, e.data());
    std::vector<COLORREF> colours;
    for (const PALETTEENTRY& p : e) {
        // This has to be a non-fatal check, since a fatal one can't be used in a function that
        // returns a value.
        EXPECT_EQ(p.peFlags, 0);
        colours.push_back(RGB(p.peRed, p.peGreen, p.peBlue));
    }
    return colours;
}

// The colour table of one of this program's bitmap resources, read directly.
std::vector<COLORREF> TableOf(int id)
{
    // The resource must exist and hold a 40-byte header with the colour table right behind it.
    // Locked resource data needs no release.
    HRSRC found = FindResourceA(Program(), Id(id), RT_BITMAP);
    const auto* info = static_cast<const BITMAPINFO*>(LockResource(LoadResource(Program(), found)));
    // A zero count stands for the full table, which is 256 entries only for eight-bit pictures, so
    // this helper serves those alone.
    const DWORD used = info->bmiHeader.biClrUsed ? info->bmiHeader.biClrUsed : 256;
    std::vector<COLORREF> colours;
    for (DWORD i = 0; i < used; ++i) {
        const RGBQUAD& q = info->bmiColors[i];
        // RGBQUAD stores blue first, so the parts are picked by name.
        colours.push_back(RGB(q.rgbRed, q.rgbGreen, q.rgbBlue));
    }
    return colours;
}


TEST(LoadBitmapPalette, FourBitPicturesComeWithoutPalette)
{
    {
        Loaded tick(Library(), Id(1));
        // A missing palette is still success: the result is 1, and the stale palette handle has to
        // be replaced by null.
        EXPECT_EQ(tick.result, 1);
        ASSERT_NE(tick.bitmap, nullptr);
        EXPECT_EQ(BitmapSize(tick.bitmap).cx, 24);
        EXPECT_EQ(BitmapSize(tick.bitmap).cy, 25);
        EXPECT_EQ(tick.palette, nullptr);
    }
    Loaded own(Program(), Id(IDB_PLAIN4));
    EXPECT_EQ(own.result, 1);
    ASSERT_NE(own.bitmap, nullptr);
    EXPECT_EQ(own.palette, nullptr);
    // The size must be right before the pixels are read, as the loop goes up to index 59.
    ASSERT_EQ(BitmapSize(own.bitmap).cx, 10);
    ASSERT_EQ(BitmapSize(own.bitmap).cy, 6);
    const std::vector<COLORREF> px = PixelsOf(own.bitmap);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(px[y * 10 + x], kVga[(x + y) % 16]) << x << "," << y;
}

TEST(LoadBitmapPalette, EightBitPictureBringsThePaletteOfItsColourTable)
{
    for (LPCSTR name : {Id(IDB_PAL8), static_cast<LPCSTR>("PAL8NAME")}) {
        SCOPED_TRACE(IS_INTRESOURCE(name) ? "by number" : "by name");
        Loaded p(Program(), name);
        EXPECT_EQ(p.result, 1);
        ASSERT_NE(p.bitmap, nullptr);
        ASSERT_NE(p.palette, nullptr);
        EXPECT_EQ(GetObjectType(p.palette), static_cast<DWORD>(OBJ_PAL));

        const std::vector<COLORREF> entries = EntriesOf(p.palette);
        ASSERT_EQ(entries.size(), 256u);
        // The entries are compared with the raw table first and then with the formula, so a
        // swapped red and blue or a shifted table would show up.
        EXPECT_EQ(entries, TableOf(IDB_PAL8));
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(entries[i], Colour256(i)) << "entry " << i;

        // Rows start behind all 256 entries.
        ASSERT_EQ(BitmapSize(p.bitmap).cx, 16);
        ASSERT_EQ(BitmapSize(p.bitmap).cy, 16);
        // Pixel i uses entry i, row by row from the top. Pixel 17, at 1,1, must be RGB(17, 128,
        // 238), since 17*37 + 11 = 640 leaves 128. Rows read from a wrong offset would shift all
        // of this.
        const std::vector<COLORREF> px = PixelsOf(p.bitmap, p.palette);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(px[i], Colour256(i)) << "pixel " << i % 16 << "," << i / 16;
    }
}

// Run-length coded rows with their image size keep the palette path.
TEST(LoadBitmapPalette, RunLengthCodedEightBitPictureBringsItsPaletteToo)
{
    Loaded p(Program(), Id(IDB_RLE8));
    EXPECT_EQ(p.result, 1);
    ASSERT_NE(p.bitmap, nullptr);
    ASSERT_NE(p.palette, nullptr);
    const std::vector<COLORREF> entries = EntriesOf(p.palette);
    ASSERT_EQ(entries.size(), 256u);
    EXPECT_EQ(entries[0], RGB(0, 11, 255));
    // Worked out from the formula: 10*37 + 11 = 381 leaves 125, and 255 - 10 = 245.
    EXPECT_EQ(entries[10], RGB(10, 125, 245));
    EXPECT_EQ(entries[255], RGB(255, 230, 0));
    ASSERT_EQ(BitmapSize(p.bitmap).cx, 8);
    ASSERT_EQ(BitmapSize(p.bitmap).cy, 4);
    const std::vector<COLORREF> px = PixelsOf(p.bitmap, p.palette);
    // Each row has five pixels of one index and three of another; row 2 uses 12 and then 202.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(px[y * 8 + x], Colour256(x < 5 ? 10 + y : 200 + y)) << x << "," << y;
}

// Sixteen entries (biClrUsed 16): the palette has those sixteen, and the
// rows start right behind them.
TEST(LoadBitmapPalette, ShortColourTableGivesAPaletteOfItsEntries)
{
    Loaded p(Program(), Id(IDB_PAL8_16));
    EXPECT_EQ(p.result, 1);
    ASSERT_NE(p.bitmap, nullptr);
    ASSERT_NE(p.palette, nullptr);
    const std::vector<COLORREF> entries = EntriesOf(p.palette);
    // The palette must follow the header's count; filling it up to 256 would take row bytes for
    // colours.
    ASSERT_EQ(entries.size(), 16u);
    EXPECT_EQ(entries, TableOf(IDB_PAL8_16));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(entries[i], Colour16(i)) << "entry " << i;

    ASSERT_EQ(BitmapSize(p.bitmap).cx, 12);
    ASSERT_EQ(BitmapSize(p.bitmap).cy, 10);
    const std::vector<COLORREF> px = PixelsOf(p.bitmap, p.palette);
    // Each row starts two colours further than the one above: the pixel at 3,9 has index (3 + 18)
    // % 16 = 5.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(px[y * 12 + x], Colour16((x + 2 * y) % 16)) << x << "," << y;
}

TEST(LoadBitmapPalette, MissingNameWritesNullToBoth)
{
    const struct {
        HMODULE module;
        LPCSTR name;
    } cases[] = {
        {Program(), Id(4242)},
        {Program(), "NOSUCHBITMAP"},
        {Library(), Id(4242)},
        {Library(), Id(IDB_PAL8)},  // this program's, not the library's
    };
    for (const auto& c : cases) {
        Loaded p(c.module, c.name);
        // The stale handles set by Loaded show that failure writes null instead of leaving the out
        // parameters alone.
        EXPECT_EQ(p.result, 0);
        EXPECT_EQ(p.bitmap, nullptr);
        EXPECT_EQ(p.palette, nullptr);
    }
}

// A resource that is shorter than its header, colour table or rows say, or
// no bitmap at all, loads nothing; neither this loader nor the system's
// reads behind it.
TEST(LoadBitmapPalette, MalformedResourcesLoadNothing)
{
    const testbed::GdiObjectCount objects;
    for (int id : {IDB_SHORT8, IDB_HEADER8, IDB_TABLE8, IDB_ROWS16, IDB_HUGE8, IDB_TALL4,
                   IDB_USED300, IDB_NEGWIDTH, IDB_MINHEIGHT, IDB_BIGHEADER, IDB_TINY}) {
        SCOPED_TRACE(id);
        // The resource has to be found first; otherwise the nulls below would only prove that the
        // name is missing.
        ASSERT_NE(FindResourceA(Program(), Id(id), RT_BITMAP), nullptr);
        Loaded p(Program(), Id(id));
        EXPECT_EQ(p.result, 0);
        EXPECT_EQ(p.bitmap, nullptr);
        EXPECT_EQ(p.palette, nullptr);
    }
    // Loaded releases its handles at the end of each round, so a remaining object would be one the
    // loader created and dropped on a failure path.
    EXPECT_EQ(objects.Added(), 0);
}

TEST(LoadBitmapPalette, LeavesNoGdiObjectBehind)
{
    { Loaded warm(Program(), Id(IDB_PAL8)); }  // the system's first use of the screen context
    const testbed::GdiObjectCount objects;
    // Each round covers success with a full, a short and no palette, then a missing and a
    // malformed resource. Ten rounds make a small loss per call add up.
    for (int round = 0; round < 10; ++round) {
        Loaded eight(Program(), Id(IDB_PAL8));
        Loaded sixteen(Program(), Id(IDB_PAL8_16));
        Loaded four(Library(), Id(1));
        Loaded missing(Program(), Id(4242));
        Loaded broken(Program(), Id(IDB_ROWS16));
    }
    EXPECT_EQ(objects.Added(), 0);
}

// Objects that the caller gives no address for are not left behind.
TEST(LoadBitmapPalette, NullOutAddresses)
{
    { Loaded warm(Program(), Id(IDB_PAL8)); }  // the system's first use of the screen context
    const testbed::GdiObjectCount objects;
    // Both addresses may be null. The call still reports success, and the objects it made must be
    // gone when it returns.
    EXPECT_EQ(LoadBitmapPalette(Program(), Id(IDB_PAL8), nullptr, nullptr), 1);
    EXPECT_EQ(objects.Added(), 0);

    HBITMAP bitmap = nullptr;
    // Leaving out one address doesn't affect the other object, which is returned as usual and is
    // the caller's to delete.
    EXPECT_EQ(LoadBitmapPalette(Program(), Id(IDB_PAL8), &bitmap, nullptr), 1);
    ASSERT_NE(bitmap, nullptr);
    DeleteObject(bitmap);
    EXPECT_EQ(objects.Added(), 0);

    HPALETTE palette = nullptr;
    EXPECT_EQ(LoadBitmapPalette(Program(), Id(IDB_PAL8), nullptr, &palette), 1);
    ASSERT_NE(palette, nullptr);
    DeleteObject(palette);
    EXPECT_EQ(objects.Added(), 0);

    // The failure path must not write its nulls through missing addresses either.
    EXPECT_EQ(LoadBitmapPalette(Program(), Id(4242), nullptr, nullptr), 0);
}

TEST(LoadBitmapPalette, ExportedAtOrdinal12)
{
    using Loader = BOOL(WINAPI*)(HINSTANCE, LPCSTR, HBITMAP*, HPALETTE*);
    FARPROC byOrdinal = GetProcAddress(Library(), MAKEINTRESOURCEA(12));
    ASSERT_NE(byOrdinal, nullptr);
    // The ordinal and the name must lead to the same function, so that programs linked either way
    // get the same behaviour.
    EXPECT_EQ(byOrdinal, GetProcAddress(Library(), "LoadBitmapPalette"));
    Loader load;
    static_assert(sizeof load == sizeof byOrdinal, "function pointers");
    // The pointer's bytes are copied rather than cast between unrelated function types; the
    // assertion above makes sure both have the same size.
    std::memcpy(&load, &byOrdinal, sizeof load);
    HBITMAP bitmap = kStaleBitmap;
    HPALETTE palette = kStalePalette;
    EXPECT_EQ(load(Program(), Id(IDB_PAL8), &bitmap, &palette), 1);
    // Calling through the copied pointer shows that the ordinal leads to a working loader with
    // this signature.
    EXPECT_EQ(EntriesOf(palette).size(), 256u);
    // The call bypasses Loaded, so the two handles are deleted by hand.
    DeleteObject(bitmap);
    DeleteObject(palette);
}

}  // namespace
