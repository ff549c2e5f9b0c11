#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// What one search found, whichever way it searched: the hits in the order the strip shows them, and
// what the notice over the strip says about how the query was read. One place turns a result into the
// five slots of a page.
namespace orv {

struct SearchResult {
    std::vector<qsizetype> lines;  // indexes into the language's line list, in shown order
    QString notice;                // "" when the query was searched as typed
    // Words of the query that no record holds in any form; a query that finds nothing names them.
    QStringList notUnderstood;
    // The words the ranked search took part with, as it read them.
    QStringList understood;
    bool ranked = false;  // ordered by relevance (a description, or a query the exact search missed)
};

}  // namespace orv
