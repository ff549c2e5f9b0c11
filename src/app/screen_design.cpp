/*
 * Copies the design data held in controlSpec onto the live controls. applyScreenDesign lays down
 * the full base look and applyNewDesign overrides parts of it, so running them the other way round
 * would lose the new look. applyCaptions changes text alone, and newDesignPictures reads the same
 * data without touching a control.
 */
#include "app/screen_design.h"

#include "app/orv.h"
#include "layout/fixed_layouts.h"

namespace orv {

namespace {

std::optional<QString> optionalText(const char* value)
{
    if (value == nullptr) {
        return std::nullopt;
    }
    return QString::fromLatin1(value);
}

// Null keeps what the control already has, unlike optionalText, where null clears the property.
void setIfGiven(std::optional<QString>& property, const char* value)
{
    if (value != nullptr) {
        property = QString::fromLatin1(value);
    }
}

}  // namespace

void applyScreenDesign(Orv& orv)
{
    for (Control* c : orv.controls()) {
        if (c->kind() == ControlKind::Panel) {
            continue;
        }
        const ControlSpec& spec = controlSpec(c->id);
        // A null text leaves the present text alone, whereas the look fields below are overwritten
        // even when null.
        if (spec.text != nullptr) {
            c->text = QString::fromUtf16(spec.text);
        }
        c->image = optionalText(spec.look.image);
        c->faceColor = optionalText(spec.look.faceColor);
        c->textColor = optionalText(spec.look.textColor);
        c->backgroundColor = optionalText(spec.look.backgroundColor);
        c->visible = !spec.hidden;
        c->bold = spec.bold;
        if (c->kind() == ControlKind::RadioButton) {
            // The language selectors wait, all but transparent, for the diagnostic mode.
            c->selected = false;
            c->opacity = kHiddenSelectorOpacity;
        }
    }
}

void applyNewDesign(Orv& orv)
{
    for (Control* c : orv.controls()) {
        const Look& look = controlSpec(c->id).newLook;
        setIfGiven(c->faceColor, look.faceColor);
        setIfGiven(c->textColor, look.textColor);
        setIfGiven(c->backgroundColor, look.backgroundColor);
        setIfGiven(c->image, look.image);
    }
}

void applyCaptions(Orv& orv, int language, CaptionLanguage follows)
{
    for (Control* c : orv.controls()) {
        const Caption& caption = controlSpec(c->id).caption;
        if (caption.japanese != nullptr && caption.follows == follows) {
            // Any language other than 0 gets the English caption.
            c->text = QString::fromUtf16(language == 0 ? caption.japanese : caption.english);
        }
    }
}

QStringList newDesignPictures()
{
    QStringList names;
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const char* image = controlSpec(static_cast<ControlId>(i)).newLook.image;
        // Controls may share a picture; the first to use it, in ControlId order, fixes its place
        // in the list.
        if (image != nullptr && !names.contains(QLatin1String(image))) {
            names << QString::fromLatin1(image);
        }
    }
    return names;
}

}  // namespace orv
