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
    // Class 4 also serves 1920-wide screens lower than its nominal 1200 (down to 1001): on a screen lower
    // than its content reaches (see fixedLowestContent) every vertical number is multiplied by the
    // largest factor that keeps what it places on the screen; on any other screen it is placed as drawn.
    // Fonts and the height of labels stay; the photos keep their proportion (their width follows the height,
    // the enlarged views' pictures stay centred).
    bool scalesToLowerScreens;
};

// The real screen a fixed layout is applied to, in pixels.
struct ScreenSize {
    double width;
    double height;
};

// x or y of a row that keeps the control's base position.
inline constexpr double kBasePosition = -1.0e9;

// The layout of a fixed class, or nullptr for any other class.
[[nodiscard]] const FixedLayout* findFixedLayout(int hardType, int hardInch);

// Every row the layout applies at start-up, for the content language and the system language
// (0 Japanese, 1 English) on the real screen. Rows at kBasePosition already carry the base position.
// The help text ends at the screen's bottom and right edges (it scrolls), so its last lines and its
// scroll bar can be reached on screens smaller than the nominal one; the base variant of class 0 gets
// that row too, from the base placement.
[[nodiscard]] std::vector<Placement> fixedPlacement(const FixedLayout& layout, int contentLanguage,
                                                    int systemLanguage, ScreenSize screen);

// The rows Clear applies: a subset of the start-up rows in classes 1 and 2, the text area in class 0,
// nothing in classes 3 to 5.
[[nodiscard]] std::vector<Placement> fixedClearPlacement(const FixedLayout& layout, int contentLanguage,
                                                         int systemLanguage, ScreenSize screen);

// What the vertical numbers of the layout are multiplied by on a screen of that height: below 1 only
// for a layout that scales to lower screens, on a screen lower than its content reaches.
[[nodiscard]] double fixedVerticalFactor(const FixedLayout& layout, double screenHeight);

// How far down the layout's content reaches on its nominal screen: the lowest bottom edge of everything
// it places, but the panels and backgrounds, the help text and a hidden large-view text.
[[nodiscard]] double fixedLowestContent(const FixedLayout& layout);

// The help text's row kept within the screen: no lower than its bottom edge, no wider than its width.
[[nodiscard]] Placement helpTextOnScreen(Placement row, ScreenSize screen);

// The gap a fixed layout leaves between neighbouring disease labels of the result strip, whose label
// width may exceed the slot pitch: the gap of class 4 (285-pixel labels on a 293-pixel pitch).
inline constexpr double kStripLabelGap = 8;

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
