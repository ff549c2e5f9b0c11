/*
 * Drives a started Orv with pinch reports, taps and clicks, then checks which view is open, which
 * picture and text it shows, and where and how large the text areas are. ViewsApp starts the
 * application on a test platform; many tests then overwrite public fields such as PB_BIG_MODE or
 * PB_HARD_TYPE to reach a state directly. Reports go either straight to a control's handler or
 * through pinch(), which routes by control. The fields and the viewer tab have to be set before
 * the pinch that reads them, and table tests build a fresh application per row so that no state
 * carries over. The last two tests start on given screen metrics instead, because there the
 * placement made by start-up is what counts.
 */
#include "app/orv.h"
#include "layout/fixed_layouts.h"
#include "started_app.h"
#include "viewer/pinch_zoom.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::PinchDirection;
using orv::PinchPhase;
using orv::PinchReport;
using orv::TextBox;

namespace {

// Both factors lie on the same side of 1, so these two leave no doubt about the direction. Mixed
// and borderline factors have tests of their own.
constexpr PinchReport kOut{PinchPhase::Update, 1.2, 1.2};
constexpr PinchReport kIn{PinchPhase::Update, 0.8, 0.8};

// Which of the three views are shown.
struct Views {
    bool main;
    bool big;
    bool exBig;
    // EXPECT_EQ on whole Views values needs this; a mismatch in one flag fails the comparison, so
    // a view left open behind another is noticed.
    bool operator==(const Views&) const = default;
};

// GoogleTest picks this up through the argument's namespace and prints the three flags by name
// instead of the raw bytes of the struct.
void PrintTo(const Views& v, std::ostream* os)
{
    *os << "main " << v.main << " big " << v.big << " exBig " << v.exBig;
}

// In big mode 0 one view replaces another, so exactly one flag is set. Big mode 1 lays the
// full-screen view over the main screen, which stays visible beneath; hence the fourth constant
// with two flags set.
constexpr Views kMainScreen{true, false, false};
constexpr Views kLargeView{false, true, false};
constexpr Views kFullScreen{false, false, true};
constexpr Views kFullScreenOverMain{true, false, true};

// Started on the minimal content and past the consent screen; the entry d01a.jpg (with the text
// pd01.txt) can be put into the viewer tab, and d01a has a high-resolution variant.
struct ViewsApp : orv::testing::StartedApp {
    // The consent panel is hidden by its flag and the three view flags are set by show(), so each
    // test begins on the main screen without going through the consent buttons. The variant's file
    // holds just a few bytes because the tests compare picture paths, not picture contents.
    explicit ViewsApp(const QString& language = QStringLiteral("ja")) : StartedApp(language)
    {
        platform.addFile("data/pd01.txt", QByteArray("Atopic dermatitis\n\nText\n"));
        platform.addFile("data/d01abbb.jpg", QByteArray("\xFF\xD8\xFF"));
        start();
        app->GroupWarning.visible = false;
        show(kMainScreen);
    }
    // Writes the visibility flags directly and runs no handler. A test can thus begin in the large
    // or full-screen view without the pinches that lead there, but pictures, texts and the viewer
    // tab keep whatever they held before.
    void show(const Views& v)
    {
        app->GroupMain.visible = v.main;
        app->GroupBig.visible = v.big;
        app->GroupExBig.visible = v.exBig;
    }
    // Reads the flags back in the member order of Views: main, big, exBig. Since all three are
    // bool, a swapped order would still compile.
    [[nodiscard]] Views views() const
    {
        return {app->GroupMain.visible, app->GroupBig.visible, app->GroupExBig.visible};
    }
    // Fills the first slot of the viewer tab by hand: the occupied flag, the photo name and the
    // text name. No control is updated here; the picture and text reach the large view when a
    // pinch-out on the main picture opens it. Both names are given without the data/ folder, which
    // shows up in the resulting picture path.
    void occupyTab(const QString& photo = "d01a.jpg", const QString& text = "pd01.txt")
    {
        app->PB_TAB[0] = true;
        app->PB_TAB_BIG2[0] = photo;
        app->PB_TAB_BIG3[0] = text;
    }
};

}  // namespace

// The phase is decided first: Begin and End give no direction however large the factors. For an
// Update, one factor above 1 is enough for Out, and everything else is In. So 1.5 by 0.5 is Out
// although the other axis shrinks, while 1.0 by 1.0 is In, there being no neutral result.
TEST(PinchReport, OnlyUpdatesActAndEitherFactorAboveOneIsAPinchOut)
{
    struct Case {
        PinchReport report;
        std::optional<PinchDirection> expected;
    };
    const Case cases[] = {
        {{PinchPhase::Update, 1.01, 1.0}, PinchDirection::Out},
        {{PinchPhase::Update, 1.0, 1.01}, PinchDirection::Out},
        {{PinchPhase::Update, 1.5, 0.5}, PinchDirection::Out},
        {{PinchPhase::Update, 1.0, 1.0}, PinchDirection::In},
        {{PinchPhase::Update, 0.99, 1.0}, PinchDirection::In},
        {{PinchPhase::Update, 0.0, 0.0}, PinchDirection::In},
        {{PinchPhase::Begin, 2.0, 2.0}, std::nullopt},
        {{PinchPhase::End, 2.0, 2.0}, std::nullopt},
        {{PinchPhase::Begin, 0.5, 0.5}, std::nullopt},
        {{PinchPhase::End, 0.5, 0.5}, std::nullopt},
    };
    for (const Case& c : cases) {
        // The phase is cast to int so that the failure message can stream it as a number.
        EXPECT_EQ(orv::pinchDirection(c.report), c.expected)
            << int(c.report.phase) << " " << c.report.scaleX << " " << c.report.scaleY;
    }
}

