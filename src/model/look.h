#pragma once

#include <array>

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

// Pictures the handlers and layouts put in by name, in the installation directory's root.
namespace pictures {
inline constexpr std::array<const char*, 2> kEmptySlot{"Back1.jpg", "Back1a.jpg"};  // by design
inline constexpr std::array<const char*, 2> kEmptyView{"Back2.jpg", "Back2a.jpg"};  // by design
inline constexpr const char* kEnlargedViewBackground = "ImageBackMain3.jpg";
inline constexpr const char* kDesignChoiceFrame = "ImageCopyMain2.jpg";
}  // namespace pictures

}  // namespace orv
