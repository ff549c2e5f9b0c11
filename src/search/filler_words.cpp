/*
 * Turns the table's text into a set of folded words. A row that breaks a rule is reported with its
 * line number, if the caller wants problems, and skipped; the rows after it are still read.
 */
#include "search/filler_words.h"

#include "platform/table_lines.h"
#include "search/text_folding.h"

namespace orv {

FillerWords FillerWords::parse(QStringView text, std::vector<Problem>* problems)
{
    FillerWords table;
    const auto report = [&](int line, const QString& message) {
        if (problems != nullptr) {
            problems->push_back({line, message});
        }
    };
    forEachTableRow(text, [&](int number, QStringView line) {
        const QStringView word = line.trimmed();
        if (word.contains(u' ') || word.contains(u'\t') || word.contains(u'\u3000')) {
            report(number, QStringLiteral("a filler word is one word, without spaces"));
            return;
        }
        if (word.size() > kLongestWord) {
            report(number, QStringLiteral("a filler word is at most %1 characters").arg(kLongestWord));
            return;
        }
        // Folding comes before the duplicate check, so two spellings that fold alike count as one
        // word; contains() needs its argument folded the same way.
        const QString folded = foldText(word);
        if (table.words_.contains(folded)) {
            report(number, QStringLiteral("the filler word \"%1\" is listed twice").arg(folded));
            return;
        }
        table.words_.insert(folded);
    });
    return table;
}

}  // namespace orv
