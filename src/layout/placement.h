#pragma once

#include "model/control_id.h"

#include <span>

namespace orv {

// Where a layout puts one control: position and size in device pixels, and its font size.
struct Placement {
    ControlId control;
    double x;
    double y;
    double width;
    double height;
    int fontSize;  // kNoFont: the control shows no text, or keeps its size
};

inline constexpr int kNoFont = 0;

// No text is drawn smaller than this many pixels, whatever font size a layout gives it: the room a layout
// leaves for lines of text counts them at no less.
inline constexpr int kLegibleFontSize = 12;

}  // namespace orv
