/*
 * Checks the content files of an installation directory against the formats the program reads, and
 * returns the faults as findings with file, line and column. checkContent() makes one
 * ContentChecker, whose run() loads the record files into an Orv object first; keyword lists and
 * lay words are then tested by real searches on that object, and filler words against its records.
 * Records also name other files: pictures are checked on the spot, explanation texts are gathered
 * and checked after the record files. Findings from these steps collect in one list, sorted at the
 * end. The functions after the class need no checker: they format and count findings, list the
 * design pictures, and measure columns and encoding from their arguments.
 */
#include "content_check.h"

#include "app/orv.h"
#include "app/screen_design.h"
#include "keywords/keywords.h"
#include "model/look.h"
#include "platform/directory_platform.h"
#include "platform/picture_header.h"
#include "search/filler_words.h"
#include "search/lay_words.h"
#include "search/search_terms.h"
#include "search/text_folding.h"
#include "viewer/pinch_zoom.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace orv::check {

namespace {

// The separators of the record format are this character alone; the ideographic space below looks
// blank to a reader but counts as text there, so holdsSpace() tests for both.
constexpr QChar kSpace{u' '};
constexpr QChar kIdeographicSpace{u'\u3000'};

// ---- Tables ----------------------------------------------------------------------------------------

struct CodeRange {
    // Both ends belong to the range: columnWidth() compares with >= and <=.
    char32_t first;
    char32_t last;
};

// Characters that take two display columns in the aligned Japanese record file.
constexpr CodeRange kWideRanges[] = {
    {0x1100, 0x115F}, {0x2E80, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF},
    {0xFE30, 0xFE4F}, {0xFF00, 0xFF60}, {0xFFE0, 0xFFE6},
};

// Read whole at start, without a test for their presence.
constexpr const char* kLayWordsFile = "data/lay_words.txt";
constexpr const char* kFillerWordsFile = "data/filler_words.txt";
// Checked for presence and encoding, not for what they say.
constexpr const char* kPlainTexts[] = {"ReadMe.txt", "ReadMe_e.txt", "warning_ja.txt", "warning_en.txt"};

// The numbers mark columns counted from 1, while positions in this code count from 0: the 7 stands
// at position 6, where the page code begins, and the 17 at position 16, where a Japanese disease
// name begins.
constexpr char16_t kJapaneseRuler[] = u"**    7         17                          45";

// A position, counted from 0, that must hold a plain space in a record line.
struct Separator {
    int position;
    const char* before;  // the field that follows it
};

// The field positions the search reads come from recordColumns(); these are the rest of the format.
struct RecordFormat {
    const char* file;
    int language;  // 0 Japanese, 1 English
    // A pointer to member, so that checkRecordFile() can fill either of the two record lists
    // through the same statement.
    RecordLines Orv::*lines;
    std::array<Separator, 3> separators;
    int keywordPosition;  // Japanese: the earliest; English: the fixed one
};

// The "@" and a four-character page name, five positions in all: 6 to 10.
constexpr int kPageCodeWidth = 1 + kPageNameLength;
constexpr int kEnglishCodeSeparator = 9;  // part of the page code in an explanation record
// A display column counted from 1, not a position. Thirteen double-width characters from position
// 16 followed by two spaces put the keywords at position 31, but at column 17 + 26 + 2 = 45.
constexpr int kJapaneseKeywordColumn = 45;

// The entries follow the language numbers, Japanese first. The keyword positions mean different
// things: 31 is a lower bound beside the column rule, 52 is exact.
constexpr RecordFormat kRecordFormats[] = {
    {"data/pm81.txt", 0, &Orv::PB_DATA, {{{5, "page code"}, {11, "text id"}, {15, "disease name"}}}, 31},
    {"data/pm81e.txt", 1, &Orv::PB_DATA2, {{{5, "code"}, {9, "text id"}, {13, "disease name"}}}, 52},
};

// Too few and too many entries are both errors. The two bounds differ where a list may leave its
// last button unused.
struct KeywordListShape {
    const char* file;
    int language;
    int list;  // 1 to 4
    int minEntries;
    int maxEntries;
};

// The entries the keyword panels read; Japanese body sites may fill an eleventh button.
constexpr KeywordListShape kKeywordLists[] = {
    {"kvt_rb1_ja.txt", 0, 1, 24, 24}, {"kvt_rb1_en.txt", 1, 1, 24, 24}, {"kvt_rb2_ja.txt", 0, 2, 24, 24},
    {"kvt_rb2_en.txt", 1, 2, 24, 24}, {"kvt_rb3_ja.txt", 0, 3, 10, 11}, {"kvt_rb3_en.txt", 1, 3, 10, 10},
    {"kvt_rb4_ja.txt", 0, 4, 10, 10}, {"kvt_rb4_en.txt", 1, 4, 10, 10},
};

// ---- Small helpers ---------------------------------------------------------------------------------

int columnWidth(char32_t c)
{
    // U+3042 lies in 0x2E80 to 0xA4CF and takes two columns; the half-width U+FF71 lies past
    // 0xFF60 and takes one. Code points above U+FFFF are in none of the ranges, so they count as
    // one.
    for (const CodeRange& range : kWideRanges) {
        if (c >= range.first && c <= range.last) {
            return 2;
        }
    }
    return 1;
}

// The result is an index into the whole line, not an offset from the start given. It is -1 when
// nothing but spaces follows or the start is at or past the end. An ideographic space counts as
// text.
qsizetype firstNonSpace(const QString& line, qsizetype from)
{
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line.at(i) != kSpace) {
            return i;
        }
    }
    return -1;
}

