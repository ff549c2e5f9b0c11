// Xapian's headers come before Qt's, whose "slots" keyword they would otherwise trip over.
#include <xapian.h>

#include "search/search_engine.h"
#include "search/text_folding.h"

#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

namespace orv {
namespace {

// ---- Terms --------------------------------------------------------------------------------------------

// The fields of a record, each a prefix of its terms, and how much a match in it weighs.
enum class Field { Whole, Name, Keyword, Text };
struct FieldSpec {
    Field field;
    const char* prefix;
    double weight;
};
constexpr FieldSpec kFields[] = {
    {Field::Whole, "W", 4.0},    // a whole keyword, a whole hyphen part of one, a whole part of the name
    {Field::Name, "N", 3.0},     // the words (English) or character pairs (Japanese) of the disease name
    {Field::Keyword, "K", 2.0},  // the same of the keywords
    {Field::Text, "T", 1.0},     // the same of the explanation text
};

[[nodiscard]] const FieldSpec& fieldSpec(Field field)
{
    return kFields[static_cast<int>(field)];
}

// Xapian refuses terms longer than this many bytes.
constexpr std::size_t kLongestTerm = 240;

// How many ranked records a search keeps: more than a reader pages through.
constexpr Xapian::doccount kMostRanked = 1000;

// Words shorter than this are never corrected: too many words of the records lie one slip away.
constexpr qsizetype kShortestCorrectedEnglish = 4;
constexpr qsizetype kShortestCorrectedJapanese = 3;
// Words shorter than this are read with one slip at most, longer ones with two.
constexpr qsizetype kLongestOneSlipWord = 8;
// At most this many equally near words are weighed against each other.
constexpr int kMostCandidates = 4;
// The longest word of the records looked for inside an unspaced piece, in characters.
constexpr qsizetype kLongestSegment = 12;

[[nodiscard]] std::string utf8(QStringView text)
{
    return text.toUtf8().toStdString();
}

[[nodiscard]] std::string term(Field field, const std::string& body)
{
    return fieldSpec(field).prefix + body;
}

// A run of one script: letters and digits of spaced scripts (a word), or characters of the unspaced
// ones (Japanese).
struct Run {
    QStringView text;
    bool unspaced = false;
};

template <typename OnRun>
void forEachRun(QStringView text, OnRun&& onRun)
{
    qsizetype start = -1;
    bool unspaced = false;
    const auto flush = [&](qsizetype end) {
        if (start >= 0 && end > start) {
            onRun(Run{text.sliced(start, end - start), unspaced});
        }
        start = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool isUnspaced = isUnspacedScript(c);
        const bool isWord = isUnspaced || QChar(c).isLetterOrNumber();
        if (!isWord || isLoneSurrogate(text, i)) {
            flush(i);
            continue;
        }
        if (start >= 0 && isUnspaced != unspaced) {
            flush(i);
        }
        if (start < 0) {
            start = i;
            unspaced = isUnspaced;
        }
    }
    flush(text.size());
}

// The text with every apostrophe between two letters taken out.
[[nodiscard]] QString withoutApostrophes(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool apostrophe = c == u'\'' || c == u'\u2019';
        if (apostrophe && i > 0 && i + 1 < text.size() && text[i - 1].isLetter() && text[i + 1].isLetter()) {
            continue;
        }
        out.append(c);
    }
    return out;
}

// The parts of a keyword or name between hyphens, brackets, slashes and middle dots.
template <typename OnPart>
void forEachPart(QStringView word, OnPart&& onPart)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= word.size(); ++i) {
        if (i == word.size() || QStringView(u"-()（）・/").contains(word[i])) {
            if (i > start) {
                onPart(word.sliced(start, i - start));
            }
            start = i + 1;
        }
    }
}

// What the index of one language does with words: English ones are stemmed, Japanese runs become
// pairs of characters.
class Analyzer {
public:
    explicit Analyzer(int language) : language_(language), stemmer_(language == 0 ? "none" : "english") {}

    [[nodiscard]] int language() const { return language_; }

    // The stem of a folded English word (the word itself in Japanese).
    [[nodiscard]] std::string stem(QStringView word) const
    {
        const std::string bytes = utf8(word);
        return language_ == 0 ? bytes : stemmer_(bytes);
    }

    // Calls onGram(gram) for every searchable unit of the folded text: a stemmed word, or a character
    // pair of an unspaced run (its only character when it has one). With singles, also every kanji
    // of an unspaced run on its own, so that one typed kanji (目, 手) finds a keyword holding it.
    template <typename OnGram>
    void forEachGram(QStringView text, bool singles, OnGram&& onGram) const
    {
        // "can't" and "cant", "athlete's" and "athletes" are one word each, as people type them.
        const QString joined = withoutApostrophes(text);
        forEachRun(joined, [&](const Run& run) {
            if (!run.unspaced) {
                if (run.text.size() > 1 || run.text.front().isDigit()) {
                    onGram(stem(run.text));
                }
                return;
            }
            if (run.text.size() == 1) {
                onGram(utf8(run.text));
                return;
            }
            for (qsizetype i = 0; i + 1 < run.text.size(); ++i) {
                onGram(utf8(run.text.sliced(i, 2)));
            }
            if (singles) {
                for (QChar c : run.text) {
                    if (isHan(c.unicode())) {
                        onGram(utf8(QStringView(&c, 1)));
                    }
                }
            }
        });
    }

private:
    int language_;
    Xapian::Stem stemmer_;
};

