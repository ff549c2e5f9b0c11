#pragma once

#include "app/orv.h"
#include "search/search_assist.h"

namespace orv::testing {

// The longest notice the search assist writes in the language: both quotes cut at their longest, of the
// widest letters, in the wording of a partial result.
inline QString longestSearchNote(int language)
{
    const QString wide = language == 0 ? QString(40, QChar(u'漢')) : QString(40, QChar(u'm'));
    const AssistResult result{AssistStep::Partial, {wide}, {0}};
    return assistNotice(language, wide, result);
}

// Shows the longest notice as a search would.
inline void showLongestSearchNote(Orv& app)
{
    app.PB_SEARCH_NOTE = longestSearchNote(app.PB_LANGUAGE);
    app.showSearchNote();
}

}  // namespace orv::testing
