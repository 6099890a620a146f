// The layout of bitmap resources, read from exactly the bytes a resource
// has: every case lives in a heap block of its own size, so AddressSanitizer
// reports any read behind it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "buttons/dibresource.h"
#include "res/dibbytes.h"

using namespace dibbytes;

namespace {

// Inspects a copy of the bytes in a block of exactly their size.
DibLayout Inspect(const Bytes& bytes)
{
    // An empty input still gets a one-byte block but is passed on with size 0, so the parser sees
    // a usable pointer with no bytes behind it. The null pointer is a case of its own, in
    // ResourcesThatClaimMoreThanTheyHold.
    std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size() ? bytes.size() : 1]);
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return InspectBitmapResource(exact.get(), bytes.size());
}

// Whatever the input, an accepted layout lies inside the resource.
void ExpectInside(const DibLayout& d, size_t size, uint32_t entryBytes)
{
    // A Broken layout promises nothing about its other fields, so they are not looked at.
    if (d.kind == DibKind::Broken)
        return;
    // The product is formed in size_t, so a large colour count cannot wrap in 32 bits and pass.
    // For 256 RGBQUADs after a 40-byte header the table ends at 40 + 4 * 256 = 1064, which is also
    // the lowest bitsOffset allowed.
    EXPECT_LE(d.colourOffset + static_cast<size_t>(entryBytes) * d.colours, d.bitsOffset);
    EXPECT_LE(d.bitsOffset, size);
    // Compared with what is left after bitsOffset rather than as a sum, since bitsOffset +
    // bitsSize could overflow and look small. The check above has to hold for this difference to
    // mean anything.
    EXPECT_LE(d.bitsSize, size - d.bitsOffset);
    EXPECT_LE(d.colours, kMaxDibColours);
}

// A resource that must be accepted, with the layout expected for it. bitsOffset + bitsSize is the
// shortest length that may be accepted, which EveryShorterCopyIsBroken relies on.
struct Good {
    const char* what;
    Bytes bytes;
    DibKind kind;
    uint32_t colours;
    // Not always the header size: with bit fields, three 4-byte masks follow the 40-byte header,
    // so the offset is 52 even though there are no colours.
    size_t colourOffset;
    size_t bitsOffset;
    // The bytes the picture needs, not the bytes that remain: 4 x 4 at 8 bpp gives 16 although 100
    // follow. Run-length rows take the header's image size instead, as in the case with 6 of 9
    // bytes.
    size_t bitsSize;
};

