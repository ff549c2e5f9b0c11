// The pure text helpers against simple reference forms written from their descriptions: the fields of a
// record line, fu_kakko, fu_spcut, the start flag of the settings file, and the query normalisation,
// which a second run leaves as it is. A remote explanation address keeps the page name inside one path
// segment under "/hp/".

#include "app/settings_file.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "reference_start_flag.h"
#include "keywords/keywords.h"
#include "screens/web_links.h"
#include "search/search_terms.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {

using orv::fuzz::FuzzInput;

// The characters at positions start to start + length - 1 that the line has.
QString referenceField(const QString& line, int start, int length)
{
    // Counted in 64 bits, so start + length cannot overflow an int. Positions the line lacks are
    // skipped, not padded: start 3 and length 5 on "abcde" give "de", and a start past the end
    // gives an empty field.
    QString field;
    for (qint64 i = start; i < qint64(start) + length; ++i) {
        if (i >= 0 && i < line.size()) {
            field.append(line.at(i));
        }
    }
    return field;
}

// Takes off U+0020 only; other white space at the end, such as the ideographic space, stays.
QString chopSpaces(QString text)
{
    while (text.endsWith(u' ')) {
        text.chop(1);
    }
    return text;
}

// Works out each name again from the columns of both languages. The line may be any text, even one
// shorter than the columns, since referenceField then gives a shorter or empty field.
void checkRecordFields(const QString& line)
{
    for (int language = 0; language < 2; ++language) {
        const orv::RecordColumns& columns = orv::recordColumns(language);
        // For "d01a  00000" the five characters are "d01a ", so the id is "d01a" and the photo
        // "d01a.jpg".
        const QString imageId = chopSpaces(referenceField(line, 0, 5));
        ORV_FUZZ_CHECK(orv::diseaseName(line, columns) ==
                       chopSpaces(referenceField(line, columns.diseaseStart, columns.diseaseLength)));
        ORV_FUZZ_CHECK(orv::photoFileName(line) == imageId + ".jpg");

        const QString textId = referenceField(line, columns.textIdStart, 3);
        // With "000" or three blanks the image's id names the file; "001" gives "p001.txt", in
        // English "p001e.txt". A field cut off by the end of the line is neither, so an empty one
        // leaves just "p" as the base.
        const QString textBase = textId == "000" || textId == "   " ? imageId : "p" + textId;
        ORV_FUZZ_CHECK(orv::explanationTextFileName(line, columns, language) ==
                       textBase + (language == 0 ? ".txt" : "e.txt"));

        // The "@" at position 6 decides, whatever follows it: "d01a  @1234" gives "1234.htm", a
        // line that ends at the "@" gives ".htm", and without the "@" the name is empty.
        const bool hasPage = line.size() > 6 && line.at(6) == u'@';
        const QString page =
            hasPage ? referenceField(line, 7, 4) + (language == 0 ? ".htm" : "e.htm") : QString();
        ORV_FUZZ_CHECK(orv::explanationPageFileName(line, language) == page);
    }
}

void checkRecordField(const QString& line, int start, int length)
{
    ORV_FUZZ_CHECK(orv::recordField(line, start, length) == referenceField(line, start, length));
}

// Cuts the label at the first opening bracket, full-width for Japanese and ASCII for English, and
// trims before blanks become hyphens: "Lichen planus (oral)" gives "Lichen-planus" in English,
// where the other order would leave a hyphen at the end. A label without the bracket is used
// whole.
void checkKakko(const QString& label)
{
    for (int language = 0; language < 2; ++language) {
        const QChar open = language == 0 ? QChar(u'（') : QChar(u'(');
        QString before;
        for (QChar c : label) {
            if (c == open) {
                break;
            }
            before.append(c);
        }
        QString term;
        for (QChar c : chopSpaces(before)) {
            term.append(c == u' ' ? QChar(u'-') : c);
        }
        ORV_FUZZ_CHECK(orv::fu_kakko(label, language) == term);
    }
}

void checkSpcut(const QString& text)
{
    // One leading space goes, no more: two spaces before a word leave one.
    const QString expected = !text.isEmpty() && text.at(0) == u' ' ? text.right(text.size() - 1) : text;
    ORV_FUZZ_CHECK(orv::fu_spcut(text) == expected);
}

