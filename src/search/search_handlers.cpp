/*
 * Answers a query with a list of record line indexes and shows one page of it. search_main cleans
 * the query, picks the exact or the ranked search and stores the outcome in ser_result; fillPage
 * then cuts the fields of the requested page out of the lines, and photosOfPage reads the same
 * list without searching again. The ranked search needs an index, which ser_engine builds from the
 * lines and word tables handed to it, so the tables must be loaded before a build starts. While no
 * index is ready the exact search answers instead.
 */
#include "app/orv.h"
#include "search/search_engine.h"
#include "search/search_terms.h"
#include "search/text_folding.h"
#include "search/utf8_scan.h"

#include <algorithm>
#include <chrono>

namespace orv {

namespace {

// Record files up to this size get their index at once when a search finds none built for them (a
// test's or a checker's small lines); larger ones are indexed off the interface thread.
constexpr qsizetype kIndexedAtOnceBelow = 1 << 20;

// fillPage writes only the slots that get a hit, so what the last search left in the others has to
// go first.
void clearSlots(Orv& orv)
{
    for (int slot = 0; slot < kSlotsPerPage; ++slot) {
        orv.PB_DISEASE[slot].clear();
        orv.PB_IMAGE[slot].clear();
        orv.PB_TEXT[slot].clear();
        orv.PB_EXP[slot].clear();
    }
}

// Fields are cut out of a line only here, for the hits of the requested page.
void fillSlot(Orv& orv, int slot, QStringView line)
{
    const RecordColumns columns{orv.ser_ds, orv.ser_dc, orv.ser_ts, 0};
    orv.PB_DISEASE[slot] = diseaseName(line, columns);
    orv.PB_IMAGE[slot] = photoFileName(line);
    orv.PB_TEXT[slot] = explanationTextFileName(line, columns, orv.PB_LANGUAGE);
    orv.PB_EXP[slot] = explanationPageFileName(line, orv.PB_LANGUAGE);
}

[[nodiscard]] const RecordLines& linesOf(const Orv& orv, int language)
{
    return language == 0 ? orv.PB_DATA : orv.PB_DATA2;
}

// Text storage is estimated at 64 bytes a line rather than measured, so 16384 lines already reach
// kIndexedAtOnceBelow and are indexed in the background.
[[nodiscard]] qsizetype byteSize(const RecordLines& lines)
{
    return lines.storage() == RecordLines::Storage::Utf8 ? lines.bytes().size() : lines.size() * 64;
}

// The index of the line a hit's bytes begin, hits coming in file order: searched from the last one on.
class LineLocator {
public:
    LineLocator(const RecordLines& lines, qsizetype first, qsizetype end)
        : lines_(lines), next_(first), end_(end)
    {
    }

