#include "app/orv.h"
#include "search/search_terms.h"
#include "shipped_front_end.h"
#include "ui/caption_fit.h"
#include "ui/front_end.h"
#include "ui/widgets.h"
#include "utf8.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

// Captions are drawn smaller before they are cut: the fitting itself, and the names of the shipped content
// in the result strip and on the keyword buttons of every screen class.

using orv::Orv;
using orv::testing::u;
using orv::ui::CaptionLines;
using orv::ui::fitCaption;
using orv::ui::FittedCaption;

namespace {

QFont gothic()
{
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(20);
    return font;
}

double widthOf(const QString& text, int pixelSize)
{
    QFont font = gothic();
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(text);
}

TEST(CaptionFit, KeepsItsSizeWhereTheTextFits)
{
    const QString text = QStringLiteral("Hives");
    const FittedCaption fitted = fitCaption(text, gothic(), 20, {widthOf(text, 20) + 2, 40});
    EXPECT_EQ(fitted, (FittedCaption{20, text, false}));
}

TEST(CaptionFit, ShrinksBeforeItCuts)
{
    struct Case {
        const char* text;
        double widthAt;  // the room is as wide as the text at this size
        CaptionLines lines;
    };
    const Case cases[] = {
        {"Hand foot and mouth disease", 17, CaptionLines::Single},
        {"Herpes simplex", 15, CaptionLines::Single},
        {"伝染性軟属腫（みずいぼ）", 16, CaptionLines::Single},
    };
    for (const Case& c : cases) {
        const QString text = u(c.text);
        const FittedCaption fitted =
            fitCaption(text, gothic(), 20, {widthOf(text, c.widthAt) + 0.5, 30}, c.lines);
        EXPECT_FALSE(fitted.elided) << c.text;
        EXPECT_EQ(fitted.text, text) << c.text;
        EXPECT_LE(fitted.fontSize, static_cast<int>(c.widthAt)) << c.text;
        EXPECT_GE(fitted.fontSize, 14) << c.text << ": no smaller than needed";
    }
}

TEST(CaptionFit, CutsWithAnEllipsisOnlyBelowSeventyPercent)
{
    const QString text = QStringLiteral("Staphylococcal scalded skin syndrome");
    const QSizeF room{widthOf(text, 10), 30};  // half the size would be needed
    const FittedCaption fitted = fitCaption(text, gothic(), 20, room, CaptionLines::Single);
    EXPECT_TRUE(fitted.elided);
    EXPECT_EQ(fitted.fontSize, 14);
    EXPECT_TRUE(fitted.text.endsWith(orv::ui::kEllipsis)) << fitted.text.toStdString();
    QFont least = gothic();
    least.setPixelSize(14);
    EXPECT_LE(QFontMetricsF(least).horizontalAdvance(fitted.text), room.width());
}

TEST(CaptionFit, ANameTooLongForItsGlossKeepsTheNameWhole)
{
    struct Case {
        const char* text;
        const char* drawn;
    };
    const Case cases[] = {
        {"Strawberry mark (infantile hemangioma)", "Strawberry mark (…)"},
        {"乳児血管腫（いちごあざ）", "乳児血管腫（…）"},
    };
    for (const Case& c : cases) {
        const QString text = u(c.text);
        const QSizeF room{widthOf(u(c.drawn), 20) + 1, 30};  // one line, as wide as the short form
        const FittedCaption fitted = fitCaption(text, gothic(), 20, room, CaptionLines::Single);
        EXPECT_EQ(fitted, (FittedCaption{20, u(c.drawn), true})) << c.text;
    }
}

TEST(CaptionFit, WrapsToTheLinesTheRoomHoldsAndCutsTheLast)
{
    const QString text = QStringLiteral("Hand foot and mouth disease");
    QFont font = gothic();
    const double line = QFontMetricsF(font).lineSpacing();
    // Two lines fit at full size in a room two lines high.
    const FittedCaption two =
        fitCaption(text, font, 20, {widthOf(QStringLiteral("Hand foot and"), 20) + 2, 2 * line + 1});
    EXPECT_EQ(two, (FittedCaption{20, text, false}));
    // A word wider than the room is never broken inside: the size goes down for it.
    const FittedCaption word =
        fitCaption(text, font, 20, {widthOf(QStringLiteral("disease"), 16) + 0.5, 4 * line});
    EXPECT_FALSE(word.elided);
    EXPECT_LE(word.fontSize, 16);
    // A room of one line at the least size for a text of four lines: the first words, then "…".
    const FittedCaption cut =
        fitCaption(text, font, 20, {widthOf(QStringLiteral("mouth"), 14) + 1, line * 0.7});
    EXPECT_TRUE(cut.elided);
    EXPECT_FALSE(cut.text.contains(QChar(u'\n'))) << cut.text.toStdString();
    EXPECT_TRUE(cut.text.endsWith(orv::ui::kEllipsis)) << cut.text.toStdString();
}

TEST(CaptionFit, JapaneseBreaksBetweenAnyCharacters)
{
    const QString text = u("ポートワイン母斑");
    QFont font = gothic();
    const double line = QFontMetricsF(font).lineSpacing();
    const FittedCaption fitted = fitCaption(text, font, 20, {widthOf(u("ポートワ"), 20) + 2, 2 * line + 1});
    EXPECT_EQ(fitted, (FittedCaption{20, text, false}));
}

TEST(CaptionFit, TwoLinesBreakBeforeTheGlossWhereBothPartsFit)
{
    struct Case {
        const char* text;
        const char* roomFor;  // the room is as wide as this at full size
        const char* drawn;    // nullptr: the text as it is
    };
    const Case cases[] = {
        {"伝染性軟属腫（みずいぼ）", "伝染性軟属腫（み", "伝染性軟属腫\n（みずいぼ）"},
        {"Strawberry mark (infantile hemangioma)", "(infantile hemangioma)",
         "Strawberry mark\n(infantile hemangioma)"},
        // A gloss wider than the line: wrapped where the lines fall.
        {"Acne (pimples and blackheads on the face)", "Acne (pimples and", nullptr},
        // One line is enough: no break.
        {"Hives (urticaria)", "Hives (urticaria) and more", nullptr},
    };
    QFont font = gothic();
    const double line = QFontMetricsF(font).lineSpacing();
    for (const Case& c : cases) {
        const QString text = u(c.text);
        const FittedCaption fitted = fitCaption(text, font, 20, {widthOf(u(c.roomFor), 20) + 1, 5 * line});
        EXPECT_EQ(fitted.fontSize, 20) << c.text;
        EXPECT_EQ(fitted.text, c.drawn != nullptr ? u(c.drawn) : text) << c.text;
        EXPECT_FALSE(fitted.elided) << c.text;
    }
}

TEST(CaptionFit, EmptyTextsAndEmptyRoomsAreLeftAlone)
{
    EXPECT_EQ(fitCaption(QString(), gothic(), 20, {100, 30}), (FittedCaption{20, QString(), false}));
    EXPECT_EQ(fitCaption(QStringLiteral("Acne"), gothic(), 20, {0, 0}),
              (FittedCaption{20, QStringLiteral("Acne"), false}));
    EXPECT_EQ(orv::ui::leastCaptionSize(20), 14);
    EXPECT_EQ(orv::ui::leastCaptionSize(13), 10);
    EXPECT_EQ(orv::ui::leastCaptionSize(1), 1);
}

// The shipped content with the real fonts on one screen, past the consent and design screens.
struct ShippedScreen : orv::testing::ShippedFrontEnd {
    ShippedScreen(orv::ScreenMetrics screen, const char* language, bool newDesign = false)
        : ShippedFrontEnd(screen, language)
    {
        app->ButtonWarningAgree_clickHandler();
        if (newDesign) {
            app->ButtonDesign2_clickHandler();
        } else {
            app->ButtonDesign1_clickHandler();
        }
        frontEnd->mirror();
    }
};

// Every disease name of the content language's record file, as the strip shows it.
QStringList stripNames(const Orv& app)
{
    const orv::RecordLines& records = app.PB_LANGUAGE == 0 ? app.PB_DATA : app.PB_DATA2;
    const orv::RecordColumns& columns = orv::recordColumns(app.PB_LANGUAGE);
    QStringList names;
    for (qsizetype i = columns.firstLine; i < records.size(); ++i) {
        const QString name = orv::fu_cuthi(orv::diseaseName(records.at(i), columns));
        if (!name.trimmed().isEmpty() && !names.contains(name)) {
            names.append(name);
        }
    }
    return names;
}

std::string describe(const Orv& app, orv::ControlId id, const FittedCaption& drawn)
{
    const orv::Control& c = app.control(id);
    return orv::nameOf(id).toStdString() + " \"" + c.text.toStdString() + "\" drawn as \"" +
           drawn.text.toStdString() + "\" at " + std::to_string(drawn.fontSize) + " in " +
           std::to_string(c.width) + " x " + std::to_string(c.height);
}

void expectWhole(const ShippedScreen& s, orv::ControlId id)
{
    const std::optional<FittedCaption> drawn = s.frontEnd->drawnCaption(id);
    ASSERT_TRUE(drawn.has_value()) << orv::nameOf(id).toStdString();
    EXPECT_FALSE(drawn->elided) << describe(*s.app, id, *drawn);
}

struct NamedScreen {
    const char* name;
    orv::ScreenMetrics metrics;
    int hardType;  // the class the screen falls in
};

// Each class's nominal screen and the ends of the screens it takes.
constexpr NamedScreen kScreens[] = {
    {"class 0, 7-inch", {1280, 800, 213}, 0},   {"class 0, 7-inch, low", {1280, 783, 309}, 0},
    {"class 0, base", {1280, 800, 160}, 0},     {"class 0, base, low", {1280, 783, 120}, 0},
    {"class 1", {1024, 546, 160}, 1},           {"class 1, low", {1024, 541, 300}, 1},
    {"class 2", {1920, 1200, 240}, 2},          {"class 2, low", {1920, 1178, 160}, 2},
    {"class 3", {2560, 1600, 300}, 3},          {"class 3, low", {2560, 1571, 200}, 3},
    {"class 4", {1920, 1200, 320}, 4},          {"class 4, low", {1920, 1001, 400}, 4},
    {"class 5", {1900, 1001, 400}, 5},          {"class 5, wide", {1919, 1020, 320}, 5},
    {"class 12", {1920, 1128, 240}, 12},        {"class 12, 1600", {1600, 1200, 240}, 12},
    {"class 12, small", {1280, 721, 160}, 12},  {"class 12, large", {2560, 1515, 300}, 12},
    {"class 15", {1794, 1080, 480}, 15},        {"class 15, small", {1280, 768, 200}, 15},
    {"class 15, large", {2569, 1291, 560}, 15}, {"class 17", {1920, 1080, 320}, 17},
    {"class 17, small", {1024, 547, 200}, 17},  {"class 17, large", {2569, 1449, 560}, 17},
    {"class 17, 1794", {1794, 1001, 311}, 17},  {"class 19", {2048, 1536, 264}, 19},
    {"class 19, low", {2048, 1431, 264}, 19},
};

// The one screen where a name may still be shortened: on the 1280-wide screens of class 15 the English
// names are drawn at 24 pixels in labels 186 wide, and a long name with a gloss needs three lines, which
// the main picture beneath the strip leaves no room for. There it loses the gloss, never a word.
bool mayLoseItsGloss(const NamedScreen& screen, const char* language)
{
    return std::string(screen.name) == "class 15, small" && std::string(language) == "en";
}

void expectWholeOrWithoutItsGloss(const ShippedScreen& s, orv::ControlId id)
{
    const orv::Control& c = s.app->control(id);
    const std::optional<FittedCaption> drawn = s.frontEnd->drawnCaption(id);
    ASSERT_TRUE(drawn.has_value()) << orv::nameOf(id).toStdString();
    if (!drawn->elided) {
        return;
    }
    const qsizetype gloss = c.text.indexOf(QStringLiteral(" ("));
    EXPECT_TRUE(gloss > 0 && drawn->text == c.text.left(gloss) + QStringLiteral(" (…)"))
        << describe(*s.app, id, *drawn);
}

// Class 1 gives its names one line: its labels start at 104 and its main picture at 130, which leaves
// 22 pixels, one line of the legible 12. A name longer than the line is shortened there (the gloss left
// out, else cut), never drawn smaller; the whole name stays the tooltip and the accessible name.
bool hasOneLine(const NamedScreen& screen)
{
    return screen.hardType == 1;
}

void expectLegibleOnOneLine(const ShippedScreen& s, orv::ControlId id)
{
    const std::optional<FittedCaption> drawn = s.frontEnd->drawnCaption(id);
    ASSERT_TRUE(drawn.has_value()) << orv::nameOf(id).toStdString();
    EXPECT_GE(drawn->fontSize, orv::ui::kLegibleCaptionPixels) << describe(*s.app, id, *drawn);
    if (!drawn->elided) {
        return;  // whole, on the two lines the last name has room for
    }
    EXPECT_FALSE(drawn->text.contains(QChar(u'\n'))) << describe(*s.app, id, *drawn);
    auto* label = qobject_cast<QLabel*>(s.frontEnd->widget(id));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->toolTip(), drawn->elided ? s.app->control(id).text : QString())
        << describe(*s.app, id, *drawn);
}

