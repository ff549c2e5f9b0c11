#include "app/orv.h"

namespace orv {

namespace {

// The copyright fade-out once the diagnostic mode is entered.
constexpr int kDiagnosticCopyrightFadeMs = 2600;

struct LanguageChoice {
    ControlId selector;
    void (Orv::*labelSet)();
};

// The selector's buttons and the label sets with their keyword grids, by content language.
constexpr LanguageChoice kLanguages[] = {
    {ControlId::RadioButton1, &Orv::JapaneseSet},
    {ControlId::RadioButton2, &Orv::EnglishSet},
};

// Every list of the content language in turn; the last, list 1, is the one the grid shows.
void setKeywordGrid(Orv& orv)
{
    orv.Keyword4Set();
    orv.Keyword2Set();
    orv.Keyword3Set();
    orv.Keyword1Set();
}

void selectContentLanguage(Orv& orv, int language)
{
    orv.PB_LANGUAGE = language;
    for (int l = 0; l < 2; ++l) {
        orv.control(kLanguages[l].selector).selected = l == language;
    }
    (orv.*kLanguages[language].labelSet)();
    orv.ButtonClear_clickHandler();
    orv.DiseaseClaer(0);
    orv.PB_RESULT = 0;
    orv.PB_PAGE = 1;
}

}  // namespace

void Orv::JapaneseSet()
{
    JapaneseSet2();
    setKeywordGrid(*this);
}

void Orv::EnglishSet()
{
    EnglishSet2();
    setKeywordGrid(*this);
}

void Orv::RadioButton1_clickHandler()
{
    selectContentLanguage(*this, 0);
}

void Orv::RadioButton2_clickHandler()
{
    selectContentLanguage(*this, 1);
}

void Orv::openDiagnosticMode()
{
    RadioButton1.visible = true;
    RadioButton2.visible = true;
    fadeOutCopyright->setDuration(kDiagnosticCopyrightFadeMs);
    // The four buttons keep their functions under the screen's metrics.
    ButtonKeyword.text = QString::number(PB_WIDTH);
    ButtonClear.text = QString::number(PB_HEIGHT);
    ButtonGoogle.text = QString::number(PB_DPI);
    ButtonCopyright.text = QString::number(PB_RATIO);
}

}  // namespace orv
