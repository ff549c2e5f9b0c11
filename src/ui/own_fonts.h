#pragma once

#include <QString>
#include <QStringList>

namespace orv::ui {

// The atlas's own fonts: a folder holding the font files and fonts.conf, a fontconfig configuration that
// lists that folder alone, so that starting the program reads a handful of files instead of the
// system's whole font configuration and every font folder's cache.

// Before the application object is made: the first of the folders that holds fonts.conf and every font
// the atlas draws with becomes fontconfig's whole configuration, unless the user has chosen a
// configuration of their own (FONTCONFIG_FILE set). Returns that folder, or an empty string when the
// system's fonts are used.
[[nodiscard]] QString useOwnFontConfiguration(const QStringList& dirs);

// Once the fonts are loaded (after the first frame): the programs the atlas starts, the browser, get
// the system's font configuration again.
void releaseOwnFontConfiguration();

}  // namespace orv::ui
