#include "search/search_assist.h"

#include <QSet>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <unordered_map>
#include <utility>

namespace orv {

namespace {

// ---- Tables -------------------------------------------------------------------------------------------

// Words that carry no meaning of their own in a description of the skin, and that as substrings match
// inside other words ("on" in "contact", "in" in "skin").
constexpr std::u16string_view kEnglishFillers[] = {
    // articles
    u"a",
    u"an",
    u"the",
    // prepositions
    u"on",
    u"in",
    u"at",
    u"of",
    u"to",
    u"for",
    u"with",
    u"from",
    u"by",
    u"about",
    u"around",
    u"under",
    u"over",
    u"near",
    u"between",
    u"behind",
    u"after",
    u"before",
    u"during",
    u"into",
    u"onto",
    u"inside",
    u"across",
    u"along",
    u"below",
    u"above",
    u"up",
    u"off",
    u"all",
    u"like",
    // pronouns
    u"i",
    u"me",
    u"my",
    u"mine",
    u"myself",
    u"you",
    u"your",
    u"he",
    u"him",
    u"his",
    u"she",
    u"her",
    u"it",
    u"its",
    u"we",
    u"us",
    u"our",
    u"they",
    u"them",
    u"their",
    u"this",
    u"that",
    u"these",
    u"those",
    u"there",
    u"what",
    u"which",
    u"who",
    u"some",
    u"something",
    // auxiliaries
    u"is",
    u"are",
    u"was",
    u"were",
    u"be",
    u"been",
    u"being",
    u"am",
    u"have",
    u"has",
    u"had",
    u"do",
    u"does",
    u"did",
    u"can",
    u"could",
    u"will",
    u"would",
    u"should",
    u"may",
    u"might",
    u"must",
    u"i'm",
    u"it's",
    u"im",
    u"got",
    u"get",
    u"gets",
    u"getting",
    u"gotten",
    // conjunctions and question words
    u"when",
    u"where",
    u"how",
    u"why",
    u"because",
    u"since",
    u"than",
    u"then",
    u"if",
    // joining words and intensifiers
    u"and",
    u"or",
    u"but",
    u"so",
    u"also",
    u"very",
    u"really",
    u"just",
    u"too",
    u"lot",
    u"lots",
};

// Japanese particles, and the endings of polite speech, when typed as words of their own.
constexpr std::u16string_view kJapaneseFillers[] = {
    u"の",   u"が",   u"を",   u"に",   u"へ",   u"と",   u"で",   u"や",   u"は",
    u"も",   u"か",   u"から", u"まで", u"より", u"など", u"とか", u"って", u"ね",
    u"よ",   u"な",   u"けど", u"ので", u"のに", u"にも", u"では", u"には", u"でも",
    u"です", u"ます", u"ある", u"あり", u"いる", u"する", u"した", u"して",
};

struct Ending {
    std::u16string_view ending;
    std::u16string_view replacement;
};

// Japanese inflections back to the forms the keywords use: adjectives to their い form, verbs and
// descriptive endings to the stem that the noun keywords share (腫れてる to 腫れ). Longer endings first.
constexpr Ending kJapaneseEndings[] = {
    {u"くなかった", u"い"}, {u"くなくて", u"い"}, {u"くなった", u"い"}, {u"くなって", u"い"},
    {u"くなる", u"い"},     {u"くない", u"い"},   {u"かった", u"い"},   {u"ければ", u"い"},
    {u"くて", u"い"},       {u"く", u"い"},       {u"さ", u"い"},       {u"している", u""},
    {u"しています", u""},   {u"してる", u""},     {u"した", u""},       {u"して", u""},
    {u"する", u""},         {u"ています", u""},   {u"ている", u""},     {u"ていた", u""},
    {u"てる", u""},         {u"てた", u""},       {u"ました", u""},     {u"ます", u""},
    {u"っぽい", u""},       {u"みたい", u""},     {u"のような", u""},   {u"ような", u""},
    {u"です", u""},         {u"って", u""},       {u"て", u""},         {u"た", u""},
    {u"る", u""},           {u"ない", u""},
};

// English plurals and verb forms back to the stems the keywords hold.
constexpr Ending kEnglishEndings[] = {
    {u"iness", u"y"}, {u"ness", u""}, {u"ies", u"y"}, {u"ied", u"y"}, {u"ing", u""}, {u"ing", u"e"},
    {u"ed", u""},     {u"ed", u"e"},  {u"es", u""},   {u"s", u""},    {u"ly", u""},  {u"'s", u""},
};

// A few everyday forms that no ending rule reaches.
constexpr Ending kEnglishIrregular[] = {
    {u"swollen", u"swelling"}, {u"children", u"child"}, {u"teeth", u"tooth"},
    {u"itches", u"itchy"},     {u"bled", u"bleeding"},  {u"burnt", u"burn"},
};

// Where in the table of half-width katakana (U+FF61 to U+FF9F) each full-width form lies.
constexpr char16_t kHalfWidthKana[] = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ',     u'ォ',     u'ャ', u'ュ',
    u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ',     u'ク',     u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト',     u'ナ',     u'ニ', u'ヌ',
    u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム',     u'メ',     u'モ', u'ヤ',
    u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'\u3099', u'\u309A',
};
static_assert(std::size(kHalfWidthKana) == 0xFF9F - 0xFF61 + 1);

// Terms longer than this are never split into words of the records.
constexpr int kLongestSplitWord = 12;

// The index keeps at most this many terms of the partial step apart.
constexpr std::size_t kMostPartialTerms = 32;

// How many of the best lines of the partial step are weighed again keyword by keyword.
constexpr std::size_t kReweighedLines = 20;

constexpr char16_t kSmallLetterOffset = u'a' - u'A';

// ---- Small helpers ------------------------------------------------------------------------------------

bool isKana(char16_t c)
{
    return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF);
}

bool isHan(char16_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == u'々';
}

bool hasHan(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return isHan(c.unicode()); });
}

bool isAsciiWord(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

bool inList(QStringView term, std::span<const std::u16string_view> list)
{
    return std::any_of(list.begin(), list.end(),
                       [&](std::u16string_view w) { return term == QStringView(w); });
}

// Splits at any of the separators, dropping the empty pieces.
template <typename Piece>
void forEachSplit(QStringView text, QStringView separators, Piece&& piece)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || separators.contains(text[i])) {
            if (i > start) {
                piece(text.sliced(start, i - start));
            }
            start = i + 1;
        }
    }
}

