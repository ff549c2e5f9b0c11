/*
 * Loads a file either as a private read-only mapping or as an ordinary buffer, and hands both out
 * as one type. readWholeFile tries the mapping for large files and falls back to readAll when it
 * fails; a non-null owner marks a mapping and unmaps it at the end.
 */
#include "platform/file_bytes.h"

#include <QFile>

#include <limits>

#if defined(Q_OS_UNIX)
#include <sys/mman.h>
#endif

namespace orv {

FileBytes::FileBytes(QByteArrayView view, std::shared_ptr<const void> owner)
    : bytes_(QByteArray::fromRawData(view.data(), view.size())), owner_(std::move(owner))
{
}

QByteArray FileBytes::take() &&
{
    if (owner_ == nullptr) {
        return std::move(bytes_);
    }
    // toByteArray() copies deeply, so the result stays valid after the mapping is gone.
    return view().toByteArray();
}

namespace {

#if defined(Q_OS_UNIX)
std::optional<FileBytes> mapFile(int fd, qint64 size)
{
    int flags = MAP_PRIVATE;
#if defined(MAP_POPULATE)
    // Every page read in by the one call, not by a fault on each first touch.
    flags |= MAP_POPULATE;
#endif
    const auto length = static_cast<std::size_t>(size);
    void* address = mmap(nullptr, length, PROT_READ, flags, fd, 0);
    if (address == MAP_FAILED) {
        return std::nullopt;
    }
#if !defined(MAP_POPULATE)
    madvise(address, length, MADV_WILLNEED);
#endif
    // munmap needs the length, so the deleter carries it. The mapping outlives the descriptor,
    // which closes with the QFile.
    std::shared_ptr<const void> owner(
        address, [length](const void* mapped) { munmap(const_cast<void*>(mapped), length); });
    return FileBytes(QByteArrayView(static_cast<const char*>(address), size), std::move(owner));
}
#endif

}  // namespace

std::optional<FileBytes> readWholeFile(const QString& path, qint64 mapFrom)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
#if defined(Q_OS_UNIX)
    const qint64 size = file.size();
    // mmap refuses a length of zero, so an empty file goes to readAll even when mapFrom is 0.
    if (size > 0 && size >= mapFrom && size < std::numeric_limits<qsizetype>::max()) {
        if (std::optional<FileBytes> mapped = mapFile(file.handle(), size)) {
            return mapped;
        }
    }
#else
    Q_UNUSED(mapFrom);
#endif
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    return FileBytes(std::move(bytes));
}

}  // namespace orv
