/*
 * Puts the application into one of its two designs and checks the colours, images and skins its
 * controls end up with. Design 1 restyles a fixed set of controls and gives the 24 keyword buttons
 * BK01 to BK24 a skin that depends on the selected panel, while design 0 leaves skins unset. Since
 * the panel handlers rewrite the skins of the same buttons, the tests go through panels in
 * sequence to find leftovers of the one before. An application that is constructed but not started
 * gives the values that design 1 must leave alone.
 */
#include "keyword_fixture.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::KeywordApp;

namespace {

// ---- Switching to design 1 -------------------------------------------------------------------------

enum class Property { Face, Text, Background, Image };

// One property of one control after the switch to design 1. A control with two changed properties
// has two rows, so a failure points at the property.
struct RestyleCase {
    const char* control;
    Property property;
    const char* value;
};

// The property is printed as its number in the enum, as a scoped enum has no stream output of its
// own: the Image row of ImageS1 is shown as "ImageS1 3".
void PrintTo(const RestyleCase& c, std::ostream* os)
{
    *os << c.control << ' ' << int(c.property);
}

// Returns a reference to the control's own member, so the result is valid no longer than the
// control. The switch has no default, which lets a compiler warn when a new Property is not
// handled.
const std::optional<QString>& propertyOf(const orv::Control& c, Property p)
{
    switch (p) {
    case Property::Face: return c.faceColor;
    case Property::Text: return c.textColor;
    case Property::Background: return c.backgroundColor;
    case Property::Image: return c.image;
    }
    // Reached only by a value outside the four enumerators; without it the function could end
    // without returning.
    return c.image;
}

class DesignRestyle : public ::testing::TestWithParam<RestyleCase> {};

TEST_P(DesignRestyle, NewDesignRestylesTheControl)
{
    const RestyleCase& c = GetParam();
    KeywordApp fixture("ja");
    Orv& app = fixture.startInDesign(1);
    // A property that is not set compares unequal to any string, so a control the design missed
    // fails here instead of being read as empty.
    EXPECT_EQ(propertyOf(*app.control(c.control), c.property), QString::fromLatin1(c.value));
}

// BK01 and BK24 stand for the two ends of the keyword grid. The image names follow no common
// pattern, for example ImageBackKeyword3b.jpg beside ImageBackMain3a.jpg, and ImageBigBack takes
// ImageBackMain3.jpg with no letter, so a new row needs its name written out in full.
INSTANTIATE_TEST_SUITE_P(
    DesignChoice, DesignRestyle,
    ::testing::Values(RestyleCase{"ButtonSearch", Property::Face, "#CCCCCC"},
                      RestyleCase{"ButtonSearch", Property::Text, "#000000"},
                      RestyleCase{"ButtonKeyword", Property::Face, "#CCCCCC"},
                      RestyleCase{"ButtonKeyword", Property::Text, "#000000"},
                      RestyleCase{"ButtonClear", Property::Face, "#BBBBBB"},
                      RestyleCase{"ButtonClear", Property::Text, "#000000"},
                      RestyleCase{"ButtonGoogle", Property::Face, "#CCCCCC"},
                      RestyleCase{"ButtonGoogle", Property::Text, "#000000"},
                      RestyleCase{"ButtonHelp", Property::Face, "#CCCCCC"},
                      RestyleCase{"ButtonHelp", Property::Text, "#000000"},
                      RestyleCase{"ButtonCopyright", Property::Face, "#CCCCCC"},
                      RestyleCase{"ButtonCopyright", Property::Text, "#000000"},
                      RestyleCase{"ImageS1", Property::Image, "Back1a.jpg"},
                      RestyleCase{"ImageS3", Property::Image, "Back1a.jpg"},
                      RestyleCase{"ImageS5", Property::Image, "Back1a.jpg"},
                      RestyleCase{"ImageMain", Property::Image, "Back2a.jpg"},
                      RestyleCase{"TextAreaMain", Property::Background, "#EEEEEE"},
                      RestyleCase{"TextAreaMain", Property::Text, "#000000"},
                      RestyleCase{"ImageBackMain", Property::Image, "ImageBackMain3a.jpg"},
                      RestyleCase{"BK01", Property::Text, "#000000"},
                      RestyleCase{"BK24", Property::Text, "#000000"},
                      RestyleCase{"ButtonSearchKey", Property::Face, "#CCCCCC"},
                      RestyleCase{"ButtonSearchKey", Property::Text, "#000000"},
                      RestyleCase{"ButtonClearKey", Property::Face, "#CCCCCC"},
                      RestyleCase{"ButtonClearKey", Property::Text, "#000000"},
                      RestyleCase{"ImageBackKeyword", Property::Image, "ImageBackKeyword3b.jpg"},
                      RestyleCase{"ImageBackHelp", Property::Image, "ImageBackHelp2a.jpg"},
                      RestyleCase{"ImageBigBack", Property::Image, "ImageBackMain3.jpg"},
                      RestyleCase{"TextAreaBig", Property::Background, "#EEEEEE"},
                      RestyleCase{"TextAreaBig", Property::Text, "#000000"},
                      RestyleCase{"ImageCopyright", Property::Image, "ImageCopyMain2a.jpg"},
                      RestyleCase{"ImageNoImage", Property::Image, "ImageNoImage2a.jpg"}));

TEST(DesignChoice, NewDesignLeavesTheOtherControlsAsDesigned)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(1);
    // The baseline comes from a fresh application rather than from literals, so a change to the
    // initial look of these controls needs no change here.
    const Orv designed(fixture.platform);
    for (const char* name :
         {"ButtonDisease1", "ButtonDisease2", "ButtonBui", "LabelInfDis1", "LabelInfDis2", "ButtonLeft",
          "ButtonRight", "ImageExBigBack", "ButtonHelpClose", "ButtonHomepage", "ButtonCopyClose",
          "TextAreaHelp", "ImageBackCopyright", "ImageBackNoImage"}) {
        SCOPED_TRACE(name);
        const orv::Control& now = *app.control(name);
        const orv::Control& before = *designed.control(name);
        EXPECT_EQ(now.faceColor, before.faceColor);
        EXPECT_EQ(now.textColor, before.textColor);
        EXPECT_EQ(now.backgroundColor, before.backgroundColor);
        EXPECT_EQ(now.image, before.image);
        // Skins are for the keyword buttons; these controls must have none, even in design 1.
        EXPECT_EQ(now.skin, std::nullopt);
    }
}

