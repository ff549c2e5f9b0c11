#pragma once

#include <array>
#include <cstddef>

namespace orv {

// The font-size table of the proportional classes: 40 entries, index 0 unused.
inline constexpr int kFontEntries = 40;
using FontSizeTable = std::array<int, kFontEntries + 1>;

// The five width tiers, widest first; a screen exactly at a boundary takes the wider tier.
enum class FontTier { From2300, From1780, From1180, From890, Under890 };
inline constexpr int kFontTiers = 5;

[[nodiscard]] FontTier fontTier(int screenWidth);

// The entries of the table that code names; the design tables give the others by number.
enum class FontRole : int {
    ExplanationText = 3,      // the explanation beside the photo; also its size after a pinch in
    ExplanationEnlarged = 4,  // the explanation after a pinch out
    StripLabel = 5,           // the disease names under the thumbnails
    KeywordButton = 8,
    HelpText = 24,  // the help text; also its size after a pinch in
    HelpEnlarged = 25,
    KeywordButtonEnglish = 29,  // the keyword buttons with English at start-up
    LargeViewText = 37,
    KeywordReduction = 39,  // what the long Japanese keyword labels lose, by panel
    KeywordReductionMore = 40,
};

[[nodiscard]] constexpr std::size_t fontIndex(FontRole role)
{
    return static_cast<std::size_t>(role);
}

// The table for a proportional class (12, 15, 17, 19) on a screen of this width, with the content
// language at start-up (0 Japanese, 1 English). Filled once per start.
[[nodiscard]] FontSizeTable fontSizeTable(int hardType, int screenWidth, int language);

}  // namespace orv
