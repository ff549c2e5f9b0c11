/*
 * Text rules that turn labels into search terms, and the head button numbers of each panel, all
 * without any state.
 */
#include "keywords/keywords.h"

#include <array>

namespace orv {

namespace {

constexpr QChar kFullWidthOpen{u'（'};
constexpr QChar kAsciiOpen{u'('};
constexpr QChar kSpace{u' '};

// headButtons returns views of these arrays, which stay valid because they live as long as the
// program.
constexpr std::array kPanel1Heads{1, 9, 14, 18, 24};
constexpr std::array kPanel2Heads{1, 10, 15, 23};

}  // namespace

QString fu_kakko(const QString& label, int language)
{
    // Only the language's own parenthesis starts a gloss: the other kind is part of the term.
    const QChar open = language == 0 ? kFullWidthOpen : kAsciiOpen;
    QString term = label;
    const qsizetype gloss = term.indexOf(open);
    if (gloss >= 0) {
        term.truncate(gloss);
    }
    // Trailing spaces must go before the replacement below, or "lung cancer (x)" would become
    // "lung-cancer-" instead of "lung-cancer".
    qsizetype end = term.size();
    while (end > 0 && term.at(end - 1) == kSpace) {
        --end;
    }
    term.truncate(end);
    term.replace(kSpace, QChar(u'-'));
    return term;
}

QString fu_spcut(const QString& text)
{
    if (text.startsWith(kSpace)) {
        return text.mid(1);
    }
    return text;
}

std::span<const int> headButtons(int panel)
{
    switch (panel) {
    case 1: return kPanel1Heads;
    case 2: return kPanel2Heads;
    default: return {};
    }
}

}  // namespace orv
