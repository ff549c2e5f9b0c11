/*
 * Turns a typed query into search terms, tests record lines for them and cuts fields out of a line
 * by position. A query passes through normalizeQuery first, then queryTerms, which splits it at
 * single spaces and swaps terms for their synonyms. SearchTerms::prepare then builds one matcher
 * per term and ranks them by rarity, and matchAll accepts a line only when each counted term
 * occurs in it as a substring. The field functions rely on fixed columns that differ between the
 * two languages.
 */
#include "search/search_terms.h"

#include <QHash>

#include <algorithm>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv {

namespace {

constexpr RecordColumns kRecordColumns[] = {
    {16, 15, 12, 1},  // Japanese: data/pm81.txt
    {14, 38, 10, 0},  // English: data/pm81e.txt
};

// Left sides are compared with a whole normalised term, so they need small Latin letters and no
// spaces. The right side is matched literally: "fever" becomes "fever," and then finds only lines
// where the comma follows.
struct Synonym {
    std::u16string_view term;
    std::u16string_view searchedAs;
};

// A term equal to the left side is searched as the right side; the same table serves both languages.
constexpr Synonym kSynonyms[] = {
    {u"かゆみ", u"かゆい"},
    {u"黒色", u"黒"},
    {u"痛い", u"いたい"},
    {u"子供", u"小児"},
    {u"内臓の病気", u"内臓疾患"},
    {u"感染する", u"うつる"},
    {u"かび", u"真菌"},
    {u"まるい", u"円形"},
    {u"うみ", u"膿"},
    {u"カビ", u"真菌"},
    {u"くちびる", u"口唇"},
    {u"金玉", u"陰嚢"},
    {u"はげ", u"脱毛"},
    {u"陰部", u"股"},
    {u"腋窩", u"わき"},
    {u"上肢", u"うで"},
    {u"痛み", u"いたい"},
    {u"だに", u"ダニ"},
    {u"ただれ", u"じくじく"},
    {u"出血", u"紫斑"},
    {u"熱傷", u"やけど"},
    {u"ringworm", u"tinea-corporis"},
    {u"skin-tumor", u"tumor"},
    {u"skin-conditions-related-to-internal-disease", u"internal-disease"},
    {u"infectious-skin-disease", u"infectious"},
    {u"palm", u"hand"},
    {u"sole", u"foot"},
    {u"feet", u"foot"},
    {u"head", u"scalp"},
    {u"groin", u"anogenital"},
    {u"crotch", u"anogenital"},
    {u"buttock", u"anogenital"},
    {u"pain", u"painful"},
    {u"itching", u"itchy"},
    {u"pruritus", u"itchy"},
    {u"contagious", u"infectious"},
    {u"shingles", u"herpes-zoster"},
    {u"onychomycosis", u"tinea-unguium"},
    {u"boil", u"furuncle"},
    {u"fever", u"fever,"},
    {u"ほくろ", u"母斑細胞母斑"},
    {u"悪性黒色腫", u"メラノーマ"},
    {u"benign-tumor", u"benign,tumor"},
};

constexpr char16_t kSpace = u' ';
constexpr char16_t kIdeographicSpace = u'\u3000';

// Strips only the ordinary space that pads the columns; an ideographic space at the end stays. A
// field of nothing but spaces becomes empty.
QString withoutTrailingSpaces(QStringView text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == kSpace) {
        --end;
    }
    return text.first(end).toString();
}

