#include "app/orv.h"
#include "layout/close_controls.h"
#include "layout/fixed_layouts.h"
#include "layout/font_sizes.h"
#include "layout/screen_classes.h"
#include "viewer/pinch_zoom.h"

namespace orv {

namespace {

QString dataPath(const QString& name)
{
    return QStringLiteral("data/") + name;
}

// What a close control stands for: a pinch-in.
constexpr PinchReport kPinchIn{PinchPhase::Update, 1.0, 1.0};

void setBox(Control& c, const TextBox& box)
{
    c.setGeometry(box.x, box.y, box.width, box.height);
}

// The explanation text's font size in a fixed class, by content language.
int fixedTextFontSize(const Orv& orv, PinchDirection direction)
{
    const bool japanese = orv.PB_LANGUAGE == 0;
    if (direction == PinchDirection::Out) {
        return japanese ? orv.PB_H0_JP_BIG : orv.PB_H0_EN_BIG;
    }
    return japanese ? orv.PB_H0_JP_BASE : orv.PB_H0_EN_BASE;
}

// A text box of a fixed class on the real screen: its vertical numbers scaled as the class's layout
// scales them on a screen lower than its nominal one.
TextBox onScreen(const Orv& orv, const TextBox& box)
{
    const FixedLayout* layout = findFixedLayout(orv.PB_HARD_TYPE, orv.PB_HARD_INCH);
    const double factor = layout ? fixedVerticalFactor(*layout, orv.PB_HEIGHT) : 1.0;
    if (factor == 1.0) {
        return box;
    }
    return {box.x, static_cast<int>(box.y * factor), box.width, static_cast<int>(box.height * factor)};
}

}  // namespace

// Main screen to the first enlarged stage: the large view in big mode 0, the full-screen view over the
// main screen in big mode 1 (always the ordinary picture there).
void Orv::ImageMain_pinchHandler(const PinchReport& report)
{
    if (pinchDirection(report) != PinchDirection::Out || !PB_TAB[0]) {
        return;
    }
    const QString photo = dataPath(PB_TAB_BIG2[0]);
    if (PB_BIG_MODE == 0) {
        GroupMain.visible = false;
        GroupBig.visible = true;
        ImageBig.image = photo;
        const QString text = dataPath(PB_TAB_BIG3[0]);
        if (!PB_TAB_BIG3[0].isEmpty() && platform().installFileExists(text)) {
            TextBigSet(text);
            TextAreaBig.text = withUrgencyLine(TextAreaBig.text, PB_TAB_BIG2[0]);
        } else {
            TextAreaBig.text.clear();
        }
        return;
    }
    GroupExBig.visible = true;
    ImageExBig.image = photo;
}

// Large view: on to the full-screen view with the high-resolution variant where one exists, or straight
// back to the main screen.
void Orv::ImageBig_pinchHandler(const PinchReport& report)
{
    const std::optional<PinchDirection> direction = pinchDirection(report);
    if (!direction) {
        return;
    }
    if (*direction == PinchDirection::In) {
        GroupMain.visible = true;
        GroupBig.visible = false;
        return;
    }
    if (!PB_TAB[0] || !PB_EX_BIG) {
        return;
    }
    GroupMain.visible = false;
    GroupBig.visible = false;
    GroupExBig.visible = true;
    const QString variant = dataPath(fu_bbb_set(PB_TAB_BIG2[0]));
    ImageExBig.image = platform().installFileExists(variant) ? variant : dataPath(PB_TAB_BIG2[0]);
}

// Full-screen view: back to the large view in big mode 0; in big mode 1 the main screen beneath shows.
void Orv::ImageExBig_pinchHandler(const PinchReport& report)
{
    if (pinchDirection(report) != PinchDirection::In) {
        return;
    }
    GroupExBig.visible = false;
    if (PB_BIG_MODE == 0) {
        GroupBig.visible = true;
    }
}

bool Orv::textZoomEnlarged() const
{
    std::optional<TextBox> enlarged;
    if (isProportionalClass(PB_HARD_TYPE)) {
        enlarged = proportionalEnlargedText(PB_WIDTH, PB_HEIGHT,
                                            TextBox{PB_TEXT_X, PB_TEXT_Y, PB_TEXT_WIDTH, PB_TEXT_HEIGHT});
    } else if (const FixedTextZoomRow* row = fixedTextZoom(PB_HARD_TYPE, PB_HARD_INCH)) {
        enlarged = onScreen(*this, row->enlarged);
    }
    const Control& text = TextAreaMain;
    return enlarged && text.x == enlarged->x && text.y == enlarged->y && text.width == enlarged->width &&
           text.height == enlarged->height;
}

// The text zoom, whether or not an entry is shown. Each report sets the whole geometry and font size
// afresh, so repeated reports of one gesture change nothing further.
void Orv::TextAreaMain_pinchHandler(const PinchReport& report)
{
    const std::optional<PinchDirection> direction = pinchDirection(report);
    if (!direction) {
        return;
    }
    const bool out = *direction == PinchDirection::Out;
    if (isProportionalClass(PB_HARD_TYPE)) {
        const TextBox normal{PB_TEXT_X, PB_TEXT_Y, PB_TEXT_WIDTH, PB_TEXT_HEIGHT};
        setBox(TextAreaMain, out ? proportionalEnlargedText(PB_WIDTH, PB_HEIGHT, normal) : normal);
        TextAreaMain.fontSize =
            PB_FONT_SIZE[fontIndex(out ? FontRole::ExplanationEnlarged : FontRole::ExplanationText)];
        return;
    }
    if (const FixedTextZoomRow* row = fixedTextZoom(PB_HARD_TYPE, PB_HARD_INCH)) {
        setBox(TextAreaMain, onScreen(*this, out ? row->enlarged : row->normal));
        TextAreaMain.fontSize = fixedTextFontSize(*this, *direction);
    }
}

void Orv::ButtonBigClose_clickHandler()
{
    ImageBig_pinchHandler(kPinchIn);
}

void Orv::ButtonExBigClose_clickHandler()
{
    ImageExBig_pinchHandler(kPinchIn);
}

void Orv::ButtonTextZoomClose_clickHandler()
{
    TextAreaMain_pinchHandler(kPinchIn);
}

void Orv::placeCloseControls()
{
    for (auto [close, picture] :
         {std::pair{&ButtonBigClose, &ImageBig}, std::pair{&ButtonExBigClose, &ImageExBig}}) {
        const Control& panel = control(close->panelId());
        // A fixed layout's panel may be larger than the screen it is shown on.
        const double seenWidth = PB_WIDTH > 0 ? std::min(panel.width, double(PB_WIDTH)) : panel.width;
        const double seenHeight = PB_HEIGHT > 0 ? std::min(panel.height, double(PB_HEIGHT)) : panel.height;
        const Placement row = closeBesidePicture(
            close->id, {picture->x, picture->y, picture->width, picture->height}, seenWidth, seenHeight);
        close->setGeometry(row.x, row.y, row.width, row.height);
        close->fontSize = row.fontSize;
    }
}

void Orv::followTextZoom()
{
    const bool enlarged = textZoomEnlarged();
    ButtonTextZoomClose.visible = enlarged;
    if (!enlarged) {
        return;
    }
    const Control& text = TextAreaMain;
    const Placement row =
        closeInsideText(ButtonTextZoomClose.id, {text.x, text.y, text.width, text.height}, PB_HEIGHT);
    ButtonTextZoomClose.setGeometry(row.x, row.y, row.width, row.height);
    ButtonTextZoomClose.fontSize = row.fontSize;
}

}  // namespace orv
