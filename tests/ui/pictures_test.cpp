#include "control_names.h"
#include "app/orv.h"
#include "fake_platform.h"
#include "lying_jpeg.h"
#include "model/look.h"
#include "started_front_end.h"
#include "ui/front_end.h"
#include "ui/widgets.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTemporaryDir>
#include <QBuffer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using orv::Orv;
using orv::ui::ImageWidget;
using orv::ui::PictureCache;

namespace {

using Started = orv::testing::StartedFrontEnd;

const QString kContent = QStringLiteral(ORV_SOURCE_CONTENT_DIR);

// Photos of the shipped content (470 x 326) and its large design pictures (1920 x 1200, 1500 x 1000).
const QString kPhotos[] = {"data/d01a.jpg", "data/d02a.jpg", "data/d03a.jpg", "data/d04a.jpg",
                           "data/d05a.jpg", "data/d06a.jpg", "data/d07a.jpg", "data/d08a.jpg"};
const QString kLargeBackground = QStringLiteral("ImageBackWarning1.jpg");

// Long enough for any decode here, even in a sanitizer build.
constexpr std::chrono::milliseconds kLongWait{10000};

void writeFile(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// A PNG of side x side pixels, of few bytes: one colour.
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

// Starts the decodes and lets them arrive: prepare() itself never waits.
void prepareAndSettle(PictureCache& cache, const std::vector<PictureCache::Request>& requests)
{
    cache.prepare(requests);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.decodesUnderWay() == 0; }, kLongWait.count()));
}

ImageWidget* imageWidget(const Started& s, const char* name)
{
    return qobject_cast<ImageWidget*>(s.frontEnd->widget(orv::testing::idOf(name)));
}

}  // namespace

TEST(PictureCache, DecodesAtTheSizeAskedForAndKeepsEachSize)
{
    PictureCache cache(kContent);
    struct Case {
        QSize size;
        QSize held;
    };
    // The photo is 470 x 326: where it is shown larger, it is held at its own size and drawn enlarged; in
    // a place of another shape it keeps its own (a place 1000 x 100 holds it at 144 x 100).
    const Case cases[] = {{QSize(170, 118), QSize(170, 118)}, {QSize(710, 492), QSize(470, 326)},
                          {QSize(47, 33), QSize(47, 33)},     {QSize(1000, 100), QSize(144, 100)},
                          {QSize(470, 326), QSize(470, 326)}, {QSize(470, 1000), QSize(470, 326)}};
    for (const Case& c : cases) {
        const QPixmap picture = cache.picture(kPhotos[0], c.size);
        EXPECT_EQ(picture.size(), c.held) << c.size.width() << " x " << c.size.height();
        const std::optional<QPixmap> again = cache.cached(kPhotos[0], c.size);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->cacheKey(), picture.cacheKey()) << "decoded once per size";
    }
    EXPECT_FALSE(cache.cached(kPhotos[0], QSize(171, 118)).has_value());
    EXPECT_TRUE(cache.picture(QStringLiteral("data/nosuchphoto.jpg"), QSize(10, 10)).isNull());
    EXPECT_TRUE(cache.picture(QStringLiteral("../content/Back2.jpg"), QSize(10, 10)).isNull());
}

// The mean difference of the colour channels of two pictures of the same size, 0 to 255.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col]));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

