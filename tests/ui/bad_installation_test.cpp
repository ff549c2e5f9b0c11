// Broken installations and storage through the real program: each case breaks a copy of the shipped
// content or the storage directory, then a script agrees, searches, opens entries and side panels and
// dumps. The program must end normally with a model, change nothing in the installation directory,
// write nothing but the settings file in the storage directory, and touch nothing beside the two.

#include "lying_jpeg.h"
#include "program_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <unistd.h>

namespace {

// Paths are relative to the content directory. A name listed here should exist in the shipped
// content: read() gives an empty array for a missing file and write() creates it, so
// rewriteTexts() would add a file the installation never had.
const QStringList kTextFiles{
    "data/pm81.txt",  "data/pm81e.txt", "kvt_rb1_ja.txt", "kvt_rb1_en.txt", "kvt_rb2_ja.txt",
    "kvt_rb2_en.txt", "kvt_rb3_ja.txt", "kvt_rb3_en.txt", "kvt_rb4_ja.txt", "kvt_rb4_en.txt",
    "ReadMe.txt",     "ReadMe_e.txt",   "warning_ja.txt", "warning_en.txt",
};

// A temporary directory holding a copy of the shipped content and an empty storage directory.
struct Installation {
    Installation()
    {
        QDirIterator it(QStringLiteral(ORV_SOURCE_CONTENT_DIR), QDir::Files, QDirIterator::Subdirectories);
        const QDir source(QStringLiteral(ORV_SOURCE_CONTENT_DIR));
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = content().filePath(source.relativeFilePath(from));
            QDir().mkpath(QFileInfo(to).path());
            QFile::copy(from, to);
        }
        QDir().mkpath(storage().path());
    }
    [[nodiscard]] QDir content() const { return QDir(root.filePath("content")); }
    [[nodiscard]] QDir storage() const { return QDir(root.filePath("storage")); }

    // A missing or unreadable file and an empty one give the same result, an empty array.
    QByteArray read(const QString& name) const
    {
        QFile file(content().filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(content().filePath(name));
        // ASSERT_TRUE leaves with a plain return, so this helper, like each function or lambda
        // here that uses it, has to return void.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void rewriteTexts(const std::function<QByteArray(const QByteArray&)>& change) const
    {
        for (const QString& name : kTextFiles) {
            write(name, change(read(name)));
        }
    }
    void rewritePictures(const QByteArray& bytes) const
    {
        // The files are truncated and refilled in place, so no directory entry comes or goes while
        // the iterator walks them.
        QDirIterator it(content().path(), {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            write(content().relativeFilePath(it.next()), bytes);
        }
    }

    // The directory is deleted with this object, so each test starts from a fresh copy and its
    // damage never reaches the shipped content.
    QTemporaryDir root;
};

// Every file below the directory with a hash of its bytes.
std::map<QString, QByteArray> snapshot(const QDir& dir)
{
    std::map<QString, QByteArray> files;
    // Directories and hidden entries are listed too, so that a stray empty directory or dot file
    // shows up as a difference.
    QDirIterator it(dir.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        // Keys are relative to the directory. QFile does not open directories, so a directory gets
        // the fixed text instead of a hash, as does a file that may not be read.
        files[dir.relativeFilePath(path)] =
            file.open(QIODevice::ReadOnly)
                ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex()
                : QByteArray("(not a readable file)");
    }
    return files;
}

// Cut inside the first character of more than one byte.
QByteArray truncatedInsideCharacter(const QByteArray& bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // In UTF-8 the two top bits are both set just in the first byte of a longer character;
        // ASCII starts with 0 and following bytes with 10. For "a" and then E3 81 82 the match is
        // at index 1, and "a" with a lone E3 is kept.
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) == 0xC0) {
            return bytes.left(i + 1);
        }
    }
    // A text of pure ASCII has no such place, so half of it is kept and the first two bytes of a
    // three-byte character are added: 10 bytes become 5 + 2, and an empty file becomes 2 bytes.
    return bytes.left(bytes.size() / 2) + "\xE3\x81";
}

