#pragma once

#include <QString>

namespace orv {

// Whether a path taken from content (a record field, a picture name) stays inside the directory it is
// read against: relative, not empty, no ".." part, and no backslash (which some systems read as a
// separator).
[[nodiscard]] bool isSafeRelativePath(const QString& path);

// Whether the file at the relative path below the directory, with every symbolic link on the way
// followed, really lies inside the directory. false for a file that does not exist (a link to nothing
// included), so that only a file known to stay inside is opened.
[[nodiscard]] bool realPathStaysWithin(const QString& directory, const QString& path);

}  // namespace orv
