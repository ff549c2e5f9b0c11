/*
 * Checks what a screen reader gets from the atlas: names, descriptions, roles, states and press
 * actions, read through QAccessible from the front end's widgets. The tests bring the application
 * to a screen by its click handlers or by accessible presses and then compare what is spoken with
 * the application's own state. After handlers called directly on a built front end they call
 * mirror() before reading a widget; after press(), which goes through the widget itself, they do
 * not. Helpers look up the accessible of a control, press it, or test a text for letters of the
 * wrong language.
 */
#include "control_names.h"
#include "app/orv.h"
#include "shipped_front_end.h"
#include "started_front_end.h"
#include "utf8.h"
#include "viewer/urgency_display.h"

#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

using orv::testing::u;

namespace {

using Started = orv::testing::StartedFrontEnd;

QString spokenName(const Started& s, const char* control)
{
    QAccessibleInterface* a =
        QAccessible::queryAccessibleInterface(s.frontEnd->widget(orv::testing::idOf(control)));
    // The marker differs from an empty name, so a failed comparison tells a control without an
    // accessible from one that has nothing to say.
    return a == nullptr ? QStringLiteral("<none>") : a->text(QAccessible::Name);
}

QString spokenDescription(const Started& s, const char* control)
{
    QAccessibleInterface* a =
        QAccessible::queryAccessibleInterface(s.frontEnd->widget(orv::testing::idOf(control)));
    return a == nullptr ? QStringLiteral("<none>") : a->text(QAccessible::Description);
}

// Walks from the consent through the design choice to a finished search, so it needs an
// application that still stands at the consent.
void searchFor(orv::Orv& orv, const QString& words)
{
    orv.ButtonWarningAgree_clickHandler();
    orv.ButtonDesign1_clickHandler();
    orv.typeText(QStringLiteral("TextInputMain"), words);
    orv.ButtonSearch_clickHandler();
}

}  // namespace

TEST(Accessibility, EveryControlHasANameAndEveryTappableOneSaysWhatItDoes)
{
    Started s;
    for (const orv::Control* c : s.app->controls()) {
        // Here a missing accessible is a failure for every control, unlike in expectOneLanguage(),
        // which passes over those without one.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s.frontEnd->widget(c->id));
        ASSERT_NE(a, nullptr) << orv::nameOf(c->id).toStdString();
        EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << orv::nameOf(c->id).toStdString();
        EXPECT_NE(a->text(QAccessible::Name), orv::nameOf(c->id))
            << "a screen reader would read the code name of " << orv::nameOf(c->id).toStdString();
        // A text field counts as tappable even without a tap handler, since a tap on it starts
        // typing; it must have a description as well.
        const bool tappable = s.app->hasTapHandler(c->id) || c->kind() == orv::ControlKind::TextInput;
        if (tappable) {
            EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << orv::nameOf(c->id).toStdString();
        }
    }
}

