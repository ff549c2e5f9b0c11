#pragma once

#include "layout/placement.h"

#include <algorithm>
#include <vector>

namespace orv {

// ---- The compare button on the main screen ----------------------------------------------------------------
//
// Every class's main screen is full: the compare button, shown while the entry on view has a look-alike,
// takes the lower part of the Clear button's place, so that the two buttons that act on the entry on view
// stand together. Clear keeps the upper part; a small gap lies between them.

inline constexpr double kCompareButtonShare = 0.4;  // of the height of Clear's place, at least
inline constexpr double kCompareButtonMostShare = 0.5;
inline constexpr double kCompareButtonFontLines = 1.6;  // the least height, in font sizes
inline constexpr double kClearCompareGapShare = 0.05;

// The compare button's height in Clear's place: its share, or more where its caption needs it.
[[nodiscard]] constexpr double compareHeight(const Placement& cell)
{
    const double share = cell.height * kCompareButtonShare;
    const double caption = cell.fontSize * kCompareButtonFontLines;
    return std::min(cell.height * kCompareButtonMostShare, share > caption ? share : caption);
}

// Clear in its part of the place the layout gave it.
[[nodiscard]] constexpr Placement clearPart(Placement cell)
{
    cell.height -= compareHeight(cell) + cell.height * kClearCompareGapShare;
    return cell;
}

// The compare button in the lower part of Clear's place, at Clear's font size.
[[nodiscard]] constexpr Placement comparePart(Placement cell)
{
    const double height = compareHeight(cell);
    cell.control = ControlId::ButtonCompare;
    cell.y += cell.height - height;
    cell.height = height;
    return cell;
}

// Replaces the last row of ButtonClear by its part and adds the compare button's row; rows without
// Clear stay as they are.
void shareClearPlace(std::vector<Placement>& rows);

// ---- The compare view ------------------------------------------------------------------------------------
//
// The view lies over the main screen: the close button at the top left and the button to the next
// look-alike at the top right; the two photos side by side at 470:326, as large as the room leaves, each
// with the disease's name under it on two lines; the lines that tell them apart across the bottom, with
// room for at least five lines of text. The names are as large as the explanation text, or as the result
// strip's where those are larger; the text is the enlarged explanation's size where the room below the
// photos holds five lines of it, else its normal size. Laid out from the screen and the class's font sizes,
// so that every class gets it alike.

struct CompareInput {
    double panelWidth = 0;  // the main screen's panel, which the view's panel and background take
    double panelHeight = 0;
    double width = 0;  // the part of it the screen shows, where the view's controls lie
    double height = 0;
    int captionFont = 0;    // the result strip's names
    int textFont = 0;       // the explanation text at its normal size, in the content language
    int largeTextFont = 0;  // and as the text zoom enlarges it: taken where it leaves the photos their size
    int buttonFont = 0;     // the Clear button's
};

// Lines of text the tell-apart area holds at least.
inline constexpr int kCompareTextLines = 5;

// Rows for GroupCompare and every control on it, at whole pixels.
[[nodiscard]] std::vector<Placement> comparePlacement(const CompareInput& input);

}  // namespace orv
