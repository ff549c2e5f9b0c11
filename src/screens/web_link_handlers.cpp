#include "app/orv.h"
#include "keywords/keywords.h"
#include "screens/web_links.h"

namespace orv {

void Orv::ButtonHomepage_clickHandler()
{
    (void)platform_.openUrl(homePageUrl(PB_LANGUAGE_OS), /*newWindow=*/false);
}

void Orv::ButtonGoogle_clickHandler()
{
    // Only the entry in the detail view is searched; with none shown there is nothing to search.
    const QString disease = PB_TAB_BIG[0];
    if (disease.isEmpty()) {
        return;
    }
    const QString term = fu_kakko(disease, PB_LANGUAGE);
    (void)platform_.openUrl(webSearchUrl(PB_LANGUAGE_CODE, term), /*newWindow=*/false);
}

}  // namespace orv
