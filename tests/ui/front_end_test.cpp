/*
 * Drives a started application through its Qt widgets and checks the link in both directions:
 * model fields written directly must reach the widgets, and typing, clicks and taps must reach the
 * model. Writing a field does not touch its widget, so a test calls mirror() or setScale() before
 * it looks at one. After input through a widget no such call is made, because the input path has
 * to update the rest itself. The withdrawn-message test builds its own application, and the scale
 * calculation needs none.
 */
#include "app/orv.h"
#include "fake_platform.h"
#include "started_front_end.h"
#include "ui/front_end.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

using orv::Orv;

namespace {

using Started = orv::testing::StartedFrontEnd;

}  // namespace

TEST(FrontEnd, WidgetShowsItsControlsTextAndGeometry)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.app->ButtonSearch.text = QStringLiteral("探す");
    s.app->ButtonSearch.setGeometry(100.4, 50.6, 200, 80);
    s.app->Disease2.text = QStringLiteral("Herpes zoster");
    s.app->TextAreaMain.text = QStringLiteral("line one\nline two");
    // No mirror() follows the model writes above, so the new scale itself has to bring the widgets
    // up to date.
    s.frontEnd->setScale(0.5);

    auto* button = qobject_cast<QAbstractButton*>(s.frontEnd->widget(orv::ControlId::ButtonSearch));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("探す"));
    // Position and size are halved and land on whole pixels: 100.4 gives 50.2 and so 50, 50.6
    // gives 25.3 and so 25, and 200 x 80 gives 100 x 40.
    EXPECT_EQ(button->geometry(), QRect(50, 25, 100, 40));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("探す")) << "a button is called what it says";
    EXPECT_EQ(qobject_cast<QLabel*>(s.frontEnd->widget(orv::ControlId::Disease2))->text(), "Herpes zoster");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(s.frontEnd->widget(orv::ControlId::TextAreaMain))->toPlainText(),
              "line one\nline two");
    EXPECT_EQ(s.frontEnd->window()->size(), QSize(640, 400));

    s.app->ButtonSearch.visible = false;
    s.frontEnd->mirror();
    EXPECT_FALSE(button->isVisible());
}

TEST(FrontEnd, EveryControlHasAWidgetNamedAfterIt)
{
    Started s;
    for (const orv::Control* c : s.app->controls()) {
        QWidget* w = s.frontEnd->widget(c->id);
        ASSERT_NE(w, nullptr) << orv::nameOf(c->id).toStdString();
        EXPECT_EQ(w->objectName(), orv::nameOf(c->id));
    }
}

TEST(FrontEnd, TypedTextFlowsIntoTheModel)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.frontEnd->mirror();
    auto* input = qobject_cast<QLineEdit*>(s.frontEnd->widget(orv::ControlId::TextInputMain));
    ASSERT_NE(input, nullptr);
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("itchy red"));
    EXPECT_EQ(s.app->TextInputMain.text, "itchy red");
}

TEST(FrontEnd, TapThroughTheWidgetRunsTheHandler)
{
    Started s;
    ASSERT_TRUE(s.app->GroupWarning.visible);
    auto* agree = qobject_cast<QAbstractButton*>(s.frontEnd->widget(orv::ControlId::ButtonWarningAgree));
    ASSERT_NE(agree, nullptr);
    ASSERT_TRUE(agree->isVisible());
    QTest::mouseClick(agree, Qt::LeftButton);
    EXPECT_FALSE(s.app->ButtonWarningAgree.visible);
    EXPECT_TRUE(s.app->ButtonDesign1.visible);
    // No mirror() is called after the click, so this visible widget shows that the click updated
    // the widgets as well as the model.
    EXPECT_TRUE(s.frontEnd->widget(orv::ControlId::ButtonDesign2)->isVisible());
}

