#pragma once

#include "layout/desktop_screen.h"
#include "platform/platform.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QStringList>

class QKeyEvent;
class QScreen;

namespace orv {
class Orv;
}

namespace orv::ui {

class FrontEnd;

// The window around the screen the atlas shows: its title in the content language, its size and state,
// and the keys that belong to the window rather than to a control (F1 help, F11 full screen, Ctrl+Q
// quit). On a desktop the window can be resized, maximised and made full screen; the front end keeps
// the screen scaled to it.
class WindowFrame : public QObject {
    Q_OBJECT
public:
    WindowFrame(Orv& orv, FrontEnd& frontEnd);

    // After every change of the model: the title follows the content language.
    void followModel();

    // Shows the window as the windowing system wants it: full screen on a tablet; on a desktop at one
    // window pixel per screen pixel, shrunk where the desktop's free area is smaller; headless at the
    // screen's size, up to the largest screen accepted.
    void show(WindowingKind kind, const QScreen* screen);

    // The title of the window in the content language (0 Japanese, 1 English).
    [[nodiscard]] static QString title(int language);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(const QKeyEvent* event);
    void toggleFullScreen();

    Orv& orv_;
    FrontEnd& frontEnd_;
    // A tablet's window stays full screen.
    bool fullScreenToggles_ = true;
};

// The tablet screen a desktop monitor shows: the largest that fits its free area, see emulatedScreenFor.
[[nodiscard]] ScreenMetrics emulatedDesktopScreen(const QScreen* screen);

// The application's icon from the icon theme folders given (each holding SIZExSIZE/apps/ID.png), else
// from the system's icon theme.
[[nodiscard]] QIcon applicationIcon(const QStringList& iconThemeDirs, const QString& iconName);

}  // namespace orv::ui
