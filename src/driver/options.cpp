/*
 * Turns the command line into a ParsedOptions and works out the folders used when none is named.
 * One table, kOptions, drives both the usage text and the check for known names, while
 * parseOptions stores the values and stops at the first error or request for help or version. The
 * folder functions build paths from the program's own directory and add the source or build tree's
 * folder only when the program runs from its build directory.
 */
#include "driver/options.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace orv {

namespace {

struct OptionSpec {
    const char* name;
    const char* valueName;
    const char* help;
};

// Each name here needs its own branch at the end of parseOptions: without one the option would be
// accepted, its value read and then dropped. --help and --version take no value, so they are
// handled apart and usageText adds them by hand.
constexpr OptionSpec kOptions[] = {
    {"--device", "WxH@DPI", "screen as a tablet reports it, e.g. 1280x800@160 (DPI may have a fraction)"},
    {"--lang", "CODE", "user-interface language code, passed through unchanged (ja, en, fr, ...)"},
    {"--content", "DIR", "installation directory with the atlas content"},
    {"--storage", "DIR", "private storage directory for the settings file"},
    {"--script", "FILE|-", "run the actions of FILE (or standard input), print results, then exit"},
};

bool isContentDir(const QString& dir)
{
    // One file that Orv::startup reads stands for the whole atlas, so a folder without it is
    // passed over.
    return QFileInfo(QDir(dir).filePath(QStringLiteral("data/pm81.txt"))).isFile();
}

// The source tree serves only the program run from its build directory; an installed program never
// reads it.
bool runsFromBuildTree(const QDir& applicationDir)
{
    // Compares the cleaned path texts without resolving symbolic links, so a build directory
    // reached through a link of another name does not match.
    return QDir::cleanPath(applicationDir.absolutePath()) ==
           QDir::cleanPath(QStringLiteral(ORV_BUILD_BINDIR));
}

}  // namespace

QString usageText()
{
    QString text = QStringLiteral("Usage: orv [options]\n\nOptions:\n");
    for (const OptionSpec& o : kOptions) {
        text += QStringLiteral("  %1 %2\n      %3\n")
                    .arg(QLatin1String(o.name), QLatin1String(o.valueName), QLatin1String(o.help));
    }
    return text + QStringLiteral(
                      "  --version\n      print the version and stop\n"
                      "  --help, -h\n      show this text and stop\n\n"
                      "Without --device a desktop shows the largest tablet screen that fits it, in a window\n"
                      "that can be resized. Keys: F1 help, F11 full screen, Ctrl+Q quit.\n");
}

QString versionText()
{
    return QStringLiteral("orv " ORV_VERSION);
}

QString defaultContentDir(const QString& applicationDir)
{
    const QDir app(applicationDir);
    QStringList candidates = {
        app.filePath(QStringLiteral("content")),
        app.filePath(QStringLiteral(ORV_CONTENT_FROM_BINDIR)),
    };
    if (runsFromBuildTree(app)) {
        candidates.append(QStringLiteral(ORV_SOURCE_CONTENT_DIR));
    }
    for (const QString& dir : candidates) {
        if (isContentDir(dir)) {
            return QDir::cleanPath(dir);
        }
    }
    // With no content found the last candidate is returned all the same, so the caller still gets
    // a path to try or to name in a message.
    return QDir::cleanPath(candidates.last());
}

QStringList iconThemeDirs(const QString& applicationDir)
{
    const QDir app(applicationDir);
    // Unlike the content folder, this one is listed without a look at the disk, and it comes
    // before the source tree's.
    QStringList dirs = {QDir::cleanPath(app.filePath(QStringLiteral(ORV_ICONS_FROM_BINDIR)))};
    if (runsFromBuildTree(app)) {
        dirs.append(QStringLiteral(ORV_SOURCE_ICONS_DIR));
    }
    return dirs;
}

QStringList fontDirs(const QString& applicationDir)
{
    const QDir app(applicationDir);
    QStringList dirs = {QDir::cleanPath(app.filePath(QStringLiteral(ORV_FONTS_FROM_BINDIR)))};
    if (runsFromBuildTree(app)) {
        dirs.append(QStringLiteral(ORV_BUILD_FONTS_DIR));
    }
    return dirs;
}

std::optional<ScreenMetrics> parseDeviceSpec(const QString& spec)
{
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,5})x(\d{1,5})@(\d{1,4}(?:\.\d+)?)$)"));
    const QRegularExpressionMatch match = pattern.match(spec.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    ScreenMetrics metrics{match.captured(1).toDouble(), match.captured(2).toDouble(),
                          match.captured(3).toDouble()};
    // The pattern lets zeros through: "0x800@160" matches and is turned down only here.
    if (metrics.width <= 0 || metrics.height <= 0 || metrics.dpi <= 0) {
        return std::nullopt;
    }
    return metrics;
}

ParsedOptions parseOptions(const QStringList& arguments, const QString& defaultContent,
                           const QString& defaultStorage)
{
    ParsedOptions parsed;
    parsed.options.contentDir = defaultContent;
    parsed.options.storageDir = defaultStorage;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            // Returns at once, so what follows is not read: "--help --bogus" asks for help, while
            // "--bogus --help" is an error.
            parsed.helpRequested = true;
            return parsed;
        }
        if (arg == QLatin1String("--version")) {
            parsed.versionRequested = true;
            return parsed;
        }
        QString name = arg;
        QString value;
        bool hasValue = false;
        // Splits at the first "=" only: "--content=a=b" gives the name "--content" and the value
        // "a=b". "--lang=" counts as having a value, an empty one, so the next argument is not
        // taken for it.
        if (const qsizetype eq = arg.indexOf(QChar(u'=')); arg.startsWith(QLatin1String("--")) && eq > 0) {
            name = arg.left(eq);
            value = arg.mid(eq + 1);
            hasValue = true;
        }
        const bool known = std::any_of(std::begin(kOptions), std::end(kOptions),
                                       [&](const OptionSpec& o) { return name == QLatin1String(o.name); });
        if (!known) {
            // Both texts go into one arg() call, so a "%2" typed by the user is printed as it is
            // and not replaced by the usage text.
            parsed.error = QStringLiteral("unknown option: %1\n\n%2").arg(arg, usageText());
            return parsed;
        }
        if (!hasValue) {
            if (i + 1 >= arguments.size()) {
                parsed.error = QStringLiteral("option %1 needs a value\n\n%2").arg(name, usageText());
                return parsed;
            }
            // Taken even when it starts with a dash, which lets "--script -" through. The
            // increment keeps the loop from reading the value as an option.
            value = arguments[++i];
        }
        if (name == QLatin1String("--device")) {
            parsed.options.device = parseDeviceSpec(value);
            if (!parsed.options.device) {
                parsed.error =
                    QStringLiteral(
                        "--device expects WxH@DPI with positive numbers, e.g. 1280x800@160; got %1")
                        .arg(value);
                return parsed;
            }
        } else if (name == QLatin1String("--lang")) {
            parsed.options.language = value;
        } else if (name == QLatin1String("--content")) {
            parsed.options.contentDir = value;
        } else if (name == QLatin1String("--storage")) {
            parsed.options.storageDir = value;
        } else if (name == QLatin1String("--script")) {
            parsed.options.script = value;
        }
    }
    return parsed;
}

}  // namespace orv
