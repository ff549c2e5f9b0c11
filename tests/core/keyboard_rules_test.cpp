/*
 * Checks the rules that steer the app from a keyboard: the order in which controls take the focus,
 * where it starts, where it goes after an action, what Escape does and which arrow a page key
 * stands for. Each test starts an app, brings it into a state by writing its fields or by calling
 * its handlers, taps and pinches, and then asks the free functions in orv for the answer. Those
 * answers depend on the state at the time of the call, so the setup has to come first. Focus after
 * an action takes two steps: a context captured before the action, then a question asked after it.
 */
#include "screens/keyboard_rules.h"
#include "started_app.h"

#include <gtest/gtest.h>

#include <algorithm>

using orv::ControlId;
using orv::Orv;

namespace {

// Starts a new app in the previous design for each test that declares one, so no state passes
// between tests. Tests that need another screen size or the new design use StartedApp directly.
struct MainScreen : orv::testing::StartedApp {
    MainScreen() { startInDesign(orv::kPreviousDesign); }
};

// Gives the zero-based place of a control in the order, or -1 if it is not visited. The result is
// signed for that reason, and -1 compares as less than every real place.
qsizetype positionOf(const std::vector<ControlId>& order, ControlId id)
{
    const auto it = std::find(order.begin(), order.end(), id);
    return it == order.end() ? -1 : it - order.begin();
}

}  // namespace

TEST(FocusOrder, ReadsTheShownScreenRowByRowLeftToRight)
{
    MainScreen given;
    // page 2 of 3: both arrows have a page to go to, every place shows a hit
    given.app->PB_RESULT = 12;
    // Twelve hits over five places give pages of 5, 5 and 2, so page 2 has a neighbour on both
    // sides.
    given.app->PB_PAGE = 2;
    // A place counts as filled through the text of its label, so all of them get one.
    for (const ControlId name : orv::kDiseaseLabelIds) {
        given.app->control(name).text = QStringLiteral("Eczema");
    }
    const std::vector<ControlId> order = orv::focusOrder(*given.app);
    // Stops the test here on an empty order, because back() further down needs at least one
    // element.
    ASSERT_FALSE(order.empty());
    // The result strip on top, slot by slot, before the arrows to its right.
    for (std::size_t slot = 0; slot < orv::kThumbnailIds.size(); ++slot) {
        EXPECT_EQ(positionOf(order, orv::kThumbnailIds[slot]), static_cast<qsizetype>(slot));
    }
    EXPECT_LT(positionOf(order, ControlId::ImageS5), positionOf(order, ControlId::ButtonLeft));
    EXPECT_LT(positionOf(order, ControlId::ButtonLeft), positionOf(order, ControlId::ButtonRight));
    // The search box before the buttons below it, the explanation last.
    EXPECT_LT(positionOf(order, ControlId::TextInputMain), positionOf(order, ControlId::ButtonSearch));
    EXPECT_LT(positionOf(order, ControlId::ButtonSearch), positionOf(order, ControlId::ButtonHelp));
    EXPECT_EQ(order.back(), ControlId::TextAreaMain);
    // Captions and pictures without a tap are not visited.
    for (const ControlId skipped : {ControlId::LabelResults, ControlId::Disease1, ControlId::ImageBackMain}) {
        // Disease1 has text at this point and is still left out: a filled label marks its place as
        // taken but is no stop itself.
        EXPECT_EQ(positionOf(order, skipped), -1) << orv::controlName(skipped);
    }
    // The starting focus is not simply the front of the order: ImageS1 stands at 0 here, yet the
    // search box gets the focus.
    EXPECT_EQ(orv::firstFocus(*given.app), ControlId::TextInputMain);
}

