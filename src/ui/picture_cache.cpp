#include "ui/picture_cache.h"

#include "model/look.h"
#include "platform/picture_header.h"
#include "platform/safe_path.h"
#include "ui/thread_handoff.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QFutureWatcher>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>
#include <QPromise>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace orv::ui {

// What a worker found: whether the file is a picture, and a coarse decode (not final) or the picture at
// the size asked for (final), with the photo's whole decode where one was made for deriving sizes.
struct PictureCache::Outcome {
    quint64 job = 0;
    QString path;
    QSize size;
    bool picture = false;
    bool final = true;
    bool abandoned = false;  // not begun (no longer wanted) or cancelled: no picture
    QImage image;
    QImage whole;
};

// One decode, as a worker runs it: everything it needs is its own copy, or shared with the cache.
struct PictureCache::Job {
    quint64 id = 0;
    QString root;
    QString file;
    QString path;
    QSize size;
    QSize wholeSize;  // larger than size: decode for it, keep it, and derive size from it
    QSize coarse;     // non-empty: a coarse decode of this size, not final
    QImage from;      // non-null: derive size from this whole decode, no file read
    // Read as the job begins: a job nobody wants any more is not begun.
    std::shared_ptr<const std::atomic<bool>> wanted;
    // Read between the decoder's reads: a cancelled decode stops.
    std::shared_ptr<const std::atomic<bool>> cancelled;
    std::shared_ptr<FirstFrame> firstFrame;
};

// The decodes the first show waits for.
struct PictureCache::FirstFrame {
    std::mutex mutex;
    std::condition_variable arrived;
    int pending = 0;
    std::vector<Outcome> done;
};

