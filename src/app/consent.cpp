#include "app/orv.h"

// Placeholder bodies: the settings file and the consent screen are being written.
namespace orv {

void Orv::consentGate() { GroupMain.visible = true; }
void Orv::ButtonWarningAgree_clickHandler() {}
void Orv::ButtonWarningDisagree_clickHandler() {}
void Orv::ButtonDesign1_clickHandler() {}
void Orv::ButtonDesign2_clickHandler() {}
void Orv::TextAreaWarning_clickHandler() {}

}  // namespace orv
