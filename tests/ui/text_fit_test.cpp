#include "app/orv.h"
#include "layout/proportional.h"
#include "longest_search_note.h"
#include "shipped_front_end.h"
#include "started_front_end.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <set>
#include <string>

// Every caption of the proportional layouts fits its control on the screens at both ends of each class and
// on each class's canvas: a label's text needs no more lines than its height holds, a button's text fits
// inside the face it is drawn on.

namespace {

using Started = orv::testing::StartedFrontEnd;

struct Screen {
    int width;
    int height;
    int dpi;
};

constexpr Screen kScreens[] = {
    {1920, 1128, 240}, {1600, 1200, 240}, {1280, 721, 160},  {2560, 1515, 300},  // class 12
    {1920, 1080, 320}, {1024, 600, 213},  {1024, 547, 200},  {2569, 1449, 560},  // class 17
    {1794, 1080, 480}, {1280, 768, 200},  {2560, 1523, 300}, {2569, 1291, 560},  // class 15
    {2048, 1536, 264}, {2048, 1431, 264},                                        // class 19
};

// The inset of the text on a button face, as the skins draw it.
constexpr int kFaceInsetX = 4;
constexpr int kFaceInsetY = 2;

std::set<orv::ControlId> laidOut(const orv::Orv& orv)
{
    std::set<orv::ControlId> ids;
    const auto layout = orv::proportionalLayout({orv.PB_HARD_TYPE, orv.PB_WIDTH, orv.PB_HEIGHT,
                                                 orv.PB_WIDTH_BASE, orv.PB_HEIGHT_BASE, orv.PB_LANGUAGE});
    if (layout) {
        for (const orv::Placement& p : layout->placements) {
            ids.insert(p.control);
        }
    }
    return ids;
}

// Empty when the text fits, else what does not.
std::string misfit(const orv::Control& c, QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height() + 1) {
            return "needs " + std::to_string(needed) + " of " + std::to_string(label->height()) +
                   " px high, " + std::to_string(label->sizeHint().width()) + " of " +
                   std::to_string(label->width()) + " px wide";
        }
        return {};
    }
    const QRect face = w->rect().adjusted(kFaceInsetX, kFaceInsetY, -kFaceInsetX, -kFaceInsetY);
    const QRect needed =
        QFontMetrics(w->font()).boundingRect(face, Qt::AlignCenter | Qt::TextWordWrap, c.text);
    if (needed.height() > face.height() || needed.width() > face.width()) {
        return "needs " + std::to_string(needed.width()) + " x " + std::to_string(needed.height()) + " of " +
               std::to_string(face.width()) + " x " + std::to_string(face.height()) + " px";
    }
    return {};
}

TEST(TextFit, EveryCaptionFitsItsControlOnTheProportionalScreens)
{
    for (const Screen& screen : kScreens) {
        for (const char* language : {"ja", "en"}) {
            // After Agree the design buttons carry their captions of the language; the search note
            // shows its longest text.
            Started s(
                [](orv::Orv& orv) {
                    orv.ButtonWarningAgree_clickHandler();
                    orv::testing::showLongestSearchNote(orv);
                },
                QString::fromLatin1(language),
                {static_cast<double>(screen.width), static_cast<double>(screen.height),
                 static_cast<double>(screen.dpi)});
            const std::set<orv::ControlId> ids = laidOut(*s.app);
            ASSERT_FALSE(ids.empty()) << screen.width << " x " << screen.height;
            for (const orv::Control* c : s.app->controls()) {
                const bool captioned =
                    c->kind() == orv::ControlKind::Label || c->kind() == orv::ControlKind::Button;
                if (!captioned || c->text.trimmed().isEmpty() || !ids.contains(c->id)) {
                    continue;
                }
                const std::string problem = misfit(*c, s.frontEnd->widget(c->id));
                EXPECT_TRUE(problem.empty())
                    << orv::nameOf(c->id).toStdString() << " \"" << c->text.toStdString() << "\" on "
                    << screen.width << " x " << screen.height << " (class " << s.app->PB_HARD_TYPE << ", "
                    << language << "): " << problem;
            }
        }
    }
}

}  // namespace

