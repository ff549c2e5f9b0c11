/*
 * Searches a buffer for a byte string by testing two of its bytes at many places at once and
 * comparing the whole string only where both match. The constructor picks the two positions from
 * byte frequencies. find() settles empty, one-byte and too-long needles without kFind, the search
 * chosen once for the processor, and gives it the rest. Each vector search hands the places after
 * its last full block to findScalar, so the first occurrence is the one returned.
 */
#include "search/byte_search.h"

#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORV_X86_SIMD 1
#include <immintrin.h>
#endif

namespace orv {

namespace {

using FindFunction = const char* (*)(const char* hay, qsizetype n, const char* needle, qsizetype m,
                                     qsizetype rare1, qsizetype rare2) noexcept;

// Compares the whole needle at the candidate places of a mask, lowest place first.
inline const char* verify(const char* at, unsigned mask, const char* needle, qsizetype m) noexcept
{
    // mask & (mask - 1) clears the lowest set bit, so 0b10100 is tried at place 2, then at place
    // 4. An empty mask, which the two-block round of findAvx2 may pass, gives nullptr.
    while (mask != 0) {
        const int bit = __builtin_ctz(mask);
        if (std::memcmp(at + bit, needle, static_cast<std::size_t>(m)) == 0) {
            return at + bit;
        }
        mask &= mask - 1;
    }
    return nullptr;
}

// Tries the places from `from` up to n - m, the last one where the needle still fits. With `from`
// already past that it returns nullptr.
const char* findScalar(const char* hay, qsizetype n, const char* needle, qsizetype m, qsizetype rare1,
                       qsizetype rare2, qsizetype from) noexcept
{
    const qsizetype candidates = n - m + 1;
    const char b1 = needle[rare1];
    const char b2 = needle[rare2];
    for (qsizetype i = from; i < candidates; ++i) {
        if (hay[i + rare1] == b1 && hay[i + rare2] == b2 &&
            std::memcmp(hay + i, needle, static_cast<std::size_t>(m)) == 0) {
            return hay + i;
        }
    }
    return nullptr;
}

#if defined(ORV_X86_SIMD)
const char* findSse2(const char* hay, qsizetype n, const char* needle, qsizetype m, qsizetype rare1,
                     qsizetype rare2) noexcept
{
    const qsizetype candidates = n - m + 1;
    const __m128i v1 = _mm_set1_epi8(needle[rare1]);
    const __m128i v2 = _mm_set1_epi8(needle[rare2]);
    qsizetype i = 0;
    // The loads of a block reach hay[i + 15 + rare2] <= hay[n - 1].
    for (; i + 16 <= candidates; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + rare1));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + i + rare2));
        const unsigned mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, v1), _mm_cmpeq_epi8(b, v2))));
        if (mask != 0) {
            if (const char* found = verify(hay + i, mask, needle, m)) {
                return found;
            }
        }
    }
    return findScalar(hay, n, needle, m, rare1, rare2, i);
}

// Must run only on a processor with AVX2, which chooseFind() checks. With n = 105 and m = 5 there
// are 101 places: one round covers 0 to 63, the 32-place loop 64 to 95, and findScalar 96 to 100.
__attribute__((target("avx2"))) const char* findAvx2(const char* hay, qsizetype n, const char* needle,
                                                     qsizetype m, qsizetype rare1, qsizetype rare2) noexcept
{
    const qsizetype candidates = n - m + 1;
    const __m256i v1 = _mm256_set1_epi8(needle[rare1]);
    const __m256i v2 = _mm256_set1_epi8(needle[rare2]);
    qsizetype i = 0;
    // Two blocks of 32 places per round; the loads reach hay[i + 63 + rare2] <= hay[n - 1].
    for (; i + 64 <= candidates; i += 64) {
        const __m256i a0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + rare1));
        const __m256i b0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + rare2));
        const __m256i a1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + 32 + rare1));
        const __m256i b1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + 32 + rare2));
        const __m256i e0 = _mm256_and_si256(_mm256_cmpeq_epi8(a0, v1), _mm256_cmpeq_epi8(b0, v2));
        const __m256i e1 = _mm256_and_si256(_mm256_cmpeq_epi8(a1, v1), _mm256_cmpeq_epi8(b1, v2));
        // testz gives nonzero when no bit is set, so a round without a candidate in either block
        // ends here.
        if (_mm256_testz_si256(_mm256_or_si256(e0, e1), _mm256_or_si256(e0, e1)) != 0) {
            continue;
        }
        if (const char* found = verify(hay + i, static_cast<unsigned>(_mm256_movemask_epi8(e0)), needle, m)) {
            return found;
        }
        if (const char* found =
                verify(hay + i + 32, static_cast<unsigned>(_mm256_movemask_epi8(e1)), needle, m)) {
            return found;
        }
    }
    for (; i + 32 <= candidates; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + rare1));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(hay + i + rare2));
        const unsigned mask = static_cast<unsigned>(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(a, v1), _mm256_cmpeq_epi8(b, v2))));
        if (mask != 0) {
            if (const char* found = verify(hay + i, mask, needle, m)) {
                return found;
            }
        }
    }
    return findScalar(hay, n, needle, m, rare1, rare2, i);
}

