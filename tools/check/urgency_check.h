#pragma once

// The urgency table's checks: the table read as the viewer reads it, held against the record files and
// against the explanation texts and the doctor page, so that the level a disease shows and the words
// its pages use agree.

#include "content_check.h"

#include <QHash>
#include <QString>

#include "viewer/urgency_table.h"

#include <span>
#include <vector>

namespace orv::check {

inline constexpr const char* kUrgencyFile = "data/urgency.txt";
inline constexpr const char* kDoctorPageFiles[2] = {"data/ex02.htm", "data/ex02e.htm"};

// A shown photo record of a disease: its disease key, where it stands, and its explanation text.
struct UrgencyRecord {
    QString key;
    QString file;
    int line = 0;
    int language = 0;  // 0 Japanese, 1 English
    QString textFile;  // relative to the installation directory; empty when the text is not installed
};

struct UrgencyContent {
    QString table;  // the text of kUrgencyFile
    std::vector<UrgencyRecord> records;
    QHash<QString, QString> texts;  // explanation text file -> its text
    QString doctorPage[2];          // ex02.htm, ex02e.htm; empty when not installed
};

// A sign that a disease page sends to a level, with its words on the doctor page in both languages.
struct DoctorSign {
    const char* key;
    Urgency level;
    const char16_t* ja;
    const char* en;
};

// The signs the doctor page must list under a heading at least as urgent as the disease page gives.
[[nodiscard]] std::span<const DoctorSign> doctorSigns();

// The findings, in file and line order of their sources:
// - a row that is not a row (field count, empty field, unknown level, repeated key), by line;
// - a disease of the record files without a row, at its first record; a row whose key has no record
//   (a warning: no record looks it up);
// - a row that names the emergency number in one language only;
// - a row whose condition texts do not open with the words of its level (a warning);
// - an emergency row whose condition texts do not name the emergency number (119; 911 and "your local
//   emergency number"), or whose disease's texts never call an ambulance;
// - below emergency: a condition text that opens with the emergency call, a page sentence that calls an
//   ambulance without saying when ("if", "when"; 「とき」「たら」「場合」), and a page that calls an
//   ambulance for a sign the condition texts do not name with the number;
// - below emergency, condition texts that name the number for a disease whose texts never call an
//   ambulance (a warning);
// - an English text that names 911 in a sentence without "your local emergency number";
// - a sign of doctorSigns() that the doctor page leaves out or lists under a less urgent heading than
//   the disease page gives it.
[[nodiscard]] std::vector<Finding> checkUrgency(const UrgencyContent& content);

// Whether a sentence of the language calls an ambulance (119 or 救急車; 911 or "ambulance"); the
// advice lines #7119 and #8000 are not calls.
[[nodiscard]] bool callsAmbulance(QStringView sentence, int language);
// Whether a sentence says when to act ("if", "when", "unless"; 「とき」「たら」「場合」「なら」「れば」).
[[nodiscard]] bool isConditional(QStringView sentence, int language);
// The sentences of a text: Japanese ends them at 「。」, English at ". ", "! ", "? "; a line feed ends
// one in both.
[[nodiscard]] QStringList sentencesOf(QStringView text, int language);

}  // namespace orv::check