void checkStartFlag(const QString& line, qint32 flag)
{
    ORV_FUZZ_CHECK(orv::parseStartFlag(line) == orv::fuzz::referenceStartFlag(line));
    // The file written for a flag gives the flag back.
    const QString written = QString::fromUtf8(orv::settingsFileBytes(flag));
    ORV_FUZZ_CHECK(orv::parseStartFlag(written.section(u'\n', 0, 0)) == flag);
}

void checkNormalisation(const QString& query)
{
    const QString once = orv::normalizeQuery(query);
    ORV_FUZZ_CHECK(orv::normalizeQuery(once) == once);
    ORV_FUZZ_CHECK(!once.startsWith(u' ') && !once.endsWith(u' '));
    ORV_FUZZ_CHECK(!once.contains(QStringLiteral("  ")) && !once.contains(QChar(u'\u3000')));
    const QStringList terms = orv::queryTerms(once);
    // For an empty query split() yields one empty string, so one empty term is expected there; the
    // loop below accepts an empty term in that case alone.
    ORV_FUZZ_CHECK(terms.size() == once.split(u' ').size());
    ORV_FUZZ_CHECK(orv::searchTermCount(terms) == std::min<qsizetype>(terms.size(), orv::kMaxSearchTerms));
    for (qsizetype t = 0; t < terms.size(); ++t) {
        ORV_FUZZ_CHECK(once.isEmpty() || !terms[t].isEmpty());
    }
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// Only unreserved characters and "%" escapes.
bool isUnreservedOrEscape(QStringView segment)
{
    for (qsizetype i = 0; i < segment.size(); ++i) {
        const QChar c = segment[i];
        if (c == u'%') {
            // An escape needs two more characters: in "%4" the sum i + 2 equals the size, 2, and
            // the segment fails, while "%41" passes.
            if (i + 2 >= segment.size() || !isHexDigit(segment[i + 1]) || !isHexDigit(segment[i + 2])) {
                return false;
            }
            i += 2;
            continue;
        }
        const bool unreserved = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                                (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || c == u'_' || c == u'~';
        if (!unreserved) {
            return false;
        }
    }
    return true;
}

void checkRemotePage(const QString& name)
{
    const std::optional<QString> url = orv::remotePageUrl(name);
    // A dot is an unreserved character, so escaping would leave "." and ".." as they are, and a
    // URL reader would take them as path steps. They must be refused, as must a name that is
    // empty.
    if (name.isEmpty() || name == u"." || name == u"..") {
        ORV_FUZZ_CHECK(!url.has_value());
        return;
    }
    ORV_FUZZ_CHECK(url.has_value());
    const QString prefix = QString::fromLatin1(orv::kMakerSiteAddress) + QStringLiteral("/hp/");
    ORV_FUZZ_CHECK(url->startsWith(prefix));
    const QString segment = url->mid(prefix.size());
    ORV_FUZZ_CHECK(isUnreservedOrEscape(segment));
    ORV_FUZZ_CHECK(segment != u"." && segment != u"..");
    const QUrl parsed(*url, QUrl::StrictMode);
    ORV_FUZZ_CHECK(parsed.isValid() && parsed.host() == QUrl(prefix).host());
    // A bare "/" would add a path segment, and a bare "?" or "#" would end the path early; the
    // parsed path has to hold the whole segment.
    ORV_FUZZ_CHECK(parsed.path(QUrl::FullyEncoded) == QStringLiteral("/hp/") + segment);
    // Decoded, the segment is the name again (for names that UTF-8 can carry).
    if (QString::fromUtf8(name.toUtf8()) == name) {
        ORV_FUZZ_CHECK(QUrl::fromPercentEncoding(segment.toLatin1()) == name);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    // The numbers are drawn first and rest() gives the remaining input as the text, so another
    // order would change what a saved input tests.
    const int start = input.below(80);
    const int length = input.below(48);
    const qint32 flag = input.int32();
    const QString text = input.rest();
    checkRecordFields(text);
    checkRecordField(text, start, length);
    checkKakko(text);
    checkSpcut(text);
    checkStartFlag(text, flag);
    checkNormalisation(text);
    checkRemotePage(text);
    return 0;
}
