/*
 * Checks which controls the keyboard can reach on a started app and which control Escape or a page
 * key acts on. Each test builds its own app in the previous design, brings it into a state by
 * calling handlers or writing fields, and then asks the rule functions about that state. The rules
 * answer with control ids or a description of an action, and the tests compare those answers
 * without sending any key. Since the rules take the app as it stands, each answer holds only for
 * the state at the moment of the call.
 */
#include "screens/keyboard_rules.h"
#include "started_app.h"

#include <gtest/gtest.h>

#include <algorithm>

using orv::ControlId;
using orv::Orv;

namespace {

// The constructor starts the app, so `given.app` can be used from the first statement of a test.
struct MainScreen : orv::testing::StartedApp {
    MainScreen() { startInDesign(orv::kPreviousDesign); }
};

// Gives the index of the first match, or -1 when the id is not in the order; the signed type keeps
// -1 apart from index 0.
qsizetype positionOf(const std::vector<ControlId>& order, ControlId id)
{
    const auto it = std::find(order.begin(), order.end(), id);
    return it == order.end() ? -1 : it - order.begin();
}

}  // namespace

TEST(FocusOrder, ReadsTheShownScreenRowByRowLeftToRight)
{
    MainScreen given;
    // page 2 of 3: both arrows have a page to go to
    given.app->PB_RESULT = 12;
    given.app->PB_PAGE = 2;
    const std::vector<ControlId> order = orv::focusOrder(*given.app);
    // Has to stop the test here, because order.back() below needs at least one element.
    ASSERT_FALSE(order.empty());
    // The result strip on top, slot by slot, before the arrows to its right.
    for (std::size_t slot = 0; slot < orv::kThumbnailIds.size(); ++slot) {
        // Slot 0 must be at position 0, slot 1 at position 1 and so on, so nothing may come before
        // or between the thumbnails.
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
        EXPECT_EQ(positionOf(order, skipped), -1) << orv::controlName(skipped);
    }
    // First focus is not the front of the order: the order begins with a thumbnail, the focus with
    // the search box.
    EXPECT_EQ(orv::firstFocus(*given.app), ControlId::TextInputMain);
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
    // The loop above would also pass on an empty order; finding the close button shows that the
    // help panel was really visited.
    EXPECT_NE(positionOf(help, ControlId::ButtonHelpClose), -1);
    // Help is closed first, so that the next check is about the opacity and not about a covering
    // panel.
    app.ButtonHelpClose_clickHandler();

    app.RadioButton1.opacity = 0.03;  // the hidden language selector of the fixed layouts
    EXPECT_EQ(positionOf(orv::focusOrder(app), ControlId::RadioButton1), -1);
}

TEST(Escape, ClosesSidePanelsAndStepsBackFromEnlargedViews)
{
    // An empty control means that Escape has nothing to do in that state, and pinchIn is then not
    // compared.
    struct Case {
        ControlId panel;
        std::optional<ControlId> control;
        bool pinchIn;
    };
    const Case cases[] = {
        {ControlId::GroupMain, std::nullopt, false},
        {ControlId::GroupHelp, ControlId::ButtonHelpClose, false},
        {ControlId::GroupCopyright, ControlId::ButtonCopyClose, false},
        {ControlId::GroupNoImage, ControlId::ButtonNoImage, false},
        {ControlId::GroupBig, ControlId::ImageBig, true},
        {ControlId::GroupExBig, ControlId::ImageExBig, true},
        {ControlId::GroupKeyword, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // A fresh app for each case; otherwise the panels shown by earlier cases would still be
        // visible.
        MainScreen given;
        Orv& app = *given.app;
        // Sets only this panel's flag and hides nothing, so the rule must pick the panel out of
        // whatever else is shown.
        app.control(c.panel).visible = true;
        const std::optional<orv::EscapeAction> action = orv::escapeAction(app);
        // Both sides must agree on having a value before *c.control is read below.
        ASSERT_EQ(action.has_value(), c.control.has_value()) << orv::controlName(c.panel);
        if (action) {
            EXPECT_EQ(action->control, *c.control) << orv::controlName(c.panel);
            EXPECT_EQ(action->pinchIn, c.pinchIn) << orv::controlName(c.panel);
        }
    }
}

TEST(PageKeys, TurnPagesOnlyWhileTheArrowsCanBeReached)
{
    MainScreen given;
    Orv& app = *given.app;
    EXPECT_EQ(orv::pageArrow(app, true), ControlId::ButtonRight);
    EXPECT_EQ(orv::pageArrow(app, false), ControlId::ButtonLeft);
    app.ButtonKeyword_clickHandler();
    // The keyword screen takes the place of the main screen, so the page key finds no arrow,
    // although the same call gave ButtonRight before.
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
        // Adds the screen class to each failure message, which would otherwise not tell which
        // screen of the loop failed.
        SCOPED_TRACE(app.PB_HARD_TYPE);
        EXPECT_FALSE(orv::escapeAction(app).has_value()) << "nothing to undo";

        app.TextAreaMain_pinchHandler({orv::PinchPhase::Update, 1.5, 1.5});
        ASSERT_TRUE(app.textZoomEnlarged());
        const std::optional<orv::EscapeAction> action = orv::escapeAction(app);
        ASSERT_TRUE(action.has_value());
        EXPECT_EQ(action->control, ControlId::TextAreaMain);
        EXPECT_TRUE(action->pinchIn);

        // Shrinking the text again must take the Escape action away, so the action follows the
        // current zoom and not the fact that a pinch happened.
        app.TextAreaMain_pinchHandler({orv::PinchPhase::Update, 0.5, 0.5});
        EXPECT_FALSE(app.textZoomEnlarged());
        EXPECT_FALSE(orv::escapeAction(app).has_value());
    }
}
