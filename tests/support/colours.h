// The grays of the 16-colour palette that the controls paint with, as the
// tests expect them read back.
#ifndef VOMEX_TESTS_COLOURS_H
#define VOMEX_TESTS_COLOURS_H

#include <windows.h>

namespace testbed {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGray = RGB(128, 128, 128);
constexpr COLORREF kLight = RGB(192, 192, 192);

}  // namespace testbed

#endif
