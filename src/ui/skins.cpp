#include "ui/skins.h"

#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace orv::ui {

namespace {

// Quiet greys, so the black label reads well and the pressed colour stands out.
constexpr QColor kBorder{0x8C, 0x94, 0x9C};
constexpr QColor kFill{0xE6, 0xE9, 0xEC};

constexpr double kBorderWidth = 2;
constexpr double kCornerRadius = 4;
constexpr double kLabelPadding = 4;
constexpr double kDisabledOpacity = 0.1;

struct NamedSkin {
    const char* name;
    SkinStyle style;
};

const NamedSkin kSkins[] = {
    {"skinButtonKey1", {kBorder, kFill, QColor(0x12, 0x6F, 0x33)}},  // green: diseases
    {"skinButtonKey2", {kBorder, kFill, QColor(0x09, 0x34, 0x82)}},  // blue: heads, symptoms
    {"skinButtonKey3", {kBorder, kFill, QColor(0xAF, 0x59, 0x0C)}},  // brown: body sites
    {"skinButtonKey9", {kBorder, kFill, QColor(0xEE, 0xEE, 0xEE)}},  // light grey: blank buttons
};

QRectF atLeastMinimum(const QRectF& rect)
{
    return QRectF(rect.topLeft(), QSizeF(std::max(rect.width(), double(kSkinMinimumSize.width())),
                                         std::max(rect.height(), double(kSkinMinimumSize.height()))));
}

QRectF labelRectIn(const QRectF& fill)
{
    return fill.adjusted(kLabelPadding, 0, -kLabelPadding, 0);
}

// The border rectangle, the fill rectangle inside it and the label on top.
void paintParts(QPainter& painter, const QRectF& border, const QColor& borderColour, const QColor& fillColour,
                const QString& label, const QColor& textColor, const QFont& font)
{
    painter.save();
    const QRectF fill = border.adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth);
    painter.setPen(Qt::NoPen);
    painter.setBrush(borderColour);
    painter.drawRoundedRect(border, kCornerRadius, kCornerRadius);
    painter.setBrush(fillColour);
    painter.drawRoundedRect(fill, kCornerRadius - kBorderWidth / 2, kCornerRadius - kBorderWidth / 2);

    // Long Japanese labels have no spaces: break between words where possible, else anywhere.
    QTextOption option(Qt::AlignCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.setFont(font);
    painter.setPen(textColor);
    painter.drawText(labelRectIn(fill), label, option);
    painter.restore();
}

}  // namespace

QRectF skinLabelRect(const QRectF& rect)
{
    const QRectF border = atLeastMinimum(rect);
    return labelRectIn(border.adjusted(kBorderWidth, kBorderWidth, -kBorderWidth, -kBorderWidth));
}

const SkinStyle* findSkin(const QString& name)
{
    for (const NamedSkin& skin : kSkins) {
        if (name == QLatin1String(skin.name)) {
            return &skin.style;
        }
    }
    return nullptr;
}

void paintSkin(QPainter& painter, const QRectF& rect, const SkinStyle& skin, SkinState state,
               const QString& label, const QColor& textColor, const QFont& font)
{
    const QRectF border = atLeastMinimum(rect);
    // Over looks like up; only holding the button changes its fill.
    const QColor fill = state == SkinState::Down ? skin.pressed : skin.fill;
    if (state != SkinState::Disabled) {
        paintParts(painter, border, skin.border, fill, label, textColor, font);
        return;
    }
    // The skin fades as a whole: drawn once into a layer, so the parts do not show through each other.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    QImage layer((border.size() * ratio).toSize().expandedTo(QSize(1, 1)),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter layerPainter(&layer);
        layerPainter.setRenderHints(painter.renderHints());
        paintParts(layerPainter, QRectF(QPointF(0, 0), border.size()), skin.border, fill, label, textColor,
                   font);
    }
    painter.save();
    painter.setOpacity(painter.opacity() * kDisabledOpacity);
    painter.drawImage(border.topLeft(), layer);
    painter.restore();
}

}  // namespace orv::ui
