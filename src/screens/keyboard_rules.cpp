#include "screens/keyboard_rules.h"

#include "app/orv.h"
#include "app/shown_states.h"

#include <algorithm>

namespace orv {

namespace {

// A control fainter than this cannot be seen, though a tap may still reach it.
constexpr double kVisibleOpacity = 0.5;

bool takesFocus(const Orv& orv, const Control& c)
{
    if (!orv.canTap(c.id) || c.opacity < kVisibleOpacity || c.width <= 0 || c.height <= 0) {
        return false;
    }
    // A page arrow with no page to go to is drawn unavailable and is passed over.
    if (shownState(orv, c.id).enabled == false) {
        return false;
    }
    switch (c.kind()) {
    case ControlKind::TextInput:
    case ControlKind::TextArea: return true;
    case ControlKind::Button:
    case ControlKind::RadioButton:
    case ControlKind::Image: return orv.hasTapHandler(c.id);
    case ControlKind::Label:
    case ControlKind::Panel: return false;
    }
    return false;
}

// The topmost shown panel: the panels are listed bottom to top.
std::optional<ControlId> shownPanel(const Orv& orv)
{
    std::optional<ControlId> top;
    for (const Control* c : orv.controls()) {
        if (c->kind() == ControlKind::Panel && c->visible) {
            top = c->id;
        }
    }
    return top;
}

}  // namespace

std::vector<ControlId> focusOrder(const Orv& orv)
{
    std::vector<const Control*> reachable;
    for (const Control* c : orv.controls()) {
        if (takesFocus(orv, *c)) {
            reachable.push_back(c);
        }
    }
    std::stable_sort(reachable.begin(), reachable.end(),
                     [](const Control* a, const Control* b) { return a->y < b->y; });
    // A row starts at its highest control and takes each next one that starts above the middle of the
    // shortest control in the row so far, or above its own middle: a tall picture beside a stack of
    // buttons shares its row with the first button only.
    std::vector<ControlId> order;
    for (std::size_t start = 0; start < reachable.size();) {
        const double top = reachable[start]->y;
        double shortest = reachable[start]->height;
        std::size_t end = start + 1;
        while (end < reachable.size() &&
               reachable[end]->y < top + std::min(shortest, reachable[end]->height) / 2) {
            shortest = std::min(shortest, reachable[end]->height);
            ++end;
        }
        std::stable_sort(reachable.begin() + static_cast<std::ptrdiff_t>(start),
                         reachable.begin() + static_cast<std::ptrdiff_t>(end),
                         [](const Control* a, const Control* b) { return a->x < b->x; });
        for (std::size_t i = start; i < end; ++i) {
            order.push_back(reachable[i]->id);
        }
        start = end;
    }
    return order;
}

std::optional<ControlId> firstFocus(const Orv& orv)
{
    const std::vector<ControlId> order = focusOrder(orv);
    for (const ControlId id : order) {
        if (orv.control(id).kind() == ControlKind::TextInput) {
            return id;
        }
    }
    return order.empty() ? std::nullopt : std::optional(order.front());
}

std::optional<EscapeAction> escapeAction(const Orv& orv)
{
    const std::optional<ControlId> panel = shownPanel(orv);
    if (!panel) {
        return std::nullopt;
    }
    // On the main screen Escape undoes the text zoom, which covers the photo and the buttons.
    if (panel == ControlId::GroupMain && orv.textZoomEnlarged() && orv.canTap(ControlId::TextAreaMain)) {
        return EscapeAction{ControlId::TextAreaMain, true};
    }
    const std::optional<EscapeAction>& action = controlSpec(*panel).escape;
    return action && orv.canTap(action->control) ? action : std::nullopt;
}

std::optional<ControlId> pageArrow(const Orv& orv, bool forward)
{
    const PageKey key = forward ? PageKey::Next : PageKey::Previous;
    for (const Control* c : orv.controls()) {
        if (controlSpec(c->id).pageKey == key) {
            return orv.canTap(c->id) ? std::optional(c->id) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace orv
