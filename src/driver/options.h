#pragma once

#include "platform/platform.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace orv {

struct Options {
    std::optional<ScreenMetrics> device;
    std::optional<QString> language;
    QString contentDir;
    QString storageDir;
    std::optional<QString> script;  // a file, or "-" for standard input
};

struct ParsedOptions {
    Options options;
    bool helpRequested = false;     // --help or -h: print usageText() and stop
    bool versionRequested = false;  // --version: print versionText() and stop
    QString error;                  // empty when the command line was understood
};

// "1280x800@160" or "1280x800@190.5"; nullopt when malformed or not positive.
[[nodiscard]] std::optional<ScreenMetrics> parseDeviceSpec(const QString& spec);

// Reads the command line (arguments without the program name). Content and storage directories fall
// back to the defaults given.
[[nodiscard]] ParsedOptions parseOptions(const QStringList& arguments, const QString& defaultContentDir,
                                         const QString& defaultStorageDir);

// The installation directory the program uses when none is given: the content installed beside the
// program, else the source tree's content when it runs from its build tree.
[[nodiscard]] QString defaultContentDir(const QString& applicationDir);

// The icon theme folders (each holding SIZExSIZE/apps/ID.png) of the installed icon, beside the program,
// and of the source tree's icon when it runs from its build tree.
[[nodiscard]] QStringList iconThemeDirs(const QString& applicationDir);

// The folders that may hold the atlas's own fonts and their configuration (fonts.conf): the installed
// one beside the program, and the build tree's copy when it runs from its build tree.
[[nodiscard]] QStringList fontDirs(const QString& applicationDir);

[[nodiscard]] QString usageText();
[[nodiscard]] QString versionText();

}  // namespace orv