TEST(PictureCache, ReducedDecodesShowTheWholePictureSmoothlyScaled)
{
    struct Case {
        QString path;
        QSize size;
    };
    // Sizes that the decoder reaches by a half, a quarter or an eighth, with rows and columns left over
    // (470 x 326 and 1500 x 1000 do not divide by eight), and one it does not reduce for.
    const Case cases[] = {
        {kPhotos[0], QSize(170, 118)},       {kPhotos[0], QSize(47, 33)},
        {kPhotos[0], QSize(100, 70)},        {kLargeBackground, QSize(1280, 800)},
        {kLargeBackground, QSize(300, 187)}, {QStringLiteral("ImageWarning1.jpg"), QSize(180, 121)}};
    for (const Case& c : cases) {
        const QString file = kContent + "/" + c.path;
        const QImage decoded = PictureCache::decode(file, c.size);
        // The largest size of the picture's own shape within the place (1500 x 1000 in 1280 x 800:
        // 1200 x 800), or the place itself where the two differ by a pixel's rounding.
        QSize shape = QImageReader(file).size().scaled(c.size, Qt::KeepAspectRatio);
        if (std::abs(shape.width() - c.size.width()) <= 1 &&
            std::abs(shape.height() - c.size.height()) <= 1) {
            shape = c.size;
        }
        ASSERT_EQ(decoded.size(), shape) << c.path.toStdString();
        const QImage reference = QImage(file).scaled(shape, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The same picture, not shifted nor stretched: only the filtering differs (the decoder's own
        // reduction to the exact size differs by 5 to 7 from the reference on the detailed photo; the
        // photo with a fiftieth of its width cut off differs by 14 at 170 pixels wide).
        EXPECT_LT(meanDifference(decoded, reference), 10.0)
            << c.path.toStdString() << " at " << c.size.width();
    }
}

// A photo is decoded once from its file, for the largest open view that shows photos; a thumbnail is
// scaled down from that decode, and every view the photo does not fill shows that same decode.
TEST(PictureCache, APhotoIsDecodedOnceForTheLargestOpenView)
{
    PictureCache cache(kContent);
    cache.setLargestPhotoView(QSize(710, 492));
    const QSize thumbnail(170, 118);
    QObject widget;
    QPixmap shown;
    cache.decodeInBackground(kPhotos[3], thumbnail, &widget, [&](const QPixmap& pixmap, bool final) {
        if (final) {
            shown = pixmap;
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isNull(); }, kLongWait.count()));
    EXPECT_EQ(shown.size(), thumbnail);
    const QImage reference = QImage(kContent + "/" + kPhotos[3])
                                 .scaled(thumbnail, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(shown.toImage(), reference), 10.0);
    // The photo is 470 x 326: the detail and the enlarged views show its whole decode, already made.
    const std::optional<QPixmap> detail = cache.cached(kPhotos[3], QSize(710, 492));
    const std::optional<QPixmap> enlarged = cache.cached(kPhotos[3], QSize(1154, 800));
    ASSERT_TRUE(detail.has_value());
    ASSERT_TRUE(enlarged.has_value());
    EXPECT_EQ(detail->size(), QSize(470, 326));
    EXPECT_EQ(detail->cacheKey(), enlarged->cacheKey()) << "one decode, held once";

    // A size between is derived from the whole decode without the file: it arrives although the file is
    // gone.
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("data"));
    const QString copy = QDir(dir.path()).filePath(kPhotos[3]);
    ASSERT_TRUE(QFile::copy(kContent + "/" + kPhotos[3], copy));
    PictureCache moved(dir.path());
    moved.setLargestPhotoView(QSize(710, 492));
    moved.prepare({{kPhotos[3], thumbnail}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return moved.decodesUnderWay() == 0; }, kLongWait.count()));
    ASSERT_TRUE(QFile::remove(copy));
    moved.prepare({{kPhotos[3], QSize(300, 208)}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return moved.decodesUnderWay() == 0; }, kLongWait.count()));
    const std::optional<QPixmap> between = moved.cached(kPhotos[3], QSize(300, 208));
    ASSERT_TRUE(between.has_value());
    EXPECT_EQ(between->size(), QSize(300, 208));
}

