/*
 * vomex32.h - public interface of vomex32.dll
 *
 * Self-drawn dialog controls in a light-gray 3-D look: graphic push buttons,
 * bitmap check boxes and radio buttons, a page switcher, a progress gauge,
 * a status bar, a 3-D dialog class, a 3-D text control and a date entry
 * control, plus helpers for German date texts and palette bitmaps.
 *
 * Include <windows.h> first. Compiles as C (C89 or later) and as C++.
 * The same header serves the 32-bit and the 64-bit DLL. Window words that
 * hold a handle, a pointer or a window procedure have names with WLP_ and
 * are read with GetWindowLongPtrA: in the 64-bit DLL they are 8 bytes wide
 * and some of their indices differ. The 32-bit-only names (GGWL_FONT,
 * BDWL_...) are left out of a 64-bit build, as <windows.h> leaves out
 * GWL_WNDPROC.
 * The date records alone need no Windows header: with VOMEX_RECORDS_ONLY
 * defined only they are declared, and a later inclusion without it adds
 * the rest.
 */
/* ------------------------------------------------------------------ dates */
/* Date texts, date lists and GSHED take the years 1920 to 2099 (both included). */

#ifndef VOMEX_DATEREC_DEFINED
#define VOMEX_DATEREC_DEFINED
/* 4 bytes, no gaps: year, day, month. */
typedef struct tagDATEREC {
    short       year;   /* full year, 2020 not 20; 0 = every year in date lists */
    signed char day;    /* 1..31; 0 = no date */
    signed char month;  /* 1..12 */
} DATEREC, *LPDATEREC;

/* One entry of a date list: a day, or a range when to.day and to.month are set. */
typedef struct tagDATEPERIOD {
    DATEREC from;
    DATEREC to;
} DATEPERIOD, *LPDATEPERIOD;
#endif

#if !defined(VOMEX32_H) && !defined(VOMEX_RECORDS_ONLY)
#define VOMEX32_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---------------------------------------------------------------- version */
/* The release this header belongs to; the DLL's version resource and the
   CMake package carry the same numbers (the build reads them from here). */

#define VOMEX32_VERSION_MAJOR 1
#define VOMEX32_VERSION_MINOR 1
#define VOMEX32_VERSION_PATCH 0
#define VOMEX32_VERSION       "1.1.0"

/* ---------------------------------------------------------------- classes */

#define VOMEX_CLASS_BUTTON      "VOMEX"          /* graphic push button */
#define VOMEX_CLASS_CHECK       "VOCHECK"        /* check box / radio button / tab */
#define VOMEX_CLASS_GAUGE       "GAUGE"          /* progress gauge */
#define VOMEX_CLASS_PAGES       "GSEITE"         /* page switcher */
#define VOMEX_CLASS_STATUSBAR   "VoStsb"         /* status bar */
#define VOMEX_CLASS_STATUSFIELD "VoStsf"         /* one field of a status bar */
#define VOMEX_CLASS_DIALOG      "RIDUVIDIDUVAD"  /* 3-D dialog class */
#define VOMEX_CLASS_TEXT        "GTEXT"          /* 3-D text and group frame */
#define VOMEX_CLASS_DATE        "GSHED"          /* date entry control */

/* ----------------------------------------------------- registered messages */
/* Obtain the numbers with RegisterWindowMessageA(BWMSTR_...). */

#define BWMSTR_GETFIELDNAME "BWM_GETFIELDNAME" /* wParam buffer size, lParam buffer */
#define BWMSTR_FOCUSNOTIFY  "BWM_FOCUSNOTIFY"  /* wParam control id, lParam (WM_SETFOCUS|WM_KILLFOCUS)<<16 | LOWORD(hwnd) */
#define BWMSTR_PAINTDC      "BWM_PAINTDC"      /* wParam HDC, lParam RECT* (VOCHECK only) */

/* ---------------------------------------------------- shared control state */
/* Window word 4 of VOMEX and VOCHECK. */

#define CST_DISABLED  0x0001
#define CST_FOCUS     0x0002
#define CST_PUSHED    0x0004
#define CST_TRACKING  0x0008
#define CST_OUTSIDE   0x0010
#define CST_DEFAULT   0x0020  /* VOMEX */
#define CST_CHECKED   0x0020  /* VOCHECK */
#define CST_SCROLLUP  0x0040  /* VOMEX */

/* ------------------------------------------------------------------ VOMEX */

#define VXS_PICTURE     0x0002L  /* picture viewer with scroll bars */
#define VXS_CTLFONT     0x0100L  /* caption in the library font, WM_SETFONT ignored */
#define VXS_AUTOSCROLL  0x0200L  /* picture moves up and down on a timer */