// An empty text passes, and full-width digits do not, as the test is for the code points of 0 to
// 9.
bool isAsciiDigits(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool holdsSpace(QStringView text)
{
    return text.contains(kSpace) || text.contains(kIdeographicSpace);
}

// Characters without case, such as kanji, digits and "-", are left alone by toLower(), so they
// pass.
bool isLowerCase(const QString& text)
{
    return text == text.toLower();
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Tests the opening bytes alone; a damaged or cut-off picture with this beginning passes.
bool looksLikeJpeg(const QByteArray& bytes)
{
    return bytes.startsWith("\xFF\xD8\xFF");
}

// The size a picture's header claims, read as the program reads it, without decoding it; invalid when
// the header gives none.
QSize claimedSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<PictureHeader> header = readPictureHeader(buffer);
    if (!header) {
        // A default QSize is -1 by -1, for which isValid() is false; checkPicture() then skips the
        // pixel limit.
        return QSize();
    }
    // The header's sizes are 64-bit. They are capped before the cast, because a width of
    // 5000000000 would otherwise wrap to some other number and could slip under the pixel limit.
    constexpr qint64 kLargest = std::numeric_limits<int>::max();
    return QSize(static_cast<int>(std::min(header->width, kLargest)),
                 static_cast<int>(std::min(header->height, kLargest)));
}

// Whether the path lies in the directory or below it; both absolute and without "." or "..".
bool liesWithin(const QString& path, const QString& directory)
{
    // The slash is part of the comparison so that a neighbour with a longer name stays outside:
    // "/opt/orv2/a" does not lie within "/opt/orv".
    return path == directory || path.startsWith(directory + QLatin1Char('/'));
}

// The length of the well-formed UTF-8 sequence at i, or 0 when it is not one (overlong forms,
// surrogates and code points above U+10FFFF included).
int utf8SequenceLength(const QByteArray& bytes, qsizetype i)
{
    // char may be signed: without the cast a byte such as 0xE3 would be negative and pass the next
    // test as ASCII.
    const auto lead = static_cast<unsigned char>(bytes.at(i));
    if (lead < 0x80) {
        return 1;
    }
    int length = 0;
    char32_t code = 0;
    // The lowest code point that needs a sequence of this length. Anything below it is an overlong
    // form: C0 AF decodes to 0x2F, less than 0x80, and is refused.
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        smallest = 0x10000;
    } else {
        // A continuation byte without a lead (0x80 to 0xBF), or a byte from 0xF8 up, which begins
        // no sequence.
        return 0;
    }
    // The sequence is cut off by the end of the data. This must come before the loop, which reads
    // the following bytes without a test of its own.
    if (i + length > bytes.size()) {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes.at(i + k));
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        // Six more bits from each continuation byte: E3 81 82 gives 0x3, then 0xC1, then 0x3042,
        // which is at least 0x800, so the length 3 stands.
        code = (code << 6) | (next & 0x3F);
    }
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

// Zero takes the plural: "0 errors", "1 error", "2 errors".
QString plural(int count, const char* singular, const char* pluralForm)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? singular : pluralForm));
}

// ---- The checker -----------------------------------------------------------------------------------

// A missing optional file, reported once at the first record that names it.
struct NamedFile {
    // Line and column are those of the first record that names the file; later records only raise
    // the count.
    int line = 0;
    int column = 0;
    // Zero marks an entry that noteMissing() has just created; once that method returns, the count
    // is at least 1.
    int records = 0;
};

// Holds what one check of a directory needs: the application object that reads and searches the
// content, the findings so far, and the names gathered from the records. The steps share this
// state, so their order in run() matters, and an object is good for one run.
class ContentChecker {
public:
    explicit ContentChecker(const QString& contentDir)
        : contentDir_(contentDir), platform_(contentDir, storage_.path()), app_(platform_)
    {
    }

    std::vector<Finding> run()
    {
        // The record files come first: later steps search the records loaded here, look up
        // loadedLanguages_, or walk the explanation texts the records name.
        for (const RecordFormat& format : kRecordFormats) {
            checkRecordFile(format);
        }
        for (const KeywordListShape& list : kKeywordLists) {
            checkKeywordList(list);
        }
        for (const char* text : kPlainTexts) {
            checkTextFile(QString::fromLatin1(text));
        }
        // Filled by noteText() during the record checks, from both languages. as_const keeps the
        // loop from detaching the shared list.
        for (const QString& text : std::as_const(explanationTexts_)) {
            checkTextFile(text);
        }
        checkDesignPictures();
        checkLinks();
        checkLayWords();
        checkFillerWords();
        sortFindings();
        // Moves the list out of the object, which has no findings left afterwards.
        return std::move(findings_);
    }

private:
    void add(Severity severity, const QString& file, int line, int column, const QString& message)
    {
        findings_.push_back({severity, file, line, column, message});
    }

    // The file's bytes with its encoding checked, or nothing (reported) when it is missing.
    std::optional<QByteArray> readContentFile(const QString& file, const QString& what)
    {
        // Callers stop at an empty optional without a word of their own, since the finding for the
        // missing file is made here.
        std::optional<QByteArray> bytes = platform_.readInstallFile(file);
        if (!bytes) {
            add(Severity::Error, file, 0, 0, QStringLiteral("%1 is missing").arg(what));
            return std::nullopt;
        }
        // Encoding faults do not hold back the bytes: the caller goes on to check the content, so
        // one run reports both kinds of fault.
        for (Finding& finding : checkEncoding(file, *bytes)) {
            findings_.push_back(std::move(finding));
        }
        return bytes;
    }

    // Reading the file already tests its presence and encoding, which is the whole check for plain
    // texts, so the bytes are dropped.
    void checkTextFile(const QString& file) { (void)readContentFile(file, QStringLiteral("text file")); }

    // ---- Record files ----

    // One record line under check.
    struct Record {
        // References, not copies: a Record is valid only during the loop pass of checkRecordFile()
        // that builds it, and must not be kept.
        const RecordFormat& format;
        const RecordColumns& columns;
        const QString& file;
        const QString& line;
        // The line's number in the file, counted from 1, with the ruler and separator lines
        // included.
        int number;
    };

    // Takes a position counted from 0 and reports the column counted from 1, so position 6 becomes
    // column 7. Positions count UTF-16 units, as the columns of checkEncoding() do.
    void add(const Record& record, Severity severity, qsizetype position, const QString& message)
    {
        add(severity, record.file, record.number, static_cast<int>(position) + 1, message);
    }

