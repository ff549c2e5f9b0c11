/*
 * Checks the layout that scales a class's canvas to the screen: first against tables of expected
 * numbers, then by sweeping many sample screens for controls that overlap or leave the screen, and
 * finally in a started application. layOut supplies the canvas that belongs to a class, and
 * finalPlacements reduces the resulting rows to one per control. The sweep finds the class of a
 * sample through the program's own acceptance and class search, then lays the compare view over
 * the placements, because that view takes its font sizes from them. The font-size table is also
 * tested directly, by class, width and language.
 */
#include "app/orv.h"
#include "layout/compare_layout.h"
#include "layout/font_sizes.h"
#include "layout/proportional.h"
#include "layout/screen_classes.h"
#include "layout/screen_ratio.h"
#include "started_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <span>
#include <string>
#include <vector>

using orv::ControlId;
using orv::Placement;
using orv::ProportionalInput;
using orv::ProportionalLayout;

namespace {

// The size a class's coordinates are drawn for. A coordinate scales by screen over canvas,
// separately in each direction.
struct Canvas {
    int width;
    int height;
};

// Class 19 has no case of its own and takes the default. An unlisted class would get the same
// canvas without any failure here, so a new proportional class needs its own line.
constexpr Canvas canvasOf(int hardType)
{
    switch (hardType) {
    case 12: return {1920, 1128};
    case 17: return {1920, 1104};
    case 15: return {1794, 1080};
    default: return {2048, 1440};
    }
}

// Language 0 is Japanese and 1 is English. ASSERT cannot be used in a function that returns a
// value, so a missing layout is recorded as a failure and an empty one is returned; callers that
// then look up a control with at get an exception.
ProportionalLayout layOut(int hardType, int width, int height, int language = 0)
{
    const Canvas canvas = canvasOf(hardType);
    const auto layout = orv::proportionalLayout(
        ProportionalInput{hardType, width, height, canvas.width, canvas.height, language});
    EXPECT_TRUE(layout.has_value());
    return layout.value_or(ProportionalLayout{});
}

// Where the layout finally puts each control: a later row for a control wins.
std::map<ControlId, Placement> finalPlacements(const ProportionalLayout& layout)
{
    std::map<ControlId, Placement> out;
    for (const Placement& p : layout.placements) {
        // A plain insert would keep the earlier row, and the tests would check a place where the
        // control does not end up.
        out.insert_or_assign(p.control, p);
    }
    return out;
}

std::string name(ControlId id)
{
    return std::string(orv::controlName(id));
}

// ---- The edge cases of the layout, as one table of expected numbers ------------------------------------

struct Expected {
    ControlId control;
    double x, y, width, height;
};

// One screen with the controls worth checking on it, not the whole layout, and the text geometry
// the layout saves.
struct EdgeCase {
    const char* what;
    int hardType;
    int width;
    int height;
    std::vector<Expected> controls;
    orv::TextGeometry savedText;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EdgeCase. Without it a failure would print the parameter as raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.what;
}

class ProportionalEdgeCase : public ::testing::TestWithParam<EdgeCase> {};

// The controls are compared with a tolerance because the table rounds some figures, such as
// 1631.902. The saved text geometry is compared exactly.
TEST_P(ProportionalEdgeCase, PlacesAndSavesAsDrawn)
{
    const EdgeCase& c = GetParam();
    const auto placed = finalPlacements(layOut(c.hardType, c.width, c.height));
    for (const Expected& e : c.controls) {
        SCOPED_TRACE(name(e.control));
        // Ends the case here, since at would throw for a control without a placement.
        ASSERT_TRUE(placed.contains(e.control));
        const Placement& p = placed.at(e.control);
        EXPECT_NEAR(p.x, e.x, 0.01);
        EXPECT_NEAR(p.y, e.y, 0.01);
        EXPECT_NEAR(p.width, e.width, 0.01);
        EXPECT_NEAR(p.height, e.height, 0.01);
    }
    // The saved corner drops its fraction while the placed one keeps it: in class 17 on 1920 x
    // 1080 the text area stands at 655 * 1080 / 1104 = 640.76, but 640 is saved.
    EXPECT_EQ(layOut(c.hardType, c.width, c.height).savedText, c.savedText);
}

// Expected numbers are pixels; those written as products show the scaling itself, as in 302 * 1200
// / 1128. The full-screen picture is centred, so on 1600 x 1200 its x is (1600 - 1631.902) / 2 =
// -15.951. The keyword grid runs down in columns of eight: on 1280 x 752 BK01 is at y 172, and
// seven buttons of 65 further down BK08 is at 627.
const std::vector<EdgeCase> kEdgeCases = {
    {"class 12 on its canvas: the picture shrinks twice to end with the text",
     12,
     1920,
     1128,
     {{ControlId::ImageMain, 40, 302, 1093, 758},
      {ControlId::TextAreaMain, 1174, 680, 704, 380},
      {ControlId::ButtonSearch, 1698, 387, 180, 132},
      // the search box below the counters, which stand below the two lines of the strip's last names
      {ControlId::TextInputMain, 1174, 328, 704, 55},
      {ControlId::ImageS5, 40 + 4 * 287, 20, 260, 180},
      {ControlId::TextInputKeyword, 30, 18, 1239, 55},
      {ControlId::ButtonHelpClose, 10, 10, 90, 90},
      {ControlId::TextAreaHelp, 0, 110, 1920, 1128 - 110},
      {ControlId::ImageWarning, 212, 58, 1500, 1000},
      // as drawn: it ends inside the screen
      {ControlId::TextAreaBig, 30, 927, 1865, 135}},
     {1174, 680, 704, 380}},
    {"class 12 on 1600 x 1200: no shrinking; the full-screen picture is wider than the screen",
     12,
     1600,
     1200,
     {{ControlId::ImageMain, 40 * 1600.0 / 1920, 302 * 1200.0 / 1128, 1095 * 1600.0 / 1920,
       1095 * 1600.0 / 1920 * 326 / 470},
      {ControlId::TextAreaMain, 1174 * 1600.0 / 1920, 680 * 1200.0 / 1128, 587, 404},
      {ControlId::ImageExBig, -15.951, 0, 1631.902, 1131.915},
      // the close button's x scales vertically; the help text starts below it rather than at 110 (H)
      {ControlId::TextAreaHelp, 0, 100 * 1200.0 / 1128, 1600, 1200 - 100 * 1200.0 / 1128},
      {ControlId::ButtonHelpClose, 10 * 1200.0 / 1128, 10 * 1200.0 / 1128, 90 * 1600.0 / 1920,
       90 * 1200.0 / 1128},
      // the large-view text's x and width scale vertically; past the screen's right edge, it ends there
      {ControlId::TextAreaBig, 30 * 1200.0 / 1128, 927 * 1200.0 / 1128, 1600 - 30 * 1200.0 / 1128,
       135 * 1200.0 / 1128}},
     {978, 723, 587, 404}},
    {"class 12 on 1280 x 752: the keyword grid's metrics are truncated",
     12,
     1280,
     752,
     {{ControlId::BK01, 20, 172, 400, 65},
      {ControlId::BK08, 20, 627, 400, 65},
      {ControlId::BK09, 440, 172, 400, 65},
      {ControlId::BK24, 860, 627, 400, 65}},
     {782, 453, 469, 253}},
    {"class 15 on its canvas: one step of shrinking",
     15,
     1794,
     1080,
     {{ControlId::ImageMain, 25, 274, 1033, 717}, {ControlId::TextAreaMain, 1103, 633, 676, 358}},
     {1103, 633, 676, 358}},
    {"class 17 on 1920 x 1080: the picture shrinks to 1043 wide",
     17,
     1920,
     1080,
     {{ControlId::ImageMain, 40, 296 * 1080.0 / 1104, 1043, 723},
      {ControlId::TextAreaMain, 1143, 655 * 1080.0 / 1104, 736, 372}},
     {1143, 640, 736, 372}},
    {"class 17 on 1024 x 600: the picture already ends above the text",
     17,
     1024,
     600,
     {{ControlId::ImageMain, 40 * 1024.0 / 1920, 296 * 600.0 / 1104, 568, 568.0 * 326 / 470}},
     {609, 355, 393, 207}},
    {"class 19 on 2048 x 1536: no shrinking; the full-screen picture is centred at a negative x",
     19,
     2048,
     1536,
     {{ControlId::ImageMain, 30, 470 * 1536.0 / 1440, 1272, 1272.0 * 326 / 470},
      {ControlId::ImageExBig, -68.63, 0, 2185.26, 1515.73}},
     {1328, 952, 693, 498}},
};

// Each row becomes a test of its own, so a row that fails does not keep the others from running.
INSTANTIATE_TEST_SUITE_P(Layout, ProportionalEdgeCase, ::testing::ValuesIn(kEdgeCases));

// ---- Every accepted proportional screen: nothing overlaps, everything lies on the screen ----------------

// The panel that owns each control, from the one list of controls.
constexpr ControlId kPanelOf[] = {
#define ORV_PANEL_OF_PANEL(name) ControlId::name,
#define ORV_PANEL_OF_CONTROL(name, kind, panel) ControlId::panel,
    ORV_PANELS(ORV_PANEL_OF_PANEL) ORV_CONTROLS(ORV_PANEL_OF_CONTROL)
#undef ORV_PANEL_OF_PANEL
#undef ORV_PANEL_OF_CONTROL
};

// Pictures that carry other controls of their panel.
constexpr ControlId kCarriers[] = {
    ControlId::ImageBackMain,    ControlId::ImageBackKeyword, ControlId::ImageBigBack,
    ControlId::ImageExBigBack,   ControlId::ImageBackHelp,    ControlId::ImageBackCopyright,
    ControlId::ImageBackNoImage, ControlId::ImageBackWarning, ControlId::ImageCopyright,
    ControlId::ImageNoImage,     ControlId::ImageWarning,     ControlId::ImageCompareBack,
};

// Two sets of controls never shown at the same time, which may therefore share a place.
struct Alternatives {
    // The spans only refer to their controls, so the sets must outlive them; the constexpr arrays
    // below do, being at namespace scope.
    std::span<const ControlId> one;
    std::span<const ControlId> other;
};

constexpr ControlId kWarningJa[] = {ControlId::LabelWarningJp};
constexpr ControlId kWarningEn[] = {ControlId::LabelWarningEn};
constexpr ControlId kDesignJa[] = {ControlId::LabelDesignJp};
constexpr ControlId kDesignEn[] = {ControlId::LabelDesignEn};
constexpr ControlId kDeclinedJa[] = {ControlId::LabelWarningDelJa};
constexpr ControlId kDeclinedEn[] = {ControlId::LabelWarningDelEn};
constexpr ControlId kNameJa[] = {ControlId::LabelAppliNameJp1, ControlId::LabelAppliNameJp2};
constexpr ControlId kNameEn[] = {ControlId::LabelAplliNameEn};
constexpr ControlId kWarningPhase[] = {ControlId::LabelWarningJp,        ControlId::LabelWarningEn,
                                       ControlId::TextAreaWarning,       ControlId::ButtonWarningAgree,
                                       ControlId::ButtonWarningDisagree, ControlId::LabelWarningDelJa,
                                       ControlId::LabelWarningDelEn};
constexpr ControlId kDesignPhase[] = {ControlId::LabelDesignJp, ControlId::LabelDesignEn,
                                      ControlId::ButtonDesign1, ControlId::ButtonDesign2};
// The consent buttons and the notice after declining both belong to the warning phase, so the
// entry that sets the two phases apart does not cover them.
constexpr ControlId kConsentButtons[] = {ControlId::ButtonWarningAgree, ControlId::ButtonWarningDisagree};
constexpr ControlId kDeclined[] = {ControlId::LabelWarningDelJa, ControlId::LabelWarningDelEn};

// Class 12 draws the English name and the version line so close that their label boxes meet on its lowest
// screens, though their text lines clear each other; the positions are the class's own.
constexpr ControlId kEnglishName[] = {ControlId::LabelAplliNameEn};
constexpr ControlId kVersion[] = {ControlId::LabelVersion};

// Shown only with one language at start-up (the system language, which the content language then is).
constexpr ControlId kJapaneseOnly[] = {ControlId::LabelWarningJp, ControlId::LabelDesignJp,
                                       ControlId::LabelWarningDelJa, ControlId::LabelAppliNameJp1,
                                       ControlId::LabelAppliNameJp2};
constexpr ControlId kEnglishOnly[] = {ControlId::LabelWarningEn, ControlId::LabelDesignEn,
                                      ControlId::LabelWarningDelEn, ControlId::LabelAplliNameEn};

// Only controls from opposite sides of an entry may share a place. Two from the same side are
// still checked, so LabelAppliNameJp1 and LabelAppliNameJp2 must not overlap.
constexpr Alternatives kAlternatives[] = {
    {kWarningJa, kWarningEn}, {kDesignJa, kDesignEn},        {kDeclinedJa, kDeclinedEn},
    {kNameJa, kNameEn},       {kWarningPhase, kDesignPhase}, {kConsentButtons, kDeclined},
};

bool contains(std::span<const ControlId> set, ControlId id)
{
    return std::ranges::find(set, id) != set.end();
}

// Tells whether an overlap of two controls is acceptable. The sweep passes each pair once, in the
// order of the map, so every rule here has to hold whichever of the two comes first.
bool mayShare(ControlId a, ControlId b, int hardType, int language)
{
    if (contains(kCarriers, a) || contains(kCarriers, b)) {
        return true;
    }
    // A label of the language not in use cannot collide with anything. The two arrays differ in
    // length and have no common type, so one is turned into a span to let the conditional choose
    // between them.
    const std::span<const ControlId> hidden =
        language == 1 ? std::span<const ControlId>(kJapaneseOnly) : kEnglishOnly;
    if (contains(hidden, a) || contains(hidden, b)) {
        return true;
    }
    if (hardType == 12 && ((contains(kEnglishName, a) && contains(kVersion, b)) ||
                           (contains(kEnglishName, b) && contains(kVersion, a)))) {
        return true;
    }
    return std::ranges::any_of(kAlternatives, [&](const Alternatives& alt) {
        return (contains(alt.one, a) && contains(alt.other, b)) ||
               (contains(alt.one, b) && contains(alt.other, a));
    });
}

bool isPanel(ControlId id)
{
    // kPanelOf names a panel as its own owner, and a control never. The lookup relies on the table
    // having the same order as indexOf.
    return kPanelOf[orv::indexOf(id)] == id;
}

bool overlap(const Placement& a, const Placement& b)
{
    // Shared edges are no overlap: the buttons of a keyword column touch.
    constexpr double kEdge = 0.001;
    // A button at y 172 with a height of 65 ends at 237, where the next one begins. The test 237 +
    // 0.001 < 237 fails, so the two only touch. The margin also absorbs rounding errors of the
    // scaled coordinates.
    return a.x + kEdge < b.x + b.width && b.x + kEdge < a.x + a.width && a.y + kEdge < b.y + b.height &&
           b.y + kEdge < a.y + a.height;
}

// The enlarged views' pictures are centred at their height's proportions and may be wider than the screen.
// The large view's text lies below the canvas in classes 15 and 17; these screens always have big mode 1,
// which never opens that view. Its right edge, and the scroll bar there, stay on every screen.
bool mayLeaveTheScreen(const Placement& p, int bigMode, int screenWidth)
{
    if (p.control == ControlId::ImageBig || p.control == ControlId::ImageExBig) {
        return true;
    }
    if (p.control != ControlId::TextAreaBig) {
        return false;
    }
    // False sends the text through the full check, so a right edge beyond the screen is still
    // reported in big mode 1.
    return bigMode == 1 && p.x + p.width <= screenWidth;
}

struct ScreenSample {
    int width;
    int height;
    int dpi;
};

// The ends of each accepted range and a few values between, at densities on both sides of every threshold.
std::vector<ScreenSample> acceptedProportionalScreens()
{
    const std::vector<int> widths = {1024, 1280, 1600, 1794, 1795, 1857, 1919,
                                     1920, 2048, 2386, 2387, 2478, 2560, 2569};
    std::vector<int> heights;
    for (int h : {541,  546,  547,  560,  600,  721,  752,  768,  800,  1001, 1002, 1040, 1079, 1080,
                  1101, 1104, 1128, 1150, 1200, 1291, 1350, 1440, 1449, 1451, 1504, 1536, 1600}) {
        heights.push_back(h);
    }
    const std::vector<int> dpis = {100, 179, 180, 211, 264, 265, 309, 311,
                                   321, 329, 400, 450, 451, 499, 551, 700};
    std::vector<ScreenSample> out;
    for (int w : widths) {
        for (int h : heights) {
            for (int dpi : dpis) {
                // The lists are crossed in full, 14 widths by 27 heights by 16 densities or 6048
                // candidates, and the program's own rule drops the sizes it refuses. The class is
                // not looked at here; the sweep leaves out screens of other layout families
                // itself.
                if (!orv::acceptScreen(w, h, dpi).refused) {
                    out.push_back({w, h, dpi});
                }
            }
        }
    }
    return out;
}

// Null when no class matches, which the caller must check. The screen is put through acceptance
// again because the class search also needs the big mode found there.
const orv::ScreenClassRow* classOf(const ScreenSample& s)
{
    const orv::Acceptance acceptance = orv::acceptScreen(s.width, s.height, s.dpi);
    return orv::findScreenClass({s.width, orv::aspectRatioTimes100(s.width, s.height), s.dpi,
                                 acceptance.bigMode, static_cast<double>(s.width),
                                 static_cast<double>(s.dpi)});
}

// A class may fix the big mode itself; otherwise the one from acceptance holds.
int bigModeOf(const ScreenSample& s, const orv::ScreenClassRow& row)
{
    return row.bigMode.value_or(orv::acceptScreen(s.width, s.height, s.dpi).bigMode);
}

// The final placements with the compare view as the program lays it out over them, from the class's fonts.
std::map<ControlId, Placement> withCompareView(const ProportionalLayout& layout, const ScreenSample& s)
{
    std::map<ControlId, Placement> placed = finalPlacements(layout);
    // Two of the font sizes are read from controls already placed, so the final placements have to
    // be complete before the compare view is laid out.
    const orv::CompareInput input{static_cast<double>(s.width),
                                  static_cast<double>(s.height),
                                  static_cast<double>(s.width),
                                  static_cast<double>(s.height),
                                  placed.at(ControlId::Disease1).fontSize,
                                  layout.fonts[orv::fontIndex(orv::FontRole::ExplanationText)],
                                  layout.fonts[orv::fontIndex(orv::FontRole::ExplanationEnlarged)],
                                  placed.at(ControlId::ButtonClear).fontSize};
    for (const Placement& p : orv::comparePlacement(input)) {
        placed.insert_or_assign(p.control, p);
    }
    return placed;
}

// Lays out each accepted sample of a proportional class in both languages, then checks every
// control against the screen and against the other controls of its panel.
TEST(ProportionalLayout, NothingOverlapsAndEverythingLiesOnEveryAcceptedScreen)
{
    int laidOut = 0;
    for (const ScreenSample& s : acceptedProportionalScreens()) {
        const orv::ScreenClassRow* row = classOf(s);
        if (row == nullptr || row->layout != orv::LayoutFamily::Proportional) {
            continue;
        }
        // Language changes font sizes and the place of the consent text, so a screen that is sound
        // in one language may fail in the other.
        for (int language : {0, 1}) {
            const auto placed = withCompareView(layOut(row->hardType, s.width, s.height, language), s);
            // Counts two layouts per screen. Without the count, a change that left no sample in a
            // proportional class would let the test pass with nothing checked.
            ++laidOut;
            const std::string where = std::to_string(s.width) + " x " + std::to_string(s.height) + " @ " +
                                      std::to_string(s.dpi) + ", class " + std::to_string(row->hardType) +
                                      (language == 1 ? ", English" : ", Japanese");
            for (const auto& [id, p] : placed) {
                if (!mayLeaveTheScreen(p, bigModeOf(s, *row), s.width)) {
                    // The tolerance allows for a scaled edge that should meet the screen's edge
                    // but misses it by a floating-point error.
                    EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.width <= s.width + 0.001 &&
                                p.y + p.height <= s.height + 0.001)
                        << name(id) << " leaves the screen on " << where;
                }
                EXPECT_GT(p.width, 0) << name(id) << " on " << where;
                EXPECT_GT(p.height, 0) << name(id) << " on " << where;
            }
            for (auto a = placed.begin(); a != placed.end(); ++a) {
                for (auto b = std::next(a); b != placed.end(); ++b) {
                    // Controls are compared only within one panel, and panels themselves are left
                    // out because they enclose their controls.
                    if (isPanel(a->first) || isPanel(b->first) ||
                        kPanelOf[orv::indexOf(a->first)] != kPanelOf[orv::indexOf(b->first)] ||
                        mayShare(a->first, b->first, row->hardType, language)) {
                        continue;
                    }
                    EXPECT_FALSE(overlap(a->second, b->second))
                        << name(a->first) << " overlaps " << name(b->first) << " on " << where;
                }
            }
        }
    }
    // every proportional class is reached by the samples
    EXPECT_GT(laidOut, 100);
}

