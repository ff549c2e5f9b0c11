/*
 * Checks that the urgency table, the disease texts and the doctor pages agree on how urgent a
 * disease is. A small consistent set of content gives no findings; each case changes a part of its
 * own copy, and the parameterized test compares what checkUrgency reports with the count, place
 * and message expected. Places are line numbers in these texts, so adding or moving a line in the
 * shared content shifts what the cases expect. The last test covers the word and sentence helpers
 * directly.
 */
#include "urgency_check.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using orv::Urgency;
using orv::check::checkUrgency;
using orv::check::Finding;
using orv::check::UrgencyContent;

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A row is key, level, Japanese and English words, parted by tabs and ended by a newline, so
// joined rows take one line each. The opening words matter: a see-doctor row that starts otherwise
// brings a warning.
const char* const kSelfCare =
    "d01\tself-care\t家で様子を見てよいことが多いです。広がるときは受診\t"
    "Usually fine to care for at home; see a doctor if it spreads\n";
const char* const kSeeDoctor =
    "d02\tsee-doctor\t受診の目安：治らないとき\tSee a doctor if it does not heal\n";

// A doctor page that lists every sign under the heading of the given class.
QString doctorPage(int language, const char* sectionClass)
{
    QString page = QStringLiteral("<main>\n<section class=\"%1\">\n<ul>\n").arg(QLatin1String(sectionClass));
    for (const orv::check::DoctorSign& sign : orv::check::doctorSigns()) {
        page += QStringLiteral("<li>") +
                (language == 0 ? QString::fromUtf16(sign.ja) : QString::fromLatin1(sign.en)) +
                QStringLiteral("</li>\n");
    }
    return page + QStringLiteral("</ul>\n</section>\n</main>\n");
}

// Two diseases of two photo records each, their texts, a table that fits them and a doctor page.
UrgencyContent goodContent()
{
    UrgencyContent content;
    content.table = u("# key\tlevel\tja\ten\n") + u(kSelfCare) + u(kSeeDoctor);
    // Each record gives the key, the list file, the line in it, the language (0 Japanese, 1
    // English) and the text file. Two Japanese records of d01 share one text, yet a fault in that
    // text is expected once.
    content.records = {
        {QStringLiteral("d01"), QStringLiteral("data/pm81.txt"), 2, 0, QStringLiteral("data/pd01.txt")},
        {QStringLiteral("d02"), QStringLiteral("data/pm81.txt"), 3, 0, QStringLiteral("data/pd02.txt")},
        {QStringLiteral("d01"), QStringLiteral("data/pm81.txt"), 5, 0, QStringLiteral("data/pd01.txt")},
        {QStringLiteral("d01"), QStringLiteral("data/pm81e.txt"), 1, 1, QStringLiteral("data/pd01e.txt")},
        {QStringLiteral("d02"), QStringLiteral("data/pm81e.txt"), 2, 1, QStringLiteral("data/pd02e.txt")},
    };
    content.texts = {
        {QStringLiteral("data/pd01.txt"), u("湿疹\n\n保湿します。広がるときは受診します。\n")},
        {QStringLiteral("data/pd01e.txt"), u("Eczema\n\nMoisturize. See a doctor if it spreads.\n")},
        {QStringLiteral("data/pd02.txt"), u("水虫\n\n薬を塗ります。\n")},
        {QStringLiteral("data/pd02e.txt"), u("Tinea\n\nUse a cream.\n")},
    };
    content.doctorPage[0] = doctorPage(0, "urgent");
    content.doctorPage[1] = doctorPage(1, "urgent");
    return content;
}

// A d01 row that stays self-care but names the emergency number for one sign, in both languages.
// It keeps the opening of kSelfCare, and its English gives the local emergency number too, since
// 911 alone is reported.
const char* const kCallWhen =
    "d01\tself-care\t家で様子を見てよいことが多いです。息苦しいときはすぐ119番\t"
    "Usually fine to care for at home; call 911 or your local emergency number "
    "if breathing is hard\n";

