/*
 * Serves the program's files from two directories, one for installed files that are only read here
 * and one for storage that is also written. A relative name first goes through installPath or
 * storagePath, which turn a refused name into an empty string; the reading, testing and writing
 * methods check for that before they touch the disk. What needs a desktop or a screen is answered
 * without doing anything: links are not opened, orientation requests are dropped and fades finish
 * at once. Callers thus get the same sequence of calls and callbacks, only without visible effects
 * or waiting.
 */
#include "platform/directory_platform.h"

#include "platform/safe_path.h"
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

namespace orv {

namespace {

// A fade without a timer or a running state. It keeps the duration only so that it can be read
// back: a fade created with 500 reports 500 but still finishes inside play().
class IdleFade : public FadeEffect {
public:
    explicit IdleFade(int duration) : duration_(duration) {}
    void setDuration(int ms) override { duration_ = ms; }
    [[nodiscard]] int duration() const override { return duration_; }
    // False even while the finished callback runs, since play() has no phase in which the fade is
    // under way.
    [[nodiscard]] bool isPlaying() const override { return false; }
    // Nothing to animate: the fade is over as soon as it starts.
    void play(std::function<void()> finished) override
    {
        // An empty std::function throws when called, so a caller that passes no callback must be
        // skipped here. The callback runs on the caller's stack before play() returns, so
        // statements after a play() call run after it, not before. No member is used afterwards
        // and the callback is held by the parameter, so play() does not depend on the fade
        // outliving the callback.
        if (finished) {
            finished();
        }
    }

private:
    int duration_;
};

}  // namespace

// Only stores the two paths; neither directory is checked or created here. A missing storage
// directory is made by the first write with an accepted name.
DirectoryPlatform::DirectoryPlatform(QString installDir, QString storageDir)
    : installDir_(std::move(installDir)), storageDir_(std::move(storageDir))
{
}

// The check has to come before the join, because QDir::filePath returns an absolute argument
// unchanged and does not resolve ".." parts. An empty result means the path was refused; a
// non-empty one says nothing about whether the file exists.
QString DirectoryPlatform::installPath(const QString& path) const
{
    return isSafeRelativePath(path) ? QDir(installDir_).filePath(path) : QString();
}

// The same rule as installPath, applied to the storage directory: empty means refused, and callers
// must test for it before using the result.
QString DirectoryPlatform::storagePath(const QString& name) const
{
    return isSafeRelativePath(name) ? QDir(storageDir_).filePath(name) : QString();
}

// Gives nothing both for a refused path and for a read that did not succeed, so a caller cannot
// tell the two apart. An engaged result holds the complete outcome of readWholeFile under the
// fixed limit kMaxInstallFileBytes.
std::optional<QByteArray> DirectoryPlatform::readInstallFile(const QString& path) const
{
    const QString full = installPath(path);
    if (full.isEmpty()) {
        return std::nullopt;
    }
    FileRead read = readWholeFile(full, kMaxInstallFileBytes);
    // ok() is asked before the bytes are moved out; read is left non-const so that they can be
    // moved rather than copied.
    return read.ok() ? std::optional<QByteArray>(std::move(read.bytes).take()) : std::nullopt;
}

// Unlike readInstallFile, this takes the limit from the caller and hands back the whole FileRead,
// so the caller can look at the outcome itself. A refused path yields a default-constructed
// FileRead without any disk access.
FileRead DirectoryPlatform::readLargeInstallFile(const QString& path, qint64 maxBytes) const
{
    const QString full = installPath(path);
    return full.isEmpty() ? FileRead{} : readWholeFile(full, maxBytes);
}

bool DirectoryPlatform::installFileExists(const QString& path) const
{
    const QString full = installPath(path);
    // isFile() is false for directories and follows symbolic links, so a link counts when its
    // target is a file. The path check alone works on the name and cannot show where such a link
    // ends; installFileLeadsOutside asks that separately.
    return !full.isEmpty() && QFileInfo(full).isFile();
}

// True only for a file that exists and whose real path fails the test against the installation
// directory. False is therefore no proof that the file can be used: a missing file and a refused
// path give false as well.
bool DirectoryPlatform::installFileLeadsOutside(const QString& path) const
{
    return installFileExists(path) && !realPathStaysWithin(installDir_, path);
}

QString DirectoryPlatform::installFileUrl(const QString& path) const
{
    return QUrl::fromLocalFile(QFileInfo(installPath(path)).absoluteFilePath()).toString();
}

bool DirectoryPlatform::storageFileExists(const QString& name) const
{
    const QString full = storagePath(name);
    return !full.isEmpty() && QFileInfo(full).isFile();
}

// Reads at most maxBytes from the start of the file. With a limit of 100, a file of 250 bytes
// gives its first 100 and no sign that more followed, so a caller that must notice an oversized
// file has to ask for one byte more than it accepts. Nothing is returned only when the name is
// refused or the file cannot be opened; an empty file gives an empty array.
std::optional<QByteArray> DirectoryPlatform::readStorageFile(const QString& name, qint64 maxBytes) const
{
    const QString full = storagePath(name);
    if (full.isEmpty()) {
        return std::nullopt;
    }
    QFile file(full);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The clamp turns a negative limit into 0, which gives an empty array instead of passing a
    // negative size to read().
    return file.read(std::max<qint64>(0, maxBytes));
}

bool DirectoryPlatform::writeStorageFile(const QString& name, const QByteArray& bytes)
{
    const QString full = storagePath(name);
    // The name is tested first, so a refused one does not even create the directory. mkpath also
    // makes missing parents and succeeds when the directory is already there. It covers
    // storageDir_ alone, not a subdirectory contained in the name.
    if (full.isEmpty() || !QDir().mkpath(storageDir_)) {
        return false;
    }
    // Written whole to a temporary file, synced and renamed, so a failed write keeps the old file.
    return replaceFileWhole(full, bytes);
}

// False tells the caller that nothing was opened, whatever the address or window choice.
bool DirectoryPlatform::openUrl(const QString& url, bool newWindow)
{
    Q_UNUSED(url);
    Q_UNUSED(newWindow);
    return false;
}

// The apply callback is dropped and never called, so no opacity value reaches the caller through
// it, not even a final one. Whatever must hold after the fade has to be set by the caller, for
// example in the callback given to play(). The caller owns the returned fade.
std::unique_ptr<FadeEffect> DirectoryPlatform::createFade(const QString& name, int initialDurationMs,
                                                          std::function<void(double)> apply)
{
    Q_UNUSED(name);
    Q_UNUSED(apply);
    return std::make_unique<IdleFade>(initialDurationMs);
}

void DirectoryPlatform::setAutoOrientation(bool follow)
{
    Q_UNUSED(follow);
}

// The filter is destroyed on return without being called, so code that relies on being asked about
// an orientation change does not run on this platform.
void DirectoryPlatform::installOrientationFilter(std::function<bool(Orientation)> filter)
{
    Q_UNUSED(filter);
}

}  // namespace orv