#if defined(__SSE2__)
// Reads eight UTF-16 units from any alignment; the caller must make sure that all eight lie inside
// the text.
inline __m128i load8(const char16_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
// Gives one bit per byte, so a matching unit sets two neighbouring bits.
inline unsigned maskOf(__m128i equal)
{
    return static_cast<unsigned>(_mm_movemask_epi8(equal));
}
#endif

// Whether the unit occurs among the n units at text.
bool containsUnit(const char16_t* text, qsizetype n, char16_t unit) noexcept
{
#if defined(__SSE2__)
    if (n >= 8) {
        const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
        qsizetype i = 0;
        for (; i + 16 <= n; i += 16) {
            if (maskOf(_mm_or_si128(_mm_cmpeq_epi16(load8(text + i), wanted),
                                    _mm_cmpeq_epi16(load8(text + i + 8), wanted))) != 0) {
                return true;
            }
        }
        if (i + 8 <= n) {
            if (maskOf(_mm_cmpeq_epi16(load8(text + i), wanted)) != 0) {
                return true;
            }
            i += 8;
        }
        // The last units are tested by a vector ending exactly at the end of the text. With n = 21
        // the loop stops at 16, and this load covers units 13 to 20, testing 13 to 15 twice
        // instead of reading past the end.
        return i < n && maskOf(_mm_cmpeq_epi16(load8(text + n - 8), wanted)) != 0;
    }
#endif
    return std::find(text, text + n, unit) != text + n;
}

// How many lines the sample of a scan looks at to guess which term is rarest.
constexpr qsizetype kOrderSampleLines = 256;

}  // namespace

const RecordColumns& recordColumns(int language)
{
    return kRecordColumns[language == 0 ? 0 : 1];
}

QString ser_dhenkan(const QString& term)
{
    // The table by its left sides, made once: the search assist looks up many pieces of a phrase.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> rows;
        for (const Synonym& row : kSynonyms) {
            // Inserting replaces an existing key, so if a left side were listed twice, the later
            // row would win.
            rows.insert(QStringView(row.term).toString(), QStringView(row.searchedAs).toString());
        }
        return rows;
    }();
    // A term without a row comes back unchanged. The result is not looked up again, so
    // replacements do not chain.
    return table.value(term, term);
}

QStringList synonymReplacements()
{
    QStringList replacements;
    for (const Synonym& row : kSynonyms) {
        replacements.append(QStringView(row.searchedAs).toString());
    }
    // Several left sides share one replacement: "groin", "crotch" and "buttock" all give
    // "anogenital", which is returned once.
    replacements.removeDuplicates();
    return replacements;
}

QString ser_spd(const QString& text)
{
    return withoutTrailingSpaces(text);
}

// Makes a display name from a hyphenated one: "tinea-corporis" becomes "Tinea corporis".
QString fu_cuthi(const QString& name)
{
    QString shown = name;
    shown.replace(QChar(u'-'), QChar(kSpace));
    if (!shown.isEmpty()) {
        shown[0] = shown[0].toUpper();
    }
    return shown;
}

QString normalizeQuery(const QString& query)
{
    QString collapsed;
    collapsed.reserve(query.size());
    bool afterSpace = false;
    // Keeps one ordinary space for each run of ordinary or ideographic spaces. A double space left
    // in place would give queryTerms an empty term, which uses up one of the limited places and
    // rejects no line.
    for (QChar c : query) {
        const bool space = c == kSpace || c == kIdeographicSpace;
        if (!space || !afterSpace) {
            collapsed.append(space ? QChar(kSpace) : c);
        }
        afterSpace = space;
    }
    QStringView trimmed(collapsed);
    while (!trimmed.isEmpty() && trimmed.back() == kSpace) {
        trimmed.chop(1);
    }
    while (!trimmed.isEmpty() && trimmed.front() == kSpace) {
        trimmed = trimmed.sliced(1);
    }
    return trimmed.toString().toLower();
}

QStringList queryTerms(const QString& normalizedQuery)
{
    // An empty query still yields one term, the empty one, which TermMatcher finds in every line.
    QStringList terms = normalizedQuery.split(QChar(kSpace));
    const int count = searchTermCount(terms);
    for (int i = 0; i < count; ++i) {
        // Only the terms that take part in the search are replaced; those past kMaxSearchTerms
        // stay as typed.
        terms[i] = ser_dhenkan(terms[i]);
    }
    return terms;
}

int searchTermCount(const QStringList& terms)
{
    return static_cast<int>(std::min<qsizetype>(terms.size(), kMaxSearchTerms));
}

