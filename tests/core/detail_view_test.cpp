/*
 * Drives the thumbnail and Clear handlers of the main screen on a fake platform, then compares the
 * public state they leave behind. An ordinary entry is copied from its slot into index 0 of the
 * PB_TAB arrays and into the picture and text area, and that tab then refuses other ordinary
 * entries until Clear. An explanation record takes another path: it opens a page through the
 * platform and leaves the tab alone. Most tests write the slots by hand, so they do not depend on
 * what a search finds; the last one runs the real search.
 */
#include "app/shown_states.h"
#include "screens/web_links.h"
#include "search_fixture.h"
#include "utf8.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::SearchApp;
using orv::testing::u;

namespace {

// Given the main screen with slots as a search fills them: an explanation record in slot 0, ordinary
// entries in slots 1 and 2, slots 3 and 4 empty.
struct ViewerApp : SearchApp {
    explicit ViewerApp(const QString& language = QStringLiteral("ja")) : SearchApp(language)
    {
        // CRLF line ends here, plain LF in the English file; the tests expect bare "\n" from both,
        // so the reader has to normalise them.
        platform.addFile("data/pd01.txt", u("アトピー性皮膚炎\r\n\r\n説明の本文\r\n").toUtf8());
        platform.addFile("data/pd01e.txt", QByteArray("Atopic dermatitis\n\nText\n"));
    }
    // The slots are written after start(), so nothing done at start-up can overwrite them. The
    // returned reference points into the fixture, which must outlive it.
    Orv& startWithSlots()
    {
        start();
        app->GroupMain.visible = true;
        app->GroupWarning.visible = false;
        // One index describes one slot across the four arrays, and handler ImageS2 reads index 1.
        // Slot 0 is an explanation record because of its "exp" image name; its page name is in
        // PB_EXP.
        app->PB_IMAGE = {"exp01.jpg", "d01a.jpg", "d01b.jpg", "", ""};
        app->PB_DISEASE = {"", u("アトピー性皮膚炎"), u("アトピー性皮膚炎"), "", ""};
        app->PB_TEXT = {"exp01.txt", "pd01.txt", "d01b.txt", "", ""};
        app->PB_EXP = {"sk01.htm", "", "", "", ""};
        return *app;
    }
};

// A copy of the tab state by value, so a snapshot taken before an action can be compared with the
// state after it.
struct Tab {
    bool occupied;
    QString disease;
    QString photo;
    QString text;
    bool operator==(const Tab&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a Tab when a
// comparison fails.
void PrintTo(const Tab& t, std::ostream* os)
{
    *os << t.occupied << " " << t.disease.toStdString() << " " << t.photo.toStdString() << " "
        << t.text.toStdString();
}

Tab tabOf(const Orv& app)
{
    return {app.PB_TAB[0], app.PB_TAB_BIG[0], app.PB_TAB_BIG2[0], app.PB_TAB_BIG3[0]};
}

}  // namespace

TEST(DetailView, OrdinaryEntryShowsPhotoAndTextAndOccupiesTheTab)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    app.ImageS2_clickHandler();
    // The view gets the path with "data/" in front, while the tab keeps the bare file name from
    // the slot.
    EXPECT_EQ(app.ImageMain.image, "data/d01a.jpg");
    EXPECT_EQ(app.TextAreaMain.text, u("アトピー性皮膚炎\n\n説明の本文\n"));
    EXPECT_EQ(tabOf(app), (Tab{true, u("アトピー性皮膚炎"), "d01a.jpg", "pd01.txt"}));
    EXPECT_TRUE(given.platform.opened.isEmpty());
    EXPECT_TRUE(app.messages.isEmpty());
}

TEST(DetailView, OccupiedTabIgnoresOrdinaryThumbnailsUntilClear)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    app.ImageS2_clickHandler();
    const Tab shown = tabOf(app);

