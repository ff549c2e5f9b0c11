/*
 * Checks the two text helpers behind keyword search and the table of keyword head buttons. The
 * helper tests are table-driven: a row pairs an input with the exact expected string, and the
 * instantiation turns each row into its own test. Rows are written as UTF-16 literals so that
 * full-width and ASCII characters stay distinguishable, which is what most of the edge cases turn
 * on. The tests share no state and can run in any order.
 */
#include "keywords/keywords.h"
#include "qt_print.h"

#include <gtest/gtest.h>

namespace {

constexpr int kJapanese = 0;
constexpr int kEnglish = 1;

// The language decides which parenthesis cuts the label: with kEnglish "ab cd (ef gh)" becomes
// "ab-cd", with kJapanese "ab (cd)" stays whole and becomes "ab-(cd)".
struct KakkoCase {
    int language;
    const char16_t* label;
    const char16_t* term;
};

// GoogleTest finds this by argument-dependent lookup and prints language and label in place of the
// raw bytes of the struct.
void PrintTo(const KakkoCase& c, std::ostream* os)
{
    *os << (c.language == kJapanese ? "ja " : "en ") << '"' << QString::fromUtf16(c.label).toStdString()
        << '"';
}

class KakkoTest : public ::testing::TestWithParam<KakkoCase> {};

TEST_P(KakkoTest, TurnsLabelIntoSearchTerm)
{
    // Trailing spaces go before the rest turn into hyphens, one for one: " ab  cd   " gives
    // "-ab--cd", so a leading or doubled space survives as a hyphen.
    const KakkoCase& c = GetParam();
    EXPECT_EQ(orv::fu_kakko(QString::fromUtf16(c.label), c.language), QString::fromUtf16(c.term));
}

INSTANTIATE_TEST_SUITE_P(
    KeywordTerms, KakkoTest,
    ::testing::Values(
        // English: the ASCII parenthesis starts the gloss
        KakkoCase{kEnglish, u"ab cd (ef gh)", u"ab-cd"}, KakkoCase{kEnglish, u"ab ", u"ab"},
        KakkoCase{kEnglish, u"Eczema (dermatitis)", u"Eczema"},
        KakkoCase{kEnglish, u"Hand foot and mouth disease", u"Hand-foot-and-mouth-disease"},
        KakkoCase{kEnglish, u"Parasites (mites, lice)", u"Parasites"}, KakkoCase{kEnglish, u"ab(cd)", u"ab"},
        KakkoCase{kEnglish, u"(cd)", u""}, KakkoCase{kEnglish, u"a (b) (c)", u"a"},
        KakkoCase{kEnglish, u"ab （cd）", u"ab-（cd）"},  // full-width is ordinary text in English
        KakkoCase{kEnglish, u" ab  cd   ", u"-ab--cd"}, KakkoCase{kEnglish, u"", u""},
        KakkoCase{kEnglish, u"   ", u""}, KakkoCase{kEnglish, u"Ab Cd", u"Ab-Cd"},  // case kept
        KakkoCase{kEnglish, u"ab\tcd ", u"ab\tcd"},                                 // only ASCII spaces count
        // Japanese: the full-width parenthesis starts the gloss
        KakkoCase{kJapanese, u"あい（うえ）", u"あい"}, KakkoCase{kJapanese, u"ab (cd)", u"ab-(cd)"},
        KakkoCase{kJapanese, u"湿疹 （しっしん）", u"湿疹"},
        KakkoCase{kJapanese, u"足白癬（みずむし）", u"足白癬"},
        KakkoCase{kJapanese, u"あい　うえ　", u"あい　うえ　"},  // full-width spaces are kept
        KakkoCase{kJapanese, u"スキンケア", u"スキンケア"}, KakkoCase{kJapanese, u"（かゆみ）", u""},
        KakkoCase{kJapanese, u"a b（c d）（e）", u"a-b"}));

struct SpcutCase {
    const char16_t* text;
    const char16_t* result;
};

class SpcutTest : public ::testing::TestWithParam<SpcutCase> {};

// One space at most is removed, so "  ab" keeps its second one; a full-width space is not counted
// as a space.
TEST_P(SpcutTest, DropsOneLeadingSpace)
{
    EXPECT_EQ(orv::fu_spcut(QString::fromUtf16(GetParam().text)), QString::fromUtf16(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(KeywordTerms, SpcutTest,
                         ::testing::Values(SpcutCase{u" ab", u"ab"}, SpcutCase{u"  ab", u" ab"},
                                           SpcutCase{u"ab ", u"ab "}, SpcutCase{u" ", u""},
                                           SpcutCase{u"", u""}, SpcutCase{u"　ab", u"　ab"},
                                           SpcutCase{u" あい うえ", u"あい うえ"}));

TEST(KeywordHeads, DiseasePanelsHaveHeadButtonsAndBodySitesNone)
{
    // The span is copied into a vector because std::span has no equality operator.
    const auto heads = [](int panel) {
        const auto span = orv::headButtons(panel);
        return std::vector<int>(span.begin(), span.end());
    };
    EXPECT_EQ(heads(1), (std::vector<int>{1, 9, 14, 18, 24}));
    EXPECT_EQ(heads(2), (std::vector<int>{1, 10, 15, 23}));
    EXPECT_TRUE(heads(3).empty());
}

}  // namespace
