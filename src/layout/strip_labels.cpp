/*
 * Lets strip labels grow downwards into the free space beneath them, up to two lines of text, by
 * appending a taller copy of the label's row that supersedes the earlier one.
 */
#include "layout/strip_labels.h"

#include "model/control.h"

#include <algorithm>
#include <limits>

namespace orv {

namespace {

// The last row of each control: a later row for a control wins.
const Placement* lastRowOf(const std::vector<Placement>& rows, ControlId id)
{
    const auto it =
        std::find_if(rows.rbegin(), rows.rend(), [id](const Placement& r) { return r.control == id; });
    return it == rows.rend() ? nullptr : &*it;
}

bool overlapsHorizontally(const Placement& a, const Placement& b)
{
    // Strict comparisons: a label ending at x 318 and a control starting there do not overlap.
    return a.x < b.x + b.width && b.x < a.x + a.width;
}

}  // namespace

void giveStripLabelsTheirRoom(std::vector<Placement>& rows, const std::function<double(int)>& twoLines)
{
    for (ControlId id : kDiseaseLabelIds) {
        const Placement* found = lastRowOf(rows, id);
        if (found == nullptr) {
            continue;
        }
        // Copied because the push_back below may reallocate the rows and leave the pointer
        // dangling.
        const Placement label = *found;
        double below = std::numeric_limits<double>::infinity();
        for (const Placement& other : rows) {
            const bool beneath = other.y >= label.y + label.height - 0.001;
            // The address comparison drops superseded rows, so only a control's final position
            // limits the label.
            if (owningPanel(other.control) != ControlId::GroupMain ||
                controlKind(other.control) == ControlKind::Panel ||
                std::ranges::find(kDiseaseLabelIds, other.control) != kDiseaseLabelIds.end() || !beneath ||
                !overlapsHorizontally(label, other) || lastRowOf(rows, other.control) != &other) {
                continue;
            }
            below = std::min(below, other.y);
        }
        const double room = below - kStripLabelBottomGap - label.y;
        Placement taller = label;
        // With nothing beneath, room is infinite and the upper bound applies; the inner max keeps
        // clamp's bounds ordered, so a label never shrinks.
        taller.height = std::clamp(room, label.height, std::max(label.height, twoLines(label.fontSize)));
        rows.push_back(taller);
    }
}

}  // namespace orv
