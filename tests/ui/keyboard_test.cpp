/*
 * Drives the application through its real widgets with synthetic key presses, then checks where
 * the focus lands, which panels show and what a screen reader would be told. Each test builds its
 * own KeyboardApp, a started program on a fake platform, and passes the consent and design screens
 * before it searches. Where a test sets the scene by calling the application's handlers directly,
 * it goes on through mirror() or a front-end tap before it reads any widget.
 */
#include "control_names.h"
#include "app/orv.h"
#include "fake_platform.h"
#include "ui/front_end.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using orv::Orv;

namespace {

// Seven English records of one disease: two pages of results.
QByteArray sevenEczemaRecords()
{
    QByteArray records;
    for (int i = 1; i <= 7; ++i) {
        // The number is appended to a literal "d0", so i must stay a single digit; for i = 3 the
        // line begins "d03a  001 d03 eczema". Every record carries the same name and keywords, so
        // a search for eczema finds all seven.
        records += QByteArray("d0") + QByteArray::number(i) + "a  001 d0" + QByteArray::number(i) +
                   " eczema                                itchy,red\n";
    }
    return records;
}

// The application driven by the keyboard alone, through the real widgets.
struct KeyboardApp {
    KeyboardApp()
    {
        // The language and the data files are put on the platform before Orv is built and started.
        // The front end is attached before startup(), and mirror() brings the widgets up to date
        // before the window is shown.
        platform.language = QStringLiteral("en");
        orv::testing::addMinimalContent(platform);
        platform.addFile(QStringLiteral("data/pm81e.txt"), sevenEczemaRecords());
        app = std::make_unique<Orv>(platform);
        frontEnd = std::make_unique<orv::ui::FrontEnd>(*app, QStringLiteral(ORV_SOURCE_CONTENT_DIR));
        app->startup();
        frontEnd->mirror();
        frontEnd->window()->show();
    }

    // Asks the window for its focus widget, not the application, so the answer does not depend on
    // the window being the active one on the desktop. It is null while no child has taken the
    // focus.
    QWidget* focused() const { return frontEnd->window()->focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A key goes to whichever widget holds the focus, as from a real keyboard; with none
        // focused the window itself receives it.
        QTest::keyClick(focused() != nullptr ? focused() : frontEnd->window(), key, modifiers);
    }
    // Tabs until the control has the focus; false when a whole round never reaches it.
    bool tabTo(const char* control)
    {
        QWidget* target = frontEnd->widget(orv::testing::idOf(control));
        // The focus is compared before each Tab, so a control that already has it gets no key
        // press. The limit of 60 ends the search when the target cannot be reached, and by then
        // the focus may rest on another control.
        for (int i = 0; i < 60 && focused() != target; ++i) {
            press(Qt::Key_Tab);
        }
        return focused() == target;
    }
    bool panelShown(const orv::Control& panel) const { return panel.visible; }

    // Members are destroyed in reverse order: the front end first, then the application it was
    // built on, then the platform under both. Keep this order when adding members.
    orv::testing::FakePlatform platform;
    std::unique_ptr<Orv> app;
    std::unique_ptr<orv::ui::FrontEnd> frontEnd;
};

}  // namespace

