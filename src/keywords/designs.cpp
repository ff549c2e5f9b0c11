#include "app/orv.h"
#include "app/screen_design.h"
#include "model/look.h"

#include "keywords/keywords.h"

namespace orv {
namespace {

// Skins of the grid by button range (BK01 is 1).
struct SkinSpan {
    int first;
    int last;
    const char* skin;
};

constexpr SkinSpan kDiseaseSkins[] = {{1, 24, kSkinKey1}};
constexpr SkinSpan kBodySiteSkins[] = {
    {1, 10, kSkinKey3},   // body sites
    {11, 14, kSkinKey9},  // blank buttons
    {15, 24, kSkinKey2},  // topic terms, symptoms and attributes
};

template <std::size_t N>
void skinGrid(Orv& orv, const SkinSpan (&spans)[N])
{
    for (const SkinSpan& span : spans) {
        for (int button = span.first; button <= span.last; ++button) {
            orv.keywordButton(button).skin = QString::fromLatin1(span.skin);
        }
    }
}

void skinKeywordGrid(Orv& orv)
{
    orv.pr_set_button1();
    // The grid shows panel 1 when the keyword screen first opens.
    for (int button : headButtons(1)) {
        orv.keywordButton(button).skin = QString::fromLatin1(kSkinKey2);
    }
}

}  // namespace

void Orv::pr_set_button1()
{
    skinGrid(*this, kDiseaseSkins);
}
void Orv::pr_set_button3()
{
    skinGrid(*this, kBodySiteSkins);
}

void Orv::ButtonDesign1_clickHandler()
{
    PB_GAMEN_MODE = kPreviousDesign;
    GroupWarning.visible = false;
    GroupMain.visible = true;
}

void Orv::ButtonDesign2_clickHandler()
{
    PB_GAMEN_MODE = kNewDesign;
    applyNewDesign(*this);
    skinKeywordGrid(*this);
    GroupWarning.visible = false;
    GroupMain.visible = true;
}

}  // namespace orv
