/*
 * Splits the place of the Clear button between it and the compare button, and computes the rows of
 * the compare view. The two functions share no state. The view is laid out from the top down:
 * button row, photos, names, text. The heights below the photos are worked out first, because they
 * decide both the text size and how tall the photos may be.
 */
#include "layout/compare_layout.h"

#include "layout/proportional.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// Room around and between the parts of the view: a fortieth of the screen's shorter side.
double marginFor(const CompareInput& in)
{
    return std::max(6.0, std::round(std::min(in.width, in.height) / 40));
}

double buttonHeightFor(int font)
{
    return std::ceil(font * 2.2);
}

// The two lines of a disease's name under its photo.
double captionHeightFor(int font)
{
    return std::ceil(naturalLabelHeight(font, 2)) + 2;
}

// Five lines at the text area's line spacing, with its frame and inner margins.
double leastTextHeightFor(int font)
{
    constexpr double kLineSpacing = 1.45;
    constexpr double kFrameAndMargins = 14;
    return std::ceil(font * kLineSpacing * kCompareTextLines + kFrameAndMargins);
}

}  // namespace

void shareClearPlace(std::vector<Placement>& rows)
{
    const auto clear = std::find_if(rows.rbegin(), rows.rend(), [](const Placement& row) {
        return row.control == ControlId::ButtonClear;
    });
    if (clear == rows.rend()) {
        return;
    }
    // The copy keeps the full cell, since both parts are measured from it. A cell 120 high at y
    // 346 with font 20 gives Clear 66 and the compare button 48 at y 418, with 6 between.
    const Placement cell = *clear;
    *clear = clearPart(cell);
    rows.push_back(comparePart(cell));
}

std::vector<Placement> comparePlacement(const CompareInput& in)
{
    const double w = std::floor(in.width);
    const double h = std::floor(in.height);
    const double m = marginFor(in);
    const double gap = std::ceil(m / 2);
    const double buttonHeight = buttonHeightFor(in.buttonFont);
    const double closeWidth = std::ceil(in.buttonFont * 6.0);
    const double nextWidth = std::ceil(in.buttonFont * 10.0);
    // Uses the normal text size, so the caption height does not depend on the choice of the larger
    // text below.
    const int captionFont = std::max(in.captionFont, in.textFont);
    const double captionHeight = captionHeightFor(captionFont);

    const double top = m + buttonHeight + m;
    const double columnWidth = std::floor((w - 3 * m) / 2);
    const auto roomBelowFor = [&](int textFont) {
        return gap + captionHeight + gap + leastTextHeightFor(textFont) + m;
    };
    // Tested with photos at full column width, so the larger text is never bought with smaller
    // photos. On 1280 x 800 with font 24, 84 + 423 + 276 is within 800, so it is taken.
    const bool largeTextFits = in.largeTextFont > in.textFont &&
                               top + pictureHeightFor(columnWidth) + roomBelowFor(in.largeTextFont) <= h;
    const int textFont = largeTextFits ? in.largeTextFont : in.textFont;
    const double roomBelow = roomBelowFor(textFont);
    // The tighter of column width and remaining height decides; the floor of 1 keeps the height
    // positive on very low screens.
    const double pictureHeight =
        std::max(1.0, std::floor(std::min(pictureHeightFor(columnWidth), h - top - roomBelow)));
    const double pictureWidth = std::min(columnWidth, std::round(pictureWidthFor(pictureHeight)));
    const double leftColumn = m;
    const double rightColumn = w - m - columnWidth;
    // Centres a photo narrowed by the height limit, while its caption keeps the whole column.
    const double inset = std::floor((columnWidth - pictureWidth) / 2);
    const double captionY = top + pictureHeight + gap;
    const double textY = captionY + captionHeight + gap;

    return {
        {ControlId::GroupCompare, 0, 0, in.panelWidth, in.panelHeight, kNoFont},
        {ControlId::ImageCompareBack, 0, 0, in.panelWidth, in.panelHeight, kNoFont},
        {ControlId::ButtonCompareClose, m, m, closeWidth, buttonHeight, in.buttonFont},
        {ControlId::ButtonCompareNext, w - m - nextWidth, m, nextWidth, buttonHeight, in.buttonFont},
        {ControlId::ImageCompare1, leftColumn + inset, top, pictureWidth, pictureHeight, kNoFont},
        {ControlId::ImageCompare2, rightColumn + inset, top, pictureWidth, pictureHeight, kNoFont},
        {ControlId::LabelCompare1, leftColumn, captionY, columnWidth, captionHeight, captionFont},
        {ControlId::LabelCompare2, rightColumn, captionY, columnWidth, captionHeight, captionFont},
        {ControlId::TextAreaCompare, m, textY, w - 2 * m, h - m - textY, textFont},
    };
}

}  // namespace orv
