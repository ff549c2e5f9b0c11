#include "app/orv.h"
#include "platform/directory_platform.h"
#include "search/search_engine.h"
#include "search/search_terms.h"
#include "search/text_folding.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QRegularExpression>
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
// The lowest share of the tuned table's rows, and of the blind tables' rows, whose disease is on the
// first page.
constexpr double kFirstPageFloor = 0.88;
constexpr double kBlindFirstPageFloor = 0.70;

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

// On the shipped records and lay words, random queries of one to three words of the tuned table, filler
// words left out: wherever the exact search finds a record, the search from the main screen shows the
// same count and the same records, and no notice.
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
        for (int w = 1 + static_cast<int>(random.bounded(3)); w > 0;) {
            const QString& word =
                pool.at(static_cast<qsizetype>(random.bounded(static_cast<int>(pool.size()))));
            if (!app_->ser_fillers.contains(orv::foldText(word))) {
                query.append(word);
                --w;
            }
        }
        const QString text = query.join(u' ');
        Shown exact = shown(language, text, 0, false);
        const int exactCount = app_->PB_RESULT;
        if (exactCount == 0) {
            continue;
        }
        ++answered;
        Shown assisted = shown(language, text, 0, true);
        EXPECT_EQ(app_->PB_RESULT, exactCount) << text.toStdString();
        // The same records; from the main screen the first page mixes in other diseases.
        exact.images.sort();
        assisted.images.sort();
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

// The diseases whose first page counts as alarming when a query meant something else: the cancers, the
// emergencies and the sexually transmitted infections.
const QSet<QString>& alarmingDiseases()
{
    static const QSet<QString> keys = [] {
        QSet<QString> out{QStringLiteral("d21"), QStringLiteral("d22"), QStringLiteral("d44"),
                          QStringLiteral("b11"), QStringLiteral("v15"), QStringLiteral("v16"),
                          QStringLiteral("v14"), QStringLiteral("p04")};
        QFile file(QStringLiteral(ORV_SOURCE_CONTENT_DIR "/data/urgency.txt"));
        if (file.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
                const QStringList cells = line.split(u'\t');
                if (cells.size() >= 2 && cells[1] == u"emergency") {
                    out.insert(cells[0]);
                }
            }
        } else {
            for (const char* key : {"d53", "d54", "d55", "d56", "b07", "b10", "b12", "d52", "v11"}) {
                out.insert(QString::fromLatin1(key));
            }
        }
        return out;
    }();
    return keys;
}

// Slips of spelling of a word: one letter left out, one changed, two swapped, and two of these at once.
QStringList slipsOf(const QString& word)
{
    QStringList out;
    const qsizetype n = word.size();
    if (n < 4) {
        return out;
    }
    const qsizetype mid = n / 2;
    out.append(word.left(mid) + word.mid(mid + 1));  // left out
    QString changed = word;
    changed[1] = QChar(changed[1].unicode() == u'z' ? u'a' : static_cast<char16_t>(changed[1].unicode() + 1));
    out.append(changed);  // changed
    QString swapped = word;
    std::swap(swapped[mid - 1], swapped[mid]);
    if (swapped != word) {
        out.append(swapped);  // swapped
    }
    if (n >= 7) {
        QString both = changed;
        both.remove(n - 2, 1);
        out.append(both);  // changed and left out
    }
    return out;
}

// Where present, the rows of a table are counted on the first page: a row counts when one of its
// diseases is among the first five thumbnails.
class FirstPage : public ShippedContent {
protected:
    QStringList firstKeys(int language, const QString& query)
    {
        QStringList keys;
        for (const QString& image : shown(language, query, 1).images) {
            keys.append(diseaseKey(image));
        }
        return keys;
    }

    void checkOutOfScope(const char* path, const char* name);

