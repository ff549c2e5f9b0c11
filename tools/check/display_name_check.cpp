/*
 * Parses the display-name table and reports the parser's problems first, then each parsed row
 * whose key is not in recordKeys.
 */
#include "display_name_check.h"

#include "viewer/display_names.h"

namespace orv::check {

std::vector<Finding> checkDisplayNames(const QString& table, const QSet<QString>& recordKeys)
{
    const QString file = QString::fromLatin1(kDisplayNamesFile);
    std::vector<Finding> findings;
    std::vector<DisplayNames::Problem> problems;
    const DisplayNames names = DisplayNames::parse(table, &problems);
    for (const DisplayNames::Problem& problem : problems) {
        findings.push_back({Severity::Error, file, problem.line, 1, problem.message});
    }
    for (const DisplayNameRow& row : names.rows()) {
        if (!recordKeys.contains(row.key)) {
            findings.push_back({Severity::Error, file, row.line, 1,
                                QStringLiteral("the key %1 names no shown record").arg(row.key)});
        }
    }
    return findings;
}

}  // namespace orv::check
