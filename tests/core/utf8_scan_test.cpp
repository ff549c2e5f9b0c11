// The record files are held as UTF-8 bytes and scanned byte-wise; the line list as QStrings, scanned by
// UTF-16 code units, is the reference. Both must give the same terms, counts and slots on the shipped
// content and on generated records (odd characters, invalid bytes, carriage returns, short lines), over
// many queries and every page.

#include "app/orv.h"
#include "fake_platform.h"
#include "platform/directory_platform.h"
#include "search/byte_search.h"
#include "search/record_lines.h"
#include "search/utf8_validate.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <array>
#include <memory>

using orv::Orv;
using orv::RecordLines;
using orv::testing::FakePlatform;

namespace {

const QString kRecordPaths[] = {QStringLiteral("data/pm81.txt"), QStringLiteral("data/pm81e.txt")};

// One search, as a comparable record of everything it leaves.
struct Outcome {
    QString search;
    QStringList terms;
    int result = 0;
    int page = 0;
    std::array<QString, 5> disease, image, text, exp;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    os << "search \"" << o.search.toStdString() << "\" result " << o.result << " page " << o.page << " slots";
    for (int i = 0; i < 5; ++i) {
        os << " [" << o.disease[i].toStdString() << "|" << o.image[i].toStdString() << "|"
           << o.text[i].toStdString() << "|" << o.exp[i].toStdString() << "]";
    }
    return os;
}

// Two applications over the same file bytes: one holds the lines as start-up does, as UTF-8 (read from
// the given platform, else from memory), the other as the QStrings fu_read_lines gives.
class Pair {
public:
    Pair(const QByteArray& bytes, int language, orv::Platform* bytesPlatform = nullptr) : language_(language)
    {
        platform_.addFile(kRecordPaths[language], bytes);
        bytesApp_ = std::make_unique<Orv>(bytesPlatform != nullptr ? *bytesPlatform : platform_);
        textApp_ = std::make_unique<Orv>(platform_);
        records(*bytesApp_) = bytesApp_->fu_read_records(kRecordPaths[language]);
        records(*textApp_) = RecordLines::asText(textApp_->fu_read_lines(kRecordPaths[language]));
        bytesApp_->PB_LANGUAGE = textApp_->PB_LANGUAGE = language;
        // The scans are compared: the ranked search of a query they miss is another matter, and over a
        // large file its index is built off the thread, so it would answer only once ready.
        bytesApp_->ser_assist = textApp_->ser_assist = false;
    }

    [[nodiscard]] const RecordLines& bytesLines() { return records(*bytesApp_); }
    [[nodiscard]] const RecordLines& textLines() { return records(*textApp_); }

    // Compares the first pages, the last page and the one after it.
    void expectSame(const QString& query)
    {
        const Outcome first = run(*textApp_, query, 1);
        ASSERT_EQ(run(*bytesApp_, query, 1), first) << "query \"" << query.toStdString() << "\" page 1";
        const int last = (first.result + 4) / 5;
        for (int page : {2, 3, last, last + 1}) {
            ASSERT_EQ(run(*bytesApp_, query, page), run(*textApp_, query, page))
                << "query \"" << query.toStdString() << "\" page " << page;
        }
    }

private:
    RecordLines& records(Orv& app) { return language_ == 0 ? app.PB_DATA : app.PB_DATA2; }

    Outcome run(Orv& app, const QString& query, int page)
    {
        app.PB_SEARCH = query;
        app.search_main(language_, page);
        return {app.PB_SEARCH,  app.PB_SEARCH_DATA, app.PB_RESULT, app.PB_PAGE,
                app.PB_DISEASE, app.PB_IMAGE,       app.PB_TEXT,   app.PB_EXP};
    }

    int language_;
    FakePlatform platform_;
    std::unique_ptr<Orv> bytesApp_;
    std::unique_ptr<Orv> textApp_;
};

QByteArray shippedRecords(int language)
{
    QFile file(QStringLiteral(ORV_SOURCE_CONTENT_DIR "/") + kRecordPaths[language]);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing " << kRecordPaths[language].toStdString();
        return {};
    }
    return file.readAll();
}

