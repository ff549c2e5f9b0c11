/*
 * Drives the keyword screen of a started app from its word lists to the search on the main screen.
 * A test first replaces or removes list files where it needs to, then starts the app, calls
 * handlers and reads the labels, colours and texts of the controls. Two pieces of state run
 * through the tests: the grid of 24 buttons, which each panel tab labels and colours anew, and the
 * keyword box, which collects taps across panels until it is cleared or the screen is opened
 * again. What a tap adds therefore depends on the panel selected before it.
 */
#include "keyword_fixture.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::gridLabels;
using orv::testing::KeywordApp;

namespace {

// Each text is read up to its terminating zero, so u"" gives an empty entry, which stands for a
// blank button in the expected grids.
QStringList labels(std::initializer_list<const char16_t*> texts)
{
    QStringList list;
    for (const char16_t* t : texts) {
        list.append(QString::fromUtf16(t));
    }
    return list;
}

// An unset colour becomes a text that equals no colour code, so a comparison fails with a readable
// message.
QString faceOf(const orv::Control& c)
{
    return c.faceColor.value_or(QStringLiteral("(unset)"));
}

// ---- Labelling -------------------------------------------------------------------------------------

struct LabelCase {
    const char* name;
    const char* language;
    // A pointer to the tab's handler, so that one test body can select any of the panels.
    void (Orv::*select)();
    QStringList grid;  // BK01 to BK24
};

// Only the printed value uses the name; the test ids are numbered, as no name generator is passed
// below.
void PrintTo(const LabelCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeywordLabelling : public ::testing::TestWithParam<LabelCase> {};

TEST_P(KeywordLabelling, PanelShowsItsListsOnTheGrid)
{
    const LabelCase& c = GetParam();
    KeywordApp fixture(QString::fromLatin1(c.language));
    Orv& app = fixture.startInDesign(0);
    // Opening shows panel 1 first, so the other panels must overwrite its labels. In the short
    // English case BK06 to BK24 held disA06 to disA24 and have to become blank.
    app.ButtonKeyword_clickHandler();
    (app.*c.select)();
    EXPECT_EQ(gridLabels(app), c.grid);
}

// Panel 3 joins two lists, and the second is not in button order: entries 1 to 8 go to BK17 to
// BK24, entries 9 and 10 to BK15 and BK16. So sym01 is on BK17 and sym09 on BK15.
INSTANTIATE_TEST_SUITE_P(
    KeywordLabels, KeywordLabelling,
    ::testing::Values(
        LabelCase{"Panel1Japanese", "ja", &Orv::ButtonDisease1_clickHandler,
                  labels({u"病A01", u"病A02", u"病A03", u"病A04", u"病A05", u"病A06", u"病A07", u"病A08",
                          u"病A09", u"病A10", u"病A11", u"病A12", u"病A13", u"病A14", u"病A15", u"病A16",
                          u"病A17", u"病A18", u"病A19", u"病A20", u"病A21", u"病A22", u"病A23", u"病A24"})},
        LabelCase{"Panel2Japanese", "ja", &Orv::ButtonDisease2_clickHandler,
                  labels({u"病B01", u"病B02", u"病B03", u"病B04", u"病B05", u"病B06", u"病B07", u"病B08",
                          u"病B09", u"病B10", u"病B11", u"病B12", u"病B13", u"病B14", u"病B15", u"病B16",
                          u"病B17", u"病B18", u"病B19", u"病B20", u"病B21", u"病B22", u"病B23", u"病B24"})},
        // Short list: five entries and the empty entry after the last line feed.
        LabelCase{"Panel2EnglishShortList", "en", &Orv::ButtonDisease2_clickHandler,
                  labels({u"disB01", u"disB02", u"disB03", u"disB04", u"disB05", u"", u"", u"",
                          u"",       u"",       u"",       u"",       u"",       u"", u"", u"",
                          u"",       u"",       u"",       u"",       u"",       u"", u"", u""})},
        // Body sites down column 1 and on into BK09 to BK11, BK12 to BK14 blank, the topic terms, then the
        // symptoms down column 3.
        LabelCase{
            "Panel3Japanese", "ja", &Orv::ButtonBui_clickHandler,
            labels({u"部位01", u"部位02", u"部位03", u"部位04", u"部位05", u"部位06", u"部位07", u"部位08",
                    u"部位09", u"部位10", u"部位11", u"",       u"",       u"",       u"症状09", u"症状10",
                    u"症状01", u"症状02", u"症状03", u"症状04", u"症状05", u"症状06", u"症状07", u"症状08"})},
        // English has no eleventh body site, even when its list holds one.
        LabelCase{"Panel3English", "en", &Orv::ButtonBui_clickHandler,
                  labels({u"site01", u"site02", u"site03", u"site04", u"site05", u"site06",
                          u"site07", u"site08", u"site09", u"site10", u"",       u"",
                          u"",       u"",       u"sym09",  u"sym10",  u"sym01",  u"sym02",
                          u"sym03",  u"sym04",  u"sym05",  u"sym06",  u"sym07",  u"sym08"})}));

TEST(KeywordLabels, StartupLabelsTheGridFromList1OfTheContentLanguage)
{
    KeywordApp japanese("ja");
    EXPECT_EQ(japanese.start().BK24.text, QString::fromUtf16(u"病A24"));
    // A language other than the two with lists: French gets the English labels. Starting is enough
    // to fill the grid, the keyword screen need not be opened.
    KeywordApp english("fr");
    EXPECT_EQ(english.start().BK01.text, "disA01");
}

TEST(KeywordLabels, Keyword3SetWithATenEntryJapaneseListLeavesBK11Blank)
{
    KeywordApp fixture("ja");
    // Takes the place of the eleven entries from the fixture. The closing line feed leaves an
    // empty eleventh piece, and that is what BK11 shows.
    fixture.setList("kvt_rb3_ja.txt", orv::testing::numberedLabels(QString::fromUtf16(u"部位"), 10));
    Orv& app = fixture.startInDesign(0);
    app.ButtonBui_clickHandler();
    EXPECT_EQ(app.BK10.text, QString::fromUtf16(u"部位10"));
    EXPECT_EQ(app.BK11.text, "");  // the empty entry after the last line feed
}

TEST(KeywordLabels, Keyword4SetTouchesOnlyColumns2And3FromBK15)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(0);
    // Called alone on the grid that the start labelled from list 1. BK14 must keep its old label,
    // which marks the border to the buttons that list 4 fills.
    app.Keyword4Set();
    EXPECT_EQ(app.BK14.text, "disA14");
    EXPECT_EQ(app.BK15.text, "sym09");
    EXPECT_EQ(app.BK24.text, "sym08");
}

TEST(KeywordLabels, MissingListLeavesTheGridBlank)
{
    KeywordApp fixture("en");
    // Must come after the fixture's constructor, which adds the file, and before the start, which
    // labels the grid from it.
    fixture.platform.files.remove("kvt_rb1_en.txt");
    Orv& app = fixture.startInDesign(0);
    // Qt treats a null and an empty QString as equal, so this holds for either kind of blank
    // label.
    EXPECT_EQ(gridLabels(app), QStringList(24, QString()));
}

// ---- Tapping keywords ----------------------------------------------------------------------------

TEST(KeywordTaps, TapsBuildTheKeywordBoxInTapOrder)
{
    KeywordApp fixture("en");
    // One entry for each rule: "ab (cd)" is cut before the parenthesis, the space in "ef gh"
    // becomes a hyphen, the third is blank, the full-width parenthesis is not cut in English, and
    // the spaces after "mn" are dropped.
    fixture.setList("kvt_rb1_en.txt", labels({u"ab (cd)", u"ef gh", u"", u"ij （kl）", u"mn   "}));
    Orv& app = fixture.startInDesign(0);
    app.ButtonKeyword_clickHandler();
    ASSERT_EQ(app.TextInputKeyword.text, "");

    struct Step {
        void (Orv::*tap)();
        const char* box;
    };
    // The steps share one box, so each expected text includes all taps before it and the order
    // matters. A keyword gets a space in front only when the box already holds something: "ab"
    // first, then " ef-gh".
    const Step steps[] = {
        {&Orv::BK03_clickHandler, ""},  // blank on an empty box: still empty
        {&Orv::BK01_clickHandler, "ab"},
        {&Orv::BK02_clickHandler, "ab ef-gh"},
        {&Orv::BK02_clickHandler, "ab ef-gh ef-gh"},  // twice stands twice
        {&Orv::BK04_clickHandler, "ab ef-gh ef-gh ij-（kl）"},
        {&Orv::BK05_clickHandler, "ab ef-gh ef-gh ij-（kl） mn"},
        {&Orv::BK03_clickHandler, "ab ef-gh ef-gh ij-（kl） mn "},  // blank appends one space
    };
    for (const Step& step : steps) {
        (app.*step.tap)();
        EXPECT_EQ(app.TextInputKeyword.text, QString::fromUtf8(step.box));
    }
}

TEST(KeywordTaps, JapaneseCutsAtTheFullWidthParenthesisOnly)
{
    KeywordApp fixture("ja");
    // The reverse of the English rule: the first entry loses its full-width part, while "ab (cd)"
    // keeps its ordinary parenthesis and only has its space turned into a hyphen.
    fixture.setList("kvt_rb1_ja.txt", labels({u"あい（うえ）", u"ab (cd)"}));
    Orv& app = fixture.startInDesign(0);
    app.ButtonKeyword_clickHandler();
    app.BK01_clickHandler();
    app.BK02_clickHandler();
    EXPECT_EQ(app.TextInputKeyword.text, QString::fromUtf16(u"あい ab-(cd)"));
}

TEST(KeywordTaps, BlankButtonOnABoxHoldingAbLeavesOneTrailingSpace)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(0);
    app.ButtonKeyword_clickHandler();
    // Needed for the blank buttons: English panel 3 leaves BK12 and BK13 empty, whereas on panel 1
    // they would add disA12 and disA13.
    app.ButtonBui_clickHandler();
    app.TextInputKeyword.text = "ab";  // typed by the user
    app.BK12_clickHandler();
    EXPECT_EQ(app.TextInputKeyword.text, "ab ");
    // Blank taps are not merged, so each one adds a further space.
    app.BK13_clickHandler();
    EXPECT_EQ(app.TextInputKeyword.text, "ab  ");
}

