/*
 * Tests how a tablet screen is chosen for emulation on a desktop and how it is placed in a window.
 * The first two tests cover plain functions: one sorts windowing plug-in names into kinds, the
 * other turns a free desktop area into a screen. The third walks kEmulatedScreens and starts the
 * application once per row, so the list, the screen classes and the layout are checked against
 * each other. The last covers the scale and offsets that centre a screen in a window.
 */
#include "layout/desktop_screen.h"
#include "layout/screen_classes.h"
#include "started_app.h"

#include <gtest/gtest.h>

#include <string>

using orv::CentredFit;
using orv::EmulatedScreen;
using orv::WindowingKind;

namespace {

std::string describe(const EmulatedScreen& s)
{
    return std::to_string(s.width) + " x " + std::to_string(s.height) + " @ " + std::to_string(s.dpi);
}

}  // namespace

TEST(DesktopScreen, WindowingSystemsByPlugInName)
{
    struct Case {
        const char* name;
        WindowingKind kind;
    };
    // Names are matched as a whole, not by prefix: "xcbx" and "minimalegl" must not count as "xcb"
    // and "minimal", and "wayland-egl" has a row of its own. An unknown or empty name gives
    // Tablet.
    const Case cases[] = {
        {"xcb", WindowingKind::Desktop},         {"wayland", WindowingKind::Desktop},
        {"wayland-egl", WindowingKind::Desktop}, {"windows", WindowingKind::Desktop},
        {"cocoa", WindowingKind::Desktop},       {"android", WindowingKind::Tablet},
        {"eglfs", WindowingKind::Tablet},        {"linuxfb", WindowingKind::Tablet},
        {"offscreen", WindowingKind::Headless},  {"minimal", WindowingKind::Headless},
        {"vnc", WindowingKind::Tablet},          {"", WindowingKind::Tablet},
        {"xcbx", WindowingKind::Tablet},         {"minimalegl", WindowingKind::Tablet},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::windowingKind(c.name), c.kind) << c.name;
    }
}

// The largest screen that fits the desktop's free area at one window pixel per screen pixel, else the
// default one, which the window then shows scaled down.
TEST(DesktopScreen, LargestEmulatedScreenThatFitsTheDesktop)
{
    struct Case {
        double availableWidth;
        double availableHeight;
        EmulatedScreen expected;
    };
    // Both dimensions must fit. At 2544 x 1392 the 2048 x 1440 screen fails on height alone, so
    // 1920 x 1200 is chosen; at 1919 x 1152 the 1920-wide screens miss by one pixel and 1794 x
    // 1080 is next. At 1008 x 720 even 1024 x 600 is too wide, which leads to the default 1280 x
    // 800.
    const Case cases[] = {
        {3824, 2064, {2560, 1600, 300}},                                   // 3840 x 2160
        {2560, 1600, {2560, 1600, 300}},                                   // just fits
        {2559, 1600, {2048, 1440, 264}}, {2544, 1392, {1920, 1200, 240}},  // 2560 x 1440
        {1920, 1199, {1920, 1128, 240}}, {1920, 1127, {1920, 1104, 300}},
        {1920, 1103, {1920, 1080, 320}}, {1919, 1152, {1794, 1080, 480}},  // 1920 x 1200 less a frame
        {1904, 1032, {1280, 800, 160}},                                    // 1920 x 1080
        {1280, 800, {1280, 800, 160}},   {1350, 720, {1024, 600, 160}},    // 1366 x 768
        {1279, 4000, {1024, 600, 160}},                                    // a portrait monitor
        {1008, 720, {1280, 800, 160}},                                     // 1024 x 768: nothing fits
        {800, 600, {1280, 800, 160}},    {0, 0, {1280, 800, 160}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.availableWidth) + " x " + std::to_string(c.availableHeight));
        const EmulatedScreen got = orv::emulatedScreenFor(c.availableWidth, c.availableHeight);
        EXPECT_EQ(got.width, c.expected.width);
        EXPECT_EQ(got.height, c.expected.height);
        EXPECT_EQ(got.dpi, c.expected.dpi);
    }
}

