/*
 * Checks the record search from its smallest steps up to whole searches. The first tests call the
 * pure functions that clean a query, split it into terms, swap in synonyms and cut fields out of a
 * record line. Then TermMatcher and SearchTerms are compared with plain substring search. The
 * later tests start an application over the fixture records, set PB_SEARCH, run search_main and
 * read the count and the five result slots. The last two drive searh_m2 line by line, so they must
 * first set the hit and page counters it works on.
 */
#include "search/search_terms.h"
#include "search_fixture.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using orv::Orv;
using orv::testing::SearchApp;
using orv::testing::u;

// ---- Pure helpers ---------------------------------------------------------------------------------------

TEST(SearchQuery, NormalizesSpacesAndCase)
{
    struct Case {
        const char* query;
        const char* normalized;
    };
    // An ideographic space counts as an ordinary one, a run of either kind shrinks to one space,
    // and the ends are trimmed. So two ideographic spaces around a plain one leave an empty
    // string, not a single space, while a tab stays part of its term.
    const Case cases[] = {
        {"  かゆみ　黒色  ", "かゆみ 黒色"},
        {"\u3000かゆみ\u3000 \u3000黒色\u3000", "かゆみ 黒色"},
        {"a    b", "a b"},
        {"Ringworm", "ringworm"},
        {"HERPES-Zoster", "herpes-zoster"},
        {"   ", ""},
        {"\u3000 \u3000", ""},
        {"", ""},
        {"a\tb", "a\tb"},  // only spaces separate terms
        {"%%%", "%%%"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::normalizeQuery(u(c.query)), u(c.normalized)) << c.query;
    }
}

// The limit of three applies to both the synonyms and the count, but the list keeps every term. In
// "a b c かゆみ" the fourth place is not looked up and stays かゆみ, and the count is 3, so a fourth
// term never narrows a search. An empty query is still one term, the empty string, with a count of
// 1.
TEST(SearchQuery, SplitsIntoTermsAndReplacesOnlyTheFirstThree)
{
    struct Case {
        const char* normalized;
        QStringList terms;
        int count;
    };
    const Case cases[] = {
        {"かゆみ 黒色", {u("かゆい"), u("黒")}, 2},
        {"", {""}, 1},
        {"a b c d", {"a", "b", "c", "d"}, 3},
        {"a b c かゆみ", {"a", "b", "c", u("かゆみ")}, 3},
        {"かゆみ かゆみ かゆみ かゆみ", {u("かゆい"), u("かゆい"), u("かゆい"), u("かゆみ")}, 3},
        {"ringworm fever", {"tinea-corporis", "fever,"}, 2},
    };
    for (const Case& c : cases) {
        const QStringList terms = orv::queryTerms(u(c.normalized));
        EXPECT_EQ(terms, c.terms) << c.normalized;
        EXPECT_EQ(orv::searchTermCount(terms), c.count) << c.normalized;
    }
}

TEST(SearchSynonyms, ReplaceWholeTermsOnly)
{
    struct Case {
        const char* term;
        const char* searchedAs;
    };
    // Some right sides carry a comma because it is part of the text looked for in the keyword
    // list. "fever," is found in "x fever,red" but not in a line that ends in "fever", as the
    // TermMatcher cases show.
    const Case cases[] = {
        {"かゆみ", "かゆい"},
        {"黒色", "黒"},
        {"内臓の病気", "内臓疾患"},
        {"熱傷", "やけど"},
        {"ringworm", "tinea-corporis"},
        {"skin-conditions-related-to-internal-disease", "internal-disease"},
        {"fever", "fever,"},
        {"ほくろ", "母斑細胞母斑"},
        {"悪性黒色腫", "メラノーマ"},
        {"benign-tumor", "benign,tumor"},
        // not whole entries: unchanged
        {"かゆみ止め", "かゆみ止め"},
        {"ゆみ", "ゆみ"},
        {"Ringworm", "Ringworm"},  // lower-casing happens before, not here
        {"ringworms", "ringworms"},
        {"", ""},
        // a right side is never looked up again
        {"かゆい", "かゆい"},
        {"tinea-corporis", "tinea-corporis"},
        {"fever,", "fever,"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::ser_dhenkan(u(c.term)), u(c.searchedAs)) << c.term;
    }
}

