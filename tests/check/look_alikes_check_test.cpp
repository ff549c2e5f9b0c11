/*
 * Runs checkLookAlikes on small tables held in memory and compares the findings with what each
 * table should give. A table is made of blocks parted by blank lines: a line of two disease keys,
 * then the ja: and en: lines about the pair. The check() helper passes the same path and known
 * keys each time, so the tests differ only in their text.
 */
#include "look_alikes_check.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using orv::check::checkLookAlikes;
using orv::check::Finding;
using orv::check::Severity;

const QString kFile = QStringLiteral("data/look_alikes.txt");
// The keys that count as known; x99 and v77 below are reported because they are not in this set.
const QSet<QString> kKeys{QStringLiteral("f02"), QStringLiteral("d04"), QStringLiteral("d09")};

std::vector<Finding> check(const char* utf8)
{
    return checkLookAlikes(kFile, QByteArray(utf8), kKeys);
}

std::string listing(const std::vector<Finding>& findings)
{
    std::string text;
    for (const Finding& f : findings) {
        text += "  " + orv::check::formatFinding(f).toStdString() + "\n";
    }
    return text;
}

}  // namespace

TEST(LookAlikesCheck, AWellFormedTableOfKnownDiseasesHasNoFindings)
{
    const auto findings = check(
        "f02 d04\nja: たむしは縁が赤い。\nen: Ringworm has a red edge.\n\n"
        "d09 d04\nja: 乾癬は厚い。\nja: 湿疹はじくじく。\nen: Psoriasis is thick.\nen: Eczema oozes.\n");
    EXPECT_TRUE(findings.empty()) << listing(findings);
}

// Each fault is reported at the file and line that hold it.
TEST(LookAlikesCheck, ReportsEachFaultAtItsFileAndLine)
{
    const QString longJapanese = QString(61, QChar(0x3042));  // 61 wide characters: 122 columns
    const std::string longJapaneseLine = "ja: " + longJapanese.toStdString();
    const std::string longEnglishLine = "en: " + std::string(121, 'a');
    const struct {
        const char* name;
        std::string text;
        Severity severity;
        int line;
        const char* message;
    } cases[] = {
        {"UnknownDisease", "f02 x99\nja: あ。\nen: A.\n", Severity::Error, 1,
         "no record shows the disease x99"},
        {"UnknownSecondPair", "f02 d04\nja: あ。\nen: A.\n\nd09 v77\nja: い。\nen: B.\n", Severity::Error, 5,
         "v77"},
        {"MissingEnglish", "f02 d04\nja: あ。\n", Severity::Error, 1, "no English line"},
        {"MissingJapanese", "\n\nf02 d04\nen: A.\n", Severity::Error, 3, "no Japanese line"},
        {"JapaneseLineTooLong", "f02 d04\nja: あ。\n" + longJapaneseLine + "\nen: A.\nen: B.\n",
         Severity::Error, 3, "122 columns wide"},
        {"EnglishLineTooLong", "f02 d04\nja: あ。\n" + longEnglishLine + "\n", Severity::Error, 3,
         "121 columns wide"},
        {"UnequalLines", "f02 d04\nja: あ。\nja: い。\nen: A.\n", Severity::Warning, 1,
         "2 Japanese and 1 English lines"},
        {"Unreadable", "f02 d04\nfr: Teigne.\nja: あ。\nen: A.\n", Severity::Error, 2,
         "begins with \"ja:\" or \"en:\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Finding> findings = check(c.text.c_str());
        // One matching finding is enough, so further findings for the same text do not fail a
        // case.
        const auto found = std::find_if(findings.begin(), findings.end(), [&](const Finding& f) {
            return f.severity == c.severity && f.file == kFile && f.line == c.line &&
                   f.message.contains(QString::fromUtf8(c.message));
        });
        EXPECT_NE(found, findings.end()) << "expected line " << c.line << ": " << c.message << "\ngot:\n"
                                         << listing(findings);
    }
}

TEST(LookAlikesCheck, ALineOfExactlyTheLimitIsAccepted)
{
    // A wide character fills two columns, so 60 of them make 120, as do 120 letters. The language
    // marks are not counted, or both lines would be 124 wide and be reported.
    const std::string text =
        "f02 d04\nja: " + QString(60, QChar(0x3042)).toStdString() + "\nen: " + std::string(120, 'a') + "\n";
    const auto findings = check(text.c_str());
    EXPECT_TRUE(findings.empty()) << listing(findings);
}