// Splits at spaces and commas.
template <typename Piece>
void forEachPiece(QStringView text, Piece&& piece)
{
    forEachSplit(text, u" ,", std::forward<Piece>(piece));
}

// The parts of a word between hyphens and brackets: "atopic-dermatitis", "蕁麻疹(じんましん)".
template <typename Part>
void forEachPart(QStringView word, Part&& part)
{
    forEachSplit(word, u"-()", std::forward<Part>(part));
}

void setBit(AssistIndex::LineSet& set, qsizetype i)
{
    set[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (static_cast<std::size_t>(i) % 64);
}

bool isEmptySet(const AssistIndex::LineSet& set)
{
    return std::all_of(set.begin(), set.end(), [](std::uint64_t w) { return w == 0; });
}

qsizetype countOf(const AssistIndex::LineSet& set)
{
    qsizetype n = 0;
    for (std::uint64_t w : set) {
        n += std::popcount(w);
    }
    return n;
}

template <typename Line>
void forEachLine(const AssistIndex::LineSet& set, Line&& line)
{
    for (std::size_t w = 0; w < set.size(); ++w) {
        std::uint64_t bits = set[w];
        while (bits != 0) {
            line(static_cast<qsizetype>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
            bits &= bits - 1;
        }
    }
}

// How often each byte value occurs in the text, so a byte finder looks for the rarest bytes first.
std::array<std::uint32_t, 256> byteFrequencies(const QByteArray& text)
{
    std::array<std::uint32_t, 256> counts{};
    for (const char c : text) {
        ++counts[static_cast<unsigned char>(c)];
    }
    return counts;
}

// The words of a phrase that are no filler word of either language.
QString withoutFillerWords(const QString& phrase)
{
    QStringList kept;
    for (const QString& word : phrase.split(u' ')) {
        if (!inList(word, kEnglishFillers) && !inList(word, kJapaneseFillers)) {
            kept.append(word);
        }
    }
    return kept.join(u' ');
}

// Calls holder(i) once for every element i of the texts (joined by line feeds, element i beginning at
// starts[i], the last start the end) that holds the term.
template <typename Holder>
void forEachHolder(const QByteArray& texts, const std::vector<qsizetype>& starts,
                   const std::array<std::uint32_t, 256>& frequencies, const QString& term, Holder&& holder)
{
    const QByteArray needle = term.toUtf8();
    if (needle.contains('\n')) {
        return;
    }
    const ByteFinder finder(needle, frequencies);
    const char* base = texts.constData();
    const char* end = base + texts.size();
    const char* cursor = base;
    while (cursor < end) {
        const char* found = finder.find(cursor, end);
        if (found == nullptr) {
            return;
        }
        const auto next = std::upper_bound(starts.begin(), starts.end(), found - base);
        holder(static_cast<std::size_t>(next - starts.begin() - 1));
        cursor = base + *next;
    }
}

}  // namespace

const char* assistStepName(AssistStep step)
{
    switch (step) {
    case AssistStep::Folded: return "folded";
    case AssistStep::WithoutFillers: return "without fillers";
    case AssistStep::WordForms: return "word forms";
    case AssistStep::Spelling: return "spelling";
    case AssistStep::LayWords: return "lay words";
    case AssistStep::Partial: return "partial";
    }
    return "";
}

// ---- Text rewriting -----------------------------------------------------------------------------------

QString foldText(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    bool composed = false;
    for (QChar ch : text) {
        char16_t c = ch.unicode();
        if (c >= 0xFF01 && c <= 0xFF5E) {
            c = static_cast<char16_t>(c - 0xFF01 + 0x21);  // full-width Latin, digits and signs
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            c = kHalfWidthKana[c - 0xFF61];
            composed = composed || c == 0x3099 || c == 0x309A;
        } else if (c == 0x3000) {
            c = u' ';
        }
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c + kSmallLetterOffset);
        } else if (c >= 0x30A1 && c <= 0x30F6) {
            c = static_cast<char16_t>(c - 0x60);  // katakana as hiragana
        } else if (c == 0x30FD || c == 0x30FE) {
            c = static_cast<char16_t>(c - 0x60);  // the iteration marks
        }
        folded.append(QChar(c));
    }
    if (composed) {
        // A voiced mark after a half-width kana: composed with it, then folded again to hiragana.
        folded = folded.normalized(QString::NormalizationForm_C);
        for (QChar& ch : folded) {
            if (ch.unicode() >= 0x30A1 && ch.unicode() <= 0x30F6) {
                ch = QChar(static_cast<char16_t>(ch.unicode() - 0x60));
            }
        }
    }
    return folded;
}

bool isFillerWord(QStringView term, int language)
{
    return language == 0 ? inList(term, kJapaneseFillers) : inList(term, kEnglishFillers);
}

QStringList wordFormCandidates(QStringView word, int language)
{
    QStringList candidates;
    const auto add = [&](const QString& candidate) {
        if (!candidate.isEmpty() && candidate != word && !candidates.contains(candidate)) {
            candidates.append(candidate);
        }
    };
    if (language == 0) {
        for (const Ending& row : kJapaneseEndings) {
            const QStringView ending(row.ending);
            if (word.size() > ending.size() && word.endsWith(ending)) {
                add(word.chopped(ending.size()).toString() + QStringView(row.replacement).toString());
            }
        }
        return candidates;
    }
    for (const Ending& row : kEnglishIrregular) {
        if (word == QStringView(row.ending)) {
            add(QStringView(row.replacement).toString());
        }
    }
    // Stems shorter than three letters say too little to search for.
    for (const Ending& row : kEnglishEndings) {
        const QStringView ending(row.ending);
        if (word.size() >= ending.size() + 3 && word.endsWith(ending)) {
            const QStringView stem = word.chopped(ending.size());
            add(stem.toString() + QStringView(row.replacement).toString());
            // A doubled last consonant before -ing or -ed: "scabbing", "rubbed".
            if (row.replacement.empty() && stem.size() >= 4 && stem.back() == stem[stem.size() - 2] &&
                (ending == u"ing" || ending == u"ed")) {
                add(stem.chopped(1).toString());
            }
        }
    }
    return candidates;
}

