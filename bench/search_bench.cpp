// The keyword search measured against peers in the same run.
//
// First Google Benchmark times search_main on the shipped record files and on a generated file of about
// 50 MB, with one, two and three terms. Then, on generated files of 5, 50 and 200 MB in both languages,
// every query is timed against
//   - a `grep -F` pipeline and an `rg -F` pipeline (ripgrep, when installed) that give the same hits: one
//     stage per term, the rarest first, and a last stage that drops the comment lines;
//   - `rg -F -c` of the rarest term alone;
//   - one memchr pass over the same bytes, the limit of any scan;
// and loading the 50 MB files is timed against reading their bytes into a buffer that is reused. Each ratio
// is peer time / own time (above 1: the search is faster), a median of several runs.
//
//   orv_bench [--benchmark_filter=...] [--sizes=5,50,200]    (build type Release for meaningful figures)

#include "app/orv.h"
#include "generated_records.h"
#include "platform/directory_platform.h"
#include "search/search_terms.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using orv::DirectoryPlatform;
using orv::Orv;

constexpr qint64 kMegabyte = 1'000'000;

struct Query {
    const char* label;
    const char16_t* ja;
    const char16_t* en;
};

// Terms that the shipped records and the test fixtures both hold.
constexpr Query kQueries[] = {
    {"1term", u"かゆい", u"itchy"},
    {"2terms", u"赤い 大人", u"red adult"},
    {"3terms", u"赤い 大人 顔", u"red adult face"},
};

using orv::bench::kRecordFiles;
const char* const kFixtureFiles[] = {"search_pm81.txt", "search_pm81e.txt"};
const char* const kLanguageNames[] = {"ja", "en"};

// One record file, loaded into an application's line list as start-up loads it.
struct Corpus {
    std::string name;
    int language = 0;
    QString path;  // the file on disk, for the peers
    qint64 bytes = 0;
    std::unique_ptr<DirectoryPlatform> platform;
    std::unique_ptr<Orv> app;
    std::string error;
};

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

double msSince(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void load(Corpus& corpus, const QString& installDir, int language)
{
    corpus.language = language;
    corpus.path = QDir(installDir).filePath(QString::fromLatin1(kRecordFiles[language]));
    const QFileInfo info(corpus.path);
    if (!info.isFile()) {
        corpus.error = "missing " + corpus.path.toStdString();
        return;
    }
    corpus.bytes = info.size();
    corpus.platform = std::make_unique<DirectoryPlatform>(installDir, scratch().filePath("storage"));
    corpus.app = std::make_unique<Orv>(*corpus.platform);
    (language == 0 ? corpus.app->PB_DATA : corpus.app->PB_DATA2) =
        corpus.app->fu_read_records(QString::fromLatin1(kRecordFiles[language]));
}

// Writes <dir>/data/<record file> of at least `bytes`: the ruler, then the records repeated.
QString generateInstall(int language, qint64 bytes)
{
    const QString dir =
        scratch().filePath(QStringLiteral("%1MB-%2").arg(bytes / kMegabyte).arg(kLanguageNames[language]));
    QDir().mkpath(dir + "/data");
    const QByteArrayList records = orv::bench::sourceRecords(
        QStringLiteral(ORV_SOURCE_CONTENT_DIR "/") + QString::fromLatin1(kRecordFiles[language]),
        QStringLiteral(ORV_TEST_FIXTURES "/") + QString::fromLatin1(kFixtureFiles[language]), language);
    if (!orv::bench::writeRecordFile(dir + "/" + QString::fromLatin1(kRecordFiles[language]), records,
                                     language, bytes)) {
        return QString();
    }
    return dir;
}

std::unique_ptr<Corpus> makeCorpus(const std::string& name, const QString& installDir, int language)
{
    auto corpus = std::make_unique<Corpus>();
    corpus->name = name;
    corpus->language = language;
    if (installDir.isEmpty()) {
        corpus->error = "could not generate the record file";
    } else {
        load(*corpus, installDir, language);
    }
    return corpus;
}

QString queryText(const Query& query, int language)
{
    return QString::fromUtf16(language == 0 ? query.ja : query.en);
}

void runSearch(Orv& app, const QString& query, int language)
{
    app.PB_SEARCH = query;
    app.search_main(language, 1);
}

void searchBenchmark(benchmark::State& state, Corpus* corpus, const Query* query)
{
    if (!corpus->error.empty()) {
        state.SkipWithError(corpus->error.c_str());
        return;
    }
    const QString text = queryText(*query, corpus->language);
    Orv& app = *corpus->app;
    for (auto _ : state) {
        runSearch(app, text, corpus->language);
        benchmark::DoNotOptimize(app.PB_RESULT);
    }
    // UTF-8 bytes of the record file, as the peers read it.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * corpus->bytes);
    const auto& lines = corpus->language == 0 ? app.PB_DATA : app.PB_DATA2;
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["hits"] = app.PB_RESULT;
}

// ---- Peers ------------------------------------------------------------------------------------------

struct PeerRun {
    bool ok = false;
    qint64 count = 0;
    double ms = 0;
};

// Runs a shell pipeline in the C locale (grep's fastest path); its output, one count, goes to a pipe.
PeerRun runPipeline(const QString& pipeline)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), pipeline});
    const bool finished = process.waitForFinished(300'000);
    const QByteArray out = process.readAllStandardOutput();
    PeerRun run;
    run.ms = msSince(timer);
    run.ok = finished && process.exitStatus() == QProcess::NormalExit;
    run.count = out.trimmed().toLongLong();
    return run;
}

