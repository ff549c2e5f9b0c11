/*
 * Reads a hand-edited text of disease pairs line by line and answers which pairs name a given
 * disease. The parser holds one open pair at a time: a key line opens it, text lines fill it, and
 * an empty line, the next key line or the end of the text closes it. Checks that need the whole
 * pair run at closing, and a pair with any problem is dropped whole. The width and key helpers at
 * the end keep no state.
 */
#include "viewer/look_alikes.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace orv {

namespace {

constexpr QStringView kJapanesePrefix = u"ja:";
constexpr QStringView kEnglishPrefix = u"en:";

// Half-width katakana, from U+FF61 on, lie outside these ranges and count as one column.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The pair being read, with the problems that keep it out of the table.
struct Reading {
    LookAlikePair pair;
    bool broken = false;
};

class Parser {
public:
    explicit Parser(std::vector<LookAlikeTable::Problem>* problems) : problems_(problems) {}

    void readLine(QStringView raw, int number)
    {
        // Trimming also removes the carriage return that a CRLF file leaves after the split, so
        // its empty lines still count as empty.
        const QStringView line = raw.trimmed();
        if (line.isEmpty()) {
            finish();
            return;
        }
        // A comment does not close the open pair, so it may stand between a key line and its
        // texts.
        if (line.startsWith(u'#')) {
            return;
        }
        if (line.startsWith(kJapanesePrefix) || line.startsWith(kEnglishPrefix)) {
            readText(line, number);
            return;
        }
        const qsizetype colon = line.indexOf(u':');
        const qsizetype space = line.indexOf(u' ');
        // A colon before the first space marks a mistyped prefix: "jp: text" has them at 2 and 3.
        // The open pair is spoiled but stays open, so its later text lines are still checked
        // against it.
        if (colon >= 0 && (space < 0 || colon < space)) {
            report(number, QStringLiteral("a text line begins with \"ja:\" or \"en:\""));
            if (current_) {
                current_->broken = true;
            }
            return;
        }
        finish();
        readKeys(line, number);
    }

    std::vector<LookAlikePair> takePairs()
    {
        // The last pair may have no empty line after it, so it is closed here.
        finish();
        return std::move(pairs_);
    }

private:
    void report(int line, const QString& message)
    {
        if (problems_ != nullptr) {
            problems_->push_back({line, message});
        }
    }

    void readKeys(QStringView line, int number)
    {
        const QList<QStringView> keys = line.split(u' ', Qt::SkipEmptyParts);
        // Opened before the keys are checked, so the text lines under a bad key line belong to a
        // broken pair and are not reported as standing before any pair.
        current_ = Reading{};
        current_->pair.line = number;
        if (keys.size() != 2) {
            report(number, QStringLiteral("a pair line names two disease keys, separated by a space; "
                                          "a text line begins with \"ja:\" or \"en:\""));
            current_->broken = true;
            return;
        }
        current_->pair.first = keys[0].toString();
        current_->pair.second = keys[1].toString();
        for (const QStringView key : keys) {
            if (!isDiseaseKey(key)) {
                report(number, QStringLiteral("\"%1\" is no disease key (a letter and two digits, such as "
                                              "d04)")
                                   .arg(key));
                current_->broken = true;
            }
        }
        if (current_->pair.first == current_->pair.second) {
            report(number, QStringLiteral("a disease is paired with itself"));
            current_->broken = true;
        }
    }

    void readText(QStringView line, int number)
    {
        if (!current_) {
            report(number, QStringLiteral("a text line stands before any pair line"));
            return;
        }
        const bool japanese = line.startsWith(kJapanesePrefix);
        // One length serves both prefixes because each has three characters; a prefix of another
        // length would need its own.
        const QString text = line.mid(kJapanesePrefix.size()).trimmed().toString();
        LookAlikePair& pair = current_->pair;
        QStringList& lines = japanese ? pair.japanese : pair.english;
        if (text.isEmpty()) {
            report(number, QStringLiteral("the text line is empty"));
            current_->broken = true;
            return;
        }
        if (lines.size() >= kLookAlikeMaxLines) {
            report(number,
                   QStringLiteral("a pair has at most %1 lines in each language").arg(kLookAlikeMaxLines));
            current_->broken = true;
            return;
        }
        // Text and line number are added together, so the same index in both lists means the same
        // line.
        lines.append(text);
        (japanese ? pair.japaneseLines : pair.englishLines).push_back(number);
    }

