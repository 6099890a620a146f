// The dialog template reader on templates written byte by byte: both
// formats, fields in number form, over-long fields, cut-off resources.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pages/dlgtemplate.h"
#include "templatebytes.h"

namespace {

// One page that exercises the item forms: a default class, a class by name, a class number outside
// the standard ones, an empty title, a title in number form and creation data of odd length. The
// sizes and offsets in StandardFormat depend on these exact texts.
tpl::Dialog SamplePage()
{
    tpl::Dialog d;
    d.style = 0x80C80000 | tpl::kSetFont;
    d.caption = u"Seite \u00C4rger";
    d.points = 8;
    d.face = u"MS Sans Serif";
    tpl::Item ok;
    ok.style = 0x50010000;
    ok.x = 7, ok.y = 5, ok.cx = 50, ok.cy = 14;
    ok.id = 1;
    ok.title = u"&OK";
    tpl::Item text;
    text.style = 0x50000001;
    text.id = 0xFFFE;
    text.cls = u"GTEXT";
    text.title = u"Hinweis";
    tpl::Item next;
    next.id = 2;
    // 0x86 is one past ComboBox, the last standard class, so the reader has to fall back on the
    // class of the item before.
    next.cls = tpl::Name::Number(0x86);
    next.title = u"Weiter";
    tpl::Item edit;
    edit.style = 0x50840080;
    edit.id = 3;
    edit.cls = tpl::Name::Number(0x81);
    tpl::Item icon;
    icon.id = 4;
    icon.cls = tpl::Name::Number(0x82);
    icon.title = tpl::Name::Number(101);
    // Three bytes make the last item end on an odd offset.
    icon.data = {1, 2, 3};
    d.items = {ok, text, next, edit, icon};
    return d;
}

// What one pass over a template produced. When the header is refused, items stays empty and h
// holds whatever the reader left there.
struct Read {
    bool header = false;
    bool broken = false;
    TemplateHeader h{};
    std::vector<TemplateItem> items;
};

// Reads the header and then items until ReadTemplateItem returns false. That happens at the
// regular end as well as on damage, and only the broken flag tells the two apart. Callers pass
// temporary byte vectors and compare afterwards, so nothing in the result may point into the
// bytes.
Read ReadAll(const std::vector<uint8_t>& bytes)
{
    Read out;
    TemplateReader r;
    out.header = ReadTemplateHeader(r, bytes.data(), bytes.size(), out.h);
    if (out.header) {
        TemplateItem item;
        while (ReadTemplateItem(r, item))
            out.items.push_back(item);
    }
    out.broken = r.broken;
    return out;
}

TEST(DlgTemplate, StandardFormat)
{
    const auto bytes = tpl::Standard(SamplePage());
    // The header takes 76 bytes: 18 fixed, 2 each for the empty menu and class, 24 for the
    // caption, 2 for the point size and 28 for the face name. The five items and their padding
    // fill the rest.
    ASSERT_EQ(bytes.size(), 255u);
    const Read t = ReadAll(bytes);
    ASSERT_TRUE(t.header);
    EXPECT_FALSE(t.broken);
    EXPECT_EQ(t.h.format, TemplateFormat::Standard);
    EXPECT_EQ(t.h.style, 0x80C80040u);
    EXPECT_EQ(t.h.itemCount, 5);
    // SamplePage sets no width; the 200 comes from the byte builder.
    EXPECT_EQ(t.h.cx, 200);
    // The reader hands out Windows-1252 text, in which U+00C4 is the single byte C4.
    EXPECT_STREQ(t.h.caption.text, "Seite \xC4rger");
    EXPECT_EQ(t.h.caption.length, 11);
    EXPECT_TRUE(t.h.hasFont);
    EXPECT_EQ(t.h.pointSize, 8);
    EXPECT_STREQ(t.h.faceName, "MS Sans Serif");

    ASSERT_EQ(t.items.size(), 5u);
    // Where an item starts and ends. The end excludes the padding to the next multiple of 4, so
    // item 2 ends at 194 and item 3 starts at 196. The first item takes 18 fixed bytes, 4 for the
    // class number, 8 for "&OK" and 2 for the data size: 76 + 32 = 108.
    struct Expect {
        size_t offset, end;
        uint16_t id;
        const char* cls;
        const char* title;
    };
    const Expect expect[] = {
        {76, 108, 1, "Button", "&OK"},
        {108, 156, 0xFFFE, "GTEXT", "Hinweis"},
        {156, 194, 2, "GTEXT", "Weiter"},  // 0x0086: the class of the item before
        {196, 222, 3, "Edit", ""},
        {224, 255, 4, "Static", "#101"},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t.items[i].offset, expect[i].offset);
        EXPECT_EQ(t.items[i].end, expect[i].end);
        EXPECT_EQ(t.items[i].id, expect[i].id);
        EXPECT_STREQ(t.items[i].className, expect[i].cls);
        EXPECT_STREQ(t.items[i].title.text, expect[i].title);
    }
    EXPECT_EQ(t.items[0].x, 7);
    EXPECT_EQ(t.items[0].y, 5);
    EXPECT_EQ(t.items[0].cx, 50);
    EXPECT_EQ(t.items[0].cy, 14);
    EXPECT_EQ(t.items[0].style, 0x50010000u);
    EXPECT_EQ(t.items[3].style, 0x50840080u);
    // The raw number stays readable in classField although className already shows the class that
    // took its place.
    EXPECT_TRUE(t.items[2].classField.isNumber);
    EXPECT_EQ(t.items[2].classField.number, 0x86);
    EXPECT_TRUE(t.items[4].title.isNumber);
    EXPECT_EQ(t.items[4].title.number, 101);
    EXPECT_EQ(t.items[4].dataSize, 3);
    ASSERT_TRUE(t.items[4].dataKept);
    EXPECT_EQ(t.items[4].data[0], 1);
    EXPECT_EQ(t.items[4].data[2], 3);
    EXPECT_EQ(t.items[0].dataSize, 0);
    EXPECT_TRUE(CheckTemplate(bytes.data(), bytes.size()));
}

