// The control font setting of WIN.INI ("Vomexfont"): face,points,weight.
#ifndef VOMEX_CORE_FONTSETTING_H
#define VOMEX_CORE_FONTSETTING_H

#include <string_view>

constexpr int kFontSettingBuffer = 30;  // the profile value is read into 30 bytes

struct FontSetting {
    char face[kFontSettingBuffer];  // everything before the first comma
    int  points;                    // 8 when missing
    int  weight;                    // 500 when missing; 0 = the mapper's default
};

// Reads a decimal number the way atoi does (leading blanks, optional sign,
// digits up to the first other character; no digits give 0). Values beyond
// the 32-bit range saturate instead of overflowing.
int DecimalValue(std::string_view text);

// Splits a setting value; only its first 29 characters count.
FontSetting ParseFontSetting(std::string_view value);

#endif
