#pragma once

#include <QString>

namespace orv {

// Whether a path taken from content (a record field, a picture name) stays inside the directory it is
// read against: relative, not empty, no ".." part, and no backslash (which some systems read as a
// separator).
[[nodiscard]] bool isSafeRelativePath(const QString& path);

}  // namespace orv