TEST(DlgTemplate, ExtendedFormatReadsLikeTheStandardOne)
{
    tpl::Dialog d = SamplePage();
    d.items[1].id = 0xFFFFFFFE;  // what a resource compiler writes for -2
    const Read ex = ReadAll(tpl::Extended(d));
    const Read st = ReadAll(tpl::Standard(SamplePage()));
    ASSERT_TRUE(ex.header);
    EXPECT_FALSE(ex.broken);
    EXPECT_EQ(ex.h.format, TemplateFormat::Extended);
    EXPECT_EQ(ex.h.style, st.h.style);
    EXPECT_STREQ(ex.h.caption.text, st.h.caption.text);
    EXPECT_EQ(ex.h.pointSize, 8);
    // SamplePage sets neither weight, charset nor help identifier; these values come from the
    // extended builder, as the standard format has no such fields.
    EXPECT_EQ(ex.h.weight, 700);
    EXPECT_EQ(ex.h.charset, 1);
    EXPECT_STREQ(ex.h.faceName, "MS Sans Serif");
    ASSERT_EQ(ex.items.size(), st.items.size());
    for (size_t i = 0; i < st.items.size(); ++i) {
        SCOPED_TRACE(i);
        const TemplateItem& a = ex.items[i];
        const TemplateItem& b = st.items[i];
        EXPECT_EQ(a.style, b.style);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.cx, b.cx);
        EXPECT_EQ(a.cy, b.cy);
        EXPECT_EQ(a.id, b.id);
        EXPECT_STREQ(a.className, b.className);
        EXPECT_STREQ(a.title.text, b.title.text);
        EXPECT_EQ(a.dataSize, b.dataSize);
        EXPECT_EQ(0, std::memcmp(a.data, b.data, a.dataSize));
        EXPECT_EQ(a.helpId, 7u);
    }
    // The extended format stores a 32-bit identifier and the reader keeps its low 16 bits, which
    // makes it equal to the standard one.
    EXPECT_EQ(ex.items[1].id, 0xFFFE);
}