// Every screen a desktop emulates is accepted, is the nominal screen of a screen class, and is laid out
// for the class noted beside it.
TEST(DesktopScreen, EveryEmulatedScreenIsAcceptedAndLaidOut)
{
    struct Case {
        EmulatedScreen screen;
        int hardType;
    };
    const Case cases[] = {
        {{2560, 1600, 300}, 3},  {{2048, 1440, 264}, 19}, {{1920, 1200, 240}, 2},
        {{1920, 1128, 240}, 12}, {{1920, 1104, 300}, 17}, {{1920, 1080, 320}, 17},
        {{1794, 1080, 480}, 15}, {{1280, 800, 160}, 0},   {{1024, 600, 160}, 17},
    };
    // Stops the test on a length mismatch, because the loop uses one index for both arrays.
    ASSERT_EQ(std::size(cases), std::size(orv::kEmulatedScreens));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const EmulatedScreen& s = orv::kEmulatedScreens[i];
        SCOPED_TRACE(describe(s));
        EXPECT_EQ(s.width, cases[i].screen.width);
        EXPECT_EQ(s.height, cases[i].screen.height);
        EXPECT_EQ(s.dpi, cases[i].screen.dpi);
        if (i > 0) {
            const EmulatedScreen& larger = orv::kEmulatedScreens[i - 1];
            // Compares pixel counts strictly, so two rows of equal area would fail as well. For
            // example, 2048 x 1440 has 2,949,120 pixels and must come before 1920 x 1200 with
            // 2,304,000.
            EXPECT_LT(s.width * s.height, larger.width * larger.height) << "largest first";
        }
        // Only width and height are compared with the nominal screen of a class; the density plays
        // no part in this match.
        const bool nominal =
            std::any_of(std::begin(orv::kScreenClasses), std::end(orv::kScreenClasses),
                        [&](const orv::ScreenClassRow& r) {
                            return r.nominal.width == s.width && r.nominal.height == s.height;
                        });
        EXPECT_TRUE(nominal);
        orv::testing::StartedApp started(QStringLiteral("ja"), {double(s.width), double(s.height), s.dpi});
        const orv::Orv& app = started.start();
        EXPECT_FALSE(app.LabelErrorMes.visible) << "refused";
        EXPECT_EQ(app.PB_HARD_TYPE, cases[i].hardType);
    }
    EXPECT_FALSE(orv::acceptScreen(orv::kDefaultEmulatedScreen.width, orv::kDefaultEmulatedScreen.height,
                                   static_cast<int>(orv::kDefaultEmulatedScreen.dpi))
                     .refused);
}

TEST(DesktopScreen, ScreenFitsTheWindowUniformlyAndCentred)
{
    struct Case {
        double screenWidth, screenHeight, areaWidth, areaHeight;
        CentredFit expected;
    };
    // The smaller of the two ratios is the scale, and half of what is left over is the offset. For
    // 1280 x 800 in 1600 x 700 the ratios are 1.25 and 0.875, so the picture is 1120 wide and
    // (1600 - 1120) / 2 = 240 remains on each side. A zero screen width or an empty area gives
    // scale 1 without offsets.
    const Case cases[] = {
        {1280, 800, 1280, 800, {1, 0, 0}},        {1280, 800, 640, 400, {0.5, 0, 0}},
        {1280, 800, 1600, 700, {0.875, 240, 0}},   // wider window: bands left and right
        {1280, 800, 1280, 1000, {1, 0, 100}},      // higher window: bands above and below
        {2560, 1600, 3840, 2160, {1.35, 192, 0}},  // full screen on a larger monitor: enlarged
        {1024, 600, 1366, 768, {1.28, 27.64, 0}}, {1280, 800, 0, 0, {1, 0, 0}},
        {0, 800, 1280, 800, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.areaWidth) + " x " + std::to_string(c.areaHeight));
        const CentredFit fit = orv::fitCentred(c.screenWidth, c.screenHeight, c.areaWidth, c.areaHeight);
        EXPECT_DOUBLE_EQ(fit.scale, c.expected.scale);
        // An offset is the difference of rounded products, as in (1366 - 1024 * 1.28) / 2 = 27.64,
        // so it gets an absolute tolerance.
        EXPECT_NEAR(fit.x, c.expected.x, 1e-9);
        EXPECT_NEAR(fit.y, c.expected.y, 1e-9);
    }
}
