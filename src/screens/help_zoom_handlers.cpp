#include "app/orv.h"
#include "layout/font_sizes.h"
#include "layout/screen_classes.h"
#include "screens/help_zoom.h"
#include "viewer/pinch_zoom.h"

namespace orv {

// The help text zoom changes only the font size; the area keeps its place and its text.
void Orv::TextAreaHelp_pinchHandler(const PinchReport& report)
{
    const std::optional<PinchDirection> direction = pinchDirection(report);
    if (!direction) {
        return;
    }
    const bool out = *direction == PinchDirection::Out;
    if (isProportionalClass(PB_HARD_TYPE)) {
        TextAreaHelp.fontSize = PB_FONT_SIZE[fontIndex(out ? FontRole::HelpEnlarged : FontRole::HelpText)];
    } else if (const FixedHelpZoomRow* row = fixedHelpZoom(PB_HARD_TYPE)) {
        TextAreaHelp.fontSize = out ? row->enlarged : row->normal;
    }
}

}  // namespace orv
