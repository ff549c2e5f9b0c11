#include "control_names.h"
#include "app/orv.h"
#include "started_front_end.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

using orv::Orv;

namespace {

// On the main screen in the given big mode with an entry in the viewer tab.
orv::testing::StartedFrontEnd startedWithEntry(int bigMode)
{
    return orv::testing::StartedFrontEnd([bigMode](Orv& app) {
        app.GroupWarning.visible = false;
        app.GroupMain.visible = true;
        app.PB_BIG_MODE = bigMode;
        app.PB_TAB[0] = true;
        app.PB_TAB_BIG2[0] = QStringLiteral("d01b.jpg");
        app.PB_TAB_BIG3[0] = QStringLiteral("pd01.txt");
    });
}

// A Ctrl + wheel turn over the middle of the widget; 120 is one notch away from the user.
void ctrlWheel(QWidget* widget, int angle, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

void nativeZoom(QWidget* widget, Qt::NativeGestureType type, double value)
{
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    QNativeGestureEvent event(type, QPointingDevice::primaryPointingDevice(), 2, middle, middle,
                              widget->mapToGlobal(middle), value, QPointF());
    QApplication::sendEvent(widget, &event);
}

bool shown(const orv::testing::StartedFrontEnd& s, const char* name)
{
    return s.frontEnd->widget(orv::testing::idOf(name))->isVisible();
}

}  // namespace

TEST(PinchInput, CtrlWheelOnTheMainPictureOpensTheLargeViewAndGoesOnAndBack)
{
    auto s = startedWithEntry(0);
    s.platform.addFile(QStringLiteral("data/d01bbbb.jpg"), QByteArray("\xFF\xD8\xFF"));
    ctrlWheel(s.frontEnd->widget(orv::ControlId::ImageMain), 120);
    EXPECT_TRUE(s.app->GroupBig.visible);
    EXPECT_FALSE(s.app->GroupMain.visible);
    EXPECT_TRUE(shown(s, "ImageBig"));
    EXPECT_FALSE(shown(s, "ImageMain"));

    ctrlWheel(s.frontEnd->widget(orv::ControlId::ImageBig), 120);
    EXPECT_TRUE(shown(s, "ImageExBig"));
    EXPECT_FALSE(shown(s, "ImageBig"));
    EXPECT_EQ(s.app->ImageExBig.image, "data/d01bbbb.jpg");

    ctrlWheel(s.frontEnd->widget(orv::ControlId::ImageExBig), -120);
    EXPECT_TRUE(shown(s, "ImageBig"));
    ctrlWheel(s.frontEnd->widget(orv::ControlId::ImageBig), -120);
    EXPECT_TRUE(shown(s, "ImageMain"));
    EXPECT_FALSE(s.app->GroupBig.visible);
}

TEST(PinchInput, WheelNeedsCtrlAndAWholeNotch)
{
    auto s = startedWithEntry(1);
    QWidget* main = s.frontEnd->widget(orv::ControlId::ImageMain);
    ctrlWheel(main, 120, Qt::NoModifier);
    EXPECT_FALSE(s.app->GroupExBig.visible);
    ctrlWheel(main, 60);  // half a notch of a fine wheel
    EXPECT_FALSE(s.app->GroupExBig.visible);
    ctrlWheel(main, 60);
    EXPECT_TRUE(s.app->GroupExBig.visible);
    EXPECT_TRUE(s.app->GroupMain.visible);  // big mode 1: over the main screen
    EXPECT_EQ(s.app->ImageExBig.image, "data/d01b.jpg");
}

TEST(PinchInput, TrackpadGestureStaysWithTheControlItBeganOn)
{
    auto s = startedWithEntry(0);
    QWidget* main = s.frontEnd->widget(orv::ControlId::ImageMain);
    nativeZoom(main, Qt::BeginNativeGesture, 0);
    nativeZoom(main, Qt::ZoomNativeGesture, 0.05);
    EXPECT_TRUE(s.app->GroupBig.visible);
    // The fingers go on spreading over the large picture: the same gesture does not go further.
    nativeZoom(s.frontEnd->widget(orv::ControlId::ImageBig), Qt::ZoomNativeGesture, 0.05);
    nativeZoom(s.frontEnd->widget(orv::ControlId::ImageBig), Qt::EndNativeGesture, 0);
    EXPECT_TRUE(s.app->GroupBig.visible);
    EXPECT_FALSE(s.app->GroupExBig.visible);
    // A new gesture on the large picture does.
    QWidget* big = s.frontEnd->widget(orv::ControlId::ImageBig);
    nativeZoom(big, Qt::BeginNativeGesture, 0);
    nativeZoom(big, Qt::ZoomNativeGesture, 0.0);  // no change of scale: not reported
    EXPECT_TRUE(s.app->GroupBig.visible);
    nativeZoom(big, Qt::ZoomNativeGesture, 0.08);
    nativeZoom(big, Qt::EndNativeGesture, 0);
    EXPECT_TRUE(s.app->GroupExBig.visible);
}

TEST(PinchInput, CtrlPlusAndMinusZoomTheFocusedTextAndThePictureUnderThePointer)
{
    auto s = startedWithEntry(0);
    QWidget* text = s.frontEnd->widget(orv::ControlId::TextAreaMain);
    QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(s.app->TextAreaMain.fontSize, s.app->PB_H0_JP_BIG);
    EXPECT_EQ(s.app->TextAreaMain.width, 684);
    QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(s.app->TextAreaMain.fontSize, s.app->PB_H0_JP_BASE);
    EXPECT_EQ(s.app->TextAreaMain.width, 484);

    // A key no control takes acts on the picture under the pointer.
    QWidget* main = s.frontEnd->widget(orv::ControlId::ImageMain);
    QCursor::setPos(main->mapToGlobal(main->rect().center()));
    if (QCursor::pos() != main->mapToGlobal(main->rect().center())) {
        GTEST_SKIP() << "this platform cannot place the pointer";
    }
    QTest::keyClick(s.frontEnd->window(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_TRUE(s.app->GroupBig.visible);
    QTest::keyClick(s.frontEnd->window(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_TRUE(s.app->GroupMain.visible);  // the large picture now lies under the pointer

    // So does a key that the search box with focus leaves alone; typing there is not taken.
    QWidget* box = s.frontEnd->widget(orv::ControlId::TextInputMain);
    QTest::keyClick(box, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(s.app->GroupBig.visible);
    EXPECT_EQ(s.app->TextInputMain.text, "");
}

namespace {

// Two fingers on the widget, 2 × `start` pixels apart, moved through the spreads given (2.0 is twice as
// far apart as they began), then lifted.
void touchPinch(QWidget* widget, QPointingDevice* screen, std::initializer_list<double> spreads)
{
    const QPoint centre = widget->rect().center();
    const int start = std::max(10, std::min(widget->width(), widget->height()) / 8);
    QTest::touchEvent(widget, screen).press(0, centre - QPoint(start, 0)).press(1, centre + QPoint(start, 0));
    int distance = start;
    for (double spread : spreads) {
        distance = static_cast<int>(start * spread);
        QTest::touchEvent(widget, screen)
            .move(0, centre - QPoint(distance, 0))
            .move(1, centre + QPoint(distance, 0));
    }
    QTest::touchEvent(widget, screen)
        .release(0, centre - QPoint(distance, 0))
        .release(1, centre + QPoint(distance, 0));
}

QPointingDevice* touchScreen()
{
    static QPointingDevice* screen = QTest::createTouchDevice();
    return screen;
}

constexpr std::initializer_list<double> kSpread = {1.25, 1.5, 1.75, 2.0};
constexpr std::initializer_list<double> kSqueeze = {0.875, 0.75, 0.625, 0.5};

}  // namespace

TEST(PinchInput, TwoFingersOnATouchScreenGoMainLargeFullAndBack)
{
    auto s = startedWithEntry(0);
    s.platform.addFile(QStringLiteral("data/d01bbbb.jpg"), QByteArray("\xFF\xD8\xFF"));
    touchPinch(s.frontEnd->widget(orv::ControlId::ImageMain), touchScreen(), kSpread);
    EXPECT_TRUE(s.app->GroupBig.visible);
    EXPECT_FALSE(s.app->GroupMain.visible);
    touchPinch(s.frontEnd->widget(orv::ControlId::ImageBig), touchScreen(), kSpread);
    EXPECT_TRUE(s.app->GroupExBig.visible);
    EXPECT_EQ(s.app->ImageExBig.image, "data/d01bbbb.jpg");
    touchPinch(s.frontEnd->widget(orv::ControlId::ImageExBig), touchScreen(), kSqueeze);
    EXPECT_TRUE(s.app->GroupBig.visible);
    EXPECT_FALSE(s.app->GroupExBig.visible);
    touchPinch(s.frontEnd->widget(orv::ControlId::ImageBig), touchScreen(), kSqueeze);
    EXPECT_TRUE(s.app->GroupMain.visible);
    EXPECT_FALSE(s.app->GroupBig.visible);
}

// A spread that relaxes a little before the fingers lift is still a pinch-out: the reports carry the
// scale since the gesture began, on a touch screen as on a trackpad.
TEST(PinchInput, AGestureIsJudgedByItsScaleSinceItBegan)
{
    auto s = startedWithEntry(0);
    s.frontEnd->setScale(0.5);  // the whole window on the offscreen screen, which takes no touches beyond it
    QWidget* text = s.frontEnd->widget(orv::ControlId::TextAreaMain);
    const int normalWidth = static_cast<int>(s.app->TextAreaMain.width);
    touchPinch(text, touchScreen(), {1.25, 1.5, 2.0, 1.75});
    EXPECT_EQ(s.app->TextAreaMain.fontSize, s.app->PB_H0_JP_BIG);
    EXPECT_EQ(s.app->TextAreaMain.width, 684);
    touchPinch(text, touchScreen(), {0.75, 0.5, 0.625});
    EXPECT_EQ(s.app->TextAreaMain.fontSize, s.app->PB_H0_JP_BASE);
    EXPECT_EQ(s.app->TextAreaMain.width, normalWidth);

    nativeZoom(text, Qt::BeginNativeGesture, 0);
    nativeZoom(text, Qt::ZoomNativeGesture, 0.3);
    nativeZoom(text, Qt::ZoomNativeGesture, -0.05);
    nativeZoom(text, Qt::EndNativeGesture, 0);
    EXPECT_EQ(s.app->TextAreaMain.width, 684);
    nativeZoom(text, Qt::BeginNativeGesture, 0);
    nativeZoom(text, Qt::ZoomNativeGesture, -0.1);
    nativeZoom(text, Qt::EndNativeGesture, 0);
    EXPECT_EQ(s.app->TextAreaMain.width, normalWidth);
}
