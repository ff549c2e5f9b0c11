#pragma once

#include "app/control_spec.h"

#include <QStringList>

namespace orv {

class Orv;

// Gives every control the captions, pictures, colours and visibility it is designed with (the previous
// design), before start-up and any handler runs.
void applyScreenDesign(Orv& orv);

// Restyles the controls the new design changes; the keyword grid's skins are the keyword screen's.
void applyNewDesign(Orv& orv);

// The captions chosen by language that follow `follows`; language 0 Japanese, 1 English.
void applyCaptions(Orv& orv, int language, CaptionLanguage follows);

// The pictures the new design puts in, each once.
[[nodiscard]] QStringList newDesignPictures();

}  // namespace orv
