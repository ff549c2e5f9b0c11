#pragma once

// The urgency table (data/urgency.txt): for each disease one level of how soon to act and the condition
// text of that level in both languages. One row a line, four tab-separated fields:
//   key<TAB>level<TAB>Japanese condition text<TAB>English condition text
// Lines that start with '#' and empty lines are skipped. The key is the disease key, the image id of its
// photos without the last letter (d14 for d14a).

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace orv {

// From the most to the least urgent.
enum class Urgency { Emergency, SameDay, SeeDoctor, SelfCare };

// The level of a name of the table ("emergency", "same-day", "see-doctor", "self-care"); nullopt for
// any other word.
[[nodiscard]] std::optional<Urgency> urgencyFromName(QStringView name);
// The table's name of a level.
[[nodiscard]] const char* urgencyName(Urgency level);

struct UrgencyRow {
    int line = 0;  // 1-based line of the table the row came from
    QString key;
    Urgency level = Urgency::SeeDoctor;
    QString conditionJa;
    QString conditionEn;
};

class UrgencyTable {
public:
    struct Problem {
        int line = 0;
        QString message;
    };
    // The rows of a table's text. A line that is not a row (wrong number of fields, an empty field, an
    // unknown level, a key given before) is left out and, when problems is given, reported there.
    [[nodiscard]] static UrgencyTable parse(QStringView text, std::vector<Problem>* problems = nullptr);
    // The row of a disease key, or nullptr when the table has none.
    [[nodiscard]] const UrgencyRow* find(QStringView key) const;
    [[nodiscard]] const std::vector<UrgencyRow>& rows() const { return rows_; }

private:
    std::vector<UrgencyRow> rows_;
};

// The disease key of a photo file name or image id ("d14a.jpg", "d14a" -> "d14"): the name up to its
// first dot without the letters that end it, so that a further photo of a disease (d14ab) gives the
// same key as its first (d14a). An empty name gives an empty key.
[[nodiscard]] QString diseaseKeyOfImage(QStringView image);

}  // namespace orv