TEST(SearchHelpers, TrailingSpacesAndDisplayNames)
{
    EXPECT_EQ(orv::ser_spd("d01a "), "d01a");
    // Only the right end is trimmed; leading and inner spaces stay.
    EXPECT_EQ(orv::ser_spd("  a b  "), "  a b");
    EXPECT_EQ(orv::ser_spd(u("湿疹　")), u("湿疹　"));  // only U+0020
    EXPECT_EQ(orv::ser_spd("a\t"), "a\t");
    EXPECT_EQ(orv::ser_spd("   "), "");

    struct Case {
        const char* name;
        const char* shown;
    };
    // Hyphens turn into spaces and only the very first character is raised. In "-x" that first
    // character is the hyphen, so the result is a space and a small x.
    const Case cases[] = {
        {"herpes-zoster", "Herpes zoster"},
        {"hand-foot-and-mouth-disease", "Hand foot and mouth disease"},
        {"miliaria-(heat-rash)", "Miliaria (heat rash)"},
        {"nevus", "Nevus"},
        {"Nevus", "Nevus"},
        {"-x", " x"},
        {"", ""},
        {"アトピー性皮膚炎", "アトピー性皮膚炎"},
        {"汗疹（あせも）", "汗疹（あせも）"},
        {"ab-cd", "Ab cd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::fu_cuthi(u(c.name)), u(c.shown)) << c.name;
    }
}

TEST(RecordFields, PartsBeyondTheEndOfALineAreCutShort)
{
    // The arguments are a start and a length, counted from 0. Start 4 with length 5 asks for
    // places 4 to 8 of a six-character line and gets the two that exist; a start at or past the
    // end gives an empty string, so short records need no length check by the caller.
    EXPECT_EQ(orv::recordField(u"abcdef", 2, 3), "cde");
    EXPECT_EQ(orv::recordField(u"abcdef", 4, 5), "ef");
    EXPECT_EQ(orv::recordField(u"abcdef", 6, 5), "");
    EXPECT_EQ(orv::recordField(u"abcdef", 40, 5), "");

    // Language 0 is Japanese: the text id starts at place 12 and the disease name at 16. A line
    // ending after "d01" therefore has no name, and one ending in "d0" gives the shortened id in
    // "pd0.txt".
    const orv::RecordColumns& ja = orv::recordColumns(0);
    EXPECT_EQ(orv::diseaseName(u"d01a  00000 d01 湿疹", ja), u("湿疹"));
    EXPECT_EQ(orv::diseaseName(u"d01a  00000 d01", ja), "");
    EXPECT_EQ(orv::photoFileName(u"ab"), "ab.jpg");
    EXPECT_EQ(orv::explanationTextFileName(u"d01a  00000 d0", ja, 0), "pd0.txt");
    EXPECT_EQ(orv::explanationPageFileName(u"d01a  @ab", 0), "ab.htm");
    EXPECT_EQ(orv::explanationPageFileName(u"d01a  ", 0), "");
}

TEST(RecordFields, DerivedFileNamesByLanguage)
{
    struct Case {
        const char16_t* line;
        int language;
        const char* photo;
        const char* text;
        const char* page;
    };
    // A text id gives "p" plus the id; 000 or three spaces means the record has its own text,
    // named after the photo without the "p". A page exists only if place 6 holds "@". English adds
    // an "e" to text and page names and reads its text id from place 10, which a four-character
    // page code reaches: in "exp01 @ab12    x" places 10 to 12 hold "2" and two spaces, hence "p2
    // e.txt".
    const Case cases[] = {
        {u"pm03  00000 m01 x", 0, "pm03.jpg", "pm01.txt", ""},
        {u"pm03  00000 000 x", 0, "pm03.jpg", "pm03.txt", ""},
        {u"pm03  00000     x", 0, "pm03.jpg", "pm03.txt", ""},
        {u"pm03  @ab12 m01 x", 0, "pm03.jpg", "pm01.txt", "ab12.htm"},
        {u"pm03  x0000 m01 x", 0, "pm03.jpg", "pm01.txt", ""},
        {u"exp01 @ab12 000 x", 0, "exp01.jpg", "exp01.txt", "ab12.htm"},
        {u"pm03  001 m01 x", 1, "pm03.jpg", "pm01e.txt", ""},
        {u"pm03  001 000 x", 1, "pm03.jpg", "pm03e.txt", ""},
        {u"pm03  001     x", 1, "pm03.jpg", "pm03e.txt", ""},
        {u"exp01 @ab12    x", 1, "exp01.jpg", "p2  e.txt", "ab12e.htm"},
        {u"pm03  001 x", 1, "pm03.jpg", "pxe.txt", ""},  // only one character of the text id exists
        {u"pm03  001", 1, "pm03.jpg", "pe.txt", ""},     // none does
    };
    for (const Case& c : cases) {
        const QStringView line(c.line);
        SCOPED_TRACE(line.toString().toStdString());
        EXPECT_EQ(orv::photoFileName(line), c.photo);
        EXPECT_EQ(orv::explanationTextFileName(line, orv::recordColumns(c.language), c.language), c.text);
        EXPECT_EQ(orv::explanationPageFileName(line, c.language), c.page);
    }
}

TEST(RecordLines, OnlyLinesOfTwoOrMoreCharactersWithoutAStarAreSearched)
{
    EXPECT_FALSE(orv::isSearchedLine(u""));
    EXPECT_FALSE(orv::isSearchedLine(u" "));
    EXPECT_FALSE(orv::isSearchedLine(u"*"));
    EXPECT_FALSE(orv::isSearchedLine(u"**"));
    EXPECT_FALSE(orv::isSearchedLine(u"*d01a  00000 d01 x"));
    EXPECT_TRUE(orv::isSearchedLine(u"ab"));
    // Only a star in the first place marks a comment, so a space before it makes the line
    // searchable.
    EXPECT_TRUE(orv::isSearchedLine(u" *"));
}

// ---- Matching -------------------------------------------------------------------------------------------

TEST(TermMatcher, FindsTermsAnywhereInLinesOfEveryLength)
{
    struct Case {
        const char16_t* term;
        const char16_t* line;
        bool occurs;
    };
    // The long runs of x push the term past the first places compared, and the short lines leave
    // less than a full step to compare. An empty term occurs in every line, even an empty one,
    // which is what lets an empty query match every record.
    const Case cases[] = {
        {u"", u"", true},
        {u"", u"abc", true},
        {u"a", u"", false},
        {u"a", u"xxxxxxxxxxxxxxxxxxxxa", true},
        {u"ab", u"ab", true},
        {u"ab", u"ba", false},
        {u"abc", u"ab", false},
        {u"abc", u"xxxxxxxabc", true},               // ends in the overlapping last step
        {u"abc", u"abcxxxxxxxxxxxxxxxxxxxx", true},  // first place
        {u"abc", u"xxxxxxxxxxxxxxxxxxxxxabc", true},
        {u"abc", u"axcxxxxxabxxxxabdxxxxxac", false},  // first and last characters without the middle
        {u"aa", u"xaxaxaxaxaxaxaxaxaxaxaxaxaxaaxa", true},
        {u"aba", u"abababababababababababab", true},
        {u"かゆい", u"d01a  00000 d01 湿疹                        かゆい,赤い", true},
        {u"かゆい", u"d01a  00000 d01 湿疹                        かゆみ,赤い", false},
        {u"fever,", u"blister,hand,foot,mouth,child,fever", false},
        {u"fever,", u"x fever,red", true},
        {u"\U0001F600", u"xxxxxxxxxxxxxxxx\U0001F600", true},  // a surrogate pair is two units
        {u"\xD83D", u"xxxxxxxxxxxxxxxx\U0001F600", true},
    };
    for (const Case& c : cases) {
        const orv::TermMatcher matcher(QString::fromUtf16(c.term));
        EXPECT_EQ(matcher.occursIn(QStringView(c.line)), c.occurs)
            << QString::fromUtf16(c.term).toStdString() << " in " << QString::fromUtf16(c.line).toStdString();
    }
}

TEST(TermMatcher, AgreesWithPlainSubstringSearchOnRandomLines)
{
    // A small alphabet makes partial matches frequent; lengths cross every step boundary.
    const char16_t alphabet[] = u"ab黒い,";
    // The fixed seed makes every run draw the same lines and terms, so a failure can be repeated.
    QRandomGenerator random(20240601);
    for (int round = 0; round < 4000; ++round) {
        QString line;
        // The upper bound is excluded: lines have 0 to 39 characters and terms 1 to 5. Likewise
        // bounded(0, 5) reaches the five letters of the alphabet but not the zero that ends the
        // array.
        const int lineLength = random.bounded(0, 40);
        for (int i = 0; i < lineLength; ++i) {
            line.append(QChar(alphabet[random.bounded(0, 5)]));
        }
        QString term;
        const int termLength = random.bounded(1, 6);
        for (int i = 0; i < termLength; ++i) {
            term.append(QChar(alphabet[random.bounded(0, 5)]));
        }
        ASSERT_EQ(orv::TermMatcher(term).occursIn(line), line.contains(term))
            << term.toStdString() << " in " << line.toStdString();
    }
}

// Given sample lines, prepare may choose the order in which terms are tested. The count passed to
// matchAll must still mean the first terms as the caller listed them. For "a c" and a count of 2,
// the terms are "a" and "b", so the answer is false; taking the first two of a reordered list
// could pick "a" and "c" and wrongly say true.
TEST(SearchTerms, TestOrderDoesNotChangeWhichLinesMatch)
{
    const QStringList lines = {"a b", "a c", "b c", "a b c", "c", "a", "b"};
    const QStringList terms = {"a", "b", "c"};
    orv::SearchTerms plain;
    plain.prepare(terms, 3);
    orv::SearchTerms ordered;
    ordered.prepare(terms, 3, lines, 0, lines.size());  // "a" and "b" are common, "c" rarer
    for (int count = 0; count <= 3; ++count) {
        for (const QString& line : lines) {
            // With a count of 0 the range is empty and all_of is true, so both objects must accept
            // every line.
            const bool expected = std::all_of(terms.begin(), terms.begin() + count,
                                              [&](const QString& t) { return line.contains(t); });
            EXPECT_EQ(plain.matchAll(line, count), expected) << line.toStdString() << " " << count;
            EXPECT_EQ(ordered.matchAll(line, count), expected) << line.toStdString() << " " << count;
        }
    }
}

// The check goes by the identity of the strings' shared data, not by comparing their text. A
// copied list still matches, while equal text built anew counts as different. That can only cost a
// needless new preparation, whereas a changed term must never be taken for the old one.
TEST(SearchTerms, StayPreparedForTheSameTermsOnly)
{
    QStringList terms = {u("赤い"), "b"};
    orv::SearchTerms prepared;
    prepared.prepare(terms, 2);
    EXPECT_TRUE(prepared.isPreparedFor(terms, 2));
    EXPECT_TRUE(prepared.isPreparedFor(QStringList(terms), 2));  // a copy shares the strings
    EXPECT_FALSE(prepared.isPreparedFor(terms, 1));
    EXPECT_FALSE(prepared.isPreparedFor({u("赤い"), "b"}, 2));  // equal text, other strings
    terms[1] = "c";
    EXPECT_FALSE(prepared.isPreparedFor(terms, 2));
}

// ---- search_main over the fixture files -----------------------------------------------------------------

struct QueryCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* language;
    const char* query;
    // Counts the hits on all pages, so it can exceed the number of images: 17 hits still list only
    // five.
    int count;
    QStringList images;  // page 1, slot order
    const char* normalized;
};