TEST(Accessibility, SlotsAndCountersNameWhatTheyShowInTheContentLanguage)
{
    // The search runs in the function handed to the fixture. Its single hit fills the first slot,
    // so ImageS1 gives the name with its place in the count, and ImageS2 already reads as empty.
    Started s([](orv::Orv& orv) { searchFor(orv, u("湿疹")); });
    EXPECT_EQ(spokenName(s, "ImageS1"), u("湿疹（1件中1件目）"));
    EXPECT_EQ(spokenName(s, "Disease1"), u("湿疹"));
    EXPECT_EQ(spokenName(s, "ImageS2"), u("空の結果欄"));
    EXPECT_EQ(spokenName(s, "LabelResults"), u("1件"));
    EXPECT_EQ(spokenName(s, "LabelPage"), u("1ページ目"));
    EXPECT_EQ(spokenName(s, "ButtonRight"), u("次のページ"));

    s.app->RadioButton2_clickHandler();  // English
    // The handler was called on the application, so the widgets have to be brought up to date
    // before their names are read.
    s.frontEnd->mirror();
    EXPECT_EQ(spokenName(s, "ImageS1"), "Empty result slot") << "the switch blanks the strip";
    EXPECT_EQ(spokenName(s, "ButtonRight"), "Next page");
    EXPECT_EQ(spokenDescription(s, "ImageS1"), "Tap to show this disease's photo and explanation.");

    // The language switch emptied the strip, so the names of filled slots need a new search with
    // an English word. The tap on ImageS1 then gives ImageMain a photo to name.
    s.app->typeText(QStringLiteral("TextInputMain"), QStringLiteral("eczema"));
    s.app->ButtonSearch_clickHandler();
    s.app->ImageS1_clickHandler();
    s.frontEnd->mirror();
    EXPECT_EQ(spokenName(s, "ImageS1"), "Eczema (result 1 of 1)");
    EXPECT_EQ(spokenName(s, "LabelResults"), "1 hit");
    EXPECT_EQ(spokenName(s, "LabelPage"), "page 1");
    EXPECT_EQ(spokenName(s, "ImageMain"), "Photo: Eczema") << "the name as the strip writes it";
}

