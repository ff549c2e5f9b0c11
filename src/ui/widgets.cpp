#include "ui/widgets.h"

#include "platform/safe_path.h"
#include "ui/skins.h"

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <QThread>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSet>

#include <cmath>

namespace orv::ui {

namespace {

constexpr double kCornerRadius = 6.0;
constexpr double kPlaceholderLine = 2.0;
// A button with nothing to do: a grey face without colour, the caption in a grey that still reads on it.
constexpr QColor kUnavailableFace{0xD5, 0xD9, 0xDC};
constexpr QColor kUnavailableText{0x50, 0x57, 0x5E};
// The frame of a marked picture, in pixels of the widget, at least this wide or this share of the
// shorter side.
constexpr double kMarkWidth = 4.0;
constexpr double kMarkShare = 0.03;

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
    // One decoder thread: pictures come one after the other, in the order asked for, and only one
    // full-size decode is held in memory at a time.
    decoder_.setMaxThreadCount(1);
    // Pictures prepared together are small (thumbnails) or coarse; a few threads decode them at once.
    preparer_.setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, kPrepareThreads));
    // QCache counts in its own units; kilobytes keep the costs within an int.
    photos_.setMaxCost(std::max<qint64>(1, photoBytes / 1024));
    design_.setMaxCost(std::max<qint64>(1, designBytes / 1024));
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

// Whether the file is a picture that can be shown, read from its header; on any thread.
bool readsAsPicture(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        return false;
    }
    QImageReader reader(file);
    return reader.canRead() && reader.size().isValid();
}

}  // namespace

