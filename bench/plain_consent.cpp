// A peer of the start-up benchmark: the consent screen as a plain Qt Widgets program would draw it, in a
// window of the device's size. Its two pictures are read whole and scaled smoothly to their places, the
// heading and the two buttons are a label and push buttons, and the warning text is read from the
// installation into a plain text area. Once its first frame is drawn it prints the monotonic clock as the
// program's `clock` action does, and exits.
//
//   orv_plain_consent CONTENT_DIR en|ja

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

// The places of the consent screen's controls on a 1280 x 800 screen, as the program lays them out.
constexpr QRect kBackground(0, 0, 1280, 800);
constexpr QRect kPicture(141, 36, 1000, 709);
constexpr QRect kHeading(190, 66, 900, 52);
constexpr QRect kText(190, 264, 900, 376);
constexpr QRect kAgree(330, 652, 260, 70);
constexpr QRect kDisagree(690, 652, 260, 70);

QLabel* picture(QWidget* parent, const QString& file, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setPixmap(QPixmap(file).scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return label;
}

QFont pixelFont(int pixels)
{
    QFont font;
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const QString content = arguments.value(1);
    const bool japanese = arguments.value(2) == QLatin1String("ja");

    QWidget window;
    window.resize(kBackground.size());
    picture(&window, content + "/ImageBackWarning1.jpg", kBackground);
    picture(&window, content + "/ImageWarning1.jpg", kPicture);

    auto* heading = new QLabel(
        japanese ? QStringLiteral("ご利用の前にお読みください") : QStringLiteral("Please read before use"),
        &window);
    heading->setGeometry(kHeading);
    heading->setFont(pixelFont(34));
    heading->setAlignment(Qt::AlignCenter);

    QFile warning(content + (japanese ? "/warning_ja.txt" : "/warning_en.txt"));
    auto* text = new QPlainTextEdit(&window);
    text->setGeometry(kText);
    text->setFont(pixelFont(16));
    text->setReadOnly(true);
    if (warning.open(QIODevice::ReadOnly)) {
        text->setPlainText(QString::fromUtf8(warning.readAll()));
    }

    auto* agree = new QPushButton(japanese ? QStringLiteral("同意する") : QStringLiteral("Agree"), &window);
    agree->setGeometry(kAgree);
    agree->setFont(pixelFont(22));
    auto* disagree =
        new QPushButton(japanese ? QStringLiteral("同意しない") : QStringLiteral("Disagree"), &window);
    disagree->setGeometry(kDisagree);
    disagree->setFont(pixelFont(22));

    window.show();
    QCoreApplication::processEvents();
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("clock %.3f\n", std::chrono::duration<double, std::milli>(now).count());
    return 0;
}
