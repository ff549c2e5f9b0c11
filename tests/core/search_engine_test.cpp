/*
 * Tests the record search from its small tables up to whole queries typed on the main screen. The
 * filler and lay-word parsers, the query cutting and the folding are called directly; the search
 * tests go through a started app. EngineApp gives that app eleven English and five Japanese
 * records with an explanation text, a lay-word file and a filler file, and firstPage() sets the
 * language and query on the app, runs search_main and reads the disease keys back from PB_IMAGE.
 * Counts, notices and the ranked flag are read from the same app object afterwards, so they belong
 * to the latest search. The last test drives SearchIndex and SearchEngine without an app.
 */
#include "search/filler_words.h"
#include "search/lay_words.h"
#include "search/search_engine.h"
#include "search/search_notice.h"
#include "search/text_folding.h"
#include "test_records.h"
#include "started_app.h"

#include <gtest/gtest.h>

#include <atomic>

namespace orv::testing {
namespace {

// Records of a few diseases with look-alike words: cancer and canker, two photos of one disease and
// explanation texts that describe the diseases in the words people use.
struct EngineApp : StartedApp {
    EngineApp() : StartedApp(QStringLiteral("en"))
    {
        const QStringList en = {
            enRecord("c01a", "c01", "melanoma", "mole,cancer,nevus-like,dark,changing"),
            enRecord("k01a", "k01", "canker-sores-(mouth-ulcers)", "mouth,sores,painful"),
            enRecord("p01a", "p01", "psoriasis", "scaly,plaques,elbows,knees"),
            enRecord("p01b", "p01", "psoriasis", "scaly,plaques,scalp"),
            enRecord("p01c", "p01", "psoriasis", "scaly,plaques,nails"),
            enRecord("e01a", "e01", "eczema", "itchy,dry,elbows"),
            enRecord("n01a", "n01", "nummular-eczema", "itchy,dry,coins"),
            enRecord("d01a", "d01", "dry-skin", "itchy,dry,winter"),
            enRecord("r01a", "r01", "roseola", "baby,fever,rash"),
            enRecord("h01a", "h01", "hair-loss", "balding,scalp,hair-loss"),
            enRecord("a01a", "a01", "patchy-hair-loss-(alopecia)", "round,scalp,patchy-hair-loss"),
            QString(),
        };
        // The empty last element of the list makes join() end the text with a line feed.
        platform.addFile(QStringLiteral("data/pm81e.txt"), en.join(u'\n').toUtf8());
        // This text holds "high" and "then", which roseola's keywords lack, while "baby" stands
        // only in the keywords; the description test uses words from both.
        platform.addFile(
            QStringLiteral("data/pr01e.txt"),
            QByteArrayLiteral("Roseola\n\nA high fever for three days, then a rash as the fever falls."));
        const QStringList ja = {
            QStringLiteral("**    7         17"),
            jaRecord("m01a", "m01", u"麻疹（はしか）", u"麻疹,はしか,発熱,発疹"),
            jaRecord("j01a", "j01", u"蕁麻疹", u"蕁麻疹,じんましん,かゆい,膨らみ"),
            jaRecord("j01b", "j01", u"蕁麻疹", u"蕁麻疹,じんましん,かゆい,唇"),
            jaRecord("s01a", "s01", u"疥癬", u"疥癬,かいせん,かゆい,夜"),
            jaRecord("t01a", "t01", u"アタマジラミ", u"頭,かゆい,髪,卵"),
            QString(),
        };
        platform.addFile(QStringLiteral("data/pm81.txt"), ja.join(u'\n').toUtf8());
        platform.addFile(QStringLiteral("data/lay_words.txt"),
                         QByteArrayLiteral("losing hair\thair-loss\nnits\t卵\n"));
        platform.addFile(QStringLiteral("data/filler_words.txt"),
                         QByteArrayLiteral("a\nmy\non\nthe\nlike\nの\nが\nに\n"));
        // Comes last, so that the records and tables added above are in place when the app starts.
        start();
    }

