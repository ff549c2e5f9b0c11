/*
 * Turns tab-separated text into rows of display names and looks a name up by key and language.
 * Parsing keeps good rows in file order and hands rejected ones to an optional problem list, so
 * one bad row does not cost the rest. A lookup scans those rows and ends in the caller's fallback
 * when they give no name.
 */
#include "viewer/display_names.h"

#include "platform/table_lines.h"

#include <QList>

#include <utility>

namespace orv {

namespace {

constexpr int kFieldCount = 3;

void report(std::vector<DisplayNames::Problem>* problems, int line, QString message)
{
    if (problems != nullptr) {
        problems->push_back({line, std::move(message)});
    }
}

}  // namespace

DisplayNames DisplayNames::parse(QStringView text, std::vector<Problem>* problems)
{
    DisplayNames table;
    forEachTableRow(text, [&](int lineNumber, QStringView line) {
        // The split keeps empty fields, so a row with an empty middle name still has three, while
        // a stray tab makes four.
        const QList<QStringView> fields = line.split(QLatin1Char('\t'));
        if (fields.size() != kFieldCount) {
            report(problems, lineNumber,
                   QStringLiteral("%1 fields, a row has %2 (key, Japanese name, English name)")
                       .arg(fields.size())
                       .arg(kFieldCount));
            return;
        }
        const QStringView key = fields.at(0).trimmed();
        const QStringView ja = fields.at(1).trimmed();
        const QStringView en = fields.at(2).trimmed();
        if (key.isEmpty()) {
            report(problems, lineNumber, QStringLiteral("the row has no key"));
            return;
        }
        if (ja.isEmpty() && en.isEmpty()) {
            report(problems, lineNumber, QStringLiteral("the row of %1 gives no name").arg(key));
            return;
        }
        // Searches the rows accepted so far, so the first row of a key wins.
        if (const DisplayNameRow* earlier = table.find(key)) {
            report(problems, lineNumber,
                   QStringLiteral("key %1 already has a row on line %2").arg(key).arg(earlier->line));
            return;
        }
        table.rows_.push_back({lineNumber, key.toString(), ja.toString(), en.toString()});
    });
    return table;
}

const DisplayNameRow* DisplayNames::find(QStringView key) const
{
    for (const DisplayNameRow& row : rows_) {
        if (row.key == key) {
            return &row;
        }
    }
    return nullptr;
}

QString DisplayNames::nameFor(QStringView key, int language, const QString& fallback) const
{
    const DisplayNameRow* row = find(key);
    if (row == nullptr) {
        return fallback;
    }
    // With only nameEn filled, language 0 gets the fallback, not the English name.
    const QString& name = language == 0 ? row->nameJa : row->nameEn;
    return name.isEmpty() ? fallback : name;
}

}  // namespace orv