TEST(FrontEnd, ClickOnAScaledDownWindowLandsOnTheControlUnderIt)
{
    Started s;
    s.frontEnd->setScale(0.4);
    QWidget* window = s.frontEnd->window();
    // The middle of Agree in device pixels, as it lies in the scaled window.
    const orv::Control& agree = s.app->ButtonWarningAgree;
    // childAt() takes window coordinates, so the model's middle is scaled by the window's own
    // factor. Cutting it to whole pixels moves the point by less than a pixel, still well inside
    // the button.
    const QPoint devicePoint(static_cast<int>((agree.x + agree.width / 2) * 0.4),
                             static_cast<int>((agree.y + agree.height / 2) * 0.4));
    QWidget* target = window->childAt(devicePoint);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->objectName(), "ButtonWarningAgree");
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_TRUE(s.app->ButtonDesign1.visible);
}

TEST(FrontEnd, CoveredControlsCannotBeTapped)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.app->GroupWarning.visible = true;
    // Both panels are visible and the warning lies over the search button, so tap() has to refuse
    // although the button itself is not hidden.
    EXPECT_FALSE(s.frontEnd->tap(orv::ControlId::ButtonSearch));
    s.app->GroupWarning.visible = false;
    EXPECT_TRUE(s.app->canTap("ButtonSearch"));
    s.app->ButtonSearch.visible = false;
    EXPECT_FALSE(s.app->canTap("ButtonSearch"));
}