QString shellQuoted(const QString& text)
{
    QString quoted = text;
    quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// One stage per term, the first reading the file; the last stage counts the lines that are not
// comments (the Japanese ruler is one), which is what the search counts as hits.
QString filterPipeline(const QString& tool, const QStringList& terms, const QString& file)
{
    QStringList stages;
    for (qsizetype i = 0; i < terms.size(); ++i) {
        QString stage = tool + QLatin1String(" -F -- ") + shellQuoted(terms[i]);
        if (i == 0) {
            stage += QLatin1Char(' ') + shellQuoted(file);
        }
        stages << stage;
    }
    stages << tool + QLatin1String(" -c -v '^[*]'");
    return stages.join(QLatin1String(" | "));
}

QString countPipeline(const QString& tool, const QString& term, const QString& file)
{
    return tool + QLatin1String(" -F -c -- ") + shellQuoted(term) + QLatin1Char(' ') + shellQuoted(file);
}

struct Peers {
    QString grep = QStandardPaths::findExecutable("grep");
    QString rg = QStandardPaths::findExecutable("rg");
};

// The terms of the query as the search uses them (after normalising and the synonyms), the rarest
// first by grep's count.
QStringList termsRarestFirst(Orv& app, const Peers& peers, const Corpus& corpus)
{
    QStringList terms = app.PB_SEARCH_DATA.mid(0, orv::searchTermCount(app.PB_SEARCH_DATA));
    std::vector<std::pair<qint64, QString>> counted;
    for (const QString& term : terms) {
        counted.emplace_back(runPipeline(countPipeline(peers.grep, term, corpus.path)).count, term);
    }
    std::stable_sort(counted.begin(), counted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    terms.clear();
    for (const auto& [count, term] : counted) {
        terms << term;
    }
    return terms;
}

// One memchr pass over the bytes, looking for a byte that a text file does not hold.
double memchrScanMs(const QByteArray& bytes)
{
    QElapsedTimer timer;
    timer.start();
    const void* found = std::memchr(bytes.constData(), 0, static_cast<std::size_t>(bytes.size()));
    benchmark::DoNotOptimize(found);
    return msSince(timer);
}

struct Timings {
    std::vector<double> search, grep, rg, rgRarest, memchrScan;
    PeerRun grepRun, rgRun;
};

void compareQuery(Corpus& corpus, const Query& query, const Peers& peers, int runs)
{
    Orv& app = *corpus.app;
    const QString text = queryText(query, corpus.language);
    runSearch(app, text, corpus.language);
    const int hits = app.PB_RESULT;
    const QStringList terms = termsRarestFirst(app, peers, corpus);
    QFile file(corpus.path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();

    Timings t;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        runSearch(app, text, corpus.language);
        t.search.push_back(msSince(timer));
        t.grepRun = runPipeline(filterPipeline(peers.grep, terms, corpus.path));
        t.grep.push_back(t.grepRun.ms);
        if (!peers.rg.isEmpty()) {
            t.rgRun = runPipeline(filterPipeline(peers.rg, terms, corpus.path));
            t.rg.push_back(t.rgRun.ms);
            t.rgRarest.push_back(runPipeline(countPipeline(peers.rg, terms.front(), corpus.path)).ms);
        }
        t.memchrScan.push_back(memchrScanMs(bytes));
    }
    const double search = median(t.search);
    const double mbPerS = static_cast<double>(corpus.bytes) / kMegabyte / (search / 1e3);
    std::printf("%-9s %-7s %7d hits  search %8.2f ms %6.0f MB/s | grep-F pipeline %5.2fx%s",
                corpus.name.c_str(), query.label, hits, search, mbPerS, median(t.grep) / search,
                t.grepRun.count == hits ? "" : " (other hits!)");
    if (!peers.rg.isEmpty()) {
        std::printf(" | rg-F pipeline %5.2fx%s | rg-F rarest %5.2fx", median(t.rg) / search,
                    t.rgRun.count == hits ? "" : " (other hits!)", median(t.rgRarest) / search);
    }
    std::printf(" | memchr %5.2fx\n", median(t.memchrScan) / search);
}

// Reads the whole file with plain read calls into a buffer that is already there, as `cat` reads into
// its one buffer: no allocation and no first-touch page faults in the time.
double readIntoBufferMs(const QString& path, std::vector<char>& buffer)
{
    QElapsedTimer timer;
    timer.start();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    std::size_t total = 0;
    if (fd >= 0) {
        ssize_t n = 0;
        while (total < buffer.size() && (n = ::read(fd, buffer.data() + total, buffer.size() - total)) > 0) {
            total += static_cast<std::size_t>(n);
        }
        ::close(fd);
    }
    benchmark::DoNotOptimize(total);
    return msSince(timer);
}

// Loading a record file as start-up does against reading its bytes into a reused buffer.
void compareLoading(Corpus& corpus, int runs)
{
    std::vector<double> loadMs;
    std::vector<double> readMs;
    const QString relative = QString::fromLatin1(kRecordFiles[corpus.language]);
    // Filled once, so that its pages are in place before the first read.
    std::vector<char> buffer(static_cast<std::size_t>(corpus.bytes) + 1, 1);
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        {
            auto lines = corpus.app->fu_read_records(relative);
            benchmark::DoNotOptimize(lines.size());
            loadMs.push_back(msSince(timer));
        }
        readMs.push_back(readIntoBufferMs(corpus.path, buffer));
    }
    std::printf("%-9s load %.1f ms, read into a reused buffer %.1f ms: load / read = %.2f (goal <= 1.5)\n",
                corpus.name.c_str(), median(loadMs), median(readMs), median(loadMs) / median(readMs));
}

// ---- The ranked search ------------------------------------------------------------------------------

// Queries the exact search does not answer, or descriptions the ranked search answers alone.
constexpr Query kRankedQueries[] = {
    {"folded", u"カユイ ブツブツ", u"ＩＴＣＨＹ"},
    {"fillers", u"足 が かゆい", u"the scaly patches of my elbows"},
    {"forms", u"かゆくて 赤くなった", u"itches and blisters"},
    {"spelling", u"乾鮮", u"psoriasys"},
    {"lay", u"赤ん坊 お尻", u"scratchy bum"},
    {"long", u"足が赤く腫れて熱い 痛い 熱がある", u"hot swollen calf red and painful with fever"},
};

// The median time of a search of the query, ranked where the query calls for it or exact alone.
double searchMs(Orv& app, const QString& query, int language, bool ranked, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        app.ser_assist = ranked;
        QElapsedTimer timer;
        timer.start();
        runSearch(app, query, language);
        times.push_back(msSince(timer));
    }
    app.ser_assist = true;
    return median(times);
}