// ---- Building -------------------------------------------------------------------------------------------

// The keywords of a record line: what follows the disease name, split at commas and spaces.
[[nodiscard]] QStringList lineKeywords(QStringView line, const RecordColumns& columns)
{
    const qsizetype from = columns.diseaseStart + columns.diseaseLength;
    if (line.size() <= from) {
        return {};
    }
    QStringList keywords;
    for (QStringView piece : line.sliced(from).split(u',')) {
        for (QStringView word : piece.split(u' ', Qt::SkipEmptyParts)) {
            keywords.append(foldText(word));
        }
    }
    return keywords;
}

class Builder {
public:
    Builder(Xapian::WritableDatabase& db, const Analyzer& analyzer, const FillerWords& fillers)
        : db_(db), analyzer_(analyzer), fillers_(fillers)
    {
    }

    void addDocument(QStringView line, const RecordColumns& columns, const QByteArray* text)
    {
        Xapian::Document document;
        const QString name =
            foldText(recordField(line, columns.diseaseStart, columns.diseaseLength).trimmed());
        addText(document, Field::Name, name, true);
        addWholeParts(document, name);
        addSpelling(name);
        for (const QString& keyword : lineKeywords(line, columns)) {
            addText(document, Field::Keyword, keyword, true);
            addWhole(document, keyword);
            addWholeParts(document, keyword);
            if (!keyword.contains(u'-')) {
                addSpelling(keyword);
            }
        }
        if (text != nullptr) {
            addText(document, Field::Text, foldText(QString::fromUtf8(*text)), false);
        }
        db_.add_document(document);
    }

    void addSpellingTable()
    {
        for (const std::string& word : spelling_) {
            db_.add_spelling(word);
        }
    }

private:
    void addTerm(Xapian::Document& document, Field field, const std::string& body)
    {
        if (!body.empty() && body.size() + 1 <= kLongestTerm) {
            document.add_term(term(field, body));
        }
    }

    void addText(Xapian::Document& document, Field field, QStringView text, bool singles)
    {
        analyzer_.forEachGram(text, singles,
                              [&](const std::string& gram) { addTerm(document, field, gram); });
    }

    void addWhole(Xapian::Document& document, QStringView word)
    {
        if (!word.isEmpty()) {
            addTerm(document, Field::Whole, utf8(word));
        }
    }

    void addWholeParts(Xapian::Document& document, QStringView word)
    {
        forEachPart(word, [&](QStringView part) { addWhole(document, part); });
    }

    // The words a slip of spelling may be read as: whole words of the names and keywords, never a filler
    // word nor a fragment of a hyphenated keyword ("like" of "nevus-like").
    void addSpelling(QStringView word)
    {
        forEachRun(word, [&](const Run& run) {
            const qsizetype shortest = run.unspaced ? kShortestCorrectedJapanese : kShortestCorrectedEnglish;
            if (run.text.size() >= shortest && !fillers_.contains(run.text.toString())) {
                spelling_.insert(utf8(run.text));
            }
        });
    }

    Xapian::WritableDatabase& db_;
    const Analyzer& analyzer_;
    const FillerWords& fillers_;
    std::set<std::string> spelling_;
};

// ---- Searching -------------------------------------------------------------------------------------------

// How far a word of the query is understood: held in a name or keyword, held only in explanation texts
// (enough only inside a description), or held nowhere.
enum class Strength { None, TextOnly, Strong };

struct Concept {
    QString typed;
    Xapian::Query query;
    Strength strength = Strength::None;
    std::optional<Correction> correction;
};

[[nodiscard]] Xapian::Query weighted(Field field, const std::string& body)
{
    return Xapian::Query(Xapian::Query::OP_SCALE_WEIGHT, Xapian::Query(term(field, body)),
                         fieldSpec(field).weight);
}

[[nodiscard]] Xapian::Query anyOf(const std::vector<Xapian::Query>& queries)
{
    return queries.empty() ? Xapian::Query::MatchNothing
                           : Xapian::Query(Xapian::Query::OP_OR, queries.begin(), queries.end());
}

[[nodiscard]] Xapian::Query allOf(const std::vector<Xapian::Query>& queries)
{
    return queries.empty() ? Xapian::Query::MatchNothing
                           : Xapian::Query(Xapian::Query::OP_AND, queries.begin(), queries.end());
}

}  // namespace