int editDistance(QStringView a, QStringView b, int limit)
{
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (std::abs(n - m) > limit) {
        return limit + 1;
    }
    // Three rows of the optimal-string-alignment table; words of the records fit the fixed rows.
    constexpr qsizetype kFixedRow = 64;
    std::array<int, kFixedRow + 1> fixed[3];
    std::vector<int> grown[3];
    int* rows[3];
    for (int r = 0; r < 3; ++r) {
        if (m < kFixedRow) {
            rows[r] = fixed[r].data();
        } else {
            grown[r].resize(static_cast<std::size_t>(m + 1));
            rows[r] = grown[r].data();
        }
    }
    int* before = rows[0];
    int* previous = rows[1];
    int* current = rows[2];
    for (qsizetype j = 0; j <= m; ++j) {
        previous[j] = static_cast<int>(j);
    }
    for (qsizetype i = 1; i <= n; ++i) {
        current[0] = static_cast<int>(i);
        int rowBest = current[0];
        for (qsizetype j = 1; j <= m; ++j) {
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                d = std::min(d, before[j - 2] + 1);
            }
            current[j] = d;
            rowBest = std::min(rowBest, d);
        }
        if (rowBest > limit) {
            return limit + 1;
        }
        int* reused = before;
        before = previous;
        previous = current;
        current = reused;
    }
    return std::min(previous[m], limit + 1);
}

int spellingLimit(QStringView term, int language)
{
    const qsizetype n = term.size();
    if (language == 0 && !isAsciiWord(term)) {
        // One wrong kanji from the input method is one edit, even in a word of two characters; kana
        // words need three.
        const qsizetype shortest = hasHan(term) ? 2 : 3;
        return n < shortest ? 0 : (n <= 6 ? 1 : 2);
    }
    return n < 3 ? 0 : (n <= 6 ? 1 : 2);
}

// ---- Lay words ----------------------------------------------------------------------------------------

LayWords LayWords::parse(QStringView text, std::vector<Problem>* problems)
{
    LayWords table;
    const auto report = [&](int line, const QString& message) {
        if (problems != nullptr) {
            problems->push_back({line, message});
        }
    };
    int number = 0;
    for (QStringView line : text.split(u'\n')) {
        ++number;
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QList<QStringView> cells = line.split(u'\t');
        if (cells.size() != 2) {
            report(number, QStringLiteral("expected one lay word, a tab and the keyword"));
            continue;
        }
        const QString lay = normalizeQuery(foldText(cells[0]));
        // The keywords as the records write them; the assist folds them as it folds every term.
        const QString keyword = normalizeQuery(cells[1].toString());
        if (lay.isEmpty() || keyword.isEmpty()) {
            report(number, QStringLiteral("the lay word or the keyword is empty"));
            continue;
        }
        if (table.rows_.contains(lay)) {
            report(number, QStringLiteral("the lay word \"%1\" is listed twice").arg(lay));
            continue;
        }
        table.rows_.insert(lay, keyword.split(u' '));
        table.given_.push_back({number, lay, keyword.split(u' ')});
        table.longestPhrase_ = std::max(table.longestPhrase_, static_cast<int>(lay.count(u' ')) + 1);
        if (lay.contains(u' ')) {
            for (const QString& word : lay.split(u' ')) {
                table.phraseWords_.insert(word);
            }
        }
        // The filler step has dropped the small words of a phrase before the lay words are looked up.
        const QString withoutFillers = withoutFillerWords(lay);
        if (!withoutFillers.isEmpty() && withoutFillers != lay && !table.rows_.contains(withoutFillers)) {
            table.rows_.insert(withoutFillers, keyword.split(u' '));
        }
    }
    return table;
}

QStringList LayWords::lookup(const QStringList& terms, qsizetype at, qsizetype* consumed) const
{
    for (qsizetype length = std::min<qsizetype>(longestPhrase_, terms.size() - at); length > 0; --length) {
        const auto found = rows_.constFind(length == 1 ? terms[at] : terms.mid(at, length).join(u' '));
        if (found != rows_.constEnd()) {
            *consumed = length;
            return found.value();
        }
    }
    *consumed = 0;
    return {};
}

QStringList LayWords::singleWords() const
{
    QStringList words;
    for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
        if (!it.key().contains(u' ')) {
            words.append(it.key());
        }
    }
    return words;
}

// ---- The index ----------------------------------------------------------------------------------------

AssistIndex::AssistIndex(const RecordLines& lines, const RecordColumns& columns, qsizetype end)
    : source_(lines.identity()), lineCount_(std::max<qsizetype>(end, 0))
{
    searched_.assign(static_cast<std::size_t>((lineCount_ + 63) / 64), 0);
    foldedStarts_.reserve(static_cast<std::size_t>(lineCount_ + 1));
    for (qsizetype i = 0; i < lineCount_; ++i) {
        foldedStarts_.push_back(folded_.size());
        if (i < columns.firstLine) {
            folded_ += '\n';
            continue;
        }
        const QString line = lines.at(i);
        if (!isSearchedLine(line)) {
            folded_ += '\n';
            continue;
        }
        setBit(searched_, i);
        ++searchedLines_;
        const QString folded = foldText(line);
        folded_ += folded.toUtf8();
        folded_ += '\n';
        forEachPiece(folded, [&](QStringView piece) { addPiece(piece, i); });
        // The vocabulary: the disease name and the keywords, and the parts of each.
        const QString words = foldText(QStringView(line).mid(columns.diseaseStart));
        forEachPiece(words, [&](QStringView word) {
            addWord(word.toString(), i);
            forEachPart(word, [&](QStringView part) {
                if (part.size() != word.size()) {
                    addWord(part.toString(), i);
                }
            });
        });
    }
    foldedStarts_.push_back(folded_.size());
    pieceStarts_.push_back(pieceText_.size());
    vocabularyLastLine_ = {};
    pieceIds_.clear();
    for (std::size_t id = 0; id < vocabulary_.size(); ++id) {
        sortedVocabulary_.append(vocabulary_[id].text);
        const qsizetype length = vocabulary_[id].text.size();
        if (length <= kLongestVocabularyWord) {
            vocabularyByLength_[static_cast<std::size_t>(length)].push_back(static_cast<std::uint32_t>(id));
        }
    }
    sortedVocabulary_.sort();
    pieceFrequencies_ = byteFrequencies(pieceText_);
    foldedFrequencies_ = byteFrequencies(folded_);
    indexPairs();
    for (const QString& replacement : synonymReplacements()) {
        const QString term = foldText(replacement);
        if (term.contains(u',') || term.contains(u' ')) {
            separatorTerms_.insert(term, linesHoldingAcrossPieces(term));
        }
    }
}