    // Finds the first line that begins after the hit's offset and returns the one before it: with
    // lines beginning at 0, 10 and 25, offset 10 stops at low = 2 and gives 1. The view must point
    // into the bytes of lines_, or the offset means nothing.
    [[nodiscard]] qsizetype indexOf(QByteArrayView line)
    {
        const qsizetype offset = line.data() - lines_.bytes().data();
        qsizetype low = next_;
        qsizetype high = end_;
        while (low < high) {
            const qsizetype mid = low + (high - low) / 2;
            if (lines_.lineBegin(mid) <= offset) {
                low = mid + 1;
            } else {
                high = mid;
            }
        }
        // The next hit cannot lie before this line, so the range shrinks as hits come in; a hit
        // out of file order would get a wrong index.
        next_ = low;
        return low - 1;
    }

private:
    const RecordLines& lines_;
    qsizetype next_;
    qsizetype end_;
};

}  // namespace

// The keyword screen gets the exact search alone. From the main screen up to three content words
// try it first and fall back to the ranked search when it finds no line; four or more go straight
// to the ranked one, as the exact search would ignore the fourth.
void Orv::search_main(int language, int page)
{
    const RecordColumns& columns = recordColumns(language);
    const RecordLines& lines = linesOf(*this, language);
    ser_ds = columns.diseaseStart;
    ser_dc = columns.diseaseLength;
    ser_ts = columns.textIdStart;

    clearSlots(*this);

    NoticeParts parts;
    PB_SEARCH = cutQuery(normalizeQuery(PB_SEARCH), &parts.cut);
    // From the keyword screen the chosen keywords are searched exactly as they are; from the main
    // screen the filler words that stand alone go first.
    const QStringList words =
        ser_assist ? contentWords(PB_SEARCH, ser_fillers, ser_lay_words) : QStringList();
    const QString kept = ser_assist ? words.join(u' ') : PB_SEARCH;
    if (ser_assist && kept != PB_SEARCH) {
        parts.searched = kept;
    }

    SearchResult result;
    const bool keywordQuery = !ser_assist || words.size() <= kMaxSearchTerms;
    if (ser_assist && words.isEmpty() && !PB_SEARCH.isEmpty()) {
        // Only filler words: nothing to look for.
        parts.notUnderstood = QStringList{PB_SEARCH};
        parts.nothingFound = true;
        result.notice = searchNotice(language, parts);
        PB_SEARCH_DATA = queryTerms(QString());
    } else if (keywordQuery) {
        PB_SEARCH_DATA = queryTerms(kept);
        const int termCount = searchTermCount(PB_SEARCH_DATA);
        result.lines =
            wholeKeywordsFirst(lines, exactHits(language, termCount), PB_SEARCH_DATA, termCount, columns);
        if (ser_assist) {
            // From the main screen the first page also shows other diseases than the first one's photos.
            result.lines = fewPhotosOfADiseaseFirst(
                std::move(result.lines), [&](qsizetype line) { return diseaseKeyOfLine(lines.at(line)); });
        }
        if (!result.lines.empty()) {
            result.notice = searchNotice(language, parts);
        } else if (ser_assist && !words.isEmpty()) {
            result = rankedSearch(language, words, parts);
        }
    } else {
        PB_SEARCH_DATA = queryTerms(kept);
        result = rankedSearch(language, words, parts);
    }
    ser_result = std::move(result);
    fillPage(language, page);
}

// Gives the matching lines in file order. PB_SEARCH_DATA must already hold the terms that
// termCount counts.
std::vector<qsizetype> Orv::exactHits(int language, int termCount)
{
    const RecordColumns& columns = recordColumns(language);
    const RecordLines& lines = linesOf(*this, language);
    std::vector<qsizetype> hits;
    // The element after the last line feed is never examined.
    const qsizetype end = lines.size() - 1;
    // An empty list makes end -1 and stops here.
    if (end <= columns.firstLine) {
        return hits;
    }
    if (lines.storage() == RecordLines::Storage::Utf8) {
        const Utf8Scan scan(lines, PB_SEARCH_DATA, termCount);
        if (scan.matchesNothing()) {
            return hits;
        }
        LineLocator locator(lines, columns.firstLine, end);
        scan.run(lines, columns.firstLine, end,
                 [&](QByteArrayView line) { hits.push_back(locator.indexOf(line)); });
        return hits;
    }
    const QStringList& text = lines.text();
    ser_terms.prepare(PB_SEARCH_DATA, termCount, text, columns.firstLine, end);
    for (qsizetype i = columns.firstLine; i < end; ++i) {
        if (isSearchedLine(text[i]) && ser_terms.matchAll(text[i], termCount)) {
            hits.push_back(i);
        }
    }
    return hits;
}

SearchResult Orv::rankedSearch(int language, const QStringList& words, NoticeParts parts)
{
    SearchResult result;
    result.ranked = true;
    SearchIndex* index = searchIndex(language);
    if (index == nullptr) {
        // Not ready yet: the exact search of the first words, and the notice says so.
        PB_SEARCH_DATA = queryTerms(words.join(u' '));
        const int termCount = searchTermCount(PB_SEARCH_DATA);
        const RecordLines& lines = linesOf(*this, language);
        result.lines =
            fewPhotosOfADiseaseFirst(wholeKeywordsFirst(lines, exactHits(language, termCount), PB_SEARCH_DATA,
                                                        termCount, recordColumns(language)),
                                     [&](qsizetype line) { return diseaseKeyOfLine(lines.at(line)); });
        result.ranked = false;
        parts.indexNotReady = true;
        result.notice = searchNotice(language, parts);
        return result;
    }
    QStringList folded;
    for (const QString& word : words) {
        folded.append(foldText(word));
    }
    SearchIndex::Answer answer = index->search(folded);
    // The notice quotes the words as they were typed, not folded.
    const QString typed = words.join(u' ');
    const QString foldedTyped = foldText(typed);
    // Folded and typed text share positions only when folding kept the length: a word found at 6
    // is then read from typed at 6. Otherwise, or when the word is not found, the folded form is
    // quoted.
    const auto asTyped = [&](const QString& word) {
        const qsizetype at = foldedTyped.size() == typed.size() ? foldedTyped.indexOf(word) : -1;
        return at < 0 ? word : typed.mid(at, word.size());
    };
    for (QString& word : answer.notUnderstood) {
        word = asTyped(word);
    }
    for (Correction& correction : answer.corrections) {
        correction.typed = asTyped(correction.typed);
    }
    result.lines = std::move(answer.lines);
    result.notUnderstood = answer.notUnderstood;
    result.understood = answer.understood;
    parts.corrections = std::move(answer.corrections);
    parts.notUnderstood = answer.notUnderstood;
    parts.someWordsOnly = answer.someWordsOnly;
    // Tests result.lines because answer.lines has been moved from by now.
    parts.nothingFound = answer.tooWeak || result.lines.empty();
    result.notice = searchNotice(language, parts);
    return result;
}

// Pages count from 1: with five slots, page 2 starts at hit 5 and puts hits 5 to 9 in slots 0 to
// 4. Page 0, or a page past the last hit, fills nothing, yet the counters are still set.
void Orv::fillPage(int language, int page)
{
    const RecordLines& lines = linesOf(*this, language);
    const auto hits = static_cast<qsizetype>(ser_result.lines.size());
    const qsizetype first = static_cast<qsizetype>(page - 1) * kSlotsPerPage;
    for (qsizetype k = std::max<qsizetype>(first, 0); k < std::min(first + kSlotsPerPage, hits); ++k) {
        fillSlot(*this, static_cast<int>(k - first), lines.at(ser_result.lines[static_cast<std::size_t>(k)]));
    }
    // The cursor ends where the scan of the specified search leaves it.
    ser_t_hit = static_cast<int>(hits);
    // Twelve hits leave ser_hit 2 and ser_page 3; ten leave 0 and 3, since searh_m2 also turns the
    // page as soon as its last slot is taken.
    ser_hit = static_cast<int>(hits % kSlotsPerPage);
    ser_page = static_cast<int>(hits / kSlotsPerPage) + 1;
    ser_setpage = page;
    PB_RESULT = ser_t_hit;
    PB_PAGE = page;
    PB_SEARCH_NOTE = ser_result.notice;
}

QStringList Orv::photosOfPage(int page) const
{
    QStringList photos;
    const RecordLines& lines = linesOf(*this, PB_LANGUAGE);
    const auto hits = static_cast<qsizetype>(ser_result.lines.size());
    const qsizetype first = static_cast<qsizetype>(page - 1) * kSlotsPerPage;
    for (qsizetype k = std::max<qsizetype>(first, 0); k < std::min(first + kSlotsPerPage, hits); ++k) {
        const qsizetype line = ser_result.lines[static_cast<std::size_t>(k)];
        // ser_result keeps bare indexes, which may reach past the end if PB_LANGUAGE or the lists
        // changed after the search; such hits are left out.
        if (line < lines.size()) {
            photos.append(QStringLiteral("data/") + photoFileName(lines.at(line)));
        }
    }
    return photos;
}

void Orv::buildSearchIndex(int language)
{
    IndexInput input;
    input.lines = linesOf(*this, language);
    input.language = language;
    // The builder calls this from its own thread, hence the concurrent reader and not
    // readInstallFile.
    input.readText = platform_.concurrentInstallReader();
    input.layWords = ser_lay_words;
    input.fillers = ser_fillers;
    ser_engine->build(std::move(input));
}

void Orv::startSearchIndexes()
{
    for (const int language : {0, 1}) {
        buildSearchIndex(language);
    }
}

void Orv::waitForSearchIndexes()
{
    ser_engine->waitUntilReady();
}

// How long a ranked search may block for a build under way before the exact search answers in its
// place.
void Orv::setSearchIndexWait(std::chrono::milliseconds wait)
{
    ser_index_wait = wait;
}

// Returns nullptr when the index is not ready in time. The identity check starts a new build when
// the lines were replaced, but a change of the word tables alone does not.
SearchIndex* Orv::searchIndex(int language)
{
    const RecordLines& lines = linesOf(*this, language);
    if (!ser_engine->covers(language, lines.identity())) {
        buildSearchIndex(language);
        // For a small file, waiting up to an hour means in practice waiting until the build is
        // done. This applies only to the search that started the build.
        if (byteSize(lines) < kIndexedAtOnceBelow) {
            return ser_engine->ready(language, lines.identity(), std::chrono::hours(1));
        }
    }
    return ser_engine->ready(language, lines.identity(), ser_index_wait);
}

void Orv::loadSearchTables()
{
    // A missing table is an empty one: the search then has no lay words or filler words to use.
    const std::optional<QByteArray> lay = platform_.readInstallFile(QStringLiteral("data/lay_words.txt"));
    ser_lay_words = lay ? LayWords::parse(QString::fromUtf8(*lay)) : LayWords();
    const std::optional<QByteArray> fillers =
        platform_.readInstallFile(QStringLiteral("data/filler_words.txt"));
    ser_fillers = fillers ? FillerWords::parse(QString::fromUtf8(*fillers)) : FillerWords();
}

// Tests one line and moves the page cursor on if it matches. The fields are cut only on the
// requested page, but each match is counted, so ser_t_hit ends as the total. The caller sets
// ser_page, ser_hit, ser_t_hit and ser_setpage before the first line.
void Orv::searh_m2(int termCount, const QString& line)
{
    if (!ser_terms.isPreparedFor(PB_SEARCH_DATA, termCount)) {
        ser_terms.prepare(PB_SEARCH_DATA, termCount);
    }
    if (!ser_terms.matchAll(line, termCount)) {
        return;
    }
    if (ser_page == ser_setpage) {
        fillSlot(*this, ser_hit, line);
    }
    ++ser_hit;
    ++ser_t_hit;
    if (ser_hit == kSlotsPerPage) {
        ser_hit = 0;
        ++ser_page;
    }
}

}  // namespace orv
