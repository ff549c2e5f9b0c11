#pragma once

// The display-name table (data/display_names.txt): the name a caption, an accessible name and the web
// search show for a disease whose record name column cannot carry it (capitals, accents, hyphens, a
// name cut to fit the column). One row a line, three tab-separated fields:
//   key<TAB>Japanese display name<TAB>English display name
// The key is the disease key of urgency_table.h (d14 for d14a) or the image id of an explanation
// record (exp02). An empty name falls back to the record's name column. Lines that start with '#' and
// empty lines are skipped.

#include <QString>
#include <QStringView>

#include <vector>

namespace orv {

struct DisplayNameRow {
    int line = 0;  // 1-based line of the table the row came from
    QString key;
    QString nameJa;  // empty: the record's name column
    QString nameEn;
};

class DisplayNames {
public:
    struct Problem {
        int line = 0;
        QString message;
    };
    // The rows of a table's text. A line that is not a row (not three fields, no key, no name at all,
    // a key given before) is left out and, when problems is given, reported there.
    [[nodiscard]] static DisplayNames parse(QStringView text, std::vector<Problem>* problems = nullptr);
    // The row of a key, or nullptr when the table has none.
    [[nodiscard]] const DisplayNameRow* find(QStringView key) const;
    // The name to show for a key in a language (0 Japanese, any other value English): the table's name,
    // or the fallback when the table gives none.
    [[nodiscard]] QString nameFor(QStringView key, int language, const QString& fallback) const;
    [[nodiscard]] const std::vector<DisplayNameRow>& rows() const { return rows_; }

private:
    std::vector<DisplayNameRow> rows_;
};

}  // namespace orv
