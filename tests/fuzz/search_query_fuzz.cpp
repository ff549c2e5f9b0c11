// Queries of any UTF-16 units (lone surrogates, ideographic spaces, unspaced Japanese, thousands of
// words, tens of thousands of characters) against the shipped-like records of both languages, as the
// main screen searches them. Every search keeps its query to the longest length, gives each hit once as a
// searched line, and, where it answers with the exact search, finds exactly the lines a naive scan of its
// terms finds.

#include "app/orv.h"
#include "fake_platform.h"
#include "test_records.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "search/search_engine.h"
#include "search/search_terms.h"

#include <QSet>

#include <memory>

namespace {

using orv::testing::enRecord;
using orv::testing::jaRecord;

// One application for every input: its indexes are built once.
struct Fixture {
    orv::testing::FakePlatform platform;
    std::unique_ptr<orv::Orv> app;

    Fixture()
    {
        orv::testing::addMinimalContent(platform);
        const QStringList en = {
            enRecord("c01a", "c01", "melanoma", "mole,cancer,nevus-like,dark,changing,bleeding"),
            enRecord("k01a", "k01", "canker-sores-(mouth-ulcers)", "mouth,sores,painful,a-b"),
            enRecord("p01a", "p01", "psoriasis", "scaly,plaques,elbows,knees,ab"),
            enRecord("p01b", "p01", "psoriasis", "scaly,plaques,scalp,fever,"),
            enRecord("h01a", "h01", "hair-loss", "balding,scalp,hair-loss,(a)"),
            QString(),
        };
        platform.addFile(QStringLiteral("data/pm81e.txt"), en.join(u'\n').toUtf8());
        platform.addFile(QStringLiteral("data/pc01e.txt"),
                         QByteArrayLiteral("Melanoma\n\nA mole that changes."));
        const QStringList ja = {
            QStringLiteral("**    7         17"),
            jaRecord("m01a", "m01", u"麻疹（はしか）", u"麻疹,はしか,発熱,かゆい"),
            jaRecord("j01a", "j01", u"蕁麻疹", u"蕁麻疹,じんましん,かゆい,膨らみ"),
            jaRecord("s01a", "s01", u"疥癬", u"疥癬,かいせん,かゆい,夜,ゆい"),
            QString(),
        };
        platform.addFile(QStringLiteral("data/pm81.txt"), ja.join(u'\n').toUtf8());
        platform.addFile(QStringLiteral("data/lay_words.txt"),
                         QByteArrayLiteral("losing hair\thair-loss\na b\tab\n"));
        platform.addFile(QStringLiteral("data/filler_words.txt"), QByteArrayLiteral("a\nthe\nの\nが\n"));
        app = std::make_unique<orv::Orv>(platform);
        app->startup();
    }
};

// The lines whose name and keywords, or whole line, hold every term, as the specified scan finds them.
QSet<qsizetype> naiveHits(const orv::RecordLines& lines, const orv::RecordColumns& columns,
                          const QStringList& terms, int count)
{
    QSet<qsizetype> hits;
    for (qsizetype i = columns.firstLine; i + 1 < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (line.size() < 2 || line.startsWith(u'*')) {
            continue;
        }
        bool all = true;
        for (int t = 0; t < count; ++t) {
            all = all && line.contains(terms[t]);
        }
        if (all) {
            hits.insert(i);
        }
    }
    return hits;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    orv::Orv& app = *fixture.app;
    orv::fuzz::FuzzInput input(data, size);
    const int language = input.below(2);
    const int repeats = 1 + (input.below(4) == 0 ? input.below(2000) : 0);
    const QString piece = input.rest();
    QString query;
    for (int i = 0; i < repeats && query.size() < 30000; ++i) {
        query += piece;
    }

    app.PB_LANGUAGE = language;
    app.ser_assist = true;
    app.PB_SEARCH = query;
    app.search_main(language, 1);

    bool cut = false;
    ORV_FUZZ_CHECK(app.PB_SEARCH == orv::cutQuery(orv::normalizeQuery(query), &cut));
    ORV_FUZZ_CHECK(app.PB_SEARCH.size() <= orv::kLongestQuery);
    const orv::RecordLines& lines = language == 0 ? app.PB_DATA : app.PB_DATA2;
    const orv::RecordColumns& columns = orv::recordColumns(language);
    ORV_FUZZ_CHECK(app.PB_RESULT == static_cast<int>(app.ser_result.lines.size()));
    QSet<qsizetype> shown;
    for (const qsizetype line : app.ser_result.lines) {
        ORV_FUZZ_CHECK(line >= columns.firstLine && line + 1 < lines.size() && !shown.contains(line));
        shown.insert(line);
    }
    if (!app.ser_result.ranked && !app.ser_result.lines.empty()) {
        const int count = orv::searchTermCount(app.PB_SEARCH_DATA);
        ORV_FUZZ_CHECK(shown == naiveHits(lines, columns, app.PB_SEARCH_DATA, count));
    }
    return 0;
}
