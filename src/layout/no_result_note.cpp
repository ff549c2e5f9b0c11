#include "layout/no_result_note.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

// A line of text takes about this many times its font's pixel size.
constexpr double kLineHeightPerPixel = 1.4;

const Placement* lastRowOf(const std::vector<Placement>& rows, ControlId id)
{
    const auto found =
        std::find_if(rows.rbegin(), rows.rend(), [id](const Placement& row) { return row.control == id; });
    return found == rows.rend() ? nullptr : &*found;
}

}  // namespace

void placeNoResultNote(std::vector<Placement>& rows)
{
    const Placement* caption = lastRowOf(rows, ControlId::LabelNoImage);
    const Placement* button = lastRowOf(rows, ControlId::ButtonNoImage);
    const Placement* card = lastRowOf(rows, ControlId::ImageNoImage);
    if (caption == nullptr || button == nullptr) {
        return;
    }
    // Between the caption and the button, or between the button and the card's lower edge, whichever
    // has more room; a small gap to each side.
    const double gap = std::ceil(button->height / 8);
    const double leastRoom = std::ceil(kLegibleFontSize * kLineHeightPerPixel);
    double top = caption->y + caption->height + gap;
    double room = button->y - gap - top;
    if (card != nullptr) {
        const double belowTop = button->y + button->height + gap;
        const double below = card->y + card->height - 2 * gap - belowTop;
        if (below > room) {
            top = belowTop;
            room = below;
        }
    }
    room = std::max(room, leastRoom);
    // As large as two lines fill the room, but no larger than the button's own text.
    const int twoLines = static_cast<int>(std::floor(room / (2 * kLineHeightPerPixel)));
    const int font =
        std::clamp(twoLines, kLegibleFontSize,
                   std::max(kLegibleFontSize, static_cast<int>(std::lround(button->height * 0.3))));
    rows.push_back({ControlId::LabelNoImageNote, caption->x, top, caption->width, room, font});
}

}  // namespace orv