    // Reads the file in three forms: bytes for presence and encoding, plain lines for the checks
    // of positions, and the application's own record list for the searches made later. Missing
    // files are gathered over the whole loop and reported after it, once per path.
    void checkRecordFile(const RecordFormat& format)
    {
        const QString file = QString::fromLatin1(format.file);
        const std::optional<QByteArray> bytes = readContentFile(file, QStringLiteral("record file"));
        if (!bytes) {
            return;
        }
        // Set even when the records turn out to have faults. It tells checkKeywordEntry() that a
        // search in this language means something.
        loadedLanguages_.insert(format.language);
        // The lines exactly as start-up reads them, so that the keyword terms search the same list.
        const QStringList lines = app_.fu_read_lines(file);
        app_.*format.lines = app_.fu_read_records(file);
        const RecordColumns& columns = recordColumns(format.language);

        // These three belong to one record file. Left uncleared, files missing for the Japanese
        // records would be reported again under the English file.
        missingTexts_.clear();
        missingPages_.clear();
        missingOrder_.clear();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines.at(i);
            const int number = static_cast<int>(i) + 1;
            if (i < columns.firstLine) {
                checkRuler(file, line);
                continue;
            }
            if (!isSearchedLine(line)) {
                continue;
            }
            // A final line feed leaves an empty element at the end of the list: "a" and "b" with a
            // line feed after each give three elements, without the last one two. A searched line
            // in last place therefore shows that the line feed is absent.
            if (i == lines.size() - 1) {
                add(Severity::Error, file, number, 1,
                    QStringLiteral("the last record line has no line feed after it, so the search never "
                                   "reaches it"));
                continue;
            }
            checkRecordLine({format, columns, file, line, number});
        }
        // Comes after the loop because the message gives the number of records that name the file.
        // sortFindings() later moves it to the line of the first of them.
        reportMissing(missingTexts_, Severity::Warning,
                      QStringLiteral("explanation text %1 is missing (%2): the entry shows no text"), file);
        reportMissing(missingPages_, Severity::Note,
                      QStringLiteral("explanation page %1 is not installed (%2): the page opens from the "
                                     "maker's web site"),
                      file);
    }

    void checkRuler(const QString& file, const QString& line)
    {
        const QStringView ruler(kJapaneseRuler);
        if (line == ruler) {
            return;
        }
        // Points at the first character that differs. An empty line gives column 1, and a line
        // that breaks off early or runs on too long gives the column just after the part that
        // agrees.
        qsizetype at = 0;
        while (at < line.size() && at < ruler.size() && line.at(at) == ruler.at(at)) {
            ++at;
        }
        add(Severity::Error, file, 1, static_cast<int>(at) + 1,
            QStringLiteral("the first line must be the column ruler %1 (\"7\" at column 7, \"17\" at "
                           "column 17, \"45\" at column 45)")
                .arg(quoted(ruler.toString())));
    }

    // The checks run from the left of the line to the right, and the early returns keep one
    // misplaced field from producing a string of follow-up findings. A wrong page code or text id
    // does not shift the line, so the checks after it still run.
    void checkRecordLine(const Record& record)
    {
        const QString& line = record.line;
        // Text of spaces alone is caught here, before the length and separator checks would
        // describe it less clearly.
        if (line.trimmed().isEmpty()) {
            add(record, Severity::Error, 0,
                QStringLiteral("a blank line of %1 characters is searched as a record; separator lines "
                               "must be empty")
                    .arg(line.size()));
            return;
        }
        const int namePosition = record.columns.diseaseStart;
        // From here on the line is known to reach the first character of the name, so the checks
        // below may use at() on the image id, page code, separators and name start. A line of 16
        // characters ends at position 15 and fails when the name begins at 16.
        if (line.size() <= namePosition) {
            add(record, Severity::Error, line.size(),
                QStringLiteral("the record line ends at position %1, before the disease name at position %2")
                    .arg(line.size())
                    .arg(namePosition));
            return;
        }
        // A field out of place shifts every field after it: report it alone.
        if (!checkImageId(record) || !checkSeparators(record)) {
            return;
        }
        // The photo's file name also decides whether this is an explanation record, so it is
        // needed before the page code check.
        const QString photo = photoFileName(line);
        const bool explanation = isExplanationRecord(photo);
        checkPageCode(record, explanation);
        // An explanation record opens its page; its text id is not used.
        const bool textIdValid = !explanation && checkTextId(record);
        if (record.format.language == 0) {
            checkJapaneseNameAndKeywords(record);
        } else {
            checkEnglishNameAndKeywords(record);
        }
        checkPhoto(record, photo);
        // The text file is looked up only for a usable id; otherwise one malformed id would be
        // reported a second time as a missing file.
        if (textIdValid) {
            noteText(record);
        }
        if (explanation) {
            notePage(record);
        }
    }

    bool checkImageId(const Record& record)
    {
        if (record.line.at(kImageIdStart) == kSpace) {
            add(record, Severity::Error, kImageIdStart,
                QStringLiteral("the image id must begin at position 0"));
            return false;
        }
        const QString imageId = ser_spd(recordField(record.line, kImageIdStart, kImageIdLength));
        // A space still there after ser_spd() counts as part of the id. Returning false ends the
        // checks of this record.
        if (imageId.contains(kSpace)) {
            add(record, Severity::Error, kImageIdStart,
                QStringLiteral("the image id %1 holds a space").arg(quoted(imageId)));
            return false;
        }
        return true;
    }

    bool checkSeparators(const Record& record)
    {
        // In the English format a page code runs over the separator at position 9: with "@ab12"
        // from position 6, the 1 stands there. The three-digit code ends at position 8 and leaves
        // it free, so the exception holds for "@" alone. No Japanese separator lies within
        // positions 6 to 10.
        const bool pageCode = record.line.at(kPageCodeStart) == QLatin1Char('@');
        for (const Separator& separator : record.format.separators) {
            if (record.format.language == 1 && pageCode && separator.position == kEnglishCodeSeparator) {
                continue;
            }
            const QChar found = record.line.at(separator.position);
            if (found != kSpace) {
                add(record, Severity::Error, separator.position,
                    QStringLiteral("position %1 must be the space before the %2, not %3")
                        .arg(separator.position)
                        .arg(QLatin1String(separator.before), quoted(QString(found))));
                // The first wrong separator is enough, as a shifted field makes the later ones
                // wrong too.
                return false;
            }
        }
        return true;
    }

    // Three forms are told apart: "@" with a page name, which explanation records must have, five
    // digits in Japanese, and three digits in English. The findings do not stop the record's other
    // checks.
    void checkPageCode(const Record& record, bool explanation)
    {
        const QString code = recordField(record.line, kPageCodeStart, kPageCodeWidth);
        if (code.startsWith(QLatin1Char('@'))) {
            const QString page = code.mid(1);
            if (page.size() != kPageNameLength || holdsSpace(page)) {
                add(record, Severity::Error, kPageCodeStart + 1,
                    QStringLiteral("the page name %1 after \"@\" must be four characters").arg(quoted(page)));
            }
            // Independent of the test above: a malformed page name on an ordinary record gets both
            // findings.
            if (!explanation) {
                add(record, Severity::Warning, kPageCodeStart,
                    QStringLiteral("the page code %1 is used only by explanation records (image id "
                                   "beginning with \"exp\")")
                        .arg(quoted(code)));
            }
            return;
        }
        if (explanation) {
            add(record, Severity::Error, kPageCodeStart,
                QStringLiteral("an explanation record must name its page: \"@\" and the page name at "
                               "positions 6 to 10"));
            return;
        }
        if (record.format.language == 0) {
            if (!isAsciiDigits(code)) {
                add(record, Severity::Warning, kPageCodeStart,
                    QStringLiteral("the page code %1 is neither \"00000\" nor \"@\" and a page name")
                        .arg(quoted(code)));
            }
            return;
        }
        // Cut anew with three positions, because the five-position field would take in the
        // separator at 9 and the first character of the text id at 10.
        const QString digits = recordField(record.line, kPageCodeStart, 3);
        if (!isAsciiDigits(digits)) {
            add(record, Severity::Error, kPageCodeStart,
                QStringLiteral("the code %1 at positions 6 to 8 must be three digits").arg(quoted(digits)));
        }
    }

    bool checkTextId(const Record& record)
    {
        const int start = record.columns.textIdStart;
        const QString textId = recordField(record.line, start, kTextIdLength);
        // Three spaces stand for a record without a text, and "000" passes because it holds no
        // space. A partly filled id such as "1 2" is refused.
        if (textId == QLatin1String("   ") || !holdsSpace(textId)) {
            return true;
        }
        add(record, Severity::Error, start,
            QStringLiteral("the text id %1 must be three characters, \"000\" or three spaces")
                .arg(quoted(textId)));
        return false;
    }

    void checkJapaneseNameAndKeywords(const Record& record)
    {
        const QString& line = record.line;
        const int namePosition = record.columns.diseaseStart;
        const int nameWidth = record.columns.diseaseLength;
        if (line.at(namePosition) == kSpace) {
            add(record, Severity::Error, namePosition,
                QStringLiteral("the disease name must begin at position %1").arg(namePosition));
            return;
        }
        // Japanese names hold no spaces: the first space ends the name.
        const qsizetype nameEnd = line.indexOf(kSpace, namePosition);
        // Stays -1 both when no space follows the name and when nothing but spaces does.
        const qsizetype keywordStart = nameEnd < 0 ? -1 : firstNonSpace(line, nameEnd);
        // Without a space the name is taken to run to the end of the line.
        const qsizetype nameLength = (nameEnd < 0 ? line.size() : nameEnd) - namePosition;
        const bool nameTooLong = nameLength > nameWidth;
        if (nameTooLong) {
            // Placed at the first character past the name field. With no space at all, the
            // likelier fault is a missing gap before the keywords, hence the other message.
            add(record, Severity::Error, namePosition + nameWidth,
                nameEnd < 0 ? QStringLiteral("no space between the disease name and the keywords")
                            : QStringLiteral("the disease name is %1 positions long; only positions %2 to %3 "
                                             "are shown")
                                  .arg(nameLength)
                                  .arg(namePosition)
                                  .arg(namePosition + nameWidth - 1));
            // With no space there is no telling where the keywords begin. A long name that does
            // end in a space still has its keywords checked below.
            if (nameEnd < 0) {
                return;
            }
        }
        // Reached by a name that ends the line as well as by one with only spaces after it.
        if (keywordStart < 0) {
            add(record, Severity::Warning, line.size(), QStringLiteral("the record has no keywords"));
            return;
        }
        // Two rules apply: the keywords must not begin inside the positions before this one, an
        // error, and they should line up on the display column, a warning.
        const int earliest = record.format.keywordPosition;
        if (nameTooLong) {
            // Reported above; the keywords' column follows from it.
        } else if (keywordStart < earliest) {
            add(record, Severity::Error, keywordStart,
                QStringLiteral("keywords start at position %1, before position %2")
                    .arg(keywordStart)
                    .arg(earliest));
        } else if (const int column = displayColumn(line, keywordStart); column != kJapaneseKeywordColumn) {
            add(record, Severity::Warning, keywordStart,
                QStringLiteral("keywords start at display column %1, not %2")
                    .arg(column)
                    .arg(kJapaneseKeywordColumn));
        }
        checkKeywords(record, keywordStart);
    }

    void checkEnglishNameAndKeywords(const Record& record)
    {
        const QString& line = record.line;
        const int namePosition = record.columns.diseaseStart;
        const int keywordPosition = record.format.keywordPosition;
        if (line.at(namePosition) == kSpace) {
            add(record, Severity::Error, namePosition,
                QStringLiteral("the disease name must begin at position %1").arg(namePosition));
            return;
        }
        const QString nameField = recordField(line, namePosition, record.columns.diseaseLength);
        // A space in the field is padding unless text follows it. "heat rash" from position 14 has
        // its space at 4 and text at 5 in the field, so the finding points at position 19;
        // "heat-rash" passes.
        if (const qsizetype nameSpace = nameField.indexOf(kSpace); nameSpace >= 0) {
            if (const qsizetype inside = firstNonSpace(nameField, nameSpace); inside >= 0) {
                const qsizetype position = namePosition + inside;
                add(record, Severity::Error, position,
                    QStringLiteral("text at position %1 inside the disease name field: the name holds a "
                                   "space, or the keywords start before position %2")
                        .arg(position)
                        .arg(keywordPosition));
                // The line does not show which of the two faults it has, so neither the name nor
                // the keywords can be judged.
                return;
            }
        }
        const QString name = ser_spd(nameField);
        if (!isLowerCase(name)) {
            add(record, Severity::Error, namePosition,
                QStringLiteral("the disease name %1 must be lower case").arg(quoted(name)));
        }
        // The search starts at the fixed position, so a different result means that the keywords
        // begin later, at 54 instead of 52 for example.
        const qsizetype keywordStart = firstNonSpace(line, keywordPosition);
        if (keywordStart < 0) {
            add(record, Severity::Warning, line.size(), QStringLiteral("the record has no keywords"));
            return;
        }
        if (keywordStart != keywordPosition) {
            add(record, Severity::Error, keywordStart,
                QStringLiteral("keywords start at position %1, not %2")
                    .arg(keywordStart)
                    .arg(keywordPosition));
        }
        checkKeywords(record, keywordStart);
    }

    // Splits the rest of the line at commas and gives each keyword at most one finding, for the
    // first fault that applies: empty, holding a space, or in upper case.
    void checkKeywords(const Record& record, qsizetype start)
    {
        // English keywords are lower case by format; in Japanese an upper-case letter is only a trap, as
        // the query is lower-cased before it is compared.
        const Severity severity = record.format.language == 0 ? Severity::Warning : Severity::Error;
        const QString keywords = ser_spd(record.line.mid(start));
        const QStringList parts = keywords.split(QLatin1Char(','));
        // Follows the keywords through the line so that a finding points at its own one. With
        // start 52 and "fever,,rash", fever is at 52, the empty keyword at 52 + 5 + 1 = 58 and
        // rash at 59. This needs the split to keep empty parts.
        qsizetype position = start;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QString& keyword = parts.at(i);
            // A comma at the very end is allowed: it lets "fever," find the last keyword.
            if (keyword.isEmpty() && i + 1 < parts.size()) {
                add(record, Severity::Warning, position, QStringLiteral("empty keyword between commas"));
            } else if (holdsSpace(keyword)) {
                add(record, severity, position,
                    QStringLiteral("the keyword %1 holds a space, which no search term can: use \"-\"")
                        .arg(quoted(keyword)));
            } else if (!isLowerCase(keyword)) {
                add(record, severity, position,
                    QStringLiteral(
                        "the keyword %1 has upper-case letters, but queries are lower-cased, so it "
                        "never matches")
                        .arg(quoted(keyword)));
            }
            position += keyword.size() + 1;
        }
    }

    // The photo must exist. The high-resolution variant may be absent without a finding, but once
    // there it has to meet the same rules.
    void checkPhoto(const Record& record, const QString& photo)
    {
        checkPicture(QLatin1String("data/") + photo, record.file, record.number, QStringLiteral("photo"),
                     true);
        const QString variant = fu_bbb_set(photo);
        const QStringView imageId = QStringView(photo).chopped(4);  // without ".jpg"
        if (imageId.contains(QLatin1Char('.'))) {
            add(record, Severity::Warning, kImageIdStart,
                QStringLiteral(
                    "the image id holds a \".\", so its high-resolution variant is looked up as %1")
                    .arg(variant));
        }
        checkPicture(QLatin1String("data/") + variant, record.file, record.number,
                     QStringLiteral("high-resolution variant"), false);
    }

    // A picture must be a JPEG file; a required one must exist.
    void checkPicture(const QString& path, const QString& file, int number, const QString& what,
                      bool required)
    {
        // A design picture is named by no record line; its number 0 makes the finding one about
        // the file as a whole.
        const int column = number > 0 ? 1 : 0;
        const std::optional<QByteArray> bytes = platform_.readInstallFile(path);
        if (!bytes) {
            if (required) {
                add(Severity::Error, file, number, column,
                    QStringLiteral("%1 %2 is missing").arg(what, path));
            }
            return;
        }
        // No return here: the claimed size is tested too, so a file with the wrong beginning can
        // get both findings.
        if (!looksLikeJpeg(*bytes)) {
            add(Severity::Error, file, number, column,
                QStringLiteral("%1 %2 is not a JPEG file: it does not begin with FF D8 FF").arg(what, path));
        }
        const QSize claimed = claimedSize(*bytes);
        // Multiplied in 64 bits, since 60000 x 60000 = 3600000000 no longer fits an int. A picture
        // of exactly the limit passes.
        if (claimed.isValid() && qint64(claimed.width()) * claimed.height() > pictures::kMaxPixels) {
            add(Severity::Error, file, number, column,
                QStringLiteral("%1 %2 claims %3 x %4 pixels, more than the %5 the atlas decodes: it is shown "
                               "as a missing picture")
                    .arg(what, path)
                    .arg(claimed.width())
                    .arg(claimed.height())
                    .arg(pictures::kMaxPixels));
        }
    }

    void noteText(const Record& record)
    {
        const int language = record.format.language;
        const QString path =
            QLatin1String("data/") + explanationTextFileName(record.line, record.columns, language);
        if (platform_.installFileExists(path)) {
            // Many records may share one text. Listed once, it is read once, and its encoding
            // faults are reported once.
            if (!explanationTexts_.contains(path)) {
                explanationTexts_.append(path);
            }
            return;
        }
        noteMissing(missingTexts_, path, record, record.columns.textIdStart);
    }

    void notePage(const Record& record)
    {
        const QString page = explanationPageFileName(record.line, record.format.language);
        if (page.isEmpty()) {
            return;  // reported by the page code check
        }
        const QString path = QLatin1String("data/") + page;
        // Presence is the whole check for a page; its content is not read.
        if (!platform_.installFileExists(path)) {
            noteMissing(missingPages_, path, record, kPageCodeStart);
        }
    }

    void noteMissing(QHash<QString, NamedFile>& missing, const QString& path, const Record& record,
                     qsizetype position)
    {
        // operator[] creates the entry on first use, with a count of 0, which the next line
        // recognises.
        NamedFile& named = missing[path];
        if (named.records == 0) {
            named = {record.number, static_cast<int>(position) + 1, 0};
            // The hash has no order of its own, so this list keeps the paths in the order in which
            // the records first named them.
            missingOrder_.append(path);
        }
        ++named.records;
    }

    void reportMissing(const QHash<QString, NamedFile>& missing, Severity severity, const QString& message,
                       const QString& file)
    {
        // The order list holds the paths of missing texts and missing pages together. Each call
        // reports those found in the hash it was given and passes over the rest.
        for (const QString& path : std::as_const(missingOrder_)) {
            const auto it = missing.constFind(path);
            if (it != missing.cend()) {
                const QString namedBy = it->records == 1
                                            ? QStringLiteral("named by 1 record")
                                            : QStringLiteral("named by %1 records").arg(it->records);
                add(severity, file, it->line, it->column, message.arg(path, namedBy));
            }
        }
    }

    // ---- Keyword lists ----

    void checkKeywordList(const KeywordListShape& shape)
    {
        const QString file = QString::fromLatin1(shape.file);
        const std::optional<QByteArray> bytes = readContentFile(file, QStringLiteral("keyword list"));
        if (!bytes) {
            return;
        }
        QStringList entries = app_.fu_read_lines(file);
        // The element after the last line feed is no entry.
        if (bytes->isEmpty() || bytes->endsWith('\n')) {
            // removeLast() needs an element to remove, so this relies on fu_read_lines() giving
            // one even for an empty file. The count then becomes 0 and is reported as too few.
            entries.removeLast();
        }
        const int count = static_cast<int>(entries.size());
        checkEntryCount(shape, file, count);
        // Button numbers count from 1, like the lines of the file, so n serves as both, and entry
        // n is at index n - 1.
        const std::span<const int> heads = headButtons(shape.list);
        for (int n = 1; n <= std::min(count, shape.maxEntries); ++n) {
            const bool head = std::find(heads.begin(), heads.end(), n) != heads.end();
            checkKeywordEntry(shape, file, n, entries.at(n - 1), head);
        }
    }

    void checkEntryCount(const KeywordListShape& shape, const QString& file, int count)
    {
        const QString expected = shape.minEntries == shape.maxEntries
                                     ? QString::number(shape.minEntries)
                                     : QStringLiteral("%1 or %2").arg(shape.minEntries).arg(shape.maxEntries);
        if (count < shape.minEntries) {
            add(Severity::Error, file, count + 1, 1,
                QStringLiteral("the list has %1, the keyword panel expects %2")
                    .arg(plural(count, "entry", "entries"), expected));
        } else if (count > shape.maxEntries) {
            // Points at the first surplus line. The surplus entries are not checked one by one, as
            // the panel has no button for them.
            add(Severity::Error, file, shape.maxEntries + 1, 1,
                QStringLiteral("the list has %1, the keyword panel shows only %2")
                    .arg(plural(count, "entry", "entries"), expected));
        }
    }

    // Follows a label the way its button uses it: cut down to the search term, then searched. An
    // empty label or term ends the check, as there is nothing to search for.
    void checkKeywordEntry(const KeywordListShape& shape, const QString& file, int number,
                           const QString& label, bool head)
    {
        if (label.trimmed().isEmpty()) {
            add(Severity::Error, file, number, 1,
                QStringLiteral("%1 %2 is empty, so its button is blank")
                    .arg(head ? QStringLiteral("head entry") : QStringLiteral("entry"))
                    .arg(number));
            return;
        }
        // The other language's parenthesis is not cut off, so the gloss becomes part of the term.
        const QChar foreignOpen = shape.language == 0 ? QChar(u'(') : QChar(u'（');
        // Only a warning, and the check goes on: the search below shows whether the longer term
        // still finds a record.
        if (const qsizetype at = label.indexOf(foreignOpen); at >= 0) {
            add(Severity::Warning, file, number, static_cast<int>(at) + 1,
                QStringLiteral("%1 is not cut off in %2 list: the gloss becomes part of the search term")
                    .arg(quoted(QString(foreignOpen)),
                         shape.language == 0 ? QStringLiteral("a Japanese") : QStringLiteral("an English")));
        }
        const QString term = fu_kakko(label, shape.language);
        if (term.isEmpty()) {
            add(Severity::Error, file, number, 1, QStringLiteral("the label gives an empty search term"));
            return;
        }
        // Without records each term would find nothing, and one missing file would bring an error
        // for every entry of the list.
        if (!loadedLanguages_.contains(shape.language)) {
            return;  // the missing record file is reported already
        }
        if (searchHits(term, shape.language) == 0) {
            add(Severity::Error, file, number, 1,
                QStringLiteral("the search term %1 finds no record").arg(quoted(term)));
        }
    }

    // Runs the program's own search instead of imitating it. The inputs are members of app_ and
    // must be set before search_main(); the number of hits comes back in PB_RESULT, which the next
    // search overwrites.
    int searchHits(const QString& term, int language)
    {
        app_.PB_LANGUAGE = language;
        app_.PB_SEARCH = term;
        // A keyword button searches from the keyword screen, where no query is assisted.
        app_.ser_assist = false;
        app_.search_main(language, 1);
        return app_.PB_RESULT;
    }

    // ---- Lay words ----

    // The table is optional: without it the search offers no everyday words. Each row must be well formed,
    // and the words it leads to must find records, or the row leads nowhere.
    void checkLayWords()
    {
        const QString file = QString::fromLatin1(kLayWordsFile);
        if (!platform_.installFileExists(file)) {
            return;
        }
        const std::optional<QByteArray> bytes = readContentFile(file, QStringLiteral("lay-word table"));
        if (!bytes) {
            return;
        }
        std::vector<LayWords::Problem> problems;
        // Malformed rows come back as problems with their line numbers; the loop below works on
        // the rows the parser kept.
        const LayWords table = LayWords::parse(QString::fromUtf8(*bytes), &problems);
        for (const LayWords::Problem& problem : problems) {
            add(Severity::Error, file, problem.line, 1, problem.message);
        }
        for (const LayWords::Row& row : table.rows()) {
            for (const QString& keyword : row.keywords) {
                // A keyword is reported only when neither language finds a record. The English
                // search is skipped once the Japanese one has a hit.
                if (searchHits(keyword, 0) == 0 && searchHits(keyword, 1) == 0) {
                    add(Severity::Warning, file, row.line, 1,
                        QStringLiteral("the keyword %1 for %2 finds no record")
                            .arg(quoted(keyword), quoted(row.layWord)));
                }
            }
        }
    }

    // ---- Filler words ----

    // The table is optional: without it no word of a query is dropped. Each row must be one word, and a
    // filler word that some record holds as a whole keyword would be dropped where it means something.
    void checkFillerWords()
    {
        const QString file = QString::fromLatin1(kFillerWordsFile);
        if (!platform_.installFileExists(file)) {
            return;
        }
        const std::optional<QByteArray> bytes = readContentFile(file, QStringLiteral("filler-word table"));
        if (!bytes) {
            return;
        }
        const QString text = QString::fromUtf8(*bytes);
        std::vector<FillerWords::Problem> problems;
        const FillerWords table = FillerWords::parse(text, &problems);
        for (const FillerWords::Problem& problem : problems) {
            add(Severity::Error, file, problem.line, 1, problem.message);
        }
        // Built once before the loop, because it walks both record files.
        const QSet<QString> keywords = wholeKeywords();
        int number = 0;
        // The text is walked a second time because the check needs the line number of each word.
        // Blank lines and comments are counted as well, so the number is that of the file.
        for (QStringView line : QStringView(text).split(u'\n')) {
            ++number;
            // Folded in the same way as wholeKeywords() folds its keywords; otherwise equal words
            // could fail to match.
            const QString word = foldText(line.trimmed());
            // Besides blank lines and comments, this passes over words that the parser did not
            // take into its table.
            if (!word.isEmpty() && !word.startsWith(u'#') && table.contains(word) &&
                keywords.contains(word)) {
                add(Severity::Warning, file, number, 1,
                    QStringLiteral("the filler word %1 is a keyword of the records").arg(quoted(word)));
            }
        }
    }

    // Every whole keyword of both record files, folded.
    [[nodiscard]] QSet<QString> wholeKeywords() const
    {
        QSet<QString> out;
        for (const int language : {0, 1}) {
            const RecordColumns& columns = recordColumns(language);
            const RecordLines& lines = language == 0 ? app_.PB_DATA : app_.PB_DATA2;
            // Leaves out the last element, as the search does not reach it.
            for (qsizetype i = columns.firstLine; i + 1 < lines.size(); ++i) {
                const QString line = lines.at(i);
                // Keywords are looked for from the end of the name field on, wherever the padding
                // stops; trimmed() below removes the padding before the first one.
                const qsizetype from = columns.diseaseStart + columns.diseaseLength;
                // sliced() must not start past the end of the text, and a line of exactly this
                // length has no keywords.
                if (!isSearchedLine(line) || line.size() <= from) {
                    continue;
                }
                for (QStringView keyword : QStringView(line).sliced(from).split(u',', Qt::SkipEmptyParts)) {
                    out.insert(foldText(keyword.trimmed()));
                }
            }
        }
        return out;
    }

    // ---- Symbolic links ----

    // The program follows links wherever they lead, as packages that share files between installations
    // use them; a link that leaves the installation directory makes it depend on a file it does not
    // hold. Links to directories are reported, not walked into.
    void checkLinks()
    {
        // Resolved first, since link targets are compared in resolved form below. If the directory
        // itself were reached through a link, its own files would otherwise seem to lie outside.
        const QString root = QFileInfo(contentDir_).canonicalFilePath();
        const QDir base(root);
        // System makes the iterator list links whose target is gone, and Hidden adds hidden
        // entries. FollowSymlinks is left out, so a linked directory is listed but not entered.
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QFileInfo info(path);
            if (!info.isSymLink()) {
                continue;
            }
            // Where the whole chain of links ends; a link to nothing by the place it names.
            QString target = info.canonicalFilePath();
            // canonicalFilePath() is empty when the target does not exist. cleanPath() removes "."
            // and "..", which liesWithin() requires.
            if (target.isEmpty()) {
                target = QDir::cleanPath(info.symLinkTarget());
            }
            if (!liesWithin(target, root)) {
                add(Severity::Warning, base.relativeFilePath(path), 0, 0,
                    QStringLiteral("is a symbolic link that leads outside the installation directory, to %1")
                        .arg(target));
            }
        }
    }

    // ---- Design pictures ----

    void checkDesignPictures()
    {
        // The picture is also given as the file of the finding, as no record line names it.
        for (const QString& picture : designPictures()) {
            checkPicture(picture, picture, 0, QStringLiteral("design picture"), true);
        }
    }

    void sortFindings()
    {
        // Files rank by their first finding, which follows the order of the checks in run(), not
        // the alphabet.
        QHash<QString, int> fileOrder;
        for (const Finding& finding : findings_) {
            if (!fileOrder.contains(finding.file)) {
                fileOrder.insert(finding.file, static_cast<int>(fileOrder.size()));
            }
        }
        // A stable sort, so findings at the same place keep the order in which they were made.
        // Sorting is needed because missing files and CR LF line ends are reported after the lines
        // they refer to.
        std::stable_sort(findings_.begin(), findings_.end(), [&](const Finding& a, const Finding& b) {
            const int fa = fileOrder.value(a.file);
            const int fb = fileOrder.value(b.file);
            if (fa != fb) {
                return fa < fb;
            }
            if (a.line != b.line) {
                return a.line < b.line;
            }
            return a.column < b.column;
        });
    }

    // Members are built in the order of declaration, and that order is needed here: storage_
    // provides the path for platform_, and app_ is built on platform_. They are destroyed in
    // reverse, so the temporary directory goes after both of its users.
    QString contentDir_;
    QTemporaryDir storage_;
    DirectoryPlatform platform_;
    Orv app_;
    std::vector<Finding> findings_;
    // Languages whose record file could be read: 0 Japanese, 1 English.
    QSet<int> loadedLanguages_;
    // Kept across both record files, unlike the three members below, which checkRecordFile()
    // clears for each file.
    QStringList explanationTexts_;
    QHash<QString, NamedFile> missingTexts_;
    QHash<QString, NamedFile> missingPages_;
    QStringList missingOrder_;
};

}  // namespace