// The variant's name is the part before the first dot with bbb.jpg appended, so pm01.jpg becomes
// pm01bbb.jpg. Without a dot the whole name is kept, and an empty name still gives bbb.jpg: the
// function builds a name and does not tell whether such a file exists.
TEST(HighResolutionVariant, NameUpToTheFirstDotAndBbb)
{
    const std::pair<const char*, const char*> cases[] = {
        {"pm01.jpg", "pm01bbb.jpg"}, {"d01a.jpg", "d01abbb.jpg"},
        {"a.b.jpg", "abbb.jpg"},  // an identifier with a dot loses everything after it
        {"noext", "noextbbb.jpg"},   {"", "bbb.jpg"},
    };
    for (const auto& [photo, variant] : cases) {
        EXPECT_EQ(orv::fu_bbb_set(QString::fromLatin1(photo)), QString::fromLatin1(variant)) << photo;
    }
}

// Every row of the stage table in both big modes, with the picture the opened view shows.
TEST(EnlargedViews, StageTable)
{
    // Names the control that receives the report. It is kept apart from the shown views because
    // the handlers are called directly and do not depend on this choice matching what is visible.
    enum class On { Main, Big, ExBig };
    // One row is a start state, one report and the expected result. bigMode and exBigAllowed go
    // into PB_BIG_MODE and PB_EX_BIG; variantPresent decides whether the high-resolution file
    // stays on the platform.
    struct Row {
        int bigMode;
        Views shown;
        On control;
        PinchReport report;
        bool tabOccupied;
        bool exBigAllowed;
        bool variantPresent;
        Views next;
        const char* exBigPicture;  // what the full-screen picture shows afterwards; nullptr: not checked
    };
    // The mode decides the picture as well as the view. In big mode 1 the main picture opens the
    // full-screen view with data/d01a.jpg even where the variant exists; the variant
    // data/d01abbb.jpg is taken when the step comes from the large view.
    const Row rows[] = {
        // main screen, pinch-out: the large view in big mode 0, the full-screen view over it in big mode 1
        {0, kMainScreen, On::Main, kOut, true, true, true, kLargeView, nullptr},
        {1, kMainScreen, On::Main, kOut, true, true, true, kFullScreenOverMain, "data/d01a.jpg"},
        {1, kMainScreen, On::Main, kOut, true, true, false, kFullScreenOverMain, "data/d01a.jpg"},
        // ... only while an entry is shown; a pinch-in on the main picture does nothing
        {0, kMainScreen, On::Main, kOut, false, true, true, kMainScreen, nullptr},
        {1, kMainScreen, On::Main, kOut, false, true, true, kMainScreen, nullptr},
        {0, kMainScreen, On::Main, kIn, true, true, true, kMainScreen, nullptr},
        {1, kMainScreen, On::Main, kIn, true, true, true, kMainScreen, nullptr},
        // large view, pinch-out: the full-screen view, with the variant where one exists
        {0, kLargeView, On::Big, kOut, true, true, true, kFullScreen, "data/d01abbb.jpg"},
        {0, kLargeView, On::Big, kOut, true, true, false, kFullScreen, "data/d01a.jpg"},
        {1, kLargeView, On::Big, kOut, true, true, true, kFullScreen, "data/d01abbb.jpg"},
        // ... only while the tab is occupied and the step is allowed
        {0, kLargeView, On::Big, kOut, false, true, true, kLargeView, nullptr},
        {0, kLargeView, On::Big, kOut, true, false, true, kLargeView, nullptr},
        {1, kLargeView, On::Big, kOut, true, false, true, kLargeView, nullptr},
        // large view, pinch-in: straight back to the main screen, whatever the tab
        {0, kLargeView, On::Big, kIn, true, true, true, kMainScreen, nullptr},
        {0, kLargeView, On::Big, kIn, false, true, true, kMainScreen, nullptr},
        {1, kLargeView, On::Big, kIn, true, true, true, kMainScreen, nullptr},
        // full-screen view, pinch-in: the large view in big mode 0, the main screen beneath in big mode 1
        {0, kFullScreen, On::ExBig, kIn, true, true, true, kLargeView, nullptr},
        {0, kFullScreen, On::ExBig, kIn, false, true, true, kLargeView, nullptr},
        {1, kFullScreenOverMain, On::ExBig, kIn, true, true, true, kMainScreen, nullptr},
        // full-screen view, pinch-out: nothing
        {0, kFullScreen, On::ExBig, kOut, true, true, true, kFullScreen, nullptr},
        {1, kFullScreenOverMain, On::ExBig, kOut, true, true, true, kFullScreenOverMain, nullptr},
    };
    // The rows are walked by index because the index is what names a failing row; counting starts
    // at 0.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        // A new application for each row: view flags, pictures and tab would otherwise carry over
        // from the row before.
        ViewsApp given;
        Orv& app = *given.app;
        // ViewsApp has put the variant on the platform, so it is taken away again here, after
        // start-up but before the pinch. The rows without it expect the fallback to the plain
        // picture, which requires the file to be looked for when the view opens.
        if (!row.variantPresent) {
            given.platform.files.remove("data/d01abbb.jpg");
        }
        app.PB_BIG_MODE = row.bigMode;
        app.PB_EX_BIG = row.exBigAllowed;
        if (row.tabOccupied) {
            given.occupyTab();
        }
        given.show(row.shown);
        // Taken after the setup and before the report, so that the later comparisons see just what
        // the handler changed.
        const auto exBigBefore = app.ImageExBig.image;
        const auto tabBefore = app.PB_TAB;

        // The handlers are called without pinch() or canTap() in between. The table therefore
        // covers the decisions of the handlers alone, not the routing.
        switch (row.control) {
        case On::Main: app.ImageMain_pinchHandler(row.report); break;
        case On::Big: app.ImageBig_pinchHandler(row.report); break;
        case On::ExBig: app.ImageExBig_pinchHandler(row.report); break;
        }
        EXPECT_EQ(given.views(), row.next) << "row " << i;
        // Three situations: a named picture has to match; where the view stayed as it was, the
        // full-screen picture must be untouched too; where the view changed and no picture is
        // named, as in the first row, it is not compared.
        if (row.exBigPicture != nullptr) {
            EXPECT_EQ(app.ImageExBig.image, QString::fromLatin1(row.exBigPicture)) << "row " << i;
        } else if (row.next == row.shown) {
            EXPECT_EQ(app.ImageExBig.image, exBigBefore) << "row " << i;
        }
        EXPECT_EQ(app.PB_TAB, tabBefore) << "row " << i;  // nothing on the views changes the tab
    }
}

