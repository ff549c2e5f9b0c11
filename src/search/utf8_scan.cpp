/*
 * Turns the terms of one search into matchers and tests single lines against them. The constructor
 * splits the terms into byte finders and, for those with a lone surrogate, text matchers, then
 * puts the finder seen least often in a sample first. That one is the anchor run() looks for
 * across the whole buffer; matchesOthers() tests what remains, byte finders before any decoding.
 */
#include "search/utf8_scan.h"

#include <algorithm>

namespace orv {

namespace {

// How many lines, spread over the file, decide which term is rarest.
constexpr qsizetype kSampleLines = 256;

// A high surrogate directly followed by a low one is stepped over as a pair; any other surrogate,
// such as a high one at the end of the term, counts as lone.
bool hasLoneSurrogate(const QString& term)
{
    const qsizetype n = term.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = term.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(term.at(i + 1).unicode())) {
            ++i;
        } else if (QChar::isSurrogate(c)) {
            return true;
        }
    }
    return false;
}

}  // namespace

Utf8Scan::Utf8Scan(const RecordLines& lines, const QStringList& terms, int count)
{
    count = std::clamp(count, 0, kMaxSearchTerms);
    std::array<QByteArray, kMaxSearchTerms> utf8;
    int utf8Count = 0;
    for (int t = 0; t < count; ++t) {
        const QString term = terms.value(t);
        if (term.contains(QChar(u'\n'))) {
            // Leaves the counts at zero, which alone would match every line, so run() and
            // matchesAll() must ask nothing_ first.
            nothing_ = true;
            return;
        }
        if (term.isEmpty()) {
            continue;  // occurs in every line
        }
        if (hasLoneSurrogate(term)) {
            text_[textCount_++] = TermMatcher(term);
        } else {
            utf8[utf8Count++] = term.toUtf8();
        }
    }

    // Count in a sample of lines how often each term occurs; the rarest is looked for first.
    std::array<qsizetype, kMaxSearchTerms> seen{};
    std::array<ByteFinder, kMaxSearchTerms> finders;
    for (int t = 0; t < utf8Count; ++t) {
        finders[t] = ByteFinder(utf8[t], lines.byteFrequencies());
    }
    const qsizetype lineCount = lines.size();
    if (utf8Count > 1 && lineCount > 0) {
        // 1000 lines give a step of 3 and so 334 samples; below 512 lines the step is 1 and every
        // line is counted.
        const qsizetype step = std::max<qsizetype>(1, lineCount / kSampleLines);
        for (qsizetype i = 0; i < lineCount; i += step) {
            const QByteArrayView line = lines.lineBytes(i);
            for (int t = 0; t < utf8Count; ++t) {
                seen[t] += finders[t].occursIn(line) ? 1 : 0;
            }
        }
    }
    std::array<int, kMaxSearchTerms> order{0, 1, 2};
    // Rarest first; of equally common ones the longer, which is usually the rarer.
    std::stable_sort(order.begin(), order.begin() + utf8Count, [&](int a, int b) {
        if (seen[a] != seen[b]) {
            return seen[a] < seen[b];
        }
        return utf8[a].size() > utf8[b].size();
    });
    for (int k = 0; k < utf8Count; ++k) {
        bytes_[k] = finders[order[k]];
    }
    byteCount_ = utf8Count;
    anchored_ = byteCount_ > 0;
}

bool Utf8Scan::matchesOthers(QByteArrayView line) const
{
    // With an anchor, slot 0 is left to the caller, which has already found it in this line.
    for (int k = anchored_ ? 1 : 0; k < byteCount_; ++k) {
        if (!bytes_[k].occursIn(line)) {
            return false;
        }
    }
    if (textCount_ == 0) {
        return true;
    }
    const QString decoded = decodeRecordLine(line);
    for (int k = 0; k < textCount_; ++k) {
        if (!text_[k].occursIn(decoded)) {
            return false;
        }
    }
    return true;
}

bool Utf8Scan::matchesAll(QByteArrayView line) const
{
    // Comment lines and short lines are not turned away here, as they are in run().
    return !nothing_ && (!anchored_ || bytes_[0].occursIn(line)) && matchesOthers(line);
}

}  // namespace orv