struct SearchIndex::Impl {
    QTemporaryDir directory;
    Xapian::WritableDatabase db;
    Analyzer analyzer;
    quint64 source = 0;
    std::vector<qsizetype> lineOfDocument;  // by document id - 1
    std::vector<QString> diseaseOfDocument;

    explicit Impl(int language) : analyzer(language) {}

    // Whether the explanation texts take part in the ranking: only for a description, whose many words
    // the texts answer; a few words are matched against the names and keywords alone.
    bool withText = true;

    [[nodiscard]] bool has(Field field, const std::string& body) const
    {
        return !body.empty() && db.term_exists(term(field, body));
    }

    // The query of one word (English) or one unspaced piece (Japanese), and how far it is understood.
    // A segment of an unspaced piece (not a whole typed word) that is kana is understood by its stem.
    [[nodiscard]] std::pair<Xapian::Query, Strength> wordQuery(const QString& word,
                                                               bool segment = false) const
    {
        std::vector<Xapian::Query> parts;
        int grams = 0;
        int held = 0;
        int heldStrongly = 0;
        const std::string whole = utf8(word);
        const bool wholeHeld = has(Field::Whole, whole);
        if (wholeHeld) {
            parts.push_back(weighted(Field::Whole, whole));
        }
        analyzer.forEachGram(word, false, [&](const std::string& gram) {
            ++grams;
            const bool strong = has(Field::Name, gram) || has(Field::Keyword, gram);
            const bool text = has(Field::Text, gram);
            held += strong || text ? 1 : 0;
            heldStrongly += strong ? 1 : 0;
            for (const Field field : {Field::Name, Field::Keyword, Field::Text}) {
                if (field != Field::Text || withText) {
                    parts.push_back(weighted(field, gram));
                }
            }
        });
        Strength strength = Strength::None;
        // One kanji is understood only as a keyword of its own (目, 手), never as part of longer ones.
        if (word.size() == 1 && isUnspacedScript(word.front().unicode())) {
            return {anyOf(parts), wholeHeld ? Strength::Strong : Strength::None};
        }
        // A Japanese piece is understood when most of its pairs are held; a pair or two held by chance
        // inside an unknown word ("がん" of ガンジダ) are not enough. A kana word is understood by its
        // stem, the pair it begins with (かゆ of かゆくて).
        const bool kanaWord =
            segment && !word.isEmpty() &&
            std::all_of(word.begin(), word.end(), [](QChar c) { return isKana(c.unicode()) || c == u'ー'; });
        const std::string stem =
            kanaWord ? utf8(QStringView(word).first(std::min<qsizetype>(2, word.size()))) : std::string();
        // A kanji with its kana (痛む, 苦しい) is understood by the kanji, which carries its meaning.
        qsizetype kanji = 0;
        while (segment && kanji < word.size() && isHan(word[kanji].unicode())) {
            ++kanji;
        }
        const bool inflected = kanji > 0 && kanji < word.size();
        bool stemHeld = false;
        if (inflected) {
            int stems = 0;
            int stemsHeld = 0;
            analyzer.forEachGram(QStringView(word).first(kanji), true, [&](const std::string& gram) {
                ++stems;
                const bool held = has(Field::Name, gram) || has(Field::Keyword, gram);
                stemsHeld += held ? 1 : 0;
                if (held) {
                    parts.push_back(weighted(Field::Keyword, gram));
                }
            });
            stemHeld = stems > 0 && 2 * stemsHeld >= stems;
        }
        // A kana word typed on its own is found whole or read as a slip of a whole one, never by its
        // pairs, which recur across unrelated words (すて of ステロイド in コレステロール).
        const bool typedKana = !segment && std::all_of(word.begin(), word.end(), [](QChar c) {
            return isKana(c.unicode()) || c == u'ー';
        });
        const bool allKana =
            std::all_of(word.begin(), word.end(), [](QChar c) { return isKana(c.unicode()) || c == u'ー'; });
        const bool pairsHeld =
            !typedKana && !allKana && grams > 0 && 2 * heldStrongly >= grams + (grams > 2 ? 1 : 0);
        if (wholeHeld || pairsHeld || stemHeld ||
            (kanaWord && word.size() > 2 && (has(Field::Name, stem) || has(Field::Keyword, stem)))) {
            strength = Strength::Strong;
        } else if (grams > 0 && 2 * held > grams) {
            strength = Strength::TextOnly;
        }
        return {anyOf(parts), strength};
    }

    // The lay words' replacements of a folded phrase, from the synonym table.
    [[nodiscard]] QStringList synonymsOf(const QString& phrase) const
    {
        QStringList out;
        const std::string key = utf8(phrase);
        for (auto it = db.synonyms_begin(key); it != db.synonyms_end(key); ++it) {
            out.append(QString::fromStdString(*it));
        }
        return out;
    }

