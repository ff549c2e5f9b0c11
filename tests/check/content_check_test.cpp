/*
 * Tests the content checker at three levels: checkContent on a small installation in a temporary
 * directory, the pure helpers on literal input, and the built program as a separate process.
 * Content holds a faultless installation in memory; a test changes it, and check() writes it to
 * disk and runs the checker on it. The parts refer to one another, keyword lists to record
 * keywords and records to photos and texts, so a change in one place can raise findings in
 * another. The table of broken cases therefore pairs a change with the finding it must cause and
 * with the total number of errors.
 */
#include "content_check.h"
#include "qt_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include "lying_jpeg.h"

#include <gtest/gtest.h>

#include <functional>

namespace orv::check {

// GoogleTest finds PrintTo through the namespace of the argument's type, so this has to stand in
// orv::check; in the unnamed namespace below it would not be found for a Finding, and failures
// would print raw bytes.
void PrintTo(const Finding& f, std::ostream* os)
{
    *os << formatFinding(f).toStdString();
}

}  // namespace orv::check

namespace {

using orv::check::checkContent;
using orv::check::Finding;
using orv::check::Severity;

// The length is given because the fifth byte is zero: without it the array would end after four
// bytes.
const QByteArray kJpeg("\xFF\xD8\xFF\xE0\x00\x10JFIF", 10);
// The numbers stand at the display columns they name. In a Japanese record the page starts at
// column 7, the name at 17 and the keywords at 45, so moving a digit here breaks the ruler check.
const QString kRuler = QStringLiteral("**    7         17                          45");

// Two digits with a leading zero, "病01" to "病24", give the terms of one stem the same length. The
// expected columns in the broken cases are calculated from that length.
QString numbered(const char* stem, int n)
{
    return QString::fromUtf8(stem) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Labels with a gloss in the language's own parentheses; their terms are the stems.
QStringList labels(const char* stem, int count, const char* open, const char* close)
{
    QStringList entries;
    for (int n = 1; n <= count; ++n) {
        // An English label has a space where the record keyword has a hyphen: "disease a01
        // (gloss)" belongs to "disease-a01". The test of valid content expects the checker to
        // match the two.
        entries.append(numbered(stem, n) + QString::fromUtf8(open) + QStringLiteral("gloss") +
                       QString::fromUtf8(close));
    }
    return entries;
}

QString terms(const char* stem, int count)
{
    QStringList list;
    for (int n = 1; n <= count; ++n) {
        list.append(numbered(stem, n));
    }
    return list.join(QLatin1Char(','));
}

// A Japanese record line: "湿疹" and other two-character names take 24 spaces to reach display column 45.
QString jaLine(const char* id, const char* page, const char* textId, const QString& name, int padding,
               const QString& keywords)
{
    // The id fills positions 0 to 4, the page 6 to 10, the text id 12 to 14, and the name starts
    // at 16. A two-character name with 24 spaces puts the keywords at position 42. On display the
    // two characters take four columns, so that is column 17 + 4 + 24 = 45.
    return QString::fromLatin1(id).leftJustified(5) + u' ' + QLatin1String(page) + u' ' +
           QLatin1String(textId) + u' ' + name + QString(padding, u' ') + keywords;
}

// The id fills positions 0 to 4, the code 6 to 8, the text id 10 to 12, and the name starts at 14.
// A name width of 38 therefore puts the keywords at position 52, where the checker wants them.
QString enLine(const char* id, const char* code, const char* textId, const QString& name, int nameWidth,
               const QString& keywords)
{
    // leftJustified pads but does not cut, so a name longer than nameWidth would push the keywords
    // to the right.
    return QString::fromLatin1(id).leftJustified(5) + u' ' + QLatin1String(code) + u' ' +
           QLatin1String(textId) + u' ' + name.leftJustified(nameWidth) + keywords;
}

// The first English record with another name or name width.
QString enFirstLine(const char* name, int nameWidth)
{
    // The keywords start at 14 + nameWidth: a width of 36 gives position 50 and a width of 40
    // gives 54, the two misplacements among the broken cases.
    return enLine("d01a", "001", "d01", QString::fromLatin1(name), nameWidth, terms("disease-a", 24));
}

// The last line gets its ending too, so a case can remove exactly the final line feed with
// chopped(1). With CR LF endings the first English record, 52 + 287 characters long, has its
// carriage return at column 340, which the case writes as 52 + 24 * 12.
QByteArray linesBytes(const QStringList& lines, const char* end = "\n")
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += line.toUtf8() + end;
    }
    return bytes;
}

