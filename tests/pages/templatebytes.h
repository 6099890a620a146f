// Dialog template resources written byte by byte, in the standard and the
// extended format, for the reader's tests and the fuzz seeds.
#ifndef VOMEX_TESTS_PAGES_TEMPLATEBYTES_H
#define VOMEX_TESTS_PAGES_TEMPLATEBYTES_H

#include <cstdint>
#include <string>
#include <vector>

namespace tpl {

constexpr uint32_t kSetFont = 0x40;

// A field: a string of code units, or the number form.
struct Name {
    // With number set, the text is ignored and the field is written as 0xFFFF followed by value. A
    // default Name is an empty string and takes a single zero word.
    bool number = false;
    uint16_t value = 0;
    std::u16string text;
    Name() = default;
    Name(const char16_t* t) : text(t) {}
    Name(std::u16string t) : text(std::move(t)) {}
    static Name Number(uint16_t v)
    {
        Name n;
        n.number = true;
        n.value = v;
        return n;
    }
};

struct Item {
    uint32_t style = 0x50000000;
    uint32_t exStyle = 0;
    // Positions are signed but written as unsigned words with the same bits, so -1 becomes 0xFFFF.
    int16_t x = 0, y = 0, cx = 10, cy = 10;
    // Extended writes all 32 bits, Standard only the lower 16.
    uint32_t id = 100;
    Name cls = Name::Number(0x80);
    Name title;
    std::vector<uint8_t> data;
};

struct Dialog {
    uint32_t style = 0x80C80000;
    uint32_t exStyle = 0;
    int16_t x = 0, y = 0, cx = 200, cy = 100;
    Name menu;
    Name cls;
    Name caption;
    int16_t points = 8;
    // Without kSetFont neither points nor face appears in the output, whatever they hold.
    std::u16string face;   // written with kSetFont in style
    std::vector<Item> items;
};

class Writer {
public:
    std::vector<uint8_t> bytes;
    void W(uint16_t v)
    {
        // The low byte goes first, so 0x1234 is written as 34 12.
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    void D(uint32_t v)
    {
        // The low word goes first as well, which makes the whole value little-endian.
        W(static_cast<uint16_t>(v));
        W(static_cast<uint16_t>(v >> 16));
    }
    void S(const std::u16string& s)
    {
        for (char16_t c : s)
            W(static_cast<uint16_t>(c));
        // The closing zero is written for an empty string too, so each field takes at least one
        // word.
        W(0);
    }
    void N(const Name& n)
    {
        if (n.number) {
            W(0xFFFF);
            W(n.value);
        } else {
            S(n.text);
        }
    }
    void Align()
    {
        // Padding counts from the start of the buffer and adds nothing when the size is already a
        // multiple of four; 30 bytes grow to 32.
        while (bytes.size() % 4)
            bytes.push_back(0);
    }
};

// The standard format (DIALOG).
inline std::vector<uint8_t> Standard(const Dialog& d)
{
    Writer w;
    w.D(d.style);
    w.D(d.exStyle);
    w.W(static_cast<uint16_t>(d.items.size()));
    w.W(static_cast<uint16_t>(d.x));
    w.W(static_cast<uint16_t>(d.y));
    w.W(static_cast<uint16_t>(d.cx));
    w.W(static_cast<uint16_t>(d.cy));
    w.N(d.menu);
    w.N(d.cls);
    w.N(d.caption);
    if (d.style & kSetFont) {
        w.W(static_cast<uint16_t>(d.points));
        w.S(d.face);
    }
    for (const Item& it : d.items) {
        // Each item must start on a four-byte boundary. Aligning in front of an item rather than
        // behind it leaves the end of the template unpadded.
        w.Align();
        w.D(it.style);
        w.D(it.exStyle);
        w.W(static_cast<uint16_t>(it.x));
        w.W(static_cast<uint16_t>(it.y));
        w.W(static_cast<uint16_t>(it.cx));
        w.W(static_cast<uint16_t>(it.cy));
        w.W(static_cast<uint16_t>(it.id));
        w.N(it.cls);
        w.N(it.title);
        // The byte count of the creation data precedes it, zero when there is none. An odd count
        // is evened out by the next item's Align.
        w.W(static_cast<uint16_t>(it.data.size()));
        w.bytes.insert(w.bytes.end(), it.data.begin(), it.data.end());
    }
    return w.bytes;
}

// The extended format (DIALOGEX); weight 700, not italic, charset 1.
inline std::vector<uint8_t> Extended(const Dialog& d)
{
    Writer w;
    // The words 1 and 0xFFFF mark the extended format; a reader finds them where the standard
    // format has its style.
    w.W(1);
    w.W(0xFFFF);
    w.D(0);  // help id
    // The extended style comes before the style here, the reverse of Standard; the items swap them
    // in the same way.
    w.D(d.exStyle);
    w.D(d.style);
    w.W(static_cast<uint16_t>(d.items.size()));
    w.W(static_cast<uint16_t>(d.x));
    w.W(static_cast<uint16_t>(d.y));
    w.W(static_cast<uint16_t>(d.cx));
    w.W(static_cast<uint16_t>(d.cy));
    w.N(d.menu);
    w.N(d.cls);
    w.N(d.caption);
    if (d.style & kSetFont) {
        w.W(static_cast<uint16_t>(d.points));
        w.W(700);
        // Stored low byte first, this gives the italic byte 0 and then the charset byte 1.
        w.W(0x0100);
        w.S(d.face);
    }
    for (const Item& it : d.items) {
        w.Align();
        w.D(7);  // help id
        w.D(it.exStyle);
        w.D(it.style);
        w.W(static_cast<uint16_t>(it.x));
        w.W(static_cast<uint16_t>(it.y));
        w.W(static_cast<uint16_t>(it.cx));
        w.W(static_cast<uint16_t>(it.cy));
        // The identifier is a double word here, so the class field starts two bytes later than a
        // word would put it.
        w.D(it.id);
        w.N(it.cls);
        w.N(it.title);
        w.W(static_cast<uint16_t>(it.data.size()));
        w.bytes.insert(w.bytes.end(), it.data.begin(), it.data.end());
    }
    return w.bytes;
}

}  // namespace tpl

#endif
