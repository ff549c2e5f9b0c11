#include "app/orv.h"
#include "platform/directory_platform.h"
#include "search/search_terms.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// The thumbnails a lay reader looks through before giving up: the first three pages of the strip.
constexpr int kPagesLookedAt = 3;
// The lowest share of held-out queries that must show their disease there; the aim is 90 %.
constexpr double kHeldOutFloor = 0.80;

// One row of a lay-query table: a query in one content language and what must be among its hits. In
// the tuned table those are disease names as the records write them; in the held-out table they are
// disease keys, the image id of the disease's photos without its last letter (d14 for d14a, d14b).
struct LayQuery {
    int line = 0;
    int language = 0;
    QString query;
    QStringList expected;
};

struct LayTable {
    std::vector<LayQuery> rows;
    QStringList problems;
};

LayTable parseLayQueries(const QString& text, const QString& fileName)
{
    LayTable table;
    const QStringList lines = QString(text).remove(u'\r').split(u'\n');
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines.at(n);
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList cells = line.split(u'\t');
        if (cells.size() != 3 || (cells.at(0) != u"ja" && cells.at(0) != u"en") || cells.at(1).isEmpty()) {
            table.problems.append(QStringLiteral("%1 line %2 is not: ja|en TAB query TAB expected hits")
                                      .arg(fileName)
                                      .arg(n + 1));
            continue;
        }
        QStringList expected = cells.at(2).split(u',', Qt::SkipEmptyParts);
        for (QString& item : expected) {
            item = item.trimmed();
        }
        table.rows.push_back({n + 1, cells.at(0) == u"ja" ? 0 : 1, cells.at(1), expected});
    }
    return table;
}

// nullopt when the file is absent.
std::optional<LayTable> readLayQueries(const char* path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.exists()) {
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return LayTable{{}, {QStringLiteral("cannot read %1").arg(QString::fromUtf8(path))}};
    }
    return parseLayQueries(QString::fromUtf8(file.readAll()), QFileInfo(file).fileName());
}

// The disease key of a photo name: "d14b.jpg" gives "d14".
QString diseaseKey(const QString& image)
{
    QString stem = image.endsWith(u".jpg") ? image.chopped(4) : image;
    if (stem.size() > 1 && stem.back().isLower() && stem.at(stem.size() - 2).isDigit()) {
        stem.chop(1);
    }
    return stem;
}

// Hit rates of one table, per content language.
struct Rates {
    std::array<int, 2> rows{};
    std::array<int, 2> hits{};
    void count(int language, bool hit)
    {
        ++rows[language];
        hits[language] += hit ? 1 : 0;
    }
    [[nodiscard]] double rate(int language) const
    {
        return rows[language] == 0 ? 1.0 : static_cast<double>(hits[language]) / rows[language];
    }
    void print(const char* table, const char* measure) const
    {
        for (int language = 0; language < 2; ++language) {
            std::printf("[ rates    ] %s %s %s: %d of %d (%.1f %%)\n", table, language == 0 ? "ja" : "en",
                        measure, hits[language], rows[language], 100.0 * rate(language));
        }
    }
};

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

    // What each slot of the pages shows, page by page as search_main gives them: disease names and
    // photo names, up to the given page (0: every page).
    struct Shown {
        QStringList diseases;
        QStringList images;
    };
    Shown shown(int language, const QString& query, int lastPage = 0, bool assisted = true)
    {
        Shown result;
        app_->PB_LANGUAGE = language;
        app_->ser_assist = assisted;
        app_->PB_SEARCH = query;
        app_->search_main(language, 1);
        int pages = (app_->PB_RESULT + orv::kSlotsPerPage - 1) / orv::kSlotsPerPage;
        if (lastPage > 0) {
            pages = std::min(pages, lastPage);
        }
        for (int page = 1; page <= pages; ++page) {
            app_->PB_SEARCH = query;
            app_->search_main(language, page);
            for (int slot = 0; slot < orv::kSlotsPerPage; ++slot) {
                if (!app_->PB_IMAGE[slot].isEmpty()) {
                    result.diseases.append(app_->PB_DISEASE[slot]);
                    result.images.append(app_->PB_IMAGE[slot]);
                }
            }
        }
        return result;
    }

    QTemporaryDir storage_;
    std::unique_ptr<orv::DirectoryPlatform> platform_;
    std::unique_ptr<orv::Orv> app_;
};

