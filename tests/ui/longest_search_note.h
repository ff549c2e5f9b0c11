#pragma once

#include "app/orv.h"
#include "search/search_notice.h"

namespace orv::testing {

// The longest notice the search writes in the language: every quote cut at its longest, of the widest
// letters.
inline QString longestSearchNote(int language)
{
    return longestSearchNotice(language);
}

// Shows the longest notice as a search would.
inline void showLongestSearchNote(Orv& app)
{
    app.PB_SEARCH_NOTE = longestSearchNote(app.PB_LANGUAGE);
    app.showSearchNote();
}

}  // namespace orv::testing
