#include "ui/widgets.h"

#include "model/look.h"
#include "platform/picture_header.h"
#include "platform/safe_path.h"
#include "ui/skins.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QThread>
#include <QTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <cmath>
#include <condition_variable>
#include <mutex>

namespace orv::ui {

namespace {

constexpr double kCornerRadius = 6.0;
constexpr double kPlaceholderLine = 2.0;
// A button with nothing to do: flat, without its colour, and the caption in a grey that still reads on it.
constexpr QColor kUnavailableFace{0xD5, 0xD9, 0xDC};
constexpr QColor kUnavailableText{0x50, 0x57, 0x5E};
// The frame of a marked picture, in pixels of the widget, at least this wide or this share of the
// shorter side.
constexpr double kMarkWidth = 5.0;
constexpr double kMarkShare = 0.05;

QRectF textRect(const QRect& r)
{
    return QRectF(r).adjusted(4, 2, -4, -2);
}

// The standard look's face runs from a lighter top to the face colour at the bottom.
constexpr int kFaceTopLightness = 115;
// The contrast text needs on its face to be read easily (WCAG AA for body text).
constexpr double kReadableContrast = 4.5;

double relativeLuminance(const QColor& c)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lower contrast of the text on the two ends of the face's gradient.
double contrastOnFace(const QColor& text, const QColor& face)
{
    return std::min(contrastRatio(text, face), contrastRatio(text, face.lighter(kFaceTopLightness)));
}

// The declared text colour where it reads well on the face, else black or white, whichever reads better:
// a face colour given without a matching text colour must not make the caption unreadable.
QColor readableText(const QColor& declared, const QColor& face)
{
    if (contrastOnFace(declared, face) >= kReadableContrast) {
        return declared;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastOnFace(black, face) >= contrastOnFace(white, face) ? black : white;
}

}  // namespace

PictureCache::PictureCache(QString installDir, qint64 photoBytes, qint64 designBytes)
    : installDir_(std::move(installDir))
{
    // One decoder thread for the pictures whose decoder holds the whole picture: only one of them is in
    // memory at a time.
    decoder_.setMaxThreadCount(1);
    // The others are decoded a few at a time: a page of thumbnails at once.
    preparer_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kPrepareThreads));
    // QCache counts in its own units; kilobytes keep the costs within an int.
    photos_.setMaxCost(std::max<qint64>(1, photoBytes / 1024));
    design_.setMaxCost(std::max<qint64>(1, designBytes / 1024));
}