QByteArray withNulBytes(QByteArray bytes)
{
    // Bytes 3, 20, 37 and so on are overwritten, not inserted, so the size stays the same, while
    // line ends and parts of longer characters can be lost. A text of three bytes or fewer is
    // unchanged. The parameter is a copy, so the caller's bytes stay as they were.
    for (qsizetype i = 3; i < bytes.size(); i += 17) {
        bytes[i] = '\0';
    }
    return bytes;
}

// A JPEG header that claims 65500 x 65500 pixels and holds no picture.
QByteArray hugeJpegHeader()
{
    return QByteArray::fromHex(
        "FFD8FFE000104A46494600010100000100010000"
        "FFC0000B0800FFDCFFDC01011100"
        "FFD9");
}

// Records whose fields name places outside the installation directory. Found by "hostile".
void addHostileRecords(const Installation& given)
{
    const QByteArray english =
        "../Ba @../. ../ hostile-up                            hostile,itchy\n"
        "/etc  @/etc /et hostile-absolute                      hostile,itchy\n"
        "..\\Ba @..\\a ..\\ hostile-backslash                     hostile,itchy\n";
    // The records go straight after the shipped text with nothing between, so the shipped file has
    // to end in a newline for the first of them to stand on its own line.
    given.write("data/pm81e.txt", given.read("data/pm81e.txt") + english);
    // The Japanese records also carry the English word "hostile", so one script finds them in both
    // languages. There are two here and three in English, and the traced test counts on at least
    // two.
    const QByteArray japanese = QStringLiteral(
                                    "../Ba @../.  ../ 悪意                          hostile,かゆい\n"
                                    "/etc  @/etc  /et 悪意                          hostile,かゆい\n")
                                    .toUtf8();
    given.write("data/pm81.txt", given.read("data/pm81.txt") + japanese);
    // What those fields would reach if they were followed.
    QFile bait(given.root.filePath("Ba.jpg"));
    // "../Ba" seen from the content directory is Ba.jpg in the root, beside content and storage.
    // It holds a real picture, so following the field would succeed.
    ASSERT_TRUE(bait.open(QIODevice::WriteOnly));
    bait.write(given.read("Back1.jpg"));
}

