#include "layout/close_controls.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr double kFingerWidth = 44;
constexpr double kScreenHeightsPerControl = 14;
// The margin around a control, a sixth of its side, no less than 4 pixels.
constexpr double kMarginPerSide = 1.0 / 6.0;
constexpr double kLeastMargin = 4;

// The cross's size in the control's side.
constexpr double kCaptionPerSide = 0.5;

double marginFor(double side)
{
    return std::max(kLeastMargin, std::floor(side * kMarginPerSide));
}

int captionFont(double side)
{
    return static_cast<int>(std::lround(side * kCaptionPerSide));
}

}  // namespace

double closeControlSize(double screenHeight)
{
    return std::max(kFingerWidth, std::round(screenHeight / kScreenHeightsPerControl));
}

Placement closeBesidePicture(ControlId id, const Area& picture, double seenWidth, double seenHeight)
{
    double side = closeControlSize(seenHeight);
    double margin = marginFor(side);
    const double room = seenWidth - (picture.x + picture.width);
    if (room < side + 2 * margin && room >= kFingerWidth + 2 * kLeastMargin) {
        // A narrow band beside the picture: the control shrinks to it, no smaller than a finger.
        margin = kLeastMargin;
        side = std::floor(room - 2 * margin);
    }
    return {id, seenWidth - margin - side, margin, side, side, captionFont(side)};
}

double closeBandHeight(double screenHeight)
{
    const double side = closeControlSize(screenHeight);
    return side + 2 * marginFor(side);
}

Placement closeInsideText(ControlId id, const Area& text, double screenHeight)
{
    const double side = closeControlSize(screenHeight);
    const double margin = marginFor(side);
    return {id, text.x + margin, text.y + margin, side, side, captionFont(side)};
}

}  // namespace orv