// The main screen reads in its groups: strip and arrows, search box, buttons, photo, text; places without
// a hit are passed over.
TEST(FocusOrder, TheMainScreenReadsInItsGroupsAndSkipsEmptyPlaces)
{
    for (const orv::ScreenMetrics screen :
         {orv::ScreenMetrics{1280, 800, 160}, orv::ScreenMetrics{1920, 1128, 240},
          orv::ScreenMetrics{2048, 1536, 264}, orv::ScreenMetrics{1024, 544, 160}}) {
        orv::testing::StartedApp given(QStringLiteral("en"), screen);
        Orv& app = given.startInDesign(orv::kNewDesign);
        app.PB_RESULT = 12;
        // Page 3 of twelve hits holds only hits 11 and 12, so two labels are filled. The
        // thumbnails then take places 0 and 1, the arrows 2 and 3, and the search box 4.
        app.PB_PAGE = 3;
        app.Disease1.text = QStringLiteral("Eczema");
        app.Disease2.text = QStringLiteral("Hives");
        const std::vector<ControlId> order = orv::focusOrder(app);
        // Added to each message, since the same checks run once per screen and a failure would not
        // otherwise tell which one it was.
        const std::string where = std::to_string(app.PB_HARD_TYPE);
        EXPECT_EQ(positionOf(order, ControlId::ImageS1), 0) << where;
        EXPECT_EQ(positionOf(order, ControlId::ImageS2), 1) << where;
        for (const ControlId empty : {ControlId::ImageS3, ControlId::ImageS4, ControlId::ImageS5}) {
            EXPECT_EQ(positionOf(order, empty), -1) << where << " " << orv::controlName(empty);
        }
        EXPECT_EQ(positionOf(order, ControlId::ButtonLeft), 2) << where;
        EXPECT_EQ(positionOf(order, ControlId::ButtonRight), 3) << where << ": the last page's arrow too";
        EXPECT_EQ(positionOf(order, ControlId::TextInputMain), 4) << where;
        for (const ControlId button :
             {ControlId::ButtonKeyword, ControlId::ButtonSearch, ControlId::ButtonClear,
              ControlId::ButtonHelp, ControlId::ButtonCopyright}) {
            // The buttons are only held between the search box and the photo; their order among
            // themselves is left open. The lower bound also fails for a missing button, whose
            // position is -1.
            EXPECT_GT(positionOf(order, button), 4) << where << " " << orv::controlName(button);
            EXPECT_LT(positionOf(order, button), positionOf(order, ControlId::ImageMain))
                << where << " " << orv::controlName(button);
        }
        EXPECT_EQ(order.back(), ControlId::TextAreaMain) << where;
        EXPECT_EQ(order[order.size() - 2], ControlId::ImageMain) << where;
    }
}

// A page arrow with no page to go to keeps its place in the order (a screen reader hears it unavailable):
// the strip's arrows are always where the reader expects them.
TEST(FocusOrder, UnavailableArrowsKeepTheirPlace)
{
    MainScreen given;
    Orv& app = *given.app;
    ASSERT_FALSE(app.hasPreviousPage());
    ASSERT_FALSE(app.hasNextPage());
    const std::vector<ControlId> order = orv::focusOrder(app);
    EXPECT_EQ(positionOf(order, ControlId::ButtonLeft), 0)
        << "no hits yet: the strip's places are passed over";
    EXPECT_EQ(positionOf(order, ControlId::ButtonRight), 1);
    EXPECT_EQ(positionOf(order, ControlId::TextInputMain), 2);
}

// The keyword grid reads column by column, as it is filled; a button the panel leaves blank is passed
// over; the box and its buttons come first.
TEST(FocusOrder, TheKeywordGridReadsColumnByColumn)
{
    MainScreen given;
    Orv& app = *given.app;
    app.ButtonKeyword_clickHandler();
    for (int number = 1; number <= orv::kKeywordButtons; ++number) {
        // The captions are written after the screen is opened, so the grid's content is known
        // whatever opening it put there.
        app.keywordButton(number).text = QStringLiteral("keyword %1").arg(number);
    }
    app.BK10.text.clear();
    const std::vector<ControlId> order = orv::focusOrder(app);
    EXPECT_EQ(order.front(), ControlId::TextInputKeyword);
    EXPECT_LT(positionOf(order, ControlId::ButtonBui), positionOf(order, ControlId::BK01));
    EXPECT_EQ(positionOf(order, ControlId::BK10), -1);
    std::vector<ControlId> grid;
    for (const ControlId id : order) {
        if (orv::isKeywordButton(id)) {
            grid.push_back(id);
        }
    }
    // Guards the fixed indexes 7 and 8 used below.
    ASSERT_GE(grid.size(), 9U);
    for (std::size_t i = 1; i < grid.size(); ++i) {
        // Strictly rising indexes also rule out a button listed twice, while the gap left by BK10
        // is allowed.
        EXPECT_LT(orv::indexOf(grid[i - 1]), orv::indexOf(grid[i]));
    }
    // The blank BK10 comes after both of these buttons, so it does not shift them: index 7 is
    // still the eighth button.
    EXPECT_EQ(grid[7], ControlId::BK08);
    EXPECT_EQ(grid[8], ControlId::BK09) << "the foot of the first column, then the top of the second";
}

