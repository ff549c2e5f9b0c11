/*
 * Reads the installation's text and record files through the platform and keeps account of those
 * that fail. A failed read gives an empty result instead of stopping the program, and its path is
 * gathered for a message to the user. Missing files are reported at once or, while collecting is
 * on, together in one later message.
 */
#include "app/file_reading.h"

#include "app/orv.h"

namespace orv {

QString decodeText(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.remove(QChar(u'\r'));
    return text;
}

QString Orv::fu_read_text(const QString& path)
{
    const std::optional<QByteArray> bytes = platform_.readInstallFile(path);
    if (!bytes) {
        noteMissingFile(path);
        return QString();
    }
    return decodeText(*bytes);
}

QStringList Orv::fu_read_lines(const QString& path)
{
    // Empty parts are kept: "a\nb\n" gives three lines, the last empty, and a missing file gives
    // one empty line, not an empty list.
    return fu_read_text(path).split(QChar(u'\n'));
}

RecordLines Orv::fu_read_records(const QString& path)
{
    FileRead read = platform_.readLargeInstallFile(path, kMaxRecordFileBytes);
    // Tested before the general failure, so an oversized file gets its own message and is not
    // listed as missing.
    if (read.status == FileReadStatus::TooLarge) {
        messages.append(
            QStringLiteral("The record file %1 is larger than %2 MiB, the most the atlas reads, so "
                           "it is left out: searches in its language find nothing.")
                .arg(path)
                .arg(kMaxRecordFileBytes / (1024 * 1024)));
        return RecordLines::fromFileBytes(QByteArray());
    }
    if (!read.ok()) {
        noteMissingFile(path);
        return RecordLines::fromFileBytes(QByteArray());
    }
    return RecordLines::fromFile(std::move(read.bytes));
}

void Orv::noteMissingFile(const QString& path)
{
    // A path that fails twice before the report is named once.
    if (!missingFiles_.contains(path)) {
        missingFiles_.append(path);
    }
    if (!collectMissing_) {
        reportMissingFiles();
    }
}

void Orv::reportMissingFiles()
{
    if (missingFiles_.isEmpty()) {
        return;
    }
    messages.append(QStringLiteral("Some content files of the installation are missing or cannot be read, "
                                   "so parts of the atlas stay empty: %1")
                        .arg(missingFiles_.join(QStringLiteral(", "))));
    // Emptied so the next report does not name these files again.
    missingFiles_.clear();
}

}  // namespace orv