// Opens the large view for two entries one after the other in the same application. The second has
// no text file, so its text must come out empty and not keep the text of the first, which would
// put one entry's description beside another's photo.
TEST(EnlargedViews, LargeViewShowsThePictureAndTheTextOrAnEmptyText)
{
    ViewsApp given;
    Orv& app = *given.app;
    app.PB_BIG_MODE = 0;
    given.occupyTab("d01a.jpg", "pd01.txt");
    // The handler takes the names from the tab slot, adds the data/ folder and loads the text
    // file's content into the large view.
    app.ImageMain_pinchHandler(kOut);
    EXPECT_EQ(app.ImageBig.image, "data/d01a.jpg");
    EXPECT_EQ(app.TextAreaBig.text, "Atopic dermatitis\n\nText\n");

    // Back, Clear, and another entry without a text file: the large view's text is emptied.
    app.ImageBig_pinchHandler(kIn);
    // The large view is left by the pinch-in before Clear runs, so the second entry starts from
    // the main screen again and the next pinch-out is a full opening.
    app.ButtonClear_clickHandler();
    given.occupyTab("d02a.jpg", "pd02.txt");
    app.ImageMain_pinchHandler(kOut);
    EXPECT_EQ(given.views(), kLargeView);
    EXPECT_EQ(app.ImageBig.image, "data/d02a.jpg");
    EXPECT_EQ(app.TextAreaBig.text, "");
}

// Runs complete gestures through pinch() in one application per big mode. Each step starts from
// the state the previous one left, so a view that closes to the wrong place makes the following
// step fail as well.
TEST(EnlargedViews, WholeWayThereAndBackInEachBigMode)
{
    using orv::ControlId;
    struct Step {
        ControlId control;
        // Used for both axes: 1.3 is a pinch-out, 0.7 a pinch-in.
        double factor;
        Views after;
    };
    struct Way {
        int bigMode;
        std::vector<Step> steps;
    };
    // Big mode 0 takes two steps out and two back, and big mode 1 one each way, because there the
    // full-screen view opens straight from the main screen and closes to it.
    const Way ways[] = {
        {0,
         {{ControlId::ImageMain, 1.3, kLargeView},
          {ControlId::ImageBig, 1.3, kFullScreen},
          {ControlId::ImageExBig, 0.7, kLargeView},
          {ControlId::ImageBig, 0.7, kMainScreen}}},
        {1, {{ControlId::ImageMain, 1.3, kFullScreenOverMain}, {ControlId::ImageExBig, 0.7, kMainScreen}}},
    };
    for (const Way& way : ways) {
        ViewsApp given;
        Orv& app = *given.app;
        app.PB_BIG_MODE = way.bigMode;
        given.occupyTab();
        for (const Step& step : way.steps) {
            // Each gesture as a source reports it: begin, updates, end, on a control the user can reach.
            ASSERT_TRUE(app.canTap(step.control)) << way.bigMode;
            app.pinch(step.control, {PinchPhase::Begin, 1.0, 1.0});
            // The same update is sent twice, as a longer gesture would. The first has already
            // changed the view, so the second reaches the control of a view that may no longer be
            // in front, and it must not move on by another stage or undo the first.
            app.pinch(step.control, {PinchPhase::Update, step.factor, step.factor});
            app.pinch(step.control, {PinchPhase::Update, step.factor, step.factor});
            app.pinch(step.control, {PinchPhase::End, step.factor, step.factor});
            EXPECT_EQ(given.views(), step.after) << way.bigMode;
        }
    }
}

// Covers 2 modes, 4 start states, 3 pictures, 2 phases and 3 factors, 144 combinations in total.
// Among them are reports for pictures whose view is not shown. The tab is occupied each time, so
// an Update in the same place could have opened a view.
TEST(EnlargedViews, BeginAndEndReportsNeverChangeAView)
{
    const Views starts[] = {kMainScreen, kLargeView, kFullScreen, kFullScreenOverMain};
    const orv::ControlId controls[] = {orv::ControlId::ImageMain, orv::ControlId::ImageBig,
                                       orv::ControlId::ImageExBig};
    for (int bigMode : {0, 1}) {
        for (const Views& start : starts) {
            for (orv::ControlId control : controls) {
                for (PinchPhase phase : {PinchPhase::Begin, PinchPhase::End}) {
                    for (double factor : {0.5, 1.0, 2.0}) {
                        ViewsApp given;
                        given.app->PB_BIG_MODE = bigMode;
                        given.occupyTab();
                        given.show(start);
                        given.app->pinch(control, {phase, factor, factor});
                        EXPECT_EQ(given.views(), start);
                    }
                }
            }
        }
    }
}

// Follows the borderline factor through the handlers: on the main picture it does nothing, as a
// pinch-in there does, and on the two enlarged views it goes back one stage.
TEST(EnlargedViews, FactorsOfExactlyOneArePinchIns)
{
    constexpr PinchReport one{PinchPhase::Update, 1.0, 1.0};
    ViewsApp given;
    Orv& app = *given.app;
    app.PB_BIG_MODE = 0;
    given.occupyTab();
    app.ImageMain_pinchHandler(one);
    EXPECT_EQ(given.views(), kMainScreen);
    // Set by hand, because a report with factors of 1 cannot open a view. The handlers then lead
    // from full screen to the large view and on to the main screen.
    given.show(kFullScreen);
    app.ImageExBig_pinchHandler(one);
    EXPECT_EQ(given.views(), kLargeView);
    app.ImageBig_pinchHandler(one);
    EXPECT_EQ(given.views(), kMainScreen);
}

