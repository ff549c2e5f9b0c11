// Start-up, memory, photos and thumbnails of the program measured against peers in the same run. Every
// figure is taken from processes started one after the other, interleaved, many times; medians.
//
//   - First frame of the consent screen (English and Japanese): the program with the script `clock`
//     (run once the first frame is drawn, it prints the monotonic clock) against orv_bare_window, a bare
//     Qt Widgets window of the same size. Both peers print the same clock.
//   - The frame with the final pictures (the script `pictures` then `clock`: every shown picture drawn
//     from its final decode) against orv_plain_consent, the same consent screen (its two pictures and
//     texts) drawn by a plain Qt Widgets program, whose first frame is complete.
//   - The whole process, from its start to its exit after the first screen, against the bare window's.
//   - Start-up with two record files of 50 MB instead of the bundled ones: the extra time of the whole
//     process (the start-up difference) against the least any program spends on those bytes: read()
//     calls into a buffer already there, and a mapping of the files filled at once (MAP_POPULATE), timed
//     in a child of the benchmark, with the files in the page cache as they are for the program.
//   - Peak RSS (the kernel's high-water mark) at start, the program kept alive until its pictures are
//     decoded, against the bare window's kept alive as long.
//   - 100 photos, each a search page's thumbnail opened in the detail view and enlarged in both stages:
//     CPU time and peak RSS, against the bare window's RSS and against 20 photos (flat). The CPU per
//     photo (that of the run less that of the same run showing no photo, over 100) is set against the
//     decode-once floor: this process decoding each shipped photo once at its own size.
//   - A page of five new thumbnails against a page shown before (cached): page turns timed by the
//     program's clock from the tap until the page's pictures are drawn, a median of several runs.
//
// Each ratio is printed with its goal, met or missed.
//
// With --base PATH the program of an earlier commit is measured the same way in the same run ("before"),
// and the CPU time of the photos is compared. A program from before the driver's `pictures` action
// refuses it and goes on: its frame with the final pictures is then timed as its first frame, and its
// page turns until the turn's own frame.
//
//   orv_screen_bench [--program PATH] [--base PATH] [--bare PATH] [--plain PATH] [--runs N]
//
// Every ratio is printed with its goal, met or missed.
//
// Run it with QT_QPA_PLATFORM=offscreen where there is no display; every process gets the same platform.

#include "generated_records.h"
#include "goals.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImageReader>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kDeviceWidth = 1280;
constexpr int kDeviceHeight = 800;
constexpr qint64 kLargeRecordBytes = 50'000'000;
constexpr int kPhotos = 100;
constexpr int kFewPhotos = 20;
constexpr int kPagesTurned = 8;
constexpr int kThumbnailRuns = 9;
constexpr int kPageReadMs = 200;
// Long enough for every picture of the consent screen to be decoded.
constexpr int kKeptAliveMs = 1500;

// The goals, as ratios where lower is better.
constexpr double kFrameGoal = 1.6;         // first frame / bare window
constexpr double kPlainFrameGoal = 0.8;    // frame with the final pictures / plain-Qt same screen
constexpr double kWholeProcessGoal = 1.5;  // start, first frame, quit / bare window
constexpr double kStartRssGoal = 1.5;      // peak RSS at start / bare window, both kept alive
constexpr double kPhotosRssGoal = 1.8;     // peak RSS after the photos / bare window
constexpr double kThumbnailGoal = 1.2;     // new / cached page of thumbnails
// Loading has no goal of its own this round; the earlier one, against read() into a reused buffer.
constexpr double kLoadGoal = 1.5;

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

double msOf(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

struct ProcessRun {
    bool ok = false;
    double startMs = 0;
    double firstClockMs = 0;  // from start to the first "clock" line, or to the exit
    double exitMs = 0;        // from start to exit
    double cpuMs = 0;         // user and system time
    double peakKb = 0;        // the kernel's high-water mark of its resident set
    std::vector<double> clocks;
};

std::vector<double> printedClocks(int fd)
{
    std::string out;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        out.append(buffer, static_cast<std::size_t>(n));
    }
    std::vector<double> clocks;
    for (std::size_t at = out.find("clock "); at != std::string::npos; at = out.find("clock ", at + 6)) {
        clocks.push_back(std::atof(out.c_str() + at + 6));
    }
    return clocks;
}

