/*
 * Drives a front end built on a fake platform with key presses alone, from the consent screen
 * through a search to the compare view and back. CompareKeyboardApp sets up two diseases that look
 * alike and starts the app; tabTo and press then move the focus and act on it. The steps depend on
 * each other, so those that later ones need are asserted.
 */
#include "control_names.h"
#include "app/orv.h"
#include "fake_platform.h"
#include "ui/front_end.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// The compare view from the keyboard alone, through the real widgets: Tab reaches the compare button,
// Enter opens the view, Escape closes it.

using orv::Orv;

namespace {

struct CompareKeyboardApp {
    CompareKeyboardApp()
    {
        platform.language = QStringLiteral("en");
        orv::testing::addMinimalContent(platform);
        platform.addFile(QStringLiteral("data/pm81e.txt"),
                         QByteArray("d01a  001 d01 eczema                                itchy,red\n"
                                    "d02a  002 d02 ringworm                              itchy,red\n"));
        platform.addFile(QStringLiteral("data/look_alikes.txt"),
                         QByteArray("d01 d02\nja: 湿疹。\nen: Eczema is rough.\n"));
        app = std::make_unique<Orv>(platform);
        frontEnd = std::make_unique<orv::ui::FrontEnd>(*app, QStringLiteral(ORV_SOURCE_CONTENT_DIR));
        app->startup();
        frontEnd->mirror();
        frontEnd->window()->show();
    }

    QWidget* focused() const { return frontEnd->window()->focusWidget(); }
    void press(Qt::Key key) { QTest::keyClick(focused() != nullptr ? focused() : frontEnd->window(), key); }
    bool tabTo(const char* control)
    {
        QWidget* target = frontEnd->widget(orv::testing::idOf(control));
        // Sixty presses bound the walk, so a control outside the tab order gives false instead of
        // an endless loop. A control that already has the focus needs no press.
        for (int i = 0; i < 60 && focused() != target; ++i) {
            press(Qt::Key_Tab);
        }
        return focused() == target;
    }

    // Members are destroyed in reverse order: the front end goes before the app it was built on,
    // and the app before the platform.
    orv::testing::FakePlatform platform;
    std::unique_ptr<Orv> app;
    std::unique_ptr<orv::ui::FrontEnd> frontEnd;
};

}  // namespace

TEST(CompareKeyboard, TabReachesTheButtonEnterOpensTheViewAndEscapeClosesIt)
{
    CompareKeyboardApp k;
    Orv& app = *k.app;
    ASSERT_TRUE(k.tabTo("ButtonWarningAgree"));
    k.press(Qt::Key_Return);
    ASSERT_TRUE(k.tabTo("ButtonDesign2"));
    k.press(Qt::Key_Return);
    // No Tab is pressed here: the text goes to whatever holds the focus, so the main screen must
    // open in its search box.
    QTest::keyClicks(k.focused(), QStringLiteral("eczema"));
    k.press(Qt::Key_Return);
    ASSERT_TRUE(k.tabTo("ImageS1"));
    k.press(Qt::Key_Return);
    ASSERT_TRUE(app.PB_TAB[0]);

    ASSERT_TRUE(k.tabTo("ButtonCompare"));
    k.press(Qt::Key_Return);
    ASSERT_TRUE(app.GroupCompare.visible);
    EXPECT_EQ(app.ImageCompare2.image, QStringLiteral("data/d02a.jpg"));
    EXPECT_TRUE(k.tabTo("ButtonCompareClose")) << "Tab walks the compare view";
    EXPECT_TRUE(k.tabTo("TextAreaCompare"));
    EXPECT_FALSE(k.tabTo("ButtonClear")) << "the main screen beneath takes no focus";

    k.press(Qt::Key_Escape);
    EXPECT_FALSE(app.GroupCompare.visible);
    EXPECT_TRUE(app.PB_TAB[0]);
    EXPECT_EQ(app.ImageMain.image, QStringLiteral("data/d01a.jpg"));
    EXPECT_TRUE(k.tabTo("ButtonCompare")) << "the focus comes back to the main screen";
}