// The return value tells whether the name belongs to a control, not whether anything happened:
// ImageS1 is known but has no pinch handler, so the call gives true and the view stays, while an
// unknown name gives false. hasPinchHandler() is the way to tell the two apart.
TEST(EnlargedViews, PinchByNameRoutesToTheControlsHandlerOnly)
{
    ViewsApp given;
    Orv& app = *given.app;
    app.PB_BIG_MODE = 0;
    given.occupyTab();
    EXPECT_TRUE(app.pinch(QStringLiteral("ImageS1"), PinchPhase::Update, 2, 2));  // no handler: ignored
    EXPECT_EQ(given.views(), kMainScreen);
    EXPECT_FALSE(app.pinch(QStringLiteral("NoSuchControl"), PinchPhase::Update, 2, 2));
    EXPECT_TRUE(app.pinch(QStringLiteral("ImageMain"), PinchPhase::Update, 2, 2));
    EXPECT_EQ(given.views(), kLargeView);
    // Three pictures and two text areas react to pinches. The text area of the large view is not
    // among them, although it is shown beside a picture that does.
    for (const char* name : {"ImageMain", "ImageBig", "ImageExBig", "TextAreaMain", "TextAreaHelp"}) {
        EXPECT_TRUE(app.hasPinchHandler(QString::fromLatin1(name))) << name;
    }
    EXPECT_FALSE(app.hasPinchHandler(QStringLiteral("TextAreaBig")));
    EXPECT_FALSE(app.hasPinchHandler(QStringLiteral("ImageS1")));
}

namespace orv {

// Found by argument-dependent lookup, so a failing row names the box.
void PrintTo(const TextBox& b, std::ostream* os)
{
    *os << b.width << " x " << b.height << " at (" << b.x << ", " << b.y << ")";
}

}  // namespace orv

// ---- Text zoom ----------------------------------------------------------------------------------------

namespace {

// Control geometry is floating point; the casts cut off the fraction, so 247.9 compares as 247.
// Expected values computed from a factor have to be cut the same way, not rounded.
TextBox boxOf(const orv::Control& c)
{
    return {static_cast<int>(c.x), static_cast<int>(c.y), static_cast<int>(c.width),
            static_cast<int>(c.height)};
}

// A proportional class with the field values the layout of a 1920 x 1128 class-12 screen leaves.
void setProportionalClass(Orv& app, int hardType)
{
    // Replaces the class chosen at start-up by overwriting fields. No control is laid out again,
    // so the text area stays where start-up put it until the next pinch uses these values.
    app.PB_HARD_TYPE = hardType;
    app.PB_WIDTH = 1920;
    app.PB_HEIGHT = 1128;
    // The normal box, to which a pinch-in returns. Its bottom right corner, 1174 + 704 = 1878 by
    // 680 + 380 = 1060, is the fixed point of the enlargement.
    app.PB_TEXT_X = 1174;
    app.PB_TEXT_Y = 680;
    app.PB_TEXT_WIDTH = 704;
    app.PB_TEXT_HEIGHT = 380;
    // Entries 3 and 4 are the normal and enlarged sizes of the main text, 24 and 25 those of the
    // help text.
    app.PB_FONT_SIZE[3] = 28;
    app.PB_FONT_SIZE[4] = 52;
    app.PB_FONT_SIZE[24] = 36;
    app.PB_FONT_SIZE[25] = 46;
}

// Font sizes of the main text by language and zoom state: a pinch-in takes a base size, a
// pinch-out a big one. The member order matters because tests fill it with plain braces.
struct FixedSizes {
    int jpBase, enBase, jpBig, enBig;
};

// A fixed class on its nominal screen.
void setFixedClass(Orv& app, int hardType, int hardInch, const FixedSizes& s)
{
    // Precondition: the pair of class and inch value must have a fixed layout, since the pointer
    // found for it is used at once. The inch value is what separates the two variants of class 0.
    app.PB_HARD_TYPE = hardType;
    app.PB_HARD_INCH = hardInch;
    const orv::FixedLayout* layout = orv::findFixedLayout(hardType, hardInch);
    // With the nominal height the vertical factor of class 4 is 1, so the boxes come out as drawn.
    // A test for a lower screen has to overwrite PB_HEIGHT after this call, not before.
    app.PB_WIDTH = static_cast<int>(layout->nominalWidth);
    app.PB_HEIGHT = static_cast<int>(layout->nominalHeight);
    app.PB_H0_JP_BASE = s.jpBase;
    app.PB_H0_EN_BASE = s.enBase;
    app.PB_H0_JP_BIG = s.jpBig;
    app.PB_H0_EN_BIG = s.enBig;
}

}  // namespace

// tenthsOf() takes a number of tenths of a value in whole pixels: 1128 times 6 tenths is 676.8 and
// gives 677, 752 times 6 tenths is 451.2 and gives 451, and the exact half 899.5 from 1285 times 7
// tenths goes up to 900.
TEST(TextZoom, ProportionalArithmeticRoundsToWholePixelsHalvesUp)
{
    struct Case {
        int value, tenths, expected;
    };
    const Case cases[] = {{1920, 7, 1344}, {1128, 6, 677}, {1536, 6, 922}, {752, 6, 451}, {1285, 7, 900}};
    for (const Case& c : cases) {
        EXPECT_EQ(orv::tenthsOf(c.value, c.tenths), c.expected) << c.value << " " << c.tenths;
    }
    // The bottom-right corner stays; the area grows up and to the left.
    constexpr TextBox normal{1174, 680, 704, 380};
    // The size comes from the screen, 7 tenths of its width and 6 tenths of its height: 1344 by
    // 677. The position follows from the kept corner: x = 1174 + 704 - 1344 = 534 and y = 680 +
    // 380 - 677 = 383.
    constexpr TextBox enlarged = orv::proportionalEnlargedText(1920, 1128, normal);
    // Checked while compiling, which also requires the function to stay constexpr.
    static_assert(enlarged == TextBox{534, 383, 1344, 677});
    static_assert(enlarged.x + enlarged.width == normal.x + normal.width);
    static_assert(enlarged.y + enlarged.height == normal.y + normal.height);
}

