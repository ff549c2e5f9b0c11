#include "app/orv.h"
#include "fake_platform.h"
#include "program_run.h"
#include "started_front_end.h"
#include "ui/front_end.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::FakePlatform;

namespace {

using Started = orv::testing::StartedFrontEnd;

using orv::testing::ProgramRun;
using orv::testing::runProgram;

}  // namespace

TEST(FrontEnd, WidgetShowsItsControlsTextAndGeometry)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.app->ButtonSearch.text = QStringLiteral("探す");
    s.app->ButtonSearch.setGeometry(100.4, 50.6, 200, 80);
    s.app->Disease2.text = QStringLiteral("Herpes zoster");
    s.app->TextAreaMain.text = QStringLiteral("line one\nline two");
    s.frontEnd->setScale(0.5);

    auto* button = qobject_cast<QAbstractButton*>(s.frontEnd->widget("ButtonSearch"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("探す"));
    EXPECT_EQ(button->geometry(), QRect(50, 25, 100, 40));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("探す")) << "a button is called what it says";
    EXPECT_EQ(qobject_cast<QLabel*>(s.frontEnd->widget("Disease2"))->text(), "Herpes zoster");
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(s.frontEnd->widget("TextAreaMain"))->toPlainText(),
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
        QWidget* w = s.frontEnd->widget(c->name);
        ASSERT_NE(w, nullptr) << c->name.toStdString();
        EXPECT_EQ(w->objectName(), c->name);
    }
}

TEST(FrontEnd, TypedTextFlowsIntoTheModel)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.frontEnd->mirror();
    auto* input = qobject_cast<QLineEdit*>(s.frontEnd->widget("TextInputMain"));
    ASSERT_NE(input, nullptr);
    input->setFocus();
    QTest::keyClicks(input, QStringLiteral("itchy red"));
    EXPECT_EQ(s.app->TextInputMain.text, "itchy red");
}

TEST(FrontEnd, TapThroughTheWidgetRunsTheHandler)
{
    Started s;
    ASSERT_TRUE(s.app->GroupWarning.visible);
    auto* agree = qobject_cast<QAbstractButton*>(s.frontEnd->widget("ButtonWarningAgree"));
    ASSERT_NE(agree, nullptr);
    ASSERT_TRUE(agree->isVisible());
    QTest::mouseClick(agree, Qt::LeftButton);
    EXPECT_FALSE(s.app->ButtonWarningAgree.visible);
    EXPECT_TRUE(s.app->ButtonDesign1.visible);
    EXPECT_TRUE(s.frontEnd->widget("ButtonDesign2")->isVisible());
}

TEST(FrontEnd, ClickOnAScaledDownWindowLandsOnTheControlUnderIt)
{
    Started s;
    s.frontEnd->setScale(0.4);
    QWidget* window = s.frontEnd->window();
    // The middle of Agree in device pixels, as it lies in the scaled window.
    const orv::Control& agree = s.app->ButtonWarningAgree;
    const QPoint devicePoint(static_cast<int>((agree.x + agree.width / 2) * 0.4),
                             static_cast<int>((agree.y + agree.height / 2) * 0.4));
    QWidget* target = window->childAt(devicePoint);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->objectName(), "ButtonWarningAgree");
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_TRUE(s.app->ButtonDesign1.visible);
}