// The file, line, message and severity describe one finding that must be present, and message need
// only be part of its text. The findings field is the exact total, so a case with 2 or 3 also
// expects some it does not name.
struct UrgencyCase {
    const char* name;
    std::function<void(UrgencyContent&)> change;
    const char* file;  // of the expected finding; nullptr: no finding at all
    int line;
    const char* message;
    int findings;
    orv::check::Severity severity = orv::check::Severity::Error;
};

std::vector<UrgencyCase> urgencyCases()
{
    return {
        {"GoodContent", [](UrgencyContent&) {}, nullptr, 0, "", 0},
        {"NoDoctorPageIsNotChecked",
         [](UrgencyContent& c) {
             // An empty page is skipped; otherwise its signs would be reported as not listed.
             c.doctorPage[0].clear();
             c.doctorPage[1].clear();
         },
         nullptr, 0, "", 0},
        {"ConditionalCallNamedInTheTable",
         [](UrgencyContent& c) {
             c.table = u(kCallWhen) + u(kSeeDoctor);
             c.texts[QStringLiteral("data/pd01.txt")] =
                 u("湿疹\n\n息苦しいときは、すぐに救急車（119番）を呼びます。\n");
             c.texts[QStringLiteral("data/pd01e.txt")] = u(
                 "Eczema\n\nIf breathing is hard, call an ambulance (911 in the US, or your local emergency "
                 "number).\n");
         },
         nullptr, 0, "", 0},

        // The table's own rows
        {"UnknownLevel", [](UrgencyContent& c) { c.table = u(kSelfCare) + u("d02\tsoon\tja\ten\n"); },
         "data/urgency.txt", 2, "unknown level", 2},
        {"MissingColumn",
         [](UrgencyContent& c) { c.table = u(kSelfCare) + u("d02\tsee-doctor\t受診の目安：治らないとき\n"); },
         "data/urgency.txt", 2, "3 fields", 2},
        {"DuplicateKey", [](UrgencyContent& c) { c.table += u(kSelfCare); }, "data/urgency.txt", 4,
         "already has a row on line 2", 1},
        {"DiseaseWithoutALevel", [](UrgencyContent& c) { c.table = u(kSelfCare); }, "data/pm81.txt", 3,
         "d02 has no row", 1},
        {"KeyWithoutRecords",
         [](UrgencyContent& c) {
             c.table +=
                 u("d09\tself-care\t家で様子を見てよいことが多いです。\tUsually fine to care for at home;\n");
         },
         "data/urgency.txt", 4, "d09 names no shown photo record", 1, orv::check::Severity::Warning},
        {"EmergencyRowWithoutTheNumber",
         [](UrgencyContent& c) {
             c.table = u("d01\temergency\tすぐ救急へ\tGo to the hospital now\n") + u(kSeeDoctor);
             // Both texts call an ambulance here; left as they were, they would add the finding
             // that the next case expects.
             c.texts[QStringLiteral("data/pd01.txt")] = u("湿疹\n\nすぐに救急車を呼びます。\n");
             c.texts[QStringLiteral("data/pd01e.txt")] = u("Eczema\n\nCall an ambulance now.\n");
         },
         "data/urgency.txt", 1, "must name 119", 3},
        {"EmergencyWhoseTextsNeverCall",
         [](UrgencyContent& c) {
             // The row names the number in both languages, so the one finding left is that the
             // unchanged texts make no call.
             c.table = u("d01\temergency\t次のときはすぐ119番：息苦しい\tCall 911 or your local emergency "
                         "number now if breathing is hard\n") +
                       u(kSeeDoctor);
         },
         "data/urgency.txt", 1, "never call an ambulance", 1},
        {"LowerLevelOpeningWithTheCall",
         [](UrgencyContent& c) {
             c.table = u("d01\tsame-day\t次のときはすぐ119番：息苦しい\tCall 911 or your local emergency "
                         "number now if breathing is hard\n") +
                       u(kSeeDoctor);
         },
         "data/urgency.txt", 1, "opens with the emergency call", 3},
        {"RowOpeningWithOtherWordsThanItsLevel",
         [](UrgencyContent& c) {
             c.table = u(kSelfCare) +
                       u("d02\tsee-doctor\t受診の目安：治らないとき\tAsk a pharmacist if it does not heal\n");
         },
         "data/urgency.txt", 2, "a see-doctor row opens with", 1, orv::check::Severity::Warning},
        {"NumberInOneLanguageOnly",
         [](UrgencyContent& c) {
             c.table = u("d01\tself-care\t家で様子を見てよいことが多いです。広がるときは受診\tUsually fine "
                         "to care for at "
                         "home; call 911 or your local emergency number if breathing is hard\n") +
                       u(kSeeDoctor);
         },
         "data/urgency.txt", 1, "only one language of the row names the emergency number", 2},
        {"EnglishConditionWithOnly911",
         [](UrgencyContent& c) {
             c.table = u("d01\tself-care\t家で様子を見てよいことが多いです。息苦しいときは119番\t"
                         "Usually fine to care for at home; call 911 if breathing is hard\n") +
                       u(kSeeDoctor);
         },
         "data/urgency.txt", 1, "names 911 without", 2},

        // The texts against the table
        {"UnconditionalCallBelowEmergency",
         [](UrgencyContent& c) {
             c.table = u(kCallWhen) + u(kSeeDoctor);
             c.texts[QStringLiteral("data/pd01e.txt")] =
                 u("Eczema\n\nMoisturize.\nFor a large rash, call an ambulance (911 in the US, or your local "
                   "emergency number).\n");
         },
         "data/pd01e.txt", 4, "calls an ambulance without saying when", 1},
        {"JapaneseCallAfterItsConditionInAnotherSentence",
         [](UrgencyContent& c) {
             c.table = u(kCallWhen) + u(kSeeDoctor);
             // Hard breathing is mentioned only in the sentence before, and that does not make the
             // call conditional.
             c.texts[QStringLiteral("data/pd01.txt")] =
                 u("湿疹\n\n保湿します。息苦しいことがあります。すぐに救急車（119番）を呼んでください。\n");
         },
         "data/pd01.txt", 3, "calls an ambulance without saying when", 1},
        {"CallTheTableDoesNotName",
         [](UrgencyContent& c) {
             c.texts[QStringLiteral("data/pd02.txt")] = u("水虫\n\n熱が高いときは救急車を呼びます。\n");
         },
         "data/urgency.txt", 3, "its condition texts must name those signs", 1},
        {"EnglishTextWithOnly911",
         [](UrgencyContent& c) {
             c.table = u(kCallWhen) + u(kSeeDoctor);
             c.texts[QStringLiteral("data/pd01e.txt")] =
                 u("Eczema\n\nIf breathing is hard, call an ambulance (119 in Japan, 911 in the US).\n");
         },
         "data/pd01e.txt", 3, "names only 911", 1},
        {"TableNamesACallTheTextsNeverMake",
         [](UrgencyContent& c) { c.table = u(kCallWhen) + u(kSeeDoctor); }, "data/urgency.txt", 1,
         "its texts never call an ambulance", 1, orv::check::Severity::Warning},
        {"AdviceLinesAreNotCalls",
         [](UrgencyContent& c) {
             // The number ends in 119 but is an advice line, so it must not count as a call
             // missing from the table.
             c.texts[QStringLiteral("data/pd02.txt")] = u("水虫\n\n迷うときは #7119 に電話できます。\n");
         },
         nullptr, 0, "", 0},

        // The doctor page
        {"DoctorPageLessUrgentThanTheDiseasePage",
         [](UrgencyContent& c) { c.doctorPage[1] = doctorPage(1, "visit"); }, "data/ex02e.htm", 5,
         "under see-doctor, less urgent than emergency", static_cast<int>(orv::check::doctorSigns().size())},
        {"DoctorPageWithoutASign",
         [](UrgencyContent& c) {
             c.doctorPage[0].replace(QString::fromUtf16(orv::check::doctorSigns().front().ja), u("別の症状"));
         },
         "data/ex02.htm", 0, "does not list", 1},
        {"EnglishDoctorPageWithOnly911",
         [](UrgencyContent& c) {
             c.doctorPage[1].prepend(u("<h2>Get help now (call an ambulance: 911 in the US)</h2>\n"));
         },
         "data/ex02e.htm", 1, "names only 911", 1},
    };
}