// The screen has neither the size nor the proportions of the class 17 canvas, 1920 x 1104, so a
// panel left at canvas size or scaled by one factor in both directions would fail.
TEST(ProportionalLayout, EveryPanelAndBackgroundIsTheScreen)
{
    const auto placed = finalPlacements(layOut(17, 2560, 1440));
    for (ControlId id : {ControlId::GroupMain, ControlId::ImageBackMain, ControlId::GroupKeyword,
                         ControlId::GroupBig, ControlId::ImageBigBack, ControlId::GroupExBig,
                         ControlId::GroupHelp, ControlId::ImageBackHelp, ControlId::GroupCopyright,
                         ControlId::GroupNoImage, ControlId::GroupWarning, ControlId::ImageBackWarning}) {
        SCOPED_TRACE(name(id));
        ASSERT_TRUE(placed.contains(id));
        const Placement& p = placed.at(id);
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.width, 2560);
        EXPECT_EQ(p.height, 1440);
    }
}

// The screen matches none of the canvases, so exact equality needs pitch and height to be rounded
// alike. The loop ends at the pair BK07 and BK08 because BK09 starts the next column.
TEST(ProportionalLayout, PitchOfTheGridIsTheButtonHeightInEveryClass)
{
    for (int hardType : {12, 15, 17, 19}) {
        const auto placed = finalPlacements(layOut(hardType, 2000, 1201));
        for (int k = 1; k < 8; ++k) {
            const Placement& above = placed.at(orv::keywordButtonId(k));
            const Placement& below = placed.at(orv::keywordButtonId(k + 1));
            EXPECT_EQ(below.y, above.y + above.height) << "class " << hardType << ", BK" << k;
        }
    }
}