QString recordField(QStringView line, int start, int length)
{
    // mid() yields only the part that exists, and nothing when start lies beyond the end.
    return line.mid(start, length).toString();
}

QString diseaseName(QStringView line, const RecordColumns& columns)
{
    return withoutTrailingSpaces(line.mid(columns.diseaseStart, columns.diseaseLength));
}

QString photoFileName(QStringView line)
{
    return withoutTrailingSpaces(line.mid(kImageIdStart, kImageIdLength)) + QStringLiteral(".jpg");
}

QString explanationTextFileName(QStringView line, const RecordColumns& columns, int language)
{
    const QStringView textId = line.mid(columns.textIdStart, kTextIdLength);
    // A text id of "000" or three spaces means the text is named after the image id. Any other id
    // is used with a "p" in front, so "012" gives "p012.txt" in Japanese and "p012e.txt" in
    // English.
    const bool namedByImageId = textId == u"000" || textId == u"   ";
    const QString base = namedByImageId ? withoutTrailingSpaces(line.mid(kImageIdStart, kImageIdLength))
                                        : QStringLiteral("p") + textId.toString();
    return base + (language == 0 ? QStringLiteral(".txt") : QStringLiteral("e.txt"));
}

QString explanationPageFileName(QStringView line, int language)
{
    // The length test must come first, as it keeps the index inside the line. Without the "@" mark
    // the record has no page, and the empty name says so.
    if (line.size() <= kPageCodeStart || line[kPageCodeStart] != u'@') {
        return QString();
    }
    return line.mid(kPageCodeStart + 1, kPageNameLength).toString() +
           (language == 0 ? QStringLiteral(".htm") : QStringLiteral("e.htm"));
}

// ---- Matching ---------------------------------------------------------------------------------------

TermMatcher::TermMatcher(const QString& term) : term_(term)
{
    // at(), not front(): a non-const access would detach the string from the query's terms.
    if (!term_.isEmpty()) {
        first_ = term_.at(0).unicode();
        last_ = term_.at(term_.size() - 1).unicode();
    }
}

bool TermMatcher::occursIn(QStringView line) const noexcept
{
    const qsizetype m = term_.size();
    if (m == 0) {
        return true;
    }
    const qsizetype n = line.size();
    if (n < m) {
        return false;
    }
    const char16_t* hay = line.utf16();
    if (m == 1) {
        return containsUnit(hay, n, first_);
    }

    // Candidates are the places where both the first and the last character of the term stand; only
    // those are compared in full.
    const char16_t* inner = reinterpret_cast<const char16_t*>(term_.utf16()) + 1;
    // The first and last characters are compared separately, so only the m - 2 between them
    // remain. For a two-character term that is zero bytes, and memcmp then reports equality.
    const std::size_t innerBytes = static_cast<std::size_t>(m - 2) * sizeof(char16_t);
    const qsizetype candidates = n - m + 1;

#if defined(__SSE2__)
    if (candidates >= 8) {
        // Eight candidate places per vector. The loads stay inside the line: the last one starting at
        // place i reads up to hay[i + m + 6], and i + 8 <= n - m + 1.
        const __m128i first = _mm_set1_epi16(static_cast<short>(first_));
        const __m128i last = _mm_set1_epi16(static_cast<short>(last_));
        // Compares eight starting places at once, with the second load shifted by m - 1 so that
        // both masks use the same bit positions for the same place.
        auto candidateMask = [&](qsizetype at) {
            return maskOf(_mm_and_si128(_mm_cmpeq_epi16(load8(hay + at), first),
                                        _mm_cmpeq_epi16(load8(hay + at + m - 1), last)));
        };
        auto anyVerified = [&](qsizetype at, unsigned mask) {
            while (mask != 0) {
                // The lowest set bit gives the nearest candidate. Mask 0x30 has its lowest bit at
                // 4, so the place is at + 2 and the inner comparison starts at at + 3.
                const int bit = __builtin_ctz(mask);
                if (std::memcmp(hay + at + bit / 2 + 1, inner, innerBytes) == 0) {
                    return true;
                }
                mask &= ~(3u << bit);  // two mask bits per UTF-16 unit
            }
            return false;
        };
        qsizetype i = 0;
        for (; i + 16 <= candidates; i += 16) {
            const unsigned low = candidateMask(i);
            const unsigned high = candidateMask(i + 8);
            if ((low | high) != 0 && (anyVerified(i, low) || anyVerified(i + 8, high))) {
                return true;
            }
        }
        if (i + 8 <= candidates) {
            if (anyVerified(i, candidateMask(i))) {
                return true;
            }
            i += 8;
        }
        // The rest in one vector that overlaps places already tested; only presence matters.
        return i < candidates && anyVerified(candidates - 8, candidateMask(candidates - 8));
    }
#endif

    // Handles lines with fewer than eight starting places, and all lines of two or more
    // characters' search when SSE2 is absent.
    for (qsizetype i = 0; i < candidates; ++i) {
        if (hay[i] == first_ && hay[i + m - 1] == last_ && std::memcmp(hay + i + 1, inner, innerBytes) == 0) {
            return true;
        }
    }
    return false;
}