    // The disease keys of the first page of a search typed on the main screen.
    QStringList firstPage(int language, const QString& query)
    {
        app->PB_LANGUAGE = language;
        // Set on every call, because a test may have switched the assist off on the same app.
        app->ser_assist = true;
        app->PB_SEARCH = query;
        app->search_main(language, 1);
        QStringList keys;
        // Unused slots are empty and are skipped, so the list can be shorter than a page. The
        // first three characters are the disease: p01a and p01b both give "p01", and a disease
        // with two photos is listed twice.
        for (const QString& image : app->PB_IMAGE) {
            if (!image.isEmpty()) {
                keys.append(image.left(3));
            }
        }
        return keys;
    }
};

TEST(FillerWords, ReadsOneWordALineFoldedAndReportsTheRest)
{
    std::vector<FillerWords::Problem> problems;
    const FillerWords table = FillerWords::parse(u"# comment\nThe\n\nｏｎ\nof the\nthe\n", &problems);
    EXPECT_TRUE(table.contains(QStringLiteral("the")));
    EXPECT_TRUE(table.contains(QStringLiteral("on")));
    EXPECT_FALSE(table.contains(QStringLiteral("of")));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].line, 5);
    EXPECT_EQ(problems[1].line, 6);
}

TEST(LayWords, PhrasesAreBoundedAndTheLongestWins)
{
    std::vector<LayWords::Problem> problems;
    const LayWords table = LayWords::parse(
        u"hair falling out\thair-loss\nfalling out\tshedding\n"
        u"one two three four five six seven\tx\n",
        &problems);
    // The seven-word phrase is the one refused; the other two rows are kept although one phrase
    // ends with the other.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].line, 3);
    const QStringList words{QStringLiteral("my"), QStringLiteral("hair"), QStringLiteral("falling"),
                            QStringLiteral("out")};
    qsizetype consumed = 0;
    // From index 1 the words "hair falling out" form a listed phrase, so three words are consumed.
    // No phrase starts with "my" at index 0, and consumed must then go back to 0 instead of
    // keeping the 3.
    EXPECT_EQ(table.lookup(words, 1, &consumed), QStringList{QStringLiteral("hair-loss")});
    EXPECT_EQ(consumed, 3);
    EXPECT_TRUE(table.lookup(words, 0, &consumed).isEmpty());
    EXPECT_EQ(consumed, 0);
}

