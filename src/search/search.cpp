/*
 * Defines Orv's search members with bodies that change no state; linking it together with
 * result_strip_handlers.cpp would define several of them twice.
 */
#include "app/orv.h"

// Placeholder bodies: the search is being written.
namespace orv {

void Orv::search_main(int, int) {}
void Orv::searh_m2(int, const QString&) {}
void Orv::SearchMain(int) {}
void Orv::DiseaseClaer(int) {}
// The same picture name whatever PB_GAMEN_MODE holds.
QString Orv::emptySlotPicture() const { return QStringLiteral("Back1.jpg"); }
void Orv::ButtonSearch_clickHandler() {}
void Orv::ButtonSearchKey_clickHandler() {}
void Orv::ButtonLeft_clickHandler() {}
void Orv::ButtonRight_clickHandler() {}
void Orv::ButtonNoImage_clickHandler() {}

}  // namespace orv
