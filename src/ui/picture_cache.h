#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/picture_header.h"

class QThreadPool;

namespace orv::ui {

// Pictures of the installation directory, decoded on worker threads at the size they are shown, and
// kept in small caches bounded in bytes: photos (under data/), which come and go with the searches,
// and design pictures (backgrounds, empty-slot pictures), which are few; thumbnails of photos have a third
// of their own.
//
// Threads: every decode runs on the cache's own pool ("picture decoders", one thread a core, at most
// kDecoderThreads), or, where the decoder keeps the whole picture (a progressive JPEG, an interlaced
// PNG), on a second pool of one thread, so that one such picture is held at a time. A decode is a task
// of the pool whose outcome a QPromise and its QFutureWatcher hand to the interface thread. The interface
// thread never waits for a decode, with one exception bounded in time: the first show of the window waits up
// to kFirstFrameWait for the pictures it shows (decoded in parallel, at their shown size), so that its
// first frame is the finished one.
//
// What a frame shows while its pictures decode: the neutral grey tile in the place of a picture not yet
// decoded; the same picture at its previous size, drawn scaled, when only the size changed; the coarse
// decode (a power-of-two reduction) of a large picture once that is ready, a few milliseconds before the
// whole one; the stand-in of a slow high-resolution variant.
//
// Each photo is decoded once from its file, at the largest size the open photo views need (by a power
// of two where the decoder reduces as it reads), and each smaller size is derived from that decode by
// smooth scaling; a size the photo does not fill is its own decode, drawn enlarged.
//
// Safety: each decode opens its file once, without blocking, refuses anything but a regular file lying
// inside the installation directory (links followed), and reads it through a device that fails once the
// decode is abandoned; a picture the header says is too large for the pixel cap or the decoder's budget
// is never decoded. Workers own what they touch (a copy of the job and its cancel flag), so the cache
// may go while they run: it waits at most kQuitWait for them.
class PictureCache {
public:
    explicit PictureCache(QString installDir, qint64 photoBytes = kDefaultPhotoBytes,
                          qint64 designBytes = kDefaultDesignBytes);
    // Abandons every decode and waits at most kQuitWait for the workers; those still busy then finish on
    // their own and their outcomes are dropped.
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
    // The picture of this size when it is in the cache, or when the whole decode of its photo is, and
    // the photo does not fill that size (it is drawn enlarged).
    [[nodiscard]] std::optional<QPixmap> cached(const QString& path, const QSize& size) const;
    // The coarse decode made of a large picture for this size, for showing while the whole decode runs:
    // reduced by a power of two to no less than a quarter of the size asked for, not scaled further.
    // Taken once; a null pixmap when there is none.
    [[nodiscard]] QPixmap quickPicture(const QString& path, const QSize& size);
    // A picture about to be shown at a size.
    struct Request {
        QString path;
        QSize size;
    };
    // Starts decoding the pictures about to be shown together (a page of thumbnails, the large pictures
    // of a screen), each a task of its own; never waits. The widgets that ask for them meanwhile are
    // told when each arrives.
    void prepare(const std::vector<Request>& requests);
    // Decodes these pictures ahead, at a priority below every picture that is shown (the thumbnails of
    // the next page while a page is read). The read-ahead asked for before and not begun is dropped.
    void readAhead(const std::vector<Request>& requests);
    // The largest size at which an open view shows photos: a photo decoded from its file is decoded for
    // that size, and the smaller ones are derived from it.
    void setLargestPhotoView(const QSize& size) { largestPhotoView_ = size; }
    // Until finishFirstFrame, decodes are whole ones, at their shown size, in parallel, and the first
    // show waits for them.
    void beginFirstFrame();
    // Called as the window is first shown, after its widgets asked for their pictures: waits for those
    // decodes, no longer than `bound`, and hands each one ready to its widget. Until then no coarse
    // decode is made: the first frame is drawn from the whole ones.
    void finishFirstFrame(std::chrono::milliseconds bound = kFirstFrameWait);
    // Decodes the picture on a worker thread unless it is in the cache or already under way. done(pixmap,
    // final) runs on the interface thread, unless context is gone by then: at once from the cache, with a
    // coarse decode (final false) where one comes first, and with the picture itself, null where it
    // cannot be decoded.
    void decodeInBackground(const QString& path, const QSize& size, QObject* context,
                            std::function<void(const QPixmap&, bool final)> done);
    // The context no longer waits for the picture at that size, and is told nothing of it. A decode
    // nobody waits for any more is not begun; one under way is finished into the cache (a screen left
    // and shown again finds it there).
    void release(const QString& path, const QSize& size, const QObject* context);
    // The bytes the cached pictures hold.
    [[nodiscard]] qint64 cachedBytes() const;
    // Decodes started and not yet finished or skipped (read-ahead and given-up ones included).
    [[nodiscard]] int decodesUnderWay() const { return static_cast<int>(underWay_.size()); }