// Every name is whole in both languages, on two lines where it needs them.
TEST(CaptionFit, EveryDiseaseNameIsWholeInTheStripOnEveryScreen)
{
    for (const NamedScreen& screen : kScreens) {
        for (const char* language : {"ja", "en"}) {
            SCOPED_TRACE(std::string(screen.name) + " " + language);
            ShippedScreen s(screen.metrics, language);
            ASSERT_EQ(s.app->PB_HARD_TYPE, screen.hardType);
            const QStringList names = stripNames(*s.app);
            ASSERT_GT(names.size(), 50);
            ASSERT_TRUE(names.contains(language == std::string("ja")
                                           ? u("伝染性軟属腫（みずいぼ）")
                                           : QStringLiteral("Hand foot and mouth disease")))
                << "the names as the strip shows them";
            for (qsizetype first = 0; first < names.size(); first += orv::kResultSlots) {
                for (int slot = 0; slot < orv::kResultSlots; ++slot) {
                    s.app->control(orv::kDiseaseLabelIds[slot]).text = names.value(first + slot);
                }
                s.frontEnd->mirror();
                for (orv::ControlId id : orv::kDiseaseLabelIds) {
                    if (hasOneLine(screen)) {
                        expectLegibleOnOneLine(s, id);
                    } else if (mayLoseItsGloss(screen, language)) {
                        expectWholeOrWithoutItsGloss(s, id);
                    } else {
                        expectWhole(s, id);
                    }
                }
            }
        }
    }
}