namespace {

QSize sizeOf(const PictureHeader& header)
{
    return QSize(static_cast<int>(header.width), static_cast<int>(header.height));
}

// Whether the header is one the atlas decodes: within the pixel cap, and a decoder's whole-picture
// memory within its budget.
PictureRefusal refusalOf(const PictureHeader& header)
{
    if (header.pixels() > pictures::kMaxPixels) {
        return PictureRefusal::TooManyPixels;
    }
    if (header.wholePictureBytes() > orv::pictures::kMaxDecoderBytes) {
        return PictureRefusal::DecoderBudget;
    }
    return PictureRefusal::None;
}

PictureFile openDecodable(const QString& file, const QString& root)
{
    PictureFile opened = PictureFile::open(file, root);
    if (opened.isOpen() && refusalOf(opened.header()) != PictureRefusal::None) {
        return PictureFile();
    }
    return opened;
}

bool isHeavy(const PictureHeader& header)
{
    return header.wholePictureBytes() >= PictureCache::kHeavyDecodeBytes;
}

// The reduced size of a coarse decode of the picture at this size, or an empty size where the picture
// is decoded in full at once.
QSize coarseSize(const PictureHeader& header, const QSize& size)
{
    if (!size.isValid() || size.isEmpty() || isHeavy(header)) {
        return QSize();
    }
    // Worth it only where the full decode reads many pixels and a further reduction by a power of two
    // still keeps at least a quarter of the shown size: the decoder skips most of its work there. The
    // result is not scaled: it is drawn scaled for the few frames until the full decode arrives.
    const QSize source = sizeOf(header);
    const int full = PictureCache::reductionShift(source, size);
    const int shift =
        PictureCache::reductionShift(source, QSize((size.width() + 3) / 4, (size.height() + 3) / 4));
    const qint64 fullPixels = static_cast<qint64>(source.width() >> full) * (source.height() >> full);
    if (fullPixels < PictureCache::kQuickDecodePixels || shift <= full) {
        return QSize();
    }
    return QSize(source.width() >> shift, source.height() >> shift);
}

// Reads a JPEG reduced by 2^shift while it decodes. Its decoder is fast only at powers of two, and gives
// exactly the size asked for only where that divides the picture: the last rows and columns beyond a
// multiple of 2^shift (fewer than eight) are left out, not scaled away in a second pass.
QImage readJpegReduced(QImageReader& reader, const QSize& source, int shift)
{
    if (shift > 0) {
        const int step = 1 << shift;
        const QSize whole(source.width() / step * step, source.height() / step * step);
        if (whole != source) {
            reader.setClipRect(QRect(QPoint(0, 0), whole));
        }
        reader.setScaledSize(QSize(whole.width() >> shift, whole.height() >> shift));
    }
    return reader.read();
}

// The largest size of the picture's shape within the place; the place itself where that differs from it
// by no more than a pixel's rounding.
QSize inItsShape(const QSize& picture, const QSize& place)
{
    const QSize fitted = picture.scaled(place, Qt::KeepAspectRatio).expandedTo({1, 1});
    const bool rounding =
        std::abs(fitted.width() - place.width()) <= 1 && std::abs(fitted.height() - place.height()) <= 1;
    return rounding ? place : fitted;
}

// Decodes as the header says, reduced while decoding where the decoder can: a JPEG to the nearest power
// of two that still holds the size. Then, where exact, scaled smoothly to the size, unless the picture
// is no larger than it. A picture keeps its proportion: it is decoded to the largest size of its own
// shape within the place asked for, which shows it letterboxed (or covers a background's place). Null
// when cancelled meanwhile.
QImage decodeAs(const PictureFile& file, const QSize& place, bool exact,
                std::shared_ptr<const std::atomic<bool>> cancelled)
{
    const PictureHeader& header = file.header();
    PictureDevice device(file, std::move(cancelled));
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return QImage();
    }
    QImageReader reader(&device, qtFormatName(header.format));
    // The file is decoded as the format its header was read as, never as another one guessed.
    reader.setAutoDetectImageFormat(false);
    const bool scaled = place.isValid() && !place.isEmpty();
    const QSize source = sizeOf(header);
    const QSize size = scaled && !source.isEmpty() ? inItsShape(source, place) : place;
    const int shift = scaled ? PictureCache::reductionShift(source, size) : 0;
    // A JPEG shown at more than half its size is reduced by the decoder's eighths instead: slower than a
    // whole decode and a smooth scaling, but the whole picture would hold up to four times the pixels
    // shown (a 1920 x 1200 background on a 1280 x 800 screen: 9 MB beside the 4 MB kept, against 5).
    const bool eighths =
        scaled && shift == 0 && source.width() > size.width() && source.height() > size.height();
    QImage image;
    if (header.format == PictureFormat::Jpeg && !eighths) {
        image = readJpegReduced(reader, source, shift);
    } else {
        if (scaled && !PictureCache::keptAtOwnSize(source, size) &&
            reader.supportsOption(QImageIOHandler::ScaledSize)) {
            reader.setScaledSize(size);
        }
        image = reader.read();
    }
    if (device.cancelled()) {
        return QImage();  // ended early by the failed reads: not the picture
    }
    if (exact && !image.isNull() && scaled && !PictureCache::keptAtOwnSize(image.size(), size)) {
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

// A smaller size from a whole decode, in the picture's proportion; the whole one itself where it does
// not fill the size.
QImage derived(const QImage& whole, const QSize& place)
{
    if (whole.isNull() || PictureCache::keptAtOwnSize(whole.size(), place)) {
        return whole;
    }
    return whole.scaled(inItsShape(whole.size(), place), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool isCancelled(const PictureCache::Job& job)
{
    return job.cancelled && job.cancelled->load();
}

bool isWanted(const PictureCache::Job& job)
{
    return !job.wanted || job.wanted->load();
}

QString cacheKey(const QString& path, const QSize& size)
{
    return QStringLiteral("%1@%2x%3").arg(path).arg(size.width()).arg(size.height());
}

QString wholeKey(const QString& path)
{
    return path + QStringLiteral("@whole");
}

bool isPhoto(const QString& path)
{
    return path.startsWith(QLatin1String("data/"));
}

int costOf(const QPixmap& pixmap)
{
    const qint64 bytes =
        static_cast<qint64>(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
    return static_cast<int>(std::max<qint64>(1, bytes / 1024));
}

}  // namespace

namespace {

// On a worker: the job's outcome, from its file or from the whole decode it was given.
PictureCache::Outcome decodeJob(const PictureCache::Job& job)
{
    PictureCache::Outcome outcome;
    outcome.job = job.id;
    outcome.path = job.path;
    outcome.size = job.size;
    outcome.final = job.coarse.isEmpty();
    if (isCancelled(job) || !isWanted(job)) {
        outcome.abandoned = true;
        return outcome;
    }
    if (!job.from.isNull()) {
        outcome.picture = true;
        outcome.image = derived(job.from, job.size);
        return outcome;
    }
    const PictureFile file = openDecodable(job.file, job.root);
    if (!file.isOpen()) {
        outcome.final = true;
        return outcome;  // not a picture the atlas shows
    }
    outcome.picture = true;
    if (!job.coarse.isEmpty()) {
        outcome.image = decodeAs(file, job.coarse, false, job.cancelled);
    } else if (job.wholeSize.isValid()) {
        outcome.whole = decodeAs(file, job.wholeSize, false, job.cancelled);
        outcome.image = derived(outcome.whole, job.size);
    } else {
        outcome.image = decodeAs(file, job.size, true, job.cancelled);
    }
    if (isCancelled(job)) {
        outcome.image = QImage();
        outcome.whole = QImage();
        outcome.abandoned = true;
    }
    return outcome;
}

// What the decoders hand back passes through a promise and its QFutureWatcher, whose locks
// ThreadSanitizer cannot see: marked at both ends with this token.
const char kPictureHandOff = 0;

// decodeJob, with the outcome also told to the first show where it waits for it.
PictureCache::Outcome runJob(const PictureCache::Job& job)
{
    PictureCache::Outcome outcome = decodeJob(job);
    if (job.firstFrame) {
        const std::lock_guard lock(job.firstFrame->mutex);
        job.firstFrame->done.push_back(outcome);
        --job.firstFrame->pending;
        job.firstFrame->arrived.notify_all();
    }
    return outcome;
}

}  // namespace

PictureCache::PictureCache(QString installDir, qint64 photoBytes, qint64 designBytes)
    : installDir_(std::move(installDir)),
      root_(canonicalDirectory(installDir_)),
      receiver_(std::make_unique<QObject>()),
      decoders_(new QThreadPool),
      heavyDecoder_(new QThreadPool)
{
    decoders_->setObjectName(QStringLiteral("picture decoders"));
    decoders_->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kDecoderThreads));
    // The pictures whose decoder holds the whole picture: only one of them is in memory at a time.
    heavyDecoder_->setObjectName(QStringLiteral("whole-picture decoder"));
    heavyDecoder_->setMaxThreadCount(1);
    // QCache counts in its own units; kilobytes keep the costs within an int.
    photos_.setMaxCost(std::max<qint64>(1, photoBytes / 1024));
    // Thumbnails have room of their own: the whole decodes of larger photos do not push the pages shown
    // before out of the cache.
    thumbnails_.setMaxCost(std::max<qint64>(1, photoBytes / 1024));
    design_.setMaxCost(std::max<qint64>(1, designBytes / 1024));
}

PictureCache::~PictureCache()
{
    for (UnderWay& u : underWay_) {
        *u.wanted = false;
        *u.cancelled = true;
    }
    decoders_->clear();
    heavyDecoder_->clear();
    // A decode under way stops at its next read; a worker stuck in the kernel (a file on a hung network
    // disk) is waited for no longer than kQuitWait, then its pool is left to it: the worker holds its own
    // copy of everything it touches, and what it returns goes nowhere. No outcome reaches this object
    // meanwhile: the watchers' signals wait for the event loop.
    QElapsedTimer waited;
    waited.start();
    const auto left = [&] {
        return static_cast<int>(std::max<qint64>(0, kQuitWait.count() - waited.elapsed()));
    };
    const bool done = decoders_->waitForDone(left()) && heavyDecoder_->waitForDone(left());
    // The watchers go now, with the outcomes the finished workers wrote into them: taken over first.
    takeOver(&kPictureHandOff);
    receiver_.reset();
    if (done) {
        delete decoders_;
        delete heavyDecoder_;
    }
}

qint64 PictureCache::designBytesFor(const QSize& screen, int fullWindowPictures)
{
    constexpr qint64 kBytesPerPixel = 4;
    const qint64 window = static_cast<qint64>(std::max(0, screen.width())) * std::max(0, screen.height());
    return kDefaultDesignBytes + std::max(0, fullWindowPictures) * window * kBytesPerPixel;
}

QString PictureCache::filePath(const QString& path) const
{
    // Only plain relative paths inside the installation directory are shown.
    if (!isSafeRelativePath(path)) {
        return QString();
    }
    return QDir(installDir_).filePath(path);
}

bool PictureCache::isPicture(const QString& path)
{
    auto it = isPicture_.find(path);
    if (it == isPicture_.end()) {
        // A few bytes of the header, from a file opened without blocking; never the picture.
        const QString file = filePath(path);
        const PictureFile opened =
            root_.isEmpty() || file.isEmpty() ? PictureFile() : openDecodable(file, root_);
        if (opened.isOpen()) {
            headers_.insert(path, opened.header());
        }
        it = isPicture_.insert(path, opened.isOpen());
    }
    return *it;
}

QSize PictureCache::ownSize(const QString& path) const
{
    const auto it = headers_.constFind(path);
    return it == headers_.cend() ? QSize() : sizeOf(*it);
}

bool PictureCache::keptAtOwnSize(const QSize& picture, const QSize& shown)
{
    return picture.width() <= shown.width() && picture.height() <= shown.height();
}

int PictureCache::reductionShift(const QSize& source, const QSize& least)
{
    int shift = 0;
    while (shift < 3 && (source.width() >> (shift + 1)) >= least.width() &&
           (source.height() >> (shift + 1)) >= least.height()) {
        ++shift;
    }
    return shift;
}

QImage PictureCache::decode(const QString& file, const QSize& size,
                            std::shared_ptr<const std::atomic<bool>> cancelled)
{
    const PictureFile opened = openDecodable(file, QString());
    return opened.isOpen() ? decodeAs(opened, size, true, std::move(cancelled)) : QImage();
}

bool PictureCache::isThumbnail(const QSize& size)
{
    return static_cast<qint64>(size.width()) * size.height() <= kThumbnailPixels;
}

QCache<QString, QPixmap>& PictureCache::cacheFor(const QString& path, const QSize& size)
{
    if (!isPhoto(path)) {
        return design_;
    }
    return isThumbnail(size) ? thumbnails_ : photos_;
}

const QCache<QString, QPixmap>& PictureCache::cacheFor(const QString& path, const QSize& size) const
{
    if (!isPhoto(path)) {
        return design_;
    }
    return isThumbnail(size) ? thumbnails_ : photos_;
}

std::optional<QPixmap> PictureCache::wholeHolding(const QString& path, const QSize& size) const
{
    const QPixmap* whole = isPhoto(path) ? photos_.object(wholeKey(path)) : nullptr;
    if (whole == nullptr) {
        return std::nullopt;
    }
    const bool atOwnSize = whole->size() == ownSize(path);
    if ((whole->width() >= size.width() && whole->height() >= size.height()) || atOwnSize) {
        return *whole;
    }
    return std::nullopt;
}

std::optional<QPixmap> PictureCache::cached(const QString& path, const QSize& size) const
{
    if (const QPixmap* hit = cacheFor(path, size).object(cacheKey(path, size))) {
        return *hit;
    }
    // A photo's whole decode at its own size is the picture at every size it does not fill.
    const std::optional<QPixmap> whole = wholeHolding(path, size);
    if (whole && whole->size() == ownSize(path) && keptAtOwnSize(whole->size(), size)) {
        return whole;
    }
    return std::nullopt;
}

void PictureCache::store(const QString& path, const QSize& size, const QPixmap& pixmap)
{
    if (!pixmap.isNull()) {
        cacheFor(path, size).insert(cacheKey(path, size), new QPixmap(pixmap), costOf(pixmap));
    }
}

void PictureCache::storeWhole(const QString& path, const QPixmap& pixmap)
{
    const QPixmap* kept = photos_.object(wholeKey(path));
    if (pixmap.isNull() || (kept != nullptr && kept->width() >= pixmap.width())) {
        return;
    }
    photos_.insert(wholeKey(path), new QPixmap(pixmap), costOf(pixmap));
}

QPixmap PictureCache::picture(const QString& path, const QSize& size)
{
    const auto known = isPicture_.constFind(path);
    if (known != isPicture_.cend() && !*known) {
        return QPixmap();
    }
    if (std::optional<QPixmap> hit = cached(path, size)) {
        return *hit;
    }
    const QString file = filePath(path);
    const PictureFile opened = root_.isEmpty() || file.isEmpty() ? PictureFile() : openDecodable(file, root_);
    isPicture_.insert(path, opened.isOpen());
    if (!opened.isOpen()) {
        return QPixmap();
    }
    const QPixmap pixmap = QPixmap::fromImage(decodeAs(opened, size, true, nullptr));
    store(path, size, pixmap);
    return pixmap;
}

QPixmap PictureCache::quickPicture(const QString& path, const QSize& size)
{
    return coarse_.take(cacheKey(path, size));
}

void PictureCache::spawn(Job job, Priority priority, bool heavy)
{
    auto* watcher = new QFutureWatcher<Outcome>(receiver_.get());
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver_.get(), [this, watcher] {
        takeOver(&kPictureHandOff);
        watcher->deleteLater();
        if (watcher->future().resultCount() > 0) {
            accept(watcher->result());
        }
    });
    if (firstFrame_ && job.coarse.isEmpty()) {
        const std::lock_guard lock(firstFrame_->mutex);
        ++firstFrame_->pending;
        job.firstFrame = firstFrame_;
    }
    // The decode runs as a task of the pool and hands its outcome to the watcher through a promise; both
    // hand-offs are marked, so that ThreadSanitizer sees what Qt's own locks order.
    auto promise = std::make_shared<QPromise<Outcome>>();
    watcher->setFuture(promise->future());
    promise->start();
    startHandedOff(
        heavy ? *heavyDecoder_ : *decoders_,
        [promise, job = std::move(job)] {
            promise->addResult(runJob(job));
            handOver(&kPictureHandOff);
            promise->finish();
            handOver(&kPictureHandOff);
        },
        static_cast<int>(priority));
}

void PictureCache::start(const QString& path, const QSize& size, Priority priority)
{
    const QString key = cacheKey(path, size);
    auto wanted = std::make_shared<std::atomic<bool>>(true);
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    const quint64 id = ++nextJob_;
    underWay_.insert(key, {{}, wanted, cancelled, id, priority == Priority::Ahead});
    Job job;
    job.id = id;
    job.root = root_;
    job.file = filePath(path);
    job.path = path;
    job.size = size;
    job.wanted = wanted;
    job.cancelled = cancelled;
    if (const std::optional<QPixmap> whole = wholeHolding(path, size)) {
        // Scaled down from the whole decode: the file is not read again.
        job.from = whole->toImage();
        spawn(std::move(job), priority, false);
        return;
    }
    // The header, read when the widget asked whether it shows a picture, decides how it is decoded.
    const auto known = isPicture(path) ? headers_.constFind(path) : headers_.cend();
    const PictureHeader* header = known == headers_.cend() ? nullptr : &*known;
    const bool heavy = header && isHeavy(*header);
    if (isPhoto(path)) {
        if (const auto other = wholeUnderWay_.constFind(path);
            other != wholeUnderWay_.cend() && *other != key) {
            // The photo is being decoded from its file already: this size waits for that decode and is
            // derived from it (views opened one after the other, faster than a decode).
            underWay_[key].job = 0;
            followers_.insert(path, size);
            return;
        }
        wholeUnderWay_.insert(path, key);
        // Decoded for every view open now, and kept for deriving their sizes.
        job.wholeSize = largestPhotoView_.isValid() ? size.expandedTo(largestPhotoView_) : size;
    }
    if (header && !firstFrame_ && priority != Priority::Ahead) {
        if (const QSize reduced = coarseSize(*header, size); !reduced.isEmpty()) {
            Job coarse = job;
            coarse.coarse = reduced;
            coarse.wholeSize = QSize();
            spawn(std::move(coarse), Priority::Coarse, false);
        }
    }
    spawn(std::move(job), priority, heavy);
}

void PictureCache::accept(Outcome outcome)
{
    const QString key = cacheKey(outcome.path, outcome.size);
    const auto it = underWay_.find(key);
    if (it == underWay_.end() || it->job != outcome.job) {
        return;  // handed over already (to the first show), or a job since replaced
    }
    if (outcome.abandoned) {
        if (!outcome.final) {
            return;  // a coarse decode skipped: the whole one follows
        }
        if (*it->wanted && !*it->cancelled) {
            restart(key, outcome.path, outcome.size);  // wanted again after it was skipped
        } else {
            underWay_.erase(it);
            wakeFollowers(outcome.path, key);
        }
        return;
    }
    // Moved, so that the pixmap takes the decoded pixels over instead of copying them.
    QPixmap pixmap = QPixmap::fromImage(std::move(outcome.image));
    if (outcome.final && pixmap.isNull()) {
        // Not a picture after all, or one whose decode failed: shown as missing from now on.
        isPicture_.insert(outcome.path, false);
    } else {
        isPicture_.insert(outcome.path, outcome.picture);
    }
    if (!outcome.final) {
        if (pixmap.isNull()) {
            return;  // nothing to show yet
        }
        coarse_.insert(key, pixmap);
        const QList<Listener> listeners = it->listeners;
        for (const Listener& listener : listeners) {
            if (listener.context) {
                listener.done(pixmap, false);
            }
        }
        return;
    }
    coarse_.remove(key);
    if (!outcome.whole.isNull() && outcome.whole.size() == pixmap.size() &&
        pixmap.size() == ownSize(outcome.path)) {
        // The whole decode at the photo's own size is the picture itself at this size: kept once.
        storeWhole(outcome.path, pixmap);
    } else {
        storeWhole(outcome.path, QPixmap::fromImage(std::move(outcome.whole)));
        store(outcome.path, outcome.size, pixmap);
    }
    const QList<Listener> listeners = underWay_.take(key).listeners;
    for (const Listener& listener : listeners) {
        if (listener.context) {
            listener.done(pixmap, true);
        }
    }
    wakeFollowers(outcome.path, key);
}

void PictureCache::wakeFollowers(const QString& path, const QString& key)
{
    if (wholeUnderWay_.value(path) != key) {
        return;
    }
    wholeUnderWay_.remove(path);
    const QList<QSize> sizes = followers_.values(path);
    followers_.remove(path);
    for (const QSize& size : sizes) {
        const QString followerKey = cacheKey(path, size);
        const auto it = underWay_.find(followerKey);
        if (it == underWay_.end() || it->job != 0) {
            continue;
        }
        if (!*it->wanted || !isPicture(path)) {
            const UnderWay given = underWay_.take(followerKey);
            for (const Listener& listener : given.listeners) {
                if (listener.context) {
                    listener.done(QPixmap(), true);
                }
            }
            continue;
        }
        if (const std::optional<QPixmap> hit = cached(path, size)) {
            const UnderWay done = underWay_.take(followerKey);
            for (const Listener& listener : done.listeners) {
                if (listener.context) {
                    listener.done(*hit, true);
                }
            }
            continue;
        }
        restart(followerKey, path, size);
    }
}

void PictureCache::prepare(const std::vector<Request>& requests)
{
    // Coarse decodes not taken since the last call are of pictures no longer about to be shown.
    coarse_.clear();
    for (const Request& r : requests) {
        if (r.size.isEmpty() || !isPicture(r.path) || cached(r.path, r.size)) {
            continue;  // also the empty places of a page, which show one picture five times
        }
        const auto it = underWay_.find(cacheKey(r.path, r.size));
        if (it != underWay_.end()) {
            it->aheadOnly = false;  // read ahead (or given up), and now shown
            *it->wanted = true;
            continue;
        }
        start(r.path, r.size, Priority::Shown);
    }
}

void PictureCache::readAhead(const std::vector<Request>& requests)
{
    QSet<QString> wanted;
    for (const Request& r : requests) {
        wanted.insert(cacheKey(r.path, r.size));
    }
    QStringList dropped;
    for (auto it = underWay_.cbegin(); it != underWay_.cend(); ++it) {
        if (it->aheadOnly && *it->wanted && it->listeners.isEmpty() && !wanted.contains(it.key())) {
            dropped.append(it.key());
        }
    }
    for (const QString& key : dropped) {
        abandon(key);
    }
    for (const Request& r : requests) {
        if (r.size.isEmpty() || !isPicture(r.path) || cached(r.path, r.size) ||
            underWay_.contains(cacheKey(r.path, r.size))) {
            continue;
        }
        start(r.path, r.size, Priority::Ahead);
    }
}

void PictureCache::beginFirstFrame()
{
    firstFrame_ = std::make_shared<FirstFrame>();
}

void PictureCache::finishFirstFrame(std::chrono::milliseconds bound)
{
    const std::shared_ptr<FirstFrame> first = std::exchange(firstFrame_, nullptr);
    if (!first) {
        return;
    }
    std::vector<Outcome> done;
    {
        std::unique_lock lock(first->mutex);
        first->arrived.wait_for(lock, bound, [&] { return first->pending == 0; });
        done.swap(first->done);
    }
    for (Outcome& outcome : done) {
        accept(std::move(outcome));
    }
}

void PictureCache::decodeInBackground(const QString& path, const QSize& size, QObject* context,
                                      std::function<void(const QPixmap&, bool)> done)
{
    if (std::optional<QPixmap> hit = cached(path, size)) {
        done(*hit, true);
        return;
    }
    if (!isPicture(path)) {
        done(QPixmap(), true);
        return;
    }
    const QString key = cacheKey(path, size);
    if (!underWay_.contains(key)) {
        start(path, size, Priority::Shown);
    }
    UnderWay& u = underWay_[key];
    u.aheadOnly = false;
    *u.wanted = true;  // should it have been given up meanwhile
    u.listeners.append({context, std::move(done)});
}

void PictureCache::release(const QString& path, const QSize& size, const QObject* context)
{
    const QString key = cacheKey(path, size);
    const auto it = underWay_.find(key);
    if (it == underWay_.end()) {
        return;
    }
    it->listeners.removeIf(
        [context](const Listener& l) { return !l.context || l.context.data() == context; });
    if (it->listeners.isEmpty()) {
        abandon(key);
    }
}

void PictureCache::abandon(const QString& key)
{
    // Not begun, it is skipped; under way, it is finished and kept in the cache for the next time it
    // is shown (a screen left and shown again), delivered to nobody.
    const auto it = underWay_.find(key);
    if (it != underWay_.end()) {
        *it->wanted = false;
        coarse_.remove(key);
    }
}

void PictureCache::restart(const QString& key, const QString& path, const QSize& size)
{
    const UnderWay old = underWay_.take(key);
    start(path, size, old.aheadOnly ? Priority::Ahead : Priority::Shown);
    UnderWay& now = underWay_[key];
    now.listeners = old.listeners;
    now.aheadOnly = old.aheadOnly;
}

qint64 PictureCache::cachedBytes() const
{
    return (static_cast<qint64>(photos_.totalCost()) + thumbnails_.totalCost() + design_.totalCost()) * 1024;
}

}  // namespace orv::ui
