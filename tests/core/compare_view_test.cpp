/*
 * Drives a started app, or the pure helpers beneath it, and checks what a reader would see of
 * urgency levels and of look-alike diseases shown side by side. Two small tables held as strings
 * give levels and look-alike pairs to a few disease codes, and the fixture puts them on a fake
 * platform before the app starts. A test then fills the five thumbnail slots, opens the first one
 * as the entry on view, and goes on by taps, pinches or direct handler calls. Results are read
 * from the control fields, from the shown state, the spoken texts, the dump and the focus order.
 * The layout tests repeat this over a table of screens, and one feeds the placement function
 * directly with sizes of its own.
 */
#include "app/accessible_texts.h"
#include "app/dump.h"
#include "app/shown_states.h"
#include "layout/compare_layout.h"
#include "screens/keyboard_rules.h"
#include "search_fixture.h"
#include "utf8.h"
#include "viewer/urgency_display.h"

#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// Urgency at a glance and look-alikes side by side, through the core: the badges and levels of the
// thumbnails, the condition line of the explanation, and the compare view on every screen class.

using orv::ControlId;
using orv::Orv;
using orv::testing::SearchApp;
using orv::testing::u;

namespace {

// Levels for the diseases of the small record files (d01 atopic dermatitis, t01 tinea, h01 herpes zoster,
// n01 nevus); the other diseases have none.
constexpr const char* kUrgency =
    "# fixture\n"
    "d01\tsee-doctor\t受診の目安：かゆいとき\tSee a doctor if it itches\n"
    "t01\tself-care\t家で様子を見てよいことが多いです。\tUsually fine to care for at home\n"
    "h01\tsame-day\t今日中に受診：痛いとき\tSee a doctor today if it hurts\n"
    "n01\temergency\t次のときはすぐ119番：出血\tCall 911 or your local emergency number now if it bleeds\n";

// d01 has two look-alikes, t01 one; h01's look-alike is shown by no record.
constexpr const char* kLookAlikes =
    "d01 t01\n"
    "ja: 湿疹は全体がざらざら。\n"
    "ja: たむしは縁が赤い。\n"
    "en: Eczema is rough all over.\n"
    "en: Ringworm has a red edge.\n"
    "\n"
    "n01 d01\n"
    "ja: ほくろは丸い。\n"
    "en: A mole is round.\n"
    "\n"
    "h01 x99\n"
    "ja: ない病気。\n"
    "en: No such disease.\n";

// Sets up the screen size and data files in its constructor, but does not start the app there. A
// test can therefore still replace a file between construction and showSlots or view, as the
// malformed-table test does.
struct CompareApp : SearchApp {
    explicit CompareApp(const QString& language = QStringLiteral("en"),
                        const orv::ScreenMetrics& screen = {1280, 800, 160}, bool tables = true)
        : SearchApp(language)
    {
        platform.metrics = screen;
        // Without the tables no disease has a level or a look-alike, while the explanation texts
        // below are still there, so an entry can be opened either way.
        if (tables) {
            platform.addFile(QStringLiteral("data/urgency.txt"), QByteArray(kUrgency));
            platform.addFile(QStringLiteral("data/look_alikes.txt"), QByteArray(kLookAlikes));
        }
        platform.addFile(QStringLiteral("data/pd01e.txt"), QByteArray("Atopic dermatitis\n\nText.\n"));
        platform.addFile(QStringLiteral("data/pd01.txt"), u("アトピー性皮膚炎\n\n本文。\n").toUtf8());
    }

    // The main screen with the photos of the disease in the slots, in that order.
    Orv& showSlots(const std::array<QString, 5>& images)
    {
        // The start comes first because the lines below write into the app, and because the files
        // and metrics given so far must be in place by then. Each call starts the design again, so
        // one fixture can serve several cases in a loop.
        startInDesign(orv::kNewDesign);
        for (int i = 0; i < 5; ++i) {
            app->PB_IMAGE[static_cast<std::size_t>(i)] = images[static_cast<std::size_t>(i)];
            // The slot's fields and its thumbnail control are filled by hand to agree with each
            // other, in place of running a search. An empty name gives an empty disease and the
            // picture Back1a.jpg; "d01a.jpg" gives "disease-d01a.jpg" and the picture
            // "data/d01a.jpg".
            app->PB_DISEASE[static_cast<std::size_t>(i)] =
                images[static_cast<std::size_t>(i)].isEmpty()
                    ? QString()
                    : QStringLiteral("disease-") + images[static_cast<std::size_t>(i)];
            // Every slot gets the English atopic dermatitis text, whatever its photo or the
            // language. A test that needs the Japanese text must overwrite this after showSlots
            // and before the click.
            app->PB_TEXT[static_cast<std::size_t>(i)] = QStringLiteral("pd01e.txt");
            app->control(orv::kThumbnailIds[static_cast<std::size_t>(i)]).image =
                images[static_cast<std::size_t>(i)].isEmpty()
                    ? QStringLiteral("Back1a.jpg")
                    : QStringLiteral("data/") + images[static_cast<std::size_t>(i)];
        }
        return *app;
    }

