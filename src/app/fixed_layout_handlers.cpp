#include "app/orv.h"

#include "layout/fixed_layouts.h"

namespace orv {

namespace {

void setTextSizes(Orv& orv, const FixedTextSizes& sizes)
{
    orv.PB_H0_JP_BASE = sizes.japaneseBase;
    orv.PB_H0_EN_BASE = sizes.englishBase;
    orv.PB_H0_JP_BIG = sizes.japaneseBig;
    orv.PB_H0_EN_BIG = sizes.englishBig;
}

// The language selectors stay on the main screen, out of sight, for the diagnostic mode to show.
void hideLanguageSelectors(Orv& orv)
{
    for (Control* selector : {&orv.RadioButton1, &orv.RadioButton2}) {
        selector->visible = false;
        selector->opacity = kHiddenSelectorOpacity;
    }
}

}  // namespace

void Orv::layoutFixed()
{
    const FixedLayout* layout = findFixedLayout(PB_HARD_TYPE, PB_HARD_INCH);
    if (layout == nullptr) {
        return;
    }
    setTextSizes(*this, layout->textSizes);
    applyPlacement(
        fixedPlacement(*layout, PB_LANGUAGE, PB_LANGUAGE_OS, {double(PB_WIDTH), double(PB_HEIGHT)}));
    TextAreaMain.fontSize = explanationTextSize(layout->textSizes, PB_LANGUAGE);
    if (layout->variant != FixedVariant::Full) {
        return;
    }
    ButtonLeft.bold = true;
    ButtonRight.bold = true;
    hideLanguageSelectors(*this);
    if (layout->hidesLargeViewText) {
        TextAreaBig.visible = false;
    }
}

void Orv::relayoutFixedOnClear()
{
    const FixedLayout* layout = findFixedLayout(PB_HARD_TYPE, PB_HARD_INCH);
    if (layout == nullptr) {
        return;
    }
    // The consent text is not among what Clear places, so the system language does not matter here.
    applyPlacement(
        fixedClearPlacement(*layout, PB_LANGUAGE, PB_LANGUAGE_OS, {double(PB_WIDTH), double(PB_HEIGHT)}));
    if (layout->clearControls.empty()) {
        return;
    }
    setTextSizes(*this, layout->textSizes);
    hideLanguageSelectors(*this);
}

}  // namespace orv
