#include "app/shown_states.h"

#include "app/orv.h"
#include "keywords/keywords.h"
#include "model/look.h"

#include <algorithm>

namespace orv {

namespace {

// The hints of the search boxes, Japanese and English.
struct Hint {
    ControlId box;
    const char* japanese;
    const char* english;
};
constexpr Hint kHints[] = {
    {ControlId::TextInputMain, "例: かゆい 赤い", "e.g. itchy red"},
    {ControlId::TextInputKeyword, "下のボタンで選ぶか、ここに入力します", "Tap keywords below, or type here"},
};

// The thumbnail shows the photo of the entry on view (a blanked strip or another page shows others).
bool showsEntryOnView(const Orv& orv, const Control& thumbnail)
{
    return orv.PB_TAB[0] && !orv.PB_TAB_BIG2[0].isEmpty() &&
           thumbnail.image == QStringLiteral("data/") + orv.PB_TAB_BIG2[0];
}

constexpr ControlId kKeywordTabs[] = {ControlId::ButtonDisease1, ControlId::ButtonDisease2,
                                      ControlId::ButtonBui};

// A keyword button is chosen while its term stands among the words of the keyword box, however it came
// there.
bool keywordChosen(const Orv& orv, const Control& button)
{
    const QString term = fu_kakko(button.text, orv.PB_LANGUAGE);
    return !term.isEmpty() && orv.TextInputKeyword.text.split(QChar(u' '), Qt::SkipEmptyParts).contains(term);
}

}  // namespace

ShownState shownState(const Orv& orv, ControlId id)
{
    ShownState state;
    const Control& c = orv.control(id);
    if (std::ranges::find(kThumbnailIds, id) != kThumbnailIds.end()) {
        state.selected = showsEntryOnView(orv, c);
        if (*state.selected) {
            state.mark =
                QString::fromLatin1(palette::kShownMark[orv.PB_GAMEN_MODE == kPreviousDesign ? 0 : 1]);
        }
    } else if (c.kind == ControlKind::RadioButton) {
        state.selected = c.selected;
    } else if (std::ranges::find(kKeywordTabs, id) != std::end(kKeywordTabs)) {
        state.selected = c.faceColor == QLatin1String(palette::kShownTabFace);
    } else if (isKeywordButton(id)) {
        state.selected = keywordChosen(orv, c);
    }
    if (id == ControlId::ButtonLeft) {
        state.enabled = orv.hasPreviousPage();
    } else if (id == ControlId::ButtonRight) {
        state.enabled = orv.hasNextPage();
    }
    for (const Hint& hint : kHints) {
        if (hint.box == id) {
            state.placeholder = QString::fromUtf8(orv.PB_LANGUAGE == 0 ? hint.japanese : hint.english);
        }
    }
    return state;
}

}  // namespace orv
