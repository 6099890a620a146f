// Looking into GSHED date controls from a test program that links the
// library's sources: the start-up done by hand, today's date and the holiday
// list fixed, the control block read back and beeps counted.
#ifndef VOMEX_TESTS_GSHEDPROBE_H
#define VOMEX_TESTS_GSHEDPROBE_H

#include <windows.h>

#include <string>

#include "core/library.h"
#include "dates/gshed.h"
#include "support/colours.h"
#include "support/testbed.h"

namespace gshedprobe {

using testbed::kBlack;
using testbed::kGray;
using testbed::kLight;
using testbed::kWhite;
constexpr COLORREF kRed = RGB(127, 0, 0);
constexpr COLORREF kGreen = RGB(0, 127, 0);
constexpr COLORREF kBlue = RGB(0, 0, 127);

inline DATEREC D(int day, int month, int year)
{
    return DATEREC{static_cast<short>(year), static_cast<signed char>(day), static_cast<signed char>(month)};
}

inline std::string Show(const DATEREC& d)
{
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

// Today for the controls (and StringToDate) until the next call.
void SetToday(const DATEREC& today);

// The holiday table as the list text would fill it.
void SetHolidays(const char* list);

// A copy of the control block; all zero when there is none.
GshedData ReadBlock(HWND control);

DATEREC DateOf(HWND control);

// Counts MessageBeep calls of this program (the library's code is linked
// in) while it lives, without sounding them.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;
    int count() const;
    void Reset();

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};

// Whether the window has a part waiting to be painted. Looks without painting.
bool HasUpdate(HWND window);

}  // namespace gshedprobe

#endif
