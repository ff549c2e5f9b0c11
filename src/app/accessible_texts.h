#pragma once

#include "model/control_id.h"

#include <QString>

namespace orv {

class Orv;

// What a screen reader says for a control, in the content language: its name (what it is or shows) and
// a description (what a tap does). Both follow the model, so they change with the results, the entry on
// view and the language.
struct AccessibleText {
    QString name;
    QString description;
};

[[nodiscard]] AccessibleText accessibleText(const Orv& orv, ControlId id);

}  // namespace orv
