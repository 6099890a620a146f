// The gallery: one dialog per family of controls. Each page is a dialog
// template and a dialog procedure; WM_INITDIALOG's lParam is 1 when the page
// is shown for a screenshot (fixed values, no timers).
#ifndef VOMEX_EXAMPLES_GALLERY_H
#define VOMEX_EXAMPLES_GALLERY_H

// Main page: gauges (control ids 200-299).
#define IDD_GALLERY      100
#define IDC_GAUGE_COPY   201
#define IDC_GAUGE_SCALE  202
#define IDC_GAUGE_SAVE   203
#define IDC_GAUGE_ALL    204
#define IDC_GAUGE_OVER   205
#define IDC_GAUGE_BACK   206
#define IDC_OPEN_FIRST   290  /* buttons that open the other pages: 290, 291, ... */
#define IDT_ANIMATE      1
// The main page's menu; its items carry the ids of the page buttons.
#define IDM_GALLERY      101
#define IDM_PRINT        280  /* grayed: its help text has the suffix */

// The library's bitmaps, enlarged (control ids 300-399).
#define IDD_BITMAPS      110
#define IDC_BITMAP_SHEET 300
// Push buttons (control ids 400-499).
#define IDD_BUTTONS      120
#define IDC_BUTTONS_PLAIN     401
#define IDC_BUTTONS_TWOLINES  402
#define IDC_BUTTONS_CTLFONT   403
#define IDC_BUTTONS_VIEWER    410
#define IDC_BUTTONS_ROLL      411
#define IDC_BUTTONS_LAST      420
// Page switchers (control ids 600-699).
#define IDD_PAGES          130
#define IDC_PAGES_MAIN     601
#define IDC_PAGES_APP      602
#define IDC_PAGES_MISSING  603
#define IDC_PAGES_LIST     604
#define IDC_PAGES_LAST     610
// Date controls (control ids 700-799).
#define IDD_DATES        170
#define IDC_DATES_BORDER 701
#define IDC_DATES_NARROW 702
#define IDC_DATES_LOG    710
// Status bars built by hand (control ids 800-899).
#define IDD_STATUS          180
#define IDC_STATUS_STRETCH  810  /* bars; their fields follow at +1, +2, ... */
#define IDC_STATUS_FILL     820
#define IDC_STATUS_EMPTY    830
#define IDC_STATUS_BOTTOM   840
// Check boxes, radio buttons and 3-D texts (control ids 500-599).
#define IDD_CHECKS            140
#define IDC_CHECKS_SETS       500  /* 500-519: five sets, four states each */
#define IDC_CHECKS_DISABLED   520  /* 520, 521 */
#define IDC_CHECKS_LEFTTEXT   522
#define IDC_CHECKS_CENTER     523
#define IDC_CHECKS_APPSET     524  /* 524, 525 */
#define IDC_CHECKS_CTLFONT    526
#define IDC_CHECKS_TWOLINES   527
#define IDC_CHECKS_SIZE       530  /* 530-535: two radio groups */
#define IDC_CHECKS_GROOVES    540  /* 540-543 */
#define IDC_CHECKS_LAST       550

#ifndef RC_INVOKED
#include <windows.h>

struct GalleryPage {
    const char* name;  // also the screenshot's file name suffix
    int dialog;
    DLGPROC proc;
};

INT_PTR CALLBACK GaugesPageProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK BitmapsPageProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK ButtonsPageProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK PagesPageProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK DatesPageProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK StatusPageProc(HWND, UINT, WPARAM, LPARAM);
INT_PTR CALLBACK ChecksPageProc(HWND, UINT, WPARAM, LPARAM);
#endif

#endif
