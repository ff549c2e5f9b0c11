#include "app/shown_states.h"

#include "app/control_spec.h"
#include "app/orv.h"
#include "keywords/keywords.h"
#include "model/look.h"

namespace orv {

namespace {

// The thumbnail shows the photo of the entry on view (a blanked strip or another page shows others).
bool showsEntryOnView(const Orv& orv, const Control& thumbnail)
{
    return orv.PB_TAB[0] && !orv.PB_TAB_BIG2[0].isEmpty() &&
           thumbnail.image == QStringLiteral("data/") + orv.PB_TAB_BIG2[0];
}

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
    if (isThumbnail(id)) {
        state.selected = showsEntryOnView(orv, c);
        if (*state.selected) {
            state.mark =
                QString::fromLatin1(palette::kShownMark[orv.PB_GAMEN_MODE == kPreviousDesign ? 0 : 1]);
        }
    } else if (c.kind() == ControlKind::RadioButton) {
        state.selected = c.selected;
    } else if (controlSpec(id).panelTab) {
        state.selected = c.faceColor == QLatin1String(palette::kShownTabFace);
    } else if (isKeywordButton(id)) {
        state.selected = keywordChosen(orv, c);
    }
    state.pointedOut = id == ControlId::ButtonClear && orv.clearPointedOut;
    const ControlSpec& spec = controlSpec(id);
    if (spec.pageKey == PageKey::Previous) {
        state.enabled = orv.hasPreviousPage();
    } else if (spec.pageKey == PageKey::Next) {
        state.enabled = orv.hasNextPage();
    }
    if (spec.hint.japanese != nullptr) {
        state.placeholder = QString::fromUtf16(orv.PB_LANGUAGE == 0 ? spec.hint.japanese : spec.hint.english);
    }
    return state;
}

}  // namespace orv
