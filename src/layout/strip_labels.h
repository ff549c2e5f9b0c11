#pragma once

#include "layout/placement.h"

#include <functional>
#include <vector>

namespace orv {

// A disease name under a thumbnail may take a second line where the main screen leaves room below it:
// each strip label reaches down to the next control of the main screen beneath it, less a small gap,
// and never beyond two lines of its font nor above its own one-line height. A long name then wraps
// instead of being cut.
void giveStripLabelsTheirRoom(std::vector<Placement>& rows, const std::function<double(int)>& twoLines);

// The gap left between a strip label and the control below it.
inline constexpr double kStripLabelBottomGap = 4;

}  // namespace orv
