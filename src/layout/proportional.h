#pragma once

#include "layout/font_sizes.h"
#include "layout/placement.h"

#include <optional>
#include <vector>

namespace orv {

// ---- Scaling rule ----------------------------------------------------------------------------------------

// Design values of a canvas scaled to the screen, horizontally and vertically by separate factors:
// multiply first, then divide, in double precision; nothing rounded.
struct Scaling {
    double screenWidth;
    double screenHeight;
    double canvasWidth;
    double canvasHeight;

    [[nodiscard]] double horizontal(double design) const { return design * screenWidth / canvasWidth; }
    [[nodiscard]] double vertical(double design) const { return design * screenHeight / canvasHeight; }
};

// Which factor scales a value that belongs to the other axis (the V and H values of the design tables).
enum CrossScaling : unsigned {
    kOwnAxes = 0,
    kXByVertical = 1u << 0,      // V: an x scaled by the vertical factor
    kWidthByVertical = 1u << 1,  // V: a width scaled by the vertical factor
    kYByHorizontal = 1u << 2,    // H: a y scaled by the horizontal factor
};

// The nearest integer, halves upward.
[[nodiscard]] double roundHalfUp(double value);
// The fraction dropped.
[[nodiscard]] int truncated(double value);

// The photos are shown at 470:326.
[[nodiscard]] double pictureHeightFor(double width);
[[nodiscard]] double pictureWidthFor(double height);

// A label's natural height: the first line with a little room around the glyphs (labels centre their
// text vertically), every further line at the line spacing of the Japanese font. Times the font size.
inline constexpr double kLabelFirstLine = 1.2;
inline constexpr double kLabelFurtherLine = 1.45;
[[nodiscard]] double naturalLabelHeight(int fontSize, int lines);

struct Rect {
    double x;
    double y;
    double width;
    double height;
    [[nodiscard]] double bottom() const { return y + height; }
};

// Shrinks the main picture one pixel of width at a time (height at 470:326, rounded) until its bottom is
// no lower than textBottom; its left and top edges stay.
[[nodiscard]] Rect fitPictureAbove(Rect picture, double textBottom);

// ---- The layout ------------------------------------------------------------------------------------------

// The explanation text area as laid out, fractions dropped: the text zoom and Clear restore it.
struct TextGeometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TextGeometry&, const TextGeometry&) = default;
};

struct ProportionalInput {
    int hardType;
    int screenWidth;
    int screenHeight;
    int canvasWidth;
    int canvasHeight;
    int language;  // content language at start-up: 0 Japanese, 1 English
};

struct ProportionalLayout {
    FontSizeTable fonts{};
    std::vector<Placement> placements;  // in the order laid out; a later row for a control wins
    TextGeometry savedText;
};

// The background picture both enlarged views get.
inline constexpr const char* kEnlargedViewBackground = "ImageBackMain3.jpg";

// The layout of a proportional class: the font-size table first, then every panel and control in the
// order of the layout steps. Nothing for a class without a proportional design.
[[nodiscard]] std::optional<ProportionalLayout> proportionalLayout(const ProportionalInput& input);

}  // namespace orv
