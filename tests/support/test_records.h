#pragma once

#include <QString>

namespace orv::testing {

// An English record line in its columns: image id, code, text id, the name 38 wide, the keywords.
inline QString enRecord(const char* id, const char* textId, const char* name, const char* keywords)
{
    return QString::fromLatin1(id).leftJustified(5) + u' ' + QStringLiteral("001 ") +
           QString::fromLatin1(textId) + u' ' + QString::fromLatin1(name).leftJustified(38) +
           QString::fromLatin1(keywords);
}

// A Japanese one: image id, page code, text id, the name 15 wide, the keywords.
inline QString jaRecord(const char* id, const char* textId, const char16_t* name, const char16_t* keywords)
{
    return QString::fromLatin1(id).leftJustified(5) + QStringLiteral(" 00000 ") +
           QString::fromLatin1(textId) + u' ' + QString::fromUtf16(name).leftJustified(15) +
           QString::fromUtf16(keywords);
}

}  // namespace orv::testing
