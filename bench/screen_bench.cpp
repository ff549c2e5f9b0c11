// Start-up, memory and pictures of the program measured against peers in the same run.
//
//   - Start-up to the first frame of the consent screen: the program with the script `clock` (run once
//     the first frame is drawn, it prints the monotonic clock) against orv_bare_window, a bare Qt Widgets
//     window of the same size built in the same tree, which prints the same clock after its first frame.
//     Both are started as processes, one after the other, many times; medians.
//   - Peak RSS (the kernel's high-water mark of each process) of both at start, and of the program after
//     20 and after 60 photos shown: each photo is a search page's thumbnail opened in the detail view and
//     enlarged in both stages, then cleared.
//   - A page of five new thumbnails against the same page again, cached, in this process: each page turn
//     with its mirror and a full repaint of the window.
//
//   orv_screen_bench [--program PATH] [--bare PATH] [--runs N]
//
// Run it with QT_QPA_PLATFORM=offscreen where there is no display; both processes get the same platform.

#include "app/orv.h"
#include "platform/qt_platform.h"
#include "ui/front_end.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kDeviceWidth = 1280;
constexpr int kDeviceHeight = 800;
constexpr int kPagesTurned = 8;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct ProcessRun {
    bool ok = false;
    double ms = 0;      // from start to exit
    double peakKb = 0;  // the kernel's high-water mark of its resident set
};

// The clock printed by a line "clock MS" of the output, or -1.
double printedClock(int fd)
{
    std::string out;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t at = out.rfind("clock ");
    return at == std::string::npos ? -1 : std::atof(out.c_str() + at + 6);
}

// Starts the program, waits for it, and takes its time and its peak RSS from wait4.
ProcessRun runProcess(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& arg : command) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ProcessRun run;
    int out[2];
    if (pipe(out) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const double start = nowMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    const double clock = printedClock(out[0]);
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    run.ms = (clock > 0 ? clock : nowMs()) - start;
    run.peakKb = static_cast<double>(usage.ru_maxrss);
    // Exit code 1 only says that an action was refused; a crash is a failure.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
    return run;
}

struct Options {
    std::string program = ORV_PROGRAM;
    std::string bare = ORV_BARE_WINDOW;
    int runs = 15;
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--program") {
            options.program = argv[i + 1];
        } else if (flag == "--bare") {
            options.bare = argv[i + 1];
        } else if (flag == "--runs") {
            options.runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return options;
}

// A script that shows `photos` photos, each from the thumbnails of a page of every record (the query of
// one space; every five photos the next page, which is a search of its own), in the detail view, the
// large view and the full-screen view (with its high-resolution variant where there is one), then clears
// the view. An explanation record opens no view; the pinches that then find no view are refused, and
// the script goes on.
QByteArray photoScript(int photos)
{
    QByteArray script = "tap ButtonWarningAgree\ntap ButtonDesign1\ntype TextInputMain  \ntap ButtonSearch\n";
    for (int i = 0; i < photos; ++i) {
        if (i > 0 && i % 5 == 0) {
            script += "tap ButtonRight\n";
        }
        script += "tap ImageS" + QByteArray::number(i % 5 + 1) + "\n";
        script += "pinch ImageMain update 2 2\npinch ImageBig update 2 2\nwait 20\n";
        script += "pinch ImageExBig update 0.5 0.5\npinch ImageBig update 0.5 0.5\ntap ButtonClear\n";
    }
    return script;
}

QString writeScript(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        return QString();
    }
    return file.fileName();
}

std::vector<std::string> programCommand(const Options& options, const QTemporaryDir& dir,
                                        const QString& script)
{
    return {options.program,
            "--device",
            std::to_string(kDeviceWidth) + "x" + std::to_string(kDeviceHeight) + "@160",
            "--lang",
            "en",
            "--storage",
            dir.filePath("storage").toStdString(),
            "--script",
            script.toStdString()};
}

struct Series {
    std::vector<double> ms, peakKb;
    bool ok = true;
    void add(const ProcessRun& run)
    {
        ok = ok && run.ok;
        ms.push_back(run.ms);
        peakKb.push_back(run.peakKb);
    }
};

qint64 recordFileBytes()
{
    const QDir content(QStringLiteral(ORV_SOURCE_CONTENT_DIR));
    return QFileInfo(content.filePath("data/pm81.txt")).size() +
           QFileInfo(content.filePath("data/pm81e.txt")).size();
}

