/*
 * Checks how content files are read and what state the application is in before and after start().
 * The reading tests call fu_read_lines and fu_read_text on an application that was not started,
 * with files held by a FakePlatform. The startup tests set language, metrics or files on the
 * platform first, because start() takes them from there, and then compare texts, fonts, labels and
 * messages. The last tests look at freshly built controls.
 */
#include "app/orv.h"
#include "fake_platform.h"
#include "started_app.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::FakePlatform;

using orv::testing::StartedApp;

TEST(ReadLines, SplitsAtLineFeedsAndDropsCarriageReturns)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    // A line feed at the end leaves an empty last element, and an empty file gives one empty line
    // rather than none; the search counts on this when it leaves out the last element. A carriage
    // return is dropped wherever it stands and does not split: "x\ry" becomes "xy".
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b", ""}}, {"a\nb\n", {"a", "b", ""}}, {"a\nb", {"a", "b"}}, {"", {""}},
        {"\n\n", {"", "", ""}},         {"x\ry\n", {"xy", ""}},
    };
    for (const Case& c : cases) {
        FakePlatform platform;
        platform.addFile("f.txt", c.bytes);
        Orv app(platform);
        EXPECT_EQ(app.fu_read_lines("f.txt"), c.lines) << c.bytes.toStdString();
    }
}

TEST(ReadText, KeepsEverythingButCarriageReturnsAndReplacesInvalidUtf8)
{
    FakePlatform platform;
    platform.addFile("t.txt", QByteArray("  line\r\n\r\n\xff end  "));
    Orv app(platform);
    // Blanks at both ends and the empty line survive. The byte 0xFF cannot occur in UTF-8 and
    // becomes one U+FFFD, without cutting off the text behind it.
    EXPECT_EQ(app.fu_read_text("t.txt"), QString::fromUtf8("  line\n\n") + QChar(0xFFFD) + " end  ");
}

TEST(ReadText, AByteOrderMarkReadsAsWithoutIt)
{
    FakePlatform platform;
    // The literal is split because the "f" of "first" is a hexadecimal digit and would otherwise
    // be read as part of the last escape.
    platform.addFile("bom.txt", QByteArray("\xEF\xBB\xBF"
                                           "first\nsecond\n"));
    Orv app(platform);
    EXPECT_EQ(app.fu_read_text("bom.txt"), "first\nsecond\n");
    // A mark left in place would be an invisible first character and spoil comparisons with the
    // first line.
    EXPECT_EQ(app.fu_read_lines("bom.txt").first(), "first");
}

TEST(Startup, LanguageCodeDecidesContentAndSystemLanguage)
{
    struct Case {
        const char* code;
        int language;
        const char* search;
        const char* agree;
    };
    // The code is compared as a whole: "ja-JP" and the empty code give English just as "fr" does.
    const Case cases[] = {
        {"ja", 0, "検索", "同意する"}, {"en", 1, "Search", "Agree"},    {"fr", 1, "Search", "Agree"},
        {"zh", 1, "Search", "Agree"},  {"ja-JP", 1, "Search", "Agree"}, {"", 1, "Search", "Agree"},
    };
    for (const Case& c : cases) {
        StartedApp started(QString::fromLatin1(c.code));
        Orv& app = started.start();
        SCOPED_TRACE(c.code);
        EXPECT_EQ(app.PB_LANGUAGE, c.language);
        // Both values agree right after startup. They are kept apart because a later switch
        // changes the content language but not that of the system.
        EXPECT_EQ(app.PB_LANGUAGE_OS, c.language);
        // Holds the language in use rather than the code received: a system set to "fr" reports
        // "en".
        EXPECT_EQ(app.PB_LANGUAGE_CODE, c.language == 0 ? "ja" : "en");
        EXPECT_EQ(app.ButtonSearch.text, QString::fromUtf8(c.search));
        EXPECT_EQ(app.ButtonWarningAgree.text, QString::fromUtf8(c.agree));
        EXPECT_EQ(app.TextAreaHelp.text, c.language == 0 ? QString::fromUtf8("ヘルプ\n") : "Help\n");
        EXPECT_EQ(app.TextAreaWarning.text, c.language == 0 ? QString::fromUtf8("注意\n") : "Warning\n");
        EXPECT_EQ(app.LabelWarningJp.visible, c.language == 0);
        EXPECT_EQ(app.LabelWarningEn.visible, c.language != 0);
        EXPECT_EQ(app.LabelAppliNameJp1.visible, c.language == 0);
        EXPECT_EQ(app.LabelAppliNameJp2.visible, c.language == 0);
        EXPECT_EQ(app.LabelAplliNameEn.visible, c.language != 0);
        EXPECT_EQ(*app.RadioButton1.selected, c.language == 0);
        EXPECT_EQ(*app.RadioButton2.selected, c.language != 0);
        // An empty list means that no content file was reported missing in either language.
        EXPECT_TRUE(app.messages.isEmpty()) << app.messages.join('\n').toStdString();
    }
}

TEST(Startup, EnglishSystemMovesAndShrinksTheWarningText)
{
    StartedApp english("en");
    Orv& en = english.start();
    EXPECT_EQ(en.TextAreaWarning.fontSize, 16);
    EXPECT_EQ(en.TextAreaWarning.y, 264);
    EXPECT_EQ(en.TextAreaMain.fontSize, en.PB_H0_EN_BASE);

    StartedApp japanese("ja");
    Orv& ja = japanese.start();
    // A second application on the same platform, not started, supplies the values set at
    // construction. Startup in Japanese must leave size and position of the warning text as they
    // are there.
    Orv pristine(japanese.platform);
    EXPECT_EQ(ja.TextAreaWarning.fontSize, pristine.TextAreaWarning.fontSize);
    EXPECT_EQ(ja.TextAreaWarning.y, pristine.TextAreaWarning.y);
    EXPECT_EQ(ja.TextAreaMain.fontSize, ja.PB_H0_JP_BASE);
}

