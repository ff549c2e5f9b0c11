#include "app/orv.h"

// Placeholder bodies: the keyword screen is being written.
namespace orv {

void Orv::Keyword1Set() {}
void Orv::Keyword2Set() {}
void Orv::Keyword3Set() {}
void Orv::Keyword4Set() {}
void Orv::KeywordColorChange(const QString&) {}
void Orv::ButtonKeyword_clickHandler() {}
void Orv::ButtonDisease1_clickHandler() {}
void Orv::ButtonDisease2_clickHandler() {}
void Orv::ButtonBui_clickHandler() {}
void Orv::ButtonClearKey_clickHandler() {}
void Orv::keywordButtonTapped(int) {}
void Orv::pr_set_button1() {}
void Orv::pr_set_button3() {}

}  // namespace orv