// Characters the generated records and queries are made of: ASCII of the record format, kana and
// ideographs, characters outside the Basic Multilingual Plane, the byte-order mark, U+FFFD, the
// ideographic space and upper case.
const char16_t* const kPieces[] = {
    u"a",      u"e",      u"i",        u"-",  u",",        u" ",   u" ",      u" ",          u"*",
    u"@",      u"0",      u"1",        u"x",  u"itchy",    u"red", u"fever,", u"かゆい",     u"赤い",
    u"黒",     u"顔",     u"じくじく", u"膿", u"真菌",     u"ア",  u"皮膚炎", u"\U0001F600", u"\U00020B9F",
    u"\uFEFF", u"\uFFFD", u"\u3000",   u"A",  u"Ringworm", u"ß",   u"é",
};

QString randomText(QRandomGenerator& random, int maxPieces)
{
    QString text;
    const int pieces = random.bounded(maxPieces + 1);
    for (int i = 0; i < pieces; ++i) {
        text += QString::fromUtf16(kPieces[random.bounded(static_cast<int>(std::size(kPieces)))]);
    }
    return text;
}

// Raw bytes that are not valid UTF-8, or carriage returns, put between characters.
const QByteArray kOddBytes[] = {"\r",   "\r",   "\xC3",     "\xE3\x81",          "\xED\xA0\x80", "\xF0\x9F",
                                "\xFF", "\x80", "\xC0\xAF", QByteArray("\0", 1), "\xEF\xBB\xBF"};

QByteArray generatedFile(QRandomGenerator& random, bool oddBytes)
{
    QByteArray bytes;
    if (random.bounded(4) == 0) {
        bytes += "\xEF\xBB\xBF";
    }
    const int lines = 200 + random.bounded(200);
    for (int i = 0; i < lines; ++i) {
        const int kind = random.bounded(10);
        QByteArray line;
        if (kind == 0) {
            line = randomText(random, 1).toUtf8();  // short
        } else {
            line = (QStringLiteral("i%1  00000 %2 ")
                        .arg(i, 3, 10, QChar(u'0'))
                        .arg(QLatin1String(random.bounded(3) == 0 ? "000" : "p01")) +
                    randomText(random, 12))
                       .toUtf8();
        }
        if (oddBytes && random.bounded(3) == 0) {
            const QByteArray& odd = kOddBytes[random.bounded(static_cast<int>(std::size(kOddBytes)))];
            line.insert(random.bounded(line.size() + 1), odd);
        }
        bytes += line;
        if (i + 1 < lines || random.bounded(2) == 0) {
            bytes += random.bounded(5) == 0 ? "\r\n" : "\n";
        }
    }
    return bytes;
}

// A piece of a line cut at any UTF-16 position, so also half a surrogate pair.
QString cutFrom(QRandomGenerator& random, const QString& line)
{
    if (line.isEmpty()) {
        return line;
    }
    const int from = random.bounded(static_cast<int>(line.size()));
    const int length = 1 + random.bounded(std::min<int>(6, static_cast<int>(line.size()) - from));
    return line.mid(from, length);
}

// Queries of one to four terms: pieces of lines, words of the table of synonyms, made-up texts, and a
// few that no line can hold.
QStringList queries(QRandomGenerator& random, const RecordLines& lines, int count)
{
    QStringList made = {QString(),
                        QStringLiteral("   "),
                        QStringLiteral("\u3000"),
                        QStringLiteral("かゆみ"),
                        QStringLiteral("Ringworm"),
                        QStringLiteral("fever"),
                        QStringLiteral("benign-tumor"),
                        QStringLiteral("a\nb"),
                        QString(QChar(0xD83D)),
                        QString(QChar(0xDE00)),
                        QStringLiteral("\uFFFD"),
                        QStringLiteral("\uFEFF"),
                        QStringLiteral("*")};
    for (int q = 0; q < count; ++q) {
        QStringList terms;
        const int termCount = 1 + random.bounded(4);
        for (int t = 0; t < termCount; ++t) {
            const int kind = random.bounded(4);
            if (kind == 3) {
                terms.append(randomText(random, 2));
            } else {
                terms.append(cutFrom(random, lines.at(random.bounded(static_cast<int>(lines.size())))));
            }
        }
        made.append(terms.join(random.bounded(4) == 0 ? QStringLiteral("\u3000") : QStringLiteral(" ")));
    }
    return made;
}

}  // namespace

