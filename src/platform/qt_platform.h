#pragma once

#include "platform/directory_platform.h"

#include <QList>

#include <optional>

namespace orv {

// The platform of the real program: files through DirectoryPlatform, the system's language, screen,
// fonts and browser through Qt. Command-line overrides replace the language and the screen.
class QtPlatform : public DirectoryPlatform {
public:
    QtPlatform(QString installDir, QString storageDir);

    void overrideLanguage(const QString& code) { languageOverride_ = code; }
    void overrideScreen(const ScreenMetrics& metrics) { screenOverride_ = metrics; }
    // In script mode addresses are recorded and not handed to the browser.
    void setRecordOnly(bool recordOnly) { recordOnly_ = recordOnly; }

    [[nodiscard]] QString uiLanguageCode() const override;
    [[nodiscard]] ScreenMetrics screen() const override;
    [[nodiscard]] bool naturalOrientationIsLandscape() const override;
    [[nodiscard]] QString japaneseGothicFamily() const override;
    bool openUrl(const QString& url, bool newWindow) override;
    std::unique_ptr<FadeEffect> createFade(const QString& name, int initialDurationMs,
                                           std::function<void(double)> apply) override;
    void setAutoOrientation(bool follow) override { autoOrientation_ = follow; }
    void installOrientationFilter(std::function<bool(Orientation)> filter) override
    {
        orientationFilter_ = std::move(filter);
    }

    // An orientation-change notice; true when the change goes ahead.
    bool announceOrientation(Orientation orientation);
    [[nodiscard]] const QList<OpenedUrl>& openedUrls() const { return opened_; }

private:
    std::optional<QString> languageOverride_;
    std::optional<ScreenMetrics> screenOverride_;
    bool recordOnly_ = false;
    bool autoOrientation_ = false;
    std::function<bool(Orientation)> orientationFilter_;
    QList<OpenedUrl> opened_;
    mutable std::optional<QString> gothicFamily_;
};

}  // namespace orv
