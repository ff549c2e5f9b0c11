#include "search_fixture.h"

#include <gtest/gtest.h>

using orv::ControlKind;
using orv::Orv;
using orv::testing::FakeFade;
using orv::testing::SearchApp;

namespace {

// Started and past the consent screen, on the main screen.
struct MainScreen : SearchApp {
    // The base constructor has already added the record files when start() runs, and both clicks
    // need the started application.
    explicit MainScreen(const QString& language = QStringLiteral("ja")) : SearchApp(language)
    {
        start();
        app->ButtonWarningAgree_clickHandler();
        app->ButtonDesign1_clickHandler();
    }
    // This is the same object the application plays, so calling finish() on it completes the
    // closing of the panel.
    FakeFade& copyrightFade() { return *platform.fades.value(QStringLiteral("fadeOutCopyright")); }
};

}  // namespace

TEST(SidePanels, EveryButtonAndSelectorAnswersTaps)
{
    MainScreen given;
    // Walks the application's own list, so a button added without a handler fails here by name.
    for (const orv::Control* c : given.app->controls()) {
        if (c->kind() == ControlKind::Button || c->kind() == ControlKind::RadioButton) {
            EXPECT_TRUE(given.app->hasTapHandler(c->id)) << orv::nameOf(c->id).toStdString();
        }
    }
}

TEST(SidePanels, HelpReplacesTheMainScreenUntilClosed)
{
    MainScreen given;
    Orv& app = *given.app;
    const QString help = app.TextAreaHelp.text;
    ASSERT_EQ(help, QStringLiteral("ヘルプ\n"));

    app.ButtonHelp_clickHandler();
    EXPECT_TRUE(app.GroupHelp.visible);
    EXPECT_FALSE(app.GroupMain.visible);
    EXPECT_TRUE(app.canTap(orv::ControlId::ButtonHelpClose));

    // Closing and reopening must keep the reader's text size.
    app.TextAreaHelp.fontSize = 24;  // as a pinch-out leaves it
    app.ButtonHelpClose_clickHandler();
    EXPECT_FALSE(app.GroupHelp.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    app.ButtonHelp_clickHandler();
    EXPECT_EQ(app.TextAreaHelp.text, help);
    EXPECT_EQ(app.TextAreaHelp.fontSize, 24);
}

TEST(SidePanels, CopyrightOpensFullyOpaqueOverTheMainScreen)
{
    for (double leftByFade : {1.0, 0.4, 0.0}) {
        MainScreen given;
        Orv& app = *given.app;
        // A finished or interrupted fade can leave the group partly or wholly transparent. Opening
        // has to set the opacity back to 1.0, or an invisible panel would cover the main screen
        // and block its buttons.
        app.GroupCopyright.opacity = leftByFade;
        app.ButtonCopyright_clickHandler();
        SCOPED_TRACE(leftByFade);
        EXPECT_TRUE(app.GroupCopyright.visible);
        EXPECT_EQ(app.GroupCopyright.opacity, 1.0);
        EXPECT_TRUE(app.GroupMain.visible);
        EXPECT_TRUE(app.canTap(orv::ControlId::ButtonCopyClose));
        EXPECT_FALSE(app.canTap(orv::ControlId::ButtonSearch));
    }
}

TEST(SidePanels, CopyrightClosesByFadingOutAndIgnoresTapsWhileItFades)
{
    MainScreen given;
    Orv& app = *given.app;
    FakeFade& fade = given.copyrightFade();
    app.ButtonCopyright_clickHandler();

    app.ButtonCopyClose_clickHandler();
    EXPECT_TRUE(fade.isPlaying());
    EXPECT_EQ(fade.plays, 1);
    EXPECT_TRUE(app.GroupCopyright.visible);  // still there while it fades

    // With the handler called directly, the refusal must come from the handler itself; plays
    // staying at 1 shows that the fade is not restarted.
    app.ButtonCopyClose_clickHandler();  // refused, not queued
    app.ButtonCopyClose_clickHandler();
    EXPECT_EQ(fade.plays, 1);
    EXPECT_TRUE(app.GroupCopyright.visible);

    fade.finish();
    EXPECT_FALSE(app.GroupCopyright.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    EXPECT_TRUE(app.canTap(orv::ControlId::ButtonSearch));

    // Opened again, it closes again the same way.
    app.ButtonCopyright_clickHandler();
    app.ButtonCopyClose_clickHandler();
    EXPECT_EQ(fade.plays, 2);
    fade.finish();
    EXPECT_FALSE(app.GroupCopyright.visible);
}

TEST(SidePanels, NameLabelsFollowTheSystemLanguageAlsoAfterASwitch)
{
    struct Case {
        const char* systemLanguage;
        bool japaneseLabels;
    };
    // Only the exact code "ja" gives Japanese labels; "ja_JP" counts as another language.
    const Case cases[] = {{"ja", true}, {"en", false}, {"fr", false}, {"ja_JP", false}, {"zh", false}};
    for (const Case& c : cases) {
        MainScreen given(QString::fromLatin1(c.systemLanguage));
        Orv& app = *given.app;
        for (int step = 0; step < 3; ++step) {
            SCOPED_TRACE(std::string(c.systemLanguage) + " after switch " + std::to_string(step));
            EXPECT_EQ(app.LabelAppliNameJp1.visible, c.japaneseLabels);
            EXPECT_EQ(app.LabelAppliNameJp2.visible, c.japaneseLabels);
            EXPECT_EQ(app.LabelAplliNameEn.visible, !c.japaneseLabels);
            // Step 0 checks the labels as started, step 1 after the second selector and step 2
            // after the first, so neither switch may change them.
            if (step == 0) {
                app.RadioButton2_clickHandler();
            } else {
                app.RadioButton1_clickHandler();
            }
        }
    }
}

TEST(SidePanels, ClosingTheNoResultPanelLeavesTheSearchAsItWas)
{
    MainScreen given;
    Orv& app = *given.app;
    app.TextInputMain.text = QStringLiteral("乾癬");
    app.ButtonSearch_clickHandler();
    // Stops the test if the first search found nothing, since the later checks need filled slots
    // to be cleared.
    ASSERT_EQ(app.LabelResults.text, "2");
    const QString firstName = app.Disease1.text;

    app.TextInputMain.text = QStringLiteral("存在しない言葉");
    app.ButtonSearch_clickHandler();
    EXPECT_TRUE(app.GroupNoImage.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    // The main screen stays visible behind the notice but takes no taps until it is closed.
    EXPECT_FALSE(app.canTap(orv::ControlId::ButtonSearch));

    app.ButtonNoImage_clickHandler();
    EXPECT_FALSE(app.GroupNoImage.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    EXPECT_EQ(app.TextInputMain.text, QStringLiteral("存在しない言葉"));
    // The previous search's strip is not left on view with a count no slot holds any more.
    EXPECT_EQ(app.LabelResults.text, "0");
    EXPECT_TRUE(app.Disease1.text.isEmpty());
    // Disease1 is empty by now, so this shows that the first search really had put a name there.
    EXPECT_NE(firstName, app.Disease1.text);
    EXPECT_TRUE(app.canTap(orv::ControlId::ButtonSearch));
}
