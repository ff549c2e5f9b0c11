#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace orv::ui {

enum class SkinState { Up, Over, Down, Disabled };

// The colours of one keyword button skin. The skins share their up and over look and differ only in
// the colour that fills them while held.
struct SkinStyle {
    QColor border;
    QColor fill;
    QColor pressed;
};

// A skinned button is never drawn smaller than this.
inline constexpr QSize kSkinMinimumSize{30, 30};

// skinButtonKey1, skinButtonKey2, skinButtonKey3 or skinButtonKey9; nullptr for any other name.
[[nodiscard]] const SkinStyle* findSkin(const QString& name);

// Where a skinned button of that rectangle draws its label.
[[nodiscard]] QRectF skinLabelRect(const QRectF& rect);

// Draws the skin over the whole rectangle: the border rectangle, the fill rectangle inside it (the
// pressed colour while down), and the label wrapped and centred on top. Disabled draws everything at
// opacity 0.1.
void paintSkin(QPainter& painter, const QRectF& rect, const SkinStyle& skin, SkinState state,
               const QString& label, const QColor& textColor, const QFont& font);

}  // namespace orv::ui
