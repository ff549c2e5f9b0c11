#include "platform/qt_platform.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A fade of the real platform with what it applied and how often it reported its end.
struct RecordedFade {
    // The callback captures this, so the record must stay at its address for as long as the fade
    // can run.
    RecordedFade()
    {
        fade = platform.createFade(QStringLiteral("fadeOutCopyright"), 1500,
                                   [this](double opacity) { applied.append(opacity); });
    }
    std::function<void()> countEnd()
    {
        return [this] { ++ends; };
    }
    // Declared before the fade so that it exists when the constructor body creates the fade, and
    // is destroyed after it.
    orv::QtPlatform platform{QString(), QString()};
    std::unique_ptr<orv::FadeEffect> fade;
    QList<double> applied;
    int ends = 0;
};

// Keeps the lines that start with a brace, in order, and skips other output. A line that starts so
// but does not parse still counts, as an empty object.
QList<QJsonObject> dumpsOf(const QByteArray& out)
{
    QList<QJsonObject> dumps;
    for (const QByteArray& line : out.split('\n')) {
        if (line.startsWith('{')) {
            dumps.append(QJsonDocument::fromJson(line).object());
        }
    }
    return dumps;
}

}  // namespace

TEST(CopyrightFade, AnimatesTheOpacityToZeroAndReportsItsEndOnce)
{
    RecordedFade given;
    EXPECT_EQ(given.fade->duration(), 1500);
    given.fade->setDuration(80);
    EXPECT_EQ(given.fade->duration(), 80);

    given.fade->play(given.countEnd());
    EXPECT_TRUE(given.fade->isPlaying());
    // The 10000 ms are only an upper limit: the wait returns as soon as the end is reported,
    // normally soon after the 80 ms set above.
    ASSERT_TRUE(QTest::qWaitFor([&] { return given.ends > 0; }, 10000));
    EXPECT_FALSE(given.fade->isPlaying());
    EXPECT_EQ(given.ends, 1);
    ASSERT_FALSE(given.applied.isEmpty());
    EXPECT_LE(given.applied.first(), 1.0);
    EXPECT_EQ(given.applied.last(), 0.0);
    // Equal neighbours are allowed; only a rise in opacity fails.
    for (qsizetype i = 1; i < given.applied.size(); ++i) {
        EXPECT_LE(given.applied[i], given.applied[i - 1]);
    }
}

TEST(CopyrightFade, StartedAgainItEndsOnlyForTheLastStart)
{
    RecordedFade given;
    given.fade->setDuration(80);
    int firstEnds = 0;
    given.fade->play([&] { ++firstEnds; });
    // No event loop runs between the two calls, so the second start always meets a fade that has
    // not ended.
    given.fade->play(given.countEnd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return given.ends > 0; }, 10000));
    // Gives a late report time to arrive: one from the first start, or a second one from the last
    // start.
    QTest::qWait(50);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(given.ends, 1);
}

// The real program: the copyright panel fades out on close and refuses a second close meanwhile; the
// links go to the browser with their addresses.
TEST(CopyrightFade, ProgramClosesThePanelAfterTheFadeAndRecordsTheLinks)
{
    QTemporaryDir storage;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's offscreen platform lets the program run without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(ORV_PROGRAM),
                  {"--device", "1280x800@160", "--lang", "ja", "--storage", storage.path(), "--script", "-"});
    // The first dump directly follows the first close, while the panel is still fading. The second
    // close falls in that time and must be ignored without counting as a failed action, since exit
    // code 0 is required. The wait then outlasts the fade before the second dump.
    process.write(
        QStringLiteral("tap ButtonWarningAgree\ntap ButtonDesign1\n"
                       "type TextInputMain 帯状疱疹\ntap ButtonSearch\ntap ImageS1\ntap ButtonGoogle\n"
                       "tap ButtonCopyright\ntap ButtonHomepage\ntap ButtonCopyClose\ndump\n"
                       "tap ButtonCopyClose\nwait 3000\ndump\n")
            .toUtf8());
    // Ends the program's standard input, which marks the end of the script.
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QList<QJsonObject> dumps = dumpsOf(process.readAllStandardOutput());
    ASSERT_EQ(dumps.size(), 2);

    const auto copyright = [](const QJsonObject& dump) { return dump["controls"]["GroupCopyright"]; };
    EXPECT_TRUE(dumps[0]["fades"]["fadeOutCopyright"]["playing"].toBool());
    EXPECT_TRUE(copyright(dumps[0])["visible"].toBool());
    EXPECT_FALSE(dumps[1]["fades"]["fadeOutCopyright"]["playing"].toBool());
    EXPECT_FALSE(copyright(dumps[1])["visible"].toBool());
    EXPECT_EQ(copyright(dumps[1])["opacity"].toDouble(), 0.0);
    EXPECT_TRUE(dumps[1]["controls"]["GroupMain"]["visible"].toBool());

    const QJsonArray opened = dumps[1]["opened"].toArray();
    // The links are listed in the order they were tapped, the search before the home page. The
    // search word is percent-encoded UTF-8, three bytes for each of its four characters.
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0]["url"].toString(),
              "https://www.google.com/search?num=100&lr=ja&hl=ja&q=%E5%B8%AF%E7%8A%B6%E7%96%B1%E7%96%B9");
    EXPECT_EQ(opened[1]["url"].toString(), "https://atlas.example.org/");
    EXPECT_FALSE(opened[0]["newWindow"].toBool());
    EXPECT_FALSE(opened[1]["newWindow"].toBool());
}
