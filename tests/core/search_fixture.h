#pragma once

#include "app/orv.h"
#include "fake_platform.h"
#include "started_app.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace orv::testing {

// A file of tests/fixtures, as bytes.
inline QByteArray fixtureBytes(const char* name)
{
    QFile file(QStringLiteral(ORV_TEST_FIXTURES "/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing fixture " << name;
        return {};
    }
    return file.readAll();
}

// An application started over the minimal content with the two small record files of tests/fixtures:
// search_pm81.txt (Japanese, its last line not ended by a line feed) and search_pm81e.txt (English).
struct SearchApp : StartedApp {
    explicit SearchApp(const QString& language = QStringLiteral("ja")) : StartedApp(language)
    {
        platform.addFile(QStringLiteral("data/pm81.txt"), fixtureBytes("search_pm81.txt"));
        platform.addFile(QStringLiteral("data/pm81e.txt"), fixtureBytes("search_pm81e.txt"));
    }

    // The search of one query in the content language, as SearchMain runs it.
    Orv& search(const QString& query, int page = 1)
    {
        app->PB_SEARCH = query;
        app->search_main(app->PB_LANGUAGE, page);
        return *app;
    }

    // The photo names of the five slots, empty places left out.
    [[nodiscard]] QStringList images() const
    {
        QStringList names;
        for (const QString& image : app->PB_IMAGE) {
            if (!image.isEmpty()) {
                names.append(image);
            }
        }
        return names;
    }
};

}  // namespace orv::testing