struct Case {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(const Installation&)> breakIt;
    bool needsUnprivileged = false;  // permissions that root ignores
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<Case> cases()
{
    return {
        {"TextFilesMissing",
         [](const Installation& g) {
             for (const QString& n : kTextFiles) {
                 QFile::remove(g.content().filePath(n));
             }
         }},
        {"TextFilesEmpty",
         [](const Installation& g) { g.rewriteTexts([](const QByteArray&) { return QByteArray(); }); }},
        {"TextFilesTruncatedInsideACharacter",
         [](const Installation& g) { g.rewriteTexts(truncatedInsideCharacter); }},
        {"TextFilesWithNulBytes", [](const Installation& g) { g.rewriteTexts(withNulBytes); }},
        {"TextFilesWithAOneMegabyteLine",
         [](const Installation& g) {
             // The long line goes in front, so every shipped line follows unchanged but one line
             // further down.
             g.rewriteTexts([](const QByteArray& b) { return QByteArray(1'000'000, 'x') + "\n" + b; });
         }},
        // Shown at start: before long lines were cut for display this froze start-up for many minutes.
        {"WarningTextsOfOneTenMegabyteLine",
         [](const Installation& g) {
             g.write("warning_ja.txt", QByteArray(10'000'000, 'x'));
             g.write("warning_en.txt", QByteArray(10'000'000, 'x'));
         }},
        {"TextFilesWithCarriageReturnsOnly",
         [](const Installation& g) { g.rewriteTexts([](QByteArray b) { return b.replace('\n', '\r'); }); }},
        {"TextFilesWithAByteOrderMark",
         [](const Installation& g) {
             g.rewriteTexts([](const QByteArray& b) { return "\xEF\xBB\xBF" + b; });
         }},
        {"PicturesThatAreText", [](const Installation& g) { g.rewritePictures("not a picture\n"); }},
        {"PicturesEmpty", [](const Installation& g) { g.rewritePictures(QByteArray()); }},
        {"PicturesClaimingHugeSizes", [](const Installation& g) { g.rewritePictures(hugeJpegHeader()); }},
        // A few hundred bytes each, but a progressive decoder would keep gigabytes for every one.
        {"PicturesThatAreProgressiveAndClaimHugeSizes",
         [](const Installation& g) { g.rewritePictures(orv::testing::jpegClaiming(30000, 30000)); }},
        {"RecordFieldsNamingOutside", addHostileRecords},
        {"SettingsFileIsADirectory",
         [](const Installation& g) { ASSERT_TRUE(g.storage().mkpath("orv.cus")); }},
        {"StorageIsAFile",
         [](const Installation& g) {
             // The directory has to go first, since a file cannot be created under a name that a
             // directory still holds.
             ASSERT_TRUE(QDir(g.storage().path()).removeRecursively());
             QFile file(g.storage().path());
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         }},
        {"StorageUnwritable",
         [](const Installation& g) {
             // Read and execute without write: the directory can be listed and entered, but no
             // file can be created in it.
             QFile::setPermissions(g.storage().path(), QFile::ReadOwner | QFile::ExeOwner);
         },
         true},
        {"StorageUnreadable",
         [](const Installation& g) {
             // The file must be written and closed before the permissions go. Without the execute
             // bit nothing below the directory can be reached, not even by this test.
             QFile file(g.storage().filePath("orv.cus"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("0\n0\n0\n");
             file.close();
             QFile::setPermissions(g.storage().path(), QFile::WriteOwner);
         },
         true},
    };
}

// The dump stays last because the test parses the last line of output. Three result pictures are
// tapped for the three English records of addHostileRecords(); the other cases run the same steps
// without those records.
constexpr char kScript[] =
    "tap ButtonWarningAgree\n"
    "tap ButtonDesign1\n"
    "type TextInputMain itchy\n"
    "tap ButtonSearch\n"
    "tap ImageS1\n"
    "tap ButtonHelp\n"
    "tap ButtonHelpClose\n"
    "type TextInputMain hostile\n"
    "tap ButtonSearch\n"
    "tap ImageS1\n"
    "tap ImageS2\n"
    "tap ImageS3\n"
    "tap ButtonKeyword\n"
    "tap BK01\n"
    "tap ButtonSearchKey\n"
    "dump\n";

// Its tests are registered as Broken/BadInstallation, which keeps them apart from the plain TEST
// further down that uses the bare suite name.
class BadInstallation : public ::testing::TestWithParam<Case> {};

TEST_P(BadInstallation, StaysUsableAndTouchesNothingElse)
{
    const Case& c = GetParam();
    if (c.needsUnprivileged && geteuid() == 0) {
        GTEST_SKIP() << "root ignores directory permissions";
    }
    Installation given;
    ASSERT_TRUE(given.root.isValid());
    c.breakIt(given);
    // Taken after the damage, so the broken state is the baseline: a text file the case removed
    // must still be missing at the end, and the program may not repair it.
    const auto contentBefore = snapshot(given.content());
    const QStringList besideBefore =
        QDir(given.root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // Both runs share one installation, so the Japanese run starts with whatever settings the
    // English run left in the storage directory.
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        const orv::testing::ProgramRun run =
            orv::testing::runProgram({"--device", "1280x800@160", "--lang", language, "--content",
                                      given.content().path(), "--storage", given.storage().path()},
                                     kScript);
        ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.err.toStdString();
        // Trimming drops the final newline, which would otherwise make the last element empty.
        // Splitting empty output still gives one element, so last() is valid; it then parses to an
        // empty object and the check for "controls" fails with the program's error output.
        const QList<QByteArray> lines = run.out.trimmed().split('\n');
        const QJsonObject dump = QJsonDocument::fromJson(lines.last()).object();
        ASSERT_TRUE(dump.contains("controls")) << run.err.toStdString();
        // Whatever broke, the main screen is reached and answers.
        EXPECT_TRUE(dump["controls"]["GroupMain"]["visible"].toBool()) << run.err.toStdString();
    }
    // The cases that took permissions away need them back before the storage directory can be
    // listed below and deleted with the temporary directory.
    QFile::setPermissions(given.storage().path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(snapshot(given.content()), contentBefore);
    EXPECT_EQ(QDir(given.root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), besideBefore);
    // Where the storage path is a file there is nothing to list and the loop does not run; that
    // case rests on the two comparisons above. Names below "orv.cus/" are allowed for the case
    // that makes the settings file a directory.
    for (const auto& [name, hash] : snapshot(given.storage())) {
        EXPECT_TRUE(name == "orv.cus" || name.startsWith("orv.cus/")) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Broken, BadInstallation, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

// The paths the traced program asked the system about (opened, tested or listed), made clean.
QStringList tracedPaths(const QString& traceFile)
{
    QFile file(traceFile);
    // An unreadable trace gives an empty list, which the caller treats as a failure and not as a
    // clean run.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList paths;
    // Matches a quoted string without stopping at an escaped quote inside it. The escapes are left
    // undecoded in the captured text.
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
    for (const QByteArray& line : file.readAll().split('\n')) {
        auto it = quoted.globalMatch(QString::fromUtf8(line));
        while (it.hasNext()) {
            // Cleaning resolves the dots before prefixes are compared: /tmp/x/content/../Ba.jpg
            // becomes /tmp/x/Ba.jpg, which no longer seems to lie in the content directory.
            paths << QDir::cleanPath(it.next().captured(1));
        }
    }
    return paths;
}

// Records that name ../, absolute paths and backslashes are searched and opened under strace: no file
// beside the installation and storage directories, and none at the absolute places, is asked for.
TEST(BadInstallation, RecordFieldsReachNothingOutsideTheInstallation)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty()) {
        GTEST_SKIP() << "strace is not installed";
    }
    Installation given;
    addHostileRecords(given);
    const QString trace = given.root.filePath("trace");
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform lets the program run without a display. The rest of the
        // environment is inherited, and it must be set before start().
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        // -f follows threads and child processes as well, %file selects the system calls that take
        // a file name, and -o keeps the trace out of the program's own output. Each run overwrites
        // the trace, so a language is judged by its own paths.
        process.start(strace, {"-f", "-qq", "-e", "trace=%file", "-o", trace, QStringLiteral(ORV_PROGRAM),
                               "--device", "1280x800@160", "--lang", language, "--content",
                               given.content().path(), "--storage", given.storage().path(), "--script", "-"});
        process.write(
            "tap ButtonWarningAgree\ntap ButtonDesign1\ntype TextInputMain hostile\ntap ButtonSearch\n"
            "tap ImageS1\ntap ButtonClear\ntap ImageS2\ntap ButtonClear\ntap ImageS3\ndump\n");
        // Ends the script: the program reads it from standard input and would otherwise keep
        // waiting for more.
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(120000));
        const QJsonObject dump =
            QJsonDocument::fromJson(process.readAllStandardOutput().trimmed().split('\n').last()).object();
        // Without this the path checks could pass merely because no hostile record was ever found
        // and opened.
        ASSERT_GE(dump["state"]["PB_RESULT"].toInt(), 2) << "the hostile records were not found";

        const QStringList paths = tracedPaths(trace);
        ASSERT_FALSE(paths.isEmpty());
        const QString root = QDir::cleanPath(given.root.path());
        for (const QString& path : paths) {
            // The slash keeps the root itself and siblings that merely begin with its name out of
            // the check. With the root /tmp/x, /tmp/x/Ba.jpg is inside and not allowed, while
            // /tmp/x/content/Back1.jpg is allowed.
            const bool inRoot = path.startsWith(root + "/");
            const bool allowed = path == given.content().path() ||
                                 path.startsWith(given.content().path() + "/") ||
                                 path == given.storage().path() ||
                                 path.startsWith(given.storage().path() + "/") || path == trace;
            EXPECT_FALSE(inRoot && !allowed) << path.toStdString();
            // The system's libraries read files in /etc for their own setup, such as
            // /etc/ld.so.cache, so a path there counts against the program just when it ends like
            // a content file.
            EXPECT_FALSE(path.startsWith("/etc") &&
                         (path.endsWith(".jpg") || path.endsWith(".htm") || path.endsWith(".txt")))
                << path.toStdString();
        }
    }
}
