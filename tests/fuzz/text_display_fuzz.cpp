// The display form of text areas: every character kept, line ends kept, paragraphs within the limit, a
// cut only inside a line longer than the limit and never inside a surrogate pair, and an ordinary text
// unchanged. The limits are drawn small from the input, and a short piece of the input is repeated, so
// that lines far beyond the limit and texts of many lines are met by small, quick inputs.

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "ui/text_display.h"

#include <QStringList>

using orv::ui::displayedText;
using orv::ui::DisplayLimits;

namespace {

bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orv::fuzz::FuzzInput input(data, size);
    DisplayLimits limits;
    limits.paragraph = 2 + input.below(254);
    limits.breakSearch = 1 + input.below(static_cast<int>(limits.paragraph) - 1);
    limits.linesAsIs = 1 + input.below(64);
    const int repeats = 1 + input.below(16) * input.below(16);
    QString text = input.text(64).repeated(repeats) + input.rest();
    // Line ends of each kind Qt knows, so that each is met.
    for (qsizetype i = 0; i + 1 < text.size(); i += 97) {
        if (text.at(i) == u'*') {
            text[i] = (i / 97) % 2 == 0 ? QChar(u'\r') : QChar(QChar::ParagraphSeparator);
        }
    }
    const QString shown = displayedText(text, limits);

    qsizetype lines = 1;
    qsizetype longest = 0;
    qsizetype run = 0;
    for (QChar c : text) {
        if (endsLine(c)) {
            ++lines;
            run = 0;
        } else {
            longest = std::max(longest, ++run);
        }
    }
    if (longest <= limits.paragraph && lines <= limits.linesAsIs) {
        ORV_FUZZ_CHECK(shown == text);
        return 0;
    }

    // Walk both texts together: a character of the text stands in the shown text as it is, a line end
    // as a paragraph break or a line separator, and an added paragraph break only inside a long line.
    qsizetype at = 0;
    qsizetype lineStart = 0;
    qsizetype lineEnd = -1;  // of the line that begins at lineStart, once needed
    qsizetype paragraph = 0;
    for (qsizetype k = 0; k < shown.size(); ++k) {
        const QChar c = shown.at(k);
        // A line separator of the text itself is an ordinary character: it stands as it is.
        const bool literal = at < text.size() && c == text.at(at) && !endsLine(c);
        if (!literal && (c == u'\n' || c == QChar::LineSeparator)) {
            if (at < text.size() && endsLine(text.at(at))) {
                ++at;
                lineStart = at;
                lineEnd = -1;
            } else {
                ORV_FUZZ_CHECK(c == u'\n');
                if (lineEnd < 0) {
                    lineEnd = at;
                    while (lineEnd < text.size() && !endsLine(text.at(lineEnd))) {
                        ++lineEnd;
                    }
                }
                ORV_FUZZ_CHECK(lineEnd - lineStart > limits.paragraph);
                ORV_FUZZ_CHECK(!(at > 0 && text.at(at - 1).isHighSurrogate() && at < text.size() &&
                                 text.at(at).isLowSurrogate()));
            }
            paragraph = c == u'\n' ? 0 : paragraph + 1;
            continue;
        }
        ORV_FUZZ_CHECK(at < text.size() && c == text.at(at));
        ++at;
        ORV_FUZZ_CHECK(++paragraph <= limits.paragraph);
    }
    ORV_FUZZ_CHECK(at == text.size());
    return 0;
}