TEST(PictureCache, PhotosStayWithinTheirBoundAndLeaveTheDesignPicturesAlone)
{
    // 100 x 100 at four bytes a pixel is about 40 KB: the bound holds three photos.
    constexpr qint64 kBound = 120 * 1024;
    PictureCache cache(kContent, kBound, 1024 * 1024);
    const QSize size(100, 100);
    ASSERT_FALSE(cache.picture(QStringLiteral("Back2.jpg"), size).isNull());
    for (const QString& photo : kPhotos) {
        ASSERT_FALSE(cache.picture(photo, size).isNull()) << photo.toStdString();
        EXPECT_LE(cache.cachedBytes(), kBound + 1024 * 1024);
    }
    EXPECT_FALSE(cache.cached(kPhotos[0], size).has_value()) << "the oldest photo is gone";
    EXPECT_TRUE(cache.cached(std::end(kPhotos)[-1], size).has_value()) << "the newest photo is kept";
    EXPECT_TRUE(cache.cached(QStringLiteral("Back2.jpg"), size).has_value()) << "photos evict only photos";
}

TEST(PictureCache, OnlyLargePicturesGetACoarseDecodeFirst)
{
    PictureCache cache(kContent);
    struct Case {
        QString path;
        QSize size;
        bool coarse;
    };
    const Case cases[] = {
        {kLargeBackground, QSize(1280, 800), true},  // a full decode of 1920 x 1200
        {kLargeBackground, QSize(240, 150), false},  // read at an eighth anyway
        {kPhotos[0], QSize(710, 492), false},        // small enough to decode at once
        {QStringLiteral("data/nosuchphoto.jpg"), QSize(10, 10), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QObject widget;
        std::vector<QSize> coarse;
        bool final = false;
        cache.decodeInBackground(c.path, c.size, &widget, [&](const QPixmap& pixmap, bool isFinal) {
            if (isFinal) {
                final = true;
            } else {
                coarse.push_back(pixmap.size());
            }
        });
        ASSERT_TRUE(QTest::qWaitFor([&] { return final; }, kLongWait.count()));
        ASSERT_EQ(coarse.size(), c.coarse ? 1U : 0U);
        if (c.coarse) {
            // Reduced while decoding, to no less than a quarter of the size shown and less than it.
            EXPECT_GE(coarse[0].width() * 4, c.size.width());
            EXPECT_GE(coarse[0].height() * 4, c.size.height());
            EXPECT_LT(coarse[0].width(), c.size.width());
            EXPECT_LT(coarse[0].height(), c.size.height());
        }
    }
}

TEST(PictureCache, PreparedPicturesWaitForTheWidgetsThatAskForThem)
{
    PictureCache cache(kContent);
    const QSize thumbnail(170, 118);
    const QSize screen(1280, 800);
    const QString missing = QStringLiteral("data/nosuchphoto.jpg");
    prepareAndSettle(
        cache,
        {{kPhotos[0], thumbnail}, {kPhotos[1], thumbnail}, {kLargeBackground, screen}, {missing, thumbnail}});
    for (const QString& photo : {kPhotos[0], kPhotos[1]}) {
        const std::optional<QPixmap> prepared = cache.cached(photo, thumbnail);
        ASSERT_TRUE(prepared.has_value()) << photo.toStdString();
        EXPECT_EQ(prepared->size(), thumbnail);
    }
    EXPECT_FALSE(cache.isPicture(missing));
    const std::optional<QPixmap> large = cache.cached(kLargeBackground, screen);
    ASSERT_TRUE(large.has_value());
    EXPECT_EQ(large->size(), screen);
}

// The first show waits for the whole decodes of its pictures, made at their shown size with no coarse
// decode first, and hands them to the widgets before anything is drawn; after it, a large picture gets
// its coarse decode first again.
TEST(PictureCache, TheFirstShowGetsTheWholePicturesWithinItsBound)
{
    PictureCache cache(kContent);
    cache.beginFirstFrame();
    QObject widget;
    std::vector<bool> arrived;
    std::vector<QSize> sizes;
    const auto listen = [&](const QString& path, const QSize& size) {
        cache.decodeInBackground(path, size, &widget, [&](const QPixmap& pixmap, bool final) {
            sizes.push_back(pixmap.size());
            arrived.push_back(final);
        });
    };
    const QSize screen(1280, 800);
    listen(kLargeBackground, screen);
    listen(QStringLiteral("ImageBackMain1.jpg"), screen);
    cache.finishFirstFrame(kLongWait);
    EXPECT_EQ(arrived, (std::vector<bool>{true, true})) << "handed over inside the first show";
    EXPECT_EQ(sizes, (std::vector<QSize>{screen, screen}));
    EXPECT_EQ(cache.decodesUnderWay(), 0);

    arrived.clear();
    listen(kLargeBackground, QSize(1200, 750));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arrived.empty() && arrived.back(); }, kLongWait.count()));
    EXPECT_EQ(arrived.front(), false) << "a coarse decode first once the first frame is drawn";
}

