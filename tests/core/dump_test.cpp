/*
 * Tests that writing the model as JSON piece by piece gives the same bytes as building it in one
 * go. A recording device collects the output and the size of its largest write. Single values are
 * compared with the output of QJsonDocument, and the whole model with dumpModel, including a bound
 * on the size of one piece.
 */
#include "app/dump.h"
#include "started_app.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// A device that keeps what is written and the largest single write.
class RecordingDevice : public QIODevice {
public:
    // QIODevice refuses writes until it is open, so the device opens itself.
    RecordingDevice() { open(QIODevice::WriteOnly); }
    QByteArray written;
    qint64 largestWrite = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Returning the full size reports that everything was taken, so the writer has no remainder to
    // send again.
    qint64 writeData(const char* data, qint64 size) override
    {
        written.append(data, size);
        largestWrite = std::max(largestWrite, size);
        return size;
    }
};

QByteArray streamed(const QJsonValue& value)
{
    RecordingDevice device;
    orv::writeJson(device, value);
    return device.written;
}

// QJsonDocument takes only an array or object at the top, so the value is wrapped in an array and
// the brackets are cut off: [true] has six bytes, and mid(1, 4) leaves true.
QByteArray whole(const QJsonValue& value)
{
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

TEST(ModelDump, StreamedValuesReadAsQJsonDocumentWritesThem)
{
    const QString astral = QString::fromUtf16(u"\U0001F600");
    // A slice boundary that would fall between the halves of a surrogate pair.
    const QString pairAtTheCut = QString(orv::kDumpSliceUnits - 1, u'a') + astral + QStringLiteral("z");
    const QJsonValue values[] = {
        QJsonValue(),
        true,
        0,
        -1.5,
        1698.0,
        1e300,
        QStringLiteral(""),
        QStringLiteral("\"quoted\" \\ back\nnew\ttab\x01\x1f end 検索"),
        pairAtTheCut,
        QJsonArray{},
        QJsonObject{},
        QJsonObject{{"b", QJsonArray{1, "two", QJsonValue()}}, {"a", QJsonObject{{"k", false}}}},
    };
    for (const QJsonValue& value : values) {
        EXPECT_EQ(streamed(value), whole(value));
    }
}

TEST(ModelDump, TheWholeModelStreamsAsTheOneLineAndALongTextGoesOutInPieces)
{
    orv::testing::StartedApp given(QStringLiteral("en"));
    orv::Orv& app = given.start();
    // Control characters grow six-fold when escaped.
    app.TextAreaWarning.text = QString(1'000'000, QChar(u'\x01'));
    RecordingDevice device;
    orv::writeModelDump(device, app, {{QStringLiteral("https://example.org/"), true}});
    EXPECT_EQ(device.written, orv::dumpModel(app, {{QStringLiteral("https://example.org/"), true}}));
    EXPECT_LE(device.largestWrite, 6 * orv::kDumpSliceUnits);
}

}  // namespace
