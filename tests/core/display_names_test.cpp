/*
 * Checks the table of display names: tab-separated rows of key, Japanese name and English name are
 * parsed, then looked up by key and language with a fallback from the caller. Bad rows are dropped
 * and reported with their line number. Each test feeds its text inline.
 */
#include "viewer/display_names.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <vector>

using orv::DisplayNames;
using orv::testing::u;

namespace {

struct Parsed {
    DisplayNames table;
    std::vector<DisplayNames::Problem> problems;
};

Parsed parse(const char* utf8)
{
    Parsed parsed;
    // The problem list is an optional out parameter; the last test leaves it out.
    parsed.table = DisplayNames::parse(u(utf8), &parsed.problems);
    return parsed;
}

}  // namespace

TEST(DisplayNamesParse, RowsGiveTheirNamesAndEmptyCellsFallBack)
{
    const Parsed parsed = parse(
        "# key\tja\ten\n"
        "\n"
        "d34\tIgA血管炎（アレルギー性紫斑病）\tAllergic purpura (IgA vasculitis)\n"
        "d62\t\tCafé-au-lait spots\r\n"
        "exp02\t受診の目安\t\n");
    EXPECT_TRUE(parsed.problems.empty());
    ASSERT_EQ(parsed.table.rows().size(), 3U);
    EXPECT_EQ(parsed.table.rows().front().line, 3);

    const struct {
        const char* key;
        // Index 0 selects the Japanese column, 1 the English one.
        int language;
        const char* shown;
    } cases[] = {
        {"d34", 0, "IgA血管炎（アレルギー性紫斑病）"},
        {"d34", 1, "Allergic purpura (IgA vasculitis)"},
        {"d62", 0, "fallback"},  // empty Japanese cell
        {"d62", 1, "Café-au-lait spots"},
        {"exp02", 0, "受診の目安"},
        {"exp02", 1, "fallback"},  // empty English cell at the end of the line
        {"d01", 0, "fallback"},    // no row
        {"d01", 1, "fallback"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parsed.table.nameFor(u(c.key), c.language, u("fallback")), u(c.shown))
            << c.key << " language " << c.language;
    }
}

TEST(DisplayNamesParse, BadRowsAreLeftOutAndReportedByLine)
{
    const struct {
        const char* what;
        const char* text;
        int problemLine;
        const char* messagePart;
        std::size_t rowsKept;
    } cases[] = {
        {"missing column", "d01\tアトピー\n", 1, "2 fields", 0},
        {"one column too many", "# c\nd01\tja\ten\textra\n", 2, "4 fields", 0},
        {"no key", "\tja\ten\n", 1, "no key", 0},
        {"no name at all", "d01\t \t\n", 1, "gives no name", 0},
        {"duplicate key", "d01\tja\ten\nd01\tja2\ten2\n", 2, "line 1", 1},
    };
    for (const auto& c : cases) {
        const Parsed parsed = parse(c.text);
        // Must stop here on a mismatch, since front() on an empty vector is undefined.
        ASSERT_EQ(parsed.problems.size(), 1U) << c.what;
        EXPECT_EQ(parsed.problems.front().line, c.problemLine) << c.what;
        EXPECT_TRUE(parsed.problems.front().message.contains(u(c.messagePart)))
            << c.what << ": " << parsed.problems.front().message.toStdString();
        EXPECT_EQ(parsed.table.rows().size(), c.rowsKept) << c.what;
    }
}

// A table with only a comment is valid: nameFor returns the caller's fallback, while find returns
// a null pointer that callers have to check.
TEST(DisplayNamesParse, AnEmptyTableGivesEveryFallback)
{
    const DisplayNames table = DisplayNames::parse(u("# nothing yet\n"));
    EXPECT_TRUE(table.rows().empty());
    EXPECT_EQ(table.nameFor(u("d14"), 1, u("Hives (urticaria)")), u("Hives (urticaria)"));
    EXPECT_EQ(table.find(u("d14")), nullptr);
}
