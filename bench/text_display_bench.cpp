// Time to show a text in a text area, laid out and painted as on screen, for texts of one unbroken line
// and of ordinary words. Each text is shown once through the display form the program uses and once
// given to the area unchanged, as the area did before; the ratio of the two is printed. Unchanged texts
// of an unbroken line are only timed up to kPeerLimit unless --all is given: beyond that Qt takes minutes.
//
//   QT_QPA_PLATFORM=offscreen orv_text_bench [--all]      (build type Release for meaningful figures)

#include "ui/text_display.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <cstdio>

namespace {

constexpr qsizetype kPeerLimit = 300'000;

struct Text {
    const char* label;
    QString text;
};

QString words(qsizetype size)
{
    QString text;
    while (text.size() < size) {
        text += QStringLiteral("itchy red rash on the arm ");
    }
    text.truncate(size);
    return text;
}

// Milliseconds from setting the text to the first painted picture of the area.
double msToShow(const QString& text, bool throughDisplay)
{
    QPlainTextEdit area;
    area.setReadOnly(true);
    area.resize(900, 600);
    area.show();
    QElapsedTimer timer;
    timer.start();
    if (throughDisplay) {
        orv::ui::showPlainText(area, text);
    } else {
        area.setPlainText(text);
    }
    (void)area.grab();
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool timeAll = QApplication::arguments().contains(QStringLiteral("--all"));
    const Text texts[] = {
        {"unbroken 100 kB", QString(100'000, QChar(u'x'))},
        {"unbroken 300 kB", QString(300'000, QChar(u'x'))},
        {"unbroken 1 MB", QString(1'000'000, QChar(u'x'))},
        {"unbroken 10 MB", QString(10'000'000, QChar(u'x'))},
        {"one line of words 1 MB", words(1'000'000)},
        {"one line of words 10 MB", words(10'000'000)},
        {"ordinary 40 kB", (words(200) + u'\n').repeated(200)},
    };
    for (const Text& t : texts) {
        const double shown = msToShow(t.text, true);
        const bool unbroken = !t.text.contains(u' ');
        if (!timeAll && unbroken && t.text.size() > kPeerLimit) {
            std::printf("%-26s display form %9.1f ms; unchanged not timed (over %lld characters)\n", t.label,
                        shown, static_cast<long long>(kPeerLimit));
            continue;
        }
        const double unchanged = msToShow(t.text, false);
        std::printf("%-26s display form %9.1f ms; unchanged %9.1f ms; ratio %.3f\n", t.label, shown,
                    unchanged, shown / unchanged);
    }
    return 0;
}
