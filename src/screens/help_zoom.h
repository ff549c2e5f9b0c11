#pragma once

// The help text's font sizes for its pinch zoom: the fixed classes' own table, and the indexes of the
// font-size table that the proportional classes zoom between.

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

inline constexpr int kHelpNormalFontIndex = 24;
inline constexpr int kHelpEnlargedFontIndex = 25;

}  // namespace orv