// A small installation without a single finding. Record lines and keyword lists stay editable as lines
// until write(); a file set in `files` is written as it stands.
struct Content {
    Content()
    {
        const QString eczema = QStringLiteral("湿疹");
        ja = {kRuler,
              jaLine("d01a", "00000", "d01", eczema, 24, terms("病", 24)),
              jaLine("d02a", "00000", "000", QStringLiteral("水虫"), 24, terms("感", 24)),
              QStringLiteral("**"),
              jaLine("d03a", "00000", "d01", eczema, 24, terms("部", 10) + u',' + terms("症", 10)),
              QString(),
              jaLine("exp01", "@ex01", "000", QStringLiteral("解説"), 24, QStringLiteral("解説"))};
        en = {enLine("d01a", "001", "d01", QStringLiteral("eczema"), 38, terms("disease-a", 24)),
              enLine("d02a", "002", "000", QStringLiteral("tinea-pedis"), 38, terms("infection-b", 24)),
              QString(),
              enLine("d03a", "003", "d01", QStringLiteral("eczema"), 38,
                     terms("site-c", 10) + u',' + terms("sign-d", 10)),
              QStringLiteral("exp01 @ex0100 ") + QStringLiteral("guide").leftJustified(38) +
                  QStringLiteral("guide")};
        // The lists have 24, 24, 10 and 10 entries, and their stems are those of the record
        // keywords above. Changing a stem or a count on one side alone leaves terms that find no
        // record or a list of the wrong length.
        lists[QStringLiteral("kvt_rb1_ja.txt")] = labels("病", 24, "（", "）");
        lists[QStringLiteral("kvt_rb2_ja.txt")] = labels("感", 24, "（", "）");
        lists[QStringLiteral("kvt_rb3_ja.txt")] = labels("部", 10, "（", "）");
        lists[QStringLiteral("kvt_rb4_ja.txt")] = labels("症", 10, "（", "）");
        lists[QStringLiteral("kvt_rb1_en.txt")] = labels("disease a", 24, " (", ")");
        lists[QStringLiteral("kvt_rb2_en.txt")] = labels("infection b", 24, " (", ")");
        lists[QStringLiteral("kvt_rb3_en.txt")] = labels("site c", 10, " (", ")");
        lists[QStringLiteral("kvt_rb4_en.txt")] = labels("sign d", 10, " (", ")");

        // d01abbb is the high-resolution variant of d01a: the image id followed by "bbb". The
        // other photos have none, which is no finding.
        for (const char* photo : {"d01a", "d02a", "d03a", "exp01", "d01abbb"}) {
            files[QStringLiteral("data/%1.jpg").arg(QLatin1String(photo))] = kJpeg;
        }
        files[QStringLiteral("data/pd01.txt")] = QStringLiteral("湿疹\n\n説明。\n").toUtf8();
        files[QStringLiteral("data/d02a.txt")] = QStringLiteral("水虫\n\n説明。\n").toUtf8();
        files[QStringLiteral("data/pd01e.txt")] = "Eczema\n\nText.\n";
        files[QStringLiteral("data/d02ae.txt")] = "Tinea pedis\n\nText.\n";
        files[QStringLiteral("data/ex01.htm")] = "<html></html>\n";
        files[QStringLiteral("data/ex01e.htm")] = "<html></html>\n";
        files[QStringLiteral("ReadMe.txt")] = QStringLiteral("ヘルプ\n").toUtf8();
        files[QStringLiteral("ReadMe_e.txt")] = "Help\n";
        files[QStringLiteral("warning_ja.txt")] = QStringLiteral("注意\n").toUtf8();
        files[QStringLiteral("warning_en.txt")] = "Warning\n";
        // The names come from the checker's own list, so a picture added there is present here
        // without an edit. The test at DesignPictures checks the list itself.
        for (const QString& picture : orv::check::designPictures()) {
            files[picture] = kJpeg;
        }
    }

    // For tests that change the content in memory only. A test that edits the directory by hand
    // calls write() first and then checkContent directly, as another write() would put the files
    // back.
    std::vector<Finding> check()
    {
        write();
        return checkContent(dir.path());
    }

    // Returns nothing because ASSERT_TRUE leaves the function with a plain return. Files already
    // on disk are overwritten but never deleted, so whatever a test wants missing has to be
    // removed from the maps before the first write.
    void write()
    {
        // The copy keeps the lines out of `files`, so a test can go on editing them after a write.
        QMap<QString, QByteArray> all = files;
        const auto fromLines = [&](const QString& path, const QStringList& lines) {
            // An entry in `files` wins over the lines, which lets a case supply exact bytes. An
            // empty list writes no file at all: en.clear() is how a case makes the record file
            // missing.
            if (!all.contains(path) && !lines.isEmpty()) {
                all[path] = linesBytes(lines);
            }
        };
        fromLines(QStringLiteral("data/pm81.txt"), ja);
        fromLines(QStringLiteral("data/pm81e.txt"), en);
        for (auto it = lists.cbegin(); it != lists.cend(); ++it) {
            fromLines(it.key(), it.value());
        }
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const QString path = dir.filePath(it.key());
            // Creates data/ at the first file in it; for files at the top the directory exists and
            // nothing happens.
            QDir().mkpath(QFileInfo(path).path());
            // Closed and flushed at the end of each pass, before the checker reads it.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
            file.write(it.value());
        }
    }

    // The directory is deleted together with the Content, so the object has to live until the
    // checker has finished. QTemporaryDir cannot be copied, which is why the cases take a
    // Content&.
    QTemporaryDir dir;
    QStringList ja;  // data/pm81.txt, line 1 first
    QStringList en;  // data/pm81e.txt
    QMap<QString, QStringList> lists;
    QMap<QString, QByteArray> files;
};

int countOf(const std::vector<Finding>& findings, Severity severity)
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [&](const Finding& f) { return f.severity == severity; }));
}

// Added to the failure messages, so that a failed test shows what the checker did report.
std::string listing(const std::vector<Finding>& findings)
{
    std::string text;
    for (const Finding& f : findings) {
        text += "  " + orv::check::formatFinding(f).toStdString() + "\n";
    }
    return text;
}

// The baseline for the other tests: they count errors on the assumption that an unchanged Content
// gives none.
TEST(ContentCheck, ValidContentHasNoFindings)
{
    Content content;
    const std::vector<Finding> findings = content.check();
    EXPECT_TRUE(findings.empty()) << listing(findings);
}

