// The date code's header before the public header: its records do not keep
// the public header's Windows part out.
#include <windows.h>
#include "dates/datecore.h"
#include "vomex32.h"

static_assert(sizeof(DATEREC) == 4 && sizeof(DATEPERIOD) == 8, "records");
static_assert(GSHM_SETDATE == WM_USER + 2, "the public header's Windows part");

int header_order_dates_first()
{
    DATEREC d = {2020, 28, 2};
    const DATEPERIOD p = {d, d};
    return AddNDays(&d, 1) + dates::DayNumber(p.from) + (VOMEX_CLASS_DATE[0] == 'G');
}
