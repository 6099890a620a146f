// The control font setting of WIN.INI ("Vomexfont"): face,points,weight.
#ifndef VOMEX_CORE_FONTSETTING_H
#define VOMEX_CORE_FONTSETTING_H

#include <string_view>

#include "core/decimal.h"

constexpr int kFontSettingBuffer = 30;  // the profile value is read into 30 bytes

struct FontSetting {
    char face[kFontSettingBuffer];  // everything before the first comma
    int  points;                    // 8 when missing
    int  weight;                    // 500 when missing; 0 = the mapper's default
};

// Splits a setting value; only its first 29 characters count.
FontSetting ParseFontSetting(std::string_view value);

#endif