void AssistIndex::indexPairs()
{
    // Two passes over the pieces: how many pieces hold each pair of bytes, then which.
    const auto forEachPair = [&](auto&& pair) {
        for (std::size_t piece = 0; piece + 1 < pieceStarts_.size(); ++piece) {
            const auto begin = static_cast<std::size_t>(pieceStarts_[piece]);
            const auto end = static_cast<std::size_t>(pieceStarts_[piece + 1]) - 1;  // before its line feed
            for (std::size_t at = begin; at + 1 < end; ++at) {
                pair(static_cast<std::size_t>(static_cast<unsigned char>(pieceText_[at])) << 8 |
                         static_cast<unsigned char>(pieceText_[at + 1]),
                     static_cast<std::uint32_t>(piece));
            }
        }
    };
    std::vector<std::uint32_t> last(kBytePairs, UINT32_MAX);
    pairStarts_.assign(kBytePairs + 1, 0);
    forEachPair([&](std::size_t pair, std::uint32_t piece) {
        if (last[pair] != piece) {
            last[pair] = piece;
            ++pairStarts_[pair + 1];
        }
    });
    for (std::size_t pair = 0; pair < kBytePairs; ++pair) {
        pairStarts_[pair + 1] += pairStarts_[pair];
    }
    pairPieces_.resize(pairStarts_.back());
    std::vector<std::uint32_t> next(pairStarts_.begin(), pairStarts_.end() - 1);
    std::ranges::fill(last, UINT32_MAX);
    forEachPair([&](std::size_t pair, std::uint32_t piece) {
        if (last[pair] != piece) {
            last[pair] = piece;
            pairPieces_[next[pair]++] = piece;
        }
    });
}

template <typename Holder>
bool AssistIndex::forEachPieceHolding(const QByteArray& needle, Holder&& holder) const
{
    if (needle.size() < 2 || pairStarts_.size() != kBytePairs + 1) {
        return false;
    }
    // The pieces holding the needle's rarest pair of bytes are the only ones that can hold the needle.
    std::size_t rarest = 0;
    std::uint32_t fewest = UINT32_MAX;
    for (qsizetype at = 0; at + 1 < needle.size(); ++at) {
        const std::size_t pair = static_cast<std::size_t>(static_cast<unsigned char>(needle[at])) << 8 |
                                 static_cast<unsigned char>(needle[at + 1]);
        const std::uint32_t count = pairStarts_[pair + 1] - pairStarts_[pair];
        if (count < fewest) {
            fewest = count;
            rarest = pair;
        }
    }
    const std::string_view wanted(needle.constData(), static_cast<std::size_t>(needle.size()));
    for (std::uint32_t i = pairStarts_[rarest]; i < pairStarts_[rarest + 1]; ++i) {
        const std::uint32_t piece = pairPieces_[i];
        const auto begin = static_cast<std::size_t>(pieceStarts_[piece]);
        const auto length = static_cast<std::size_t>(pieceStarts_[piece + 1]) - 1 - begin;
        if (std::string_view(pieceText_.constData() + begin, length).find(wanted) != std::string_view::npos) {
            holder(piece);
        }
    }
    return true;
}

bool AssistIndex::beginsSomeWord(const QString& text) const
{
    const auto found = std::lower_bound(sortedVocabulary_.begin(), sortedVocabulary_.end(), text);
    return found != sortedVocabulary_.end() && found->startsWith(text);
}

void AssistIndex::addPiece(QStringView piece, qsizetype line)
{
    const QByteArray bytes = piece.toUtf8();
    auto found = pieceIds_.constFind(bytes);
    std::uint32_t id = 0;
    if (found == pieceIds_.constEnd()) {
        id = static_cast<std::uint32_t>(pieceLines_.size());
        pieceIds_.insert(bytes, id);
        pieceStarts_.push_back(pieceText_.size());
        pieceText_ += bytes;
        pieceText_ += '\n';
        pieceLines_.emplace_back();
    } else {
        id = found.value();
    }
    std::vector<std::uint32_t>& holders = pieceLines_[id];
    if (holders.empty() || holders.back() != static_cast<std::uint32_t>(line)) {
        holders.push_back(static_cast<std::uint32_t>(line));
    }
}

void AssistIndex::addWord(const QString& word, qsizetype line)
{
    auto found = vocabularyIndex_.constFind(word);
    if (found == vocabularyIndex_.constEnd()) {
        vocabularyIndex_.insert(word, static_cast<std::uint32_t>(vocabulary_.size()));
        vocabulary_.push_back({word, 1});
        vocabularyLastLine_.push_back(line);
        return;
    }
    const std::uint32_t id = found.value();
    if (vocabularyLastLine_[id] != line) {
        vocabularyLastLine_[id] = line;
        ++vocabulary_[id].records;
    }
}

AssistIndex::LineSet AssistIndex::linesHolding(const QString& term, std::vector<std::uint32_t>* pieces) const
{
    if (term.isEmpty()) {
        return searched_;
    }
    LineSet set(searched_.size(), 0);
    if (term.contains(u',') || term.contains(u' ')) {
        // Pieces end at commas and spaces, so such a term is looked for in the whole folded lines; those of
        // the synonym table are looked for once, when the index is built.
        const auto known = separatorTerms_.constFind(term);
        if (known != separatorTerms_.constEnd()) {
            return known.value();
        }
        return linesHoldingAcrossPieces(term);
    }
    const auto addLines = [&](std::size_t piece) {
        for (std::uint32_t line : pieceLines_[piece]) {
            setBit(set, line);
        }
        if (pieces != nullptr) {
            pieces->push_back(static_cast<std::uint32_t>(piece));
        }
    };
    if (!forEachPieceHolding(term.toUtf8(), addLines)) {
        forEachHolder(pieceText_, pieceStarts_, pieceFrequencies_, term, addLines);
    }
    return set;
}

AssistIndex::LineSet AssistIndex::linesHoldingAcrossPieces(const QString& term) const
{
    LineSet set(searched_.size(), 0);
    forEachHolder(folded_, foldedStarts_, foldedFrequencies_, term,
                  [&](std::size_t line) { setBit(set, static_cast<qsizetype>(line)); });
    for (std::size_t w = 0; w < set.size(); ++w) {
        set[w] &= searched_[w];
    }
    return set;
}

std::string_view AssistIndex::foldedLine(qsizetype line) const
{
    if (line < 0 || line + 1 >= static_cast<qsizetype>(foldedStarts_.size())) {
        return {};
    }
    const auto at = static_cast<std::size_t>(line);
    // Each line ends in a line feed, which is no part of it.
    return {folded_.constData() + foldedStarts_[at],
            static_cast<std::size_t>(foldedStarts_[at + 1] - foldedStarts_[at] - 1)};
}

bool AssistIndex::occurs(const QString& term) const
{
    return !isEmptySet(linesHolding(term));
}

