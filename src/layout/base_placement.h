#pragma once

#include <span>

namespace orv {

class Orv;

struct BasePlacement {
    const char* control;
    double x;
    double y;
    double width;
    double height;
    int fontSize;  // 0: no text
};

// One row for every panel and control.
[[nodiscard]] std::span<const BasePlacement> basePlacementTable();
void applyBasePlacement(Orv& orv);

}  // namespace orv
