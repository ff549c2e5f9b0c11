// Through the real program: an explanation page that is a link out of the installation is not handed
// to the browser, and the start's model says why; the same page inside is opened.

#include "program_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Copies the shipped content so that the test can move a page out of it without touching the
// source tree. Each file keeps its path relative to the source, and its folder is made first
// because QFile::copy creates none.
void copyContent(const QDir& to)
{
    const QDir source(QStringLiteral(ORV_SOURCE_CONTENT_DIR));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString target = to.filePath(source.relativeFilePath(from));
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(from, target);
    }
}

// Runs the program once with a fixed script of taps and returns the JSON that its dump prints.
// Output that does not parse gives an empty object, whose "opened" reads as an empty array.
QJsonObject tapTheGuideToADoctor(const QString& content, const QString& storage)
{
    const orv::testing::ProgramRun run = orv::testing::runProgram(
        {"--device", "1280x800@160", "--lang", "en", "--content", content, "--storage", storage},
        "tap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain dermatologist\ntap ButtonSearch\n"
        "tap ImageS1\ndump\n");
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out.trimmed()).object();
}

TEST(OutsideLinksInTheProgram, APageLinkedOutOfTheInstallationIsNotOpened)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    const QDir content(dir.filePath("content"));
    copyContent(content);
    const QString page = content.filePath("data/ex02e.htm");

    // The untouched page goes first: it shows that the script reaches the page, so an empty list
    // later comes from the link and not from a missed tap.
    const QJsonObject inside = tapTheGuideToADoctor(content.path(), dir.filePath("storage1"));
    ASSERT_EQ(inside["opened"].toArray().size(), 1);
    EXPECT_TRUE(inside["opened"].toArray().first().toObject()["url"].toString().endsWith("/data/ex02e.htm"));

    // The rename has to free the name before the link can take it. The target lies beside the
    // content folder, still within the temporary root.
    ASSERT_TRUE(QFile::rename(page, dir.filePath("outside.htm")));
    ASSERT_TRUE(QFile::link(dir.filePath("outside.htm"), page));
    const QJsonObject outside = tapTheGuideToADoctor(content.path(), dir.filePath("storage2"));
    EXPECT_TRUE(outside["opened"].toArray().isEmpty())
        << QJsonDocument(outside["opened"].toArray()).toJson().toStdString();
    const QJsonArray messages = outside["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().toString().contains("outside the installation directory"));
}

}  // namespace
