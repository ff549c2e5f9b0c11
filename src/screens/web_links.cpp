#include "screens/web_links.h"

#include <QUrl>

namespace orv {

namespace {

// The home page on the maker's site by system language: 0 Japanese, 1 any other.
constexpr const char* kHomePagePaths[] = {"/", "/index_eng.htm"};

constexpr char kSearchPath[] = "/search?num=100&lr=";
constexpr char kRemotePagePath[] = "/hp/";

QString site()
{
    return QString::fromLatin1(kMakerSiteAddress);
}

// Percent-encoded as UTF-8; only letters, digits and "-._~" stand as they are.
QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace

QString homePageUrl(int systemLanguage)
{
    return site() + QLatin1String(kHomePagePaths[systemLanguage == 0 ? 0 : 1]);
}

QString webSearchUrl(const QString& languageCode, const QString& term)
{
    const QString code = encoded(languageCode);
    return QLatin1String(kWebSearchAddress) + QLatin1String(kSearchPath) + code + QStringLiteral("&hl=") +
           code + QStringLiteral("&q=") + encoded(term);
}

std::optional<QString> remotePageUrl(const QString& pageName)
{
    // A dot segment would lead out of "/hp/" however it is written, so it names no page.
    if (pageName.isEmpty() || pageName == QLatin1String(".") || pageName == QLatin1String("..")) {
        return std::nullopt;
    }
    return site() + QLatin1String(kRemotePagePath) + encoded(pageName);
}

}  // namespace orv
