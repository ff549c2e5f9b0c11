#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The notice over the strip: what was searched, which words were read as others or left out, and
// whether the records hold only some of the words. Kept to the two lines its label has on every
// screen by quoting at most kLongestNoticeQuote characters of each part.
namespace orv {

inline constexpr qsizetype kLongestNoticeQuote = 16;

struct Correction {
    QString typed;
    QString readAs;
};

struct NoticeParts {
    QString searched;                     // the words searched, as the reader typed them
    std::vector<Correction> corrections;  // words read as others (spelling)
    QStringList notUnderstood;            // words no record holds in any form
    bool someWordsOnly = false;           // no record holds every word
    bool cut = false;                     // the query was cut to its longest length
    bool indexNotReady = false;           // the full search was not ready: the exact search ran
    bool nothingFound = false;            // the words understood were too few to show anything
};

// "" when there is nothing to say.
[[nodiscard]] QString searchNotice(int language, const NoticeParts& parts);

// The longest notice the language can have, for the tests of the label's room.
[[nodiscard]] QString longestSearchNotice(int language);

}  // namespace orv
