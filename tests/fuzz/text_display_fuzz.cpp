// The display form of text areas: every character kept, line ends kept, paragraphs within the limit, a
// cut only inside a line longer than the limit and never inside a surrogate pair, and an ordinary text
// unchanged. A short piece of the input is repeated, so that lines far beyond the limit are reached.

#include "fuzz_check.h"
#include "fuzz_input.h"
#include "ui/text_display.h"

#include <QStringList>

using orv::ui::displayedText;
using orv::ui::kDisplayedParagraphLimit;
using orv::ui::kDisplayedParagraphsAsIs;

namespace {

bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orv::fuzz::FuzzInput input(data, size);
    const int repeats = 1 + input.below(64) * input.below(64) * 4;
    QString text = input.text(64).repeated(repeats) + input.rest();
    // Line ends of each kind Qt knows, so that each is met.
    for (qsizetype i = 0; i + 1 < text.size(); i += 997) {
        if (text.at(i) == u'*') {
            text[i] = (i / 997) % 2 == 0 ? QChar(u'\r') : QChar(QChar::ParagraphSeparator);
        }
    }
    const QString shown = displayedText(text);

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
    if (longest <= kDisplayedParagraphLimit && lines <= kDisplayedParagraphsAsIs) {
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
        if (c == u'\n' || c == QChar::LineSeparator) {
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
                ORV_FUZZ_CHECK(lineEnd - lineStart > kDisplayedParagraphLimit);
                ORV_FUZZ_CHECK(!(at > 0 && text.at(at - 1).isHighSurrogate() && at < text.size() &&
                                 text.at(at).isLowSurrogate()));
            }
            paragraph = c == u'\n' ? 0 : paragraph + 1;
            continue;
        }
        ORV_FUZZ_CHECK(at < text.size() && c == text.at(at));
        ++at;
        ORV_FUZZ_CHECK(++paragraph <= kDisplayedParagraphLimit);
    }
    ORV_FUZZ_CHECK(at == text.size());
    return 0;
}
