#pragma once

#include <array>
#include <optional>

namespace orv {

// The keyword buttons whose font size a panel selection adjusts: they carry the longest Japanese
// labels of the shipped lists.
inline constexpr std::array<int, 3> kFontAdjustedButtons{3, 8, 19};  // BK03, BK08, BK19

struct KeywordFontInput {
    int hardType = 0;     // screen class
    int hardInch = 0;     // 7 in the 7-inch variant of class 0
    int panel = 1;        // 1 to 3
    int base = 0;         // the font size BK01 has now
    int reduction39 = 0;  // font-size table entry 39
    int reduction40 = 0;  // font-size table entry 40
};

// The font sizes of BK03, BK08 and BK19 (in that order) after selecting a panel with Japanese
// content; nullopt leaves a button's size as it is. Never below 1.
[[nodiscard]] std::array<std::optional<int>, 3> keywordFontSizes(const KeywordFontInput& input);

}  // namespace orv