TEST(DlgTemplate, HeaderFieldsInNumberForm)
{
    tpl::Dialog d;
    d.style = 0x80C80000;  // no font
    d.menu = tpl::Name::Number(0x0065);
    d.cls = tpl::Name::Number(0x8002);
    d.caption = u"Nummern";
    tpl::Item first;
    first.cls = tpl::Name::Number(0x0099);  // no standard class and nothing before it
    tpl::Item second;
    second.cls = tpl::Name::Number(0x0084);
    d.items = {first, second};
    for (const auto& bytes : {tpl::Standard(d), tpl::Extended(d)}) {
        const Read t = ReadAll(bytes);
        ASSERT_TRUE(t.header);
        EXPECT_TRUE(t.h.menu.isNumber);
        EXPECT_EQ(t.h.menu.number, 0x65);
        EXPECT_TRUE(t.h.windowClass.isNumber);
        EXPECT_EQ(t.h.windowClass.number, 0x8002);
        EXPECT_STREQ(t.h.caption.text, "Nummern");
        // The style lacks the font bit, so the caption is directly followed by the items and no
        // font fields may be read.
        EXPECT_FALSE(t.h.hasFont);
        ASSERT_EQ(t.items.size(), 2u);
        // An unknown number with no class before it gives an empty name without breaking the
        // reader; the next item is read normally.
        EXPECT_STREQ(t.items[0].className, "");
        EXPECT_STREQ(t.items[1].className, "ScrollBar");
    }
}

// The class in force starts as the header's class string and changes with an item that names its
// own. 0x86 therefore takes MEINEKLASSE, and 0x90 takes VOMEX from the item before it.
TEST(DlgTemplate, HeaderClassStringIsInForceBeforeTheFirstItem)
{
    tpl::Dialog d;
    d.style = 0x80C80000;
    d.cls = u"MEINEKLASSE";
    tpl::Item first;
    first.cls = tpl::Name::Number(0x0086);
    tpl::Item second;
    second.cls = u"VOMEX";
    tpl::Item third;
    third.cls = tpl::Name::Number(0x0090);
    d.items = {first, second, third};
    const Read t = ReadAll(tpl::Standard(d));
    ASSERT_EQ(t.items.size(), 3u);
    EXPECT_STREQ(t.items[0].className, "MEINEKLASSE");
    EXPECT_STREQ(t.items[1].className, "VOMEX");
    EXPECT_STREQ(t.items[2].className, "VOMEX");
}

// Texts keep 499 characters and a zero, the face name 299 and a zero, and creation data is kept up
// to 256 bytes. The item called exact sits right on the limits and must come through uncut; big
// lies beyond them.
TEST(DlgTemplate, OverlongFieldsAreCutAndTheRestIsStillRead)
{
    tpl::Dialog d;
    d.style = 0x80C80000 | tpl::kSetFont;
    d.menu = std::u16string(700, u'm');
    d.cls = std::u16string(520, u'k');
    d.caption = std::u16string(600, u'c');
    d.face = std::u16string(400, u'f');
    tpl::Item big;
    big.title = std::u16string(800, u't');
    big.data.assign(300, 0xAB);
    tpl::Item exact;
    exact.title = std::u16string(499, u'e');
    exact.data.assign(256, 0xCD);
    tpl::Item after;
    after.id = 77;
    after.title = u"danach";
    d.items = {big, exact, after};
    for (const auto& bytes : {tpl::Standard(d), tpl::Extended(d)}) {
        const Read t = ReadAll(bytes);
        ASSERT_TRUE(t.header);
        EXPECT_FALSE(t.broken);
        EXPECT_EQ(t.h.menu.length, 499);
        EXPECT_TRUE(t.h.menu.cut);
        EXPECT_EQ(t.h.windowClass.length, 499);
        EXPECT_EQ(t.h.caption.length, 499);
        EXPECT_TRUE(t.h.caption.cut);
        EXPECT_EQ(std::strlen(t.h.caption.text), 499u);
        EXPECT_EQ(t.h.faceLength, 299);
        EXPECT_TRUE(t.h.faceCut);
        EXPECT_EQ(std::strlen(t.h.faceName), 299u);
        ASSERT_EQ(t.items.size(), 3u);
        EXPECT_EQ(t.items[0].title.length, 499);
        EXPECT_TRUE(t.items[0].title.cut);
        // The announced size is reported even though the bytes are dropped, because the reader
        // still has to step over them.
        EXPECT_EQ(t.items[0].dataSize, 300);
        EXPECT_FALSE(t.items[0].dataKept);
        EXPECT_EQ(t.items[1].title.length, 499);
        EXPECT_FALSE(t.items[1].title.cut);
        EXPECT_EQ(t.items[1].dataSize, 256);
        EXPECT_TRUE(t.items[1].dataKept);
        EXPECT_EQ(t.items[1].data[255], 0xCD);
        EXPECT_EQ(t.items[2].id, 77);
        EXPECT_STREQ(t.items[2].title.text, "danach");
        // Ending exactly at the last byte shows that the cut fields were skipped at their full
        // length.
        EXPECT_EQ(t.items[2].end, bytes.size());
    }
}

