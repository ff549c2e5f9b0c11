// The record files are read once, at start, into memory the program owns: what happens to the files
// afterwards (an update copied over one, a truncation, a rewrite in place, an append) changes no search
// until the next start, and never reaches a scan. A record file over the documented size is refused with
// a message, unread.

#include "app/orv.h"
#include "platform/directory_platform.h"
#include "search/record_lines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <array>
#include <functional>

#include <unistd.h>

namespace {

const QString kRecordPaths[] = {QStringLiteral("data/pm81.txt"), QStringLiteral("data/pm81e.txt")};
const QString kQueries[] = {QStringLiteral("かゆい"), QStringLiteral("itchy")};

QByteArray shippedRecords(int language)
{
    QFile file(QStringLiteral(ORV_SOURCE_CONTENT_DIR "/") + kRecordPaths[language]);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << kRecordPaths[language].toStdString();
    return file.readAll();
}

// The shipped records, then comment lines up to a few megabytes: large enough that a reader which mapped
// the file would map it.
QByteArray largeRecords(int language)
{
    QByteArray bytes = shippedRecords(language);
    const QByteArray comment = "* " + QByteArray(100, 'c') + "\n";
    while (bytes.size() < 4 * 1024 * 1024) {
        bytes += comment;
    }
    return bytes;
}

struct Outcome {
    int result = 0;
    std::array<QString, 5> disease, image;
    bool operator==(const Outcome&) const = default;
};

Outcome search(orv::Orv& app, int language)
{
    app.PB_LANGUAGE = language;
    app.PB_SEARCH = kQueries[language];
    app.search_main(language, 1);
    return {app.PB_RESULT, app.PB_DISEASE, app.PB_IMAGE};
}

class Installation {
public:
    Installation()
    {
        EXPECT_TRUE(QDir(dir_.path()).mkpath("install/data"));
        for (int language = 0; language < 2; ++language) {
            write(language, largeRecords(language));
        }
    }
    [[nodiscard]] QString path(int language) const
    {
        return dir_.filePath("install/") + kRecordPaths[language];
    }
    void write(int language, const QByteArray& bytes) const
    {
        QFile file(path(language));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    [[nodiscard]] orv::DirectoryPlatform platform() const
    {
        return {dir_.filePath("install"), dir_.filePath("storage")};
    }

private:
    QTemporaryDir dir_;
};

// Changes made to a record file by another program while the atlas runs.
void shortenToNothing(const QString& path)
{
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 0), 0);
}

void shortenToAPage(const QString& path)
{
    ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), 4096), 0);
}

void growWithMoreRecords(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray(8 * 1024 * 1024, 'z') + "\n");
}

// The same size, other bytes, written over the old ones in the same file (no new file is made).
void rewriteInPlace(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_TRUE(file.seek(0));
    file.write(QByteArray(size, '\n'));
}

// As cp copies over a file: the same file, truncated and written anew.
void replaceBySmallerUpdate(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("**\nx\n");
}

TEST(RecordFileChanges, NeverReachTheSearchUntilTheNextStart)
{
    struct Change {
        const char* name;
        std::function<void(const QString&)> apply;
    };
    const Change changes[] = {
        {"shortened to nothing", shortenToNothing},
        {"shortened to a page", shortenToAPage},
        {"a smaller update copied over it", replaceBySmallerUpdate},
        {"grown", growWithMoreRecords},
        {"rewritten in place", rewriteInPlace},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const Installation installation;
        orv::DirectoryPlatform platform = installation.platform();
        orv::Orv app(platform);
        app.PB_DATA = app.fu_read_records(kRecordPaths[0]);
        app.PB_DATA2 = app.fu_read_records(kRecordPaths[1]);
        std::array<Outcome, 2> before;
        for (int language = 0; language < 2; ++language) {
            before[language] = search(app, language);
            ASSERT_GT(before[language].result, 0);
        }
        for (int language = 0; language < 2; ++language) {
            change.apply(installation.path(language));
        }
        for (int language = 0; language < 2; ++language) {
            EXPECT_EQ(search(app, language), before[language]) << "language " << language;
        }
        EXPECT_TRUE(app.messages.isEmpty());
    }
}

// Over the limit the file is not read at all (a sparse file of gigabytes costs nothing), and start-up
// says why its language finds nothing; a file at the limit is read.
TEST(RecordFileChanges, AFileOverTheLimitIsRefusedWithAMessage)
{
    const Installation installation;
    {
        QFile file(installation.path(1));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(10LL * 1024 * 1024 * 1024));
    }
    orv::DirectoryPlatform platform = installation.platform();
    orv::Orv app(platform);
    app.PB_DATA = app.fu_read_records(kRecordPaths[0]);
    app.PB_DATA2 = app.fu_read_records(kRecordPaths[1]);
    EXPECT_GT(search(app, 0).result, 0);
    EXPECT_EQ(search(app, 1).result, 0);
    EXPECT_EQ(app.PB_DATA2.size(), 1);
    ASSERT_EQ(app.messages.size(), 1);
    EXPECT_TRUE(app.messages.first().contains(kRecordPaths[1])) << app.messages.first().toStdString();
    EXPECT_TRUE(app.messages.first().contains("larger than 256 MiB")) << app.messages.first().toStdString();

    const orv::FileRead atLimit =
        platform.readLargeInstallFile(kRecordPaths[0], QFile(installation.path(0)).size());
    EXPECT_TRUE(atLimit.ok());
    const orv::FileRead overLimit =
        platform.readLargeInstallFile(kRecordPaths[0], QFile(installation.path(0)).size() - 1);
    EXPECT_EQ(overLimit.status, orv::FileReadStatus::TooLarge);
}

}  // namespace

namespace {

// Any other installation file is read up to 64 MiB: a sparse keyword list of 10 GB is unreadable, not
// read, and start-up names it among the files it could not read.
TEST(InstallationFiles, OverTheirLimitAreUnreadableAndNamed)
{
    const Installation installation;
    const QString list = QFileInfo(installation.path(0)).dir().filePath("../kvt_rb1_en.txt");
    {
        QFile file(list);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(10LL * 1024 * 1024 * 1024));
    }
    orv::DirectoryPlatform platform = installation.platform();
    EXPECT_FALSE(platform.readInstallFile("kvt_rb1_en.txt").has_value());
    {
        QFile file(list);
        ASSERT_TRUE(file.resize(orv::DirectoryPlatform::kMaxInstallFileBytes));
    }
    EXPECT_TRUE(platform.readInstallFile("kvt_rb1_en.txt").has_value()) << "a file at the limit is read";
    {
        QFile file(list);
        ASSERT_TRUE(file.resize(orv::DirectoryPlatform::kMaxInstallFileBytes + 1));
    }
    orv::Orv app(platform);
    EXPECT_TRUE(app.fu_read_text("kvt_rb1_en.txt").isEmpty());
    ASSERT_EQ(app.messages.size(), 1);
    EXPECT_TRUE(app.messages.first().contains("kvt_rb1_en.txt")) << app.messages.first().toStdString();
}

}  // namespace
