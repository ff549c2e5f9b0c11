#pragma once

#include "search/byte_search.h"
#include "search/record_lines.h"
#include "search/search_terms.h"

#include <array>
#include <cstring>

namespace orv {

// The scan of a line list held as UTF-8. The terms are compared as UTF-8 bytes, which finds exactly the
// lines in which they occur as UTF-16 code units, since both forms of a valid text hold the same
// characters. A term with a lone surrogate has no UTF-8 form; it is compared the UTF-16 way, on the
// decoded line.
//
// The rarest term is looked for across the whole buffer; only the line around each place where it
// stands is tested for the other terms.
class Utf8Scan {
public:
    Utf8Scan(const RecordLines& lines, const QStringList& terms, int count);

    // A term holds a line feed, which no line does.
    [[nodiscard]] bool matchesNothing() const { return nothing_; }

    // Calls hit(line bytes) for every searched line among [first, end) that holds every term, in order.
    template <typename Hit>
    void run(const RecordLines& lines, qsizetype first, qsizetype end, Hit&& hit) const;

    // Whether the line holds every term (the looked-for one included).
    [[nodiscard]] bool matchesAll(QByteArrayView line) const;

private:
    [[nodiscard]] bool matchesOthers(QByteArrayView line) const;

    std::array<ByteFinder, kMaxSearchTerms> bytes_;  // rarest first
    int byteCount_ = 0;
    std::array<TermMatcher, kMaxSearchTerms> text_;
    int textCount_ = 0;
    bool anchored_ = false;  // bytes_[0] is looked for across the buffer
    bool nothing_ = false;
};

// Comment lines and lines of fewer than two UTF-16 code units are never searched.
[[nodiscard]] inline bool isSearchedUtf8Line(QByteArrayView line)
{
    const qsizetype n = line.size();
    if (n < 2 || line[0] == '*') {
        return false;
    }
    // One character takes at most three bytes in UTF-8 and one code unit in UTF-16, the four-byte ones
    // two. Two bytes are one character when the first begins a sequence; three when it begins a
    // three-byte one.
    const auto lead = static_cast<unsigned char>(line[0]);
    return n >= 4 || (n == 2 ? lead < 0x80 : lead < 0xE0);
}

template <typename Hit>
void Utf8Scan::run(const RecordLines& lines, qsizetype first, qsizetype end, Hit&& hit) const
{
    if (nothing_ || end <= first) {
        return;
    }
    if (!anchored_) {
        for (qsizetype i = first; i < end; ++i) {
            const QByteArrayView line = lines.lineBytes(i);
            if (isSearchedUtf8Line(line) && matchesOthers(line)) {
                hit(line);
            }
        }
        return;
    }
    const char* base = lines.bytes().data();
    const char* cursor = base + lines.lineBegin(first);  // always the start of a line
    const char* regionEnd = base + lines.lineEnd(end - 1);
    while (cursor < regionEnd) {
        const char* found = bytes_[0].find(cursor, regionEnd);
        if (found == nullptr) {
            return;
        }
        const char* lastFeed = findLastByte(cursor, found, '\n');
        const char* lineStart = lastFeed != nullptr ? lastFeed + 1 : cursor;
        const char* lineEnd = findByte(found, regionEnd, '\n');
        if (lineEnd == nullptr) {
            lineEnd = regionEnd;
        }
        const QByteArrayView line(lineStart, lineEnd - lineStart);
        if (isSearchedUtf8Line(line) && matchesOthers(line)) {
            hit(line);
        }
        cursor = lineEnd + 1;
    }
}

}  // namespace orv
