#include "app/orv.h"
#include "model/look.h"
#include "started_front_end.h"

#include <QImage>
#include <QWidget>

#include <QLineEdit>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

// Every text the atlas draws must stand out from what lies under it by the WCAG AA ratio of 4.5:1. The
// test draws each screen twice, with and without a control's text, and compares the control's text
// colour with the background under every pixel the text covers.

namespace {

using Started = orv::testing::StartedFrontEnd;

constexpr double kMinimumContrast = 4.5;

double channel(int value)
{
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool drawsText(const orv::Control& c)
{
    const bool kind = c.kind() == orv::ControlKind::Label || c.kind() == orv::ControlKind::Button ||
                      c.kind() == orv::ControlKind::RadioButton || c.kind() == orv::ControlKind::TextArea;
    return kind && c.visible && c.opacity >= 1.0 && !c.text.trimmed().isEmpty();
}

// The lowest contrast between the ink of the text and the background under the text's pixels, or 0
// where no pixel of text could be found. The ink is what was drawn: the text pixel that stands out most
// from what lies under it (the edges of glyphs are blends of ink and background).
double worstContrastOf(Started& s, orv::Control& c)
{
    QWidget* window = s.frontEnd->window();
    const QImage with = window->grab().toImage();
    const QString text = c.text;
    c.text = QStringLiteral(" ");  // keeps a label's plate
    s.frontEnd->mirror();
    const QImage without = window->grab().toImage();
    c.text = text;
    s.frontEnd->mirror();

    const QWidget* w = s.frontEnd->widget(c.id);
    const QRect area = QRect(w->mapTo(window, QPoint(0, 0)), w->size()).intersected(with.rect());
    std::vector<QPoint> glyph;
    QColor ink;
    double strongest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) {
                continue;
            }
            glyph.emplace_back(x, y);
            const double ratio = contrast(QColor(with.pixel(x, y)), QColor(without.pixel(x, y)));
            if (ratio > strongest) {
                strongest = ratio;
                ink = QColor(with.pixel(x, y));
            }
        }
    }
    if (glyph.empty()) {
        return 0;
    }
    double worst = strongest;
    for (const QPoint& p : glyph) {
        worst = std::min(worst, contrast(ink, QColor(without.pixel(p))));
    }
    return worst;
}

bool onTopPanel(const orv::Orv& orv, const orv::Control& c)
{
    const orv::Control* top = nullptr;
    for (const orv::Control* p : orv.controls()) {
        if (p->kind() == orv::ControlKind::Panel && p->visible) {
            top = p;  // panels are listed bottom to top
        }
    }
    return top != nullptr && c.panelId() == top->id;
}

struct Screen {
    const char* name;
    std::function<void(orv::Orv&)> open;
};

void agreeIn(orv::Orv& orv, int design)
{
    orv.ButtonWarningAgree_clickHandler();
    design == orv::kPreviousDesign ? orv.ButtonDesign1_clickHandler() : orv.ButtonDesign2_clickHandler();
}

void searchFor(orv::Orv& orv, const char* words)
{
    orv.typeText(QStringLiteral("TextInputMain"), QString::fromUtf8(words));
    orv.ButtonSearch_clickHandler();
}

const Screen kScreens[] = {
    {"main screen with an entry on view",
     [](orv::Orv& orv) {
         searchFor(orv, orv.PB_LANGUAGE == 0 ? "湿疹" : "eczema");
         orv.ImageS1_clickHandler();
     }},
    {"keyword screen", [](orv::Orv& orv) { orv.ButtonKeyword_clickHandler(); }},
    {"help", [](orv::Orv& orv) { orv.ButtonHelp_clickHandler(); }},
    {"copyright", [](orv::Orv& orv) { orv.ButtonCopyright_clickHandler(); }},
    {"no result", [](orv::Orv& orv) { searchFor(orv, "zzzz"); }},
    {"compare view",
     [](orv::Orv& orv) {
         searchFor(orv, orv.PB_LANGUAGE == 0 ? "湿疹" : "eczema");
         orv.ImageS1_clickHandler();
         orv.ButtonCompare_clickHandler();
     }},
};

void expectReadable(Started& s, const std::string& where)
{
    for (orv::Control* c : s.app->controls()) {
        if (!drawsText(*c) || !onTopPanel(*s.app, *c)) {
            continue;
        }
        const double worst = worstContrastOf(s, *c);
        EXPECT_GE(worst, kMinimumContrast) << where << ": " << orv::nameOf(c->id).toStdString() << " \""
                                           << c->text.left(30).toStdString() << "\"";
    }
}

// The same for the hint an empty search box shows: drawn with and without it.
double worstContrastOfHint(Started& s, orv::ControlId id)
{
    QWidget* window = s.frontEnd->window();
    auto* input = qobject_cast<QLineEdit*>(s.frontEnd->widget(id));
    if (input == nullptr || input->placeholderText().isEmpty() || !input->text().isEmpty()) {
        return 0;
    }
    const QImage with = window->grab().toImage();
    const QString hint = input->placeholderText();
    input->setPlaceholderText(QString());
    const QImage without = window->grab().toImage();
    input->setPlaceholderText(hint);
    const QRect area = QRect(input->mapTo(window, QPoint(0, 0)), input->size()).intersected(with.rect());
    double strongest = 0;
    QColor ink;
    std::vector<QPoint> glyph;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y)) {
                continue;
            }
            glyph.emplace_back(x, y);
            const double ratio = contrast(QColor(with.pixel(x, y)), QColor(without.pixel(x, y)));
            if (ratio > strongest) {
                strongest = ratio;
                ink = QColor(with.pixel(x, y));
            }
        }
    }
    double worst = glyph.empty() ? 0 : strongest;
    for (const QPoint& p : glyph) {
        worst = std::min(worst, contrast(ink, QColor(without.pixel(p))));
    }
    return worst;
}

}  // namespace

// The hint of an empty search box is text to read too: "e.g. itchy red" tells what to type.
TEST(Contrast, TheSearchBoxesHintsAreReadable)
{
    for (const int design : {orv::kPreviousDesign, orv::kNewDesign}) {
        for (const char* language : {"ja", "en"}) {
            Started s([&](orv::Orv& orv) { agreeIn(orv, design); }, QString::fromLatin1(language));
            const std::string where = std::to_string(design) + " " + language;
            EXPECT_GE(worstContrastOfHint(s, orv::ControlId::TextInputMain), kMinimumContrast) << where;
            s.app->ButtonKeyword_clickHandler();
            s.frontEnd->mirror();
            EXPECT_GE(worstContrastOfHint(s, orv::ControlId::TextInputKeyword), kMinimumContrast) << where;
        }
    }
}

TEST(Contrast, TheConsentScreenIsReadableInBothLanguages)
{
    for (const char* language : {"ja", "en"}) {
        Started s({}, QString::fromLatin1(language));
        expectReadable(s, std::string("consent screen, ") + language);
    }
}

TEST(Contrast, EveryScreenIsReadableInBothDesignsAndLanguages)
{
    for (const int design : {orv::kPreviousDesign, orv::kNewDesign}) {
        for (const char* language : {"ja", "en"}) {
            for (const Screen& screen : kScreens) {
                Started s(
                    [&](orv::Orv& orv) {
                        agreeIn(orv, design);
                        screen.open(orv);
                    },
                    QString::fromLatin1(language));
                expectReadable(
                    s, std::string(screen.name) + ", design " + std::to_string(design) + ", " + language);
            }
        }
    }
}
