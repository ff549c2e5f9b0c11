#include "ui/widgets.h"

#include "ui/skins.h"

#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orv::ui {

namespace {

constexpr double kCornerRadius = 6.0;
constexpr double kPlaceholderLine = 2.0;

QRectF textRect(const QRect& r)
{
    return QRectF(r).adjusted(4, 2, -4, -2);
}

// The standard look's face runs from a lighter top to the face colour at the bottom.
constexpr int kFaceTopLightness = 115;
// The contrast text needs on its face to be read easily (WCAG AA for body text).
constexpr double kReadableContrast = 4.5;

double relativeLuminance(const QColor& c)
{
    const auto linear = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The lower contrast of the text on the two ends of the face's gradient.
double contrastOnFace(const QColor& text, const QColor& face)
{
    return std::min(contrastRatio(text, face), contrastRatio(text, face.lighter(kFaceTopLightness)));
}

// The declared text colour where it reads well on the face, else black or white, whichever reads better:
// a face colour given without a matching text colour must not make the caption unreadable.
QColor readableText(const QColor& declared, const QColor& face)
{
    if (contrastOnFace(declared, face) >= kReadableContrast) {
        return declared;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastOnFace(black, face) >= contrastOnFace(white, face) ? black : white;
}

}  // namespace

const QPixmap& PictureCache::picture(const QString& path)
{
    auto it = pictures_.find(path);
    if (it == pictures_.end()) {
        QPixmap pixmap;
        // Only plain relative paths inside the installation directory are shown.
        if (!path.isEmpty() && !QDir::isAbsolutePath(path) &&
            !path.split(QChar(u'/')).contains(QStringLiteral(".."))) {
            const QString full = QDir(installDir_).filePath(path);
            if (QFileInfo(full).isFile()) {
                pixmap.load(full);
            }
        }
        it = pictures_.insert(path, pixmap);
    }
    return *it;
}

QFont controlFont(const Control& control, double scale)
{
    QFont font;
    if (!control.fontFamily.isEmpty()) {
        font.setFamily(control.fontFamily);
    }
    const int size = control.fontSize.value_or(16);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size * scale))));
    font.setBold(control.bold);
    return font;
}

QColor colourOr(const std::optional<QString>& colour, const QColor& fallback)
{
    if (!colour) {
        return fallback;
    }
    // "#RRGGBB"; anything else keeps the fallback
    bool ok = false;
    const uint rgb =
        colour->size() == 7 && colour->startsWith(QChar(u'#')) ? colour->mid(1).toUInt(&ok, 16) : 0;
    return ok ? QColor::fromRgb(static_cast<QRgb>(rgb)) : fallback;
}

ImageWidget::ImageWidget(PictureCache& cache, QWidget* parent) : QWidget(parent), cache_(cache) {}

void ImageWidget::setPicture(const std::optional<QString>& path)
{
    if (path != path_) {
        path_ = path;
        update();
    }
}

bool ImageWidget::showsPlaceholder() const
{
    return !path_ || cache_.picture(*path_).isNull();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    if (!showsPlaceholder()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(r, cache_.picture(*path_));
        return;
    }
    // Neutral placeholder: a soft grey tile with a faint picture frame.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(r, QColor(0xE4, 0xE7, 0xEA));
    const double side = std::min(r.width(), r.height()) * 0.35;
    const QRectF icon(r.center().x() - side / 2, r.center().y() - side / 2.6, side, side * 0.76);
    QPen pen(QColor(0xB5, 0xBC, 0xC4), kPlaceholderLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(icon, 3, 3);
    QPainterPath mountains;
    mountains.moveTo(icon.left() + icon.width() * 0.1, icon.bottom() - icon.height() * 0.15);
    mountains.lineTo(icon.left() + icon.width() * 0.4, icon.top() + icon.height() * 0.45);
    mountains.lineTo(icon.left() + icon.width() * 0.6, icon.top() + icon.height() * 0.65);
    mountains.lineTo(icon.left() + icon.width() * 0.75, icon.top() + icon.height() * 0.5);
    mountains.lineTo(icon.right() - icon.width() * 0.1, icon.bottom() - icon.height() * 0.15);
    painter.drawPath(mountains);
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit tapped();
    }
}

ButtonWidget::ButtonWidget(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

void ButtonWidget::mirror(const Control& control, double scale)
{
    // Mirrored after every handler: only a change repaints the button.
    const QFont font = controlFont(control, scale);
    const QColor face = colourOr(control.faceColor, QColor(0xDD, 0xDD, 0xDD));
    const QColor textColour = colourOr(control.textColor, Qt::black);
    const QString skin = control.skin.value_or(QString());
    if (text() == control.text && this->font() == font && face_ == face && text_ == textColour &&
        skin_ == skin) {
        return;
    }
    setText(control.text);
    setFont(font);
    face_ = face;
    text_ = textColour;
    skin_ = skin;
    update();
}

void ButtonWidget::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    QAbstractButton::enterEvent(event);
    update();
}

void ButtonWidget::leaveEvent(QEvent* event)
{
    hovered_ = false;
    QAbstractButton::leaveEvent(event);
    update();
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (const SkinStyle* skin = skin_.isEmpty() ? nullptr : findSkin(skin_)) {
        SkinState state = SkinState::Up;
        if (!isEnabled()) {
            state = SkinState::Disabled;
        } else if (isDown()) {
            state = SkinState::Down;
        } else if (hovered_) {
            state = SkinState::Over;
        }
        paintSkin(painter, QRectF(rect()), *skin, state, text(), text_, font());
        return;
    }
    paintStandard(painter);
}

void ButtonWidget::paintStandard(QPainter& painter)
{
    QColor face = face_;
    if (isDown()) {
        face = face.darker(130);
    } else if (hovered_) {
        face = face.lighter(108);
    }
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, face.lighter(isDown() ? 100 : kFaceTopLightness));
    gradient.setColorAt(1, face);
    painter.setPen(QPen(face.darker(150), 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(r, kCornerRadius, kCornerRadius);
    painter.setPen(isEnabled() ? readableText(text_, face) : QColor(Qt::gray));
    painter.setFont(font());
    painter.drawText(textRect(rect()), Qt::AlignCenter | Qt::TextWordWrap, text());
}

}  // namespace orv::ui