bool PictureCache::isPicture(const QString& path)
{
    auto it = isPicture_.find(path);
    if (it == isPicture_.end()) {
        it = isPicture_.insert(path, readsAsPicture(filePath(path)));
    }
    return *it;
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
    QImageReader reader(file);
    const bool scaled = size.isValid() && !size.isEmpty();
    if (scaled && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // The JPEG decoder reduces while it decodes, so the full-size picture is never held.
        reader.setScaledSize(size);
    }
    QImage image = reader.read();
    if (!image.isNull() && scaled && image.size() != size) {
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

namespace {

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
    if (!isPicture(path)) {
        return QPixmap();
    }
    if (std::optional<QPixmap> hit = cached(path, size)) {
        return *hit;
    }
    const QPixmap pixmap = QPixmap::fromImage(decode(filePath(path), size));
    store(path, size, pixmap);
    return pixmap;
}

QSize PictureCache::coarseSize(const QString& file, const QSize& size)
{
    const QSize source = QImageReader(file).size();
    if (!size.isValid() || size.isEmpty() || !source.isValid()) {
        return QSize();
    }
    // Worth it only where the full decode reads many pixels and a further reduction by a power of two
    // still keeps at least a quarter of the shown size: the decoder skips most of its work there. The
    // result is not scaled: it is drawn scaled for the few frames until the full decode arrives, which
    // spares the interface thread a smooth scaling and the memory of a picture of the full shown size.
    const int full = reductionShift(source, size);
    const int shift = reductionShift(source, QSize((size.width() + 3) / 4, (size.height() + 3) / 4));
    const qint64 fullPixels = static_cast<qint64>(source.width() >> full) * (source.height() >> full);
    if (fullPixels < kQuickDecodePixels || shift <= full) {
        return QSize();
    }
    return QSize(source.width() >> shift, source.height() >> shift);
}

QPixmap PictureCache::quickPicture(const QString& path, const QSize& size)
{
    if (auto prepared = coarse_.find(cacheKey(path, size)); prepared != coarse_.end()) {
        const QPixmap pixmap = *prepared;
        coarse_.erase(prepared);
        return pixmap;
    }
    const QString file = filePath(path);
    const QSize reduced = coarseSize(file, size);
    if (reduced.isEmpty()) {
        return QPixmap();
    }
    QImageReader reader(file);
    reader.setScaledSize(reduced);
    return QPixmap::fromImage(reader.read());
}

void PictureCache::prepare(const std::vector<Request>& requests)
{
    struct Job {
        QString path;
        QString file;
        QSize size;  // the size shown
        bool known = false;
    };
    struct Result {
        bool picture = false;
        bool coarse = false;
        QImage image;
    };
    // Coarse decodes not taken since the last call are of pictures no longer about to be shown.
    coarse_.clear();
    QList<Job> jobs;
    QSet<QString> asked;
    for (const Request& r : requests) {
        const auto known = isPicture_.constFind(r.path);
        if (r.size.isEmpty() || (known != isPicture_.cend() && !*known) || cached(r.path, r.size)) {
            continue;
        }
        if (const QString key = cacheKey(r.path, r.size); !asked.contains(key)) {
            asked.insert(key);
        } else {
            continue;  // the empty places of a page show one picture five times
        }
        jobs.append({r.path, filePath(r.path), r.size, known != isPicture_.cend()});
    }
    if (jobs.size() < 2) {
        return;  // nothing to gain: the widget decodes it when it asks
    }
    // The headers are read on the workers too.
    const QList<Result> results = QtConcurrent::blockingMapped(&preparer_, jobs, [](const Job& job) {
        Result result;
        result.picture = job.known || readsAsPicture(job.file);
        if (!result.picture) {
            return result;
        }
        const QSize reduced = coarseSize(job.file, job.size);
        result.coarse = !reduced.isEmpty();
        if (!result.coarse) {
            result.image = decode(job.file, job.size);
            return result;
        }
        QImageReader reader(job.file);
        reader.setScaledSize(reduced);
        result.image = reader.read();
        return result;
    });
    for (qsizetype i = 0; i < jobs.size(); ++i) {
        const Job& job = jobs[i];
        const Result& result = results[i];
        isPicture_.insert(job.path, result.picture);
        const QPixmap pixmap = QPixmap::fromImage(result.image);
        if (pixmap.isNull()) {
            continue;
        }
        if (result.coarse) {
            coarse_.insert(cacheKey(job.path, job.size), pixmap);
        } else {
            store(job.path, job.size, pixmap);
        }
    }
}

void PictureCache::decodeInBackground(const QString& path, const QSize& size, QObject* context,
                                      std::function<void(const QPixmap&)> done)
{
    if (std::optional<QPixmap> hit = cached(path, size)) {
        done(*hit);
        return;
    }
    // The watcher belongs to the context: when the context goes first, no result is delivered.
    auto* watcher = new QFutureWatcher<QImage>(context);
    QObject::connect(watcher, &QFutureWatcher<QImage>::finished, context, [this, watcher, path, size, done] {
        const QPixmap pixmap = QPixmap::fromImage(watcher->result());
        watcher->deleteLater();
        store(path, size, pixmap);
        done(pixmap);
    });
    watcher->setFuture(QtConcurrent::run(&decoder_, &PictureCache::decode, filePath(path), size));
}

qint64 PictureCache::cachedBytes() const
{
    return (static_cast<qint64>(photos_.totalCost()) + design_.totalCost()) * 1024;
}

QFont controlFont(const Control& control, double scale)
{
    QFont font;
    if (!control.fontFamily.isEmpty()) {
        font.setFamily(control.fontFamily);
    }
    const int size = control.fontSize.value_or(16);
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
        pending_.reset();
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
        pending_.reset();
        hold(*hit, path_, size, true);
        return;
    }
    const bool slow = standIn_ && *standIn_ != *path_;
    if (slow) {
        // Until the slow picture is ready, the stand-in is shown in its place.
        if (!(shownPath_ == standIn_ && pixmapSize_ == size) && cache_.isPicture(*standIn_)) {
            hold(cache_.picture(*standIn_, size), standIn_, size, false);
        }
    } else {
        const QPixmap quick = cache_.quickPicture(*path_, size);
        if (quick.isNull()) {
            ++request_;
            pending_.reset();
            hold(cache_.picture(*path_, size), path_, size, true);
            return;
        }
        // A large picture: a coarse decode now, the full one from a worker thread.
        hold(quick, path_, size, false);
    }
    const quint64 request = ++request_;
    pending_ = wanted;
    cache_.decodeInBackground(wanted.path, size, this, [this, request, wanted](const QPixmap& pixmap) {
        if (request != request_) {
            return;  // another picture or size was asked for meanwhile
        }
        pending_.reset();
        hold(pixmap, wanted.path, wanted.size, true);
        update();
        emit pictureReady();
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
    pending_.reset();
    hold(QPixmap(), std::nullopt, QSize(), false);
}

void ImageWidget::setMark(const std::optional<QColor>& colour)
{
    if (mark_ != colour) {
        mark_ = colour;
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
}

void ImageWidget::paintPicture()
{
    QPainter painter(this);
    const QRect r = rect();
    if (!pixmap_.isNull()) {
        if (pixmap_.size() == pixelSize()) {
            // Decoded at the size shown: drawn pixel for pixel.
            pixmap_.setDevicePixelRatio(devicePixelRatioF());
            painter.drawPixmap(r, pixmap_);
        } else {
            // A coarse decode, for the few frames until the full one is ready.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(QRectF(r), pixmap_, QRectF(pixmap_.rect()));
        }
        return;
    }
    if (!showsPlaceholder()) {
        painter.fillRect(r, Qt::black);  // a picture still being decoded
        return;
    }
    // Neutral placeholder: a soft grey tile with a faint picture frame.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(r, QColor(0xE4, 0xE7, 0xEA));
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
    const FittedCaption caption =
        fitCaption(control.text, font, font.pixelSize(), captionRect(QRectF(rect()), skin).size());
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

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (const SkinStyle* skin = skin_.isEmpty() ? nullptr : findSkin(skin_)) {
        SkinState state = SkinState::Up;
        if (!isEnabled()) {
            state = SkinState::Disabled;
        } else if (isDown()) {
            state = SkinState::Down;
        } else if (hovered_) {
            state = SkinState::Over;
        }
        paintSkin(painter, QRectF(rect()), *skin, state, caption_.text, text_, captionFont_);
        return;
    }
    paintStandard(painter);
}

void ButtonWidget::paintStandard(QPainter& painter)
{
    QColor face = face_;
    QColor text = text_;
    if (!isEnabled()) {
        // Nothing to do here now: the button turns a quiet grey, its caption still readable.
        face = kUnavailableFace;
        text = kUnavailableText;
    } else if (isDown()) {
        face = face.darker(130);
    } else if (hovered_) {
        face = face.lighter(108);
    }
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, face.lighter(isDown() ? 100 : kFaceTopLightness));
    gradient.setColorAt(1, face);
    painter.setPen(QPen(face.darker(150), 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(r, kCornerRadius, kCornerRadius);
    painter.setPen(readableText(text, face));
    painter.setFont(captionFont_);
    painter.drawText(textRect(rect()), Qt::AlignCenter | Qt::TextWordWrap, caption_.text);
}

}  // namespace orv::ui
