/*
 * Builds the program's front end for widget tests in one step: it fills a fake platform with
 * minimal content, starts the application on it, lets the caller change the state, then mirrors
 * that state into the widgets and shows the window.
 */
#pragma once

#include "app/orv.h"
#include "fake_platform.h"
#include "ui/front_end.h"

#include <functional>
#include <memory>

namespace orv::testing {

// The application on the minimal content with its real widgets, started and shown offscreen.
struct StartedFrontEnd {
    explicit StartedFrontEnd(const std::function<void(Orv&)>& afterStartup = {},
                             const QString& language = QStringLiteral("ja"),
                             const ScreenMetrics& screen = {1280, 800, 160})
    {
        platform.language = language;
        platform.metrics = screen;
        addMinimalContent(platform);
        app = std::make_unique<Orv>(platform);
        frontEnd = std::make_unique<ui::FrontEnd>(*app, QStringLiteral(ORV_SOURCE_CONTENT_DIR));
        app->startup();
        if (afterStartup) {
            afterStartup(*app);
        }
        frontEnd->mirror();
        frontEnd->window()->show();
    }
    // The order of these members matters: frontEnd is destroyed before app, and app before
    // platform.
    FakePlatform platform;
    std::unique_ptr<Orv> app;
    std::unique_ptr<ui::FrontEnd> frontEnd;
};

}  // namespace orv::testing
