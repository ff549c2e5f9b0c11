#pragma once

#include <QString>
#include <QStringList>

#include <span>

namespace orv {

// The search term of a keyword label or a disease name: the text before the first opening parenthesis
// of the language (full-width in Japanese, ASCII in English), without trailing ASCII spaces, with each
// inner ASCII space turned into "-" (the form the English record file uses for multi-word terms).
// language: 0 Japanese, 1 English.
[[nodiscard]] QString fu_kakko(const QString& label, int language);

// The text without one leading ASCII space, so the first term tapped into an empty box stands alone.
[[nodiscard]] QString fu_spcut(const QString& text);

// The three keyword panels: 1 non-infectious diseases, 2 infectious diseases, 3 body sites and symptoms.
inline constexpr int kKeywordPanelCount = 3;

// The keyword buttons (BK01 is 1) that broader terms occupy on a panel; none on panel 3.
[[nodiscard]] std::span<const int> headButtons(int panel);

// The names of the four keyword button skins.
inline constexpr const char* kSkinKey1 = "skinButtonKey1";
inline constexpr const char* kSkinKey2 = "skinButtonKey2";
inline constexpr const char* kSkinKey3 = "skinButtonKey3";
inline constexpr const char* kSkinKey9 = "skinButtonKey9";

}  // namespace orv