namespace {

using Shipped = orv::testing::ShippedFrontEnd;

QAccessibleInterface* accessibleOf(orv::ui::FrontEnd& frontEnd, orv::ControlId id)
{
    QWidget* widget = frontEnd.widget(id);
    // Null stands for a control whose widget or accessible is not there, which lets a loop over
    // all controls pass over it.
    return widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
}

QAccessibleInterface* accessibleOf(const Shipped& s, const char* control)
{
    QAccessibleInterface* a = accessibleOf(*s.frontEnd, orv::testing::idOf(control));
    // An ASSERT cannot stand in a function that returns a value, so the failure is recorded and
    // null still goes back to the caller. That is why press() checks the pointer again.
    EXPECT_NE(a, nullptr) << control;
    return a;
}

// Presses as an assistive tool would: the action must be among those offered before it is carried
// out, so a control that withholds its press fails here. A failed ASSERT leaves only this
// function, and the calling test goes on.
void press(const Shipped& s, const char* control)
{
    QAccessibleInterface* a = accessibleOf(s, control);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->actionInterface(), nullptr) << control;
    ASSERT_TRUE(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << control;
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Where the text would be read in the wrong language: Latin letters in Japanese, kana or kanji in English.
bool foreignTo(const QString& text, bool english)
{
    // Digits, spaces and ASCII punctuation belong to neither side, so "1件" passes as Japanese and
    // "page 1" as English. Full-width forms count as Japanese, even full-width Latin letters: an
    // English text with "（" is foreign, while a Japanese one with "Ａ" is not.
    for (QChar c : text) {
        const char16_t code = c.unicode();
        const bool latin = (code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z');
        const bool japanese = (code >= 0x3040 && code <= 0x30FF) || (code >= 0x4E00 && code <= 0x9FFF) ||
                              (code >= 0xFF01 && code <= 0xFF5E);
        // The flag chooses which letters are the foreign ones: "Close" is foreign when english is
        // false, "閉じる" when it is true.
        if (english ? japanese : latin) {
            return true;
        }
    }
    return false;
}

// Every control made so far, as a screen reader reads it.
void expectOneLanguage(const Shipped& s, bool english, const char* screen)
{
    // Goes over the controls of all screens and not just the shown one, so a hidden panel with a
    // text in the wrong language fails too, once its widgets exist.
    for (const orv::Control* c : s.app->controls()) {
        QAccessibleInterface* a = accessibleOf(*s.frontEnd, c->id);
        if (a == nullptr || c->id == orv::ControlId::LabelCopyright) {
            continue;  // not made yet; the copyright holder's name is the same in both languages
        }
        for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
            const QString text = a->text(kind);
            // An empty text passes, having no letters. That names and descriptions are there at
            // all is checked by the first test.
            EXPECT_FALSE(foreignTo(text, english)) << screen << ": " << orv::nameOf(c->id).toStdString()
                                                   << " reads \"" << text.toStdString() << "\"";
        }
    }
}

}  // namespace

TEST(Accessibility, EveryScreenSpeaksTheContentLanguageOnly)
{
    // The steps build on one another: each one starts on the screen the step before it left, so
    // they cannot be reordered or dropped singly. The actions are plain function pointers, so the
    // lambdas capture nothing and are handed the language.
    struct Step {
        const char* screen;
        void (*act)(orv::Orv&, bool english);
    };
    const Step steps[] = {
        {"consent", [](orv::Orv&, bool) {}},
        {"design choice", [](orv::Orv& app, bool) { app.ButtonWarningAgree_clickHandler(); }},
        {"main with an entry",
         [](orv::Orv& app, bool english) {
             app.ButtonDesign1_clickHandler();
             app.typeText(orv::ControlId::TextInputMain, english ? QStringLiteral("itchy") : u("かゆい"));
             app.ButtonSearch_clickHandler();
             app.ImageS1_clickHandler();
         }},
        {"keyword screen", [](orv::Orv& app, bool) { app.ButtonKeyword_clickHandler(); }},
        {"body sites", [](orv::Orv& app, bool) { app.ButtonBui_clickHandler(); }},
        {"help",
         [](orv::Orv& app, bool) {
             app.ButtonSearchKey_clickHandler();
             app.ButtonHelp_clickHandler();
         }},
        {"copyright",
         [](orv::Orv& app, bool) {
             app.ButtonHelpClose_clickHandler();
             app.ButtonCopyright_clickHandler();
         }},
        {"no results",
         [](orv::Orv& app, bool english) {
             app.ButtonCopyClose_clickHandler();
             // Words of the screen's own language, since the notice quotes what was typed.
             app.typeText(orv::ControlId::TextInputMain,
                          english ? QStringLiteral("zzzzqqq") : QStringLiteral("ぱぴぷぺぽ"));
             app.ButtonSearch_clickHandler();
         }},
    };
    for (const bool english : {false, true}) {
        // The language is set at the start and not switched on the way, so each round needs a
        // fixture of its own, again at the consent.
        Shipped s({1280, 800, 160}, english ? "en" : "ja");
        for (const Step& step : steps) {
            step.act(*s.app, english);
            s.frontEnd->mirror();
            expectOneLanguage(s, english, step.screen);
        }
        // Makes sure that the last words really matched nothing; with a hit, the no-result notice
        // would never have been looked at.
        EXPECT_TRUE(s.app->GroupNoImage.visible) << "the walk ends on the no-result panel";
    }
}

TEST(Accessibility, ThumbnailsAndThePhotoArePressableButtonsWithDistinctNames)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "ja");
        // The desktop flag matters: the photo is a button that can be pressed only there, while on
        // a tablet it is a picture.
        Shipped s({1280, 800, 160}, english ? "en" : "ja", /*desktop=*/true);
        s.app->ButtonWarningAgree_clickHandler();
        s.app->ButtonDesign1_clickHandler();
        s.app->typeText(orv::ControlId::TextInputMain, english ? QStringLiteral("itchy") : u("かゆい"));
        s.app->ButtonSearch_clickHandler();
        s.frontEnd->mirror();
        const int hits = s.app->PB_RESULT;
        // More than five hits fill all the slots read below and leave a second page for the end of
        // the test.
        ASSERT_GT(hits, 5);

        QStringList names;
        for (int slot = 0; slot < orv::kResultSlots; ++slot) {
            const orv::ControlId id = orv::kThumbnailIds[slot];
            QAccessibleInterface* a = accessibleOf(*s.frontEnd, id);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->role(), QAccessible::Button);
            // The label's text may hold line breaks or runs of blanks for its layout; simplified()
            // makes single spaces of them, as the spoken name is expected to have.
            const QString disease = s.app->control(orv::kDiseaseLabelIds[slot]).text.simplified();
            // The first arg() fills %1 and the second %2, wherever they stand in the text. For
            // slot 1 of 12 hits this gives "result 2 of 12)" in English and "12件中2件目）" in
            // Japanese, where the total comes first.
            const QString place = english ? QStringLiteral("result %1 of %2)").arg(slot + 1).arg(hits)
                                          : u("%2件中%1件目）").arg(slot + 1).arg(hits);
            // The level of the disease follows its name: every shipped disease has one.
            const orv::UrgencyRow* urgency = s.app->urgencyOfPhoto(s.app->PB_IMAGE[slot]);
            ASSERT_NE(urgency, nullptr) << s.app->PB_IMAGE[slot].toStdString();
            const QString level = orv::spokenUrgency(urgency->level, english ? 1 : 0);
            // The checks below fix the make-up of a name: the disease, its level, the photo's
            // number where the disease has several, and the place among the hits in brackets. The
            // second slot thus has ", photo 2 of 4 (" before "result 2 of" and the total.
            const QString name = a->text(QAccessible::Name);
            EXPECT_TRUE(name.startsWith(disease)) << name.toStdString();
            EXPECT_TRUE(name.contains(place)) << name.toStdString();
            EXPECT_TRUE(name.startsWith(disease + (english ? QStringLiteral(", ") : u("、")) + level))
                << name.toStdString();
            EXPECT_TRUE(a->state().checkable);
            // A thumbnail can be checked from the start, but none is until an entry is opened.
            EXPECT_FALSE(a->state().checked);
            names.append(a->text(QAccessible::Name));
        }
        // Photos of one disease share its name and level, so only the photo number and the place
        // keep them apart. Two equal names would leave the list shorter than the number of slots.
        names.removeDuplicates();
        EXPECT_EQ(names.size(), orv::kResultSlots);
        // The four photos of atopic eczema the search shows first tell themselves apart by number.
        ASSERT_EQ(s.app->PB_IMAGE[1], QStringLiteral("d01b.jpg"));
        EXPECT_TRUE(names[1].contains(english ? QStringLiteral(", photo 2 of 4 (") : u("、写真4枚中2枚目（")))
            << names[1].toStdString();

        press(s, "ImageS3");
        EXPECT_TRUE(s.app->PB_TAB[0]) << "the press opens the entry";
        // Slots count from 0, so ImageS3 is slot 2. The others must be unchecked as well: the mark
        // says which entry is open.
        for (int slot = 0; slot < orv::kResultSlots; ++slot) {
            EXPECT_EQ(accessibleOf(*s.frontEnd, orv::kThumbnailIds[slot])->state().checked, slot == 2)
                << slot;
        }

        QAccessibleInterface* photo = accessibleOf(s, "ImageMain");
        EXPECT_EQ(photo->role(), QAccessible::Button);
        // Disease3 is the label of the slot just pressed, so this ties the large photo to that
        // thumbnail and not merely to some result.
        EXPECT_TRUE(photo->text(QAccessible::Name).endsWith(s.app->Disease3.text))
            << photo->text(QAccessible::Name).toStdString();
        // The picture behind the photo keeps the role of a graphic and offers no press, which
        // shows that the button role is not simply given to every image.
        EXPECT_EQ(accessibleOf(s, "ImageBackMain")->role(), QAccessible::Graphic);
        EXPECT_FALSE(accessibleOf(s, "ImageBackMain")
                         ->actionInterface()
                         ->actionNames()
                         .contains(QAccessibleActionInterface::pressAction()));

        press(s, "ImageMain");
        EXPECT_TRUE(s.app->GroupBig.visible) << "the photo's press opens the large view";
        // The large view has to be closed before the next step, since ButtonRight belongs to the
        // main screen.
        press(s, "ButtonBigClose");
        EXPECT_TRUE(s.app->GroupMain.visible) << "its close control goes back";

        // The first page holds results 1 to 5, so the first slot of the second page is result 6
        // and not result 1 again.
        press(s, "ButtonRight");
        EXPECT_TRUE(accessibleOf(s, "ImageS1")
                        ->text(QAccessible::Name)
                        .endsWith(english ? QStringLiteral("(result 6 of %1)").arg(hits)
                                          : u("（%1件中6件目）").arg(hits)))
            << "the second page counts on";
    }
}

