/*
 * Tests the window around the screen: how the screen is scaled and centred when the window changes
 * size, how clicks, keys, title and icon behave, and which screen is emulated on a desktop. Most
 * tests start a StartedFrontEnd, act on its window or widgets and then read the state of the
 * application behind it. Where a test calls an application handler directly, the widgets show the
 * change after mirror(), which the fixture itself calls once after its start-up callback.
 */
#include "app/orv.h"
#include "driver/options.h"
#include "layout/desktop_screen.h"
#include "started_front_end.h"
#include "ui/front_end.h"
#include "ui/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using orv::testing::StartedFrontEnd;

namespace {

// Agreed and in the new design: the main screen.
StartedFrontEnd onMainScreen(const QString& language = QStringLiteral("ja"))
{
    // Returned as a temporary, the fixture is constructed directly in the caller's variable, so
    // its platform keeps the address at which the application was built on it.
    return StartedFrontEnd(
        [](orv::Orv& app) {
            app.ButtonWarningAgree_clickHandler();
            app.ButtonDesign2_clickHandler();
        },
        language);
}

void press(StartedFrontEnd& s, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* window = s.frontEnd->window();
    // Keys go to the focused widget, as they would from a keyboard; without one, the window itself
    // gets them.
    QTest::keyClick(window->focusWidget() != nullptr ? window->focusWidget() : window, key, modifiers);
}

// The centre of a control in window pixels: the design coordinates are scaled first and then
// shifted by the margin of the centred screen.
QPoint windowPointOf(const orv::CentredFit& fit, const orv::Control& c)
{
    return QPoint(static_cast<int>(fit.x + (c.x + c.width / 2) * fit.scale),
                  static_cast<int>(fit.y + (c.y + c.height / 2) * fit.scale));
}

}  // namespace

// However the window is shaped, the whole screen shows in it at one scale, centred, and a click lands
// on the control drawn under it.
TEST(WindowFrame, ResizedWindowScalesTheScreenUniformlyAndClicksFollow)
{
    struct Case {
        QSize window;
        QRect canvas;  // the screen's place in the window
    };
    // The smaller of the two ratios decides the scale. For 1600 x 700 it is 700 / 800 = 0.875, so
    // the screen is 1120 wide with (1600 - 1120) / 2 = 240 beside it; for 1000 x 1000 it is
    // 0.78125, giving a height of 625 and a margin of 187.5, cut to 187.
    const Case cases[] = {
        {{1280, 800}, {0, 0, 1280, 800}},    {{1600, 700}, {240, 0, 1120, 700}},
        {{1000, 1000}, {0, 187, 1000, 625}}, {{2560, 1600}, {0, 0, 2560, 1600}},
        {{640, 400}, {0, 0, 640, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width()) + " x " + std::to_string(c.window.height()));
        // Each case needs a fresh start, because the click on Agree below leaves the consent
        // screen.
        StartedFrontEnd s;
        QWidget* window = s.frontEnd->window();
        window->resize(c.window);
        ASSERT_EQ(window->size(), c.window);

        const orv::CentredFit fit = orv::fitCentred(1280, 800, c.window.width(), c.window.height());
        EXPECT_DOUBLE_EQ(s.frontEnd->scale(), fit.scale);
        QWidget* agree = s.frontEnd->widget(orv::ControlId::ButtonWarningAgree);
        const orv::Control& control = s.app->ButtonWarningAgree;
        const QRect placed(agree->mapTo(window, QPoint(0, 0)), agree->size());
        const QRect expected(static_cast<int>(fit.x + control.x * fit.scale),
                             static_cast<int>(fit.y + control.y * fit.scale),
                             static_cast<int>(std::lround(control.width * fit.scale)),
                             static_cast<int>(std::lround(control.height * fit.scale)));
        // The position is a sum of rounded parent positions, so it may be off by a pixel in each
        // direction; the size must match exactly.
        EXPECT_LE((placed.topLeft() - expected.topLeft()).manhattanLength(), 2);
        EXPECT_EQ(placed.size(), expected.size());
        EXPECT_EQ(agree->parentWidget()->parentWidget()->geometry(), c.canvas) << "the canvas";

        const QPoint click = windowPointOf(fit, control);
        QWidget* target = window->childAt(click);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->objectName(), QStringLiteral("ButtonWarningAgree"));
        // The click is sent to the widget found under the point, with the point converted to that
        // widget's own coordinates.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, click));
        EXPECT_TRUE(s.app->ButtonDesign1.visible) << "the tap reached Agree";

        // Beside the screen there is nothing to tap.
        if (c.canvas.x() > 0) {
            // childAt() gives null where just the window itself lies. In the 1600 x 700 case the
            // point is (120, 350), in the left margin.
            EXPECT_EQ(window->childAt(QPoint(c.canvas.x() / 2, c.window.height() / 2)), nullptr);
        }
    }
}

