// The window side of the page loader: reads a dialog template resource
// with the platform-free reader and makes its items into hidden sibling
// controls of the switcher, or into page texts the switcher paints.
#include <cstring>

#include "core/library.h"
#include "pages/dlgtemplate.h"
#include "pages/gseite.h"

namespace {

constexpr char kMissingText[] = "GSeite : Ressource nicht gefunden";
constexpr char kFailedCaption[] = "Fehler";

// A template whose controls name their own page (a switcher inside its own
// page) would otherwise load itself until the stack runs out.
constexpr int kMaxNestedLoads = 4;
int NestedLoads = 0;

struct BaseUnits {
    int x, y;
};

BaseUnits SystemBaseUnits()
{
    const LONG base = GetDialogBaseUnits();
    return {LOWORD(base), HIWORD(base)};
}

// The units of the template's font: the named face at its size in bold.
BaseUnits FontBaseUnits(const TemplateHeader& h, BaseUnits fallback)
{
    BaseUnits units = fallback;
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return units;
    const int height = -MulDiv(h.pointSize, GetDeviceCaps(dc, LOGPIXELSY), 72);
    HFONT font = CreateFontA(height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, h.faceName);
    if (font) {
        TEXTMETRICA tm{};
        BOOL measured;
        {
            DcScope scope(dc);
            scope.Select(font);
            measured = GetTextMetricsA(dc, &tm);
        }
        DeleteObject(font);
        const int x = static_cast<WORD>(tm.tmAveCharWidth + tm.tmOverhang);
        const int y = static_cast<WORD>(tm.tmHeight);
        if (measured && x > 0 && y > 0)
            units = {x, y};
    }
    DeleteDC(dc);
    return units;
}

void ShowMissing(HWND switcher, HINSTANCE module, char* caption)
{
    lstrcpynA(caption, kFailedCaption, kCaptionSize);
    CreateWindowExA(0, "static", kMissingText, WS_CHILD | WS_VISIBLE | WS_BORDER, 30, 30, 200, 60, switcher,
                    nullptr, module, nullptr);
}

// Appends a page text to the page's text block, made with the first text;
// used counts the bytes of the records so far.
void AddPageText(PageRecord& record, size_t& used, const TemplateItem& item, const PageBox& box)
{
    if (!record.textBlock && !NewBlock(record.textBlock, kPageTextBlockSize)) {
        MessageBeep(0);
        return;
    }
    RecordLock<uint8_t> bytes(record.textBlock);
    const size_t before = used;
    used = AppendPageText(bytes.get(), kPageTextBlockSize, used, box, item.style, item.title.text, item.title.length);
    // A text the block has no room left for is dropped, as one without a block.
    if (used == before)
        MessageBeep(0);
}

// Shrinks the block to its records and the end mark.
void FinishTexts(PageRecord& record, size_t used)
{
    if (!record.textBlock)
        return;
    if (HLOCAL smaller = LocalReAlloc(record.textBlock, used + kPageTextEndMark, LMEM_MOVEABLE))
        record.textBlock = smaller;
}

void BuildPage(HWND switcher, HINSTANCE instance, const RECT& area, const TemplateHeader& header,
               TemplateReader& reader, PageRecord& record, BaseUnits units, int yOffset)
{
    HWND parent = GetParent(switcher);
    HWND* windows = PageWindows(&record);
    size_t textBytes = 0;
    bool firstWindow = true;
    TemplateItem item;
    while (ReadTemplateItem(reader, item)) {
        const PageBox box = DialogUnitsToPixels(item.x, item.y, item.cx, item.cy, units.x, units.y, yOffset);
        if (item.id == kPageTextId) {
            AddPageText(record, textBytes, item, box);
            continue;
        }
        DWORD style = item.style & ~(WS_VISIBLE | kAnchorMark);
        if (firstWindow)
            style |= WS_GROUP;
        HWND w = CreateWindowExA(WS_EX_NOPARENTNOTIFY, item.className, item.title.text, style,
                                 area.left + box.left, area.top + box.top, box.right - box.left,
                                 box.bottom - box.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(item.id)), instance,
                                 item.dataKept && item.dataSize ? item.data : nullptr);
        if (record.windowCount < header.itemCount)
            windows[record.windowCount++] = w;
        firstWindow = false;
        if (w && (item.style & kAnchorMark)) {
            record.anchor = w;
            record.loadWidth = record.anchorWidth = area.right - area.left;
            record.loadHeight = record.anchorHeight = area.bottom - area.top;
        }
    }
    FinishTexts(record, textBytes);
}

}  // namespace

HLOCAL LoadPageTemplate(HINSTANCE module, LPCSTR name, HWND switcher, HINSTANCE instance, const RECT& area,
                        char* caption, int yOffset)
{
    const BaseUnits system = SystemBaseUnits();
    if (!instance)
        instance = module;
    SetCursor(LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_WAIT)));

    HRSRC found = NestedLoads < kMaxNestedLoads ? FindResourceA(module, name, reinterpret_cast<LPCSTR>(RT_DIALOG))
                                                : nullptr;
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    const size_t size = found ? SizeofResource(module, found) : 0;
    // A template that does not lie whole inside its resource counts as missing.
    if (!bytes || !CheckTemplate(bytes, size)) {
        if (loaded)
            FreeResource(loaded);
        ShowMissing(switcher, module, caption);
        return nullptr;
    }

    TemplateReader reader;
    TemplateHeader header;
    ReadTemplateHeader(reader, bytes, size, header);
    HLOCAL block = nullptr;
    NewBlock(block, sizeof(PageRecord) + header.itemCount * kPageWindowBytes);
    RecordLock<PageRecord> record(block);
    if (!record) {
        ReleaseBlock(block);
        FreeResource(loaded);
        return nullptr;
    }
    const BaseUnits units = header.hasFont ? FontBaseUnits(header, system) : system;
    lstrcpynA(caption, header.caption.text, kCaptionSize);

    ++NestedLoads;
    BuildPage(switcher, instance, area, header, reader, *record, units, yOffset);
    --NestedLoads;

    FreeResource(loaded);
    return block;
}