FindFunction chooseFind() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? findAvx2 : findSse2;
}
#else
const char* findPortable(const char* hay, qsizetype n, const char* needle, qsizetype m, qsizetype rare1,
                         qsizetype rare2) noexcept
{
    return findScalar(hay, n, needle, m, rare1, rare2, 0);
}

FindFunction chooseFind() noexcept
{
    return findPortable;
}
#endif

// Resolved at static initialisation, so no search repeats the processor test. Its functions need 2
// <= m <= n and both rare positions inside the needle, which find() and the constructor see to.
const FindFunction kFind = chooseFind();

}  // namespace

// With bytes a, b, c of frequencies 5, 5, 9, the needle "abc" gets first = 1, as the tie with a
// keeps the later b, then second = 0, giving rare1_ = 0 and rare2_ = 1. A needle under two bytes
// leaves both at 0.
ByteFinder::ByteFinder(QByteArray needle, const std::array<std::uint32_t, 256>& frequencies)
    : needle_(std::move(needle))
{
    const qsizetype m = needle_.size();
    if (m < 2) {
        return;
    }
    // The two rarest positions; of equally rare ones the later, since the last byte of a UTF-8
    // character varies more than its first.
    auto frequency = [&](qsizetype i) { return frequencies[static_cast<unsigned char>(needle_[i])]; };
    qsizetype first = m - 1;
    for (qsizetype i = m - 1; i >= 0; --i) {
        if (frequency(i) < frequency(first)) {
            first = i;
        }
    }
    qsizetype second = -1;
    for (qsizetype i = m - 1; i >= 0; --i) {
        // A second position with the same byte value as the first would filter less, so another
        // value is preferred.
        if (i == first || needle_[i] == needle_[first]) {
            continue;
        }
        if (second < 0 || frequency(i) < frequency(second)) {
            second = i;
        }
    }
    if (second < 0) {
        second = first == m - 1 ? 0 : m - 1;  // every byte the same
    }
    // Sorted so that the bounds worked out for the load at rare2_ also cover the one at rare1_.
    rare1_ = std::min(first, second);
    rare2_ = std::max(first, second);
}

const char* ByteFinder::find(const char* begin, const char* end) const noexcept
{
    const qsizetype m = needle_.size();
    const qsizetype n = end - begin;
    if (m == 0) {
        return begin;
    }
    // Checked before kFind, whose place count n - m + 1 would otherwise be zero or negative.
    if (n < m) {
        return nullptr;
    }
    if (m == 1) {
        return findByte(begin, end, needle_[0]);
    }
    return kFind(begin, n, needle_.constData(), m, rare1_, rare2_);
}

const char* findByte(const char* begin, const char* end, char byte) noexcept
{
    return static_cast<const char*>(std::memchr(begin, byte, static_cast<std::size_t>(end - begin)));
}

const char* findLastByte(const char* begin, const char* end, char byte) noexcept
{
#if defined(__GLIBC__)
    return static_cast<const char*>(memrchr(begin, byte, static_cast<std::size_t>(end - begin)));
#else
    // Reading p[-1] while walking down from end means an empty range reads nothing.
    for (const char* p = end; p > begin; --p) {
        if (p[-1] == byte) {
            return p - 1;
        }
    }
    return nullptr;
#endif
}

}  // namespace orv