// Starts the command with its output to a pipe (or to /dev/null), waits for it, and takes its times and
// its peak RSS from wait4.
ProcessRun runProcess(const std::vector<std::string>& command, bool discardOutput = false)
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
    if (discardOutput) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    }
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    run.startMs = nowMs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return run;
    }
    run.clocks = printedClocks(out[0]);
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        return run;
    }
    const double exited = nowMs();
    run.exitMs = exited - run.startMs;
    run.firstClockMs = (run.clocks.empty() ? exited : run.clocks.front()) - run.startMs;
    run.cpuMs = msOf(usage.ru_utime) + msOf(usage.ru_stime);
    run.peakKb = static_cast<double>(usage.ru_maxrss);
    // Exit code 1 only says that an action was refused; a crash is a failure.
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) <= 1;
    return run;
}

struct Options {
    std::string program = ORV_PROGRAM;
    std::string base;
    std::string bare = ORV_BARE_WINDOW;
    std::string plain = ORV_PLAIN_CONSENT;
    int runs = 15;
};

Options parse(int argc, char** argv)
{
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--program") {
            options.program = argv[i + 1];
        } else if (flag == "--base") {
            options.base = argv[i + 1];
        } else if (flag == "--bare") {
            options.bare = argv[i + 1];
        } else if (flag == "--plain") {
            options.plain = argv[i + 1];
        } else if (flag == "--runs") {
            options.runs = std::max(1, std::atoi(argv[i + 1]));
        }
    }
    return options;
}

// Shows `photos` photos, each from the thumbnails of a page of every record (the query of one space;
// every five photos the next page, which is a search of its own), in the detail view, the large view and
// the full-screen view (with its high-resolution variant where there is one), then clears the view. An
// explanation record opens no view; the pinches that then find no view are refused, and the script goes
// on.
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

