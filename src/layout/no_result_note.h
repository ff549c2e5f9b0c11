#pragma once

#include "layout/placement.h"

#include <vector>

namespace orv {

// The notice of a search that found nothing, on the no-result panel: between the panel's caption and its
// OK button, as wide as the caption, in a size between the two. Placed after a layout has put those two,
// so that every class has it without a table row of its own.
void placeNoResultNote(std::vector<Placement>& rows);

}  // namespace orv
