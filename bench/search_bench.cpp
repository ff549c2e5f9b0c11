// The keyword search over the shipped record files and over a generated record file of about 50 MB,
// with one, two and three terms. Afterwards the three-term search on the large files is timed against
// `grep -F -c` of its rarest term on the same file, and the ratio printed.
//
//   orv_bench [--benchmark_filter=...]      (build type Release for meaningful figures)

#include "app/orv.h"
#include "platform/directory_platform.h"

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
#include <memory>
#include <vector>

namespace {

using orv::DirectoryPlatform;
using orv::Orv;

constexpr qint64 kLargeFileBytes = 50'000'000;
constexpr int kComparisonRuns = 11;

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

const char* const kRecordFiles[] = {"data/pm81.txt", "data/pm81e.txt"};
const char* const kFixtureFiles[] = {"search_pm81.txt", "search_pm81e.txt"};

// One record file, loaded into an application's line list as start-up loads it.
struct Corpus {
    std::string name;
    int language = 0;
    QString path;  // the file on disk, for grep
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

// The record lines of the shipped file, or of the test fixture when the shipped one is absent; the
// Japanese column ruler and the element after the last line feed left out.
QByteArrayList sourceRecords(int language)
{
    QFile shipped(QStringLiteral(ORV_SOURCE_CONTENT_DIR "/") + QString::fromLatin1(kRecordFiles[language]));
    QFile fixture(QStringLiteral(ORV_TEST_FIXTURES "/") + QString::fromLatin1(kFixtureFiles[language]));
    QFile& source = shipped.exists() ? shipped : fixture;
    if (!source.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArrayList lines = source.readAll().replace("\r", "").split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    if (language == 0 && !lines.isEmpty()) {
        lines.removeFirst();
    }
    return lines;
}

// Writes <dir>/data/<record file> of at least kLargeFileBytes: the ruler, then the records repeated.
QString generateLargeInstall(int language)
{
    const QString dir = scratch().filePath(language == 0 ? "large-ja" : "large-en");
    QDir().mkpath(dir + "/data");
    const QByteArrayList records = sourceRecords(language);
    if (records.isEmpty()) {
        return QString();
    }
    QByteArray text;
    text.reserve(kLargeFileBytes + 64 * 1024);
    if (language == 0) {
        text += "**    7         17                          45\n";
    }
    while (text.size() < kLargeFileBytes) {
        for (const QByteArray& line : records) {
            text += line;
            text += '\n';
        }
    }
    QFile out(dir + "/" + QString::fromLatin1(kRecordFiles[language]));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) {
        return QString();
    }
    return dir;
}

std::vector<std::unique_ptr<Corpus>>& corpora()
{
    static std::vector<std::unique_ptr<Corpus>> all;
    return all;
}

void addCorpus(const std::string& name, const QString& installDir, int language)
{
    auto corpus = std::make_unique<Corpus>();
    corpus->name = name;
    if (installDir.isEmpty()) {
        corpus->language = language;
        corpus->error = "could not generate the record file";
    } else {
        load(*corpus, installDir, language);
    }
    corpora().push_back(std::move(corpus));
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
    // UTF-8 bytes of the record file, as grep reads it.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * corpus->bytes);
    const orv::RecordLines& lines = corpus->language == 0 ? app.PB_DATA : app.PB_DATA2;
    state.counters["lines"] = static_cast<double>(lines.size());
    state.counters["hits"] = app.PB_RESULT;
}

// ---- Comparison with grep ---------------------------------------------------------------------------

struct GrepRun {
    bool ok = false;
    int count = 0;
    double ms = 0;
};

GrepRun grepCount(const QString& grep, const QString& term, const QString& file)
{
    QProcess process;
    // The C locale is grep's fastest path; output goes to a pipe, since grep stops early when it
    // writes to /dev/null.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C");
    process.setProcessEnvironment(env);
    QElapsedTimer timer;
    timer.start();
    process.start(grep, {"-F", "-c", "--", term, file});
    const bool finished = process.waitForFinished(60'000);
    const QByteArray out = process.readAllStandardOutput();
    GrepRun run;
    run.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    run.ok = finished && process.exitStatus() == QProcess::NormalExit;
    run.count = out.trimmed().toInt();
    return run;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void compareWithGrep(Corpus& corpus, const Query& query)
{
    const QString grep = QStandardPaths::findExecutable("grep");
    if (!corpus.error.empty() || grep.isEmpty()) {
        std::printf("%s: comparison skipped (%s)\n", corpus.name.c_str(),
                    grep.isEmpty() ? "no grep" : corpus.error.c_str());
        return;
    }
    Orv& app = *corpus.app;
    const QString text = queryText(query, corpus.language);
    runSearch(app, text, corpus.language);
    const int hits = app.PB_RESULT;
    const QStringList terms = app.PB_SEARCH_DATA.mid(0, orv::searchTermCount(app.PB_SEARCH_DATA));

    QString rarest;
    int rarestCount = -1;
    for (const QString& term : terms) {
        const GrepRun run = grepCount(grep, term, corpus.path);
        if (run.ok && (rarestCount < 0 || run.count < rarestCount)) {
            rarest = term;
            rarestCount = run.count;
        }
    }
    if (rarestCount < 0) {
        std::printf("%s: comparison skipped (grep failed)\n", corpus.name.c_str());
        return;
    }

    std::vector<double> searchMs;
    std::vector<double> grepMs;
    for (int i = 0; i < kComparisonRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        runSearch(app, text, corpus.language);
        searchMs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        grepMs.push_back(grepCount(grep, rarest, corpus.path).ms);
    }
    const double search = median(searchMs);
    const double grepTime = median(grepMs);
    const double mb = static_cast<double>(corpus.bytes) / 1e6;
    std::printf(
        "%s, query \"%s\" (%d hits): search_main %.2f ms (%.0f MB/s); grep -F -c \"%s\" (%d lines) "
        "%.2f ms (%.0f MB/s); grep time / search time = %.2f (medians of %d runs)\n",
        corpus.name.c_str(), text.toUtf8().constData(), hits, search, mb / (search / 1e3),
        rarest.toUtf8().constData(), rarestCount, grepTime, mb / (grepTime / 1e3), grepTime / search,
        kComparisonRuns);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);  // for QProcess
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (!scratch().isValid()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }

    addCorpus("shipped-ja", QStringLiteral(ORV_SOURCE_CONTENT_DIR), 0);
    addCorpus("shipped-en", QStringLiteral(ORV_SOURCE_CONTENT_DIR), 1);
    addCorpus("50MB-ja", generateLargeInstall(0), 0);
    addCorpus("50MB-en", generateLargeInstall(1), 1);

    for (const auto& corpus : corpora()) {
        for (const Query& query : kQueries) {
            benchmark::RegisterBenchmark(("search_main/" + corpus->name + "/" + query.label).c_str(),
                                         searchBenchmark, corpus.get(), &query)
                ->Unit(benchmark::kMicrosecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();

    std::printf("\nThree-term search against grep of its rarest term, same file, UTF-8:\n");
    for (const auto& corpus : corpora()) {
        if (corpus->name.rfind("50MB", 0) == 0) {
            compareWithGrep(*corpus, kQueries[2]);
        }
    }
    benchmark::Shutdown();
    return 0;
}