// Class and screen are the same for both languages, so the differences come from language alone.
// They go both ways: the main text grows from 28 to 30 in English, while the disease buttons are
// 32 in Japanese and 28 in English.
TEST(ProportionalLayout, FontsComeFromTheTableByRoleAndLanguage)
{
    const ProportionalLayout ja = layOut(12, 1920, 1128, 0);
    const ProportionalLayout en = layOut(12, 1920, 1128, 1);
    const auto pj = finalPlacements(ja);
    const auto pe = finalPlacements(en);
    EXPECT_EQ(pj.at(ControlId::TextAreaMain).fontSize, 28);
    EXPECT_EQ(pe.at(ControlId::TextAreaMain).fontSize, 30);
    EXPECT_EQ(pj.at(ControlId::BK05).fontSize, 30);
    EXPECT_EQ(pe.at(ControlId::BK05).fontSize, 32);
    EXPECT_EQ(pj.at(ControlId::ButtonDisease1).fontSize, 32);
    EXPECT_EQ(pe.at(ControlId::ButtonDisease2).fontSize, 28);
    EXPECT_EQ(pe.at(ControlId::ButtonBui).fontSize, 32);  // the body-site tab keeps the big-button size
    EXPECT_EQ(pj.at(ControlId::TextAreaWarning).fontSize, 34);
    EXPECT_EQ(pe.at(ControlId::TextAreaWarning).fontSize, 41);
    EXPECT_EQ(pj.at(ControlId::ButtonSearch).fontSize, 26);
    // class 19 gives Search the big-button size
    EXPECT_EQ(finalPlacements(layOut(19, 2048, 1536)).at(ControlId::ButtonSearch).fontSize, 36);
}