TEST(Driver, FailedActionsGiveExitCodeOneAndTheRestStillRuns)
{
    QTemporaryDir storage;
    const QString shot = storage.filePath("shot.png");
    const ProgramRun run = runProgram(
        {"--device", "1280x800@160", "--lang", "en", "--storage", storage.path()},
        "tap NoSuchControl\njump\ntap ButtonSearch\nshot " + shot.toUtf8() + "\norient upsidedown\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("NoSuchControl"));
    EXPECT_TRUE(run.err.contains("jump"));
    EXPECT_TRUE(run.err.contains("ButtonSearch")) << "the consent screen covers the main screen";
    EXPECT_TRUE(QFile::exists(shot));
    EXPECT_TRUE(run.out.contains("allowed"));
}

TEST(FrontEnd, CoveredControlsCannotBeTapped)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.app->GroupWarning.visible = true;
    EXPECT_FALSE(s.frontEnd->tap("ButtonSearch"));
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
    const Case cases[] = {
        {1280, 800, 1920, 1080, 1, 1.0}, {2560, 1600, 1920, 1000, 1, 0.625},
        {2560, 1600, 1280, 800, 2, 0.5}, {1920, 1200, 1000, 1200, 1, 1000.0 / 1920},
        {1024, 600, 0, 0, 1, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(orv::ui::FrontEnd::fitScale(c.w, c.h, c.availW, c.availH, c.ratio), c.expected);
    }
}

TEST(Driver, DumpIsOneJsonLineNamingEveryControl)
{
    QTemporaryDir storage;
    const ProgramRun run = runProgram(
        {"--device", "1280x800@160", "--lang", "ja", "--storage", storage.path()}, "# a comment\n\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(lines.first(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = doc.object();
    for (const char* key : {"state", "controls", "fades", "opened", "messages"}) {
        EXPECT_TRUE(root.contains(key)) << key;
    }
    FakePlatform platform;
    Orv reference(platform);
    const QJsonObject controls = root["controls"].toObject();
    EXPECT_EQ(controls.size(), static_cast<qsizetype>(reference.controls().size()));
    for (const orv::Control* c : reference.controls()) {
        EXPECT_TRUE(controls.contains(c->name)) << c->name.toStdString();
    }
    const QJsonObject search = controls["ButtonSearch"].toObject();
    EXPECT_EQ(search["text"].toString(), QStringLiteral("検索"));
    EXPECT_EQ(search["kind"].toString(), "button");
    EXPECT_EQ(search["panel"].toString(), "GroupMain");
    EXPECT_EQ(root["state"].toObject()["PB_FONT_SIZE"].toArray().size(), 40);
    EXPECT_EQ(root["state"].toObject()["PB_WIDTH"].toInt(), 1280);
    EXPECT_TRUE(root["fades"].toObject()["fadeOutCopyright"].isObject());
}

TEST(Driver, MissingContentIsReportedNotFatal)
{
    QTemporaryDir empty;
    QTemporaryDir storage;
    const ProgramRun run = runProgram(
        {"--device", "1280x800@160", "--content", empty.path(), "--storage", storage.path()}, "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out.trimmed()).object();
    const QJsonArray messages = root["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().toString().contains("data/pm81.txt"));
    EXPECT_TRUE(messages.first().toString().contains("kvt_rb4_en.txt"));
}

TEST(FrontEnd, MissingOrOutsidePicturesShowThePlaceholder)
{
    Started s;
    auto* image = qobject_cast<orv::ui::ImageWidget*>(s.frontEnd->widget("ImageMain"));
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
    auto* main = qobject_cast<QLineEdit*>(s.frontEnd->widget("TextInputMain"));
    ASSERT_NE(main, nullptr);
    main->setFocus();
    // The image id stands in the record line, so it finds the one record.
    QTest::keyClicks(main, QStringLiteral("D01A"));
    QTest::keyClick(main, Qt::Key_Return);
    EXPECT_EQ(s.app->PB_SEARCH, QStringLiteral("d01a"));
    EXPECT_EQ(s.app->PB_RESULT, 1);

    s.frontEnd->tap("ButtonKeyword");
    auto* keyword = qobject_cast<QLineEdit*>(s.frontEnd->widget("TextInputKeyword"));
    ASSERT_TRUE(keyword->isVisible());
    keyword->setFocus();
    QTest::keyClicks(keyword, QStringLiteral("nothing-matches"));
    QTest::keyClick(keyword, Qt::Key_Enter);
    EXPECT_TRUE(s.app->GroupMain.visible);
    EXPECT_FALSE(s.app->GroupKeyword.visible);
    EXPECT_EQ(s.app->PB_SEARCH, QStringLiteral("nothing-matches"));
    EXPECT_TRUE(s.app->GroupNoImage.visible);
}

// The driver's wheel action goes through the widgets as a user's wheel would: Ctrl + one notch on the
// main picture of a big-mode-0 screen opens the large view, and back again; without Ctrl, over a hidden
// control or with a bad angle nothing moves.
TEST(Driver, WheelActionTurnsTheWheelOverTheWidget)
{
    QTemporaryDir storage;
    const ProgramRun run = runProgram(
        {"--device", "1920x1200@240", "--lang", "en", "--storage", storage.path()},
        "tap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain itchy\ntap ButtonSearch\n"
        "tap ImageS1\nwheel ImageMain 120\ndump\nwheel ImageMain 120 ctrl\ndump\nwheel ImageMain 120 ctrl\n"
        "wheel ImageBig notch ctrl\nwheel ImageBig 120 shift\nwheel ImageBig -120 ctrl\ndump\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("wheel: ImageMain cannot be reached")) << run.err.toStdString();
    EXPECT_EQ(run.err.count("wheel: expected NAME ANGLE [ctrl]"), 2) << run.err.toStdString();
    const QList<QByteArray> dumps = run.out.trimmed().split('\n');
    ASSERT_EQ(dumps.size(), 3);
    const auto controls = [&](int i) {
        return QJsonDocument::fromJson(dumps[i]).object()["controls"].toObject();
    };
    const auto visible = [&](int i, const char* name) {
        return controls(i)[name].toObject()["visible"].toBool();
    };

    EXPECT_TRUE(visible(0, "GroupMain")) << "a wheel turn without Ctrl is no pinch";
    EXPECT_FALSE(visible(0, "GroupBig"));
    EXPECT_FALSE(visible(1, "GroupMain"));
    EXPECT_TRUE(visible(1, "GroupBig"));
    const QJsonObject state = QJsonDocument::fromJson(dumps[1]).object()["state"].toObject();
    const QString photo = state["PB_TAB_BIG2"].toArray().first().toString();
    ASSERT_FALSE(photo.isEmpty());
    EXPECT_EQ(controls(1)["ImageBig"].toObject()["image"].toString(), "data/" + photo);
    EXPECT_TRUE(visible(2, "GroupMain"));
    EXPECT_FALSE(visible(2, "GroupBig"));
}

// With the mouse alone, main screen to the enlarged views and back on a screen of each big mode; the
// full-screen view shows the high-resolution variant only when reached from the large view.
TEST(Driver, CtrlWheelWalksTheEnlargedViewsInBothBigModes)
{
    struct Step {
        const char* action;
        bool main, big, exBig;
    };
    struct Way {
        const char* device;
        std::vector<Step> steps;
        const char* exBigPicture;  // after the step that opens the full-screen view
    };
    const Way ways[] = {
        {"1920x1200@240",
         {{"wheel ImageMain 120 ctrl", false, true, false},
          {"wheel ImageBig 120 ctrl", false, false, true},
          {"wheel ImageExBig -120 ctrl", false, true, false},
          {"wheel ImageBig -120 ctrl", true, false, false}},
         "data/d01bbbb.jpg"},
        {"1920x1080@320",
         {{"wheel ImageMain 120 ctrl", true, false, true},
          {"wheel ImageExBig -120 ctrl", true, false, false}},
         "data/d01b.jpg"},
    };
    for (const Way& way : ways) {
        QTemporaryDir storage;
        // The second thumbnail of the search is d01b, which has a variant.
        QByteArray script =
            "tap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain itchy\n"
            "tap ButtonSearch\ntap ImageS2\n";
        for (const Step& step : way.steps) {
            script += QByteArray(step.action) + "\ndump\n";
        }
        const ProgramRun run =
            runProgram({"--device", way.device, "--lang", "en", "--storage", storage.path()}, script);
        ASSERT_EQ(run.exitCode, 0) << way.device << run.err.toStdString();
        const QList<QByteArray> dumps = run.out.trimmed().split('\n');
        ASSERT_EQ(dumps.size(), static_cast<qsizetype>(way.steps.size())) << way.device;
        for (std::size_t i = 0; i < way.steps.size(); ++i) {
            const QJsonObject controls = QJsonDocument::fromJson(dumps[i]).object()["controls"].toObject();
            const auto visible = [&](const char* name) {
                return controls[name].toObject()["visible"].toBool();
            };
            const Step& step = way.steps[i];
            EXPECT_EQ(visible("GroupMain"), step.main) << way.device << " " << step.action;
            EXPECT_EQ(visible("GroupBig"), step.big) << way.device << " " << step.action;
            EXPECT_EQ(visible("GroupExBig"), step.exBig) << way.device << " " << step.action;
            if (step.exBig) {
                EXPECT_EQ(controls["ImageExBig"].toObject()["image"].toString(), way.exBigPicture)
                    << way.device;
            }
        }
    }
}
