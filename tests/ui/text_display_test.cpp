/*
 * Tests how plain text is prepared for a text area: displayedText() bounds the length and number
 * of a text's paragraphs, and showPlainText() puts a text into a QPlainTextEdit. The long cases,
 * shared by two tests, check those bounds and that no character is lost; the ordinary cases
 * compare renderings with and without the preparation, pixel by pixel. Throughout, a line feed
 * ends a paragraph, while a LineSeparator breaks a line inside one.
 */
#include "ui/text_display.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using orv::ui::displayedText;
using orv::ui::kDisplayedParagraphLimit;
using orv::ui::kDisplayedParagraphsAsIs;

namespace {

QString repeated(const QString& piece, qsizetype size)
{
    QString text;
    while (text.size() < size) {
        text += piece;
    }
    // The size counts UTF-16 units, so an odd size would split the last pair of a text of
    // surrogate pairs; the 100'000 used for that case is even.
    text.truncate(size);
    return text;
}

struct LongCase {
    const char* name;
    QString text;
};

// Texts with lines far beyond the limit and texts of very many lines.
std::vector<LongCase> longCases()
{
    return {
        {"UnbrokenLine", QString(1'000'000, QChar(u'x'))},
        {"Words", repeated(QStringLiteral("itchy red rash "), 1'000'000)},
        {"Japanese", repeated(QStringLiteral("かゆみのある赤い発疹です。"), 300'000)},
        {"SurrogatePairs", repeated(QStringLiteral("\U0001F600"), 100'000)},
        {"OnlyLineFeeds", QString(1'000'000, QChar(u'\n'))},
        {"ShortLines", repeated(QStringLiteral("ab\n"), 1'000'000)},
        {"LinesJustOverTheLimit",
         repeated(QString(kDisplayedParagraphLimit + 1, QChar(u'y')) + u'\n', 200'000)},
        {"CarriageReturnsAndParagraphSeparators", repeated(QStringLiteral("a\rb\u2029c\n"), 100'000)},
    };
}

TEST(DisplayedText, KeepsEveryCharacterAndCutsOnlyOverlongLines)
{
    for (const LongCase& c : longCases()) {
        SCOPED_TRACE(c.name);
        const QString shown = displayedText(c.text);
        const QStringList paragraphs = shown.split(QChar(u'\n'));
        qsizetype longest = 0;
        for (const QString& p : paragraphs) {
            longest = std::max(longest, p.size());
            EXPECT_FALSE(!p.isEmpty() && p.back().isHighSurrogate()) << "a surrogate pair is cut";
        }
        EXPECT_LE(longest, kDisplayedParagraphLimit);

        // Taking out the cuts and reading every separator as a line end gives the lines of the text, and
        // a cut stands only inside a line longer than the limit.
        QString lines = c.text;
        // One character replaces one character, so the index into lines below stays in step with
        // the original text.
        lines.replace(QChar(u'\r'), QChar(u'\n')).replace(QChar(QChar::ParagraphSeparator), QChar(u'\n'));
        QString rejoined;
        qsizetype at = 0;
        for (QChar ch : shown) {
            if (ch == QChar(QChar::LineSeparator) || ch == u'\n') {
                if (lines.at(at) == u'\n') {
                    rejoined += u'\n';
                    ++at;
                } else {
                    // A break that matches no line end is a cut. The line around it runs from
                    // after the previous line feed to the next one, or to the end of the text when
                    // none follows.
                    const qsizetype start = lines.lastIndexOf(QChar(u'\n'), at - 1) + 1;
                    const qsizetype end = lines.indexOf(QChar(u'\n'), at);
                    EXPECT_GT((end < 0 ? lines.size() : end) - start, kDisplayedParagraphLimit);
                }
                continue;
            }
            rejoined += ch;
            ++at;
        }
        // EXPECT_TRUE with == instead of EXPECT_EQ keeps a failure from printing texts of up to a
        // million characters.
        EXPECT_TRUE(rejoined == lines);
    }
}

TEST(DisplayedText, FewParagraphsForAnyText)
{
    for (const LongCase& c : longCases()) {
        const qsizetype paragraphs = displayedText(c.text).count(QChar(u'\n')) + 1;
        // The bound depends on the size of the text and not on its line feeds, so a million empty
        // lines may not become a million paragraphs.
        EXPECT_LE(paragraphs, 2 * (c.text.size() / kDisplayedParagraphLimit) + 1) << c.name;
    }
}

QImage rendered(const QString& text, bool throughDisplay)
{
    QPlainTextEdit area;
    area.setReadOnly(true);
    area.setFrameShape(QFrame::NoFrame);
    // The grab holds just what lies inside the widget, so a tall area brings more of the text into
    // the comparison.
    area.resize(520, 3000);
    if (throughDisplay) {
        orv::ui::showPlainText(area, text);
    } else {
        area.setPlainText(text);
    }
    return area.grab().toImage();
}

// The texts the installation ships, and ordinary text of paragraphs up to the limit, look exactly as
// they would unchanged.
TEST(DisplayedText, OrdinaryTextsLookAsBefore)
{
    // The second text has 22 characters a line, so its 20 * kDisplayedParagraphsAsIs characters
    // make about 0.9 times that many lines; the third is a single line of exactly the limit.
    const QString ordinary[] = {
        repeated(QStringLiteral("An itchy red rash that comes and goes. "), 300) + u'\n' +
            repeated(QStringLiteral("かゆみのある赤い発疹です。"), 200) + QStringLiteral("\n\n end\n"),
        repeated(QStringLiteral("a few words on a line\n"), 40 * kDisplayedParagraphsAsIs / 2),
        repeated(QStringLiteral("word "), kDisplayedParagraphLimit),
    };
    for (const QString& text : ordinary) {
        EXPECT_EQ(displayedText(text), text);
        EXPECT_TRUE(rendered(text, true) == rendered(text, false));
    }
    const QDir content(QStringLiteral(ORV_SOURCE_CONTENT_DIR));
    QStringList files{"ReadMe.txt", "ReadMe_e.txt", "warning_ja.txt", "warning_en.txt"};
    const QStringList explanations = QDir(content.filePath("data")).entryList({"*.txt"}, QDir::Files);
    // Samples the explanations evenly: 20 files give a step of 3 and so 7 samples. With fewer than
    // six files the division gives 0, and the lower bound of 1 keeps the loop moving.
    for (qsizetype i = 0; i < explanations.size(); i += std::max<qsizetype>(1, explanations.size() / 6)) {
        files << "data/" + explanations[i];
    }
    for (const QString& name : files) {
        QFile file(content.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll()).remove(QChar(u'\r'));
        EXPECT_TRUE(rendered(text, true) == rendered(text, false)) << name.toStdString();
    }
}

TEST(DisplayedText, TheAreaGivesBackTheTextOfOrdinaryLines)
{
    QPlainTextEdit area;
    const QString text = QStringLiteral("line one\n\nline three\n");
    orv::ui::showPlainText(area, text);
    EXPECT_EQ(area.toPlainText(), text);
}

}  // namespace