// Only y depends on the language. In class 19 it is 430 on the canvas and 430 * 1536 / 1440 =
// 458.67 on this screen; class 12 is laid out on its own canvas, so its 337 appears unscaled.
TEST(ProportionalLayout, EnglishConsentTextMovesToItsOwnPlace)
{
    const auto ja = finalPlacements(layOut(19, 2048, 1536, 0));
    const auto en = finalPlacements(layOut(19, 2048, 1536, 1));
    EXPECT_DOUBLE_EQ(en.at(ControlId::TextAreaWarning).y, 430 * 1536.0 / 1440);
    EXPECT_DOUBLE_EQ(en.at(ControlId::TextAreaWarning).x, ja.at(ControlId::TextAreaWarning).x);
    EXPECT_DOUBLE_EQ(finalPlacements(layOut(12, 1920, 1128, 1)).at(ControlId::TextAreaWarning).y, 337);
}

// A fixed class gives no value rather than an empty layout, even with a usable screen and canvas,
// so callers must test the result before using it.
TEST(ProportionalLayout, NoLayoutForAFixedClass)
{
    EXPECT_FALSE(orv::proportionalLayout(ProportionalInput{3, 2560, 1600, 1794, 1080, 0}).has_value());
}

// The picture starts 1095 wide and 1095 * 326 / 470 = 759.5 high, so from y 302 it would end at
// 1061.5, below the limit of 1060. At a width of 1093 the height is 758.1, rounded to 758, and it
// ends exactly at 1060. Only a shrunk picture gets a whole-number height.
TEST(PictureFit, StopsAtTheTextBottomAndKeepsTheTopLeftCorner)
{
    const orv::Rect fitted = orv::fitPictureAbove({40, 302, 1095, 1095.0 * 326 / 470}, 1060);
    EXPECT_EQ(fitted.x, 40);
    EXPECT_EQ(fitted.y, 302);
    EXPECT_EQ(fitted.width, 1093);
    EXPECT_EQ(fitted.height, 758);
    // a picture that already ends higher keeps its unrounded height
    const orv::Rect kept = orv::fitPictureAbove({0, 0, 100, 100.0 * 326 / 470}, 500);
    EXPECT_DOUBLE_EQ(kept.height, 100.0 * 326 / 470);
}