    // The pair read so far into the table, when it is whole.
    void finish()
    {
        if (!current_) {
            return;
        }
        Reading reading = std::move(*current_);
        // Moving the value out leaves the optional engaged; without the reset the next call would
        // close this pair again.
        current_.reset();
        LookAlikePair& pair = reading.pair;
        if (pair.japanese.isEmpty()) {
            report(pair.line,
                   QStringLiteral("the pair %1 %2 has no Japanese line").arg(pair.first, pair.second));
            reading.broken = true;
        }
        if (pair.english.isEmpty()) {
            report(pair.line,
                   QStringLiteral("the pair %1 %2 has no English line").arg(pair.first, pair.second));
            reading.broken = true;
        }
        // The smaller key goes first, so "f02 d04" and "d04 f02" both become "d04 f02" and count
        // as one pair.
        const QString name = std::min(pair.first, pair.second) + u' ' + std::max(pair.first, pair.second);
        if (!reading.broken && seen_.contains(name)) {
            report(pair.line, QStringLiteral("the pair %1 %2 is written twice").arg(pair.first, pair.second));
            reading.broken = true;
        }
        // Only whole pairs are remembered as seen, so a corrected copy further down is accepted
        // after a broken one.
        if (!reading.broken) {
            seen_.insert(name);
            pairs_.push_back(std::move(pair));
        }
    }

    std::vector<LookAlikeTable::Problem>* problems_;
    std::optional<Reading> current_;
    std::vector<LookAlikePair> pairs_;
    QSet<QString> seen_;
};

}  // namespace

LookAlikeTable LookAlikeTable::parse(QStringView text, std::vector<Problem>* problems)
{
    Parser parser(problems);
    int number = 0;
    for (const QStringView line : text.split(u'\n')) {
        ++number;
        parser.readLine(line, number);
    }
    LookAlikeTable table;
    table.pairs_ = parser.takePairs();
    if (problems != nullptr) {
        std::stable_sort(problems->begin(), problems->end(),
                         [](const Problem& a, const Problem& b) { return a.line < b.line; });
    }
    return table;
}

// The pointers lead into this table's own storage, so they must not outlive the table or a change
// to it.
std::vector<const LookAlikePair*> LookAlikeTable::pairsOf(QStringView key) const
{
    std::vector<const LookAlikePair*> found;
    for (const LookAlikePair& pair : pairs_) {
        if (pair.names(key)) {
            found.push_back(&pair);
        }
    }
    return found;
}

bool LookAlikeTable::hasLookAlike(QStringView key) const
{
    return std::ranges::any_of(pairs_, [key](const LookAlikePair& pair) { return pair.names(key); });
}

int displayColumns(QStringView line)
{
    int columns = 0;
    // Converting to UCS-4 counts a character stored as a surrogate pair once. "Tinea 白癬" gives 6 +
    // 4 = 10 columns.
    for (const char32_t c : line.toUcs4()) {
        columns += isWide(c) ? 2 : 1;
    }
    return columns;
}

bool isDiseaseKey(QStringView key)
{
    // The size test comes first and guards the indexing. isDigit also accepts digits of other
    // scripts, such as full-width ones; the 0x80 limits keep only 0 to 9.
    return key.size() == 3 && key[0] >= u'a' && key[0] <= u'z' && key[1].isDigit() && key[2].isDigit() &&
           key[1].unicode() < 0x80 && key[2].unicode() < 0x80;
}

}  // namespace orv