void SearchTerms::prepare(const QStringList& terms, int count, const QStringList& sampleLines,
                          qsizetype sampleFirst, qsizetype sampleEnd)
{
    count_ = std::clamp(count, 0, kMaxSearchTerms);
    std::array<qsizetype, kMaxSearchTerms> seen{};
    for (int t = 0; t < count_; ++t) {
        // value() gives an empty string for an index past the list, so a count larger than the
        // list adds terms that reject nothing.
        matchers_[t] = TermMatcher(terms.value(t));
        order_[t] = t;
    }
    for (int t = count_; t < kMaxSearchTerms; ++t) {
        // Clears matchers left from an earlier query with more terms.
        matchers_[t] = TermMatcher();
        order_[t] = t;
    }

    // Count in an evenly spread sample of lines how often each term occurs.
    sampleFirst = std::max<qsizetype>(sampleFirst, 0);
    sampleEnd = std::min(sampleEnd, sampleLines.size());
    if (count_ > 1 && sampleEnd > sampleFirst) {
        // The division rounds down, so the sample can exceed kOrderSampleLines: 1000 lines give a
        // step of 3 and 334 sampled lines.
        const qsizetype step = std::max<qsizetype>(1, (sampleEnd - sampleFirst) / kOrderSampleLines);
        for (qsizetype i = sampleFirst; i < sampleEnd; i += step) {
            for (int t = 0; t < count_; ++t) {
                seen[t] += matchers_[t].occursIn(sampleLines[i]) ? 1 : 0;
            }
        }
    }
    // Rarest first; on a tie the longer term, which is usually the rarer and rejects faster.
    std::stable_sort(order_.begin(), order_.begin() + count_, [&](int a, int b) {
        if (seen[a] != seen[b]) {
            return seen[a] < seen[b];
        }
        return matchers_[a].term().size() > matchers_[b].term().size();
    });
}

bool SearchTerms::isPreparedFor(const QStringList& terms, int count) const noexcept
{
    if (count != count_ || terms.size() < count) {
        return false;
    }
    for (int t = 0; t < count; ++t) {
        const QString& prepared = matchers_[t].term();
        // Compares buffer addresses rather than characters, which is cheap enough to do for each
        // line. It works because the matcher's copy shares the term's buffer and keeps it alive,
        // so the address cannot be reused, and changing the term detaches it to a new one. Equal
        // text in another buffer only causes another prepare.
        if (terms[t].constData() != prepared.constData() || terms[t].size() != prepared.size()) {
            return false;
        }
    }
    return true;
}

bool SearchTerms::matchAll(QStringView line, int count) const noexcept
{
    for (int k = 0; k < count_; ++k) {
        const int t = order_[k];
        // t is the term's place in the query, so a smaller count leaves out the later typed terms
        // wherever the rarity order put them. With no terms to test, the line matches.
        if (t < count && !matchers_[t].occursIn(line)) {
            return false;
        }
    }
    return true;
}

}  // namespace orv