    // The query of a keyword the records write (a lay word's or a synonym's replacement): the keyword
    // whole, or its hyphen parts together ("hair-loss" also in "patchy-hair-loss"). A comma joins
    // keywords that must all be held ("benign,tumor").
    [[nodiscard]] std::pair<Xapian::Query, Strength> keywordQuery(const QString& keyword) const
    {
        std::vector<Xapian::Query> all;
        bool held = true;
        for (const QString& part : keyword.split(u',', Qt::SkipEmptyParts)) {
            std::vector<Xapian::Query> either;
            const std::string whole = utf8(part);
            if (has(Field::Whole, whole)) {
                either.push_back(weighted(Field::Whole, whole));
            }
            std::vector<Xapian::Query> pieces;
            bool piecesHeld = true;
            forEachPart(part, [&](QStringView piece) {
                auto [query, strength] = wordQuery(piece.toString());
                piecesHeld = piecesHeld && strength == Strength::Strong;
                pieces.push_back(query);
            });
            if (piecesHeld && !pieces.empty()) {
                either.push_back(allOf(pieces));
            }
            held = held && !either.empty();
            all.push_back(anyOf(either));
        }
        return {allOf(all), held && !all.empty() ? Strength::Strong : Strength::None};
    }

    [[nodiscard]] Concept conceptOf(const QString& typed, const QStringList& phraseWords,
                                    bool segment = false) const
    {
        Concept c;
        c.typed = typed;
        std::vector<Xapian::Query> alternatives;
        const auto take = [&](std::pair<Xapian::Query, Strength> option) {
            if (option.second == Strength::None) {
                return;
            }
            alternatives.push_back(option.first);
            c.strength = std::max(c.strength, option.second);
        };
        if (phraseWords.size() > 1) {
            std::vector<Xapian::Query> all;
            bool held = true;
            for (const QString& word : phraseWords) {
                auto [query, strength] = wordQuery(word);
                held = held && strength == Strength::Strong;
                all.push_back(query);
            }
            if (held) {
                take({allOf(all), Strength::Strong});
            }
        } else {
            take(wordQuery(typed, segment));
            const QString synonym = foldText(ser_dhenkan(typed));
            if (synonym != typed) {
                take(keywordQuery(synonym));
            }
        }
        for (const QString& keyword : synonymsOf(typed)) {
            take(keywordQuery(keyword));
        }
        c.query = anyOf(alternatives);
        return c;
    }

    // The diseases whose records hold the word as a name or keyword word.
    [[nodiscard]] QSet<QString> diseasesOf(const Xapian::Query& query) const
    {
        Xapian::Enquire enquire(db);
        enquire.set_query(query);
        QSet<QString> diseases;
        const Xapian::MSet found = enquire.get_mset(0, kMostRanked);
        for (auto it = found.begin(); it != found.end(); ++it) {
            diseases.insert(diseaseOfDocument[*it - 1]);
        }
        return diseases;
    }

    [[nodiscard]] bool findsAny(const Xapian::Query& query) const
    {
        Xapian::Enquire enquire(db);
        enquire.set_query(query);
        return !enquire.get_mset(0, 1).empty();
    }

