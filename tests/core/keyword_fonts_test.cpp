/*
 * Checks the font sizes of the three keyword buttons with long labels, BK03, BK08 and BK19. The
 * parameterised table calls keywordFontSizes directly with plain numbers, while the later tests go
 * through the panel tabs of a started app and read the sizes from its buttons. In both, the sizes
 * are derived from one base size less a reduction that depends on screen class and panel, and a
 * result without a value leaves the button alone.
 */
#include "keywords/keyword_fonts.h"
#include "keyword_fixture.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::KeywordApp;

namespace {

constexpr int kBase = 20;
// The two reductions differ, so swapping them shows: class 12 on panel 1 expects 20 - 3 = 17 for
// BK03 and 20 - 5 = 15 for BK19.
constexpr int kEntry39 = 5;
constexpr int kEntry40 = 3;
constexpr int kKept = -1;  // the size is not touched

struct FontCase {
    int hardType;
    int hardInch;
    int panel;
    // Compared index by index with the result, so the order must follow orv::kFontAdjustedButtons.
    std::array<int, 3> sizes;  // BK03, BK08, BK19
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FontCase; without it a failing case prints as raw bytes.
void PrintTo(const FontCase& c, std::ostream* os)
{
    *os << "class " << c.hardType << " inch " << c.hardInch << " panel " << c.panel;
}

class KeywordFontTable : public ::testing::TestWithParam<FontCase> {};

TEST_P(KeywordFontTable, GivesTheSizesOfTheLongLabels)
{
    const FontCase& c = GetParam();
    const auto sizes = orv::keywordFontSizes({c.hardType, c.hardInch, c.panel, kBase, kEntry39, kEntry40});
    for (std::size_t i = 0; i < 3; ++i) {
        // An empty result becomes -1, which cannot be taken for a size because reductions stop at
        // 1.
        EXPECT_EQ(sizes[i].value_or(kKept), c.sizes[i]) << "button " << orv::kFontAdjustedButtons[i];
    }
}

constexpr int B = kBase;
// K and B are different outcomes: K returns no size at all, B returns the base size, which
// replaces whatever size the button had.
constexpr int K = kKept;

// The inch field matters for class 0 only in these cases: on panel 1 it gives 18, 20, 17 with inch
// 7 but 20 three times with inch 0, while class 1 gives 18, 20, 17 with both.
INSTANTIATE_TEST_SUITE_P(
    KeywordFonts, KeywordFontTable,
    ::testing::Values(
        // class 0, 7-inch variant
        FontCase{0, 7, 1, {B - 2, B, B - 3}}, FontCase{0, 7, 2, {B, B - 2, B}}, FontCase{0, 7, 3, {B, B, B}},
        // class 0, base variant
        FontCase{0, 0, 1, {B, B, B}}, FontCase{0, 0, 2, {B, B, B}}, FontCase{0, 0, 3, {B, B, B}},
        // class 1, whatever the inch field says
        FontCase{1, 0, 1, {B - 2, B, B - 3}}, FontCase{1, 0, 2, {B, B - 2, B}}, FontCase{1, 0, 3, {B, B, B}},
        FontCase{1, 7, 1, {B - 2, B, B - 3}},
        // class 4 touches only BK19
        FontCase{4, 0, 1, {K, K, B - 4}}, FontCase{4, 0, 2, {K, K, B}}, FontCase{4, 0, 3, {K, K, B}},
        // proportional classes take the reductions from the font-size table
        FontCase{12, 0, 1, {B - kEntry40, B, B - kEntry39}}, FontCase{12, 0, 2, {B, B - kEntry40, B}},
        FontCase{12, 0, 3, {B, B, B}}, FontCase{15, 0, 1, {B - kEntry40, B, B - kEntry39}},
        FontCase{15, 0, 2, {B, B - kEntry40, B}}, FontCase{15, 0, 3, {B, B, B}},
        FontCase{17, 0, 1, {B - kEntry40, B, B - kEntry39}}, FontCase{17, 0, 2, {B, B - kEntry40, B}},
        FontCase{17, 0, 3, {B, B, B}}, FontCase{19, 0, 1, {B - kEntry40, B, B - kEntry39}},
        FontCase{19, 0, 2, {B, B - kEntry40, B}}, FontCase{19, 0, 3, {B, B, B}},
        // classes 2, 3 and 5 keep every size
        FontCase{2, 0, 1, {K, K, K}}, FontCase{2, 0, 2, {K, K, K}}, FontCase{2, 0, 3, {K, K, K}},
        FontCase{3, 0, 1, {K, K, K}}, FontCase{3, 0, 3, {K, K, K}}, FontCase{5, 0, 2, {K, K, K}},
        // a value no screen class has
        FontCase{10, 0, 1, {K, K, K}}));

TEST(KeywordFonts, ReductionBeyondTheBaseSizeStopsAtOne)
{
    // Font-size table of a refused narrow screen: keyword buttons 14, reductions 36 and 28.
    const auto sizes = orv::keywordFontSizes({19, 0, 1, 14, 36, 28});
    // 14 - 28 and 14 - 36 are both negative and become 1; BK08 has no reduction on panel 1 and
    // stays at 14.
    EXPECT_EQ(sizes[0], 1);
    EXPECT_EQ(sizes[1], 14);
    EXPECT_EQ(sizes[2], 1);
}

// Through the panel tabs: the base is BK01's size at that moment.
struct StartedOnClass {
    StartedOnClass(const char* language, int hardType, int hardInch) : fixture(QString::fromLatin1(language))
    {
        // Start first, then write the class and sizes, so that these values are in force when the
        // keyword screen opens.
        Orv& orv = fixture.startInDesign(0);
        orv.PB_HARD_TYPE = hardType;
        orv.PB_HARD_INCH = hardInch;
        orv.PB_FONT_SIZE[39] = 3;
        orv.PB_FONT_SIZE[40] = 2;
        for (int i = 1; i <= 24; ++i) {
            orv.keywordButton(i).fontSize = 23;
        }
        // Opening the screen selects panel 1 and already adjusts the sizes, so a test starts from
        // reduced sizes where its class has reductions.
        orv.ButtonKeyword_clickHandler();
    }
    Orv& app() { return *fixture.app; }
    KeywordApp fixture;
};

TEST(KeywordFonts, JapaneseClass1Panel1ThenPanel2)
{
    StartedOnClass started("ja", 1, 0);
    Orv& app = started.app();
    // Changed after opening, yet the next tab uses it: 18 - 2 = 16 for BK03 and 18 - 3 = 15 for
    // BK19.
    app.BK01.fontSize = 18;
    app.ButtonDisease1_clickHandler();
    EXPECT_EQ(app.BK03.fontSize, 16);
    EXPECT_EQ(app.BK08.fontSize, 18);
    EXPECT_EQ(app.BK19.fontSize, 15);
    EXPECT_EQ(app.BK02.fontSize, 23);  // only the three long labels change

    // Sizes are worked out from BK01 again and not from the current ones, so BK03 returns from 16
    // to 18 and reductions do not add up over panel switches.
    app.ButtonDisease2_clickHandler();
    EXPECT_EQ(app.BK03.fontSize, 18);
    EXPECT_EQ(app.BK08.fontSize, 16);
    EXPECT_EQ(app.BK19.fontSize, 18);
    EXPECT_EQ(app.BK01.fontSize, 18);  // the base itself is never changed
}

TEST(KeywordFonts, JapaneseProportionalClassUsesTableEntries39And40)
{
    StartedOnClass started("ja", 17, 0);
    Orv& app = started.app();
    // 23 less entry 40, which is 2; BK19 below is 23 less entry 39, which is 3.
    EXPECT_EQ(app.BK03.fontSize, 21);  // opened on panel 1
    EXPECT_EQ(app.BK19.fontSize, 20);
    app.ButtonBui_clickHandler();
    EXPECT_EQ(app.BK03.fontSize, 23);
    EXPECT_EQ(app.BK19.fontSize, 23);
}

TEST(KeywordFonts, EnglishKeepsEveryLayoutSize)
{
    StartedOnClass started("en", 1, 0);
    Orv& app = started.app();
    // Class 1 reduces sizes in Japanese, so the unchanged 23 comes from the language, which
    // keywordFontSizes does not take as an argument.
    for (auto select : {&Orv::ButtonDisease1_clickHandler, &Orv::ButtonDisease2_clickHandler,
                        &Orv::ButtonBui_clickHandler}) {
        (app.*select)();
        for (int i = 1; i <= 24; ++i) {
            EXPECT_EQ(app.keywordButton(i).fontSize, 23) << "BK" << i;
        }
    }
}

TEST(KeywordFonts, Class4LeavesBK03AndBK08AtTheirSizes)
{
    StartedOnClass started("ja", 4, 0);
    Orv& app = started.app();
    // Sizes unlike the base of 23, so writing the base into these buttons would be noticed; BK19
    // still becomes 23 - 4 = 19.
    app.BK03.fontSize = 30;
    app.BK08.fontSize = 31;
    app.ButtonDisease1_clickHandler();
    EXPECT_EQ(app.BK03.fontSize, 30);
    EXPECT_EQ(app.BK08.fontSize, 31);
    EXPECT_EQ(app.BK19.fontSize, 19);
}

}  // namespace
