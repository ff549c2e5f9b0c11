#pragma once

namespace orv {

// The two screen designs, as PB_GAMEN_MODE holds them.
enum Design : int {
    kPreviousDesign = 0,
    kNewDesign = 1,
};

// Colours that more than one table of the screens' look uses.
namespace palette {
inline constexpr const char* kKeywordFace = "#124E08";  // disease keyword buttons
inline constexpr const char* kTabFace = "#CECECE";      // panel tabs not shown
inline constexpr const char* kLightText = "#FFFFFF";
inline constexpr const char* kBlack = "#000000";
}  // namespace palette

}  // namespace orv
