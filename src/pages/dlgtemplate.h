// Reader of dialog template resources, in the standard and the extended
// (DIALOGEX) format: header, font and items turned into plain records. It
// works from the resource's bytes and its size alone and never reads behind
// them. No window code: also built natively for tests and fuzzing.
#ifndef VOMEX_PAGES_DLGTEMPLATE_H
#define VOMEX_PAGES_DLGTEMPLATE_H

#include <cstddef>
#include <cstdint>

// Characters kept of a menu, class, caption or title string, of the face
// name, and bytes kept of an item's creation data. Longer strings are cut
// (the rest is skipped, so the items behind them are read correctly);
// longer creation data is not kept at all, since a control cannot tell a cut
// record from a whole one.
constexpr size_t kTemplateTextMax = 499;
constexpr size_t kTemplateFaceMax = 299;
constexpr size_t kTemplateDataMax = 256;

// Identifier of the items that become page texts instead of windows.
constexpr uint16_t kPageTextId = 0xFFFE;

// Item style bit that marks the anchor of a page instead of being a style.
constexpr uint32_t kAnchorMark = 0x00040000;

enum class TemplateFormat : uint8_t { Standard, Extended };

// A string field, or a field in number form (the unit 0xFFFF and a number).
// A title in number form reads as "#<number>", the form in which resource
// functions take a number as a name. Text is always terminated.
struct TemplateField {
    bool isNumber;
    bool cut;           // the string had more characters than were kept
    uint16_t number;    // number form only
    uint16_t length;    // characters in text
    char text[kTemplateTextMax + 1];
};

struct TemplateHeader {
    TemplateFormat format;
    uint32_t style;
    uint32_t exStyle;
    uint32_t helpId;    // extended format only
    uint16_t itemCount;
    int16_t x, y, cx, cy;
    TemplateField menu;
    TemplateField windowClass;
    TemplateField caption;
    bool hasFont;       // DS_SETFONT: point size and face follow
    int16_t pointSize;
    uint16_t weight;    // extended format only
    uint8_t italic;     // extended format only
    uint8_t charset;    // extended format only
    bool faceCut;
    uint16_t faceLength;
    char faceName[kTemplateFaceMax + 1];
};

struct TemplateItem {
    size_t offset;      // first byte of the item
    size_t end;         // one past its last byte (creation data included)
    uint32_t style;
    uint32_t exStyle;
    uint32_t helpId;    // extended format only
    int16_t x, y, cx, cy;
    uint16_t id;        // the low 16 bits of the extended format's 32-bit identifier
    TemplateField classField;       // as written
    char className[kTemplateTextMax + 1];  // the class in force for this item
    TemplateField title;
    uint16_t dataSize;  // creation data bytes as written
    bool dataKept;      // dataSize is at most kTemplateDataMax and data holds them
    uint8_t data[kTemplateDataMax];
};

// Reading position and the class name in force (for class numbers that
// name none of the standard classes).
struct TemplateReader {
    const uint8_t* bytes;
    size_t size;
    size_t pos;
    TemplateFormat format;
    uint16_t itemsLeft;
    bool broken;        // a field ran past the end of the bytes
    char className[kTemplateTextMax + 1];
};

// Reads the header; false when the bytes are too short for it.
bool ReadTemplateHeader(TemplateReader& reader, const void* bytes, size_t size, TemplateHeader& header);

// Reads the next item; false after the last one or when the item runs past
// the end of the bytes (then reader.broken is set).
bool ReadTemplateItem(TemplateReader& reader, TemplateItem& item);

// Whether the header and every item lie inside the bytes.
bool CheckTemplate(const void* bytes, size_t size);

// "Button", "Edit", "Static", "ListBox", "ScrollBar", "ComboBox" for the
// class numbers 0x0080 to 0x0085; null for every other number.
const char* StandardClassName(uint16_t number);

// The Windows-1252 byte for a UTF-16 code unit: units up to 0x00FF are
// their low byte, the typographic characters of 0x80-0x9F map back to
// their bytes, anything else that code page lacks becomes '?'.
char CodeUnitToAnsi(uint16_t unit);

#endif
