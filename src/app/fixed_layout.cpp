/*
 * Both fixed-layout steps are empty here; calling them changes nothing.
 */
#include "app/orv.h"

namespace orv {

void Orv::layoutFixed() {}

void Orv::relayoutFixedOnClear() {}

}  // namespace orv
