#pragma once

#include "model/control_id.h"

#include <QString>

#include <optional>

namespace orv {

enum class ControlKind { Panel, Button, Label, TextInput, TextArea, Image, RadioButton };

[[nodiscard]] QString kindName(ControlKind kind);

// One control of a screen as plain data. Handlers write these fields; the front end mirrors them into
// widgets. Geometry is in device pixels and stays unrounded.
struct Control {
    ControlId id = ControlId::GroupMain;
    QString name;
    ControlKind kind = ControlKind::Label;
    ControlId panelId = ControlId::GroupMain;  // owning panel; a panel names itself
    QString panel;                             // owning panel's name; empty for a panel itself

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