    // The words of the spelling table nearest to the word, all at the same distance; empty when none
    // lies within reach. The table is restored before returning.
    [[nodiscard]] QStringList nearestWords(const QString& word)
    {
        const bool japanese =
            std::any_of(word.begin(), word.end(), [](QChar c) { return isUnspacedScript(c.unicode()); });
        if (word.size() < (japanese ? kShortestCorrectedJapanese : kShortestCorrectedEnglish) ||
            std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); })) {
            return {};
        }
        // A kanji with its kana (無い, 出て) is an everyday word of its own, a slip of none: only kanji
        // compounds and kana words of three or more are read as slips.
        const auto kanji =
            std::count_if(word.begin(), word.end(), [](QChar c) { return isHan(c.unicode()); });
        if (japanese &&
            (kanji == 1 || (kanji == 0 && word.size() < 3) ||
             (kanji > 0 && kanji < word.size() &&
              std::any_of(word.begin(), word.end(), [](QChar c) { return isKana(c.unicode()); })))) {
            return {};
        }
        // Two slips only in a long word: a shorter one lies two letters from too many other words
        // ("earache", "headache").
        const unsigned reach = japanese || word.size() < kLongestOneSlipWord ? 1 : 2;
        const std::string typed = utf8(word);
        std::string first = db.get_spelling_suggestion(typed, reach);
        if (first.empty()) {
            return {};
        }
        const unsigned distance = reach == 1 || !db.get_spelling_suggestion(typed, 1).empty() ? 1 : 2;
        std::vector<std::string> found{first};
        while (static_cast<int>(found.size()) < kMostCandidates) {
            db.remove_spelling(found.back());
            std::string next = db.get_spelling_suggestion(typed, distance);
            if (next.empty()) {
                break;
            }
            found.push_back(std::move(next));
        }
        QStringList words;
        for (const std::string& candidate : found) {
            db.add_spelling(candidate);
            words.append(QString::fromStdString(candidate));
        }
        return words;
    }

    // The one reading of an unknown word, or nothing when the near words lead to different diseases
    // and the other words of the query do not tell them apart.
    [[nodiscard]] std::optional<QString> correction(const QString& word, const std::vector<Concept>& context)
    {
        const QStringList candidates = nearestWords(word);
        if (candidates.isEmpty()) {
            return std::nullopt;
        }
        if (candidates.size() == 1) {
            return candidates.front();
        }
        std::vector<Xapian::Query> others;
        for (const Concept& c : context) {
            if (c.strength == Strength::Strong) {
                others.push_back(c.query);
            }
        }
        QStringList fitting;
        for (const QString& candidate : candidates) {
            if (others.empty()) {
                fitting.append(candidate);
                continue;
            }
            std::vector<Xapian::Query> all = others;
            all.push_back(wordQuery(candidate).first);
            if (findsAny(allOf(all))) {
                fitting.append(candidate);
            }
        }
        if (fitting.size() == 1) {
            return fitting.front();
        }
        if (fitting.isEmpty()) {
            fitting = candidates;
        }
        const QSet<QString> diseases = diseasesOf(wordQuery(fitting.front()).first);
        for (qsizetype i = 1; i < fitting.size(); ++i) {
            if (diseasesOf(wordQuery(fitting[i]).first) != diseases) {
                return std::nullopt;
            }
        }
        return fitting.front();
    }

    // The longest word of the records (or lay word) that begins at character at of an unspaced piece;
    // 0 when none does. A lone kanji counts when it is a keyword of its own (目, 手).
    [[nodiscard]] qsizetype knownWordAt(const QString& piece, qsizetype at) const
    {
        qsizetype consumed = 0;
        (void)layWords.lookupInside(piece, at, &consumed);
        // A lone kanji stands for a word only between kana: inside a compound (目薬, 頭痛) it is half of
        // another word.
        const auto alone = [&](qsizetype i) {
            return (i == 0 || !isHan(piece[i - 1].unicode())) &&
                   (i + 1 >= piece.size() || !isHan(piece[i + 1].unicode()));
        };
        for (qsizetype length = std::min<qsizetype>(kLongestSegment, piece.size() - at); length > consumed;
             --length) {
            const QString word = piece.mid(at, length);
            if ((length > 1 || (isHan(piece[at].unicode()) && alone(at))) &&
                (has(Field::Whole, utf8(word)) || foldText(ser_dhenkan(word)) != word)) {
                return length;
            }
        }
        return consumed;
    }

    // What lies between the known words of a piece, split into words: a kanji run with the kana that
    // follow it (痛い, 出て), a kana run, a Latin run; particles at the start of kana dropped. A kana run
    // is kept only when it begins with a pair the names or keywords hold (かゆ of かゆくて): the rest is
    // grammar, no word of its own.
    // A kana run at the very start of a piece is kept even when nothing holds it: no stem lies before
    // it, so it is no ending but a word of its own (みせ of みせいぼ), to be understood or named.
    void addUnknownSpan(QStringView span, QStringList& out, bool leading) const
    {
        const auto kind = [](QChar c) {
            return isHan(c.unicode()) ? 0 : isKana(c.unicode()) || c == u'ー' ? 1 : 2;
        };
        qsizetype start = 0;
        while (start < span.size()) {
            qsizetype end = start + 1;
            while (end < span.size() && kind(span[end]) == kind(span[start])) {
                ++end;
            }
            const bool withKana = kind(span[start]) == 0;
            if (withKana) {
                // The kana that follow a kanji, up to a particle (熱が, 目を).
                while (end < span.size() && kind(span[end]) == 1 &&
                       !fillers.contains(span.sliced(end, 1).toString())) {
                    ++end;
                }
            }
            QStringView word = span.sliced(start, end - start);
            start = end;
            while (!word.isEmpty() && kind(word.front()) == 1 && fillers.contains(word.first(1).toString())) {
                word = word.sliced(1);
            }
            if (word.isEmpty() || fillers.contains(word.toString())) {
                continue;
            }
            const bool first = leading && out.isEmpty();
            // A lone kana left after a particle is no ending either (ぼ of 首のぼ): kept, to be named.
            if (kind(word.front()) == 1 && !first && word.size() > 1) {
                const std::string stem = utf8(word.first(2));
                if (!(has(Field::Name, stem) || has(Field::Keyword, stem))) {
                    continue;
                }
            }
            out.append(word.toString());
        }
    }

    // An unspaced piece split into the words of the records it holds and the spans between them.
    [[nodiscard]] QStringList segments(const QString& piece) const
    {
        if (!std::any_of(piece.begin(), piece.end(), [](QChar c) { return isUnspacedScript(c.unicode()); }) ||
            has(Field::Whole, utf8(piece))) {
            return {piece};
        }
        QStringList out;
        qsizetype unknownFrom = 0;
        for (qsizetype at = 0; at < piece.size();) {
            const qsizetype length = knownWordAt(piece, at);
            if (length == 0) {
                ++at;
                continue;
            }
            addUnknownSpan(QStringView(piece).sliced(unknownFrom, at - unknownFrom), out, unknownFrom == 0);
            out.append(piece.mid(at, length));
            at += length;
            unknownFrom = at;
        }
        addUnknownSpan(QStringView(piece).sliced(unknownFrom), out, unknownFrom == 0);
        return out.isEmpty() ? QStringList{piece} : out;
    }

    // The words of the query as concepts: lay phrases first (the longest that starts at a word), then
    // single words, unspaced pieces split into the words they hold. A piece that its words do not
    // explain is first tried whole as a slip of spelling (伝線性紅斑).
    [[nodiscard]] std::vector<Concept> concepts(const QStringList& words)
    {
        std::vector<Concept> out;
        for (qsizetype at = 0; at < words.size();) {
            qsizetype length = std::min(LayWords::kLongestPhraseWords, words.size() - at);
            for (; length > 1; --length) {
                const QStringList phrase = words.mid(at, length);
                if (!synonymsOf(phrase.join(u' ')).isEmpty()) {
                    break;
                }
            }
            if (length > 1) {
                const QStringList phrase = words.mid(at, length);
                out.push_back(conceptOf(phrase.join(u' '), phrase));
            } else {
                // An unknown piece that lies one slip from a word of the records is that word, before it
                // is split into smaller words it happens to hold (ガンジダ is カンジダ, not がん).
                if (analyzer.language() == 0 && !has(Field::Whole, utf8(words[at])) &&
                    !foldText(ser_dhenkan(words[at])).isEmpty() &&
                    foldText(ser_dhenkan(words[at])) == words[at] && synonymsOf(words[at]).isEmpty()) {
                    if (const std::optional<QString> reading = correction(words[at], out)) {
                        Concept whole = conceptOf(*reading, {*reading});
                        if (whole.strength == Strength::Strong) {
                            whole.typed = words[at];
                            whole.correction = Correction{words[at], *reading};
                            out.push_back(whole);
                            at += 1;
                            continue;
                        }
                    }
                }
                const QStringList parts = segments(words[at]);
                std::vector<Concept> pieceConcepts;
                for (const QString& word : parts) {
                    pieceConcepts.push_back(conceptOf(word, {word}, parts.size() > 1));
                }
                const bool explained =
                    std::all_of(pieceConcepts.begin(), pieceConcepts.end(),
                                [](const Concept& c) { return c.strength == Strength::Strong; });
                if (parts.size() > 1 && !explained) {
                    if (const std::optional<QString> reading = correction(words[at], out)) {
                        Concept whole = conceptOf(*reading, {*reading});
                        if (whole.strength == Strength::Strong) {
                            whole.typed = words[at];
                            whole.correction = Correction{words[at], *reading};
                            pieceConcepts = {whole};
                        }
                    }
                }
                out.insert(out.end(), pieceConcepts.begin(), pieceConcepts.end());
            }
            at += std::max<qsizetype>(length, 1);
        }
        return out;
    }

    LayWords layWords;
    FillerWords fillers;
};