QString AssistIndex::nearestWord(const QString& term, int language) const
{
    const int limit = spellingLimit(term, language);
    if (limit == 0) {
        return {};
    }
    // An English word keeps its first letter: a slip of spelling seldom falls there, and without the rule
    // everyday words find words of the records ("getting" would be "eating").
    const bool keepsFirstLetter = isAsciiWord(term);
    const Word* best = nullptr;
    int bestDistance = limit + 1;
    const qsizetype shortest = std::max<qsizetype>(term.size() - limit, 1);
    const qsizetype longest = std::min<qsizetype>(term.size() + limit, kLongestVocabularyWord);
    // Each edit adds or removes at most one letter on either side, so letters one word has and the other
    // lacks bound the distance from below: most words are passed over without the full count.
    std::array<int, 128> letters{};
    if (keepsFirstLetter) {
        for (QChar c : term) {
            ++letters[c.unicode() & 0x7F];
        }
    }
    const auto beyondReach = [&](const QString& word) {
        if (!keepsFirstLetter || !isAsciiWord(word)) {
            return false;
        }
        std::array<int, 128> difference = letters;
        for (QChar c : word) {
            --difference[c.unicode() & 0x7F];
        }
        int missing = 0;
        int extra = 0;
        for (int d : difference) {
            (d > 0 ? missing : extra) += std::abs(d);
        }
        return std::max(missing, extra) > limit;
    };
    for (qsizetype length = shortest; length <= longest; ++length) {
        for (std::uint32_t id : vocabularyByLength_[static_cast<std::size_t>(length)]) {
            const Word& word = vocabulary_[id];
            if ((keepsFirstLetter && word.text.front() != term.front()) || beyondReach(word.text)) {
                continue;
            }
            const int d = editDistance(term, word.text, limit);
            if (d < bestDistance || (d == bestDistance && best != nullptr && word.records > best->records)) {
                best = &word;
                bestDistance = d;
            }
        }
    }
    return best != nullptr && bestDistance <= limit ? best->text : QString();
}

// ---- The assist ---------------------------------------------------------------------------------------

namespace {

// The search term of one word: its synonym (looked up as typed, then folded), folded.
QString termOf(const QString& word)
{
    QString synonym = ser_dhenkan(word);
    if (synonym == word) {
        synonym = ser_dhenkan(foldText(word));
    }
    return foldText(synonym);
}

// The steps' words and the sets of lines their terms find, computed once per term.
class Rewriter {
public:
    Rewriter(const AssistIndex& index, const LayWords& layWords, int language)
        : index_(index), layWords_(layWords), language_(language)
    {
    }

    const AssistIndex::LineSet& linesOf(const QString& term) { return found(term).lines; }
    // The keywords (pieces of the lines) holding the term, in order.
    const std::vector<std::uint32_t>& piecesOf(const QString& term) { return found(term).pieces; }
    // The search term of a word, worked out once per search.
    const QString& term(const QString& word)
    {
        auto found = terms_.constFind(word);
        if (found == terms_.constEnd()) {
            found = terms_.insert(word, termOf(word));
        }
        return found.value();
    }
    bool wordOccurs(const QString& word) { return !isEmptySet(linesOf(term(word))); }
    std::string_view foldedLine(qsizetype line) const { return index_.foldedLine(line); }
    const std::vector<std::uint32_t>& linesOfPiece(std::uint32_t piece) const
    {
        return index_.linesOfPiece(piece);
    }
    // A word left alone by the forms and spelling steps: found, or one the lay-word table knows.
    bool keep(const QString& word)
    {
        return wordOccurs(word) || layWords_.isLayWord(word) || layWords_.inLayPhrase(word);
    }

    QStringList folded(const QStringList& typed)
    {
        QStringList words;
        for (const QString& word : typed) {
            words.append(foldText(word));
        }
        return words;
    }

    QStringList withoutFillers(const QStringList& words)
    {
        QStringList kept;
        for (const QString& word : words) {
            if (!isFillerWord(word, language_) && !kept.contains(word)) {
                kept.append(word);
            }
        }
        return kept;
    }

    QStringList wordForms(const QStringList& words)
    {
        QStringList out;
        for (const QString& word : words) {
            if (keep(word)) {
                out.append(word);
                continue;
            }
            const QString replacement = baseForm(word);
            if (!replacement.isEmpty()) {
                noteStem(replacement, word);
                out.append(replacement);
                continue;
            }
            const QStringList parts = language_ == 0 ? splitPhrase(word) : QStringList();
            if (!parts.isEmpty()) {
                out.append(parts);
            } else {
                out.append(word);
            }
        }
        out.removeDuplicates();
        return out;
    }

    QStringList spelling(const QStringList& words)
    {
        QStringList out;
        for (const QString& word : words) {
            QString nearest;
            if (!keep(word)) {
                nearest = index_.nearestWord(foldText(word), language_);
            }
            out.append(nearest.isEmpty() ? word : nearest);
        }
        out.removeDuplicates();
        return out;
    }

    // Each lay word becomes the words of the records it stands for. A single lay word that the records
    // hold as well is still found as typed: its keyword widens the search, it does not replace it.
    AssistRewrite layWords(const QStringList& words)
    {
        AssistRewrite out{AssistStep::LayWords, {}, {}};
        const auto add = [&](const QString& word, QStringList choices) {
            if (!out.words.contains(word)) {
                out.words.append(word);
                out.choices.push_back(std::move(choices));
            }
        };
        for (qsizetype i = 0; i < words.size();) {
            qsizetype consumed = 0;
            QStringList keywords = layWords_.lookup(words, i, &consumed);
            if (consumed == 0) {
                keywords = inflectedLayWord(words[i]);
                consumed = keywords.isEmpty() ? 0 : 1;
            }
            if (consumed == 0) {
                add(words[i], {words[i]});
                ++i;
                continue;
            }
            const bool keepTyped = consumed == 1 && keywords.size() == 1 && wordOccurs(words[i]);
            for (const QString& keyword : keywords) {
                add(keyword, keepTyped ? QStringList{keyword, words[i]} : QStringList{keyword});
            }
            i += consumed;
        }
        return out;
    }

    // The words as the notice quotes them: a stem that is no word of the records ("chang" of "changing")
    // as the word was typed, every other word as searched.
    QStringList quoted(const QStringList& words) const
    {
        QStringList out;
        for (const QString& word : words) {
            out.append(typedForStem_.value(word, word));
        }
        out.removeDuplicates();
        return out;
    }

