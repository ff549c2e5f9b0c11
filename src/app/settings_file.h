#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace orv {

class Platform;

// "orv.cus" in the private storage directory: the start flag on line 1, then "0" and "0".
inline constexpr const char* kSettingsFileName = "orv.cus";

// The integer at the start of a line: optional white space, an optional sign and decimal digits;
// 0 when the line does not begin with one. Values beyond 32 bits saturate, so a huge number stays on
// its side of zero.
[[nodiscard]] int parseStartFlag(const QString& line);

// The bytes read from the start of the settings file: its first line is all that counts, and a flag
// written by this program takes two. A file of any size costs no more than this to read.
inline constexpr qint64 kSettingsReadBytes = 4096;

// The start flag stored in the settings file; nullopt when the file is missing or cannot be read.
[[nodiscard]] std::optional<int> readStartFlag(const Platform& platform);

// The whole file for a start flag: the flag, "0" and "0", each ended by a line feed.
[[nodiscard]] QByteArray settingsFileBytes(int startFlag);

// Replaces the whole file; false when it could not be written.
bool writeStartFlag(Platform& platform, int startFlag);

}  // namespace orv
