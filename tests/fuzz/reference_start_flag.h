#pragma once

#include <QString>

#include <algorithm>
#include <limits>

namespace orv::fuzz {

// The start flag of a settings line by a reference parse written from its description: white space, an
// optional sign and ASCII digits, saturated to 32 bits.
inline int referenceStartFlag(const QString& line)
{
    qsizetype i = 0;
    while (i < line.size() && line.at(i).isSpace()) {
        ++i;
    }
    const bool negative = i < line.size() && line.at(i) == u'-';
    if (i < line.size() && (line.at(i) == u'-' || line.at(i) == u'+')) {
        ++i;
    }
    long double value = 0;
    for (; i < line.size() && line.at(i) >= u'0' && line.at(i) <= u'9'; ++i) {
        value = std::min<long double>(value * 10 + (line.at(i).unicode() - u'0'), 1e12L);
    }
    value = negative ? -value : value;
    return static_cast<int>(
        std::clamp<long double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace orv::fuzz