// The four classes share one calculation, so one pair of boxes and font sizes serves for each. The
// pinch-in returns to the values in the PB_TEXT fields and does not compute backwards from the
// enlarged box.
TEST(TextZoom, ProportionalClassesZoomBetweenTheSavedGeometryAndTheEnlargedOne)
{
    for (int hardType : {12, 15, 17, 19}) {
        ViewsApp given;
        Orv& app = *given.app;
        setProportionalClass(app, hardType);
        app.TextAreaMain_pinchHandler(kOut);
        EXPECT_EQ(boxOf(app.TextAreaMain), (TextBox{534, 383, 1344, 677})) << hardType;
        EXPECT_EQ(app.TextAreaMain.fontSize, 52) << hardType;
        // The enlarged box is derived from the saved normal geometry and not from the current one;
        // otherwise every update of a single gesture would enlarge the area again.
        app.TextAreaMain_pinchHandler(kOut);  // repeated reports change nothing further
        EXPECT_EQ(boxOf(app.TextAreaMain), (TextBox{534, 383, 1344, 677})) << hardType;
        app.TextAreaMain_pinchHandler(kIn);
        EXPECT_EQ(boxOf(app.TextAreaMain), (TextBox{1174, 680, 704, 380})) << hardType;
        EXPECT_EQ(app.TextAreaMain.fontSize, 28) << hardType;
    }
}

// Class 4 on its lower screens zooms between the boxes of its nominal screen scaled as its layout is.
TEST(TextZoom, Class4OnALowScreenStaysOnTheScreen)
{
    // The text box ends at 247 + 788 = 1035 when unscaled, below even the highest of these
    // screens, so each of them needs the vertical factor.
    for (int height : {1001, 1008, 1024}) {
        ViewsApp given;
        Orv& app = *given.app;
        setFixedClass(app, 4, 0, {26, 26, 50, 46});
        // Has to follow setFixedClass(), which sets the nominal height.
        app.PB_HEIGHT = height;
        const double factor = orv::fixedVerticalFactor(*orv::findFixedLayout(4, 0), height);
        app.TextAreaMain_pinchHandler(kOut);
        // Position and height are scaled vertically while x and width stay as drawn. Each product
        // is cut to whole pixels on its own, like the values that boxOf() returns.
        EXPECT_EQ(boxOf(app.TextAreaMain),
                  (TextBox{526, static_cast<int>(247 * factor), 1353, static_cast<int>(788 * factor)}))
            << height;
        EXPECT_LE(app.TextAreaMain.y + app.TextAreaMain.height, height);
        app.TextAreaMain_pinchHandler(kIn);
        EXPECT_EQ(boxOf(app.TextAreaMain),
                  (TextBox{1143, static_cast<int>(655 * factor), 736, static_cast<int>(380 * factor)}))
            << height;
    }
}

// Class 4 scales only where its content would end below the screen: from that depth up it is placed
// as drawn for 1200, below it by a factor that keeps all of it on the screen.
TEST(FixedLayout, Class4ScalesOnlyTheScreensItsContentWouldLeave)
{
    // Layout functions are called directly here, without an application. The depth of the lowest
    // content is asked from the layout itself, so the limit in this test moves along when a
    // placement changes.
    const orv::FixedLayout& layout = *orv::findFixedLayout(4, 0);
    const double lowest = orv::fixedLowestContent(layout);
    EXPECT_GT(lowest, 1000);
    EXPECT_LT(lowest, 1200);
    // The factor must be exactly 1 from the lowest content upwards, that depth included. The value
    // 1150 also requires the content of class 4 to end no lower than that.
    for (const double height : {1200.0, 1199.0, 1150.0, lowest}) {
        EXPECT_EQ(orv::fixedVerticalFactor(layout, height), 1.0) << height;
    }
    // One pixel less than the content needs is already enough to start scaling.
    for (const double height : {lowest - 1, 1024.0, 1001.0}) {
        EXPECT_LT(orv::fixedVerticalFactor(layout, height), 1.0) << height;
        double bottom = 0;
        for (const orv::Placement& row : orv::fixedPlacement(layout, 1, 1, {1920, height})) {
            // Rows as wide as the screen that start at its top are backgrounds and may run past
            // the bottom; counting them would hide where the real content ends. The large view's
            // text is left out as well.
            const bool screenSized = row.width == 1920 && row.y == 0;
            if (!screenSized && row.control != orv::ControlId::TextAreaBig) {
                bottom = std::max(bottom, row.y + row.height);
            }
        }
        // Half a pixel of tolerance for scaled positions that are not whole numbers.
        EXPECT_LE(bottom, height + 0.5) << height;
    }
    EXPECT_EQ(orv::fixedVerticalFactor(*orv::findFixedLayout(2, 0), 1101), 1.0) << "class 2 never scales";
}