// On a tablet a tap on the photo does nothing, so a screen reader is not offered a press that does
// nothing: the photo is a picture there (it is pinched), and background pictures are never focused.
TEST(Accessibility, OnATabletThePhotoIsAPictureAndBackgroundsTakeNoFocus)
{
    // The desktop flag is left out, which makes this the tablet case.
    Shipped s({1280, 800, 160}, "en");
    s.app->ButtonWarningAgree_clickHandler();
    s.app->ButtonDesign1_clickHandler();
    s.app->typeText(orv::ControlId::TextInputMain, QStringLiteral("itchy"));
    s.app->ButtonSearch_clickHandler();
    // Opens an entry first, so that the role is checked on a photo that is really shown.
    s.app->ImageS1_clickHandler();
    s.frontEnd->mirror();
    QAccessibleInterface* photo = accessibleOf(s, "ImageMain");
    EXPECT_EQ(photo->role(), QAccessible::Graphic);
    EXPECT_FALSE(photo->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    for (const orv::Control* c : s.app->controls()) {
        // An image without a tap handler is decoration. Both sides are checked: the focus policy
        // decides whether the keyboard stops at the widget, the accessible state whether a screen
        // reader is told that it can.
        if (c->kind() == orv::ControlKind::Image && !s.app->hasTapHandler(c->id)) {
            EXPECT_EQ(s.frontEnd->widget(c->id)->focusPolicy(), Qt::NoFocus)
                << orv::nameOf(c->id).toStdString();
            EXPECT_FALSE(accessibleOf(*s.frontEnd, c->id)->state().focusable)
                << orv::nameOf(c->id).toStdString();
        }
    }
}

TEST(Accessibility, TheShownTabAndTheChosenKeywordsAreChecked)
{
    Shipped s({1280, 800, 160}, "en");
    s.app->ButtonWarningAgree_clickHandler();
    s.app->ButtonDesign1_clickHandler();
    s.app->ButtonKeyword_clickHandler();
    s.frontEnd->mirror();
    // Looks the state up anew at each call, so the same question can be asked again after a press.
    const auto checked = [&s](const char* control) { return accessibleOf(s, control)->state().checked; };
    EXPECT_TRUE(checked("ButtonDisease1"));
    EXPECT_FALSE(checked("ButtonDisease2"));
    EXPECT_FALSE(checked("ButtonBui"));
    EXPECT_TRUE(accessibleOf(s, "BK02")->state().checkable);
    EXPECT_FALSE(checked("BK02"));

    // Keywords are chosen independently of each other: the second press must not release the
    // first, and BK03, which nobody pressed, stays unchecked.
    press(s, "BK02");
    press(s, "BK05");
    EXPECT_TRUE(checked("BK02"));
    EXPECT_TRUE(checked("BK05"));
    EXPECT_FALSE(checked("BK03"));

    // Of the tabs only one is shown at a time, so checking ButtonBui has to uncheck
    // ButtonDisease1.
    press(s, "ButtonBui");
    EXPECT_TRUE(checked("ButtonBui"));
    EXPECT_FALSE(checked("ButtonDisease1"));
    // Cleared after the tab has changed, so the choices made on the tab before must be gone too.
    // BK01 and BK10 were never pressed and must not have become checked.
    press(s, "ButtonClearKey");
    for (const char* keyword : {"BK01", "BK02", "BK05", "BK10"}) {
        EXPECT_FALSE(checked(keyword)) << keyword << ": cleared";
    }
}

TEST(Accessibility, CloseButtonsAreNamedAndDisagreeSaysWhatItDoes)
{
    for (const bool english : {false, true}) {
        Shipped s({1280, 800, 160}, english ? "en" : "ja");
        QAccessibleInterface* disagree = accessibleOf(s, "ButtonWarningDisagree");
        // The button leaves the consent on the screen and shows a notice in the content language,
        // so a description that speaks of closing would mislead.
        EXPECT_FALSE(
            disagree->text(QAccessible::Description).contains(english ? QStringLiteral("Close") : u("終了")));
        press(s, "ButtonWarningDisagree");
        EXPECT_TRUE(s.app->GroupWarning.visible) << "the atlas stays open";
        EXPECT_TRUE((english ? s.app->LabelWarningDelEn : s.app->LabelWarningDelJa).visible);
    }
    for (const bool english : {false, true}) {
        // Starts anew, because the round above never got past the consent, and the help is reached
        // only from the main screen.
        Shipped s({1280, 800, 160}, english ? "en" : "ja");
        s.app->ButtonWarningAgree_clickHandler();
        s.app->ButtonDesign1_clickHandler();
        s.app->ButtonHelp_clickHandler();
        s.frontEnd->mirror();
        const QString close = english ? QStringLiteral("Close") : u("閉じる");
        EXPECT_EQ(accessibleOf(s, "ButtonHelpClose")->text(QAccessible::Name), close);
        s.app->ButtonHelpClose_clickHandler();
        s.app->ButtonCopyright_clickHandler();
        s.frontEnd->mirror();
        EXPECT_EQ(accessibleOf(s, "ButtonCopyClose")->text(QAccessible::Name), close);
    }
}

TEST(Accessibility, TheLanguageSelectorsAreRadioButtons)
{
    Shipped s({1920, 1128, 240}, "ja");
    s.app->ButtonWarningAgree_clickHandler();
    s.app->ButtonDesign1_clickHandler();
    s.frontEnd->mirror();
    for (const char* selector : {"RadioButton1", "RadioButton2"}) {
        QAccessibleInterface* a = accessibleOf(s, selector);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::RadioButton) << selector;
        EXPECT_TRUE(a->state().checkable) << selector;
        // The selection is optional in the model; a control without one counts as not selected,
        // and the accessible must then say unchecked.
        EXPECT_EQ(a->state().checked, s.app->control(orv::testing::idOf(selector)).selected.value_or(false))
            << selector;
    }
}