std::vector<Finding> checkContent(const QString& contentDir)
{
    // A new checker for each call, so no findings or loaded records carry over from an earlier
    // directory.
    return ContentChecker(contentDir).run();
}

QString severityName(Severity severity)
{
    switch (severity) {
    case Severity::Note: return QStringLiteral("note");
    case Severity::Warning: return QStringLiteral("warning");
    case Severity::Error: return QStringLiteral("error");
    }
    // Reached only by a value outside the enumeration. Without a default case, compilers can warn
    // when a new severity is not handled above.
    return QString();
}

// Gives for example "data/pm81.txt:12:7: error: ...". Line and column are left out when 0, and a
// column is not printed without a line.
QString formatFinding(const Finding& finding)
{
    QString place = finding.file;
    if (finding.line > 0) {
        place += QLatin1Char(':') + QString::number(finding.line);
        if (finding.column > 0) {
            place += QLatin1Char(':') + QString::number(finding.column);
        }
    }
    // One arg() call with three texts replaces the markers in a single pass, so a "%1" quoted from
    // a content file in the message stays as it is.
    return QStringLiteral("%1: %2: %3").arg(place, severityName(finding.severity), finding.message);
}

Summary summarize(const std::vector<Finding>& findings)
{
    Summary summary;
    for (const Finding& finding : findings) {
        switch (finding.severity) {
        case Severity::Error: ++summary.errors; break;
        case Severity::Warning: ++summary.warnings; break;
        case Severity::Note: ++summary.notes; break;
        }
    }
    return summary;
}

