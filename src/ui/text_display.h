#pragma once

#include <QString>
#include <QStringView>

class QPlainTextEdit;

namespace orv::ui {

// Qt lays out a paragraph as a whole, in time that grows faster than its length when it has no break
// opportunity, and it spends a few microseconds on each paragraph of a document. A text area therefore
// gets its text in a displayed form with few, bounded paragraphs:
// - a line longer than the limit is cut at its last break opportunity before the limit (or at the
//   limit when it has none), the only change that can be seen;
// - a text of more lines than kDisplayedParagraphsAsIs gets them grouped into paragraphs of at most the
//   limit, joined by line separators, which break the line exactly as a line feed does.
// Any other text is shown exactly as it stands.
inline constexpr qsizetype kDisplayedParagraphLimit = 8192;
inline constexpr qsizetype kDisplayedParagraphsAsIs = 2000;

// The bounds of the displayed form; the defaults are what every text area uses (smaller ones let the
// rule be exercised on small texts).
struct DisplayLimits {
    qsizetype paragraph = kDisplayedParagraphLimit;  // characters in one paragraph at most
    qsizetype linesAsIs = kDisplayedParagraphsAsIs;  // lines a text may have before they are grouped
    qsizetype breakSearch = 256;                     // how far back a cut looks for a break opportunity
};

// The text in that form. Line feeds, carriage returns and paragraph separators all end a line, as in
// QPlainTextEdit::setPlainText. breakSearch must be below paragraph.
[[nodiscard]] QString displayedText(QStringView text, const DisplayLimits& limits = {});

// Shows the text in the area, scrolled to its start.
void showPlainText(QPlainTextEdit& area, const QString& text);

}  // namespace orv::ui
