#pragma once

namespace orv::ui {

// The object name of the atlas's window, by which the accessibility layer knows it.
inline constexpr const char* kAtlasWindowName = "OrvWindow";

// Teaches the accessibility layer the atlas's own widgets: a picture a tap acts on (a thumbnail, the
// photo) is a button with a press action like the buttons, and the chosen thumbnail, panel tab and
// keywords are checked. Installed once per process; later calls do nothing.
void installAccessibleWidgets();

}  // namespace orv::ui
