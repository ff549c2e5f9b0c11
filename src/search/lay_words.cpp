/*
 * Maps lay phrases to lists of keywords and finds them by longest match. parse() stores each
 * accepted row under its normalized phrase and keeps two maxima, in words and in characters, from
 * which the lookups start. lookup() matches whole words of a list, lookupInside() a stretch of
 * characters within one piece. Both report through consumed how much was matched, with 0 and an
 * empty list for no match.
 */
#include "search/lay_words.h"

#include "platform/table_lines.h"
#include "search/search_terms.h"
#include "search/text_folding.h"

#include <algorithm>

namespace orv {

LayWords LayWords::parse(QStringView text, std::vector<Problem>* problems)
{
    LayWords table;
    const auto report = [&](int line, const QString& message) {
        if (problems != nullptr) {
            problems->push_back({line, message});
        }
    };
    forEachTableRow(text, [&](int number, QStringView line) {
        const QList<QStringView> cells = line.split(u'\t');
        if (cells.size() != 2) {
            report(number, QStringLiteral("expected one lay word, a tab and the keyword"));
            return;
        }
        const QString lay = normalizeQuery(foldText(cells[0]));
        // The keywords as the records write them.
        const QString keyword = normalizeQuery(cells[1].toString());
        if (lay.isEmpty() || keyword.isEmpty()) {
            report(number, QStringLiteral("the lay word or the keyword is empty"));
            return;
        }
        const QStringList layWords = lay.split(u' ');
        const QStringList keywords = keyword.split(u' ');
        if (layWords.size() > kLongestPhraseWords || lay.size() > kLongestPhraseCharacters) {
            report(number, QStringLiteral("the lay word is longer than %1 words or %2 characters")
                               .arg(kLongestPhraseWords)
                               .arg(kLongestPhraseCharacters));
            return;
        }
        if (keywords.size() > kMostKeywords || keyword.size() > kLongestPhraseCharacters) {
            report(number, QStringLiteral("the keyword side is longer than %1 words or %2 characters")
                               .arg(kMostKeywords)
                               .arg(kLongestPhraseCharacters));
            return;
        }
        if (table.rows_.contains(lay)) {
            report(number, QStringLiteral("the lay word \"%1\" is listed twice").arg(lay));
            return;
        }
        table.rows_.insert(lay, keywords);
        table.given_.push_back({number, lay, keywords});
        table.longestPhrase_ = std::max(table.longestPhrase_, layWords.size());
        // Only one-word rows count here: "falling out" raises longestPhrase_ to 2 but leaves
        // longestWord_ alone, so lookupInside() tries no needless lengths.
        if (layWords.size() == 1) {
            table.longestWord_ = std::max(table.longestWord_, lay.size());
        }
    });
    return table;
}

QStringList LayWords::lookup(const QStringList& words, qsizetype at, qsizetype* consumed) const
{
    // Longest first, so a phrase wins over its own first word: with "falling" and "falling out"
    // both listed, the words "falling", "out" consume 2. The minimum keeps the slice inside the
    // list.
    for (qsizetype length = std::min(longestPhrase_, words.size() - at); length > 0; --length) {
        // The keys hold their words joined by one space, so the slice must be joined the same way
        // to match.
        const auto found = rows_.constFind(length == 1 ? words[at] : words.mid(at, length).join(u' '));
        if (found != rows_.constEnd()) {
            *consumed = length;
            return found.value();
        }
    }
    *consumed = 0;
    return {};
}

QStringList LayWords::lookupInside(QStringView piece, qsizetype at, qsizetype* consumed) const
{
    // Lone characters are left to the piece itself: 目 or 手 alone says too little to be replaced.
    for (qsizetype length = std::min(longestWord_, piece.size() - at); length > 1; --length) {
        // With longestWord_ 5, a piece of 6 and at 4, only length 2 is tried.
        const auto found = rows_.constFind(piece.sliced(at, length).toString());
        if (found != rows_.constEnd()) {
            *consumed = length;
            return found.value();
        }
    }
    *consumed = 0;
    return {};
}

}  // namespace orv
