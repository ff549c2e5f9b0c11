/*
 * Feeds scripts to the real program and judges it by its exit code, its error text and the JSON
 * lines its dump action prints. Each test gives the program a temporary storage folder, so no
 * settings pass from one test to the next. Where a script dumps several times, the lines are split
 * and matched by position, which is why their number is asserted before they are indexed. Scripts
 * that need the main screen first pass the consent screen, which covers it, and the design choice.
 */
#include "app/orv.h"
#include "fake_platform.h"
#include "program_run.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The script driver through the real program: actions, failures, the dump and the key and wheel actions.

using orv::Orv;
using orv::testing::FakePlatform;
using orv::testing::ProgramRun;
using orv::testing::runProgram;

TEST(Driver, FailedActionsGiveExitCodeOneAndTheRestStillRuns)
{
    QTemporaryDir storage;
    const QString shot = storage.filePath("shot.png");
    // Three actions fail in three ways: an unknown control, an unknown action and a control that
    // is there but covered. The shot comes after them, so its file proves that the script went on.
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

TEST(Driver, DumpIsOneJsonLineNamingEveryControl)
{
    QTemporaryDir storage;
    const ProgramRun run = runProgram(
        {"--device", "1280x800@160", "--lang", "ja", "--storage", storage.path()}, "# a comment\n\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    // The comment and the blank line of the script print nothing, and the whole dump has to stay
    // on a single line.
    ASSERT_EQ(lines.size(), 1);
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(lines.first(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject root = doc.object();
    for (const char* key : {"state", "controls", "fades", "opened", "messages"}) {
        EXPECT_TRUE(root.contains(key)) << key;
    }
    // An app built in this process on a fake platform supplies the expected names. Equal counts
    // together with every name found mean that the dump neither leaves out a control nor adds one.
    FakePlatform platform;
    Orv reference(platform);
    const QJsonObject controls = root["controls"].toObject();
    EXPECT_EQ(controls.size(), static_cast<qsizetype>(reference.controls().size()));
    for (const orv::Control* c : reference.controls()) {
        EXPECT_TRUE(controls.contains(orv::nameOf(c->id))) << orv::nameOf(c->id).toStdString();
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
    // The content folder is empty, so the program has to start without its texts, still answer the
    // dump and end with 0.
    const ProgramRun run = runProgram(
        {"--device", "1280x800@160", "--content", empty.path(), "--storage", storage.path()}, "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out.trimmed()).object();
    const QJsonArray messages = root["messages"].toArray();
    // The missing files share one message, which has to name both of those looked for below.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().toString().contains("data/pm81.txt"));
    EXPECT_TRUE(messages.first().toString().contains("kvt_rb4_en.txt"));
}

TEST(Driver, WheelActionTurnsTheWheelOverTheWidget)
{
    // Three of the wheel lines fail on purpose: ImageMain is covered once the large view is open,
    // notch is not a number and shift is not ctrl. The last wheel line still works and leads back
    // to the main screen, so the exit code is 1 while three dumps arrive.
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
    // An empty name would reduce the next check to the bare folder, so it is ruled out first.
    ASSERT_FALSE(photo.isEmpty());
    EXPECT_EQ(controls(1)["ImageBig"].toObject()["image"].toString(), "data/" + photo);
    EXPECT_TRUE(visible(2, "GroupMain"));
    EXPECT_FALSE(visible(2, "GroupBig"));
}

// With the mouse alone, main screen to the enlarged views and back on a screen of each big mode; the
// full-screen view shows the high-resolution variant only when reached from the large view.
TEST(Driver, CtrlWheelWalksTheEnlargedViewsInBothBigModes)
{
    // One script action and which of the three views must be visible after it. Each step starts
    // from the view the step before it left.
    struct Step {
        const char* action;
        bool main, big, exBig;
    };
    struct Way {
        const char* device;
        std::vector<Step> steps;
        const char* exBigPicture;  // after the step that opens the full-screen view
    };
    // On the first screen the wheel goes from the main screen to the large view, on to the
    // full-screen view and back the same way. The second has no large view in between: the
    // full-screen view opens while the main screen stays visible, and shows the plain d01b.jpg
    // instead of d01bbbb.jpg.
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
        // A dump follows each action and the lines before the loop print nothing, so dumps[i]
        // shows the state after steps[i].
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

// Without --device the offscreen program is the desktop program on the 1280 x 800 screen a desktop falls
// back on: a click on the photo and a plain wheel over it enlarge it, and each close control goes back.
// With --device it is a tablet, where a tap on the photo does nothing.
TEST(Driver, TheDesktopProgramEnlargesByClickAndWheelAndItsCloseControlsGoBack)
{
    struct Step {
        const char* action;
        bool main, big, exBig;
    };
    struct Way {
        // Arguments placed before the common ones; an empty list leaves --device out and so gives
        // the desktop program.
        QStringList device;
        std::vector<Step> steps;
    };
    // The desktop steps form one round trip: two taps lead to the full-screen view, two close
    // buttons lead back through the large view, then the wheel opens the large view and closes it
    // again without Ctrl. On the tablet both the tap and the plain wheel must leave the main
    // screen as it was.
    const Way ways[] = {
        {{},
         {{"tap ImageMain", false, true, false},
          {"tap ImageBig", false, false, true},
          {"tap ButtonExBigClose", false, true, false},
          {"tap ButtonBigClose", true, false, false},
          {"wheel ImageMain 120", false, true, false},
          {"wheel ImageBig -120", true, false, false}}},
        {{"--device", "1280x800@160"},
         {{"tap ImageMain", true, false, false}, {"wheel ImageMain 120", true, false, false}}},
    };
    for (const Way& way : ways) {
        QTemporaryDir storage;
        QByteArray script =
            "tap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain itchy\n"
            "tap ButtonSearch\ntap ImageS2\n";
        for (const Step& step : way.steps) {
            script += QByteArray(step.action) + "\ndump\n";
        }
        const ProgramRun run =
            runProgram(way.device + QStringList{"--lang", "en", "--storage", storage.path()}, script);
        const std::string where = way.device.isEmpty() ? "desktop" : "tablet";
        ASSERT_EQ(run.exitCode, 0) << where << run.err.toStdString();
        const QList<QByteArray> dumps = run.out.trimmed().split('\n');
        ASSERT_EQ(dumps.size(), static_cast<qsizetype>(way.steps.size())) << where;
        for (std::size_t i = 0; i < way.steps.size(); ++i) {
            const QJsonObject dump = QJsonDocument::fromJson(dumps[i]).object();
            const QJsonObject controls = dump["controls"].toObject();
            const auto visible = [&](const char* name) {
                return controls[name].toObject()["visible"].toBool();
            };
            const Step& step = way.steps[i];
            EXPECT_EQ(visible("GroupMain"), step.main) << where << " " << step.action;
            EXPECT_EQ(visible("GroupBig"), step.big) << where << " " << step.action;
            EXPECT_EQ(visible("GroupExBig"), step.exBig) << where << " " << step.action;
            // Both programs run at 1280 x 800, so what differs between them cannot come from the
            // size of the screen.
            EXPECT_EQ(dump["state"].toObject()["PB_WIDTH"].toInt(), 1280) << where;
            EXPECT_EQ(dump["state"].toObject()["PB_HEIGHT"].toInt(), 800) << where;
        }
    }
}

TEST(Driver, KeyActionPressesNamedKeysOnTheFocusedControl)
{
    // Return presses Agree, Space the first design button, and the six letters go to the search
    // box. The unknown key stands before the dump to show that it neither types anything nor ends
    // the script.
    QTemporaryDir storage;
    // The consent screen starts on its text; Tab reaches Agree, the design choice starts on its first
    // button; the main screen starts in the search box, where typed keys and Return search.
    const ProgramRun run =
        runProgram({"--device", "1280x800@160", "--lang", "en", "--storage", storage.path()},
                   "key Tab\nkey Return\nkey Space\nkey e\nkey c\nkey z\nkey e\nkey m\nkey a\nkey Return\n"
                   "key Ctrl+Alt+NoSuchKey\ndump\n");
    EXPECT_EQ(run.exitCode, 1) << "the unknown key fails";
    EXPECT_TRUE(run.err.contains("NoSuchKey"));
    const QJsonObject dump = QJsonDocument::fromJson(run.out.trimmed().split('\n').last()).object();
    EXPECT_TRUE(dump["controls"]["GroupMain"]["visible"].toBool());
    EXPECT_EQ(dump["controls"]["TextInputMain"]["text"].toString(), "eczema");
    // A result count above 0 shows that the last Return searched, and did not merely leave the
    // word in the box.
    EXPECT_GT(dump["state"]["PB_RESULT"].toInt(), 0);
}

// The program writes the settings file after its first frame; by the end of every run it is written,
// whether the script does anything or only reads the clock, and Disagree's write still comes last.
TEST(Driver, SettingsFileIsWrittenAtEveryStart)
{
    struct Case {
        const char* script;
        QByteArray before;
        QByteArray after;
    };
    // In each case the first line differs before and after, so a file the program never wrote
    // would fail. The start turns 1 into 0 even with an empty script; in the third case that write
    // gives 0 as well, and only Disagree's later write can leave 1.
    const Case cases[] = {
        {"clock\n", "1\n0\n0\n", "0\n0\n0\n"},
        {"", "1\n0\n0\n", "0\n0\n0\n"},
        {"clock\ntap ButtonWarningDisagree\nclock\n", "0\n0\n0\n", "1\n0\n0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        QTemporaryDir storage;
        QFile file(storage.filePath("orv.cus"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.before);
        // Closing flushes the old contents to disk before the program reads them, and lets the
        // same QFile be opened again for reading.
        file.close();
        const ProgramRun run =
            runProgram({"--device", "1280x800@160", "--lang", "en", "--storage", storage.path()}, c.script);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.after);
    }
}

// What the dump tells beyond the model's own fields: the hint of the empty search box, whether a page arrow
// has a page to go to, the mark on the thumbnail on view, and the size each caption is drawn at.
TEST(Driver, DumpShowsTheHintTheArrowsTheMarkAndTheDrawnCaptions)
{
    // The three dumps show the main screen before a search, page 1 with its second entry on view,
    // and the page after it.
    QTemporaryDir storage;
    const ProgramRun run = runProgram(
        {"--device", "1280x800@160", "--lang", "en", "--storage", storage.path()},
        "tap ButtonWarningAgree\ntap ButtonDesign1\ndump\ntype TextInputMain red\ntap ButtonSearch\n"
        "tap ImageS2\ndump\ntap ButtonRight\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 3);
    const QJsonObject before = QJsonDocument::fromJson(lines[0]).object()["controls"].toObject();
    const QJsonObject shown = QJsonDocument::fromJson(lines[1]).object()["controls"].toObject();
    const QJsonObject paged = QJsonDocument::fromJson(lines[2]).object()["controls"].toObject();

    EXPECT_EQ(before["TextInputMain"]["placeholder"].toString(), "e.g. itchy red");
    // Qt tells a null from an absent key, and isNull() is false for the latter, so the dump has to
    // write the field as null for a control that has no hint.
    EXPECT_TRUE(before["ButtonSearch"]["placeholder"].isNull());
    // For the enabled fields the default passed to toBool is the wrong answer, so a dump without
    // the field cannot pass.
    EXPECT_FALSE(before["ButtonLeft"]["enabled"].toBool(true)) << "nothing to page before a search";
    EXPECT_FALSE(before["ButtonRight"]["enabled"].toBool(true));
    EXPECT_TRUE(before["ButtonSearch"]["enabled"].isNull());

    EXPECT_FALSE(shown["ButtonLeft"]["enabled"].toBool(true)) << "page 1 has no page before it";
    EXPECT_TRUE(shown["ButtonRight"]["enabled"].toBool(false));
    EXPECT_TRUE(paged["ButtonLeft"]["enabled"].toBool(false));
    const char* thumbnails[] = {"ImageS1", "ImageS2", "ImageS3", "ImageS4", "ImageS5"};
    for (const char* thumbnail : thumbnails) {
        // QByteArray compares the characters; two const char pointers would be compared by
        // address.
        EXPECT_EQ(shown[thumbnail]["selected"].toBool(), QByteArray(thumbnail) == "ImageS2") << thumbnail;
        EXPECT_FALSE(paged[thumbnail]["selected"].toBool(true)) << thumbnail << ": the entry is on page 1";
    }

    for (const char* label : {"Disease1", "LabelResults", "ButtonSearch"}) {
        const QJsonObject control = shown[label].toObject();
        // Integer arithmetic rounds the lower limit down: for a font size of 15 it is 105 / 10 =
        // 10, not 10.5.
        EXPECT_GE(control["drawnFontSize"].toInt(), control["fontSize"].toInt() * 7 / 10) << label;
        EXPECT_LE(control["drawnFontSize"].toInt(), control["fontSize"].toInt()) << label;
        EXPECT_FALSE(control.contains("drawnText")) << label << ": drawn whole";
    }
    EXPECT_FALSE(shown["ImageS1"].toObject().contains("drawnFontSize")) << "a picture has no caption";
}

// A refused screen of any claimed size gets a window that fits the largest accepted screen, with the
// refusal still there to read.
TEST(Driver, ARefusedHugeScreenGetsABoundedWindowThatStillShowsTheRefusal)
{
    struct Case {
        const char* device;
        QSize window;
    };
    // The window keeps the screen's proportions within 2570 x 1600. For 4096 x 4096 the height
    // decides and gives 1600 x 1600; for 7680 x 4320 the width does: 4320 * 2570 / 7680 = 1445.6,
    // rounded to 1446.
    const Case cases[] = {
        {"4096x4096@160", QSize(1600, 1600)},
        {"7680x4320@160", QSize(2570, 1446)},
        {"1024x768@160", QSize(1024, 768)},  // refused, but small enough to be shown as it is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        QTemporaryDir dir;
        const QString shot = dir.filePath("shot.png");
        const ProgramRun run = runProgram({"--device", c.device, "--lang", "en", "--storage", dir.path()},
                                          QStringLiteral("shot %1\ndump\n").arg(shot).toUtf8());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // An unreadable or missing file loads as a null image of size 0 x 0, so this also proves
        // that the shot was written.
        EXPECT_EQ(QImage(shot).size(), c.window);
        const QJsonObject label = QJsonDocument::fromJson(run.out.trimmed())
                                      .object()["controls"]
                                      .toObject()["LabelErrorMes"]
                                      .toObject();
        EXPECT_TRUE(label["visible"].toBool());
        EXPECT_EQ(label["text"].toString(), "Sorry, this application do not work on this device.");
    }
}
