// Pictures that are not what they seem: a FIFO or a link out of the installation in a picture's place,
// a decode under way when the atlas quits, progressive JPEGs whose decoder would take hundreds of MB.

#include "lying_jpeg.h"
#include "program_run.h"
#include "ui/picture_cache.h"

#include <QDir>
#include <QDirIterator>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using orv::ui::PictureCache;

namespace {

const QString kContent = QStringLiteral(ORV_SOURCE_CONTENT_DIR);
const QString kPhoto = QStringLiteral("data/d01a.jpg");
// A correctness bound, far above the cache's own wait of a second: quitting must not hang.
constexpr qint64 kQuitBoundMs = 3000;
constexpr int kLongWaitMs = 10000;

bool copyInto(const QString& from, const QString& to)
{
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
}

// A PNG of side x side pixels in one colour: few bytes, a long decode.
QByteArray squarePng(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(0x90, 0x70, 0x60));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writeFile(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    return QDir().mkpath(QFileInfo(file).path()) && out.open(QIODevice::WriteOnly) &&
           out.write(bytes) == bytes.size();
}

}  // namespace

// A picture replaced by a FIFO after its header was read: its decode opens the FIFO without blocking,
// finds no regular file and gives the placeholder; a decode still under way when the cache goes (a
// large picture, or one in a FIFO's place) does not hold it up.
TEST(PictureSafety, AFifoInAPicturesPlaceNeitherBlocksNorHoldsUpQuitting)
{
    QTemporaryDir dir;
    const QString fifo = QDir(dir.path()).filePath("data/fifo.jpg");
    ASSERT_TRUE(copyInto(QDir(kContent).filePath(kPhoto), fifo));
    ASSERT_TRUE(writeFile(QDir(dir.path()).filePath("large.png"), squarePng(4000)));
    QElapsedTimer clock;
    bool fifoAnswered = false;
    {
        PictureCache cache(dir.path());
        ASSERT_TRUE(cache.isPicture(QStringLiteral("data/fifo.jpg"))) << "its header was read";
        ASSERT_TRUE(QFile::remove(fifo));
        ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QObject widget;
        cache.decodeInBackground(QStringLiteral("data/fifo.jpg"), QSize(170, 118), &widget,
                                 [&](const QPixmap& pixmap, bool final) {
                                     EXPECT_TRUE(pixmap.isNull());
                                     fifoAnswered = final;
                                 });
        ASSERT_TRUE(QTest::qWaitFor([&] { return fifoAnswered; }, kLongWaitMs));
        EXPECT_FALSE(cache.isPicture(QStringLiteral("data/fifo.jpg"))) << "shown as missing";
        EXPECT_TRUE(cache.picture(QStringLiteral("data/fifo.jpg"), QSize(170, 118)).isNull());

        // Pending when the cache goes: the FIFO again, and the large picture's decode under way.
        cache.decodeInBackground(QStringLiteral("data/fifo.jpg"), QSize(100, 70), &widget,
                                 [](const QPixmap&, bool) {});
        cache.decodeInBackground(QStringLiteral("large.png"), QSize(2000, 2000), &widget,
                                 [](const QPixmap&, bool) { ADD_FAILURE() << "delivered after the end"; });
        clock.start();
    }
    EXPECT_LT(clock.elapsed(), kQuitBoundMs);
    EXPECT_TRUE(PictureCache::decode(fifo, QSize(10, 10)).isNull()) << "never opened for a blocking read";
}

