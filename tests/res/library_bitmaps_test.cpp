// The bitmaps inside vomex32.dll, as the library and applications load them:
// every identifier with its size and its resource's bit depth, nothing else,
// and the tab separators and the gray pattern pixel by pixel.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "support/testbed.h"

namespace {

// The handle is borrowed: GetModuleHandle adds no reference, so it must not be freed, and it finds
// the library only if the process has already loaded it.
HMODULE Library() { return GetModuleHandleA("vomex32.dll"); }

// The full list of bitmaps, used both ways: HoldsExactlyTheListedIdentifiers compares its keys
// with the library, and the size test walks its entries. A bitmap added to or removed from the
// library needs the same change here.
const std::map<int, SIZE> kSizes = [] {
    std::map<int, SIZE> m = {
        {1, {24, 25}},   {2, {21, 25}},   {7, {28, 29}},   {981, {32, 32}}, {982, {24, 24}},
        {983, {23, 17}}, {984, {20, 18}}, {985, {14, 27}}, {986, {22, 8}},  {987, {26, 30}},
        {988, {27, 23}}, {989, {17, 26}}, {990, {19, 29}}, {991, {14, 16}}, {992, {17, 21}},
        {993, {18, 11}}, {994, {20, 23}}, {995, {15, 20}}, {996, {18, 20}}, {997, {22, 24}},
        {998, {23, 20}}, {999, {16, 28}}, {113, {8, 8}},   {5004, {32, 29}},
    };
    // Five groups of four consecutive identifiers, such as 0x7300 to 0x7303, all 13 x 13.
    for (int base : {0x7300, 0x7400, 0x7500, 0x7700, 0x7800})
        for (int i = 0; i < 4; ++i)
            m[base + i] = {13, 13};
    return m;
}();

// The tab separators, four pieces of eight columns: K black, D dark gray,
// . light gray, H white. Rows 5 to 25 are all like row 5.
const std::map<int, std::string> kTabRows = {
    {0, ".......K.......KK..............."},
    {1, "K.....KHK.....KHHK.....K........"},
    {2, "DK...KH.DK...KHHDDK...KH........"},
    {3, ".DK.KH...DK.KHHHDDDK.KH........."},
    {4, "..DKH.....DKHHH..DDDKH.........."},
    {5, "..DKH.....DKHH....DDKH.........."},
    {26, "KKKKKKKKKKKKHH....DDKKKK........"},
    {27, "HHHHHHHHHHHHHH....DDHHHH........"},
    {28, "HHHHHHHHHHHHHH....DHHHHH........"},
};

// Any letter other than K, D and H counts as light gray, so a mistyped letter in kTabRows shows up
// as a wrong colour and not as an error of its own.
COLORREF Letter(char c)
{
    switch (c) {
    case 'K': return RGB(0, 0, 0);
    case 'D': return RGB(128, 128, 128);
    case 'H': return RGB(255, 255, 255);
    default:  return RGB(192, 192, 192);
    }
}

BOOL CALLBACK CollectName(HMODULE, LPCSTR, LPSTR name, LONG_PTR param)
{
    // An integer resource name is the number itself in place of a pointer, so it must not be read
    // as a string. A bitmap with a text name is entered as -1, which is never listed, and so fails
    // the comparison.
    if (IS_INTRESOURCE(name))
        reinterpret_cast<std::set<int>*>(param)->insert(static_cast<int>(reinterpret_cast<UINT_PTR>(name)));
    else
        reinterpret_cast<std::set<int>*>(param)->insert(-1);
    // TRUE continues the enumeration; FALSE would end it after the first bitmap.
    return TRUE;
}

// Calls check(x, y, colour) for each pixel of the library's bitmap `id`.
template <typename Check>
void ForEachPixel(int id, Check check)
{
    HBITMAP bitmap = LoadBitmapA(Library(), MAKEINTRESOURCEA(id));
    // Leaves only this helper, not the calling test, but the test is still marked as failed.
    ASSERT_NE(bitmap, nullptr);
    BITMAP bm{};
    GetObjectA(bitmap, sizeof bm, &bm);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    for (int y = 0; y < bm.bmHeight; ++y)
        for (int x = 0; x < bm.bmWidth; ++x)
            check(x, y, GetPixel(dc, x, y));
    // The bitmap has to be out of the context before it is deleted, as GDI does not delete a
    // bitmap that is still selected.
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST(LibraryBitmaps, HoldsExactlyTheListedIdentifiers)
{
    std::set<int> names;
    EnumResourceNamesA(Library(), RT_BITMAP, CollectName, reinterpret_cast<LONG_PTR>(&names));
    std::set<int> listed;
    for (const auto& entry : kSizes)
        listed.insert(entry.first);
    EXPECT_EQ(names, listed);
}

TEST(LibraryBitmaps, EachHasItsSizeAndFourBitsPerPixel)
{
    // Looks at each bitmap twice. LoadBitmap converts to the screen's format, so the loaded object
    // can vouch for the size only, and the stored depth has to come from the resource's own
    // header.
    for (const auto& [id, size] : kSizes) {
        SCOPED_TRACE(id);
        HBITMAP bitmap = LoadBitmapA(Library(), MAKEINTRESOURCEA(id));
        ASSERT_NE(bitmap, nullptr);
        BITMAP bm{};
        GetObjectA(bitmap, sizeof bm, &bm);
        EXPECT_EQ(bm.bmWidth, size.cx);
        EXPECT_EQ(bm.bmHeight, size.cy);
        DeleteObject(bitmap);

        HRSRC found = FindResourceA(Library(), MAKEINTRESOURCEA(id), RT_BITMAP);
        ASSERT_NE(found, nullptr);
        const auto* h = static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(Library(), found)));
        ASSERT_NE(h, nullptr);
        // Thirteen pixels at 4 bpp are 52 bits, rounded up to 8 bytes. Thirteen such rows are 104
        // bytes, so with the 40-byte header and 16 colours of 4 bytes the resource needs at least
        // 208.
        const DWORD stride = (size.cx * 4 + 31) / 32 * 4;
        ASSERT_GE(SizeofResource(Library(), found), sizeof *h + 16 * 4 + stride * size.cy);
        EXPECT_EQ(h->biSize, 40u);
        EXPECT_EQ(h->biBitCount, 4);
        EXPECT_EQ(h->biCompression, static_cast<DWORD>(BI_RGB));
        EXPECT_EQ(h->biWidth, size.cx);
        EXPECT_EQ(h->biHeight, size.cy);
    }
}

TEST(LibraryBitmaps, TabSeparatorsPixelByPixel)
{
    ForEachPixel(IDB_TABSET, [](int x, int y, COLORREF c) {
        const auto row = kTabRows.find(y);
        // Rows 6 to 25 have no entry of their own and fall back to row 5. Each string needs a
        // letter for every column, since x indexes it directly.
        const std::string& want = row != kTabRows.end() ? row->second : kTabRows.at(5);
        EXPECT_EQ(testbed::Hex(c), testbed::Hex(Letter(want[x]))) << "pixel " << x << "," << y;
    });
}

TEST(LibraryBitmaps, GrayPatternIsACheckerboardWithWhiteTopLeft)
{
    ForEachPixel(113, [](int x, int y, COLORREF c) {
        EXPECT_EQ(c, (x + y) % 2 == 0 ? RGB(255, 255, 255) : RGB(0, 0, 0)) << x << "," << y;
    });
}

}  // namespace
