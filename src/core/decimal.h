// Decimal numbers in texts, read the way atoi reads them: the font setting
// and the date texts and lists. No window code.
#ifndef VOMEX_CORE_DECIMAL_H
#define VOMEX_CORE_DECIMAL_H

#include <string_view>

// Leading white space, an optional sign, digits up to the first other
// character; no digits give 0. Values beyond the 32-bit range saturate
// instead of overflowing.
int DecimalValue(std::string_view text);

#endif