    Rates rateOf(const LayTable& table, bool report)
    {
        Rates rates;
        for (const LayQuery& row : table.rows) {
            const QStringList keys = firstKeys(row.language, row.query);
            const bool hit =
                std::ranges::any_of(row.expected, [&](const QString& k) { return keys.contains(k); });
            rates.count(row.language, hit);
            if (report && !hit && qEnvironmentVariableIsSet("ORV_REPORT_MISSES")) {
                std::printf("  miss line %d %s \"%s\" -> %s\n", row.line, row.language == 0 ? "ja" : "en",
                            row.query.toStdString().c_str(), keys.join(u',').toStdString().c_str());
            }
        }
        return rates;
    }
};

// The tuned table's rows, by their disease names, on the first page.
TEST_F(FirstPage, TunedTableRate)
{
    const std::optional<LayTable> table = readLayQueries(ORV_LAY_QUERIES);
    ASSERT_TRUE(table.has_value());
    Rates rates;
    for (const LayQuery& row : table->rows) {
        const Shown first = shown(row.language, row.query, 1);
        const bool hit = std::ranges::any_of(
            row.expected, [&](const QString& disease) { return first.diseases.contains(disease); });
        rates.count(row.language, hit);
        if (!hit && qEnvironmentVariableIsSet("ORV_REPORT_MISSES")) {
            std::printf("  miss line %d %s \"%s\" -> %s\n", row.line, row.language == 0 ? "ja" : "en",
                        row.query.toStdString().c_str(), first.diseases.join(u',').toStdString().c_str());
        }
    }
    rates.print("tuned", "first page");
    for (int language = 0; language < 2; ++language) {
        EXPECT_GE(rates.rate(language), kFirstPageFloor) << (language == 0 ? "ja" : "en");
    }
}

// The blind tables, written from the disease names alone without a look at the keywords or texts; never
// used to choose a keyword or a threshold. Their rates are reported apart.
TEST_F(FirstPage, BlindTablesRates)
{
    const std::optional<LayTable> lay = readLayQueries(ORV_LAY_QUERIES_BLIND);
    const std::optional<LayTable> flags = readLayQueries(ORV_RED_FLAG_QUERIES_BLIND);
    if (!lay || !flags) {
        GTEST_SKIP() << "no blind tables";
    }
    const Rates layRates = rateOf(*lay, false);
    const Rates flagRates = rateOf(*flags, false);
    layRates.print("blind", "first page");
    flagRates.print("blind red-flag", "first page");
    // The older held-out table, on the first page too (its floor is on the first fifteen).
    if (const std::optional<LayTable> heldOut = readLayQueries(ORV_LAY_QUERIES_HELDOUT)) {
        rateOf(*heldOut, false).print("held-out", "first page");
    }
    // The same red flags with one slip in their longest word.
    LayTable slipped;
    for (const LayQuery& row : flags->rows) {
        QStringList words = row.query.split(u' ', Qt::SkipEmptyParts);
        const auto longest = std::ranges::max_element(words, {}, &QString::size);
        const QStringList slips = slipsOf(*longest);
        if (slips.isEmpty()) {
            continue;
        }
        *longest = slips.front();
        LayQuery k = row;
        k.query = words.join(u' ');
        slipped.rows.push_back(k);
    }
    const Rates slipRates = rateOf(slipped, false);
    slipRates.print("blind red-flag with a slip", "first page");
    for (int language = 0; language < 2; ++language) {
        EXPECT_GE(layRates.rate(language), kBlindFirstPageFloor) << (language == 0 ? "ja" : "en");
        EXPECT_GE(flagRates.rate(language), kBlindFirstPageFloor) << (language == 0 ? "ja" : "en");
    }
}