TEST(Utf8Scan, ShippedRecordsGiveTheSameResultsAsTheTextScan)
{
    for (int language : {0, 1}) {
        Pair pair(shippedRecords(language), language);
        ASSERT_EQ(pair.bytesLines(), pair.textLines().toStringList());
        QRandomGenerator random(17 + language);
        for (const QString& query : queries(random, pair.textLines(), 400)) {
            pair.expectSame(query);
        }
    }
}

TEST(Utf8Scan, GeneratedRecordsGiveTheSameResultsAsTheTextScan)
{
    QRandomGenerator random(2024);
    for (int file = 0; file < 16; ++file) {
        const int language = file % 2;
        const bool oddBytes = file % 3 != 0;
        Pair pair(generatedFile(random, oddBytes), language);
        ASSERT_EQ(pair.bytesLines(), pair.textLines().toStringList()) << "file " << file;
        for (const QString& query : queries(random, pair.textLines(), 100)) {
            pair.expectSame(query);
        }
    }
}

TEST(RecordLines, ReadsAsTheLineListOfTheFile)
{
    struct Case {
        QByteArray bytes;
        QStringList lines;
    };
    const Case cases[] = {
        {"", {""}},
        {"\n", {"", ""}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\rb", {"ab"}},
        {"\xEF\xBB\xBF"
         "a\n\xEF\xBB\xBF"
         "b",
         {"a", QStringLiteral("\uFEFFb")}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", {QStringLiteral("\uFEFF")}},
        {"x\xE3\r\x81\x82y", {QStringLiteral("x\uFFFD\uFFFD\uFFFDy")}},
        {"\xC3\n\xC3\xA9", {QStringLiteral("\uFFFD"), QStringLiteral("é")}},
    };
    for (const Case& c : cases) {
        const RecordLines lines = RecordLines::fromFileBytes(c.bytes);
        EXPECT_EQ(lines.storage(), RecordLines::Storage::Utf8);
        EXPECT_EQ(lines.toStringList(), c.lines) << c.bytes.toHex().toStdString();
    }
}

// A large file, as the platform maps it, is held without a copy where nothing needs changing, and
// gives the lines and the search results of the same bytes read into a buffer.
TEST(RecordLines, MappedFilesGiveTheSameLinesAndResults)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("install/data"));
    QRandomGenerator random(77);
    // Clean UTF-8 lines of at least the size the platform maps, no byte-order mark, no carriage return.
    QByteArray clean;
    while (clean.size() < orv::DirectoryPlatform::kMapFromBytes) {
        QByteArray part = generatedFile(random, false);
        part.replace("\r", "");
        if (part.startsWith("\xEF\xBB\xBF")) {
            part.remove(0, 3);
        }
        clean += part + "\n";
    }
    struct Case {
        const char* name;
        QByteArray bytes;
        bool heldAsMapped;
    };
    const Case cases[] = {
        {"clean", clean, true},
        {"without a last line feed", clean + "tail", true},
        {"byte-order mark", "\xEF\xBB\xBF" + clean, false},
        {"carriage return at the end", clean + "\r", false},
        {"carriage returns", QByteArray(clean).replace("\n", "\r\n"), false},
        {"invalid byte at the end", clean + "\xC3", false},
        {"invalid byte in the middle", clean.left(clean.size() / 2) + "\xFF" + clean.mid(clean.size() / 2),
         false},
    };
    int language = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (language == 0 ? " ja" : " en"));
        QFile file(dir.filePath("install/") + kRecordPaths[language]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        orv::DirectoryPlatform platform(dir.filePath("install"), dir.filePath("storage"));

        const std::optional<orv::FileBytes> mapped = platform.readLargeInstallFile(kRecordPaths[language]);
        ASSERT_TRUE(mapped.has_value());
        EXPECT_TRUE(mapped->isMapped());
        EXPECT_EQ(mapped->view(), QByteArrayView(c.bytes));
        const RecordLines lines = RecordLines::fromFile(*mapped);
        EXPECT_EQ(lines.bytes().data() == mapped->view().data(), c.heldAsMapped);
        EXPECT_EQ(lines, RecordLines::fromFileBytes(c.bytes));

        // A few queries of every kind: the files are large for a debug build.
        Pair pair(c.bytes, language, &platform);
        ASSERT_EQ(pair.bytesLines(), pair.textLines().toStringList());
        const QStringList all = queries(random, pair.textLines(), 3);
        for (qsizetype q = language; q < all.size(); q += 3) {
            pair.expectSame(all[q]);
        }
        language = 1 - language;
    }
}

