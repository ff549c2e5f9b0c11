/*
 * Works out font sizes for three keyword buttons from the screen class, the panel and a base size.
 * keywordFontSizes takes the first row of kFontRows that matches the screen, picks that row's
 * rules for the panel and has applyRule turn each into a size or into no change. No state is kept
 * and no control is touched; the caller applies the result.
 */
#include "keywords/keyword_fonts.h"

#include <algorithm>

namespace orv {

namespace {

// How one button's size follows the base size.
struct SizeRule {
    // Minus takes a fixed amount off the base, while the two entry kinds take theirs from the
    // input and so follow the font-size table.
    enum Kind { Untouched, Minus, MinusEntry39, MinusEntry40 };
    Kind kind = Untouched;
    int amount = 0;  // for Minus
};

constexpr SizeRule kKeep{SizeRule::Untouched};
// Not the same as kKeep: this sets the button back to the base size, undoing a reduction made for
// another panel, where kKeep leaves the present size alone.
constexpr SizeRule kBase{SizeRule::Minus, 0};
constexpr SizeRule kMinus2{SizeRule::Minus, 2};
constexpr SizeRule kMinus3{SizeRule::Minus, 3};
constexpr SizeRule kMinus4{SizeRule::Minus, 4};
constexpr SizeRule kMinus39{SizeRule::MinusEntry39};
constexpr SizeRule kMinus40{SizeRule::MinusEntry40};

constexpr int kAnyInch = -1;

using PanelRules = std::array<SizeRule, 3>;  // BK03, BK08, BK19

struct FontRow {
    int hardType;
    int hardInch;                      // kAnyInch matches every value
    std::array<PanelRules, 3> panels;  // panels 1 to 3
};

constexpr PanelRules kAllBase{kBase, kBase, kBase};
constexpr PanelRules kAllKept{kKeep, kKeep, kKeep};
// With base 18, panel 1 gives 16, 18 and 15, panel 2 gives 18, 16 and 18, and panel 3 gives 18
// throughout.
constexpr std::array<PanelRules, 3> kFixedReductions{PanelRules{kMinus2, kBase, kMinus3},
                                                     PanelRules{kBase, kMinus2, kBase}, kAllBase};
constexpr std::array<PanelRules, 3> kTableReductions{PanelRules{kMinus40, kBase, kMinus39},
                                                     PanelRules{kBase, kMinus40, kBase}, kAllBase};

// By screen class; the first matching row holds. A class without a row keeps every size.
constexpr FontRow kFontRows[] = {
    {0, 7, kFixedReductions},
    {0, kAnyInch, {kAllBase, kAllBase, kAllBase}},
    {1, kAnyInch, kFixedReductions},
    {4,
     kAnyInch,
     {PanelRules{kKeep, kKeep, kMinus4}, PanelRules{kKeep, kKeep, kBase}, PanelRules{kKeep, kKeep, kBase}}},
    {12, kAnyInch, kTableReductions},
    {15, kAnyInch, kTableReductions},
    {17, kAnyInch, kTableReductions},
    {19, kAnyInch, kTableReductions},
    {2, kAnyInch, {kAllKept, kAllKept, kAllKept}},
    {3, kAnyInch, {kAllKept, kAllKept, kAllKept}},
    {5, kAnyInch, {kAllKept, kAllKept, kAllKept}},
};

const FontRow* findFontRow(int hardType, int hardInch)
{
    // Order matters for class 0: its 7-inch row must precede the row for any inch, which would
    // otherwise match first.
    for (const FontRow& row : kFontRows) {
        if (row.hardType == hardType && (row.hardInch == kAnyInch || row.hardInch == hardInch)) {
            return &row;
        }
    }
    return nullptr;
}

std::optional<int> applyRule(const SizeRule& rule, const KeywordFontInput& input)
{
    int reduction = 0;
    switch (rule.kind) {
    case SizeRule::Untouched: return std::nullopt;
    case SizeRule::Minus: reduction = rule.amount; break;
    case SizeRule::MinusEntry39: reduction = input.reduction39; break;
    case SizeRule::MinusEntry40: reduction = input.reduction40; break;
    }
    // Some table reductions exceed the base size on screens the acceptance test refuses; a font needs
    // at least one pixel.
    return std::max(1, input.base - reduction);
}

}  // namespace

std::array<std::optional<int>, 3> keywordFontSizes(const KeywordFontInput& input)
{
    std::array<std::optional<int>, 3> sizes{};
    const FontRow* row = findFontRow(input.hardType, input.hardInch);
    // The panel number is checked before it becomes an index; outside 1 to 3 all sizes stay empty.
    if (row == nullptr || input.panel < 1 || input.panel > 3) {
        return sizes;
    }
    const PanelRules& rules = row->panels[static_cast<std::size_t>(input.panel - 1)];
    for (std::size_t i = 0; i < rules.size(); ++i) {
        sizes[i] = applyRule(rules[i], input);
    }
    return sizes;
}

}  // namespace orv