// Gives for example "1 error, 0 warnings, 2 notes".
QString formatSummary(const Summary& summary)
{
    return QStringLiteral("%1, %2, %3")
        .arg(plural(summary.errors, "error", "errors"), plural(summary.warnings, "warning", "warnings"),
             plural(summary.notes, "note", "notes"));
}

QStringList designPictures()
{
    // The screens' own pictures, as the application object sets them before anything runs.
    DirectoryPlatform nowhere{QString(), QString()};
    // Empty paths are enough, since only the images already set on the controls are read. The
    // platform is declared first so that it outlives the object built on it.
    const Orv app(nowhere);
    QStringList pictures;
    for (const Control* control : app.controls()) {
        // A control may have no image, or an empty name for one. Several controls may share a
        // picture, which is listed once so that it is checked once.
        if (control->image && !control->image->isEmpty() && !pictures.contains(*control->image)) {
            pictures.append(*control->image);
        }
    }
    // Pictures that handlers and layouts put in later: the empty slot and the empty view of both designs,
    // the new design's screens, the enlarged views' background and the frame of the design choice.
    QStringList named = newDesignPictures();
    for (const auto& byDesign : {pictures::kEmptySlot, pictures::kEmptyView}) {
        for (const char* name : byDesign) {
            named << QString::fromLatin1(name);
        }
    }
    named << QString::fromLatin1(pictures::kEnlargedViewBackground)
          << QString::fromLatin1(pictures::kDesignChoiceFrame);
    // The same picture may already have come from a control or appear twice among these names, so
    // it is compared against the growing list.
    for (const QString& picture : named) {
        if (!pictures.contains(picture)) {
            pictures.append(picture);
        }
    }
    return pictures;
}

