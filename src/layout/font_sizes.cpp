#include "layout/font_sizes.h"

#include <algorithm>
#include <cstddef>
#include <span>

namespace orv {

namespace {

using Column = std::array<int, kFontTiers>;  // 2300+, 1780+, 1180+, 890+, under 890

// Class 12, and the column every other class starts from. Row i is entry i + 1.
constexpr std::array<Column, kFontEntries> kClass12 = {{
    {47, 32, 24, 20, 16},  // 1 big buttons
    {32, 26, 20, 17, 11},  // 2 small buttons
    {36, 28, 18, 12, 12},  // 3 explanation text
    {69, 52, 35, 28, 25},  // 4 explanation text, enlarged
    {26, 20, 13, 11, 9},   // 5 disease labels of the result strip
    {53, 48, 30, 28, 24},  // 6 page arrows
    {52, 38, 28, 22, 17},  // 7 counters
    {40, 30, 23, 18, 14},  // 8 keyword buttons, Japanese
    {43, 28, 23, 17, 20},  // 9 search boxes
    {90, 80, 51, 40, 28},  // 10 consent headings, Japanese
    {95, 90, 52, 46, 30},  // 11 consent headings, English
    {50, 34, 22, 16, 18},  // 12 consent text, Japanese
    {60, 41, 29, 22, 20},  // 13 consent text, English
    {43, 43, 29, 22, 20},  // 14 consent and design buttons
    {63, 46, 30, 23, 28},  // 15 application name, first Japanese part
    {45, 38, 29, 19, 24},  // 16 application name, second Japanese part
    {73, 48, 37, 26, 28},  // 17 application name, English
    {50, 34, 27, 22, 18},  // 18 version
    {50, 36, 24, 19, 18},  // 19 copyright line
    {42, 34, 24, 20, 18},  // 20 home-page button
    {38, 34, 24, 17, 10},  // 21 copyright close button
    {82, 65, 50, 40, 28},  // 22 no-result label
    {42, 30, 24, 22, 36},  // 23 no-result button
    {41, 36, 24, 22, 16},  // 24 help text
    {54, 46, 34, 32, 24},  // 25 help text, enlarged
    {36, 36, 24, 24, 18},  // 26 help close button
    {32, 24, 18, 15, 15},  // 27 panel captions, Japanese
    {32, 24, 15, 12, 15},  // 28 panel captions, English
    {47, 32, 25, 20, 15},  // 29 keyword buttons, English
    {37, 28, 19, 16, 14},  // 30 disease panel tabs, English
    {50, 50, 30, 50, 50},  // 31 refusal notice, Japanese
    {50, 50, 30, 50, 50},  // 32 refusal notice, English
    {30, 22, 14, 11, 36},  // 33 English value of 5
    {38, 30, 22, 15, 36},  // 34 English value of 3
    {73, 55, 36, 28, 28},  // 35 English value of 4
    {40, 30, 25, 16, 50},  // 36 English value of 9
    {28, 21, 16, 50, 50},  // 37 large-view text
    {28, 21, 16, 36, 36},  // 38 English value of 37
    {8, 5, 3, 3, 36},      // 39 reduction of BK19 on the first disease panel
    {5, 3, 2, 2, 28},      // 40 reduction of BK03 (first panel) and BK08 (second panel)
}};

struct Entry {
    int index;
    int value;
};

// Where a class differs from class 12 in one tier: optionally first everything another class differs
// by in that tier, then its own entries.
struct TierDifferences {
    int hardType;
    FontTier tier;
    int asClass;  // 0: none
    std::span<const Entry> entries;
};

constexpr Entry k17From2300[] = {{22, 75}, {34, 36}, {37, 50}, {38, 36}};
constexpr Entry k17From1780[] = {{37, 32}, {38, 32}};
constexpr Entry k17From1180[] = {{5, 15}, {10, 48}, {34, 21}, {36, 22}, {37, 28}, {38, 28}};
constexpr Entry k17From890[] = {{3, 14}, {10, 38}, {31, 20}, {32, 20}};

constexpr Entry k15From2300[] = {{9, 38}, {14, 47}, {22, 89}, {34, 40}, {37, 50}, {38, 36}};
constexpr Entry k15From1780[] = {{35, 60}, {37, 32}, {38, 32}};
constexpr Entry k15From1180[] = {{5, 15},  {9, 28},  {10, 55}, {11, 55}, {12, 25}, {13, 31},
                                 {14, 34}, {15, 48}, {16, 40}, {17, 48}, {18, 30}, {19, 32},
                                 {27, 20}, {28, 20}, {30, 21}, {31, 50}, {32, 50}, {33, 24},
                                 {34, 28}, {35, 50}, {36, 28}, {37, 28}, {38, 28}};
constexpr Entry k15From890[] = {{8, 20},  {9, 20},  {10, 46}, {11, 50}, {12, 19}, {13, 24},
                                {14, 24}, {15, 37}, {16, 30}, {17, 28}, {18, 24}, {19, 24},
                                {20, 22}, {27, 17}, {28, 17}, {29, 22}, {30, 18}, {33, 36},
                                {34, 36}, {36, 50}, {39, 36}, {40, 28}};

constexpr Entry k19From2300[] = {{8, 47},  {13, 70}, {15, 92}, {16, 60}, {18, 58}, {19, 59},
                                 {22, 75}, {28, 36}, {29, 52}, {33, 36}, {34, 36}, {35, 28},
                                 {36, 50}, {37, 50}, {38, 36}, {39, 36}, {40, 28}};
constexpr Entry k19From1780[] = {{1, 36},  {2, 31},  {5, 22},  {8, 32},  {12, 42}, {13, 50}, {15, 90},
                                 {16, 60}, {17, 90}, {18, 60}, {19, 60}, {20, 40}, {21, 40}, {22, 120},
                                 {23, 60}, {27, 28}, {28, 28}, {29, 36}, {31, 65}, {32, 90}, {33, 28},
                                 {34, 32}, {35, 60}, {37, 32}, {38, 32}};
constexpr Entry k19From1180[] = {{39, 36}, {40, 28}};

// The tier under 890 is the same for every class.
constexpr TierDifferences kDifferences[] = {
    {17, FontTier::From2300, 0, k17From2300},  {17, FontTier::From1780, 0, k17From1780},
    {17, FontTier::From1180, 0, k17From1180},  {17, FontTier::From890, 0, k17From890},
    {15, FontTier::From2300, 0, k15From2300},  {15, FontTier::From1780, 0, k15From1780},
    {15, FontTier::From1180, 0, k15From1180},  {15, FontTier::From890, 0, k15From890},
    {19, FontTier::From2300, 0, k19From2300},  {19, FontTier::From1780, 0, k19From1780},
    {19, FontTier::From1180, 15, k19From1180}, {19, FontTier::From890, 15, {}},
};

struct EnglishReplacement {
    int index;
    int englishIndex;
};

// Applied in this order when the content language at start-up is English.
constexpr EnglishReplacement kEnglishReplacements[] = {{5, 33}, {3, 34}, {4, 35}, {9, 36}, {37, 38}};

struct TierStart {
    int fromWidth;
    FontTier tier;
};

constexpr TierStart kTierStarts[] = {{2300, FontTier::From2300},
                                     {1780, FontTier::From1780},
                                     {1180, FontTier::From1180},
                                     {890, FontTier::From890}};

const TierDifferences* findDifferences(int hardType, FontTier tier)
{
    for (const TierDifferences& d : kDifferences) {
        if (d.hardType == hardType && d.tier == tier) {
            return &d;
        }
    }
    return nullptr;
}

void applyDifferences(FontSizeTable& table, int hardType, FontTier tier)
{
    const TierDifferences* d = findDifferences(hardType, tier);
    if (d == nullptr) {
        return;
    }
    if (d->asClass != 0) {
        applyDifferences(table, d->asClass, tier);
    }
    for (const Entry& e : d->entries) {
        table[e.index] = e.value;
    }
}

}  // namespace

FontTier fontTier(int screenWidth)
{
    for (const TierStart& start : kTierStarts) {
        if (screenWidth >= start.fromWidth) {
            return start.tier;
        }
    }
    return FontTier::Under890;
}

FontSizeTable fontSizeTable(int hardType, int screenWidth, int language)
{
    const FontTier tier = fontTier(screenWidth);
    const auto column = static_cast<std::size_t>(tier);
    FontSizeTable table{};
    for (int i = 1; i <= kFontEntries; ++i) {
        table[i] = kClass12[i - 1][column];
    }
    applyDifferences(table, hardType, tier);
    if (language == 1) {
        for (const EnglishReplacement& r : kEnglishReplacements) {
            table[r.index] = table[r.englishIndex];
        }
    }
    // Every entry of the tables is a usable size. A size below 1 can only come from subtracting the
    // reductions 39 and 40 from a keyword size in the tiers below 1180 (and class 19 below 1780), which
    // only refused screens reach; the keyword panel tabs clamp that result, and the table is held to the
    // same floor.
    for (int i = 1; i <= kFontEntries; ++i) {
        table[i] = std::max(1, table[i]);
    }
    return table;
}

}  // namespace orv
