/*
 * Puts what a search reports about the query into words, in Japanese or English. Both builders
 * take the parts in the same order: index not ready, query cut, correction, words not found, and
 * last at most one closing sentence. Quotes from the query go through quoted, so a long query
 * cannot stretch the notice. longestSearchNotice sends wide parts down the same path.
 */
#include "search/search_notice.h"

namespace orv {
namespace {

// A quote cut inside a word goes back to the space before it, where there is one.
QString quoted(const QString& text)
{
    if (text.size() <= kLongestNoticeQuote) {
        return text;
    }
    // 15 characters leave room for the "…" within 16: "chronic hand eczema" is cut to "chronic
    // hand ec" and goes back to "chronic hand…". Text without a space stays cut at 15.
    QString kept = text.left(kLongestNoticeQuote - 1);
    const qsizetype space = kept.lastIndexOf(u' ');
    if (text[kept.size()] != u' ' && space > 0) {
        kept.truncate(space);
    }
    return kept.trimmed() + u'…';
}

// At most this many corrections and words left out are named; the rest are counted in "…".
constexpr qsizetype kMostNamed = 1;

QString joinedQuotes(const QStringList& words, QStringView open, QStringView close)
{
    QStringList parts;
    for (qsizetype i = 0; i < std::min(words.size(), kMostNamed); ++i) {
        parts.append(open.toString() + quoted(words[i]) + close.toString());
    }
    // Two words not found give the first in quotes and then "…".
    if (words.size() > kMostNamed) {
        parts.append(QStringLiteral("…"));
    }
    return parts.join(u' ');
}

QString japaneseNotice(const NoticeParts& parts)
{
    QString text;
    if (parts.indexNotReady) {
        text += QStringLiteral("検索の準備中のため、最初の3語で検索しました。");
    }
    if (parts.cut) {
        // The 256 here and the 3 above are written out, so they have to change with kLongestQuery
        // and kMaxSearchTerms, in both languages.
        text += QStringLiteral("長すぎるため、最初の256文字で検索しました。");
    }
    if (!parts.corrections.empty()) {
        const Correction& c = parts.corrections.front();
        // The two-argument arg fills both places in one pass, so a "%2" typed by the reader is
        // left as it is.
        text += QStringLiteral("「%1」を「%2」として検索しました。").arg(quoted(c.typed), quoted(c.readAs));
    }
    if (!parts.notUnderstood.isEmpty()) {
        text +=
            QStringLiteral("%1は見つかりませんでした。").arg(joinedQuotes(parts.notUnderstood, u"「", u"」"));
    }
    // nothingFound goes before someWordsOnly, and the words searched are named only when nothing
    // else was said.
    if (parts.nothingFound) {
        text += QStringLiteral("別の言葉で探してください。");
    } else if (parts.someWordsOnly) {
        text += QStringLiteral("一部の言葉を含む結果です。");
    } else if (text.isEmpty() && !parts.searched.isEmpty()) {
        text += QStringLiteral("「%1」の結果です。").arg(quoted(parts.searched));
    }
    return text;
}

QString englishNotice(const NoticeParts& parts)
{
    QStringList sentences;
    if (parts.indexNotReady) {
        sentences.append(QStringLiteral("The full search is not ready yet; searched the first three words."));
    }
    if (parts.cut) {
        sentences.append(QStringLiteral("Too long: searched the first 256 characters."));
    }
    if (!parts.corrections.empty()) {
        const Correction& c = parts.corrections.front();
        sentences.append(QStringLiteral("Read \"%1\" as \"%2\".").arg(quoted(c.typed), quoted(c.readAs)));
    }
    if (!parts.notUnderstood.isEmpty()) {
        sentences.append(
            QStringLiteral("Nothing found for %1.").arg(joinedQuotes(parts.notUnderstood, u"\"", u"\"")));
    }
    if (parts.nothingFound) {
        sentences.append(QStringLiteral("Try other words."));
    } else if (parts.someWordsOnly) {
        sentences.append(QStringLiteral("Showing records with some of the words."));
    } else if (sentences.isEmpty() && !parts.searched.isEmpty()) {
        sentences.append(QStringLiteral("Showing \"%1\".").arg(quoted(parts.searched)));
    }
    return sentences.join(u' ');
}

}  // namespace

QString searchNotice(int language, const NoticeParts& parts)
{
    return language == 0 ? japaneseNotice(parts) : englishNotice(parts);
}

QString longestSearchNotice(int language)
{
    // Wide characters in every quote, so the longest quote is also the widest.
    const QString wide = language == 0 ? QString(kLongestNoticeQuote + 4, QChar(u'漢'))
                                       : QString(kLongestNoticeQuote + 4, QChar(u'W'));
    NoticeParts parts;
    parts.searched = wide;
    parts.corrections.push_back({wide, wide});
    // Two entries bring out the "…" that joinedQuotes adds, and each text of 20 characters without
    // a space is cut to the full 16.
    parts.notUnderstood = QStringList{wide, wide};
    parts.someWordsOnly = true;
    return searchNotice(language, parts);
}

}  // namespace orv
