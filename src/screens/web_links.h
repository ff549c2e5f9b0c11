#pragma once

// The two web addresses the atlas hands to the browser: scheme and host, no trailing slash. Every link
// is built from these.
namespace orv {

// The maker's site: home pages at its root, remote explanation pages under "/hp/".
inline constexpr char kMakerSiteAddress[] = "https://atlas.example.org";
// The public web search engine.
inline constexpr char kWebSearchAddress[] = "https://www.google.com";

}  // namespace orv
