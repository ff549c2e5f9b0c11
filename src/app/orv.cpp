#include "app/orv.h"

#include "app/screen_design.h"
#include "layout/base_placement.h"

namespace orv {

namespace {

using TapHandler = void (Orv::*)();

struct TapRoute {
    ControlId control;
    TapHandler handler;
};

// Which handler a tap on each control runs. Controls not listed ignore taps.
const TapRoute kTapRoutes[] = {
    {ControlId::ButtonSearch, &Orv::ButtonSearch_clickHandler},
    {ControlId::ButtonKeyword, &Orv::ButtonKeyword_clickHandler},
    {ControlId::ButtonLeft, &Orv::ButtonLeft_clickHandler},
    {ControlId::ButtonRight, &Orv::ButtonRight_clickHandler},
    {ControlId::ImageS1, &Orv::ImageS1_clickHandler},
    {ControlId::ImageS2, &Orv::ImageS2_clickHandler},
    {ControlId::ImageS3, &Orv::ImageS3_clickHandler},
    {ControlId::ImageS4, &Orv::ImageS4_clickHandler},
    {ControlId::ImageS5, &Orv::ImageS5_clickHandler},
    {ControlId::ImageMain, &Orv::ImageMain_clickHandler},
    {ControlId::ImageBig, &Orv::ImageBig_clickHandler},
    {ControlId::ButtonClear, &Orv::ButtonClear_clickHandler},
    {ControlId::ButtonSearchKey, &Orv::ButtonSearchKey_clickHandler},
    {ControlId::ButtonClearKey, &Orv::ButtonClearKey_clickHandler},
    {ControlId::ButtonDisease1, &Orv::ButtonDisease1_clickHandler},
    {ControlId::ButtonDisease2, &Orv::ButtonDisease2_clickHandler},
    {ControlId::ButtonBui, &Orv::ButtonBui_clickHandler},
    {ControlId::BK01, &Orv::BK01_clickHandler},
    {ControlId::BK02, &Orv::BK02_clickHandler},
    {ControlId::BK03, &Orv::BK03_clickHandler},
    {ControlId::BK04, &Orv::BK04_clickHandler},
    {ControlId::BK05, &Orv::BK05_clickHandler},
    {ControlId::BK06, &Orv::BK06_clickHandler},
    {ControlId::BK07, &Orv::BK07_clickHandler},
    {ControlId::BK08, &Orv::BK08_clickHandler},
    {ControlId::BK09, &Orv::BK09_clickHandler},
    {ControlId::BK10, &Orv::BK10_clickHandler},
    {ControlId::BK11, &Orv::BK11_clickHandler},
    {ControlId::BK12, &Orv::BK12_clickHandler},
    {ControlId::BK13, &Orv::BK13_clickHandler},
    {ControlId::BK14, &Orv::BK14_clickHandler},
    {ControlId::BK15, &Orv::BK15_clickHandler},
    {ControlId::BK16, &Orv::BK16_clickHandler},
    {ControlId::BK17, &Orv::BK17_clickHandler},
    {ControlId::BK18, &Orv::BK18_clickHandler},
    {ControlId::BK19, &Orv::BK19_clickHandler},
    {ControlId::BK20, &Orv::BK20_clickHandler},
    {ControlId::BK21, &Orv::BK21_clickHandler},
    {ControlId::BK22, &Orv::BK22_clickHandler},
    {ControlId::BK23, &Orv::BK23_clickHandler},
    {ControlId::BK24, &Orv::BK24_clickHandler},
    {ControlId::ButtonNoImage, &Orv::ButtonNoImage_clickHandler},
    {ControlId::TextAreaWarning, &Orv::TextAreaWarning_clickHandler},
    {ControlId::ButtonWarningAgree, &Orv::ButtonWarningAgree_clickHandler},
    {ControlId::ButtonWarningDisagree, &Orv::ButtonWarningDisagree_clickHandler},
    {ControlId::ButtonDesign1, &Orv::ButtonDesign1_clickHandler},
    {ControlId::ButtonDesign2, &Orv::ButtonDesign2_clickHandler},
    {ControlId::ButtonHelp, &Orv::ButtonHelp_clickHandler},
    {ControlId::ButtonHelpClose, &Orv::ButtonHelpClose_clickHandler},
    {ControlId::ButtonCopyright, &Orv::ButtonCopyright_clickHandler},
    {ControlId::ButtonCopyClose, &Orv::ButtonCopyClose_clickHandler},
    {ControlId::ButtonHomepage, &Orv::ButtonHomepage_clickHandler},
    {ControlId::ButtonGoogle, &Orv::ButtonGoogle_clickHandler},
    {ControlId::RadioButton1, &Orv::RadioButton1_clickHandler},
    {ControlId::RadioButton2, &Orv::RadioButton2_clickHandler},
};

using PinchHandler = void (Orv::*)(const PinchReport&);

struct PinchRoute {
    ControlId control;
    PinchHandler handler;
};

// Which handler a pinch on each control runs. Controls not listed ignore pinches.
const PinchRoute kPinchRoutes[] = {
    {ControlId::ImageMain, &Orv::ImageMain_pinchHandler},
    {ControlId::ImageBig, &Orv::ImageBig_pinchHandler},
    {ControlId::ImageExBig, &Orv::ImageExBig_pinchHandler},
    {ControlId::TextAreaMain, &Orv::TextAreaMain_pinchHandler},
    {ControlId::TextAreaHelp, &Orv::TextAreaHelp_pinchHandler},
};

PinchHandler findPinchHandler(ControlId id)
{
    for (const auto& route : kPinchRoutes) {
        if (route.control == id) {
            return route.handler;
        }
    }
    return nullptr;
}

TapHandler findTapHandler(ControlId id)
{
    for (const auto& route : kTapRoutes) {
        if (route.control == id) {
            return route.handler;
        }
    }
    return nullptr;
}

// The duration the copyright fade-out has until a layout sets another.
constexpr int kInitialCopyrightFadeMs = 1500;
constexpr int kInitialWarningFadeMs = 1000;

}  // namespace

QString kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Panel: return QStringLiteral("panel");
    case ControlKind::Button: return QStringLiteral("button");
    case ControlKind::Label: return QStringLiteral("label");
    case ControlKind::TextInput: return QStringLiteral("textInput");
    case ControlKind::TextArea: return QStringLiteral("textArea");
    case ControlKind::Image: return QStringLiteral("image");
    case ControlKind::RadioButton: return QStringLiteral("radioButton");
    }
    return QString();
}

