#include "search/filler_words.h"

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
    int number = 0;
    for (QStringView line : text.split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        const QStringView word = line.trimmed();
        if (word.isEmpty() || word.startsWith(u'#')) {
            continue;
        }
        if (word.contains(u' ') || word.contains(u'\t') || word.contains(u'\u3000')) {
            report(number, QStringLiteral("a filler word is one word, without spaces"));
            continue;
        }
        if (word.size() > kLongestWord) {
            report(number, QStringLiteral("a filler word is at most %1 characters").arg(kLongestWord));
            continue;
        }
        const QString folded = foldText(word);
        if (table.words_.contains(folded)) {
            report(number, QStringLiteral("the filler word \"%1\" is listed twice").arg(folded));
            continue;
        }
        table.words_.insert(folded);
    }
    return table;
}

}  // namespace orv
