#pragma once

#include "platform/platform.h"

namespace orv {

// The file side of the platform over two real directories: the installation directory (read-only) and
// the private storage directory. Everything else has a plain default: an English system, a 1280 x 800
// screen at 160 dpi, no browser, fades that never play and no orientation changes.
class DirectoryPlatform : public Platform {
public:
    // The most of any other installation file (texts, keyword lists, the lay-word table) that is read: a
    // larger one is refused as unreadable rather than filling the memory.
    static constexpr qint64 kMaxInstallFileBytes = 64LL * 1024 * 1024;

    DirectoryPlatform(QString installDir, QString storageDir);

    [[nodiscard]] const QString& installDir() const { return installDir_; }
    [[nodiscard]] const QString& storageDir() const { return storageDir_; }

    [[nodiscard]] std::optional<QByteArray> readInstallFile(const QString& path) const override;
    [[nodiscard]] FileRead readLargeInstallFile(const QString& path, qint64 maxBytes) const override;
    [[nodiscard]] bool installFileExists(const QString& path) const override;
    [[nodiscard]] bool installFileLeadsOutside(const QString& path) const override;
    [[nodiscard]] QString installFileUrl(const QString& path) const override;
    [[nodiscard]] bool storageFileExists(const QString& name) const override;
    [[nodiscard]] std::optional<QByteArray> readStorageFile(const QString& name,
                                                            qint64 maxBytes) const override;
    bool writeStorageFile(const QString& name, const QByteArray& bytes) override;

    [[nodiscard]] QString uiLanguageCode() const override { return QStringLiteral("en"); }
    [[nodiscard]] ScreenMetrics screen() const override { return {1280, 800, 160}; }
    [[nodiscard]] QString japaneseGothicFamily() const override { return QString(); }
    bool openUrl(const QString& url, bool newWindow) override;
    std::unique_ptr<FadeEffect> createFade(const QString& name, int initialDurationMs,
                                           std::function<void(double)> apply) override;
    void setAutoOrientation(bool follow) override;
    void installOrientationFilter(std::function<bool(Orientation)> filter) override;
    [[nodiscard]] bool naturalOrientationIsLandscape() const override { return true; }

protected:
    // Only safe relative paths (platform/safe_path.h) below the directory are served; others give "".
    [[nodiscard]] QString installPath(const QString& path) const;
    [[nodiscard]] QString storagePath(const QString& name) const;

private:
    QString installDir_;
    QString storageDir_;
};

}  // namespace orv
