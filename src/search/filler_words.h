#pragma once

#include <QSet>
#include <QString>
#include <QStringView>

#include <vector>

// The words that carry no meaning of their own in a description of the skin ("a", "on", "my", の, です),
// read from a maker-editable table (data/filler_words.txt): one word a line, "#" starting a comment
// line. A filler word is dropped from a query when it stands alone, never when it is part of a lay
// phrase ("falling out") or of a longer word.
namespace orv {

class FillerWords {
public:
    struct Problem {
        int line = 0;  // from 1
        QString message;
    };

    // The longest filler word, in UTF-16 code units; longer lines are reported and left out.
    static constexpr qsizetype kLongestWord = 16;

    [[nodiscard]] static FillerWords parse(QStringView text, std::vector<Problem>* problems = nullptr);

    // Whether the folded word is a filler word.
    [[nodiscard]] bool contains(const QString& word) const { return words_.contains(word); }
    [[nodiscard]] qsizetype size() const { return words_.size(); }
    [[nodiscard]] bool isEmpty() const { return words_.isEmpty(); }

private:
    QSet<QString> words_;
};

}  // namespace orv
