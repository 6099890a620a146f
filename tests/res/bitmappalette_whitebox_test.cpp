// The palette loader's work on resource bytes, seen from inside: each
// resource is copied so that it ends right at an inaccessible page, so a
// read behind it, by the loader or by the system calls it makes, faults.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "buttons/bitmappalette.h"
#include "res/dibbytes.h"
#include "support/fixtures.h"
#include "support/testbed.h"

using namespace dibbytes;

namespace {


struct Result {
    ResourceBitmap kind;
    HBITMAP bitmap;
    HPALETTE palette;
};

Result Inspect(const Bytes& bytes)
{
    // The copy ends at a page without access.
    testbed::GuardedBuffer g(bytes);
    Result r{ResourceBitmap::Made, reinterpret_cast<HBITMAP>(1), reinterpret_cast<HPALETTE>(1)};
    r.kind = BitmapFromResource(g.data(), g.size(), &r.bitmap, &r.palette);
    return r;
}

void Release(const Result& r)
{
    if (r.bitmap)
        DeleteObject(r.bitmap);
    if (r.palette)
        DeleteObject(r.palette);
}

// Pixel rows of the given indices, bottom-up as a resource stores them, for
// an 8-bit picture: index(x, y) with y from the top.
template <typename Index>
Bytes Rows8(int width, int height, Index index)
{
    const size_t stride = RowBytes(width, 8, 1);
    Bytes rows(stride * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rows[(height - 1 - y) * stride + x] = static_cast<uint8_t>(index(x, y));
    return rows;
}

COLORREF TableColour(int i) { return RGB(i, 255 - i, (3 * i) & 0xFF); }  // dibbytes::Table

int PaletteSize(HPALETTE palette)
{
    WORD n = 0;
    GetObjectA(palette, sizeof n, &n);
    return n;
}

const Bytes kFull = Header(16, 16, 8) + Table(256) + Rows8(16, 16, [](int x, int y) { return y * 16 + x; });
const Bytes kSixteen = Header(7, 5, 8, 16) + Table(16) + Rows8(7, 5, [](int x, int y) { return (x * y) % 16; });

TEST(PaletteBitmapBytes, EightBitResourceEndingAtTheGuardPage)
{
    const struct {
        const char* what;
        Bytes bytes;
        int width, height, colours;
        int (*index)(int, int);
    } cases[] = {
        {"256 colours", kFull, 16, 16, 256, [](int x, int y) { return y * 16 + x; }},
        {"16 colours", kSixteen, 7, 5, 16, [](int x, int y) { return (x * y) % 16; }},
        {"top-down", Header(16, -16, 8) + Table(256) + Rows8(16, 16, [](int x, int y) { return (15 - y) * 16 + x; }),
         16, 16, 256, [](int x, int y) { return y * 16 + x; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = Inspect(c.bytes);
        ASSERT_EQ(r.kind, ResourceBitmap::Made);
        ASSERT_NE(r.bitmap, nullptr);
        ASSERT_NE(r.palette, nullptr);
        EXPECT_EQ(PaletteSize(r.palette), c.colours);
        std::vector<PALETTEENTRY> e(c.colours);
        GetPaletteEntries(r.palette, 0, c.colours, e.data());
        for (int i = 0; i < c.colours; ++i)
            EXPECT_EQ(RGB(e[i].peRed, e[i].peGreen, e[i].peBlue), TableColour(i)) << "entry " << i;
        ASSERT_EQ(testbed::BitmapSize(r.bitmap).cx, c.width);
        ASSERT_EQ(testbed::BitmapSize(r.bitmap).cy, c.height);
        const std::vector<COLORREF> px = testbed::PixelsOf(r.bitmap);
        ASSERT_EQ(px.size(), static_cast<size_t>(c.width) * c.height);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(px[y * c.width + x], TableColour(c.index(x, y))) << x << "," << y;
        Release(r);
    }
}

// Cut anywhere, the resource is refused before anything is read behind it.
TEST(PaletteBitmapBytes, EveryCutIsRefused)
{
    const testbed::GdiObjectCount objects;
    for (const Bytes* whole : {&kFull, &kSixteen}) {
        for (size_t n = 0; n < whole->size(); ++n) {
            const Result r = Inspect(Bytes(whole->begin(), whole->begin() + n));
            ASSERT_EQ(r.kind, ResourceBitmap::Refused) << n << " bytes";
            ASSERT_EQ(r.bitmap, nullptr);
            ASSERT_EQ(r.palette, nullptr);
        }
    }
    EXPECT_EQ(objects.Added(), 0);
}

TEST(PaletteBitmapBytes, MalformedHeadersAreRefused)
{
    const Bytes cases[] = {
        Header(0x7FFFFFFF, 0x7FFFFFFF, 8) + Table(256) + Fill(64),
        Header(16, INT32_MIN, 8) + Table(256) + Fill(256),
        Header(1, 0x7FFFFFFF, 8) + Table(256) + Fill(64),
        Header(-16, 16, 8) + Table(256) + Fill(256),
        Header(4, 4, 8, 300) + Table(256) + Fill(64),
        Header(4, 4, 8, 0, 0, 0xFFFFFFF0) + Table(256) + Fill(16),
        Header(10, 100000, 4) + Table(16) + Fill(64),
        Fill(2, 0x28),
    };
    for (const Bytes& bytes : cases) {
        const Result r = Inspect(bytes);
        EXPECT_EQ(r.kind, ResourceBitmap::Refused);
        EXPECT_EQ(r.bitmap, nullptr);
        EXPECT_EQ(r.palette, nullptr);
    }
}

// Other well-formed bitmaps are left to LoadBitmap, with nothing made here.
TEST(PaletteBitmapBytes, OtherBitmapsAreNotThePalettePath)
{
    const Bytes cases[] = {
        Header(10, 6, 4) + Table(16) + Fill(RowBytes(10, 4, 6)),
        Header(3, 3, 24) + Fill(RowBytes(3, 24, 3)),
        Header(4, 4, 4, 0, 2, 40, 6) + Table(16) + Bytes{4, 0x12, 0, 0, 0, 1},
        Header(4, 4, 8, 0, 0, 124) + Table(256) + Fill(16),
    };
    for (const Bytes& bytes : cases) {
        const Result r = Inspect(bytes);
        EXPECT_EQ(r.kind, ResourceBitmap::NotPalette);
        EXPECT_EQ(r.bitmap, nullptr);
        EXPECT_EQ(r.palette, nullptr);
    }
}

// Coded rows with an image size take the palette path; the system's decoder
// is held to the image size, also when the codes do not end there.
TEST(PaletteBitmapBytes, RunLengthCodedEightBitRowsAreThePalettePath)
{
    const Bytes cases[] = {
        Header(4, 2, 8, 0, 1, 40, 10) + Table(256) + Bytes{4, 7, 0, 0, 2, 9, 2, 8, 0, 1},
        Header(4, 4, 8, 0, 1, 40, 4) + Table(256) + Bytes{4, 7, 0, 0},
        Header(4, 4, 8, 0, 1, 40, 3) + Table(256) + Bytes{0, 200, 7},
    };
    for (const Bytes& bytes : cases) {
        const Result r = Inspect(bytes);
        EXPECT_EQ(r.kind, ResourceBitmap::Made);
        EXPECT_NE(r.palette, nullptr);
        Release(r);
    }
    const Result r = Inspect(cases[0]);
    ASSERT_NE(r.bitmap, nullptr);
    const std::vector<COLORREF> px = testbed::PixelsOf(r.bitmap, r.palette);
    ASSERT_EQ(px.size(), 8u);
    // Table colour i is (i, 255 - i, 3i); the bottom row is coded first.
    EXPECT_EQ(px[0], RGB(9, 246, 27));
    EXPECT_EQ(px[2], RGB(8, 247, 24));
    EXPECT_EQ(px[4], RGB(7, 248, 21));
    EXPECT_EQ(px[7], RGB(7, 248, 21));
    Release(r);
}

TEST(PaletteBitmapBytes, LeavesNoGdiObjectBehind)
{
    Release(Inspect(kFull));  // the system's first use of the screen context
    const testbed::GdiObjectCount objects;
    for (int i = 0; i < 20; ++i) {
        Release(Inspect(kFull));
        Release(Inspect(kSixteen));
    }
    EXPECT_EQ(objects.Added(), 0);
}

}  // namespace
