/* Compiled with -Werror as C89 and C99, with UNICODE and _UNICODE and with
 * WIN32_LEAN_AND_MEAN: the public header needs only <windows.h>, and its
 * names and prototypes stay ANSI whatever the character set. */
#include <windows.h>
#include "vomex32.h"

typedef char daterec_is_4_bytes[sizeof(DATEREC) == 4 ? 1 : -1];
typedef char dateperiod_is_8_bytes[sizeof(DATEPERIOD) == 8 ? 1 : -1];

/* Each export against its exact prototype: a TCHAR or a changed type would
 * be an incompatible pointer. */
static BOOL (WINAPI *const entryPoint)(HINSTANCE, DWORD, LPVOID) = DllEntryPoint;
static int (WINAPI *const wep)(int) = WEP;
static void (WINAPI *const initVomex)(void) = InitVomex;
static void (WINAPI *const exitVomex)(void) = ExitVomex;
static HWND (WINAPI *const stsbCreate)(HWND, HINSTANCE, int) = StsbCreate;
static int (WINAPI *const stsbAdjust)(HWND, HWND) = StsbAdjust;
static HWND (WINAPI *const stsbAddField)(HWND, HINSTANCE, int, int, int, LONG) = StsbAddField;
static int (WINAPI *const stsbGetHeight)(HWND) = StsbGetHeight;
static LRESULT (WINAPI *const stsbAutoInfo)(HWND, UINT, WPARAM, LPARAM) = StsbAutoInfo;
static BOOL (WINAPI *const loadBitmapPalette)(HINSTANCE, LPCSTR, HBITMAP *, HPALETTE *) = LoadBitmapPalette;
static int (WINAPI *const stringToDate)(LPCSTR, LPDATEREC) = StringToDate;
static int (WINAPI *const dayOfDate)(const DATEREC *) = DayOfDate;
static int (WINAPI *const addNDays)(LPDATEREC, int) = AddNDays;

/* Class and registered-message names go to the A functions as they are. */
static const char *const names[] = {
    VOMEX_CLASS_BUTTON, VOMEX_CLASS_CHECK, VOMEX_CLASS_GAUGE, VOMEX_CLASS_PAGES,
    VOMEX_CLASS_STATUSBAR, VOMEX_CLASS_STATUSFIELD, VOMEX_CLASS_DIALOG, VOMEX_CLASS_TEXT,
    VOMEX_CLASS_DATE, BWMSTR_GETFIELDNAME, BWMSTR_FOCUSNOTIFY, BWMSTR_PAINTDC
};

int header_check_c(void)
{
    DATEREC d = {2020, 5, 3};
    PageProcInfo info;
    daterec_is_4_bytes a;
    dateperiod_is_8_bytes b;
    (void)a;
    (void)b;
    info.proc = NULL;
    info.data = 0;
    info.page = 0;
    return DayOfDate(&d) + (int)sizeof info + (int)sizeof names +
           (entryPoint && wep && initVomex && exitVomex && stsbCreate && stsbAdjust &&
            stsbAddField && stsbGetHeight && stsbAutoInfo && loadBitmapPalette &&
            stringToDate && dayOfDate && addNDays);
}
