#pragma once

#include <QString>
#include <QStringView>

// The one folding of query and record text that every search compares by: katakana as hiragana,
// half-width katakana and full-width Latin letters, digits and signs as their ordinary forms, Latin
// capitals as small letters, the ideographic space as a space.
namespace orv {

[[nodiscard]] QString foldText(QStringView text);

// Hiragana and katakana.
[[nodiscard]] constexpr bool isKana(char16_t c)
{
    return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A0 && c <= 0x30FF);
}

// Kanji and the repetition mark.
[[nodiscard]] constexpr bool isHan(char16_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || c == u'々';
}

// Whether the character is written without spaces between words (Japanese).
[[nodiscard]] constexpr bool isUnspacedScript(char16_t c)
{
    return isKana(c) || isHan(c) || c == u'ー';
}

// A lone half of a UTF-16 surrogate pair, as an input method may leave: no character at all.
[[nodiscard]] constexpr bool isLoneSurrogate(QStringView text, qsizetype i)
{
    const char16_t c = text[i].unicode();
    if (c >= 0xD800 && c <= 0xDBFF) {
        return i + 1 >= text.size() || !(text[i + 1].unicode() >= 0xDC00 && text[i + 1].unicode() <= 0xDFFF);
    }
    if (c >= 0xDC00 && c <= 0xDFFF) {
        return i == 0 || !(text[i - 1].unicode() >= 0xD800 && text[i - 1].unicode() <= 0xDBFF);
    }
    return false;
}

}  // namespace orv
