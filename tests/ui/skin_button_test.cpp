/*
 * Checks skinned buttons by the pixels they produce, in two ways. Some tests start the whole front
 * end through Started, change the model, call mirror() and sample a grabbed widget at fillPoint.
 * Others skip the widgets and call paintSkin on a white image through paintedSkin, which gives
 * exact control over state, rectangle and label. Expected colours are either written out in the
 * test or read from the style that findSkin returns.
 */
#include "control_names.h"
#include "app/orv.h"
#include "fake_platform.h"
#include "started_front_end.h"
#include "ui/front_end.h"
#include "ui/skins.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using orv::Orv;
using orv::testing::FakePlatform;
using orv::ui::SkinState;

namespace {

// Opaque white in ARGB order, directly comparable with what QImage::pixel returns.
constexpr QRgb kWhite = 0xFFFFFFFF;

// A point inside the fill, left of a short centred label.
QPoint fillPoint(const QWidget& w)
{
    // Eight pixels in from the left edge at half height; a long label could reach this point, so
    // the tests here set the text to a single "x".
    return QPoint(8, w.height() / 2);
}

QColor colourAt(QWidget& w, QPoint p)
{
    return w.grab().toImage().pixelColor(p);
}

// Draws one skin on a white canvas that may be larger than the rectangle, so painting outside it
// can be detected. The skin name must be known, because the result of findSkin is dereferenced
// unchecked.
QImage paintedSkin(const char* skin, SkinState state, QSize imageSize, QRectF rect,
                   const QString& label = QString())
{
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    QFont font;
    font.setPixelSize(16);
    orv::ui::paintSkin(painter, rect, *orv::ui::findSkin(QString::fromLatin1(skin)), state, label, Qt::black,
                       font);
    return image;
}

// Goes past the consent screen, picks the second design and opens the keyword screen before a test
// body runs.
struct Started : orv::testing::StartedFrontEnd {
    Started()
        : StartedFrontEnd([](Orv& app) {
              app.ButtonWarningAgree_clickHandler();
              app.ButtonDesign2_clickHandler();
              app.ButtonKeyword_clickHandler();
          })
    {
    }
};

struct HeldCase {
    const char* panel;  // the tab tapped first
    const char* button;
    const char* pressed;  // the fill while held
};

// Lets GoogleTest print a case as the tab and button names instead of raw bytes.
void PrintTo(const HeldCase& c, std::ostream* os)
{
    *os << c.panel << ' ' << c.button;
}

class SkinButtonHeld : public ::testing::TestWithParam<HeldCase> {};

TEST_P(SkinButtonHeld, FillsWithThePressedColourWhileHeld)
{
    const HeldCase& c = GetParam();
    Started s;
    s.app->tap(QString::fromLatin1(c.panel));
    s.app->control(QString::fromLatin1(c.button))->text = QStringLiteral("x");
    s.frontEnd->mirror();
    QWidget* button = s.frontEnd->widget(orv::testing::idOf(c.button));
    ASSERT_NE(button, nullptr);
    const QPoint p = fillPoint(*button);
    // The resting colour is sampled before the press, so the same pixel can be compared after
    // release.
    const QColor up = colourAt(*button, p);

    QTest::mousePress(button, Qt::LeftButton, {}, p);
    EXPECT_EQ(colourAt(*button, p), QColor(QString::fromLatin1(c.pressed)));
    QTest::mouseRelease(button, Qt::LeftButton, {}, p);
    s.frontEnd->mirror();
    EXPECT_EQ(colourAt(*button, p), up);
    // Rules out a button that has the pressed colour all the time, which would pass the check made
    // while it is held.
    EXPECT_NE(up, QColor(QString::fromLatin1(c.pressed)));
}

// The same tab appears with different pressed colours, so the colour has to follow the button and
// not just the tab.
INSTANTIATE_TEST_SUITE_P(SkinButtons, SkinButtonHeld,
                         ::testing::Values(HeldCase{"ButtonDisease1", "BK02", "#126F33"},
                                           HeldCase{"ButtonDisease1", "BK09", "#093482"},
                                           HeldCase{"ButtonBui", "BK01", "#AF590C"},
                                           HeldCase{"ButtonBui", "BK20", "#093482"},
                                           HeldCase{"ButtonBui", "BK12", "#EEEEEE"}));

TEST(SkinButtons, FaceColourDoesNotTintASkinnedButton)
{
    Started s;
    s.app->ButtonBui_clickHandler();
    s.app->BK01.text = QStringLiteral("x");
    s.frontEnd->mirror();
    QWidget* bk01 = s.frontEnd->widget(orv::ControlId::BK01);
    const QColor before = colourAt(*bk01, fillPoint(*bk01));
    // The colour change has to be mirrored before sampling, or the comparison could pass on a
    // widget that never received it.
    s.app->KeywordColorChange(QStringLiteral("#FF0000"));
    s.frontEnd->mirror();
    EXPECT_EQ(colourAt(*bk01, fillPoint(*bk01)), before);
}

TEST(SkinButtons, FourSkinsDifferOnlyInThePressedColour)
{
    const orv::ui::SkinStyle* key1 = orv::ui::findSkin(QStringLiteral("skinButtonKey1"));
    ASSERT_NE(key1, nullptr);
    const std::pair<const char*, const char*> skins[] = {{"skinButtonKey1", "#126F33"},
                                                         {"skinButtonKey2", "#093482"},
                                                         {"skinButtonKey3", "#AF590C"},
                                                         {"skinButtonKey9", "#EEEEEE"}};
    for (const auto& [name, pressed] : skins) {
        const orv::ui::SkinStyle* skin = orv::ui::findSkin(QString::fromLatin1(name));
        ASSERT_NE(skin, nullptr) << name;
        EXPECT_EQ(skin->pressed, QColor(QString::fromLatin1(pressed))) << name;
        // The first skin serves as the reference for fill and border; only the pressed colour is
        // listed per skin.
        EXPECT_EQ(skin->fill, key1->fill);
        EXPECT_EQ(skin->border, key1->border);
    }
    // Unknown and empty names give a null pointer, not a default style.
    EXPECT_EQ(orv::ui::findSkin(QStringLiteral("skinButtonKey4")), nullptr);
    EXPECT_EQ(orv::ui::findSkin(QString()), nullptr);
}

TEST(SkinButtons, OverLooksLikeUpAndDisabledDrawsAtOneTenth)
{
    const QSize size(100, 50);
    const QRectF rect(0, 0, 100, 50);
    const QImage up = paintedSkin("skinButtonKey3", SkinState::Up, size, rect, QStringLiteral("Face"));
    EXPECT_EQ(paintedSkin("skinButtonKey3", SkinState::Over, size, rect, QStringLiteral("Face")), up);

    const QColor fill = orv::ui::findSkin(QStringLiteral("skinButtonKey3"))->fill;
    const QPoint inside(10, 25);
    EXPECT_EQ(up.pixelColor(inside), fill);
    // Painted without a label so that the sampled pixel is fill alone.
    const QColor faded = paintedSkin("skinButtonKey3", SkinState::Disabled, size, rect).pixelColor(inside);
    // A channel of 55 becomes 255 - 200 / 10 = 235; the tolerance of 2 below absorbs rounding in
    // the blend.
    const auto mixed = [](int c) { return 255 - (255 - c) / 10.0; };  // one tenth over white
    EXPECT_NEAR(faded.red(), mixed(fill.red()), 2);
    EXPECT_NEAR(faded.green(), mixed(fill.green()), 2);
    EXPECT_NEAR(faded.blue(), mixed(fill.blue()), 2);
}

TEST(SkinButtons, NeverDrawnSmallerThan30By30)
{
    // The requested 10 by 10 rectangle should grow to 30 by 30 from the same corner: (25, 25) is
    // then painted, while (35, 35) stays white.
    const QImage image = paintedSkin("skinButtonKey1", SkinState::Up, QSize(40, 40), QRectF(0, 0, 10, 10));
    EXPECT_NE(image.pixel(25, 25), kWhite);
    EXPECT_EQ(image.pixel(35, 35), kWhite);
}

TEST(SkinButtons, LongLabelWrapsInsideTheButton)
{
    // Wider than the button on one line: it must wrap, not spill out left and right.
    const QString label = QString::fromUtf16(u"脂漏性角化症（ろうじんせいいぼ）とても長いラベル");
    // Leaves 60 white pixels on either side, from x = 0 to 59 and from 140 to 199, where any
    // spilled label would show.
    const QRectF rect(60, 0, 80, 120);
    const QImage image = paintedSkin("skinButtonKey1", SkinState::Up, QSize(200, 120), rect, label);
    int textRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool text = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= rect.left() && x < rect.right();
            if (!inside) {
                ASSERT_EQ(image.pixel(x, y), kWhite) << x << ',' << y;
            } else if (qGray(image.pixel(x, y)) < 100) {
                text = true;
            }
        }
        textRows += text ? 1 : 0;
    }
    EXPECT_GT(textRows, 20);  // more than one line of 16-pixel text
}

}  // namespace
