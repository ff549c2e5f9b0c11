#pragma once

// The display-name table's checks: each row well formed, each key the key of a shown record.

#include "content_check.h"

#include <QSet>
#include <QString>

#include <vector>

namespace orv::check {

inline constexpr const char* kDisplayNamesFile = "data/display_names.txt";

// recordKeys: the disease keys of the shown photo records and the image ids of the explanation
// records. A bad row is reported at its line, a key that names no record too.
[[nodiscard]] std::vector<Finding> checkDisplayNames(const QString& table, const QSet<QString>& recordKeys);

}  // namespace orv::check