// Each class is pinched out and in again under both content languages. The boxes depend on the
// class alone, the font on class and language together.
TEST(TextZoom, FixedClassesTable)
{
    struct Row {
        int hardType;
        int hardInch;
        FixedSizes sizes;
        TextBox enlarged;
        TextBox normal;
    };
    // These boxes are fixed values, not computed from a kept corner. Class 2 does keep its corner
    // at 1879 by 1085, but the 7-inch variant goes from 1249 by 697 to 1254 by 702. In class 1
    // just the bottom edge, 524, is shared.
    const Row rows[] = {
        {0, 7, {17, 17, 24, 27}, {570, 375, 684, 327}, {765, 470, 484, 227}},
        {0, 0, {17, 17, 24, 26}, {570, 389, 684, 327}, {765, 484, 484, 227}},
        {1, 0, {16, 16, 24, 24}, {364, 176, 637, 348}, {588, 323, 429, 201}},
        {2, 0, {26, 26, 38, 40}, {794, 453, 1085, 632}, {1143, 705, 736, 380}},
        {3, 0, {35, 35, 54, 58}, {1067, 704, 1444, 734}, {1517, 944, 994, 494}},
        {4, 0, {26, 26, 50, 46}, {526, 247, 1353, 788}, {1143, 655, 736, 380}},
        {5, 0, {26, 26, 50, 49}, {503, 363, 1276, 628}, {1103, 633, 676, 358}},
    };
    for (const Row& row : rows) {
        for (int language : {0, 1}) {
            ViewsApp given;
            Orv& app = *given.app;
            setFixedClass(app, row.hardType, row.hardInch, row.sizes);
            // Set directly, 0 for Japanese and 1 for English. The handler reads the language at
            // the time of the pinch, so no restart is needed.
            app.PB_LANGUAGE = language;
            const std::string where = std::to_string(row.hardType) + "/" + std::to_string(row.hardInch) +
                                      (language == 0 ? " ja" : " en");
            app.TextAreaMain_pinchHandler(kOut);
            EXPECT_EQ(boxOf(app.TextAreaMain), row.enlarged) << where;
            EXPECT_EQ(app.TextAreaMain.fontSize, language == 0 ? row.sizes.jpBig : row.sizes.enBig) << where;
            app.TextAreaMain_pinchHandler(kIn);
            EXPECT_EQ(boxOf(app.TextAreaMain), row.normal) << where;
            EXPECT_EQ(app.TextAreaMain.fontSize, language == 0 ? row.sizes.jpBase : row.sizes.enBase)
                << where;
        }
    }
}

// The text zoom does not need an entry, unlike the picture views, which stay closed while the tab
// is empty. The two assertions make sure that the test really starts without one.
TEST(TextZoom, ActsWithoutAnEntryAndIgnoresBeginAndEnd)
{
    ViewsApp given;
    Orv& app = *given.app;
    setFixedClass(app, 2, 0, {26, 26, 38, 40});
    ASSERT_FALSE(app.PB_TAB[0]);
    ASSERT_EQ(app.TextAreaMain.text, "");
    const TextBox before = boxOf(app.TextAreaMain);
    // Factors of 2 would enlarge the area in an Update; the phase alone has to stop them.
    app.TextAreaMain_pinchHandler({PinchPhase::Begin, 2, 2});
    app.TextAreaMain_pinchHandler({PinchPhase::End, 2, 2});
    EXPECT_EQ(boxOf(app.TextAreaMain), before);
    app.TextAreaMain_pinchHandler(kOut);
    EXPECT_EQ(boxOf(app.TextAreaMain), (TextBox{794, 453, 1085, 632}));
    EXPECT_EQ(app.TextAreaMain.fontSize, 38);
    EXPECT_EQ(app.TextAreaMain.text, "");
}

// The language switch (the selector of the diagnostic mode) sets the new content language and runs
// Clear. In the classes whose Clear keeps the text area, it stays enlarged with the old font size; the
// next pinch takes the new language's size.
TEST(TextZoom, AfterALanguageSwitchTheNextPinchUsesTheNewLanguage)
{
    // The English base sizes are one larger than the Japanese ones here, for example 27 against
    // 26. With equal sizes the last checks could not tell which language a pinch used.
    struct Case {
        int hardType;
        FixedSizes sizes;
    };
    const Case cases[] = {{3, {35, 36, 54, 58}}, {4, {26, 27, 50, 46}}, {5, {26, 27, 50, 49}}};
    for (const Case& c : cases) {
        ViewsApp given;
        Orv& app = *given.app;
        setFixedClass(app, c.hardType, 0, c.sizes);
        given.occupyTab();
        app.TextAreaMain_pinchHandler(kOut);
        const TextBox enlarged = boxOf(app.TextAreaMain);

        // The selector's handler does both things at once: it sets the language and clears the
        // tab. Box and font must come through unchanged, so the font is still the Japanese big
        // size at this point.
        app.RadioButton2_clickHandler();
        ASSERT_EQ(app.PB_LANGUAGE, 1);
        ASSERT_FALSE(app.PB_TAB[0]) << "the switch clears the viewer tab";
        EXPECT_EQ(boxOf(app.TextAreaMain), enlarged) << c.hardType;
        EXPECT_EQ(app.TextAreaMain.fontSize, c.sizes.jpBig) << c.hardType;

        // A pinch-out on an already enlarged area has to write the font again. A shortcut that
        // returned early when the area is enlarged would leave the old language's size in place.
        app.TextAreaMain_pinchHandler(kOut);
        EXPECT_EQ(app.TextAreaMain.fontSize, c.sizes.enBig) << c.hardType;
        EXPECT_EQ(boxOf(app.TextAreaMain), enlarged) << c.hardType;
        app.TextAreaMain_pinchHandler(kIn);
        EXPECT_EQ(app.TextAreaMain.fontSize, c.sizes.enBase) << c.hardType;

        // Back to Japanese with the area already normal: the pinch-in changes no box but must
        // still replace the English base size.
        app.RadioButton1_clickHandler();
        app.TextAreaMain_pinchHandler(kIn);
        EXPECT_EQ(app.TextAreaMain.fontSize, c.sizes.jpBase) << c.hardType;
    }
    // The proportional classes other than 19 keep the enlarged area too; their sizes do not depend on
    // the language.
    for (int hardType : {12, 15, 17}) {
        // Same course with the proportional fields: after the switch the enlarged size is 52 and
        // the pinch-in gives 28, since these classes have one pair of sizes for both languages.
        ViewsApp given;
        Orv& app = *given.app;
        setProportionalClass(app, hardType);
        app.TextAreaMain_pinchHandler(kOut);
        app.RadioButton2_clickHandler();
        EXPECT_EQ(boxOf(app.TextAreaMain), (TextBox{534, 383, 1344, 677})) << hardType;
        EXPECT_EQ(app.TextAreaMain.fontSize, 52) << hardType;
        app.TextAreaMain_pinchHandler(kIn);
        EXPECT_EQ(boxOf(app.TextAreaMain), (TextBox{1174, 680, 704, 380})) << hardType;
        EXPECT_EQ(app.TextAreaMain.fontSize, 28) << hardType;
    }
}