// Turns kPagesTurned pages forward (each new), then as many back (each shown before), each turn between
// two clock readings, the second once the page's pictures are drawn from their final decodes; each page
// is read a moment before the next turn.
QByteArray thumbnailScript()
{
    QByteArray script =
        "tap ButtonWarningAgree\ntap ButtonDesign1\ntype TextInputMain  \ntap ButtonSearch\nwait 300\n";
    for (const char* button : {"ButtonRight", "ButtonLeft"}) {
        for (int i = 0; i < kPagesTurned; ++i) {
            script += QByteArray("clock\ntap ") + button + "\npictures\nclock\nwait " +
                      QByteArray::number(kPageReadMs) + "\n";
        }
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

// An installation directory like the shipped one with record files of 50 MB: every other file a hard
// link (or a copy): the atlas shows no picture that is a symbolic link out of its installation.
QString largeInstallation(const QTemporaryDir& dir)
{
    const QDir shipped(QStringLiteral(ORV_SOURCE_CONTENT_DIR));
    const QString root = dir.filePath("large");
    if (!QDir().mkpath(root + "/data")) {
        return QString();
    }
    for (const QString& sub : {QString(), QStringLiteral("data")}) {
        const QDir from(shipped.filePath(sub));
        for (const QFileInfo& entry : from.entryInfoList(QDir::Files | QDir::NoDotAndDotDot)) {
            const QString name = sub.isEmpty() ? entry.fileName() : sub + "/" + entry.fileName();
            const QString to = root + "/" + name;
            if (name != QLatin1String(orv::bench::kRecordFiles[0]) &&
                name != QLatin1String(orv::bench::kRecordFiles[1]) &&
                ::link(QFile::encodeName(entry.absoluteFilePath()).constData(),
                       QFile::encodeName(to).constData()) != 0 &&
                !QFile::copy(entry.absoluteFilePath(), to)) {
                return QString();
            }
        }
    }
    const char* const fixtures[] = {"search_pm81.txt", "search_pm81e.txt"};
    for (int language = 0; language < 2; ++language) {
        const QString file = QString::fromLatin1(orv::bench::kRecordFiles[language]);
        const QByteArrayList records = orv::bench::sourceRecords(
            shipped.filePath(file), QStringLiteral(ORV_TEST_FIXTURES "/") + fixtures[language], language);
        if (!orv::bench::writeRecordFile(root + "/" + file, records, language, kLargeRecordBytes)) {
            return QString();
        }
    }
    return root;
}

struct Scripts {
    QString clock, finalFrame, alive, photos, noPhotos, fewPhotos, thumbnails;
};

// Every program shows the same installation (this tree's content unless another is given), whichever
// commit it was built from.
std::vector<std::string> programCommand(const std::string& program, const QTemporaryDir& dir,
                                        const QString& script, const char* language = "en",
                                        const QString& content = QStringLiteral(ORV_SOURCE_CONTENT_DIR))
{
    std::vector<std::string> command{
        program,
        "--content",
        content.toStdString(),
        "--device",
        std::to_string(kDeviceWidth) + "x" + std::to_string(kDeviceHeight) + "@160",
        "--lang",
        language,
        "--storage",
        dir.filePath("storage").toStdString(),
        "--script",
        script.toStdString()};
    return command;
}

struct Series {
    std::vector<ProcessRun> runs;
    bool ok = true;
    void add(const ProcessRun& run)
    {
        ok = ok && run.ok;
        runs.push_back(run);
    }
    template <typename Field>
    [[nodiscard]] double median(Field field) const
    {
        std::vector<double> values;
        for (const ProcessRun& run : runs) {
            values.push_back(run.*field);
        }
        return ::median(values);
    }
};

// What the peers give, measured once for all programs.
struct PeerFigures {
    double bareFrameMs = 0;
    double bareExitMs = 0;
    double bareKb = 0;  // the bare window kept alive as long as the program
    double plainFrameMs[2] = {0, 0};
    double readMs = 0;  // read() of the large record files into a buffer already there
    double mmapMs = 0;  // the same files mapped and filled at once (MAP_POPULATE), then unmapped
};

// One program's figures.
struct ProgramFigures {
    double frameMs[2] = {0, 0};
    double finalFrameMs[2] = {0, 0};
    double noPhotosCpuMs = 0;
    double exitMs = 0;
    double largeExitMs = 0;
    double aliveKb = 0;
    double photosCpuMs = 0;
    double photosKb = 0;
    double fewPhotosKb = 0;
    double thumbnailRatio = 0;
    double newPageMs = 0;
    double cachedPageMs = 0;
    bool ok = true;
};

const char* const kLanguages[] = {"en", "ja"};

struct PeerCommands {
    std::vector<std::string> bare, bareAlive, plain[2];
};

PeerCommands peerCommands(const Options& options)
{
    PeerCommands c;
    c.bare = {options.bare, std::to_string(kDeviceWidth), std::to_string(kDeviceHeight)};
    c.bareAlive = c.bare;
    c.bareAlive.push_back(std::to_string(kKeptAliveMs));
    for (int l = 0; l < 2; ++l) {
        c.plain[l] = {options.plain, ORV_SOURCE_CONTENT_DIR, kLanguages[l]};
    }
    return c;
}

std::vector<std::string> largeRecordFiles(const QString& largeContent)
{
    std::vector<std::string> files;
    for (const char* file : orv::bench::kRecordFiles) {
        files.push_back(QDir(largeContent).filePath(QString::fromLatin1(file)).toStdString());
    }
    return files;
}

// Reads each file whole with read() calls into a buffer that is already there, as large as the largest
// file and touched before: no allocation and no first-touch page faults in the time.
double readIntoBufferMs(const std::vector<std::string>& files, std::vector<char>& buffer)
{
    const double start = nowMs();
    for (const std::string& file : files) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return -1;
        }
        std::size_t total = 0;
        ssize_t n = 0;
        while (total < buffer.size() && (n = read(fd, buffer.data() + total, buffer.size() - total)) > 0) {
            total += static_cast<std::size_t>(n);
        }
        close(fd);
    }
    return nowMs() - start;
}

