#pragma once

#include <QByteArrayView>

namespace orv {

// Whether the bytes are well-formed UTF-8, as QByteArrayView::isValidUtf8 decides (no overlong forms,
// no surrogates, nothing beyond U+10FFFF), at many times its pace on text that is not ASCII: sixteen
// bytes at a time where the processor has SSSE3.
[[nodiscard]] bool isWellFormedUtf8(QByteArrayView bytes);

// The same, one sequence at a time; the reference of the vector form.
[[nodiscard]] bool isWellFormedUtf8Scalar(QByteArrayView bytes);

}  // namespace orv
