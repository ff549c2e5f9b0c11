#include "ui/caption_fit.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <cmath>

namespace orv::ui {

namespace {

// Scripts written without spaces between words: a line may break between any two of their characters.
bool breaksAnywhere(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x2E80 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF) ||
           c.isSurrogate();
}

// Words of a spaced script that are wider than a line would be broken inside: such a caption does not
// fit, however few its lines.
bool wordsFitTheWidth(const QString& text, const QFontMetricsF& metrics, double width)
{
    QString words = text;
    words.replace(QChar(u'\n'), QChar(u' '));
    for (const QString& word : words.split(QChar(u' '), Qt::SkipEmptyParts)) {
        if (std::any_of(word.begin(), word.end(), breaksAnywhere)) {
            continue;
        }
        if (metrics.horizontalAdvance(word) > width) {
            return false;
        }
    }
    return true;
}

struct Lines {
    QStringList texts;  // the text of each line, as the layout broke it
    double height = 0;
};

Lines layOut(const QString& text, const QFont& font, double width, CaptionLines lines)
{
    // An explicit break (a gloss put on its own line) breaks the layout's line as it breaks the drawing.
    QString laid = text;
    laid.replace(QChar(u'\n'), QChar(QChar::LineSeparator));
    QTextLayout layout(laid, font);
    QTextOption option;
    option.setWrapMode(lines == CaptionLines::Single ? QTextOption::NoWrap
                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    Lines out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        out.texts.append(text.mid(line.textStart(), line.textLength()));
        out.height += line.height();
    }
    layout.endLayout();
    return out;
}

bool fits(const QString& text, const QFont& font, const QSizeF& room, CaptionLines lines)
{
    const QFontMetricsF metrics(font);
    if (lines == CaptionLines::Single) {
        return metrics.horizontalAdvance(text) <= room.width();
    }
    if (!wordsFitTheWidth(text, metrics, room.width())) {
        return false;
    }
    const Lines laid = layOut(text, font, room.width(), lines);
    return laid.texts.size() <= 1 || laid.height <= room.height();
}

// A name with a gloss in brackets, "伝染性軟属腫（みずいぼ）" or "Strawberry mark (infantile hemangioma)",
// reads best broken before the bracket: the same text with that one break, or nullopt where there is no
// such bracket after the start.
std::optional<QString> brokenBeforeGloss(const QString& text)
{
    for (const QStringView open : {QStringView(u"\uFF08"), QStringView(u" (")}) {
        const qsizetype at = text.indexOf(open);
        if (at > 0) {
            return text.left(at).trimmed() + QChar(u'\n') + text.mid(at).trimmed();
        }
    }
    return std::nullopt;
}

// The name with its bracketed gloss left out and "(…)" in its place; nullopt without a gloss.
std::optional<QString> glossLeftOut(const QString& text)
{
    const std::optional<QString> broken = brokenBeforeGloss(text);
    if (!broken) {
        return std::nullopt;
    }
    const QString name = broken->left(broken->indexOf(QChar(u'\n')));
    const bool fullWidth = broken->at(name.size() + 1) == QChar(0xFF08);
    return fullWidth ? name + QStringLiteral("（…）") : name + QStringLiteral(" (…)");
}

// At one size: the text on one line, else broken before its gloss, else wrapped where the lines fall.
std::optional<QString> fittedAt(const QString& text, const QFont& font, const QSizeF& room,
                                CaptionLines lines)
{
    if (lines == CaptionLines::Wrapped && !text.contains(QChar(u'\n'))) {
        if (fits(text, font, room, CaptionLines::Single)) {
            return text;
        }
        if (const std::optional<QString> broken = brokenBeforeGloss(text)) {
            if (layOut(*broken, font, room.width(), lines).texts.size() <= 2 &&
                fits(*broken, font, room, lines)) {
                return broken;
            }
        }
    }
    if (fits(text, font, room, lines)) {
        return text;
    }
    return std::nullopt;
}

// At the least size: as many whole lines as the room holds, the last of them cut with "…".
QString cut(const QString& text, const QFont& font, const QSizeF& room, CaptionLines lines)
{
    const QFontMetricsF metrics(font);
    const int roomLines = lines == CaptionLines::Single
                              ? 1
                              : std::max(1, static_cast<int>(room.height() / metrics.lineSpacing()));
    const Lines laid = layOut(text, font, room.width(), lines);
    QStringList kept;
    qsizetype used = 0;
    for (int i = 0; i < roomLines - 1 && i < laid.texts.size(); ++i) {
        kept.append(laid.texts.at(i).trimmed());
        used += laid.texts.at(i).size();
    }
    const QString rest = text.mid(used).trimmed();
    const QString last = metrics.elidedText(rest, Qt::ElideRight, room.width());
    // A room too narrow even for one character and the ellipsis still shows the ellipsis.
    kept.append(last.isEmpty() ? QString(kEllipsis) : last);
    return kept.join(QChar(u'\n'));
}

}  // namespace

int leastCaptionSize(int fontSize)
{
    return std::max(1, static_cast<int>(std::ceil(fontSize * kLeastCaptionScale - 1e-9)));
}

FittedCaption fitCaption(const QString& text, QFont font, int fontSize, const QSizeF& room,
                         CaptionLines lines, int legibleSize)
{
    const int size = std::max({1, fontSize, legibleSize});
    if (text.isEmpty() || room.width() <= 0) {
        return {size, text, false};
    }
    const int least = std::max(leastCaptionSize(size), legibleSize);
    for (int s = size; s >= least; --s) {
        font.setPixelSize(s);
        if (const std::optional<QString> fitted = fittedAt(text, font, room, lines)) {
            return {s, *fitted, false};
        }
    }
    // Too long even at the least size: the name without its gloss, which a bracket with "…" stands for,
    // reads better than a cut through a word.
    if (const std::optional<QString> shorter = glossLeftOut(text)) {
        for (int s = size; s >= least; --s) {
            font.setPixelSize(s);
            if (fits(*shorter, font, room, lines)) {
                return {s, *shorter, true};
            }
        }
    }
    font.setPixelSize(least);
    return {least, cut(text, font, room, lines), true};
}

}  // namespace orv::ui
