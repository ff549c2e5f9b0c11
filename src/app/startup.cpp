#include "app/orv.h"

namespace orv {

namespace {

// The controls that show Japanese text in the system's Gothic font when the content is Japanese.
constexpr Control Orv::*kJapaneseFontControls[] = {
    &Orv::TextAreaMain,   &Orv::TextAreaBig,
    &Orv::TextAreaHelp,   &Orv::TextAreaWarning,
    &Orv::TextInputMain,  &Orv::TextInputKeyword,
    &Orv::Disease1,       &Orv::Disease2,
    &Orv::Disease3,       &Orv::Disease4,
    &Orv::Disease5,       &Orv::ButtonSearch,
    &Orv::ButtonKeyword,  &Orv::ButtonSearchKey,
    &Orv::ButtonClearKey, &Orv::ButtonDisease1,
    &Orv::ButtonDisease2, &Orv::ButtonBui,
    &Orv::BK01,           &Orv::BK02,
    &Orv::BK03,           &Orv::BK04,
    &Orv::BK05,           &Orv::BK06,
    &Orv::BK07,           &Orv::BK08,
    &Orv::BK09,           &Orv::BK10,
    &Orv::BK11,           &Orv::BK12,
    &Orv::BK13,           &Orv::BK14,
    &Orv::BK15,           &Orv::BK16,
    &Orv::BK17,           &Orv::BK18,
    &Orv::BK19,           &Orv::BK20,
    &Orv::BK21,           &Orv::BK22,
    &Orv::BK23,           &Orv::BK24,
};

struct KeywordListFile {
    const char* path;
    QStringList Orv::*field;
};

// Read in this order at start.
constexpr KeywordListFile kKeywordListFiles[] = {
    {"kvt_rb1_ja.txt", &Orv::PB_KEY1_JA}, {"kvt_rb1_en.txt", &Orv::PB_KEY1_EN},
    {"kvt_rb2_ja.txt", &Orv::PB_KEY2_JA}, {"kvt_rb2_en.txt", &Orv::PB_KEY2_EN},
    {"kvt_rb3_ja.txt", &Orv::PB_KEY3_JA}, {"kvt_rb3_en.txt", &Orv::PB_KEY3_EN},
    {"kvt_rb4_ja.txt", &Orv::PB_KEY4_JA}, {"kvt_rb4_en.txt", &Orv::PB_KEY4_EN},
};

constexpr int kEnglishWarningFontSize = 16;
constexpr double kEnglishWarningTop = 264;

}  // namespace

void Orv::startup()
{
    collectMissing_ = true;

    if (fu_px_check()) {
        fu_End();
    }

    // Result slots and viewer tab start empty.
    for (int i = 0; i < 5; ++i) {
        PB_DISEASE[i].clear();
        PB_IMAGE[i].clear();
        PB_TEXT[i].clear();
        PB_EXP[i].clear();
    }
    PB_TAB = {false, false};
    PB_TAB_BIG = {QString(), QString()};

    // Content and system language follow the system's user-interface language.
    const bool japaneseSystem = platform_.uiLanguageCode() == QLatin1String("ja");
    PB_LANGUAGE_OS = japaneseSystem ? 0 : 1;
    PB_LANGUAGE = PB_LANGUAGE_OS;
    LabelWarningJp.visible = japaneseSystem;
    LabelAppliNameJp1.visible = japaneseSystem;
    LabelAppliNameJp2.visible = japaneseSystem;
    LabelWarningEn.visible = !japaneseSystem;
    LabelAplliNameEn.visible = !japaneseSystem;
    if (japaneseSystem) {
        ButtonWarningAgree.text = QStringLiteral("同意する");
        ButtonWarningDisagree.text = QStringLiteral("同意しない");
        JapaneseSet2();
        TextAreaMain.fontSize = PB_H0_JP_BASE;
    } else {
        ButtonWarningAgree.text = QStringLiteral("Agree");
        ButtonWarningDisagree.text = QStringLiteral("Disagree");
        EnglishSet2();
        TextAreaMain.fontSize = PB_H0_EN_BASE;
    }

    consentGate();

    if (PB_LANGUAGE == 0) {
        PB_LANGUAGE_CODE = QStringLiteral("ja");
        RadioButton1.selected = true;
        RadioButton2.selected = false;
    } else {
        PB_LANGUAGE_CODE = QStringLiteral("en");
        RadioButton1.selected = false;
        RadioButton2.selected = true;
    }

    PB_DATA = fu_read_records(QStringLiteral("data/pm81.txt"));
    PB_DATA2 = fu_read_records(QStringLiteral("data/pm81e.txt"));
    loadLayWords();

    for (const auto& list : kKeywordListFiles) {
        this->*list.field = fu_read_lines(QString::fromLatin1(list.path));
    }

    TextAreaHelp.text =
        fu_read_text(PB_LANGUAGE_OS == 0 ? QStringLiteral("ReadMe.txt") : QStringLiteral("ReadMe_e.txt"));

    QString warningFile = QStringLiteral("warning_ja.txt");
    if (PB_LANGUAGE_OS != 0) {
        warningFile = QStringLiteral("warning_en.txt");
        TextAreaWarning.fontSize = kEnglishWarningFontSize;
        TextAreaWarning.y = kEnglishWarningTop;
    }
    TextAreaWarning.text = fu_read_text(warningFile);

    if (PB_LANGUAGE == 0) {
        const QString gothic = platform_.japaneseGothicFamily();
        for (auto member : kJapaneseFontControls) {
            (this->*member).fontFamily = gothic;
        }
    }

    Keyword1Set();

    chooseScreenClass();

    platform_.setAutoOrientation(true);
    platform_.installOrientationFilter([this](Orientation next) { return onOrientationChanging(next); });

    collectMissing_ = false;
    reportMissingFiles();
}

}  // namespace orv
