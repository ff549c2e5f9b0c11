#pragma once

#include "model/control_id.h"

#include <QString>

#include <optional>

namespace orv {

class Orv;

// A word on a colour, so that it reads without the colour.
struct UrgencyBadge {
    QString text;
    QString faceColour;  // "#RRGGBB"
    QString textColour;
    bool operator==(const UrgencyBadge&) const = default;
};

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
    // Thumbnails and the compare view's photos of a disease: how urgent it is (the urgency table's name of
    // the level) and, at the two most urgent levels, the badge in the picture's corner.
    std::optional<QString> urgency;
    std::optional<UrgencyBadge> badge;
    // The explanation text: the condition line of the entry's urgency and its colour.
    std::optional<int> highlightLine;
    std::optional<QString> highlightColour;
    bool pointedOut = false;  // Clear, after a tap it turned away
    bool operator==(const ShownState&) const = default;
};

[[nodiscard]] ShownState shownState(const Orv& orv, ControlId id);

}  // namespace orv
