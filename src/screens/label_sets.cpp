#include "app/orv.h"

namespace orv {

namespace {

struct LabelRow {
    Control Orv::*control;
    const char16_t* japanese;
    const char16_t* english;
};

// The captions that follow the content language.
constexpr LabelRow kLabelSet[] = {
    {&Orv::ButtonSearch, u"検索", u"Search"},
    {&Orv::ButtonKeyword, u"キーワード", u"Keyword"},
    {&Orv::ButtonClear, u"クリア", u"Clear"},
    {&Orv::ButtonSearchKey, u"検索", u"Search"},
    {&Orv::ButtonClearKey, u"クリア", u"Clear"},
    {&Orv::ButtonDisease1, u"病名１", u"Diagnoses(1)"},
    {&Orv::ButtonDisease2, u"病名２", u"Diagnoses(2)"},
    {&Orv::ButtonBui, u"部位", u"Body sites"},
    {&Orv::LabelInfDis1, u"感染しない皮膚病", u"Noninfectious disease"},
    {&Orv::LabelInfDis2, u"感染する皮膚病", u"Infectious disease"},
};

}  // namespace

void Orv::JapaneseSet2()
{
    for (const auto& row : kLabelSet) {
        (this->*row.control).text = QString::fromUtf16(row.japanese);
    }
}

void Orv::EnglishSet2()
{
    for (const auto& row : kLabelSet) {
        (this->*row.control).text = QString::fromUtf16(row.english);
    }
}

}  // namespace orv