TEST(ContentCheck, JapaneseBodySitesMayFillAnEleventhButton)
{
    Content content;
    // The added entry repeats 部01, a term that does find a record, so only the number of entries
    // is on trial. The same length in the English list of body sites is an error, see
    // KeywordListOneEntryLong.
    content.lists[QStringLiteral("kvt_rb3_ja.txt")].append(QStringLiteral("部01（gloss）"));
    const std::vector<Finding> findings = content.check();
    EXPECT_TRUE(findings.empty()) << listing(findings);
}

TEST(ContentCheck, LayWordTableLeadingToRecordsIsAccepted)
{
    Content content;
    // The rows cover a comment, an empty line, a half-width katakana word, a phrase with a space
    // and a row with two keywords. 水虫 is the name of a record and not one of its keywords, so the
    // target of a lay word may be either.
    content.files[QStringLiteral("data/lay_words.txt")] = QStringLiteral(
                                                              "# everyday words\n"
                                                              "\n"
                                                              "おなか\t病01\n"
                                                              "ﾐｽﾞﾑｼ\t水虫\n"
                                                              "tummy ache\tdisease-a01 disease-a02\n")
                                                              .toUtf8();
    const std::vector<Finding> findings = content.check();
    EXPECT_TRUE(findings.empty()) << listing(findings);
}

TEST(ContentCheck, TrailingCommaAndEmptyOneCharacterLinesAreAccepted)
{
    Content content;
    content.en[1] += u',';  // lets "fever," style synonyms find the last keyword
    // A line of one space passes, while BlankLineOfTwoSpaces below is an error in the Japanese
    // file.
    content.en[2] = QStringLiteral(" ");
    const std::vector<Finding> findings = content.check();
    EXPECT_TRUE(findings.empty()) << listing(findings);
}

// ---- One broken thing at a time ------------------------------------------------------------------

struct BrokenCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // Runs on a fresh Content before anything is written, so it edits the maps and lines and not
    // the disk.
    std::function<void(Content&)> breakIt;
    Severity severity;
    const char* file;
    // 1-based; 0 when the finding concerns the file as a whole, such as a missing one.
    int line;
    // 1-based, while the positions in the messages count from 0: a fault at position 11 is
    // expected at column 12.
    int column;
    const char* message;  // a part of the message
    int errors;           // all errors the change causes
};

// A case holds a std::function, which has no readable form, so its name stands for it in
// GoogleTest's output.
void PrintTo(const BrokenCase& c, std::ostream* os)
{
    *os << c.name;
}

const QString kPm81 = QStringLiteral("data/pm81.txt");
const QString kPm81e = QStringLiteral("data/pm81e.txt");

// Takes raw bytes, so that a case can include some that are not UTF-8. The whole table is
// replaced, and line numbers count from the start of text.
void setLayWords(Content& c, const char* text)
{
    c.files[QStringLiteral("data/lay_words.txt")] = QByteArray(text);
}

void setFillerWords(Content& c, const char* text)
{
    c.files[QStringLiteral("data/filler_words.txt")] = QByteArray(text);
}