// Clear alone, in the same classes: the area and its font stay as the last pinch left them.
TEST(TextZoom, ClearKeepsTheEnlargedAreaWhereItsClassLeavesTheTextArea)
{
    // The three fixed classes in which Clear does not touch the text area. One set of font sizes
    // serves them all, and the application starts in Japanese, so the size expected after Clear is
    // the Japanese big size, 50.
    for (int hardType : {3, 4, 5}) {
        ViewsApp given;
        Orv& app = *given.app;
        setFixedClass(app, hardType, 0, {26, 27, 50, 46});
        given.occupyTab();
        app.TextAreaMain_pinchHandler(kOut);
        const TextBox enlarged = boxOf(app.TextAreaMain);
        app.ButtonClear_clickHandler();
        EXPECT_EQ(boxOf(app.TextAreaMain), enlarged) << hardType;
        EXPECT_EQ(app.TextAreaMain.fontSize, 50) << hardType;
        EXPECT_EQ(app.TextAreaMain.text, "") << hardType;
    }
}

// ---- Help text zoom -----------------------------------------------------------------------------------

TEST(HelpZoom, FontSizesPerClassAndOnlyTheFontChanges)
{
    struct Row {
        int hardType;
        int normal;
        int enlarged;
    };
    const Row rows[] = {
        {0, 18, 24}, {1, 18, 24},  {2, 26, 36},  {3, 29, 39},  {4, 30, 40},
        {5, 30, 40}, {12, 36, 46}, {15, 36, 46}, {17, 36, 46}, {19, 36, 46},  // PB_FONT_SIZE_24 and _25
    };
    for (const Row& row : rows) {
        ViewsApp given;
        Orv& app = *given.app;
        // Used for the fixed classes too, because only the class number and the font fields count
        // here. Class 0 must give 18 and 24 although entries 24 and 25 hold 36 and 46, so its
        // sizes cannot come from those fields.
        setProportionalClass(app, row.hardType);
        app.GroupHelp.visible = true;
        const QString text = app.TextAreaHelp.text;
        const TextBox box = boxOf(app.TextAreaHelp);
        ASSERT_FALSE(text.isEmpty());

        app.pinch(orv::ControlId::TextAreaHelp, {PinchPhase::Begin, 2, 2});
        const auto startSize = app.TextAreaHelp.fontSize;
        app.pinch(orv::ControlId::TextAreaHelp, {PinchPhase::End, 2, 2});
        EXPECT_EQ(app.TextAreaHelp.fontSize, startSize) << row.hardType;
        // A single factor above 1 suffices, and the report after it with both at exactly 1 goes
        // back to the normal size.
        app.pinch(orv::ControlId::TextAreaHelp, {PinchPhase::Update, 1.0, 1.1});
        EXPECT_EQ(app.TextAreaHelp.fontSize, row.enlarged) << row.hardType;
        app.pinch(orv::ControlId::TextAreaHelp, {PinchPhase::Update, 1.0, 1.0});
        EXPECT_EQ(app.TextAreaHelp.fontSize, row.normal) << row.hardType;
        EXPECT_EQ(boxOf(app.TextAreaHelp), box) << row.hardType;
        EXPECT_EQ(app.TextAreaHelp.text, text) << row.hardType;
        // The reference is a second, untouched application. Overwriting the class moved no
        // control, so any difference would come from the pinches on the help text reaching the
        // main text area.
        EXPECT_EQ(boxOf(app.TextAreaMain), boxOf(ViewsApp().app->TextAreaMain)) << row.hardType;
    }
}

// ---- The visible ways back and the desktop's click ---------------------------------------------------

// Each close control goes back one stage, as a pinch-in on its view: the whole way there by pinches and
// back by the close controls alone, in both big modes.
TEST(CloseControls, GoBackOneStageEach)
{
    using orv::ControlId;
    struct Step {
        ControlId control;
        bool pinchOut;  // false: a tap
        Views after;
    };
    struct Way {
        int bigMode;
        std::vector<Step> steps;
    };
    // The first way in big mode 0 closes the large view directly, then opens both stages and
    // closes them one at a time. The full-screen close control must lead to the large view there,
    // but to the main screen in big mode 1.
    const Way ways[] = {
        {0,
         {{ControlId::ImageMain, true, kLargeView},
          {ControlId::ButtonBigClose, false, kMainScreen},
          {ControlId::ImageMain, true, kLargeView},
          {ControlId::ImageBig, true, kFullScreen},
          {ControlId::ButtonExBigClose, false, kLargeView},
          {ControlId::ButtonBigClose, false, kMainScreen}}},
        {1,
         {{ControlId::ImageMain, true, kFullScreenOverMain},
          {ControlId::ButtonExBigClose, false, kMainScreen}}},
    };
    for (const Way& way : ways) {
        ViewsApp given;
        Orv& app = *given.app;
        app.PB_BIG_MODE = way.bigMode;
        given.occupyTab();
        for (const Step& step : way.steps) {
            // Checks before each step that the control can be reached in the current view; tap()
            // or pinch() alone would not show that the user could get at it.
            ASSERT_TRUE(app.canTap(step.control))
                << way.bigMode << " " << orv::nameOf(step.control).toStdString();
            if (step.pinchOut) {
                app.pinch(step.control, kOut);
            } else {
                app.tap(step.control);
            }
            EXPECT_EQ(given.views(), step.after)
                << way.bigMode << " " << orv::nameOf(step.control).toStdString();
        }
    }
}