    // Decodes a picture file for the given size on any thread, as its header says it is: a JPEG reduced
    // while it decodes (by a power of two, or by eighths where it is shown at more than half its size),
    // a PNG by its decoder, then scaled smoothly to the size. A picture no larger than the size is kept
    // as it is and drawn enlarged: enlarged ahead, it would hold several times its pixels and no more
    // detail. A null image when the file is not a picture the atlas decodes, claims too many pixels, or
    // the decode is cancelled (the flag is read between the decoder's reads).
    [[nodiscard]] static QImage decode(const QString& file, const QSize& size,
                                       std::shared_ptr<const std::atomic<bool>> cancelled = nullptr);
    // Whether a picture of this size, shown at that size, is kept at its own size (see decode).
    [[nodiscard]] static bool keptAtOwnSize(const QSize& picture, const QSize& shown);
    // The largest reduction of the source by a power of two (as a shift, at most 3: an eighth) that still
    // holds the least size.
    [[nodiscard]] static int reductionShift(const QSize& source, const QSize& least);

    // The room of the photos, and as much again for their thumbnails.
    static constexpr qint64 kDefaultPhotoBytes = 4 * 1024 * 1024;
    // A photo shown at no more pixels is a thumbnail (a page's are 170 x 118 on a 1280 x 800 screen).
    static constexpr qint64 kThumbnailPixels = 256 * 256;
    static constexpr qint64 kDefaultDesignBytes = 8 * 1024 * 1024;
    // Room for every full-window picture (one background per panel) at the size of the screen, beside
    // the default room for the smaller design pictures: a view that is shown again finds its background
    // decoded.
    [[nodiscard]] static qint64 designBytesFor(const QSize& screen, int fullWindowPictures);
    // Pictures whose full decode reads at least this many pixels are shown from a coarse decode first.
    static constexpr qint64 kQuickDecodePixels = 1'000'000;
    // Pictures whose decoder holds at least this much of the whole picture (a progressive JPEG's
    // coefficients) are decoded one at a time, with no coarse decode first.
    static constexpr qint64 kHeavyDecodeBytes = 16 * 1024 * 1024;
    static constexpr int kDecoderThreads = 5;
    static constexpr std::chrono::milliseconds kFirstFrameWait{250};
    static constexpr std::chrono::milliseconds kQuitWait{1000};

    struct Outcome;
    struct Job;
    struct FirstFrame;

private:
    struct Listener {
        QPointer<QObject> context;
        std::function<void(const QPixmap&, bool)> done;
    };
    struct UnderWay {
        QList<Listener> listeners;
        std::shared_ptr<std::atomic<bool>> wanted;     // false: not begun when its turn comes
        std::shared_ptr<std::atomic<bool>> cancelled;  // true: stopped where it is (the cache goes)
        quint64 job = 0;
        bool aheadOnly = false;  // started by readAhead and asked for by nobody since
    };
    enum class Priority { Ahead = 0, Shown = 1, Coarse = 2 };
    // Starts the decode of a picture at a size: derived from its photo's whole decode where that is
    // cached and large enough, else from its file (with a coarse decode first for a large picture).
    void start(const QString& path, const QSize& size, Priority priority);
    void spawn(Job job, Priority priority, bool heavy);
    // On the interface thread: an outcome into the cache and to the widgets waiting for it.
    void accept(Outcome outcome);
    void store(const QString& path, const QSize& size, const QPixmap& pixmap);
    void storeWhole(const QString& path, const QPixmap& pixmap);
    // A picture's own size, from its header; invalid where unknown.
    [[nodiscard]] QSize ownSize(const QString& path) const;
    // The cached whole decode of a photo, where it holds the size.
    [[nodiscard]] std::optional<QPixmap> wholeHolding(const QString& path, const QSize& size) const;
    [[nodiscard]] static bool isThumbnail(const QSize& size);
    [[nodiscard]] QCache<QString, QPixmap>& cacheFor(const QString& path, const QSize& size);
    [[nodiscard]] const QCache<QString, QPixmap>& cacheFor(const QString& path, const QSize& size) const;
    // Nobody waits for the decode any more.
    void abandon(const QString& key);
    // The decode from the file of a photo (under that key) is over: the sizes that waited for it are
    // taken from the cache, derived from its whole decode, or decoded themselves.
    void wakeFollowers(const QString& path, const QString& key);
    // A decode skipped as unwanted and wanted again since: begun anew, for the same listeners.
    void restart(const QString& key, const QString& path, const QSize& size);

    QString installDir_;
    QString root_;  // canonical installation directory
    // Outcomes arrive through watchers it owns; it goes first, before the pools are left.
    std::unique_ptr<QObject> receiver_;
    QHash<QString, bool> isPicture_;
    QHash<QString, QPixmap> coarse_;         // coarse decodes, taken by quickPicture()
    QHash<QString, UnderWay> underWay_;      // decodes started and not handed over, by cache key
    QHash<QString, PictureHeader> headers_;  // of the pictures found to be pictures
    QHash<QString, QString> wholeUnderWay_;  // by photo: the key of its decode from the file
    QMultiHash<QString, QSize> followers_;   // by photo: the sizes waiting for that decode
    QCache<QString, QPixmap> photos_;        // photos and their whole decodes
    QCache<QString, QPixmap> thumbnails_;    // photos of at most kThumbnailPixels
    QCache<QString, QPixmap> design_;
    QSize largestPhotoView_;
    quint64 nextJob_ = 0;
    std::shared_ptr<FirstFrame> firstFrame_;  // until the first show is finished
    QThreadPool* decoders_;                   // owned; left running at destruction if busy
    QThreadPool* heavyDecoder_;
};

}  // namespace orv::ui