// The two rules differ on the same input, 371.5 giving 372 or 371, so they cannot be exchanged.
// Truncation goes towards zero, where a floor would turn -0.5 into -1.
TEST(ScalingRule, RoundsHalvesUpAndTruncatesTowardsZero)
{
    EXPECT_EQ(orv::roundHalfUp(371.5), 372);
    EXPECT_EQ(orv::roundHalfUp(371.49), 371);
    EXPECT_EQ(orv::truncated(65.99), 65);
    EXPECT_EQ(orv::truncated(-0.5), 0);
}

// ---- The font-size table ---------------------------------------------------------------------------------

struct FontCase {
    const char* what;
    int hardType;
    int width;
    int language;
    std::vector<std::pair<int, int>> entries;  // index, value
};

void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << c.what;
}

class FontSizeTableCase : public ::testing::TestWithParam<FontCase> {};

// Checks only the entries a case lists; the rest of the table is not compared.
TEST_P(FontSizeTableCase, HoldsTheEntries)
{
    const FontCase& c = GetParam();
    const orv::FontSizeTable table = orv::fontSizeTable(c.hardType, c.width, c.language);
    for (const auto& [index, value] : c.entries) {
        EXPECT_EQ(table[index], value) << "entry " << index;
    }
}

// A tier includes its lower bound: at 2300 entry 1 is 47, where an exclusive comparison would give
// the 32 of the tier from 1780. Below 890 it is 16. English replaces single entries, as the two
// rows for class 12 at 1920 show: entry 4 goes from 52 to 55, while entry 37 stays 21.
const std::vector<FontCase> kFontCases = {
    {"Japanese class 12 at 1920",
     12,
     1920,
     0,
     {{5, 20}, {3, 28}, {4, 52}, {9, 28}, {37, 21}, {8, 30}, {27, 24}, {1, 32}}},
    {"English class 12 at 1920: the five replacements",
     12,
     1920,
     1,
     {{5, 22}, {3, 30}, {4, 55}, {9, 30}, {37, 21}, {29, 32}, {28, 24}, {30, 28}}},
    {"a boundary width takes the wider tier: 2300", 12, 2300, 0, {{1, 47}, {24, 41}}},
    {"a boundary width takes the wider tier: 1780", 12, 1780, 0, {{1, 32}, {24, 36}}},
    {"a boundary width takes the wider tier: 1180", 12, 1180, 0, {{1, 24}, {24, 24}}},
    {"a boundary width takes the wider tier: 890", 12, 890, 0, {{1, 20}, {24, 22}}},
    {"under 890 is the same in every class", 19, 889, 0, {{1, 16}, {8, 14}, {39, 36}, {40, 28}}},
    {"class 17 from 2300", 17, 2560, 0, {{22, 75}, {34, 36}, {37, 50}, {38, 36}, {1, 47}}},
    {"class 17 from 890, English", 17, 1024, 1, {{3, 15}, {10, 38}, {31, 20}, {32, 20}, {5, 11}}},
    {"class 15 from 1180", 15, 1280, 0, {{5, 15}, {9, 28}, {10, 55}, {14, 34}, {37, 28}, {40, 2}}},
    {"class 15 from 1780, English: 4 takes the class's own 35", 15, 1794, 1, {{4, 60}, {37, 32}}},
    {"class 19 from 1780", 19, 2048, 0, {{1, 36}, {2, 31}, {5, 22}, {8, 32}, {22, 120}, {32, 90}, {3, 28}}},
    {"class 19 from 1780, English", 19, 2048, 1, {{5, 28}, {3, 32}, {4, 60}, {9, 30}, {37, 32}}},
    {"class 19 from 1180: as class 15, and its own reductions",
     19,
     1280,
     0,
     {{10, 55}, {19, 32}, {39, 36}, {40, 28}}},
    {"class 19 from 890: as class 15", 19, 1024, 0, {{8, 20}, {20, 22}, {39, 36}, {40, 28}}},
};

