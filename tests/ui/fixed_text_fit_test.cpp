#include "app/orv.h"
#include "shipped_front_end.h"
#include "viewer/pinch_zoom.h"
#include "platform/qt_platform.h"
#include "ui/front_end.h"
#include "ui/widgets.h"
#include "longest_search_note.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using orv::Control;
using orv::ControlKind;
using orv::Orv;

namespace {

using FixedScreen = orv::testing::ShippedFrontEnd;

// Room for the text inside a button's border, as the button draws it, less a few pixels for the rounding
// of small sizes, which wraps a text that measures as just fitting.
constexpr int kSidePadding = 6;
constexpr int kButtonBorder = 2;
constexpr int kRoundingSlack = 4;

// The text wrapped as the button wraps it, or an empty text when it fits.
std::string overflow(const Control& c)
{
    const QFontMetrics metrics(orv::ui::controlFont(c, 1.0));
    const int width = static_cast<int>(c.width) - 2 * kSidePadding - kRoundingSlack;
    const int height = static_cast<int>(c.height) - 2 * kButtonBorder;
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, width, 100000), Qt::AlignCenter | Qt::TextWordWrap, c.text);
    if (needed.width() <= width && needed.height() <= height) {
        return {};
    }
    QString text = c.text;
    text.replace(QChar(u'\n'), QStringLiteral("\\n"));
    return orv::nameOf(c.id).toStdString() + " \"" + text.toStdString() + "\" at size " +
           std::to_string(c.fontSize.value_or(0)) + " needs " + std::to_string(needed.width()) + " x " +
           std::to_string(needed.height()) + " in " + std::to_string(width) + " x " + std::to_string(height);
}

// A label wraps its text at its own width: it fits when the label widget asks for no more height than it
// has.
std::string labelOverflow(const Control& c, const QLabel& label)
{
    const int needed = label.heightForWidth(label.width());
    if (needed <= label.height()) {
        return {};
    }
    return orv::nameOf(c.id).toStdString() + " \"" + c.text.toStdString() + "\" at size " +
           std::to_string(c.fontSize.value_or(0)) + " needs a height of " + std::to_string(needed) + " at " +
           std::to_string(label.width()) + " x " + std::to_string(label.height());
}

void expectEveryTextFits(const Orv& app, orv::ui::FrontEnd& frontEnd)
{
    for (const Control* c : app.controls()) {
        if (c->text.isEmpty() || c->id == orv::ControlId::LabelErrorMes) {
            continue;
        }
        if (c->kind() == ControlKind::Button) {
            const std::string problem = overflow(*c);
            EXPECT_TRUE(problem.empty()) << problem;
        } else if (c->kind() == ControlKind::Label) {
            const std::string problem =
                labelOverflow(*c, *static_cast<const QLabel*>(frontEnd.widget(c->id)));
            EXPECT_TRUE(problem.empty()) << problem;
        }
    }
}

TEST(FixedLayoutTexts, EveryLabelAndButtonTextFitsOnEveryScreen)
{
    struct Screen {
        const char* name;
        orv::ScreenMetrics metrics;
    };
    const Screen screens[] = {
        {"class 0, 7-inch", {1280, 800, 213}}, {"class 0, base", {1280, 800, 160}},
        {"class 1", {1024, 544, 160}},         {"class 2", {1920, 1200, 240}},
        {"class 3", {2560, 1600, 300}},        {"class 4", {1920, 1200, 320}},
        {"class 5", {1900, 1001, 400}},
    };
    // The states that change texts: the warning, the design choice, and the three keyword panels.
    const std::function<void(Orv&)> steps[] = {
        [](Orv&) {},
        [](Orv& app) { app.ButtonWarningAgree_clickHandler(); },
        [](Orv& app) {
            app.ButtonDesign1_clickHandler();
            app.ButtonKeyword_clickHandler();
        },
        [](Orv& app) { app.ButtonDisease2_clickHandler(); },
        [](Orv& app) { app.ButtonBui_clickHandler(); },
        // the longest notice of the search assist
        [](Orv& app) { orv::testing::showLongestSearchNote(app); },
    };
    for (const Screen& screen : screens) {
        for (const char* language : {"ja", "en"}) {
            SCOPED_TRACE(std::string(screen.name) + " " + language);
            FixedScreen given(screen.metrics, language);
            for (std::size_t step = 0; step < std::size(steps); ++step) {
                SCOPED_TRACE(step);
                steps[step](*given.app);
                given.frontEnd->mirror();
                expectEveryTextFits(*given.app, *given.frontEnd);
            }
        }
    }
}

}  // namespace

namespace {

TEST(FixedLayoutTexts, ZoomedExplanationTextLiesAboveTheButtonsItCovers)
{
    FixedScreen given({1920, 1200, 240}, "ja");
    Orv& app = *given.app;
    app.ButtonWarningAgree_clickHandler();
    app.ButtonDesign1_clickHandler();
    app.TextAreaMain_pinchHandler({orv::PinchPhase::Update, 1.5, 1.5});
    given.frontEnd->mirror();
    given.frontEnd->window()->show();
    for (const Control* button : {&app.ButtonClear, &app.ButtonHelp, &app.ButtonGoogle}) {
        const QRectF text(app.TextAreaMain.x, app.TextAreaMain.y, app.TextAreaMain.width,
                          app.TextAreaMain.height);
        const QRectF covered = text.intersected(QRectF(button->x, button->y, button->width, button->height));
        ASSERT_FALSE(covered.isEmpty()) << orv::nameOf(button->id).toStdString();
        // Controls are placed in their panel's coordinates, at the window's scale.
        QWidget* buttonWidget = given.frontEnd->widget(button->id);
        const double scale = buttonWidget->width() / button->width;
        QWidget* top = buttonWidget->parentWidget()->childAt((covered.center() * scale).toPoint());
        QWidget* area = given.frontEnd->widget(app.TextAreaMain.id);
        EXPECT_TRUE(top == area || area->isAncestorOf(top)) << orv::nameOf(button->id).toStdString();
    }
}

}  // namespace