// The ranked search against the exact search of the same text over the same lines; the index build,
// which runs off the interface thread, is timed apart.
void compareRanked(Corpus& corpus, int runs)
{
    if (!corpus.error.empty()) {
        std::printf("%-10s skipped (%s)\n", corpus.name.c_str(), corpus.error.c_str());
        return;
    }
    Orv& app = *corpus.app;
    app.PB_LANGUAGE = corpus.language;
    QElapsedTimer timer;
    timer.start();
    app.startSearchIndexes();
    app.waitForSearchIndexes();
    std::printf("%-10s indexes of both languages built (off the interface thread): %.1f ms\n",
                corpus.name.c_str(), msSince(timer));
    for (const Query& query : kRankedQueries) {
        const QString typed = queryText(query, corpus.language);
        const double ranked = searchMs(app, typed, corpus.language, true, runs);
        const int hits = app.PB_RESULT;
        const double exact = searchMs(app, typed, corpus.language, false, runs);
        std::printf(
            "%-10s %-8s %7d hits  ranked %8.3f ms | exact search of the same text %8.3f ms: ratio %6.2fx"
            " | %s (goal: a tap under 100 ms)\n",
            corpus.name.c_str(), query.label, hits, ranked, exact, ranked / exact,
            ranked < 100.0 ? "met" : "MISSED");
    }
}