int measureProcesses(const Options& options)
{
    QTemporaryDir dir;
    const QString empty = writeScript(dir, "clock.txt", "clock\n");
    const QString photos20 = writeScript(dir, "photos20.txt", photoScript(20));
    const QString photos60 = writeScript(dir, "photos60.txt", photoScript(60));
    if (!dir.isValid() || empty.isEmpty() || photos20.isEmpty() || photos60.isEmpty()) {
        std::fprintf(stderr, "no temporary directory\n");
        return 1;
    }
    const std::vector<std::string> bare{options.bare, std::to_string(kDeviceWidth),
                                        std::to_string(kDeviceHeight)};
    // One run of each first, so that both start from a warm file cache.
    runProcess(bare);
    runProcess(programCommand(options, dir, empty));

    Series bareRuns, startRuns, after20, after60;
    for (int i = 0; i < options.runs; ++i) {
        bareRuns.add(runProcess(bare));
        startRuns.add(runProcess(programCommand(options, dir, empty)));
    }
    const int memoryRuns = std::max(1, options.runs / 5);
    for (int i = 0; i < memoryRuns; ++i) {
        after20.add(runProcess(programCommand(options, dir, photos20)));
        after60.add(runProcess(programCommand(options, dir, photos60)));
    }
    if (!(bareRuns.ok && startRuns.ok && after20.ok && after60.ok)) {
        std::printf("a run failed: bare %d, start %d, 20 photos %d, 60 photos %d\n", bareRuns.ok,
                    startRuns.ok, after20.ok, after60.ok);
    }
    const double bareMs = median(bareRuns.ms);
    const double startMs = median(startRuns.ms);
    const double bareKb = median(bareRuns.peakKb);
    const double startKb = median(startRuns.peakKb);
    const double kb20 = median(after20.peakKb);
    const double kb60 = median(after60.peakKb);
    const double recordsKb = static_cast<double>(recordFileBytes()) / 1024;
    std::printf("program: %s\n", options.program.c_str());
    std::printf(
        "first frame: program %.1f ms, bare window %.1f ms: program / bare = %.2f (goal <= 1.5; %d runs)\n",
        startMs, bareMs, startMs / bareMs, options.runs);
    std::printf(
        "peak RSS at start: program %.0f KB, bare window %.0f KB (+ record files %.0f KB): "
        "program / (bare + records) = %.2f (goal <= 1.5)\n",
        startKb, bareKb, recordsKb, startKb / (bareKb + recordsKb));
    std::printf(
        "peak RSS after 20 photos: %.0f KB: / (bare + records) = %.2f; after 60 photos %.0f KB: "
        "60 / 20 = %.2f (goal: flat, 1.0; %.0f KB per photo after the 20th)\n",
        kb20, kb20 / (bareKb + recordsKb), kb60, kb60 / kb20, (kb60 - kb20) / 40);
    return 0;
}

// ---- Thumbnails, in this process --------------------------------------------------------------------

double turnPage(orv::ui::FrontEnd& frontEnd, orv::ControlId button)
{
    QElapsedTimer timer;
    timer.start();
    frontEnd.tap(button);
    frontEnd.window()->repaint();
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void measureThumbnails()
{
    QTemporaryDir storage;
    const QString content = QStringLiteral(ORV_SOURCE_CONTENT_DIR);
    orv::QtPlatform platform(content, storage.path());
    platform.overrideScreen({kDeviceWidth, kDeviceHeight, 160});
    platform.overrideLanguage(QStringLiteral("en"));
    platform.setRecordOnly(true);
    orv::Orv app(platform);
    orv::ui::FrontEnd frontEnd(app, content);
    app.startup();
    frontEnd.mirror();
    frontEnd.window()->show();
    QCoreApplication::processEvents();
    frontEnd.tap(orv::ControlId::ButtonWarningAgree);
    frontEnd.tap(orv::ControlId::ButtonDesign1);
    app.typeText(QStringLiteral("TextInputMain"), QStringLiteral(" "));
    frontEnd.mirror();
    frontEnd.tap(orv::ControlId::ButtonSearch);
    frontEnd.window()->repaint();

    std::vector<double> fresh;
    std::vector<double> cached;
    for (int i = 0; i < kPagesTurned; ++i) {
        fresh.push_back(turnPage(frontEnd, orv::ControlId::ButtonRight));
    }
    for (int i = 0; i < kPagesTurned; ++i) {
        cached.push_back(turnPage(frontEnd, orv::ControlId::ButtonLeft));
    }
    const double freshMs = median(fresh);
    const double cachedMs = median(cached);
    std::printf(
        "page of five thumbnails: new %.2f ms, cached %.2f ms: new / cached = %.2f (goal <= 2; %d pages, "
        "%d hits)\n",
        freshMs, cachedMs, freshMs / cachedMs, kPagesTurned, app.PB_RESULT);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    const Options options = parse(argc, argv);
    const int code = measureProcesses(options);
    QApplication application(argc, argv);
    measureThumbnails();
    return code;
}
