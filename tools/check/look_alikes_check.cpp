/*
 * Parses the look-alike table and then tests each pair the parser returned: its two disease keys,
 * the width of its lines and the line counts of its two languages. Parse problems are appended
 * before the pair findings, so the result is not sorted by line.
 */
#include "look_alikes_check.h"

#include "viewer/look_alikes.h"

namespace orv::check {

namespace {

// lines and numbers run in parallel: numbers[i] is the table line that lines[i] came from. numbers
// must be at least as long as lines, since its index is not checked.
void checkLineLengths(const QString& file, const QStringList& lines, const std::vector<int>& numbers,
                      std::vector<Finding>& findings)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int columns = displayColumns(lines.at(i));
        // A line of exactly kLookAlikeLineColumns columns still passes.
        if (columns > kLookAlikeLineColumns) {
            findings.push_back(
                {Severity::Error, file, numbers[static_cast<std::size_t>(i)], 1,
                 QStringLiteral("the line is %1 columns wide; the compare view of the smallest "
                                "screen shows %2 (a Japanese character counts two)")
                     .arg(columns)
                     .arg(kLookAlikeLineColumns)});
        }
    }
}

}  // namespace

std::vector<Finding> checkLookAlikes(const QString& file, const QByteArray& bytes,
                                     const QSet<QString>& diseaseKeys)
{
    std::vector<Finding> findings;
    std::vector<LookAlikeTable::Problem> problems;
    const LookAlikeTable table = LookAlikeTable::parse(QString::fromUtf8(bytes), &problems);
    for (const LookAlikeTable::Problem& problem : problems) {
        findings.push_back({Severity::Error, file, problem.line, 1, problem.message});
    }
    for (const LookAlikePair& pair : table.pairs()) {
        // Each key is tested by itself, so a pair with two unknown keys gives two findings at the
        // same line.
        for (const QString& key : {pair.first, pair.second}) {
            if (!diseaseKeys.contains(key)) {
                findings.push_back(
                    {Severity::Error, file, pair.line, 1,
                     QStringLiteral("no record shows the disease %1 (no photo %1a.jpg)").arg(key)});
            }
        }
        checkLineLengths(file, pair.japanese, pair.japaneseLines, findings);
        checkLineLengths(file, pair.english, pair.englishLines, findings);
        // Compares the counts, not the content: three Japanese lines against two English ones give
        // one warning at the pair's line.
        if (pair.japanese.size() != pair.english.size()) {
            findings.push_back(
                {Severity::Warning, file, pair.line, 1,
                 QStringLiteral("the pair has %1 Japanese and %2 English lines: both languages "
                                "should say the same")
                     .arg(pair.japanese.size())
                     .arg(pair.english.size())});
        }
    }
    return findings;
}

}  // namespace orv::check
