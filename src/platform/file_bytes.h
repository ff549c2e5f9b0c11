#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace orv {

// The bytes of a whole file, held in a buffer the program owns: nothing another process does to the
// file afterwards (shortening it, growing it, rewriting it in place) reaches them.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(QByteArray bytes) : bytes_(std::move(bytes)) {}

    [[nodiscard]] QByteArrayView view() const { return QByteArrayView(bytes_); }
    [[nodiscard]] const QByteArray& shared() const { return bytes_; }
    // The buffer itself, without a copy.
    [[nodiscard]] QByteArray take() && { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

enum class FileReadStatus {
    Read,
    Missing,         // no such file
    NotRegularFile,  // a directory, a FIFO, a device node or a socket: never opened for reading
    TooLarge,        // larger than the reader allows; nothing is read
    Failed,          // it exists but cannot be opened or read
};

struct FileRead {
    FileReadStatus status = FileReadStatus::Missing;
    FileBytes bytes;  // Read only
    qint64 size = 0;  // the size found: the bytes read, or a refused file's size
    [[nodiscard]] bool ok() const { return status == FileReadStatus::Read; }
};

// Reads a whole regular file of at most maxBytes into a buffer of its own, with plain reads. The file
// is opened without blocking and checked to be a regular file before anything is read, so a FIFO or a
// device node planted in its place holds nothing up. A file larger than maxBytes is refused unread; one
// that grows past it while it is read is refused too; one that shrinks gives the bytes it still had.
[[nodiscard]] FileRead readWholeFile(const QString& path, qint64 maxBytes);

// What a refused or unread file is, in words for a message: "missing", "a FIFO", "a directory", ...
[[nodiscard]] QString fileKindName(const QString& path);

}  // namespace orv
