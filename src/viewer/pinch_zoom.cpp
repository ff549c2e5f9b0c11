/*
 * Cuts a photo name at its first dot, then appends "bbb.jpg".
 */
#include "viewer/pinch_zoom.h"

namespace orv {

QString fu_bbb_set(const QString& photo)
{
    const qsizetype dot = photo.indexOf(QLatin1Char('.'));
    return (dot < 0 ? photo : photo.left(dot)) + QLatin1String("bbb.jpg");
}

}  // namespace orv
