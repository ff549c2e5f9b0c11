#pragma once

#include "model/control_id.h"

#include <gtest/gtest.h>

namespace orv::testing {

// The control a test names as a script would; a misspelt name fails the test.
inline ControlId idOf(const char* name)
{
    const std::optional<ControlId> id = controlIdFromName(QString::fromLatin1(name));
    if (!id) {
        ADD_FAILURE() << "no control named " << name;
        return ControlId::GroupMain;
    }
    return *id;
}

}  // namespace orv::testing
