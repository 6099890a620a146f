/* A client of vomex32.dll built the way Microsoft's toolchain builds one:
   a plain COFF object linked by lld-link with no default libraries, only
   the import libraries named on its command line (vomex32.lib and the
   system's). No C runtime: the entry point ends the process itself, with
   the exit code CLIENT_PASSED when every check held, else one bit per failed
   check; a process that Wine ends (a missing import, a crash) cannot pass
   for one that ran through. */
#include <windows.h>
#include "vomex32.h"

#define CLIENT_PASSED 64

void __cdecl ClientStart(void)
{
    DATEREC date;
    UINT failed = 0;
    HWND gauge;

    InitVomex();
    if (!StringToDate("24.12.2019", &date) || date.day != 24 || date.month != 12 || date.year != 2019)
        failed |= 1;
    /* The classes are registered: a gauge takes its position. */
    gauge = CreateWindowExA(0, VOMEX_CLASS_GAUGE, "", WS_POPUP, 0, 0, 200, 30, NULL, NULL, NULL, NULL);
    if (!gauge)
        failed |= 2;
    SendMessageA(gauge, GGM_SETRANGE, 100, 0);
    SendMessageA(gauge, GGM_SETPOS, 42, 0);
    if (GetWindowLongA(gauge, GGWL_POSITION) != 42)
        failed |= 4;
    DestroyWindow(gauge);
    {
        /* DrawGText draws its frame into a memory DC: the black bitmap's
           corner turns gray. */
        HDC dc = CreateCompatibleDC(NULL);
        HBITMAP bitmap = CreateBitmap(40, 20, 1, 32, NULL);
        HGDIOBJ old = SelectObject(dc, bitmap);
        RECT box = {0, 0, 40, 20};
        DrawGText(dc, GTS_FRAME, "", &box);
        if (GetPixel(dc, 0, 0) != RGB(128, 128, 128))
            failed |= 8;
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    ExitVomex();
    ExitProcess(failed ? failed : CLIENT_PASSED);
}

/* cl.exe marks its objects as safe for SEH (@feat.00 bit 0), and lld-link
   refuses unmarked objects by default for x86, as link.exe does. */
__asm__(".def @feat.00; .scl 3; .type 0; .endef\n"
        ".globl @feat.00\n"
        ".set @feat.00, 1");
