#include "ui/text_display.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace orv::ui {

namespace {

constexpr QChar kParagraphBreak{u'\n'};
constexpr QChar kLineSeparator{QChar::LineSeparator};

bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

qsizetype lineEnd(QStringView text, qsizetype from)
{
    while (from < text.size() && !endsLine(text[from])) {
        ++from;
    }
    return from;
}

// Whether a cut before position i would split a surrogate pair.
bool splitsPair(QStringView line, qsizetype i)
{
    return i > 0 && i < line.size() && line[i - 1].isHighSurrogate() && line[i].isLowSurrogate();
}

// Where a line longer than the limit is cut: after its last break opportunity in the stretch before the
// limit, else at the limit itself, never between the two halves of a surrogate pair (the boundary finder
// may report one there when the stretch begins or ends inside a pair).
qsizetype cutPosition(QStringView line, qsizetype limit, qsizetype breakSearch)
{
    const qsizetype start = limit - breakSearch;
    // One character past the limit, so that a break right at the limit is seen.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, line.sliced(start, breakSearch + 1));
    finder.toEnd();
    const qsizetype found = finder.toPreviousBoundary();
    if (found > 0 && !splitsPair(line, start + found)) {
        return start + found;
    }
    return splitsPair(line, limit) ? limit - 1 : limit;
}

struct LineCount {
    qsizetype lines = 1;
    qsizetype longest = 0;
};

LineCount countLines(QStringView text)
{
    LineCount count;
    qsizetype from = 0;
    while (true) {
        const qsizetype end = lineEnd(text, from);
        count.longest = std::max(count.longest, end - from);
        if (end == text.size()) {
            return count;
        }
        ++count.lines;
        from = end + 1;
    }
}

}  // namespace

QString displayedText(QStringView text, const DisplayLimits& limits)
{
    const qsizetype limit = limits.paragraph;
    const LineCount count = countLines(text);
    if (count.longest <= limit && count.lines <= limits.linesAsIs) {
        return text.toString();
    }
    const bool group = count.lines > limits.linesAsIs;
    QString shown;
    shown.reserve(text.size() + text.size() / limit + 1);
    qsizetype paragraph = 0;  // characters in the paragraph being built
    qsizetype from = 0;
    while (true) {
        const qsizetype end = lineEnd(text, from);
        QStringView line = text.sliced(from, end - from);
        if (from > 0) {
            if (group && paragraph + 1 + line.size() <= limit) {
                shown.append(kLineSeparator);
                ++paragraph;
            } else {
                shown.append(kParagraphBreak);
                paragraph = 0;
            }
        }
        // Here a line longer than the limit always begins a paragraph of its own.
        while (line.size() > limit) {
            const qsizetype cut = cutPosition(line, limit, limits.breakSearch);
            shown.append(line.first(cut));
            shown.append(kParagraphBreak);
            line = line.sliced(cut);
        }
        shown.append(line);
        paragraph += line.size();
        if (end == text.size()) {
            return shown;
        }
        from = end + 1;
    }
}

void showPlainText(QPlainTextEdit& area, const QString& text)
{
    area.document()->setUndoRedoEnabled(false);
    area.setPlainText(displayedText(text));
    area.verticalScrollBar()->setValue(0);
}

}  // namespace orv::ui