TEST(WindowFrame, ScaleSetForTheWindowStaysWhenTheWindowTakesThatSize)
{
    StartedFrontEnd s;
    // 1280 x 800 at this scale is exactly 1000 x 625, so working the scale back out of the window
    // size must give the same value and not drift.
    s.frontEnd->setScale(1000.0 / 1280);
    EXPECT_EQ(s.frontEnd->window()->size(), QSize(1000, 625));
    s.frontEnd->fitToWindow();
    EXPECT_DOUBLE_EQ(s.frontEnd->scale(), 1000.0 / 1280);
}

TEST(WindowFrame, DesktopWindowFitsTheScreenAndCanBeResized)
{
    // --device 2560x1600: larger than the offscreen desktop.
    StartedFrontEnd s({}, QStringLiteral("ja"), {2560, 1600, 300});
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    s.frontEnd->frame().show(orv::WindowingKind::Desktop, screen);
    QWidget* window = s.frontEnd->window();
    const QSize available = screen->availableGeometry().size();
    EXPECT_LE(window->width(), available.width());
    EXPECT_LE(window->height(), available.height());
    // Whole-pixel sizes cannot keep the ratio of 1.6 exactly, hence the tolerance.
    EXPECT_NEAR(double(window->width()) / window->height(), 2560.0 / 1600, 0.01);
    EXPECT_NE(window->minimumSize(), window->maximumSize()) << "resizable";
    EXPECT_GE(window->maximumWidth(), 2560);

    window->resize(2560, 1600);
    EXPECT_DOUBLE_EQ(s.frontEnd->scale(), 1.0) << "a maximised window shows it larger again";
}

TEST(WindowFrame, EmulatedDesktopScreenFollowsTheFreeArea)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QSize area = screen->availableGeometry().size();
    const orv::ScreenMetrics got = orv::ui::emulatedDesktopScreen(screen);
    // The emulated screen is chosen from the free area less 16 pixels of width and 48 of height;
    // the test must subtract the same amounts as emulatedDesktopScreen().
    const orv::EmulatedScreen expected = orv::emulatedScreenFor(area.width() - 16, area.height() - 48);
    EXPECT_EQ(got.width, expected.width);
    EXPECT_EQ(got.height, expected.height);
    EXPECT_EQ(got.dpi, expected.dpi);
    // Without a screen the default emulated one is used.
    const orv::ScreenMetrics none = orv::ui::emulatedDesktopScreen(nullptr);
    EXPECT_EQ(none.width, orv::kDefaultEmulatedScreen.width);
}

TEST(WindowFrame, F1OpensHelpWhereTheHelpButtonCouldBeTapped)
{
    StartedFrontEnd consent;
    press(consent, Qt::Key_F1);
    EXPECT_FALSE(consent.app->GroupHelp.visible) << "no help button on the consent screen";

    StartedFrontEnd s = onMainScreen();
    ASSERT_TRUE(s.app->GroupMain.visible);
    // With the focus in the text field, F1 has to work although another widget receives the key
    // first.
    s.frontEnd->widget(orv::ControlId::TextInputMain)->setFocus();
    press(s, Qt::Key_F1);
    EXPECT_TRUE(s.app->GroupHelp.visible);
    EXPECT_FALSE(s.app->GroupMain.visible);
    EXPECT_TRUE(s.frontEnd->widget(orv::ControlId::GroupHelp)->isVisible());
}

TEST(WindowFrame, F11TogglesFullScreenAndCtrlQCloses)
{
    StartedFrontEnd s = onMainScreen();
    QWidget* window = s.frontEnd->window();
    press(s, Qt::Key_F11);
    EXPECT_TRUE(window->windowState() & Qt::WindowFullScreen);
    press(s, Qt::Key_F11);
    EXPECT_FALSE(window->windowState() & Qt::WindowFullScreen);

    press(s, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window->isVisible());
}

TEST(WindowFrame, TitleIsInTheContentLanguage)
{
    StartedFrontEnd ja = onMainScreen(QStringLiteral("ja"));
    EXPECT_EQ(ja.frontEnd->window()->windowTitle(), QStringLiteral("皮膚病写真アトラス"));
    ja.app->RadioButton2_clickHandler();
    // The handler ran on the application directly, so the new language reaches the window title
    // through this call.
    ja.frontEnd->mirror();
    ASSERT_EQ(ja.app->PB_LANGUAGE, 1);
    EXPECT_EQ(ja.frontEnd->window()->windowTitle(), QStringLiteral("Skin Disease Photo Atlas"));

    StartedFrontEnd en = onMainScreen(QStringLiteral("en"));
    EXPECT_EQ(en.frontEnd->window()->windowTitle(), QStringLiteral("Skin Disease Photo Atlas"));
}

TEST(WindowFrame, IconIsTheInstalledOneInEverySize)
{
    // The first directory does not exist, so the search for the icon has to go on to the second.
    const QIcon icon = orv::ui::applicationIcon(
        {QStringLiteral("/nonexistent"), QStringLiteral(ORV_SOURCE_ICONS_DIR)}, QStringLiteral(ORV_APP_ID));
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 48, 128, 256}) {
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    }
    // 64 is not among the sizes required above; a pixmap must be available for it all the same.
    EXPECT_FALSE(icon.pixmap(64, 64).isNull());
}
