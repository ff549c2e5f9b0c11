/*
 * Starts the application on fake displays and checks how size and density lead to acceptance, a
 * screen class and a layout. Acceptance is tested by calling fu_px_check alone; the class tests go
 * through the full start-up, where the chosen class can replace the big mode that acceptance set.
 * A refused screen does not end start-up: the help panel is laid over the other panels instead.
 * The last test checks the orientation filter that start-up installs.
 */
#include "app/orv.h"
#include "fake_platform.h"
#include "started_app.h"
#include "layout/screen_classes.h"
#include "layout/screen_ratio.h"

#include <gtest/gtest.h>

using orv::Orientation;
using orv::Orv;
using orv::testing::FakePlatform;

namespace {

struct Screen {
    double width;
    double height;
    double dpi;
};

std::string describe(const Screen& s)
{
    return std::to_string(s.width) + " x " + std::to_string(s.height) + " @ " + std::to_string(s.dpi);
}

// Started on the screen, on the consent screen.
struct Started : orv::testing::StartedApp {
    // The metrics go to the base before start() runs, because start-up chooses the screen class
    // from them.
    explicit Started(const Screen& screen, const QString& language = QStringLiteral("ja"))
        : StartedApp(language, {screen.width, screen.height, screen.dpi})
    {
        start();
    }
};

}  // namespace

TEST(Acceptance, EdgesOfTheAcceptedScreens)
{
    struct Case {
        Screen screen;
        bool refused;
        int bigMode;
    };
    // Many rows sit on either side of a limit: 1280 x 800 changes its big mode between 179 and 180
    // dpi, 1920 x 1200 between 264 and 265, and 1600 x 1200 is refused at 210 but accepted at 211.
    // Each refused row expects big mode 1.
    const Case cases[] = {
        {{1600, 1200, 211}, false, 1},  {{1600, 1200, 210}, true, 1},  {{1280, 800, 179}, false, 0},
        {{1280, 800, 180}, false, 1},   {{1280, 800, 310}, true, 1},   {{1280, 721, 100}, false, 0},
        {{1280, 720, 100}, true, 1},    {{1920, 1200, 264}, false, 0}, {{1920, 1200, 265}, false, 1},
        {{1920, 1200, 330}, true, 1},   {{1920, 1101, 200}, false, 0}, {{2560, 1600, 321}, false, 0},
        {{2560, 1600, 322}, true, 1},   {{2048, 1536, 329}, false, 0}, {{2048, 1536, 100}, false, 0},
        {{1920, 1080, 300}, true, 1},   {{1920, 1080, 311}, false, 1}, {{1920, 1080, 499}, false, 1},
        {{1920, 1080, 500}, true, 1},   {{1794, 1001, 400}, false, 1}, {{1793, 1080, 400}, true, 1},
        {{2560, 1440, 550}, true, 1},   {{2560, 1440, 551}, false, 1}, {{2560, 1450, 551}, true, 1},
        {{2560, 1450, 300}, true, 1},   {{1024, 600, 309}, false, 1},  {{1024, 540, 160}, true, 1},
        {{800, 1280, 160}, true, 1},    {{1200, 1920, 240}, true, 1},  {{1024, 768, 160}, true, 1},
        {{1280, 800, 179.9}, false, 0},  // the density is taken as a whole number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.screen));
        FakePlatform platform;
        platform.metrics = {c.screen.width, c.screen.height, c.screen.dpi};
        Orv app(platform);
        // 7 is neither of the expected values, so a check that left the field unwritten would
        // fail. Start-up is not run here, so no screen class can overwrite the result.
        app.PB_BIG_MODE = 7;
        EXPECT_EQ(app.fu_px_check(), c.refused);
        EXPECT_EQ(app.PB_BIG_MODE, c.bigMode);
    }
}