// Each row gives a change, the finding it must cause and the number of errors in all. That number
// includes what follows from the change: a photo named by both record files counts twice, and a
// missing Japanese ruler counts 25, one for the ruler and 24 for the terms of the record that
// slides into its place.
const std::vector<BrokenCase>& brokenCases()
{
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<BrokenCase> cases = {
        // Filler-word table
        {"FillerWordOfTwoWords", [](Content& c) { setFillerWords(c, "# comment\nthe\nof the\n"); },
         Severity::Error, "data/filler_words.txt", 3, 1, "a filler word is one word, without spaces", 1},
        {"FillerWordTwice", [](Content& c) { setFillerWords(c, "the\nThe\n"); }, Severity::Error,
         "data/filler_words.txt", 2, 1, "the filler word \"the\" is listed twice", 1},
        {"FillerWordTooLong",
         [](Content& c) { setFillerWords(c, "the\nsupercalifragilisticexpialidocious\n"); }, Severity::Error,
         "data/filler_words.txt", 2, 1, "a filler word is at most 16 characters", 1},
        {"FillerWordIsAKeyword", [](Content& c) { setFillerWords(c, "the\ndisease-a01\n"); },
         Severity::Warning, "data/filler_words.txt", 2, 1,
         "the filler word \"disease-a01\" is a keyword of the records", 0},
        {"LayPhraseTooLong",
         [](Content& c) {
             setLayWords(c, "belly\tdisease-a01\none two three four five six seven\tdisease-a01\n");
         },
         Severity::Error, "data/lay_words.txt", 2, 1, "the lay word is longer than 6 words or 48 characters",
         1},
        // Lay-word table
        {"LayWordWithoutTab", [](Content& c) { setLayWords(c, "# comment\nbelly disease-a01\n"); },
         Severity::Error, "data/lay_words.txt", 2, 1, "expected one lay word, a tab and the keyword", 1},
        {"LayWordWithTwoTabs", [](Content& c) { setLayWords(c, "belly\tdisease-a01\tx\n"); }, Severity::Error,
         "data/lay_words.txt", 1, 1, "expected one lay word, a tab and the keyword", 1},
        {"LayWordEmptyKeyword", [](Content& c) { setLayWords(c, "belly\tdisease-a01\nback\t \n"); },
         Severity::Error, "data/lay_words.txt", 2, 1, "the lay word or the keyword is empty", 1},
        {"LayWordTwice", [](Content& c) { setLayWords(c, "belly\tdisease-a01\n\nBelly\tdisease-a02\n"); },
         Severity::Error, "data/lay_words.txt", 3, 1, "the lay word \"belly\" is listed twice", 1},
        {"LayWordLeadsNowhere",
         [](Content& c) { setLayWords(c, "belly\tdisease-a01\ntummy\tno-such-word\n"); }, Severity::Warning,
         "data/lay_words.txt", 2, 1, "the keyword \"no-such-word\" for \"tummy\" finds no record", 0},
        {"LayWordNotUtf8", [](Content& c) { setLayWords(c, "belly\tdisease-a01\n\xFF\tx\n"); },
         Severity::Error, "data/lay_words.txt", 2, 1, "", 1},
        // Japanese record file
        {"JapaneseKeywordsBeforePosition31",
         [](Content& c) {
             // Twelve characters from position 16 and one space put the keywords at 16 + 12 + 1 =
             // 29, which is column 30.
             c.ja[2] = jaLine("d02a", "00000", "000", QStringLiteral("水虫水虫水虫水虫水虫水虫"), 1,
                              terms("感", 24));
         },
         Severity::Error, "data/pm81.txt", 3, 30, "keywords start at position 29, before position 31", 1},
        {"JapaneseKeywordsOffDisplayColumn45",
         [](Content& c) {
             // One space fewer than needed: the keywords start at position 41, so column 42, and
             // at display column 17 + 4 + 23 = 44.
             c.ja[2] = jaLine("d02a", "00000", "000", QStringLiteral("水虫"), 23, terms("感", 24));
         },
         Severity::Warning, "data/pm81.txt", 3, 42, "display column 44, not 45", 0},
        {"JapaneseNameLongerThanItsField",
         [](Content& c) {
             // Sixteen characters fill positions 16 to 31, and column 32 is the last of them. The
             // keywords start at position 33, past the minimum of 31, so the length of the name is
             // the only error.
             c.ja[2] = jaLine("d02a", "00000", "000", QString(16, QChar(u'虫')), 1, terms("感", 24));
         },
         Severity::Error, "data/pm81.txt", 3, 32, "16 positions long", 1},
        {"JapaneseSeparatorMissing", [](Content& c) { c.ja[1][11] = u'0'; }, Severity::Error, "data/pm81.txt",
         2, 12, "position 11 must be the space before the text id", 1},
        {"JapaneseRulerShifted",
         [](Content& c) { c.ja[0] = QStringLiteral("**    7        17                          45"); },
         Severity::Error, "data/pm81.txt", 1, 16, "column ruler", 1},
        {"JapaneseRulerOnlyStars", [](Content& c) { c.ja[0] = QStringLiteral("**"); }, Severity::Error,
         "data/pm81.txt", 1, 3, "column ruler", 1},
        // The search never reads the first line, so the record there is lost with its 24 terms.
        {"JapaneseRulerMissing", [](Content& c) { c.ja.removeFirst(); }, Severity::Error, "data/pm81.txt", 1,
         1, "column ruler", 25},
        {"BlankLineOfTwoSpaces", [](Content& c) { c.ja[5] = QStringLiteral("  "); }, Severity::Error,
         "data/pm81.txt", 6, 1, "searched as a record", 1},
        {"TextIdWithASpace",
         [](Content& c) {
             // The trailing space keeps the id three characters long; with "d1" the fields after
             // it would shift and cause findings of their own.
             c.ja[1] = jaLine("d01a", "00000", "d1 ", QStringLiteral("湿疹"), 24, terms("病", 24));
         },
         Severity::Error, "data/pm81.txt", 2, 13, "text id \"d1 \"", 1},
        {"ExplanationRecordWithoutPage",
         [](Content& c) {
             // "00000" is as long as "@ex01", so the columns stay right and only the missing page
             // is wrong.
             c.ja[6] = jaLine("exp01", "00000", "000", QStringLiteral("解説"), 24, QStringLiteral("解説"));
         },
         Severity::Error, "data/pm81.txt", 7, 7, "must name its page", 1},
        {"PageCodeOnAnOrdinaryRecord",
         [](Content& c) {
             // The page ex01.htm is present, so the finding is about the kind of record and not
             // about a missing file.
             c.ja[2] = jaLine("d02a", "@ex01", "000", QStringLiteral("水虫"), 24, terms("感", 24));
         },
         Severity::Warning, "data/pm81.txt", 3, 7, "used only by explanation records", 0},
        {"JapaneseUpperCaseKeyword", [](Content& c) { c.ja[1] += QStringLiteral(",SLE"); }, Severity::Warning,
         "data/pm81.txt", 2, 43 + 24 * 4, "\"SLE\" has upper-case letters", 0},

        // English record file
        {"EnglishKeywordsBeforePosition52", [](Content& c) { c.en[0] = enFirstLine("eczema", 36); },
         Severity::Error, "data/pm81e.txt", 1, 51, "the keywords start before position 52", 1},
        {"EnglishKeywordsAfterPosition52", [](Content& c) { c.en[0] = enFirstLine("eczema", 40); },
         Severity::Error, "data/pm81e.txt", 1, 55, "keywords start at position 54, not 52", 1},
        {"EnglishNameInUpperCase", [](Content& c) { c.en[0] = enFirstLine("Eczema", 38); }, Severity::Error,
         "data/pm81e.txt", 1, 15, "must be lower case", 1},
        {"EnglishCodeNotDigits",
         [](Content& c) {
             // Still three characters, so that the name and the keywords keep their places.
             c.en[1] =
                 enLine("d02a", "0x2", "000", QStringLiteral("tinea-pedis"), 38, terms("infection-b", 24));
         },
         Severity::Error, "data/pm81e.txt", 2, 7, "must be three digits", 1},
        {"EnglishSeparatorBeforeName", [](Content& c) { c.en[3][13] = u'x'; }, Severity::Error,
         "data/pm81e.txt", 4, 14, "position 13 must be the space before the disease name", 1},
        {"EnglishKeywordWithSpace", [](Content& c) { c.en[1] += QStringLiteral(",athlete foot"); },
         Severity::Error, "data/pm81e.txt", 2, 52 + 24 * 14 + 1, "\"athlete foot\" holds a space", 1},
        {"LastRecordWithoutLineFeed", [](Content& c) { c.files[kPm81e] = linesBytes(c.en).chopped(1); },
         Severity::Error, "data/pm81e.txt", 5, 1, "no line feed after it", 1},
        {"RecordFileWithCrLf", [](Content& c) { c.files[kPm81e] = linesBytes(c.en, "\r\n"); },
         Severity::Warning, "data/pm81e.txt", 1, 52 + 24 * 12, "5 lines end with CR LF", 0},
        {"RecordFileMissing", [](Content& c) { c.en.clear(); }, Severity::Error, "data/pm81e.txt", 0, 0,
         "record file is missing", 1},

        // Files the records name
        {"PhotoMissing", [](Content& c) { c.files.remove(QStringLiteral("data/d03a.jpg")); }, Severity::Error,
         "data/pm81.txt", 5, 1, "photo data/d03a.jpg is missing", 2},
        {"PhotoNotAJpeg", [](Content& c) { c.files[QStringLiteral("data/d02a.jpg")] = "GIF89a"; },
         Severity::Error, "data/pm81e.txt", 2, 1, "photo data/d02a.jpg is not a JPEG file", 2},
        {"PhotoClaimingTooManyPixels",
         [](Content& c) {
             // d02a is named by both record files, hence two errors; the case looks for the one in
             // the English file.
             c.files[QStringLiteral("data/d02a.jpg")] = orv::testing::jpegClaiming(30000, 30000);
         },
         Severity::Error, "data/pm81e.txt", 2, 1, "photo data/d02a.jpg claims 30000 x 30000 pixels", 2},
        {"VariantClaimingTooManyPixels",
         [](Content& c) {
             // One pixel over the cap on each side. APictureAtThePixelCapIsAccepted tests 8192 x
             // 8192, so the two together fix the limit.
             c.files[QStringLiteral("data/d01abbb.jpg")] = orv::testing::jpegClaiming(8193, 8193, false);
         },
         Severity::Error, "data/pm81.txt", 2, 1,
         "high-resolution variant data/d01abbb.jpg claims 8193 x 8193", 2},
        // The variant is looked up up to the first "." of the name, as the program does.
        {"ImageIdWithADot",
         [](Content& c) {
             c.ja[2] = jaLine("d0.2a", "00000", "000", QStringLiteral("水虫"), 24, terms("感", 24));
             // The photo itself must exist under its full name, or its absence would add an error
             // to the expected warning. Three bytes are enough here for it to count as a JPEG.
             c.files[QStringLiteral("data/d0.2a.jpg")] = "\xFF\xD8\xFF";
         },
         Severity::Warning, "data/pm81.txt", 3, 1, "its high-resolution variant is looked up as d0bbb.jpg",
         0},
        {"VariantNotAJpeg", [](Content& c) { c.files[QStringLiteral("data/d01abbb.jpg")] = "\x89PNG"; },
         Severity::Error, "data/pm81.txt", 2, 1, "high-resolution variant data/d01abbb.jpg is not a JPEG", 2},
        {"ExplanationTextMissing", [](Content& c) { c.files.remove(QStringLiteral("data/d02a.txt")); },
         Severity::Warning, "data/pm81.txt", 3, 13, "data/d02a.txt is missing (named by 1 record)", 0},
        {"SharedExplanationTextMissing", [](Content& c) { c.files.remove(QStringLiteral("data/pd01e.txt")); },
         Severity::Warning, "data/pm81e.txt", 1, 11, "data/pd01e.txt is missing (named by 2 records)", 0},
        {"ExplanationPageNotInstalled", [](Content& c) { c.files.remove(QStringLiteral("data/ex01e.htm")); },
         Severity::Note, "data/pm81e.txt", 5, 7, "data/ex01e.htm is not installed", 0},
        {"ExplanationTextInvalidUtf8",
         [](Content& c) { c.files[QStringLiteral("data/pd01.txt")] = "x\n\n\xED\xA0\x80\n"; },
         Severity::Error, "data/pd01.txt", 3, 1, "invalid UTF-8 (byte 0xED)", 1},

        // Keyword lists
        {"KeywordListOneEntryShort",
         [](Content& c) { c.lists[QStringLiteral("kvt_rb1_ja.txt")].removeLast(); }, Severity::Error,
         "kvt_rb1_ja.txt", 24, 1, "the list has 23 entries, the keyword panel expects 24", 1},
        {"KeywordListOneEntryLong",
         [](Content& c) { c.lists[QStringLiteral("kvt_rb3_en.txt")].append(QStringLiteral("site c01")); },
         Severity::Error, "kvt_rb3_en.txt", 11, 1, "the list has 11 entries, the keyword panel shows only 10",
         1},
        {"HeadEntryEmpty", [](Content& c) { c.lists[QStringLiteral("kvt_rb2_en.txt")][9].clear(); },
         Severity::Error, "kvt_rb2_en.txt", 10, 1, "head entry 10 is empty", 1},
        {"KeywordTermFindsNoRecord",
         [](Content& c) {
             c.lists[QStringLiteral("kvt_rb4_ja.txt")][2] = QStringLiteral("存在しない語（gloss）");
         },
         Severity::Error, "kvt_rb4_ja.txt", 3, 1, "the search term \"存在しない語\" finds no record", 1},
        {"EnglishLabelWithFullWidthParenthesis",
         [](Content& c) {
             // "disease a02" has 11 characters, so the full-width parenthesis is at column 12.
             // With its gloss left on, the label matches no keyword of the records, which fits the
             // one error expected beside the warning.
             c.lists[QStringLiteral("kvt_rb1_en.txt")][1] = QStringLiteral("disease a02（gloss）");
         },
         Severity::Warning, "kvt_rb1_en.txt", 2, 12, "is not cut off in an English list", 1},
        {"KeywordListInvalidUtf8",
         [](Content& c) {
             QByteArray bytes = linesBytes(c.lists[QStringLiteral("kvt_rb2_ja.txt")]);
             bytes.replace(QStringLiteral("感03（").toUtf8(), QStringLiteral("感03（").toUtf8() + "\xFF");
             c.files[QStringLiteral("kvt_rb2_ja.txt")] = bytes;
         },
         Severity::Error, "kvt_rb2_ja.txt", 3, 5, "invalid UTF-8 (byte 0xFF)", 1},
        {"KeywordListMissing", [](Content& c) { c.lists.remove(QStringLiteral("kvt_rb3_en.txt")); },
         Severity::Error, "kvt_rb3_en.txt", 0, 0, "keyword list is missing", 1},

        // Help and warning texts, design pictures
        {"HelpTextOverlongUtf8",
         [](Content& c) { c.files[QStringLiteral("ReadMe.txt")] = "Help\n\xC0\xAF\n"; }, Severity::Error,
         "ReadMe.txt", 2, 1, "invalid UTF-8 (byte 0xC0)", 1},
        {"WarningTextWithCrLf",
         [](Content& c) { c.files[QStringLiteral("warning_en.txt")] = "Warning\r\nRead this.\r\n"; },
         Severity::Warning, "warning_en.txt", 1, 8, "2 lines end with CR LF", 0},
        {"HelpTextMissing", [](Content& c) { c.files.remove(QStringLiteral("ReadMe_e.txt")); },
         Severity::Error, "ReadMe_e.txt", 0, 0, "text file is missing", 1},
        {"DesignPictureMissing", [](Content& c) { c.files.remove(QStringLiteral("ImageBackMain3a.jpg")); },
         Severity::Error, "ImageBackMain3a.jpg", 0, 0, "design picture ImageBackMain3a.jpg is missing", 1},
        {"DesignPictureNotAJpeg", [](Content& c) { c.files[QStringLiteral("Back1.jpg")] = "BM"; },
         Severity::Error, "Back1.jpg", 0, 0, "is not a JPEG file", 1},
    };
    return cases;
}

