#pragma once

namespace orv::ui {

// Teaches the accessibility layer the atlas's own widgets: a picture a tap acts on (a thumbnail, the
// photo) is a button with a press action like the buttons, and the chosen thumbnail, panel tab and
// keywords are checked. Installed once per process; later calls do nothing.
void installAccessibleWidgets();

}  // namespace orv::ui