// Rows are rounded up to four bytes: 10 pixels at 4 bpp are 40 bits, so 8 bytes, and six rows make
// 48. With biClrUsed 0 a bitmap of up to 8 bpp has the full 2^bits colours. Only 8 bpp behind a
// 40-byte header is Palette8, plain or run-length coded; the same depth behind a 124-byte or core
// header is Plain.
std::vector<Good> GoodCases()
{
    return {
        {"8 bpp, 256 colours", Header(16, 16, 8) + Table(256) + Fill(256),
         DibKind::Palette8, 256, 40, 40 + 1024, 256},
        {"8 bpp, biClrUsed 256", Header(16, 2, 8, 256) + Table(256) + Fill(32),
         DibKind::Palette8, 256, 40, 1064, 32},
        {"8 bpp, biClrUsed 16", Header(12, 10, 8, 16) + Table(16) + Fill(120),
         DibKind::Palette8, 16, 40, 40 + 64, 120},
        {"8 bpp, biClrUsed 1", Header(3, 2, 8, 1) + Table(1) + Fill(8),
         DibKind::Palette8, 1, 40, 44, 8},
        {"8 bpp, top-down", Header(5, -3, 8) + Table(256) + Fill(24),
         DibKind::Palette8, 256, 40, 1064, 24},
        {"8 bpp, room to spare", Header(4, 4, 8) + Table(256) + Fill(100),
         DibKind::Palette8, 256, 40, 1064, 16},
        {"4 bpp", Header(10, 6, 4) + Table(16) + Fill(48), DibKind::Plain, 16, 40, 104, 48},
        {"1 bpp", Header(33, 2, 1) + Table(2) + Fill(16), DibKind::Plain, 2, 40, 48, 16},
        {"24 bpp", Header(3, 3, 24) + Fill(36), DibKind::Plain, 0, 40, 40, 36},
        {"32 bpp with an optimisation table", Header(2, 2, 32, 4) + Table(4) + Fill(16),
         DibKind::Plain, 4, 40, 56, 16},
        {"16 bpp bit fields", Header(3, 2, 16, 0, 3) + Fill(12) + Fill(16),
         DibKind::Plain, 0, 52, 52, 16},
        {"8 bpp, 124-byte header", Header(4, 4, 8, 0, 0, 124) + Table(256) + Fill(16),
         DibKind::Plain, 256, 124, 124 + 1024, 16},
        {"8 bpp, run-length coded", Header(4, 4, 8, 0, 1, 40, 10) + Table(256) + Fill(10),
         DibKind::Palette8, 256, 40, 1064, 10},
        {"8 bpp, run-length coded, biClrUsed 16", Header(4, 4, 8, 16, 1, 40, 6) + Table(16) + Fill(9),
         DibKind::Palette8, 16, 40, 104, 6},
        {"4 bpp, run-length coded", Header(4, 4, 4, 0, 2, 40, 6) + Table(16) + Fill(6),
         DibKind::Plain, 16, 40, 104, 6},
        {"8 bpp, run-length coded, 124-byte header", Header(4, 4, 8, 0, 1, 124, 6) + Table(256) + Fill(6),
         DibKind::Plain, 256, 124, 124 + 1024, 6},
        {"core header, 8 bpp", CoreHeader(4, 2, 8) + Fill(3 * 256) + Fill(8),
         DibKind::Plain, 256, 12, 12 + 768, 8},
        {"core header, 24 bpp", CoreHeader(2, 2, 24) + Fill(16), DibKind::Plain, 0, 12, 12, 16},
    };
}

TEST(BitmapResourceLayout, WellFormedResources)
{
    for (const Good& g : GoodCases()) {
        SCOPED_TRACE(g.what);
        const DibLayout d = Inspect(g.bytes);
        EXPECT_EQ(d.kind, g.kind);
        EXPECT_EQ(d.colours, g.colours);
        EXPECT_EQ(d.colourOffset, g.colourOffset);
        EXPECT_EQ(d.bitsOffset, g.bitsOffset);
        EXPECT_EQ(d.bitsSize, g.bitsSize);
    }
}

TEST(BitmapResourceLayout, EveryShorterCopyIsBroken)
{
    for (const Good& g : GoodCases()) {
        SCOPED_TRACE(g.what);
        // Some cases carry spare bytes, and a cut that drops only those is still a good resource.
        // "room to spare" needs 1064 + 16 = 1080 of its 1164 bytes, so its cuts stop at 1079.
        const size_t needed = g.bitsOffset + g.bitsSize;
        for (size_t n = 0; n < needed; ++n) {
            const Bytes cut(g.bytes.begin(), g.bytes.begin() + n);
            ASSERT_EQ(Inspect(cut).kind, DibKind::Broken) << n << " of " << needed << " bytes";
        }
    }
}