    // The lines holding any of the terms.
    AssistIndex::LineSet linesOfAny(const QStringList& terms)
    {
        AssistIndex::LineSet any = linesOf(terms.front());
        for (qsizetype t = 1; t < terms.size(); ++t) {
            const AssistIndex::LineSet& set = linesOf(terms[t]);
            for (std::size_t w = 0; w < any.size(); ++w) {
                any[w] |= set[w];
            }
        }
        return any;
    }

private:
    // The keywords of a lay word typed in an inflected form ("あかく" of "あかい"); empty when none is.
    QStringList inflectedLayWord(const QString& word)
    {
        for (const QString& candidate : wordFormCandidates(word, language_)) {
            qsizetype consumed = 0;
            const QStringList keywords = layWords_.lookup({candidate}, 0, &consumed);
            if (consumed > 0) {
                return keywords;
            }
        }
        return {};
    }

    // Remembers the typed word of a base form that is only a stem, for the notice; the first typed word
    // wins when several share the stem.
    void noteStem(const QString& base, const QString& typed)
    {
        if (!index_.isVocabularyWord(term(base)) && !layWords_.isLayWord(base) &&
            !typedForStem_.contains(base)) {
            typedForStem_.insert(base, typed);
        }
    }

    // The candidate that is a whole word of the records ("change" of "changing", not "chang"), else the
    // first one found in them; empty when none is.
    QString baseForm(const QString& word)
    {
        const QStringList candidates = wordFormCandidates(word, language_);
        for (const QString& candidate : candidates) {
            if (index_.isVocabularyWord(term(candidate))) {
                return candidate;
            }
        }
        for (const QString& candidate : candidates) {
            // An English stem must begin a word of the records: "eat" of "eating" is no "heat".
            if (wordOccurs(candidate) && (language_ == 0 || index_.beginsSomeWord(term(candidate)))) {
                return candidate;
            }
        }
        return {};
    }

    // A word of the records, a lay word or a synonym's left side: a part a phrase may be split into.
    bool isKnownWord(const QString& word) const
    {
        return index_.isVocabularyWord(word) || layWords_.isLayWord(word) || ser_dhenkan(word) != word;
    }

    // A Japanese phrase typed without spaces ("顔が赤くてかゆい"), read from the left as the longest
    // words of the records, lay words and synonyms it holds; an adjective's stem followed by an ending
    // ("赤く") is read as the adjective. Whatever lies between them (particles, endings) is left out.
    QStringList splitPhrase(const QString& phrase)
    {
        QStringList parts;
        qsizetype at = 0;
        while (at < phrase.size()) {
            const qsizetype longest = std::min<qsizetype>(kLongestSplitWord, phrase.size() - at);
            qsizetype taken = 0;
            for (qsizetype length = longest; length > 0 && taken == 0; --length) {
                const QString piece = phrase.mid(at, length);
                if (length == 1 && isKana(piece[0].unicode())) {
                    break;  // a single kana is a particle or an ending, never a word
                }
                if (isKnownWord(piece)) {
                    parts.append(piece);
                    taken = length;
                } else if (length >= 2 && QStringView(u"くかけさ").contains(piece.back())) {
                    const QString adjective = piece.chopped(1) + u'い';
                    if (isKnownWord(adjective)) {
                        parts.append(adjective);
                        taken = length;
                    }
                }
            }
            at += std::max<qsizetype>(taken, 1);
        }
        // One part that is the whole phrase says nothing new.
        return parts.size() == 1 && parts.front() == phrase ? QStringList() : parts;
    }

    const AssistIndex& index_;
    const LayWords& layWords_;
    int language_;
    struct Found {
        AssistIndex::LineSet lines;
        std::vector<std::uint32_t> pieces;
    };
    const Found& found(const QString& term)
    {
        auto it = sets_.find(term);
        if (it == sets_.end()) {
            Found f;
            f.lines = index_.linesHolding(term, &f.pieces);
            std::ranges::sort(f.pieces);
            it = sets_.emplace(term, std::move(f)).first;
        }
        return it->second;
    }

    std::unordered_map<QString, Found> sets_;  // nodes stay put: the answers are kept by reference
    QHash<QString, QString> terms_;
    QHash<QString, QString> typedForStem_;  // stem -> the word typed for it
};

// The search terms of each word of a rewrite, one list of choices a word: a line holds the word when it
// holds one of them.
using ChoiceTerms = std::vector<QStringList>;

// The lines that hold every word, in file order.
std::vector<qsizetype> linesHoldingAll(Rewriter& rewriter, const ChoiceTerms& words, qsizetype lineCount)
{
    if (words.empty()) {
        return {};
    }
    AssistIndex::LineSet all = rewriter.linesOfAny(words.front());
    for (std::size_t t = 1; t < words.size(); ++t) {
        const AssistIndex::LineSet any = rewriter.linesOfAny(words[t]);
        for (std::size_t w = 0; w < all.size(); ++w) {
            all[w] &= any[w];
        }
    }
    std::vector<qsizetype> lines;
    forEachLine(all, [&](qsizetype line) {
        if (line < lineCount) {
            lines.push_back(line);
        }
    });
    return lines;
}

// How much it says that a line holds the term: a term that few lines hold weighs more.
double weightOf(qsizetype holders, qsizetype searchedLines)
{
    return std::log(1.0 + static_cast<double>(searchedLines) / static_cast<double>(holders));
}

// One choice of a word of the query, with its weight; UTF-8, as the index keeps its folded lines.
struct WeightedTerm {
    QByteArray term;
    double weight;
    const AssistIndex::LineSet* lines;  // those that hold it
};
using WeightedWord = std::vector<WeightedTerm>;

// What the line says for the words: each keyword of the line (the pieces between its commas and spaces)
// answers one word, the heaviest it holds, so that one keyword holding two words of a description
// ("color-changes" for "changing color") weighs as one of them. A term holding a comma or a space stands
// for itself over the whole line.
double pieceScore(qsizetype lineNumber, std::string_view line, const std::vector<WeightedWord>& words)
{
    const auto holds = [&](const WeightedTerm& choice) {
        const auto at = static_cast<std::size_t>(lineNumber);
        return ((*choice.lines)[at / 64] >> (at % 64) & 1) != 0;
    };
    struct Match {
        double weight;
        std::size_t word;
        std::size_t piece;  // where the piece starts in the line; npos: the whole line
    };
    std::vector<Match> matches;
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (const WeightedTerm& choice : words[w]) {
            if (!holds(choice)) {
                continue;
            }
            const std::string_view term(choice.term.constData(),
                                        static_cast<std::size_t>(choice.term.size()));
            if (term.find_first_of(", ") != std::string_view::npos) {
                if (line.find(term) != std::string_view::npos) {
                    matches.push_back({choice.weight, w, std::string_view::npos});
                }
                continue;
            }
            for (std::size_t at = line.find(term); at != std::string_view::npos;
                 at = line.find(term, at + 1)) {
                const std::size_t before = line.find_last_of(", ", at);
                const std::size_t piece = before == std::string_view::npos ? 0 : before + 1;
                matches.push_back({choice.weight, w, piece});
            }
        }
    }
    // Heaviest first; among equals the word typed first.
    std::ranges::stable_sort(matches, std::greater<>(), &Match::weight);
    std::vector<bool> answered(words.size(), false);
    std::vector<std::size_t> used;
    double score = 0.0;
    for (const Match& m : matches) {
        if (answered[m.word] || std::ranges::find(used, m.piece) != used.end()) {
            continue;
        }
        answered[m.word] = true;
        if (m.piece != std::string_view::npos) {
            used.push_back(m.piece);
        }
        score += m.weight;
    }
    return score;
}

