/*
 * Starts the application on chosen screen sizes and densities and compares the geometry and font
 * sizes that the fixed layouts produce with tables of expected values. Later tests run Clear after
 * a text zoom or after controls were displaced by hand, to pin down which classes lay out again
 * and which leave things alone. The last group checks general rules instead of single values: no
 * unintended overlap, nothing outside the screen, photos in proportion. Those tests walk generated
 * lists of accepted screens, so most of them also check which classes were met or how many cases
 * ran, lest an empty list pass.
 */
#include "app/orv.h"
#include "fake_platform.h"
#include "layout/fixed_layouts.h"
#include "layout/screen_classes.h"
#include "layout/screen_ratio.h"
#include "viewer/pinch_zoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>

using orv::Control;
using orv::ControlId;
using orv::Orv;
using orv::testing::FakePlatform;

namespace {

// Width and height in pixels and the density. Density belongs to the key: the same pixel size
// leads to different classes or variants depending on it.
struct Screen {
    double width;
    double height;
    double dpi;
};

// The application started on a screen, with the consent screen passed and the previous design chosen.
struct Started {
    // Metrics, language and content must be on the platform before startup() runs, because
    // start-up chooses class, layout and language from them. Changing the metrics afterwards would
    // not lay the screen out again by itself.
    Started(Screen screen, const char* language)
    {
        platform.metrics = {screen.width, screen.height, screen.dpi};
        platform.language = QString::fromLatin1(language);
        orv::testing::addMinimalContent(platform);
        app = std::make_unique<Orv>(platform);
        app->startup();
    }
    // Declared before the application built on it, so it is destroyed after it.
    FakePlatform platform;
    std::unique_ptr<Orv> app;
};

struct Box {
    double x, y, width, height;
    // Exact comparison of doubles: the expected values are the very numbers the layout places, and
    // a shift by a fraction of a pixel counts as a difference.
    friend bool operator==(const Box&, const Box&) = default;
};

// Takes the geometry over without rounding, so a fractional position stays visible in the
// comparison and in the failure message.
Box boxOf(const Control& c)
{
    return {c.x, c.y, c.width, c.height};
}

// Lets GoogleTest print a failing box as size and position.
void PrintTo(const Box& b, std::ostream* os)
{
    *os << b.width << " x " << b.height << " at (" << b.x << ", " << b.y << ")";
}

// The first two have the same 1280 by 800 pixels and differ in density, 213 against 160, which
// separates the 7-inch variant of class 0 from its base variant. Classes 2 and 4 share 1920 by
// 1200 in the same way, at 240 and 320.
constexpr Screen kSevenInch{1280, 800, 213};
constexpr Screen kBaseVariant{1280, 800, 160};
constexpr Screen kClass1{1024, 544, 160};
constexpr Screen kClass2{1920, 1200, 240};
constexpr Screen kClass3{2560, 1600, 300};
constexpr Screen kClass4{1920, 1200, 320};
constexpr Screen kClass5{1900, 1001, 400};

// ---- The edge cases of the fixed layouts ----------------------------------------------------------------

struct EdgeCase {
    // One started screen with everything expected from it. The name is used as the trace of a
    // failure; the next two members are the input and the rest is compared with the application
    // after start-up.
    const char* name;
    Screen screen;
    const char* language;
    int hardType;
    int hardInch;
    int bigMode;
    Box mainPicture;
    Box textArea;
    int textFont;
    std::array<int, 4> textSizes;  // Japanese base, English base, Japanese big, English big
    // Compared with the first and the last button of the keyword grid, BK01 and BK24, so a size
    // applied to part of the grid is noticed.
    int gridFont;
    int diseaseTabFont;
    int captionFont;
    std::optional<Box> consentText;  // nullopt: as start-up left it
    // Looked at only when consentText is set, so a case should give both or neither.
    std::optional<int> consentFont;
};

// Language changes more than the words. In class 2 the English start moves the consent text from y
// 277 to 337 and raises its font from 24 to 30, while the fonts of the disease tabs and captions
// get smaller. Classes 2 and 4 share picture and text sizes, but class 4 places them 50 pixels
// higher.
const EdgeCase kEdgeCases[] = {
    {"class 2 at 240 dpi",
     kClass2,
     "ja",
     2,
     0,
     0,
     {40, 346, 1065, 739},
     {1143, 705, 736, 380},
     26,
     {26, 26, 38, 40},
     26,
     24,
     22,
     Box{492, 277, 944, 490},
     24},
    {"class 2 in English",
     kClass2,
     "en",
     2,
     0,
     0,
     {40, 346, 1065, 739},
     {1143, 705, 736, 380},
     26,
     {26, 26, 38, 40},
     28,
     22,
     21,
     Box{492, 337, 944, 468},
     30},
    {"class 4 at 320 dpi",
     kClass4,
     "ja",
     4,
     0,
     1,
     {40, 296, 1065, 739},
     {1143, 655, 736, 380},
     26,
     {26, 26, 50, 46},
     30,
     28,
     24,
     std::nullopt,
     std::nullopt},
    {"7-inch variant",
     kSevenInch,
     "ja",
     0,
     7,
     1,
     {28, 206, 710, 492},
     {765, 470, 485, 227},
     17,
     {17, 17, 24, 27},
     22,
     16,
     14,
     std::nullopt,
     std::nullopt},
    {"7-inch variant in English",
     kSevenInch,
     "en",
     0,
     7,
     1,
     {28, 206, 710, 492},
     {765, 470, 485, 227},
     17,
     {17, 17, 24, 27},
     22,
     16,
     14,
     Box{190, 219, 900, 294},
     24},
    {"base variant",
     kBaseVariant,
     "ja",
     0,
     0,
     0,
     {28, 206, 710, 492},
     {765, 484, 484, 227},
     17,
     {17, 17, 24, 26},
     18,
     18,
     14,
     std::nullopt,
     std::nullopt},
    {"class 1 on 1024 x 544",
     kClass1,
     "ja",
     1,
     0,
     1,
     {5, 130, 568, 394},
     {588, 323, 429, 201},
     16,
     {16, 16, 24, 24},
     19,
     14,
     12,
     std::nullopt,
     std::nullopt},
    {"class 3",
     kClass3,
     "ja",
     3,
     0,
     0,
     {50, 450, 1420, 985},
     {1517, 944, 994, 494},
     35,
     {35, 35, 54, 58},
     34,
     32,
     28,
     std::nullopt,
     std::nullopt},
    {"class 3 in English",
     kClass3,
     "en",
     3,
     0,
     0,
     {50, 450, 1420, 985},
     {1517, 944, 994, 494},
     35,
     {35, 35, 54, 58},
     35,
     30,
     26,
     Box{656, 426, 1258, 671},
     43},
    {"class 5 on 1900 x 1001",
     kClass5,
     "en",
     5,
     0,
     1,
     {25, 274, 1034, 717},
     {1103, 633, 676, 358},
     26,
     {26, 26, 50, 49},
     32,
     26,
     24,
     std::nullopt,
     std::nullopt},
};

// The class, inch variant and big mode are compared first: when one of them is wrong the screen
// was classified differently, and the differences in geometry below merely follow from that.
TEST(FixedLayout, EdgeCases)
{
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        Started started(c.screen, c.language);
        const Orv& app = *started.app;
        EXPECT_EQ(app.PB_HARD_TYPE, c.hardType);
        EXPECT_EQ(app.PB_HARD_INCH, c.hardInch);
        EXPECT_EQ(app.PB_BIG_MODE, c.bigMode);
        EXPECT_EQ(boxOf(app.ImageMain), c.mainPicture);
        EXPECT_EQ(boxOf(app.TextAreaMain), c.textArea);
        EXPECT_EQ(app.TextAreaMain.fontSize, c.textFont);
        // Gathered into one array in the order Japanese base, English base, Japanese big, English
        // big, so a single comparison shows all four sizes.
        EXPECT_EQ((std::array{app.PB_H0_JP_BASE, app.PB_H0_EN_BASE, app.PB_H0_JP_BIG, app.PB_H0_EN_BIG}),
                  c.textSizes);
        EXPECT_EQ(app.BK01.fontSize, c.gridFont);
        EXPECT_EQ(app.BK24.fontSize, c.gridFont);
        EXPECT_EQ(app.ButtonDisease1.fontSize, c.diseaseTabFont);
        EXPECT_EQ(app.ButtonDisease2.fontSize, c.diseaseTabFont);
        EXPECT_EQ(app.LabelInfDis1.fontSize, c.captionFont);
        // Cases without a consent box skip both checks, the font included.
        if (c.consentText) {
            EXPECT_EQ(boxOf(app.TextAreaWarning), *c.consentText);
            EXPECT_EQ(app.TextAreaWarning.fontSize, c.consentFont);
        }
    }
}