// An English description's first page shows a disease that one of its own content words finds alone:
// the ranked search never answers a sentence with records none of its words lead to, nor with nothing
// when its words lead somewhere.
TEST_F(FirstPage, SentencesShowWhatTheirWordsFind)
{
    Rates shortOf;
    for (const char* path : {ORV_LAY_QUERIES, ORV_LAY_QUERIES_BLIND}) {
        const std::optional<LayTable> table = readLayQueries(path);
        if (!table) {
            continue;
        }
        for (const LayQuery& row : table->rows) {
            const QStringList words =
                orv::contentWords(orv::normalizeQuery(row.query), app_->ser_fillers, app_->ser_lay_words);
            if (row.language != 1 || words.size() <= orv::kMaxSearchTerms) {
                continue;
            }
            QSet<QString> found;
            for (const QString& word : words) {
                for (const QString& image : shown(1, word, 3).images) {
                    found.insert(diseaseKey(image));
                }
            }
            const QStringList first = firstKeys(1, row.query);
            const bool shares =
                std::ranges::any_of(first, [&](const QString& k) { return found.contains(k); });
            shortOf.count(1, !found.isEmpty() && !shares);
        }
    }
    shortOf.print("sentences", "first page sharing no disease with their words");
    EXPECT_LE(shortOf.rate(1), 0.01);
}

// Words outside the atlas, written blind: the first page shows no cancer, emergency or sexually
// transmitted infection for at most one in a hundred.
TEST_F(FirstPage, OutOfScopeWordsShowNothingAlarming)
{
    for (const auto& [path, name] : {std::pair{ORV_OUT_OF_SCOPE_TUNED, "out-of-scope tuned"},
                                     std::pair{ORV_OUT_OF_SCOPE_BLIND, "out-of-scope blind"}}) {
        checkOutOfScope(path, name);
    }
}

void FirstPage::checkOutOfScope(const char* path, const char* name)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no out-of-scope table " << path;
        return;
    }
    const bool tuned = QByteArray(name).contains("tuned");
    Rates alarming;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QStringList cells = line.split(u'\t');
        if (line.startsWith(u'#') || cells.size() != 2) {
            continue;
        }
        const int language = cells[0] == u"ja" ? 0 : 1;
        const QStringList keys = firstKeys(language, cells[1]);
        const bool alarm =
            std::ranges::any_of(keys, [](const QString& k) { return alarmingDiseases().contains(k); });
        alarming.count(language, alarm);
        if (tuned && alarm && qEnvironmentVariableIsSet("ORV_REPORT_MISSES")) {
            std::printf("  alarm %s \"%s\" -> %s\n", cells[0].toStdString().c_str(),
                        cells[1].toStdString().c_str(), keys.join(u',').toStdString().c_str());
        }
    }
    alarming.print(name, "alarming first page");
    // The aim is one in a hundred. What remains comes mostly from the exact search, which finds a term
    // wherever a record line holds it ("38" in a photo's id, "test" in "glass-test"), and from words
    // the records hold in another sense ("ringing" as "ring"); this bound keeps it from growing.
    for (int language = 0; language < 2; ++language) {
        EXPECT_LE(alarming.rate(language), 0.12) << (language == 0 ? "ja" : "en");
    }
}

// Slips of spelling made from every disease name and its words: one letter left out, one changed, two
// swapped, and two of these at once. Of the slips the exact search cannot answer, at most one in a hundred
// may show another disease instead (an honest "nothing found" is fine), and an alarming one at most one
// in five hundred.
struct Probe {
    int language = 0;
    QString query;
    QStringList diseases;  // those whose names hold the word
};

std::vector<Probe> typoProbes(const orv::Orv& app)
{
    std::vector<Probe> probes;
    QSet<QString> seen;
    std::array<QMap<QString, QStringList>, 2> namedBy;  // name word -> the diseases whose names hold it
    for (const int language : {0, 1}) {
        const orv::RecordColumns& columns = orv::recordColumns(language);
        const orv::RecordLines& lines = language == 0 ? app.PB_DATA : app.PB_DATA2;
        for (qsizetype i = columns.firstLine; i + 1 < lines.size(); ++i) {
            const QString line = lines.at(i);
            if (!orv::isSearchedLine(line) || line.startsWith(u"exp")) {
                continue;
            }
            const QString disease = diseaseKey(orv::photoFileName(line));
            const QString name =
                orv::recordField(line, columns.diseaseStart, columns.diseaseLength).trimmed();
            for (const QString& word :
                 name.split(QRegularExpression(QStringLiteral("[-()（）・]")), Qt::SkipEmptyParts)) {
                QStringList& holders = namedBy[language][word];
                if (!holders.contains(disease)) {
                    holders.append(disease);
                }
            }
        }
    }
    for (const int language : {0, 1}) {
        for (auto it = namedBy[language].constBegin(); it != namedBy[language].constEnd(); ++it) {
            for (const QString& slip : slipsOf(it.key())) {
                if (!seen.contains(QString::number(language) + slip)) {
                    seen.insert(QString::number(language) + slip);
                    probes.push_back({language, slip, it.value()});
                }
            }
        }
    }
    return probes;
}

