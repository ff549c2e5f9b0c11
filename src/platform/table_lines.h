#pragma once

#include <QStringView>

// The lines of the maker-editable tables of the installation (lay words, filler words, urgency levels,
// display names): one row a line; empty lines, lines of spaces and lines that start with "#" hold none.
namespace orv {

// Calls onRow(number, line) for every line that holds a row, its line end ("\r") dropped; numbers count
// from 1, as a maker's editor shows them.
template <typename OnRow>
void forEachTableRow(QStringView text, OnRow&& onRow)
{
    int number = 0;
    for (QStringView line : text.tokenize(u'\n')) {
        ++number;
        while (!line.isEmpty() && line.back() == u'\r') {
            line.chop(1);
        }
        if (line.trimmed().isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        onRow(number, line);
    }
}

}  // namespace orv
