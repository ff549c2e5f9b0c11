/*
 * Drives the whole application through its click handlers to pin down what a language switch
 * resets and what it keeps, and how a typed code opens the diagnostic mode. SwitchApp brings a
 * fresh application to a state with search results and an open entry, so that a later "emptied"
 * check has something to empty. The tests then press a radio button or Search and read the public
 * controls and PB_ fields. Handler calls run one after another on the same object, so their order
 * is part of each scenario. Every loop case builds its own application and inherits nothing from
 * the case before.
 */
#include "search_fixture.h"

#include <gtest/gtest.h>

using orv::Control;
using orv::ControlId;
using orv::Orv;
using orv::testing::SearchApp;

namespace {

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Started on a system language and on the main screen, after a search that filled the strip and an
// entry shown in the detail view.
struct SwitchApp : SearchApp {
    // The query has to be in the box before the Search handler runs, and the click on the first
    // picture comes after it because the entry it opens comes from that search.
    explicit SwitchApp(const char* systemLanguage, const char* query)
        : SearchApp(QString::fromLatin1(systemLanguage))
    {
        start();
        app->ButtonWarningAgree_clickHandler();
        app->ButtonDesign1_clickHandler();
        app->TextInputMain.text = u(query);
        app->ButtonSearch_clickHandler();
        app->ImageS1_clickHandler();
    }
};

// What a switch must leave alone on every control: place, size and font.
struct Look {
    // The defaulted comparison uses exact equality on the doubles, so even a tiny shift of a
    // control counts as a change.
    double x, y, width, height;
    std::optional<int> fontSize;
    QString fontFamily;
    bool operator==(const Look&) const = default;
};

// Copies the values out of the controls, so a snapshot taken before a switch is unaffected by it.
// Names serve as keys, which lets the later comparison report the control that moved.
QHash<QString, Look> looks(const Orv& app)
{
    QHash<QString, Look> all;
    for (const Control* c : app.controls()) {
        all.insert(orv::nameOf(c->id), {c->x, c->y, c->width, c->height, c->fontSize, c->fontFamily});
    }
    return all;
}

}  // namespace

TEST(LanguageSwitch, EmptiesStripViewAndBoxAndKeepsEverythingOfTheSystemLanguage)
{
    struct Case {
        const char* systemLanguage;
        const char* query;
        bool toEnglish;
        const char* searchCaption;
        const char* clearCaption;
        const char* firstKeyword;
        const char* help;
    };
    // Two of the four cases pick the language that is already in use. They expect the same
    // emptying as a real change, so the handler must not return early when the language stays the
    // same.
    const Case cases[] = {
        {"ja", "乾癬", true, "Search", "Clear", "kvt_rb1_en.txt", "ヘルプ\n"},
        {"ja", "乾癬", false, "検索", "クリア", "kvt_rb1_ja.txt", "ヘルプ\n"},
        {"en", "atopic", false, "検索", "クリア", "kvt_rb1_ja.txt", "Help\n"},
        {"en", "atopic", true, "Search", "Clear", "kvt_rb1_en.txt", "Help\n"},
    };
    for (const Case& c : cases) {
        SwitchApp given(c.systemLanguage, c.query);
        Orv& app = *given.app;
        // Without an open entry and a non-zero count beforehand, the checks for an emptied view
        // and a count of 0 would pass even if the switch did nothing.
        ASSERT_TRUE(app.PB_TAB[0]);
        ASSERT_NE(app.LabelResults.text, "0");
        // Set before the snapshot, so 31 becomes the expected value: a switch that reloaded the
        // help font from a table would fail the comparison below.
        app.TextAreaHelp.fontSize = 31;  // as the help zoom may leave it
        const auto before = looks(app);
        const int systemLanguage = app.PB_LANGUAGE_OS;
        const QString code = app.PB_LANGUAGE_CODE;
        const QString query = app.PB_SEARCH;
        const auto photos = app.PB_IMAGE;

        if (c.toEnglish) {
            app.RadioButton2_clickHandler();
        } else {
            app.RadioButton1_clickHandler();
        }
        SCOPED_TRACE(std::string(c.systemLanguage) + (c.toEnglish ? " to English" : " to Japanese"));

        EXPECT_EQ(app.PB_LANGUAGE, c.toEnglish ? 1 : 0);
        EXPECT_EQ(app.RadioButton2.selected, c.toEnglish);
        EXPECT_EQ(app.RadioButton1.selected, !c.toEnglish);
        EXPECT_EQ(app.ButtonSearch.text, u(c.searchCaption));
        EXPECT_EQ(app.ButtonClearKey.text, u(c.clearCaption));
        EXPECT_EQ(app.BK01.text, u(c.firstKeyword));
        // strip, box and view emptied
        for (const Control* name : {&app.Disease1, &app.Disease2, &app.Disease5}) {
            EXPECT_EQ(name->text, "");
        }
        EXPECT_EQ(app.ImageS1.image, "Back1.jpg");
        EXPECT_EQ(app.ImageS5.image, "Back1.jpg");
        EXPECT_EQ(app.LabelResults.text, "0");
        EXPECT_EQ(app.LabelPage.text, "1");
        EXPECT_EQ(app.TextInputMain.text, "");
        EXPECT_EQ(app.ImageMain.image, "Back2.jpg");
        EXPECT_EQ(app.TextAreaMain.text, "");
        EXPECT_FALSE(app.PB_TAB[0]);
        // The result count and page go back to 0 and 1, in step with the two labels above; the
        // page numbering starts at 1, not 0.
        EXPECT_EQ(app.PB_RESULT, 0);
        EXPECT_EQ(app.PB_PAGE, 1);
        // kept
        EXPECT_EQ(app.PB_LANGUAGE_OS, systemLanguage);
        EXPECT_EQ(app.PB_LANGUAGE_CODE, code);
        EXPECT_EQ(app.TextAreaHelp.text, u(c.help));
        // The stored query and photo names outlive the emptied box and strip. The photo names are
        // what a click on a blank place still uses.
        EXPECT_EQ(app.PB_SEARCH, query);
        EXPECT_EQ(app.PB_IMAGE, photos);
        // The Clear inside the switch puts the text area of class 0 back in its own place.
        EXPECT_EQ((Look{app.TextAreaMain.x, app.TextAreaMain.y, app.TextAreaMain.width,
                        app.TextAreaMain.height, app.TextAreaMain.fontSize, app.TextAreaMain.fontFamily}),
                  (Look{765, 494, 485, 227, 17, before.value(QStringLiteral("TextAreaMain")).fontFamily}));
        const auto after = looks(app);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // The main text area is checked above against fixed numbers instead, because the Clear
            // inside the switch is allowed to move it away from its place in the snapshot.
            if (it.key() != QStringLiteral("TextAreaMain")) {
                EXPECT_TRUE(after.value(it.key()) == it.value()) << it.key().toStdString();
            }
        }
        EXPECT_TRUE(app.messages.isEmpty());
    }
}