int displayColumn(QStringView line, qsizetype position)
{
    // Columns count from 1: after two ASCII letters and two kanji, position 4 is at column 1 + 1 +
    // 1 + 2 + 2 = 7. A position past the end gives the column just after the line.
    int column = 1;
    for (qsizetype i = 0; i < position && i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c.isLowSurrogate()) {
            continue;  // counted with its high surrogate
        }
        // A high surrogate without its partner keeps its own value, which lies in no wide range,
        // and so counts as one column.
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, line.at(i + 1));
        }
        column += columnWidth(code);
    }
    return column;
}

// Walks the bytes once and counts columns in the UTF-16 units that reading produces, so that they
// agree with the positions of the record checks. The findings are not in line order, since the one
// for CR LF comes last.
std::vector<Finding> checkEncoding(const QString& file, const QByteArray& bytes)
{
    std::vector<Finding> findings;
    int line = 1;
    int column = 1;
    bool lineReported = false;
    int crlfLines = 0;
    int firstCrlfLine = 0;
    int firstCrlfColumn = 0;
    qsizetype start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Reading drops it, but other tools count it into the first field's columns.
        findings.push_back(
            {Severity::Warning, file, 1, 1,
             QStringLiteral("the file begins with a UTF-8 byte-order mark; reading drops it")});
        // The mark is skipped before counting starts, so the first character after it is at column
        // 1.
        start = 3;
    }
    for (qsizetype i = start; i < bytes.size();) {
        const char byte = bytes.at(i);
        if (byte == '\n') {
            ++line;
            column = 1;
            lineReported = false;
            ++i;
            continue;
        }
        if (byte == '\r') {
            // Reading removes every CR, so it takes no column.
            if (i + 1 < bytes.size() && bytes.at(i + 1) == '\n') {
                // Counted here and reported once after the loop, at the first such line; a file
                // saved with CR LF would otherwise bring a finding for each line.
                if (crlfLines++ == 0) {
                    firstCrlfLine = line;
                    firstCrlfColumn = column;
                }
            } else {
                findings.push_back(
                    {Severity::Warning, file, line, column,
                     QStringLiteral("a carriage return inside the line is removed on reading")});
            }
            ++i;
            continue;
        }
        const int length = utf8SequenceLength(bytes, i);
        if (length == 0) {
            // One finding per line is enough: text in another encoding would otherwise bring one
            // for nearly every character. The flag is cleared at the next line feed.
            if (!lineReported) {
                const QString hex =
                    QString::number(static_cast<unsigned char>(byte), 16).toUpper().rightJustified(2, u'0');
                findings.push_back(
                    {Severity::Error, file, line, column,
                     QStringLiteral("invalid UTF-8 (byte 0x%1); reading shows U+FFFD in its place")
                         .arg(hex)});
                lineReported = true;
            }
            // Only this byte is skipped, and the next one is tried as a new beginning: after E3 41
            // the letter A is read as valid, at the column after the bad byte.
            ++column;
            ++i;
            continue;
        }
        // A four-byte sequence becomes a surrogate pair, two QChars, in the text read; shorter
        // ones become a single QChar.
        column += length == 4 ? 2 : 1;
        i += length;
    }
    if (crlfLines > 0) {
        // The verb belongs to the two forms, so the text reads "1 line ends with CR LF" or "3
        // lines end with CR LF".
        findings.push_back({Severity::Warning, file, firstCrlfLine, firstCrlfColumn,
                            QStringLiteral("%1 with CR LF; reading removes the CRs")
                                .arg(plural(crlfLines, "line ends", "lines end"))});
    }
    return findings;
}

}  // namespace orv::check