// Eight buttons to a column: BK08 ends the first, BK09 starts the second at the height of BK01,
// and BK24 ends the third. The rows have no gap, so the last one starts 7 heights below the first,
// in class 2 at 248 + 7 * 105 = 983.
TEST(FixedLayout, KeywordGridFillsColumnByColumnWithTouchingButtons)
{
    struct Case {
        Screen screen;
        Box first;
        // The columns are given as absolute x positions because they do stand apart: in class 2
        // the first ends at 30 + 600 = 630 and the second begins at 660.
        double secondColumn;
        double thirdColumn;
    };
    const Case cases[] = {
        {kSevenInch, {16, 102, 405, 75}, 437, 858}, {kBaseVariant, {18, 215, 405, 61}, 438, 858},
        {kClass1, {5, 90, 328, 55}, 348, 691},      {kClass2, {30, 248, 600, 105}, 660, 1290},
        {kClass3, {50, 380, 787, 132}, 887, 1724},  {kClass4, {30, 248, 600, 95}, 660, 1290},
        {kClass5, {25, 248, 560, 88}, 615, 1205},
    };
    for (const Case& c : cases) {
        Started started(c.screen, "ja");
        Orv& app = *started.app;
        SCOPED_TRACE(app.PB_HARD_TYPE);
        const Box& f = c.first;
        EXPECT_EQ(boxOf(app.BK01), f);
        EXPECT_EQ(boxOf(app.BK08), (Box{f.x, f.y + 7 * f.height, f.width, f.height}));
        EXPECT_EQ(boxOf(app.BK09), (Box{c.secondColumn, f.y, f.width, f.height}));
        EXPECT_EQ(boxOf(app.BK24), (Box{c.thirdColumn, f.y + 7 * f.height, f.width, f.height}));
    }
}