TEST(LayWords, AnAbsurdPhraseIsLeftOutAndALongQueryCostsFewProbes)
{
    QString row;
    for (int i = 0; i < 2000; ++i) {
        row += QStringLiteral("word%1 ").arg(i);
    }
    std::vector<LayWords::Problem> problems;
    // trimmed() removes the space after the last word, so the row is one phrase of 2000 words
    // before its tab. It is reported, and the row after it is still read.
    const LayWords table = LayWords::parse(row.trimmed() + QStringLiteral("\tx\nbelly\ttummy\n"), &problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(table.size(), 1);
    QStringList query;
    for (int i = 0; i < 2000; ++i) {
        query.append(QStringLiteral("word%1").arg(i));
    }
    qsizetype consumed = 0;
    // The query repeats the refused phrase word for word, so a match at index 0 would mean that
    // the phrase had been kept after all.
    for (qsizetype at = 0; at < query.size(); ++at) {
        EXPECT_TRUE(table.lookup(query, at, &consumed).isEmpty());
    }
}

TEST(QueryWords, FillersGoUnlessTheyArePartOfALayPhraseAndLongQueriesAreCut)
{
    const FillerWords fillers = FillerWords::parse(u"my\non\nout\n");
    const LayWords lay = LayWords::parse(u"falling out\thair-loss\n");
    // "a" stays because this table does not list it; "on" and "my" are listed and go.
    EXPECT_EQ(contentWords(QStringLiteral("a mole on my back"), fillers, lay),
              (QStringList{QStringLiteral("a"), QStringLiteral("mole"), QStringLiteral("back")}));
    // "out" is a filler here too, but it is kept as the end of the lay phrase "falling out".
    EXPECT_EQ(contentWords(QStringLiteral("hair falling out"), fillers, lay),
              (QStringList{QStringLiteral("hair"), QStringLiteral("falling"), QStringLiteral("out")}));
    bool cut = false;
    EXPECT_EQ(cutQuery(QString(300, u'a'), &cut).size(), kLongestQuery);
    EXPECT_TRUE(cut);
    // Never between the halves of a character outside the basic plane.
    const QString wide = QString(kLongestQuery - 1, u'a') + QStringLiteral("𠮟𠮟");
    // The first wide character takes two UTF-16 units, and the limit falls between them. Cutting
    // at kLongestQuery would keep half of it, so the result is one unit shorter.
    EXPECT_EQ(cutQuery(wide, &cut).size(), kLongestQuery - 1);
    EXPECT_EQ(cutQuery(QStringLiteral("short"), &cut), QStringLiteral("short"));
    // The flag was true from the cut before, so this also checks that an uncut query resets it.
    EXPECT_FALSE(cut);
}

TEST(Folding, LoneSurrogatesMatchNothingAndNothingElse)
{
    const QString high = QString(QChar(0xD800));
    const QString low = QString(QChar(0xDC00));
    // A half turned into "?" would match any text that holds a question mark.
    EXPECT_NE(foldText(high), QStringLiteral("?"));
    EXPECT_EQ(foldText(high), foldText(low));  // both no character at all
    EXPECT_EQ(foldText(QStringLiteral("カユイＡ")), QStringLiteral("かゆいa"));
}

TEST(SearchNotice, TheLongestFitsItsQuotes)
{
    for (const int language : {0, 1}) {
        const QString notice = longestSearchNotice(language);
        EXPECT_FALSE(notice.isEmpty());
        EXPECT_LT(notice.size(), 160) << language;
    }
}

TEST(SearchEngineSearch, AWholeKeywordComesBeforeTheSameCharactersInsideAnother)
{
    EngineApp s;
    // 麻疹 is a keyword of m01a, but in j01a and j01b it is only the end of 蕁麻疹. j01 comes twice
    // because it has two photos.
    EXPECT_EQ(s.firstPage(0, QStringLiteral("麻疹")),
              (QStringList{QStringLiteral("m01"), QStringLiteral("j01"), QStringLiteral("j01")}));
}

TEST(SearchEngineSearch, ADescriptionRanksTheRecordsThatHoldEveryWordFirst)
{
    EngineApp s;
    const QStringList keys = s.firstPage(1, QStringLiteral("my baby had a high fever then a rash"));
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(keys.front(), QStringLiteral("r01"));
    EXPECT_TRUE(s.app->ser_result.ranked);
}

TEST(SearchEngineSearch, FillersAreDroppedAndSaid)
{
    EngineApp s;
    // All three photos of p01 are shown: no other disease matches, so the limit of two per disease
    // does not hold one back.
    EXPECT_EQ(s.firstPage(1, QStringLiteral("the psoriasis")).size(), 3);
    EXPECT_EQ(s.app->PB_SEARCH_DATA.front(), QStringLiteral("psoriasis"));
    EXPECT_TRUE(s.app->PB_SEARCH_NOTE.contains(QStringLiteral("\"psoriasis\"")));
    // With both words dropped nothing is left to search for, yet the user still gets a notice.
    EXPECT_TRUE(s.firstPage(1, QStringLiteral("the my")).isEmpty());
    EXPECT_FALSE(s.app->PB_SEARCH_NOTE.isEmpty());
}

TEST(SearchEngineSearch, ASlipIsReadAsTheOneNearWordAndSaid)
{
    EngineApp s;
    // "psorasis" lacks one "i". value(0) gives an empty string for an empty list, so a search
    // without hits fails the comparison instead of reading past the end.
    EXPECT_EQ(s.firstPage(1, QStringLiteral("psorasis")).value(0), QStringLiteral("p01"));
    EXPECT_TRUE(s.app->PB_SEARCH_NOTE.contains(QStringLiteral("\"psoriasis\"")));
    EXPECT_TRUE(s.firstPage(0, QStringLiteral("ぱぴぷぺ")).isEmpty());  // no word of the records near enough
    // かいえん differs from the keyword かいせん in one kana.
    EXPECT_EQ(s.firstPage(0, QStringLiteral("かいえん")).value(0), QStringLiteral("s01"));
}

TEST(SearchEngineSearch, TwoEquallyNearWordsOfDifferentDiseasesAreNotGuessed)
{
    EngineApp s;
    // "caner" is one letter from both cancer and canker.
    EXPECT_TRUE(s.firstPage(1, QStringLiteral("caner")).isEmpty());
    // The notice has to name the word that could not be settled.
    EXPECT_TRUE(s.app->PB_SEARCH_NOTE.contains(QStringLiteral("caner")));
    // The other words tell them apart.
    EXPECT_EQ(s.firstPage(1, QStringLiteral("caner sores mouth")).value(0), QStringLiteral("k01"));
}

TEST(SearchEngineSearch, NeitherAFillerNorAFragmentOfAKeywordIsAReading)
{
    EngineApp s;
    // "lise" is one letter from "like", a filler and a part of "nevus-like".
    EXPECT_TRUE(s.firstPage(1, QStringLiteral("lise")).isEmpty());
}

TEST(SearchEngineSearch, HalfUnderstoodShortQueriesShowNothingAndNameTheWord)
{
    EngineApp s;
    // Three records hold "scalp" but none holds "runny". With one of two words understood, the
    // page stays empty instead of showing the scalp records.
    EXPECT_TRUE(s.firstPage(1, QStringLiteral("runny scalp")).isEmpty());
    EXPECT_TRUE(s.app->PB_SEARCH_NOTE.contains(QStringLiteral("\"runny\"")))
        << s.app->PB_SEARCH_NOTE.toStdString();
    EXPECT_EQ(s.app->PB_RESULT, 0);
}

TEST(SearchEngineSearch, AtMostTwoPhotosOfOneDiseaseOnTheFirstPageWhileOthersMatch)
{
    EngineApp s;
    const QStringList keys = s.firstPage(1, QStringLiteral("scaly plaques elbows nails itchy dry"));
    EXPECT_EQ(keys.count(QStringLiteral("p01")), 2) << keys.join(u',').toStdString();
    EXPECT_TRUE(keys.contains(QStringLiteral("e01")));
    // The three p01 records, e01, n01 and d01 each hold at least one of the words, which makes
    // six. The limit moves a photo to a later page but does not take it out of the count.
    EXPECT_EQ(s.app->PB_RESULT, 6);
    // The third photo comes on the next page.
    s.app->search_main(1, 2);
    EXPECT_EQ(s.app->PB_IMAGE[0].left(3), QStringLiteral("p01"));
}

TEST(SearchEngineSearch, LayPhrasesAreTheIndexsSynonymsAndReachHyphenParts)
{
    EngineApp s;
    // Dropping the filler "my" leaves "losing hair", which the lay-word file turns into
    // "hair-loss". That is a whole keyword of h01 but only a part of "patchy-hair-loss" in a01.
    const QStringList keys = s.firstPage(1, QStringLiteral("losing my hair"));
    EXPECT_TRUE(keys.contains(QStringLiteral("h01")));
    EXPECT_TRUE(keys.contains(QStringLiteral("a01")));
}

TEST(SearchEngineSearch, UnspacedJapaneseIsSplitIntoTheWordsItHolds)
{
    EngineApp s;
    // が and に are fillers, かゆくて is a form of the keyword かゆい, and 頭, 髪 and 卵 are keywords of t01.
    // 白い is in no record and must not spoil the match.
    EXPECT_EQ(s.firstPage(0, QStringLiteral("頭がかゆくて髪に白い卵")).value(0), QStringLiteral("t01"));
    // A compound is not two single-kanji keywords: 頭痛 is no head and no itch.
    EXPECT_TRUE(s.firstPage(0, QStringLiteral("頭痛")).isEmpty());
    // A loanword is not its pairs.
    EXPECT_TRUE(s.firstPage(0, QStringLiteral("コレステロール")).isEmpty());
}

TEST(SearchEngineSearch, TheKeywordScreenSearchesExactlyAsTyped)
{
    EngineApp s;
    // firstPage() is not used here because it turns the assist on. The query is one letter away
    // from "psoriasis", so a corrected search would find records.
    s.app->PB_LANGUAGE = 1;
    s.app->ser_assist = false;
    s.app->PB_SEARCH = QStringLiteral("psoriasys");
    s.app->search_main(1, 1);
    EXPECT_EQ(s.app->PB_RESULT, 0);
    EXPECT_FALSE(s.app->ser_result.ranked);
}

TEST(SearchEngineIndex, ACancelledBuildGivesNoIndexAndAnotherLinesIdentityNone)
{
    IndexInput input;
    input.lines = RecordLines(QStringList{enRecord("p01a", "p01", "psoriasis", "scaly"), QString()});
    input.language = 1;
    // Set before the build starts, so the outcome does not depend on timing.
    std::atomic<bool> cancel{true};
    EXPECT_EQ(SearchIndex::build(input, cancel), nullptr);
    SearchEngine engine;
    const quint64 identity = input.lines.identity();
    engine.build(input);
    // The wait lets the ready() calls below use a zero timeout without racing the build.
    engine.waitUntilReady();
    ASSERT_NE(engine.ready(1, identity, std::chrono::milliseconds(0)), nullptr);
    // An index belongs to the lines it was built from; asking with any other identity must give
    // null, not the index of different records.
    EXPECT_EQ(engine.ready(1, identity + 1, std::chrono::milliseconds(0)), nullptr);
    // The empty element after the record is not counted as a document.
    EXPECT_EQ(engine.ready(1, identity, std::chrono::milliseconds(0))->documentCount(), 1);
}

}  // namespace
}  // namespace orv::testing
