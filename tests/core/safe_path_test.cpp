/*
 * Checks which relative paths isSafeRelativePath accepts and which it refuses.
 */
#include "platform/safe_path.h"

#include <gtest/gtest.h>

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
