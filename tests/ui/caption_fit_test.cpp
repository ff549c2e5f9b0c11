#include "app/orv.h"
#include "search/search_terms.h"
#include "shipped_front_end.h"
#include "ui/caption_fit.h"
#include "ui/front_end.h"
#include "utf8.h"

#include <QFont>
#include <QFontMetricsF>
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
    const QString text = QStringLiteral("Strawberry mark (infantile hemangioma)");
    const QSizeF room{widthOf(text, 10), 30};  // half the size would be needed
    const FittedCaption fitted = fitCaption(text, gothic(), 20, room, CaptionLines::Single);
    EXPECT_TRUE(fitted.elided);
    EXPECT_EQ(fitted.fontSize, 14);
    EXPECT_TRUE(fitted.text.endsWith(orv::ui::kEllipsis)) << fitted.text.toStdString();
    QFont least = gothic();
    least.setPixelSize(14);
    EXPECT_LE(QFontMetricsF(least).horizontalAdvance(fitted.text), room.width());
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
    const QString text = u("伝染性軟属腫（みずいぼ）");
    QFont font = gothic();
    const double line = QFontMetricsF(font).lineSpacing();
    const FittedCaption fitted =
        fitCaption(text, font, 20, {widthOf(u("伝染性軟属腫"), 20) + 2, 2 * line + 1});
    EXPECT_EQ(fitted, (FittedCaption{20, text, false}));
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
    ShippedScreen(orv::ScreenMetrics screen, const char* language) : ShippedFrontEnd(screen, language)
    {
        app->ButtonWarningAgree_clickHandler();
        app->ButtonDesign1_clickHandler();
        frontEnd->mirror();
    }
};

// Every disease name of the content language's record file, as the strip shows it.
QStringList stripNames(const Orv& app)
{
    const orv::RecordLines& records = app.PB_LANGUAGE == 0 ? app.PB_DATA : app.PB_DATA2;
    const orv::RecordColumns columns{app.ser_ds, app.ser_dc, app.ser_ts, 0};
    QStringList names;
    for (qsizetype i = 1; i < records.size(); ++i) {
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
};

// Each class's nominal screen and the ends of the screens it accepts.
constexpr NamedScreen kScreens[] = {
    {"class 0, 7-inch", {1280, 800, 213}},  {"class 0, 7-inch, low", {1280, 721, 309}},
    {"class 0, base", {1280, 800, 160}},    {"class 0, base, low", {1280, 721, 120}},
    {"class 1", {1024, 600, 160}},          {"class 1, low", {1024, 541, 300}},
    {"class 2", {1920, 1200, 240}},         {"class 2, low", {1920, 1101, 160}},
    {"class 3", {2560, 1600, 300}},         {"class 3, low", {2560, 1451, 200}},
    {"class 4", {1920, 1200, 320}},         {"class 4, low", {1920, 1001, 400}},
    {"class 5", {1900, 1001, 400}},         {"class 5, wide", {1919, 1020, 320}},
    {"class 12", {1920, 1128, 240}},        {"class 12, 1600", {1600, 1200, 240}},
    {"class 12, small", {1280, 721, 160}},  {"class 12, large", {2560, 1515, 300}},
    {"class 15", {1794, 1080, 480}},        {"class 15, small", {1280, 768, 200}},
    {"class 15, large", {2569, 1449, 560}}, {"class 17", {1920, 1080, 320}},
    {"class 17, small", {1024, 547, 200}},  {"class 17, large", {2569, 1291, 560}},
    {"class 19", {2048, 1536, 264}},        {"class 19, low", {2048, 1431, 264}},
};

TEST(CaptionFit, EveryDiseaseNameIsWholeInTheStripOnEveryScreen)
{
    for (const NamedScreen& screen : kScreens) {
        for (const char* language : {"ja", "en"}) {
            SCOPED_TRACE(std::string(screen.name) + " " + language);
            ShippedScreen s(screen.metrics, language);
            const QStringList names = stripNames(*s.app);
            ASSERT_GT(names.size(), 50);
            for (qsizetype first = 0; first < names.size(); first += orv::kResultSlots) {
                for (int slot = 0; slot < orv::kResultSlots; ++slot) {
                    s.app->control(orv::kDiseaseLabelIds[slot]).text = names.value(first + slot);
                }
                s.frontEnd->mirror();
                for (orv::ControlId id : orv::kDiseaseLabelIds) {
                    expectWhole(s, id);
                }
            }
        }
    }
}

TEST(CaptionFit, EveryKeywordIsWholeOnItsButtonOnEveryScreen)
{
    for (const NamedScreen& screen : kScreens) {
        for (const char* language : {"ja", "en"}) {
            SCOPED_TRACE(std::string(screen.name) + " " + language);
            ShippedScreen s(screen.metrics, language);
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

}  // namespace