TEST(LanguageSwitch, BlankPlaceStillOpensTheEntryThatWasThere)
{
    SwitchApp given("ja", "乾癬");
    Orv& app = *given.app;
    // Index 1 belongs to the second strip place, the one ImageS2 opens below; the list counts from
    // 0. The name is taken before the switch to prove that the same photo appears afterwards.
    const QString photo = app.PB_IMAGE[1];
    ASSERT_FALSE(photo.isEmpty());
    app.RadioButton2_clickHandler();
    EXPECT_EQ(app.Disease2.text, "");
    app.ImageS2_clickHandler();
    EXPECT_EQ(app.ImageMain.image, "data/" + photo);
    EXPECT_TRUE(app.PB_TAB[0]);
    // the arrows do nothing: the count is 0
    app.ButtonRight_clickHandler();
    // With a count of 0 there is no next page, so the label must stay at 0 after the click.
    EXPECT_EQ(app.LabelResults.text, "0");
}

TEST(LanguageSwitch, LaterSearchesReadTheRecordFileOfTheNewLanguage)
{
    SwitchApp given("ja", "乾癬");
    Orv& app = *given.app;
    app.RadioButton2_clickHandler();
    app.TextInputMain.text = "atopic";
    app.ButtonSearch_clickHandler();
    EXPECT_EQ(app.Disease1.text, "Atopic dermatitis");
    // The search reads English records while the language code still names the system language:
    // content language and system language are separate states.
    EXPECT_EQ(app.PB_LANGUAGE_CODE, "ja");
}

TEST(DiagnosticMode, OnlyTheExactCodeInTheMainBoxOpensIt)
{
    struct Case {
        const char* typed;
        bool opens;
    };
    // The code is matched without trimming or width folding. One added space, a trailing newline,
    // a sign too many or too few, or full-width signs make it an ordinary query.
    const Case cases[] = {
        {"%%%", true}, {" %%%", false},   {"%%% ", false},  {"%%%%", false},
        {"%%", false}, {"％％％", false}, {"%%%\n", false},
    };
    for (const Case& c : cases) {
        SwitchApp given("ja", "乾癬");
        Orv& app = *given.app;
        // Read before the search so that the cases that stay closed can be compared with the
        // untouched caption.
        const QString keywordCaption = app.ButtonKeyword.text;
        app.TextInputMain.text = u(c.typed);
        app.ButtonSearch_clickHandler();
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(app.RadioButton1.visible, c.opens);
        EXPECT_EQ(app.RadioButton2.visible, c.opens);
        EXPECT_EQ(app.ButtonKeyword.text, c.opens ? QStringLiteral("1280") : keywordCaption);
        // Comparing the condition with c.opens checks both directions: the duration is 2600 when
        // the mode opens and something else when it does not.
        EXPECT_EQ(given.platform.fades.value("fadeOutCopyright")->duration() == 2600, c.opens);
        // anything else is an ordinary query, which finds nothing here
        EXPECT_EQ(app.GroupNoImage.visible, !c.opens);
        EXPECT_EQ(app.TextInputMain.text, u(c.typed));
    }
}

