#pragma once

#include "search/byte_search.h"
#include "search/record_lines.h"
#include "search/search_terms.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The search assist: what the search tries when a typed query finds no record. Each step rewrites the
// query a little further (the steps build on each other) and the first rewrite that finds records
// answers. Everything here is pure: tables, small rewriting functions, and an index of the folded lines
// that answers "which lines hold this term" without scanning the whole file again.
namespace orv {

enum class AssistStep {
    Folded,          // kana scripts and character widths compared as one
    WithoutFillers,  // filler words dropped, every remaining term taking part
    WordForms,       // inflected and plural forms back to the forms the records use
    Spelling,        // a term found nowhere replaced by the nearest word of the records
    LayWords,        // everyday words replaced by the words the records use
    Partial,         // the records holding the most of the terms, best first
};

// The steps in the order they are tried.
inline constexpr std::array kAssistSteps{AssistStep::Folded,    AssistStep::WithoutFillers,
                                         AssistStep::WordForms, AssistStep::Spelling,
                                         AssistStep::LayWords,  AssistStep::Partial};

[[nodiscard]] const char* assistStepName(AssistStep step);

// ---- Text rewriting ---------------------------------------------------------------------------------

// Katakana as hiragana, half-width katakana and full-width Latin letters, digits and signs as their
// ordinary forms, Latin capitals as small letters. Applied alike to terms and to record lines.
[[nodiscard]] QString foldText(QStringView text);

// Whether the term (folded) is a filler word of the language (0 Japanese, otherwise English).
[[nodiscard]] bool isFillerWord(QStringView term, int language);

// The candidate base forms of an inflected or plural word, most likely first; empty when no ending of
// the language's table fits. The word itself is not among them.
[[nodiscard]] QStringList wordFormCandidates(QStringView word, int language);

// The restricted Damerau-Levenshtein distance (insertions, deletions, substitutions and swaps of two
// neighbours), counted in UTF-16 code units; any value above limit is reported as limit + 1.
[[nodiscard]] int editDistance(QStringView a, QStringView b, int limit);
// How far a term may be from a word of the records to be taken for a slip of spelling; 0 for terms
// too short to correct.
[[nodiscard]] int spellingLimit(QStringView term, int language);

// ---- Lay words --------------------------------------------------------------------------------------

// The table that maps everyday words to the words the records use: one "lay word<TAB>keyword" a line,
// "#" starting a comment line, empty lines ignored. Both sides may hold several words.
class LayWords {
public:
    struct Problem {
        int line = 0;  // from 1
        QString message;
    };
    // A row as given: the lay word folded and both sides normalised as queries are.
    struct Row {
        int line = 0;  // from 1
        QString layWord;
        QStringList keywords;
    };

    // Reads the table; malformed lines are left out and reported.
    [[nodiscard]] static LayWords parse(QStringView text, std::vector<Problem>* problems = nullptr);

    [[nodiscard]] bool isEmpty() const { return rows_.isEmpty(); }
    // The rows of the table, as given.
    [[nodiscard]] qsizetype size() const { return static_cast<qsizetype>(given_.size()); }
    [[nodiscard]] const std::vector<Row>& rows() const { return given_; }
    // The words the records use for the lay words starting at terms[at], and how many terms they
    // replace (0: none starts there). The longest lay phrase wins.
    [[nodiscard]] QStringList lookup(const QStringList& terms, qsizetype at, qsizetype* consumed) const;
    // Whether the single folded word is the whole left side of a row.
    [[nodiscard]] bool isLayWord(const QString& word) const { return rows_.contains(word); }
    // Whether the word is one of the words of a lay phrase ("falling" of "falling out").
    [[nodiscard]] bool inLayPhrase(const QString& word) const { return phraseWords_.contains(word); }
    // The left sides that are single words, for splitting Japanese phrases.
    [[nodiscard]] QStringList singleWords() const;

private:
    QHash<QString, QStringList> rows_;  // folded, normalised lay phrase -> keywords
    QSet<QString> phraseWords_;         // the words of the phrases of more than one word
    int longestPhrase_ = 1;             // in words
    std::vector<Row> given_;
};

// ---- The index of one line list -----------------------------------------------------------------------

// The lines of one record file folded, split into pieces at spaces and commas, and which lines hold
// each distinct piece; with the vocabulary of the records (keywords and disease-name words) and how
// many records hold each word. A term without space or comma occurs in a folded line exactly when it
// occurs in one of the line's pieces.
class AssistIndex {
public:
    using LineSet = std::vector<std::uint64_t>;  // one bit per line of the list

    AssistIndex() = default;
    // Indexes the searched lines in [first, end) of the list (comment and short lines left out).
    AssistIndex(const RecordLines& lines, const RecordColumns& columns, qsizetype end);

    [[nodiscard]] quint64 builtFrom() const { return source_; }
    [[nodiscard]] qsizetype lineCount() const { return lineCount_; }
    [[nodiscard]] qsizetype searchedLineCount() const { return searchedLines_; }

