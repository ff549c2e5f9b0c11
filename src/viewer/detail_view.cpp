#include "app/orv.h"

// Placeholder bodies: the detail view is being written.
namespace orv {

void Orv::ImageS1_clickHandler() {}
void Orv::ImageS2_clickHandler() {}
void Orv::ImageS3_clickHandler() {}
void Orv::ImageS4_clickHandler() {}
void Orv::ImageS5_clickHandler() {}
void Orv::MainDataSet(int) {}
void Orv::TextMainSet(const QString&) {}
void Orv::TextBigSet(const QString&) {}
void Orv::ButtonClear_clickHandler() {}
void Orv::ImageMain_clickHandler() {}
void Orv::ImageBig_clickHandler() {}

}  // namespace orv
