/*
 * Tests how far the name labels under the thumbnails may grow downwards. One test hands a short
 * list of placements straight to giveStripLabelsTheirRoom and checks the height of the first
 * label. The other starts the whole application on a fake platform, over a table of screens and in
 * two languages, and looks for labels that overlap other controls of the main screen.
 */
#include "app/orv.h"
#include "fake_platform.h"
#include "layout/strip_labels.h"
#include "model/control.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The disease names under the thumbnails take a second line where the main screen has room below them.

using orv::ControlId;
using orv::Placement;

namespace {

// Stands in for real font measuring, so the expected heights are plain arithmetic: font 20 gives
// 2.5 * 20 = 50.
double twoLinesOf(int font)
{
    return 2.5 * font;
}

// Searches from the end, so the checks hold whether the label's row was changed in place or a
// newer row was appended. A missing row throws, which fails the test.
const Placement& lastRow(const std::vector<Placement>& rows, ControlId id)
{
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->control == id) {
            return *it;
        }
    }
    throw std::logic_error("no row");
}

TEST(StripLabels, ReachDownToTheControlBelowWithinTwoLines)
{
    struct Case {
        const char* what;
        double pictureY;  // the main picture, under the first label
        double expected;  // the first label's height
    };
    // The label starts at y 120 and is 24 high, so it ends at 144. A picture at 300 leaves more
    // than the 50 of two lines; one at 150 leaves 30 less the gap; one at 144 touches the label,
    // which must not shrink below its 24.
    const Case cases[] = {
        {"plenty of room: two lines", 300, 50},
        {"some room: down to the picture less the gap", 150, 150 - orv::kStripLabelBottomGap - 120},
        {"no room: its own height", 144, 24},
    };
    for (const Case& c : cases) {
        std::vector<Placement> rows{
            {ControlId::Disease1, 10, 120, 170, 24, 20},
            {ControlId::ImageMain, 0, c.pictureY, 600, 400, orv::kNoFont},
            // Beside the label, not below it: no limit.
            {ControlId::ButtonLeft, 400, 100, 100, 100, 30},
            // Below, but on another screen.
            {ControlId::TextInputKeyword, 10, 125, 500, 40, 20},
        };
        orv::giveStripLabelsTheirRoom(rows, twoLinesOf);
        EXPECT_DOUBLE_EQ(lastRow(rows, ControlId::Disease1).height, c.expected) << c.what;
        // The label may grow at its lower edge only.
        EXPECT_EQ(lastRow(rows, ControlId::Disease1).y, 120) << c.what;
    }
}

struct Screen {
    double width, height, dpi;
};

// Each class's nominal screen and the ends of the screens it takes.
constexpr Screen kScreens[] = {
    {1280, 800, 213},  {1280, 783, 309},  {1280, 800, 160},  {1280, 783, 120},  {1024, 546, 160},
    {1024, 541, 300},  {1920, 1200, 240}, {1920, 1178, 160}, {2560, 1600, 300}, {2560, 1571, 200},
    {1920, 1200, 320}, {1920, 1001, 400}, {1900, 1001, 400}, {1919, 1020, 320}, {1920, 1128, 240},
    {1600, 1200, 240}, {1280, 721, 160},  {2560, 1515, 300}, {1794, 1080, 480}, {1280, 768, 200},
    {2569, 1291, 560}, {1920, 1080, 320}, {1024, 547, 200},  {2569, 1449, 560}, {1794, 1001, 311},
    {2048, 1536, 264}, {2048, 1431, 264},
};

// The comparisons are strict, so controls that merely share an edge do not overlap: a label ending
// at y 144 and a picture starting at 144 pass.
bool overlap(const orv::Control& a, const orv::Control& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(StripLabels, NeverCoverAnotherControlOfTheMainScreen)
{
    for (const Screen& screen : kScreens) {
        for (const char* language : {"ja", "en"}) {
            orv::testing::FakePlatform platform;
            platform.metrics = {screen.width, screen.height, screen.dpi};
            platform.language = QString::fromLatin1(language);
            orv::testing::addMinimalContent(platform);
            orv::Orv app(platform);
            app.startup();
            const std::string where = std::to_string(int(screen.width)) + " x " +
                                      std::to_string(int(screen.height)) + " @ " +
                                      std::to_string(int(screen.dpi)) + " " + language;
            for (ControlId id : orv::kDiseaseLabelIds) {
                const orv::Control& label = app.control(id);
                for (const orv::Control* other : app.controls()) {
                    // Hidden or mostly transparent controls cannot be covered visibly. Labels are
                    // skipped too, so this test says nothing about one label over another.
                    if (orv::owningPanel(other->id) != ControlId::GroupMain ||
                        other->kind() == orv::ControlKind::Panel ||
                        other->kind() == orv::ControlKind::Label || !other->visible || other->opacity < 0.5 ||
                        other->id == ControlId::TextAreaMain || other->id == ControlId::ImageBackMain) {
                        continue;
                    }
                    EXPECT_FALSE(overlap(label, *other))
                        << orv::nameOf(id).toStdString() << " covers " << orv::nameOf(other->id).toStdString()
                        << " on " << where;
                }
            }
        }
    }
}

}  // namespace
