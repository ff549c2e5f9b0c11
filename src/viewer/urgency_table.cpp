/*
 * Reads the urgency table into rows and looks them up by disease key. parse checks a row step by
 * step, and the first failed check reports the line and drops it, so the rows kept have a known
 * level, non-empty texts and a key that no other row has. diseaseKeyOfImage turns a photo's name
 * into the kind of key that find compares.
 */
#include "viewer/urgency_table.h"

#include "platform/table_lines.h"

#include <QList>

#include <array>
#include <utility>

namespace orv {

namespace {

struct LevelName {
    Urgency level;
    const char* name;
};

constexpr std::array<LevelName, 4> kLevelNames{{
    {Urgency::Emergency, "emergency"},
    {Urgency::SameDay, "same-day"},
    {Urgency::SeeDoctor, "see-doctor"},
    {Urgency::SelfCare, "self-care"},
}};

constexpr int kFieldCount = 4;

// A line without its end-of-line characters (a table saved with CRLF reads as one saved with LF).
bool isAsciiLetter(QChar c)
{
    // ASCII only: a digit or a kanji ends the stripping in diseaseKeyOfImage.
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

void report(std::vector<UrgencyTable::Problem>* problems, int line, QString message)
{
    if (problems != nullptr) {
        problems->push_back({line, std::move(message)});
    }
}

}  // namespace

std::optional<Urgency> urgencyFromName(QStringView name)
{
    for (const LevelName& entry : kLevelNames) {
        if (name == QLatin1String(entry.name)) {
            return entry.level;
        }
    }
    return std::nullopt;
}

const char* urgencyName(Urgency level)
{
    for (const LevelName& entry : kLevelNames) {
        if (entry.level == level) {
            return entry.name;
        }
    }
    // Reached only for a value outside the enum.
    return "see-doctor";
}

UrgencyTable UrgencyTable::parse(QStringView text, std::vector<Problem>* problems)
{
    UrgencyTable table;
    forEachTableRow(text, [&](int lineNumber, QStringView line) {
        // split keeps empty parts, so a doubled tab makes five fields and the row is refused.
        const QList<QStringView> fields = line.split(QLatin1Char('\t'));
        if (fields.size() != kFieldCount) {
            report(problems, lineNumber,
                   QStringLiteral("%1 fields, a row has %2 (key, level, Japanese text, English text)")
                       .arg(fields.size())
                       .arg(kFieldCount));
            return;
        }
        // These are views into text; toString below copies them, so the table does not depend on
        // how long text lives.
        const QStringView key = fields.at(0).trimmed();
        const QStringView levelName = fields.at(1).trimmed();
        const QStringView ja = fields.at(2).trimmed();
        const QStringView en = fields.at(3).trimmed();
        if (key.isEmpty() || ja.isEmpty() || en.isEmpty()) {
            report(problems, lineNumber, QStringLiteral("an empty field (key, Japanese or English text)"));
            return;
        }
        const std::optional<Urgency> level = urgencyFromName(levelName);
        if (!level) {
            report(problems, lineNumber,
                   QStringLiteral("unknown level \"%1\" (emergency, same-day, see-doctor, self-care)")
                       .arg(levelName));
            return;
        }
        // The first row of a key wins. earlier points into rows_ and is used before the push_back
        // below can move the rows.
        if (const UrgencyRow* earlier = table.find(key)) {
            report(problems, lineNumber,
                   QStringLiteral("key %1 already has a row on line %2").arg(key).arg(earlier->line));
            return;
        }
        table.rows_.push_back({lineNumber, key.toString(), *level, ja.toString(), en.toString()});
    });
    return table;
}

// Linear search, exact and case-sensitive. The pointer leads into rows_, so it must not outlive
// the table.
const UrgencyRow* UrgencyTable::find(QStringView key) const
{
    for (const UrgencyRow& row : rows_) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

QString diseaseKeyOfImage(QStringView image)
{
    const qsizetype dot = image.indexOf(QLatin1Char('.'));
    QStringView id = dot < 0 ? image : image.first(dot);
    // "d01abbb.jpg" is cut to "d01abbb" and then letter by letter to "d01"; a name of letters
    // alone ends empty.
    while (!id.isEmpty() && isAsciiLetter(id.back())) {
        id.chop(1);
    }
    return id.toString();
}

}  // namespace orv