// On a tablet a tap on the photo does nothing; in the desktop program a click opens the next stage as a
// pinch-out would, and only while an entry is shown.
TEST(CloseControls, AClickOnThePhotoEnlargesOnlyInTheDesktopProgram)
{
    using orv::ControlId;
    // clickEnlarges is the single switch between the two behaviours, and the same taps are sent in
    // both. The first tap comes before the tab is filled and must do nothing in either case.
    for (const bool desktop : {false, true}) {
        ViewsApp given;
        Orv& app = *given.app;
        app.clickEnlarges = desktop;
        app.PB_BIG_MODE = 0;
        app.tap(ControlId::ImageMain);
        EXPECT_EQ(given.views(), kMainScreen) << "no entry on view";
        given.occupyTab();
        app.tap(ControlId::ImageMain);
        EXPECT_EQ(given.views(), desktop ? kLargeView : kMainScreen) << desktop;
        // Without the switch the large view has not opened, so there is no second stage to click
        // on.
        if (!desktop) {
            continue;
        }
        app.tap(ControlId::ImageBig);
        EXPECT_EQ(given.views(), kFullScreen);
        EXPECT_EQ(app.ImageExBig.image, "data/d01abbb.jpg") << "on from the large view: the variant";
    }
}

// The text zoom's close control shows exactly while the text is enlarged, inside it at its top left, and
// goes back to the normal text; Clear in the classes whose Clear puts the text back hides it too.
TEST(CloseControls, TheTextZoomsCloseControlFollowsTheZoom)
{
    // Pairs a screen with what Clear does to the text there. Where it restores the normal box the
    // close control has to vanish with it; where the area stays enlarged the control must stay, or
    // the visible way back would be lost.
    struct Case {
        orv::ScreenMetrics screen;
        bool clearPutsTheTextBack;
    };
    const Case cases[] = {
        {{1280, 800, 160}, true},   {{1024, 544, 160}, true},   {{1920, 1200, 240}, true},
        {{2560, 1600, 300}, false}, {{1920, 1128, 240}, false}, {{2048, 1536, 264}, true},
    };
    for (const Case& c : cases) {
        orv::testing::StartedApp given(QStringLiteral("en"), c.screen);
        Orv& app = given.startInDesign(orv::kNewDesign);
        const std::string where = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height);
        // A reference to the live control, so the checks below see its visibility and position
        // change with each step.
        const orv::Control& close = app.ButtonTextZoomClose;
        EXPECT_FALSE(close.visible) << where;
        app.pinch(orv::ControlId::TextAreaMain, kOut);
        ASSERT_TRUE(app.textZoomEnlarged()) << where;
        EXPECT_TRUE(app.canTap(orv::ControlId::ButtonTextZoomClose)) << where;
        const orv::Control& text = app.TextAreaMain;
        // The control must lie strictly inside the enlarged text on every side and end before the
        // middle of its width, which places it on the left.
        EXPECT_GT(close.x, text.x) << where;
        EXPECT_GT(close.y, text.y) << where;
        EXPECT_LT(close.x + close.width, text.x + text.width / 2) << where;
        EXPECT_LT(close.y + close.height, text.y + text.height) << where;
        EXPECT_GE(close.width, 44) << where;
        app.tap(orv::ControlId::ButtonTextZoomClose);
        EXPECT_FALSE(app.textZoomEnlarged()) << where;
        EXPECT_FALSE(close.visible) << where;
        // Enlarged once more, because the tap above has just returned the text to normal and Clear
        // would otherwise have nothing to put back.
        app.pinch(orv::ControlId::TextAreaMain, kOut);
        app.tap(orv::ControlId::ButtonClear);
        EXPECT_EQ(close.visible, !c.clearPutsTheTextBack) << where;
    }
}

// On every class the two enlarged views' close controls stand in the top right corner of the part of the
// screen that shows, at least a finger wide, beside their picture wherever the picture leaves room.
TEST(CloseControls, StandBesideTheirPicturesOnEveryClass)
{
    // Several entries share a pixel size and differ in density alone, such as 1920 by 1200 at 240
    // and 320, because density takes part in the choice of class. Each runs in both languages.
    const orv::ScreenMetrics screens[] = {
        {1280, 800, 160},  {1280, 800, 213},  {1024, 544, 160},  {1920, 1200, 240}, {2560, 1600, 300},
        {1920, 1200, 320}, {1900, 1001, 400}, {1794, 1080, 400}, {1920, 1128, 240}, {1794, 1080, 480},
        {1920, 1080, 320}, {2048, 1536, 264}, {1600, 1200, 240}, {1024, 600, 160},  {1280, 752, 160},
    };
    for (const orv::ScreenMetrics& screen : screens) {
        for (const char* language : {"ja", "en"}) {
            orv::testing::StartedApp given(QString::fromLatin1(language), screen);
            Orv& app = given.start();
            const std::string where = std::to_string(int(screen.width)) + "x" +
                                      std::to_string(int(screen.height)) + "@" +
                                      std::to_string(int(screen.dpi)) + " class " +
                                      std::to_string(app.PB_HARD_TYPE) + " " + language;
            const std::pair<const orv::Control*, const orv::Control*> pairs[] = {
                {&app.ButtonBigClose, &app.ImageBig}, {&app.ButtonExBigClose, &app.ImageExBig}};
            for (const auto& [close, picture] : pairs) {
                const std::string what = where + " " + orv::nameOf(close->id).toStdString();
                // Looks at the control's own flag. The panels around it are not asked, so neither
                // enlarged view has to be opened first.
                EXPECT_TRUE(close->visible) << what;
                EXPECT_GE(close->width, 44) << what;
                EXPECT_EQ(close->width, close->height) << what;
                EXPECT_GE(close->y, 0) << what;
                // Measured against the real screen and not the panel, which can be larger than the
                // screen on fixed layouts; a control aligned to the panel's edge could then be out
                // of reach.
                EXPECT_LE(close->x + close->width, screen.width) << what;
                EXPECT_LE(close->y + close->height, screen.height) << what;
                // The strip to the right of the picture. From 52 pixels on, a control of at least
                // 44 fits beside the picture and must not cover it; in a narrower strip covering
                // it is accepted.
                const double room = screen.width - (picture->x + picture->width);
                if (room >= 52) {
                    EXPECT_GE(close->x, picture->x + picture->width) << what;
                }
                // The left edge has to lie in the last quarter of the width, beyond 960 on a
                // screen 1280 wide.
                EXPECT_GT(close->x, screen.width * 3 / 4) << what << ": in the top right corner";
            }
        }
    }
}
