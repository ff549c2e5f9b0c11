#pragma once

#include <QString>

#include <optional>

// The two web addresses the atlas hands to the browser (scheme and host, no trailing slash) and the
// links built from them. Every address the atlas opens on the web comes from here.
namespace orv {

// The maker's site: home pages at its root, remote explanation pages under "/hp/".
inline constexpr char kMakerSiteAddress[] = "https://atlas.example.org";
// The public web search engine.
inline constexpr char kWebSearchAddress[] = "https://www.google.com";

// The maker's home page in the system language (0 Japanese, 1 any other).
[[nodiscard]] QString homePageUrl(int systemLanguage);

// The web search for a term with the language code in both language parameters. The term and the code
// go in percent-encoded as UTF-8, so spaces, "&", "#" or "+" in them stay part of the value.
[[nodiscard]] QString webSearchUrl(const QString& languageCode, const QString& term);

// The remote explanation page of that name under "/hp/" on the maker's site. The name is one path
// segment: "/", "?", "#", "%" and the like are percent-encoded. nullopt for a name that cannot name a
// page there: empty, "." or "..".
[[nodiscard]] std::optional<QString> remotePageUrl(const QString& pageName);

}  // namespace orv
