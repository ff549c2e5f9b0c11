/*
 * Checks the parser of the look-alike list, in which a line with two disease keys is followed by a
 * line or two of text for each language, and two helpers that measure text width and recognise a
 * disease key. Tests go through parse, which returns the table together with the problems reported
 * for the same text. One well-formed sample serves the tests of reading and lookup, while faulty
 * texts stand in a table of cases, each followed by a good pair that has to survive.
 */
#include "viewer/look_alikes.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using orv::LookAlikePair;
using orv::LookAlikeTable;
using orv::testing::u;

namespace {

struct Parsed {
    LookAlikeTable table;
    std::vector<LookAlikeTable::Problem> problems;
};

Parsed parse(const char* utf8)
{
    Parsed parsed;
    parsed.table = LookAlikeTable::parse(u(utf8), &parsed.problems);
    return parsed;
}

// Streamed into a failed assertion, so an unexpected number of problems also shows which ones were
// reported.
std::string listing(const std::vector<LookAlikeTable::Problem>& problems)
{
    std::string text;
    for (const auto& p : problems) {
        text += std::to_string(p.line) + ": " + p.message.toStdString() + "\n";
    }
    return text;
}

constexpr const char* kTwoPairs =
    "# comment\n"
    "\n"
    "f02 d04\n"
    "ja: たむしは縁が赤い。\n"
    "ja: 湿疹は全体がざらざら。\n"
    "en: Ringworm has a red edge.\n"
    "en: Eczema is rough all over.\n"
    "\r\n"
    "  d04   d09  \n"
    "ja: 乾癬は厚い。\n"
    "en: Psoriasis is thick.\n";

}  // namespace

TEST(LookAlikeTable, ReadsPairsWithTheirLinesInBothLanguages)
{
    const Parsed parsed = parse(kTwoPairs);
    EXPECT_TRUE(parsed.problems.empty()) << listing(parsed.problems);
    ASSERT_EQ(parsed.table.pairs().size(), 2U);
    const LookAlikePair& first = parsed.table.pairs()[0];
    EXPECT_EQ(first.line, 3);
    EXPECT_EQ(first.first, u"f02");
    EXPECT_EQ(first.second, u"d04");
    EXPECT_EQ(first.japanese, (QStringList{u("たむしは縁が赤い。"), u("湿疹は全体がざらざら。")}));
    EXPECT_EQ(first.english, (QStringList{QStringLiteral("Ringworm has a red edge."),
                                          QStringLiteral("Eczema is rough all over.")}));
    EXPECT_EQ(first.japaneseLines, (std::vector<int>{4, 5}));
    EXPECT_EQ(first.englishLines, (std::vector<int>{6, 7}));
    EXPECT_EQ(first.lines(0), first.japanese);
    EXPECT_EQ(first.lines(1), first.english);
    const LookAlikePair& second = parsed.table.pairs()[1];
    EXPECT_EQ(second.line, 9);
    EXPECT_EQ(second.first, u"d04");
    EXPECT_EQ(second.second, u"d09");
}

TEST(LookAlikeTable, APairServesBothItsDiseasesInFileOrder)
{
    const Parsed parsed = parse(kTwoPairs);
    // d04 is the second key of the first pair and the first key of the second, so the lookup has
    // to search both positions.
    const std::vector<const LookAlikePair*> ofEczema = parsed.table.pairsOf(u"d04");
    ASSERT_EQ(ofEczema.size(), 2U);
    EXPECT_EQ(ofEczema[0]->other(u"d04"), u"f02");
    EXPECT_EQ(ofEczema[1]->other(u"d04"), u"d09");
    EXPECT_EQ(parsed.table.pairsOf(u"f02").size(), 1U);
    EXPECT_EQ(parsed.table.pairsOf(u"f02")[0]->other(u"f02"), u"d04");
    EXPECT_TRUE(parsed.table.hasLookAlike(u"d09"));
    EXPECT_FALSE(parsed.table.hasLookAlike(u"d01"));
    EXPECT_TRUE(parsed.table.pairsOf(u"d01").empty());
}

TEST(LookAlikeTable, EmptyTextHasNoPairsAndNoProblems)
{
    for (const char* text : {"", "\n\n", "# only a comment\n"}) {
        const Parsed parsed = parse(text);
        EXPECT_TRUE(parsed.table.pairs().empty()) << text;
        EXPECT_TRUE(parsed.problems.empty()) << text;
    }
}