// Needs no members: it only ties the test below to its parameter type.
class BrokenContent : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, IsReportedAtItsPlace)
{
    const BrokenCase& c = GetParam();
    Content content;
    // A new Content for each case, so no change carries over to the next.
    c.breakIt(content);
    const std::vector<Finding> findings = content.check();

    // Place, severity and a part of the message have to agree in one and the same finding. Other
    // findings may stand beside it.
    const auto found = std::find_if(findings.begin(), findings.end(), [&](const Finding& f) {
        return f.severity == c.severity && f.file == QLatin1String(c.file) && f.line == c.line &&
               f.column == c.column && f.message.contains(QString::fromUtf8(c.message));
    });
    EXPECT_NE(found, findings.end()) << "expected " << c.file << ":" << c.line << ":" << c.column << " "
                                     << orv::check::severityName(c.severity).toStdString() << ": ..."
                                     << c.message << "\ngot:\n"
                                     << listing(findings);
    // Catches errors the change should not cause. Further warnings and notes do not fail the case.
    EXPECT_EQ(countOf(findings, Severity::Error), c.errors) << listing(findings);
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenContent, ::testing::ValuesIn(brokenCases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             // Lets a single case be run by name, such as
                             // Content/BrokenContent.IsReportedAtItsPlace/PhotoMissing.
                             return std::string(info.param.name);
                         });

