/*
 * Starts the application on a test platform whose storage map holds the settings file, then checks
 * which screen group is visible, what was stored and how many writes that took. The start reads
 * the flag on the first line of orv.cus, opens GroupMain for -1 and GroupWarning for the other
 * flags tried here, and stores 0. The tests then call the click handlers directly: Agree leads to
 * the design choice and a design button on to the main screen, while Disagree stores 1 and ends on
 * a notice. Storage contents and the readable and writable switches must be set before the start,
 * which is what first uses them.
 */
#include "app/settings_file.h"
#include "keyword_fixture.h"

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::KeywordApp;

namespace {

const QString kSettings = QStringLiteral("orv.cus");
// What a start stores whatever flag it read: three lines of 0 ended by LF alone. A file with CR
// LF, a single line or eight megabytes is replaced by these bytes.
const QByteArray kAfterStart = QByteArrayLiteral("0\n0\n0\n");

// ---- The consent gate ------------------------------------------------------------------------------

struct GateCase {
    const char* name;
    std::optional<QByteArray> file;  // nullopt: no settings file
    bool consentShown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// GateCase. A failing case is then shown by its name instead of a dump of the struct's bytes.
void PrintTo(const GateCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConsentGateOutcome : public ::testing::TestWithParam<GateCase> {};

TEST_P(ConsentGateOutcome, ShowsTheConsentScreenAndWritesZero)
{
    const GateCase& c = GetParam();
    KeywordApp fixture("ja");
    // With nullopt the key is left out of the storage, which is a different start from the "Empty"
    // case, where the file exists but has no bytes.
    if (c.file) {
        fixture.platform.storage[kSettings] = *c.file;
    }
    Orv& app = fixture.start();
    EXPECT_EQ(app.GroupWarning.visible, c.consentShown);
    EXPECT_EQ(app.GroupMain.visible, !c.consentShown);
    // Both values are 0 even when the file said -1. Skipping the consent screen therefore works
    // for one start: "-1\n0\n0\n" opens GroupMain and is overwritten with zeros, so the following
    // start reads 0 and asks again.
    EXPECT_EQ(app.PB_KIDOU, 0);
    EXPECT_EQ(app.PB_GAMEN_MODE, 0);
    EXPECT_EQ(fixture.platform.storage.value(kSettings), kAfterStart);
    EXPECT_TRUE(app.messages.isEmpty());
}

// Only a first line that reads as exactly -1 skips the consent screen. 4294967295 would become -1
// if it were cut to 32 bits, but the parser limits it to 2147483647, so the screen is shown. "- 1"
// has no digit right after the sign and does not count as -1, and a -1 on the second line is not
// looked at.
INSTANTIATE_TEST_SUITE_P(
    ConsentGate, ConsentGateOutcome,
    ::testing::Values(GateCase{"Missing", std::nullopt, true}, GateCase{"Zero", "0\n0\n0\n", true},
                      GateCase{"One", "1\n0\n0\n", true}, GateCase{"MinusOne", "-1\n0\n0\n", false},
                      GateCase{"MinusTwo", "-2\n0\n0\n", true}, GateCase{"Two", "2\n0\n0\n", true},
                      GateCase{"NotANumber", "abc\n0\n0\n", true},
                      GateCase{"OneWithCR", "1\r\n0\r\n0\r\n", true},
                      GateCase{"MinusOneWithCR", "-1\r\n0\r\n0\r\n", false}, GateCase{"Empty", "", true},
                      GateCase{"MinusOneOnlyOnLine2", "0\n-1\n", true},
                      GateCase{"LeadingSpaceAndTrailingText", "  -1 start\n", false},
                      GateCase{"SpaceAfterSign", "- 1\n", true}, GateCase{"Huge", "99999999999\n", true},
                      GateCase{"WrapsToMinusOneIn32Bits", "4294967295\n", true},
                      GateCase{"HugeNegative", "-99999999999\n", true}));

// A first line of the settings file and the flag it must give, tested on the parser alone, without
// starting the application.
struct ParseCase {
    const char* line;
    int value;
};

class StartFlagParsing : public ::testing::TestWithParam<ParseCase> {};

TEST_P(StartFlagParsing, ReadsTheIntegerAtTheStart)
{
    EXPECT_EQ(orv::parseStartFlag(QString::fromLatin1(GetParam().line)), GetParam().value) << GetParam().line;
}

// Leading blanks are skipped and reading stops at the first character that is not a digit, so " \t
// 7x" gives 7 and "1 2" gives 1. Without digits the result is 0. Values outside int stop at its
// limits: 2147483648 gives 2147483647. The lowest int is written as -2147483647 - 1 because
// 2147483648 by itself does not fit in an int.
INSTANTIATE_TEST_SUITE_P(ConsentGate, StartFlagParsing,
                         ::testing::Values(ParseCase{"0", 0}, ParseCase{"1", 1}, ParseCase{"-1", -1},
                                           ParseCase{"+1", 1}, ParseCase{" \t 7x", 7}, ParseCase{"abc", 0},
                                           ParseCase{"", 0}, ParseCase{"-", 0}, ParseCase{"1 2", 1},
                                           ParseCase{"007", 7}, ParseCase{"2147483647", 2147483647},
                                           ParseCase{"2147483648", 2147483647},
                                           ParseCase{"-2147483648", -2147483647 - 1},
                                           ParseCase{"-99999999999999999999", -2147483647 - 1}));

TEST(ConsentGate, SettingsFileIsAlwaysSixBytes)
{
    // Three lines of one digit and one LF make the six bytes. Between flags 0 and 1 just the first
    // byte differs.
    EXPECT_EQ(orv::settingsFileBytes(0), kAfterStart);
    EXPECT_EQ(orv::settingsFileBytes(1), QByteArrayLiteral("1\n0\n0\n"));
}

TEST(ConsentGate, ConsentScreenIsTheOnlyPanelAfterStartupAndOffersAgreeAndDisagree)
{
    KeywordApp fixture("en");
    Orv& app = fixture.start();
    // Comparing addresses checks both directions at once: GroupWarning has to be visible and the
    // other panels hidden. A panel added to panels() is covered without a change here.
    for (const orv::Control* panel : app.panels()) {
        EXPECT_EQ(panel->visible, panel == &app.GroupWarning) << orv::nameOf(panel->id).toStdString();
    }
    EXPECT_TRUE(app.canTap("ButtonWarningAgree"));
    EXPECT_TRUE(app.canTap("ButtonWarningDisagree"));
    // These controls share the consent screen but belong to its later steps: the design choice
    // after Agree and the notice after Disagree.
    for (const char* hidden : {"LabelDesignJp", "LabelDesignEn", "ButtonDesign1", "ButtonDesign2",
                               "LabelWarningDelJa", "LabelWarningDelEn"}) {
        EXPECT_FALSE(app.control(hidden)->visible) << hidden;
    }
    EXPECT_TRUE(app.TextAreaWarning.visible);
    // The one write is the start storing its 0. Showing the screen costs no further write.
    EXPECT_EQ(fixture.platform.storageWrites, 1);
}

TEST(ConsentGate, UnreadableSettingsFileCountsAsMissing)
{
    KeywordApp fixture("ja");
    // The stored flag would skip the consent screen if it could be read, so seeing the screen
    // proves that a failed read falls back to asking.
    fixture.platform.storage[kSettings] = "-1\n0\n0\n";
    fixture.platform.storageReadable = false;
    Orv& app = fixture.start();
    EXPECT_TRUE(app.GroupWarning.visible);
    EXPECT_FALSE(app.GroupMain.visible);
}

TEST(ConsentGate, UnwritableSettingsFileLeavesTheRunUsableAndSaysSoOnce)
{
    KeywordApp fixture("en");
    fixture.platform.storageWritable = false;
    Orv& app = fixture.start();
    // An assertion rather than an expectation, because the next line takes the first message and
    // needs the list not to be empty.
    ASSERT_EQ(app.messages.size(), 1);
    EXPECT_TRUE(app.messages.first().contains("orv.cus"));
    EXPECT_TRUE(app.GroupWarning.visible);

    app.ButtonWarningDisagree_clickHandler();  // a second failing write
    // storageWrites counts attempts, failed ones included: one by the start and one by Disagree.
    // The second failure adds no second message, and PB_KIDOU still changes in memory although
    // nothing reached the file.
    EXPECT_EQ(fixture.platform.storageWrites, 2);
    EXPECT_EQ(app.messages.size(), 1);
    EXPECT_EQ(app.PB_KIDOU, 1);

    // The Agree path needs an application of its own, since the first one has already gone down
    // the Disagree path. Its one message is from the start; the two taps add none.
    KeywordApp agreeing("en");
    agreeing.platform.storageWritable = false;
    Orv& other = agreeing.start();
    other.ButtonWarningAgree_clickHandler();
    other.ButtonDesign2_clickHandler();
    EXPECT_TRUE(other.GroupMain.visible);
    EXPECT_EQ(other.messages.size(), 1);
}

TEST(ConsentGate, ALaterSuccessfulWriteTakesTheUnsavedMessageBack)
{
    KeywordApp fixture("en");
    fixture.platform.storageWritable = false;
    Orv& app = fixture.start();
    ASSERT_EQ(app.messages.size(), 1);

    // Storage recovers while the application is running. The next write that succeeds must remove
    // the message left by the failed one, as the file is now up to date.
    fixture.platform.storageWritable = true;
    app.ButtonWarningDisagree_clickHandler();
    EXPECT_EQ(fixture.platform.storage.value(kSettings), QByteArray("1\n0\n0\n"));
    EXPECT_TRUE(app.messages.isEmpty());
}

TEST(ConsentGate, OnlyTheBeginningOfAHugeSettingsFileIsRead)
{
    KeywordApp fixture("en");
    // The sevens all stand on the second line, after the flag. Reading the whole file would give
    // the same flag, so the size of the largest read is checked as well.
    fixture.platform.storage[kSettings] = "-1\n" + QByteArray(8 * 1024 * 1024, '7');
    Orv& app = fixture.start();
    EXPECT_FALSE(app.GroupWarning.visible) << "the first line still counts";
    EXPECT_LE(fixture.platform.largestStorageRead, orv::kSettingsReadBytes);
}

// The program writes the settings file once its first frame is shown: the file ends as it would have,
// Disagree before that write still comes after it, and a failure is told once, as before.
TEST(ConsentGate, WriteAfterTheFirstFrameEndsTheSame)
{
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        bool writable;
        bool disagreeFirst;   // Disagree tapped before the program writes
        QByteArray expected;  // the file at the end
        // Attempts to write, whether or not they succeed.
        int writes;
        int messages;
    };
    // The row where Disagree is tapped first shows the order: two writes that end in 1 mean the 0
    // of the start went out before the 1. The other way round, the late 0 would erase the answer.
    // In the unwritable rows the file keeps the bytes it had before the start.
    const Case cases[] = {
        {"first start", std::nullopt, true, false, kAfterStart, 1, 0},
        {"after Disagree", "1\n0\n0\n", true, false, kAfterStart, 1, 0},
        {"skipping the consent screen", "-1\n0\n0\n", true, false, kAfterStart, 1, 0},
        {"Disagree before the write", "0\n0\n0\n", true, true, "1\n0\n0\n", 2, 0},
        {"unwritable", "1\n0\n0\n", false, false, "1\n0\n0\n", 1, 1},
        {"unwritable, Disagree before the write", "0\n0\n0\n", false, true, "0\n0\n0\n", 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeywordApp fixture("en");
        if (c.file) {
            fixture.platform.storage[kSettings] = *c.file;
        }
        fixture.platform.storageWritable = c.writable;
        // Built by hand instead of with start(), because the write has to be deferred between
        // construction and startup(). After startup() the 0 would already have been written.
        fixture.app = std::make_unique<Orv>(fixture.platform);
        Orv& app = *fixture.app;
        app.deferStartFlagWrite();
        app.startup();
        // Nothing has been attempted yet, so even on unwritable storage there is no message at
        // this point.
        EXPECT_EQ(fixture.platform.storageWrites, 0);
        EXPECT_TRUE(app.startFlagWritePending());
        EXPECT_TRUE(app.messages.isEmpty());
        if (c.disagreeFirst) {
            app.ButtonWarningDisagree_clickHandler();
        }
        // A failed attempt also ends the pending state. In the "unwritable" row the two calls make
        // 1 write and 1 message, so the write is not retried.
        app.writePendingStartFlag();
        app.writePendingStartFlag();  // written once only
        EXPECT_FALSE(app.startFlagWritePending());
        EXPECT_EQ(fixture.platform.storage.value(kSettings), c.expected);
        EXPECT_EQ(fixture.platform.storageWrites, c.writes);
        EXPECT_EQ(app.messages.size(), c.messages);
    }
}

// ---- Agree, Disagree and the design choice --------------------------------------------------------

TEST(ConsentScreen, AgreeShowsTheDesignChoiceInTheSystemLanguageAndWritesNothing)
{
    struct Case {
        const char* code;
        const char* prompt;
        const char* hiddenPrompt;
        const char16_t* design1;
        const char16_t* design2;
    };
    // German stands for a system language other than Japanese and English, and gets the English
    // prompt and button texts.
    const Case cases[] = {
        {"ja", "LabelDesignJp", "LabelDesignEn", u"以前のデザイン", u"新しいデザイン"},
        {"en", "LabelDesignEn", "LabelDesignJp", u"Previous design", u"New design"},
        {"de", "LabelDesignEn", "LabelDesignJp", u"Previous design", u"New design"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        KeywordApp fixture(QString::fromLatin1(c.code));
        Orv& app = fixture.start();
        // Constructed but not started, so its controls still have their initial texts to compare
        // with. The writes are counted after this line, which leaves the tap on Agree as the one
        // thing measured.
        const Orv designed(fixture.platform);
        const int writes = fixture.platform.storageWrites;
        app.ButtonWarningAgree_clickHandler();

        // Agree hides the parts of the consent step one by one. GroupWarning itself has to stay
        // visible, because the design choice is shown inside it.
        for (const char* hidden :
             {"LabelWarningJp", "LabelWarningEn", "TextAreaWarning", "ButtonWarningAgree",
              "ButtonWarningDisagree", "LabelWarningDelJa", "LabelWarningDelEn"}) {
            EXPECT_FALSE(app.control(hidden)->visible) << hidden;
        }
        EXPECT_TRUE(app.control(c.prompt)->visible);
        EXPECT_FALSE(app.control(c.hiddenPrompt)->visible);
        EXPECT_TRUE(app.canTap("ButtonDesign1"));
        EXPECT_TRUE(app.canTap("ButtonDesign2"));
        EXPECT_EQ(app.ButtonDesign1.text, QString::fromUtf16(c.design1));
        EXPECT_EQ(app.ButtonDesign2.text, QString::fromUtf16(c.design2));
        // The initial button texts are the Japanese ones, so this comparison holds for "ja" alone.
        if (QLatin1String(c.code) == QLatin1String("ja")) {
            EXPECT_EQ(app.ButtonDesign1.text, designed.ButtonDesign1.text);
        }
        EXPECT_EQ(app.ImageWarning.image, "ImageCopyMain2.jpg");
        EXPECT_TRUE(app.GroupWarning.visible);
        EXPECT_FALSE(app.GroupMain.visible);
        EXPECT_EQ(fixture.platform.storageWrites, writes);
        EXPECT_EQ(fixture.platform.storage.value(kSettings), kAfterStart);
    }
}

TEST(ConsentScreen, DisagreeShowsTheNoticeWritesOneAndOffersNoControl)
{
    for (const char* code : {"ja", "en"}) {
        SCOPED_TRACE(code);
        const bool japanese = QLatin1String(code) == QLatin1String("ja");
        KeywordApp fixture(QString::fromLatin1(code));
        Orv& app = fixture.start();
        app.ButtonWarningDisagree_clickHandler();

        EXPECT_EQ(app.PB_KIDOU, 1);
        EXPECT_EQ(fixture.platform.storage.value(kSettings), QByteArrayLiteral("1\n0\n0\n"));
        EXPECT_EQ(app.LabelWarningDelJa.visible, japanese);
        EXPECT_EQ(app.LabelWarningDelEn.visible, !japanese);
        EXPECT_TRUE(app.TextAreaWarning.visible);
        EXPECT_EQ(app.LabelWarningJp.visible, japanese);
        EXPECT_TRUE(app.GroupWarning.visible);
        EXPECT_FALSE(app.GroupMain.visible);
        // After Disagree there is no way on within this run: the controls with a tap handler must
        // all refuse a tap. TextAreaWarning is left out because it stays on screen, as checked
        // above.
        for (const orv::Control* c : app.controls()) {
            if (app.hasTapHandler(c->id) && orv::nameOf(c->id) != "TextAreaWarning") {
                EXPECT_FALSE(app.canTap(c->id)) << orv::nameOf(c->id).toStdString();
            }
        }

        // The next start shows the consent screen again and stores 0.
        KeywordApp next(QString::fromLatin1(code));
        // Handing the storage to a second application plays the next start. It finds flag 1, which
        // is not -1, so it asks again and puts the 0 back.
        next.platform.storage = fixture.platform.storage;
        Orv& again = next.start();
        EXPECT_TRUE(again.GroupWarning.visible);
        EXPECT_TRUE(again.ButtonWarningAgree.visible);
        EXPECT_EQ(next.platform.storage.value(kSettings), kAfterStart);
    }
}

TEST(ConsentScreen, PreviousDesignOnlyClosesTheConsentScreen)
{
    KeywordApp fixture("en");
    Orv& app = fixture.start();
    app.ButtonWarningAgree_clickHandler();
    // Copies of the properties, not pointers to the controls: the handler changes controls in
    // place, and a pointer would show the state after the tap on both sides. The optional members
    // keep "not set" apart from an empty string.
    struct Snapshot {
        QString name;
        bool visible;
        QString text;
        std::optional<QString> face, textColour, background, image, skin;
    };
    std::vector<Snapshot> before;
    for (const orv::Control* c : app.controls()) {
        before.push_back({orv::nameOf(c->id), c->visible, c->text, c->faceColor, c->textColor,
                          c->backgroundColor, c->image, c->skin});
    }
    const int writes = fixture.platform.storageWrites;

    app.ButtonDesign1_clickHandler();
    EXPECT_EQ(app.PB_GAMEN_MODE, 0);
    EXPECT_FALSE(app.GroupWarning.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    EXPECT_TRUE(app.canTap("ButtonKeyword"));
    EXPECT_EQ(fixture.platform.storageWrites, writes);
    for (const Snapshot& s : before) {
        // These two swap their visibility, which is checked above; everything else must be as it
        // was before the tap.
        if (s.name == "GroupWarning" || s.name == "GroupMain") {
            continue;
        }
        const orv::Control* c = app.control(s.name);
        SCOPED_TRACE(s.name.toStdString());
        EXPECT_EQ(c->visible, s.visible);
        EXPECT_EQ(c->text, s.text);
        EXPECT_EQ(c->faceColor, s.face);
        EXPECT_EQ(c->textColor, s.textColour);
        EXPECT_EQ(c->backgroundColor, s.background);
        EXPECT_EQ(c->image, s.image);
        EXPECT_EQ(c->skin, s.skin);
    }
}

TEST(ConsentScreen, NewDesignClosesTheConsentScreenWithoutWriting)
{
    KeywordApp fixture("ja");
    Orv& app = fixture.start();
    app.ButtonWarningAgree_clickHandler();
    app.ButtonDesign2_clickHandler();
    EXPECT_EQ(app.PB_GAMEN_MODE, 1);
    EXPECT_FALSE(app.GroupWarning.visible);
    EXPECT_TRUE(app.GroupMain.visible);
    // The single write is the one of the start. The chosen design lives in PB_GAMEN_MODE and does
    // not reach the file, so the next start begins with 0 again.
    EXPECT_EQ(fixture.platform.storageWrites, 1);
    EXPECT_EQ(fixture.platform.storage.value(kSettings), kAfterStart);
}

}  // namespace