// GoogleTest finds this by its argument type and uses it to print the parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const QueryCase& c, std::ostream* os)
{
    *os << c.name;
}

class SearchQueries : public ::testing::TestWithParam<QueryCase> {};

// Each case runs in a fresh application, so no slot or prepared term is left over from another
// query.
TEST_P(SearchQueries, CountAndFirstPage)
{
    const QueryCase& c = GetParam();
    SearchApp fixture(QString::fromLatin1(c.language));
    fixture.start();
    // The exact search alone: what the assist adds to a query that finds nothing is tested apart.
    fixture.app->ser_assist = false;
    Orv& app = fixture.search(u(c.query));
    EXPECT_EQ(app.PB_RESULT, c.count);
    EXPECT_EQ(app.PB_PAGE, 1);
    EXPECT_EQ(fixture.images(), c.images);
    // PB_SEARCH keeps the cleaned query before synonyms: かゆみ stays かゆみ although かゆい is what is
    // looked for.
    EXPECT_EQ(app.PB_SEARCH, u(c.normalized));
}

// clang-format off
const QueryCase kQueryCases[] = {
    // Japanese
    {"synonym", "ja", "かゆみ", 8, {"d01a.jpg", "d01b.jpg", "d02a.jpg", "d02b.jpg", "i01a.jpg"}, "かゆみ"},
    {"ideographic_spaces_and_runs", "ja", "　かゆみ　 黒色  ", 1, {"t01b.jpg"}, "かゆみ 黒色"},
    // Lines holding the term as a whole keyword come first, then those holding it inside a longer word.
    {"term_inside_longer_words", "ja", "黒色", 4, {"m01a.jpg", "n01a.jpg", "t01b.jpg", "黒黒.jpg"}, "黒色"},
    {"synonym_reaches_other_lines", "ja", "ほくろ", 1, {"n01a.jpg"}, "ほくろ"},
    {"synonym_to_keyword", "ja", "まるい", 3, {"p01a.jpg", "p01b.jpg", "t01a.jpg"}, "まるい"},
    {"term_containing_an_entry", "ja", "かゆみ止め", 0, {}, "かゆみ止め"},
    {"term_contained_in_an_entry", "ja", "ゆみ", 0, {}, "ゆみ"},
    {"fourth_term_ignored", "ja", "赤い 円形 頭 かゆい", 1, {"p01b.jpg"}, "赤い 円形 頭 かゆい"},
    {"any_order", "ja", "顔 かゆい", 2, {"d01a.jpg", "d02b.jpg"}, "顔 かゆい"},
    {"terms_sharing_characters", "ja", "赤 赤い", 12, {"d01a.jpg", "d01b.jpg", "d02a.jpg", "d02b.jpg", "i01a.jpg"}, "赤 赤い"},
    {"comment_line_never_counts", "ja", "除外", 0, {}, "除外"},
    {"last_line_without_line_feed", "ja", "最終", 0, {}, "最終"},
    {"ruler_not_examined", "ja", "17", 0, {}, "17"},
    {"empty_query_matches_every_record", "ja", "", 17, {"d01a.jpg", "d01b.jpg", "d02a.jpg", "d02b.jpg", "i01a.jpg"}, ""},
    {"spaces_only", "ja", "\u3000 \u3000 ", 17, {"d01a.jpg", "d01b.jpg", "d02a.jpg", "d02b.jpg", "i01a.jpg"}, ""},
    {"two_character_line", "ja", "黒黒", 1, {"黒黒.jpg"}, "黒黒"},
    {"upper_case_image_id", "ja", "D01A", 1, {"d01a.jpg"}, "d01a"},
    {"explanation_records", "ja", "exp", 2, {"exp01.jpg", "exp02.jpg"}, "exp"},
    // English
    {"first_line_examined", "en", "d01a", 1, {"d01a.jpg"}, "d01a"},
    {"lower_cased_synonym", "en", "Ringworm", 1, {"t01a.jpg"}, "ringworm"},
    {"upper_case_terms", "en", "ITCHY RED", 3, {"d01a.jpg", "d01b.jpg", "t01a.jpg"}, "itchy red"},
    {"comma_synonym_fever", "en", "fever", 1, {"f01a.jpg"}, "fever"},
    {"comma_synonym_benign_tumor", "en", "benign-tumor", 1, {"b01a.jpg"}, "benign-tumor"},
    {"plain_benign", "en", "benign", 3, {"b01a.jpg", "b02a.jpg", "n01a.jpg"}, "benign"},
    {"synonym_palm", "en", "palm", 1, {"f02a.jpg"}, "palm"},
    {"one_character_line_not_searched", "en", "x", 1, {"exp01.jpg"}, "x"},
    {"english_comment", "en", "secret", 0, {}, "secret"},
    {"english_empty_query", "en", "  ", 10, {"d01a.jpg", "d01b.jpg", "t01a.jpg", "h01a.jpg", "b01a.jpg"}, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Fixture, SearchQueries, ::testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Twelve hits over five slots make pages of 5, 5 and 2. The total must stay 12 whichever page is
// asked for, so the search goes on counting after the wanted page is full.
TEST(SearchMain, TwelveHitsFillThreePages)
{
    SearchApp fixture;
    fixture.start();
    const QStringList pages[] = {
        {"d01a.jpg", "d01b.jpg", "d02a.jpg", "d02b.jpg", "i01a.jpg"},
        {"i01b.jpg", "p01a.jpg", "p01b.jpg", "t01a.jpg", "t01b.jpg"},
        {"h01a.jpg", "h01b.jpg"},
    };
    for (int page = 1; page <= 3; ++page) {
        Orv& app = fixture.search(u("赤い"), page);
        EXPECT_EQ(app.PB_RESULT, 12);
        EXPECT_EQ(app.PB_PAGE, page);
        EXPECT_EQ(fixture.images(), pages[page - 1]) << page;
    }
    // Page 2 has just filled all five slots in this same application. Page 3 uses only slots 0 and
    // 1, so anything in slots 2 to 4 would be a leftover of page 2.
    Orv& app = *fixture.app;
    for (int slot = 2; slot < 5; ++slot) {
        EXPECT_EQ(app.PB_IMAGE[slot], "");
        EXPECT_EQ(app.PB_DISEASE[slot], "");
        EXPECT_EQ(app.PB_TEXT[slot], "");
        EXPECT_EQ(app.PB_EXP[slot], "");
    }
    EXPECT_EQ(app.PB_DISEASE[0], u("帯状疱疹"));
    EXPECT_EQ(app.ser_t_hit, 12);
    EXPECT_EQ(app.ser_setpage, 3);
}

TEST(SearchMain, FillsSlotsFromTheRecordColumns)
{
    struct Slot {
        const char* query;
        const char* language;
        const char* disease;
        const char* image;
        const char* text;
        const char* page;
    };
    // Each query is picked to hit a single record, which then stands in slot 0. Image ids work as
    // queries because the whole line is searched, not just its keywords. English names keep their
    // hyphens here, since fu_cuthi is not applied to PB_DISEASE.
    const Slot cases[] = {
        {"d01a", "ja", "アトピー性皮膚炎", "d01a.jpg", "pd01.txt", ""},
        {"d01b", "ja", "アトピー性皮膚炎", "d01b.jpg", "d01b.txt", ""},  // text id 000
        {"d02b", "ja", "接触皮膚炎", "d02b.jpg", "d02b.txt", ""},        // text id of three spaces
        {"t01a", "ja", "白癬", "t01a.jpg", "pt01.txt", "tn01.htm"},
        {"exp01", "ja", "皮膚のしくみ", "exp01.jpg", "exp01.txt", "sk01.htm"},
        {"exp02", "ja", "皮膚の手入れ", "exp02.jpg", "exp02.txt", ""},  // page code without "@"
        {"黒黒", "ja", "", "黒黒.jpg", "p.txt", ""},                    // every field past the end
        {"d01a", "en", "atopic-dermatitis", "d01a.jpg", "pd01e.txt", ""},
        {"d01b", "en", "atopic-dermatitis", "d01b.jpg", "d01be.txt", ""},
        {"h01a", "en", "herpes-zoster", "h01a.jpg", "h01ae.txt", ""},
        {"exp01", "en", "skin-structure", "exp01.jpg", "p1  e.txt", "sk01e.htm"},
    };
    for (const Slot& c : cases) {
        SearchApp fixture(QString::fromLatin1(c.language));
        fixture.start();
        Orv& app = fixture.search(u(c.query));
        SCOPED_TRACE(std::string(c.language) + " " + c.query);
        ASSERT_EQ(app.PB_RESULT, 1);
        EXPECT_EQ(app.PB_DISEASE[0], u(c.disease));
        EXPECT_EQ(app.PB_IMAGE[0], u(c.image));
        EXPECT_EQ(app.PB_TEXT[0], u(c.text));
        EXPECT_EQ(app.PB_EXP[0], u(c.page));
    }
}

TEST(SearchMain, ColumnSettingsFollowTheLanguageArgument)
{
    SearchApp fixture;
    Orv& app = fixture.start();
    // The application was started in Japanese, so it is the argument, not PB_LANGUAGE, that picks
    // both the columns and the record list. No query is set, and the counts equal those of the
    // empty query in the table above.
    app.search_main(1, 1);
    EXPECT_EQ(std::tie(app.ser_ds, app.ser_dc, app.ser_ts), std::make_tuple(14, 38, 10));
    EXPECT_EQ(app.PB_RESULT, 10);  // the English lines
    app.search_main(0, 1);
    EXPECT_EQ(std::tie(app.ser_ds, app.ser_dc, app.ser_ts), std::make_tuple(16, 15, 12));
    EXPECT_EQ(app.PB_RESULT, 17);
    app.search_main(7, 1);  // any value but 0 is English
    EXPECT_EQ(app.PB_RESULT, 10);
}

// PB_SEARCH gets the cleaned query and PB_SEARCH_DATA the terms after synonyms. The fourth term,
// かゆみ, is not replaced in either.
TEST(SearchMain, TermsAndQueryAreRewrittenAndSearchingAgainGivesTheSame)
{
    SearchApp fixture;
    fixture.start();
    Orv& app = fixture.search(u(" 赤い　円形  頭 かゆみ "));
    EXPECT_EQ(app.PB_SEARCH, u("赤い 円形 頭 かゆみ"));
    EXPECT_EQ(app.PB_SEARCH_DATA, QStringList({u("赤い"), u("円形"), u("頭"), u("かゆみ")}));
    const auto first = std::make_tuple(app.PB_RESULT, app.PB_DISEASE, app.PB_IMAGE, app.PB_TEXT, app.PB_EXP);
    // This run starts from the rewritten PB_SEARCH. Cleaning a clean query changes nothing and the
    // synonyms were never written into it, so the result must be the same.
    app.search_main(0, 1);
    EXPECT_EQ(std::make_tuple(app.PB_RESULT, app.PB_DISEASE, app.PB_IMAGE, app.PB_TEXT, app.PB_EXP), first);
}

TEST(SearchMain, RequestedPageBeyondTheHitsLeavesEverySlotEmpty)
{
    SearchApp fixture;
    fixture.start();
    // Eight hits fill only two pages. The page asked for is neither lowered to the last one nor
    // refused.
    Orv& app = fixture.search(u("かゆい"), 5);
    EXPECT_EQ(app.PB_RESULT, 8);
    EXPECT_EQ(app.PB_PAGE, 5);
    EXPECT_TRUE(fixture.images().isEmpty());
}

TEST(SearchMain, LineEndsAndTheLastElement)
{
    struct Case {
        QByteArray english;
        int hits;
    };
    // The text is split at line feeds and the last element is skipped. With a final line feed that
    // element is empty and nothing is lost; without one it is a real record, so "a1 x\nb1 x" gives
    // one hit and "b1 x" alone none.
    const Case cases[] = {
        {"a1 x\nb1 x\n", 2}, {"a1 x\r\nb1 x\r\n", 2},
        {"a1 x\nb1 x", 1},  // the last line, not ended, is never examined
        {"b1 x", 0},         {"", 0},
        {"\n\n\n", 0},
    };
    for (const Case& c : cases) {
        SearchApp fixture("en");
        // Replaces the English records added by the SearchApp constructor, and has to come before
        // start().
        fixture.platform.addFile("data/pm81e.txt", c.english);
        fixture.start();
        EXPECT_EQ(fixture.search("x").PB_RESULT, c.hits) << c.english.toStdString();
    }
}

TEST(SearchMain, WithoutRecordFilesEverySearchIsEmpty)
{
    orv::testing::FakePlatform platform;
    Orv app(platform);  // not started: both line lists are empty
    // An empty query would match any record, so a result of 0 proves that there are no lines
    // rather than no match.
    app.PB_SEARCH = "";
    app.search_main(0, 1);
    EXPECT_EQ(app.PB_RESULT, 0);
    app.search_main(1, 1);
    EXPECT_EQ(app.PB_RESULT, 0);
}

TEST(SearchM2, TestsOneLineAgainstTheCurrentTerms)
{
    SearchApp fixture;
    Orv& app = fixture.start();
    app.PB_SEARCH_DATA = {u("赤い"), u("顔")};
    // searh_m2 only advances these counters, so a caller must reset them before the first line of
    // a search.
    app.ser_hit = 0;
    app.ser_t_hit = 0;
    app.ser_page = 1;
    app.ser_setpage = 1;
    // The first argument is how many terms to test. The first line holds both terms and takes slot
    // 0; the second lacks 顔 and is passed over; the third lacks it too, but is tested for 赤い alone
    // and takes slot 1.
    app.searh_m2(2, u("d01a  00000 d01 アトピー性皮膚炎            赤い,顔"));
    app.searh_m2(2, u("d01b  00000 d01 アトピー性皮膚炎            赤い"));
    app.searh_m2(1, u("d01c  00000 d01 アトピー性皮膚炎            赤い"));
    EXPECT_EQ(app.ser_t_hit, 2);
    EXPECT_EQ(app.PB_IMAGE[0], "d01a.jpg");
    EXPECT_EQ(app.PB_IMAGE[1], "d01c.jpg");

    // Terms changed between calls are the ones tested.
    app.PB_SEARCH_DATA = {u("青い")};
    // The line still holds the old term 赤い, so testing with terms kept from the earlier calls
    // would raise the total to 3.
    app.searh_m2(1, u("d01d  00000 d01 アトピー性皮膚炎            赤い"));
    EXPECT_EQ(app.ser_t_hit, 2);
}

TEST(SearchM2, FifthHitOfAPageMovesTheCursorToTheNextPage)
{
    SearchApp fixture;
    Orv& app = fixture.start();
    app.PB_SEARCH_DATA = {"x"};
    app.ser_hit = 0;
    app.ser_t_hit = 0;
    app.ser_page = 1;
    // Page 2 is wanted, so the first five hits are counted but not shown. The sixth, "i5 x",
    // becomes the first hit of page 2: it goes to slot 0, ser_hit is 1 and ser_t_hit is 6.
    app.ser_setpage = 2;
    for (int i = 0; i < 6; ++i) {
        app.searh_m2(1, QStringLiteral("i%1 x").arg(i));
    }
    EXPECT_EQ(app.ser_t_hit, 6);
    EXPECT_EQ(app.ser_page, 2);
    EXPECT_EQ(app.ser_hit, 1);
    EXPECT_EQ(app.PB_IMAGE[0], "i5 x.jpg");
}