SearchIndex::SearchIndex(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SearchIndex::~SearchIndex() = default;

quint64 SearchIndex::builtFrom() const
{
    return impl_->source;
}

qsizetype SearchIndex::documentCount() const
{
    return static_cast<qsizetype>(impl_->db.get_doccount());
}

std::unique_ptr<SearchIndex> SearchIndex::build(const IndexInput& input, const std::atomic<bool>& cancel)
{
    auto impl = std::make_unique<Impl>(input.language);
    if (!impl->directory.isValid()) {
        return nullptr;
    }
    try {
        impl->db = Xapian::WritableDatabase(utf8(impl->directory.path()),
                                            Xapian::DB_CREATE_OR_OVERWRITE | Xapian::DB_BACKEND_GLASS);
        impl->source = input.lines.identity();
        impl->layWords = input.layWords;
        impl->fillers = input.fillers;
        const RecordColumns& columns = recordColumns(input.language);
        Builder builder(impl->db, impl->analyzer, input.fillers);
        QHash<QString, std::optional<QByteArray>> texts;
        const qsizetype end = input.lines.size() - 1;
        for (qsizetype i = columns.firstLine; i < end; ++i) {
            if (cancel.load(std::memory_order_relaxed)) {
                return nullptr;
            }
            const QString line = input.lines.at(i);
            if (!isSearchedLine(line)) {
                continue;
            }
            const QString textName = explanationTextFileName(line, columns, input.language);
            auto found = texts.find(textName);
            if (found == texts.end()) {
                found =
                    texts.insert(textName, input.readText ? input.readText(QStringLiteral("data/") + textName)
                                                          : std::nullopt);
            }
            builder.addDocument(line, columns, found->has_value() ? &found->value() : nullptr);
            impl->lineOfDocument.push_back(i);
            impl->diseaseOfDocument.push_back(diseaseKeyOfLine(line));
        }
        builder.addSpellingTable();
        for (const LayWords::Row& row : input.layWords.rows()) {
            for (const QString& keyword : row.keywords) {
                impl->db.add_synonym(utf8(row.layWord), utf8(foldText(keyword)));
            }
        }
        impl->db.commit();
    } catch (const Xapian::Error&) {
        return nullptr;
    }
    return std::unique_ptr<SearchIndex>(new SearchIndex(std::move(impl)));
}

SearchIndex::Answer SearchIndex::search(const QStringList& words)
{
    Answer answer;
    Impl& d = *impl_;
    try {
        // A first reading tells a description from a few words; a few words are then read again
        // without the texts.
        d.withText = true;
        std::vector<Concept> concepts = d.concepts(words);
        if (static_cast<qsizetype>(concepts.size()) <= kMaxSearchTerms) {
            d.withText = false;
            concepts = d.concepts(words);
        }
        for (const Concept& c : concepts) {
            if (c.correction) {
                answer.corrections.push_back(*c.correction);
            }
        }
        for (Concept& c : concepts) {
            if (c.strength != Strength::None) {
                continue;
            }
            if (const std::optional<QString> reading = d.correction(c.typed, concepts)) {
                auto [query, strength] = d.wordQuery(*reading);
                if (strength == Strength::Strong) {
                    c.query = query;
                    c.strength = strength;
                    c.correction = Correction{c.typed, *reading};
                    answer.corrections.push_back(*c.correction);
                }
            }
        }
        const auto total = static_cast<qsizetype>(concepts.size());
        const bool description = total > kMaxSearchTerms;
        std::vector<Xapian::Query> understood;
        for (const Concept& c : concepts) {
            if (c.strength == Strength::Strong || (description && c.strength == Strength::TextOnly)) {
                understood.push_back(c.query);
                answer.understood.append(c.correction ? c.correction->readAs : c.typed);
            } else {
                answer.notUnderstood.append(c.typed);
            }
        }
        const auto count = static_cast<qsizetype>(understood.size());
        // Two words need both, three two of them, a description half of its words.
        const bool enough = count > 0 && (total <= 2   ? count == total
                                          : total == 3 ? count >= 2
                                                       : 2 * count >= total);
        if (!enough) {
            answer.tooWeak = true;
            return answer;
        }
        Xapian::Enquire ranked(d.db);
        ranked.set_query(anyOf(understood));
        ranked.set_docid_order(Xapian::Enquire::ASCENDING);
        const Xapian::MSet found = ranked.get_mset(0, kMostRanked);
        std::set<Xapian::docid> holdingAll;
        if (understood.size() > 1) {
            Xapian::Enquire all(d.db);
            all.set_query(allOf(understood));
            const Xapian::MSet allFound = all.get_mset(0, kMostRanked);
            for (auto it = allFound.begin(); it != allFound.end(); ++it) {
                holdingAll.insert(*it);
            }
        }
        std::vector<Xapian::docid> first;
        std::vector<Xapian::docid> rest;
        for (auto it = found.begin(); it != found.end(); ++it) {
            (understood.size() <= 1 || holdingAll.contains(*it) ? first : rest).push_back(*it);
        }
        answer.someWordsOnly = first.empty() && !rest.empty();
        first.insert(first.end(), rest.begin(), rest.end());
        QHash<qsizetype, QString> diseases;
        for (const Xapian::docid id : first) {
            answer.lines.push_back(d.lineOfDocument[id - 1]);
            diseases.insert(d.lineOfDocument[id - 1], d.diseaseOfDocument[id - 1]);
        }
        answer.lines = fewPhotosOfADiseaseFirst(std::move(answer.lines),
                                                [&](qsizetype line) { return diseases.value(line); });
    } catch (const Xapian::Error&) {
        answer = Answer{};
        answer.tooWeak = true;
    }
    return answer;
}

// ---- Query words ---------------------------------------------------------------------------------------

QString cutQuery(const QString& normalizedQuery, bool* cut)
{
    *cut = normalizedQuery.size() > kLongestQuery;
    if (!*cut) {
        return normalizedQuery;
    }
    qsizetype length = kLongestQuery;
    // Never between the two halves of a surrogate pair.
    if (normalizedQuery[length - 1].isHighSurrogate()) {
        --length;
    }
    return normalizeQuery(normalizedQuery.left(length));
}

QStringList contentWords(const QString& normalizedQuery, const FillerWords& fillers, const LayWords& layWords)
{
    const QStringList words = normalizedQuery.split(u' ', Qt::SkipEmptyParts);
    QStringList folded;
    for (const QString& word : words) {
        folded.append(foldText(word));
    }
    QStringList kept;
    for (qsizetype at = 0; at < words.size();) {
        qsizetype consumed = 0;
        (void)layWords.lookup(folded, at, &consumed);
        if (consumed > 1) {
            kept.append(words.mid(at, consumed));
            at += consumed;
            continue;
        }
        if (!fillers.contains(folded[at])) {
            kept.append(words[at]);
        }
        ++at;
    }
    return kept;
}

std::vector<qsizetype> fewPhotosOfADiseaseFirst(std::vector<qsizetype> hits,
                                                const std::function<QString(qsizetype)>& diseaseOf)
{
    // Only the hits up to the fifth one taken are looked at: the rest keep their order after them.
    std::vector<qsizetype> page;
    std::vector<qsizetype> waiting;
    QHash<QString, int> shown;
    std::size_t next = 0;
    for (; next < hits.size() && static_cast<qsizetype>(page.size()) < kSlotsPerPage; ++next) {
        int& times = shown[diseaseOf(hits[next])];
        if (times < kMostPhotosOfADiseaseFirst) {
            ++times;
            page.push_back(hits[next]);
        } else {
            waiting.push_back(hits[next]);
        }
    }
    page.insert(page.end(), waiting.begin(), waiting.end());
    page.insert(page.end(), hits.begin() + static_cast<std::ptrdiff_t>(next), hits.end());
    return page;
}

QString diseaseKeyOfLine(QStringView line)
{
    // The letters after the digits name the photo (d14a, d14ab), the rest the disease.
    QString id = recordField(line, kImageIdStart, kImageIdLength).trimmed();
    while (id.size() > 1 && id.back().isLetter()) {
        id.chop(1);
    }
    return id;
}

std::vector<qsizetype> wholeKeywordsFirst(const RecordLines& lines, std::vector<qsizetype> hits,
                                          const QStringList& terms, int termCount,
                                          const RecordColumns& columns)
{
    QStringList wanted;
    for (int i = 0; i < termCount && i < terms.size(); ++i) {
        if (!terms[i].isEmpty()) {
            wanted.append(terms[i]);
        }
    }
    if (wanted.isEmpty() || hits.size() < 2) {
        return hits;
    }
    const auto holdsWhole = [&](qsizetype index) {
        const QString line = lines.at(index);
        QSet<QString> wholes;
        const auto addParts = [&](QStringView word) {
            wholes.insert(word.toString());
            forEachPart(word, [&](QStringView part) { wholes.insert(part.toString()); });
        };
        addParts(recordField(line, columns.diseaseStart, columns.diseaseLength).trimmed());
        const qsizetype from = columns.diseaseStart + columns.diseaseLength;
        if (line.size() > from) {
            for (QStringView piece : QStringView(line).sliced(from).split(u',')) {
                for (QStringView word : piece.split(u' ', Qt::SkipEmptyParts)) {
                    addParts(word);
                }
            }
        }
        return std::all_of(wanted.begin(), wanted.end(), [&](const QString& t) {
            // A synonym holding a comma ("fever,") stands for the keyword before it.
            QString bare = t;
            while (bare.endsWith(u',')) {
                bare.chop(1);
            }
            return !bare.contains(u',') ? wholes.contains(bare) : false;
        });
    };
    std::stable_partition(hits.begin(), hits.end(), holdsWhole);
    return hits;
}

// ---- The engine ------------------------------------------------------------------------------------------

SearchEngine::SearchEngine() = default;

SearchEngine::~SearchEngine()
{
    for (Slot& slot : slots_) {
        if (slot.cancel) {
            slot.cancel->store(true);
        }
    }
    for (Slot& slot : slots_) {
        if (slot.pending.valid()) {
            slot.pending.wait();
        }
    }
}

void SearchEngine::build(IndexInput input)
{
    Slot& slot = slots_[input.language == 0 ? 0 : 1];
    if (slot.cancel) {
        slot.cancel->store(true);
    }
    if (slot.pending.valid()) {
        slot.pending.wait();
    }
    slot.index.reset();
    slot.identity = input.lines.identity();
    slot.building = true;
    slot.cancel = std::make_shared<std::atomic<bool>>(false);
    slot.pending = std::async(std::launch::async, [input = std::move(input), cancel = slot.cancel] {
        return SearchIndex::build(input, *cancel);
    });
}

bool SearchEngine::covers(int language, quint64 identity) const
{
    const Slot& slot = slots_[language == 0 ? 0 : 1];
    return slot.identity == identity && (slot.building || slot.index);
}

void SearchEngine::collect(Slot& slot, std::chrono::milliseconds wait)
{
    if (slot.building && slot.pending.valid() && slot.pending.wait_for(wait) == std::future_status::ready) {
        slot.index = slot.pending.get();
        slot.building = false;
    }
}

SearchIndex* SearchEngine::ready(int language, quint64 identity, std::chrono::milliseconds wait)
{
    Slot& slot = slots_[language == 0 ? 0 : 1];
    if (slot.identity != identity) {
        return nullptr;
    }
    collect(slot, wait);
    return slot.index.get();
}

void SearchEngine::waitUntilReady()
{
    for (Slot& slot : slots_) {
        collect(slot, std::chrono::hours(1));
    }
}

}  // namespace orv
