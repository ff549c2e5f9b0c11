#pragma once

#include "app/control_spec.h"
#include "model/control_id.h"

#include <optional>
#include <vector>

namespace orv {

class Orv;

// What the keyboard reaches on a desktop: the controls of the shown screen in reading order, what
// Escape does there, and the page arrows.

// The controls Tab visits, in reading order: rows from the top, each row left to right. Only controls
// a tap can reach and that do something (a tap handler, typing, or a text to scroll) take part;
// pictures and captions do not, nor controls faded out of sight.
[[nodiscard]] std::vector<ControlId> focusOrder(const Orv& orv);

// Where the focus goes when a screen opens: its text box, where it has one (a search box is what the
// user came to type into), else its first control.
[[nodiscard]] std::optional<ControlId> firstFocus(const Orv& orv);

// What Escape does on the shown screen: tap a close button, pinch in on the enlarged picture to step
// back one stage, or pinch in on the explanation text the text zoom enlarged. nullopt where Escape does
// nothing (the keyword and consent screens, the main screen with its text at its normal size).
[[nodiscard]] std::optional<EscapeAction> escapeAction(const Orv& orv);

// The page arrow Left (forward = false) or Right turns, when it can be reached.
[[nodiscard]] std::optional<ControlId> pageArrow(const Orv& orv, bool forward);

}  // namespace orv
