/*
 * Both proportional layout steps are empty here, so calling them changes no field.
 */
#include "app/orv.h"

namespace orv {

void Orv::layoutProportional() {}

void Orv::relayoutProportionalOnClear() {}

}  // namespace orv
