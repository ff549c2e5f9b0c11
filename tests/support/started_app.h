#pragma once

#include "app/orv.h"
#include "fake_platform.h"
#include "model/look.h"

#include <memory>

namespace orv::testing {

// An application over the minimal content of the fake platform, started on demand: the fixture of the
// core tests. Derived fixtures add or replace content files before start().
struct StartedApp {
    explicit StartedApp(const QString& language = QStringLiteral("ja"),
                        const ScreenMetrics& screen = {1280, 800, 160})
    {
        platform.language = language;
        platform.metrics = screen;
        addMinimalContent(platform);
    }

    Orv& start()
    {
        app = std::make_unique<Orv>(platform);
        app->startup();
        return *app;
    }

    // Started, agreed and in the chosen design, on the main screen.
    Orv& startInDesign(int design)
    {
        Orv& orv = start();
        orv.ButtonWarningAgree_clickHandler();
        if (design == kPreviousDesign) {
            orv.ButtonDesign1_clickHandler();
        } else {
            orv.ButtonDesign2_clickHandler();
        }
        return orv;
    }

    FakePlatform platform;
    std::unique_ptr<Orv> app;
};

}  // namespace orv::testing
