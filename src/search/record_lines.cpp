/*
 * Holds a list of text lines as one UTF-8 buffer plus a table of line starts, or as plain QStrings
 * where UTF-8 cannot give the same lines back. File bytes go through a single scan that checks the
 * encoding and collects the line starts, on several threads for large input. The result decides
 * whether the buffer is kept untouched or is repaired and indexed afresh. A sample of byte counts
 * is taken once the buffer is complete. Reading, comparing and appending all branch on the storage
 * form, and an append can turn UTF-8 storage into text but not back.
 */
#include "search/record_lines.h"

#include "search/utf8_validate.h"

#include <QStringDecoder>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <system_error>
#include <thread>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The guard asks for GCC or Clang because the code below uses their target attribute and CPU
// builtins. SSE2 belongs to every x86-64 processor, so only AVX2 is tested for at run time.
#define ORV_X86_SIMD 1
#include <immintrin.h>
#endif

namespace orv {

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");

// Enough of the buffer to tell common bytes from rare ones, spread over the whole of it.
constexpr qsizetype kSampleSlices = 64;
constexpr qsizetype kSampleSliceBytes = 1024;

// Whether every element can be held as UTF-8 bytes between line feeds and read back unchanged.
bool fitsUtf8Lines(const QStringList& lines)
{
    for (const QString& line : lines) {
        const char16_t* p = reinterpret_cast<const char16_t*>(line.utf16());
        const qsizetype n = line.size();
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = p[i];
            if (c == u'\n') {
                return false;
            }
            // A proper pair is stepped over as a whole. A surrogate left alone has no UTF-8 form
            // and would come back as another character.
            if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1])) {
                ++i;
            } else if (QChar::isSurrogate(c)) {
                return false;
            }
        }
    }
    return true;
}

void removeCarriageReturns(QByteArray& bytes)
{
    char* begin = bytes.data();
    char* end = std::remove(begin, begin + bytes.size(), kCarriageReturn);
    bytes.truncate(end - begin);
}

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Lines of a record file are about a hundred bytes long; a guess that rarely needs to grow.
constexpr qsizetype kGuessedLineBytes = 64;

// Appends offset + i + 1 for every set bit i of the mask.
inline void appendBits(std::uint64_t mask, qsizetype offset, std::vector<qsizetype>& starts)
{
    // Clearing the lowest set bit each round yields the places in ascending order: mask 100100
    // (binary) at offset 64 appends 67, then 70.
    while (mask != 0) {
        starts.push_back(offset + std::countr_zero(mask) + 1);
        mask &= mask - 1;
    }
}

#if defined(ORV_X86_SIMD)
// Where the bytes of a block of 64 are line feeds, as bits.
__attribute__((target("avx2"))) inline std::uint64_t lineFeeds64Avx2(const char* p)
{
    const __m256i feed = _mm256_set1_epi8(kLineFeed);
    // The mask arrives as a signed int. Without the unsigned cast, a line feed at byte 31 would
    // sign-extend and set all the upper 32 bits.
    const auto low = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), feed)));
    const auto high = static_cast<std::uint32_t>(_mm256_movemask_epi8(
        _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32)), feed)));
    return low | (static_cast<std::uint64_t>(high) << 32);
}

inline std::uint64_t lineFeeds64Sse2(const char* p)
{
    const __m128i feed = _mm_set1_epi8(kLineFeed);
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
        // Each group of 16 fills its own bits: a line feed at byte 37 is bit 5 of group 2, so bit
        // 37 of the mask.
        mask |=
            static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, feed))))
            << (16 * i);
    }
    return mask;
}

// Returns how many bytes were read, a multiple of 64, and leaves the tail to the caller: of 130
// bytes it reads 128. No load reaches past the end.
template <std::uint64_t (*LineFeeds)(const char*)>
qsizetype appendBlocks(const char* begin, qsizetype size, qsizetype offset, std::vector<qsizetype>& starts)
{
    qsizetype at = 0;
    for (; size - at >= 64; at += 64) {
        appendBits(LineFeeds(begin + at), offset + at, starts);
    }
    return at;
}

// Call only where hasAvx2() is true; another processor would stop at an illegal instruction.
__attribute__((target("avx2"))) qsizetype appendBlocksAvx2(const char* begin, qsizetype size,
                                                           qsizetype offset, std::vector<qsizetype>& starts)
{
    return appendBlocks<lineFeeds64Avx2>(begin, size, offset, starts);
}

bool hasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}
#endif

}  // namespace

void appendLineStartsScalar(QByteArrayView bytes, qsizetype offset, std::vector<qsizetype>& starts)
{
    if (bytes.isEmpty()) {
        return;  // an empty file has no data pointer, and memchr() must not be given a null one
    }
    const char* begin = bytes.data();
    const char* end = begin + bytes.size();
    // When the last byte is a line feed, p reaches end, memchr gets a length of zero and the loop
    // ends.
    for (const char* p = begin;
         (p = static_cast<const char*>(std::memchr(p, kLineFeed, static_cast<std::size_t>(end - p)))) !=
         nullptr;
         ++p) {
        starts.push_back(offset + (p - begin) + 1);
    }
}

