// Compiled as C++ with -Werror, also with UNICODE and _UNICODE and with
// WIN32_LEAN_AND_MEAN: the public header needs only <windows.h>.
#include <windows.h>
#include "vomex32.h"

static_assert(sizeof(DATEREC) == 4, "DATEREC is 4 bytes");
static_assert(sizeof(DATEPERIOD) == 8, "DATEPERIOD is 8 bytes");
static_assert(GGM_SETPOS == 0x0404 && GSM_TABCLICKED == 0x0541 && GSHM_RELOADHOLIDAYS == 0x0406,
              "message numbers");

int header_check_cpp()
{
    DATEREC d = {2020, 5, 3};
    // The ANSI window functions take the class names as they are.
    return AddNDays(&d, 1) + (GetClassInfoA(nullptr, VOMEX_CLASS_BUTTON, nullptr) ? 1 : 0);
}
