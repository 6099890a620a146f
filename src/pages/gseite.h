// The page switcher GSEITE: its data block, the page records, and the
// routines its units share (window procedure, template loader, layout,
// tab-strip painting).
#ifndef VOMEX_PAGES_GSEITE_H
#define VOMEX_PAGES_GSEITE_H

#include <windows.h>
#include <cstddef>

#include "core/record.h"
#include "core/arch.h"
#include "pages/gseitelayout.h"
#include "vomex32.h"

// Window words of a switcher.
// Pointer-sized from index 4 (8 in the 64-bit DLL) on.
constexpr int kSwitchDataWord = static_cast<int>(ByArch(4, 8));  // handle of the SwitchData block
constexpr int kHookedProcWord = GSWLP_PREVPROC;  // the parent's previous window procedure, or 0
constexpr int kPageDataWord = GSWLP_PAGEDATA;    // data of the page procedure being called

constexpr int kPageNameSize = 14;    // 13 characters and the terminator
constexpr int kCaptionSize = 200;    // the caption of a page's tab

struct SwitchData {
    LONG pageCount;
    LONG currentPage;                // -1: none
    RECT pageArea;                   // the switcher's rectangle in the parent's client coordinates
    HFONT font;                      // given to the page controls; not owned
    HLOCAL pageRecords[kMaxPages];
    HWND tabs[kMaxPages];
    PAGEPROC pageProcs[kMaxPages];
    LONG_PTR procData[kMaxPages];
    char pageNames[kMaxPages][kPageNameSize];
    LONG destroyFlag;                // destroying the switcher destroys the page controls
    HBITMAP tabBitmap;               // owned
    LONG tabHeight;                  // (height of the tab bitmap - 3) x TabFactor; 0 without one
};
static_assert(offsetof(SwitchData, pageCount) == 0, "SwitchData layout");
static_assert(offsetof(SwitchData, currentPage) == 4, "SwitchData layout");
static_assert(offsetof(SwitchData, pageArea) == 8, "SwitchData layout");
static_assert(offsetof(SwitchData, font) == 24, "SwitchData layout");
static_assert(offsetof(SwitchData, pageRecords) == ByArch(28, 32), "SwitchData layout");
static_assert(offsetof(SwitchData, tabs) == ByArch(68, 112), "SwitchData layout");
static_assert(offsetof(SwitchData, pageProcs) == ByArch(108, 192), "SwitchData layout");
static_assert(offsetof(SwitchData, procData) == ByArch(148, 272), "SwitchData layout");
static_assert(offsetof(SwitchData, pageNames) == ByArch(188, 352), "SwitchData layout");
static_assert(offsetof(SwitchData, destroyFlag) == ByArch(328, 492), "SwitchData layout");
static_assert(offsetof(SwitchData, tabBitmap) == ByArch(332, 496), "SwitchData layout");
static_assert(offsetof(SwitchData, tabHeight) == ByArch(336, 504), "SwitchData layout");
static_assert(sizeof(SwitchData) == ByArch(340, 512), "SwitchData layout");

// One page: its controls in template order, its anchor and its texts. The
// block holds windowCount handles behind the fixed fields.
struct PageRecord {
    LONG windowCount;
    HWND anchor;
    LONG loadWidth, loadHeight;      // page-area size when the page was loaded
    LONG anchorWidth, anchorHeight;  // page-area size the anchor's present size stands for
    HLOCAL textBlock;                // PageText records, or null
};
static_assert(offsetof(PageRecord, windowCount) == 0, "PageRecord layout");
static_assert(offsetof(PageRecord, anchor) == ByArch(4, 8), "PageRecord layout");
static_assert(offsetof(PageRecord, loadWidth) == ByArch(8, 16), "PageRecord layout");
static_assert(offsetof(PageRecord, anchorWidth) == ByArch(16, 24), "PageRecord layout");
static_assert(offsetof(PageRecord, textBlock) == ByArch(24, 32), "PageRecord layout");
static_assert(sizeof(PageRecord) == ByArch(28, 40), "PageRecord layout");

// The window list right behind the fixed fields.
inline HWND* PageWindows(PageRecord* r) { return reinterpret_cast<HWND*>(r + 1); }
inline const HWND* PageWindows(const PageRecord* r) { return reinterpret_cast<const HWND*>(r + 1); }

// Behind the window list, one byte per window: not 0 when the application
// had hidden that control as its page was left, so that the page's next
// selection leaves it hidden. All 0 from the loader: the first selection
// shows every control.
constexpr size_t kPageWindowBytes = sizeof(HWND) + 1;
inline BYTE* LeftHidden(PageRecord* r) { return reinterpret_cast<BYTE*>(PageWindows(r) + r->windowCount); }

// Builds one page from the dialog template name in module: hidden controls
// as siblings of the switcher at their place in pageArea, page texts in the
// text block, the caption in caption (kCaptionSize bytes). Null when the
// template cannot be used; the error window then stands in the switcher and
// caption holds "Fehler".
HLOCAL LoadPageTemplate(HINSTANCE module, LPCSTR name, HWND switcher, HINSTANCE instance,
                        const RECT& pageArea, char* caption, int yOffset);

// Draws the tab strip, the page frame and the current page's texts into dc,
// in the switcher's client coordinates; leaves dc as it found it.
void PaintPageSwitcher(const SwitchData& s, HDC dc);

// The whole factor the tab bitmap is drawn at: the screen's picture factor,
// unless the bitmap was supplied larger than the library's tab set at that
// factor; 1 without a bitmap.
int TabFactor(HBITMAP tabBitmap);

// ------------------------------------------------ the window procedure's units

// The switcher's data block, locked once per message. Whatever sends to the
// parent (a notification, a page procedure) takes the lock, not the data,
// and asks Alive() afterwards: the parent may have destroyed the switcher.
using SwitchLock = RecordLock<SwitchData>;

// Switching (gseiteswitch.cpp). A page identifier is an index in its low
// word, or a pointer to a name; -1 when it names no page.
int PageIndex(const SwitchData& s, LPARAM id);
// The index of the page with that record; -1 when no page has it.
int PageOfRecord(const SwitchData& s, HLOCAL record);
// Whether a page change switches the parent's redrawing off around it.
bool TogglesRedraw(HWND switcher);
// Both end with the notice to the parent and touch nothing after it.
void SelectPage(HWND switcher, SwitchData& s, LPARAM id);
// Hides page old (when it is one), shows page next, and tells the parent
// when a page was shown before. oldOnScreen: page old is the page being
// left, whose controls' visibility is noted for its return.
void SwitchPages(HWND switcher, SwitchData& s, int old, int next, bool oldOnScreen = true);
// Notes which of the page's controls are hidden now, as leaving it does.
void NoteHiddenControls(HLOCAL& record);

// Adding and removing pages (gseitepagelist.cpp).
LRESULT AddPages(HWND switcher, SwitchLock& s, HINSTANCE module, LPCSTR list);
void RemovePage(HWND switcher, SwitchLock& s, LPARAM id);
// At WM_DESTROY: the page records, and with the destroy flag the page controls.
void ReleasePages(HWND switcher, SwitchLock& s);

// The tabs along the page area and the anchors (gseiteanchor.cpp). size:
// WM_SIZE's lParam, or 0 to keep the area's size.
void LayoutPages(HWND switcher, SwitchData& s, LPARAM size);

// The parent hook for the page procedures (gseitehook.cpp).
void HookParent(HWND switcher, HWND parent);
void UnhookParent(HWND switcher, HWND parent);

#endif
