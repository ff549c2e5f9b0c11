/*
 * Checks that orv::replaceFileWhole either puts the new bytes in place or leaves the target as it
 * was, with no ".new" file left beside it. The first suite hands it a FileCalls object that fails
 * at one chosen step, then compares the return value, the file's contents and the directory
 * listing. The second suite first leaves something under the temporary name and passes no calls
 * object. The last test covers a planted link, a target that is a directory and a missing
 * directory. Files are created in temporary directories local to each test, so cases share no
 * state on disk.
 */
#include "platform/whole_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>
#include <functional>

#include <gtest/gtest.h>

namespace {

// None lets each call through. ShortThenFull is a second way for write to fail, after some bytes
// have already been accepted.
enum class Step { None, Open, Write, ShortThenFull, Sync, Close, Rename };

// The real calls, except that one step fails as the operating system would report it.
class FailingCalls : public orv::FileCalls {
public:
    explicit FailingCalls(Step failing) : failing_(failing) {}

    int open(const char* path, int flags, mode_t mode) override
    {
        // Only the temporary file counts: opening the directory afterwards is not a step that fails.
        if (failing_ == Step::Open && QByteArray(path).endsWith(".new")) {
            return fail(EACCES);
        }
        return FileCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (failing_ == Step::Write) {
            return fail(ENOSPC);
        }
        if (failing_ == Step::ShortThenFull) {
            // The first call writes one byte, the next finds the disk full.
            if (writes_++ > 0) {
                return fail(ENOSPC);
            }
            // Returning 1 is a valid short write, so the caller has to come back for the rest.
            // With the six bytes "0\n0\n0\n", five are still to be written when the second call
            // reports ENOSPC.
            return FileCalls::write(fd, data, 1);
        }
        return FileCalls::write(fd, data, size);
    }
    int fsync(int fd) override { return failing_ == Step::Sync ? fail(EIO) : FileCalls::fsync(fd); }
    int close(int fd) override
    {
        // The descriptor is really closed before the failure is reported; otherwise the Close case
        // would leak it.
        const int result = FileCalls::close(fd);
        return failing_ == Step::Close ? fail(EIO) : result;
    }
    int rename(const char* from, const char* to) override
    {
        return failing_ == Step::Rename ? fail(EXDEV) : FileCalls::rename(from, to);
    }

private:
    // Follows the POSIX convention: -1 as the result and the cause in errno. The int converts to
    // ssize_t where write returns it.
    static int fail(int error)
    {
        errno = error;
        return -1;
    }
    Step failing_;
    // Counts calls only in the ShortThenFull case. It is never reset, so each case needs a fresh
    // object.
    int writes_ = 0;
};

struct ReplaceCase {
    const char* name;
    Step failing;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ReplaceCase. It makes the parameter print as its name.
void PrintTo(const ReplaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// An unreadable file gives a marker text instead of an empty array, so a missing file can't be
// mistaken for an empty one.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class ReplaceFileWhole : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceFileWhole, EitherReplacesTheFileOrKeepsTheOldOne)
{
    const ReplaceCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("orv.cus");
    {
        // The inner scope closes the file, which flushes QFile's buffer, before the replacement
        // starts.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("1\n0\n0\n");
    }
    FailingCalls calls(c.failing);
    const bool replaced = orv::replaceFileWhole(path, "0\n0\n0\n", calls);
    EXPECT_EQ(replaced, c.failing == Step::None);
    // The expected text follows the returned value rather than the case, so the result and the
    // file must agree with each other too.
    EXPECT_EQ(contents(path), replaced ? QByteArray("0\n0\n0\n") : QByteArray("1\n0\n0\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"orv.cus"}) << "no temporary file is left";
}

// The lambda supplies the test name suffixes, so case names must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Steps, ReplaceFileWhole,
                         ::testing::Values(ReplaceCase{"Succeeds", Step::None},
                                           ReplaceCase{"Open", Step::Open}, ReplaceCase{"Write", Step::Write},
                                           ReplaceCase{"ShortWriteThenDiskFull", Step::ShortThenFull},
                                           ReplaceCase{"Sync", Step::Sync}, ReplaceCase{"Close", Step::Close},
                                           ReplaceCase{"Rename", Step::Rename}),
                         [](const auto& info) { return std::string(info.param.name); });

// What an earlier write can leave under the temporary file's name: cut short by a kill, or planted.
struct StaleTemporary {
    const char* name;
    // Runs before the replacement. The first argument is the target path plus ".new", the second
    // an existing file in another directory, which only the link cases use.
    std::function<void(const QString& temporary, const QString& outside)> leave;
};

void PrintTo(const StaleTemporary& c, std::ostream* os)
{
    *os << c.name;
}

// A failed ASSERT_TRUE returns from this helper only; the calling test records the failure and
// carries on.
void writeFile(const QString& path, const QByteArray& bytes, QFile::Permissions permissions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    // Permissions come last, so that a file meant to be read-only can still be opened and filled
    // first.
    ASSERT_TRUE(file.setPermissions(permissions));
}

class ReplaceFileWholeOverStaleTemporary : public ::testing::TestWithParam<StaleTemporary> {};

TEST_P(ReplaceFileWholeOverStaleTemporary, RemovesItWithoutFollowingItAndWrites)
{
    QTemporaryDir storage;
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim");
    writeFile(victim, "keep", QFile::ReadOwner | QFile::WriteOwner);
    const QString path = storage.filePath("orv.cus");
    writeFile(path, "1\n0\n0\n", QFile::ReadOwner | QFile::WriteOwner);
    GetParam().leave(path + ".new", victim);

    EXPECT_TRUE(orv::replaceFileWhole(path, "0\n0\n0\n"));
    EXPECT_EQ(contents(path), QByteArray("0\n0\n0\n"));
    EXPECT_EQ(contents(victim), QByteArray("keep"));
    // QDir::System is needed to list a dangling link, which the other filters would pass over.
    EXPECT_EQ(QDir(storage.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{"orv.cus"});
}

INSTANTIATE_TEST_SUITE_P(
    Left, ReplaceFileWholeOverStaleTemporary,
    ::testing::Values(
        StaleTemporary{"PartOfAnEarlierWrite",
                       [](const QString& t, const QString&) {
                           // These 14 bytes are longer than the 6 that replace them, so writing
                           // over them without truncating would leave 8 old bytes at the end.
                           writeFile(t, "1\n0\n0\n0\n0\n0\n0\n", QFile::ReadOwner | QFile::WriteOwner);
                       }},
        // Without write permission an open for writing fails for any user but root.
        StaleTemporary{"ReadOnly",
                       [](const QString& t, const QString&) { writeFile(t, "1\n", QFile::ReadOwner); }},
        StaleTemporary{"LinkToAFileOutside",
                       [](const QString& t, const QString& victim) { ASSERT_TRUE(QFile::link(victim, t)); }},
        StaleTemporary{"LinkToNothing",
                       [](const QString& t, const QString& victim) {
                           // The link's target does not exist, so an existence check that follows
                           // links would report the temporary name as free.
                           ASSERT_TRUE(QFile::link(victim + ".missing", t));
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplaceFileWholeOnDisk, RefusesTargetsItCannotReplaceAndWritesNothingOutside)
{
    QTemporaryDir storage;
    QTemporaryDir outside;
    const QString victim = outside.filePath("victim");
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    // A temporary name planted as a link to a file elsewhere is not followed: the link goes, the file it
    // names stays as it was.
    ASSERT_TRUE(QFile::link(victim, storage.filePath("orv.cus.new")));
    EXPECT_TRUE(orv::replaceFileWhole(storage.filePath("orv.cus"), "0\n0\n0\n"));
    EXPECT_EQ(contents(victim), QByteArray("keep"));
    EXPECT_EQ(contents(storage.filePath("orv.cus")), QByteArray("0\n0\n0\n"));

    // A settings file that is a directory stays one, and nothing is left beside it.
    QTemporaryDir second;
    ASSERT_TRUE(QDir(second.path()).mkdir("orv.cus"));
    // The child makes the target a non-empty directory, which rmdir refuses to remove.
    QDir(second.path()).mkdir("orv.cus/inside");
    EXPECT_FALSE(orv::replaceFileWhole(second.filePath("orv.cus"), "0\n0\n0\n"));
    EXPECT_TRUE(QFileInfo(second.filePath("orv.cus")).isDir());
    EXPECT_FALSE(QFileInfo::exists(second.filePath("orv.cus.new")));

    // A missing directory: nothing to write into.
    EXPECT_FALSE(orv::replaceFileWhole(storage.filePath("no/such/dir/orv.cus"), "0\n0\n0\n"));
}

}  // namespace