TEST(RecordLines, SmallOrMissingFilesAreReadNotMapped)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString small = dir.filePath("small.txt");
    const QString empty = dir.filePath("empty.txt");
    for (const auto& [path, bytes] :
         {std::pair{small, QByteArray("a\nb\n")}, std::pair{empty, QByteArray()}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    const std::optional<orv::FileBytes> read = orv::readWholeFile(small, 1024);
    ASSERT_TRUE(read.has_value());
    EXPECT_FALSE(read->isMapped());
    EXPECT_EQ(read->view(), "a\nb\n");
    // An empty file has nothing to map, even where everything is mapped.
    const std::optional<orv::FileBytes> nothing = orv::readWholeFile(empty, 0);
    ASSERT_TRUE(nothing.has_value());
    EXPECT_FALSE(nothing->isMapped());
    EXPECT_TRUE(nothing->view().isEmpty());
    EXPECT_FALSE(orv::readWholeFile(dir.filePath("missing.txt"), 0).has_value());
    EXPECT_FALSE(orv::readWholeFile(dir.path(), 0).has_value()) << "a directory";
}

TEST(RecordLines, LineStartsOfTheVectorFormAtEveryLengthAndAlignment)
{
    QRandomGenerator random(5);
    for (int length = 0; length < 300; ++length) {
        for (int density : {1, 3, 40}) {
            QByteArray bytes(length, 'a');
            for (char& b : bytes) {
                b = random.bounded(density) == 0 ? '\n' : static_cast<char>(random.bounded(1, 256));
            }
            for (qsizetype from :
                 {qsizetype(0), std::min<qsizetype>(1, length), std::min<qsizetype>(7, length)}) {
                const QByteArrayView view = QByteArrayView(bytes).sliced(from);
                std::vector<qsizetype> vector{-1};
                std::vector<qsizetype> scalar{-1};
                orv::appendLineStarts(view, 10, vector);
                orv::appendLineStartsScalar(view, 10, scalar);
                ASSERT_EQ(vector, scalar) << "length " << length << " from " << from;
            }
        }
    }
}

TEST(RecordLines, ReadInPartsAsInOne)
{
    // Text of every kind of character, with line feeds, carriage returns and broken sequences, cut into
    // parts anywhere, inside characters too: the parts start at a character and tell what one reading
    // tells.
    const QByteArray pieces[] = {
        "a",        "\n",   "\r",   "\xC3\xA9",    "\xE3\x81\x82", "\xF0\x9F\x98\x80",
        "\xE3\x81", "\x80", "\xFF", "\xED\xA0\x80"};
    QRandomGenerator random(11);
    for (int round = 0; round < 120; ++round) {
        const bool clean = round % 2 == 0;  // only well-formed pieces, without carriage returns
        QByteArray bytes;
        const int length = static_cast<int>(random.bounded(120));
        for (int i = 0; i < length; ++i) {
            bytes += pieces[random.bounded(clean ? 6 : 10)];
            if (clean && bytes.endsWith('\r')) {
                bytes.chop(1);
            }
        }
        std::vector<qsizetype> expected{0};
        orv::appendLineStartsScalar(bytes, 0, expected);
        const orv::Utf8Check whole = orv::checkUtf8Scalar(bytes);
        if (clean) {
            ASSERT_TRUE(whole.wellFormed);
        }
        // Up to more parts than the short texts have characters: some parts are empty.
        for (unsigned parts : {1U, 2U, 3U, 5U, 16U}) {
            std::vector<qsizetype> starts{0};
            EXPECT_EQ(orv::scanRecordBytes(bytes, parts, starts), whole) << bytes.toHex().toStdString();
            EXPECT_EQ(starts, expected) << parts << " parts of " << bytes.toHex().toStdString();
        }
    }
}

TEST(RecordLines, LargeFilesReadInPartsGiveTheSameLines)
{
    // Above the size read in parts: the lines and the search of a mapped file as of the same bytes
    // read whole.
    QByteArray bytes;
    for (int i = 0; bytes.size() < orv::kScanInPartsBytes + 4096; ++i) {
        bytes += "M" + QByteArray::number(i) + ",\xE3\x81\x8B\xE3\x82\x86\xE3\x81\x84,red\n";
    }
    const orv::RecordLines lines = orv::RecordLines::fromFileBytes(bytes);
    ASSERT_EQ(lines.storage(), orv::RecordLines::Storage::Utf8);
    std::vector<qsizetype> expected{0};
    orv::appendLineStartsScalar(bytes, 0, expected);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size()));
    for (qsizetype i = 0; i < lines.size(); i += 997) {
        EXPECT_EQ(lines.lineBegin(i), expected[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(lines.at(lines.size() - 2), QStringLiteral("M%1,かゆい,red").arg(lines.size() - 2));
    EXPECT_TRUE(lines.at(lines.size() - 1).isEmpty()) << "the element after the last line feed";
}

TEST(RecordLines, CarriageReturnsAreSeenInTheUtf8Pass)
{
    // A carriage return at every place of three vector blocks, in ASCII and in text that is not.
    for (const QByteArray& text : {QByteArray(48, 'a'), QByteArray("\xE3\x81\x82").repeated(16)}) {
        for (const QByteArray& odd : {QByteArray(), QByteArray("\xFF")}) {
            const QByteArray plain = text + odd;
            const orv::Utf8Check none = orv::checkUtf8(plain);
            EXPECT_FALSE(none.carriageReturn);
            EXPECT_EQ(none, orv::checkUtf8Scalar(plain));
            for (qsizetype at = 0; at <= plain.size(); ++at) {
                const QByteArray bytes = QByteArray(plain).insert(at, '\r');
                const orv::Utf8Check check = orv::checkUtf8(bytes);
                EXPECT_TRUE(check.carriageReturn) << at;
                EXPECT_EQ(check, orv::checkUtf8Scalar(bytes)) << bytes.toHex().toStdString();
                EXPECT_EQ(check.wellFormed, QByteArrayView(bytes).isValidUtf8())
                    << bytes.toHex().toStdString();
            }
        }
    }
}

TEST(RecordLines, WellFormedUtf8AsQtDecidesIt)
{
    // The edges of each sequence length, then the same forms cut short, behind ASCII runs of every
    // alignment, and random bytes.
    const QByteArray forms[] = {
        "",
        "abc",
        "\x7F",
        "\x80",
        "\xBF",
        "\xC0\x80",
        "\xC1\xBF",
        "\xC2\x80",
        "\xDF\xBF",
        "\xC2",
        "\xC2\x41",
        "\xE0\x9F\xBF",
        "\xE0\xA0\x80",
        "\xE3\x81\x82",
        "\xED\x9F\xBF",
        "\xED\xA0\x80",
        "\xED\xBF\xBF",
        "\xEE\x80\x80",
        "\xEF\xBF\xBF",
        "\xEF\xBB\xBF",
        "\xE3\x81",
        "\xE3\x41\x82",
        "\xF0\x8F\xBF\xBF",
        "\xF0\x90\x80\x80",
        "\xF4\x8F\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xF3\xBF\xBF\xBF",
        "\xF5\x80\x80\x80",
        "\xF8\x88\x80\x80\x80",
        "\xFF",
        "\xF0\x90\x80",
    };
    for (const QByteArray& form : forms) {
        for (int lead = 0; lead < 20; ++lead) {
            for (const QByteArray& tail : {QByteArray(), QByteArray("tail of ascii")}) {
                const QByteArray bytes = QByteArray(lead, 'a') + form + tail;
                const bool valid = QByteArrayView(bytes).isValidUtf8();
                EXPECT_EQ(orv::isWellFormedUtf8(bytes), valid) << bytes.toHex().toStdString();
                EXPECT_EQ(orv::isWellFormedUtf8Scalar(bytes), valid) << bytes.toHex().toStdString();
            }
        }
    }
    QRandomGenerator random(17);
    for (int i = 0; i < 20000; ++i) {
        // Up to three blocks of the vector form, so that sequences also cross their edges.
        QByteArray bytes(static_cast<qsizetype>(random.bounded(1, 50)), Qt::Uninitialized);
        for (char& b : bytes) {
            // Mostly bytes of real UTF-8 text, so that some random strings are well formed.
            const char kBytes[] = {'a', ' ', '\xE3', '\x81', '\x82', '\xC3', '\xA9', '\xF0', '\x9F', '\x98'};
            b = random.bounded(4) == 0 ? static_cast<char>(random.bounded(256))
                                       : kBytes[random.bounded(static_cast<int>(sizeof kBytes))];
        }
        ASSERT_EQ(orv::isWellFormedUtf8(bytes), QByteArrayView(bytes).isValidUtf8())
            << bytes.toHex().toStdString();
    }
}

TEST(RecordLines, ListsThatBytesCannotHoldStayText)
{
    const RecordLines plain = QStringList{"a", QStringLiteral("\U0001F600"), ""};
    EXPECT_EQ(plain.storage(), RecordLines::Storage::Utf8);
    EXPECT_EQ(plain, QStringList({"a", QStringLiteral("\U0001F600"), ""}));

    const QStringList odd = {"a\nb", "c"};
    const RecordLines withLineFeed = odd;
    EXPECT_EQ(withLineFeed.storage(), RecordLines::Storage::Text);
    EXPECT_EQ(withLineFeed.size(), 2);
    EXPECT_EQ(withLineFeed, odd);

    RecordLines appended = QStringList{"a"};
    appended.append(QString(QChar(0xD800)));
    EXPECT_EQ(appended.storage(), RecordLines::Storage::Text);
    EXPECT_EQ(appended, QStringList({"a", QString(QChar(0xD800))}));
}

TEST(ByteFinder, FindsTheFirstPlaceAtEveryOffsetAndLength)
{
    // Long enough for the vector loops and their tails; the needle placed at every offset.
    const std::array<std::uint32_t, 256> frequencies{};
    const QByteArray needles[] = {"q", "qz", "abcab", "\xE3\x81\x8B\xE3\x82\x86",
                                  "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"};
    for (const QByteArray& needle : needles) {
        const orv::ByteFinder finder(needle, frequencies);
        for (int length = 0; length < 140; ++length) {
            for (int at = 0; at + needle.size() <= length; at += 7) {
                QByteArray hay(length, 'a');
                hay.replace(at, needle.size(), needle);
                const char* found = finder.find(hay.constData(), hay.constData() + hay.size());
                const qsizetype expected = hay.indexOf(needle);
                ASSERT_NE(found, nullptr) << needle.toStdString() << " " << length << " " << at;
                EXPECT_EQ(found - hay.constData(), expected) << needle.toStdString() << " " << length;
            }
            const QByteArray without(length, 'a');
            EXPECT_EQ(finder.find(without.constData(), without.constData() + length) != nullptr,
                      without.contains(needle));
        }
    }
}

TEST(ByteFinder, FindsTheLastLineFeedBeforeAPlace)
{
    struct Case {
        const char* text;
        qsizetype end;
        qsizetype expected;  // -1: none
    };
    const Case cases[] = {
        {"", 0, -1}, {"abc", 3, -1}, {"\n", 1, 0}, {"a\nb\nc", 5, 3}, {"a\nb\nc", 3, 1}, {"a\nb\nc", 1, -1},
    };
    for (const Case& c : cases) {
        const char* found = orv::findLastByte(c.text, c.text + c.end, '\n');
        EXPECT_EQ(found == nullptr ? -1 : found - c.text, c.expected) << c.text << " up to " << c.end;
    }
}