TEST(KeywordTaps, TapsThroughTheRoutingTableReachTheBox)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(0);
    // Goes by control name instead of calling the handler. The same grid button gives another word
    // on each panel, so the two tab taps decide that BK01 means site01 and BK05 means disB05.
    ASSERT_TRUE(app.tap("ButtonKeyword"));
    ASSERT_TRUE(app.tap("ButtonBui"));
    ASSERT_TRUE(app.tap("BK01"));
    ASSERT_TRUE(app.tap("BK24"));
    ASSERT_TRUE(app.tap("ButtonDisease2"));
    ASSERT_TRUE(app.tap("BK05"));
    EXPECT_EQ(app.TextInputKeyword.text, "site01 sym08 disB05");
}

TEST(KeywordTaps, PanelSwitchesKeepTheBoxAndClearEmptiesItAndKeepsThePanel)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(0);
    app.ButtonKeyword_clickHandler();
    app.BK01_clickHandler();
    app.ButtonBui_clickHandler();
    app.ButtonDisease2_clickHandler();
    // The box holds the text taken at the time of the tap, so labelling the grid anew does not
    // change it.
    EXPECT_EQ(app.TextInputKeyword.text, "disA01");

    app.ButtonBui_clickHandler();
    app.ButtonClearKey_clickHandler();
    EXPECT_EQ(app.TextInputKeyword.text, "");
    // The label, the tab colour and the grid colour all belong to panel 3, so clearing has not
    // gone back to panel 1.
    EXPECT_EQ(app.BK01.text, "site01");
    EXPECT_EQ(faceOf(app.ButtonBui), "#EBAEFF");
    EXPECT_EQ(faceOf(app.BK01), "#252944");
}