// The language selectors share a corner in each of these classes, hidden and nearly transparent.
// They are placed all the same, because they can be made visible later.
TEST(FixedLayout, FullLayoutsHideSelectorsLargeTextAndBoldenArrows)
{
    struct Case {
        Screen screen;
        Box japanese;
        Box english;
        // True for class 1 alone; the other layouts here hide the text area of the large view.
        bool largeViewTextShown;
    };
    const Case cases[] = {
        {kSevenInch, {8, 8, 140, 60}, {2, 8, 140, 28}, false},
        {kClass2, {8, 8, 140, 60}, {2, 8, 140, 28}, false},
        {kClass3, {8, 8, 140, 60}, {2, 8, 140, 28}, false},
        {kClass4, {8, 8, 140, 60}, {2, 8, 140, 28}, false},
        {kClass5, {8, 8, 140, 60}, {2, 8, 140, 28}, false},
        // class 1: in the same corner, inside its screen; the large-view text keeps its place
        {kClass1, {8, 8, 140, 60}, {2, 8, 140, 28}, true},
    };
    for (const Case& c : cases) {
        Started started(c.screen, "ja");
        Orv& app = *started.app;
        SCOPED_TRACE(app.PB_HARD_TYPE);
        EXPECT_EQ(boxOf(app.RadioButton1), c.japanese);
        EXPECT_EQ(boxOf(app.RadioButton2), c.english);
        // Visibility and opacity are separate settings, and both are required. A selector that is
        // switched to visible later still shows at an opacity of 0.03.
        for (const Control* selector : {&app.RadioButton1, &app.RadioButton2}) {
            EXPECT_FALSE(selector->visible);
            EXPECT_DOUBLE_EQ(selector->opacity, 0.03);
        }
        EXPECT_EQ(app.TextAreaBig.visible, c.largeViewTextShown);
        EXPECT_TRUE(app.ButtonLeft.bold);
        EXPECT_TRUE(app.ButtonRight.bold);
    }
}

// Compares a started application with one that was only constructed. The constructed one holds the
// built-in geometry, so equality shows that start-up moved nothing outside the keyword grid.
TEST(FixedLayout, BaseVariantKeepsEverythingButGridAndTextSizes)
{
    Started base(kBaseVariant, "ja");
    FakePlatform pristinePlatform;
    pristinePlatform.metrics = {1280, 800, 160};
    // startup() is deliberately not called on this one; after it both sides would have been laid
    // out and the comparison would say nothing.
    const Orv pristine(pristinePlatform);
    for (const Control* c : base.app->controls()) {
        // The grid buttons are what the base variant does place anew, so they are left out by the
        // start of their names.
        if (orv::nameOf(c->id).startsWith("BK")) {
            continue;
        }
        const Control& before = pristine.control(c->id);
        EXPECT_EQ(boxOf(*c), boxOf(before)) << orv::nameOf(c->id).toStdString();
    }
    EXPECT_EQ(base.app->PB_H0_EN_BIG, 26);
    EXPECT_EQ(base.app->BK13.fontSize, 18);
}

// Panels and their backgrounds get the size the layout was drawn for, even when the screen is
// smaller: a screen of 1794 by 950 gets panels of 1920 by 1080. A panel's size is therefore no
// measure of what is visible on the device.
TEST(FixedLayout, PanelsTakeTheNominalSizeWhateverTheScreen)
{
    struct Case {
        Screen screen;
        double width;
        double height;
    };
    const Case cases[] = {
        {{1794, 950, 400}, 1920, 1080}, {{1919, 1010, 400}, 1920, 1080}, {{1024, 541, 160}, 1024, 600},
        {{1024, 546, 160}, 1024, 600},  {kClass3, 2560, 1600},           {kClass4, 1920, 1200},
    };
    for (const Case& c : cases) {
        Started started(c.screen, "ja");
        Orv& app = *started.app;
        // Puts both dimensions into one number for the trace: 1794 by 950 appears as 17940950.
        SCOPED_TRACE(c.screen.width * 10000 + c.screen.height);
        for (const Control* panel : app.panels()) {
            EXPECT_EQ(panel->width, c.width) << orv::nameOf(panel->id).toStdString();
            EXPECT_EQ(panel->height, c.height) << orv::nameOf(panel->id).toStdString();
        }
        EXPECT_EQ(boxOf(app.ImageBackMain), (Box{0, 0, c.width, c.height}));
        EXPECT_EQ(boxOf(app.ImageBackWarning), (Box{0, 0, c.width, c.height}));
    }
}