// In both designs: the new one draws the keywords on its skins, whose label room is smaller.
TEST(CaptionFit, EveryKeywordIsWholeOnItsButtonOnEveryScreen)
{
    for (const NamedScreen& screen : kScreens) {
        for (const auto& [language, newDesign] :
             {std::pair{"ja", false}, std::pair{"en", false}, std::pair{"ja", true}, std::pair{"en", true}}) {
            SCOPED_TRACE(std::string(screen.name) + " " + language + (newDesign ? ", new design" : ""));
            ShippedScreen s(screen.metrics, language, newDesign);
            ASSERT_EQ(s.app->PB_HARD_TYPE, screen.hardType);
            s.app->ButtonKeyword_clickHandler();
            for (auto tab : {&Orv::ButtonDisease1_clickHandler, &Orv::ButtonDisease2_clickHandler,
                             &Orv::ButtonBui_clickHandler}) {
                (s.app.get()->*tab)();
                s.frontEnd->mirror();
                for (const orv::Control* c : s.app->controls()) {
                    if (orv::owningPanel(c->id) == orv::ControlId::GroupKeyword &&
                        (c->kind() == orv::ControlKind::Button || c->kind() == orv::ControlKind::Label) &&
                        c->visible) {
                        expectWhole(s, c->id);
                    }
                }
            }
        }
    }
}