// Each broken pair is left out and reported at the line that shows the fault; the good pair after it
// stays.
TEST(LookAlikeTable, ReportsABrokenPairAtItsLineAndKeepsTheOthers)
{
    // The message is a fragment to be found in the report. A missing language or a bad key is
    // reported at the pair line, a surplus or empty text at its own line. In WrittenTwice the keys
    // come in reverse order and still count as the same pair.
    const struct {
        const char* name;
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"NoJapanese", "f02 d04\nen: Ringworm.\n", 1, "no Japanese line"},
        {"NoEnglish", "f02 d04\nja: たむし。\n", 1, "no English line"},
        {"ThreeKeys", "f02 d04 d09\nja: あ。\nen: A.\n", 1, "two disease keys"},
        {"OneKey", "f02\nja: あ。\nen: A.\n", 1, "two disease keys"},
        {"NotAKey", "f02 eczema\nja: あ。\nen: A.\n", 1, "\"eczema\" is no disease key"},
        {"ExplanationRecord", "exp01 d04\nja: あ。\nen: A.\n", 1, "\"exp01\" is no disease key"},
        {"PairedWithItself", "d04 d04\nja: あ。\nen: A.\n", 1, "paired with itself"},
        {"ThreeJapaneseLines", "f02 d04\nja: あ。\nja: い。\nja: う。\nen: A.\n", 4, "at most 2 lines"},
        {"EmptyText", "f02 d04\nja: あ。\nja:\nen: A.\n", 3, "empty"},
        {"TextBeforeAnyPair", "ja: あ。\n\nf02 d04\nja: あ。\nen: A.\n", 1, "before any pair line"},
        {"WrittenTwice", "f02 d04\nja: あ。\nen: A.\n\nd04 f02\nja: い。\nen: B.\n", 5, "written twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The leading line feed makes a blank line between the case's text and the good pair.
        const std::string text = std::string(c.text) + "\nv04 v09\nja: はしか。\nen: Measles.\n";
        const Parsed parsed = parse(text.c_str());
        // One fault gives one report: the text lines under a rejected pair line must not add
        // problems of their own.
        ASSERT_EQ(parsed.problems.size(), 1U) << listing(parsed.problems);
        EXPECT_EQ(parsed.problems[0].line, c.line);
        EXPECT_TRUE(parsed.problems[0].message.contains(QString::fromUtf8(c.message)))
            << parsed.problems[0].message.toStdString();
        ASSERT_FALSE(parsed.table.pairs().empty());
        EXPECT_EQ(parsed.table.pairs().back().first, u"v04");
        // In these two cases the first pair is itself sound, as the fault lies before or after it,
        // so it stays beside v04.
        const bool firstKept =
            std::string(c.name) == "TextBeforeAnyPair" || std::string(c.name) == "WrittenTwice";
        EXPECT_EQ(parsed.table.pairs().size(), firstKept ? 2U : 1U);
    }
}

TEST(LookAlikeTable, DisplayColumnsCountWideCharactersTwice)
{
    EXPECT_EQ(orv::displayColumns(u""), 0);
    EXPECT_EQ(orv::displayColumns(u"Ringworm"), 8);
    EXPECT_EQ(orv::displayColumns(u("たむし")), 6);
    // In order: the digit 1, two katakana 4, the full-width bracket 2, the eight narrow characters
    // of "1/4 inch" 8, the closing bracket 2, which makes 17.
    EXPECT_EQ(orv::displayColumns(u("6ミリ（1/4 inch）")), 1 + 4 + 2 + 8 + 2);
}

TEST(LookAlikeTable, DiseaseKeysAreALetterAndTwoDigits)
{
    for (const char16_t* key : {u"d04", u"f02", u"v15", u"p03"}) {
        EXPECT_TRUE(orv::isDiseaseKey(key)) << QString::fromUtf16(key).toStdString();
    }
    // The last key holds a full-width zero, so a check that takes any Unicode digit would wrongly
    // accept it.
    for (const char16_t* key : {u"", u"d4", u"d004", u"D04", u"exp01", u"d0a", u"04d", u"d０4"}) {
        EXPECT_FALSE(orv::isDiseaseKey(key)) << QString::fromUtf16(key).toStdString();
    }
}