    // Slots 1 and 2 carry the same disease name, so a wrongly accepted tap would show only in the
    // photo and text names.
    app.ImageS3_clickHandler();  // another entry
    app.ImageS2_clickHandler();  // the one already shown
    EXPECT_EQ(tabOf(app), shown);
    EXPECT_EQ(app.ImageMain.image, "data/d01a.jpg");

    app.ButtonClear_clickHandler();
    app.ImageS3_clickHandler();
    EXPECT_EQ(tabOf(app), (Tab{true, u("アトピー性皮膚炎"), "d01b.jpg", "d01b.txt"}));
    EXPECT_EQ(app.ImageMain.image, "data/d01b.jpg");
    EXPECT_EQ(app.TextAreaMain.text, "");  // no data/d01b.txt: the emptied text area stays empty
}

// The ignored tap says why in the note line, in the content language, and points Clear out; a tap on the
// entry already on view needs no hint; Clear takes the hint away and gives the search's own note back.
TEST(DetailView, AnIgnoredThumbnailTapSaysToTapClear)
{
    for (const char* language : {"ja", "en"}) {
        ViewerApp given(QString::fromLatin1(language));
        Orv& app = given.startWithSlots();
        // PB_SEARCH_NOTE keeps the search's own note apart from the label, which is how Clear can
        // bring it back after the hint has replaced it.
        app.PB_SEARCH_NOTE = QStringLiteral("searched instead");
        app.showSearchNote();
        app.tap(orv::ControlId::ImageS2);
        app.tap(orv::ControlId::ImageS2);  // the one on view
        EXPECT_EQ(app.LabelSearchNote.text, "searched instead") << language;
        EXPECT_FALSE(app.clearPointedOut) << language;

        app.tap(orv::ControlId::ImageS3);
        EXPECT_EQ(app.ImageMain.image, "data/d01a.jpg") << "the view keeps its entry";
        EXPECT_TRUE(app.LabelSearchNote.visible) << language;
        // The std::string makes this a comparison of characters; two const char pointers would
        // compare addresses.
        EXPECT_EQ(app.LabelSearchNote.text, language == std::string("ja")
                                                ? u("別の写真を見るには「クリア」を押してください")
                                                : QStringLiteral("Tap Clear to view another photo"));
        EXPECT_TRUE(app.clearPointedOut) << language;
        EXPECT_TRUE(orv::shownState(app, orv::ControlId::ButtonClear).pointedOut) << language;
        EXPECT_FALSE(orv::shownState(app, orv::ControlId::ButtonSearch).pointedOut) << language;

        app.tap(orv::ControlId::ButtonClear);
        EXPECT_FALSE(app.clearPointedOut) << language;
        EXPECT_EQ(app.LabelSearchNote.text, "searched instead") << language;
        app.tap(orv::ControlId::ImageS3);
        EXPECT_EQ(app.ImageMain.image, "data/d01b.jpg") << language;
    }
}

TEST(DetailView, MissingExplanationTextLeavesTheTextAreaAsItWas)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    // Slot 2 names d01b.txt, which the fixture never adds. The old text surviving shows that a
    // failed read writes nothing, yet the tab is still taken and no message appears.
    app.TextAreaMain.text = "previous";
    app.ImageS3_clickHandler();
    EXPECT_EQ(app.TextAreaMain.text, "previous");
    EXPECT_TRUE(app.PB_TAB[0]);
    EXPECT_TRUE(app.messages.isEmpty());
}

TEST(DetailView, EnglishEntryReadsTheEnglishText)
{
    ViewerApp given("en");
    Orv& app = given.startWithSlots();
    // The text file is chosen by the name in the slot, so the English name has to be put there by
    // hand.
    app.PB_TEXT[1] = "pd01e.txt";
    app.ImageS2_clickHandler();
    EXPECT_EQ(app.TextAreaMain.text, "Atopic dermatitis\n\nText\n");
}

TEST(DetailView, EmptySlotDoesNothing)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    const auto picture = app.ImageMain.image;
    app.ImageS4_clickHandler();
    app.ImageS5_clickHandler();
    EXPECT_EQ(tabOf(app), (Tab{false, "", "", ""}));
    EXPECT_EQ(app.ImageMain.image, picture);
    EXPECT_TRUE(given.platform.opened.isEmpty());
}

