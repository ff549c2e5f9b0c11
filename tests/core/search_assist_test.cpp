#include "search/search_assist.h"
#include "search_fixture.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <array>

using orv::AssistStep;
using orv::Orv;
using orv::testing::SearchApp;
using orv::testing::u;

namespace {

// The lay-word table of the fixture: a few everyday words the fixture's records do not hold.
constexpr const char* kFixtureLayWords =
    "# lay word\tkeyword\n"
    "ほっぺ\t顔\n"
    "tummy\ttrunk\n"
    "あかい\t赤い\n"
    "pins and needles\tpainful\n";

struct AssistApp : SearchApp {
    explicit AssistApp(const QString& language) : SearchApp(language)
    {
        platform.addFile(QStringLiteral("data/lay_words.txt"), QByteArray(kFixtureLayWords));
        start();
    }

    // The photo names of every page of the current query.
    QStringList allImages(const QString& query)
    {
        QStringList names;
        search(query);
        const int pages = (app->PB_RESULT + orv::kSlotsPerPage - 1) / orv::kSlotsPerPage;
        for (int page = 1; page <= pages; ++page) {
            search(query, page);
            names += images();
        }
        return names;
    }
};

int languageOf(const char* code)
{
    return QByteArrayView(code) == "ja" ? 0 : 1;
}

}  // namespace

// ---- Pure rewriting ----------------------------------------------------------------------------------

TEST(AssistFolding, KanaScriptsAndWidthsCompareAsOne)
{
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"カユイ", "かゆい"},
        {"ミズブクレ", "みずぶくれ"},
        {"しっ疹", "しっ疹"},
        {"ｶﾕｲ", "かゆい"},
        {"ｶﾞﾝ", "がん"},             // a voiced mark joins its kana
        {"ﾊﾟｯﾁ", "ぱっち"},          // and a semi-voiced one
        {"ＡＢＣ１２３", "abc123"},  // full-width Latin and digits
        {"Herpes-Zoster", "herpes-zoster"},
        {"アトピー性皮膚炎", "あとぴー性皮膚炎"},  // the long vowel mark stays
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::foldText(u(c.text)), u(c.folded)) << c.text;
    }
}

TEST(AssistFillers, SmallFixedListPerLanguage)
{
    struct Case {
        const char* term;
        int language;
        bool filler;
    };
    const Case cases[] = {
        {"the", 1, true},   {"on", 1, true},   {"my", 1, true},  {"is", 1, true},   {"with", 1, true},
        {"rash", 1, false}, {"not", 1, false}, {"no", 1, false}, {"の", 0, true},   {"が", 0, true},
        {"から", 0, true},  {"顔", 0, false},  {"の", 1, false}, {"the", 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::isFillerWord(u(c.term), c.language), c.filler) << c.term;
    }
}