// The lines of a positive score, best first, in file order among equals. The scores are sums of a few
// weights and take few values, so the lines are placed by value instead of being sorted.
std::vector<qsizetype> byScoreInFileOrder(const std::vector<double>& scores)
{
    std::map<double, std::size_t, std::greater<>> next;  // a value's count, then where its lines go
    for (double score : scores) {
        if (score > 0.0) {
            ++next[score];
        }
    }
    std::size_t at = 0;
    for (auto& [score, place] : next) {
        const std::size_t count = place;
        place = at;
        at += count;
    }
    std::vector<qsizetype> lines(at);
    for (std::size_t line = 0; line < scores.size(); ++line) {
        if (scores[line] > 0.0) {
            lines[next.find(scores[line])->second++] = static_cast<qsizetype>(line);
        }
    }
    return lines;
}

// The keywords (pieces) of the records that hold two of the words, in order.
std::vector<std::uint32_t> keywordsHoldingTwo(Rewriter& rewriter, const ChoiceTerms& words)
{
    std::vector<std::uint32_t> shared;
    std::vector<std::vector<std::uint32_t>> pieces;
    for (const QStringList& choices : words) {
        std::vector<std::uint32_t> any;
        for (const QString& term : choices) {
            if (term.contains(u',') || term.contains(u' ')) {
                continue;  // weighed over the whole line, it takes no keyword from another word
            }
            const std::vector<std::uint32_t>& held = rewriter.piecesOf(term);
            any.insert(any.end(), held.begin(), held.end());
        }
        std::ranges::sort(any);
        any.erase(std::unique(any.begin(), any.end()), any.end());
        for (const std::vector<std::uint32_t>& other : pieces) {
            std::ranges::set_intersection(any, other, std::back_inserter(shared));
        }
        pieces.push_back(std::move(any));
    }
    std::ranges::sort(shared);
    shared.erase(std::unique(shared.begin(), shared.end()), shared.end());
    return shared;
}

// The lines that hold at least one word, by the weight of the words they hold (a word that few lines hold
// weighs more, a word held through several choices as its rarest one), in file order among equals. The
// best lines are weighed again keyword by keyword (pieceScore).
std::vector<qsizetype> linesHoldingMost(Rewriter& rewriter, ChoiceTerms words, qsizetype searchedLines)
{
    ChoiceTerms distinct;
    for (QStringList& choices : words) {
        choices.removeAll(QString());
        if (!choices.isEmpty() && std::ranges::find(distinct, choices) == distinct.end() &&
            distinct.size() < kMostPartialTerms) {
            distinct.push_back(std::move(choices));
        }
    }
    std::vector<WeightedWord> weighted;
    std::vector<double> scores;
    std::vector<double> best;  // of the word in hand, per line
    std::vector<std::size_t> touched;
    for (const QStringList& choices : distinct) {
        WeightedWord word;
        for (const QString& term : choices) {
            const AssistIndex::LineSet& set = rewriter.linesOf(term);
            const qsizetype holders = countOf(set);
            if (holders == 0) {
                continue;
            }
            const double weight = weightOf(holders, searchedLines);
            word.push_back({term.toUtf8(), weight, &set});
            scores.resize(set.size() * 64, 0.0);
            best.resize(set.size() * 64, 0.0);
            forEachLine(set, [&](qsizetype line) {
                double& b = best[static_cast<std::size_t>(line)];
                if (b == 0.0) {
                    touched.push_back(static_cast<std::size_t>(line));
                }
                b = std::max(b, weight);
            });
        }
        for (std::size_t line : touched) {
            scores[line] += best[line];
            best[line] = 0.0;
        }
        touched.clear();
        if (!word.empty()) {
            weighted.push_back(std::move(word));
        }
    }
    std::vector<qsizetype> lines = byScoreInFileOrder(scores);
    const auto byScore = [&](const std::vector<double>& score) {
        return [&score](qsizetype a, qsizetype b) {
            return score[static_cast<std::size_t>(a)] > score[static_cast<std::size_t>(b)];
        };
    };
    // Weighing keyword by keyword costs a look at each line: only the best lines are weighed again, and
    // they stay ahead of the rest; and of them only those with a keyword holding two of the words, since
    // the others' scores stand.
    const std::vector<std::uint32_t> shared = keywordsHoldingTwo(rewriter, distinct);
    AssistIndex::LineSet affected(scores.size() / 64 + 1, 0);
    for (std::uint32_t piece : shared) {
        for (std::uint32_t line : rewriter.linesOfPiece(piece)) {
            setBit(affected, line);
        }
    }
    const std::size_t reweighed = shared.empty() ? 0 : std::min(lines.size(), kReweighedLines);
    for (std::size_t i = 0; i < reweighed; ++i) {
        const auto line = static_cast<std::size_t>(lines[i]);
        if ((affected[line / 64] >> (line % 64) & 1) != 0) {
            scores[line] = pieceScore(lines[i], rewriter.foldedLine(lines[i]), weighted);
        }
    }
    const auto head = lines.begin() + static_cast<std::ptrdiff_t>(reweighed);
    std::sort(lines.begin(), head);  // file order among equals
    std::stable_sort(lines.begin(), head, byScore(scores));
    return lines;
}

