#pragma once

#include "layout/placement.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace orv {

// The screen classes 0 to 5 place every control at whole pixels of one nominal screen, unscaled.

// Normal and enlarged font sizes of the explanation text, Japanese and English.
struct FixedTextSizes {
    int japaneseBase;
    int englishBase;
    int japaneseBig;
    int englishBig;
};

struct Rect {
    double x;
    double y;
    double width;
    double height;
};

// The result strip: slot k (0 to 4) at left + k * pitch, thumbnails at the top, labels on one row.
struct StripMetrics {
    double left;
    double pitch;
    double top;
    double thumbnailWidth;
    double thumbnailHeight;
    double labelY;
    double labelWidth;
    int labelFont;
};

// The keyword grid: three columns of eight buttons, filled column by column, each as high as the pitch.
struct GridMetrics {
    std::array<double, 3> columns;
    double buttonWidth;
    double buttonHeight;
    double top;
    int japaneseFont;
    int englishFont;
};

// The page arrows: size and font from the class's metrics, places of the class's own.
struct ArrowMetrics {
    double leftX;
    double rightX;
    double y;
    double width;
    double height;
    int font;
};

struct HelpTextMetrics {
    double y;
    double height;
    int font;
};

struct FontOverride {
    ControlId control;
    int font;
};

enum class FixedVariant {
    Full,         // every screen laid out for the nominal size
    KeywordGrid,  // the base variant of class 0: the keyword grid only, everything else as placed
};

struct FixedLayout {
    int hardType;
    int hardInch;  // 7 for the 7-inch variant of class 0, else 0
    FixedVariant variant;
    double nominalWidth;
    double nominalHeight;
    FixedTextSizes textSizes;
    GridMetrics grid;
    // Full layouts only.
    bool setsKeywordPanel;    // the 7-inch variant leaves the keyword screen's panel as placed
    bool hidesLargeViewText;  // class 1 leaves the large-view text as it is
    StripMetrics strip;
    Rect mainPicture;
    Rect textArea;
    Rect fullScreenPicture;
    Rect largePicture;
    HelpTextMetrics helpText;
    ArrowMetrics arrows;
    std::span<const Placement> controls;         // every other control the layout places
    std::span<const FontOverride> englishFonts;  // with English content
    Placement englishConsentText;                // with an English system language
    // Clear: the controls it places again as at start-up (classes 1 and 2), or the text area alone
    // (class 0), or nothing.
    std::span<const ControlId> clearControls;
    std::optional<Rect> clearTextArea;
};

// x or y of a row that keeps the control's base position.
inline constexpr double kBasePosition = -1.0e9;

// The layout of a fixed class, or nullptr for any other class.
[[nodiscard]] const FixedLayout* findFixedLayout(int hardType, int hardInch);

// Every row the layout applies at start-up, for the content language and the system language
// (0 Japanese, 1 English). Rows at kBasePosition already carry the base position.
[[nodiscard]] std::vector<Placement> fixedPlacement(const FixedLayout& layout, int contentLanguage,
                                                    int systemLanguage);

// The rows Clear applies: a subset of the start-up rows in classes 1 and 2, the text area in class 0,
// nothing in classes 3 to 5.
[[nodiscard]] std::vector<Placement> fixedClearPlacement(const FixedLayout& layout, int contentLanguage,
                                                         int systemLanguage);

// The normal size of the explanation text for the content language.
[[nodiscard]] constexpr int explanationTextSize(const FixedTextSizes& sizes, int contentLanguage)
{
    return contentLanguage == 0 ? sizes.japaneseBase : sizes.englishBase;
}

// The height of a label of that many lines at that font size.
[[nodiscard]] constexpr double labelHeight(int font, int lines = 1)
{
    const int line = (font * 6 + 4) / 5;  // 1.2 times the size, rounded up
    return lines * line + 2;
}

// The opacity of the hidden language selectors.
inline constexpr double kHiddenSelectorOpacity = 0.03;

// Every fixed layout, for tests that walk them all.
[[nodiscard]] std::span<const FixedLayout> fixedLayouts();

}  // namespace orv