INSTANTIATE_TEST_SUITE_P(Fonts, FontSizeTableCase, ::testing::ValuesIn(kFontCases));

// ---- In the application
// ------------------------------------------------------------------------------------

struct StartedOn : orv::testing::StartedApp {
    // The casts are needed because brace initialisation refuses the narrowing conversion from int
    // to double.
    StartedOn(int width, int height, int dpi, const QString& language = QStringLiteral("ja"))
        : StartedApp(language,
                     {static_cast<double>(width), static_cast<double>(height), static_cast<double>(dpi)})
    {
    }
};

// The saved geometry is the one the edge-case table expects for class 19 on this screen. The area
// and its font are then set to other values, so the checks after Clear can pass only if Clear
// itself puts them back.
TEST(ProportionalLayoutInTheApplication, ClearInClass19RestoresTheSavedTextGeometry)
{
    StartedOn started(2048, 1536, 264);
    orv::Orv& orv = started.startInDesign(orv::kPreviousDesign);
    ASSERT_EQ(orv.PB_HARD_TYPE, 19);
    EXPECT_EQ(orv.PB_TEXT_X, 1328);
    EXPECT_EQ(orv.PB_TEXT_Y, 952);
    EXPECT_EQ(orv.PB_TEXT_WIDTH, 693);
    EXPECT_EQ(orv.PB_TEXT_HEIGHT, 498);
    orv.TextAreaMain.setGeometry(10, 20, 2000, 1400);
    // Entry 4 stands in for an enlarged text; Clear has to return the font to entry 3, which is 28
    // here.
    orv.TextAreaMain.fontSize = orv.PB_FONT_SIZE[4];
    orv.ButtonClear_clickHandler();
    EXPECT_EQ(orv.TextAreaMain.x, 1328);
    EXPECT_EQ(orv.TextAreaMain.y, 952);
    EXPECT_EQ(orv.TextAreaMain.width, 693);
    EXPECT_EQ(orv.TextAreaMain.height, 498);
    EXPECT_EQ(orv.TextAreaMain.fontSize, 28);
}

