#include "ui/own_fonts.h"

#include <QDir>
#include <QFileInfo>

namespace orv::ui {

namespace {

constexpr char kFontConfigVariable[] = "FONTCONFIG_FILE";
constexpr char kConfigurationName[] = "fonts.conf";

// The fonts the atlas draws with, all of which a folder must hold to be used: with one of them gone the
// configuration, which lists that folder alone, would leave Latin or Japanese text without a font.
constexpr const char* kFontFiles[] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "ipag.ttf"};

// Whether this process set the variable, and so may take it away again.
bool ownConfigurationSet = false;

bool holdsEveryFont(const QDir& dir)
{
    for (const char* name : kFontFiles) {
        const QFileInfo font(dir.filePath(QLatin1String(name)));
        if (!font.isFile() || !font.isReadable()) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString useOwnFontConfiguration(const QStringList& dirs)
{
    if (!qEnvironmentVariableIsEmpty(kFontConfigVariable)) {
        return QString();
    }
    for (const QString& dir : dirs) {
        const QFileInfo configuration(QDir(dir).filePath(QLatin1String(kConfigurationName)));
        if (configuration.isFile() && holdsEveryFont(QDir(dir))) {
            ownConfigurationSet =
                qputenv(kFontConfigVariable, QFile::encodeName(configuration.absoluteFilePath()));
            return ownConfigurationSet ? configuration.absolutePath() : QString();
        }
    }
    return QString();
}

void releaseOwnFontConfiguration()
{
    if (ownConfigurationSet) {
        qunsetenv(kFontConfigVariable);
        ownConfigurationSet = false;
    }
}

}  // namespace orv::ui
