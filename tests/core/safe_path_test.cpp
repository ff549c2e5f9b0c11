#include "platform/safe_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST(SafeRelativePath, StaysInsideTheDirectoryItIsReadAgainst)
{
    struct Case {
        const char* path;
        bool safe;
    };
    // A part that is exactly ".." is refused, even where "data/.." would end at the directory
    // itself; "..x" is an ordinary name.
    const Case cases[] = {
        {"data/d01a.jpg", true},
        {"Back1.jpg", true},
        {"data/./d01a.jpg", true},
        {"..x/d01a.jpg", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret", false},
        {"data/../../secret", false},
        {"data/..", false},
        {"data\\..\\x", false},
        {"C:\\x.jpg", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::isSafeRelativePath(QString::fromLatin1(c.path)), c.safe) << c.path;
    }
}

// The real path, every link followed: a link out of the directory (directly, through a linked folder, or
// by a chain of links) leaves it; a link to another file inside stays; a link to nothing is no file.
TEST(SafeRelativePath, RealPathsOfLinksOutOfTheDirectoryLeaveIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("install/data") && root.mkpath("outside"));
    for (const char* name : {"install/data/page.htm", "outside/page.htm"}) {
        QFile file(root.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const auto link = [&](const char* target, const char* name) {
        ASSERT_TRUE(QFile::link(root.filePath(target), root.filePath(name))) << name;
    };
    link("outside/page.htm", "install/data/out.htm");
    link("install/data/page.htm", "install/data/in.htm");
    link("install/data/out.htm", "install/data/chain.htm");
    link("outside", "install/data/folder");
    link("outside/none.htm", "install/data/dangling.htm");
    // A sibling whose name begins with the installation's: "install2" is not inside "install".
    ASSERT_TRUE(root.mkpath("install2"));
    {
        QFile file(root.filePath("install2/page.htm"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    link("install2/page.htm", "install/data/sibling.htm");

    struct Case {
        const char* path;
        bool inside;
    };
    const Case cases[] = {
        {"data/page.htm", true},     {"data/in.htm", true},           {"data/out.htm", false},
        {"data/chain.htm", false},   {"data/folder/page.htm", false}, {"data/dangling.htm", false},
        {"data/missing.htm", false}, {"data/sibling.htm", false},     {"../outside/page.htm", false},
    };
    const QString install = root.filePath("install");
    for (const Case& c : cases) {
        EXPECT_EQ(orv::realPathStaysWithin(install, QString::fromLatin1(c.path)), c.inside) << c.path;
    }
    // The installation reached through a link of its own is still itself.
    link("install", "linked-install");
    EXPECT_TRUE(orv::realPathStaysWithin(root.filePath("linked-install"), "data/in.htm"));
    EXPECT_FALSE(orv::realPathStaysWithin(root.filePath("linked-install"), "data/out.htm"));
}