ChoiceTerms choiceTermsOf(Rewriter& rewriter, const AssistRewrite& rewrite)
{
    ChoiceTerms words;
    for (const QStringList& choices : rewrite.choices) {
        if (rewrite.step == AssistStep::Folded && std::cmp_equal(words.size(), kMaxSearchTerms)) {
            break;
        }
        QStringList terms;
        terms.reserve(choices.size());
        for (const QString& choice : choices) {
            terms.append(rewriter.term(choice));
        }
        if (terms.size() > 1) {
            terms.removeDuplicates();
        }
        words.push_back(std::move(terms));
    }
    return words;
}

// A rewrite whose words stand only for themselves.
AssistRewrite alone(AssistStep step, const QStringList& words)
{
    AssistRewrite rewrite{step, words, {}};
    for (const QString& word : words) {
        rewrite.choices.push_back({word});
    }
    return rewrite;
}

// The words of each step, in order, each step starting from the words of the one before; worked out only
// as far as they are asked for, since most queries are answered by one of the first steps.
class RewriteChain {
public:
    RewriteChain(Rewriter& rewriter, const QString& normalizedQuery)
        : rewriter_(rewriter), typed_(normalizedQuery.split(u' ', Qt::SkipEmptyParts))
    {
    }

    const AssistRewrite& at(std::size_t step)
    {
        while (done_.size() <= step) {
            done_.push_back(next());
        }
        return done_[step];
    }
    const AssistRewrite& last() { return at(kAssistSteps.size() - 1); }

private:
    AssistRewrite next()
    {
        const AssistStep step = kAssistSteps[done_.size()];
        const QStringList words = done_.empty() ? QStringList() : done_.back().words;
        switch (step) {
        case AssistStep::Folded: return alone(step, rewriter_.folded(typed_));
        case AssistStep::WithoutFillers: return alone(step, rewriter_.withoutFillers(words));
        case AssistStep::WordForms: return alone(step, rewriter_.wordForms(words));
        case AssistStep::Spelling: return alone(step, rewriter_.spelling(words));
        case AssistStep::LayWords: return rewriter_.layWords(words);
        case AssistStep::Partial: break;
        }
        AssistRewrite partial = done_.back();  // the lay words' rewrite, every word taking part
        partial.step = AssistStep::Partial;
        return partial;
    }

    Rewriter& rewriter_;
    QStringList typed_;
    std::vector<AssistRewrite> done_;
};

// A step that finds fewer records than the pages a reader looks through is followed by the records that
// hold some of the query's words, best first: a chance match of every word must not hide the rest.
void topUp(std::vector<qsizetype>& lines, const std::vector<qsizetype>& ranked)
{
    const std::vector<qsizetype> all = lines;
    for (qsizetype line : ranked) {
        if (!std::binary_search(all.begin(), all.end(), line)) {
            lines.push_back(line);
        }
    }
}

}  // namespace

std::vector<AssistRewrite> assistRewrites(const AssistIndex& index, const LayWords& layWords,
                                          const QString& normalizedQuery, int language)
{
    Rewriter rewriter(index, layWords, language);
    RewriteChain chain(rewriter, normalizedQuery);
    chain.last();
    std::vector<AssistRewrite> rewrites;
    for (std::size_t step = 0; step < kAssistSteps.size(); ++step) {
        rewrites.push_back(chain.at(step));
    }
    return rewrites;
}

AssistResult assistSearch(const AssistIndex& index, const LayWords& layWords, const QString& normalizedQuery,
                          int language)
{
    Rewriter rewriter(index, layWords, language);
    RewriteChain chain(rewriter, normalizedQuery);
    ChoiceTerms tried;
    for (std::size_t step = 0; step < kAssistSteps.size(); ++step) {
        const AssistRewrite rewrite = chain.at(step);
        if (rewrite.words.isEmpty()) {
            break;  // nothing but filler words
        }
        // A step that changed nothing has nothing new to find.
        if (step > 0 && rewrite.step != AssistStep::Partial && rewrite.words == chain.at(step - 1).words &&
            rewrite.choices == chain.at(step - 1).choices) {
            continue;
        }
        const ChoiceTerms terms = choiceTermsOf(rewriter, rewrite);
        AssistResult result{rewrite.step, rewrite.words, {}};
        if (rewrite.step == AssistStep::Partial) {
            result.lines = linesHoldingMost(rewriter, terms, index.searchedLineCount());
        } else if (terms != tried) {
            result.lines = linesHoldingAll(rewriter, terms, index.lineCount());
            tried = terms;
            if (!result.lines.empty() && std::cmp_less(result.lines.size(), kTopUpBelow)) {
                const std::size_t found = result.lines.size();
                // Ranked by the last rewrite's words: fillers dropped, base forms, spelling and lay words
                // applied, every word taking part.
                const ChoiceTerms lastTerms = choiceTermsOf(rewriter, chain.last());
                // One word found in every line that holds it leaves nothing to add.
                if (lastTerms.size() > 1 || lastTerms != terms) {
                    topUp(result.lines, linesHoldingMost(rewriter, lastTerms, index.searchedLineCount()));
                }
                result.someWordsOnly = result.lines.size() > found;
            }
        }
        if (!result.lines.empty()) {
            result.words = rewriter.quoted(result.words);
            return result;
        }
    }
    return {};
}

QString assistNotice(int language, const QString& typed, const AssistResult& result)
{
    if (result.lines.empty()) {
        return {};
    }
    // Long queries are cut, so that the notice keeps to the two lines its label has on every screen.
    constexpr qsizetype kLongestQuoted = kLongestNoticeQuote;
    const auto quoted = [](const QString& text) {
        if (text.size() <= kLongestQuoted) {
            return text;
        }
        // A cut inside a word goes back to the space before it, where there is one.
        QString kept = text.left(kLongestQuoted - 1);
        const qsizetype space = kept.lastIndexOf(u' ');
        if (text[kept.size()] != u' ' && space > 0) {
            kept.truncate(space);
        }
        return kept.trimmed() + u'…';
    };
    const QString searched = quoted(result.words.join(u' '));
    const bool partial = result.step == AssistStep::Partial || result.someWordsOnly;
    if (language == 0) {
        return partial ? QStringLiteral("「%1」は見つかりませんでした。「%2」の一部を含む結果です。")
                             .arg(quoted(typed), searched)
                       : QStringLiteral("「%1」は見つかりませんでした。「%2」の結果です。")
                             .arg(quoted(typed), searched);
    }
    return partial ? QStringLiteral("No records for \"%1\"; showing records with some of \"%2\".")
                         .arg(quoted(typed), searched)
                   : QStringLiteral("No records for \"%1\"; showing \"%2\".").arg(quoted(typed), searched);
}

}  // namespace orv
