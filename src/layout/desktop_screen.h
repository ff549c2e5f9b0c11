#pragma once

#include <algorithm>
#include <string_view>

namespace orv {

// How the atlas meets a desktop. A monitor is no tablet screen: measured, it would be refused. On a
// desktop windowing system the atlas therefore shows a tablet screen of its own choosing in a window;
// on a tablet's windowing system the real screen decides, as it does when the command line names one.

// ---- Windowing systems --------------------------------------------------------------------------------

enum class WindowingKind {
    Desktop,   // windows on a monitor: a tablet screen is emulated in a resizable window
    Tablet,    // the application owns the screen: the real screen decides, full screen
    Headless,  // no display (tests, scripts): the real screen decides, the window at its size
};

struct WindowingSystem {
    std::string_view name;  // the Qt platform plug-in's name
    WindowingKind kind;
};

inline constexpr WindowingSystem kWindowingSystems[] = {
    {"xcb", WindowingKind::Desktop},      {"wayland", WindowingKind::Desktop},
    {"windows", WindowingKind::Desktop},  {"cocoa", WindowingKind::Desktop},
    {"android", WindowingKind::Tablet},   {"eglfs", WindowingKind::Tablet},
    {"linuxfb", WindowingKind::Tablet},   {"offscreen", WindowingKind::Headless},
    {"minimal", WindowingKind::Headless},
};

// The kind of a platform plug-in by its name; a variant named "base-variant" ("wayland-egl") counts as
// its base. A system not listed counts as a tablet's: its screen is measured, as it always was.
[[nodiscard]] constexpr WindowingKind windowingKind(std::string_view platformName)
{
    const std::string_view base = platformName.substr(0, platformName.find('-'));
    for (const WindowingSystem& s : kWindowingSystems) {
        if (s.name == base) {
            return s.kind;
        }
    }
    return WindowingKind::Tablet;
}

// ---- The emulated screen ------------------------------------------------------------------------------

struct EmulatedScreen {
    int width;
    int height;
    double dpi;
};

// The screens a desktop may emulate, largest first: the nominal screen of each screen class, at a density
// the acceptance table takes, one per size. Each is shown at one window pixel per screen pixel where it
// fits the desktop; the largest that fits is taken.
inline constexpr EmulatedScreen kEmulatedScreens[] = {
    {2560, 1600, 300},  // class 3
    {2048, 1440, 264},  // class 19
    {1920, 1200, 240},  // class 2
    {1920, 1128, 240},  // class 12
    {1920, 1104, 300},  // class 17
    {1920, 1080, 320},  // class 5's nominal screen, which the class choice gives class 17
    {1794, 1080, 480},  // class 15
    {1280, 800, 160},   // class 0
    {1024, 600, 160},   // class 1's nominal screen, which the class choice gives class 17
};

// Where none fits, this one is shown scaled down to fit.
inline constexpr EmulatedScreen kDefaultEmulatedScreen{1280, 800, 160};

// The screen a desktop whose free area is `width` x `height` window pixels emulates.
[[nodiscard]] constexpr EmulatedScreen emulatedScreenFor(double width, double height)
{
    for (const EmulatedScreen& s : kEmulatedScreens) {
        if (s.width <= width && s.height <= height) {
            return s;
        }
    }
    return kDefaultEmulatedScreen;
}

// ---- Fitting the screen into the window ---------------------------------------------------------------

// The emulated screen drawn uniformly scaled into a window and centred in it.
struct CentredFit {
    double scale = 1;  // window pixels per screen pixel
    double x = 0;      // the screen's top left corner in the window
    double y = 0;
};

// The largest uniform scale at which a screen fits the area, centred; scale 1 at the origin for an
// empty screen or area.
[[nodiscard]] constexpr CentredFit fitCentred(double screenWidth, double screenHeight, double areaWidth,
                                              double areaHeight)
{
    if (screenWidth <= 0 || screenHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) {
        return {};
    }
    const double scale = std::min(areaWidth / screenWidth, areaHeight / screenHeight);
    return {scale, (areaWidth - screenWidth * scale) / 2, (areaHeight - screenHeight * scale) / 2};
}

}  // namespace orv
