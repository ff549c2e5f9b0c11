#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <sys/types.h>

namespace orv {

// The system calls by which a file is replaced whole. The program uses the real ones; a test passes
// others that fail at a chosen step.
class FileCalls {
public:
    virtual ~FileCalls() = default;
    virtual int open(const char* path, int flags, mode_t mode);
    virtual ssize_t write(int fd, const void* data, std::size_t size);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const char* from, const char* to);
    virtual int unlink(const char* path);
};

// Makes a write past the process's file-size limit (ulimit -f) fail with EFBIG, as a full disk fails
// with ENOSPC, instead of ending the program by SIGXFSZ. Called once, first thing at start.
void ignoreFileSizeSignal();

// The calls of the operating system.
[[nodiscard]] FileCalls& systemFileCalls();

// Replaces the file at path by exactly these bytes: they are written to a temporary file beside it,
// synced to the disk and then renamed over it. When any step fails (open, write, close, sync, rename),
// the old file stays as it was, the temporary file is removed and the result is false. Neither file
// is followed through a symbolic link; a temporary file left by an earlier write is replaced.
bool replaceFileWhole(const QString& path, const QByteArray& bytes, FileCalls& calls = systemFileCalls());

}  // namespace orv
