#pragma once

#include <QString>

namespace orv::testing {

// A text written in the test's source as UTF-8.
inline QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

}  // namespace orv::testing