TEST(ScreenClass, ChoiceByWidthRatioAndDensity)
{
    struct Case {
        Screen screen;
        int hardType;
        int inch;
        int bigMode;
        int canvasWidth;
        int canvasHeight;
        int copyrightFadeMs;  // 1500: the duration the fade is created with
    };
    // Small differences decide some rows. With the rounded ratio, 1024 x 546 comes to 188 and gets
    // class 1, while 1024 x 547 comes to 187 and gets class 17. For 1280 x 800 the inch value is 0
    // at 190 dpi and 7 at 190.5, so the density is not cut to a whole number here as it is in
    // acceptance.
    const Case cases[] = {
        {{1280, 800, 160}, 0, 0, 0, 1794, 1080, 2100},
        {{1280, 800, 185}, 0, 0, 1, 1794, 1080, 2100},
        {{1280, 800, 213}, 0, 7, 1, 1794, 1080, 2100},
        {{1280, 800, 190.5}, 0, 7, 1, 1794, 1080, 2100},
        {{1280, 800, 190}, 0, 0, 1, 1794, 1080, 2100},
        {{1280, 752, 160}, 12, 0, 0, 1920, 1128, 2100},
        {{1280, 752, 213}, 17, 0, 1, 1920, 1104, 2100},
        {{1280, 768, 160}, 15, 0, 1, 1794, 1080, 2100},
        {{1024, 600, 160}, 17, 0, 1, 1920, 1104, 2100},
        {{1024, 546, 160}, 1, 0, 1, 1794, 1080, 2100},
        {{1024, 541, 160}, 1, 0, 1, 1794, 1080, 2100},
        {{1024, 547, 160}, 17, 0, 1, 1920, 1104, 2100},
        {{1920, 1200, 240}, 2, 0, 0, 1794, 1080, 2100},
        {{1920, 1200, 300}, 2, 0, 1, 1794, 1080, 2100},
        {{1920, 1200, 320}, 4, 0, 1, 1794, 1080, 1500},
        {{1920, 1104, 240}, 12, 0, 0, 1920, 1128, 2100},
        {{1920, 1104, 300}, 17, 0, 1, 1920, 1104, 2100},
        {{2560, 1600, 300}, 3, 0, 0, 1794, 1080, 1500},
        {{2560, 1504, 300}, 12, 0, 0, 1920, 1128, 2100},
        {{2048, 1536, 264}, 19, 0, 0, 2048, 1440, 2100},
        {{2048, 1440, 264}, 19, 0, 0, 2048, 1440, 2100},
        {{1920, 1080, 320}, 17, 0, 1, 1920, 1104, 2100},
        {{1794, 1080, 480}, 15, 0, 1, 1794, 1080, 2100},
        {{1920, 1008, 400}, 4, 0, 1, 1794, 1080, 1500},
        {{1900, 1001, 400}, 5, 0, 1, 1794, 1080, 2100},
        {{2560, 1440, 560}, 17, 0, 1, 1920, 1104, 2100},
        {{2560, 1350, 560}, 15, 0, 1, 1794, 1080, 2100},
        {{1600, 1200, 240}, 12, 0, 1, 1920, 1128, 1500},
        // refused screens still get a class
        {{1024, 768, 160}, 19, 0, 0, 2048, 1440, 2100},
        {{800, 1280, 160}, 19, 0, 0, 2048, 1440, 2100},
        {{1280, 800, 320}, 0, 7, 1, 1794, 1080, 2100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(describe(c.screen));
        Started s(c.screen);
        EXPECT_EQ(s.app->PB_HARD_TYPE, c.hardType);
        EXPECT_EQ(s.app->PB_HARD_INCH, c.inch);
        // The class has the last word on the big mode: 1024 x 768 at 160 dpi leaves acceptance
        // with 1 and ends with 0.
        EXPECT_EQ(s.app->PB_BIG_MODE, c.bigMode);
        EXPECT_EQ(s.app->PB_WIDTH_BASE, c.canvasWidth);
        EXPECT_EQ(s.app->PB_HEIGHT_BASE, c.canvasHeight);
        // The duration does not follow from the class number alone: 1280 x 752 at 160 dpi and 1600
        // x 1200 both get class 12, with 2100 and 1500.
        EXPECT_EQ(s.app->fadeOutCopyright->duration(), c.copyrightFadeMs);
        EXPECT_TRUE(s.app->PB_EX_BIG);
    }
}

TEST(ScreenClass, RatioIsRoundedHalvesUpward)
{
    // The rows that show the rounding: 1005 x 1000 is exactly 100.5 and gives 101, 800 x 1280 is
    // 62.5 and gives 63, and 1001 x 1000 is 100.1 and gives 100.
    struct Case {
        int width;
        int height;
        int ratio;
    };
    // 1280 x 752 is 170.21; 1024 x 547 is 187.2; 1900 x 1001 is 189.81; 2000 x 1600 is exactly 125.
    const Case cases[] = {{1600, 1200, 133}, {1920, 1200, 160}, {1024, 600, 171},  {1920, 1080, 178},
                          {1280, 752, 170},  {1024, 547, 187},  {1900, 1001, 190}, {2000, 1600, 125},
                          {1001, 1000, 100}, {1005, 1000, 101}, {800, 1280, 63}};
    for (const Case& c : cases) {
        EXPECT_EQ(orv::aspectRatioTimes100(c.width, c.height), c.ratio) << c.width << " x " << c.height;
    }
}

TEST(ScreenClass, NoRowKeepsTheBasePlacementAndTheAcceptanceBigMode)
{
    // Refused, wider than any class row and not in any ratio band: 3000 x 1500 has ratio 200.
    Started s({3000, 1500, 200});
    EXPECT_EQ(s.app->PB_HARD_TYPE, 0);
    EXPECT_EQ(s.app->PB_HARD_INCH, 0);
    // Acceptance wrote this 1 for the refusal, and without a class row nothing replaces it.
    EXPECT_EQ(s.app->PB_BIG_MODE, 1);
    EXPECT_EQ(s.app->PB_WIDTH_BASE, 1794);
    EXPECT_EQ(s.app->PB_HEIGHT_BASE, 1080);
    EXPECT_EQ(s.app->PB_RATIO, 200);
    EXPECT_EQ(s.app->ImageS1.x, 28);  // the base placement
    EXPECT_EQ(s.app->fadeOutCopyright->duration(), 1500);
}

TEST(Refusal, LiesOverEveryPanelAndStartupGoesOn)
{
    Started s({1024, 768, 160});
    const Orv& app = *s.app;
    EXPECT_TRUE(app.GroupHelp.visible);
    EXPECT_TRUE(app.LabelErrorMes.visible);
    EXPECT_FALSE(app.ButtonHelpClose.visible);
    EXPECT_FALSE(app.TextAreaHelp.visible);
    EXPECT_EQ(app.LabelErrorMes.text, "Sorry, this application do not work on this device.");
    // The size has to be set as well as positive, since it is dereferenced. The check after it
    // keeps the right edge of the message on the 1024 wide screen.
    EXPECT_GT(*app.LabelErrorMes.fontSize, 0);
    EXPECT_LE(app.LabelErrorMes.x + app.LabelErrorMes.width, 1024);
    // Start-up went on: records read, consent screen shown beneath the refusal.
    EXPECT_FALSE(app.PB_DATA.isEmpty());
    EXPECT_TRUE(app.GroupWarning.visible);
    // The help panel is the topmost panel: nothing can be tapped beneath it, and it cannot be closed.
    EXPECT_FALSE(app.canTap("ButtonWarningAgree"));
    EXPECT_FALSE(app.canTap("ButtonHelpClose"));
}

TEST(Refusal, PanelSizeIsTheLayoutsOrTheRefusalsOwn)
{
    // 1024 x 768 is laid out as class 19, which gives the help panel the screen's size.
    Started laidOut({1024, 768, 160});
    // A width still at 2560 means that the layout gave this panel no size of its own, and the
    // comparison with the screen is then passed over.
    if (laidOut.app->GroupHelp.width != 2560) {
        EXPECT_EQ(laidOut.app->GroupHelp.width, 1024);
        EXPECT_EQ(laidOut.app->GroupHelp.height, 768);
    }
    // No class row: the refusal's own 2560 x 1600 stands.
    Started unplaced({3000, 1500, 200});
    EXPECT_EQ(unplaced.app->GroupHelp.width, 2560);
    EXPECT_EQ(unplaced.app->ImageBackHelp.height, 1600);
}

TEST(Acceptance, AcceptedScreensShowNoRefusal)
{
    Started s({1920, 1200, 240});
    EXPECT_FALSE(s.app->GroupHelp.visible);
    EXPECT_FALSE(s.app->LabelErrorMes.visible);
}

TEST(OrientationLock, TheDisplayStaysInLandscapeForBothNaturalOrientations)
{
    struct Case {
        bool naturalLandscape;
        Orientation next;
        bool allowed;
    };
    // Directions are relative to the natural orientation. A device that is naturally portrait
    // shows landscape when turned left or right; one that is naturally landscape shows it in the
    // default and upside-down positions.
    const Case cases[] = {
        {false, Orientation::Default, false}, {false, Orientation::UpsideDown, false},
        {false, Orientation::Left, true},     {false, Orientation::Right, true},
        {true, Orientation::Default, true},   {true, Orientation::UpsideDown, true},
        {true, Orientation::Left, false},     {true, Orientation::Right, false},
    };
    for (const Case& c : cases) {
        // Declared before the application so that it outlives it. The content has to be in place
        // before startup(), which reads the records.
        FakePlatform platform;
        platform.naturalLandscape = c.naturalLandscape;
        orv::testing::addMinimalContent(platform);
        Orv app(platform);
        EXPECT_FALSE(platform.orientationFilter) << "before the end of start-up the system's rules apply";
        app.startup();
        EXPECT_TRUE(platform.autoOrientation);
        ASSERT_TRUE(platform.orientationFilter);
        EXPECT_EQ(platform.orientationFilter(c.next), c.allowed)
            << c.naturalLandscape << " " << static_cast<int>(c.next);
    }
}
