/*
 * Turns the hard type, screen size, base canvas size and language into one proportional layout and
 * spreads it over fonts, control placements and the enlarged-view backgrounds. The fonts and text
 * rectangle stay in fields so that relayoutProportionalOnClear can put TextAreaMain back without
 * computing the layout again.
 */
#include "app/orv.h"

#include "layout/font_sizes.h"
#include "layout/proportional.h"

namespace orv {

void Orv::layoutProportional()
{
    const std::optional<ProportionalLayout> layout =
        proportionalLayout({PB_HARD_TYPE, PB_WIDTH, PB_HEIGHT, PB_WIDTH_BASE, PB_HEIGHT_BASE, PB_LANGUAGE});
    // Without a layout for these inputs, the fields keep their former values.
    if (!layout) {
        return;
    }
    PB_FONT_SIZE = layout->fonts;
    applyPlacement(layout->placements);
    PB_TEXT_X = layout->savedText.x;
    PB_TEXT_Y = layout->savedText.y;
    PB_TEXT_WIDTH = layout->savedText.width;
    PB_TEXT_HEIGHT = layout->savedText.height;
    ImageBigBack.image = QString::fromLatin1(kEnlargedViewBackground);
    ImageExBigBack.image = QString::fromLatin1(kEnlargedViewBackground);
}

void Orv::relayoutProportionalOnClear()
{
    TextAreaMain.setGeometry(PB_TEXT_X, PB_TEXT_Y, PB_TEXT_WIDTH, PB_TEXT_HEIGHT);
    TextAreaMain.fontSize = PB_FONT_SIZE[fontIndex(FontRole::ExplanationText)];
}

}  // namespace orv