TEST(BitmapResourceLayout, ResourcesThatClaimMoreThanTheyHold)
{
    // Several cases aim at arithmetic that would wrap. A width of 2^30 at 32 bpp is 2^35 bits per
    // row, which is 0 in 32 bits and would seem to fit in 64 bytes. A height of -2^31 has no
    // positive counterpart in 32 bits, so it cannot simply be negated as other top-down heights
    // are. Others fall short by a single byte, such as 119 of 120 row bytes or a run-length size
    // of 11 with 10 present.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"no bytes", {}},
        {"three bytes", Fill(3, 0x28)},
        {"header alone, 8 bpp", Header(16, 16, 8)},
        {"40 of 256 colours", Header(16, 16, 8) + Table(40)},
        {"biClrUsed 16, one byte of rows missing", Header(12, 10, 8, 16) + Table(16) + Fill(119)},
        {"width and height near 2^31", Header(0x7FFFFFFF, 0x7FFFFFFF, 8) + Table(256) + Fill(64)},
        {"height -2^31", Header(16, INT32_MIN, 8) + Table(256) + Fill(256)},
        {"4 bpp, 100000 rows in 64 bytes", Header(10, 100000, 4) + Table(16) + Fill(64)},
        {"width 2^30 at 32 bpp", Header(0x40000000, 1, 32) + Fill(64)},
        {"negative width", Header(-16, 16, 8) + Table(256) + Fill(256)},
        {"height 0", Header(16, 0, 8) + Table(256)},
        {"biClrUsed 257", Header(4, 4, 8, 257) + Table(257) + Fill(16)},
        {"biClrUsed 2^32 - 1", Header(4, 4, 8, 0xFFFFFFFF) + Table(256) + Fill(16)},
        {"7 bits per pixel", Header(4, 4, 7) + Table(128) + Fill(16)},
        {"unknown compression", Header(4, 4, 8, 0, 9) + Table(256) + Fill(16)},
        {"run-length 8 at 4 bpp", Header(4, 4, 4, 0, 1, 40, 8) + Table(16) + Fill(8)},
        {"run-length image larger than the rest", Header(4, 4, 8, 0, 1, 40, 11) + Table(256) + Fill(10)},
        {"run-length codes without an image size", Header(4, 4, 8, 0, 1, 40, 0) + Table(256) + Fill(10)},
        {"bit fields without their masks", Header(3, 2, 16, 0, 3) + Fill(8)},
        {"biSize 39", Header(4, 4, 8, 0, 0, 39) + Table(256) + Fill(16)},
        {"biSize beyond the resource", Header(4, 4, 8, 0, 0, 0xFFFFFFF0) + Table(256) + Fill(16)},
        {"core header cut", CoreHeader(4, 2, 8)},
        {"core header, width 0", CoreHeader(0, 2, 8) + Fill(768 + 8)},
        {"core header, 16 bpp", CoreHeader(2, 2, 16) + Fill(16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Inspect(c.bytes).kind, DibKind::Broken);
    }
    // A size other than zero with a null pointer: the pointer itself has to be checked, as the
    // length gives no hint.
    EXPECT_EQ(InspectBitmapResource(nullptr, 100).kind, DibKind::Broken);
}

// Every header byte of a few good resources set to a handful of values, and
// every length of the result: nothing read outside, every accepted layout inside.
TEST(BitmapResourceLayout, BentHeadersStayInside)
{
    // 0x28 and 0x0C are the sizes of the two header kinds, so bending the first byte can turn one
    // kind into the other. 0x80 and 0xFF in the top byte of a width or height make it negative,
    // and 0x7F there makes it huge.
    const uint8_t values[] = {0x00, 0x01, 0x08, 0x0C, 0x28, 0x7F, 0x80, 0xFF};
    for (const Good& g : GoodCases()) {
        SCOPED_TRACE(g.what);
        // Goes 8 bytes past colourOffset, so the bit field masks and the start of the colour table
        // or rows are bent too.
        const size_t headerBytes = std::min<size_t>(g.bytes.size(), g.colourOffset + 8);
        for (size_t at = 0; at < headerBytes; ++at) {
            for (uint8_t v : values) {
                // A fresh copy each time, so exactly one byte is set and changes do not add up.
                Bytes bent = g.bytes;
                bent[at] = v;
                // Full length, one byte short, half, and the point where the unbent picture's rows
                // begin. The last may lie behind the rows of the bent one, or before them.
                for (size_t n : {bent.size(), bent.size() - 1, bent.size() / 2, g.bitsOffset}) {
                    const Bytes cut(bent.begin(), bent.begin() + std::min(n, bent.size()));
                    // No kind is expected here, because a bent byte can still leave a valid
                    // resource. Only the bounds of an accepted layout count.
                    const DibLayout d = Inspect(cut);
                    ExpectInside(d, cut.size(), d.colourOffset == 12 ? 3 : 4);  // RGBTRIPLEs after a core header
                }
            }
        }
    }
}

}  // namespace
