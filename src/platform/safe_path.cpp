/*
 * Judges a relative path by its text alone, then, in realPathStaysWithin(), by the canonical paths
 * the file system reports.
 */
#include "platform/safe_path.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace orv {

bool isSafeRelativePath(const QString& path)
{
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.contains(QChar(u'\\'))) {
        return false;
    }
    return !path.split(QChar(u'/')).contains(QStringLiteral(".."));
}

bool realPathStaysWithin(const QString& directory, const QString& path)
{
    if (!isSafeRelativePath(path)) {
        return false;
    }
    const QString root = QFileInfo(directory).canonicalFilePath();
    const QString real = QFileInfo(QDir(directory).filePath(path)).canonicalFilePath();
    if (root.isEmpty() || real.isEmpty()) {
        return false;
    }
    // The added slash keeps siblings out: under root "/a/b", "/a/bc/x" does not start with
    // "/a/b/".
    return real == root || real.startsWith(root.endsWith(QChar(u'/')) ? root : root + QChar(u'/'));
}

}  // namespace orv