class UrgencyCheck : public ::testing::TestWithParam<UrgencyCase> {};

std::string listing(const std::vector<Finding>& findings)
{
    std::string text;
    for (const Finding& f : findings) {
        text += "  " + orv::check::formatFinding(f).toStdString() + "\n";
    }
    return text;
}

TEST_P(UrgencyCheck, ReportsWhereTheTableAndTheTextsDisagree)
{
    const UrgencyCase& c = GetParam();
    UrgencyContent content = goodContent();
    c.change(content);
    const std::vector<Finding> findings = checkUrgency(content);
    EXPECT_EQ(static_cast<int>(findings.size()), c.findings) << listing(findings);
    // Cases without a file expect no findings, which the count above has already settled.
    if (c.file == nullptr) {
        return;
    }
    const bool found = std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
        return f.severity == c.severity && f.file == QLatin1String(c.file) && f.line == c.line &&
               f.message.contains(u(c.message));
    });
    EXPECT_TRUE(found) << "expected " << c.file << ":" << c.line << ": ..." << c.message << "\ngot:\n"
                       << listing(findings);
}

INSTANTIATE_TEST_SUITE_P(Urgency, UrgencyCheck, ::testing::ValuesIn(urgencyCases()),
                         [](const ::testing::TestParamInfo<UrgencyCase>& info) {
                             // This becomes part of the test's name, so it must be unique and hold
                             // only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(UrgencyWords, CallsConditionsAndSentences)
{
    using orv::check::callsAmbulance;
    using orv::check::isConditional;
    // The two answers are independent: a call may lack a condition, and a condition may come
    // without a call. Numbers must match whole, so #7119 and 9110 are not calls although they
    // contain 119 and 911. A time limit such as 24時間以内 is not a condition.
    const struct {
        const char* sentence;
        int language;
        bool call;
        bool conditional;
    } cases[] = {
        {"すぐに救急車を呼んでください。", 0, true, false},
        {"息苦しいときは119番に電話します。", 0, true, true},
        {"迷ったら#7119に相談できます。", 0, false, true},
        {"こどもは#8000へ。", 0, false, false},
        {"24時間以内に救急車を呼びます。", 0, true, false},
        {"Call an ambulance at once.", 1, true, false},
        {"If it spreads, call 911 or your local emergency number.", 1, true, true},
        {"Phone #7119 when you are unsure.", 1, false, true},
        {"Call 9110 for nothing.", 1, false, false},
        {"See a doctor whenever it hurts.", 1, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(callsAmbulance(u(c.sentence), c.language), c.call) << c.sentence;
        EXPECT_EQ(isConditional(u(c.sentence), c.language), c.conditional) << c.sentence;
    }
    // Both 。 and a newline end a Japanese sentence; the mark is kept, the newline dropped, and 二つ目
    // counts although it has no mark.
    EXPECT_EQ(orv::check::sentencesOf(u("一つ目です。二つ目\n三つ目。"), 0),
              QStringList({u("一つ目です。"), u("二つ目"), u("三つ目。")}));
    // The point inside 2.5 does not end a sentence, while one before a space does. The space is
    // dropped, and "?" followed by a newline leaves no empty sentence between Three? and Four.
    EXPECT_EQ(orv::check::sentencesOf(u("One (38 °C). Two is 2.5 cm! Three?\nFour"), 1),
              QStringList({u("One (38 °C)."), u("Two is 2.5 cm!"), u("Three?"), u("Four")}));
}

}  // namespace
