/*
 * Decodes a dialog template in one forward pass over its bytes. ReadTemplateHeader sets up the
 * reader and has to come first; each ReadTemplateItem call then takes one item until itemsLeft is
 * 0. Numbers and strings are built on Word, which on a short read sets broken and gives 0. As
 * broken is never cleared within a pass, a whole group of fields can be read before it is tested
 * once. The reader also carries the class name from one item to the next.
 */
#include "pages/dlgtemplate.h"

#include <cstring>

namespace {

constexpr uint32_t kSetFontBit = 0x40;  // DS_SETFONT

// Windows-1252 bytes 0x80-0x9F and the code units they stand for (0: unused byte).
constexpr uint16_t kAnsiHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// n is compared with size first, because size - n would wrap to a huge value for size 1 and n 2.
bool Has(const TemplateReader& r, size_t n) { return !r.broken && n <= r.size && r.pos <= r.size - n; }

uint16_t Word(TemplateReader& r)
{
    if (!Has(r, 2)) {
        r.broken = true;
        return 0;
    }
    // Put together byte by byte, low byte first, so an odd position is no problem: 34 12 gives
    // 0x1234.
    const uint16_t v = static_cast<uint16_t>(r.bytes[r.pos] | (r.bytes[r.pos + 1] << 8));
    r.pos += 2;
    return v;
}

int16_t Short(TemplateReader& r) { return static_cast<int16_t>(Word(r)); }

uint32_t Dword(TemplateReader& r)
{
    // Two statements, since the order of two calls within one expression would not be fixed and
    // the halves could be swapped.
    const uint32_t lo = Word(r);
    const uint32_t hi = Word(r);
    return lo | (hi << 16);
}

// A zero-terminated run of code units: up to capacity characters are kept,
// the rest is read and skipped.
uint16_t String(TemplateReader& r, char* out, size_t capacity, bool& cut)
{
    size_t kept = 0;
    cut = false;
    for (;;) {
        // A string without its terminator ends here too, because Word sets broken at the end of
        // the bytes.
        const uint16_t unit = Word(r);
        if (r.broken || unit == 0)
            break;
        if (kept < capacity)
            out[kept++] = CodeUnitToAnsi(unit);
        else
            cut = true;
    }
    // The terminator comes on top of capacity, so out needs room for capacity + 1 characters.
    out[kept] = '\0';
    return static_cast<uint16_t>(kept);
}

// The digits come out lowest first and are then copied backwards: 101 becomes "#101". The do loop
// makes 0 read "#0", and the largest number, 65535, needs five digits.
void WriteNumber(TemplateField& f)
{
    char digits[8];
    int n = 0;
    unsigned v = f.number;
    do {
        digits[n++] = static_cast<char>('0' + v % 10);
        v /= 10;
    } while (v);
    size_t k = 0;
    f.text[k++] = '#';
    while (n)
        f.text[k++] = digits[--n];
    f.text[k] = '\0';
    f.length = static_cast<uint16_t>(k);
}

// A string, or the number form: the unit 0xFFFF and a number.
void Field(TemplateReader& r, TemplateField& f)
{
    f.isNumber = false;
    f.cut = false;
    f.number = 0;
    // Looks at the unit without taking it, so that an ordinary string is still read from its first
    // character.
    if (Has(r, 2) && r.bytes[r.pos] == 0xFF && r.bytes[r.pos + 1] == 0xFF) {
        r.pos += 2;
        f.isNumber = true;
        f.number = Word(r);
        WriteNumber(f);
        return;
    }
    f.length = String(r, f.text, kTemplateTextMax, f.cut);
}

void Copy(char* out, const char* in)
{
    const size_t n = std::strlen(in);
    std::memcpy(out, in, n + 1);
}

}  // namespace

char CodeUnitToAnsi(uint16_t unit)
{
    // Unit 0 is answered here, so the zero entries of the table can never match. 0x2013 goes on to
    // the table, is found at index 22 and gives 0x96.
    if (unit <= 0xFF)
        return static_cast<char>(unit);
    for (size_t i = 0; i < 32; ++i)
        if (kAnsiHigh[i] == unit)
            return static_cast<char>(0x80 + i);
    return '?';
}

const char* StandardClassName(uint16_t number)
{
    switch (number) {
    case 0x0080: return "Button";
    case 0x0081: return "Edit";
    case 0x0082: return "Static";
    case 0x0083: return "ListBox";
    case 0x0084: return "ScrollBar";
    case 0x0085: return "ComboBox";
    default: return nullptr;
    }
}

