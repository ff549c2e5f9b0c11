// Taps that show pictures which are slow to decode or lie about their size, measured against the same
// taps on the shipped pictures, in this process.
//
//   - Five PNGs of 8000 x 8000 pixels as the thumbnails of the first page: the Search tap and the tap on
//     a thumbnail (the detail view shows it large), each from the tap to its answer (the handler, the
//     mirror and the wait for the pictures it shows) and to the moment every picture of the screen is
//     drawn from its full decode.
//   - Progressive JPEGs of about 700 bytes that claim 8192 x 8192 pixels (within the pixel cap, but their
//     decoder would keep 384 MB of coefficients) as those thumbnails and as the two pictures of the
//     consent screen: the same taps, and the peak resident set (goal: under 150 MB).
//
//   orv_picture_bench [--runs N]
//
// Run it with QT_QPA_PLATFORM=offscreen where there is no display.

#include "app/orv.h"
#include "platform/qt_platform.h"
#include "ui/front_end.h"
#include "ui/widgets.h"
#include "ui/window_frame.h"
#include "lying_jpeg.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include <sys/resource.h>

namespace {

const QString kContent = QStringLiteral(ORV_SOURCE_CONTENT_DIR);
// The first page of the search for かゆい in the shipped records.
const QStringList kFirstPage = {"data/d01a.jpg", "data/d01b.jpg", "data/d01c.jpg", "data/d01d.jpg",
                                "data/d02a.jpg"};
const QStringList kConsentPictures = {"ImageBackWarning1.jpg", "ImageWarning1.jpg"};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double peakMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool copyTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = QDir(to).filePath(QDir(from).relativeFilePath(file));
        if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(file, target)) {
            return false;
        }
    }
    return true;
}

bool replace(const QString& root, const QStringList& paths, const QByteArray& bytes)
{
    for (const QString& path : paths) {
        QFile file(QDir(root).filePath(path));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            return false;
        }
    }
    return true;
}

