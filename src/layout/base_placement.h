#pragma once

#include "layout/placement.h"

#include <span>

namespace orv {

// The placement every screen has before a layout runs, drawn for a 1280 x 800 screen; one row for every
// panel and control.
[[nodiscard]] std::span<const Placement> basePlacement();

}  // namespace orv
