/*
 * Answers questions about language, screen, font and browser through Qt, with the overrides taking
 * precedence over what the system reports. The font choice is looked up once and cached, and fades
 * run on a Qt animation that feeds the opacity to a callback. An orientation change is put to the
 * installed filter only while automatic orientation is on.
 */
#include "platform/qt_platform.h"

#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QUrl>
#include <QVariantAnimation>

namespace orv {

namespace {

// Preferred Japanese Gothic families, best first.
constexpr const char* kGothicFamilies[] = {
    "IPAGothic", "IPAPGothic",    "IPAexGothic", "Noto Sans CJK JP", "Noto Sans JP", "TakaoGothic",
    "VL Gothic", "Hiragino Sans", "Yu Gothic",   "Meiryo",           "MS Gothic",    "Droid Sans Japanese",
};

// The animation is a member, so its connections, and the captured this in one of them, end with
// the object.
class AnimatedFade : public FadeEffect {
public:
    AnimatedFade(int duration, std::function<void(double)> apply)
    {
        animation_.setStartValue(1.0);
        animation_.setEndValue(0.0);
        animation_.setDuration(duration);
        QObject::connect(&animation_, &QVariantAnimation::valueChanged,
                         [apply = std::move(apply)](const QVariant& value) {
                             if (apply) {
                                 apply(value.toDouble());
                             }
                         });
        QObject::connect(&animation_, &QAbstractAnimation::finished, [this] {
            // Taken out first: the callback may start the fade again.
            std::function<void()> finished = std::move(finished_);
            finished_ = nullptr;
            if (finished) {
                finished();
            }
        });
    }
    void setDuration(int ms) override { animation_.setDuration(ms); }
    [[nodiscard]] int duration() const override { return animation_.duration(); }
    [[nodiscard]] bool isPlaying() const override
    {
        return animation_.state() == QAbstractAnimation::Running;
    }
    void play(std::function<void()> finished) override
    {
        // A fade started again starts over; the earlier one's end is dropped.
        finished_ = nullptr;
        // start() does nothing on a running animation, so it has to be stopped first to begin
        // again at opacity 1.
        animation_.stop();
        // Stored before start(), because an animation of zero duration finishes inside that call.
        finished_ = std::move(finished);
        animation_.start();
    }

private:
    QVariantAnimation animation_;
    std::function<void()> finished_;
};

}  // namespace

QtPlatform::QtPlatform(QString installDir, QString storageDir)
    : DirectoryPlatform(std::move(installDir), std::move(storageDir))
{
}

QString QtPlatform::uiLanguageCode() const
{
    if (languageOverride_) {
        return *languageOverride_;
    }
    const QStringList languages = QLocale::system().uiLanguages();
    // The first entry is the most preferred one: "ja-JP" gives "ja". An empty list falls back to
    // the system locale.
    const QLocale locale = languages.isEmpty() ? QLocale::system() : QLocale(languages.first());
    return QLocale::languageToCode(locale.language());
}

ScreenMetrics QtPlatform::screen() const
{
    if (screenOverride_) {
        return *screenOverride_;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return DirectoryPlatform::screen();
    }
    const double ratio = screen->devicePixelRatio();
    // size() is in device-independent pixels: 1280 by 720 at a ratio of 1.5 gives 1920 by 1080.
    return {screen->size().width() * ratio, screen->size().height() * ratio, screen->physicalDotsPerInch()};
}

bool QtPlatform::naturalOrientationIsLandscape() const
{
    if (screenOverride_) {
        // A square screen counts as landscape.
        return screenOverride_->width >= screenOverride_->height;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the answer is landscape too, as it is for any native orientation other than
    // Qt::PortraitOrientation.
    return screen == nullptr || screen->nativeOrientation() != Qt::PortraitOrientation;
}

QString QtPlatform::japaneseGothicFamily() const
{
    if (!gothicFamily_) {
        const QStringList available = QFontDatabase::families(QFontDatabase::Japanese);
        // Gives the optional a value, so that isEmpty() below can be asked even when no family
        // matches.
        gothicFamily_ = QString();
        for (const char* family : kGothicFamilies) {
            // The outer loop follows the preference list, so its order decides and not the order
            // in which the system lists its fonts.
            if (available.contains(QLatin1String(family), Qt::CaseInsensitive)) {
                gothicFamily_ = QString::fromLatin1(family);
                break;
            }
        }
        if (gothicFamily_->isEmpty()) {
            gothicFamily_ = QStringLiteral("sans-serif");
        }
    }
    return *gothicFamily_;
}

bool QtPlatform::openUrl(const QString& url, bool newWindow)
{
    // Recorded before the attempt, so the list also holds addresses the browser did not take.
    opened_.append({url, newWindow});
    if (recordOnly_) {
        return true;
    }
    // The desktop browser decides about windows itself; both kinds open the address.
    return QDesktopServices::openUrl(QUrl(url));
}

std::unique_ptr<FadeEffect> QtPlatform::createFade(const QString& name, int initialDurationMs,
                                                   std::function<void(double)> apply)
{
    Q_UNUSED(name);
    return std::make_unique<AnimatedFade>(initialDurationMs, std::move(apply));
}

// With no filter installed every change goes ahead; the check comes before the call because an
// empty std::function throws when called.
bool QtPlatform::announceOrientation(Orientation orientation)
{
    // Until the display follows the device, the system's own rules apply.
    return !autoOrientation_ || !orientationFilter_ || orientationFilter_(orientation);
}

}  // namespace orv