namespace {

// No caption is drawn below the legible 12 pixels on any class, in any state that changes captions: the
// consent screen, the main screen with a page of results and the longest search note, the keyword
// screen's panels, the side panels.
TEST(TextFit, NoCaptionIsDrawnBelowTwelvePixelsOnAnyClass)
{
    const orv::ScreenMetrics screens[] = {
        {1280, 800, 213},  {1280, 800, 160},  {1024, 544, 160},  {1920, 1200, 240}, {2560, 1600, 300},
        {1920, 1200, 320}, {1900, 1001, 400}, {1920, 1128, 240}, {1280, 721, 160},  {1024, 600, 213},
        {1024, 547, 200},  {1280, 768, 200},  {1794, 1080, 480}, {2048, 1536, 264},
    };
    const std::function<void(orv::Orv&)> steps[] = {
        [](orv::Orv&) {},
        [](orv::Orv& app) { app.ButtonWarningAgree_clickHandler(); },
        [](orv::Orv& app) {
            app.ButtonDesign2_clickHandler();
            app.typeText(orv::ControlId::TextInputMain,
                         app.PB_LANGUAGE == 0 ? QStringLiteral("かゆい") : QStringLiteral("itchy"));
            app.ButtonSearch_clickHandler();
            orv::testing::showLongestSearchNote(app);
        },
        [](orv::Orv& app) { app.ButtonKeyword_clickHandler(); },
        [](orv::Orv& app) { app.ButtonBui_clickHandler(); },
        [](orv::Orv& app) {
            app.ButtonSearchKey_clickHandler();
            app.ButtonCopyright_clickHandler();
        },
    };
    for (const orv::ScreenMetrics& screen : screens) {
        for (const char* language : {"ja", "en"}) {
            Started s([](orv::Orv&) {}, QString::fromLatin1(language), screen);
            const std::string where = std::to_string(int(screen.width)) + " x " +
                                      std::to_string(int(screen.height)) + " (class " +
                                      std::to_string(s.app->PB_HARD_TYPE) + ", " + language + ")";
            int checked = 0;
            for (const auto& step : steps) {
                step(*s.app);
                s.frontEnd->mirror();
                for (const orv::Control* c : s.app->controls()) {
                    const bool captioned =
                        c->kind() == orv::ControlKind::Label || c->kind() == orv::ControlKind::Button;
                    if (!captioned || c->text.trimmed().isEmpty() || !s.app->canTap(c->id) ||
                        c->opacity < 0.5) {
                        continue;
                    }
                    const std::optional<orv::ui::FittedCaption> drawn = s.frontEnd->drawnCaption(c->id);
                    ASSERT_TRUE(drawn.has_value());
                    ++checked;
                    EXPECT_GE(drawn->fontSize / s.frontEnd->scale(), 12 - 0.5)
                        << orv::nameOf(c->id).toStdString() << " \"" << c->text.toStdString() << "\" on "
                        << where;
                }
            }
            EXPECT_GT(checked, 40) << where;
        }
    }
}

}  // namespace

namespace {

// The consent text ends by saying what Agree means: on every class, in both languages, it shows whole,
// with no scrolling, its emergency line included.
TEST(TextFit, TheConsentTextShowsWholeOnEveryClass)
{
    const orv::ScreenMetrics screens[] = {
        {1280, 800, 213},  {1280, 800, 160},  {1024, 544, 160},  {1920, 1200, 240}, {2560, 1600, 300},
        {1920, 1200, 320}, {1900, 1001, 400}, {1920, 1128, 240}, {1600, 1200, 240}, {1280, 721, 160},
        {1024, 600, 213},  {1920, 1080, 320}, {1280, 768, 200},  {1794, 1080, 480}, {2048, 1536, 264},
    };
    for (const orv::ScreenMetrics& screen : screens) {
        for (const char* language : {"ja", "en"}) {
            orv::testing::ShippedFrontEnd s(screen, language);
            s.frontEnd->mirror();
            const std::string where = std::to_string(int(screen.width)) + " x " +
                                      std::to_string(int(screen.height)) + " (class " +
                                      std::to_string(s.app->PB_HARD_TYPE) + ", " + language + ")";
            auto* area = qobject_cast<QPlainTextEdit*>(s.frontEnd->widget(orv::ControlId::TextAreaWarning));
            ASSERT_NE(area, nullptr);
            s.frontEnd->window()->show();
            ASSERT_FALSE(s.app->TextAreaWarning.text.isEmpty()) << where;
            // The shipped warning holds its emergency line; that line is the one more it had room for.
            const bool english = language == std::string("en");
            EXPECT_TRUE(
                s.app->TextAreaWarning.text.contains(english ? QStringLiteral("911") : QStringLiteral("119")))
                << where;
            (void)s.frontEnd->window()->grab();  // lays the text out as drawn
            QApplication::processEvents();
            EXPECT_EQ(area->verticalScrollBar()->maximum(), 0)
                << where << ": drawn at " << area->font().pixelSize();
            EXPECT_GE(area->font().pixelSize(), 12) << where;
        }
    }
}

}  // namespace