TEST(AssistWordForms, EndingsBackToTheKeywordForms)
{
    struct Case {
        const char* word;
        int language;
        const char* expected;  // must be among the candidates
    };
    const Case cases[] = {
        {"かゆくて", 0, "かゆい"},   {"赤くなった", 0, "赤い"},  {"かゆかった", 0, "かゆい"},
        {"いたくない", 0, "いたい"}, {"腫れてる", 0, "腫れ"},    {"はれている", 0, "はれ"},
        {"かぶれた", 0, "かぶれ"},   {"blisters", 1, "blister"}, {"itchiness", 1, "itchy"},
        {"patches", 1, "patch"},     {"peeling", 1, "peel"},     {"scabbing", 1, "scab"},
        {"bumps", 1, "bump"},        {"swollen", 1, "swelling"}, {"flaked", 1, "flake"},
        {"babies", 1, "baby"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(orv::wordFormCandidates(u(c.word), c.language).contains(u(c.expected)))
            << c.word << " gives " << orv::wordFormCandidates(u(c.word), c.language).join(u' ').toStdString();
    }
    // Too short a stem is no word.
    EXPECT_TRUE(orv::wordFormCandidates(u("ring"), 1).isEmpty());
    EXPECT_TRUE(orv::wordFormCandidates(u("red"), 1).isEmpty());
}

TEST(AssistSpelling, DamerauLevenshteinWithLimit)
{
    struct Case {
        const char* a;
        const char* b;
        int limit;
        int distance;
    };
    const Case cases[] = {
        {"psoriasys", "psoriasis", 2, 1},
        {"rosacia", "rosacea", 2, 1},
        {"dermatitus", "dermatitis", 2, 1},
        {"measels", "measles", 2, 1},  // two neighbours swapped
        {"湿診", "湿疹", 1, 1},        // a wrong kanji is one edit
        {"abc", "abc", 1, 0},
        {"abc", "xyz", 1, 2},
        {"abcdef", "ab", 1, 2},
        {"", "ab", 2, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::editDistance(u(c.a), u(c.b), c.limit), c.distance) << c.a << " " << c.b;
    }
    struct LimitCase {
        const char* term;
        int language;
        int limit;
    };
    const LimitCase limits[] = {
        {"ab", 1, 0},   {"abc", 1, 1},  {"abcdef", 1, 1}, {"abcdefg", 1, 2},
        {"湿診", 0, 1}, {"かゆ", 0, 0}, {"かゆく", 0, 1}, {"itchu", 0, 1},
    };
    for (const LimitCase& c : limits) {
        EXPECT_EQ(orv::spellingLimit(u(c.term), c.language), c.limit) << c.term;
    }
}

TEST(AssistLayWords, ReadsTheTableAndReportsMalformedLines)
{
    std::vector<orv::LayWords::Problem> problems;
    const orv::LayWords table = orv::LayWords::parse(u("# comment\n"
                                                       "tummy\ttrunk\n"
                                                       "\n"
                                                       "no tab here\n"
                                                       "ﾎｯﾍﾟ\t顔\r\n"
                                                       "\tkeyword\n"
                                                       "Tummy\tbelly\n"
                                                       "pins and needles\tpainful\n"
                                                       "one\ttwo\tthree\n"),
                                                     &problems);
    EXPECT_EQ(table.size(), 3);
    EXPECT_TRUE(table.isLayWord(u("tummy")));
    EXPECT_TRUE(table.isLayWord(u("ほっぺ")));  // folded as queries are
    ASSERT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].line, 4);
    EXPECT_EQ(problems[1].line, 6);
    EXPECT_EQ(problems[2].line, 7);  // listed twice
    EXPECT_EQ(problems[3].line, 9);

    qsizetype consumed = 0;
    const QStringList terms{u("my"), u("pins"), u("and"), u("needles")};
    EXPECT_EQ(table.lookup(terms, 1, &consumed), QStringList{u("painful")});
    EXPECT_EQ(consumed, 3);
    EXPECT_TRUE(table.lookup(terms, 0, &consumed).isEmpty());
    EXPECT_EQ(consumed, 0);
    EXPECT_TRUE(orv::LayWords::parse(u("")).isEmpty());
}

TEST(AssistSteps, AreTriedInTheirOrder)
{
    const std::array expected{AssistStep::Folded,   AssistStep::WithoutFillers, AssistStep::WordForms,
                              AssistStep::Spelling, AssistStep::LayWords,       AssistStep::Partial};
    EXPECT_EQ(orv::kAssistSteps, expected);

    AssistApp fixture(QStringLiteral("en"));
    const orv::RecordLines& lines = fixture.app->PB_DATA2;
    const orv::AssistIndex index(lines, orv::recordColumns(1), lines.size() - 1);
    const auto rewrites = orv::assistRewrites(index, fixture.app->ser_lay_words, u("the tummy"), 1);
    ASSERT_EQ(rewrites.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rewrites[i].step, expected[i]);
    }
    // Each step starts from the words of the one before.
    EXPECT_EQ(rewrites[1].words, QStringList{u("tummy")});
    EXPECT_EQ(rewrites[4].words, QStringList{u("trunk")});
}

// ---- The assist on the fixture's records ---------------------------------------------------------------

struct RewriteCase {
    const char* name;
    const char* language;
    const char* query;
    AssistStep step;        // the step that answers
    const char* words;      // its words, joined by spaces
    QStringList firstHits;  // the first photos shown
    int count = -1;         // how many records it finds, when the case says
};

void PrintTo(const RewriteCase& c, std::ostream* os)
{
    *os << c.name;
}

