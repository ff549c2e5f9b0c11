#pragma once

#include "layout/placement.h"

#include <QFont>
#include <QSizeF>
#include <QString>

namespace orv::ui {

// A caption drawn in its control: at its own font size where it fits, else at the largest smaller size
// down to kLeastCaptionScale of it that fits, and only then cut with "…": a name with a bracketed gloss
// loses the gloss ("Strawberry mark (…)"), any other text is cut at the least size. A caption that needs
// two lines breaks before its gloss where both parts then fit. The whole text stays the accessible name
// and, once cut, the tooltip.
struct FittedCaption {
    int fontSize = 0;  // pixel size the text is drawn at
    QString text;      // the text drawn: the caption, or it with explicit line breaks, or its cut form
    bool elided = false;
    bool operator==(const FittedCaption&) const = default;
};

inline constexpr double kLeastCaptionScale = 0.7;
// No text is drawn smaller than this, in the screen's pixels: a caption cut short reads better than one
// too small to read.
inline constexpr int kLegibleCaptionPixels = kLegibleFontSize;
inline constexpr QChar kEllipsis{0x2026};

// How the control lays its caption out: lines broken between words (anywhere inside a word too long
// for a line, and anywhere in Japanese), or one line only.
enum class CaptionLines { Wrapped, Single };

// The caption fitted into a room of that size (the control's text rectangle) with the font at `fontSize`
// pixels, never smaller than `legibleSize` pixels. A room lower than one line still gets one line.
[[nodiscard]] FittedCaption fitCaption(const QString& text, QFont font, int fontSize, const QSizeF& room,
                                       CaptionLines lines = CaptionLines::Wrapped, int legibleSize = 1);

// The smallest size a caption of that size is drawn at before it is cut.
[[nodiscard]] int leastCaptionSize(int fontSize);

}  // namespace orv::ui
