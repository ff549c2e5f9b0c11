/*
 * Builds the application object and lets callers reach its controls by id or by name. The
 * constructor registers the controls first, because lookups by id index the list that registration
 * fills, then applies the design and the base placement and creates the two fades. Calls by name
 * resolve the name to an id and hand over to the overload taking an id, which finds handlers in
 * the control's spec. An unknown name yields false or a null pointer and changes nothing.
 */
#include "app/orv.h"

#include "app/control_spec.h"
#include "app/screen_design.h"
#include "layout/base_placement.h"

namespace orv {

namespace {

// The durations of the two fade-outs until a screen class or the diagnostic mode sets another.
constexpr int kInitialCopyrightFadeMs = 1500;
constexpr int kInitialWarningFadeMs = 1000;

}  // namespace

Orv::Orv(Platform& platform) : platform_(platform), ser_engine(std::make_unique<SearchEngine>())
{
    registerControls();
    applyScreenDesign(*this);
    applyPlacement(basePlacement());

    const ScreenMetrics screen = platform_.screen();
    // The casts drop any fraction, so 1079.6 would become 1079. chooseScreenClass reads the
    // platform's metrics again for the exact width and dpi.
    PB_WIDTH = static_cast<int>(screen.width);
    PB_HEIGHT = static_cast<int>(screen.height);
    PB_DPI = static_cast<int>(screen.dpi);

    // The inner lambda refers to the panel member itself, not to fadeTo's parameter, so it stays
    // valid after fadeTo returns. onModelChanged is tested at each step because it may be set
    // after construction.
    auto fadeTo = [this](Control& panel) {
        return [this, &panel](double opacity) {
            panel.opacity = opacity;
            if (onModelChanged) {
                onModelChanged();
            }
        };
    };
    fadeOutCopyright = platform_.createFade(QStringLiteral("fadeOutCopyright"), kInitialCopyrightFadeMs,
                                            fadeTo(GroupCopyright));
    fadeOutWarning =
        platform_.createFade(QStringLiteral("fadeOutWarning"), kInitialWarningFadeMs, fadeTo(GroupWarning));
}

Orv::~Orv() = default;

void Orv::registerControls()
{
// Panels go first, so a panel has the same index in controls_ and panels_; canTap depends on that.
#define ORV_REGISTER_PANEL(n) registerControl(n, ControlId::n);
#define ORV_REGISTER_CONTROL(n, k, p) registerControl(n, ControlId::n);
    ORV_PANELS(ORV_REGISTER_PANEL)
    ORV_CONTROLS(ORV_REGISTER_CONTROL)
#undef ORV_REGISTER_PANEL
#undef ORV_REGISTER_CONTROL
}

void Orv::registerControl(Control& c, ControlId id)
{
    // Ids must arrive in index order without gaps, since control(id) uses indexOf(id) as the
    // position in controls_.
    Q_ASSERT(indexOf(id) == controls_.size());
    c.id = id;
    if (c.kind() == ControlKind::Panel) {
        c.visible = false;
        panels_.push_back(&c);
    }
    controls_.push_back(&c);
}

Control* Orv::control(const QString& name)
{
    const std::optional<ControlId> id = controlIdFromName(name);
    return id ? &control(*id) : nullptr;
}

const Control* Orv::control(const QString& name) const
{
    return const_cast<Orv*>(this)->control(name);
}

// The loop starts one past the control's own panel: with six panels and a control on panel 3, it
// checks panels 4 and 5.
bool Orv::canTap(ControlId id) const
{
    const Control& c = control(id);
    if (c.kind() == ControlKind::Panel || !c.visible || !control(c.panelId()).visible) {
        return false;
    }
    // No shown panel may lie above the control's own: the panels are listed bottom to top.
    for (std::size_t p = indexOf(c.panelId()) + 1; p < panels_.size(); ++p) {
        if (panels_[p]->visible) {
            return false;
        }
    }
    return true;
}

bool Orv::canTap(const QString& name) const
{
    const std::optional<ControlId> id = controlIdFromName(name);
    return id && canTap(*id);
}

bool Orv::hasTapHandler(ControlId id) const
{
    return controlSpec(id).tap != nullptr;
}

bool Orv::hasTapHandler(const QString& name) const
{
    const std::optional<ControlId> id = controlIdFromName(name);
    return id && hasTapHandler(*id);
}

// Does not consult canTap, so a hidden or covered control's handler runs too; a control without a
// handler ignores the call.
void Orv::tap(ControlId id)
{
    if (const TapHandler handler = controlSpec(id).tap) {
        (this->*handler)();
    }
}

// True means only that the name is known, even if the control has no tap handler.
bool Orv::tap(const QString& name)
{
    const std::optional<ControlId> id = controlIdFromName(name);
    if (!id) {
        return false;
    }
    tap(*id);
    return true;
}

bool Orv::typeText(ControlId id, const QString& text)
{
    Control& c = control(id);
    if (c.kind() != ControlKind::TextInput) {
        return false;
    }
    // Replaces the whole text rather than appending, and runs no handler.
    c.text = text;
    return true;
}

bool Orv::typeText(const QString& name, const QString& text)
{
    const std::optional<ControlId> id = controlIdFromName(name);
    return id && typeText(*id, text);
}

bool Orv::hasPinchHandler(ControlId id) const
{
    return controlSpec(id).pinch != nullptr;
}

bool Orv::hasPinchHandler(const QString& name) const
{
    const std::optional<ControlId> id = controlIdFromName(name);
    return id && hasPinchHandler(*id);
}

void Orv::pinch(ControlId id, const PinchReport& report)
{
    if (const PinchHandler handler = controlSpec(id).pinch) {
        (this->*handler)(report);
    }
}

bool Orv::pinch(const QString& name, PinchPhase phase, double scaleX, double scaleY)
{
    const std::optional<ControlId> id = controlIdFromName(name);
    if (!id) {
        return false;
    }
    pinch(*id, PinchReport{phase, scaleX, scaleY});
    return true;
}

void Orv::applyPlacement(std::span<const Placement> rows)
{
    for (const Placement& row : rows) {
        Control& c = control(row.control);
        c.setGeometry(row.x, row.y, row.width, row.height);
        // A row with kNoFont leaves the font size from an earlier placement or the design in
        // place.
        if (row.fontSize != kNoFont) {
            c.fontSize = row.fontSize;
        }
    }
}

Control& Orv::keywordButton(int number)
{
    // Qt drops this check when QT_NO_DEBUG is defined, so callers must keep to the range
    // themselves.
    Q_ASSERT(number >= 1 && number <= kKeywordButtons);
    return control(keywordButtonId(number));
}

}  // namespace orv