void appendLineStarts(QByteArrayView bytes, qsizetype offset, std::vector<qsizetype>& starts)
{
    qsizetype done = 0;
#if defined(ORV_X86_SIMD)
    // Asked once per process. Initialising a local static is thread-safe, which matters as the
    // parts of a scan call this concurrently.
    static const bool avx2 = hasAvx2();
    done = avx2 ? appendBlocksAvx2(bytes.data(), bytes.size(), offset, starts)
                : appendBlocks<lineFeeds64Sse2>(bytes.data(), bytes.size(), offset, starts);
#endif
    appendLineStartsScalar(bytes.sliced(done), offset + done, starts);
}

quint64 RecordLines::nextIdentity()
{
    static std::atomic<quint64> next{1};
    // Only uniqueness counts, not the order of other memory accesses, so relaxed is enough.
    return next.fetch_add(1, std::memory_order_relaxed);
}

Utf8Check scanRecordBytes(QByteArrayView bytes, unsigned parts, std::vector<qsizetype>& starts)
{
    parts = std::max(1U, parts);
    std::vector<qsizetype> cuts{0};
    for (unsigned i = 1; i < parts; ++i) {
        // Skipping ahead may carry one cut past the next nominal one; the maximum keeps cuts in
        // order, so no part gets a negative length.
        qsizetype at = std::max(cuts.back(), bytes.size() * i / parts);
        // With 20 bytes in two parts the nominal cut is 10; if a three-byte character fills 9 to
        // 11, the cut moves to 12.
        while (at < bytes.size() && isContinuationByte(bytes[at])) {
            ++at;
        }
        cuts.push_back(at);
    }
    cuts.push_back(bytes.size());
    // The first part's starts go straight to the list; the others' are appended after it.
    starts.reserve(starts.size() + static_cast<std::size_t>(bytes.size() / kGuessedLineBytes + 2));
    // Both lists have their full size before any thread starts, and each part writes only its own
    // elements, so no lock is needed.
    std::vector<Utf8Check> checks(parts);
    std::vector<std::vector<qsizetype>> later(parts);
    const auto scanPart = [&](unsigned i) {
        const QByteArrayView part = bytes.sliced(cuts[i], cuts[i + 1] - cuts[i]);
        std::vector<qsizetype>& out = i == 0 ? starts : later[i];
        if (i > 0) {
            out.reserve(static_cast<std::size_t>(part.size() / kGuessedLineBytes + 1));
        }
        checks[i] = checkUtf8(part);
        appendLineStarts(part, cuts[i], out);
    };
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < parts; ++i) {
        try {
            threads.emplace_back(scanPart, i);
        } catch (const std::system_error&) {
            scanPart(i);  // no thread to be had: read here
        }
    }
    scanPart(0);
    // The results, and the locals the threads hold by reference, may be used only after every
    // join.
    for (std::thread& thread : threads) {
        thread.join();
    }
    Utf8Check whole;
    for (unsigned i = 0; i < parts; ++i) {
        whole.wellFormed = whole.wellFormed && checks[i].wellFormed;
        whole.carriageReturn = whole.carriageReturn || checks[i].carriageReturn;
        // Parts are appended in order and their places already count from the start of the bytes,
        // so the list stays ascending. For part 0 the list in later is empty.
        starts.insert(starts.end(), later[i].begin(), later[i].end());
    }
    return whole;
}

