#pragma once

// The help text's font sizes for its pinch zoom in the fixed classes; the proportional classes zoom
// between two entries of the font-size table (FontRole::HelpText and FontRole::HelpEnlarged).

namespace orv {

// The help text's font sizes in a fixed class.
struct FixedHelpZoomRow {
    int hardType;
    int normal;
    int enlarged;
};

inline constexpr FixedHelpZoomRow kFixedHelpZoom[] = {
    {0, 18, 24}, {1, 18, 24}, {2, 26, 36}, {3, 29, 39}, {4, 30, 40}, {5, 30, 40},
};

[[nodiscard]] constexpr const FixedHelpZoomRow* fixedHelpZoom(int hardType)
{
    for (const FixedHelpZoomRow& row : kFixedHelpZoom) {
        if (row.hardType == hardType) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace orv