TEST(ContentCheck, APictureAtThePixelCapIsAccepted)
{
    Content content;
    // The cap is inclusive. The picture replaces the variant of d01a, so it is one that the
    // checker looks at.
    content.files[QStringLiteral("data/d01abbb.jpg")] = orv::testing::jpegClaiming(8192, 8192);
    const std::vector<Finding> findings = content.check();
    EXPECT_TRUE(findings.empty()) << listing(findings);
}

TEST(ContentCheck, WarnsOfSymbolicLinksThatLeaveTheInstallation)
{
    Content content;
    // The links are made by hand in the finished directory, so the files have to be on disk first.
    content.write();
    QTemporaryDir outside;
    const QString elsewhere = QDir(outside.path()).filePath("shared.jpg");
    {
        // The block closes the file, so its bytes are on disk before a link leads to it.
        QFile file(elsewhere);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kJpeg);
    }
    const QDir dir(content.dir.path());
    // QFile::link does not replace an existing file, so the photo has to go first.
    ASSERT_TRUE(QFile::remove(dir.filePath("data/d03a.jpg")));
    ASSERT_TRUE(QFile::link(elsewhere, dir.filePath("data/d03a.jpg")));
    // The target does not exist: a dangling link that leads outside is to be reported as well.
    ASSERT_TRUE(QFile::link(QDir(outside.path()).filePath("gone.txt"), dir.filePath("data/old.txt")));
    // A link to a directory, which is to be reported once under its own name.
    ASSERT_TRUE(QFile::link(outside.path(), dir.filePath("data/more")));
    // Links that stay inside are how packages share files: no finding.
    ASSERT_TRUE(QFile::remove(dir.filePath("data/d02a.jpg")));
    // An absolute target inside the installation; the next link has a relative one, which is
    // resolved from data/, where the link stands.
    ASSERT_TRUE(QFile::link(dir.filePath("data/d01a.jpg"), dir.filePath("data/d02a.jpg")));
    ASSERT_TRUE(QFile::link("d01a.jpg", dir.filePath("data/same.jpg")));

    // Not content.check(): that would write the files again, and opening data/d03a.jpg for writing
    // would follow the link to the file outside.
    const std::vector<Finding> findings = checkContent(content.dir.path());
    QStringList warned;
    for (const Finding& f : findings) {
        // The linked d03a.jpg still leads to a readable JPEG, so no error about the photo may
        // appear beside the warnings.
        EXPECT_EQ(f.severity, Severity::Warning) << listing(findings);
        EXPECT_TRUE(f.message.contains("leads outside the installation directory")) << listing(findings);
        warned.append(f.file);
    }
    // Sorted because the order of the links is not what this test is about.
    warned.sort();
    EXPECT_EQ(warned, (QStringList{"data/d03a.jpg", "data/more", "data/old.txt"})) << listing(findings);
}

