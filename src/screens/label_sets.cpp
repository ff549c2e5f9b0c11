/*
 * Puts up the captions of one content language: 0 Japanese, 1 English.
 */
#include "app/orv.h"
#include "app/screen_design.h"

namespace orv {

void Orv::JapaneseSet2()
{
    applyCaptions(*this, 0, CaptionLanguage::Content);
}

void Orv::EnglishSet2()
{
    applyCaptions(*this, 1, CaptionLanguage::Content);
}

}  // namespace orv
