#pragma once

#include "model/control_id.h"

#include <QString>

#include <optional>

namespace orv {

class Orv;

// What a control shows beyond its own fields, derived from the state so that it can never drift from
// it: the mark on the thumbnail of the entry on view, the keyword panel's tab shown and the keywords
// chosen, whether a page arrow has a page to go to, and the hint an empty search box gives, in the content
// language. Unset where the control has no such state.
struct ShownState {
    // thumbnails: the entry on view; panel tabs: the panel shown; keyword buttons: the keyword chosen;
    // radio buttons: their own flag
    std::optional<bool> selected;
    std::optional<bool> enabled;         // page arrows: a tap turns a page
    std::optional<QString> placeholder;  // search boxes: shown while the box is empty
    std::optional<QString> mark;         // the colour of the frame around a selected thumbnail
    bool pointedOut = false;             // Clear, after a tap it turned away
    bool operator==(const ShownState&) const = default;
};

[[nodiscard]] ShownState shownState(const Orv& orv, ControlId id);

}  // namespace orv
