#pragma once

namespace orv {

class Orv;

// Gives every control the captions, pictures, colours and visibility it is designed with (the previous
// design), before start-up and any handler runs.
void applyScreenDesign(Orv& orv);

}  // namespace orv
