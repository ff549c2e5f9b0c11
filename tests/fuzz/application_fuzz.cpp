// The whole application on the fake platform: fuzzed record files, keyword lists and settings file, a
// fuzzed screen and language, then a fuzzed script of taps, typing, pinches, orientation changes, fade
// ends and searches. Every search, called directly or made by a tap, has its hit count and result slots
// checked against a naive scan of the record lines.

#include "app/dump.h"
#include "app/orv.h"
#include "fake_platform.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "search/search_terms.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <memory>

namespace {

using orv::ControlId;
using orv::Orv;
using orv::fuzz::FuzzInput;

constexpr int kMaxActions = 48;
const QString kNotSearched = QStringLiteral("\uFFFFnot searched");

// Accepted screens and a few that are refused; any other size now and then.
constexpr orv::ScreenMetrics kScreens[] = {
    {1280, 800, 160}, {1920, 1200, 240}, {2560, 1600, 320}, {1024, 600, 170}, {800, 480, 240}, {640, 480, 96},
};

// A record file: short lines, mostly in the column form, sometimes raw bytes.
QByteArray recordFile(FuzzInput& input)
{
    if (input.below(8) == 0) {
        return input.bytes(400);
    }
    const int lines = input.below(12);
    QString text;
    for (int i = 0; i < lines; ++i) {
        text += input.text(60) + u'\n';
    }
    return text.toUtf8();
}

// Whether the line holds every term as a whole word of its name or keywords (or a whole part of one
// between hyphens and brackets): such lines come first among the hits of the exact search.
bool holdsWhole(const QString& line, const orv::RecordColumns& columns, const QStringList& terms, int count)
{
    QStringList words;
    // The name field ends where the keywords begin, so a name running into them is cut there.
    const QString name = orv::recordField(line, columns.diseaseStart, columns.diseaseLength).trimmed();
    words.append(name);
    words.append(name.split(QRegularExpression(QStringLiteral("[-()（）・/]")), Qt::SkipEmptyParts));
    const QString keywords = line.mid(columns.diseaseStart + columns.diseaseLength);
    for (const QString& word :
         keywords.split(QRegularExpression(QStringLiteral("[ ,]")), Qt::SkipEmptyParts)) {
        words.append(word);
        words.append(word.split(QRegularExpression(QStringLiteral("[-()（）・/]")), Qt::SkipEmptyParts));
    }
    bool any = false;
    for (int t = 0; t < count; ++t) {
        QString term = terms[t];
        while (term.endsWith(u',')) {
            term.chop(1);
        }
        if (term.isEmpty()) {
            continue;
        }
        any = true;
        if (term.contains(u',') || !words.contains(term)) {
            return false;
        }
    }
    return any;
}

// The disease of a record line: its image id without the letters after its digits.
QString diseaseOf(const QString& line)
{
    QString id = line.left(5).trimmed();
    while (id.size() > 1 && id.back().isLetter()) {
        id.chop(1);
    }
    return id;
}

// From the main screen the first page holds at most two photos of one disease; the photos that wait
// follow it, then the rest in their order.
QStringList fewPhotosOfADiseaseFirst(const QStringList& hits)
{
    QStringList page;
    QStringList waiting;
    QHash<QString, int> times;
    qsizetype next = 0;
    for (; next < hits.size() && page.size() < orv::kSlotsPerPage; ++next) {
        int& n = times[diseaseOf(hits[next])];
        if (n < 2) {
            ++n;
            page.append(hits[next]);
        } else {
            waiting.append(hits[next]);
        }
    }
    return page + waiting + hits.mid(next);
}

// The hit count and the five slots of the page are those of a naive scan for the current terms, whole
// words first, unless the ranked search answered.
void checkResults(const Orv& app, int language, int page)
{
    const orv::RecordColumns& columns = orv::recordColumns(language);
    const auto& lines = language == 0 ? app.PB_DATA : app.PB_DATA2;
    const int termCount = orv::searchTermCount(app.PB_SEARCH_DATA);
    QStringList hits;
    for (qsizetype i = columns.firstLine; i < lines.size() - 1; ++i) {
        const QString line = lines.at(i);
        if (line.size() < 2 || line.startsWith(u'*')) {
            continue;
        }
        bool all = true;
        for (int t = 0; t < termCount; ++t) {
            all = all && line.contains(app.PB_SEARCH_DATA[t]);
        }
        if (all) {
            hits << line;
        }
    }
    ORV_FUZZ_CHECK(app.PB_PAGE == page);
    if (app.ser_result.ranked) {
        // The ranked search answered: every hit once, each a searched line.
        ORV_FUZZ_CHECK(app.PB_RESULT == static_cast<int>(app.ser_result.lines.size()));
        QSet<qsizetype> seen;
        for (const qsizetype line : app.ser_result.lines) {
            ORV_FUZZ_CHECK(line >= columns.firstLine && line < lines.size() - 1 && !seen.contains(line));
            seen.insert(line);
        }
        return;
    }
    if (termCount > 0) {
        QStringList whole;
        QStringList inside;
        for (const QString& line : hits) {
            (holdsWhole(line, columns, app.PB_SEARCH_DATA, termCount) ? whole : inside).append(line);
        }
        if (!whole.isEmpty() && !inside.isEmpty()) {
            hits = whole + inside;
        }
    }
    if (app.ser_assist) {
        hits = fewPhotosOfADiseaseFirst(hits);
    }
    ORV_FUZZ_CHECK(app.PB_RESULT == hits.size());
    // The columns follow the searched file; the file-name suffixes follow the content language.
    const orv::RecordColumns slotColumns{columns.diseaseStart, columns.diseaseLength, columns.textIdStart, 0};
    for (int slot = 0; slot < orv::kSlotsPerPage; ++slot) {
        const qsizetype hit = qsizetype(page - 1) * orv::kSlotsPerPage + slot;
        if (page >= 1 && hit < hits.size()) {
            const QString& line = hits[hit];
            ORV_FUZZ_CHECK(app.PB_DISEASE[slot] == orv::diseaseName(line, slotColumns));
            ORV_FUZZ_CHECK(app.PB_IMAGE[slot] == orv::photoFileName(line));
            ORV_FUZZ_CHECK(app.PB_TEXT[slot] ==
                           orv::explanationTextFileName(line, slotColumns, app.PB_LANGUAGE));
            ORV_FUZZ_CHECK(app.PB_EXP[slot] == orv::explanationPageFileName(line, app.PB_LANGUAGE));
        } else {
            ORV_FUZZ_CHECK(app.PB_DISEASE[slot].isEmpty() && app.PB_IMAGE[slot].isEmpty() &&
                           app.PB_TEXT[slot].isEmpty() && app.PB_EXP[slot].isEmpty());
        }
    }
}

void checkSearch(Orv& app, int language, int page)
{
    const QString query = app.PB_SEARCH;
    app.search_main(language, page);
    ORV_FUZZ_CHECK(app.PB_SEARCH == orv::normalizeQuery(query));
    // From the main screen, the filler words that stand alone are dropped before the terms are made.
    ORV_FUZZ_CHECK(app.ser_assist || app.PB_SEARCH_DATA == orv::queryTerms(app.PB_SEARCH));
    checkResults(app, language, page);
}

void runAction(FuzzInput& input, Orv& app, orv::testing::FakePlatform& platform)
{
    switch (input.below(7)) {
    case 0: {
        const auto id = static_cast<ControlId>(input.below(static_cast<int>(orv::kControlCount)));
        if (app.canTap(id)) {
            // Every search sets the terms first and nothing else reads them, so a marker left in their
            // place tells whether the tap searched.
            const QStringList terms = app.PB_SEARCH_DATA;
            app.PB_SEARCH_DATA = QStringList{kNotSearched};
            app.tap(id);
            if (app.PB_SEARCH_DATA == QStringList{kNotSearched}) {
                app.PB_SEARCH_DATA = terms;
            } else {
                checkResults(app, app.PB_LANGUAGE == 0 ? 0 : 1, app.PB_PAGE);
            }
        }
        break;
    }
    case 1: {
        // One statement per value: the order in which arguments are evaluated is not fixed.
        const QString name =
            input.below(2) == 0 ? QStringLiteral("TextInputMain") : QStringLiteral("TextInputKeyword");
        const QString text = input.text(24);
        (void)app.typeText(name, text);
        break;
    }
    case 2: {
        const auto id = static_cast<ControlId>(input.below(static_cast<int>(orv::kControlCount)));
        const auto phase = static_cast<orv::PinchPhase>(input.below(3));
        const double scaleX = input.below(64) / 16.0;
        const double scaleY = input.below(64) / 16.0;
        (void)app.pinch(QString::fromLatin1(orv::kControlNames[orv::indexOf(id)]), phase, scaleX, scaleY);
        break;
    }
    case 3: (void)app.onOrientationChanging(static_cast<orv::Orientation>(input.below(4))); break;
    case 4:
        for (orv::testing::FakeFade* fade : platform.fades) {
            fade->finish();
        }
        break;
    case 5: app.PB_SEARCH = input.text(24); [[fallthrough]];
    default: checkSearch(app, input.below(2), input.below(6)); break;
    }
}

// Urgency and look-alike tables over the diseases the records name, made from the records and not from the
// input, so that the corpus keeps its meaning: the levels in turn, each disease paired with the next.
void addViewerTables(orv::testing::FakePlatform& platform, const QByteArray& records)
{
    static constexpr const char* kLevels[] = {"emergency", "same-day", "see-doctor", "self-care"};
    QByteArray urgency;
    QByteArray lookAlikes;
    QByteArray previous;
    int row = 0;
    for (const QByteArray& line : records.split('\n')) {
        const QByteArray key = line.left(3);
        if (key.size() < 3 || key == previous) {
            continue;
        }
        urgency += key + '\t' + kLevels[row % 4] + "\tja\ten\n";
        if (!previous.isEmpty()) {
            lookAlikes += previous + ' ' + key + "\nja: a\nen: b\n\n";
        }
        previous = key;
        ++row;
    }
    platform.addFile(QStringLiteral("data/urgency.txt"), urgency);
    platform.addFile(QStringLiteral("data/look_alikes.txt"), lookAlikes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    orv::testing::FakePlatform platform;
    orv::testing::addMinimalContent(platform);
    platform.language = input.below(2) == 0 ? QStringLiteral("ja") : QStringLiteral("en");
    const int screen = input.below(static_cast<int>(std::size(kScreens)) + 1);
    platform.metrics = screen < static_cast<int>(std::size(kScreens))
                           ? kScreens[screen]
                           : orv::ScreenMetrics{double(input.below(250) * 16), double(input.below(250) * 16),
                                                double(input.below(250) * 2)};
    platform.addFile(QStringLiteral("data/pm81.txt"), recordFile(input));
    const QByteArray englishRecords = recordFile(input);
    platform.addFile(QStringLiteral("data/pm81e.txt"), englishRecords);
    addViewerTables(platform, englishRecords);
    if (input.below(2) == 0) {
        QString list;
        for (int i = input.below(30); i > 0; --i) {
            list += input.text(16) + u'\n';
        }
        platform.addFile(QStringLiteral("kvt_rb1_ja.txt"), list.toUtf8());
        platform.addFile(QStringLiteral("kvt_rb1_en.txt"), list.toUtf8());
    }
    if (input.below(2) == 0) {
        platform.storage[QStringLiteral("orv.cus")] = input.bytes(12);
    }
    platform.storageWritable = input.below(4) != 0;

    auto app = std::make_unique<Orv>(platform);
    app->startup();
    for (int i = 0; i < kMaxActions && !input.atEnd(); ++i) {
        runAction(input, *app, platform);
    }
    // The compare view shows the entry on view, which nothing changes while the view covers the main screen.
    ORV_FUZZ_CHECK(
        !app->GroupCompare.visible ||
        (app->PB_TAB[0] && app->ImageCompare1.image == QStringLiteral("data/") + app->PB_TAB_BIG2[0]));
    ORV_FUZZ_CHECK(!orv::dumpModel(*app, platform.opened).isEmpty());
    return 0;
}