// What the header claims decides, before any decode: a picture of a few hundred bytes that claims more
// pixels than the cap is shown as missing, whatever it is asked for at, baseline or progressive.
TEST(PictureCache, APictureClaimingMorePixelsThanTheCapIsNeverDecoded)
{
    QTemporaryDir dir;
    struct Case {
        const char* file;
        QByteArray bytes;
        bool shown;
    };
    const Case cases[] = {
        {"progressive-bomb.jpg", orv::testing::jpegClaiming(30000, 30000, true), false},
        {"baseline-bomb.jpg", orv::testing::jpegClaiming(30000, 30000, false), false},
        {"just-above.jpg", orv::testing::jpegClaiming(8193, 8192, true), false},
        {"at-the-cap.jpg", orv::testing::jpegClaiming(8192, 8192, false), true},
        // Within the pixel cap, but its coefficients would take 8192 x 8192 x 3 x 2 bytes.
        {"progressive-at-the-cap.jpg", orv::testing::jpegClaiming(8192, 8192, true), false},
        {"lying-small.jpg", orv::testing::jpegClaiming(3000, 2000, true), true},
        {"named-jpg-but-png.jpg", squarePng(64), true},
    };
    PictureCache cache(dir.path());
    std::vector<PictureCache::Request> requests;
    for (const Case& c : cases) {
        writeFile(QDir(dir.path()).filePath(c.file), c.bytes);
        requests.push_back({c.file, QSize(170, 118)});
    }
    prepareAndSettle(cache, requests);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(cache.isPicture(c.file), c.shown);
        EXPECT_EQ(PictureCache::decode(QDir(dir.path()).filePath(c.file), QSize(170, 118)).isNull(),
                  !c.shown);
    }
    static_assert(8192LL * 8192 == orv::pictures::kMaxPixels);
}

TEST(PictureCache, PrepareNeverWaitsAndThePictureArrivesLater)
{
    QTemporaryDir dir;
    writeFile(QDir(dir.path()).filePath("large.png"), squarePng(3000));
    PictureCache cache(dir.path());
    const QSize shown(600, 600);
    cache.prepare({{QStringLiteral("large.png"), shown}});
    EXPECT_FALSE(cache.cached(QStringLiteral("large.png"), shown).has_value());
    EXPECT_EQ(cache.decodesUnderWay(), 1);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return cache.cached(QStringLiteral("large.png"), shown).has_value(); }, 10000));
    EXPECT_EQ(cache.cached(QStringLiteral("large.png"), shown)->size(), shown);
}

// A page turned or a pinch step passed by: the widget that let a decode go is told nothing of it; a
// decode not yet begun is skipped, one under way is finished into the cache. It is decoded when that
// size is wanted after all.
TEST(PictureCache, AReleasedDecodeDeliversNothing)
{
    QTemporaryDir dir;
    writeFile(QDir(dir.path()).filePath("large.png"), squarePng(3000));
    PictureCache cache(dir.path());
    const QString path = QStringLiteral("large.png");
    const QSize shown(1000, 1000);  // a coarse decode first, then the whole one
    QObject widget;
    std::vector<bool> arrived;
    const auto listen = [&] {
        cache.decodeInBackground(path, shown, &widget,
                                 [&](const QPixmap&, bool final) { arrived.push_back(final); });
    };
    listen();
    EXPECT_EQ(cache.decodesUnderWay(), 1);
    cache.release(path, shown, &widget);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.decodesUnderWay() == 0; }, kLongWait.count()));
    QTest::qWait(100);
    EXPECT_TRUE(arrived.empty());
    EXPECT_TRUE(cache.quickPicture(path, shown).isNull());

    listen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arrived.empty() && arrived.back(); }, kLongWait.count()));
    EXPECT_TRUE(cache.cached(path, shown).has_value());
}