    // The entry of the photo on view.
    Orv& view(const QString& image)
    {
        // The photo goes into the first slot with the other four empty, so the handler of the
        // first thumbnail is the one that opens it.
        showSlots({image, "", "", "", ""});
        app->ImageS1_clickHandler();
        return *app;
    }
};

// A plain rectangle, so that controls and pure layout rows can go through the same overlap check.
struct Box {
    double x, y, width, height;
};

Box boxOf(const orv::Control& c)
{
    return {c.x, c.y, c.width, c.height};
}

// True when the two rectangles share an area on both axes. Boxes that merely touch do not count:
// one from 0 to 10 and one from 10 to 20 give 10.001 < 10, which is false. The small margin also
// keeps rounding in the computed positions from being reported as an overlap.
bool overlap(const Box& a, const Box& b)
{
    constexpr double kEdge = 0.001;
    return a.x + kEdge < b.x + b.width && b.x + kEdge < a.x + a.width && a.y + kEdge < b.y + b.height &&
           b.y + kEdge < a.y + a.height;
}

std::string name(ControlId id)
{
    return orv::nameOf(id).toStdString();
}

}  // namespace

// ---- Urgency at a glance ----------------------------------------------------------------------------------

TEST(UrgencyBadges, OnlyEmergencyAndSameDayThumbnailsCarryABadge)
{
    // The level hangs on the disease code at the start of the file name, so h01a and h01ab must
    // give the same result. A level alone is not enough for a badge: see-doctor and self-care are
    // reported as levels but have null badge texts here.
    const struct {
        const char* image;
        const char* urgency;  // nullptr: none
        const char* badgeEn;
        const char* badgeJa;
    } cases[] = {
        {"n01a.jpg", "emergency", "Emergency", "救急"},
        {"h01a.jpg", "same-day", "Doctor today", "今日受診"},
        {"h01ab.jpg", "same-day", "Doctor today", "今日受診"},
        {"d01b.jpg", "see-doctor", nullptr, nullptr},
        {"t01a.jpg", "self-care", nullptr, nullptr},
        {"f01a.jpg", nullptr, nullptr, nullptr},   // a disease the table does not know
        {"exp01.jpg", nullptr, nullptr, nullptr},  // an explanation record
        {"", nullptr, nullptr, nullptr},           // an empty slot
    };
    for (const char* language : {"en", "ja"}) {
        CompareApp given{QString::fromLatin1(language)};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.image);
            Orv& app = given.showSlots({QString::fromLatin1(c.image), "", "", "", ""});
            const orv::ShownState shown = orv::shownState(app, ControlId::ImageS1);
            // The level's name is the same in both languages; only the badge text changes with the
            // language.
            EXPECT_EQ(shown.urgency,
                      c.urgency ? std::optional(QString::fromLatin1(c.urgency)) : std::nullopt);
            const char* badge = std::string(language) == "en" ? c.badgeEn : c.badgeJa;
            // This stops the test when a badge is missing or unexpected, so the optional is read
            // below only when it holds a value.
            ASSERT_EQ(shown.badge.has_value(), badge != nullptr);
            if (badge != nullptr) {
                EXPECT_EQ(shown.badge->text, u(badge));
                EXPECT_FALSE(shown.badge->faceColour.isEmpty());
            }
        }
    }
}

TEST(UrgencyBadges, TheDumpGivesEachThumbnailItsLevelAndBadge)
{
    CompareApp given;
    // One slot for each kind of result: a level with a badge twice, a level without a badge, an
    // explanation record and an empty slot. Disease1 is added to the expectations as a control
    // that is no thumbnail.
    Orv& app = given.showSlots({"n01a.jpg", "h01a.jpg", "d01a.jpg", "exp01.jpg", ""});
    const QJsonObject controls = orv::dumpControls(app);
    const struct {
        const char* control;
        QJsonValue urgency;
        QJsonValue badge;
    } expected[] = {
        {"ImageS1", "emergency", "Emergency"},           {"ImageS2", "same-day", "Doctor today"},
        {"ImageS3", "see-doctor", QJsonValue::Null},     {"ImageS4", QJsonValue::Null, QJsonValue::Null},
        {"ImageS5", QJsonValue::Null, QJsonValue::Null}, {"Disease1", QJsonValue::Null, QJsonValue::Null},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.control);
        const QJsonObject c = controls[QLatin1String(e.control)].toObject();
        // The key has to be there even when its value is null. Reading an absent key from a
        // QJsonObject gives an undefined value, so this check tells a missing key apart from a
        // null one with a clear message.
        ASSERT_TRUE(c.contains("urgency"));
        EXPECT_EQ(c["urgency"], e.urgency);
        EXPECT_EQ(c["badge"], e.badge);
    }
}

