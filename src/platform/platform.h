#pragma once

#include "platform/file_bytes.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace orv {

// The screen as the device reports it: physical pixels and dots per inch, fractions kept.
struct ScreenMetrics {
    double width = 0;
    double height = 0;
    double dpi = 0;
};

enum class Orientation { Default, UpsideDown, Left, Right };

// An address handed to the browser, and whether it was to open in a new window.
struct OpenedUrl {
    QString url;
    bool newWindow = false;
};

// A fade-out bound to one panel. The platform animates it; the application only sets its duration,
// asks whether it plays, and starts it.
class FadeEffect {
public:
    virtual ~FadeEffect() = default;
    virtual void setDuration(int ms) = 0;
    [[nodiscard]] virtual int duration() const = 0;
    [[nodiscard]] virtual bool isPlaying() const = 0;
    // Starts the fade from fully opaque; finished runs once the panel has faded out (at once where the
    // platform has no animation).
    virtual void play(std::function<void()> finished) = 0;
};

// Everything the application asks of the operating system.
class Platform {
public:
    virtual ~Platform() = default;

    // Installation directory (read-only). Paths are relative to it, with "/" separators.
    // nullopt when the file is missing or cannot be read.
    [[nodiscard]] virtual std::optional<QByteArray> readInstallFile(const QString& path) const = 0;
    // The same bytes for a large file that is read once and kept (a record file): a platform may map
    // the file rather than copy it.
    [[nodiscard]] virtual std::optional<FileBytes> readLargeInstallFile(const QString& path) const
    {
        std::optional<QByteArray> bytes = readInstallFile(path);
        return bytes ? std::optional<FileBytes>(FileBytes(std::move(*bytes))) : std::nullopt;
    }
    // A reader of installed files that another thread may call while the program goes on (the search
    // index is built so). It must not outlive the platform.
    [[nodiscard]] virtual std::function<std::optional<QByteArray>(const QString&)> concurrentInstallReader()
        const
    {
        return [this](const QString& path) { return readInstallFile(path); };
    }
    [[nodiscard]] virtual bool installFileExists(const QString& path) const = 0;
    // A file address under which the system's browser can open an installed file.
    [[nodiscard]] virtual QString installFileUrl(const QString& path) const = 0;

    // The one settings file in the private storage directory.
    [[nodiscard]] virtual bool storageFileExists(const QString& name) const = 0;
    // At most maxBytes from the start of the file: only its beginning is of use, however large it is.
    [[nodiscard]] virtual std::optional<QByteArray> readStorageFile(const QString& name,
                                                                    qint64 maxBytes) const = 0;
    // false when the file could not be written
    virtual bool writeStorageFile(const QString& name, const QByteArray& bytes) = 0;

    // The user-interface language code of the system, e.g. "ja", "en", "fr".
    [[nodiscard]] virtual QString uiLanguageCode() const = 0;
    [[nodiscard]] virtual ScreenMetrics screen() const = 0;
    // The family name of the system's Japanese sans-serif (Gothic) font.
    [[nodiscard]] virtual QString japaneseGothicFamily() const = 0;

    // false when the URL could not be handed to the browser
    virtual bool openUrl(const QString& url, bool newWindow) = 0;

    // Creates the fade-out of a panel; apply(opacity) is called as the fade advances.
    virtual std::unique_ptr<FadeEffect> createFade(const QString& name, int initialDurationMs,
                                                   std::function<void(double)> apply) = 0;

    // Orientation: follow the device, and ask the filter before each change (true lets it happen).
    virtual void setAutoOrientation(bool follow) = 0;
    // Whether the device's default (natural) orientation is wider than high.
    [[nodiscard]] virtual bool naturalOrientationIsLandscape() const = 0;
    virtual void installOrientationFilter(std::function<bool(Orientation)> filter) = 0;
};

}  // namespace orv
