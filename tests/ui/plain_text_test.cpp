/*
 * Puts HTML-like text where a user could see it and checks that it is drawn as plain characters.
 * Markup supplies the bait: a red picture on disk and a tag pointing at it. The tests write such
 * text into controls, a search record or a message, let the front end draw it, and pass the widget
 * to showsRed, which scans a rendering for red pixels. Model changes are followed by mirror()
 * before a widget is inspected.
 */
#include "app/orv.h"
#include "fake_platform.h"
#include "started_front_end.h"
#include "ui/front_end.h"

#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orv::Control;
using orv::ControlKind;
using orv::Orv;

namespace {

// Whether any pixel of the widget is pure red, a colour none of the screens uses.
bool showsRed(QWidget* widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The margins demand a nearly solid red: a half-blended edge such as (255, 128, 128)
            // does not count.
            if (c.red() > 230 && c.green() < 30 && c.blue() < 30) {
                return true;
            }
        }
    }
    return false;
}

// A red picture outside the installation directory, and markup that would show it or colour text red.
struct Markup {
    // A short path, so that the markup fits a disease name column.
    Markup() : dir(QStringLiteral("/tmp/oXXXXXX"))
    {
        // The temporary directory is deleted with this object, so a Markup must outlive the
        // widgets that might load the picture.
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        red.save(dir.filePath("r.png"));
    }
    [[nodiscard]] QString picture() const { return QStringLiteral("<img src=%1/r.png>").arg(dir.path()); }
    QTemporaryDir dir;
};

// Used for both changing and checking controls, so the two loops cover the same set.
bool showsText(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Button || kind == ControlKind::TextArea ||
           kind == ControlKind::RadioButton;
}

TEST(PlainText, NoControlInterpretsMarkupInItsText)
{
    Markup markup;
    const QString texts[] = {
        markup.picture(),
        QStringLiteral("<h1><font color=\"#ff0000\">heading</font></h1>"),
    };
    for (const QString& text : texts) {
        orv::testing::StartedFrontEnd s;
        for (Control* c : s.app->controls()) {
            if (showsText(c->kind())) {
                c->text = text;
                // Room enough for the 40 by 40 picture, with black on white and no skin, so red
                // can come only from interpreted markup.
                c->setGeometry(0, 0, 400, 120);
                c->textColor = QStringLiteral("#000000");
                c->backgroundColor = QStringLiteral("#FFFFFF");
                c->skin.reset();
            }
        }
        s.frontEnd->mirror();
        for (const Control* c : s.app->controls()) {
            if (showsText(c->kind())) {
                EXPECT_FALSE(showsRed(s.frontEnd->widget(c->id)))
                    << orv::nameOf(c->id).toStdString() << ": " << text.toStdString();
            }
        }
    }
}

TEST(PlainText, ARecordNamedAsMarkupShowsItsNameLiterally)
{
    Markup markup;
    const QString name = markup.picture();
    // leftJustified pads but does not cut: the 28-character tag grows to 38, while a name over 38
    // would push the keyword out of its column.
    ASSERT_LE(name.size(), 38) << "the name must fit the English disease column";
    orv::testing::StartedFrontEnd s([&](Orv& app) {
        app.PB_DATA2 = QStringList{
            QStringLiteral("r01   001 r01 %1keyword").arg(name.leftJustified(38)),
            QString(),
        };
        app.PB_LANGUAGE = 1;
        app.ButtonWarningAgree_clickHandler();
        app.ButtonDesign1_clickHandler();
        app.TextInputMain.text = QStringLiteral("keyword");
        app.ButtonSearch_clickHandler();
    });
    // Without a hit the label would not hold the name, and the check for red would prove nothing.
    ASSERT_EQ(s.app->PB_RESULT, 1);
    QWidget* label = s.frontEnd->widget(orv::ControlId::Disease1);
    ASSERT_NE(label, nullptr);
    s.app->Disease1.setGeometry(0, 0, 400, 120);
    s.frontEnd->mirror();
    EXPECT_FALSE(showsRed(label));
    // The expected text goes through fu_cuthi too, so the label is compared with that function's
    // result for the unpadded name.
    EXPECT_EQ(qobject_cast<QLabel*>(label)->text(), orv::fu_cuthi(name));
}

TEST(PlainText, MessagesAreShownLiterally)
{
    Markup markup;
    orv::testing::StartedFrontEnd s;
    s.app->messages.append(markup.picture());
    s.frontEnd->showNewMessages(true);
    const auto boxes = s.frontEnd->window()->findChildren<QMessageBox*>();
    // Guards first(), which needs a non-empty list.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(showsRed(boxes.first()));
}

}  // namespace