// Read ahead at the lowest priority and dropped when the next read-ahead no longer asks for it, unless
// it has begun; a picture asked for while it is read ahead is not decoded twice.
TEST(PictureCache, ReadAheadFillsTheCacheAndGivesWayToTheNext)
{
    PictureCache cache(kContent);
    const QSize thumbnail(170, 118);
    cache.readAhead({{kPhotos[0], thumbnail}, {kPhotos[1], thumbnail}});
    EXPECT_EQ(cache.decodesUnderWay(), 2);
    QObject widget;
    bool shown = false;
    cache.decodeInBackground(kPhotos[1], thumbnail, &widget,
                             [&](const QPixmap& p, bool final) { shown = final && !p.isNull(); });
    EXPECT_EQ(cache.decodesUnderWay(), 2) << "joined the read-ahead";
    cache.readAhead({{kPhotos[2], thumbnail}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.decodesUnderWay() == 0; }, kLongWait.count()));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(cache.cached(kPhotos[1], thumbnail).has_value());
    EXPECT_TRUE(cache.cached(kPhotos[2], thumbnail).has_value());
}

// A decode under way stops at the decoder's next read once it is cancelled, and gives no picture.
TEST(PictureCache, ACancelledDecodeGivesNoPicture)
{
    const QString file = kContent + "/" + kLargeBackground;
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    EXPECT_FALSE(PictureCache::decode(file, QSize(1280, 800), cancelled).isNull());
    *cancelled = true;
    EXPECT_TRUE(PictureCache::decode(file, QSize(1280, 800), cancelled).isNull());
}

TEST(ImageWidget, HoldsItsPictureBeforeAnyPaintAndReleasesItWhenHidden)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.app->ImageMain.image = kPhotos[1];
    s.frontEnd->mirror();
    ImageWidget* image = imageWidget(s, "ImageMain");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isVisible());
    // Decoded on a worker, never in the paint: the widget holds it once it arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->showsDecodedPicture(); }, kLongWait.count()));

    s.app->GroupMain.visible = false;
    s.frontEnd->mirror();
    EXPECT_FALSE(image->heldPicture().has_value());
    s.app->GroupMain.visible = true;
    s.frontEnd->mirror();
    EXPECT_TRUE(image->showsDecodedPicture()) << "shown again from the cache";
}

TEST(ImageWidget, SmallPictureIsDrawnEnlargedToItsPlace)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.app->ImageMain.setGeometry(0, 0, 1175, 815);
    s.app->ImageMain.image = kPhotos[2];
    s.frontEnd->mirror();
    ImageWidget* image = imageWidget(s, "ImageMain");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->showsDecodedPicture(); }, kLongWait.count()));
    const QImage drawn = image->grab().toImage();
    const QImage expected = QImage(kContent + "/" + kPhotos[2])
                                .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(drawn, expected), 10.0) << "the whole place shows the whole photo";
}