PictureCache::~PictureCache()
{
    // Decodes not yet begun are dropped: nobody waits for them any more. The preparer's tasks under way
    // may still hand whole decodes to the decoder thread.
    preparer_.clear();
    preparer_.waitForDone();
    decoder_.clear();
    decoder_.waitForDone();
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

namespace {

// The header of a picture the atlas decodes, on any thread: a format it reads, and a claim within the
// pixel cap; nullopt for anything else.
std::optional<PictureHeader> decodableHeader(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return std::nullopt;
    }
    std::optional<PictureHeader> header = readPictureHeader(file);
    if (!header || header->pixels() > pictures::kMaxPixels) {
        return std::nullopt;
    }
    return header;
}

QSize sizeOf(const PictureHeader& header)
{
    return QSize(static_cast<int>(header.width), static_cast<int>(header.height));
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
    // result is not scaled: it is drawn scaled for the few frames until the full decode arrives, which
    // spares a smooth scaling and the memory of a picture of the full shown size.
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

// Reads a JPEG reduced by 2^shift while it decodes. Its decoder is fast only at powers of two (its other
// fractions cost more than a whole decode and a smooth scaling together), and gives exactly the size
// asked for only where that divides the picture: the last rows and columns beyond a multiple of 2^shift
// (fewer than eight) are left out, not scaled away in a second pass.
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

// Decodes as the header says, reduced while decoding where the decoder can: a JPEG to the nearest power
// of two that still holds the size, so that the full-size picture is held only where it is not much
// larger than that. Then, where exact, scaled smoothly to the size, unless the picture is no larger
// than it (see PictureCache::decode). A picture keeps its proportion: it is decoded to the largest size
// of its own shape within the place, which shows it letterboxed (or covers a background's place).
QImage decodeAs(const QString& file, const PictureHeader& header, const QSize& place, bool exact)
{
    QImageReader reader(file, qtFormatName(header.format));
    // The file is decoded as the format its header was read as, never as another one guessed.
    reader.setAutoDetectImageFormat(false);
    const bool scaled = place.isValid() && !place.isEmpty();
    const QSize source = sizeOf(header);
    const QSize size =
        scaled && !source.isEmpty() ? source.scaled(place, Qt::KeepAspectRatio).expandedTo({1, 1}) : place;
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
    if (exact && !image.isNull() && scaled && !PictureCache::keptAtOwnSize(image.size(), size)) {
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

QString cacheKey(const QString& path, const QSize& size)
{
    return QStringLiteral("%1@%2x%3").arg(path).arg(size.width()).arg(size.height());
}

int costOf(const QPixmap& pixmap)
{
    const qint64 bytes =
        static_cast<qint64>(pixmap.width()) * pixmap.height() * std::max(1, pixmap.depth() / 8);
    return static_cast<int>(std::max<qint64>(1, bytes / 1024));
}

}  // namespace

bool PictureCache::isPicture(const QString& path)
{
    auto it = isPicture_.find(path);
    if (it == isPicture_.end()) {
        // A few bytes of the header; never the picture.
        it = isPicture_.insert(path, decodableHeader(filePath(path)).has_value());
    }
    return *it;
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

QImage PictureCache::decode(const QString& file, const QSize& size)
{
    const std::optional<PictureHeader> header = decodableHeader(file);
    return header ? decodeAs(file, *header, size, true) : QImage();
}

QCache<QString, QPixmap>& PictureCache::cacheFor(const QString& path)
{
    return path.startsWith(QLatin1String("data/")) ? photos_ : design_;
}

const QCache<QString, QPixmap>& PictureCache::cacheFor(const QString& path) const
{
    return path.startsWith(QLatin1String("data/")) ? photos_ : design_;
}

std::optional<QPixmap> PictureCache::cached(const QString& path, const QSize& size) const
{
    if (const QPixmap* hit = cacheFor(path).object(cacheKey(path, size))) {
        return *hit;
    }
    return std::nullopt;
}

void PictureCache::store(const QString& path, const QSize& size, const QPixmap& pixmap)
{
    if (!pixmap.isNull()) {
        cacheFor(path).insert(cacheKey(path, size), new QPixmap(pixmap), costOf(pixmap));
    }
}

QPixmap PictureCache::picture(const QString& path, const QSize& size)
{
    const auto known = isPicture_.constFind(path);
    const bool unknown = known == isPicture_.cend();
    if (!unknown && !*known) {
        return QPixmap();
    }
    if (std::optional<QPixmap> hit = cached(path, size)) {
        return *hit;
    }
    // The header read once: it tells whether the file is a picture and how to decode it.
    const QString file = filePath(path);
    const std::optional<PictureHeader> header = decodableHeader(file);
    if (unknown) {
        isPicture_.insert(path, header.has_value());
    }
    if (!header) {
        return QPixmap();
    }
    const QPixmap pixmap = QPixmap::fromImage(decodeAs(file, *header, size, true));
    store(path, size, pixmap);
    return pixmap;
}

QPixmap PictureCache::quickPicture(const QString& path, const QSize& size)
{
    return coarse_.take(cacheKey(path, size));
}

// What a worker found: whether the file is a picture, and a coarse or the whole decode. An outcome with
// no image and not final says the whole decode is under way on the decoder thread.
struct PictureCache::Outcome {
    QString path;
    QSize size;
    bool picture = false;
    bool final = false;
    QImage image;
    bool abandoned = false;  // no longer wanted by anyone: not decoded
};

// The outcomes prepare() waits for; once it has stopped waiting, the rest are queued to the interface
// thread.
struct PictureCache::Batch {
    std::mutex mutex;
    std::condition_variable arrived;
    bool waiting = true;
    std::vector<Outcome> outcomes;
};

void PictureCache::deliver(Outcome outcome, const std::shared_ptr<Batch>& batch)
{
    if (batch) {
        const std::lock_guard lock(batch->mutex);
        if (batch->waiting) {
            batch->outcomes.push_back(std::move(outcome));
            batch->arrived.notify_one();
            return;
        }
    }
    postHandedOff(receiver_, [this, outcome = std::move(outcome)]() mutable { accept(std::move(outcome)); });
}

void PictureCache::run(const QString& path, const QSize& size, const std::shared_ptr<Batch>& batch,
                       const Wanted& wanted)
{
    if (!*wanted) {
        deliver(abandonedOutcome(path, size), batch);
        return;
    }
    const QString file = filePath(path);
    const std::optional<PictureHeader> header = decodableHeader(file);
    if (!header) {
        deliver({path, size, false, true, QImage()}, batch);
        return;
    }
    if (isHeavy(*header)) {
        // One at a time, on the decoder thread; nothing to show before.
        deliver({path, size, true, false, QImage()}, batch);
        startHandedOff(decoder_, [this, path, size, header = *header, wanted] {
            decodeWhole(path, size, header, wanted);
        });
        return;
    }
    if (const QSize reduced = coarseSize(*header, size); !reduced.isEmpty()) {
        deliver({path, size, true, false, decodeAs(file, *header, reduced, false)}, batch);
        // The coarse decode serves the first frame; the whole one may have to wait for it. The whole
        // decodes of large pictures come one at a time, on the decoder thread, so that only one
        // full-size picture is held at a time.
        auto whole = [this, path, size, header = *header, wanted] {
            decodeWhole(path, size, header, wanted);
        };
        if (!holdUntilDrawn([this, whole] { startHandedOff(decoder_, whole); })) {
            startHandedOff(decoder_, whole);
        }
        return;
    }
    deliver({path, size, true, true, decodeAs(file, *header, size, true)}, batch);
}

void PictureCache::decodeWhole(const QString& path, const QSize& size, const PictureHeader& header,
                               const Wanted& wanted)
{
    if (!*wanted) {
        deliver(abandonedOutcome(path, size), nullptr);
        return;
    }
    deliver({path, size, true, true, decodeAs(filePath(path), header, size, true)}, nullptr);
}

void PictureCache::accept(Outcome outcome)
{
    const QString key = cacheKey(outcome.path, outcome.size);
    if (outcome.abandoned) {
        forgetAbandoned(outcome.path, outcome.size);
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
    if (outcome.final) {
        coarse_.remove(key);
        store(outcome.path, outcome.size, pixmap);
    } else if (!pixmap.isNull()) {
        coarse_.insert(key, pixmap);
    }
    const QList<Listener> listeners =
        outcome.final ? underWay_.take(key).listeners : underWay_.value(key).listeners;
    if (!outcome.final && pixmap.isNull()) {
        return;  // nothing to show yet
    }
    for (const Listener& listener : listeners) {
        if (listener.context) {
            listener.done(pixmap, outcome.final);
        }
    }
}

void PictureCache::start(const QString& path, const QSize& size, const std::shared_ptr<Batch>& batch)
{
    auto wanted = std::make_shared<std::atomic<bool>>(true);
    underWay_.insert(cacheKey(path, size), {{}, wanted});
    startHandedOff(preparer_, [this, path, size, batch, wanted] { run(path, size, batch, wanted); });
}

void PictureCache::prepare(const std::vector<Request>& requests, std::chrono::milliseconds wait)
{
    // Coarse decodes not taken since the last call are of pictures no longer about to be shown.
    coarse_.clear();
    auto batch = std::make_shared<Batch>();
    QStringList waitedFor;
    for (const Request& r : requests) {
        const auto known = isPicture_.constFind(r.path);
        if (r.size.isEmpty() || (known != isPicture_.cend() && !*known) || cached(r.path, r.size) ||
            underWay_.contains(cacheKey(r.path, r.size))) {
            continue;  // also the empty places of a page, which show one picture five times
        }
        // A picture that was late once is late at every size: each step of a pinch would wait for it.
        const bool waitFor = !slow_.contains(r.path);
        start(r.path, r.size, waitFor ? batch : nullptr);
        if (waitFor) {
            waitedFor.append(r.path);
        }
    }
    if (waitedFor.isEmpty()) {
        return;
    }
    const auto expected = static_cast<std::size_t>(waitedFor.size());
    std::vector<Outcome> outcomes;
    {
        std::unique_lock lock(batch->mutex);
        batch->arrived.wait_for(lock, wait, [&] { return batch->outcomes.size() == expected; });
        batch->waiting = false;
        outcomes.swap(batch->outcomes);
    }
    for (Outcome& outcome : outcomes) {
        waitedFor.removeOne(outcome.path);
        accept(std::move(outcome));
    }
    for (const QString& late : waitedFor) {
        slow_.insert(late);
    }
}

void PictureCache::decodeInBackground(const QString& path, const QSize& size, QObject* context,
                                      std::function<void(const QPixmap&, bool)> done)
{
    if (std::optional<QPixmap> hit = cached(path, size)) {
        done(*hit, true);
        return;
    }
    const QString key = cacheKey(path, size);
    if (const auto it = underWay_.find(key); it != underWay_.end()) {
        *it->wanted = true;  // wanted again, should it have been given up meanwhile
    } else {
        start(path, size, nullptr);
    }
    underWay_[key].listeners.append({context, std::move(done)});
}

void PictureCache::release(const QString& path, const QSize& size, const QObject* context)
{
    const auto it = underWay_.find(cacheKey(path, size));
    if (it == underWay_.end()) {
        return;
    }
    it->listeners.removeIf(
        [context](const Listener& l) { return !l.context || l.context.data() == context; });
    if (it->listeners.isEmpty()) {
        // A decode that has not begun is dropped; one under way is finished and kept in the cache.
        *it->wanted = false;
    }
}

PictureCache::Outcome PictureCache::abandonedOutcome(const QString& path, const QSize& size)
{
    Outcome outcome{path, size, true, true, QImage()};
    outcome.abandoned = true;
    return outcome;
}

void PictureCache::forgetAbandoned(const QString& path, const QSize& size)
{
    const auto it = underWay_.find(cacheKey(path, size));
    if (it == underWay_.end()) {
        return;
    }
    if (*it->wanted) {
        // Asked for again after it was given up: decoded after all.
        startHandedOff(preparer_,
                       [this, path, size, wanted = it->wanted] { run(path, size, nullptr, wanted); });
        return;
    }
    underWay_.erase(it);
}

qint64 PictureCache::cachedBytes() const
{
    return (static_cast<qint64>(photos_.totalCost()) + design_.totalCost()) * 1024;
}

void PictureCache::holdDecodesUntilDrawn()
{
    {
        const std::lock_guard lock(heldMutex_);
        decodesHeld_ = true;
    }
    holding_ = true;
    QTimer::singleShot(kHeldDecodesMs, &receiver_, [this] { releaseDecodes(); });
}

bool PictureCache::holdUntilDrawn(std::function<void()> begin)
{
    const std::lock_guard lock(heldMutex_);
    if (decodesHeld_) {
        heldDecodes_.push_back(std::move(begin));
    }
    return decodesHeld_;
}

void PictureCache::drawn()
{
    if (holding_ && !releaseQueued_) {
        // Queued behind the frame being drawn.
        releaseQueued_ = true;
        QTimer::singleShot(0, &receiver_, [this] { releaseDecodes(); });
    }
}

void PictureCache::releaseDecodes()
{
    holding_ = false;
    releaseQueued_ = false;
    std::vector<std::function<void()>> held;
    {
        const std::lock_guard lock(heldMutex_);
        decodesHeld_ = false;
        held.swap(heldDecodes_);
    }
    for (const std::function<void()>& begin : held) {
        begin();
    }
}

int legiblePixels(double scale)
{
    return std::max(1, static_cast<int>(std::lround(kLegibleCaptionPixels * scale)));
}

QFont controlFont(const Control& control, double scale)
{
    QFont font;
    if (!control.fontFamily.isEmpty()) {
        font.setFamily(control.fontFamily);
    }
    const int size = std::max(control.fontSize.value_or(16), kLegibleCaptionPixels);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * scale))));
    font.setBold(control.bold);
    return font;
}

QColor colourOr(const std::optional<QString>& colour, const QColor& fallback)
{
    if (!colour) {
        return fallback;
    }
    // "#RRGGBB"; anything else keeps the fallback
    bool ok = false;
    const uint rgb =
        colour->size() == 7 && colour->startsWith(QChar(u'#')) ? colour->mid(1).toUInt(&ok, 16) : 0;
    return ok ? QColor::fromRgb(static_cast<QRgb>(rgb)) : fallback;
}

ImageWidget::ImageWidget(PictureCache& cache, QWidget* parent) : QWidget(parent), cache_(cache) {}

void ImageWidget::setPicture(const std::optional<QString>& path, const std::optional<QString>& standIn)
{
    if (path == path_ && standIn == standIn_) {
        return;
    }
    path_ = path;
    standIn_ = standIn;
    if (shownPath_ != path_) {
        // The old picture is not kept for a widget that shows something else.
        pixmap_ = QPixmap();
        shownPath_.reset();
    }
    if (isVisible()) {
        preparePicture();
    }
    update();
}

bool ImageWidget::showsPlaceholder() const
{
    return !path_ || !cache_.isPicture(*path_);
}

QSize ImageWidget::pixelSize() const
{
    const double ratio = devicePixelRatioF();
    return QSize(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                 std::max(1, static_cast<int>(std::lround(height() * ratio))));
}

void ImageWidget::hold(const QPixmap& pixmap, const std::optional<QString>& path, const QSize& size,
                       bool final)
{
    pixmap_ = pixmap;
    shownPath_ = path;
    pixmapSize_ = size;
    final_ = final;
}

void ImageWidget::preparePicture()
{
    if (showsPlaceholder()) {
        ++request_;
        dropPending();
        hold(QPixmap(), path_, QSize(), true);
        return;
    }
    const QSize size = pixelSize();
    const Pending wanted{*path_, size};
    if (shownPath_ == path_ && pixmapSize_ == size && !pixmap_.isNull() && final_) {
        return;
    }
    if (pending_ == wanted) {
        return;  // already being decoded
    }
    if (std::optional<QPixmap> hit = cache_.cached(*path_, size)) {
        ++request_;
        dropPending();
        hold(*hit, path_, size, true);
        return;
    }
    const quint64 request = ++request_;
    dropPending();
    pending_ = wanted;
    const bool slow = standIn_ && *standIn_ != *path_;
    if (slow) {
        // Until the slow picture is ready, the stand-in is shown in its place.
        showStandIn(request, size);
    } else if (const QPixmap quick = cache_.quickPicture(*path_, size); !quick.isNull()) {
        // A large picture: its coarse decode until the full one is ready.
        hold(quick, path_, size, false);
    } else if (shownPath_ != path_) {
        // Nothing of it yet: the place stays empty until it arrives. The same picture at another size
        // stays, drawn scaled.
        hold(QPixmap(), path_, size, false);
    } else {
        final_ = false;
    }
    cache_.decodeInBackground(wanted.path, size, this,
                              [this, request, wanted, slow](const QPixmap& pixmap, bool final) {
                                  if (request != request_) {
                                      return;  // another picture or size was asked for meanwhile
                                  }
                                  if (!final) {
                                      if (!slow || pixmap_.isNull()) {
                                          hold(pixmap, wanted.path, wanted.size, false);
                                          update();
                                      }
                                      return;
                                  }
                                  pending_.reset();
                                  hold(pixmap, wanted.path, wanted.size, true);
                                  update();
                                  emit pictureReady();
                              });
}

void ImageWidget::dropPending()
{
    if (pending_) {
        cache_.release(pending_->path, pending_->size, this);
        pending_.reset();
    }
}

void ImageWidget::showStandIn(quint64 request, const QSize& size)
{
    if ((shownPath_ == standIn_ && pixmapSize_ == size) || !cache_.isPicture(*standIn_)) {
        return;
    }
    if (std::optional<QPixmap> hit = cache_.cached(*standIn_, size)) {
        hold(*hit, standIn_, size, false);
        return;
    }
    hold(QPixmap(), standIn_, size, false);
    cache_.decodeInBackground(*standIn_, size, this,
                              [this, request, standIn = *standIn_, size](const QPixmap& pixmap, bool final) {
                                  if (request == request_ && final && !final_ && shownPath_ == standIn) {
                                      hold(pixmap, standIn, size, false);
                                      update();
                                  }
                              });
}

void ImageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible()) {
        preparePicture();
    }
}

void ImageWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    preparePicture();
}

void ImageWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden picture holds no pixels of its own; the cache may still have them for the next show.
    ++request_;
    dropPending();
    hold(QPixmap(), std::nullopt, QSize(), false);
}

void ImageWidget::setMark(const std::optional<QColor>& colour)
{
    if (mark_ != colour) {
        mark_ = colour;
        update();
    }
}

void ImageWidget::setBadge(const std::optional<DrawnBadge>& badge)
{
    if (badge_ != badge) {
        badge_ = badge;
        update();
    }
}

void ImageWidget::setChosen(std::optional<bool> chosen)
{
    if (chosen_ == chosen) {
        return;
    }
    chosen_ = chosen;
    notifyCheckedChange(this);
}

void ButtonWidget::setChosen(std::optional<bool> chosen)
{
    if (chosen_ == chosen) {
        return;
    }
    chosen_ = chosen;
    notifyCheckedChange(this);
}

void notifyCheckedChange(QWidget* widget)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    paintPicture();
    if (mark_) {
        QPainter painter(this);
        const double width = std::max(kMarkWidth, std::min(this->width(), height()) * kMarkShare);
        painter.setPen(QPen(*mark_, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    if (badge_) {
        QPainter painter(this);
        paintBadge(painter, QRectF(rect()), *badge_);
    }
}

// The picture's place within the widget's: the largest of the picture's shape, centred in it (the rest
// shows what lies beneath), or, for a background, the smallest that covers it.
QRectF ImageWidget::pictureRect(const QSize& picture) const
{
    const QSizeF place = QSizeF(size());
    if (picture.isEmpty() || place.isEmpty()) {
        return QRectF(rect());
    }
    const QSizeF shown =
        QSizeF(picture).scaled(place, fillsPlace_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return QRectF(QPointF((place.width() - shown.width()) / 2, (place.height() - shown.height()) / 2), shown);
}

void ImageWidget::paintPicture()
{
    QPainter painter(this);
    const QRect r = rect();
    if (!pixmap_.isNull()) {
        cache_.drawn();
        const QRectF target = pictureRect(pixmap_.size());
        const double ratio = devicePixelRatioF();
        if (std::abs(target.width() * ratio - pixmap_.width()) < 1 &&
            std::abs(target.height() * ratio - pixmap_.height()) < 1) {
            // Decoded at the size shown: drawn pixel for pixel.
            pixmap_.setDevicePixelRatio(ratio);
            painter.drawPixmap(target.topLeft(), pixmap_);
        } else {
            // A coarse decode, for the few frames until the full one is ready, a picture smaller than
            // its place, or a background covering a place of another shape.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(target, pixmap_, QRectF(pixmap_.rect()));
        }
        return;
    }
    // Neutral placeholder: a soft grey tile, with a faint picture frame where the picture is missing
    // rather than still being decoded.
    painter.fillRect(r, QColor(0xE4, 0xE7, 0xEA));
    if (!showsPlaceholder()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min(r.width(), r.height()) * 0.35;
    const QRectF icon(r.center().x() - side / 2, r.center().y() - side / 2.6, side, side * 0.76);
    QPen pen(QColor(0xB5, 0xBC, 0xC4), kPlaceholderLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(icon, 3, 3);
    QPainterPath mountains;
    mountains.moveTo(icon.left() + icon.width() * 0.1, icon.bottom() - icon.height() * 0.15);
    mountains.lineTo(icon.left() + icon.width() * 0.4, icon.top() + icon.height() * 0.45);
    mountains.lineTo(icon.left() + icon.width() * 0.6, icon.top() + icon.height() * 0.65);
    mountains.lineTo(icon.left() + icon.width() * 0.75, icon.top() + icon.height() * 0.5);
    mountains.lineTo(icon.right() - icon.width() * 0.1, icon.bottom() - icon.height() * 0.15);
    painter.drawPath(mountains);
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit tapped();
    }
}

ButtonWidget::ButtonWidget(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void ButtonWidget::mirror(const Control& control, double scale)
{
    // Mirrored after every handler: only a change repaints the button.
    const QFont font = controlFont(control, scale);
    const QColor face = colourOr(control.faceColor, QColor(0xDD, 0xDD, 0xDD));
    const QColor textColour = colourOr(control.textColor, Qt::black);
    const QString skin = control.skin.value_or(QString());
    const FittedCaption caption = fittedCaption(control, scale, size());
    if (text() == control.text && this->font() == font && face_ == face && text_ == textColour &&
        skin_ == skin && caption_ == caption) {
        return;
    }
    setText(control.text);
    setFont(font);
    setToolTip(caption.elided ? control.text : QString());
    face_ = face;
    text_ = textColour;
    skin_ = skin;
    caption_ = caption;
    captionFont_ = font;
    captionFont_.setPixelSize(caption.fontSize);
    update();
}

FittedCaption ButtonWidget::fittedCaption(const Control& control, double scale, const QSize& size)
{
    const QFont font = controlFont(control, scale);
    const QRectF room = captionRect(QRectF(QPointF(0, 0), QSizeF(size)), control.skin.value_or(QString()));
    return fitCaption(control.text, font, font.pixelSize(), room.size(), CaptionLines::Wrapped,
                      legiblePixels(scale));
}

QRectF ButtonWidget::captionRect(const QRectF& rect, const QString& skin)
{
    if (!skin.isEmpty() && findSkin(skin) != nullptr) {
        return skinLabelRect(rect);
    }
    return textRect(rect.toRect());
}

void ButtonWidget::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    QAbstractButton::enterEvent(event);
    update();
}

void ButtonWidget::leaveEvent(QEvent* event)
{
    hovered_ = false;
    QAbstractButton::leaveEvent(event);
    update();
}

void ButtonWidget::setAvailable(bool available)
{
    if (available_ != available) {
        available_ = available;
        update();
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ButtonWidget::setPointedOut(bool pointedOut)
{
    if (pointedOut_ != pointedOut) {
        pointedOut_ = pointedOut;
        update();
    }
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (const SkinStyle* skin = skin_.isEmpty() ? nullptr : findSkin(skin_)) {
        SkinState state = SkinState::Up;
        if (!isEnabled() || !available_) {
            state = SkinState::Disabled;
        } else if (isDown()) {
            state = SkinState::Down;
        } else if (hovered_) {
            state = SkinState::Over;
        }
        paintSkin(painter, QRectF(rect()), *skin, state, caption_.text, text_, captionFont_);
    } else {
        paintStandard(painter);
    }
    if (pointedOut_) {
        // Amber on a dark edge, as the focus ring, but thicker: seen on either design.
        const qreal width = std::max(3.0, height() / 14.0);
        const QRectF ring = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), width + 2));
        painter.drawRoundedRect(ring, kCornerRadius, kCornerRadius);
        painter.setPen(QPen(QColor(0xFF, 0xB0, 0x00), width));
        painter.drawRoundedRect(ring, kCornerRadius, kCornerRadius);
    }
}

void ButtonWidget::paintStandard(QPainter& painter)
{
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (!isEnabled() || !available_) {
        painter.setPen(QPen(kUnavailableFace.darker(115), 1));
        painter.setBrush(kUnavailableFace);
        painter.drawRoundedRect(r, kCornerRadius, kCornerRadius);
        painter.setPen(kUnavailableText);
        painter.setFont(captionFont_);
        painter.drawText(textRect(rect()), Qt::AlignCenter | Qt::TextWordWrap, caption_.text);
        return;
    }
    QColor face = face_;
    if (isDown()) {
        face = face.darker(130);
    } else if (hovered_) {
        face = face.lighter(108);
    }
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, face.lighter(isDown() ? 100 : kFaceTopLightness));
    gradient.setColorAt(1, face);
    painter.setPen(QPen(face.darker(150), 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(r, kCornerRadius, kCornerRadius);
    painter.setPen(readableText(text_, face));
    painter.setFont(captionFont_);
    painter.drawText(textRect(rect()), Qt::AlignCenter | Qt::TextWordWrap, caption_.text);
}

}  // namespace orv::ui