// Where the focus goes after Enter on a thumbnail and after leaving an enlarged view or the text zoom.
TEST(FocusAfterAction, MovesOnToTheTextAndBackToThePhoto)
{
    MainScreen given;
    Orv& app = *given.app;
    app.PB_RESULT = 2;
    app.PB_IMAGE[0] = QStringLiteral("d01a.jpg");
    app.PB_IMAGE[1] = QStringLiteral("d01b.jpg");
    app.Disease1.text = QStringLiteral("Eczema");
    app.Disease2.text = QStringLiteral("Eczema");
    app.PB_BIG_MODE = 0;

    // The context has to be taken before the tap, because the tap changes the state that
    // focusAfterAction looks at.
    orv::FocusContext before = orv::focusContext(app, ControlId::ImageS1);
    app.tap(ControlId::ImageS1);
    EXPECT_EQ(orv::focusAfterAction(app, before), ControlId::TextAreaMain);
    before = orv::focusContext(app, ControlId::ImageS2);
    // Nothing was cleared since the first thumbnail was tapped, and this second tap leads to the
    // clear button instead of the text.
    app.tap(ControlId::ImageS2);
    EXPECT_EQ(orv::focusAfterAction(app, before), ControlId::ButtonClear) << "turned away";

    // Each outward pinch goes up one level: from the main photo to the enlarged one, then to the
    // full-screen view. The steps below come back the same way, one level at a time.
    app.pinch(ControlId::ImageMain, {orv::PinchPhase::Update, 2, 2});
    app.pinch(ControlId::ImageBig, {orv::PinchPhase::Update, 2, 2});
    ASSERT_TRUE(app.GroupExBig.visible);
    EXPECT_EQ(orv::focusOrder(app), std::vector<ControlId>{ControlId::ButtonExBigClose})
        << "the full-screen view's close button is all it offers the keyboard, and takes the focus";
    EXPECT_EQ(orv::firstFocus(app), ControlId::ButtonExBigClose);
    before = orv::focusContext(app, ControlId::ButtonExBigClose);
    app.tap(ControlId::ButtonExBigClose);
    EXPECT_EQ(orv::focusAfterAction(app, before), ControlId::ImageBig);
    // No control holds the focus here, as when the view is left by touch; the rule still has to
    // name the photo to return to.
    before = orv::focusContext(app, std::nullopt);
    app.pinch(ControlId::ImageBig, {orv::PinchPhase::Update, 0.5, 0.5});
    EXPECT_EQ(orv::focusAfterAction(app, before), ControlId::ImageMain);

    app.pinch(ControlId::TextAreaMain, {orv::PinchPhase::Update, 2, 2});
    before = orv::focusContext(app, ControlId::ButtonTextZoomClose);
    app.tap(ControlId::ButtonTextZoomClose);
    EXPECT_EQ(orv::focusAfterAction(app, before), ControlId::TextAreaMain);
    before = orv::focusContext(app, ControlId::ButtonHelp);
    app.tap(ControlId::ButtonHelp);
    EXPECT_EQ(orv::focusAfterAction(app, before), std::nullopt) << "a screen of its own starts afresh";
}

// Escape on the keyword screen goes back to the main screen without a search; the words chosen stay, in
// the main search box.
TEST(Escape, LeavesTheKeywordScreenKeepingTheWords)
{
    MainScreen given;
    Orv& app = *given.app;
    app.ButtonKeyword_clickHandler();
    app.typeText(ControlId::TextInputKeyword, QStringLiteral("red itchy"));
    const std::optional<orv::EscapeAction> action = orv::escapeAction(app);
    // The optional is tested before it is read. The action only describes what Escape should do,
    // so the test leaves the screen itself on the next line.
    ASSERT_TRUE(action && action->leaves);
    app.leaveKeywordScreen();
    EXPECT_TRUE(app.GroupMain.visible);
    EXPECT_FALSE(app.GroupKeyword.visible);
    EXPECT_EQ(app.TextInputMain.text, QStringLiteral("red itchy"));
    EXPECT_EQ(app.PB_RESULT, 0) << "no search ran";
}

TEST(FocusOrder, SkipsCoveredAndFadedControls)
{
    MainScreen given;
    Orv& app = *given.app;
    app.ButtonHelp_clickHandler();
    const std::vector<ControlId> help = orv::focusOrder(app);
    for (const ControlId id : help) {
        EXPECT_EQ(app.control(id).panelId(), ControlId::GroupHelp) << orv::controlName(id);
    }
    // Without this check an empty order would satisfy the loop above.
    EXPECT_NE(positionOf(help, ControlId::ButtonHelpClose), -1);
    // The help panel must be gone first; otherwise the radio button would be missing because it is
    // covered, not because it is faded.
    app.ButtonHelpClose_clickHandler();

    app.RadioButton1.opacity = 0.03;  // the hidden language selector of the fixed layouts
    // The opacity is low but not zero, so nearly transparent controls have to count as absent too.
    EXPECT_EQ(positionOf(orv::focusOrder(app), ControlId::RadioButton1), -1);
}