TEST(UrgencyBadges, TheLevelFollowsTheThumbnailsSpokenName)
{
    for (const char* language : {"en", "ja"}) {
        CompareApp given{QString::fromLatin1(language)};
        Orv& app = given.showSlots({"h01a.jpg", "f01a.jpg", "", "", ""});
        // The result count supplies the "of 2" in the spoken names, and the label texts set next
        // supply the disease names. Both are written directly, since no search has run.
        app.PB_RESULT = 2;
        app.Disease1.text = QStringLiteral("Herpes zoster");
        app.Disease2.text = QStringLiteral("Measles");
        const bool english = std::string(language) == "en";
        // The spoken level stands between the name and the result position, and is worded as an
        // instruction, not as the badge's "Doctor today".
        EXPECT_EQ(orv::accessibleText(app, ControlId::ImageS1).name,
                  english ? QStringLiteral("Herpes zoster, see a doctor today (result 1 of 2)")
                          : u("Herpes zoster、今日中に受診（2件中1件目）"));
        // A disease without a level is named as before.
        EXPECT_EQ(orv::accessibleText(app, ControlId::ImageS2).name,
                  english ? QStringLiteral("Measles (result 2 of 2)") : u("Measles（2件中2件目）"));
    }
}

TEST(UrgencyBadges, MissingTablesGiveNoLevelsNoBadgesAndNoCompareButton)
{
    CompareApp given{QStringLiteral("en"), {1280, 800, 160}, /*tables=*/false};
    Orv& app = given.view(QStringLiteral("d01a.jpg"));
    EXPECT_FALSE(orv::shownState(app, ControlId::ImageS1).urgency);
    EXPECT_FALSE(orv::shownState(app, ControlId::ImageS1).badge);
    // Without a level the explanation is the file's text unchanged, with no extra blank line where
    // the condition would have gone.
    EXPECT_EQ(app.TextAreaMain.text, u("Atopic dermatitis\n\nText.\n"));
    EXPECT_FALSE(app.ButtonCompare.visible);
    // The handler is called directly, because the button is hidden and a tap would not test it.
    // With no look-alike it must leave the view closed and raise no message.
    app.ButtonCompare_clickHandler();
    EXPECT_FALSE(app.GroupCompare.visible);
    EXPECT_TRUE(app.messages.isEmpty());
}

TEST(UrgencyBadges, MalformedTablesKeepTheirGoodRows)
{
    CompareApp given;
    // The same paths were filled by the constructor, and these contents must take their place
    // before view starts the app. The rows are one with an unknown level, one good row for h01,
    // and one of bytes that are not valid UTF-8.
    given.platform.addFile(QStringLiteral("data/urgency.txt"),
                           QByteArray("d01\turgent\tx\ty\nh01\tsame-day\tja\ten\n\xFF\xFE\n"));
    // The first block names only one disease and has no Japanese line; the second is complete. The
    // button can show for d01 only if the reader gets past the bad block to the good one.
    given.platform.addFile(QStringLiteral("data/look_alikes.txt"),
                           QByteArray("d01\nen: x\n\nd01 t01\nja: a\nen: b\n"));
    Orv& app = given.view(QStringLiteral("d01a.jpg"));
    EXPECT_FALSE(orv::shownState(app, ControlId::ImageS1).urgency)
        << "the row with an unknown level is left out";
    // h01 is asked for by photo name, without being in a slot, to show that the good row between
    // two bad ones was kept.
    EXPECT_NE(app.urgencyOfPhoto(QStringLiteral("h01a.jpg")), nullptr);
    EXPECT_TRUE(app.ButtonCompare.visible);
}

