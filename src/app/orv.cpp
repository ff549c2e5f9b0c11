#include "app/orv.h"

#include "app/screen_design.h"
#include "layout/base_placement.h"

#include <QHash>

namespace orv {

namespace {

using TapHandler = void (Orv::*)();

struct TapRoute {
    const char* control;
    TapHandler handler;
};

// Which handler a tap on each control runs. Controls not listed ignore taps.
const TapRoute kTapRoutes[] = {
    {"ButtonSearch", &Orv::ButtonSearch_clickHandler},
    {"ButtonKeyword", &Orv::ButtonKeyword_clickHandler},
    {"ButtonLeft", &Orv::ButtonLeft_clickHandler},
    {"ButtonRight", &Orv::ButtonRight_clickHandler},
    {"ImageS1", &Orv::ImageS1_clickHandler},
    {"ImageS2", &Orv::ImageS2_clickHandler},
    {"ImageS3", &Orv::ImageS3_clickHandler},
    {"ImageS4", &Orv::ImageS4_clickHandler},
    {"ImageS5", &Orv::ImageS5_clickHandler},
    {"ImageMain", &Orv::ImageMain_clickHandler},
    {"ImageBig", &Orv::ImageBig_clickHandler},
    {"ButtonClear", &Orv::ButtonClear_clickHandler},
    {"ButtonSearchKey", &Orv::ButtonSearchKey_clickHandler},
    {"ButtonClearKey", &Orv::ButtonClearKey_clickHandler},
    {"ButtonDisease1", &Orv::ButtonDisease1_clickHandler},
    {"ButtonDisease2", &Orv::ButtonDisease2_clickHandler},
    {"ButtonBui", &Orv::ButtonBui_clickHandler},
    {"BK01", &Orv::BK01_clickHandler},
    {"BK02", &Orv::BK02_clickHandler},
    {"BK03", &Orv::BK03_clickHandler},
    {"BK04", &Orv::BK04_clickHandler},
    {"BK05", &Orv::BK05_clickHandler},
    {"BK06", &Orv::BK06_clickHandler},
    {"BK07", &Orv::BK07_clickHandler},
    {"BK08", &Orv::BK08_clickHandler},
    {"BK09", &Orv::BK09_clickHandler},
    {"BK10", &Orv::BK10_clickHandler},
    {"BK11", &Orv::BK11_clickHandler},
    {"BK12", &Orv::BK12_clickHandler},
    {"BK13", &Orv::BK13_clickHandler},
    {"BK14", &Orv::BK14_clickHandler},
    {"BK15", &Orv::BK15_clickHandler},
    {"BK16", &Orv::BK16_clickHandler},
    {"BK17", &Orv::BK17_clickHandler},
    {"BK18", &Orv::BK18_clickHandler},
    {"BK19", &Orv::BK19_clickHandler},
    {"BK20", &Orv::BK20_clickHandler},
    {"BK21", &Orv::BK21_clickHandler},
    {"BK22", &Orv::BK22_clickHandler},
    {"BK23", &Orv::BK23_clickHandler},
    {"BK24", &Orv::BK24_clickHandler},
    {"ButtonNoImage", &Orv::ButtonNoImage_clickHandler},
    {"TextAreaWarning", &Orv::TextAreaWarning_clickHandler},
    {"ButtonWarningAgree", &Orv::ButtonWarningAgree_clickHandler},
    {"ButtonWarningDisagree", &Orv::ButtonWarningDisagree_clickHandler},
    {"ButtonDesign1", &Orv::ButtonDesign1_clickHandler},
    {"ButtonDesign2", &Orv::ButtonDesign2_clickHandler},
};

TapHandler findTapHandler(const QString& name)
{
    for (const auto& route : kTapRoutes) {
        if (name == QLatin1String(route.control)) {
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
    applyBasePlacement(*this);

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
#define ORV_REGISTER_PANEL(n)                                                                                \
    n.name = QStringLiteral(#n);                                                                             \
    n.kind = ControlKind::Panel;                                                                             \
    n.visible = false;                                                                                       \
    panels_.push_back(&n);                                                                                   \
    controls_.push_back(&n);
#define ORV_REGISTER_CONTROL(n, k, p)                                                                        \
    n.name = QStringLiteral(#n);                                                                             \
    n.kind = ControlKind::k;                                                                                 \
    n.panel = QStringLiteral(#p);                                                                            \
    controls_.push_back(&n);
    ORV_PANELS(ORV_REGISTER_PANEL)
    ORV_CONTROLS(ORV_REGISTER_CONTROL)
#undef ORV_REGISTER_PANEL
#undef ORV_REGISTER_CONTROL
}

Control* Orv::control(const QString& name)
{
    for (Control* c : controls_) {
        if (c->name == name) {
            return c;
        }
    }
    return nullptr;
}

const Control* Orv::control(const QString& name) const
{
    return const_cast<Orv*>(this)->control(name);
}

bool Orv::canTap(const QString& name) const
{
    const Control* c = control(name);
    if (c == nullptr || c->kind == ControlKind::Panel || !c->visible) {
        return false;
    }
    bool abovePanel = false;
    for (const Control* p : panels_) {
        if (abovePanel && p->visible) {
            return false;  // a full-screen panel covers it
        }
        if (p->name == c->panel) {
            if (!p->visible) {
                return false;
            }
            abovePanel = true;
        }
    }
    return abovePanel;
}

bool Orv::hasTapHandler(const QString& name) const
{
    return findTapHandler(name) != nullptr;
}

bool Orv::tap(const QString& name)
{
    if (control(name) == nullptr) {
        return false;
    }
    if (TapHandler handler = findTapHandler(name)) {
        (this->*handler)();
    }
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

bool Orv::pinch(const QString& name, PinchPhase phase, double scaleX, double scaleY)
{
    Q_UNUSED(phase);
    Q_UNUSED(scaleX);
    Q_UNUSED(scaleY);
    // No control reacts to a pinch yet; the enlarged views and the text zoom hook in here.
    return control(name) != nullptr;
}

Control& Orv::keywordButton(int number)
{
    static constexpr Control Orv::*kButtons[] = {
        &Orv::BK01, &Orv::BK02, &Orv::BK03, &Orv::BK04, &Orv::BK05, &Orv::BK06, &Orv::BK07, &Orv::BK08,
        &Orv::BK09, &Orv::BK10, &Orv::BK11, &Orv::BK12, &Orv::BK13, &Orv::BK14, &Orv::BK15, &Orv::BK16,
        &Orv::BK17, &Orv::BK18, &Orv::BK19, &Orv::BK20, &Orv::BK21, &Orv::BK22, &Orv::BK23, &Orv::BK24,
    };
    Q_ASSERT(number >= 1 && number <= 24);
    return this->*kButtons[number - 1];
}

}  // namespace orv
