#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

namespace orv {

// The bytes of a whole file: either held in a buffer of their own or mapped read-only from the file.
// Copies share the bytes; a mapping is given back when the last copy goes.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // Bytes that stay valid as long as owner lives.
    FileBytes(QByteArrayView view, std::shared_ptr<const void> owner);

    [[nodiscard]] QByteArrayView view() const { return QByteArrayView(bytes_); }
    [[nodiscard]] bool isMapped() const { return owner_ != nullptr; }
    // The bytes without a copy; a mapped file's stay valid as long as the owner.
    [[nodiscard]] const QByteArray& shared() const { return bytes_; }
    [[nodiscard]] const std::shared_ptr<const void>& owner() const { return owner_; }
    // A buffer of the bytes that may be changed: the held one, or a copy of a mapped file.
    [[nodiscard]] QByteArray take() &&;

private:
    QByteArray bytes_;  // its own buffer, or raw data over owner_'s mapping
    std::shared_ptr<const void> owner_;
};

// Reads a whole regular file. A file of at least mapFrom bytes is mapped and its pages read in at once,
// which spares the copy into a fresh buffer and the page faults of filling it; a smaller one, or one
// that cannot be mapped, is read into a buffer. nullopt when it cannot be opened or read.
[[nodiscard]] std::optional<FileBytes> readWholeFile(const QString& path, qint64 mapFrom);

}  // namespace orv
