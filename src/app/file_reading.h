#pragma once

#include <QByteArray>
#include <QString>

namespace orv {

// How every text file of the atlas is read: UTF-8 (invalid sequences become U+FFFD) with every carriage
// return removed, nothing else changed.
[[nodiscard]] QString decodeText(const QByteArray& bytes);

}  // namespace orv
