#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The table that maps everyday words to the words the records use (data/lay_words.txt): one
// "lay word<TAB>keyword" a line, "#" starting a comment line, empty lines ignored. Both sides may hold
// several words. Phrases are bounded, so that looking them up costs a fixed number of probes for each
// word of a query, however long the query or the table.
namespace orv {

class LayWords {
public:
    struct Problem {
        int line = 0;  // from 1
        QString message;
    };
    // A row as given: the lay word folded and both sides normalised as queries are.
    struct Row {
        int line = 0;  // from 1
        QString layWord;
        QStringList keywords;
    };

    // The longest lay phrase, in words and in UTF-16 code units, and the most keywords a row gives.
    static constexpr qsizetype kLongestPhraseWords = 6;
    static constexpr qsizetype kLongestPhraseCharacters = 48;
    static constexpr qsizetype kMostKeywords = 6;

    // Reads the table; malformed and over-long lines are left out and reported.
    [[nodiscard]] static LayWords parse(QStringView text, std::vector<Problem>* problems = nullptr);

    [[nodiscard]] bool isEmpty() const { return rows_.isEmpty(); }
    [[nodiscard]] qsizetype size() const { return static_cast<qsizetype>(given_.size()); }
    [[nodiscard]] const std::vector<Row>& rows() const { return given_; }
    // The words the records use for the lay words starting at words[at], and how many words they
    // replace (0: none starts there). The longest phrase wins.
    [[nodiscard]] QStringList lookup(const QStringList& words, qsizetype at, qsizetype* consumed) const;
    // The same inside one unspaced (Japanese) piece: the lay word starting at character at.
    [[nodiscard]] QStringList lookupInside(QStringView piece, qsizetype at, qsizetype* consumed) const;

private:
    QHash<QString, QStringList> rows_;  // folded, normalised lay phrase -> keywords
    qsizetype longestPhrase_ = 1;       // in words
    qsizetype longestWord_ = 1;         // a one-word lay word, in code units
    std::vector<Row> given_;
};

}  // namespace orv
