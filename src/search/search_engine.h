#pragma once

#include "search/filler_words.h"
#include "search/lay_words.h"
#include "search/record_lines.h"
#include "search/search_notice.h"
#include "search/search_result.h"
#include "search/search_terms.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

// The ranked search: one Xapian index per content language over every searched record line, with the
// disease name, the keywords and the explanation text as fields weighted in that order. English words
// are stemmed (Snowball); Japanese text, written without spaces, is indexed as overlapping pairs of
// characters. The lay words are the index's synonyms and its spelling table holds the disease-name
// words and whole keywords, so a slip of spelling is read as the nearest of them, but only when that
// reading is unambiguous.
namespace orv {

// Queries longer than this many UTF-16 code units are cut to it before any search.
inline constexpr qsizetype kLongestQuery = 256;

// The normalised query cut to its longest length at a character boundary; *cut tells whether it was.
[[nodiscard]] QString cutQuery(const QString& normalizedQuery, bool* cut);

// The words of a normalised query without its stand-alone filler words (compared folded); the words of
// a lay phrase the query holds are kept, filler or not.
[[nodiscard]] QStringList contentWords(const QString& normalizedQuery, const FillerWords& fillers,
                                       const LayWords& layWords);

// The hits of the exact search reordered: lines holding every term as a whole keyword (or a whole
// hyphen part of one, or a whole part of the disease name) first, then the others, file order within
// each group.
[[nodiscard]] std::vector<qsizetype> wholeKeywordsFirst(const RecordLines& lines, std::vector<qsizetype> hits,
                                                        const QStringList& terms, int termCount,
                                                        const RecordColumns& columns);

// How many photos of one disease the first page shows while other diseases match.
inline constexpr int kMostPhotosOfADiseaseFirst = 2;

// The hits reordered so that the first page holds at most kMostPhotosOfADiseaseFirst photos of a disease
// (diseaseOf(hit) is the disease of a hit); the photos that wait follow the first page in their order.
[[nodiscard]] std::vector<qsizetype> fewPhotosOfADiseaseFirst(
    std::vector<qsizetype> hits, const std::function<QString(qsizetype)>& diseaseOf);

// The disease a record line shows: its image id without the letters after its digits ("d14" for "d14a"
// and "d14ab").
[[nodiscard]] QString diseaseKeyOfLine(QStringView line);

// What an index is made of. The reader is called on the builder's thread.
struct IndexInput {
    RecordLines lines;
    int language = 0;
    std::function<std::optional<QByteArray>(const QString& path)> readText;
    LayWords layWords;
    FillerWords fillers;
};

class SearchIndex {
public:
    // nullptr when the build was cancelled or the index could not be written (no room in the temporary
    // directory): the exact search then answers alone.
    [[nodiscard]] static std::unique_ptr<SearchIndex> build(const IndexInput& input,
                                                            const std::atomic<bool>& cancel);
    ~SearchIndex();
    SearchIndex(const SearchIndex&) = delete;
    SearchIndex& operator=(const SearchIndex&) = delete;

    [[nodiscard]] quint64 builtFrom() const;
    [[nodiscard]] qsizetype documentCount() const;

    // The ranked answer to the content words of a query. Not const: weighing a spelling correction
    // looks at the spelling table with a candidate set aside.
    struct Answer {
        std::vector<qsizetype> lines;  // shown order
        std::vector<Correction> corrections;
        QStringList notUnderstood;
        QStringList understood;
        bool someWordsOnly = false;
        bool tooWeak = false;  // too few of the words were understood to show anything
    };
    [[nodiscard]] Answer search(const QStringList& words);

private:
    struct Impl;
    explicit SearchIndex(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The two languages' indexes, built off the interface thread; a search asks for the index of its
// language and uses the exact search while it is not ready.
class SearchEngine {
public:
    SearchEngine();
    ~SearchEngine();  // cancels the builds under way and waits for them
    SearchEngine(const SearchEngine&) = delete;
    SearchEngine& operator=(const SearchEngine&) = delete;

    // Starts building the index of the input's language, replacing any other of that language.
    void build(IndexInput input);
    // Whether an index of the language is built or being built from lines of this identity.
    [[nodiscard]] bool covers(int language, quint64 identity) const;
    // The index of the language built from lines of this identity, waiting for it at most the time;
    // nullptr while it is not ready (or could not be built).
    [[nodiscard]] SearchIndex* ready(int language, quint64 identity, std::chrono::milliseconds wait);
    // Waits for every build under way.
    void waitUntilReady();

private:
    struct Slot {
        quint64 identity = 0;
        bool building = false;
        std::shared_ptr<std::atomic<bool>> cancel;
        std::future<std::unique_ptr<SearchIndex>> pending;
        std::unique_ptr<SearchIndex> index;
    };
    void collect(Slot& slot, std::chrono::milliseconds wait);
    std::array<Slot, 2> slots_;
};

}  // namespace orv
