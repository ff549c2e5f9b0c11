#include "app/orv.h"
#include "platform/directory_platform.h"
#include "search/search_terms.h"

#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One row of lay_queries.tsv: a query in one content language and the disease names (as the records
// write them) that must be among its hits.
struct LayQuery {
    int line = 0;
    int language = 0;
    QString query;
    QStringList diseases;
};

std::vector<LayQuery> readLayQueries()
{
    QFile file(QStringLiteral(ORV_LAY_QUERIES));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << ORV_LAY_QUERIES;
        return {};
    }
    std::vector<LayQuery> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).remove(u'\r').split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList cells = line.split(u'\t');
        if (cells.size() != 3 || (cells.at(0) != u"ja" && cells.at(0) != u"en")) {
            ADD_FAILURE() << "lay_queries.tsv line " << n + 1 << " is not: ja|en TAB query TAB diseases";
            continue;
        }
        rows.push_back({n + 1, cells.at(0) == u"ja" ? 0 : 1, cells.at(1), cells.at(2).split(u',')});
    }
    return rows;
}

// The application started on the shipped content, as the program starts it on an installation.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(storage_.isValid());
        platform_ =
            std::make_unique<orv::DirectoryPlatform>(QStringLiteral(ORV_SOURCE_CONTENT_DIR), storage_.path());
        app_ = std::make_unique<orv::Orv>(*platform_);
        app_->startup();
    }

    // The disease names of every hit of the query, page by page through search_main.
    QSet<QString> hitDiseases(int language, const QString& query)
    {
        QSet<QString> names;
        app_->PB_LANGUAGE = language;
        app_->PB_SEARCH = query;
        app_->search_main(language, 1);
        const int pages = (app_->PB_RESULT + orv::kSlotsPerPage - 1) / orv::kSlotsPerPage;
        for (int page = 1; page <= pages; ++page) {
            app_->PB_SEARCH = query;
            app_->search_main(language, page);
            for (const QString& name : app_->PB_DISEASE) {
                if (!name.isEmpty()) {
                    names.insert(name);
                }
            }
        }
        return names;
    }

    QTemporaryDir storage_;
    std::unique_ptr<orv::DirectoryPlatform> platform_;
    std::unique_ptr<orv::Orv> app_;
};

// Every row of the table is run; each failing row is reported with the diseases it misses.
TEST_F(ShippedContent, LayQueriesFindTheirDiseases)
{
    const std::vector<LayQuery> rows = readLayQueries();
    EXPECT_GE(rows.size(), 100u) << "the lay-query table should keep at least 100 rows";
    for (const LayQuery& row : rows) {
        const QSet<QString> hits = hitDiseases(row.language, row.query);
        QStringList missing;
        for (const QString& disease : row.diseases) {
            if (!hits.contains(disease)) {
                missing.append(disease);
            }
        }
        EXPECT_TRUE(missing.isEmpty())
            << "line " << row.line << ": " << (row.language == 0 ? "ja" : "en") << " \""
            << row.query.toStdString() << "\" misses " << missing.join(QStringLiteral(", ")).toStdString();
    }
}

}  // namespace
