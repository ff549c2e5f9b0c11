#pragma once

#include "model/control_id.h"

#include <QString>

#include <array>
#include <optional>

namespace orv {

enum class ControlKind { Panel, Button, Label, TextInput, TextArea, Image, RadioButton };

[[nodiscard]] QString kindName(ControlKind kind);

// What the one list says of each entry: its kind and the panel it lies on (a panel's own).
struct ListedControl {
    ControlKind kind;
    ControlId panel;
};

inline constexpr std::array<ListedControl, kControlCount> kListedControls{{
#define ORV_LISTED_PANEL(name) {ControlKind::Panel, ControlId::name},
#define ORV_LISTED_CONTROL(name, kind, panel) {ControlKind::kind, ControlId::panel},
    ORV_PANELS(ORV_LISTED_PANEL) ORV_CONTROLS(ORV_LISTED_CONTROL)
#undef ORV_LISTED_PANEL
#undef ORV_LISTED_CONTROL
}};

[[nodiscard]] constexpr ControlKind controlKind(ControlId id)
{
    return kListedControls[indexOf(id)].kind;
}

// The panel a control lies on; a panel is its own.
[[nodiscard]] constexpr ControlId owningPanel(ControlId id)
{
    return kListedControls[indexOf(id)].panel;
}

// One control of a screen as plain data. Handlers write these fields; the front end mirrors them into
// widgets. Geometry is in device pixels and stays unrounded.
struct Control {
    ControlId id = ControlId::GroupMain;
    // What the list says: the control's kind, and the panel it lies on (a panel names itself).
    [[nodiscard]] ControlKind kind() const { return controlKind(id); }
    [[nodiscard]] ControlId panelId() const { return owningPanel(id); }

    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool visible = true;
    double opacity = 1.0;

    QString text;
    std::optional<int> fontSize;
    QString fontFamily;
    bool bold = false;
    std::optional<QString> faceColor;
    std::optional<QString> textColor;
    std::optional<QString> backgroundColor;
    std::optional<QString> image;  // relative to the installation directory
    std::optional<QString> skin;
    std::optional<bool> selected;  // radio buttons only

    bool operator==(const Control&) const = default;

    void setGeometry(double nx, double ny, double nw, double nh)
    {
        x = nx;
        y = ny;
        width = nw;
        height = nh;
    }
};

}  // namespace orv
