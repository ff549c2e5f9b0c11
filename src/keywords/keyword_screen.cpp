/*
 * Runs the keyword screen: a grid of 24 buttons that three panels share, and the text box that
 * collects the chosen terms. A tap on a tab goes to selectPanel, which relabels the grid from the
 * keyword lists and then sets faces, skins and font sizes for that panel. A tap on a keyword adds
 * its term to the box, and leaving the screen carries the box's text to the main one. The tables
 * hold what differs between panels, so the functions stay the same for all three.
 */
#include "app/orv.h"
#include "model/look.h"

#include "keywords/keyword_fonts.h"
#include "layout/font_sizes.h"
#include "keywords/keywords.h"

#include <array>

namespace orv {
namespace {

constexpr int kKeywordButtonCount = 24;

// ---- Labelling the grid ---------------------------------------------------------------------------

enum class ForLanguage { Both, Japanese, English };

// Lies below the first valid entry, 1, so listEntry turns it into an empty label without a case of
// its own.
constexpr int kBlank = 0;

// Buttons first..last show consecutive entries of the list from `entry` on (entry 1 is the first line),
// or blank labels; buttons no row names are not touched.
struct LabelRow {
    int list;  // 1 to 4: Keyword1Set to Keyword4Set
    ForLanguage language;
    int first;
    int last;
    int entry;  // kBlank: empty labels
};

// For list 4, button 15 shows entry 9 and button 16 entry 10, then buttons 17 to 24 show entries 1
// to 8. List 3 blanks the buttons after its body sites, up to 24, so on the shared panel it must
// be applied before list 4, or it would wipe the labels of 15 to 24.
constexpr LabelRow kLabelRows[] = {
    {1, ForLanguage::Both, 1, 24, 1},
    {2, ForLanguage::Both, 1, 24, 1},
    // Japanese has room for an eleventh body site.
    {3, ForLanguage::Japanese, 1, 11, 1},
    {3, ForLanguage::Japanese, 12, 24, kBlank},
    {3, ForLanguage::English, 1, 10, 1},
    {3, ForLanguage::English, 11, 24, kBlank},
    // The two topic terms, then the symptoms and attributes down column 3.
    {4, ForLanguage::Both, 15, 16, 9},
    {4, ForLanguage::Both, 17, 24, 1},
};

struct ListFields {
    QStringList Orv::*japanese;
    QStringList Orv::*english;
};

// Indexed by list number minus one, so the order must follow the numbers in LabelRow.
constexpr ListFields kListFields[] = {
    {&Orv::PB_KEY1_JA, &Orv::PB_KEY1_EN},
    {&Orv::PB_KEY2_JA, &Orv::PB_KEY2_EN},
    {&Orv::PB_KEY3_JA, &Orv::PB_KEY3_EN},
    {&Orv::PB_KEY4_JA, &Orv::PB_KEY4_EN},
};

bool appliesTo(ForLanguage rowLanguage, int language)
{
    switch (rowLanguage) {
    case ForLanguage::Both: return true;
    case ForLanguage::Japanese: return language == 0;
    case ForLanguage::English: return language != 0;
    }
    return false;
}

// Entry n is line n; a position past the end of the list is blank.
QString listEntry(const QStringList& list, int entry)
{
    // Also covers a list file with fewer lines than the grid has buttons, or one that gave no
    // lines: the spare buttons go blank instead of keeping the former panel's labels.
    if (entry < 1 || entry > list.size()) {
        return QString();
    }
    return list.at(entry - 1);
}

void labelGrid(Orv& orv, int list)
{
    const ListFields& fields = kListFields[list - 1];
    const QStringList& entries = orv.*(orv.PB_LANGUAGE == 0 ? fields.japanese : fields.english);
    for (const LabelRow& row : kLabelRows) {
        if (row.list != list || !appliesTo(row.language, orv.PB_LANGUAGE)) {
            continue;
        }
        for (int button = row.first; button <= row.last; ++button) {
            const int entry = row.entry == kBlank ? kBlank : row.entry + (button - row.first);
            orv.keywordButton(button).text = listEntry(entries, entry);
        }
    }
}

// ---- Selecting a panel ----------------------------------------------------------------------------

constexpr const char* kDiseaseKeywordFace = palette::kKeywordFace;
constexpr const char* kBodySiteKeywordFace = "#252944";
constexpr const char* kHeadButtonFace = "#1E9A18";
constexpr const char* kShownTabFace = palette::kShownTabFace;
constexpr const char* kOtherTabFace = palette::kTabFace;

using Operation = void (Orv::*)();

struct KeywordPanel {
    int number;
    ControlId tab;
    std::array<Operation, 2> labelling;  // run in order; nullptr: none
    const char* keywordFace;
    Operation skinSet;  // design 1 only
};

// The click handlers pick a panel by its position, so panel n must stay at index n - 1.
constexpr KeywordPanel kKeywordPanels[kKeywordPanelCount] = {
    {1, ControlId::ButtonDisease1, {&Orv::Keyword1Set, nullptr}, kDiseaseKeywordFace, &Orv::pr_set_button1},
    {2, ControlId::ButtonDisease2, {&Orv::Keyword2Set, nullptr}, kDiseaseKeywordFace, &Orv::pr_set_button1},
    {3,
     ControlId::ButtonBui,
     {&Orv::Keyword3Set, &Orv::Keyword4Set},
     kBodySiteKeywordFace,
     &Orv::pr_set_button3},
};

void colourTabs(Orv& orv, const KeywordPanel& shown)
{
    for (const KeywordPanel& panel : kKeywordPanels) {
        orv.control(panel.tab).faceColor =
            QString::fromLatin1(panel.number == shown.number ? kShownTabFace : kOtherTabFace);
    }
}

void skinGrid(Orv& orv, const KeywordPanel& panel)
{
    (orv.*panel.skinSet)();
    for (int button : headButtons(panel.number)) {
        orv.keywordButton(button).skin = QString::fromLatin1(kSkinKey2);
    }
}

void adjustFontSizes(Orv& orv, int panel)
{
    // Only the Japanese labels are long enough to need smaller type.
    if (orv.PB_LANGUAGE != 0 || !orv.BK01.fontSize) {
        return;
    }
    // The base size comes from BK01, which is not among the adjusted buttons. Selecting panels
    // again and again therefore starts from the same size and does not shrink the type step by
    // step.
    const KeywordFontInput input{orv.PB_HARD_TYPE,
                                 orv.PB_HARD_INCH,
                                 panel,
                                 *orv.BK01.fontSize,
                                 orv.PB_FONT_SIZE[fontIndex(FontRole::KeywordReduction)],
                                 orv.PB_FONT_SIZE[fontIndex(FontRole::KeywordReductionMore)]};
    const auto sizes = keywordFontSizes(input);
    for (std::size_t i = 0; i < kFontAdjustedButtons.size(); ++i) {
        if (sizes[i]) {
            orv.keywordButton(kFontAdjustedButtons[i]).fontSize = sizes[i];
        }
    }
}

void selectPanel(Orv& orv, const KeywordPanel& panel)
{
    for (Operation label : panel.labelling) {
        if (label != nullptr) {
            (orv.*label)();
        }
    }
    orv.KeywordColorChange(QString::fromLatin1(panel.keywordFace));
    colourTabs(orv, panel);
    // KeywordColorChange has just painted all 24 buttons, so the head buttons get their own face
    // only after it.
    for (int button : headButtons(panel.number)) {
        orv.keywordButton(button).faceColor = QString::fromLatin1(kHeadButtonFace);
    }
    if (orv.PB_GAMEN_MODE == kNewDesign) {
        skinGrid(orv, panel);
    }
    adjustFontSizes(orv, panel.number);
}

}  // namespace

// Sets labels only, with faces, skins and font sizes left to selectPanel. Orv::startup calls it
// directly to fill the grid before any tab is tapped.
void Orv::Keyword1Set()
{
    labelGrid(*this, 1);
}
void Orv::Keyword2Set()
{
    labelGrid(*this, 2);
}
void Orv::Keyword3Set()
{
    labelGrid(*this, 3);
}
void Orv::Keyword4Set()
{
    labelGrid(*this, 4);
}

void Orv::KeywordColorChange(const QString& color)
{
    for (int button = 1; button <= kKeywordButtonCount; ++button) {
        keywordButton(button).faceColor = color;
    }
}

void Orv::ButtonDisease1_clickHandler()
{
    selectPanel(*this, kKeywordPanels[0]);
}
void Orv::ButtonDisease2_clickHandler()
{
    selectPanel(*this, kKeywordPanels[1]);
}
void Orv::ButtonBui_clickHandler()
{
    selectPanel(*this, kKeywordPanels[2]);
}

void Orv::ButtonKeyword_clickHandler()
{
    TextInputKeyword.text.clear();
    // Puts the grid back on panel 1 at each opening, whichever panel was shown last, and does so
    // before the group becomes visible.
    ButtonDisease1_clickHandler();
    GroupMain.visible = false;
    GroupKeyword.visible = true;
    DiseaseClaer(0);
}

void Orv::leaveKeywordScreen()
{
    GroupKeyword.visible = false;
    GroupMain.visible = true;
    // Replaces the main box's text and does not add to it, so leaving with an empty keyword box
    // empties the main one too.
    TextInputMain.text = TextInputKeyword.text;
}

void Orv::ButtonClearKey_clickHandler()
{
    TextInputKeyword.text.clear();
}

void Orv::keywordButtonTapped(int number)
{
    // The term is read from the button's present label, so the same button gives another term once
    // the panel or language has changed.
    const QString term = fu_kakko(keywordButton(number).text, PB_LANGUAGE);
    // The space is added even when the box is empty, so on the first tap fu_spcut is given a text
    // that begins with one.
    TextInputKeyword.text = fu_spcut(TextInputKeyword.text + QChar(u' ') + term);
}

}  // namespace orv