TEST(ContentCheck, FindingsComeByFileInLineOrder)
{
    Content content;
    content.files.remove(QStringLiteral("data/d03a.jpg"));
    content.ja[1][11] = u'0';
    content.ja[0] = QStringLiteral("**");
    const std::vector<Finding> findings = content.check();
    // ASSERT and not EXPECT, since the lines below index the first four findings.
    ASSERT_GE(findings.size(), 4u) << listing(findings);
    EXPECT_EQ(findings[0].file, kPm81);
    EXPECT_EQ(findings[0].line, 1);
    EXPECT_EQ(findings[1].line, 2);
    EXPECT_EQ(findings[2].line, 5);
    EXPECT_EQ(findings[3].file, kPm81e);
}

// ---- Pure helpers ------------------------------------------------------------------------------

TEST(DisplayColumn, CountsWideCharactersTwice)
{
    // position is a 0-based index into the UTF-16 text, and column the 1-based display column
    // where that position starts.
    struct Case {
        const char16_t* line;
        qsizetype position;
        int column;
    };
    // The character at the position itself is not counted, just those before it: in the half-width
    // row 1 + 1 + 2 + 2 columns come first, so the result is 7. The Hangul row straddles the end
    // of the range: U+AC00 takes two columns and U+D7A4 one, so x is at 4. The surrogate pair in
    // the last row counts as one column in all, although it fills two positions.
    const Case cases[] = {
        {u"abc", 0, 1},
        {u"abc", 2, 3},
        {u"d01a  00000 d01 湿疹  x", 18, 21},  // two wide characters after 16 narrow ones
        {u"ｱｲ全角ａ", 4, 7},                   // half-width katakana is narrow, full-width letters wide
        {u"\u3000x", 1, 3},                    // ideographic space
        {u"\uAC00\uD7A4x", 2, 4},              // the end of the Hangul syllables
        {u"\U00020000x", 2, 2},                // one code point outside the BMP, two positions
    };
    for (const Case& c : cases) {
        EXPECT_EQ(orv::check::displayColumn(QStringView(c.line), c.position), c.column)
            << QString::fromUtf16(c.line).toStdString();
    }
}

TEST(CheckEncoding, FindsEachBadLineOnceAtItsFirstBadByte)
{
    struct Case {
        QByteArray bytes;
        std::vector<std::pair<int, int>> errors;  // line, column
    };
    // In the first faulty row the 4-byte character takes columns 1 and 2 and z column 3, so the
    // bad byte is at 4. displayColumn above counts the same kind of character as one column, so
    // the two numbers must not be mixed.
    const Case cases[] = {
        {QByteArray("plain\n\xE6\xB9\xBF\xE7\x96\xB9\n"), {}},
        {QByteArray("\xF0\x9F\x98\x80z\xFF", 6), {{1, 4}}},  // a 4-byte character takes two columns
        {QByteArray("ab\xC0\xAF\n\xED\xA0\x80", 8), {{1, 3}, {2, 1}}},  // overlong form, surrogate
        {QByteArray("\xF4\x90\x80\x80", 4), {{1, 1}}},                  // above U+10FFFF
        {QByteArray("\xE6\xB9", 2), {{1, 1}}},                          // cut off at the end
        {QByteArray("\x80\x80x\x80\n", 5), {{1, 1}}},                   // one finding per line
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> errors;
        for (const Finding& f : orv::check::checkEncoding(QStringLiteral("f.txt"), c.bytes)) {
            // Only errors are compared; a finding of another severity would not fail a row.
            if (f.severity == Severity::Error) {
                errors.emplace_back(f.line, f.column);
            }
        }
        // Shown in hex because the bytes are not valid text.
        EXPECT_EQ(errors, c.errors) << c.bytes.toHex().toStdString();
    }
}

TEST(CheckEncoding, ReportsCrLfOncePerFileAndLoneCarriageReturnsPerLine)
{
    const std::vector<Finding> findings =
        orv::check::checkEncoding(QStringLiteral("f.txt"), QByteArray("ab\r\ncd\r\ne\rf\n"));
    ASSERT_EQ(findings.size(), 2u) << listing(findings);
    EXPECT_EQ(findings[0].line, 3);
    EXPECT_EQ(findings[0].column, 2);
    EXPECT_TRUE(findings[0].message.contains(QLatin1String("inside the line")));
    EXPECT_EQ(findings[1].line, 1);
    EXPECT_EQ(findings[1].column, 3);
    EXPECT_TRUE(findings[1].message.contains(QLatin1String("2 lines end with CR LF")));
}