// The page is opened from the data folder if it is there, otherwise from the remote site. Both
// cases run with a free and an occupied tab, because an occupied tab must not block an explanation
// record.
TEST(DetailView, ExplanationRecordOpensItsPageInANewWindowAndLeavesTheTab)
{
    struct Case {
        const char* name;
        bool localPage;
        bool occupied;
        const char* url;
    };
    const Case cases[] = {
        {"local, tab free", true, false, "file:///install/data/sk01.htm"},
        {"local, tab occupied", true, true, "file:///install/data/sk01.htm"},
        {"remote, tab free", false, false, "https://atlas.example.org/hp/sk01.htm"},
        {"remote, tab occupied", false, true, "https://atlas.example.org/hp/sk01.htm"},
    };
    for (const Case& c : cases) {
        ViewerApp given;
        if (c.localPage) {
            given.platform.addFile("data/sk01.htm", "<html></html>");
        }
        Orv& app = given.startWithSlots();
        if (c.occupied) {
            app.ImageS2_clickHandler();
        }
        // Taken after the optional first tap, so the comparison covers the occupied state as well
        // as the free one.
        const Tab before = tabOf(app);
        const auto picture = app.ImageMain.image;
        const QString text = app.TextAreaMain.text;

        app.ImageS1_clickHandler();
        SCOPED_TRACE(c.name);
        // ASSERT rather than EXPECT, because the next lines index opened[0].
        ASSERT_EQ(given.platform.opened.size(), 1);
        EXPECT_EQ(given.platform.opened[0].url, c.url);
        EXPECT_TRUE(given.platform.opened[0].newWindow);
        EXPECT_EQ(tabOf(app), before);
        EXPECT_EQ(app.ImageMain.image, picture);
        EXPECT_EQ(app.TextAreaMain.text, text);
    }
}

TEST(DetailView, RemotePageIsBuiltFromTheMakersSite)
{
    // Pins the constant itself first; the URL check below is built from it and would follow any
    // change unnoticed.
    EXPECT_EQ(QString::fromLatin1(orv::kMakerSiteAddress), "https://atlas.example.org");
    ViewerApp given("en");
    Orv& app = given.startWithSlots();
    app.PB_EXP[0] = "sk01e.htm";
    app.ImageS1_clickHandler();
    ASSERT_EQ(given.platform.opened.size(), 1);
    EXPECT_EQ(given.platform.opened[0].url, QString::fromLatin1(orv::kMakerSiteAddress) + "/hp/sk01e.htm");
}

TEST(DetailView, PageThatCannotBeOpenedIsIgnored)
{
    ViewerApp given;
    // With the browser failing, the tap must leave no trace: nothing recorded as opened, no
    // message, and the tab still free.
    given.platform.browserWorks = false;
    Orv& app = given.startWithSlots();
    app.ImageS1_clickHandler();
    EXPECT_TRUE(given.platform.opened.isEmpty());
    EXPECT_EQ(tabOf(app), (Tab{false, "", "", ""}));
    EXPECT_TRUE(app.messages.isEmpty());
}

TEST(DetailView, ExplanationRecordWithoutAPageOpensNothing)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    // Without a page name the record is still not treated as an ordinary entry, so the tab stays
    // free.
    app.PB_EXP[0] = "";
    app.ImageS1_clickHandler();
    EXPECT_TRUE(given.platform.opened.isEmpty());
    EXPECT_FALSE(app.PB_TAB[0]);
}

TEST(DetailView, OnlyAnImageNameStartingWithLowerCaseExpIsAnExplanationRecord)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    // The prefix test is case-sensitive. PB_EXP[0] still holds a page name, so it is the image
    // name alone that sends this slot down the ordinary path and into the tab.
    app.PB_IMAGE[0] = "Exp01.jpg";
    app.ImageS1_clickHandler();
    EXPECT_TRUE(given.platform.opened.isEmpty());
    EXPECT_EQ(app.PB_TAB_BIG2[0], "Exp01.jpg");
}

