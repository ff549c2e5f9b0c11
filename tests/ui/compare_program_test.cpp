/*
 * Runs the real program on twelve screens in two languages with one script, and checks the four
 * dumps it prints against the urgency and look-alike tables parsed here from the same content. The
 * dumps follow the script: after the search, after the first thumbnail is tapped, after the
 * compare button and after Escape. The entry on view in the second dump gives the key by which the
 * compare view is then judged, so the later parts build on it.
 */
#include "program_run.h"
#include "viewer/look_alikes.h"
#include "viewer/urgency_table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

// Urgency badges and the compare view through the real program on the shipped content, on a screen of every
// class: what the dump says each thumbnail's level is matches the urgency table, the urgent ones carry a
// badge at no less than their caption's drawn size, and the compare view opens on the entry on view and
// closes with Escape.

using orv::testing::ProgramRun;
using orv::testing::runProgram;

namespace {

// hardType is the class the program must report as PB_HARD_TYPE for that device, so a screen that
// lands in another class fails before its layout is judged.
struct Screen {
    const char* device;
    int hardType;
};

// GoogleTest finds this by its argument's namespace and prints the device name for a failed
// parameter instead of the raw bytes of the struct.
void PrintTo(const Screen& s, std::ostream* os)
{
    *os << s.device;
}

// The density decides too: 1920x1200 is class 2 at 240 and class 4 at 320, while 1280x800 is class
// 0 at both 160 and 213.
constexpr Screen kScreens[] = {
    {"1280x800@160", 0},  {"1280x800@213", 0},  {"1024x544@160", 1},   {"1920x1200@240", 2},
    {"2560x1600@300", 3}, {"1920x1200@320", 4}, {"1900x1001@400", 5},  {"1920x1104@240", 12},
    {"1280x768@160", 15}, {"1024x600@160", 17}, {"1920x1080@320", 17}, {"2048x1536@264", 19},
};

QByteArray shippedFile(const char* path)
{
    QFile file(QStringLiteral(ORV_SOURCE_CONTENT_DIR "/") + QString::fromLatin1(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QJsonObject controlsOf(const QByteArray& line)
{
    return QJsonDocument::fromJson(line).object()[QStringLiteral("controls")].toObject();
}

QString photoOf(const QJsonObject& picture)
{
    const QString image = picture[QStringLiteral("image")].toString();
    // Dropping the five characters of the prefix turns data/d01a.jpg into d01a.jpg; an image from
    // elsewhere, or none, gives an empty string, which the strip reads as no photo.
    return image.startsWith(QLatin1String("data/")) ? image.mid(5) : QString();
}

class ShippedScreen : public ::testing::TestWithParam<std::tuple<Screen, bool>> {};

}  // namespace

TEST_P(ShippedScreen, BadgesFollowTheTableAndTheCompareViewOpensAndCloses)
{
    const auto& [screen, english] = GetParam();
    const orv::UrgencyTable urgency =
        orv::UrgencyTable::parse(QString::fromUtf8(shippedFile("data/urgency.txt")));
    const orv::LookAlikeTable lookAlikes =
        orv::LookAlikeTable::parse(QString::fromUtf8(shippedFile("data/look_alikes.txt")));
    ASSERT_FALSE(urgency.rows().empty());
    ASSERT_FALSE(lookAlikes.pairs().empty());

    QTemporaryDir storage;
    const QByteArray query = english ? "fever" : "熱";
    const ProgramRun run = runProgram(
        {"--device", QString::fromLatin1(screen.device), "--lang", english ? "en" : "ja", "--storage",
         storage.path()},
        "tap ButtonWarningAgree\ntap ButtonDesign2\ntype TextInputMain " + query +
            "\ntap ButtonSearch\ndump\ntap ImageS1\ndump\ntap ButtonCompare\ndump\nkey Escape\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // trimmed() takes off the last newline, which split would otherwise turn into a fifth, empty
    // entry.
    const QList<QByteArray> dumps = run.out.trimmed().split('\n');
    ASSERT_EQ(dumps.size(), 4);
    ASSERT_EQ(QJsonDocument::fromJson(dumps[0]).object()["state"].toObject()["PB_HARD_TYPE"].toInt(),
              screen.hardType);

    // The strip: each thumbnail's level is the table's, and only the urgent ones carry a badge.
    const QJsonObject strip = controlsOf(dumps[0]);
    int badges = 0;
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        const QJsonObject thumbnail = strip[QStringLiteral("ImageS%1").arg(slot)].toObject();
        const QJsonObject caption = strip[QStringLiteral("Disease%1").arg(slot)].toObject();
        const QString photo = photoOf(thumbnail);
        // An empty slot or an exp photo is not looked up; its null row then demands an empty
        // urgency and no badge.
        const orv::UrgencyRow* row = photo.isEmpty() || photo.startsWith(QLatin1String("exp"))
                                         ? nullptr
                                         : urgency.find(orv::diseaseKeyOfImage(photo));
        EXPECT_EQ(thumbnail["urgency"].toString(),
                  row ? QString::fromLatin1(orv::urgencyName(row->level)) : QString());
        const bool urgent =
            row && (row->level == orv::Urgency::Emergency || row->level == orv::Urgency::SameDay);
        ASSERT_EQ(thumbnail["badge"].isString(), urgent) << photo.toStdString();
        if (!urgent) {
            EXPECT_FALSE(thumbnail.contains("badgeFontSize"));
            continue;
        }
        ++badges;
        EXPECT_GE(thumbnail["badgeFontSize"].toInt(), caption["drawnFontSize"].toInt());
        // Inside the picture, whose caption lies below it.
        const QJsonObject box = thumbnail["badgeBox"].toObject();
        // The box is measured from the picture's own corner, so its far edge is compared with the
        // picture's size; half a pixel allows for rounding.
        EXPECT_LE(box["x"].toDouble() + box["width"].toDouble(), thumbnail["width"].toDouble() + 0.5);
        EXPECT_LE(box["y"].toDouble() + box["height"].toDouble(), thumbnail["height"].toDouble() + 0.5);
    }
    EXPECT_GT(badges, 0) << "the query finds urgent diseases";

    // The entry on view: its condition line opens the explanation; the compare button shows while it has
    // a look-alike.
    const QJsonObject viewed = controlsOf(dumps[1]);
    const QString photo = photoOf(viewed["ImageMain"].toObject());
    const QString key = orv::diseaseKeyOfImage(photo);
    const orv::UrgencyRow* row = urgency.find(key);
    // The row is dereferenced below, so a missing one has to end the test here.
    ASSERT_NE(row, nullptr) << key.toStdString();
    const QJsonObject text = viewed["TextAreaMain"].toObject();
    // Lines count from 0, so the condition is the third line of the text. The default of -1 makes
    // a dump without the field fail.
    EXPECT_EQ(text["conditionLine"].toInt(-1), 2);
    EXPECT_EQ(text["text"].toString().split(QChar(u'\n')).value(2),
              english ? row->conditionEn : row->conditionJa);
    const std::vector<const orv::LookAlikePair*> pairs = lookAlikes.pairsOf(key);
    ASSERT_FALSE(pairs.empty()) << "the query's first hit has a look-alike";
    EXPECT_TRUE(viewed["ButtonCompare"].toObject()["visible"].toBool());

    // The compare view: both photos and both names, none cut, and the lines of the first look-alike.
    const QJsonObject compare = controlsOf(dumps[2]);
    EXPECT_TRUE(compare["GroupCompare"].toObject()["visible"].toBool());
    EXPECT_EQ(photoOf(compare["ImageCompare1"].toObject()), photo);
    // The viewed disease may stand on either side of the pair, so other(key) names the one
    // expected in the second photo.
    EXPECT_EQ(orv::diseaseKeyOfImage(photoOf(compare["ImageCompare2"].toObject())),
              pairs.front()->other(key));
    for (const char* label : {"LabelCompare1", "LabelCompare2"}) {
        const QJsonObject caption = compare[QLatin1String(label)].toObject();
        EXPECT_FALSE(caption["text"].toString().isEmpty()) << label;
        EXPECT_FALSE(caption.contains("drawnText"))
            << label << " is cut: " << caption["text"].toString().toStdString();
        // At a nominal size of 20 the caption may shrink to 14 but not to 13.
        EXPECT_GE(caption["drawnFontSize"].toInt(), caption["fontSize"].toInt() * 0.7) << label;
    }
    EXPECT_EQ(compare["TextAreaCompare"].toObject()["text"].toString(),
              pairs.front()->lines(english ? 1 : 0).join(QChar(u'\n')));
    // Holds for an entry without a badge too, as both lookups then come back without one.
    EXPECT_EQ(compare["ImageCompare1"].toObject()["badge"], viewed["ImageS1"].toObject()["badge"]);

    // Escape closes it and leaves the entry on view.
    const QJsonObject closed = controlsOf(dumps[3]);
    EXPECT_FALSE(closed["GroupCompare"].toObject()["visible"].toBool());
    EXPECT_EQ(photoOf(closed["ImageMain"].toObject()), photo);
    EXPECT_TRUE(
        QJsonDocument::fromJson(dumps[3]).object()["state"].toObject()["PB_TAB"].toArray().first().toBool());
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ShippedScreen,
                         ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Screen, bool>>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, hence 1280x800@160 becomes 1280x800_160_en.
                             std::string name = std::get<0>(info.param).device;
                             std::replace(name.begin(), name.end(), '@', '_');
                             return name + (std::get<1>(info.param) ? "_en" : "_ja");
                         });