TEST(Keyboard, AWalkFromConsentThroughTheEnlargedViewsToHelpNeedsNoPointer)
{
    KeyboardApp k;
    Orv& app = *k.app;

    // Return presses the first button and Space the second, so both keys are shown to work on
    // buttons.
    ASSERT_TRUE(k.tabTo("ButtonWarningAgree"));
    k.press(Qt::Key_Return);
    ASSERT_TRUE(k.tabTo("ButtonDesign1"));
    k.press(Qt::Key_Space);
    ASSERT_TRUE(app.GroupMain.visible);
    EXPECT_EQ(k.focused(), k.frontEnd->widget(orv::ControlId::TextInputMain))
        << "a new screen starts in its text box";

    QTest::keyClicks(k.focused(), QStringLiteral("eczema"));
    k.press(Qt::Key_Return);
    EXPECT_EQ(app.PB_RESULT, 7);
    EXPECT_EQ(k.focused(), k.frontEnd->widget(orv::ControlId::ImageS1))
        << "a search from the box moves on to the results";
    // Seven results take two pages, so Right on a thumbnail goes from page 1 to 2 and Left comes
    // back.
    k.press(Qt::Key_Right);
    EXPECT_EQ(app.PB_PAGE, 2);
    k.press(Qt::Key_Left);
    EXPECT_EQ(app.PB_PAGE, 1);

    ASSERT_TRUE(k.tabTo("TextInputMain"));
    k.press(Qt::Key_Right);
    EXPECT_EQ(app.PB_PAGE, 1) << "in the text box the arrows move the cursor";

    ASSERT_TRUE(k.tabTo("ImageS1"));
    k.press(Qt::Key_Return);
    EXPECT_TRUE(app.PB_TAB[0]) << "Enter on a thumbnail opens its entry";
    EXPECT_EQ(k.focused(), k.frontEnd->widget(orv::ControlId::TextAreaMain)) << "and moves on to its text";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(k.focused())
                    ->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Explanation: Eczema")))
        << "which says whose it is";
    // The first entry is still open here, which is why Return on the second thumbnail does not
    // open another.
    ASSERT_TRUE(k.tabTo("ImageS2"));
    k.press(Qt::Key_Return);
    EXPECT_EQ(k.focused(), k.frontEnd->widget(orv::ControlId::ButtonClear))
        << "another thumbnail is turned away, with the focus on Clear";

    // Ctrl + plus stands for a pinch-out on the focused picture; Escape steps back one stage at a time.
    ASSERT_TRUE(k.tabTo("ImageMain"));
    k.press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(app.GroupBig.visible || app.GroupExBig.visible);
    k.press(Qt::Key_Escape);
    // The check above accepts either enlarged view. If the first Escape leaves GroupBig showing, a
    // second one closes it; otherwise this step is skipped.
    if (app.GroupBig.visible) {
        k.press(Qt::Key_Escape);
    }
    EXPECT_FALSE(app.GroupBig.visible || app.GroupExBig.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    EXPECT_EQ(k.focused(), k.frontEnd->widget(orv::ControlId::ImageMain)) << "back on the photo";

    // The keyword screen: Escape goes back without a search, the chosen words in the main box.
    ASSERT_TRUE(k.tabTo("ButtonKeyword"));
    k.press(Qt::Key_Return);
    ASSERT_TRUE(app.GroupKeyword.visible);
    // The keys are sent to the keyword box by name, so this step does not rely on where the new
    // screen puts the focus.
    QTest::keyClicks(k.frontEnd->widget(orv::ControlId::TextInputKeyword), QStringLiteral("red"));
    k.press(Qt::Key_Escape);
    EXPECT_TRUE(app.GroupMain.visible);
    EXPECT_FALSE(app.GroupKeyword.visible);
    EXPECT_EQ(app.TextInputMain.text, QStringLiteral("red"));

    ASSERT_TRUE(k.tabTo("ButtonHelp"));
    k.press(Qt::Key_Space);
    ASSERT_TRUE(app.GroupHelp.visible);
    // Here tabTo is expected to use up its 60 presses and fail. The Escape that follows goes to
    // whatever the last Tab reached, and must still close the help panel.
    EXPECT_FALSE(k.tabTo("ButtonSearch")) << "Tab stays on the shown panel";
    k.press(Qt::Key_Escape);
    EXPECT_FALSE(app.GroupHelp.visible);
}

TEST(Keyboard, EscapeUndoesTheTextZoomAndKeepsEverythingElse)
{
    KeyboardApp k;
    Orv& app = *k.app;
    app.ButtonWarningAgree_clickHandler();
    app.ButtonDesign1_clickHandler();
    app.typeText(orv::ControlId::TextInputMain, QStringLiteral("eczema"));
    app.ButtonSearch_clickHandler();
    app.ImageS1_clickHandler();
    k.frontEnd->mirror();
    // A copy, not a reference: it keeps the position, size and font size from before the zoom for
    // the comparisons below.
    const orv::Control normal = app.TextAreaMain;

    ASSERT_TRUE(k.tabTo("TextAreaMain"));
    k.press(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(app.textZoomEnlarged());
    // An unset font size counts as 0 here, so the enlarged text must have a size of its own to
    // pass.
    ASSERT_GT(app.TextAreaMain.fontSize.value_or(0), normal.fontSize.value_or(0));

    k.press(Qt::Key_Escape);
    EXPECT_FALSE(app.textZoomEnlarged());
    EXPECT_EQ(app.TextAreaMain.x, normal.x);
    EXPECT_EQ(app.TextAreaMain.y, normal.y);
    EXPECT_EQ(app.TextAreaMain.width, normal.width);
    EXPECT_EQ(app.TextAreaMain.height, normal.height);
    EXPECT_EQ(app.TextAreaMain.fontSize, normal.fontSize);
    EXPECT_TRUE(app.PB_TAB[0]) << "the entry stays on view";
    EXPECT_EQ(app.TextInputMain.text, QStringLiteral("eczema"));
    EXPECT_EQ(app.PB_RESULT, 7);

    k.press(Qt::Key_Escape);
    EXPECT_TRUE(app.GroupMain.visible) << "at its normal size Escape leaves the main screen alone";
    EXPECT_TRUE(app.PB_TAB[0]);
}

TEST(Keyboard, ASearchFromTheBoxLandsOnTheFirstResultWhichSaysHowManyWereFound)
{
    KeyboardApp k;
    Orv& app = *k.app;
    app.ButtonWarningAgree_clickHandler();
    app.ButtonDesign1_clickHandler();
    k.frontEnd->mirror();
    // The screens were passed without the keyboard, so the box is given the focus explicitly
    // before typing.
    k.frontEnd->widget(orv::ControlId::TextInputMain)->setFocus();
    QTest::keyClicks(k.focused(), QStringLiteral("eczema"));

    k.press(Qt::Key_Return);
    QWidget* first = k.frontEnd->widget(orv::ControlId::ImageS1);
    ASSERT_EQ(k.focused(), first);
    // What a screen reader says as the focus arrives, and what the counter now says.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(first)->text(QAccessible::Name),
              QStringLiteral("Eczema (result 1 of 7)"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(k.frontEnd->widget(orv::ControlId::LabelResults))
                  ->text(QAccessible::Name),
              QStringLiteral("7 hits"));

    // Search pressed from the keyboard does the same; a pointer's tap elsewhere leaves the focus alone.
    ASSERT_TRUE(k.tabTo("ButtonSearch"));
    k.press(Qt::Key_Space);
    EXPECT_EQ(k.focused(), first);
    // Clear takes the focus first so that the two outcomes differ: a keyboard search would move it
    // to the first result, while the pointer's click must leave it on Clear.
    ASSERT_TRUE(k.tabTo("ButtonClear"));
    QTest::mouseClick(k.frontEnd->widget(orv::ControlId::ButtonSearch), Qt::LeftButton);
    EXPECT_EQ(k.focused(), k.frontEnd->widget(orv::ControlId::ButtonClear));
}

// A tap on another thumbnail while an entry is shown: the note line says why, Clear is ringed for a
// moment and then no more.
TEST(Keyboard, AnIgnoredTapRingsClearForAMoment)
{
    KeyboardApp k;
    Orv& app = *k.app;
    app.ButtonWarningAgree_clickHandler();
    app.ButtonDesign1_clickHandler();
    app.typeText(orv::ControlId::TextInputMain, QStringLiteral("eczema"));
    ASSERT_TRUE(k.frontEnd->tap(orv::ControlId::ButtonSearch));
    ASSERT_TRUE(k.frontEnd->tap(orv::ControlId::ImageS1));
    // pointedOut() belongs to ButtonWidget, so the plain widget has to be cast; a null result ends
    // the test before it is used.
    auto* clear = qobject_cast<orv::ui::ButtonWidget*>(k.frontEnd->widget(orv::ControlId::ButtonClear));
    ASSERT_NE(clear, nullptr);
    // Checked before the second tap, to show that the ring comes from the refused thumbnail and
    // not from opening the first entry.
    EXPECT_FALSE(clear->pointedOut());
    ASSERT_TRUE(k.frontEnd->tap(orv::ControlId::ImageS2));
    EXPECT_TRUE(clear->pointedOut());
    auto* note = qobject_cast<QLabel*>(k.frontEnd->widget(orv::ControlId::LabelSearchNote));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("Tap Clear to view another photo"));
    // qWaitFor keeps the event loop running, so the ring can end by itself; it returns as soon as
    // the ring is gone, or false after four seconds.
    EXPECT_TRUE(QTest::qWaitFor([clear] { return !clear->pointedOut(); }, 4000)) << "the ring goes";
    EXPECT_TRUE(note->isVisible()) << "the note stays until Clear";
    ASSERT_TRUE(k.frontEnd->tap(orv::ControlId::ButtonClear));
    EXPECT_FALSE(note->isVisible());
}
