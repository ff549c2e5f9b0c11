/*
 * Gives each control kind a fixed text name.
 */
#include "model/control.h"

namespace orv {

QString kindName(ControlKind kind)
{
    // There is no default case, so a compiler can warn about an enumerator left out; a value
    // matching no case ends in a null string.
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

}  // namespace orv
