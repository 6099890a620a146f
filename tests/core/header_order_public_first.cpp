// The public header and the date code's header in this order: each record
// defined once, the whole public interface there.
#include <windows.h>
#include "vomex32.h"
#include "dates/datecore.h"

static_assert(sizeof(DATEREC) == 4 && sizeof(DATEPERIOD) == 8, "records");
static_assert(GSHM_SETDATE == WM_USER + 2, "the public header's Windows part");

int header_order_public_first()
{
    DATEREC d = {2020, 28, 2};
    const DATEPERIOD p = {d, d};
    return AddNDays(&d, 1) + dates::DayNumber(p.from) + (VOMEX_CLASS_DATE[0] == 'G');
}