// Every shorter piece of a good template is refused, and nothing behind the
// piece is read: each one lies in a buffer of exactly its size.
TEST(DlgTemplate, CutOffResourcesAreRefused)
{
    tpl::Dialog d = SamplePage();
    for (const auto& whole : {tpl::Standard(d), tpl::Extended(d)}) {
        ASSERT_TRUE(CheckTemplate(whole.data(), whole.size()));
        for (size_t n = 0; n < whole.size(); ++n) {
            std::vector<uint8_t> piece(whole.begin(), whole.begin() + n);
            // data() of an empty vector need not be null, so length 0 is passed with an explicit
            // null pointer.
            EXPECT_FALSE(CheckTemplate(piece.empty() ? nullptr : piece.data(), piece.size())) << n;
        }
    }
    EXPECT_FALSE(CheckTemplate(nullptr, 100));
}

TEST(DlgTemplate, HeaderAloneOrItemCountTooLarge)
{
    tpl::Dialog d;
    d.style = 0x80C80000;
    d.caption = u"leer";
    auto bytes = tpl::Standard(d);
    const Read empty = ReadAll(bytes);
    ASSERT_TRUE(empty.header);
    EXPECT_TRUE(empty.items.empty());
    EXPECT_FALSE(empty.broken);
    // Byte 8 is the low byte of the item count, which follows the two DWORDs for style and
    // extended style.
    bytes[8] = 3;  // three items announced, none there
    const Read missing = ReadAll(bytes);
    ASSERT_TRUE(missing.header);
    EXPECT_TRUE(missing.items.empty());
    EXPECT_TRUE(missing.broken);
    EXPECT_FALSE(CheckTemplate(bytes.data(), bytes.size()));
}

TEST(DlgTemplate, CodeUnitsBecomeWindows1252)
{
    struct Case {
        uint16_t unit;
        unsigned char byte;
    };
    // Units up to 0xFF here keep their value, including 0x81, which has no character assigned in
    // the code page. The euro sign, the low quotation mark, the dash and U+0178 have their own
    // places between 0x80 and 0x9F; units without a place become a question mark.
    const Case cases[] = {
        {0x0041, 'A'},  {0x00C4, 0xC4}, {0x00FC, 0xFC}, {0x00DF, 0xDF}, {0x20AC, 0x80},
        {0x201E, 0x84}, {0x2013, 0x96}, {0x0178, 0x9F}, {0x0100, '?'},  {0x4E00, '?'},
        {0x0081, 0x81}, {0xFFFF, '?'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<unsigned char>(CodeUnitToAnsi(c.unit)), c.byte) << std::hex << c.unit;
}

TEST(DlgTemplate, StandardClassNumbers)
{
    EXPECT_STREQ(StandardClassName(0x80), "Button");
    EXPECT_STREQ(StandardClassName(0x81), "Edit");
    EXPECT_STREQ(StandardClassName(0x82), "Static");
    EXPECT_STREQ(StandardClassName(0x83), "ListBox");
    EXPECT_STREQ(StandardClassName(0x84), "ScrollBar");
    EXPECT_STREQ(StandardClassName(0x85), "ComboBox");
    // Null marks both ends of the range 0x80 to 0x85, which lets the caller fall back on an
    // earlier class.
    EXPECT_EQ(StandardClassName(0x86), nullptr);
    EXPECT_EQ(StandardClassName(0x7F), nullptr);
}

}  // namespace
