#pragma once

#include <QByteArrayView>

namespace orv {

// Whether the bytes are well-formed UTF-8, as QByteArrayView::isValidUtf8 decides (no overlong forms,
// no surrogates, nothing beyond U+10FFFF), at many times its pace on text that is not ASCII: sixteen
// bytes at a time where the processor has SSSE3.
[[nodiscard]] bool isWellFormedUtf8(QByteArrayView bytes);

// The same, one sequence at a time; the reference of the vector form.
[[nodiscard]] bool isWellFormedUtf8Scalar(QByteArrayView bytes);

// What one pass over a file's bytes tells: whether they are well-formed UTF-8 and whether they hold a
// carriage return.
struct Utf8Check {
    bool wellFormed = true;
    bool carriageReturn = false;
    bool operator==(const Utf8Check&) const = default;
};
[[nodiscard]] Utf8Check checkUtf8(QByteArrayView bytes);
[[nodiscard]] Utf8Check checkUtf8Scalar(QByteArrayView bytes);

}  // namespace orv
