#pragma once

#include "model/control.h"
#include "ui/caption_fit.h"
#include "ui/thread_handoff.h"
#include "ui/urgency_marks.h"

#include <QAbstractButton>
#include <QCache>
#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace orv {
struct PictureHeader;
}

namespace orv::ui {

// Pictures of the installation directory, decoded at the size they are shown, on worker threads, and kept
// in a small cache bounded in bytes. Photos (under data/) come and go with the searches; design pictures
// (the backgrounds and the empty-slot pictures) are few, so they are kept in a cache of their own and are
// decoded once per size. A picture is decoded only when its header is one the atlas reads and claims no
// more than pictures::kMaxPixels.
class PictureCache {
public:
    explicit PictureCache(QString installDir, qint64 photoBytes = kDefaultPhotoBytes,
                          qint64 designBytes = kDefaultDesignBytes);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // The file of a plain relative path inside the installation directory; empty for any other path.
    [[nodiscard]] QString filePath(const QString& path) const;
    // Whether the path names a picture that can be shown: decided by its header (remembered), and
    // taken back when its decode fails.
    [[nodiscard]] bool isPicture(const QString& path);
    // The picture decoded to exactly this size, now, on the calling thread; a null pixmap when it
    // cannot be shown. The widgets never call it: it is for tools and tests.
    [[nodiscard]] QPixmap picture(const QString& path, const QSize& size);
    // The picture of this size when it is in the cache.
    [[nodiscard]] std::optional<QPixmap> cached(const QString& path, const QSize& size) const;
    // The coarse decode prepare() made of a large picture for this size, for showing at once while the
    // full decode runs: reduced by a power of two to no less than a quarter of the size asked for, not
    // scaled further. Taken once; a null pixmap when there is none.
    [[nodiscard]] QPixmap quickPicture(const QString& path, const QSize& size);
    // A picture about to be shown at a size.
    struct Request {
        QString path;
        QSize size;
    };
    // Starts decoding the pictures about to be shown together, each on a worker thread (a page of
    // thumbnails, the large pictures of a screen: a coarse decode first), and waits for them, but no
    // longer than `wait`, and not at all for a picture it once stopped waiting for: what is ready by then
    // is in the cache for the widgets that ask for it; the rest arrives later, for the widgets that asked
    // in the meantime.
    void prepare(const std::vector<Request>& requests, std::chrono::milliseconds wait = kPrepareWait);
    // Decodes the picture on a worker thread unless it is in the cache or already under way. done(pixmap,
    // final) runs on the interface thread, unless context is gone by then: at once from the cache, with a
    // coarse decode (final false) where one comes first, and with the picture itself, null where it
    // cannot be decoded.
    void decodeInBackground(const QString& path, const QSize& size, QObject* context,
                            std::function<void(const QPixmap&, bool final)> done);
    // The context no longer waits for the picture at that size; a decode nobody waits for any more is
    // not begun.
    void release(const QString& path, const QSize& size, const QObject* context);
    // The bytes the cached pictures hold.
    [[nodiscard]] qint64 cachedBytes() const;
    // The whole decodes of pictures shown meanwhile from a coarse decode wait from now until a picture
    // is drawn (then until that frame is done) or, where none is, for at most kHeldDecodesMs: the first
    // frame has no full-size decode competing with it for the processor.
    void holdDecodesUntilDrawn();
    // Told by the widgets as they draw a picture.
    void drawn();

    // Decodes a picture file for the given size on any thread, as its header says it is: a JPEG reduced
    // while it decodes (by a power of two, or by eighths where it is shown at more than half its size),
    // a PNG by its decoder, then scaled smoothly to the size. A picture no larger than the size is kept
    // as it is and drawn enlarged: enlarged ahead, it would hold several times its pixels and no more
    // detail. A null image when the file is not a picture the atlas decodes, or claims too many pixels.
    [[nodiscard]] static QImage decode(const QString& file, const QSize& size);
    // Whether a picture of this size, shown at that size, is kept at its own size (see decode).
    [[nodiscard]] static bool keptAtOwnSize(const QSize& picture, const QSize& shown);
    // The largest reduction of the source by a power of two (as a shift, at most 3: an eighth) that still
    // holds the least size.
    [[nodiscard]] static int reductionShift(const QSize& source, const QSize& least);

