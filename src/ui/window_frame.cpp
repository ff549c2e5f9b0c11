#include "ui/window_frame.h"

#include "app/orv.h"
#include "ui/front_end.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace orv::ui {

namespace {

// Room the desktop's window frame takes beside and above the window's own area.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

// Without a display the window is the emulated screen pixel for pixel, up to the largest screen the
// atlas accepts (2569 x 1449 and 2560 x 1600 fit): a refused or absurd screen, 16384 x 16384 say, is
// scaled down to fit within it, refusal and all, instead of taking gigabytes for the window's pixels.
constexpr double kHeadlessMaxWidth = 2570;
constexpr double kHeadlessMaxHeight = 1600;

// Smaller than this the window shows nothing one could use.
constexpr QSize kMinimumWindow{320, 200};

constexpr const char16_t* kTitles[] = {u"皮膚病写真アトラス", u"Skin Disease Photo Atlas"};

// The sizes of the icon's pictures under an icon theme folder.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};

QSize freeArea(const QScreen* screen)
{
    return screen->availableGeometry().size() - QSize(kFrameWidth, kFrameHeight);
}

bool isHelpKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::HelpContents) ||
           (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier);
}

bool isFullScreenKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::FullScreen) ||
           (key->key() == Qt::Key_F11 && key->modifiers() == Qt::NoModifier);
}

bool isQuitKey(const QKeyEvent* key)
{
    return key->matches(QKeySequence::Quit) ||
           (key->key() == Qt::Key_Q && key->modifiers() == Qt::ControlModifier);
}

}  // namespace

WindowFrame::WindowFrame(Orv& orv, FrontEnd& frontEnd) : orv_(orv), frontEnd_(frontEnd)
{
    QWidget* window = frontEnd_.window();
    // Keys no control took arrive at the window; so do its resizes.
    window->installEventFilter(this);
    followModel();
}

QString WindowFrame::title(int language)
{
    return QString::fromUtf16(kTitles[language == 1 ? 1 : 0]);
}

void WindowFrame::followModel()
{
    QWidget* window = frontEnd_.window();
    const QString wanted = title(orv_.PB_LANGUAGE);
    if (window->windowTitle() != wanted) {
        window->setWindowTitle(wanted);
    }
}

void WindowFrame::show(WindowingKind kind, const QScreen* screen)
{
    QWidget* window = frontEnd_.window();
    switch (kind) {
    case WindowingKind::Tablet:
        fullScreenToggles_ = false;
        frontEnd_.setScale(1.0 / window->devicePixelRatioF());
        window->showFullScreen();
        return;
    case WindowingKind::Desktop:
        if (screen != nullptr) {
            // Window pixels are the desktop's device-independent pixels: a desktop scaled to 200 %
            // shows the screen at the size it has on one at 100 %.
            const QSize area = freeArea(screen);
            frontEnd_.setScale(
                FrontEnd::fitScale(orv_.PB_WIDTH, orv_.PB_HEIGHT, area.width(), area.height(), 1.0));
        }
        window->setMinimumSize(kMinimumWindow.boundedTo(window->size()));
        break;
    case WindowingKind::Headless:
        frontEnd_.setScale(
            FrontEnd::fitScale(orv_.PB_WIDTH, orv_.PB_HEIGHT, kHeadlessMaxWidth, kHeadlessMaxHeight, 1.0));
        break;
    }
    window->show();
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == frontEnd_.window()) {
        switch (event->type()) {
        case QEvent::Resize: frontEnd_.fitToWindow(); break;
        case QEvent::KeyPress:
            if (handleKey(static_cast<QKeyEvent*>(event))) {
                event->accept();
                return true;
            }
            break;
        default: break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool WindowFrame::handleKey(const QKeyEvent* event)
{
    if (isHelpKey(event)) {
        // As the help button would: only where a tap could reach it.
        frontEnd_.tap(ControlId::ButtonHelp);
        return true;
    }
    if (isFullScreenKey(event) && fullScreenToggles_) {
        toggleFullScreen();
        return true;
    }
    if (isQuitKey(event)) {
        // The last window closed ends the program.
        frontEnd_.window()->close();
        return true;
    }
    return false;
}

void WindowFrame::toggleFullScreen()
{
    QWidget* window = frontEnd_.window();
    window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
}

ScreenMetrics emulatedDesktopScreen(const QScreen* screen)
{
    const QSize area = screen != nullptr ? freeArea(screen) : QSize();
    const EmulatedScreen emulated = emulatedScreenFor(area.width(), area.height());
    return {static_cast<double>(emulated.width), static_cast<double>(emulated.height), emulated.dpi};
}

QIcon applicationIcon(const QStringList& iconThemeDirs, const QString& iconName)
{
    QIcon icon;
    for (const QString& dir : iconThemeDirs) {
        for (const int size : kIconSizes) {
            const QString file =
                QDir(dir).filePath(QStringLiteral("%1x%1/apps/%2.png").arg(size).arg(iconName));
            if (QFileInfo(file).isFile()) {
                icon.addFile(file, QSize(size, size));
            }
        }
        if (!icon.isNull()) {
            return icon;
        }
    }
    return QIcon::fromTheme(iconName);
}

}  // namespace orv::ui