TEST(CheckEncoding, WarnsOfAByteOrderMarkAndCountsColumnsAfterIt)
{
    // The literal is split after the mark because a and b are hex digits: written together they
    // would be read as part of the last escape. The length 7 counts three bytes for the mark, a,
    // b, the bad byte and the line feed.
    const std::vector<Finding> findings =
        orv::check::checkEncoding(QStringLiteral("f.txt"), QByteArray("\xEF\xBB\xBF"
                                                                      "ab\xFF\n",
                                                                      7));
    ASSERT_EQ(findings.size(), 2u) << listing(findings);
    EXPECT_EQ(findings[0].severity, Severity::Warning);
    EXPECT_TRUE(findings[0].message.contains(QLatin1String("byte-order mark")));
    EXPECT_EQ(findings[1].severity, Severity::Error);
    EXPECT_EQ(findings[1].column, 3);  // the mark takes no column
    // Text without a mark or a fault gives nothing at all, not even a note.
    EXPECT_TRUE(orv::check::checkEncoding(QStringLiteral("g.txt"), QByteArray("ab\n")).empty());
}

TEST(FormatFinding, GivesFileLineAndColumnAsCompilersDo)
{
    EXPECT_EQ(orv::check::formatFinding({Severity::Error, kPm81, 12, 30, QStringLiteral("bad")}),
              QStringLiteral("data/pm81.txt:12:30: error: bad"));
    EXPECT_EQ(orv::check::formatFinding({Severity::Note, kPm81, 3, 0, QStringLiteral("n")}),
              QStringLiteral("data/pm81.txt:3: note: n"));
    EXPECT_EQ(orv::check::formatFinding(
                  {Severity::Warning, QStringLiteral("Back1.jpg"), 0, 0, QStringLiteral("w")}),
              QStringLiteral("Back1.jpg: warning: w"));
    // The numbers are errors, warnings and notes in that order. One takes the singular, zero the
    // plural.
    EXPECT_EQ(orv::check::formatSummary({1, 2, 0}), QStringLiteral("1 error, 2 warnings, 0 notes"));
}

TEST(DesignPictures, HoldTheScreensPicturesAndThoseOfTheNewDesign)
{
    // A copy that is not const, since removeDuplicates below changes the list.
    QStringList pictures = orv::check::designPictures();
    for (const char* name : {"Back1.jpg", "Back1a.jpg", "Back2.jpg", "Back2a.jpg", "ImageBackMain3a.jpg",
                             "ImageBackKeyword3b.jpg", "ImageBackHelp2a.jpg", "ImageCopyMain2a.jpg",
                             "ImageNoImage2a.jpg", "ImageBackMain3.jpg", "ImageCopyMain2.jpg"}) {
        EXPECT_TRUE(pictures.contains(QLatin1String(name))) << name;
    }
    // removeDuplicates returns how many entries it took out, so 0 means that no name was listed
    // twice.
    EXPECT_EQ(pictures.removeDuplicates(), 0);
    for (const QString& picture : pictures) {
        // The pictures lie at the top of the installation and not in data/, so the entries are
        // bare file names.
        EXPECT_FALSE(picture.contains(u'/')) << picture.toStdString();
    }
}

// ---- The program ------------------------------------------------------------------------------

struct CheckerRun {
    int exitCode;
    // Standard output only; what the program writes to standard error is not kept.
    QString output;
};

CheckerRun runChecker(const QStringList& arguments)
{
    QProcess process;
    // The build defines ORV_CHECK_PROGRAM as a string literal with the program's path. The
    // arguments go to the program as a list without a shell, so a path with spaces stays one
    // argument.
    process.start(QStringLiteral(ORV_CHECK_PROGRAM), arguments);
    // Exit code and output are complete only once the process has ended; the limit of 60 seconds
    // keeps a hanging program from blocking the test run.
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

TEST(OrvCheck, ExitsWithZeroOnGoodContent)
{
    Content content;
    content.write();
    const CheckerRun run = runChecker({content.dir.path()});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Compares the start only, so that the summary line may go on after the counts.
    EXPECT_TRUE(run.output.startsWith(QLatin1String("orv-check: 0 errors, 0 warnings, 0 notes")))
        << run.output.toStdString();
}

TEST(OrvCheck, PrintsEachFindingAndExitsWithOneOnErrors)
{
    Content content;
    // Removed before write(), which would not delete a photo already on disk.
    content.files.remove(QStringLiteral("data/d02a.jpg"));
    content.write();
    const CheckerRun run = runChecker({content.dir.path()});
    EXPECT_EQ(run.exitCode, 1);
    const QStringList lines = run.output.split(u'\n', Qt::SkipEmptyParts);
    // One line for each record file that names d02a and one for the summary. Empty lines are
    // skipped, so the final line feed adds none.
    ASSERT_EQ(lines.size(), 3) << run.output.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("data/pm81.txt:3:1: error: photo data/d02a.jpg is missing"));
    EXPECT_EQ(lines[1], QStringLiteral("data/pm81e.txt:2:1: error: photo data/d02a.jpg is missing"));
    EXPECT_TRUE(lines[2].startsWith(QLatin1String("orv-check: 2 errors, 0 warnings, 0 notes")));
}

TEST(OrvCheck, RefusesAMissingDirectoryWithTwo)
{
    // Exit code 2 means that no check took place, as opposed to 1 for content with errors. It
    // covers a directory that does not exist and a call without arguments.
    EXPECT_EQ(runChecker({QStringLiteral("/nonexistent/orv-content")}).exitCode, 2);
    EXPECT_EQ(runChecker({}).exitCode, 2);
}

}  // namespace