std::size_t largestFileBytes(const std::vector<std::string>& files)
{
    std::size_t largest = 0;
    for (const std::string& file : files) {
        struct stat info {};
        if (::stat(file.c_str(), &info) == 0) {
            largest = std::max(largest, static_cast<std::size_t>(info.st_size));
        }
    }
    return largest;
}

// Maps each file with its pages filled at once, then takes the mappings down.
double mapPopulatedMs(const std::vector<std::string>& files)
{
    const double start = nowMs();
    for (const std::string& file : files) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat info {};
        if (fd < 0 || fstat(fd, &info) != 0) {
            return -1;
        }
        const auto size = static_cast<std::size_t>(info.st_size);
        void* mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        close(fd);
        if (mapped == MAP_FAILED) {
            return -1;
        }
        munmap(mapped, size);
    }
    return nowMs() - start;
}

struct LoadPeerRun {
    double readMs = -1;
    double mmapMs = -1;
};

// Both ways of taking in the files, timed in a child process: the benchmark's own resident set stays
// small, and the processes it starts later inherit its high-water mark.
LoadPeerRun timeLoadPeers(const std::vector<std::string>& files)
{
    LoadPeerRun run;
    int out[2];
    if (pipe(out) != 0) {
        return run;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        std::vector<char> buffer(largestFileBytes(files) + 1, 1);
        const LoadPeerRun child{readIntoBufferMs(files, buffer), mapPopulatedMs(files)};
        const bool written = write(out[1], &child, sizeof child) == static_cast<ssize_t>(sizeof child);
        _exit(written ? 0 : 1);
    }
    close(out[1]);
    if (pid > 0 && read(out[0], &run, sizeof run) != static_cast<ssize_t>(sizeof run)) {
        run = LoadPeerRun{};
    }
    close(out[0]);
    if (pid > 0) {
        waitpid(pid, nullptr, 0);
    }
    return run;
}

// The starts of a program: the first frame in both languages, and with the large record files.
struct StartSeries {
    Series frame[2], finalFrame[2], large;
};

void runStarts(StartSeries& series, const std::string& program, const QTemporaryDir& dir,
               const Scripts& scripts, const QString& largeContent)
{
    for (int l = 0; l < 2; ++l) {
        series.frame[l].add(runProcess(programCommand(program, dir, scripts.clock, kLanguages[l])));
        series.finalFrame[l].add(runProcess(programCommand(program, dir, scripts.finalFrame, kLanguages[l])));
    }
    series.large.add(runProcess(programCommand(program, dir, scripts.clock, "en", largeContent)));
}

