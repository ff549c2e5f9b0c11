/*
 * Checks on six screen sizes, in English and Japanese, that the compare view draws both names of
 * shipped look-alikes without eliding them. firstRecords turns the content into one photo and name
 * per disease, and the test writes these straight into slot 0 of the app instead of running a
 * search. The click handlers then drive the view, and the front end is mirrored before each
 * reading because the captions come from it and not from the model.
 */
#include "app/orv.h"
#include "search/search_terms.h"
#include "shipped_front_end.h"

#include <QHash>

#include <gtest/gtest.h>

#include <string>

// Every pair of the shipped look-alike table in the compare view of the smallest screen of each class
// family, in both languages: both names are drawn whole (smaller where need be, never below 70 % of their
// size, never cut), as the result strip's names are.

using orv::testing::ShippedFrontEnd;

namespace {

struct Entry {
    QString photo;
    QString disease;
};

// The first record of each disease in the content language.
QHash<QString, Entry> firstRecords(const orv::Orv& app)
{
    QHash<QString, Entry> records;
    const orv::RecordLines& lines = app.PB_LANGUAGE == 0 ? app.PB_DATA : app.PB_DATA2;
    const orv::RecordColumns& columns = orv::recordColumns(app.PB_LANGUAGE);
    for (qsizetype i = columns.firstLine; i < lines.size(); ++i) {
        const QString line = lines.at(i);
        if (!orv::isSearchedLine(line)) {
            continue;
        }
        const QString photo = orv::photoFileName(line);
        const QString key = orv::diseaseKeyOfImage(photo);
        // Lines are read in file order, so the contains check keeps a disease's first photo;
        // without it insert would replace the entry with each later one.
        if (!orv::isExplanationRecord(photo) && !records.contains(key)) {
            records.insert(key, {photo, orv::diseaseName(line, columns)});
        }
    }
    return records;
}

}  // namespace

TEST(CompareCaptions, EveryLookAlikesNameIsDrawnWholeOnTheSmallestScreens)
{
    const orv::ScreenMetrics screens[] = {{1024, 544, 160}, {1024, 600, 160}, {1280, 752, 160},
                                          {1280, 768, 160}, {1280, 800, 213}, {1900, 1001, 400}};
    for (const orv::ScreenMetrics& screen : screens) {
        for (const char* language : {"en", "ja"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(screen.width)) + " x " +
                         std::to_string(static_cast<int>(screen.height)) + " " + language);
            ShippedFrontEnd s(screen, language);
            s.app->ButtonWarningAgree_clickHandler();
            s.app->ButtonDesign2_clickHandler();
            const QHash<QString, Entry> records = firstRecords(*s.app);
            int compared = 0;
            for (const orv::LookAlikePair& pair : s.app->viewer_look_alikes.pairs()) {
                const Entry entry = records.value(pair.first);
                // value() gives a default Entry for a disease with no record, so an empty photo
                // stops the test before the compare view is opened on nothing.
                ASSERT_FALSE(entry.photo.isEmpty()) << pair.first.toStdString();
                s.app->ButtonClear_clickHandler();
                s.app->PB_IMAGE[0] = entry.photo;
                s.app->PB_DISEASE[0] = entry.disease;
                s.app->PB_TEXT[0].clear();
                s.app->MainDataSet(0);
                s.app->ButtonCompare_clickHandler();
                ASSERT_TRUE(s.app->GroupCompare.visible) << pair.first.toStdString();
                for (std::size_t step = 0; step < s.app->viewer_compared.size(); ++step) {
                    s.frontEnd->mirror();
                    for (const orv::ControlId label :
                         {orv::ControlId::LabelCompare1, orv::ControlId::LabelCompare2}) {
                        const std::optional<orv::ui::FittedCaption> drawn = s.frontEnd->drawnCaption(label);
                        ASSERT_TRUE(drawn);
                        EXPECT_FALSE(drawn->elided) << s.app->control(label).text.toStdString();
                    }
                    ++compared;
                    s.app->ButtonCompareNext_clickHandler();
                }
                s.app->ButtonCompareClose_clickHandler();
            }
            // Proves that the loops really compared something: with 10 pairs at least 18 steps are
            // needed, nearly two for each pair, which opening only one look-alike per pair would
            // not reach.
            EXPECT_GE(compared, 2 * static_cast<int>(s.app->viewer_look_alikes.pairs().size()) - 2);
        }
    }
}
