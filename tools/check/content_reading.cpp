/*
 * Opens content files for the checker under a size bound per kind and turns each refusal into a
 * phrase that completes a sentence about the file. readContentBytes hands the opening and the size
 * test to readWholeFile and translates its status; readPictureStart works on a descriptor of its
 * own, because it needs a picture's start and not its bytes. Both take their bound from limitOf
 * and share the wording helpers below, so the same trouble reads alike from either.
 */
#include "content_reading.h"

#include "platform/file_bytes.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::check {

namespace {

// One decimal, so 1572864 bytes give "1.5". A file one byte over a 1 MiB limit gives "1.0", which
// is why tooLarge needs the exact byte count beside it.
QString sizeInMebibytes(qint64 bytes)
{
    return QString::number(static_cast<double>(bytes) / static_cast<double>(kMebibyte), 'f', 1);
}

QString tooLarge(qint64 size, const KindLimit& limit)
{
    return QStringLiteral(
               "is %1 MiB (%2 bytes), more than the %3 MiB orv-check reads of a %4: it is not "
               "checked")
        .arg(sizeInMebibytes(size))
        .arg(size)
        .arg(limit.maxBytes / kMebibyte)
        .arg(QLatin1String(limit.name));
}

QString notRegular(const QString& path)
{
    return QStringLiteral("is %1, not a regular file: the atlas cannot read it").arg(fileKindName(path));
}

}  // namespace

const KindLimit& limitOf(FileKind kind)
{
    for (const KindLimit& limit : kKindLimits) {
        if (limit.kind == kind) {
            return limit;
        }
    }
    // Each FileKind has a row in the table, so this answers just for a value outside the
    // enumeration. A new kind without a row would silently get the record file's 4 MiB and name.
    return kKindLimits[0];
}

ContentRead readContentBytes(const QString& contentDir, const QString& file, FileKind kind)
{
    const QString path = QDir(contentDir).filePath(file);
    const KindLimit& limit = limitOf(kind);
    FileRead read = readWholeFile(path, limit.maxBytes);
    ContentRead result;
    switch (read.status) {
    case FileReadStatus::Read: result.bytes = std::move(read.bytes).take(); break;
    case FileReadStatus::Missing:
        result.missing = true;
        result.problem = QStringLiteral("is missing");
        break;
    case FileReadStatus::NotRegularFile: result.problem = notRegular(path); break;
    case FileReadStatus::TooLarge: result.problem = tooLarge(read.size, limit); break;
    case FileReadStatus::Failed: result.problem = QStringLiteral("cannot be read"); break;
    }
    return result;
}

PictureStart readPictureStart(const QString& contentDir, const QString& file)
{
    const QString path = QDir(contentDir).filePath(file);
    PictureStart start;
    // Without blocking: a FIFO would wait for a writer otherwise.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno has to be read before another call can overwrite it. ENOTDIR means that a parent
        // in the path is no directory, so the file counts as missing too.
        start.missing = errno == ENOENT || errno == ENOTDIR;
        start.problem = start.missing ? QStringLiteral("is missing") : QStringLiteral("cannot be read");
        return start;
    }
    struct stat status {};
    // Asked of the open descriptor and not of the path, so the file tested is the one read below.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        start.problem = notRegular(path);
        return start;
    }
    const KindLimit& limit = limitOf(FileKind::Picture);
    if (status.st_size > limit.maxBytes) {
        ::close(fd);
        start.problem = tooLarge(status.st_size, limit);
        return start;
    }
    QFile picture;
    // On success the QFile owns the descriptor and closes it on return; until then each early
    // return has to close it itself.
    if (!picture.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        start.problem = QStringLiteral("cannot be read");
        return start;
    }
    // A file shorter than three bytes compares unequal. The read moves the position to 3, so the
    // header reader needs the seek back to see the picture from its first byte.
    start.jpegSignature = picture.read(3) == QByteArrayView("\xFF\xD8\xFF");
    if (picture.seek(0)) {
        start.header = readPictureHeader(picture);
    }
    return start;
}

}  // namespace orv::check