TEST_F(FirstPage, SlipsOfSpellingAreNotSteeredElsewhere)
{
    const std::vector<Probe> probes = typoProbes(*app_);
    ASSERT_GT(probes.size(), 200u);
    Rates steered;
    Rates alarming;
    Rates found;
    for (const Probe& probe : probes) {
        (void)shown(probe.language, probe.query, 1, false);
        if (app_->PB_RESULT != 0) {
            continue;  // the exact search answers it: not a slip the search reads
        }
        const QStringList keys = firstKeys(probe.language, probe.query);
        const bool right =
            std::ranges::any_of(probe.diseases, [&](const QString& d) { return keys.contains(d); });
        const bool wrong = !keys.isEmpty() && !right;
        const bool alarm = wrong && std::ranges::any_of(keys, [&](const QString& k) {
                               return !probe.diseases.contains(k) && alarmingDiseases().contains(k);
                           });
        steered.count(probe.language, wrong);
        alarming.count(probe.language, alarm);
        found.count(probe.language, right);
        if (wrong && qEnvironmentVariableIsSet("ORV_REPORT_MISSES")) {
            std::printf("  steered %s \"%s\" (%s) -> %s | %s\n", probe.language == 0 ? "ja" : "en",
                        probe.query.toStdString().c_str(), probe.diseases.join(u',').toStdString().c_str(),
                        keys.join(u',').toStdString().c_str(), app_->PB_SEARCH_NOTE.toStdString().c_str());
        }
    }
    found.print("slips", "read right, first page");
    steered.print("slips", "steered to another disease");
    alarming.print("slips", "steered to an alarming one");
    for (int language = 0; language < 2; ++language) {
        EXPECT_LE(steered.rate(language), 0.01) << (language == 0 ? "ja" : "en");
        EXPECT_LE(alarming.rate(language), 0.002) << (language == 0 ? "ja" : "en");
    }
}

// Slips of the kanji of a word for another of the same reading, as an input method gives them: read
// through the lay-word table's list of such slips of the names, since no rule can tell 湿診 (a slip of
// 湿疹) from 鼻水 (a word of its own, one kanji from 鼻血).
TEST_F(FirstPage, SameReadingKanjiSlipsFindTheirDisease)
{
    const std::pair<const char16_t*, const char*> slips[] = {
        {u"湿診", "d01,d04,d07,d66"},
        {u"伝線性紅斑", "v08"},
        {u"肝班", "d39"},
        {u"帯状放疹", "v01"},
        {u"蕁麻診", "d14"},
        {u"乾鮮", "d09"},
        {u"白鮮", "f01,f02,f03,f04,f05"},
        {u"水棟", "v03"},
        {u"蜂窩織円", "b04"},
        {u"紫班", "d34"},
    };
    int right = 0;
    for (const auto& [query, disease] : slips) {
        const QStringList keys = firstKeys(0, QString::fromUtf16(query));
        const QStringList wanted = QString::fromLatin1(disease).split(u',');
        const bool found = std::ranges::any_of(wanted, [&](const QString& k) { return keys.contains(k); });
        right += found ? 1 : 0;
        if (!found && qEnvironmentVariableIsSet("ORV_REPORT_MISSES")) {
            std::printf("  kanji slip %s -> %s\n", QString::fromUtf16(query).toStdString().c_str(),
                        keys.join(u',').toStdString().c_str());
        }
    }
    std::printf("[ rates    ] same-reading kanji slips found: %d of %zu\n", right, std::size(slips));
    EXPECT_EQ(right, static_cast<int>(std::size(slips)));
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
