#include "app/screen_design.h"

#include "app/orv.h"

namespace orv {

namespace {

struct DesignRow {
    const char* control;
    const char16_t* text;  // nullptr: no caption of its own
    const char* image;
    const char* faceColor;
    const char* textColor;
    const char* backgroundColor;
    bool hidden;
};

constexpr const char* kMainButtonFace = "#2F7F8F";
constexpr const char* kLightText = "#FFFFFF";
constexpr const char* kDarkText = "#1E2A32";
constexpr const char* kKeywordFace = "#124E08";
constexpr const char* kTabFace = "#CECECE";
constexpr const char* kPanelButtonFace = "#3E6E8E";
constexpr const char* kTextBackground = "#FFFDF6";
// Labels on the screen backgrounds sit on a light plate, so they read on the dark and the light design.
constexpr const char* kLabelPlate = "#F2F7F8";

// The previous design: what the screens show before any handler runs. The captions the system sets
// itself (label sets, consent buttons) are written by start-up.
constexpr DesignRow kScreenDesign[] = {
    // main screen
    {"ImageBackMain", nullptr, "ImageBackMain1.jpg", nullptr, nullptr, nullptr, false},
    {"TextInputMain", u"", nullptr, nullptr, kDarkText, "#FFFFFF", false},
    {"ButtonSearch", nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ButtonKeyword", nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ImageS1", nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageS2", nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageS3", nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageS4", nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageS5", nullptr, "Back1.jpg", nullptr, nullptr, nullptr, false},
    {"Disease1", u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"Disease2", u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"Disease3", u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"Disease4", u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"Disease5", u"", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"ButtonLeft", u"◀", nullptr, kPanelButtonFace, kLightText, nullptr, false},
    {"ButtonRight", u"▶", nullptr, kPanelButtonFace, kLightText, nullptr, false},
    {"LabelResultExp", u"件数 Hits", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"LabelResults", u"0", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"LabelPageExp", u"ページ Page", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"LabelPage", u"1", nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"ImageMain", nullptr, "Back2.jpg", nullptr, nullptr, nullptr, false},
    {"TextAreaMain", u"", nullptr, nullptr, kDarkText, kTextBackground, false},
    {"ButtonClear", nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ButtonGoogle", u"ウェブ検索\nWeb search", nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ButtonHelp", u"ヘルプ\nHelp", nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ButtonCopyright", u"アプリについて\nAbout", nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"RadioButton1", u"日本語", nullptr, nullptr, kDarkText, kLabelPlate, true},
    {"RadioButton2", u"English", nullptr, nullptr, kDarkText, kLabelPlate, true},

    // keyword screen
    {"ImageBackKeyword", nullptr, "ImageBackKeyword1.jpg", nullptr, nullptr, nullptr, false},
    {"TextInputKeyword", u"", nullptr, nullptr, kDarkText, "#FFFFFF", false},
    {"ButtonSearchKey", nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ButtonClearKey", nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ButtonDisease1", nullptr, nullptr, kTabFace, kDarkText, nullptr, false},
    {"ButtonDisease2", nullptr, nullptr, kTabFace, kDarkText, nullptr, false},
    {"ButtonBui", nullptr, nullptr, kTabFace, kDarkText, nullptr, false},
    {"LabelInfDis1", nullptr, nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"LabelInfDis2", nullptr, nullptr, nullptr, kDarkText, kLabelPlate, false},
    {"BK01", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK02", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK03", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK04", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK05", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK06", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK07", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK08", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK09", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK10", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK11", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK12", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK13", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK14", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK15", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK16", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK17", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK18", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK19", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK20", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK21", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK22", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK23", u"", nullptr, kKeywordFace, kLightText, nullptr, false},
    {"BK24", u"", nullptr, kKeywordFace, kLightText, nullptr, false},

    // large and full-screen views
    {"ImageBigBack", nullptr, "ImageBackBig1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageBig", nullptr, "Back2.jpg", nullptr, nullptr, nullptr, false},
    {"TextAreaBig", u"", nullptr, nullptr, kDarkText, kTextBackground, false},
    {"ImageExBigBack", nullptr, "ImageBackExBig1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageExBig", nullptr, "Back2.jpg", nullptr, nullptr, nullptr, false},

    // no-result panel
    {"ImageBackNoImage", nullptr, "ImageBackNoImage1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageNoImage", nullptr, "ImageNoImage1.jpg", nullptr, nullptr, nullptr, false},
    {"LabelNoImage", u"該当する写真はありません\nNo matching photos", nullptr, nullptr, kDarkText, nullptr,
     false},
    {"ButtonNoImage", u"OK", nullptr, kMainButtonFace, kLightText, nullptr, false},

    // copyright panel
    {"ImageBackCopyright", nullptr, "ImageBackCopyright1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageCopyright", nullptr, "ImageCopyMain1.jpg", nullptr, nullptr, nullptr, false},
    {"LabelAppliNameJp1", u"皮膚病", nullptr, nullptr, kDarkText, nullptr, false},
    {"LabelAppliNameJp2", u"写真アトラス", nullptr, nullptr, kDarkText, nullptr, false},
    {"LabelAplliNameEn", u"Skin Disease Photo Atlas", nullptr, nullptr, kDarkText, nullptr, false},
    {"LabelVersion", u"Version 1.0.0", nullptr, nullptr, kDarkText, nullptr, false},
    {"LabelCopyright", u"© 2026 Skin Atlas Project", nullptr, nullptr, kDarkText, nullptr, false},
    {"ButtonHomepage", u"ホームページ / Home page", nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ButtonCopyClose", u"×", nullptr, kPanelButtonFace, kLightText, nullptr, false},

    // consent screen
    {"ImageBackWarning", nullptr, "ImageBackWarning1.jpg", nullptr, nullptr, nullptr, false},
    {"ImageWarning", nullptr, "ImageWarning1.jpg", nullptr, nullptr, nullptr, false},
    {"LabelWarningJp", u"ご利用の前にお読みください", nullptr, nullptr, kDarkText, nullptr, false},
    {"LabelWarningEn", u"Please read before use", nullptr, nullptr, kDarkText, nullptr, false},
    {"TextAreaWarning", u"", nullptr, nullptr, kDarkText, kTextBackground, false},
    {"ButtonWarningAgree", nullptr, nullptr, kMainButtonFace, kLightText, nullptr, false},
    {"ButtonWarningDisagree", nullptr, nullptr, kPanelButtonFace, kLightText, nullptr, false},
    {"LabelWarningDelJa", u"同意いただけなかったため、このアトラスはご利用いただけません。", nullptr, nullptr,
     "#9A1B1B", nullptr, true},
    {"LabelWarningDelEn", u"You did not agree, so the atlas cannot be used.", nullptr, nullptr, "#9A1B1B",
     nullptr, true},
    {"LabelDesignJp", u"画面のデザインを選んでください", nullptr, nullptr, kDarkText, nullptr, true},
    {"LabelDesignEn", u"Choose the screen design", nullptr, nullptr, kDarkText, nullptr, true},
    {"ButtonDesign1", u"以前のデザイン", nullptr, kMainButtonFace, kLightText, nullptr, true},
    {"ButtonDesign2", u"新しいデザイン", nullptr, kMainButtonFace, kLightText, nullptr, true},

    // help panel
    {"ImageBackHelp", nullptr, "ImageBackHelp1.jpg", nullptr, nullptr, nullptr, false},
    {"TextAreaHelp", u"", nullptr, nullptr, kDarkText, kTextBackground, false},
    {"ButtonHelpClose", u"×", nullptr, kPanelButtonFace, kLightText, nullptr, false},
    {"LabelErrorMes", u"", nullptr, nullptr, "#9A1B1B", nullptr, true},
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
        Control* c = orv.control(QLatin1String(row.control));
        Q_ASSERT(c != nullptr);
        if (c == nullptr) {
            continue;
        }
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