TEST(UrgencyLine, TheLevelsConditionOpensTheExplanationInItsColour)
{
    const struct {
        const char* language;
        const char* image;
        const char* text;
        const char* colour;
    } cases[] = {
        {"en", "d01a.jpg", "Atopic dermatitis\n\nSee a doctor if it itches\n\nText.\n", "#1F4E8C"},
        {"ja", "d01a.jpg", "アトピー性皮膚炎\n\n受診の目安：かゆいとき\n\n本文。\n", "#1F4E8C"},
        {"en", "n01a.jpg",
         "Atopic dermatitis\n\nCall 911 or your local emergency number now if it bleeds\n\nText.\n",
         "#A61B1B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.image);
        CompareApp given{QString::fromLatin1(c.language)};
        // The slots are filled without opening the entry, unlike view, because the text file has
        // to match the language before the click handler reads it.
        given.showSlots({QString::fromLatin1(c.image), "", "", "", ""});
        given.app->PB_TEXT[0] =
            std::string(c.language) == "en" ? QStringLiteral("pd01e.txt") : QStringLiteral("pd01.txt");
        given.app->ImageS1_clickHandler();
        EXPECT_EQ(given.app->TextAreaMain.text, u(c.text));
        const orv::ShownState shown = orv::shownState(*given.app, ControlId::TextAreaMain);
        EXPECT_EQ(shown.highlightLine, 2);
        EXPECT_EQ(shown.highlightColour, QString::fromLatin1(c.colour));
        given.app->ButtonClear_clickHandler();
        // After Clear no line may stay marked, or the colour would fall on whatever text is shown
        // there next.
        EXPECT_FALSE(orv::shownState(*given.app, ControlId::TextAreaMain).highlightLine);
    }
}

TEST(UrgencyLine, ConditionGoesAfterTheHeadingWhateverTheFileLooksLike)
{
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"Title\n\nBody\n", "Title\n\nC\n\nBody\n"},
        {"Title\nBody", "Title\n\nC\n\nBody"},
        {"Title", "Title\n\nC"},
        {"Title\n", "Title\n\nC"},
        {"Title\n\n\nBody", "Title\n\nC\n\nBody"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString shown = orv::withConditionLine(QString::fromLatin1(c.text), QStringLiteral("C"));
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        // The empty text holds no condition line, so there is no index to check for it.
        if (!shown.isEmpty()) {
            EXPECT_EQ(orv::conditionLineIndex(shown, QStringLiteral("C")), 2);
        }
    }
    // An empty condition returns the text as it was, and a condition that is not in the text has
    // no index. Entries without a level rely on both.
    EXPECT_EQ(orv::withConditionLine(QStringLiteral("Title\n\nBody"), QString()),
              QStringLiteral("Title\n\nBody"));
    EXPECT_FALSE(orv::conditionLineIndex(QStringLiteral("Title\n\nBody"), QStringLiteral("C")));
}