// A photo-like PNG: a pattern that compresses, but not to nothing.
QByteArray largePng(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x) {
            line[x] = qRgb((x * 7 + y) & 0xFF, (x ^ y) & 0xFF, (y * 3) & 0xFF);
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct TapTimes {
    double searchMs = 0;     // the Search tap, to its answer
    double searchAllMs = 0;  // to every picture drawn
    double thumbMs = 0;
    double thumbAllMs = 0;
};

bool allDrawn(const orv::ui::FrontEnd& frontEnd)
{
    const QList<orv::ui::ImageWidget*> images = frontEnd.window()->findChildren<orv::ui::ImageWidget*>();
    return std::all_of(images.begin(), images.end(), [](const orv::ui::ImageWidget* w) {
        return !w->isVisible() || !w->picturePath() || w->showsPlaceholder() || w->showsDecodedPicture();
    });
}

double untilAllDrawn(const orv::ui::FrontEnd& frontEnd, const QElapsedTimer& since)
{
    constexpr qint64 kLongestMs = 60'000;
    while (!allDrawn(frontEnd) && since.elapsed() < kLongestMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return static_cast<double>(since.nsecsElapsed()) / 1e6;
}

double tapMs(orv::ui::FrontEnd& frontEnd, orv::ControlId id, QElapsedTimer& timer)
{
    timer.start();
    frontEnd.tap(id);
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// One run of the atlas on the installation: consent, design, the query, Search, the first thumbnail.
TapTimes run(const QString& content, const QString& storage)
{
    orv::QtPlatform platform(content, storage);
    platform.overrideScreen({1280, 800, 160});
    platform.overrideLanguage(QStringLiteral("ja"));
    platform.setRecordOnly(true);
    orv::Orv app(platform);
    orv::ui::FrontEnd frontEnd(app, content);
    app.startup();
    frontEnd.mirror();
    frontEnd.frame().show(orv::WindowingKind::Headless, nullptr);
    QElapsedTimer timer;
    timer.start();
    untilAllDrawn(frontEnd, timer);
    frontEnd.tap(orv::ControlId::ButtonWarningAgree);
    frontEnd.tap(orv::ControlId::ButtonDesign1);
    app.typeText(orv::ControlId::TextInputMain, QStringLiteral("かゆい"));
    frontEnd.mirror();
    timer.start();
    untilAllDrawn(frontEnd, timer);
    TapTimes times;
    times.searchMs = tapMs(frontEnd, orv::ControlId::ButtonSearch, timer);
    times.searchAllMs = untilAllDrawn(frontEnd, timer);
    times.thumbMs = tapMs(frontEnd, orv::ControlId::ImageS1, timer);
    times.thumbAllMs = untilAllDrawn(frontEnd, timer);
    return times;
}

struct Result {
    TapTimes median;
    double peakGrowthMb = 0;
};

Result measure(const QString& content, const QString& storage, int runs)
{
    std::vector<double> search, searchAll, thumb, thumbAll;
    const double before = peakMb();
    for (int i = 0; i < runs; ++i) {
        const TapTimes t = run(content, storage);
        search.push_back(t.searchMs);
        searchAll.push_back(t.searchAllMs);
        thumb.push_back(t.thumbMs);
        thumbAll.push_back(t.thumbAllMs);
    }
    return {{median(search), median(searchAll), median(thumb), median(thumbAll)}, peakMb() - before};
}

void print(const char* name, const Result& r, const Result& peer)
{
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0.0; };
    std::printf(
        "%-36s Search %7.1f ms (x%5.1f), all drawn %7.1f ms (x%5.1f); thumbnail %7.1f ms (x%5.1f), "
        "all drawn %7.1f ms (x%5.1f); peak RSS +%.0f MB\n",
        name, r.median.searchMs, ratio(r.median.searchMs, peer.median.searchMs), r.median.searchAllMs,
        ratio(r.median.searchAllMs, peer.median.searchAllMs), r.median.thumbMs,
        ratio(r.median.thumbMs, peer.median.thumbMs), r.median.thumbAllMs,
        ratio(r.median.thumbAllMs, peer.median.thumbAllMs), r.peakGrowthMb);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    int runs = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (QByteArray(argv[i]) == "--runs") {
            runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    QTemporaryDir work;
    const QString shipped = QDir(work.path()).filePath("shipped");
    const QString pngs = QDir(work.path()).filePath("pngs");
    const QString bombs = QDir(work.path()).filePath("bombs");
    const QString storage = QDir(work.path()).filePath("storage");
    const QByteArray bomb = orv::testing::jpegClaiming(8192, 8192, true);
    if (!copyTree(kContent, shipped) || !copyTree(kContent, bombs) ||
        !replace(bombs, kFirstPage + kConsentPictures, bomb)) {
        std::fprintf(stderr, "cannot prepare the installations in %s\n", qPrintable(work.path()));
        return 1;
    }
    std::printf("%d runs each, medians; the shipped pictures are the peer\n", runs);
    // The bombs first, before the large picture is made: the peak they add is not hidden by one reached
    // before.
    const Result bombed = measure(bombs, storage, runs);
    const double peakAfterBombs = peakMb();
    const Result peer = measure(shipped, storage, runs);
    const QByteArray png = largePng(8000);
    if (!copyTree(kContent, pngs) || !replace(pngs, kFirstPage, png)) {
        std::fprintf(stderr, "cannot prepare the installations in %s\n", qPrintable(work.path()));
        return 1;
    }
    const Result large = measure(pngs, storage, runs);
    print("shipped pictures", peer, peer);
    print("five 8000 x 8000 PNG thumbnails", large, peer);
    std::printf("  (PNG of %lld bytes; a tap's answer never waits for its pictures)\n",
                static_cast<long long>(png.size()));
    print("progressive 8192 x 8192 bombs", bombed, peer);
    constexpr double kBombBudgetMb = 150;
    std::printf(
        "  (thumbnails and consent pictures, %lld bytes each; peak RSS of the process then %.0f MB: goal < "
        "%.0f MB: %s)\n",
        static_cast<long long>(bomb.size()), peakAfterBombs, kBombBudgetMb,
        peakAfterBombs < kBombBudgetMb ? "met" : "MISSED");
    return 0;
}
