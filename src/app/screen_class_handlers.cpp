#include "app/orv.h"

#include "layout/screen_classes.h"
#include "layout/screen_ratio.h"

namespace orv {

namespace {

constexpr int kRefusalPanelWidth = 2560;
constexpr int kRefusalPanelHeight = 1600;
constexpr int kRefusalFontSize = 32;
constexpr double kRefusalLabelHeight = 120;

}  // namespace

bool Orv::fu_px_check()
{
    const Acceptance acceptance = acceptScreen(PB_WIDTH, PB_HEIGHT, PB_DPI);
    PB_BIG_MODE = acceptance.bigMode;
    return acceptance.refused;
}

void Orv::fu_End()
{
    GroupHelp.visible = true;
    ButtonHelpClose.visible = false;
    TextAreaHelp.visible = false;
    LabelErrorMes.visible = true;
    GroupHelp.width = ImageBackHelp.width = kRefusalPanelWidth;
    GroupHelp.height = ImageBackHelp.height = kRefusalPanelHeight;
    // A white band across the middle of the screen as reported, so it reads whatever size a layout gives
    // the panel and whichever design's background lies behind it.
    LabelErrorMes.setGeometry(PB_WIDTH * 0.05, (PB_HEIGHT - kRefusalLabelHeight) / 2, PB_WIDTH * 0.9,
                              kRefusalLabelHeight);
    LabelErrorMes.fontSize = kRefusalFontSize;
    LabelErrorMes.text = QStringLiteral("Sorry, this application do not work on this device.");
}

void Orv::chooseScreenClass()
{
    PB_EX_BIG = true;
    PB_RATIO = aspectRatioTimes100(PB_WIDTH, PB_HEIGHT);

    const ScreenMetrics screen = platform_.screen();
    const ScreenClassRow* row =
        findScreenClass({PB_WIDTH, PB_RATIO, PB_DPI, PB_BIG_MODE, screen.width, screen.dpi});
    if (row == nullptr) {
        placeCloseControls();
        return;  // every screen keeps its base placement
    }
    PB_HARD_TYPE = row->hardType;
    if (row->hardInch) {
        PB_HARD_INCH = *row->hardInch;
    }
    if (row->bigMode) {
        PB_BIG_MODE = *row->bigMode;
    }
    if (row->canvas) {
        PB_WIDTH_BASE = row->canvas->width;
        PB_HEIGHT_BASE = row->canvas->height;
    }
    if (row->layout == LayoutFamily::Proportional) {
        layoutProportional();
    } else {
        layoutFixed();
    }
    if (row->copyrightFadeMs) {
        fadeOutCopyright->setDuration(*row->copyrightFadeMs);
    }
    placeCloseControls();
}

bool Orv::onOrientationChanging(Orientation next)
{
    // The display keeps to landscape: it follows the device between the two landscape orientations and
    // never turns to portrait, whichever way the device's natural orientation lies.
    const bool quarterTurn = next == Orientation::Left || next == Orientation::Right;
    const bool landscape = platform_.naturalOrientationIsLandscape() ? !quarterTurn : quarterTurn;
    return landscape;
}

}  // namespace orv