TEST(Startup, JapaneseFontOnlyWithJapaneseContent)
{
    StartedApp japanese("ja");
    Orv& ja = japanese.start();
    for (const char* name :
         {"TextAreaMain", "TextAreaBig", "TextAreaHelp", "TextAreaWarning", "TextInputMain",
          "TextInputKeyword", "Disease1", "Disease5", "BK01", "BK24", "ButtonSearch", "ButtonKeyword",
          "ButtonSearchKey", "ButtonClearKey", "ButtonDisease1", "ButtonDisease2", "ButtonBui"}) {
        EXPECT_EQ(ja.control(name)->fontFamily, "Test Gothic") << name;
    }
    // Some buttons keep the default font even with Japanese content, so the family may not be set
    // on all controls alike.
    EXPECT_EQ(ja.ButtonClear.fontFamily, "");
    EXPECT_EQ(ja.ButtonHelp.fontFamily, "");

    StartedApp english("en");
    Orv& en = english.start();
    for (const orv::Control* c : en.controls()) {
        EXPECT_EQ(c->fontFamily, "") << orv::nameOf(c->id).toStdString();
    }
}

TEST(Startup, ReadsRecordFilesAndSetsRatioAndLargeViewFlag)
{
    StartedApp started("ja");
    // Must be set before start(), which works out the ratio from it: 1920 / 1080 = 1.778, times
    // 100 and rounded gives 178.
    started.platform.metrics = {1920, 1080, 320};
    Orv& app = started.start();
    EXPECT_EQ(app.PB_DATA.size(), 3);
    EXPECT_EQ(app.PB_DATA2.size(), 2);
    // The empty second element comes from the line feed that ends the file.
    EXPECT_EQ(app.PB_KEY4_EN, QStringList({"kvt_rb4_en.txt", ""}));
    EXPECT_TRUE(app.PB_EX_BIG);
    EXPECT_EQ(app.PB_RATIO, 178);
    EXPECT_EQ(app.PB_WIDTH, 1920);
    EXPECT_EQ(app.PB_DPI, 320);
}

TEST(Startup, FractionOfTheDensityIsDropped)
{
    StartedApp started("ja");
    started.platform.metrics = {1280.0, 800.0, 190.5};
    Orv& app = started.start();
    // 190.5 is cut to 190; rounding would give 191.
    EXPECT_EQ(app.PB_DPI, 190);
}

TEST(Startup, MissingContentFilesGiveOneMessageNamingThem)
{
    StartedApp started("en");
    // Two files are absent and a third exists but cannot be read. Both kinds of failure have to
    // end up in the same single message.
    started.platform.files.remove("data/pm81e.txt");
    started.platform.files.remove("kvt_rb2_en.txt");
    started.platform.unreadable.insert("ReadMe_e.txt");
    Orv& app = started.start();
    // Stops the test if there is no message, as first() needs a list that is not empty.
    ASSERT_EQ(app.messages.size(), 1);
    const QString& message = app.messages.first();
    EXPECT_TRUE(message.contains("data/pm81e.txt"));
    EXPECT_TRUE(message.contains("kvt_rb2_en.txt"));
    EXPECT_TRUE(message.contains("ReadMe_e.txt"));
    EXPECT_FALSE(message.contains("pm81.txt,"));
    // A missing record file leaves one empty line, just like an empty file, so later searches run
    // and find nothing.
    EXPECT_EQ(app.PB_DATA2, QStringList({""}));
    EXPECT_EQ(app.TextAreaHelp.text, "");
}

TEST(Startup, NoPanelVisibleBeforeStartup)
{
    FakePlatform platform;
    Orv app(platform);
    // Panels are hidden from construction on; showing the first one is left to startup.
    for (const orv::Control* panel : app.panels()) {
        EXPECT_FALSE(panel->visible) << orv::nameOf(panel->id).toStdString();
    }
}

TEST(Controls, EveryControlHasGeometryInsideTheBaseScreen)
{
    FakePlatform platform;
    Orv app(platform);
    for (const orv::Control* c : app.controls()) {
        SCOPED_TRACE(orv::nameOf(c->id).toStdString());
        EXPECT_GT(c->width, 0);
        EXPECT_GT(c->height, 0);
        // These two images may extend beyond the base screen of 1280 by 800, but they still need a
        // positive size.
        if (orv::nameOf(c->id) != "ImageExBig" && orv::nameOf(c->id) != "ImageBig") {
            EXPECT_GE(c->x, 0);
            EXPECT_LE(c->x + c->width, 1280);
            EXPECT_LE(c->y + c->height, 800);
        }
        // Kinds that show text must have a font size of their own, since the field is optional and
        // may hold no value.
        if (c->kind() == orv::ControlKind::Button || c->kind() == orv::ControlKind::TextInput ||
            c->kind() == orv::ControlKind::TextArea || c->kind() == orv::ControlKind::Label) {
            EXPECT_TRUE(c->fontSize.has_value());
        }
        // A control that is not itself a panel must name a panel that can be looked up among the
        // controls.
        if (c->kind() != orv::ControlKind::Panel) {
            EXPECT_NE(app.control(orv::nameOf(c->panelId())), nullptr);
        }
    }
}
