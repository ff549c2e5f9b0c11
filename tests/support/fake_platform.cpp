/*
 * Stands in for the device in tests: installation files, private storage, the browser and the
 * fades live in public containers and switches. A test sets these before the application runs, the
 * overrides answer from them, and writes, opened pages and fades are recorded there for the test
 * to read back.
 */
#include "fake_platform.h"

#include <algorithm>

namespace orv::testing {

FakePlatform::FakePlatform() = default;

std::optional<QByteArray> FakePlatform::readInstallFile(const QString& path) const
{
    auto it = files.constFind(path);
    if (it == files.constEnd() || unreadable.contains(path)) {
        return std::nullopt;
    }
    return *it;
}

std::function<std::optional<QByteArray>(const QString&)> FakePlatform::concurrentInstallReader() const
{
    // The reader owns copies of both containers, so a later addFile() does not reach it and no
    // lock is needed. Capturing this instead would read the live hash from the other thread.
    return [files = files, unreadable = unreadable](const QString& path) -> std::optional<QByteArray> {
        auto it = files.constFind(path);
        if (it == files.constEnd() || unreadable.contains(path)) {
            return std::nullopt;
        }
        return *it;
    };
}

bool FakePlatform::installFileExists(const QString& path) const
{
    return files.contains(path);
}

QString FakePlatform::installFileUrl(const QString& path) const
{
    return QStringLiteral("file:///install/") + path;
}

bool FakePlatform::storageFileExists(const QString& name) const
{
    return storage.contains(name);
}

std::optional<QByteArray> FakePlatform::readStorageFile(const QString& name, qint64 maxBytes) const
{
    auto it = storage.constFind(name);
    if (it == storage.constEnd() || !storageReadable) {
        return std::nullopt;
    }
    // A negative limit counts as zero. Of a file of 10 bytes, a limit of 4 hands out 4 and a limit
    // of 100 all 10.
    const QByteArray bytes = it->left(std::max<qint64>(0, maxBytes));
    // Taken after the cut, so it tells what the caller got and not how large the file is.
    largestStorageRead = std::max(largestStorageRead, bytes.size());
    return bytes;
}

bool FakePlatform::writeStorageFile(const QString& name, const QByteArray& bytes)
{
    // Counted before the switch is looked at, so a refused write counts too, though it leaves the
    // storage as it was.
    ++storageWrites;
    if (!storageWritable) {
        return false;
    }
    storage[name] = bytes;
    return true;
}

bool FakePlatform::openUrl(const QString& url, bool newWindow)
{
    if (!browserWorks) {
        return false;
    }
    opened.append({url, newWindow});
    return true;
}

std::unique_ptr<FadeEffect> FakePlatform::createFade(const QString& name, int initialDurationMs,
                                                     std::function<void(double)> apply)
{
    // No opacity step is reported; a fade ends when the test calls finish().
    Q_UNUSED(apply);
    auto fade = std::make_unique<FakeFade>(initialDurationMs);
    // The caller owns the fade. The bare pointer is good only while the caller keeps it, and a
    // second fade of the same name takes its place.
    fades[name] = fade.get();
    return fade;
}

void addMinimalContent(FakePlatform& platform)
{
    platform.addFile(QStringLiteral("data/pm81.txt"),
                     QStringLiteral("**    7         17                          45\n"
                                    "d01a  00000 d01 湿疹                         かゆい,赤い\n")
                         .toUtf8());
    platform.addFile(QStringLiteral("data/pm81e.txt"),
                     QByteArray("d01a  001 d01 eczema                                itchy,red\n"));
    const char* lists[] = {"kvt_rb1_ja.txt", "kvt_rb1_en.txt", "kvt_rb2_ja.txt", "kvt_rb2_en.txt",
                           "kvt_rb3_ja.txt", "kvt_rb3_en.txt", "kvt_rb4_ja.txt", "kvt_rb4_en.txt"};
    for (const char* list : lists) {
        // Each list holds its own file name as its one line, so the contents differ from list to
        // list.
        platform.addFile(QString::fromLatin1(list), QByteArray(list) + "\n");
    }
    platform.addFile(QStringLiteral("ReadMe.txt"), QStringLiteral("ヘルプ\n").toUtf8());
    platform.addFile(QStringLiteral("ReadMe_e.txt"), QByteArray("Help\n"));
    platform.addFile(QStringLiteral("warning_ja.txt"), QStringLiteral("注意\n").toUtf8());
    platform.addFile(QStringLiteral("warning_en.txt"), QByteArray("Warning\n"));
}

}  // namespace orv::testing
