/* Compiled as C99 with -Werror: the public header needs only <windows.h>. */
#include <windows.h>
#include "vomex32.h"

typedef char daterec_is_4_bytes[sizeof(DATEREC) == 4 ? 1 : -1];
typedef char dateperiod_is_8_bytes[sizeof(DATEPERIOD) == 8 ? 1 : -1];

int header_check_c(void)
{
    DATEREC d = {2020, 5, 3};
    daterec_is_4_bytes a;
    dateperiod_is_8_bytes b;
    (void)a;
    (void)b;
    return DayOfDate(&d) + (int)sizeof(PageProcInfo);
}
