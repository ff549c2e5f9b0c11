#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <limits>
#include <vector>

namespace orv::check {

enum class Severity { Note, Warning, Error };

// One finding of the content checker. line and column count from 1; 0 means the finding concerns the
// whole file (a missing file, for example). Columns count UTF-16 code units, as record positions do.
struct Finding {
    Severity severity = Severity::Error;
    QString file;  // relative to the installation directory
    int line = 0;
    int column = 0;
    QString message;
};

struct Summary {
    int errors = 0;
    int warnings = 0;
    int notes = 0;
};

// Checks an installation directory: record files, keyword lists, help and warning texts, explanation
// texts and pages, photos and their variants, design pictures. Findings come grouped by file, in line
// order.
[[nodiscard]] std::vector<Finding> checkContent(const QString& contentDir);

// "file:line:column: severity: message", leaving out line and column when they are 0.
[[nodiscard]] QString formatFinding(const Finding& finding);
[[nodiscard]] QString severityName(Severity severity);
[[nodiscard]] Summary summarize(const std::vector<Finding>& findings);
[[nodiscard]] QString formatSummary(const Summary& summary);

// Every picture of the two designs that lies in the root of the installation directory: the pictures
// the screens start with and those the new design, the empty slot and the empty view put in.
[[nodiscard]] QStringList designPictures();

// The display column (from 1) at which the character at the given UTF-16 position stands, with the
// East-Asian wide characters counting two columns.
[[nodiscard]] int displayColumn(QStringView line, qsizetype position);

// Invalid UTF-8 (one finding per line, at its first bad byte), carriage returns before line feeds (one
// finding per file) and carriage returns anywhere else (one per line). Past maxFindings the rest are
// counted, and a last finding says how many were left out.
[[nodiscard]] std::vector<Finding> checkEncoding(const QString& file, const QByteArray& bytes,
                                                 int maxFindings = std::numeric_limits<int>::max());

}  // namespace orv::check