class AssistRewrites : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(AssistRewrites, FirstStepThatFindsRecordsAnswers)
{
    const RewriteCase& c = GetParam();
    AssistApp fixture(QString::fromLatin1(c.language));
    Orv& app = *fixture.app;
    app.ser_assist = false;
    fixture.search(u(c.query));
    ASSERT_EQ(app.PB_RESULT, 0) << "the exact search must find nothing for the assist to run";

    const int language = languageOf(c.language);
    const orv::RecordLines& lines = language == 0 ? app.PB_DATA : app.PB_DATA2;
    const orv::AssistIndex index(lines, orv::recordColumns(language), lines.size() - 1);
    const orv::AssistResult result =
        orv::assistSearch(index, app.ser_lay_words, orv::normalizeQuery(u(c.query)), language);
    EXPECT_EQ(result.step, c.step) << orv::assistStepName(result.step);
    EXPECT_EQ(result.words.join(u' '), u(c.words));

    app.ser_assist = true;
    fixture.search(u(c.query));
    EXPECT_EQ(app.PB_RESULT, static_cast<int>(result.lines.size()));
    if (c.count >= 0) {
        EXPECT_EQ(app.PB_RESULT, c.count);
    }
    EXPECT_EQ(fixture.images().mid(0, c.firstHits.size()), c.firstHits);
    EXPECT_FALSE(app.PB_SEARCH_NOTE.isEmpty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Fixture, AssistRewrites, ::testing::Values(
    RewriteCase{"katakana", "ja", "カユイ 顔", AssistStep::Folded, "かゆい 顔", {"d01a.jpg", "d02b.jpg"}},
    RewriteCase{"half_width", "ja", "ｶﾕｲ 顔", AssistStep::Folded, "かゆい 顔", {"d01a.jpg", "d02b.jpg"}},
    RewriteCase{"full_width_latin", "en", "ＭＥＡＳＬＥＳ", AssistStep::Folded, "measles", {"f01a.jpg"}},
    RewriteCase{"particle_alone", "ja", "顔 の かゆい", AssistStep::WithoutFillers, "顔 かゆい",
                {"d01a.jpg", "d02b.jpg"}},
    RewriteCase{"filler_words", "en", "rash on the child", AssistStep::WithoutFillers, "rash child",
                {"f01a.jpg"}},
    RewriteCase{"fourth_word_kept", "en", "the itchy red scaly neck", AssistStep::WithoutFillers,
                "itchy red scaly neck", {"d01b.jpg"}, 5},
    RewriteCase{"adjective_form", "ja", "かゆくて 胴体", AssistStep::WordForms, "かゆい 胴体", {"i01a.jpg"}},
    RewriteCase{"phrase_without_spaces", "ja", "顔がかゆくて", AssistStep::WordForms, "顔 かゆい",
                {"d01a.jpg", "d02b.jpg"}},
    RewriteCase{"plural", "en", "blisters trunk", AssistStep::WordForms, "blister trunk", {"h01a.jpg"}},
    // A base form that is only a stem is quoted as typed; the search still looks for the stem.
    RewriteCase{"ing_stem_quoted_as_typed", "en", "scaling neck", AssistStep::WordForms, "scaling neck",
                {"d01b.jpg"}},
    RewriteCase{"ed_stem_quoted_as_typed", "en", "infected trunk", AssistStep::WordForms, "infected trunk",
                {"h01a.jpg"}},
    RewriteCase{"ja_stem_quoted_as_typed", "ja", "赤っぽい 胴体", AssistStep::WordForms, "赤っぽい 胴体",
                {"i01a.jpg", "h01a.jpg"}},
    RewriteCase{"wrong_kanji", "ja", "乾鮮", AssistStep::Spelling, "乾癬", {"p01a.jpg", "p01b.jpg"}},
    RewriteCase{"swapped_letters", "en", "measels", AssistStep::Spelling, "measles", {"f01a.jpg"}},
    RewriteCase{"slip_in_long_word", "en", "dermatofibrona", AssistStep::Spelling, "dermatofibroma",
                {"b02a.jpg"}},
    RewriteCase{"lay_word_ja", "ja", "ほっぺ かゆい", AssistStep::LayWords, "顔 かゆい",
                {"d01a.jpg", "d02b.jpg"}},
    RewriteCase{"lay_word_en", "en", "tummy", AssistStep::LayWords, "trunk", {"h01a.jpg"}},
    RewriteCase{"inflected_lay_word", "ja", "あかくて", AssistStep::LayWords, "赤い", {"d01a.jpg", "d01b.jpg"}},
    RewriteCase{"lay_adjective_in_a_phrase", "ja", "顔があかくて", AssistStep::LayWords, "顔 赤い",
                {"d01a.jpg"}},
    RewriteCase{"lay_phrase", "en", "pins and needles", AssistStep::LayWords, "painful", {"h01a.jpg"}},
    RewriteCase{"partial_rarer_term_first", "en", "fever blister mouth cough", AssistStep::Partial,
                "fever blister mouth cough", {"f02a.jpg", "f01a.jpg", "h01a.jpg"}},
    RewriteCase{"partial_file_order_among_equals", "ja", "真菌 大人 いたい", AssistStep::Partial,
                "真菌 大人 いたい", {"t01a.jpg", "t01b.jpg", "h01a.jpg", "h01b.jpg", "d01b.jpg"}, 7}));
// clang-format on

// A step that finds few records shows them first, then the records holding some of its words, best first;
// the notice then says that only some of the words were found.
TEST(AssistSearch, FewRecordsAreToppedUpWithRecordsHoldingSomeWords)
{
    AssistApp fixture(QStringLiteral("en"));
    const orv::RecordLines& lines = fixture.app->PB_DATA2;
    const orv::AssistIndex index(lines, orv::recordColumns(1), lines.size() - 1);
    const orv::AssistResult result =
        orv::assistSearch(index, fixture.app->ser_lay_words, u("the itchy red scaly neck"), 1);
    ASSERT_EQ(result.step, AssistStep::WithoutFillers);
    ASSERT_TRUE(result.someWordsOnly);
    ASSERT_GT(result.lines.size(), 1u);
    const QStringList words{u("itchy"), u("red"), u("scaly"), u("neck")};
    const auto held = [&](qsizetype line) {
        const QString folded = orv::foldText(lines.at(line));
        return std::ranges::count_if(words, [&](const QString& w) { return folded.contains(w); });
    };
    EXPECT_EQ(held(result.lines.front()), 4);
    for (std::size_t i = 1; i < result.lines.size(); ++i) {
        EXPECT_GE(held(result.lines[i]), 1) << i;
        EXPECT_LT(held(result.lines[i]), 4) << i;
    }
    EXPECT_EQ(orv::assistNotice(1, u("the itchy red scaly neck"), result),
              u("No records for \"the itchy red…\"; showing records with some of \"itchy red scaly…\"."));
}

// A lay word the records also hold is still found as typed, beside the keyword it stands for.
TEST(AssistSearch, LayWordHeldByTheRecordsKeepsItsOwnMatches)
{
    AssistApp fixture(QStringLiteral("en"));
    const orv::RecordLines& lines = fixture.app->PB_DATA2;
    const orv::AssistIndex index(lines, orv::recordColumns(1), lines.size() - 1);
    const orv::LayWords table = orv::LayWords::parse(u("child\tadult\n"));
    const auto rewrites = orv::assistRewrites(index, table, u("child"), 1);
    const orv::AssistRewrite& lay = rewrites[4];
    ASSERT_EQ(lay.step, AssistStep::LayWords);
    EXPECT_EQ(lay.words, QStringList{u("adult")});
    ASSERT_EQ(lay.choices.size(), 1u);
    EXPECT_EQ(lay.choices[0], (QStringList{u("adult"), u("child")}));
    // A lay word found nowhere is replaced.
    const auto tummy = orv::assistRewrites(index, fixture.app->ser_lay_words, u("tummy"), 1);
    EXPECT_EQ(tummy[4].choices[0], QStringList{u("trunk")});
}

TEST(AssistSearch, QueriesOfFillersOrUnknownWordsFindNothing)
{
    for (const char* query : {"the of on", "zzzzqx", "の が"}) {
        AssistApp fixture(QStringLiteral("en"));
        fixture.search(u(query));
        EXPECT_EQ(fixture.app->PB_RESULT, 0) << query;
        EXPECT_EQ(fixture.app->PB_SEARCH_NOTE, QString()) << query;
    }
}

// The exact search answers every query it finds records for, exactly as without the assist: the same
// count, the same slots on every page, and no notice.
TEST(AssistSearch, ExactSearchUntouchedWheneverItFindsRecords)
{
    const char* const pieces[] = {"かゆい", "赤い", "顔",       "大人",    "黒",    "の",       "カユイ",
                                  "ｶﾕｲ",    "乾鮮", "円形",     "itchy",   "red",   "child",    "fever",
                                  "on",     "the",  "blisters", "measels", "tummy", "ringworm", "a",
                                  "d0",     "*",    "ＲＥＤ",   "hand",    "真菌",  "うつる"};
    QRandomGenerator random(20261224);
    int exactAnswers = 0;
    int assisted = 0;
    for (int language = 0; language < 2; ++language) {
        AssistApp fixture(language == 0 ? QStringLiteral("ja") : QStringLiteral("en"));
        Orv& app = *fixture.app;
        for (int n = 0; n < 300; ++n) {
            QString query;
            const int words = 1 + static_cast<int>(random.bounded(5));
            for (int w = 0; w < words; ++w) {
                query += (w > 0 ? QStringLiteral(" ") : QString()) +
                         u(pieces[random.bounded(static_cast<int>(std::size(pieces)))]);
            }
            app.ser_assist = false;
            fixture.search(query);
            const int exactCount = app.PB_RESULT;
            std::vector<QStringList> exactPages;
            for (int page = 1; page <= 3; ++page) {
                fixture.search(query, page);
                exactPages.push_back(fixture.images());
            }
            app.ser_assist = true;
            for (int page = 1; page <= 3; ++page) {
                fixture.search(query, page);
                if (exactCount > 0) {
                    EXPECT_EQ(app.PB_RESULT, exactCount) << query.toStdString();
                    EXPECT_EQ(fixture.images(), exactPages[static_cast<std::size_t>(page - 1)])
                        << query.toStdString();
                    EXPECT_EQ(app.PB_SEARCH_NOTE, QString()) << query.toStdString();
                }
            }
            exactAnswers += exactCount > 0 ? 1 : 0;
            assisted += exactCount == 0 && app.PB_RESULT > 0 ? 1 : 0;
        }
    }
    // The random queries reach both sides.
    EXPECT_GT(exactAnswers, 50);
    EXPECT_GT(assisted, 50);
}

// The index finds a term in exactly the lines whose folded form holds it.
TEST(AssistIndex, FindsTermsAsASubstringSearchOfTheFoldedLines)
{
    AssistApp fixture(QStringLiteral("ja"));
    const orv::RecordLines& lines = fixture.app->PB_DATA;
    const orv::AssistIndex index(lines, orv::recordColumns(0), lines.size() - 1);
    for (const char* term : {"かゆい", "ゆい,あか", "い,", "黒", "d0", "00000", "皮膚", "あとぴー", "解説,皮",
                             "z01a", "最終", "じ", "", ",", "な"}) {
        const QString t = u(term);
        const orv::AssistIndex::LineSet set = index.linesHolding(t);
        for (qsizetype i = 0; i < lines.size() - 1; ++i) {
            const QString line = lines.at(i);
            const bool expected = i >= 1 && orv::isSearchedLine(line) && orv::foldText(line).contains(t);
            const bool found = (set[static_cast<std::size_t>(i) / 64] >> (i % 64) & 1) != 0;
            EXPECT_EQ(found, expected) << term << " line " << i;
        }
    }
    EXPECT_TRUE(index.isVocabularyWord(u("あとぴー性皮膚炎")));
    EXPECT_TRUE(index.isVocabularyWord(u("かさかさ")));
    EXPECT_FALSE(index.isVocabularyWord(u("d01a")));  // image ids are no words of the records
    EXPECT_EQ(index.nearestWord(u("乾鮮"), 0), u("乾癬"));
}

// ---- Notice, paging and the searches that are not assisted -----------------------------------------------

TEST(AssistNotice, SaysWhatWasSearchedInTheContentLanguage)
{
    orv::AssistResult result{AssistStep::Folded, {u("かゆい")}, {1}};
    EXPECT_EQ(orv::assistNotice(0, u("カユイ"), result),
              u("「カユイ」は見つかりませんでした。「かゆい」の結果です。"));
    result.words = {u("psoriasis")};
    EXPECT_EQ(orv::assistNotice(1, u("psoriasys"), result),
              u("No records for \"psoriasys\"; showing \"psoriasis\"."));
    result.step = AssistStep::Partial;
    result.words = {u("red"), u("leg")};
    EXPECT_EQ(orv::assistNotice(1, u("red hot leg"), result),
              u("No records for \"red hot leg\"; showing records with some of \"red leg\"."));
    EXPECT_EQ(orv::assistNotice(0, u("あかい あし"), result),
              u("「あかい あし」は見つかりませんでした。「red leg」の一部を含む結果です。"));
    // A long query is cut, between words where it has spaces.
    EXPECT_EQ(orv::assistNotice(1, u("a very long description of what the skin looks like"), result),
              u("No records for \"a very long…\"; showing records with some of \"red leg\"."));
    EXPECT_EQ(
        orv::assistNotice(0, u("あかくてかゆいぶつぶつがいっぱいでてきた"), result),
        u("「あかくてかゆいぶつぶつがいっぱ…」は見つかりませんでした。「red leg」の一部を含む結果です。"));
    result.lines.clear();
    EXPECT_EQ(orv::assistNotice(1, u("x"), result), QString());
}

// The search looks for a base form that is only a stem, but the notice quotes the word as typed; a base
// form that is a word of the records is quoted as searched.
TEST(AssistNotice, StemsAreQuotedAsTyped)
{
    struct Case {
        const char* language;
        const char* query;
        const char* searched;  // the words of the forms step
        const char* notice;    // few records found: topped up with records holding some words
    };
    const Case cases[] = {
        {"en", "scaling neck", "scal neck",
         "No records for \"scaling neck\"; showing records with some of \"scaling neck\"."},
        {"en", "Infected trunk", "infect trunk",
         "No records for \"infected trunk\"; showing records with some of \"infected trunk\"."},
        {"en", "blisters trunk", "blister trunk",
         "No records for \"blisters trunk\"; showing records with some of \"blister trunk\"."},
        {"ja", "赤っぽい 胴体", "赤 胴体",
         "「赤っぽい 胴体」は見つかりませんでした。「赤っぽい 胴体」の一部を含む結果です。"},
        {"ja", "かゆくて 胴体", "かゆい 胴体",
         "「かゆくて 胴体」は見つかりませんでした。「かゆい 胴体」の一部を含む結果です。"},
    };
    for (const Case& c : cases) {
        AssistApp fixture(QString::fromLatin1(c.language));
        const int language = languageOf(c.language);
        const orv::RecordLines& lines = language == 0 ? fixture.app->PB_DATA : fixture.app->PB_DATA2;
        const orv::AssistIndex index(lines, orv::recordColumns(language), lines.size() - 1);
        const QString query = orv::normalizeQuery(u(c.query));
        const auto rewrites = orv::assistRewrites(index, fixture.app->ser_lay_words, query, language);
        EXPECT_EQ(rewrites[2].words.join(u' '), u(c.searched)) << c.query;
        fixture.search(u(c.query));
        EXPECT_EQ(fixture.app->PB_SEARCH_NOTE, u(c.notice)) << c.query;
    }
}

TEST(AssistPaging, PagesTurnOverTheAssistedResult)
{
    AssistApp fixture(QStringLiteral("ja"));
    Orv& app = *fixture.app;
    // The exact search of the folded query gives the pages the assisted one must show.
    const QStringList expected = fixture.allImages(u("かゆい"));
    ASSERT_EQ(expected.size(), 8);

    app.TextInputMain.text = u("カユイ");
    app.ButtonSearch_clickHandler();
    EXPECT_EQ(app.PB_RESULT, 8);
    EXPECT_EQ(fixture.images(), expected.mid(0, 5));
    EXPECT_EQ(app.PB_SEARCH_NOTE, u("「カユイ」は見つかりませんでした。「かゆい」の結果です。"));
    EXPECT_EQ(app.TextInputMain.text, u("カユイ"));  // the box keeps what was typed
    app.ButtonRight_clickHandler();
    EXPECT_EQ(app.PB_PAGE, 2);
    EXPECT_EQ(fixture.images(), expected.mid(5));
    EXPECT_EQ(app.PB_IMAGE[3], QString());
    EXPECT_FALSE(app.PB_SEARCH_NOTE.isEmpty());
    app.ButtonRight_clickHandler();
    EXPECT_EQ(app.PB_PAGE, 2);  // the last page
    app.ButtonLeft_clickHandler();
    EXPECT_EQ(fixture.images(), expected.mid(0, 5));

    // An exact answer clears the notice.
    app.TextInputMain.text = u("かゆい");
    app.ButtonSearch_clickHandler();
    EXPECT_EQ(app.PB_RESULT, 8);
    EXPECT_EQ(app.PB_SEARCH_NOTE, QString());
}

TEST(AssistPaging, KeywordScreenSearchIsNotAssisted)
{
    AssistApp fixture(QStringLiteral("ja"));
    Orv& app = *fixture.app;
    app.TextInputKeyword.text = u("カユイ");
    app.ButtonSearchKey_clickHandler();
    EXPECT_EQ(app.PB_RESULT, 0);
    EXPECT_EQ(app.PB_SEARCH_NOTE, QString());
    EXPECT_TRUE(app.GroupNoImage.visible);

    // The main screen's search of the same text is.
    app.ButtonNoImage_clickHandler();
    app.TextInputMain.text = u("カユイ");
    app.ButtonSearch_clickHandler();
    EXPECT_EQ(app.PB_RESULT, 8);
}

TEST(AssistPaging, MissingLayWordFileIsAnEmptyTable)
{
    SearchApp fixture(QStringLiteral("en"));
    fixture.start();
    EXPECT_TRUE(fixture.app->ser_lay_words.isEmpty());
    EXPECT_TRUE(fixture.app->messages.isEmpty());
    fixture.search(u("tummy"));
    EXPECT_EQ(fixture.app->PB_RESULT, 0);
}

// The notice is a label of the main screen: shown over an assisted strip, hidden after an exact answer and
// after a change of language; a search that finds nothing leaves the strip and its notice as they were.
TEST(AssistNotice, LabelGoesWithTheStripItExplains)
{
    AssistApp fixture(QStringLiteral("ja"));
    Orv& app = *fixture.app;
    EXPECT_FALSE(app.LabelSearchNote.visible);
    const auto searchFromTheBox = [&](const char* text) {
        app.GroupNoImage.visible = false;
        app.TextInputMain.text = u(text);
        app.ButtonSearch_clickHandler();
    };
    const QString note = u("「カユイ」は見つかりませんでした。「かゆい」の結果です。");

    searchFromTheBox("カユイ");
    EXPECT_TRUE(app.LabelSearchNote.visible);
    EXPECT_EQ(app.LabelSearchNote.text, note);

    searchFromTheBox("zzzzqx");
    EXPECT_TRUE(app.GroupNoImage.visible);
    EXPECT_EQ(app.LabelSearchNote.text, note);  // the strip beneath still shows the assisted result

    searchFromTheBox("かゆい");
    EXPECT_FALSE(app.LabelSearchNote.visible);
    EXPECT_EQ(app.LabelSearchNote.text, QString());

    // Clear empties the view, not the strip, so the notice stays with the strip.
    searchFromTheBox("カユイ");
    app.ButtonClear_clickHandler();
    EXPECT_TRUE(app.LabelSearchNote.visible);

    // A change of language empties the strip, and the notice goes with it.
    app.RadioButton2_clickHandler();
    EXPECT_FALSE(app.LabelSearchNote.visible);
    EXPECT_EQ(app.PB_SEARCH_NOTE, QString());
}

// The access code opens the diagnostic mode and is never searched, so nothing is assisted.
TEST(AssistNotice, AccessCodeIsNotAssisted)
{
    AssistApp fixture(QStringLiteral("ja"));
    Orv& app = *fixture.app;
    app.TextInputMain.text = u("%%%");
    app.ButtonSearch_clickHandler();
    EXPECT_EQ(app.PB_SEARCH_NOTE, QString());
    EXPECT_FALSE(app.LabelSearchNote.visible);
    EXPECT_FALSE(app.GroupNoImage.visible);
    EXPECT_EQ(app.TextInputMain.text, u("%%%"));
}

// ---- Rules over a few English records of the test's own --------------------------------------------------

namespace {

// English record lines: an image id, the disease name in its column and the keywords.
orv::RecordLines englishRecords(const std::vector<std::pair<const char*, const char*>>& rows)
{
    QStringList lines;
    int n = 0;
    for (const auto& [name, keywords] : rows) {
        ++n;
        lines.append(QStringLiteral("e%1a  %2 e%1 ").arg(n, 2, 10, QChar(u'0')).arg(n, 3, 10, QChar(u'0')) +
                     QString::fromLatin1(name).leftJustified(38) + QString::fromLatin1(keywords));
    }
    lines.append(QString());  // the element after the last line feed
    return orv::RecordLines::asText(lines);
}

}  // namespace

// An English slip of spelling keeps its first letter, so an everyday word is not taken for a word of the
// records it happens to resemble.
TEST(AssistSpelling, EnglishCorrectionKeepsTheFirstLetter)
{
    const orv::RecordLines lines =
        englishRecords({{"flesh-eating-infection", "painful,swelling"}, {"psoriasis", "scales,elbows"}});
    const orv::AssistIndex index(lines, orv::recordColumns(1), lines.size() - 1);
    EXPECT_EQ(index.nearestWord(u("getting"), 1), QString());
    EXPECT_EQ(index.nearestWord(u("eatinh"), 1), u("eating"));
    EXPECT_EQ(index.nearestWord(u("psoriasys"), 1), u("psoriasis"));
    EXPECT_EQ(index.nearestWord(u("soriasis"), 1), QString());
}

// The synonym table's replacements holding a comma are found as any other term: in the lines that hold them.
TEST(AssistIndex, FindsSynonymsWithACommaInTheLinesHoldingThem)
{
    const orv::RecordLines lines = englishRecords(
        {{"measles", "fever,rash"}, {"cold", "fever-blister,lips"}, {"lipoma", "benign,tumor"}});
    const orv::AssistIndex index(lines, orv::recordColumns(1), lines.size() - 1);
    for (const char* term : {"fever,", "benign,tumor", "fever", "r,l", ",t"}) {
        const orv::AssistIndex::LineSet set = index.linesHolding(u(term));
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const bool found = (set[0] >> i & 1) != 0;
            EXPECT_EQ(found, orv::foldText(lines.at(i)).contains(u(term))) << term << " line " << i;
        }
    }
}

