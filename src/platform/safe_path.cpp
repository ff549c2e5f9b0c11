/*
 * Judges the text alone, by whole components: "a/../b" is refused while "a..b/c" passes.
 */
#include "platform/safe_path.h"

#include <QDir>
#include <QStringList>

namespace orv {

bool isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(QChar(u'\\'))) {
        return false;
    }
    return !path.split(QChar(u'/')).contains(QStringLiteral(".."));
}

}  // namespace orv
