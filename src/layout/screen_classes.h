#pragma once

#include <climits>
#include <optional>

namespace orv {

// A range of values with each end strict or inclusive, or open-ended; the tables' "over", "under",
// "or less", "or more" and "to ... both included" read straight into it.
struct Range {
    double low = -1e300;
    bool lowInclusive = false;
    double high = 1e300;
    bool highInclusive = false;
    [[nodiscard]] constexpr bool holds(double v) const
    {
        return (lowInclusive ? v >= low : v > low) && (highInclusive ? v <= high : v < high);
    }
};

inline constexpr Range kAny{};
[[nodiscard]] constexpr Range over(double v)
{
    return {v, false, 1e300, false};
}
[[nodiscard]] constexpr Range under(double v)
{
    return {-1e300, false, v, false};
}
[[nodiscard]] constexpr Range atLeast(double v)
{
    return {v, true, 1e300, false};
}
[[nodiscard]] constexpr Range atMost(double v)
{
    return {-1e300, false, v, true};
}
[[nodiscard]] constexpr Range overUnder(double low, double high)
{
    return {low, false, high, false};
}
[[nodiscard]] constexpr Range bothIncluded(double low, double high)
{
    return {low, true, high, true};
}
[[nodiscard]] constexpr Range exactly(double v)
{
    return {v, true, v, true};
}

// ---- Device acceptance ---------------------------------------------------------------------------------

// One accepted kind of screen. The big mode is 1 unless the density is below bigModeZeroUnder.
struct AcceptanceRow {
    int row;
    Range width;
    Range height;
    Range dpi;
    int bigModeZeroUnder;  // INT_MIN: 1 stands; INT_MAX: always 0
};

inline constexpr int kBigModeOne = INT_MIN;
inline constexpr int kBigModeZero = INT_MAX;

inline constexpr AcceptanceRow kAcceptedScreens[] = {
    {1, exactly(1600), exactly(1200), over(210), kBigModeOne},
    {2, exactly(1024), overUnder(540, 601), under(310), kBigModeOne},
    {3, exactly(1280), overUnder(720, 801), under(310), 180},
    {4, exactly(1920), overUnder(1100, 1201), under(330), 265},
    {5, exactly(2560), overUnder(1450, 1601), under(322), kBigModeZero},
    {6, exactly(2048), overUnder(1430, 1537), under(330), kBigModeZero},
    {7, bothIncluded(1794, 1920), overUnder(1000, 1081), overUnder(310, 500), kBigModeOne},
    {8, overUnder(2385, 2570), overUnder(1290, 1450), over(550), kBigModeOne},
};

struct Acceptance {
    bool refused = true;
    int bigMode = 1;
};

// The screen in whole pixels and whole dots per inch; the first row that holds decides.
[[nodiscard]] constexpr Acceptance acceptScreen(int width, int height, int dpi)
{
    for (const AcceptanceRow& r : kAcceptedScreens) {
        if (r.width.holds(width) && r.height.holds(height) && r.dpi.holds(dpi)) {
            return {false, dpi < r.bigModeZeroUnder ? 0 : 1};
        }
    }
    return {true, 1};
}

// ---- Screen classes ------------------------------------------------------------------------------------

enum class LayoutFamily { Proportional, Fixed };
enum class BigModeTest { Any, Zero, NotZero };

struct Size {
    int width;
    int height;
};

// One row of the class choice. Rows 1 to 4 test the whole-number width, ratio and density; rows 5 to 9
// the width and density as reported, fraction kept. Every condition of a row must hold; row 4's two
// alternatives are two rows.
struct ScreenClassRow {
    const char* row;
    // tests
    Range wholeWidth;
    Range ratio;
    Range wholeDpi;
    BigModeTest bigModeTest;
    Range width;
    Range dpi;
    // what the row sets
    int hardType;
    std::optional<int> hardInch;
    std::optional<int> bigMode;
    std::optional<Size> canvas;  // proportional classes only
    Size nominal;                // the screen the class is drawn for
    std::optional<int> copyrightFadeMs;
    LayoutFamily layout;
};

inline constexpr ScreenClassRow kScreenClasses[] = {
    // clang-format off
    // row  whole width    ratio               whole dpi     big mode              width                    dpi
    //      class inch          big mode      canvas              nominal       fade          layout
    {"1",  exactly(1600), kAny,               kAny,         BigModeTest::Any,     kAny,                    kAny,
     12, std::nullopt, std::nullopt, Size{1920, 1128}, {1920, 1128}, std::nullopt, LayoutFamily::Proportional},
    {"2",  kAny,          under(145),         kAny,         BigModeTest::Any,     kAny,                    kAny,
     19, std::nullopt, 0,            Size{2048, 1440}, {2048, 1440}, 2100,         LayoutFamily::Proportional},
    {"3a", kAny,          overUnder(168, 188), kAny,        BigModeTest::Zero,    kAny,                    kAny,
     12, std::nullopt, 0,            Size{1920, 1128}, {1920, 1128}, 2100,         LayoutFamily::Proportional},
    {"3b", kAny,          overUnder(168, 188), kAny,        BigModeTest::NotZero, kAny,                    kAny,
     17, std::nullopt, 1,            Size{1920, 1104}, {1920, 1104}, 2100,         LayoutFamily::Proportional},
    {"4",  kAny,          overUnder(163, 169), kAny,        BigModeTest::Any,     kAny,                    kAny,
     15, std::nullopt, 1,            Size{1794, 1080}, {1794, 1080}, 2100,         LayoutFamily::Proportional},
    {"4",  kAny,          over(175),          over(450),    BigModeTest::Any,     kAny,                    kAny,
     15, std::nullopt, 1,            Size{1794, 1080}, {1794, 1080}, 2100,         LayoutFamily::Proportional},
    {"5a", kAny,          kAny,               kAny,         BigModeTest::Any,     exactly(1280),           over(190),
     0,  7,            1,            std::nullopt,     {1280, 800},  2100,         LayoutFamily::Fixed},
    {"5b", kAny,          kAny,               kAny,         BigModeTest::Any,     exactly(1280),           atMost(190),
     0,  std::nullopt, std::nullopt, std::nullopt,     {1280, 800},  2100,         LayoutFamily::Fixed},
    {"6",  kAny,          kAny,               kAny,         BigModeTest::Any,     exactly(1024),           kAny,
     1,  std::nullopt, 1,            std::nullopt,     {1024, 600},  2100,         LayoutFamily::Fixed},
    {"7a", kAny,          kAny,               kAny,         BigModeTest::Any,     exactly(1920),           under(310),
     2,  std::nullopt, std::nullopt, std::nullopt,     {1920, 1200}, 2100,         LayoutFamily::Fixed},
    {"7b", kAny,          kAny,               kAny,         BigModeTest::Any,     exactly(1920),           atLeast(310),
     4,  std::nullopt, 1,            std::nullopt,     {1920, 1200}, std::nullopt, LayoutFamily::Fixed},
    {"8",  kAny,          kAny,               kAny,         BigModeTest::Any,     exactly(2560),           kAny,
     3,  std::nullopt, std::nullopt, std::nullopt,     {2560, 1600}, std::nullopt, LayoutFamily::Fixed},
    {"9",  kAny,          kAny,               kAny,         BigModeTest::Any,     bothIncluded(1794, 1920), kAny,
     5,  std::nullopt, 1,            std::nullopt,     {1920, 1080}, 2100,         LayoutFamily::Fixed},
    // clang-format on
};

struct ScreenInputs {
    int wholeWidth;
    int ratio;
    int wholeDpi;
    int bigMode;
    double width;
    double dpi;
};

[[nodiscard]] constexpr bool bigModeHolds(BigModeTest test, int bigMode)
{
    switch (test) {
    case BigModeTest::Any: return true;
    case BigModeTest::Zero: return bigMode == 0;
    case BigModeTest::NotZero: return bigMode != 0;
    }
    return false;
}

// The first row that holds, or nullptr: then nothing is set and nothing laid out.
[[nodiscard]] constexpr const ScreenClassRow* findScreenClass(const ScreenInputs& in)
{
    for (const ScreenClassRow& r : kScreenClasses) {
        if (r.wholeWidth.holds(in.wholeWidth) && r.ratio.holds(in.ratio) && r.wholeDpi.holds(in.wholeDpi) &&
            bigModeHolds(r.bigModeTest, in.bigMode) && r.width.holds(in.width) && r.dpi.holds(in.dpi)) {
            return &r;
        }
    }
    return nullptr;
}

[[nodiscard]] constexpr bool isProportionalClass(int hardType)
{
    return hardType >= 10;
}

}  // namespace orv