#define VXM_SETBITMAP   254      /* wParam HBITMAP, lParam HPALETTE or 0; the button takes both over */

#define IDT_AUTOSCROLL  1

/* ----------------------------------------------------------------- VOCHECK */

#define VCS_LEFTTEXT    0x0020L
#define VCS_CENTER      0x0040L
#define VCS_CHECKED     0x0080L
#define VCS_CTLFONT     0x0100L
#define VCS_PICTURESET  0x0E00L  /* added to the picture base identifier */
#define VCS_TAB         0x8000L  /* tab mode of the page switcher */

/* The library's picture sets, values of VCS_PICTURESET. */
#define VCS_SET_ROUND    0x0000L  /* radio: sunken round hollow, dot */
#define VCS_SET_LAMP     0x0200L  /* radio: red, yellow and green lamp */
#define VCS_SET_DIAMOND  0x0400L  /* radio: diamond, black centre */
#define VCS_SET_SQUARE   0x0000L  /* check box: sunken square, cross */
#define VCS_SET_FLAT     0x0400L  /* check box: flat raised square, tick */

/* Picture identifiers: base + set + 0 unchecked, 1 unchecked pressed,
   2 checked, 3 checked pressed; an application may supply its own. */
#define IDB_RADIOSET     0x7300   /* radio buttons */
#define IDB_CHECKSET     0x7400   /* check boxes */

/* ------------------------------------------------------------------- GAUGE */

#define GGS_TICK10   0x0001L
#define GGS_TICK25   0x0002L
#define GGS_TICK50   0x0004L
#define GGS_SCALE    0x0008L
#define GGS_PERCENT  0x0010L

#define GGM_SETRANGE (WM_USER + 0)   /* wParam range (100 %) */
#define GGM_SETPOS   (WM_USER + 4)   /* wParam position */
#define GGM_ADDPOS   (WM_USER + 10)  /* wParam signed increment */

#define GGWL_RANGE     0  /* window words of a gauge */
#define GGWL_POSITION  4
#define GGWLP_FONT     8  /* 8 bytes wide in the 64-bit DLL */
#ifndef _WIN64
#define GGWL_FONT      8
#endif

/* ------------------------------------------------------------------ GSEITE */

#define GSS_TRANSPARENT   0x0001L
#define GSS_HOOKPARENT    0x0002L
#define GSS_KEEPREDRAW    0x0004L
#define GSS_APPTABBITMAP  0x0008L

#define GSM_ADDPAGES      (WM_USER + 11)     /* wParam HINSTANCE, lParam "a+b+c" */
#define GSM_SELECTPAGE    (WM_USER + 12)     /* lParam page index or name */
#define GSM_GETCURPAGE    (WM_USER + 13)     /* wParam size, lParam buffer or 0 */
#define GSM_REMOVEPAGE    (WM_USER + 14)     /* lParam page index or name */
#define GSM_GETPAGECOUNT  (WM_USER + 15)
#define GSM_TABCLICKED    (WM_USER + 0x141)  /* sent by a tab to its owner */
#define GSM_SETPAGEPROC   (WM_USER + 0x142)  /* lParam PageProcInfo* */

#define GSN_PAGECHANGED   0x000F  /* lParam new page index */
#define GSN_PAGEADDED     0x0010  /* lParam index of the page added */
#define GSN_PAGEREMOVED   0x0011  /* lParam number of controls destroyed */

#ifdef _WIN64
#define GSWLP_PREVPROC    16      /* window words of a switcher */
#define GSWLP_PAGEDATA    24
#else
#define GSWLP_PREVPROC    8
#define GSWLP_PAGEDATA    12
#endif

#define IDB_TABSET        5004    /* the library's tab separators */
#define IDB_APPTABSET     950     /* an application's own tab separators */

typedef LRESULT (CALLBACK *PAGEPROC)(HWND, UINT, WPARAM, LPARAM);

/* LONG_PTR is LONG in the 32-bit DLL: 12 bytes there, 24 in the 64-bit one. */
typedef struct tagPageProcInfo {
    PAGEPROC proc;   /* called with the switcher's parent window */
    LONG_PTR data;   /* put into window word GSWLP_PAGEDATA of the switcher before each call */
    LONG_PTR page;   /* page index (0 to 0xFFFF) or pointer to a page name */
} PageProcInfo;

/* ------------------------------------------------------------- status bar */

#define SFM_GETWORD     0x08CE  /* wParam index (negative: GetWindowLongPtrA) */
#define SFM_SETWORD     0x08CF  /* wParam index, lParam value */

#define IDC_STSB        160
#define IDC_STSB_INFO   161
#define IDC_STSB_CLOCK  162
#define IDT_STSB_CLOCK  160