// The words on colours a reader sees: at least 4.5:1 for the badges on their face and for the condition
// lines on both designs' explanation backgrounds.
TEST(UrgencyLine, BadgesAndConditionLinesKeepTheirContrast)
{
    // Relative luminance as WCAG defines it, from a "#RRGGBB" string. The offsets 1, 3 and 5 skip
    // the "#" and pick red, green and blue. For "#EEEEEE" each channel is 238 / 255 = 0.933, which
    // becomes about 0.855, and as the weights add up to 1 the luminance is 0.855 too.
    const auto luminance = [](const QString& hex) {
        const auto channel = [&](int at) {
            const double c = hex.mid(at, 2).toInt(nullptr, 16) / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(1) + 0.7152 * channel(3) + 0.0722 * channel(5);
    };
    // Taking the larger luminance as the numerator makes the order of the two colours irrelevant,
    // so the result is never below 1.
    const auto contrast = [&](const QString& a, const QString& b) {
        const double la = luminance(a);
        const double lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    for (const orv::Urgency level :
         {orv::Urgency::Emergency, orv::Urgency::SameDay, orv::Urgency::SeeDoctor, orv::Urgency::SelfCare}) {
        SCOPED_TRACE(orv::urgencyName(level));
        const orv::UrgencyLook& look = orv::urgencyLook(level);
        // The grey is the stricter background for dark words: (0.855 + 0.05) / 4.5 - 0.05 leaves a
        // line colour a luminance of at most about 0.151. A new line colour has to be checked
        // against this one first.
        for (const char* background : {"#FFFDF6", "#EEEEEE"}) {
            EXPECT_GE(contrast(QString::fromLatin1(look.lineColour), QString::fromLatin1(background)), 4.5);
        }
        // This ties the badge rule to exactly two levels. Giving a third level a badge breaks this
        // line as well as the thumbnail tests above.
        EXPECT_EQ(orv::carriesBadge(level),
                  level == orv::Urgency::Emergency || level == orv::Urgency::SameDay);
        if (orv::carriesBadge(level)) {
            EXPECT_GE(contrast(QString::fromLatin1(look.badgeFace), QString::fromLatin1(look.badgeText)),
                      4.5);
            EXPECT_FALSE(orv::badgeText(level, 0).isEmpty());
            EXPECT_FALSE(orv::badgeText(level, 1).isEmpty());
        } else {
            EXPECT_TRUE(orv::badgeText(level, 0).isEmpty());
        }
    }
}

// ---- The compare view --------------------------------------------------------------------------------

TEST(CompareView, TheButtonShowsOnlyWhileTheEntryOnViewHasALookAlike)
{
    const struct {
        const char* image;
        bool shown;
    } cases[] = {
        {"d01a.jpg", true},                        // two look-alikes
        {"t01a.jpg", true},                        // the second disease of a pair
        {"n01a.jpg", true},  {"h01a.jpg", false},  // its look-alike is shown by no record
        {"f01a.jpg", false},                       // none in the table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        CompareApp given;
        Orv& app = given.view(QString::fromLatin1(c.image));
        EXPECT_EQ(app.ButtonCompare.visible, c.shown);
        // Visibility and tapping are checked separately, as a hidden button that still took taps
        // would open an empty view.
        EXPECT_EQ(app.canTap(ControlId::ButtonCompare), c.shown);
        app.ButtonClear_clickHandler();
        EXPECT_FALSE(app.ButtonCompare.visible) << "nothing is on view after Clear";
    }
}

TEST(CompareView, ShowsBothPhotosTheirNamesAndTheLinesAndStepsThroughTheLookAlikes)
{
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        CompareApp given{QString::fromLatin1(language)};
        // From d01 the look-alikes come in the order of the table: t01 from the first block, then
        // n01 from the second. In the second block d01 is the latter of the two codes, so the
        // other side has to be picked from either position.
        Orv& app = given.view(QStringLiteral("d01a.jpg"));
        const bool english = std::string(language) == "en";
        app.tap(ControlId::ButtonCompare);
        ASSERT_TRUE(app.GroupCompare.visible);
        EXPECT_EQ(app.ImageCompare1.image, QStringLiteral("data/d01a.jpg"));
        EXPECT_EQ(app.LabelCompare1.text, QStringLiteral("Disease d01a.jpg"));
        EXPECT_EQ(app.ImageCompare2.image, QStringLiteral("data/t01a.jpg"));
        EXPECT_FALSE(app.LabelCompare2.text.isEmpty());
        // The lines of one language are joined by a line break in table order, without the "ja:"
        // or "en:" mark and without a break at the end.
        EXPECT_EQ(app.TextAreaCompare.text,
                  english ? QStringLiteral("Eczema is rough all over.\nRingworm has a red edge.")
                          : u("湿疹は全体がざらざら。\nたむしは縁が赤い。"));
        EXPECT_TRUE(app.ButtonCompareNext.visible);
        EXPECT_EQ(orv::shownState(app, ControlId::ImageCompare1).urgency, QStringLiteral("see-doctor"));

        app.tap(ControlId::ButtonCompareNext);
        EXPECT_EQ(app.ImageCompare2.image, QStringLiteral("data/n01a.jpg"));
        EXPECT_EQ(app.TextAreaCompare.text,
                  english ? QStringLiteral("A mole is round.") : u("ほくろは丸い。"));
        EXPECT_EQ(orv::shownState(app, ControlId::ImageCompare2).badge->text,
                  english ? QStringLiteral("Emergency") : u("救急"));
        // With two look-alikes the second step returns to the first, going t01, n01, t01.
        app.tap(ControlId::ButtonCompareNext);
        EXPECT_EQ(app.ImageCompare2.image, QStringLiteral("data/t01a.jpg")) << "the steps go round";
    }
}

TEST(CompareView, OneLookAlikeHasNoNextButton)
{
    CompareApp given;
    Orv& app = given.view(QStringLiteral("t01a.jpg"));
    app.tap(ControlId::ButtonCompare);
    // t01 is second in its pair, so its partner is the first code.
    EXPECT_EQ(app.ImageCompare2.image, QStringLiteral("data/d01a.jpg"));
    EXPECT_FALSE(app.ButtonCompareNext.visible);
    EXPECT_FALSE(app.canTap(ControlId::ButtonCompareNext));
}

// Each way of closing gets an app of its own and must leave the same state behind. The text and
// photo are noted before the view opens and compared after it has closed.
TEST(CompareView, CloseEscapeAndPinchInLeaveTheViewerAsItWas)
{
    enum class Closing { Button, Escape, PinchOnPhoto, PinchOnText };
    for (const Closing closing :
         {Closing::Button, Closing::Escape, Closing::PinchOnPhoto, Closing::PinchOnText}) {
        SCOPED_TRACE(static_cast<int>(closing));
        CompareApp given;
        Orv& app = given.view(QStringLiteral("d01a.jpg"));
        const QString text = app.TextAreaMain.text;
        const QString photo = app.ImageMain.image.value_or(QString());
        app.tap(ControlId::ButtonCompare);
        ASSERT_TRUE(app.GroupCompare.visible);
        EXPECT_TRUE(app.GroupMain.visible) << "the main screen stays beneath";
        EXPECT_FALSE(app.canTap(ControlId::ButtonClear)) << "the view takes the taps";
        // A pinch-out changes nothing.
        app.pinch(ControlId::ImageCompare1, {orv::PinchPhase::Update, 1.3, 1.3});
        EXPECT_TRUE(app.GroupCompare.visible);
        switch (closing) {
        case Closing::Button: app.tap(ControlId::ButtonCompareClose); break;
        case Closing::Escape: {
            // Escape is answered with a control to tap, not with an action of its own, so it takes
            // the same path as the close button.
            const std::optional<orv::EscapeAction> escape = orv::escapeAction(app);
            ASSERT_TRUE(escape);
            EXPECT_EQ(escape->control, ControlId::ButtonCompareClose);
            app.tap(escape->control);
            break;
        }
        case Closing::PinchOnPhoto:
            app.pinch(ControlId::ImageCompare2, {orv::PinchPhase::Update, 0.7, 0.7});
            break;
        case Closing::PinchOnText:
            app.pinch(ControlId::TextAreaCompare, {orv::PinchPhase::Update, 0.8, 0.8});
            break;
        }
        EXPECT_FALSE(app.GroupCompare.visible);
        // The viewer's own state must survive as well as its visible text: the first tab is still
        // open and still holds the same photo, so the entry can be compared again at once.
        EXPECT_TRUE(app.PB_TAB[0]);
        EXPECT_EQ(app.PB_TAB_BIG2[0], QStringLiteral("d01a.jpg"));
        EXPECT_EQ(app.TextAreaMain.text, text);
        EXPECT_EQ(app.ImageMain.image.value_or(QString()), photo);
        EXPECT_TRUE(app.canTap(ControlId::ButtonCompare));
    }
}

TEST(CompareView, TabReachesTheButtonAndTheViewKeepsTheFocusToItself)
{
    CompareApp given;
    Orv& app = given.view(QStringLiteral("d01a.jpg"));
    // Two focus orders are taken, one on the main screen and one with the view open. The second
    // must start at the close button and hold no control of another panel, or Tab would lead to
    // controls hidden beneath.
    const std::vector<ControlId> main = orv::focusOrder(app);
    EXPECT_NE(std::ranges::find(main, ControlId::ButtonCompare), main.end());
    app.tap(ControlId::ButtonCompare);
    const std::vector<ControlId> compare = orv::focusOrder(app);
    EXPECT_EQ(compare.front(), ControlId::ButtonCompareClose);
    EXPECT_NE(std::ranges::find(compare, ControlId::ButtonCompareNext), compare.end());
    EXPECT_NE(std::ranges::find(compare, ControlId::TextAreaCompare), compare.end());
    for (const ControlId id : compare) {
        EXPECT_EQ(app.control(id).panelId(), ControlId::GroupCompare) << name(id);
    }
}

TEST(CompareView, EveryControlHasANameAndADescriptionInTheContentLanguage)
{
    for (const char* language : {"en", "ja"}) {
        CompareApp given{QString::fromLatin1(language)};
        Orv& app = given.view(QStringLiteral("d01a.jpg"));
        app.tap(ControlId::ButtonCompare);
        for (const ControlId id :
             {ControlId::ButtonCompare, ControlId::ImageCompareBack, ControlId::ImageCompare1,
              ControlId::LabelCompare1, ControlId::ImageCompare2, ControlId::LabelCompare2,
              ControlId::TextAreaCompare, ControlId::ButtonCompareClose, ControlId::ButtonCompareNext}) {
            SCOPED_TRACE(std::string(language) + " " + name(id));
            const orv::AccessibleText spoken = orv::accessibleText(app, id);
            EXPECT_FALSE(spoken.name.isEmpty());
            EXPECT_FALSE(spoken.description.isEmpty());
            // Hiragana, katakana and the common kanji all lie above U+3000, for example あ at
            // U+3042, while Latin letters and western punctuation lie below. One such character in
            // the name or description is enough for Japanese, and none may occur in English.
            const bool hasJapanese = std::ranges::any_of(spoken.name + spoken.description,
                                                         [](QChar c) { return c.unicode() >= 0x3000; });
            EXPECT_EQ(hasJapanese, std::string(language) == "ja");
        }
        EXPECT_TRUE(orv::accessibleText(app, ControlId::ImageCompare1)
                        .name.contains(QStringLiteral("Disease d01a.jpg")));
    }
}

// ---- Every accepted screen class ----------------------------------------------------------------------

struct ClassScreen {
    int hardType;
    orv::ScreenMetrics screen;
};

// One accepted screen of every class (class 0 in both variants, the lower class-4 and class-1 screens).
constexpr ClassScreen kClassScreens[] = {
    {0, {1280, 800, 160}},   {0, {1280, 800, 213}},   {1, {1024, 544, 160}},   {1, {1024, 541, 160}},
    {2, {1920, 1200, 240}},  {3, {2560, 1600, 300}},  {4, {1920, 1200, 320}},  {4, {1920, 1008, 400}},
    {5, {1900, 1001, 400}},  {12, {1920, 1104, 240}}, {12, {1280, 752, 160}},  {12, {1600, 1200, 240}},
    {15, {1280, 768, 160}},  {15, {1794, 1080, 480}}, {17, {1024, 600, 160}},  {17, {1920, 1080, 320}},
    {17, {2560, 1440, 560}}, {19, {2048, 1536, 264}}, {19, {2048, 1440, 264}},
};

// The parts that must stay on the screen and clear of one another. The group and ImageCompareBack
// are left out, as the other parts lie within their area.
constexpr ControlId kCompareControls[] = {ControlId::ButtonCompareClose, ControlId::ButtonCompareNext,
                                          ControlId::ImageCompare1,      ControlId::ImageCompare2,
                                          ControlId::LabelCompare1,      ControlId::LabelCompare2,
                                          ControlId::TextAreaCompare};

TEST(CompareView, IsLaidOutOnEveryClassWithNothingCutOrCoveredAndPhotosInProportion)
{
    for (const ClassScreen& cs : kClassScreens) {
        for (const char* language : {"en", "ja"}) {
            for (const int design : {orv::kPreviousDesign, orv::kNewDesign}) {
                const std::string where = std::to_string(static_cast<int>(cs.screen.width)) + " x " +
                                          std::to_string(static_cast<int>(cs.screen.height)) + " @ " +
                                          std::to_string(static_cast<int>(cs.screen.dpi)) + " " + language +
                                          " design " + std::to_string(design);
                SCOPED_TRACE(where);
                CompareApp given{QString::fromLatin1(language), cs.screen};
                Orv& app = given.view(QStringLiteral("d01a.jpg"));
                // The fixture always starts in the new design, so the previous one is reached by
                // switching after the entry is open. The compare view is opened only after that,
                // so it is laid out for the design under test.
                if (design == orv::kPreviousDesign) {
                    app.ButtonDesign1_clickHandler();
                }
                // A screen that falls into another class ends the test here, since the checks
                // below would then say nothing about the class named in the table.
                ASSERT_EQ(app.PB_HARD_TYPE, cs.hardType);
                app.tap(ControlId::ButtonCompare);
                ASSERT_TRUE(app.GroupCompare.visible);
                // The main group can be larger than the screen, so what is visible ends at the
                // smaller of the two sizes. The compare group itself has to match the main group
                // exactly.
                const double shownWidth = std::min(app.GroupMain.width, cs.screen.width);
                const double shownHeight = std::min(app.GroupMain.height, cs.screen.height);
                EXPECT_EQ(boxOf(app.GroupCompare).width, app.GroupMain.width);
                EXPECT_EQ(boxOf(app.GroupCompare).height, app.GroupMain.height);
                for (const ControlId id : kCompareControls) {
                    const orv::Control& c = app.control(id);
                    EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= shownWidth &&
                                c.y + c.height <= shownHeight)
                        << name(id) << " leaves the screen";
                    EXPECT_GT(c.width, 0) << name(id);
                    EXPECT_GT(c.height, 0) << name(id);
                    for (const ControlId other : kCompareControls) {
                        if (other != id) {
                            EXPECT_FALSE(overlap(boxOf(c), boxOf(app.control(other))))
                                << name(id) << " covers " << name(other);
                        }
                    }
                }
                for (const ControlId photo : {ControlId::ImageCompare1, ControlId::ImageCompare2}) {
                    const orv::Control& p = app.control(photo);
                    // The photos keep the proportion 470 to 326, about 1.44, so a photo 300 wide
                    // has to be about 208 high. The tolerance allows for rounding.
                    EXPECT_NEAR(p.width / p.height, 470.0 / 326.0, 0.01) << name(photo);
                }
                // The tell-apart text holds its five lines; the names their two.
                const int textFont = app.TextAreaCompare.fontSize.value_or(0);
                // Each line is allowed 1.45 times the font size, so five lines at size 20 need a
                // height of 145. The names are allowed 1.2 for each of two lines, 48 at size 20.
                // An unset size counts as 0 here.
                EXPECT_GE(app.TextAreaCompare.height, textFont * 1.45 * orv::kCompareTextLines);
                EXPECT_GE(app.LabelCompare1.height, app.LabelCompare1.fontSize.value_or(0) * 2.4);
                EXPECT_GE(app.LabelCompare1.fontSize.value_or(0), app.Disease1.fontSize.value_or(0));
            }
        }
    }
}

