/*
 * Runs a query over the record list of one language and fills the slots of one result page.
 * search_main normalises the query, resets the hit cursor and scans the list, through scanUtf8 for
 * UTF-8 storage or line by line through searh_m2 otherwise. Both paths move the same cursor, so
 * only hits on the requested page are cut into fields while the total keeps counting. If nothing
 * matched and the assist is on, assistedSearch pages through the hits of a rewritten query
 * instead.
 */
#include "search/search_terms.h"
#include "app/orv.h"
#include "search/utf8_scan.h"

#include <algorithm>

namespace orv {

namespace {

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
    // The three members are set by search_main from the language's columns and must fit the list
    // the line comes from. The last value, the first line to scan, plays no part in cutting
    // fields.
    const RecordColumns columns{orv.ser_ds, orv.ser_dc, orv.ser_ts, 0};
    orv.PB_DISEASE[slot] = diseaseName(line, columns);
    orv.PB_IMAGE[slot] = photoFileName(line);
    orv.PB_TEXT[slot] = explanationTextFileName(line, columns, orv.PB_LANGUAGE);
    orv.PB_EXP[slot] = explanationPageFileName(line, orv.PB_LANGUAGE);
}

// Moves the cursor past one hit.
void countHit(Orv& orv)
{
    // Call it after fillSlot, because the cursor then names the next free slot. Hit k, counted
    // from 0, lands on page k / kSlotsPerPage + 1.
    ++orv.ser_hit;
    ++orv.ser_t_hit;
    if (orv.ser_hit == kSlotsPerPage) {
        orv.ser_hit = 0;
        ++orv.ser_page;
    }
}

}  // namespace

void Orv::search_main(int language, int page)
{
    const RecordColumns& columns = recordColumns(language);
    const RecordLines& lines = language == 0 ? PB_DATA : PB_DATA2;
    ser_ds = columns.diseaseStart;
    ser_dc = columns.diseaseLength;
    ser_ts = columns.textIdStart;

    clearSlots(*this);

    PB_SEARCH = normalizeQuery(PB_SEARCH);
    PB_SEARCH_DATA = queryTerms(PB_SEARCH);
    const int termCount = searchTermCount(PB_SEARCH_DATA);

    ser_hit = 0;
    ser_t_hit = 0;
    ser_page = 1;
    ser_setpage = page;

    // The element after the last line feed is never examined.
    const qsizetype end = lines.size() - 1;
    if (lines.storage() == RecordLines::Storage::Utf8) {
        scanUtf8(lines, columns.firstLine, end, termCount);
    } else {
        const QStringList& text = lines.text();
        // Preparing here, with the lines as a sample, puts the rarest term first; searh_m2 then
        // finds the terms prepared and keeps that order.
        ser_terms.prepare(PB_SEARCH_DATA, termCount, text, columns.firstLine, end);
        for (qsizetype i = columns.firstLine; i < end; ++i) {
            const QString& line = text[i];
            if (isSearchedLine(line)) {
                searh_m2(termCount, line);
            }
        }
    }

    PB_RESULT = ser_t_hit;
    PB_PAGE = page;

    PB_SEARCH_NOTE.clear();
    if (PB_RESULT == 0 && ser_assist && !PB_SEARCH.isEmpty()) {
        assistedSearch(language, page);
    }
}

const AssistIndex& Orv::assistIndex(int language)
{
    const RecordLines& lines = language == 0 ? PB_DATA : PB_DATA2;
    std::unique_ptr<AssistIndex>& index = assistIndexes_[language == 0 ? 0 : 1];
    // A list with another identity makes the index stale, as its line numbers would point into the
    // wrong records. Rebuilding ends the life of references returned earlier for that language.
    if (!index || index->builtFrom() != lines.identity()) {
        index = std::make_unique<AssistIndex>(lines, recordColumns(language), lines.size() - 1);
    }
    return *index;
}

void Orv::assistedSearch(int language, int page)
{
    const RecordLines& lines = language == 0 ? PB_DATA : PB_DATA2;
    const AssistResult result = assistSearch(assistIndex(language), ser_lay_words, PB_SEARCH, language);
    if (result.lines.empty()) {
        return;
    }
    const auto hits = static_cast<qsizetype>(result.lines.size());
    const qsizetype first = static_cast<qsizetype>(page - 1) * kSlotsPerPage;
    // Page 2 starts at hit kSlotsPerPage. A page past the last hit fills no slot, yet the total
    // and the notice are still set.
    for (qsizetype k = std::max<qsizetype>(first, 0); k < std::min(first + kSlotsPerPage, hits); ++k) {
        fillSlot(*this, static_cast<int>(k - first), lines.at(result.lines[static_cast<std::size_t>(k)]));
    }
    ser_t_hit = static_cast<int>(hits);
    PB_RESULT = ser_t_hit;
    PB_SEARCH_NOTE = assistNotice(language, PB_SEARCH, result);
}

void Orv::loadLayWords()
{
    // A missing table is an empty one: the assist then has no lay words to offer.
    const std::optional<QByteArray> bytes = platform_.readInstallFile(QStringLiteral("data/lay_words.txt"));
    ser_lay_words = bytes ? LayWords::parse(QString::fromUtf8(*bytes)) : LayWords();
}

void Orv::scanUtf8(const RecordLines& lines, qsizetype first, qsizetype end, int termCount)
{
    if (end <= first) {
        return;
    }
    const Utf8Scan scan(lines, PB_SEARCH_DATA, termCount);
    if (scan.matchesNothing()) {
        return;
    }
    const auto hit = [this](QByteArrayView line) {
        if (ser_page == ser_setpage) {
            fillSlot(*this, ser_hit, decodeRecordLine(line));
        }
        countHit(*this);
    };
    scan.run(lines, first, end, hit);
}

void Orv::searh_m2(int termCount, const QString& line)
{
    // Preparing without sample lines orders the terms by length alone, which changes the speed but
    // not the result.
    if (!ser_terms.isPreparedFor(PB_SEARCH_DATA, termCount)) {
        ser_terms.prepare(PB_SEARCH_DATA, termCount);
    }
    if (!ser_terms.matchAll(line, termCount)) {
        return;
    }
    if (ser_page == ser_setpage) {
        fillSlot(*this, ser_hit, line);
    }
    countHit(*this);
}

}  // namespace orv
