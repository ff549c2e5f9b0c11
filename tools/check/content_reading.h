#pragma once

#include "platform/picture_header.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv::check {

// The kinds of file the checker reads, each up to a size of its own: a larger file is reported, not
// read, so that the check never needs more than a few hundred megabytes whatever the installation holds.
enum class FileKind {
    RecordFile,
    KeywordList,
    LayWords,
    FillerWords,
    LookAlikes,
    Urgency,
    DisplayNames,
    Text,
    Picture
};

struct KindLimit {
    FileKind kind;
    const char* name;
    qint64 maxBytes;
};

inline constexpr qint64 kMebibyte = 1024 * 1024;

// README.md ("Content tools") gives the same sizes. Record files are checked line by line with an index
// of their line starts beside them (eight bytes a line), which bounds them lowest; a picture's header is
// read from its first bytes, never the picture.
inline constexpr KindLimit kKindLimits[] = {
    {FileKind::RecordFile, "record file", 4 * kMebibyte},
    {FileKind::KeywordList, "keyword list", kMebibyte},
    {FileKind::LayWords, "lay-word table", 4 * kMebibyte},
    {FileKind::Text, "text file", 16 * kMebibyte},
    {FileKind::Picture, "picture", 64 * kMebibyte},
    {FileKind::FillerWords, "filler-word table", kMebibyte},
    {FileKind::LookAlikes, "look-alike table", kMebibyte},
    {FileKind::Urgency, "urgency table", kMebibyte},
    {FileKind::DisplayNames, "display-name table", kMebibyte},
};

[[nodiscard]] const KindLimit& limitOf(FileKind kind);

// A file read whole for the check, or why it was not: problem completes "<the file's kind> ...", as
// "is missing", "is a FIFO (named pipe), not a regular file", "is 10240.0 MiB, more than the 1 MiB
// orv-check reads of a keyword list".
struct ContentRead {
    std::optional<QByteArray> bytes;
    bool missing = false;
    QString problem;
};

// The file below the installation directory, opened without blocking and checked to be a regular file
// of at most the kind's size before anything is read.
[[nodiscard]] ContentRead readContentBytes(const QString& contentDir, const QString& file, FileKind kind);

// The start of a picture, read as the checker needs it: whether it begins as a JPEG does and the header
// it claims, from a few bytes per segment.
struct PictureStart {
    bool missing = false;
    QString problem;  // as for ContentRead; empty when the start was read
    bool jpegSignature = false;
    std::optional<PictureHeader> header;
};

[[nodiscard]] PictureStart readPictureStart(const QString& contentDir, const QString& file);

}  // namespace orv::check
