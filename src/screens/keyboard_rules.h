#pragma once

#include "app/control_spec.h"
#include "model/control_id.h"

#include <optional>
#include <vector>

namespace orv {

class Orv;

// What the keyboard reaches on a desktop: the controls of the shown screen in reading order, what
// Escape does there, and the page arrows.

// The controls Tab visits, in reading order. The main screen reads in the groups it is made of: the
// result strip with its arrows, the search box, the buttons, the photo, the explanation; the keyword
// screen its box and buttons, then the keyword grid column by column; within a group, and on every
// other screen, rows from the top, each row left to right. Only controls a tap can reach and that do
// something (a tap handler, typing, or a text to scroll) take part; pictures and captions do not, nor
// controls faded out of sight, result places that show no hit and keyword buttons without a keyword.
[[nodiscard]] std::vector<ControlId> focusOrder(const Orv& orv);

// A result place that shows no hit, or a keyword button the panel leaves blank: it takes no focus.
[[nodiscard]] bool offersNothing(const Orv& orv, ControlId id);

// Where the focus goes when a screen opens: its text box, where it has one (a search box is what the
// user came to type into), else its first control.
[[nodiscard]] std::optional<ControlId> firstFocus(const Orv& orv);

// What Escape does on the shown screen: tap a close button, pinch in on the enlarged picture to step
// back one stage, or pinch in on the explanation text the text zoom enlarged. nullopt where Escape does
// nothing (the keyword and consent screens, the main screen with its text at its normal size).
[[nodiscard]] std::optional<EscapeAction> escapeAction(const Orv& orv);

// What the keyboard knew before an action: the focused control, the screen shown, the text zoom.
struct FocusContext {
    std::optional<ControlId> focused;
    std::optional<ControlId> panel;
    bool textEnlarged = false;
};
[[nodiscard]] FocusContext focusContext(const Orv& orv, std::optional<ControlId> focused);

// Where the focus goes after a key's action, where the action itself decides it: Enter on a thumbnail
// that showed its entry moves on to the explanation (Clear where the tap was turned away); leaving an
// enlarged view lands on the photo of the screen shown again; putting the enlarged text back lands on
// the text. nullopt: the focus stays, or starts again on the screen now shown.
[[nodiscard]] std::optional<ControlId> focusAfterAction(const Orv& orv, const FocusContext& before);

// The page arrow Left (forward = false) or Right turns, when it can be reached.
[[nodiscard]] std::optional<ControlId> pageArrow(const Orv& orv, bool forward);

}  // namespace orv