// Every start of the peers and of the programs, interleaved, so that all meet the same load of the
// machine; one round first for a warm file cache.
PeerFigures measureStarts(const Options& options, const std::vector<std::string>& programs,
                          std::vector<StartSeries>& starts, const QTemporaryDir& dir, const Scripts& scripts,
                          const QString& largeContent)
{
    const PeerCommands commands = peerCommands(options);
    const std::vector<std::string> largeFiles = largeRecordFiles(largeContent);
    Series bare, bareAlive, plain[2];
    std::vector<double> readMs, mmapMs;
    bool loadPeersOk = true;
    StartSeries warm;
    runProcess(commands.bare);
    for (const std::string& program : programs) {
        runStarts(warm, program, dir, scripts, largeContent);
    }
    starts.resize(programs.size());
    for (int i = 0; i < options.runs; ++i) {
        bare.add(runProcess(commands.bare));
        for (int l = 0; l < 2; ++l) {
            plain[l].add(runProcess(commands.plain[l]));
        }
        const LoadPeerRun load = timeLoadPeers(largeFiles);
        loadPeersOk = loadPeersOk && load.readMs >= 0 && load.mmapMs >= 0;
        readMs.push_back(load.readMs);
        mmapMs.push_back(load.mmapMs);
        for (std::size_t p = 0; p < programs.size(); ++p) {
            runStarts(starts[p], programs[p], dir, scripts, largeContent);
        }
    }
    // As many as the program's runs kept alive.
    for (int i = 0; i < std::max(1, options.runs / 5); ++i) {
        bareAlive.add(runProcess(commands.bareAlive));
    }
    if (!(bare.ok && bareAlive.ok && plain[0].ok && plain[1].ok && loadPeersOk)) {
        std::printf("a peer's run failed: bare %d, kept alive %d, plain %d %d, read and mmap %d\n", bare.ok,
                    bareAlive.ok, plain[0].ok, plain[1].ok, loadPeersOk);
    }
    PeerFigures peers;
    peers.bareFrameMs = bare.median(&ProcessRun::firstClockMs);
    peers.bareExitMs = bare.median(&ProcessRun::exitMs);
    peers.bareKb = bareAlive.median(&ProcessRun::peakKb);
    for (int l = 0; l < 2; ++l) {
        peers.plainFrameMs[l] = plain[l].median(&ProcessRun::firstClockMs);
    }
    peers.readMs = median(readMs);
    peers.mmapMs = median(mmapMs);
    return peers;
}

// The new and the cached page turns of one run: medians of the clock differences.
std::optional<std::pair<double, double>> pageTurns(const ProcessRun& run)
{
    if (run.clocks.size() != 4 * kPagesTurned) {
        return std::nullopt;
    }
    std::vector<double> fresh, cached;
    for (int i = 0; i < 2 * kPagesTurned; ++i) {
        const double ms = run.clocks[2 * i + 1] - run.clocks[2 * i];
        (i < kPagesTurned ? fresh : cached).push_back(ms);
    }
    return std::pair{median(fresh), median(cached)};
}

// Memory, photos and thumbnails of one program, after its starts.
ProgramFigures measureProgram(const std::string& program, const StartSeries& starts, const QTemporaryDir& dir,
                              const Scripts& scripts, int runs)
{
    ProgramFigures figures;
    Series alive, photos, noPhotos, fewPhotos;
    const int memoryRuns = std::max(1, runs / 5);
    for (int i = 0; i < memoryRuns; ++i) {
        alive.add(runProcess(programCommand(program, dir, scripts.alive)));
        photos.add(runProcess(programCommand(program, dir, scripts.photos)));
        noPhotos.add(runProcess(programCommand(program, dir, scripts.noPhotos)));
        fewPhotos.add(runProcess(programCommand(program, dir, scripts.fewPhotos)));
    }
    std::vector<double> ratios, fresh, cached;
    for (int i = 0; i < kThumbnailRuns; ++i) {
        const ProcessRun run = runProcess(programCommand(program, dir, scripts.thumbnails));
        const auto turns = pageTurns(run);
        figures.ok = figures.ok && run.ok && turns.has_value();
        if (turns) {
            fresh.push_back(turns->first);
            cached.push_back(turns->second);
            ratios.push_back(turns->first / turns->second);
        }
    }
    figures.ok = figures.ok && starts.frame[0].ok && starts.frame[1].ok && starts.large.ok && alive.ok &&
                 photos.ok && fewPhotos.ok;
    for (int l = 0; l < 2; ++l) {
        figures.frameMs[l] = starts.frame[l].median(&ProcessRun::firstClockMs);
        figures.finalFrameMs[l] = starts.finalFrame[l].median(&ProcessRun::firstClockMs);
        figures.ok = figures.ok && starts.finalFrame[l].ok;
    }
    figures.noPhotosCpuMs = noPhotos.median(&ProcessRun::cpuMs);
    figures.exitMs = starts.frame[0].median(&ProcessRun::exitMs);
    figures.largeExitMs = starts.large.median(&ProcessRun::exitMs);
    figures.aliveKb = alive.median(&ProcessRun::peakKb);
    figures.photosCpuMs = photos.median(&ProcessRun::cpuMs);
    figures.photosKb = photos.median(&ProcessRun::peakKb);
    figures.fewPhotosKb = fewPhotos.median(&ProcessRun::peakKb);
    figures.thumbnailRatio = median(ratios);
    figures.newPageMs = median(fresh);
    figures.cachedPageMs = median(cached);
    return figures;
}

