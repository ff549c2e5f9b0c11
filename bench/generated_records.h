#pragma once

// Record files of a chosen size for the benchmarks: the records of the shipped file (or of the test
// fixture where the shipped one is absent) repeated, after the Japanese column ruler.

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QString>

namespace orv::bench {

inline constexpr const char* kRecordFiles[] = {"data/pm81.txt", "data/pm81e.txt"};

// The record lines of the shipped file, the Japanese column ruler and the element after the last line
// feed left out.
inline QByteArrayList sourceRecords(const QString& shippedFile, const QString& fixtureFile, int language)
{
    QFile shipped(shippedFile);
    QFile fixture(fixtureFile);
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

// Writes a record file of at least `bytes`: the ruler, then the records repeated. false when it could
// not be written or there are no records to repeat. Written a round of records at a time, so that the
// benchmark's own memory stays small: a process it starts inherits its peak RSS.
inline bool writeRecordFile(const QString& path, const QByteArrayList& records, int language, qint64 bytes)
{
    QFile out(path);
    if (records.isEmpty() || !out.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray round = records.join('\n') + '\n';
    qint64 written = language == 0 ? out.write("**    7         17                          45\n") : 0;
    while (written >= 0 && written < bytes) {
        if (out.write(round) != round.size()) {
            return false;
        }
        written += round.size();
    }
    return out.flush();
}

}  // namespace orv::bench