    static constexpr qint64 kDefaultPhotoBytes = 4 * 1024 * 1024;
    static constexpr qint64 kDefaultDesignBytes = 8 * 1024 * 1024;
    // Room for every full-window picture (one background per panel) at the size of the screen, beside
    // the default room for the smaller design pictures: a view that is shown again finds its background
    // decoded.
    [[nodiscard]] static qint64 designBytesFor(const QSize& screen, int fullWindowPictures);
    // Pictures whose full decode reads at least this many pixels are shown from a coarse decode first.
    static constexpr qint64 kQuickDecodePixels = 1'000'000;
    // Pictures whose decoder holds at least this much of the whole picture at any size (a progressive
    // JPEG's coefficients) are decoded one at a time, with no coarse decode first.
    static constexpr qint64 kHeavyDecodeBytes = 64 * 1024 * 1024;
    // Threads that decode prepared pictures at once: a page of thumbnails.
    static constexpr int kPrepareThreads = 5;
    // How long a tap's answer may wait for the pictures it shows: most are ready well within it, which
    // spares a frame of empty places; a slow one is shown when it arrives.
    static constexpr std::chrono::milliseconds kPrepareWait{60};
    static constexpr int kHeldDecodesMs = 1000;

private:
    struct Outcome;
    struct Batch;
    struct Listener {
        QPointer<QObject> context;
        std::function<void(const QPixmap&, bool)> done;
    };
    // Whether anyone still waits for a decode; read by the workers before they begin.
    using Wanted = std::shared_ptr<std::atomic<bool>>;
    struct UnderWay {
        QList<Listener> listeners;
        Wanted wanted;
    };
    // Runs on a worker: the header, then the coarse decode and the whole one, or the whole one handed to
    // the decoder thread.
    void run(const QString& path, const QSize& size, const std::shared_ptr<Batch>& batch,
             const Wanted& wanted);
    // The whole decode of a picture whose header run() has read.
    void decodeWhole(const QString& path, const QSize& size, const PictureHeader& header,
                     const Wanted& wanted);
    [[nodiscard]] static Outcome abandonedOutcome(const QString& path, const QSize& size);
    // On the interface thread: a decode given up before it began, unless it is wanted again.
    void forgetAbandoned(const QString& path, const QSize& size);
    void deliver(Outcome outcome, const std::shared_ptr<Batch>& batch);
    // On the interface thread: an outcome into the cache and to the widgets waiting for it.
    void accept(Outcome outcome);
    void start(const QString& path, const QSize& size, const std::shared_ptr<Batch>& batch);
    void store(const QString& path, const QSize& size, const QPixmap& pixmap);
    // On any thread: keeps begin for later and answers true while decodes are held.
    bool holdUntilDrawn(std::function<void()> begin);
    void releaseDecodes();
    [[nodiscard]] QCache<QString, QPixmap>& cacheFor(const QString& path);
    [[nodiscard]] const QCache<QString, QPixmap>& cacheFor(const QString& path) const;

    QString installDir_;
    // Queued outcomes arrive through it; it goes last, after the workers have stopped.
    HandOffReceiver receiver_;  // outcomes from the workers arrive here
    QHash<QString, bool> isPicture_;
    QHash<QString, QPixmap> coarse_;     // coarse decodes made by prepare(), taken by quickPicture()
    QHash<QString, UnderWay> underWay_;  // decodes started and not finished, by cache key
    QSet<QString> slow_;                 // pictures prepare() once stopped waiting for, not waited for again
    QCache<QString, QPixmap> photos_;
    QCache<QString, QPixmap> design_;
    std::mutex heldMutex_;
    bool decodesHeld_ = false;                        // guarded by heldMutex_
    std::vector<std::function<void()>> heldDecodes_;  // guarded by heldMutex_; each begins a decode
    bool holding_ = false;  // on the interface thread: decodes held, until a release
    bool releaseQueued_ = false;
    QThreadPool decoder_;
    QThreadPool preparer_;
};

// Shows a picture at the size of the control; a neutral placeholder where the picture is missing. The
// picture is decoded when it is set, shown or resized, never while painting. A picture marked slow (a
// high-resolution variant) is decoded on a worker thread; meanwhile the stand-in is shown in its place.
// A large picture is shown from a coarse decode until a worker thread has decoded it in full.
class ImageWidget : public QWidget {
    Q_OBJECT
public:
    ImageWidget(PictureCache& cache, QWidget* parent);
    void setPicture(const std::optional<QString>& path, const std::optional<QString>& standIn = std::nullopt);
    [[nodiscard]] const std::optional<QString>& picturePath() const { return path_; }
    [[nodiscard]] bool showsPlaceholder() const;
    // The picture whose pixels are held: the path's, the stand-in's, or none.
    [[nodiscard]] const std::optional<QString>& heldPicture() const { return shownPath_; }
    // Whether the picture of the path is drawn (not the stand-in, nor a decode still running).
    [[nodiscard]] bool showsDecodedPicture() const
    {
        return shownPath_ == path_ && !pixmap_.isNull() && final_;
    }
    // A frame of that colour marks the picture; none without.
    void setMark(const std::optional<QColor>& colour);
    [[nodiscard]] const std::optional<QColor>& mark() const { return mark_; }
    // The badge of an urgent disease in the picture's corner; none without.
    void setBadge(const std::optional<DrawnBadge>& badge);
    [[nodiscard]] const std::optional<DrawnBadge>& badge() const { return badge_; }
    // A picture a tap acts on is a button to a screen reader, with a press action that taps it.
    void setPressable(bool pressable) { pressable_ = pressable; }
    // A background covers its place, cut at the edges where the shapes differ; any other picture keeps
    // its proportion within its place.
    void setFillsPlace(bool fills) { fillsPlace_ = fills; }
    [[nodiscard]] QRectF pictureRect(const QSize& picture) const;
    [[nodiscard]] bool pressable() const { return pressable_; }
    void press() { emit tapped(); }
    // Whether the picture is the chosen one of its row (nullopt: it cannot be chosen); a screen reader is
    // told of each change.
    void setChosen(std::optional<bool> chosen);
    [[nodiscard]] std::optional<bool> chosen() const { return chosen_; }

signals:
    void tapped();
    void pictureReady();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Pending {
        QString path;
        QSize size;
        bool operator==(const Pending&) const = default;
    };
    void preparePicture();
    // Gives up the decode under way for this widget: another picture or size is wanted, or none.
    void dropPending();
    // Holds the stand-in of a slow picture, from the cache or once decoded.
    void showStandIn(quint64 request, const QSize& size);
    void paintPicture();
    void hold(const QPixmap& pixmap, const std::optional<QString>& path, const QSize& size, bool final);
    [[nodiscard]] QSize pixelSize() const;