TEST(Escape, ClosesSidePanelsAndStepsBackFromEnlargedViews)
{
    struct Case {
        ControlId panel;
        // The control Escape is expected to act on; empty means that Escape has nothing to do.
        std::optional<ControlId> control;
        // True where the step back is an inward pinch on the control, false where it is not.
        bool pinchIn;
    };
    const Case cases[] = {
        {ControlId::GroupMain, std::nullopt, false},
        {ControlId::GroupHelp, ControlId::ButtonHelpClose, false},
        {ControlId::GroupCopyright, ControlId::ButtonCopyClose, false},
        {ControlId::GroupNoImage, ControlId::ButtonNoImage, false},
        {ControlId::GroupBig, ControlId::ImageBig, true},
        {ControlId::GroupExBig, ControlId::ImageExBig, true},
        {ControlId::GroupKeyword, ControlId::GroupKeyword, false},  // back to the main screen
    };
    for (const Case& c : cases) {
        MainScreen given;
        Orv& app = *given.app;
        // Only this panel is switched on and nothing is switched off, so the rule has to prefer it
        // to what was already showing. A new app for each case keeps earlier panels from adding
        // up.
        app.control(c.panel).visible = true;
        const std::optional<orv::EscapeAction> action = orv::escapeAction(app);
        ASSERT_EQ(action.has_value(), c.control.has_value()) << orv::controlName(c.panel);
        if (action) {
            // Reading c.control is valid here, because the assertion above ties its presence to
            // that of the action.
            EXPECT_EQ(action->control, *c.control) << orv::controlName(c.panel);
            EXPECT_EQ(action->pinchIn, c.pinchIn) << orv::controlName(c.panel);
            // Only the keyword row names the panel itself as its control, so that is the one case
            // where leaving is expected.
            EXPECT_EQ(action->leaves, c.control == c.panel) << orv::controlName(c.panel);
        }
    }
}

TEST(PageKeys, TurnPagesOnlyWhileTheArrowsCanBeReached)
{
    MainScreen given;
    Orv& app = *given.app;
    // No search has run, so there is no page to turn to, yet the arrow is still named: what counts
    // is whether it can be reached.
    EXPECT_EQ(orv::pageArrow(app, true), ControlId::ButtonRight);
    EXPECT_EQ(orv::pageArrow(app, false), ControlId::ButtonLeft);
    app.ButtonKeyword_clickHandler();
    EXPECT_EQ(orv::pageArrow(app, true), std::nullopt);
}

// On the main screen Escape undoes the text zoom of every class, and only while the text is enlarged.
TEST(Escape, UndoesTheTextZoomOnEveryClass)
{
    const orv::ScreenMetrics screens[] = {
        {1280, 800, 213},  {1280, 800, 160},  {1024, 541, 160},  {1920, 1200, 240},
        {2560, 1600, 300}, {1920, 1200, 320}, {1900, 1001, 400}, {1920, 1128, 240},
        {1794, 1080, 480}, {1920, 1080, 320}, {2048, 1536, 264},
    };
    for (const orv::ScreenMetrics& screen : screens) {
        orv::testing::StartedApp given(QStringLiteral("en"), screen);
        Orv& app = given.startInDesign(orv::kPreviousDesign);
        // Names the screen in every failure of this round, including those of the assertions that
        // stop the test.
        SCOPED_TRACE(app.PB_HARD_TYPE);
        EXPECT_FALSE(orv::escapeAction(app).has_value()) << "nothing to undo";

        app.TextAreaMain_pinchHandler({orv::PinchPhase::Update, 1.5, 1.5});
        ASSERT_TRUE(app.textZoomEnlarged());
        const std::optional<orv::EscapeAction> action = orv::escapeAction(app);
        ASSERT_TRUE(action.has_value());
        EXPECT_EQ(action->control, ControlId::TextAreaMain);
        EXPECT_TRUE(action->pinchIn);

        // Carries out what the action described, an inward pinch on the text; after it Escape has
        // nothing left to undo.
        app.TextAreaMain_pinchHandler({orv::PinchPhase::Update, 0.5, 0.5});
        EXPECT_FALSE(app.textZoomEnlarged());
        EXPECT_FALSE(orv::escapeAction(app).has_value());
    }
}
