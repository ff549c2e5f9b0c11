#pragma once

#include "layout/proportional.h"
#include "model/control_id.h"

#include <array>
#include <span>

namespace orv {

// The measures of a proportional class that its layout steps compute from, in design units of its
// canvas.
struct ClassMetrics {
    // main picture: its height follows the width
    double pictureX, pictureY, pictureWidth;
    // explanation text area
    double textX, textY, textWidth, textHeight;
    // result strip
    double stripLeft, stripPitch, stripTop;
    double thumbnailWidth, thumbnailHeight;
    double labelRowY, labelWidth;
    // keyword grid: 3 columns of 8 buttons; the row pitch is the button height, so a column's buttons touch
    std::array<double, 3> gridColumns;
    double gridButtonWidth, gridButtonHeight, gridTop;
    // large view: the picture's width follows its height; the text's x and width scale vertically
    double largePictureY, largePictureHeight;
    double largeTextX, largeTextY, largeTextWidth, largeTextHeight;
    // full-screen view
    double fullPictureY, fullPictureHeight;
};

// What one row of a class's design places.
enum class DesignRule {
    Plain,            // the row's own geometry and font
    Screen,           // a panel or its background picture: exactly the screen
    DetailView,       // main picture and explanation text from the metrics, fitted, text geometry saved
    ResultStrip,      // thumbnails and name labels from the metrics
    KeywordGrid,      // the 24 keyword buttons from the metrics
    LargeView,        // large-view picture (centred) and text from the metrics
    FullScreenView,   // full-screen picture (centred) from the metrics
    HelpText,         // the row's y; the screen's width and the height below that y
    EnglishConsentY,  // with English at start-up: the consent text's English y and height
};

struct DesignRow {
    ControlId control;
    DesignRule rule;
    double x, y, width, height;  // design units; a label's height is its natural one
    int font;                    // font-table index; 0: the control keeps its size
    int englishFont;             // index with English at start-up; 0: as font
    int lines;                   // labels: lines of their natural height; 0: not a label
    unsigned cross;              // CrossScaling
};

[[nodiscard]] constexpr DesignRow plain(ControlId id, double x, double y, double w, double h, int font = 0,
                                        int englishFont = 0, unsigned cross = kOwnAxes)
{
    return {id, DesignRule::Plain, x, y, w, h, font, englishFont, 0, cross};
}
// A label: position, the width it may fill, its font and the lines of its natural height.
[[nodiscard]] constexpr DesignRow designLabel(ControlId id, double x, double y, double w, int font,
                                              int englishFont = 0, int lines = 1)
{
    return {id, DesignRule::Plain, x, y, w, 0, font, englishFont, lines, kOwnAxes};
}
[[nodiscard]] constexpr DesignRow screen(ControlId id)
{
    return {id, DesignRule::Screen, 0, 0, 0, 0, 0, 0, 0, kOwnAxes};
}
[[nodiscard]] constexpr DesignRow step(DesignRule rule, ControlId id = ControlId::GroupMain)
{
    return {id, rule, 0, 0, 0, 0, 0, 0, 0, kOwnAxes};
}

struct ClassDesign {
    int hardType;
    ClassMetrics metrics;
    std::span<const DesignRow> rows;  // in the order of the layout steps
    // The consent text with English at start-up.
    double englishConsentY, englishConsentHeight;
};

[[nodiscard]] const ClassDesign* findClassDesign(int hardType);
[[nodiscard]] std::span<const ClassDesign> classDesigns();

}  // namespace orv
