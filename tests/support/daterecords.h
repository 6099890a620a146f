// Date records for tests, native and under Wine: made from day, month and
// year in the order they are written, shown the same way.
#ifndef VOMEX_TESTS_DATERECORDS_H
#define VOMEX_TESTS_DATERECORDS_H

#include <string>

#include "dates/datecore.h"

namespace testbed {

inline DATEREC D(int day, int month, int year = 0)
{
    return DATEREC{static_cast<short>(year), static_cast<signed char>(day), static_cast<signed char>(month)};
}

// "day.month.year".
inline std::string Show(const DATEREC& d)
{
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

inline bool Same(const DATEREC& a, const DATEREC& b) { return dates::SameDate(a, b); }

}  // namespace testbed

#endif
