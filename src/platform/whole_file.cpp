#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace orv {

int FileCalls::open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileCalls::write(int fd, const void* data, std::size_t size)
{
    return ::write(fd, data, size);
}

int FileCalls::fsync(int fd)
{
    return ::fsync(fd);
}

int FileCalls::close(int fd)
{
    return ::close(fd);
}

int FileCalls::rename(const char* from, const char* to)
{
    return std::rename(from, to);
}

int FileCalls::unlink(const char* path)
{
    return ::unlink(path);
}

void ignoreFileSizeSignal()
{
#if defined(SIGXFSZ)
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

FileCalls& systemFileCalls()
{
    static FileCalls calls;
    return calls;
}

namespace {

constexpr mode_t kFileMode = 0666;  // narrowed by the user's umask, as any new file

// Writes all bytes, resuming after interruptions and partial writes; false on the first error (a
// full disk reports ENOSPC here, not later).
bool writeAll(FileCalls& calls, int fd, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    std::size_t left = static_cast<std::size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = calls.write(fd, data, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes the temporary file to the end: false when the bytes may not all be on the disk. A temporary
// file left by an earlier write that was cut short (or anything planted under its name, a symbolic link
// included) is removed first, never followed: unlink() removes a link itself, and the new file is
// created afresh, so the write goes to no other place. A directory of that name stays, and the write
// fails.
bool writeTemporary(FileCalls& calls, const QByteArray& temporary, const QByteArray& bytes)
{
    calls.unlink(temporary.constData());
    const int fd =
        calls.open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    if (fd < 0) {
        return false;
    }
    const bool written = writeAll(calls, fd, bytes) && calls.fsync(fd) == 0;
    // close() can report a delayed write error too.
    const bool closed = calls.close(fd) == 0;
    return written && closed;
}

// After the rename: the directory entry itself reaches the disk. The new file is already in place,
// so a failure here changes nothing the caller could act on.
void syncDirectory(FileCalls& calls, const QByteArray& directory)
{
    const int fd = calls.open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        calls.fsync(fd);
        calls.close(fd);
    }
}

}  // namespace

bool replaceFileWhole(const QString& path, const QByteArray& bytes, FileCalls& calls)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + ".new";
    if (!writeTemporary(calls, temporary, bytes) ||
        calls.rename(temporary.constData(), target.constData()) != 0) {
        calls.unlink(temporary.constData());
        return false;
    }
    syncDirectory(calls, QFile::encodeName(QFileInfo(path).absolutePath()));
    return true;
}

}  // namespace orv