// Clear resets the flag, the disease and the photo name but not PB_TAB_BIG3, which keeps
// "pd01.txt" until the next accepted tap overwrites it. The query, the results label and the slots
// stay, so the same thumbnails can be tapped again.
TEST(DetailView, ClearEmptiesTheViewAndFreesTheTabButKeepsTheTextName)
{
    for (int design : {0, 1}) {
        ViewerApp given;
        Orv& app = given.startWithSlots();
        app.PB_GAMEN_MODE = design;
        app.ImageS2_clickHandler();
        app.TextInputMain.text = "query";
        const QString results = app.LabelResults.text;

        app.ButtonClear_clickHandler();
        // The empty picture depends on the design: mode 0 gives Back2.jpg, mode 1 gives
        // Back2a.jpg.
        EXPECT_EQ(app.ImageMain.image, design == 0 ? "Back2.jpg" : "Back2a.jpg");
        EXPECT_EQ(app.TextAreaMain.text, "");
        EXPECT_EQ(tabOf(app), (Tab{false, "", "", "pd01.txt"}));
        EXPECT_EQ(app.TextInputMain.text, "query");
        EXPECT_EQ(app.LabelResults.text, results);
        EXPECT_EQ(app.PB_IMAGE[1], "d01a.jpg");
    }
}

TEST(DetailView, ClearWithNothingShownStillSetsTheEmptyPicture)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    // The view is filled without occupying the tab, to show that Clear does not check the flag
    // first.
    app.ImageMain.image = "data/x.jpg";
    app.TextAreaMain.text = "x";
    app.ButtonClear_clickHandler();
    EXPECT_EQ(app.ImageMain.image, "Back2.jpg");
    EXPECT_EQ(app.TextAreaMain.text, "");
    EXPECT_FALSE(app.PB_TAB[0]);
}

TEST(DetailView, NewSearchDoesNotFreeTheTab)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    app.ImageS2_clickHandler();
    const Tab shown = tabOf(app);
    app.TextInputMain.text = u("赤い");
    // Searching and paging may change the slots, but the tab holds its own copies, so the entry on
    // view is unaffected.
    app.ButtonSearch_clickHandler();
    app.ButtonRight_clickHandler();
    EXPECT_EQ(tabOf(app), shown);
    EXPECT_EQ(app.ImageMain.image, "data/d01a.jpg");
}

TEST(DetailView, TapsOnThePicturesDoNothing)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    app.ImageS2_clickHandler();
    const Tab shown = tabOf(app);
    app.tap("ImageMain");
    app.tap("ImageBig");
    EXPECT_EQ(tabOf(app), shown);
    EXPECT_EQ(app.ImageMain.image, "data/d01a.jpg");
    EXPECT_TRUE(given.platform.opened.isEmpty());
}

TEST(DetailView, TextBigSetFillsTheLargeViewText)
{
    ViewerApp given;
    Orv& app = given.startWithSlots();
    // Takes a full relative path, unlike the bare names in the slots, and must leave the main text
    // area untouched.
    app.TextBigSet("data/pd01.txt");
    EXPECT_EQ(app.TextAreaBig.text, u("アトピー性皮膚炎\n\n説明の本文\n"));
    EXPECT_EQ(app.TextAreaMain.text, "");
}

TEST(DetailView, ThumbnailTapsFromTheSearch)
{
    // End to end: the fixture's search fills the slots the taps open.
    SearchApp given("en");
    Orv& app = given.start();
    app.TextInputMain.text = "skin";
    app.ButtonSearch_clickHandler();
    // Confirms that the search put an explanation record in slot 0; without it the tap below would
    // test something else.
    ASSERT_EQ(app.PB_IMAGE[0], "exp01.jpg");
    app.tap("ImageS1");
    ASSERT_EQ(given.platform.opened.size(), 1);
    EXPECT_EQ(given.platform.opened[0].url, "https://atlas.example.org/hp/sk01e.htm");
}