Orv::Orv(Platform& platform) : platform_(platform)
{
    registerControls();
    applyScreenDesign(*this);
    applyPlacement(basePlacement());

    const ScreenMetrics screen = platform_.screen();
    PB_WIDTH = static_cast<int>(screen.width);
    PB_HEIGHT = static_cast<int>(screen.height);
    PB_DPI = static_cast<int>(screen.dpi);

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
#define ORV_REGISTER_PANEL(n) registerControl(n, ControlId::n, ControlKind::Panel, ControlId::n);
#define ORV_REGISTER_CONTROL(n, k, p) registerControl(n, ControlId::n, ControlKind::k, ControlId::p);
    ORV_PANELS(ORV_REGISTER_PANEL)
    ORV_CONTROLS(ORV_REGISTER_CONTROL)
#undef ORV_REGISTER_PANEL
#undef ORV_REGISTER_CONTROL
}

void Orv::registerControl(Control& c, ControlId id, ControlKind kind, ControlId panel)
{
    Q_ASSERT(indexOf(id) == controls_.size());
    c.id = id;
    c.name = QString::fromLatin1(controlName(id).data());
    c.kind = kind;
    c.panelId = panel;
    if (kind == ControlKind::Panel) {
        c.visible = false;
        panels_.push_back(&c);
    } else {
        c.panel = QString::fromLatin1(controlName(panel).data());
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

bool Orv::canTap(ControlId id) const
{
    const Control& c = control(id);
    if (c.kind == ControlKind::Panel || !c.visible || !control(c.panelId).visible) {
        return false;
    }
    // No shown panel may lie above the control's own: the panels are listed bottom to top.
    for (std::size_t p = indexOf(c.panelId) + 1; p < panels_.size(); ++p) {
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
    return findTapHandler(id) != nullptr;
}

bool Orv::hasTapHandler(const QString& name) const
{
    const std::optional<ControlId> id = controlIdFromName(name);
    return id && hasTapHandler(*id);
}

void Orv::tap(ControlId id)
{
    if (TapHandler handler = findTapHandler(id)) {
        (this->*handler)();
    }
}

bool Orv::tap(const QString& name)
{
    const std::optional<ControlId> id = controlIdFromName(name);
    if (!id) {
        return false;
    }
    tap(*id);
    return true;
}

bool Orv::typeText(const QString& name, const QString& text)
{
    Control* c = control(name);
    if (c == nullptr || c->kind != ControlKind::TextInput) {
        return false;
    }
    c->text = text;
    return true;
}

bool Orv::hasPinchHandler(ControlId id) const
{
    return findPinchHandler(id) != nullptr;
}

bool Orv::hasPinchHandler(const QString& name) const
{
    const std::optional<ControlId> id = controlIdFromName(name);
    return id && hasPinchHandler(*id);
}

void Orv::pinch(ControlId id, const PinchReport& report)
{
    if (PinchHandler handler = findPinchHandler(id)) {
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
        if (row.fontSize != kNoFont) {
            c.fontSize = row.fontSize;
        }
    }
}

Control& Orv::keywordButton(int number)
{
    Q_ASSERT(number >= 1 && number <= kKeywordButtons);
    return control(keywordButtonId(number));
}

}  // namespace orv