    // The searched lines whose folded form holds the (folded) term.
    // With pieces, also the keywords (pieces) that hold it, in order; a term holding a comma or a space
    // lies in no piece.
    [[nodiscard]] LineSet linesHolding(const QString& term,
                                       std::vector<std::uint32_t>* pieces = nullptr) const;
    // Whether any searched line holds it.
    [[nodiscard]] bool occurs(const QString& term) const;
    // The lines that hold a piece (a keyword between commas and spaces), in order.
    [[nodiscard]] const std::vector<std::uint32_t>& linesOfPiece(std::uint32_t piece) const
    {
        return pieceLines_[piece];
    }
    // The folded form of a line of the list, UTF-8 ("" for lines not searched).
    [[nodiscard]] std::string_view foldedLine(qsizetype line) const;

    struct Word {
        QString text;
        int records = 0;
    };
    // Every keyword and disease-name word, folded, each once.
    [[nodiscard]] const std::vector<Word>& vocabulary() const { return vocabulary_; }
    [[nodiscard]] bool isVocabularyWord(const QString& word) const { return vocabularyIndex_.contains(word); }
    // Whether some vocabulary word begins with the text.
    [[nodiscard]] bool beginsSomeWord(const QString& text) const;
    // The nearest vocabulary word within the term's spelling limit, ties to the word more records hold;
    // empty when there is none.
    [[nodiscard]] QString nearestWord(const QString& term, int language) const;

private:
    void addPiece(QStringView piece, qsizetype line);
    void addWord(const QString& word, qsizetype line);
    void indexPairs();
    [[nodiscard]] LineSet linesHoldingAcrossPieces(const QString& term) const;
    // Calls holder(piece) for every piece holding the needle (UTF-8); false when the needle is too short
    // for the index of byte pairs.
    template <typename Holder>
    bool forEachPieceHolding(const QByteArray& needle, Holder&& holder) const;

    static constexpr std::size_t kBytePairs = 256 * 256;

    quint64 source_ = 0;
    qsizetype lineCount_ = 0;
    qsizetype searchedLines_ = 0;
    LineSet searched_;
    // Distinct pieces, joined by line feeds so one pass of a byte finder looks through all of them.
    QByteArray pieceText_;
    std::vector<qsizetype> pieceStarts_;
    std::vector<std::vector<std::uint32_t>> pieceLines_;
    std::array<std::uint32_t, 256> pieceFrequencies_{};
    // For each pair of bytes, the pieces that hold it: pairPieces_[pairStarts_[p] .. pairStarts_[p + 1]).
    std::vector<std::uint32_t> pairStarts_;
    std::vector<std::uint32_t> pairPieces_;
    // The lines of the synonym table's replacements that hold a comma or a space ("fever,").
    QHash<QString, LineSet> separatorTerms_;
    QHash<QByteArray, std::uint32_t> pieceIds_;
    // The folded lines, for terms that hold a comma.
    QByteArray folded_;
    std::vector<qsizetype> foldedStarts_;
    std::array<std::uint32_t, 256> foldedFrequencies_{};
    std::vector<Word> vocabulary_;
    QHash<QString, std::uint32_t> vocabularyIndex_;
    std::vector<qsizetype> vocabularyLastLine_;
    QStringList sortedVocabulary_;
    // The vocabulary by length, for the words within reach of a slip of spelling; longer words are never
    // the nearest word of a term a person types.
    static constexpr qsizetype kLongestVocabularyWord = 63;
    std::array<std::vector<std::uint32_t>, kLongestVocabularyWord + 1> vocabularyByLength_;
};

// ---- The assist ---------------------------------------------------------------------------------------

struct AssistResult {
    AssistStep step = AssistStep::Folded;
    // The rewritten query as the notice shows it: a base form that is only a stem, no word of the
    // records, is shown as it was typed.
    QStringList words;
    std::vector<qsizetype> lines;  // the hits, in the order they are shown; empty: nothing found
    // The step found fewer records than a reader looks through, and the records holding some of the
    // query's words follow them.
    bool someWordsOnly = false;
};

// A step finding fewer records than three pages hold is topped up with the records holding some of the
// query's words, ranked as the partial step ranks them.
inline constexpr std::size_t kTopUpBelow = 3 * kSlotsPerPage;

// Tries the steps in order on the normalised query and returns the first that finds records.
[[nodiscard]] AssistResult assistSearch(const AssistIndex& index, const LayWords& layWords,
                                        const QString& normalizedQuery, int language);

// The words of every step for the query, as assistSearch would try them (for tests and the checker).
struct AssistRewrite {
    AssistStep step;
    QStringList words;
    // For each word, the words a line may hold for it: the word, and for a lay word the records also
    // hold, the word as typed.
    std::vector<QStringList> choices;
};
[[nodiscard]] std::vector<AssistRewrite> assistRewrites(const AssistIndex& index, const LayWords& layWords,
                                                        const QString& normalizedQuery, int language);

// How many characters of the typed and of the searched words the notice quotes at most.
inline constexpr qsizetype kLongestNoticeQuote = 16;

// The notice over an assisted result, in the content language.
[[nodiscard]] QString assistNotice(int language, const QString& typed, const AssistResult& result);

}  // namespace orv