const char* verdict(double ratio, double goal)
{
    return ratio <= goal ? "met" : "MISSED";
}

// What decoding each shipped photo once at its own size costs this process, per photo: the floor of the
// program's processor time per photo shown.
double decodeOnceFloorMs()
{
    QStringList photos;
    QDirIterator it(QStringLiteral(ORV_SOURCE_CONTENT_DIR "/data"), {QStringLiteral("*.jpg")}, QDir::Files);
    while (it.hasNext()) {
        photos.append(it.next());
    }
    photos.sort();
    if (photos.size() > kPhotos) {
        photos.resize(kPhotos);
    }
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    for (const QString& photo : photos) {
        QImageReader reader(photo);
        (void)reader.read();
    }
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    const double ms = static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
                      static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
    return photos.isEmpty() ? 0 : ms / static_cast<double>(photos.size());
}

void report(const char* label, const std::string& program, const ProgramFigures& f, const PeerFigures& p,
            int runs, double floorMs)
{
    using orv::bench::againstGoal;
    std::printf("\n%s: %s%s\n", label, program.c_str(), f.ok ? "" : " (a run failed)");
    for (int l = 0; l < 2; ++l) {
        const double finalRatio = f.finalFrameMs[l] / p.plainFrameMs[l];
        std::printf(
            "  frame with the final pictures %s: program %.1f ms, plain-Qt same screen %.1f ms: program / "
            "plain "
            "= %.2f (goal <= 0.8: %s)\n",
            kLanguages[l], f.finalFrameMs[l], p.plainFrameMs[l], finalRatio, verdict(finalRatio, 0.8));
    }
    for (int l = 0; l < 2; ++l) {
        const double ratio = f.frameMs[l] / p.bareFrameMs;
        std::printf(
            "  first frame %s: program %.1f ms, bare window %.1f ms: program / bare = %.2f (goal <= 1.6: "
            "%s); "
            "/ plain = %.2f\n",
            kLanguages[l], f.frameMs[l], p.bareFrameMs, ratio, verdict(ratio, 1.6),
            f.frameMs[l] / p.plainFrameMs[l]);
    }
    const double exitRatio = f.exitMs / p.bareExitMs;
    std::printf(
        "  whole process to exit after the first screen: program %.1f ms, bare window %.1f ms: "
        "program / bare = %.2f (goal <= 1.5: %s)\n",
        f.exitMs, p.bareExitMs, exitRatio, verdict(exitRatio, 1.5));
    const double extraMs = f.largeExitMs - f.exitMs;
    std::printf(
        "  start-up difference, 2 x 50 MB records %.1f ms - bundled %.1f ms = %.1f ms; the same files read() "
        "into a reused buffer %.1f ms: extra / read = %s; mapped with MAP_POPULATE %.1f ms: extra / mmap = "
        "%.2f\n",
        f.largeExitMs, f.exitMs, extraMs, p.readMs,
        againstGoal(extraMs / p.readMs, kLoadGoal, "earlier round's goal").c_str(), p.mmapMs,
        extraMs / p.mmapMs);
    const double aliveRatio = f.aliveKb / p.bareKb;
    std::printf(
        "  peak RSS at start, kept alive %d ms: program %.0f KB, bare window %.0f KB: program / bare = "
        "%.2f (goal <= 1.5: %s)\n",
        kKeptAliveMs, f.aliveKb, p.bareKb, aliveRatio, verdict(aliveRatio, 1.5));
    const double photosRatio = f.photosKb / p.bareKb;
    std::printf(
        "  %d photos in all three views: CPU %.0f ms, peak RSS %.0f KB: / bare = %.2f (goal <= 1.8: %s); "
        "after %d photos %.0f KB: %d / %d = %.2f (goal: flat, 1.0)\n",
        kPhotos, f.photosCpuMs, f.photosKb, photosRatio, verdict(photosRatio, 1.8), kFewPhotos, f.fewPhotosKb,
        kPhotos, kFewPhotos, f.photosKb / f.fewPhotosKb);
    const double perPhotoMs = (f.photosCpuMs - f.noPhotosCpuMs) / kPhotos;
    const double floorRatio = floorMs > 0 ? perPhotoMs / floorMs : 0;
    std::printf(
        "  CPU per photo: (%.0f ms - %.0f ms without photos) / %d = %.2f ms; decode-once floor %.2f ms: "
        "per photo / floor = %.1f (goal <= 3: %s)\n",
        f.photosCpuMs, f.noPhotosCpuMs, kPhotos, perPhotoMs, floorMs, floorRatio, verdict(floorRatio, 3.0));
    std::printf(
        "  page of five thumbnails, tap to painted: new %.2f ms, cached %.2f ms: new / cached = %.2f (median "
        "of %d runs of %d pages each way; goal <= 1.2: %s)\n",
        f.newPageMs, f.cachedPageMs, f.thumbnailRatio, kThumbnailRuns, kPagesTurned,
        verdict(f.thumbnailRatio, 1.2));
    std::printf("  (%d runs of each start)\n", runs);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // For decoding the photos of the floor: the image plugins are found through the application.
    const QCoreApplication application(argc, argv);
    const Options options = parse(argc, argv);
    QTemporaryDir dir;
    Scripts scripts;
    scripts.clock = writeScript(dir, "clock.txt", "clock\n");
    scripts.finalFrame = writeScript(dir, "final-frame.txt", "pictures\nclock\n");
    scripts.noPhotos = writeScript(dir, "no-photos.txt", photoScript(0));
    scripts.alive = writeScript(dir, "alive.txt", "clock\nwait " + QByteArray::number(kKeptAliveMs) + "\n");
    scripts.photos = writeScript(dir, "photos.txt", photoScript(kPhotos));
    scripts.fewPhotos = writeScript(dir, "few-photos.txt", photoScript(kFewPhotos));
    scripts.thumbnails = writeScript(dir, "thumbnails.txt", thumbnailScript());
    const QString largeContent = dir.isValid() ? largeInstallation(dir) : QString();
    if (!dir.isValid() || scripts.clock.isEmpty() || scripts.finalFrame.isEmpty() ||
        scripts.noPhotos.isEmpty() || scripts.alive.isEmpty() || scripts.photos.isEmpty() ||
        scripts.fewPhotos.isEmpty() || scripts.thumbnails.isEmpty() || largeContent.isEmpty()) {
        std::fprintf(stderr, "could not prepare the temporary directory\n");
        return 1;
    }
    std::vector<std::string> programs;
    if (!options.base.empty()) {
        programs.push_back(options.base);
    }
    programs.push_back(options.program);
    std::vector<StartSeries> starts;
    const PeerFigures peers = measureStarts(options, programs, starts, dir, scripts, largeContent);
    std::optional<ProgramFigures> before;
    if (!options.base.empty()) {
        before = measureProgram(options.base, starts.front(), dir, scripts, options.runs);
    }
    const ProgramFigures after = measureProgram(options.program, starts.back(), dir, scripts, options.runs);
    const double floorMs = decodeOnceFloorMs();
    if (before) {
        report("before", options.base, *before, peers, options.runs, floorMs);
    }
    report(before ? "after" : "program", options.program, after, peers, options.runs, floorMs);
    if (before) {
        std::printf(
            "\nCPU of %d photo views: after %.0f ms, before %.0f ms: after / before = %.2f (goal <= 0.5)\n",
            kPhotos, after.photosCpuMs, before->photosCpuMs, after.photosCpuMs / before->photosCpuMs);
    }
    return before && !before->ok ? 1 : (after.ok ? 0 : 1);
}
