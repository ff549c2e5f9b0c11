#pragma once

#include "layout/placement.h"

namespace orv {

// The visible way back from the enlarged views: a square close control each for the large view, the
// full-screen view and the enlarged explanation text.

// A rectangle of the screen in device pixels.
struct Area {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

// The side of a close control on a screen of that height: about a fourteenth of it, and never less than
// a finger's width (44 pixels).
[[nodiscard]] double closeControlSize(double screenHeight);

// A close control in the top right corner of the seen part of an enlarged view, beside its picture where
// the picture leaves room there; only where the picture fills the width of the screen does the control
// lie over the picture's corner.
[[nodiscard]] Placement closeBesidePicture(ControlId id, const Area& picture, double seenWidth,
                                           double seenHeight);

// The close control of the enlarged explanation text: in its top left corner, in a band kept free of
// text (see closeBandHeight), clear of the scroll bar at the right.
[[nodiscard]] Placement closeInsideText(ControlId id, const Area& text, double screenHeight);

// The height of the band at the top of the enlarged text that holds its close control.
[[nodiscard]] double closeBandHeight(double screenHeight);

}  // namespace orv