// What a label or button draws once shown, when its text changed while it or its panel was hidden.
FittedCaption shownCaption(orv::ui::FrontEnd& frontEnd, orv::ControlId id)
{
    QWidget* w = frontEnd.builtWidget(id);
    if (auto* button = qobject_cast<orv::ui::ButtonWidget*>(w)) {
        return button->caption();
    }
    const auto* label = qobject_cast<QLabel*>(w);
    return label != nullptr
               ? FittedCaption{label->font().pixelSize(), label->text(), !label->toolTip().isEmpty()}
               : FittedCaption{};
}

// A hidden caption is fitted when it is shown, as if it had been shown all along; while hidden it is
// reported as it will be drawn.
TEST(CaptionFit, AHiddenCaptionIsFittedWhenShown)
{
    struct Case {
        orv::ControlId id;
        bool hidePanel;  // else the control itself
    };
    const QString longText =
        QStringLiteral("Hand foot and mouth disease, with blisters on the palms and soles");
    for (const Case& c :
         {Case{orv::kDiseaseLabelIds[0], false}, Case{orv::kDiseaseLabelIds[0], true},
          Case{orv::ControlId::ButtonSearch, false}, Case{orv::ControlId::ButtonSearch, true}}) {
        SCOPED_TRACE(orv::nameOf(c.id).toStdString() + (c.hidePanel ? ", panel hidden" : ", hidden"));
        ShippedScreen shown({1280, 800, 160}, "en");
        ASSERT_TRUE(shown.app->control(orv::owningPanel(c.id)).visible);
        const std::optional<FittedCaption> before = shown.frontEnd->drawnCaption(c.id);
        shown.app->control(c.id).text = longText;
        shown.frontEnd->mirror();
        const std::optional<FittedCaption> expected = shown.frontEnd->drawnCaption(c.id);
        ASSERT_TRUE(before && expected);
        ASSERT_TRUE(expected->elided || expected->fontSize < before->fontSize) << "the text needs fitting";
        EXPECT_EQ(shownCaption(*shown.frontEnd, c.id), *expected);

        ShippedScreen s({1280, 800, 160}, "en");
        bool& visible = s.app->control(c.hidePanel ? orv::owningPanel(c.id) : c.id).visible;
        visible = false;
        s.frontEnd->mirror();
        s.app->control(c.id).text = longText;
        s.frontEnd->mirror();
        EXPECT_EQ(s.frontEnd->drawnCaption(c.id), expected) << "reported while hidden";
        visible = true;
        s.frontEnd->mirror();
        EXPECT_EQ(s.frontEnd->drawnCaption(c.id), expected);
        EXPECT_EQ(shownCaption(*s.frontEnd, c.id), *expected);
    }
}

}  // namespace
