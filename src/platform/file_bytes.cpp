/*
 * Reads a whole file into memory under a byte limit, and names in words what kind of file a path
 * leads to. On Unix the path is opened once, and the type check, size check and reads all go
 * through that descriptor, so a name pointed at another file meanwhile changes nothing. Elsewhere
 * the same checks go by path through Qt. Refusals come back as a status with no bytes.
 */
#include "platform/file_bytes.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {

namespace {

FileRead failed(FileReadStatus status, qint64 size = 0)
{
    FileRead read;
    read.status = status;
    read.size = size;
    return read;
}

#if defined(Q_OS_UNIX)
// Closes the descriptor on every way out.
class Descriptor {
public:
    // Takes over the descriptor; copying is deleted because two owners would close the same number
    // twice.
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    [[nodiscard]] int fd() const { return fd_; }

private:
    int fd_;
};

// Reads into data until size bytes are in or the file ends; the bytes read, or -1 on an error.
qint64 readFully(int fd, char* data, qint64 size)
{
    qint64 total = 0;
    while (total < size) {
        const ssize_t n = ::read(fd, data + total, static_cast<std::size_t>(size - total));
        // A signal can interrupt a read before any byte arrives; the same read is then tried
        // again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return -1;
        }
        if (n == 0) {
            break;
        }
        total += n;
    }
    return total;
}

FileRead readOpenFile(int fd, qint64 maxBytes)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return failed(FileReadStatus::Failed);
    }
    if (!S_ISREG(status.st_mode)) {
        return failed(FileReadStatus::NotRegularFile);
    }
    const qint64 size = status.st_size;
    if (size > maxBytes) {
        return failed(FileReadStatus::TooLarge, size);
    }
    // Left unfilled because the reads overwrite it; whatever they do not reach is cut off by the
    // truncate below.
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 total = readFully(fd, bytes.data(), size);
    if (total < 0) {
        return failed(FileReadStatus::Failed);
    }
    // Fewer bytes than measured means the end was already met, so only a full buffer is read on. A
    // file that reports size 0 also takes this path.
    if (total == size) {
        // The file may have grown since it was measured: what came on is read as well, up to the limit.
        std::array<char, 64 * 1024> more{};
        for (qint64 n = 0; (n = readFully(fd, more.data(), static_cast<qint64>(more.size()))) != 0;) {
            if (n < 0) {
                return failed(FileReadStatus::Failed);
            }
            // With a limit of 100, a file measured at 90 that gains 20 gives 90 + 20 = 110 and is
            // refused; the size reported is what was read so far.
            if (total + n > maxBytes) {
                return failed(FileReadStatus::TooLarge, total + n);
            }
            bytes.append(more.data(), n);
            total += n;
        }
    }
    bytes.truncate(total);
    FileRead read;
    read.status = FileReadStatus::Read;
    read.size = total;
    read.bytes = FileBytes(std::move(bytes));
    return read;
}
#endif

}  // namespace

FileRead readWholeFile(const QString& path, qint64 maxBytes)
{
#if defined(Q_OS_UNIX)
    // O_NONBLOCK: opening a FIFO waits for a writer otherwise. A regular file reads as ever with it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path before the last is not a directory, so the file
        // cannot exist either.
        return failed(errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Failed);
    }
    const Descriptor descriptor(fd);
    return readOpenFile(descriptor.fd(), maxBytes);
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return failed(FileReadStatus::Missing);
    }
    if (!info.isFile()) {
        return failed(FileReadStatus::NotRegularFile);
    }
    if (info.size() > maxBytes) {
        return failed(FileReadStatus::TooLarge, info.size());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(FileReadStatus::Failed);
    }
    // One byte past the limit tells a file that grew after the size check from one that just fits:
    // with a limit of 100, 101 bytes read means refusal.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return failed(FileReadStatus::Failed);
    }
    if (bytes.size() > maxBytes) {
        return failed(FileReadStatus::TooLarge, bytes.size());
    }
    FileRead read;
    read.status = FileReadStatus::Read;
    read.size = bytes.size();
    read.bytes = FileBytes(std::move(bytes));
    return read;
#endif
}

QString fileKindName(const QString& path)
{
#if defined(Q_OS_UNIX)
    struct stat status {};
    // Follows links and opens nothing, so a FIFO cannot block here. It looks the path up afresh,
    // so the answer may differ from what an earlier read met.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return errno == ENOENT || errno == ENOTDIR ? QStringLiteral("missing")
                                                   : QStringLiteral("not readable");
    }
    if (S_ISREG(status.st_mode)) {
        return QStringLiteral("a regular file");
    }
    if (S_ISDIR(status.st_mode)) {
        return QStringLiteral("a directory");
    }
    if (S_ISFIFO(status.st_mode)) {
        return QStringLiteral("a FIFO (named pipe)");
    }
    if (S_ISCHR(status.st_mode)) {
        return QStringLiteral("a character device node");
    }
    if (S_ISBLK(status.st_mode)) {
        return QStringLiteral("a block device node");
    }
    if (S_ISSOCK(status.st_mode)) {
        return QStringLiteral("a socket");
    }
    return QStringLiteral("not a regular file");
#else
    const QFileInfo info(path);
    if (!info.exists()) {
        return QStringLiteral("missing");
    }
    return info.isDir()    ? QStringLiteral("a directory")
           : info.isFile() ? QStringLiteral("a regular file")
                           : QStringLiteral("not a regular file");
#endif
}

}  // namespace orv