// A place of another shape than its picture shows the picture whole at its own shape, centred; a
// background instead covers its place, cut at the edges.
TEST(ImageWidget, APictureKeepsItsShapeAndABackgroundCoversItsPlace)
{
    Started s;
    s.app->GroupMain.visible = true;
    // 470 x 326 photos in a place squashed by a third, and a place stretched by a third
    for (const QSize place : {QSize(400, 180), QSize(200, 300)}) {
        s.app->ImageS1.setGeometry(0, 0, place.width(), place.height());
        s.app->ImageS1.image = kPhotos[1];
        s.frontEnd->mirror();
        ImageWidget* image = imageWidget(s, "ImageS1");
        // Decoded off the interface thread: the picture arrives a moment later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return image->showsDecodedPicture(); }, kLongWait.count()));
        const QRectF shown = image->pictureRect(QSize(470, 326));
        EXPECT_NEAR(shown.width() / shown.height(), 470.0 / 326.0, 0.01) << place.width();
        EXPECT_TRUE(QRectF(image->rect()).contains(shown)) << place.width();
        EXPECT_NEAR(shown.center().x(), place.width() / 2.0, 0.5);
        EXPECT_NEAR(shown.center().y(), place.height() / 2.0, 0.5);
        // what lies outside the picture is not painted: the top left corner of the widget stays clear
        const QImage drawn = image->grab().toImage();
        const QPoint outside = shown.top() > 1 ? QPoint(place.width() / 2, 0) : QPoint(0, place.height() / 2);
        const QImage expected =
            QImage(kContent + "/" + kPhotos[1])
                .scaled(shown.size().toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(meanDifference(drawn.copy(shown.toRect()), expected), 12.0) << place.width();
        EXPECT_NE(drawn.pixel(outside), drawn.pixel(shown.center().toPoint())) << place.width();
    }
    ImageWidget* background = imageWidget(s, "ImageBackMain");
    const QRectF covered = background->pictureRect(QSize(1280, 800));
    EXPECT_TRUE(covered.contains(QRectF(background->rect()))) << "a background covers its place";
}

TEST(ImageWidget, LargePictureShowsACoarseDecodeUntilTheWorkerHasTheFullOne)
{
    Started s;
    s.app->GroupWarning.visible = true;
    // Another size than the first frame's, which has this picture whole at 1280 x 800.
    s.app->ImageBackWarning.setGeometry(0, 0, 1200, 750);
    s.app->ImageBackWarning.image = kLargeBackground;
    s.frontEnd->mirror();
    ImageWidget* image = imageWidget(s, "ImageBackWarning");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isVisible());
    QSignalSpy ready(image, &ImageWidget::pictureReady);
    EXPECT_EQ(image->heldPicture(), kLargeBackground);
    EXPECT_FALSE(image->showsDecodedPicture());
    EXPECT_FALSE(image->grab().isNull());
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->showsDecodedPicture(); }, 10000));
    EXPECT_EQ(ready.count(), 1);
}

TEST(ImageWidget, VariantOfTheEnlargedViewIsDecodedOffTheInterfaceThread)
{
    Started s;
    s.app->PB_TAB_BIG2[0] = QStringLiteral("d48a.jpg");
    s.app->GroupExBig.visible = true;
    s.app->ImageExBig.setGeometry(0, 0, 1154, 800);
    s.app->ImageExBig.image = QStringLiteral("data/d48abbb.jpg");
    s.frontEnd->mirror();
    ImageWidget* image = imageWidget(s, "ImageExBig");
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(image->isVisible());
    // Until the variant is ready the entry's ordinary picture stands in, scaled to the same place.
    EXPECT_EQ(image->heldPicture(), QStringLiteral("data/d48a.jpg"));
    EXPECT_FALSE(image->showsDecodedPicture());
    EXPECT_FALSE(image->showsPlaceholder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->showsDecodedPicture(); }, 10000));
    EXPECT_EQ(image->heldPicture(), QStringLiteral("data/d48abbb.jpg"));

    // The ordinary picture in the same place needs no stand-in.
    s.app->ImageExBig.image = QStringLiteral("data/d48a.jpg");
    s.frontEnd->mirror();
    EXPECT_FALSE(image->showsPlaceholder());
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->showsDecodedPicture(); }, 10000));
    EXPECT_EQ(image->heldPicture(), QStringLiteral("data/d48a.jpg"));
}

