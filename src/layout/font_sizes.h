#pragma once

#include <array>

namespace orv {

// The font-size table of the proportional classes: 40 entries, index 0 unused.
inline constexpr int kFontEntries = 40;
using FontSizeTable = std::array<int, kFontEntries + 1>;

// The five width tiers, widest first; a screen exactly at a boundary takes the wider tier.
enum class FontTier { From2300, From1780, From1180, From890, Under890 };
inline constexpr int kFontTiers = 5;

[[nodiscard]] FontTier fontTier(int screenWidth);

// The table for a proportional class (12, 15, 17, 19) on a screen of this width, with the content
// language at start-up (0 Japanese, 1 English). Filled once per start.
[[nodiscard]] FontSizeTable fontSizeTable(int hardType, int screenWidth, int language);

}  // namespace orv
