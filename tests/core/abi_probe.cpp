// Prints what the DLL and the header of this build hold, one "label|value"
// line each, in the labels of the reference's tables (docs/win64.md):
// window extra bytes of each class, the header's window-word indices, the
// sizes of the public records and the offsets of the controls' block
// records. check_abi.py compares them with the reference.
#include <windows.h>

#include <cstddef>
#include <cstdio>

#include "buttons/vocheck.h"
#include "buttons/vomex.h"
#include "core/helpers.h"
#include "dates/gshed.h"
#include "dialog/gtext.h"
#include "pages/gseite.h"
#include "status/vostsb.h"
#include "vomex32.h"

namespace {

void Line(const char* label, size_t a) { std::printf("%s|%u\n", label, static_cast<unsigned>(a)); }
void Line(const char* label, size_t a, size_t b) { std::printf("%s|%u, %u\n", label, unsigned(a), unsigned(b)); }
void Line(const char* label, size_t a, size_t b, size_t c)
{
    std::printf("%s|%u, %u, %u\n", label, unsigned(a), unsigned(b), unsigned(c));
}
void Line(const char* label, size_t a, size_t b, size_t c, size_t d)
{
    std::printf("%s|%u, %u, %u, %u\n", label, unsigned(a), unsigned(b), unsigned(c), unsigned(d));
}

}  // namespace

int main()
{
    HMODULE dll = LoadLibraryA("vomex32.dll");
    if (!dll)
        return 1;
    const char* classes[] = {VOMEX_CLASS_BUTTON, VOMEX_CLASS_CHECK, VOMEX_CLASS_GAUGE, VOMEX_CLASS_PAGES,
                             VOMEX_CLASS_STATUSBAR, VOMEX_CLASS_STATUSFIELD, VOMEX_CLASS_DIALOG,
                             VOMEX_CLASS_TEXT, VOMEX_CLASS_DATE};
    for (const char* name : classes) {
        WNDCLASSA wc{};
        if (!GetClassInfoA(dll, name, &wc))
            return 2;
        std::printf("\"%s\"|%d\n", name, wc.cbWndExtra);
    }

    Line("`GGWLP_FONT`", GGWLP_FONT);
    Line("`GSWLP_PREVPROC`", GSWLP_PREVPROC);
    Line("`GSWLP_PAGEDATA`", GSWLP_PAGEDATA);
    Line("`BDWLP_BRUSH`", BDWLP_BRUSH);
    Line("`BDWLP_ICON`", BDWLP_ICON);
    Line("`BDWLP_DATA`", BDWLP_DATA);
    Line("`GTWLP_FONT`", GTWLP_FONT);
    Line("`GSHWL_FOCUS`", GSHWL_FOCUS);
    Line("`GGWL_RANGE`, `GGWL_POSITION`", GGWL_RANGE, GGWL_POSITION);
    // The words without a name in the header, as the controls use them.
    Line("state word (`CST_\xE2\x80\xA6`)", kStateWord);
    Line("local block", kBlockWord);
    Line("data block", kSwitchDataWord);
    Line("base, maximum and layout width", kFieldBaseWord, kFieldMaximumWord, kFieldWidthWord);
    Line("field-name block", kGtextFieldWord);
    Line("control block", kGshedBlockWord);

    Line("`DATEREC`", sizeof(DATEREC));
    Line("`DATEPERIOD`", sizeof(DATEPERIOD));
    Line("`PageProcInfo`", sizeof(PageProcInfo));

    Line("VOMEX block: picture, font, palette", offsetof(ButtonData, picture), offsetof(ButtonData, font),
         offsetof(ButtonData, palette));
    Line("VOMEX block: pictureX, textX, pictureTop, textSize", offsetof(ButtonData, pictureX),
         offsetof(ButtonData, textX), offsetof(ButtonData, pictureTop), offsetof(ButtonData, textSize));
    Line("VOMEX block: field name (20 bytes)", offsetof(ButtonData, fieldName));
    Line("VOMEX block: size of the record", sizeof(ButtonData));
    Line("VOCHECK block: four pictures, font", offsetof(CheckData, pictures), offsetof(CheckData, font));
    Line("VOCHECK block: field name (21 bytes), owner", offsetof(CheckData, fieldName), offsetof(CheckData, owner));
    Line("VOCHECK block: size of the record", sizeof(CheckData));
    Line("VOCHECK tab creation parameter: owner, picture name", offsetof(TabCreateParams, owner),
         offsetof(TabCreateParams, pictureName));
    Line("GSHED block: font, parent, month box, year box", offsetof(GshedData, font), offsetof(GshedData, parent),
         offsetof(GshedData, monthBox), offsetof(GshedData, yearBox));
    std::printf("GSHED block: the 32-bit fields from boxesShown to cellHeight|%u to %u\n",
                unsigned(offsetof(GshedData, boxesShown)), unsigned(offsetof(GshedData, cellHeight)));
    Line("GSHED block: date, marks, field name", offsetof(GshedData, date), offsetof(GshedData, marks),
         offsetof(GshedData, fieldName));
    Line("GSEITE block: page count, current page, page area, font", offsetof(SwitchData, pageCount),
         offsetof(SwitchData, currentPage), offsetof(SwitchData, pageArea), offsetof(SwitchData, font));
    Line("GSEITE block: page records, tabs, page procedures, procedure data", offsetof(SwitchData, pageRecords),
         offsetof(SwitchData, tabs), offsetof(SwitchData, pageProcs), offsetof(SwitchData, procData));
    Line("GSEITE block: page names, destroy flag, tab bitmap, tab height", offsetof(SwitchData, pageNames),
         offsetof(SwitchData, destroyFlag), offsetof(SwitchData, tabBitmap), offsetof(SwitchData, tabHeight));
    Line("GSEITE block: size", sizeof(SwitchData));
    std::printf("GSEITE page record: window count, anchor, load size, anchor size, text block|%u, %u, %u, %u, %u\n",
                unsigned(offsetof(PageRecord, windowCount)), unsigned(offsetof(PageRecord, anchor)),
                unsigned(offsetof(PageRecord, loadWidth)), unsigned(offsetof(PageRecord, anchorWidth)),
                unsigned(offsetof(PageRecord, textBlock)));
    Line("GSEITE page record: size, then one window handle per control", sizeof(PageRecord));
    FreeLibrary(dll);
    return 0;
}