bool ReadTemplateHeader(TemplateReader& r, const void* bytes, size_t size, TemplateHeader& h)
{
    r.bytes = static_cast<const uint8_t*>(bytes);
    // Null bytes count as an empty template, and the first read fails.
    r.size = bytes ? size : 0;
    r.pos = 0;
    r.broken = false;
    r.itemsLeft = 0;
    r.className[0] = '\0';
    std::memset(&h, 0, sizeof h);

    const bool extended = Has(r, 4) && r.bytes[0] == 1 && r.bytes[1] == 0 && r.bytes[2] == 0xFF &&
                          r.bytes[3] == 0xFF;
    r.format = h.format = extended ? TemplateFormat::Extended : TemplateFormat::Standard;
    if (extended) {
        // Steps over the four signature bytes. Behind them the extended style comes before the
        // style, the reverse of the standard format.
        r.pos = 4;
        h.helpId = Dword(r);
        h.exStyle = Dword(r);
        h.style = Dword(r);
    } else {
        h.style = Dword(r);
        h.exStyle = Dword(r);
    }
    h.itemCount = Word(r);
    h.x = Short(r);
    h.y = Short(r);
    h.cx = Short(r);
    h.cy = Short(r);
    Field(r, h.menu);
    Field(r, h.windowClass);
    Field(r, h.caption);
    // Without this bit no font data is stored, and reading it would swallow the start of the first
    // item.
    if (h.style & kSetFontBit) {
        h.hasFont = true;
        h.pointSize = Short(r);
        if (extended) {
            h.weight = Word(r);
            const uint16_t italicCharset = Word(r);
            h.italic = static_cast<uint8_t>(italicCharset & 0xFF);
            h.charset = static_cast<uint8_t>(italicCharset >> 8);
        }
        h.faceLength = String(r, h.faceName, kTemplateFaceMax, h.faceCut);
    }
    if (r.broken)
        return false;
    // A class given as a number names no class the items could inherit.
    if (!h.windowClass.isNumber)
        Copy(r.className, h.windowClass.text);
    r.itemsLeft = h.itemCount;
    return true;
}

bool ReadTemplateItem(TemplateReader& r, TemplateItem& item)
{
    if (r.broken || r.itemsLeft == 0)
        return false;
    // Items start on multiples of four counted from the template's first byte, not from its
    // address: 45 becomes 48, 48 stays.
    const size_t aligned = (r.pos + 3) & ~static_cast<size_t>(3);
    if (aligned < r.pos || aligned > r.size) {
        r.broken = true;
        return false;
    }
    r.pos = aligned;
    item.offset = r.pos;
    if (r.format == TemplateFormat::Extended) {
        item.helpId = Dword(r);
        item.exStyle = Dword(r);
        item.style = Dword(r);
    } else {
        item.helpId = 0;
        item.style = Dword(r);
        item.exStyle = Dword(r);
    }
    item.x = Short(r);
    item.y = Short(r);
    item.cx = Short(r);
    item.cy = Short(r);
    // The extended identifier takes four bytes and all are read, or the class field would start
    // two bytes early.
    item.id = r.format == TemplateFormat::Extended ? static_cast<uint16_t>(Dword(r)) : Word(r);
    Field(r, item.classField);
    Field(r, item.title);
    item.dataSize = Word(r);
    item.dataKept = false;
    if (!Has(r, item.dataSize))
        r.broken = true;
    if (r.broken)
        return false;
    if (item.dataSize <= kTemplateDataMax) {
        std::memcpy(item.data, r.bytes + r.pos, item.dataSize);
        item.dataKept = true;
    }
    // Moves past the creation data also when it was too long to keep, so the next item is found.
    r.pos += item.dataSize;
    item.end = r.pos;

    // A number that names no standard class leaves the reader's name alone: after a "Button" item,
    // an item of class 0x0086 is a "Button" too.
    if (!item.classField.isNumber) {
        Copy(r.className, item.classField.text);
    } else if (const char* standard = StandardClassName(item.classField.number)) {
        Copy(r.className, standard);
    }
    Copy(item.className, r.className);
    --r.itemsLeft;
    return true;
}

bool CheckTemplate(const void* bytes, size_t size)
{
    TemplateReader r;
    TemplateHeader h;
    if (!ReadTemplateHeader(r, bytes, size, h))
        return false;
    TemplateItem item;
    // The loop ends after the last item as well as on a short one; only broken tells the two
    // apart.
    while (ReadTemplateItem(r, item)) {
    }
    return !r.broken;
}