TEST(Accessibility, TheFirstResultTellsWhatWasSearchedInstead)
{
    Shipped s({1280, 800, 160}, "en");
    s.app->ButtonWarningAgree_clickHandler();
    s.app->ButtonDesign1_clickHandler();
    // Misspelt on purpose: the search falls back to another word and says so in LabelSearchNote,
    // which the test needs to be visible.
    s.app->typeText(orv::ControlId::TextInputMain, QStringLiteral("eczma"));
    s.app->ButtonSearch_clickHandler();
    s.frontEnd->mirror();
    ASSERT_TRUE(s.app->LabelSearchNote.visible);
    const QString first = accessibleOf(s, "ImageS1")->text(QAccessible::Description);
    // The note comes before the usual description of the first result, so it is heard on reaching
    // the results and not only by someone who finds the label. The second result must not repeat
    // it.
    EXPECT_TRUE(first.startsWith(s.app->LabelSearchNote.text.simplified())) << first.toStdString();
    EXPECT_FALSE(
        accessibleOf(s, "ImageS2")->text(QAccessible::Description).contains(QStringLiteral("eczma")));

    // With the word spelt right the description must be the plain sentence and nothing more, so a
    // note left over from the search before would fail here.
    s.app->typeText(orv::ControlId::TextInputMain, QStringLiteral("eczema"));
    s.app->ButtonSearch_clickHandler();
    s.frontEnd->mirror();
    EXPECT_EQ(accessibleOf(s, "ImageS1")->text(QAccessible::Description),
              QStringLiteral("Tap to show this disease's photo and explanation."));
}