QString decodeRecordLine(QByteArrayView utf8)
{
    // Without ConvertInitialBom a mark opening a line would be swallowed. Stateless makes a
    // sequence cut off at the end an error at once instead of waiting for more bytes.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

RecordLines::RecordLines(const QStringList& lines)
{
    if (!fitsUtf8Lines(lines)) {
        utf8_ = false;
        text_ = lines;
        starts_.clear();
        return;
    }
    for (const QString& line : lines) {
        append(line);
    }
    sampleFrequencies();
}

RecordLines RecordLines::asText(const QStringList& lines)
{
    RecordLines kept;
    kept.utf8_ = false;
    kept.text_ = lines;
    kept.starts_.clear();
    return kept;
}

RecordLines RecordLines::fromFileBytes(QByteArray bytes)
{
    return fromFile(FileBytes(std::move(bytes)));
}

RecordLines RecordLines::fromFile(FileBytes file)
{
    // The whole-file decoding drops a byte-order mark at the very start, before carriage returns go.
    const bool byteOrderMark = file.view().startsWith(kByteOrderMark);
    const qsizetype skipped = byteOrderMark ? kByteOrderMark.size() : 0;
    // One pass tells whether the bytes can be held as they are, and where their lines start if so.
    const QByteArrayView content = file.view().sliced(skipped);
    // hardware_concurrency() may answer 0 when it does not know; the clamp makes that 1.
    const unsigned parts = content.size() < kScanInPartsBytes
                               ? 1
                               : std::clamp(std::thread::hardware_concurrency(), 1U, kScanParts);
    RecordLines lines;
    lines.starts_.clear();
    lines.starts_.push_back(0);
    const Utf8Check check = scanRecordBytes(content, parts, lines.starts_);
    // The scanned starts fit only an unchanged buffer. In the other branch bytes move, so index()
    // finds them again.
    if (!byteOrderMark && check.wellFormed && !check.carriageReturn) {
        lines.bytes_ = std::move(file).take();
        // lineEnd() takes one off the next start for the line feed, so the last line needs a start
        // beyond an imagined one: "ab\nc" gives 0, 3, 5. An empty file gives 0, 1, a single empty
        // line.
        lines.starts_.push_back(lines.bytes_.size() + 1);
    } else {
        QByteArray bytes = std::move(file).take();
        bytes.remove(0, skipped);
        if (!check.wellFormed) {
            // Invalid sequences become U+FFFD as the whole file decodes; held re-encoded, every line
            // then decodes on its own exactly as its part of the whole file did.
            bytes = decodeRecordLine(bytes).toUtf8();
        }
        // Must follow the decoding: taking the carriage return out of C3 0D A9 first would join
        // the outer bytes into a valid "é" instead of two U+FFFD.
        if (check.carriageReturn) {
            removeCarriageReturns(bytes);
        }
        lines.bytes_ = std::move(bytes);
        lines.index();
    }
    lines.sampleFrequencies();
    return lines;
}

void RecordLines::index()
{
    starts_.clear();
    starts_.reserve(static_cast<std::size_t>(bytes_.size() / kGuessedLineBytes + 2));
    starts_.push_back(0);
    appendLineStarts(QByteArrayView(bytes_), 0, starts_);
    starts_.push_back(bytes_.size() + 1);
}

void RecordLines::sampleFrequencies()
{
    frequencies_.fill(0);
    if (!utf8_ || bytes_.isEmpty()) {
        return;
    }
    const qsizetype n = bytes_.size();
    const qsizetype slice = std::min(kSampleSliceBytes, n);
    const qsizetype slices = std::min<qsizetype>(kSampleSlices, std::max<qsizetype>(1, n / slice));
    // Spreads the slices so that the last ends at or just before the end: 1,000,000 bytes give 64
    // slices 15,856 apart, the last ending at 999,952. Below 2048 bytes there is one slice, at the
    // start.
    const qsizetype stride = slices > 1 ? (n - slice) / (slices - 1) : 0;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes_.constData());
    for (qsizetype s = 0; s < slices; ++s) {
        const unsigned char* p = data + s * stride;
        for (qsizetype i = 0; i < slice; ++i) {
            ++frequencies_[p[i]];
        }
    }
}

QString RecordLines::at(qsizetype i) const
{
    return utf8_ ? decodeRecordLine(lineBytes(i)) : text_.at(i);
}

QStringList RecordLines::toStringList() const
{
    if (!utf8_) {
        return text_;
    }
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i) {
        lines.append(at(i));
    }
    return lines;
}

void RecordLines::append(const QString& line)
{
    identity_ = nextIdentity();
    if (!utf8_ || !fitsUtf8Lines({line})) {
        if (utf8_) {
            // Decoding needs the buffer, the starts and the UTF-8 flag, so it comes before they
            // are reset.
            text_ = toStringList();
            utf8_ = false;
            bytes_.clear();
            starts_.clear();
        }
        text_.append(line);
        return;
    }
    // The line feed goes before a new line, not after it, or the list would gain an empty last
    // element. The test is on size(), since one empty line also leaves the buffer empty: "" then
    // "x" gives "\nx" with starts 0, 1, 3.
    if (size() > 0) {
        bytes_ += kLineFeed;
    }
    const qsizetype begin = bytes_.size();
    bytes_ += line.toUtf8();
    starts_.back() = begin;
    starts_.push_back(bytes_.size() + 1);
}

bool operator==(const RecordLines& a, const RecordLines& b)
{
    if (a.utf8_ && b.utf8_) {
        // The bytes alone do not suffice: an empty list and a list of one empty line share an
        // empty buffer but have starts 0 and 0, 1.
        return a.bytes_ == b.bytes_ && a.starts_ == b.starts_;
    }
    return a == b.toStringList();
}

bool operator==(const RecordLines& a, const QStringList& b)
{
    if (!a.utf8_) {
        return a.text_ == b;
    }
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < b.size(); ++i) {
        if (a.at(i) != b.at(i)) {
            return false;
        }
    }
    return true;
}

}  // namespace orv
