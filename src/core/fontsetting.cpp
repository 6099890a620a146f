/*
 * Splits a face,points,weight value at its first two commas over defaults set beforehand, leaving
 * the digits to DecimalValue.
 */
#include "core/fontsetting.h"

#include <cstring>

FontSetting ParseFontSetting(std::string_view value)
{
    value = value.substr(0, kFontSettingBuffer - 1);
    if (size_t nul = value.find('\0'); nul != std::string_view::npos)
        value = value.substr(0, nul);

    FontSetting s{};
    s.points = 8;
    s.weight = 500;

    const size_t first = value.find(',');
    const std::string_view face = value.substr(0, first);
    std::memcpy(s.face, face.data(), face.size());
    s.face[face.size()] = '\0';
    if (first == std::string_view::npos)
        return s;

    const std::string_view rest = value.substr(first + 1);
    const size_t second = rest.find(',');
    // An empty field counts as 0, not as the default: "Helv,,700" gives 0 points and weight 700,
    // "Helv" keeps 8 and 500.
    s.points = DecimalValue(rest.substr(0, second));
    if (second != std::string_view::npos)
        s.weight = DecimalValue(rest.substr(second + 1));
    return s;
}
