#include "app/screen_design.h"

#include "app/orv.h"
#include "model/look.h"

namespace orv {

namespace {

struct DesignRow {
    ControlId control;
    const char16_t* text;  // nullptr: no caption of its own
    const char* image;
    const char* faceColor;
    const char* textColor;
    const char* backgroundColor;
    bool hidden;
};

constexpr const char* kMainButtonFace = "#236B78";
constexpr const char* kLightText = palette::kLightText;
constexpr const char* kDarkText = "#1E2A32";
constexpr const char* kKeywordFace = palette::kKeywordFace;
constexpr const char* kTabFace = palette::kTabFace;
constexpr const char* kPanelButtonFace = "#3E6E8E";
constexpr const char* kTextBackground = "#FFFDF6";
// Labels on the screen backgrounds sit on a light plate, so they read on the dark and the light design.
constexpr const char* kLabelPlate = "#F2F7F8";

// The previous design: what the screens show before any handler runs. The captions the system sets
// itself (label sets, consent buttons) are written by start-up.
constexpr DesignRow kScreenDesign[] = {
    // main screen
    {ControlId::ImageBackMain, nullptr, "ImageBackMain1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::TextInputMain, u"", nullptr, nullptr, kDarkText, "#FFFFFF", false},
    {ControlId::ButtonSearch, nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {ControlId::ButtonKeyword, nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {ControlId::ImageS1, nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageS2, nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageS3, nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageS4, nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageS5, nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::Disease1, u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::Disease2, u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::Disease3, u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::Disease4, u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::Disease5, u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::ButtonLeft, u"◀", nullptr, kPanelButtonFace, kLightText, nullptr, false},
    {ControlId::ButtonRight, u"▶", nullptr, kPanelButtonFace, kLightText, nullptr, false},
    {ControlId::LabelResultExp, u"件数 Hits", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::LabelResults, u"0", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::LabelPageExp, u"ページ Page", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::LabelPage, u"1", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::ImageMain, nullptr, "Back2.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::TextAreaMain, u"", nullptr, nullptr, kDarkText, kTextBackground, false},
    {ControlId::ButtonClear, nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {ControlId::ButtonGoogle, u"ウェブ検索\nWeb search", nullptr, kMainButtonFace, kLightText, nullptr,
     false},
    {ControlId::ButtonHelp, u"ヘルプ\nHelp", nullptr, kMainButtonFace, kLightText, nullptr, false},
    {ControlId::ButtonCopyright, u"アプリ情報\nAbout", nullptr, kMainButtonFace, kLightText, nullptr, false},
    {ControlId::RadioButton1, u"日本語", nullptr, nullptr, kDarkText, kLabelPlate, true},
    {ControlId::RadioButton2, u"English", nullptr, nullptr, kDarkText, kLabelPlate, true},

    // keyword screen
    {ControlId::ImageBackKeyword, nullptr, "ImageBackKeyword1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::TextInputKeyword, u"", nullptr, nullptr, kDarkText, "#FFFFFF", false},
    {ControlId::ButtonSearchKey, nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {ControlId::ButtonClearKey, nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {ControlId::ButtonDisease1, nullptr, nullptr, kTabFace, kDarkText, nullptr, false},
    {ControlId::ButtonDisease2, nullptr, nullptr, kTabFace, kDarkText, nullptr, false},
    {ControlId::ButtonBui, nullptr, nullptr, kTabFace, kDarkText, nullptr, false},
    {ControlId::LabelInfDis1, nullptr, nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::LabelInfDis2, nullptr, nullptr, nullptr, kDarkText, kLabelPlate, false},
    {ControlId::BK01, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK02, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK03, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK04, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK05, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK06, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK07, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK08, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK09, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK10, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK11, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK12, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK13, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK14, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK15, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK16, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK17, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK18, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK19, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK20, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK21, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK22, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK23, u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {ControlId::BK24, u"", nullptr, kKeywordFace, kLightText, nullptr, false},

    // large and full-screen views
    {ControlId::ImageBigBack, nullptr, "ImageBackBig1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageBig, nullptr, "Back2.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::TextAreaBig, u"", nullptr, nullptr, kDarkText, kTextBackground, false},
    {ControlId::ImageExBigBack, nullptr, "ImageBackExBig1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageExBig, nullptr, "Back2.jpg", nullptr, nullptr, nullptr, false},

    // no-result panel
    {ControlId::ImageBackNoImage, nullptr, "ImageBackNoImage1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageNoImage, nullptr, "ImageNoImage1.jpg", nullptr, nullptr, nullptr, false},
    // Two short lines: the layouts give the notice a large size on the picture.
    {ControlId::LabelNoImage, u"見つかりません\nNo results", nullptr, nullptr, kDarkText, nullptr, false},
    {ControlId::ButtonNoImage, u"OK", nullptr, kMainButtonFace, kLightText, nullptr, false},

    // copyright panel
    {ControlId::ImageBackCopyright, nullptr, "ImageBackCopyright1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageCopyright, nullptr, "ImageCopyMain1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::LabelAppliNameJp1, u"皮膚病", nullptr, nullptr, kDarkText, nullptr, false},
    {ControlId::LabelAppliNameJp2, u"写真アトラス", nullptr, nullptr, kDarkText, nullptr, false},
    {ControlId::LabelAplliNameEn, u"Skin Disease Photo Atlas", nullptr, nullptr, kDarkText, nullptr, false},
    {ControlId::LabelVersion, u"Version " ORV_VERSION, nullptr, nullptr, kDarkText, nullptr, false},
    {ControlId::LabelCopyright, u"© 2026 Skin Atlas Project", nullptr, nullptr, kDarkText, nullptr, false},
    {ControlId::ButtonHomepage, u"ホームページ\nHome page", nullptr, kMainButtonFace, kLightText, nullptr,
     false},
    {ControlId::ButtonCopyClose, u"×", nullptr, kPanelButtonFace, kLightText, nullptr, false},

    // consent screen
    {ControlId::ImageBackWarning, nullptr, "ImageBackWarning1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::ImageWarning, nullptr, "ImageWarning1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::LabelWarningJp, u"ご利用の前にお読みください", nullptr, nullptr, kDarkText, nullptr, false},
    {ControlId::LabelWarningEn, u"Please read before use", nullptr, nullptr, kDarkText, nullptr, false},
    {ControlId::TextAreaWarning, u"", nullptr, nullptr, kDarkText, kTextBackground, false},
    {ControlId::ButtonWarningAgree, nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {ControlId::ButtonWarningDisagree, nullptr, nullptr, kPanelButtonFace, kLightText, nullptr, false},
    {ControlId::LabelWarningDelJa, u"同意いただけなかったため、このアトラスはご利用いただけません。", nullptr,
     nullptr, "#9A1B1B", nullptr, true},
    {ControlId::LabelWarningDelEn, u"You did not agree, so the atlas cannot be used.", nullptr, nullptr,
     "#9A1B1B", nullptr, true},
    {ControlId::LabelDesignJp, u"画面のデザインを選んでください", nullptr, nullptr, kDarkText, nullptr, true},
    {ControlId::LabelDesignEn, u"Choose the screen design", nullptr, nullptr, kDarkText, nullptr, true},
    {ControlId::ButtonDesign1, u"以前のデザイン", nullptr, kMainButtonFace, kLightText, nullptr, true},
    {ControlId::ButtonDesign2, u"新しいデザイン", nullptr, kMainButtonFace, kLightText, nullptr, true},

    // help panel
    {ControlId::ImageBackHelp, nullptr, "ImageBackHelp1.jpg", nullptr, nullptr, nullptr, false},
    {ControlId::TextAreaHelp, u"", nullptr, nullptr, kDarkText, kTextBackground, false},
    {ControlId::ButtonHelpClose, u"×", nullptr, kPanelButtonFace, kLightText, nullptr, false},
    {ControlId::LabelErrorMes, u"", nullptr, nullptr, "#9A1B1B", "#FFFFFF", true},
};

std::optional<QString> optionalText(const char* value)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    return QString::fromLatin1(value);
}

}  // namespace

void applyScreenDesign(Orv& orv)
{
    for (const DesignRow& row : kScreenDesign) {
        Control* c = &orv.control(row.control);
        if (row.text != nullptr) {
            c->text = QString::fromUtf16(row.text);
        }
        c->image = optionalText(row.image);
        c->faceColor = optionalText(row.faceColor);
        c->textColor = optionalText(row.textColor);
        c->backgroundColor = optionalText(row.backgroundColor);
        c->visible = !row.hidden;
        if (c->kind == ControlKind::RadioButton) {
            c->selected = false;
            c->opacity = 0.03;
        }
    }
    orv.ButtonLeft.bold = true;
    orv.ButtonRight.bold = true;
}

}  // namespace orv