// Every row of the tuned table is run; each failing row is reported with the diseases it misses.
TEST_F(ShippedContent, LayQueriesFindTheirDiseases)
{
    const std::optional<LayTable> table = readLayQueries(ORV_LAY_QUERIES);
    ASSERT_TRUE(table.has_value()) << "missing " << ORV_LAY_QUERIES;
    for (const QString& problem : table->problems) {
        ADD_FAILURE() << problem.toStdString();
    }
    EXPECT_GE(table->rows.size(), 100u) << "the lay-query table should keep at least 100 rows";
    Rates firstPages;
    Rates exactFirstPages;  // the same rows without the assist, for comparison
    for (const LayQuery& row : table->rows) {
        const QStringList exact = shown(row.language, row.query, kPagesLookedAt, false).diseases;
        exactFirstPages.count(row.language, std::ranges::any_of(row.expected, [&](const QString& disease) {
                                  return exact.contains(disease);
                              }));
        const Shown all = shown(row.language, row.query);
        const QSet<QString> hits(all.diseases.begin(), all.diseases.end());
        const QStringList first = all.diseases.mid(0, kPagesLookedAt * orv::kSlotsPerPage);
        QStringList missing;
        bool seenFirst = false;
        for (const QString& disease : row.expected) {
            missing.append(hits.contains(disease) ? QString() : disease);
            seenFirst = seenFirst || first.contains(disease);
        }
        missing.removeAll(QString());
        firstPages.count(row.language, seenFirst);
        EXPECT_TRUE(missing.isEmpty())
            << "line " << row.line << ": " << (row.language == 0 ? "ja" : "en") << " \""
            << row.query.toStdString() << "\" misses " << missing.join(QStringLiteral(", ")).toStdString();
    }
    firstPages.print("tuned", "first 15");
    exactFirstPages.print("tuned", "first 15 without the assist");
}

// On the shipped records and lay words, random queries made of the words of the tuned table: wherever the
// exact search finds a record, the assisted search shows the same count and the same pages, and no notice.
TEST_F(ShippedContent, ExactSearchUntouchedWheneverItFindsRecords)
{
    const std::optional<LayTable> table = readLayQueries(ORV_LAY_QUERIES);
    ASSERT_TRUE(table.has_value());
    std::array<QStringList, 2> words;
    for (const LayQuery& row : table->rows) {
        words[static_cast<std::size_t>(row.language)] += row.query.split(u' ', Qt::SkipEmptyParts);
    }
    QRandomGenerator random(20261224);
    int answered = 0;
    for (int n = 0; n < 400; ++n) {
        const int language = n % 2;
        const QStringList& pool = words[static_cast<std::size_t>(language)];
        QStringList query;
        for (int w = 1 + static_cast<int>(random.bounded(4)); w > 0; --w) {
            query.append(pool.at(static_cast<qsizetype>(random.bounded(static_cast<int>(pool.size())))));
        }
        const QString text = query.join(u' ');
        const Shown exact = shown(language, text, 2, false);
        const int exactCount = app_->PB_RESULT;
        if (exactCount == 0) {
            continue;
        }
        ++answered;
        const Shown assisted = shown(language, text, 2, true);
        EXPECT_EQ(app_->PB_RESULT, exactCount) << text.toStdString();
        EXPECT_EQ(assisted.images, exact.images) << text.toStdString();
        EXPECT_EQ(app_->PB_SEARCH_NOTE, QString()) << text.toStdString();
    }
    EXPECT_GT(answered, 100);
}

