#include "program_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace {

bool runQuietly(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A file system of one 4 KiB page mounted on a temporary directory, unmounted at the end. Mounting
// needs privileges that CI may lack; then the test is skipped.
class FullFileSystem {
public:
    FullFileSystem()
    {
        mounted_ = dir_.isValid() &&
                   runQuietly("mount", {"-t", "tmpfs", "-o", "size=4k,mode=0755", "tmpfs", dir_.path()});
    }
    ~FullFileSystem()
    {
        if (mounted_) {
            runQuietly("umount", {dir_.path()});
        }
    }
    [[nodiscard]] bool mounted() const { return mounted_; }
    [[nodiscard]] QString path() const { return dir_.path(); }

    // Writes the file, then fills whatever room is left.
    bool fillAfter(const QString& name, const QByteArray& bytes)
    {
        QFile file(QDir(path()).filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
            return false;
        }
        file.close();
        QFile filler(QDir(path()).filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return true;  // no room even for the name
        }
        const QByteArray block(512, 'x');
        while (filler.write(block) > 0) {
        }
        return true;
    }

private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FullDisk, KeepsTheSettingsFileAndSaysItCouldNotBeSaved)
{
    FullFileSystem storage;
    if (!storage.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here (needs root)";
    }
    ASSERT_TRUE(storage.fillAfter("orv.cus", "1\n0\n0\n"));

    const orv::testing::ProgramRun run = orv::testing::runProgram(
        {"--device", "1280x800@160", "--lang", "en", "--storage", storage.path()}, "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(fileBytes(QDir(storage.path()).filePath("orv.cus")), QByteArray("1\n0\n0\n"));
    EXPECT_FALSE(QFile::exists(QDir(storage.path()).filePath("orv.cus.new")));
    const QJsonArray messages = QJsonDocument::fromJson(run.out.trimmed()).object()["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().toString().contains("could not be saved"));
    // Still usable: the consent screen answers.
    const orv::testing::ProgramRun agreed = orv::testing::runProgram(
        {"--device", "1280x800@160", "--lang", "en", "--storage", storage.path()},
        "tap ButtonWarningAgree\ntap ButtonDesign1\ntype TextInputMain a\ntap ButtonSearch\n");
    EXPECT_EQ(agreed.exitCode, 0) << agreed.err.toStdString();
}

// Under a file-size limit of nothing (ulimit -f 0) the settings write fails with EFBIG rather than
// ending the program by SIGXFSZ, and the program says so as it does for a full disk.
TEST(FileSizeLimit, TheSettingsWriteFailsAndSaysItCouldNotBeSaved)
{
    QTemporaryDir storage;
    ASSERT_TRUE(storage.isValid());
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setChildProcessModifier([] {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
    });
    process.start(QStringLiteral(ORV_PROGRAM),
                  {"--device", "1280x800@160", "--lang", "en", "--storage", storage.path(), "--script", "-"});
    process.write("dump\n");
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "ended by a signal";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QByteArray out = process.readAllStandardOutput();
    const QJsonArray messages = QJsonDocument::fromJson(out.trimmed()).object()["messages"].toArray();
    ASSERT_EQ(messages.size(), 1) << out.toStdString();
    EXPECT_TRUE(messages.first().toString().contains("could not be saved"));
    EXPECT_FALSE(QFile::exists(QDir(storage.path()).filePath("orv.cus.new")));
}

}  // namespace

// A temporary settings file left by a write cut short, or a link planted in its place, is removed and
// the start's write succeeds: no message, and nothing changes where the link points.
TEST(StaleTemporarySettingsFile, IsReplacedAndLeavesNoMessage)
{
    QTemporaryDir storage;
    QTemporaryDir outside;
    const QString victim = QDir(outside.path()).filePath("victim");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    const QString temporary = QDir(storage.path()).filePath("orv.cus.new");
    ASSERT_TRUE(QFile::link(victim, temporary));

    const orv::testing::ProgramRun run = orv::testing::runProgram(
        {"--device", "1280x800@160", "--lang", "en", "--storage", storage.path()}, "dump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray messages = QJsonDocument::fromJson(run.out.trimmed()).object()["messages"].toArray();
    EXPECT_TRUE(messages.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(fileBytes(QDir(storage.path()).filePath("orv.cus")), QByteArray("0\n0\n0\n"));
    EXPECT_EQ(fileBytes(victim), QByteArray("keep"));
    EXPECT_FALSE(QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink());
}
