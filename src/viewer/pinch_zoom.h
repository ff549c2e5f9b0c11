#pragma once

// Pure parts of the pinch zoom: how a pinch report is judged, the name of a photo's high-resolution
// variant, and the geometry and font sizes the text zoom sets. Nothing here knows the application
// object, so each piece can be checked on its own.

#include <QString>

#include <optional>

namespace orv {

enum class PinchPhase { Begin, Update, End };

// One report of the pinch gesture source for the control under the fingers.
struct PinchReport {
    PinchPhase phase = PinchPhase::Update;
    double scaleX = 1.0;
    double scaleY = 1.0;
};

enum class PinchDirection { In, Out };

// Only update reports act. An update is a pinch-out when either factor is above 1, any other update
// (both factors 1 or less) is a pinch-in.
[[nodiscard]] constexpr std::optional<PinchDirection> pinchDirection(const PinchReport& report)
{
    if (report.phase != PinchPhase::Update) {
        return std::nullopt;
    }
    return report.scaleX > 1.0 || report.scaleY > 1.0 ? PinchDirection::Out : PinchDirection::In;
}

// The name of a photo's high-resolution variant: the name up to its first "." followed by "bbb.jpg"
// (pm01.jpg gives pm01bbb.jpg); a name without a dot is kept whole.
[[nodiscard]] QString fu_bbb_set(const QString& photo);

// Place and size of a text area in whole pixels.
struct TextBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const TextBox&) const = default;
};

// value × tenths / 10 to the nearest whole pixel, halves upward (screen sizes are never negative).
[[nodiscard]] constexpr int tenthsOf(int value, int tenths)
{
    return (value * tenths + 5) / 10;
}

// The enlarged explanation text of the proportional classes: seven tenths of the screen width and six
// tenths of its height, rounded to whole pixels, grown up and to the left from the normal area so that
// the bottom-right corner stays where it is.
[[nodiscard]] constexpr TextBox proportionalEnlargedText(int screenWidth, int screenHeight,
                                                         const TextBox& normal)
{
    const int width = tenthsOf(screenWidth, 7);
    const int height = tenthsOf(screenHeight, 6);
    return {normal.x - (width - normal.width), normal.y - (height - normal.height), width, height};
}

// The explanation text's two geometries in a fixed class (0 to 5).
struct FixedTextZoomRow {
    int hardType;
    int hardInch;  // class 0: 7 for the 7-inch variant, 0 for the base variant; 0 in every other class
    TextBox enlarged;
    TextBox normal;
};

inline constexpr FixedTextZoomRow kFixedTextZoom[] = {
    {0, 7, {570, 375, 684, 327}, {765, 470, 484, 227}},
    {0, 0, {570, 389, 684, 327}, {765, 484, 484, 227}},
    {1, 0, {364, 176, 637, 348}, {588, 323, 429, 201}},
    {2, 0, {794, 453, 1085, 632}, {1143, 705, 736, 380}},
    {3, 0, {1067, 704, 1444, 734}, {1517, 944, 994, 494}},
    {4, 0, {526, 247, 1353, 788}, {1143, 655, 736, 380}},
    {5, 0, {503, 363, 1276, 628}, {1103, 633, 676, 358}},
};

// The row of a fixed class, or nullptr for a class without one (the proportional classes).
[[nodiscard]] constexpr const FixedTextZoomRow* fixedTextZoom(int hardType, int hardInch)
{
    const int variant = hardType == 0 && hardInch == 7 ? 7 : 0;
    for (const FixedTextZoomRow& row : kFixedTextZoom) {
        if (row.hardType == hardType && row.hardInch == variant) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace orv