TEST(DesignChoice, NewDesignDressesTheGridForPanel1AndOpensTheMainScreen)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(1);
    // Numbers of the buttons with the head skin on panel 1, counted from 1. They are the places of
    // the 2s in the "Panel1" row further down and have to change together with it.
    const std::vector<int> heads{1, 9, 14, 18, 24};
    for (int i = 1; i <= 24; ++i) {
        const bool head = std::find(heads.begin(), heads.end(), i) != heads.end();
        EXPECT_EQ(app.keywordButton(i).skin, head ? "skinButtonKey2" : "skinButtonKey1") << "BK" << i;
    }
    EXPECT_EQ(app.PB_GAMEN_MODE, 1);
    EXPECT_FALSE(app.GroupWarning.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    // The grid is dressed while its panel is still closed, so it has the right skins before
    // ButtonKeyword is first tapped.
    EXPECT_FALSE(app.GroupKeyword.visible);
}

// ---- Skins on panel selection ----------------------------------------------------------------------

struct SkinCase {
    const char* name;
    void (Orv::*select)();
    // A string of 24 digits, read at i - 1 for button i. Each digit is the end of a skin name.
    const char* skins;  // per button BK01..BK24: 1, 2, 3 or 9
};

void PrintTo(const SkinCase& c, std::ostream* os)
{
    *os << c.name;
}

class DesignPanelSkins : public ::testing::TestWithParam<SkinCase> {};

TEST_P(DesignPanelSkins, PanelGivesEveryKeywordButtonItsSkin)
{
    const SkinCase& c = GetParam();
    KeywordApp fixture("ja");
    Orv& app = fixture.startInDesign(1);
    app.ButtonKeyword_clickHandler();
    // The panel is selected after each of the three panels, itself included. A handler that set
    // just the buttons it changes would pass after one predecessor and fail after another.
    for (auto before : {&Orv::ButtonDisease1_clickHandler, &Orv::ButtonDisease2_clickHandler,
                        &Orv::ButtonBui_clickHandler}) {
        (app.*before)();
        (app.*c.select)();
        for (int i = 1; i <= 24; ++i) {
            // On panel 3, button 11 reads skins[10], which is '9', and so expects
            // "skinButtonKey9".
            const QString expected = QStringLiteral("skinButtonKey") + QChar::fromLatin1(c.skins[i - 1]);
            EXPECT_EQ(app.keywordButton(i).skin, expected) << "BK" << i;
        }
    }
}

