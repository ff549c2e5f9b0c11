/*
 * Turns tab-separated text into urgency rows and checks what is kept, what is reported and how
 * rows are found again by key. Most table tests pass a literal through the local helper, which
 * hands back the table together with the problems met on the way, so both sides of one parse can
 * be compared. The remaining tests cover the mapping between level names and values, and the
 * cutting of an image name down to a disease key. No state is shared between tests.
 */
#include "viewer/urgency_table.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using orv::Urgency;
using orv::UrgencyTable;
using orv::testing::u;

namespace {

struct Parsed {
    UrgencyTable table;
    std::vector<UrgencyTable::Problem> problems;
};

Parsed parse(const char* utf8)
{
    Parsed parsed;
    // The problems are written through the pointer during the call, into the same object that is
    // returned with the table.
    parsed.table = UrgencyTable::parse(u(utf8), &parsed.problems);
    return parsed;
}

}  // namespace

TEST(UrgencyLevels, NamesAndLevelsGoBothWays)
{
    const struct {
        const char* name;
        Urgency level;
    } cases[] = {
        {"emergency", Urgency::Emergency},
        {"same-day", Urgency::SameDay},
        {"see-doctor", Urgency::SeeDoctor},
        {"self-care", Urgency::SelfCare},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orv::urgencyFromName(u(c.name)), c.level) << c.name;
        // Compares the characters, since comparing two C strings with EXPECT_EQ would compare
        // their addresses.
        EXPECT_STREQ(orv::urgencyName(c.level), c.name);
    }
    // Names match exactly: a capital, a space for the hyphen or a leading space gives no level,
    // and so does an empty name.
    for (const char* unknown : {"", "Emergency", "same day", "urgent", " emergency"}) {
        EXPECT_EQ(orv::urgencyFromName(u(unknown)), std::nullopt) << '"' << unknown << '"';
    }
}

TEST(UrgencyTableParse, GoodRowsKeepTheirLineKeyLevelAndTexts)
{
    const Parsed parsed = parse(
        "# key\tlevel\tja\ten\n"
        "\n"
        "d55\temergency\t次のときはすぐ119番：息が苦しい\tCall 911 or your local emergency number now if "
        "...\n"
        "d14\tsame-day\t今日中に受診：熱が高い\tSee a doctor today if the fever is high\r\n"
        "   \n"
        "p02\tself-care\t家で様子を見てよいことが多いです。\tUsually fine to care for at home\n");
    EXPECT_TRUE(parsed.problems.empty());
    ASSERT_EQ(parsed.table.rows().size(), 3U);

    const orv::UrgencyRow* d55 = parsed.table.find(u("d55"));
    ASSERT_NE(d55, nullptr);
    EXPECT_EQ(d55->line, 3);
    EXPECT_EQ(d55->level, Urgency::Emergency);
    EXPECT_EQ(d55->conditionJa, u("次のときはすぐ119番：息が苦しい"));
    EXPECT_EQ(d55->conditionEn, u("Call 911 or your local emergency number now if ..."));

    const orv::UrgencyRow* d14 = parsed.table.find(u("d14"));
    ASSERT_NE(d14, nullptr);
    EXPECT_EQ(d14->line, 4);
    EXPECT_EQ(d14->level, Urgency::SameDay);
    EXPECT_EQ(d14->conditionEn, u("See a doctor today if the fever is high"))
        << "the CR is not part of the text";

    const orv::UrgencyRow* p02 = parsed.table.find(u("p02"));
    ASSERT_NE(p02, nullptr);
    EXPECT_EQ(p02->line, 6);
    EXPECT_EQ(p02->level, Urgency::SelfCare);

    // A key is matched whole, so the beginning of d55 finds nothing.
    EXPECT_EQ(parsed.table.find(u("d5")), nullptr);
    EXPECT_EQ(parsed.table.find(u("exp01")), nullptr);
}

TEST(UrgencyTableParse, BadRowsAreLeftOutAndReportedByLine)
{
    const struct {
        const char* what;
        const char* text;
        int problemLine;
        const char* messagePart;
        std::size_t rowsKept;
    } cases[] = {
        {"unknown level", "d01\tsoon\tja\ten\n", 1, "unknown level", 0},
        {"missing column", "# head\nd01\tsee-doctor\tja\n", 2, "3 fields", 0},
        {"one column too many", "d01\tsee-doctor\tja\ten\textra\n", 1, "5 fields", 0},
        {"empty English text", "d01\tsee-doctor\tja\t \n", 1, "empty field", 0},
        {"empty key", "\tsee-doctor\tja\ten\n", 1, "empty field", 0},
        {"duplicate key", "d01\tsee-doctor\tja\ten\n\nd01\tself-care\tja2\ten2\n", 3, "line 1", 1},
        {"spaces instead of tabs", "d01 see-doctor ja en\n", 1, "1 fields", 0},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.text);
        // Stops the test on a wrong count, because front() on an empty vector is undefined.
        ASSERT_EQ(parsed.problems.size(), 1U) << c.what;
        EXPECT_EQ(parsed.problems.front().line, c.problemLine) << c.what;
        EXPECT_TRUE(parsed.problems.front().message.contains(u(c.messagePart)))
            << c.what << ": " << parsed.problems.front().message.toStdString();
        EXPECT_EQ(parsed.table.rows().size(), c.rowsKept) << c.what;
    }
}

TEST(UrgencyTableParse, TheFirstRowOfAKeyWins)
{
    const Parsed parsed = parse("d01\tsee-doctor\tja\ten\nd01\tself-care\tja2\ten2\n");
    const orv::UrgencyRow* row = parsed.table.find(u("d01"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->level, Urgency::SeeDoctor);
    EXPECT_EQ(row->conditionJa, u("ja"));
}

TEST(UrgencyTableParse, CommentsAndEmptyLinesOnlyGiveAnEmptyTable)
{
    // The second comment line would be a full row without its leading #, and the last text holds a
    // tab yet counts as blank, not as a row of empty fields.
    for (const char* text : {"", "\n\n", "# only a comment\n#\td01\temergency\tja\ten\n", "\r\n  \t\n"}) {
        const Parsed parsed = parse(text);
        EXPECT_TRUE(parsed.table.rows().empty()) << '"' << text << '"';
        EXPECT_TRUE(parsed.problems.empty()) << '"' << text << '"';
    }
}

TEST(UrgencyTableParse, WithoutAProblemListBadRowsAreStillLeftOut)
{
    // The problem list is optional, and a bad row does not stop the rows after it from being read.
    const UrgencyTable table = UrgencyTable::parse(u("d01\tbad\tja\ten\nd02\tsame-day\tja\ten\n"));
    ASSERT_EQ(table.rows().size(), 1U);
    EXPECT_EQ(table.rows().front().key, u("d02"));
}

TEST(DiseaseKeyOfImage, DropsTheExtensionAndTheLettersAfterTheNumber)
{
    // From d14ab.jpg first .jpg goes, then ab, leaving d14; the leading letter stays because
    // digits follow it. A name without digits, such as a, leaves an empty key.
    const struct {
        const char* image;
        const char* key;
    } cases[] = {
        {"d14a.jpg", "d14"},  {"d14a", "d14"},  {"d08a.jpg", "d08"},
        {"d14ab.jpg", "d14"}, {"f01ab", "f01"}, {"f08a", "f08"},
        {"p02c.jpg", "p02"},  {"a", ""},        {"", ""},
        {".jpg", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(orv::diseaseKeyOfImage(u(c.image)), u(c.key)) << c.image;
    }
}