// ---- Opening the screen ----------------------------------------------------------------------------

TEST(KeywordScreen, KeywordButtonOpensPanel1WithAnEmptyBox)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(0);
    app.ButtonKeyword_clickHandler();
    app.ButtonBui_clickHandler();
    app.BK01_clickHandler();
    // Returns to the main screen by hand, with site01 still in the box and panel 3 still selected,
    // so the second opening has something to reset.
    app.GroupKeyword.visible = false;  // as after the keyword screen's Search
    app.GroupMain.visible = true;

    app.ButtonKeyword_clickHandler();
    EXPECT_FALSE(app.GroupMain.visible);
    EXPECT_TRUE(app.GroupKeyword.visible);
    EXPECT_EQ(app.TextInputKeyword.text, "");
    EXPECT_EQ(app.BK01.text, "disA01");
    EXPECT_EQ(faceOf(app.ButtonDisease1), "#EBAEFF");
    // BK09 is a head on panel 1 only, so this colour cannot be left from another panel.
    EXPECT_EQ(faceOf(app.BK09), "#1E9A18");
}

// ---- Colours ---------------------------------------------------------------------------------------

struct ColourCase {
    const char* name;
    void (Orv::*select)();
    const char* keywordFace;
    // Button numbers counted from 1; buttons not listed here must have keywordFace.
    std::vector<int> heads;
    const char* tabs[3];  // ButtonDisease1, ButtonDisease2, ButtonBui
};

void PrintTo(const ColourCase& c, std::ostream* os)
{
    *os << c.name;
}

class KeywordColours : public ::testing::TestWithParam<ColourCase> {};

