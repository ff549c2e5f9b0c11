#pragma once

#include "model/control_id.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The record files and the keyword search, as pure helpers: query normalisation, the synonym table,
// the fields of a record line, and the term matchers the scan runs. Orv's search operations are built
// from these; a content checker can call them on their own.
namespace orv {

// Where the fields of a record line lie, by content language. Positions count UTF-16 code units.
struct RecordColumns {
    int diseaseStart;   // ser_ds
    int diseaseLength;  // ser_dc
    int textIdStart;    // ser_ts
    int firstLine;      // the Japanese file's first line is its column ruler
};

// 0: Japanese; any other value: English.
[[nodiscard]] const RecordColumns& recordColumns(int language);

inline constexpr int kImageIdStart = 0;
inline constexpr int kImageIdLength = 5;
inline constexpr int kPageCodeStart = 6;
inline constexpr int kPageNameLength = 4;
inline constexpr int kTextIdLength = 3;
inline constexpr int kMaxSearchTerms = 3;
inline constexpr int kSlotsPerPage = kResultSlots;

// Comment lines ("*" first) and lines of fewer than two characters are never searched.
[[nodiscard]] inline bool isSearchedLine(QStringView line)
{
    return line.size() > 1 && line.front() != u'*';
}

// An explanation record names a page, not a photo: its image id begins with "exp".
[[nodiscard]] inline bool isExplanationRecord(QStringView imageId)
{
    return imageId.startsWith(u"exp");
}

// The synonym of a whole term, or the term itself.
[[nodiscard]] QString ser_dhenkan(const QString& term);
// The right sides of the synonym table, each once.
[[nodiscard]] QStringList synonymReplacements();
// The text without the spaces (U+0020) at its end.
[[nodiscard]] QString ser_spd(const QString& text);
// The display form of a disease name: hyphens become spaces, the first character upper case.
[[nodiscard]] QString fu_cuthi(const QString& name);

// Ideographic spaces become spaces, runs of spaces one space, spaces at both ends go, then lower case.
[[nodiscard]] QString normalizeQuery(const QString& query);
// The normalised query split at every space, its first three pieces replaced by their synonyms. An
// empty query gives one empty term.
[[nodiscard]] QStringList queryTerms(const QString& normalizedQuery);
// How many of the terms take part in a search: at most three.
[[nodiscard]] int searchTermCount(const QStringList& terms);

// A field of a record line: the part of it that the line holds, empty when it starts beyond the end.
[[nodiscard]] QString recordField(QStringView line, int start, int length);
// The texts derived from a record line that is a hit.
[[nodiscard]] QString diseaseName(QStringView line, const RecordColumns& columns);
[[nodiscard]] QString photoFileName(QStringView line);
[[nodiscard]] QString explanationTextFileName(QStringView line, const RecordColumns& columns, int language);
// Empty when the page code does not begin with "@".
[[nodiscard]] QString explanationPageFileName(QStringView line, int language);

// Whether one term occurs in a line, by exact comparison of UTF-16 code units. Built once per term
// per search, so the per-line test allocates nothing.
class TermMatcher {
public:
    TermMatcher() = default;
    explicit TermMatcher(const QString& term);

    [[nodiscard]] bool occursIn(QStringView line) const noexcept;
    [[nodiscard]] const QString& term() const { return term_; }

private:
    QString term_;
    char16_t first_ = 0;
    char16_t last_ = 0;
};

// The terms of one search, tested rarest first. The order does not change which lines match, only how
// soon a line that does not match is rejected.
class SearchTerms {
public:
    // Prepares the first count terms; the sample lines only decide the order in which they are tested.
    void prepare(const QStringList& terms, int count, const QStringList& sampleLines = {},
                 qsizetype sampleFirst = 0, qsizetype sampleEnd = 0);
    // Whether these are the matchers of exactly these terms (the same shared strings).
    [[nodiscard]] bool isPreparedFor(const QStringList& terms, int count) const noexcept;
    // Whether the first count of the prepared terms all occur in the line.
    [[nodiscard]] bool matchAll(QStringView line, int count) const noexcept;

private:
    std::array<TermMatcher, kMaxSearchTerms> matchers_;
    std::array<int, kMaxSearchTerms> order_{0, 1, 2};
    int count_ = -1;
};

}  // namespace orv
