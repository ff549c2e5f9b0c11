#include "app/orv.h"
#include "driver/driver.h"
#include "driver/options.h"
#include "platform/whole_file.h"
#include "platform/qt_platform.h"
#include "ui/front_end.h"
#include "ui/own_fonts.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>

#include <QTimer>

#include <cstdio>
#include <functional>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Runs a task once the window has drawn its first frame: queued behind the paint, so that the frame
// reaches the screen first. A window that is not drawn soon (minimised, covered) runs it anyway.
class AfterFirstFrame : public QObject {
public:
    AfterFirstFrame(QWidget* window, std::function<void()> task) : task_(std::move(task))
    {
        window->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static constexpr int kLatestMs = 1000;
    void run()
    {
        if (std::function<void()> task = std::exchange(task_, nullptr)) {
            task();
        }
    }
    std::function<void()> task_;
};

// The program's folder before there is an application object to ask.
QString programDir(const char* argv0)
{
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return self.exists() ? self.canonicalPath() : QFileInfo(QFile::decodeName(argv0)).absolutePath();
}

}  // namespace

int main(int argc, char* argv[])
{
    // A settings write under a file-size limit then fails and says so, as on a full disk.
    orv::ignoreFileSizeSignal();
#if defined(__GLIBC__)
    // Pictures come and go in blocks of up to a few megabytes, allocated on the decoder threads and
    // freed on the interface thread. One heap for all threads lets each freed picture buffer serve the
    // next one (glibc's own threshold moves such blocks out of fresh mappings after the first free);
    // a heap per decoder thread held up to 40 MB more at the peak, and a fixed mapping threshold made
    // every buffer a fresh mapping. Measured over 100 photos in all three views: one heap 77 MB peak,
    // 15,000 page faults, 0.83 s of processor time; a heap per thread 110 MB, 24,000, 0.85 s; a fixed
    // 256 KB threshold 72 MB, 93,000, 1.0 s.
    mallopt(M_ARENA_MAX, 1);
#endif
    {
        // Help and a bad command line are answered before a display is needed.
        QStringList arguments;
        for (int i = 1; i < argc; ++i) {
            arguments << QString::fromLocal8Bit(argv[i]);
        }
        const orv::ParsedOptions early = orv::parseOptions(arguments, QString(), QString());
        if (early.helpRequested) {
            QTextStream(stdout) << orv::usageText() << Qt::endl;
            return 0;
        }
        if (early.versionRequested) {
            QTextStream(stdout) << orv::versionText() << Qt::endl;
            return 0;
        }
        if (!early.error.isEmpty()) {
            QTextStream(stderr) << early.error << Qt::endl;
            return 2;
        }
    }
    // Chosen before Qt can start fontconfig: only the atlas's own fonts, where it has them.
    (void)orv::ui::useOwnFontConfiguration(orv::fontDirs(programDir(argv[0])));
    QApplication application(argc, argv);
    orv::ui::FrontEnd::loadFontsInBackground();
    QApplication::setApplicationName(QStringLiteral("orv"));
    QApplication::setOrganizationName(QStringLiteral("SkinAtlasProject"));
    QApplication::setApplicationVersion(QStringLiteral(ORV_VERSION));
    // The desktop entry of the launcher; on X11 the window's class is the application's name, which
    // the entry names as its StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORV_APP_ID));

    QTextStream out(stdout);
    QTextStream err(stderr);
    const orv::ParsedOptions parsed = orv::parseOptions(
        QApplication::arguments().mid(1), orv::defaultContentDir(QApplication::applicationDirPath()),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const orv::Options& options = parsed.options;

    orv::QtPlatform platform(options.contentDir, options.storageDir);
    const orv::WindowingKind windowing =
        orv::windowingKind(QGuiApplication::platformName().toLatin1().toStdString());
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (options.device) {
        platform.overrideScreen(*options.device);
    } else if (windowing == orv::WindowingKind::Desktop) {
        // A monitor is no tablet screen: the desktop shows one that fits it.
        platform.overrideScreen(orv::ui::emulatedDesktopScreen(screen));
    } else if (windowing == orv::WindowingKind::Headless) {
        // No display to fit: the screen a desktop shows where none fits.
        const orv::EmulatedScreen fallback = orv::kDefaultEmulatedScreen;
        platform.overrideScreen({double(fallback.width), double(fallback.height), fallback.dpi});
    }
    if (options.language) {
        platform.overrideLanguage(*options.language);
    }
    platform.setRecordOnly(options.script.has_value());

    orv::Orv app(platform);
    // The desktop program: the screen is one of its own choosing, shown in a window.
    app.clickEnlarges = !options.device && windowing != orv::WindowingKind::Tablet;
    orv::ui::FrontEnd frontEnd(app, options.contentDir);
    // The settings file is written once the first frame is shown: its two syncs would delay it.
    app.deferStartFlagWrite();
    app.startup();
    frontEnd.mirror();
    frontEnd.frame().show(windowing, screen);
    const bool interactive = !options.script;
    // Once the first frame is drawn: the window icon (decoding its seven pictures would delay the
    // frame), the system's font configuration for the programs the atlas starts, and the settings file.
    const AfterFirstFrame afterFirstFrame(frontEnd.window(), [&app, &frontEnd, interactive] {
        QApplication::setWindowIcon(orv::ui::applicationIcon(
            orv::iconThemeDirs(QApplication::applicationDirPath()), QStringLiteral(ORV_APP_ID)));
        orv::ui::releaseOwnFontConfiguration();
        if (interactive) {
            app.writePendingStartFlag();
            // The ranked search's indexes are built off the interface thread, after the first frame.
            app.startSearchIndexes();
            frontEnd.showNewMessages(true);
        }
    });

    if (interactive) {
        frontEnd.showNewMessages(true);
        const int code = QApplication::exec();
        app.writePendingStartFlag();
        return code;
    }

    frontEnd.showNewMessages(false);
    for (const QString& message : app.messages) {
        err << message << Qt::endl;
    }
    QFile scriptFile;
    if (*options.script == QLatin1String("-")) {
        if (!scriptFile.open(stdin, QIODevice::ReadOnly)) {
            err << "cannot read the script from standard input" << Qt::endl;
            return 1;
        }
    } else {
        scriptFile.setFileName(*options.script);
        if (!scriptFile.open(QIODevice::ReadOnly)) {
            err << "cannot read the script " << *options.script << Qt::endl;
            return 1;
        }
    }
    QTextStream script(&scriptFile);
    script.setEncoding(QStringConverter::Utf8);
    out.setEncoding(QStringConverter::Utf8);
    orv::Driver driver(app, platform, frontEnd, out, err);
    QCoreApplication::processEvents();
    // A script's searches find what they would once the program has settled, however fast it runs: a
    // ranked search waits for its index (bounded, for installations too large to index soon).
    app.startSearchIndexes();
    app.setSearchIndexWait(std::chrono::seconds(20));
    // The driver writes the waiting settings file before its first action that is not a clock reading.
    const int code = driver.run(script);
    driver.settle();
    return code;
}
