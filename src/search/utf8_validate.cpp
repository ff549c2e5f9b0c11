#include "search/utf8_validate.h"

#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORV_X86_SIMD 1
#include <immintrin.h>
#endif

namespace orv {

namespace {

bool isContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

#if defined(ORV_X86_SIMD)
// The lookup method of Keiser and Lemire: every error of a well-formedness check shows in the high
// nibble of one byte and the two nibbles of the byte before it, looked up in three tables of flags
// whose AND is non-zero exactly where a two-byte pattern is invalid; lengths of three and four bytes
// are checked by where the lead bytes two and three places back stand.
constexpr std::uint8_t kTooShort = 1 << 0;      // a lead or ASCII byte where a continuation must follow
constexpr std::uint8_t kTooLong = 1 << 1;       // ASCII followed by a continuation
constexpr std::uint8_t kOverlong3 = 1 << 2;     // E0 followed by 80..9F
constexpr std::uint8_t kTooLarge = 1 << 3;      // F4 followed by 90..BF, or F5 and above
constexpr std::uint8_t kSurrogate = 1 << 4;     // ED followed by A0..BF
constexpr std::uint8_t kOverlong2 = 1 << 5;     // C0 or C1
constexpr std::uint8_t kTooLarge1000 = 1 << 6;  // F5 and above followed by 80..8F
constexpr std::uint8_t kOverlong4 = 1 << 6;     // F0 followed by 80..8F
constexpr std::uint8_t kTwoConts = 1 << 7;      // a continuation after a continuation (allowed only
                                                // where a three- or four-byte sequence runs)
constexpr std::uint8_t kCarry = kTooShort | kTooLong | kTwoConts;

__attribute__((target("ssse3"))) inline __m128i lookup(__m128i nibbles, __m128i table)
{
    return _mm_shuffle_epi8(table, nibbles);
}

__attribute__((target("ssse3"))) inline __m128i highNibbles(__m128i v)
{
    return _mm_and_si128(_mm_srli_epi16(v, 4), _mm_set1_epi8(0x0F));
}

struct Checker {
    __m128i error = _mm_setzero_si128();
    __m128i previous = _mm_setzero_si128();
    __m128i previousIncomplete = _mm_setzero_si128();
    __m128i carriageReturn = _mm_setzero_si128();

    __attribute__((target("ssse3"))) void check(__m128i input)
    {
        carriageReturn = _mm_or_si128(carriageReturn, _mm_cmpeq_epi8(input, _mm_set1_epi8('\r')));
        if (_mm_movemask_epi8(input) == 0) {
            // ASCII only: a sequence cut off at the end of the block before is an error.
            error = _mm_or_si128(error, previousIncomplete);
            previous = input;
            previousIncomplete = _mm_setzero_si128();
            return;
        }
        const __m128i byte1HighTable =
            _mm_setr_epi8(kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
                          kTwoConts, kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
                          kTooShort | kOverlong3 | kSurrogate,
                          static_cast<char>(kTooShort | kTooLarge | kTooLarge1000 | kOverlong4));
        const __m128i byte1LowTable = _mm_setr_epi8(
            static_cast<char>(kCarry | kOverlong3 | kOverlong2 | kOverlong4),
            static_cast<char>(kCarry | kOverlong2), static_cast<char>(kCarry), static_cast<char>(kCarry),
            static_cast<char>(kCarry | kTooLarge), static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000 | kSurrogate),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000),
            static_cast<char>(kCarry | kTooLarge | kTooLarge1000));
        constexpr std::uint8_t kCont1000 =
            kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge1000 | kOverlong4;
        constexpr std::uint8_t kCont1001 = kTooLong | kOverlong2 | kTwoConts | kOverlong3 | kTooLarge;
        constexpr std::uint8_t kCont101 = kTooLong | kOverlong2 | kTwoConts | kSurrogate | kTooLarge;
        const __m128i byte2HighTable = _mm_setr_epi8(
            kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
            static_cast<char>(kCont1000), static_cast<char>(kCont1001), static_cast<char>(kCont101),
            static_cast<char>(kCont101), kTooShort, kTooShort, kTooShort, kTooShort);