TEST(DiagnosticMode, CodeFromTheKeywordScreenIsSearchedLikeAnyText)
{
    SwitchApp given("ja", "乾癬");
    Orv& app = *given.app;
    app.ButtonKeyword_clickHandler();
    app.TextInputKeyword.text = "%%%";
    // The keyword screen's own Search handler does not look for the code, so the text runs as a
    // query, finds nothing and brings up the no-image panel.
    app.ButtonSearchKey_clickHandler();
    EXPECT_FALSE(app.RadioButton1.visible);
    EXPECT_TRUE(app.GroupNoImage.visible);
    EXPECT_EQ(app.ButtonKeyword.text, u("キーワード"));

    // It now stands in the main box, where Search opens the mode.
    app.ButtonNoImage_clickHandler();
    EXPECT_EQ(app.TextInputMain.text, "%%%");
    app.ButtonSearch_clickHandler();
    EXPECT_TRUE(app.RadioButton1.visible);
}

TEST(DiagnosticMode, ShowsTheScreenOnFourButtonsThatKeepTheirFunctions)
{
    struct Case {
        orv::ScreenMetrics screen;
        const char* width;
        const char* height;
        const char* dpi;
        const char* ratio;
    };
    // The ratio is width times 100 over height, rounded to the nearest whole number: 1920 x 1080
    // gives 177.8 and shows 178, 1024 x 600 gives 170.7 and shows 171.
    const Case cases[] = {
        {{1280, 800, 160}, "1280", "800", "160", "160"},
        {{1920, 1080, 480}, "1920", "1080", "480", "178"},
        {{1024, 600, 170}, "1024", "600", "170", "171"},
    };
    for (const Case& c : cases) {
        SearchApp given;
        // Replaced before start() so that start-up and the later captions work from the same
        // screen.
        given.platform.metrics = c.screen;
        Orv& app = given.start();
        app.ButtonWarningAgree_clickHandler();
        app.ButtonDesign1_clickHandler();
        app.TextInputMain.text = "%%%";
        app.ButtonSearch_clickHandler();
        SCOPED_TRACE(c.width);
        EXPECT_EQ(app.ButtonKeyword.text, c.width);
        EXPECT_EQ(app.ButtonClear.text, c.height);
        EXPECT_EQ(app.ButtonGoogle.text, c.dpi);
        EXPECT_EQ(app.ButtonCopyright.text, c.ratio);
        // The language buttons count as visible in this mode but are drawn almost transparent.
        EXPECT_EQ(app.RadioButton1.opacity, 0.03);
        EXPECT_EQ(app.fadeOutCopyright->duration(), 2600);
        EXPECT_EQ(app.PB_SEARCH, "%%%");

        app.ButtonKeyword_clickHandler();
        EXPECT_TRUE(app.GroupKeyword.visible);
        app.ButtonSearchKey_clickHandler();
        app.ButtonCopyright_clickHandler();
        EXPECT_TRUE(app.GroupCopyright.visible);
    }
}

TEST(DiagnosticMode, SwitchGivesTheWordsBackToKeywordAndClearOnly)
{
    // Both directions run, so switching to Japanese on a Japanese system must also restore the
    // words.
    for (bool toEnglish : {true, false}) {
        SwitchApp given("ja", "乾癬");
        Orv& app = *given.app;
        app.TextInputMain.text = "%%%";
        app.ButtonSearch_clickHandler();
        if (toEnglish) {
            app.RadioButton2_clickHandler();
        } else {
            app.RadioButton1_clickHandler();
        }
        SCOPED_TRACE(toEnglish);
        EXPECT_EQ(app.ButtonKeyword.text, toEnglish ? u("Keyword") : u("キーワード"));
        EXPECT_EQ(app.ButtonClear.text, toEnglish ? u("Clear") : u("クリア"));
        // Density and ratio stay on these two buttons. Both read 160 here: the density is 160 and
        // 1280 x 800 gives 128000 / 800 = 160.
        EXPECT_EQ(app.ButtonGoogle.text, "160");
        EXPECT_EQ(app.ButtonCopyright.text, "160");
        EXPECT_EQ(app.TextInputMain.text, "");
        EXPECT_EQ(app.fadeOutCopyright->duration(), 2600);
    }
}