std::vector<qint64> sizesFrom(int& argc, char** argv)
{
    std::vector<qint64> sizes{5, 50, 200};
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg.startsWith("--sizes=")) {
            sizes.clear();
            for (const QByteArray& size : arg.mid(8).split(',')) {
                sizes.push_back(size.toLongLong());
            }
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    }
    return sizes;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);  // for QProcess
    const std::vector<qint64> sizes = sizesFrom(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (!scratch().isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }

    std::vector<std::unique_ptr<Corpus>> micro;
    micro.push_back(makeCorpus("shipped-ja", QStringLiteral(ORV_SOURCE_CONTENT_DIR), 0));
    micro.push_back(makeCorpus("shipped-en", QStringLiteral(ORV_SOURCE_CONTENT_DIR), 1));
    micro.push_back(makeCorpus("50MB-ja", generateInstall(0, 50 * kMegabyte), 0));
    micro.push_back(makeCorpus("50MB-en", generateInstall(1, 50 * kMegabyte), 1));
    for (const auto& corpus : micro) {
        for (const Query& query : kQueries) {
            benchmark::RegisterBenchmark(("search_main/" + corpus->name + "/" + query.label).c_str(),
                                         searchBenchmark, corpus.get(), &query)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\nRanked search against the exact search, same lines, medians:\n");
    for (const auto& corpus : micro) {
        compareRanked(*corpus, 9);
    }

    const Peers peers;
    if (peers.grep.isEmpty()) {
        std::printf("no grep: the comparisons are skipped\n");
        return 0;
    }
    std::printf("\nPeer time / search time, same file, UTF-8, medians (above 1: the search is faster)%s:\n",
                peers.rg.isEmpty() ? "; rg not installed (Debian package ripgrep)" : "");
    for (const qint64 size : sizes) {
        for (int language = 0; language < 2; ++language) {
            const std::string name = std::to_string(size) + "MB-" + kLanguageNames[language];
            std::unique_ptr<Corpus> corpus =
                makeCorpus(name, generateInstall(language, size * kMegabyte), language);
            if (!corpus->error.empty()) {
                std::printf("%s: skipped (%s)\n", name.c_str(), corpus->error.c_str());
                continue;
            }
            const int runs = size >= 200 ? 5 : 9;
            for (const Query& query : kQueries) {
                compareQuery(*corpus, query, peers, runs);
            }
            if (size == 50) {
                compareLoading(*corpus, runs);
            }
        }
    }
    benchmark::Shutdown();
    return 0;
}