    PictureCache& cache_;
    std::optional<QString> path_;
    std::optional<QString> standIn_;
    std::optional<QString> shownPath_;  // what pixmap_ holds
    QPixmap pixmap_;
    QSize pixmapSize_;
    bool final_ = false;              // pixmap_ is the picture itself, fully decoded
    std::optional<Pending> pending_;  // the decode under way on a worker thread
    quint64 request_ = 0;             // the decode that may still set pixmap_
    std::optional<QColor> mark_;
    std::optional<DrawnBadge> badge_;
    bool pressable_ = false;
    bool fillsPlace_ = false;
    std::optional<bool> chosen_;
};

// A button in the standard look tinted by its face colour, or drawn by its skin. Its caption is fitted
// into it (smaller type, then cut); a disabled button is drawn faded.
class ButtonWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit ButtonWidget(QWidget* parent);
    // Takes the control's caption, font, colours and skin; the size must be set first, as the caption is
    // fitted into it.
    void mirror(const Control& control, double scale);
    [[nodiscard]] const QString& skinName() const { return skin_; }
    [[nodiscard]] const FittedCaption& caption() const { return caption_; }
    // Where the caption is drawn, for a button of that size and skin.
    [[nodiscard]] static QRectF captionRect(const QRectF& rect, const QString& skin);
    // The caption a button of that size draws for the control.
    [[nodiscard]] static FittedCaption fittedCaption(const Control& control, double scale, const QSize& size);
    // As for a picture: a press taps the button, and a chosen one (a panel tab, a keyword) is checked
    // to a screen reader; the button shows its state by its colours.
    [[nodiscard]] static bool pressable() { return true; }
    void press() { click(); }
    void setChosen(std::optional<bool> chosen);
    [[nodiscard]] std::optional<bool> chosen() const { return chosen_; }
    // A button with nothing to do now (a page arrow on the last page) is drawn unavailable and is so to a
    // screen reader, but keeps its place in the keyboard's order.
    void setAvailable(bool available);
    [[nodiscard]] bool available() const { return available_; }
    // A ring drawn around the button points it out for a moment.
    void setPointedOut(bool pointedOut);
    [[nodiscard]] bool pointedOut() const { return pointedOut_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintStandard(QPainter& painter);
    QColor face_{QStringLiteral("#DDDDDD")};
    QColor text_{Qt::black};
    QString skin_;
    FittedCaption caption_;
    QFont captionFont_;
    bool hovered_ = false;
    bool pointedOut_ = false;
    bool available_ = true;
    std::optional<bool> chosen_;
};

// Tells a screen reader that the widget's checked state changed.
void notifyCheckedChange(QWidget* widget);

// The font of the control's text at that scale, never below the legible size.
[[nodiscard]] QFont controlFont(const Control& control, double scale);
// kLegibleCaptionPixels at that scale.
[[nodiscard]] int legiblePixels(double scale);
[[nodiscard]] QColor colourOr(const std::optional<QString>& colour, const QColor& fallback);

}  // namespace orv::ui
