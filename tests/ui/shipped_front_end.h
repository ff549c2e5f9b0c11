#pragma once

#include "app/orv.h"
#include "platform/qt_platform.h"
#include "ui/front_end.h"

#include <QTemporaryDir>

#include <memory>

namespace orv::testing {

// The shipped content with the real fonts and widgets on one screen, started (the consent screen shown);
// as the tablet program, or as the desktop program, where a click on the photo enlarges it.
struct ShippedFrontEnd {
    ShippedFrontEnd(ScreenMetrics screen, const char* language, bool desktop = false)
        : platform(QStringLiteral(ORV_SOURCE_CONTENT_DIR), storage.path())
    {
        platform.overrideScreen(screen);
        platform.overrideLanguage(QString::fromLatin1(language));
        app = std::make_unique<Orv>(platform);
        app->clickEnlarges = desktop;
        frontEnd = std::make_unique<ui::FrontEnd>(*app, QStringLiteral(ORV_SOURCE_CONTENT_DIR));
        app->startup();
    }
    QTemporaryDir storage;
    QtPlatform platform;
    std::unique_ptr<Orv> app;
    std::unique_ptr<ui::FrontEnd> frontEnd;
};

}  // namespace orv::testing
