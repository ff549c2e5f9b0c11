#include "app/shown_states.h"

#include "app/control_spec.h"
#include "app/orv.h"
#include "keywords/keywords.h"
#include "model/look.h"
#include "viewer/urgency_display.h"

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

// The photo a picture control shows, relative to data/; empty for a design picture.
QString photoOf(const Control& picture)
{
    const QLatin1String data("data/");
    return picture.image && picture.image->startsWith(data) ? picture.image->mid(data.size()) : QString();
}

bool showsADisease(ControlId id)
{
    return isThumbnail(id) || id == ControlId::ImageCompare1 || id == ControlId::ImageCompare2;
}

void addUrgency(const Orv& orv, const Control& picture, ShownState& state)
{
    const UrgencyRow* row = orv.urgencyOfPhoto(photoOf(picture));
    if (row == nullptr) {
        return;
    }
    state.urgency = QString::fromLatin1(urgencyName(row->level));
    if (carriesBadge(row->level)) {
        const UrgencyLook& look = urgencyLook(row->level);
        state.badge = UrgencyBadge{badgeText(row->level, orv.PB_LANGUAGE),
                                   QString::fromLatin1(look.badgeFace), QString::fromLatin1(look.badgeText)};
    }
}

// The condition line opens the explanation of an entry whose disease has a level, in the detail view and
// the large view.
void addConditionLine(const Orv& orv, const Control& text, ShownState& state)
{
    if (!orv.PB_TAB[0]) {
        return;
    }
    const UrgencyRow* row = orv.urgencyOfPhoto(orv.PB_TAB_BIG2[0]);
    if (row == nullptr) {
        return;
    }
    const QString& condition = orv.PB_LANGUAGE == 0 ? row->conditionJa : row->conditionEn;
    state.highlightLine = conditionLineIndex(text.text, condition);
    if (state.highlightLine) {
        state.highlightColour = QString::fromLatin1(urgencyLook(row->level).lineColour);
    }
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
    if (showsADisease(id)) {
        addUrgency(orv, c, state);
    } else if (id == ControlId::TextAreaMain || id == ControlId::TextAreaBig) {
        addConditionLine(orv, c, state);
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