// A picture whose real path leaves the installation directory is shown as missing, wherever the link
// points; a link that stays inside is followed.
TEST(PictureSafety, APictureLinkedOutOfTheInstallationShowsThePlaceholder)
{
    QTemporaryDir outside;
    QTemporaryDir install;
    const QString target = QDir(outside.path()).filePath("d01a.jpg");
    ASSERT_TRUE(copyInto(QDir(kContent).filePath(kPhoto), target));
    ASSERT_TRUE(copyInto(QDir(kContent).filePath(kPhoto), QDir(install.path()).filePath("data/inside.jpg")));
    struct Case {
        const char* link;
        QString to;
        bool shown;
    };
    const Case cases[] = {
        {"data/out.jpg", target, false},
        {"data/relative-out.jpg", QDir(QDir(install.path()).filePath("data")).relativeFilePath(target),
         false},
        {"data/system.jpg", QStringLiteral("/etc/passwd"), false},
        {"data/in.jpg", QStringLiteral("inside.jpg"), true},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(symlink(QFile::encodeName(c.to).constData(),
                          QFile::encodeName(QDir(install.path()).filePath(c.link)).constData()),
                  0)
            << c.link;
    }
    PictureCache cache(install.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(cache.isPicture(c.link), c.shown);
        EXPECT_EQ(cache.picture(c.link, QSize(170, 118)).isNull(), !c.shown);
    }
    // Through the workers too, where the link is made after the header was read.
    const QString swapped = QStringLiteral("data/swapped.jpg");
    ASSERT_TRUE(copyInto(QDir(kContent).filePath(kPhoto), QDir(install.path()).filePath(swapped)));
    ASSERT_TRUE(cache.isPicture(swapped));
    ASSERT_TRUE(QFile::remove(QDir(install.path()).filePath(swapped)));
    ASSERT_TRUE(QFile::link(target, QDir(install.path()).filePath(swapped)));
    QObject widget;
    std::optional<bool> shown;
    cache.decodeInBackground(swapped, QSize(100, 70), &widget, [&](const QPixmap& pixmap, bool final) {
        shown = final ? std::optional(!pixmap.isNull()) : shown;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.has_value(); }, kLongWaitMs));
    EXPECT_FALSE(*shown);
    EXPECT_FALSE(cache.isPicture(swapped));
}

namespace {

// The peak resident set of the program run on the installation with the script, in KB: the largest
// of the children waited for, and this test's only child is that run.
long peakOfRun(const QString& content, const QString& storage, const QByteArray& script)
{
    const orv::testing::ProgramRun run = orv::testing::runProgram(
        {"--device", "1280x800@160", "--lang", "ja", "--content", content, "--storage", storage}, script);
    EXPECT_LE(run.exitCode, 1) << run.err.toStdString();
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss;
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (!copyInto(file, QDir(to).filePath(QDir(from).relativeFilePath(file)))) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Five 8192 x 8192 progressive JPEGs of a few hundred bytes as the thumbnails of the first page: each
// would make the decoder keep 8192 x 8192 x 3 x 2 bytes of coefficients (384 MB) whatever the scale it
// decodes at. They are shown as missing, and the program's peak resident set stays where the shipped
// pictures keep it.
TEST(PictureSafety, FiveHugeProgressiveThumbnailsStayWithinTheMemoryBudget)
{
    const QByteArray bomb = orv::testing::jpegClaiming(8192, 8192, true);
    {
        QTemporaryDir dir;
        ASSERT_TRUE(writeFile(QDir(dir.path()).filePath("bomb.jpg"), bomb));
        PictureCache cache(dir.path());
        EXPECT_FALSE(cache.isPicture(QStringLiteral("bomb.jpg")));
        static_assert(8192LL * 8192 * 3 * 2 > orv::pictures::kMaxDecoderBytes);
    }
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory has a resident set of its own";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer's shadow memory has a resident set of its own";
#endif
#endif
    QTemporaryDir work;
    const QString content = QDir(work.path()).filePath("content");
    ASSERT_TRUE(copyTree(kContent, content));
    // The first page of the search for かゆい.
    for (const char* photo :
         {"data/d01a.jpg", "data/d01b.jpg", "data/d01c.jpg", "data/d01d.jpg", "data/d02a.jpg"}) {
        ASSERT_TRUE(writeFile(QDir(content).filePath(photo), bomb));
    }
    const QByteArray script =
        "tap ButtonWarningAgree\ntap ButtonDesign1\ntype TextInputMain かゆい\ntap ButtonSearch\nwait 1500\n"
        "tap ImageS1\nwait 500\n";
    const long peakKb = peakOfRun(content, QDir(work.path()).filePath("storage"), script);
    // Decoded, one of them alone would add some 200 MB or more.
    constexpr long kBudgetKb = 150 * 1024;
    EXPECT_LT(peakKb, kBudgetKb) << "peak " << peakKb << " KB";
}
