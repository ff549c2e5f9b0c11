/*
 * Keeps the start flag as the first line of a small text file and reads it back. readStartFlag
 * fetches a bounded prefix and hands its first line to parseStartFlag. A missing or unreadable
 * file gives nullopt, whereas a readable one with no leading number gives 0.
 */
#include "app/settings_file.h"

#include "app/file_reading.h"
#include "platform/platform.h"

#include <algorithm>
#include <limits>

namespace orv {

int parseStartFlag(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i).isSpace()) {
        ++i;
    }
    bool negative = false;
    if (i < line.size() && (line.at(i) == u'+' || line.at(i) == u'-')) {
        negative = line.at(i) == u'-';
        ++i;
    }
    // One past the largest int, so that the magnitude of the smallest int fits too. Capping after
    // each digit keeps the product within qint64 however long the line is: 99999999999 stops at
    // 2147483648 and clamps to 2147483647, while -99999999999 gives -2147483648.
    constexpr qint64 kLimit = qint64(std::numeric_limits<int>::max()) + 1;
    qint64 magnitude = 0;
    for (; i < line.size() && line.at(i) >= u'0' && line.at(i) <= u'9'; ++i) {
        magnitude = std::min(kLimit, magnitude * 10 + (line.at(i).unicode() - u'0'));
    }
    const qint64 value = negative ? -magnitude : magnitude;
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::optional<int> readStartFlag(const Platform& platform)
{
    const QString name = QString::fromLatin1(kSettingsFileName);
    if (!platform.storageFileExists(name)) {
        return std::nullopt;
    }
    const std::optional<QByteArray> bytes = platform.readStorageFile(name, kSettingsReadBytes);
    if (!bytes) {
        return std::nullopt;
    }
    // Read like a content file: UTF-8, carriage returns dropped; only the first line counts.
    return parseStartFlag(decodeText(*bytes).section(QChar(u'\n'), 0, 0));
}

QByteArray settingsFileBytes(int startFlag)
{
    return QByteArray::number(startFlag) + "\n0\n0\n";
}

bool writeStartFlag(Platform& platform, int startFlag)
{
    return platform.writeStorageFile(QString::fromLatin1(kSettingsFileName), settingsFileBytes(startFlag));
}

}  // namespace orv