// A variant that cannot be shown gives way to the ordinary picture it would have replaced.
TEST(ImageWidget, AVariantClaimingTooManyPixelsGivesWayToTheOrdinaryPicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("data"));
    ASSERT_TRUE(
        QFile::copy(QDir(kContent).filePath("data/d48a.jpg"), QDir(dir.path()).filePath("data/d48a.jpg")));
    writeFile(QDir(dir.path()).filePath("data/d48abbb.jpg"), orv::testing::jpegClaiming(30000, 30000));
    orv::testing::FakePlatform platform;
    orv::testing::addMinimalContent(platform);
    Orv app(platform);
    orv::ui::FrontEnd frontEnd(app, dir.path());
    app.startup();
    frontEnd.mirror();
    frontEnd.window()->show();
    app.PB_TAB_BIG2[0] = QStringLiteral("d48a.jpg");
    app.GroupExBig.visible = true;
    app.ImageExBig.setGeometry(0, 0, 1154, 800);
    app.ImageExBig.image = QStringLiteral("data/d48abbb.jpg");
    frontEnd.mirror();
    auto* image = qobject_cast<ImageWidget*>(frontEnd.widget(orv::ControlId::ImageExBig));
    ASSERT_NE(image, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return image->showsDecodedPicture(); }, 10000));
    EXPECT_EQ(image->heldPicture(), QStringLiteral("data/d48a.jpg"));
    EXPECT_FALSE(image->showsPlaceholder());
}

// While a page of thumbnails is shown, the next page's are decoded ahead at the size of the shown ones:
// the page turn finds every one of them decoded.
TEST(FrontEnd, ReadsTheNextPagesThumbnailsAheadWhileAPageIsShown)
{
    Started s;
    std::vector<int> asked;
    const QStringList nextPage = {kPhotos[5], kPhotos[6], kPhotos[7]};
    s.frontEnd->setPhotosOfPage([&](int page) {
        asked.push_back(page);
        return page == 2 ? nextPage : QStringList();
    });
    orv::Control* thumbnails[] = {&s.app->ImageS1, &s.app->ImageS2, &s.app->ImageS3};
    s.app->GroupMain.visible = true;
    s.app->PB_PAGE = 1;
    for (int i = 0; i < 3; ++i) {
        thumbnails[i]->image = kPhotos[i];
    }
    s.frontEnd->mirror();
    EXPECT_TRUE(asked.empty()) << "not within the mirror that shows the page";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.empty(); }, kLongWait.count()));
    EXPECT_EQ(asked.back(), 2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return s.frontEnd->pictures().decodesUnderWay() == 0; }, kLongWait.count()));

    s.app->PB_PAGE = 2;
    for (int i = 0; i < 3; ++i) {
        thumbnails[i]->image = nextPage[i];
    }
    s.frontEnd->mirror();
    for (const char* name : {"ImageS1", "ImageS2", "ImageS3"}) {
        ImageWidget* image = imageWidget(s, name);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->showsDecodedPicture()) << name << " drawn at once from the read-ahead";
    }
}

TEST(FrontEnd, MirrorTouchesOnlyControlsWhoseModelChanged)
{
    Started s;
    s.app->GroupMain.visible = true;
    s.app->Disease1.text = QStringLiteral("Herpes zoster");
    s.frontEnd->mirror();
    auto* label = qobject_cast<QLabel*>(s.frontEnd->widget(orv::ControlId::Disease1));
    auto* other = qobject_cast<QLabel*>(s.frontEnd->widget(orv::ControlId::Disease2));
    ASSERT_NE(label, nullptr);
    ASSERT_NE(other, nullptr);
    // Marks on the widgets that a mirror of their control would overwrite.
    label->setText(QStringLiteral("mark"));
    other->setText(QStringLiteral("mark"));

    s.app->Disease2.text = QStringLiteral("Acne");
    s.frontEnd->mirror();
    EXPECT_EQ(label->text(), QStringLiteral("mark")) << "an unchanged control is left alone";
    EXPECT_EQ(other->text(), QStringLiteral("Acne"));

    s.frontEnd->setScale(0.5);
    EXPECT_EQ(label->text(), QStringLiteral("Herpes zoster")) << "a new scale mirrors everything";
}