// The three literals of a row are joined by the compiler into one string of 24, eight buttons to a
// line, so there must be no comma between them. Panel 1 has its heads at 1, 9, 14, 18 and 24,
// panel 2 at 1, 10, 15 and 23. Panel 3 has no single heads but runs: 1 to 10, 11 to 14 and 15 to
// 24.
INSTANTIATE_TEST_SUITE_P(DesignChoice, DesignPanelSkins,
                         ::testing::Values(
                             //                                                 BK01    BK09    BK17
                             SkinCase{"Panel1", &Orv::ButtonDisease1_clickHandler,
                                      "21111111"
                                      "21111211"
                                      "12111112"},
                             SkinCase{"Panel2", &Orv::ButtonDisease2_clickHandler,
                                      "21111111"
                                      "12111121"
                                      "11111121"},
                             SkinCase{"Panel3", &Orv::ButtonBui_clickHandler,
                                      "33333333"
                                      "33999922"
                                      "22222222"}));

TEST(DesignChoice, SwitchingFromPanel2ToPanel1MovesTheHeadSkins)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(1);
    app.ButtonKeyword_clickHandler();
    app.ButtonDisease2_clickHandler();
    EXPECT_EQ(app.BK10.skin, "skinButtonKey2");
    EXPECT_EQ(app.BK09.skin, "skinButtonKey1");
    app.ButtonDisease1_clickHandler();
    // The heads that belong to panel 2 alone have to fall back to the plain skin. BK01 is a head
    // on both panels, so it is checked with the next group.
    for (const char* name : {"BK10", "BK15", "BK23"}) {
        EXPECT_EQ(app.control(name)->skin, "skinButtonKey1") << name;
    }
    for (const char* name : {"BK01", "BK09", "BK14", "BK18", "BK24"}) {
        EXPECT_EQ(app.control(name)->skin, "skinButtonKey2") << name;
    }
}

TEST(DesignChoice, FaceColoursAreStillSetUnderTheSkins)
{
    KeywordApp fixture("en");
    Orv& app = fixture.startInDesign(1);
    app.ButtonKeyword_clickHandler();
    app.ButtonBui_clickHandler();
    // The colour is set although the button also has a skin in this design. ButtonBui has no skin
    // and shows its state by the face colour alone.
    EXPECT_EQ(app.BK01.faceColor, "#252944");
    EXPECT_EQ(app.ButtonBui.faceColor, "#EBAEFF");
    EXPECT_EQ(app.ButtonBui.skin, std::nullopt);
}

TEST(DesignChoice, PreviousDesignNeverSetsASkin)
{
    KeywordApp fixture("ja");
    Orv& app = fixture.startInDesign(0);
    // The steps visit the panels in both directions, and the whole set of controls is checked
    // after each step, so a skin that is set and later removed is noticed too.
    for (auto step :
         {&Orv::ButtonKeyword_clickHandler, &Orv::ButtonBui_clickHandler, &Orv::ButtonDisease2_clickHandler,
          &Orv::ButtonDisease1_clickHandler, &Orv::ButtonBui_clickHandler}) {
        (app.*step)();
        for (const orv::Control* c : app.controls()) {
            EXPECT_EQ(c->skin, std::nullopt) << orv::nameOf(c->id).toStdString();
        }
    }
}

TEST(DesignChoice, SkinSetsCoverTheWholeGrid)
{
    KeywordApp fixture("en");
    Orv& app = fixture.start();
    // Called directly while the application is still in design 0, and the skins are set all the
    // same. The function does not look at the design, so its callers have to decide whether the
    // grid gets skins.
    app.pr_set_button3();
    // The four buttons lie on both sides of the two borders between the runs, 10 to 11 and 14 to
    // 15, where a loop limit that is off by one would show.
    EXPECT_EQ(app.BK10.skin, "skinButtonKey3");
    EXPECT_EQ(app.BK11.skin, "skinButtonKey9");
    EXPECT_EQ(app.BK14.skin, "skinButtonKey9");
    EXPECT_EQ(app.BK15.skin, "skinButtonKey2");
    // Runs on top of the mixed skins just set, so a button it skipped would keep its 3, 9 or 2. It
    // gives plain skins without heads; panel 1 needs its five heads set in addition.
    app.pr_set_button1();
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(app.keywordButton(i).skin, "skinButtonKey1") << "BK" << i;
    }
}

}  // namespace
