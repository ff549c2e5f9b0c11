/*
 * Brings the model to its opening state in one pass: it empties the result slots, picks the
 * languages, goes through consentGate, then loads the records, search tables, keyword lists and
 * texts. Later steps use what earlier ones set, so the order matters: the languages decide which
 * texts and fonts are taken, and the keyword grid is labelled from lists that must already be
 * loaded. Files found missing are collected along the way and reported once at the end.
 */
#include "app/orv.h"

#include "app/control_spec.h"
#include "app/screen_design.h"

namespace orv {

namespace {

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
    // 0 is Japanese and 1 stands for every other system language, so "fr" gives 1 and with it the
    // English captions and texts.
    PB_LANGUAGE_OS = japaneseSystem ? 0 : 1;
    PB_LANGUAGE = PB_LANGUAGE_OS;
    LabelWarningJp.visible = japaneseSystem;
    LabelAppliNameJp1.visible = japaneseSystem;
    LabelAppliNameJp2.visible = japaneseSystem;
    LabelWarningEn.visible = !japaneseSystem;
    LabelAplliNameEn.visible = !japaneseSystem;
    applyCaptions(*this, PB_LANGUAGE_OS, CaptionLanguage::System);
    if (japaneseSystem) {
        JapaneseSet2();
        TextAreaMain.fontSize = PB_H0_JP_BASE;
    } else {
        EnglishSet2();
        TextAreaMain.fontSize = PB_H0_EN_BASE;
    }

    consentGate();

    // Tested afresh here, not taken from japaneseSystem, so that the code and the radio buttons
    // match whatever PB_LANGUAGE holds once consentGate has returned.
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
    loadSearchTables();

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

    // Goes by the content language, while the help and warning texts above go by the system
    // language.
    if (PB_LANGUAGE == 0) {
        const QString gothic = platform_.japaneseGothicFamily();
        for (Control* c : controls_) {
            if (controlSpec(c->id).gothic) {
                c->fontFamily = gothic;
            }
        }
    }

    Keyword1Set();

    chooseScreenClass();

    platform_.setAutoOrientation(true);
    // The filter holds a bare pointer to this object, so the object must outlive the platform's
    // use of it.
    platform_.installOrientationFilter([this](Orientation next) { return onOrientationChanging(next); });

    collectMissing_ = false;
    reportMissingFiles();
}

}  // namespace orv