TEST(FrontEnd, FitScaleShrinksOnlyWhatDoesNotFit)
{
    struct Case {
        double w, h, availW, availH, ratio, expected;
    };
    // The smaller quotient of available and wanted size decides: 1920/2560 is 0.75 and 1000/1600
    // is 0.625, so the result is 0.625. Where both quotients exceed 1, as for 1280 x 800, the
    // scale stays 1. An available size of 0 x 0 also gives 1, not 0.
    const Case cases[] = {
        {1280, 800, 1920, 1080, 1, 1.0}, {2560, 1600, 1920, 1000, 1, 0.625},
        {2560, 1600, 1280, 800, 2, 0.5}, {1920, 1200, 1000, 1200, 1, 1000.0 / 1920},
        {1024, 600, 0, 0, 1, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(orv::ui::FrontEnd::fitScale(c.w, c.h, c.availW, c.availH, c.ratio), c.expected);
    }
}

TEST(FrontEnd, MissingOrOutsidePicturesShowThePlaceholder)
{
    Started s;
    auto* image = qobject_cast<orv::ui::ImageWidget*>(s.frontEnd->widget(orv::ControlId::ImageMain));
    ASSERT_NE(image, nullptr);
    struct Case {
        std::optional<QString> path;
        bool placeholder;
    };
    const Case cases[] = {
        {QStringLiteral("Back2.jpg"), false},
        {QStringLiteral("data/nosuchphoto.jpg"), true},
        {QStringLiteral("ReadMe.txt"), true},
        {QStringLiteral("../content/Back2.jpg"), true},
        {QStringLiteral(""), true},
        {std::nullopt, true},
        // an existing picture named by its absolute path is still outside the rule
        {QStringLiteral(ORV_SOURCE_CONTENT_DIR "/Back2.jpg"), true},
    };
    for (const Case& c : cases) {
        s.app->ImageMain.image = c.path;
        s.frontEnd->mirror();
        EXPECT_EQ(image->showsPlaceholder(), c.placeholder) << c.path.value_or("(none)").toStdString();
        EXPECT_FALSE(image->grab().isNull());
    }
}

TEST(FrontEnd, EnterInASearchBoxActsLikeItsSearchButton)
{
    Started s([](Orv& app) {
        app.ButtonWarningAgree_clickHandler();
        app.ButtonDesign1_clickHandler();
    });
    auto* main = qobject_cast<QLineEdit*>(s.frontEnd->widget(orv::ControlId::TextInputMain));
    ASSERT_NE(main, nullptr);
    main->setFocus();
    // The image id stands in the record line, so it finds the one record.
    QTest::keyClicks(main, QStringLiteral("D01A"));
    QTest::keyClick(main, Qt::Key_Return);
    EXPECT_EQ(s.app->PB_SEARCH, QStringLiteral("d01a"));
    EXPECT_EQ(s.app->PB_RESULT, 1);

    s.frontEnd->tap(orv::ControlId::ButtonKeyword);
    auto* keyword = qobject_cast<QLineEdit*>(s.frontEnd->widget(orv::ControlId::TextInputKeyword));
    ASSERT_TRUE(keyword->isVisible());
    keyword->setFocus();
    QTest::keyClicks(keyword, QStringLiteral("nothing-matches"));
    // Key_Enter is the keypad's key and Key_Return the main one. Each box is tried with a
    // different one, so both keys have to start a search.
    QTest::keyClick(keyword, Qt::Key_Enter);
    EXPECT_TRUE(s.app->GroupMain.visible);
    EXPECT_FALSE(s.app->GroupKeyword.visible);
    EXPECT_EQ(s.app->PB_SEARCH, QStringLiteral("nothing-matches"));
    EXPECT_TRUE(s.app->GroupNoImage.visible);
}

// The driver's wheel action goes through the widgets as a user's wheel would: Ctrl + one notch on the
// main picture of a big-mode-0 screen opens the large view, and back again; without Ctrl, over a hidden
// control or with a bad angle nothing moves.

TEST(FrontEnd, AMessageTakenBackByALaterWriteIsClosed)
{
    // Built by hand instead of through Started because the storage has to refuse writes before
    // startup(), whose failed save leaves the message that showNewMessages() turns into a box.
    orv::testing::FakePlatform platform;
    platform.language = QStringLiteral("en");
    orv::testing::addMinimalContent(platform);
    platform.storageWritable = false;
    Orv app(platform);
    orv::ui::FrontEnd frontEnd(app, QStringLiteral(ORV_SOURCE_CONTENT_DIR));
    app.startup();
    frontEnd.mirror();
    frontEnd.window()->show();
    frontEnd.showNewMessages(true);
    const auto shownBoxes = [&] {
        int shown = 0;
        // A closed box may remain a child of the window, so visible boxes are counted, not
        // existing ones.
        for (const QMessageBox* box : frontEnd.window()->findChildren<QMessageBox*>()) {
            shown += box->isVisible() ? 1 : 0;
        }
        return shown;
    };
    ASSERT_EQ(shownBoxes(), 1);

    // The storage can be written again: Disagree saves its flag, so the setting is no longer unsaved.
    platform.storageWritable = true;
    // showNewMessages() is not called again, so the tap itself has to close the box once its
    // message has left the list.
    ASSERT_TRUE(frontEnd.tap(orv::ControlId::ButtonWarningDisagree));
    EXPECT_TRUE(app.messages.isEmpty());
    EXPECT_EQ(shownBoxes(), 0);
}

TEST(FrontEnd, TheRefusalStaysLegibleInAWindowScaledFarDown)
{
    // A screen of 4096 x 4096 at 160 dpi is refused at the start, which puts the error label on
    // view.
    Started s({}, QStringLiteral("en"), {4096, 4096, 160});
    ASSERT_TRUE(s.app->LabelErrorMes.visible);
    s.frontEnd->setScale(0.1);
    auto* label = qobject_cast<QLabel*>(s.frontEnd->widget(orv::ControlId::LabelErrorMes));
    ASSERT_NE(label, nullptr);
    // The font does not shrink below 18 pixels, so the label has to outgrow its scaled place to
    // hold two lines, at least 36 pixels.
    EXPECT_GE(label->font().pixelSize(), 18);
    EXPECT_GE(label->height(), 2 * label->font().pixelSize());
    // Grown about its middle.
    const orv::Control& c = s.app->LabelErrorMes;
    EXPECT_NEAR(label->geometry().center().y(), (c.y + c.height / 2) * 0.1, 3);
}