// In the partial ranking one keyword of a record answers one word of the query: a keyword holding two
// words of a description weighs as one of them.
TEST(AssistSearch, OneKeywordAnswersOneWordOfTheQuery)
{
    const orv::RecordLines lines = englishRecords({{"age-spots", "color-changes,flat"},
                                                   {"mole", "moles,brown"},
                                                   {"rash", "skin-color,itchy"},
                                                   {"wart", "changes,rough"}});
    const orv::AssistIndex index(lines, orv::recordColumns(1), lines.size() - 1);
    const orv::AssistResult result = orv::assistSearch(index, orv::LayWords(), u("mole changing color"), 1);
    ASSERT_EQ(result.step, AssistStep::Partial);
    // "chang" and "color" each lie in two records and weigh less than "mole", which lies in one; the age
    // spots hold both in one keyword, which counts once.
    ASSERT_GE(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0], 1);
    EXPECT_EQ(result.lines[1], 0);
}

// The words of a lay phrase are not taken for slips of spelling, so the phrase is still found.
TEST(AssistSpelling, WordsOfALayPhraseAreNotCorrected)
{
    const orv::RecordLines lines = englishRecords({{"rash", "pink,tingling"}, {"wart", "rough"}});
    const orv::AssistIndex index(lines, orv::recordColumns(1), lines.size() - 1);
    const orv::LayWords table = orv::LayWords::parse(u("pins and needles\ttingling\n"));
    EXPECT_EQ(index.nearestWord(u("pins"), 1), u("pink"));
    const auto rewrites = orv::assistRewrites(index, table, u("pins and needles"), 1);
    EXPECT_EQ(rewrites[3].words, (QStringList{u("pins"), u("needles")}));
    EXPECT_EQ(rewrites[4].words, QStringList{u("tingling")});
}