// The held-out table, written by someone who had not seen the keywords: a row counts when one of its
// diseases is among the first fifteen thumbnails.
TEST_F(ShippedContent, HeldOutLayQueriesShowTheirDiseaseEarly)
{
    const std::optional<LayTable> table = readLayQueries(ORV_LAY_QUERIES_HELDOUT);
    if (!table.has_value()) {
        GTEST_SKIP() << "no held-out table at " << ORV_LAY_QUERIES_HELDOUT
                     << ": its hit rate is not measured";
    }
    for (const QString& problem : table->problems) {
        ADD_FAILURE() << problem.toStdString();
    }
    Rates firstPages;
    for (const LayQuery& row : table->rows) {
        const Shown first = shown(row.language, row.query, kPagesLookedAt);
        bool hit = false;
        for (const QString& image : first.images) {
            hit = hit || row.expected.contains(diseaseKey(image));
        }
        firstPages.count(row.language, hit);
    }
    firstPages.print("held-out", "first 15");
    for (int language = 0; language < 2; ++language) {
        EXPECT_GE(firstPages.rate(language), kHeldOutFloor) << (language == 0 ? "ja" : "en");
    }
}

// The reader of both tables, on a table of its own.
TEST(LayQueryTable, ReadsRowsAndReportsMalformedOnes)
{
    const LayTable table = parseLayQueries(QStringLiteral("# language\tquery\tkeys\n"
                                                          "ja\tかゆい 赤い\td01,d02\n"
                                                          "\n"
                                                          "en\tred itchy skin\td01\r\n"
                                                          "fr\tdémangeaison\td01\n"
                                                          "en\tonly two cells\n"),
                                           QStringLiteral("table.tsv"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0].line, 2);
    EXPECT_EQ(table.rows[0].language, 0);
    EXPECT_EQ(table.rows[0].query, QStringLiteral("かゆい 赤い"));
    EXPECT_EQ(table.rows[0].expected, (QStringList{QStringLiteral("d01"), QStringLiteral("d02")}));
    EXPECT_EQ(table.rows[1].language, 1);
    EXPECT_EQ(table.rows[1].expected, QStringList{QStringLiteral("d01")});
    EXPECT_EQ(table.problems,
              (QStringList{QStringLiteral("table.tsv line 5 is not: ja|en TAB query TAB expected hits"),
                           QStringLiteral("table.tsv line 6 is not: ja|en TAB query TAB expected hits")}));
}

TEST(LayQueryTable, DiseaseKeyIsTheImageIdWithoutItsLetter)
{
    EXPECT_EQ(diseaseKey(QStringLiteral("d14a.jpg")), QStringLiteral("d14"));
    EXPECT_EQ(diseaseKey(QStringLiteral("d14b.jpg")), QStringLiteral("d14"));
    EXPECT_EQ(diseaseKey(QStringLiteral("n01.jpg")), QStringLiteral("n01"));
    EXPECT_EQ(diseaseKey(QStringLiteral("exp01.jpg")), QStringLiteral("exp01"));
}

}  // namespace

// The words a worried reader uses for the signs of the urgent pages, typed as they are or through the
// lay-word table, show the urgent page among the thumbnails of the first page.
TEST_F(ShippedContent, UrgentSignsShowTheirPageOnTheFirstPage)
{
    const struct {
        int language;
        const char* query;
        const char* disease;  // disease key
    } routes[] = {
        {0, "赤ちゃん 黄色", "d43"},
        {0, "便が白い", "d43"},
        {0, "うんちが白い", "d43"},
        {1, "yellow baby", "d43"},
        {1, "pale poop baby", "d43"},
        {1, "white poop", "d43"},
        {0, "口唇ヘルペス 赤ちゃん", "v11"},
        {1, "cold sore on eczema", "v11"},
        {0, "のどが苦しい", "d55"},
        {0, "喉が苦しい", "d55"},
        {0, "声がかすれる", "d56"},
        {1, "throat closing", "d55"},
        {1, "cant breathe", "d55"},
        {1, "throat swelling", "d56"},
        {0, "首が硬い", "d53"},
        {0, "首がかたい", "d53"},
        {1, "stiff neck", "d53"},
        {1, "fever stiff neck", "d53"},
    };
    for (const auto& route : routes) {
        const QString query = QString::fromUtf8(route.query);
        const Shown first = shown(route.language, query, 1);
        QStringList keys;
        for (const QString& image : first.images) {
            keys.append(diseaseKey(image));
        }
        EXPECT_TRUE(keys.contains(QLatin1String(route.disease)))
            << route.query << ": the first page shows " << keys.join(u' ').toStdString();
    }
}