        const __m128i previous1 = _mm_alignr_epi8(input, previous, 15);
        const __m128i special =
            _mm_and_si128(_mm_and_si128(lookup(highNibbles(previous1), byte1HighTable),
                                        lookup(_mm_and_si128(previous1, _mm_set1_epi8(0x0F)), byte1LowTable)),
                          lookup(highNibbles(input), byte2HighTable));
        const __m128i previous2 = _mm_alignr_epi8(input, previous, 14);
        const __m128i previous3 = _mm_alignr_epi8(input, previous, 13);
        // At or after E0 two back, or at or after F0 three back: this byte must be a continuation.
        const __m128i third = _mm_subs_epu8(previous2, _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
        const __m128i fourth = _mm_subs_epu8(previous3, _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
        const __m128i must23 =
            _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
        error = _mm_or_si128(error, _mm_xor_si128(must23, special));
        // A lead byte in the last three places that needs more bytes than the block holds.
        const __m128i incompleteMax =
            _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, static_cast<char>(0xF0 - 1),
                          static_cast<char>(0xE0 - 1), static_cast<char>(0xC0 - 1));
        previousIncomplete = _mm_subs_epu8(input, incompleteMax);
        previous = input;
    }

    [[nodiscard]] __attribute__((target("ssse3"))) Utf8Check finish()
    {
        error = _mm_or_si128(error, previousIncomplete);
        return {_mm_movemask_epi8(_mm_cmpeq_epi8(error, _mm_setzero_si128())) == 0xFFFF,
                _mm_movemask_epi8(carriageReturn) != 0};
    }
};

__attribute__((target("ssse3"))) Utf8Check checkUtf8Vector(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    Checker checker;
    for (; end - p >= 16; p += 16) {
        checker.check(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
    }
    if (p < end) {
        // The tail, padded with ASCII.
        char tail[16] = {};
        std::memcpy(tail, p, static_cast<std::size_t>(end - p));
        checker.check(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tail)));
    }
    return checker.finish();
}

bool hasVectorUnit()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("ssse3") != 0;
}
#endif

}  // namespace

Utf8Check checkUtf8Scalar(QByteArrayView bytes)
{
    return {isWellFormedUtf8Scalar(bytes), bytes.contains('\r')};
}

bool isWellFormedUtf8Scalar(QByteArrayView bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    while (p < end) {
        const unsigned char lead = *p;
        const qsizetype left = end - p;
        if (lead < 0x80) {
            ++p;
        } else if (lead < 0xC2) {
            return false;  // a continuation byte, or an overlong form of ASCII
        } else if (lead < 0xE0) {
            if (left < 2 || !isContinuation(p[1])) {
                return false;
            }
            p += 2;
        } else if (lead < 0xF0) {
            // No overlong forms after E0, no surrogates after ED.
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            if (left < 3 || p[1] < low || p[1] > high || !isContinuation(p[2])) {
                return false;
            }
            p += 3;
        } else if (lead < 0xF5) {
            // No overlong forms after F0, nothing beyond U+10FFFF after F4.
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            if (left < 4 || p[1] < low || p[1] > high || !isContinuation(p[2]) || !isContinuation(p[3])) {
                return false;
            }
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

Utf8Check checkUtf8(QByteArrayView bytes)
{
#if defined(ORV_X86_SIMD)
    static const bool vector = hasVectorUnit();
    if (vector) {
        return checkUtf8Vector(bytes);
    }
#endif
    return checkUtf8Scalar(bytes);
}

bool isWellFormedUtf8(QByteArrayView bytes)
{
    return checkUtf8(bytes).wellFormed;
}

}  // namespace orv
