#include "ui/own_fonts.h"

#include <QDir>
#include <QFileInfo>

namespace orv::ui {

namespace {

constexpr char kFontConfigVariable[] = "FONTCONFIG_FILE";
constexpr char kConfigurationName[] = "fonts.conf";

// Whether this process set the variable, and so may take it away again.
bool ownConfigurationSet = false;

}  // namespace

QString useOwnFontConfiguration(const QStringList& dirs)
{
    if (!qEnvironmentVariableIsEmpty(kFontConfigVariable)) {
        return QString();
    }
    for (const QString& dir : dirs) {
        const QFileInfo configuration(QDir(dir).filePath(QLatin1String(kConfigurationName)));
        if (configuration.isFile()) {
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
