// A record file changed while the real program runs: the search before and the search after the
// change give the same model, and the program ends normally. The files are read whole at start, so
// a truncation cannot reach a scan and an update counts from the next start.

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace {

// A copy of the shipped content whose record files are padded with comment lines to a few megabytes,
// the size a reader that mapped large files would map.
class LargeRecordsInstallation {
public:
    LargeRecordsInstallation()
    {
        const QDir source(QStringLiteral(ORV_SOURCE_CONTENT_DIR));
        QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = content().filePath(source.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        QDir().mkpath(storage());
        for (const char* name : {"data/pm81.txt", "data/pm81e.txt"}) {
            QFile file(content().filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(file.open(QIODevice::Append));
            const QByteArray comment = "* " + QByteArray(100, 'c') + "\n";
            for (int i = 0; i < 40000; ++i) {
                file.write(comment);
            }
        }
    }
    [[nodiscard]] QDir content() const { return QDir(root_.filePath("content")); }
    [[nodiscard]] QString storage() const { return root_.filePath("storage"); }

private:
    QTemporaryDir root_;
};

QJsonObject resultsOf(const QByteArray& dumpLine)
{
    const QJsonObject controls = QJsonDocument::fromJson(dumpLine).object()["controls"].toObject();
    QJsonObject shown;
    for (const char* name : {"LabelResults", "Disease1", "Disease2", "Disease3", "ImageS1", "ImageS5"}) {
        shown[QLatin1String(name)] = controls[QLatin1String(name)];
    }
    return shown;
}

TEST(ChangingRecordFiles, AShortenedOrRewrittenFileChangesNoSearchAndNeverCrashes)
{
    struct Change {
        const char* name;
        std::function<void(const QString&)> apply;
    };
    const Change changes[] = {
        {"shortened",
         [](const QString& p) { ASSERT_EQ(::truncate(QFile::encodeName(p).constData(), 100), 0); }},
        {"rewritten in place",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write(QByteArray(file.size(), '\n'));
         }},
        {"grown",
         [](const QString& p) {
             QFile file(p);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write(QByteArray(4 * 1024 * 1024, 'x') + "\n");
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const LargeRecordsInstallation installation;
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(ORV_PROGRAM),
                      {"--device", "1280x800@160", "--lang", "en", "--content", installation.content().path(),
                       "--storage", installation.storage(), "--script", "-"});
        // The second search waits long enough for the file to be changed after the first one's dump.
        process.write(
            "tap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain itchy\ntap ButtonSearch\n"
            "dump\nwait 3000\ntap ButtonSearch\ndump\n");
        process.closeWriteChannel();
        QByteArray out;
        QElapsedTimer waited;
        waited.start();
        while (!out.contains('\n') && waited.elapsed() < 60000 && process.waitForReadyRead(60000)) {
            out += process.readAllStandardOutput();
        }
        ASSERT_TRUE(out.contains('\n')) << "no first dump";
        change.apply(installation.content().filePath("data/pm81e.txt"));
        ASSERT_TRUE(process.waitForFinished(60000));
        out += process.readAllStandardOutput();
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "the program died";
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QList<QByteArray> dumps = out.trimmed().split('\n');
        ASSERT_EQ(dumps.size(), 2);
        const QJsonObject before = resultsOf(dumps[0]);
        EXPECT_FALSE(before["LabelResults"].toObject()["text"].toString().isEmpty());
        EXPECT_EQ(resultsOf(dumps[1]), before);
    }
}

}  // namespace