namespace {

// Every accessible below the interface, depth first.
void walk(QAccessibleInterface* node, QList<QAccessibleInterface*>& into)
{
    // A node goes into the list before its children, and the starting node itself is left out. Qt
    // may return null for a child, which is passed over. The list only borrows the interfaces; Qt
    // keeps and frees them.
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* child = node->child(i)) {
            into.append(child);
            walk(child, into);
        }
    }
}

}  // namespace

// The accessible tree a screen reader walks: the application by the atlas's name, its window a window,
// and on the main screen after a search of two hits nothing focusable that offers nothing (an empty
// result place, a background picture).
TEST(Accessibility, TheTreeNamesTheAtlasAndOffersNoEmptyPlaces)
{
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "ja");
        Shipped s({1280, 800, 160}, english ? "en" : "ja", /*desktop=*/true);
        s.app->ButtonWarningAgree_clickHandler();
        // Takes the other design, while the tests above that reach the main screen take the first.
        s.app->ButtonDesign2_clickHandler();
        s.app->typeText(orv::ControlId::TextInputMain, english ? QStringLiteral("impetigo") : u("とびひ"));
        s.app->ButtonSearch_clickHandler();
        s.frontEnd->mirror();
        // Widgets of a window that was never shown count as invisible, and the loop below would
        // then pass over all of them.
        s.frontEnd->window()->show();
        ASSERT_GT(s.app->PB_RESULT, 0);
        // With one to four hits the page has both filled and empty places, and there is no second
        // page for the arrows.
        ASSERT_LT(s.app->PB_RESULT, 5) << "a page with empty places";

        QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
        ASSERT_NE(application, nullptr);
        EXPECT_EQ(application->role(), QAccessible::Application);
        EXPECT_EQ(application->text(QAccessible::Name),
                  english ? QStringLiteral("Skin Disease Photo Atlas") : u("皮膚病写真アトラス"));
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(s.frontEnd->window());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->role(), QAccessible::Window);
        EXPECT_EQ(window->text(QAccessible::Name), application->text(QAccessible::Name));

        QList<QAccessibleInterface*> all;
        walk(window, all);
        int focusable = 0;
        for (QAccessibleInterface* a : all) {
            // Controls of hidden panels are in the tree as well but out of reach. An empty place
            // may therefore be in the list, as long as it is invisible or takes no focus.
            if (!a->state().focusable || a->state().invisible) {
                continue;
            }
            ++focusable;
            const QString name = a->text(QAccessible::Name);
            // These are the names given to places with nothing behind them; meeting one here means
            // that the focus can stop where there is nothing to do.
            EXPECT_NE(name, english ? QStringLiteral("Empty result slot") : u("空の結果欄"));
            EXPECT_NE(name, english ? QStringLiteral("Background") : u("背景"));
            EXPECT_NE(name, english ? QStringLiteral("Empty button") : u("空きのボタン"));
        }
        // Without this the loop would also pass if it had found nothing focusable at all.
        EXPECT_GT(focusable, 5);

        // One page of hits: the arrows have nowhere to go, said so, but keep their place for the keyboard.
        QAccessibleInterface* next = accessibleOf(s, "ButtonRight");
        // Three things hold together: the arrow is reported as disabled, still takes the focus,
        // and no longer lists the press. With a second page the same button does offer it, as the
        // press of ButtonRight in the thumbnail test shows.
        EXPECT_TRUE(next->state().disabled);
        EXPECT_TRUE(next->state().focusable);
        EXPECT_FALSE(
            next->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}
