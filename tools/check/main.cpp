// orv-check DIR: checks the content of an installation directory. One line per finding, then a
// summary; exit status 0 without errors, 1 with errors, 2 when DIR cannot be checked.
#include "content_check.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

void printLine(std::FILE* stream, const QString& text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fputc('\n', stream);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || arguments.at(1).startsWith(QLatin1Char('-'))) {
        printLine(stderr, QStringLiteral("usage: orv-check CONTENT_DIR"));
        return 2;
    }
    const QString contentDir = arguments.at(1);
    if (!QFileInfo(contentDir).isDir()) {
        printLine(stderr, QStringLiteral("orv-check: %1 is not a directory").arg(contentDir));
        return 2;
    }

    const std::vector<orv::check::Finding> findings = orv::check::checkContent(contentDir);
    for (const orv::check::Finding& finding : findings) {
        printLine(stdout, orv::check::formatFinding(finding));
    }
    const orv::check::Summary summary = orv::check::summarize(findings);
    printLine(stdout,
              QStringLiteral("orv-check: %1 in %2").arg(orv::check::formatSummary(summary), contentDir));
    return summary.errors > 0 ? 1 : 0;
}
