#include "search/text_folding.h"

#include <iterator>

namespace orv {
namespace {

constexpr char16_t kSmallLetterOffset = u'a' - u'A';

// Where in the table of half-width katakana (U+FF61 to U+FF9F) each full-width form lies.
constexpr char16_t kHalfWidthKana[] = {
    u'。', u'「', u'」', u'、', u'・', u'ヲ', u'ァ', u'ィ', u'ゥ', u'ェ',     u'ォ',     u'ャ', u'ュ',
    u'ョ', u'ッ', u'ー', u'ア', u'イ', u'ウ', u'エ', u'オ', u'カ', u'キ',     u'ク',     u'ケ', u'コ',
    u'サ', u'シ', u'ス', u'セ', u'ソ', u'タ', u'チ', u'ツ', u'テ', u'ト',     u'ナ',     u'ニ', u'ヌ',
    u'ネ', u'ノ', u'ハ', u'ヒ', u'フ', u'ヘ', u'ホ', u'マ', u'ミ', u'ム',     u'メ',     u'モ', u'ヤ',
    u'ユ', u'ヨ', u'ラ', u'リ', u'ル', u'レ', u'ロ', u'ワ', u'ン', u'\u3099', u'\u309A',
};
static_assert(std::size(kHalfWidthKana) == 0xFF9F - 0xFF61 + 1);

[[nodiscard]] char16_t katakanaAsHiragana(char16_t c)
{
    // The iteration marks too.
    if ((c >= 0x30A1 && c <= 0x30F6) || c == 0x30FD || c == 0x30FE) {
        return static_cast<char16_t>(c - 0x60);
    }
    return c;
}

}  // namespace

QString foldText(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    bool composed = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (isLoneSurrogate(text, i)) {
            // Kept as the replacement character, which no record holds, so it matches nothing.
            c = 0xFFFD;
        } else if (c >= 0xFF01 && c <= 0xFF5E) {
            c = static_cast<char16_t>(c - 0xFF01 + 0x21);  // full-width Latin, digits and signs
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            c = kHalfWidthKana[c - 0xFF61];
            composed = composed || c == 0x3099 || c == 0x309A;
        } else if (c == 0x3000) {
            c = u' ';
        }
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c + kSmallLetterOffset);
        }
        folded.append(QChar(katakanaAsHiragana(c)));
    }
    if (composed) {
        // A voiced mark after a half-width kana: composed with it, then folded again to hiragana.
        folded = folded.normalized(QString::NormalizationForm_C);
        for (QChar& ch : folded) {
            ch = QChar(katakanaAsHiragana(ch.unicode()));
        }
    }
    return folded;
}

}  // namespace orv
