/*
 * Drives a started application through its search box, arrows, keyword screen and thumbnails, and
 * checks what the five-place result strip shows against the search state held in the PB_ fields. A
 * fixture opens the main screen and runs a search by filling the text box and calling the button's
 * handler. A snapshot of the strip is then compared whole, either with literal values or with an
 * earlier snapshot to show that a step changed nothing. Searches on one fixture share the same
 * application, so the order of steps within a test matters.
 */
#include "search_fixture.h"
#include "utf8.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::SearchApp;
using orv::testing::u;

namespace {

// What the strip shows: per place the picture and the name, then the hit count and the page.
struct Strip {
    QStringList pictures;
    QStringList names;
    // Both labels are kept as shown text, not taken from PB_RESULT and PB_PAGE, because the two
    // can differ: after DiseaseClaer the labels can read 0 and 1 while the fields hold 12 and 2.
    QString results;
    QString page;
    bool operator==(const Strip&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Strip; a
// failed comparison then prints readable text.
void PrintTo(const Strip& s, std::ostream* os)
{
    *os << s.pictures.join(',').toStdString() << " | " << s.names.join(',').toStdString() << " | "
        << s.results.toStdString() << " | " << s.page.toStdString();
}

Strip stripOf(const Orv& app)
{
    // Both arrays run in the same order, so one index pairs a thumbnail with its name.
    const orv::Control* pictures[] = {&app.ImageS1, &app.ImageS2, &app.ImageS3, &app.ImageS4, &app.ImageS5};
    const orv::Control* names[] = {&app.Disease1, &app.Disease2, &app.Disease3, &app.Disease4, &app.Disease5};
    Strip strip;
    for (int i = 0; i < 5; ++i) {
        // A picture that was never set becomes a visible marker, which keeps it distinct from one
        // set to an empty string.
        strip.pictures.append(pictures[i]->image.value_or(QStringLiteral("<none>")));
        strip.names.append(names[i]->text);
    }
    strip.results = app.LabelResults.text;
    strip.page = app.LabelPage.text;
    return strip;
}

// Given the main screen of a started application.
struct StripApp : SearchApp {
    explicit StripApp(const QString& language = QStringLiteral("ja")) : SearchApp(language)
    {
        start();
        // The groups are set by hand, so the tests do not depend on which screen is open after
        // start().
        app->GroupMain.visible = true;
        app->GroupWarning.visible = false;
    }
    // Returns the fixture's own application, so the reference holds only while the fixture lives,
    // and a later call changes what an earlier reference sees.
    Orv& searchFromMain(const QString& text)
    {
        app->TextInputMain.text = text;
        app->ButtonSearch_clickHandler();
        return *app;
    }
};

}  // namespace

TEST(ResultStrip, ShowsOnePageWithDisplayNamesAndEmptyPlaces)
{
    StripApp given("en");
    Orv& app = given.searchFromMain("infectious");
    // Three hits fill the first three of five places; the other two get the empty picture and an
    // empty name.
    const Strip expected{{"data/t01a.jpg", "data/h01a.jpg", "data/f01a.jpg", "Back1.jpg", "Back1.jpg"},
                         {"Tinea corporis", "Herpes zoster", "Measles", "", ""},
                         "3",
                         "1"};
    EXPECT_EQ(stripOf(app), expected);
    EXPECT_FALSE(app.GroupNoImage.visible);
}

TEST(ResultStrip, EmptyPlacesShowThePictureOfTheDesign)
{
    for (int design : {0, 1}) {
        StripApp given;
        given.app->PB_GAMEN_MODE = design;
        Orv& app = given.searchFromMain(u("赤い"));
        app.ButtonRight_clickHandler();
        app.ButtonRight_clickHandler();
        const QString empty = design == 0 ? "Back1.jpg" : "Back1a.jpg";
        // With 12 hits at five to a page, two turns lead to page 3, which holds only hits 11 and
        // 12 and leaves three empty places.
        const Strip expected{{"data/h01a.jpg", "data/h01b.jpg", empty, empty, empty},
                             {u("帯状疱疹"), u("帯状疱疹"), "", "", ""},
                             "12",
                             "3"};
        EXPECT_EQ(stripOf(app), expected) << design;
        EXPECT_EQ(app.emptySlotPicture(), empty);
    }
}

TEST(ResultStrip, PagingStopsAtTheFirstAndTheLastPage)
{
    struct Case {
        const char* language;
        const char* query;
        int hits;
        int lastPage;
    };
    // The last page is the hit count divided by five, rounded up: 5 hits make 1 page, 6 make 2, 12
    // make 3.
    const Case cases[] = {
        {"en", "red", 5, 1},
        {"en", "1a", 6, 2},
        {"ja", "かゆい", 8, 2},
        {"ja", "赤い", 12, 3},
    };
    for (const Case& c : cases) {
        StripApp given(QString::fromLatin1(c.language));
        Orv& app = given.searchFromMain(u(c.query));
        SCOPED_TRACE(c.query);
        // A wrong count would make the page checks below meaningless; a failure here ends the
        // whole test, later cases included.
        ASSERT_EQ(app.PB_RESULT, c.hits);

        app.ButtonLeft_clickHandler();  // on page 1: nothing
        EXPECT_EQ(app.PB_PAGE, 1);
        // With a single page this loop and the one going back do not run, which leaves only the
        // checks that both arrows do nothing.
        for (int page = 2; page <= c.lastPage; ++page) {
            app.ButtonRight_clickHandler();
            EXPECT_EQ(app.PB_PAGE, page);
            EXPECT_EQ(app.LabelPage.text, QString::number(page));
        }
        const Strip last = stripOf(app);
        app.ButtonRight_clickHandler();  // on the last page: nothing
        EXPECT_EQ(app.PB_PAGE, c.lastPage);
        EXPECT_EQ(stripOf(app), last);

        for (int page = c.lastPage - 1; page >= 1; --page) {
            app.ButtonLeft_clickHandler();
            EXPECT_EQ(app.PB_PAGE, page);
        }
        EXPECT_EQ(app.LabelPage.text, "1");
        EXPECT_EQ(app.LabelResults.text, QString::number(c.hits));
    }
}

// Nothing of the previous search stays on view, so no dead thumbnail or count is left to tap.
TEST(ResultStrip, SearchWithoutHitsOpensTheNoResultPanelAndBlanksTheStrip)
{
    StripApp given;
    Orv& app = given.searchFromMain(u("かゆい"));
    // Moves to page 2 first, so that the search without hits has a page number to reset.
    app.ButtonRight_clickHandler();
    const Strip before = stripOf(app);

    given.searchFromMain(u("存在しない"));
    EXPECT_TRUE(app.GroupNoImage.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    EXPECT_NE(stripOf(app), before);
    EXPECT_EQ(app.LabelResults.text, u("0"));
    EXPECT_EQ(app.LabelPage.text, u("0"));
    for (const orv::ControlId id : orv::kDiseaseLabelIds) {
        EXPECT_TRUE(app.control(id).text.isEmpty());
    }
    for (const orv::ControlId id : orv::kThumbnailIds) {
        // The comparison also fails for a picture that is unset, so the empty place must really
        // hold the design's picture.
        EXPECT_EQ(app.control(id).image, app.emptySlotPicture());
    }
    const Strip blank = stripOf(app);
    EXPECT_EQ(app.PB_RESULT, 0);
    EXPECT_TRUE(given.images().isEmpty());
    EXPECT_FALSE(app.canTap("ImageS1"));  // the panel lies over the main screen

    app.ButtonNoImage_clickHandler();
    EXPECT_FALSE(app.GroupNoImage.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    // Closing the panel neither brings back the earlier hits nor touches the typed text.
    EXPECT_EQ(stripOf(app), blank);
    EXPECT_EQ(app.TextInputMain.text, u("存在しない"));

    // The slots are empty and the count is 0: thumbnails and arrows do nothing.
    app.ImageS1_clickHandler();
    EXPECT_FALSE(app.PB_TAB[0]);
    app.ButtonLeft_clickHandler();
    app.ButtonRight_clickHandler();
    // The page field is 1 although the page label reads 0.
    EXPECT_EQ(app.PB_PAGE, 1);
    EXPECT_EQ(stripOf(app), blank);
}

TEST(ResultStrip, EmptySearchBoxStoresTheEmptyQueryForTheNextPageTurn)
{
    StripApp given;
    Orv& app = given.searchFromMain(u("かゆい"));  // 8 hits, two pages
    const Strip before = stripOf(app);
    given.searchFromMain("");
    EXPECT_EQ(app.PB_SEARCH, "");
    // The empty box replaces only the stored query; the strip and the count still belong to the
    // previous search.
    EXPECT_EQ(stripOf(app), before);
    EXPECT_EQ(app.PB_RESULT, 8);

    // The old 8 hits still allow a second page, so the arrow works, and the turn searches again
    // with the query now stored, which raises the count to 17.
    app.ButtonRight_clickHandler();  // page 2 of the empty query: every record line
    EXPECT_EQ(app.PB_RESULT, 17);
    EXPECT_EQ(app.LabelResults.text, "17");
    EXPECT_EQ(app.LabelPage.text, "2");
    // Page 2 holds hits 6 to 10 of the 17.
    EXPECT_EQ(given.images(), QStringList({"i01b.jpg", "p01a.jpg", "p01b.jpg", "t01a.jpg", "t01b.jpg"}));
}

TEST(ResultStrip, BoxOfOnlySpacesSearchesEveryRecord)
{
    // The emptiness check looks at the text as typed; the spaces normalize away into an empty query,
    // which every record line holds.
    StripApp given;
    Orv& app = given.searchFromMain("   ");
    EXPECT_EQ(app.PB_SEARCH, "");
    EXPECT_EQ(app.PB_RESULT, 17);
    EXPECT_EQ(app.LabelPage.text, "1");
    EXPECT_FALSE(app.GroupNoImage.visible);
}

TEST(ResultStrip, MainSearchKeepsTheTypedTextAndStoresTheNormalizedQuery)
{
    StripApp given("en");
    Orv& app = given.searchFromMain("  Ringworm ");
    EXPECT_EQ(app.TextInputMain.text, "  Ringworm ");
    // The stored query has lost its outer spaces and its capital, while the box keeps them.
    EXPECT_EQ(app.PB_SEARCH, "ringworm");
    EXPECT_EQ(app.LabelResults.text, "1");
}

TEST(ResultStrip, AccessCodeRunsNoSearchFromTheMainScreen)
{
    StripApp given("en");
    Orv& app = given.searchFromMain("red");
    const Strip before = stripOf(app);
    given.searchFromMain("%%%");
    EXPECT_EQ(app.PB_SEARCH, "%%%");
    // The 5 hits of the previous query remain, which shows that the code was stored without a
    // search.
    EXPECT_EQ(app.PB_RESULT, 5);
    EXPECT_FALSE(app.GroupNoImage.visible);
    EXPECT_EQ(stripOf(app), before);

    // With a space around it, it is an ordinary query.
    given.searchFromMain(" %%%");
    // The stored query is the same as after the bare code, so the choice rests on the text as
    // typed; only the count and the panel tell the two paths apart.
    EXPECT_EQ(app.PB_SEARCH, "%%%");
    EXPECT_EQ(app.PB_RESULT, 0);
    EXPECT_TRUE(app.GroupNoImage.visible);
}

TEST(ResultStrip, KeywordScreenSearchReturnsToTheMainScreen)
{
    StripApp given("en");
    Orv& app = *given.app;
    app.GroupMain.visible = false;
    app.GroupKeyword.visible = true;
    app.TextInputKeyword.text = "benign ";
    app.ButtonSearchKey_clickHandler();
    EXPECT_FALSE(app.GroupKeyword.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    // The main box receives the text as typed, trailing space included, while the stored query is
    // normalized.
    EXPECT_EQ(app.TextInputMain.text, "benign ");
    EXPECT_EQ(app.PB_SEARCH, "benign");
    EXPECT_EQ(app.LabelResults.text, "3");

    // The access code is searched like any other text here.
    app.TextInputKeyword.text = "%%%";
    app.ButtonSearchKey_clickHandler();
    EXPECT_EQ(app.TextInputMain.text, "%%%");
    EXPECT_EQ(app.PB_RESULT, 0);
    EXPECT_TRUE(app.GroupNoImage.visible);
}

TEST(ResultStrip, EmptyKeywordBoxRunsNoSearchAndLeavesTheSlots)
{
    StripApp given("en");
    Orv& app = given.searchFromMain("red");
    app.DiseaseClaer(0);  // as the keyword screen opens
    const Strip blank = stripOf(app);
    app.TextInputKeyword.text = "";
    app.ButtonSearchKey_clickHandler();
    EXPECT_EQ(stripOf(app), blank);
    EXPECT_EQ(app.PB_SEARCH, "");
    EXPECT_EQ(app.PB_IMAGE[0], "d01a.jpg");  // a tap on the blank place still opens it
    // The tap goes by PB_IMAGE, not by the picture on view: the entry from the search for "red" is
    // still there, so the tab opens. After a search without hits the same tap does nothing.
    app.ImageS1_clickHandler();
    EXPECT_TRUE(app.PB_TAB[0]);
}

TEST(ResultStrip, DiseaseClaerBlanksTheStripButNoStateField)
{
    StripApp given;
    given.app->PB_GAMEN_MODE = 1;
    Orv& app = given.searchFromMain(u("赤い"));
    app.ButtonRight_clickHandler();
    app.DiseaseClaer(0);
    // The page label goes to 1 here, unlike a search without hits, which sets it to 0.
    const Strip expected{{"Back1a.jpg", "Back1a.jpg", "Back1a.jpg", "Back1a.jpg", "Back1a.jpg"},
                         {"", "", "", "", ""},
                         "0",
                         "1"};
    EXPECT_EQ(stripOf(app), expected);
    EXPECT_EQ(app.TextInputMain.text, "");
    EXPECT_EQ(app.PB_SEARCH, u("赤い"));
    EXPECT_EQ(app.PB_RESULT, 12);
    EXPECT_EQ(app.PB_PAGE, 2);
    // Still the first image of page 2, that is hit 6 of 12.
    EXPECT_EQ(app.PB_IMAGE[0], "i01b.jpg");
}

// Goes through tap() with control names, where the other tests call the handlers directly, so a
// name tied to the wrong handler would show up here.
TEST(ResultStrip, TapsReachTheirHandlers)
{
    StripApp given("en");
    Orv& app = *given.app;
    app.TextInputMain.text = "1a";
    ASSERT_TRUE(app.canTap("ButtonSearch"));
    app.tap("ButtonSearch");
    EXPECT_EQ(app.LabelResults.text, "6");
    app.tap("ButtonRight");
    EXPECT_EQ(app.LabelPage.text, "2");
    app.tap("ButtonLeft");
    EXPECT_EQ(app.LabelPage.text, "1");
    app.TextInputMain.text = "nothing-like-this";
    app.tap("ButtonSearch");
    ASSERT_TRUE(app.canTap("ButtonNoImage"));
    app.tap("ButtonNoImage");
    EXPECT_FALSE(app.GroupNoImage.visible);
}
