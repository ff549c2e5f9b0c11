#pragma once

#include "platform/platform.h"
#include "qt_print.h"

#include <QHash>
#include <QList>
#include <QSet>

namespace orv::testing {

// A fade without a clock: it plays from play() until the test calls finish(), however long its
// duration.
class FakeFade : public FadeEffect {
public:
    explicit FakeFade(int duration) : duration_(duration) {}
    void setDuration(int ms) override { duration_ = ms; }
    [[nodiscard]] int duration() const override { return duration_; }
    [[nodiscard]] bool isPlaying() const override { return playing; }
    void play(std::function<void()> finished) override
    {
        // Playing again before the end replaces the waiting callback, and the earlier one is never
        // called.
        ++plays;
        playing = true;
        finished_ = std::move(finished);
    }
    // The fade reaches its end.
    void finish()
    {
        playing = false;
        // The callback is taken out and the member cleared before the call, because the callback
        // may start this fade again; clearing afterwards would wipe the new one. A second finish()
        // without a play() calls nothing.
        std::function<void()> finished = std::move(finished_);
        finished_ = nullptr;
        if (finished) {
            finished();
        }
    }

    bool playing = false;
    int plays = 0;

private:
    int duration_;
    std::function<void()> finished_;
};

// An in-memory installation directory and private storage, with a recorded browser.
class FakePlatform : public Platform {
public:
    FakePlatform();

    // installation directory
    void addFile(const QString& path, const QByteArray& bytes) { files[path] = bytes; }
    // The files as they are now, so that a test may change them while a reader on another thread runs.
    [[nodiscard]] std::function<std::optional<QByteArray>(const QString&)> concurrentInstallReader()
        const override;
    QHash<QString, QByteArray> files;
    QSet<QString> unreadable;  // present, but reading fails

    // private storage
    QHash<QString, QByteArray> storage;
    bool storageWritable = true;
    bool storageReadable = true;
    // Attempts, whether or not storageWritable let them through.
    int storageWrites = 0;
    mutable qint64 largestStorageRead = 0;  // the most bytes one read of a storage file handed out

    QString language = QStringLiteral("ja");
    ScreenMetrics metrics{1280, 800, 160};
    bool browserWorks = true;
    QList<OpenedUrl> opened;
    // Not owned: an entry dangles once the holder of the fade from createFade lets it go.
    QHash<QString, FakeFade*> fades;
    bool autoOrientation = false;
    bool naturalLandscape = true;
    // Empty until the application installs one; a test calls it directly to ask whether a turn
    // would be allowed.
    std::function<bool(Orientation)> orientationFilter;

    [[nodiscard]] std::optional<QByteArray> readInstallFile(const QString& path) const override;
    [[nodiscard]] bool installFileExists(const QString& path) const override;
    [[nodiscard]] QString installFileUrl(const QString& path) const override;
    [[nodiscard]] bool storageFileExists(const QString& name) const override;
    [[nodiscard]] std::optional<QByteArray> readStorageFile(const QString& name,
                                                            qint64 maxBytes) const override;
    bool writeStorageFile(const QString& name, const QByteArray& bytes) override;
    [[nodiscard]] QString uiLanguageCode() const override { return language; }
    [[nodiscard]] ScreenMetrics screen() const override { return metrics; }
    [[nodiscard]] QString japaneseGothicFamily() const override { return QStringLiteral("Test Gothic"); }
    bool openUrl(const QString& url, bool newWindow) override;
    std::unique_ptr<FadeEffect> createFade(const QString& name, int initialDurationMs,
                                           std::function<void(double)> apply) override;
    void setAutoOrientation(bool follow) override { autoOrientation = follow; }
    [[nodiscard]] bool naturalOrientationIsLandscape() const override { return naturalLandscape; }
    void installOrientationFilter(std::function<bool(Orientation)> filter) override
    {
        orientationFilter = std::move(filter);
    }
};

// The smallest content set with which start-up finds every file: two record lines per language,
// short keyword lists, help and warning texts.
void addMinimalContent(FakePlatform& platform);

}  // namespace orv::testing