TEST(CompareView, TheCompareButtonCoversNothingOnTheMainScreenOfAnyClass)
{
    for (const ClassScreen& cs : kClassScreens) {
        for (const char* language : {"en", "ja"}) {
            SCOPED_TRACE(std::to_string(cs.hardType) + " " +
                         std::to_string(static_cast<int>(cs.screen.width)) + " x " +
                         std::to_string(static_cast<int>(cs.screen.height)) + " " + language);
            CompareApp given{QString::fromLatin1(language), cs.screen};
            Orv& app = given.view(QStringLiteral("d01a.jpg"));
            const orv::Control& compare = app.ButtonCompare;
            ASSERT_TRUE(compare.visible);
            EXPECT_GE(compare.height, compare.fontSize.value_or(0) * 1.5) << "its caption fits its height";
            EXPECT_LE(compare.x + compare.width, std::min(app.GroupMain.width, cs.screen.width));
            EXPECT_LE(compare.y + compare.height, std::min(app.GroupMain.height, cs.screen.height));
            // The button is compared with the other controls of the main panel. Panels and
            // ImageBackMain are passed over because they lie behind it, and controls of other
            // panels because they do not share its place. Visibility is not asked, so a control
            // that is hidden now but may appear later counts too.
            for (const orv::Control* c : app.controls()) {
                if (c->id == ControlId::ButtonCompare || c->id == ControlId::ImageBackMain ||
                    c->kind() == orv::ControlKind::Panel || c->panelId() != ControlId::GroupMain) {
                    continue;
                }
                EXPECT_FALSE(overlap(boxOf(compare), boxOf(*c))) << "ButtonCompare covers " << name(c->id);
            }
            // Clear keeps the upper part of its place, the compare button the lower: they touch at no edge.
            EXPECT_EQ(compare.x, app.ButtonClear.x);
            EXPECT_EQ(compare.width, app.ButtonClear.width);
            EXPECT_GT(compare.y, app.ButtonClear.y + app.ButtonClear.height);
        }
    }
}