// ---- Clear after the text zoom ----------------------------------------------------------------------------

TEST(FixedLayout, ClearAfterTheTextZoomRestoresTheTextAreaByClass)
{
    // A zoom followed by Clear, with the result after each step. The enlarged box doubles as the
    // expected result where Clear leaves the area alone.
    struct Case {
        const char* name;
        Screen screen;
        int contentLanguage;  // as after a language switch
        Box enlarged;
        int enlargedFont;
        std::optional<Box> afterClear;  // nullopt: the enlarged area stays
        int fontAfterClear;
    };
    // Clear has boxes of its own and does not always return to the start-up position: the base
    // variant starts with its text at y 484 and width 484 but has y 494 and width 485 after Clear.
    // In class 2 the two agree.
    const Case cases[] = {
        {"7-inch", kSevenInch, 0, {570, 375, 684, 327}, 24, Box{765, 470, 485, 227}, 17},
        {"base variant", kBaseVariant, 1, {570, 389, 684, 327}, 26, Box{765, 494, 485, 227}, 17},
        {"class 1", kClass1, 1, {364, 176, 637, 348}, 24, Box{588, 323, 429, 201}, 16},
        {"class 2", kClass2, 0, {794, 453, 1085, 632}, 38, Box{1143, 705, 736, 380}, 26},
        {"class 2 switched to English", kClass2, 1, {794, 453, 1085, 632}, 40, Box{1143, 705, 736, 380}, 26},
        {"class 3", kClass3, 0, {1067, 704, 1444, 734}, 54, std::nullopt, 54},
        {"class 4", kClass4, 0, {526, 247, 1353, 788}, 50, std::nullopt, 50},
        {"class 4 switched to English", kClass4, 1, {526, 247, 1353, 788}, 46, std::nullopt, 46},
        {"class 5", kClass5, 1, {503, 363, 1276, 628}, 49, std::nullopt, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Started started(c.screen, "ja");
        Orv& app = *started.app;
        // Set after start-up, so the layout is still that of the Japanese start and just the font
        // size picked by the pinch follows the new language: 40 instead of 38 in class 2.
        app.PB_LANGUAGE = c.contentLanguage;
        app.TextAreaMain_pinchHandler({orv::PinchPhase::Update, 1.5, 1.5});
        // Fatal checks, because without a real enlargement the comparison after Clear would prove
        // nothing.
        ASSERT_EQ(boxOf(app.TextAreaMain), c.enlarged);
        ASSERT_EQ(app.TextAreaMain.fontSize, c.enlargedFont);
        app.ButtonClear_clickHandler();
        // Without a box of its own the case expects the enlarged one, unchanged.
        EXPECT_EQ(boxOf(app.TextAreaMain), c.afterClear.value_or(c.enlarged));
        EXPECT_EQ(app.TextAreaMain.fontSize, c.fontAfterClear);
    }
}

// Displaces controls, changes fonts and overwrites text sizes, then expects Clear to bring them
// back to what a fresh start on the same screen gives. The search box parts are the exception:
// class 1 places them again, class 2 leaves them displaced.
TEST(FixedLayout, ClearLaysTheMainScreenOutAgainInClasses1And2)
{
    struct Case {
        Screen screen;
        bool searchBoxPlacedAgain;
    };
    for (const Case& c : {Case{kClass1, true}, Case{kClass2, false}}) {
        Started started(c.screen, "ja");
        Orv& app = *started.app;
        SCOPED_TRACE(app.PB_HARD_TYPE);
        // The reference is a second start and not a saved copy or a table, so the test keeps up
        // when a placement changes.
        const Started freshStart(c.screen, "ja");
        const Orv& fresh = *freshStart.app;
        // Moved by hand, the selectors shown as by the diagnostic mode, the text sizes overwritten.
        for (Control* moved : {&app.ImageS3, &app.Disease3, &app.ImageMain, &app.ButtonClear, &app.ButtonHelp,
                               &app.ButtonCopyright, &app.ButtonGoogle, &app.TextInputMain, &app.ButtonSearch,
                               &app.ButtonKeyword, &app.RadioButton1}) {
            // A box that differs from the expected positions, so any control Clear does not reach
            // is recognised afterwards.
            moved->setGeometry(1, 2, 3, 4);
            // Pictures keep their font size, and the later comparison then finds it unchanged. For
            // the other kinds the 99 has to be replaced by Clear.
            if (moved->kind() != orv::ControlKind::Image) {
                moved->fontSize = 99;
            }
        }
        app.RadioButton1.visible = app.RadioButton2.visible = true;
        // The four sizes the text zoom reads. Clear has to set them again, or the next pinch would
        // show text of size 1.
        app.PB_H0_JP_BASE = app.PB_H0_EN_BASE = app.PB_H0_JP_BIG = app.PB_H0_EN_BIG = 1;

        app.ButtonClear_clickHandler();

        for (const Control* again :
             {&app.ImageS3, &app.Disease3, &app.ImageMain, &app.ButtonClear, &app.ButtonHelp,
              &app.ButtonCopyright, &app.ButtonGoogle, &app.RadioButton1}) {
            const Control& expected = fresh.control(again->id);
            EXPECT_EQ(boxOf(*again), boxOf(expected)) << orv::nameOf(again->id).toStdString();
            EXPECT_EQ(again->fontSize, expected.fontSize) << orv::nameOf(again->id).toStdString();
        }
        for (const Control* searchPart : {&app.TextInputMain, &app.ButtonSearch, &app.ButtonKeyword}) {
            // Compares equality with the expected flag, so class 2 fails as soon as one of the
            // three parts does get placed again.
            EXPECT_EQ(boxOf(*searchPart) == boxOf(fresh.control(searchPart->id)), c.searchBoxPlacedAgain)
                << orv::nameOf(searchPart->id).toStdString();
        }
        EXPECT_FALSE(app.RadioButton1.visible);
        EXPECT_FALSE(app.RadioButton2.visible);
        EXPECT_EQ(
            (std::array{app.PB_H0_JP_BASE, app.PB_H0_EN_BASE, app.PB_H0_JP_BIG, app.PB_H0_EN_BIG}),
            (std::array{fresh.PB_H0_JP_BASE, fresh.PB_H0_EN_BASE, fresh.PB_H0_JP_BIG, fresh.PB_H0_EN_BIG}));
    }
}

// The counterpart for the remaining fixed classes: the displaced button and the shown selector
// must stay exactly as they were. Class 0 is represented by its 7-inch variant.
TEST(FixedLayout, ClearInClasses0And3To5LeavesTheOtherControls)
{
    for (Screen screen : {kSevenInch, kClass3, kClass4, kClass5}) {
        Started started(screen, "ja");
        Orv& app = *started.app;
        SCOPED_TRACE(app.PB_HARD_TYPE);
        app.ButtonClear.setGeometry(1, 2, 3, 4);
        app.RadioButton1.visible = true;
        app.ButtonClear_clickHandler();
        EXPECT_EQ(boxOf(app.ButtonClear), (Box{1, 2, 3, 4}));
        EXPECT_TRUE(app.RadioButton1.visible);
    }
}

// ---- Nothing overlaps, everything on the nominal screen
// ----------------------------------------------------

using Pair = std::pair<ControlId, ControlId>;

// Frames that carry other controls: every control of their panel may lie on them.
constexpr ControlId kFrames[] = {ControlId::ImageCopyright, ControlId::ImageNoImage, ControlId::ImageWarning};

// Never shown together: the two languages of one text, and the states of the consent screen (warning,
// refusal after Disagree, design choice after Agree).
constexpr ControlId kConsentWarning[] = {ControlId::LabelWarningJp, ControlId::LabelWarningEn,
                                         ControlId::TextAreaWarning, ControlId::ButtonWarningAgree,
                                         ControlId::ButtonWarningDisagree};
// A part of the warning's controls, kept separately because the refusal message may take the place
// of the two buttons but not that of the warning text.
constexpr ControlId kConsentButtons[] = {ControlId::ButtonWarningAgree, ControlId::ButtonWarningDisagree};
constexpr ControlId kConsentRefusal[] = {ControlId::LabelWarningDelJa, ControlId::LabelWarningDelEn};
constexpr ControlId kConsentDesign[] = {ControlId::LabelDesignJp, ControlId::LabelDesignEn,
                                        ControlId::ButtonDesign1, ControlId::ButtonDesign2};
// Single pairs that may overlap, stored in one order each; overlapIntended() tries both. A pair
// belongs here only when the two are not shown together, since an entry also silences a real
// collision.
constexpr Pair kExclusive[] = {
    {ControlId::LabelWarningJp, ControlId::LabelWarningEn},
    {ControlId::LabelWarningDelJa, ControlId::LabelWarningDelEn},
    {ControlId::LabelDesignJp, ControlId::LabelDesignEn},
    {ControlId::LabelAppliNameJp1, ControlId::LabelAplliNameEn},
    {ControlId::LabelAppliNameJp2, ControlId::LabelAplliNameEn},
    // the hidden selectors in the corner lie on each other and on the first thumbnail
    {ControlId::RadioButton1, ControlId::RadioButton2},
    {ControlId::RadioButton1, ControlId::ImageS1},
    {ControlId::RadioButton2, ControlId::ImageS1},
    // the refusal message replaces the help text
    {ControlId::LabelErrorMes, ControlId::TextAreaHelp},
};

// Takes the array by reference, so its length is deduced and the lists can grow without a separate
// count.
template <std::size_t N>
bool contains(const ControlId (&ids)[N], ControlId id)
{
    return std::ranges::find(ids, id) != std::end(ids);
}

// True when one control is in the first list and the other in the second, whichever way round. Two
// members of the same list do not count, so a collision within one consent state is still
// reported.
template <std::size_t N, std::size_t M>
bool across(const ControlId (&a)[N], const ControlId (&b)[M], ControlId x, ControlId y)
{
    return (contains(a, x) && contains(b, y)) || (contains(a, y) && contains(b, x));
}

// Frames excuse any partner, then the single pairs are tried, then the consent states against each
// other. For example LabelWarningDelJa may lie on ButtonWarningAgree, but on TextAreaWarning it is
// reported, since the refusal is paired with the buttons and not with the whole warning.
bool overlapIntended(ControlId a, ControlId b)
{
    if (contains(kFrames, a) || contains(kFrames, b)) {
        return true;
    }
    for (const Pair& p : kExclusive) {
        if ((p.first == a && p.second == b) || (p.first == b && p.second == a)) {
            return true;
        }
    }
    return across(kConsentWarning, kConsentDesign, a, b) || across(kConsentRefusal, kConsentDesign, a, b) ||
           across(kConsentRefusal, kConsentButtons, a, b);
}

// Shown only with the other system language, which is fixed for the run.
bool hiddenByTheSystemLanguage(const Orv& app, const Control& c)
{
    const ControlId english[] = {ControlId::LabelWarningEn, ControlId::LabelAplliNameEn};
    const ControlId japanese[] = {ControlId::LabelWarningJp, ControlId::LabelAppliNameJp1,
                                  ControlId::LabelAppliNameJp2};
    // Goes by PB_LANGUAGE_OS and not by the content language, which the selectors can change while
    // the application runs. With 0 the English labels are the hidden ones, otherwise the Japanese.
    return app.PB_LANGUAGE_OS == 0 ? contains(english, c.id) : contains(japanese, c.id);
}

// A picture that covers its panel exactly from the origin. The exact comparison works because
// panel and background take the same nominal numbers.
bool isBackground(const Orv& app, const Control& c)
{
    const Control& panel = app.control(c.panelId());
    return c.kind() == orv::ControlKind::Image && c.x == 0 && c.y == 0 && c.width == panel.width &&
           c.height == panel.height;
}

// Strict comparisons, so boxes that merely share an edge do not overlap. The keyword grid depends
// on it: in class 2 BK01 ends at 248 + 105 = 353, exactly where the next button begins.
bool overlap(const Control& a, const Control& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Laid out for a screen the large view cannot open on: its picture is larger than the screen.
bool largeViewNeverOpens(const Orv& app)
{
    return app.ImageBig.width > app.GroupBig.width;
}

TEST(FixedLayout, NothingOverlapsAndEverythingIsOnTheNominalScreen)
{
    // Class 1 is laid out for 1024 x 600 but chosen only for screens 541 to 546 high (1024 x 600 is class
    // 17): what it places must show on the lowest of them.
    const Screen nominal[] = {kSevenInch, {1024, 541, 160}, kClass2, kClass3, kClass4, {1920, 1080, 400}};
    // Runs parallel to the list above: entry i is started here and measured against nominal[i].
    // They differ for class 5, which starts on 1900 by 1001 but is laid out for 1920 by 1080, so
    // both lists have to be changed together.
    const Screen started[] = {kSevenInch, {1024, 541, 160}, kClass2, kClass3, kClass4, kClass5};
    for (std::size_t i = 0; i < std::size(started); ++i) {
        for (const char* language : {"ja", "en"}) {
            Started s(started[i], language);
            const Orv& app = *s.app;
            SCOPED_TRACE(std::to_string(app.PB_HARD_TYPE) + " " + language);
            std::vector<const Control*> placed;
            // Collects what can really appear in this run. Panels and backgrounds lie under
            // everything by design, and controls that the language or the layout keeps hidden
            // cannot collide with anything.
            for (const Control* c : app.controls()) {
                // the text zoom's close control shows only over the enlarged text (a test of its own)
                const bool hiddenForTheRun =
                    (c->id == ControlId::TextAreaBig || c->id == ControlId::ButtonTextZoomClose) &&
                    !c->visible;
                const bool unreachable = c->panelId() == ControlId::GroupBig && largeViewNeverOpens(app);
                if (c->kind() == orv::ControlKind::Panel || isBackground(app, *c) || hiddenForTheRun ||
                    unreachable || c->id == ControlId::LabelErrorMes || hiddenByTheSystemLanguage(app, *c)) {
                    continue;
                }
                placed.push_back(c);
            }
            for (const Control* c : placed) {
                // by the metrics of class 1 the full-screen picture runs to 548
                const double bottomSlack = c->id == ControlId::ImageExBig && app.PB_HARD_TYPE == 1 ? 7 : 0;
                EXPECT_GE(c->x, 0) << orv::nameOf(c->id).toStdString();
                EXPECT_GE(c->y, 0) << orv::nameOf(c->id).toStdString();
                EXPECT_LE(c->x + c->width, nominal[i].width) << orv::nameOf(c->id).toStdString();
                // For class 1 the limit is 541 and not the 600 of its design. The full-screen
                // picture alone gets 7 pixels more, which is 548.
                EXPECT_LE(c->y + c->height, nominal[i].height + bottomSlack)
                    << orv::nameOf(c->id).toStdString();
                EXPECT_GT(c->width, 0) << orv::nameOf(c->id).toStdString();
                EXPECT_GT(c->height, 0) << orv::nameOf(c->id).toStdString();
            }
            // Each pair is looked at once, with b always after a; that is enough because both
            // overlap() and overlapIntended() give the same answer for swapped arguments.
            for (std::size_t a = 0; a < placed.size(); ++a) {
                for (std::size_t b = a + 1; b < placed.size(); ++b) {
                    const Control& x = *placed[a];
                    const Control& y = *placed[b];
                    // Controls of different panels are not compared, so a position used again in
                    // another view is no collision.
                    if (x.panelId() == y.panelId() && overlap(x, y) && !overlapIntended(x.id, y.id)) {
                        // Does not end the test, so one run lists all the collisions of a layout
                        // by name.
                        ADD_FAILURE() << orv::nameOf(x.id).toStdString() << " overlaps "
                                      << orv::nameOf(y.id).toStdString();
                    }
                }
            }
        }
    }
}

// ---- The accepted screens of the fixed classes -----------------------------------------------------------

// Every accepted screen a fixed class serves, at each density on both sides of the thresholds: each
// whole height of the acceptance rows, at the widths of the rows (row 7 at its ends and a few between).
std::vector<Screen> acceptedFixedScreens()
{
    // The heights are whole numbers with both ends included; the widths are single values and not
    // a range.
    struct Range {
        std::vector<double> widths;
        int lowest;
        int highest;
    };
    const Range ranges[] = {
        {{1024}, 541, 600},
        {{1280}, 721, 800},
        {{1920}, 1101, 1200},
        {{2560}, 1451, 1600},
        {{1794, 1877, 1900, 1919, 1920}, 1001, 1080},
    };
    // Neighbouring values such as 190 and 191, or 309, 310 and 311, stand on both sides of a
    // limit. The ranges hold 790 pairs of width and height, which makes 10270 candidates with
    // these 13 densities before any is dropped.
    const double dpis[] = {160, 190, 191, 213, 240, 309, 310, 311, 320, 329, 400, 450, 499};
    std::vector<Screen> out;
    for (const Range& r : ranges) {
        for (double width : r.widths) {
            for (int height = r.lowest; height <= r.highest; ++height) {
                for (double dpi : dpis) {
                    const orv::Acceptance acceptance =
                        orv::acceptScreen(static_cast<int>(width), height, static_cast<int>(dpi));
                    // The candidates go through the application's own acceptance and class lookup,
                    // so the list follows those rules and does not repeat them. Refused screens
                    // are dropped first because the lookup needs the big mode that acceptance
                    // gives.
                    if (acceptance.refused) {
                        continue;
                    }
                    const int w = static_cast<int>(width);
                    const orv::ScreenClassRow* row =
                        orv::findScreenClass({w, orv::aspectRatioTimes100(w, height), static_cast<int>(dpi),
                                              acceptance.bigMode, width, dpi});
                    // No row means that no class serves this combination; rows of another layout
                    // family are left to other tests.
                    if (row != nullptr && row->layout == orv::LayoutFamily::Fixed) {
                        out.push_back({width, static_cast<double>(height), dpi});
                    }
                }
            }
        }
    }
    return out;
}

std::string screenName(const Screen& s, const char* language)
{
    // The casts keep std::to_string from printing six decimals for each number.
    return std::to_string(static_cast<int>(s.width)) + " x " + std::to_string(static_cast<int>(s.height)) +
           " @ " + std::to_string(static_cast<int>(s.dpi)) + " " + language;
}

// The help text scrolls: its end can be brought into view only when the area ends on the screen.
TEST(FixedLayout, HelpTextEndsOnEveryAcceptedScreen)
{
    // Records which classes the generated screens reach, so that a class dropping out of the list
    // fails the test and does not go unnoticed.
    std::set<int> classes;
    for (const Screen& screen : acceptedFixedScreens()) {
        for (const char* language : {"ja", "en"}) {
            Started s(screen, language);
            const Control& help = s.app->TextAreaHelp;
            // Class and variant in one number: the 7-inch variant of class 0 gives 0 * 10 + 7 / 7
            // = 1, its base variant 0, and class 2 gives 20.
            classes.insert(s.app->PB_HARD_TYPE * 10 + s.app->PB_HARD_INCH / 7);
            // Compared with the height of the actual screen, which can be well below the one the
            // layout was drawn for.
            EXPECT_LE(help.y + help.height, screen.height) << screenName(screen, language);
            EXPECT_LE(help.x + help.width, screen.width) << screenName(screen, language);
            EXPECT_GT(help.height, 0) << screenName(screen, language);
            EXPECT_TRUE(help.visible) << screenName(screen, language);
        }
    }
    // every fixed class and both variants of class 0 were met
    EXPECT_EQ(classes, (std::set<int>{0, 1, 10, 20, 30, 40, 50}));
}

// Class 4 is laid out for 1920 x 1200 and also serves 1920 x 1001 to 1024: there every control it shows
// stays on the screen, and the photos keep their proportion.
TEST(FixedLayout, Class4IsWholeOnItsLowerScreens)
{
    int checked = 0;
    for (const Screen& screen : acceptedFixedScreens()) {
        for (const char* language : {"ja", "en"}) {
            Started s(screen, language);
            const Orv& app = *s.app;
            // The class is known only after start-up, so each accepted screen is started and those
            // of other classes are passed over.
            if (app.PB_HARD_TYPE != 4) {
                continue;
            }
            ++checked;
            const std::string where = screenName(screen, language);
            for (const Control* c : app.controls()) {
                const bool background = c->kind() == orv::ControlKind::Panel || isBackground(app, *c);
                // Hidden controls are skipped by their own flag, panels and backgrounds because
                // they keep the nominal size and do reach below a lower screen.
                if (!c->visible || background || c->id == ControlId::LabelErrorMes) {
                    continue;
                }
                EXPECT_GE(c->y, 0) << orv::nameOf(c->id).toStdString() << " on " << where;
                // The small tolerance takes up the rounding of scaled doubles; a control that is
                // off by a visible amount still fails.
                EXPECT_LE(c->y + c->height, screen.height + 0.001)
                    << orv::nameOf(c->id).toStdString() << " on " << where;
                EXPECT_LE(c->x + c->width, screen.width)
                    << orv::nameOf(c->id).toStdString() << " on " << where;
            }
            for (const Control* photo : {&app.ImageMain, &app.ImageBig, &app.ImageExBig, &app.ImageS1}) {
                // Thumbnails have a slightly different shape from the large photos, about 1.449
                // against 1.442. On the lower screens the height shrinks, so the width has to
                // shrink with it to keep this ratio.
                const double designed = photo == &app.ImageS1 ? 255.0 / 176 : 470.0 / 326;
                EXPECT_NEAR(photo->width / photo->height, designed, 0.01)
                    << orv::nameOf(photo->id).toStdString() << where;
            }
            // the enlarged views' pictures stay centred
            EXPECT_NEAR(app.ImageBig.x * 2 + app.ImageBig.width, 1920, 0.001) << where;
            // Equal margins mean x = (1920 - width) / 2, which is the same as 2 * x + width =
            // 1920. A photo made narrower without being moved would break it.
            EXPECT_NEAR(app.ImageExBig.x * 2 + app.ImageExBig.width, 1920, 0.001) << where;
            // the nominal screen itself is laid out as drawn
            if (screen.height >= 1200) {
                EXPECT_EQ(boxOf(app.TextAreaMain), (Box{1143, 655, 736, 380})) << where;
            }
        }
    }
    // Guards against a run in which no screen led to class 4 and the checks above were never
    // reached; both languages are counted.
    EXPECT_GT(checked, 2 * 24);  // the 24 lower heights and the nominal range
}

// A fixed layout's disease labels may be wider than its slots are apart (class 5); they stop a gap short of
// the next. Any other keeps the width its class gives it (146 in class 1, 375 in class 3).
TEST(FixedLayout, DiseaseLabelsLeaveAGap)
{
    // Works on the layout tables alone, without starting the application, so every full layout is
    // covered whatever screens lead to it.
    for (const orv::FixedLayout& layout : orv::fixedLayouts()) {
        if (layout.variant != orv::FixedVariant::Full) {
            continue;  // the base placement's labels are 170 wide on a 192-pixel pitch
        }
        // Asks for the nominal size, so no scaling for a lower screen takes part in the widths.
        const auto rows = orv::fixedPlacement(layout, 0, 0, {layout.nominalWidth, layout.nominalHeight});
        std::vector<orv::Placement> labels;
        // The labels are collected in the order of this list, so that in the loop below labels[k -
        // 1] is the left neighbour of labels[k].
        for (ControlId id : orv::kDiseaseLabelIds) {
            // a later row for a control wins
            const auto last = std::ranges::find_if(rows.rbegin(), rows.rend(),
                                                   [id](const orv::Placement& r) { return r.control == id; });
            // Fatal, because the iterator is dereferenced on the next line.
            ASSERT_NE(last, rows.rend());
            labels.push_back(*last);
        }
        // Decides which width to expect: a label wider than the distance between two slots is cut
        // to that distance less kStripLabelGap, any other keeps its own width. A label exactly as
        // wide as the pitch is not cut by this rule, but the gap check below would then fail.
        const bool wouldOverlap = layout.strip.labelWidth > layout.strip.pitch;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (wouldOverlap) {
                EXPECT_DOUBLE_EQ(labels[k].width, layout.strip.pitch - orv::kStripLabelGap)
                    << layout.hardType;
            } else {
                EXPECT_DOUBLE_EQ(labels[k].width, layout.strip.labelWidth) << "class " << layout.hardType;
            }
            if (k > 0) {
                // Measured from the placed rows and not from the table values, and strictly above
                // 0, so labels that just touch fail as well.
                EXPECT_GT(labels[k].x - (labels[k - 1].x + labels[k - 1].width), 0)
                    << "class " << layout.hardType;
            }
        }
    }
}

}  // namespace