/* ---------------------------------------------------------- RIDUVIDIDUVAD */

#define BDS_STATUSBAR   0x1000L

#define BDM_SETBRUSH    30025
#define BDM_GETBRUSH    30026
#define BDM_SETICON     30027
#define BDM_GETICON     30028
#define BDM_SETDATA     30029
#define BDM_GETDATA     30030

#ifdef _WIN64
#define BDWLP_BRUSH     (DLGWINDOWEXTRA + 0)   /* 8 bytes each from here */
#define BDWLP_ICON      (DLGWINDOWEXTRA + 8)
#define BDWLP_DATA      (DLGWINDOWEXTRA + 16)
#else
#define BDWLP_BRUSH     (DLGWINDOWEXTRA + 0)
#define BDWLP_ICON      (DLGWINDOWEXTRA + 4)
#define BDWLP_DATA      (DLGWINDOWEXTRA + 8)
#define BDWL_BRUSH      (DLGWINDOWEXTRA + 0)
#define BDWL_ICON       (DLGWINDOWEXTRA + 4)
#define BDWL_DATA       (DLGWINDOWEXTRA + 8)
#endif

/* ------------------------------------------------------------------- GTEXT */

#define GTS_CENTER        0x0001L
#define GTS_RIGHT         0x0002L
#define GTS_VCENTER       0x0004L
#define GTS_SINGLELINE    0x0020L
#define GTS_RAISED        0x0040L
#define GTS_CTLFONT       0x0100L
#define GTS_FRAME         0x0400L
#define GTS_CAPTIONFRAME  0x0800L
#define GTS_TOPLINE       0x1000L
#define GTS_LEFTLINE      0x2000L
#define GTS_GROUP         0x4000L

#define GTWLP_FONT        0       /* window word of a 3-D text: its painting font */

/* ------------------------------------------------------------------- GSHED */

#define GSHS_CTLFONT         0x0100L

#ifdef _WIN64
#define GSHWL_FOCUS          8      /* window word: 1 while the control has the focus */
#else
#define GSHWL_FOCUS          4
#endif

#define GSHM_GETDATE         (WM_USER + 1)  /* lParam DATEREC* holding a date of 1920..2099 */
#define GSHM_SETDATE         (WM_USER + 2)  /* lParam DATEREC*, a date of 1920..2099 */
#define GSHM_MARKPERIODS     (WM_USER + 3)  /* lParam date-list text */
#define GSHM_RELOADHOLIDAYS  (WM_USER + 6)  /* wParam erase, lParam -1: keep the list */

#define GSHN_DAYCHANGED      5
#define GSHN_PAGECHANGED     6
#define GSHN_CHOSEN          7
#define GSHN_SETFOCUS        0x0100
#define GSHN_KILLFOCUS       0x0200

/* --------------------------------------------------------- exported functions */

BOOL    WINAPI DllEntryPoint(HINSTANCE module, DWORD reason, LPVOID reserved);  /* @4 */
int     WINAPI WEP(int unused);                                                  /* @5 */
void    WINAPI InitVomex(void);                                                  /* @2 */
void    WINAPI ExitVomex(void);                                                  /* @3 */

HWND    WINAPI StsbCreate(HWND parent, HINSTANCE instance, int id);              /* @7 */
int     WINAPI StsbAdjust(HWND parent, HWND bar);                                /* @8 */
HWND    WINAPI StsbAddField(HWND bar, HINSTANCE instance, int id,
                            int baseWidth, int maxWidth, LONG reserved);         /* @9 */
int     WINAPI StsbGetHeight(HWND bar);                                          /* @10 */
LRESULT WINAPI StsbAutoInfo(HWND dialog, UINT message, WPARAM wParam,
                            LPARAM lParam);                                      /* @11 */

BOOL    WINAPI LoadBitmapPalette(HINSTANCE module, LPCSTR name,
                                 HBITMAP *bitmap, HPALETTE *palette);            /* @12 */

/* StringToDate: 1 for a date of 1920..2099 or "0.0.0", else 0. */
int     WINAPI StringToDate(LPCSTR text, LPDATEREC date);                        /* @13 */
int     WINAPI DayOfDate(const DATEREC *date);                                   /* @14 */
int     WINAPI AddNDays(LPDATEREC date, int n);                                  /* @15 */

/* Draws a GTEXT item (GTS_ style, text, rectangle) into any device context,
   in the font and colours selected there; leaves the context as found. */
void    WINAPI DrawGText(HDC dc, LONG style, LPCSTR text, const RECT *rect);    /* @16 */

#ifdef __cplusplus
}
#endif

#endif /* VOMEX32_H, VOMEX_RECORDS_ONLY */
