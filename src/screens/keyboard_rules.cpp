#include "screens/keyboard_rules.h"

#include "app/orv.h"

#include <algorithm>

namespace orv {

namespace {

// A control fainter than this cannot be seen, though a tap may still reach it.
constexpr double kVisibleOpacity = 0.5;

}  // namespace

bool offersNothing(const Orv& orv, ControlId id)
{
    if (isThumbnail(id)) {
        const std::size_t slot = static_cast<std::size_t>(
            std::find(kThumbnailIds.begin(), kThumbnailIds.end(), id) - kThumbnailIds.begin());
        return orv.control(kDiseaseLabelIds[slot]).text.isEmpty();
    }
    return isKeywordButton(id) && orv.control(id).text.trimmed().isEmpty();
}

namespace {

bool takesFocus(const Orv& orv, const Control& c)
{
    if (!orv.canTap(c.id) || c.opacity < kVisibleOpacity || c.width <= 0 || c.height <= 0) {
        return false;
    }
    if (offersNothing(orv, c.id)) {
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

// The groups the main and keyword screens read in, in their order; every other screen is one group.
enum class ReadingGroup { Strip, SearchBox, Buttons, KeywordGrid, Photo, Text };

ReadingGroup readingGroup(const Control& c)
{
    const ControlId panel = c.panelId();
    if (panel != ControlId::GroupMain && panel != ControlId::GroupKeyword) {
        return ReadingGroup::Strip;
    }
    if (isThumbnail(c.id) || controlSpec(c.id).pageKey != PageKey::None) {
        return ReadingGroup::Strip;
    }
    if (isKeywordButton(c.id)) {
        return ReadingGroup::KeywordGrid;
    }
    if (c.id == ControlId::ButtonTextZoomClose) {
        return ReadingGroup::Photo;  // just before the text it belongs to
    }
    switch (c.kind()) {
    case ControlKind::TextInput: return ReadingGroup::SearchBox;
    case ControlKind::Image: return ReadingGroup::Photo;
    case ControlKind::TextArea: return ReadingGroup::Text;
    default: return ReadingGroup::Buttons;
    }
}

// Rows from the top, each row left to right.
void appendInRows(std::vector<const Control*> reachable, std::vector<ControlId>& order)
{
    std::stable_sort(reachable.begin(), reachable.end(),
                     [](const Control* a, const Control* b) { return a->y < b->y; });
    // A row starts at its highest control and takes each next one that starts above the middle of the
    // shortest control in the row so far, or above its own middle: a tall picture beside a stack of
    // buttons shares its row with the first button only.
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
}

}  // namespace

std::vector<ControlId> focusOrder(const Orv& orv)
{
    std::vector<std::vector<const Control*>> groups(static_cast<std::size_t>(ReadingGroup::Text) + 1);
    for (const Control* c : orv.controls()) {
        if (takesFocus(orv, *c)) {
            groups[static_cast<std::size_t>(readingGroup(*c))].push_back(c);
        }
    }
    std::vector<ControlId> order;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (static_cast<ReadingGroup>(g) == ReadingGroup::KeywordGrid) {
            // column by column, as the grid is filled: in the order of the list
            for (const Control* c : groups[g]) {
                order.push_back(c->id);
            }
            continue;
        }
        appendInRows(groups[g], order);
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
    if (action && action->leaves) {
        return action;  // the panel left is the one shown
    }
    return action && orv.canTap(action->control) ? action : std::nullopt;
}

FocusContext focusContext(const Orv& orv, std::optional<ControlId> focused)
{
    return {focused, shownPanel(orv), orv.textZoomEnlarged()};
}

std::optional<ControlId> focusAfterAction(const Orv& orv, const FocusContext& before)
{
    const std::vector<ControlId> order = focusOrder(orv);
    const auto reachable = [&order](ControlId id) {
        return std::ranges::find(order, id) != order.end() ? std::optional(id) : std::nullopt;
    };
    const std::optional<ControlId> panel = shownPanel(orv);
    if (before.focused && isThumbnail(*before.focused) && panel == ControlId::GroupMain) {
        if (orv.clearPointedOut) {
            return reachable(ControlId::ButtonClear);
        }
        return orv.PB_TAB[0] ? reachable(ControlId::TextAreaMain) : std::nullopt;
    }
    const bool fromEnlarged = before.panel == ControlId::GroupBig || before.panel == ControlId::GroupExBig;
    if (fromEnlarged && panel != before.panel) {
        for (const ControlId photo : {ControlId::ImageBig, ControlId::ImageMain}) {
            if (orv.canTap(photo)) {
                return reachable(photo);
            }
        }
        return std::nullopt;
    }
    if (before.panel == ControlId::GroupMain && before.textEnlarged && !orv.textZoomEnlarged()) {
        return reachable(ControlId::TextAreaMain);
    }
    return std::nullopt;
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