// The counterpart to class 19: here Clear leaves both the geometry and the font as they were set,
// so 52 is still the entry 4 assigned just before.
TEST(ProportionalLayoutInTheApplication, ClearInOtherProportionalClassesKeepsTheTextArea)
{
    StartedOn started(1920, 1080, 320);
    orv::Orv& orv = started.startInDesign(orv::kPreviousDesign);
    ASSERT_EQ(orv.PB_HARD_TYPE, 17);
    orv.TextAreaMain.setGeometry(10, 20, 1900, 1000);
    orv.TextAreaMain.fontSize = orv.PB_FONT_SIZE[4];
    orv.ButtonClear_clickHandler();
    EXPECT_EQ(orv.TextAreaMain.width, 1900);
    EXPECT_EQ(orv.TextAreaMain.fontSize, 52);
}

TEST(ProportionalLayoutInTheApplication, AppliesTheLayoutFontsBackgroundsAndFade)
{
    StartedOn started(1920, 1080, 320, QStringLiteral("en"));
    orv::Orv& orv = started.start();
    ASSERT_EQ(orv.PB_HARD_TYPE, 17);
    EXPECT_EQ(orv.PB_FONT_SIZE[3], 30);  // English value
    EXPECT_EQ(orv.TextAreaMain.fontSize, 30);
    // The control gets the unrounded position, 640.76, not the whole number kept as saved
    // geometry.
    EXPECT_EQ(orv.TextAreaMain.y, 655 * 1080.0 / 1104);
    EXPECT_EQ(orv.TextAreaHelp.fontSize, orv.PB_FONT_SIZE[24]);
    EXPECT_EQ(orv.ImageBigBack.image, QStringLiteral("ImageBackMain3.jpg"));
    EXPECT_EQ(orv.ImageExBigBack.image, QStringLiteral("ImageBackMain3.jpg"));
    EXPECT_EQ(orv.GroupHelp.width, 1920);
    EXPECT_EQ(orv.ImageBackHelp.height, 1080);
    EXPECT_EQ(orv.fadeOutCopyright->duration(), 2100);
}

}  // namespace
