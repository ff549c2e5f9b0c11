#pragma once

#include "content_check.h"

#include <QByteArray>
#include <QSet>
#include <QString>

#include <vector>

namespace orv::check {

// The look-alike table's findings: lines the table cannot read (a pair without a Japanese or an English
// line among them), keys of diseases no record shows, lines too long for the compare view of the smallest
// screen, and pairs whose two languages have a different number of lines. Each at its file and line.
[[nodiscard]] std::vector<Finding> checkLookAlikes(const QString& file, const QByteArray& bytes,
                                                   const QSet<QString>& diseaseKeys);

}  // namespace orv::check