// Each panel is entered from all three, itself included, so selecting the same tab twice must also
// give the right colours.
TEST_P(KeywordColours, PanelColoursTheGridHeadsAndTabs)
{
    const ColourCase& c = GetParam();
    KeywordApp fixture("ja");
    Orv& app = fixture.startInDesign(0);
    app.ButtonKeyword_clickHandler();
    // Arrive from each other panel, so nothing of the previous one may linger.
    for (auto before : {&Orv::ButtonDisease1_clickHandler, &Orv::ButtonDisease2_clickHandler,
                        &Orv::ButtonBui_clickHandler}) {
        (app.*before)();
        (app.*c.select)();
        for (int i = 1; i <= 24; ++i) {
            // Heads differ by panel, so old ones must be undone: coming from panel 1 to panel 2,
            // BK09 has to lose the head colour and BK10 has to get it.
            const bool head = std::find(c.heads.begin(), c.heads.end(), i) != c.heads.end();
            EXPECT_EQ(faceOf(app.keywordButton(i)), head ? "#1E9A18" : c.keywordFace) << "BK" << i;
        }
        EXPECT_EQ(faceOf(app.ButtonDisease1), c.tabs[0]);
        EXPECT_EQ(faceOf(app.ButtonDisease2), c.tabs[1]);
        EXPECT_EQ(faceOf(app.ButtonBui), c.tabs[2]);
    }
}

INSTANTIATE_TEST_SUITE_P(KeywordPanels, KeywordColours,
                         ::testing::Values(ColourCase{"Panel1",
                                                      &Orv::ButtonDisease1_clickHandler,
                                                      "#124E08",
                                                      {1, 9, 14, 18, 24},
                                                      {"#EBAEFF", "#CECECE", "#CECECE"}},
                                           ColourCase{"Panel2",
                                                      &Orv::ButtonDisease2_clickHandler,
                                                      "#124E08",
                                                      {1, 10, 15, 23},
                                                      {"#CECECE", "#EBAEFF", "#CECECE"}},
                                           ColourCase{"Panel3",
                                                      &Orv::ButtonBui_clickHandler,
                                                      "#252944",
                                                      {},
                                                      {"#CECECE", "#CECECE", "#EBAEFF"}}));

TEST(KeywordPanels, KeywordColorChangeColoursAll24ButtonsOnly)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(0);
    // Kept as an optional and compared as one, so a tab without a colour must stay without one.
    const auto tab = app.ButtonBui.faceColor;
    // Paints heads such as BK01 and BK09 like all the others, so a head colour lasts only if it is
    // set after this call.
    app.KeywordColorChange("#123456");
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(faceOf(app.keywordButton(i)), "#123456");
    }
    EXPECT_EQ(app.ButtonBui.faceColor, tab);
}

// ---- Searching from the keyword screen ---------------------------------------------------------------

TEST(KeywordScreen, OpeningBlanksTheStripAndTheMainSearchBox)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(1);
    // These three values differ from what opening must leave behind, so a handler that skipped one
    // of them would fail.
    app.TextInputMain.text = "eczema";
    app.LabelResults.text = "7";
    app.ImageS2.image = "data/d01a.jpg";
    app.ButtonKeyword_clickHandler();
    EXPECT_EQ(app.TextInputMain.text, "");
    EXPECT_EQ(app.LabelResults.text, "0");
    EXPECT_EQ(app.LabelPage.text, "1");
    // A strip slot without a result shows this background picture, not an empty image name.
    EXPECT_EQ(app.ImageS2.image, "Back1a.jpg");
}

TEST(KeywordScreen, ComposedQueryIsSearchedOnTheMainScreen)
{
    KeywordApp fixture("ja");
    fixture.setList("kvt_rb1_ja.txt", labels({u"湿疹（しっしん）", u"乾癬（かんせん）"}));
    Orv& app = fixture.startInDesign(0);
    app.ButtonKeyword_clickHandler();
    app.BK01_clickHandler();
    // Stops here if the reading in parentheses was not cut off, since the search below depends on
    // the bare word.
    ASSERT_EQ(app.TextInputKeyword.text, QString::fromUtf16(u"湿疹"));
    // One call hands the box text to the main search box, swaps the two screens and runs the
    // search; the single hit then stands in the first slot of the strip.
    app.ButtonSearchKey_clickHandler();
    EXPECT_TRUE(app.GroupMain.visible);
    EXPECT_FALSE(app.GroupKeyword.visible);
    EXPECT_EQ(app.TextInputMain.text, QString::fromUtf16(u"湿疹"));
    EXPECT_EQ(app.PB_RESULT, 1);
    EXPECT_EQ(app.ImageS1.image, "data/d01a.jpg");
}

}  // namespace