// The pure layout over a range of screens and fonts, beyond the classes' own.
TEST(CompareLayout, KeepsItsPartsApartOnTheScreenAtEverySize)
{
    for (const double width : {1024.0, 1280.0, 1600.0, 1920.0, 2560.0}) {
        for (const double height : {541.0, 600.0, 800.0, 1080.0, 1200.0, 1600.0}) {
            for (const int font : {11, 17, 26, 40}) {
                // The second pair of sizes repeats the first, so the group and the screen are
                // equally large. The last two fonts grow with the base font, 17 giving 23 and 25,
                // so that the larger texts are tried on the lowest screen too.
                const orv::CompareInput input{width, height, width, height, font, font, font + 6, font + 8};
                const std::vector<orv::Placement> rows = orv::comparePlacement(input);
                for (const orv::Placement& a : rows) {
                    if (a.control == ControlId::GroupCompare || a.control == ControlId::ImageCompareBack) {
                        continue;
                    }
                    EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= width && a.y + a.height <= height)
                        << name(a.control) << " on " << width << " x " << height << " at " << font;
                    for (const orv::Placement& b : rows) {
                        // A row is known by its address and not by its values, so two different
                        // parts placed on exactly the same spot are still reported as covering
                        // each other.
                        if (&a == &b || b.control == ControlId::GroupCompare ||
                            b.control == ControlId::ImageCompareBack) {
                            continue;
                        }
                        EXPECT_FALSE(overlap({a.x, a.y, a.width, a.height}, {b.x, b.y, b.width, b.height}))
                            << name(a.control) << " covers " << name(b.control) << " on " << width << " x "
                            << height << " at " << font;
                    }
                }
            }
        }
    }
}

TEST(UrgencyLine, TheLargeViewsTextOpensWithItToo)
{
    CompareApp given;
    Orv& app = given.view(QStringLiteral("d01a.jpg"));
    // The pinch below opens the large view only from the normal one, so the starting mode is
    // checked first.
    ASSERT_EQ(app.PB_BIG_MODE, 0);
    app.pinch(ControlId::ImageMain, {orv::PinchPhase::Update, 1.3, 1.3});
    ASSERT_TRUE(app.GroupBig.visible);
    EXPECT_EQ(app.TextAreaBig.text,
              QStringLiteral("Atopic dermatitis\n\nSee a doctor if it itches\n\nText.\n"));
    EXPECT_EQ(orv::shownState(app, ControlId::TextAreaBig).highlightLine, 2);
}
