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
inline constexpr const char* kKeywordFace = "#124E08";   // disease keyword buttons
inline constexpr const char* kTabFace = "#CECECE";       // panel tabs not shown
inline constexpr const char* kShownTabFace = "#EBAEFF";  // the tab of the panel shown
inline constexpr const char* kLightText = "#FFFFFF";
inline constexpr const char* kBlack = "#000000";
// The frame that marks the thumbnail of the entry on view, by design: the previous design's colour of
// the chosen keyword tab, which stands out on its dark background; the new design's pressed keyword blue.
inline constexpr std::array<const char*, 2> kShownMark{kShownTabFace, "#093482"};
}  // namespace palette

// Pictures the handlers and layouts put in by name, in the installation directory's root.
namespace pictures {
inline constexpr std::array<const char*, 2> kEmptySlot{"Back1.jpg", "Back1a.jpg"};  // by design
inline constexpr std::array<const char*, 2> kEmptyView{"Back2.jpg", "Back2a.jpg"};  // by design
inline constexpr const char* kEnlargedViewBackground = "ImageBackMain3.jpg";
inline constexpr const char* kDesignChoiceFrame = "ImageCopyMain2.jpg";

// The most pixels a picture may claim in its header and still be decoded; one that claims more is shown
// as missing. A camera's full frame of 50 megapixels (8688 x 5792) fits with room to spare, as does a
// square of 8192 x 8192, which is more than any photo needs on a screen of at most 2560 x 1600. The
// decoder's working memory grows with the claim, not with the file (a progressive JPEG keeps two bytes
// per pixel and colour channel however small the picture is decoded), so the cap bounds what one
// picture of a few hundred bytes can take.
inline constexpr long long kMaxPixels = 64LL * 1024 * 1024;
}  // namespace pictures

}  // namespace orv
