#include "ui/widgets.h"

#include "model/look.h"
#include "ui/skins.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace orv::ui {

namespace {

constexpr double kCornerRadius = 6.0;
constexpr double kPlaceholderLine = 2.0;
// A button with nothing to do: flat, without its colour, and the caption in a grey that still reads on it.
constexpr QColor kUnavailableFace{0xD5, 0xD9, 0xDC};
constexpr QColor kUnavailableText{0x50, 0x57, 0x5E};
// The frame of a marked picture, in pixels of the widget, at least this wide or this share of the
// shorter side.
constexpr double kMarkWidth = 5.0;
constexpr double kMarkShare = 0.05;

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

int legiblePixels(double scale)
{
    return std::max(1, static_cast<int>(std::lround(kLegibleCaptionPixels * scale)));
}

QFont controlFont(const Control& control, double scale)
{
    QFont font;
    if (!control.fontFamily.isEmpty()) {
        font.setFamily(control.fontFamily);
    }
    const int size = std::max(control.fontSize.value_or(16), kLegibleCaptionPixels);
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

void ImageWidget::setPicture(const std::optional<QString>& path, const std::optional<QString>& standIn)
{
    if (path == path_ && standIn == standIn_) {
        return;
    }
    path_ = path;
    standIn_ = standIn;
    if (shownPath_ != path_) {
        // The old picture is not kept for a widget that shows something else.
        pixmap_ = QPixmap();
        shownPath_.reset();
    }
    if (isVisible()) {
        preparePicture();
    }
    update();
}

bool ImageWidget::showsPlaceholder() const
{
    return !path_ || !cache_.isPicture(*path_);
}

QSize ImageWidget::pixelSize() const
{
    const double ratio = devicePixelRatioF();
    return QSize(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                 std::max(1, static_cast<int>(std::lround(height() * ratio))));
}

void ImageWidget::hold(const QPixmap& pixmap, const std::optional<QString>& path, const QSize& size,
                       bool final)
{
    pixmap_ = pixmap;
    shownPath_ = path;
    pixmapSize_ = size;
    final_ = final;
}

void ImageWidget::preparePicture()
{
    if (showsPlaceholder()) {
        ++request_;
        dropPending();
        hold(QPixmap(), path_, QSize(), true);
        return;
    }
    const QSize size = pixelSize();
    const Pending wanted{*path_, size};
    if (shownPath_ == path_ && pixmapSize_ == size && !pixmap_.isNull() && final_) {
        return;
    }
    if (pending_ == wanted) {
        return;  // already being decoded
    }
    if (std::optional<QPixmap> hit = cache_.cached(*path_, size)) {
        ++request_;
        dropPending();
        hold(*hit, path_, size, true);
        return;
    }
    const quint64 request = ++request_;
    dropPending();
    pending_ = wanted;
    const bool slow = standIn_ && *standIn_ != *path_;
    if (slow) {
        // Until the slow picture is ready, the stand-in is shown in its place.
        showStandIn(request, size);
    } else if (const QPixmap quick = cache_.quickPicture(*path_, size); !quick.isNull()) {
        // A large picture: its coarse decode until the full one is ready.
        hold(quick, path_, size, false);
    } else if (shownPath_ != path_) {
        // Nothing of it yet: the place stays empty until it arrives. The same picture at another size
        // stays, drawn scaled.
        hold(QPixmap(), path_, size, false);
    } else {
        final_ = false;
    }
    cache_.decodeInBackground(wanted.path, size, this,
                              [this, request, wanted, slow](const QPixmap& pixmap, bool final) {
                                  if (request != request_) {
                                      return;  // another picture or size was asked for meanwhile
                                  }
                                  if (!final) {
                                      if (!slow || pixmap_.isNull()) {
                                          hold(pixmap, wanted.path, wanted.size, false);
                                          update();
                                      }
                                      return;
                                  }
                                  pending_.reset();
                                  hold(pixmap, wanted.path, wanted.size, true);
                                  update();
                                  emit pictureReady();
                              });
}

void ImageWidget::dropPending()
{
    if (pending_) {
        cache_.release(pending_->path, pending_->size, this);
        pending_.reset();
    }
}

void ImageWidget::showStandIn(quint64 request, const QSize& size)
{
    if ((shownPath_ == standIn_ && pixmapSize_ == size) || !cache_.isPicture(*standIn_)) {
        return;
    }
    if (std::optional<QPixmap> hit = cache_.cached(*standIn_, size)) {
        hold(*hit, standIn_, size, false);
        return;
    }
    hold(QPixmap(), standIn_, size, false);
    cache_.decodeInBackground(*standIn_, size, this,
                              [this, request, standIn = *standIn_, size](const QPixmap& pixmap, bool final) {
                                  if (request == request_ && final && !final_ && shownPath_ == standIn) {
                                      hold(pixmap, standIn, size, false);
                                      update();
                                  }
                              });
}

void ImageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible()) {
        preparePicture();
    }
}

void ImageWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    preparePicture();
}

void ImageWidget::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden picture holds no pixels of its own; the cache may still have them for the next show.
    ++request_;
    dropPending();
    hold(QPixmap(), std::nullopt, QSize(), false);
}

void ImageWidget::setMark(const std::optional<QColor>& colour)
{
    if (mark_ != colour) {
        mark_ = colour;
        update();
    }
}

void ImageWidget::setBadge(const std::optional<DrawnBadge>& badge)
{
    if (badge_ != badge) {
        badge_ = badge;
        update();
    }
}

void ImageWidget::setChosen(std::optional<bool> chosen)
{
    if (chosen_ == chosen) {
        return;
    }
    chosen_ = chosen;
    notifyCheckedChange(this);
}

void ButtonWidget::setChosen(std::optional<bool> chosen)
{
    if (chosen_ == chosen) {
        return;
    }
    chosen_ = chosen;
    notifyCheckedChange(this);
}

void notifyCheckedChange(QWidget* widget)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    paintPicture();
    if (mark_) {
        QPainter painter(this);
        const double width = std::max(kMarkWidth, std::min(this->width(), height()) * kMarkShare);
        painter.setPen(QPen(*mark_, width));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }
    if (badge_) {
        QPainter painter(this);
        paintBadge(painter, QRectF(rect()), *badge_);
    }
}

// The picture's place within the widget's: the largest of the picture's shape, centred in it (the rest
// shows what lies beneath), or, for a background, the smallest that covers it.
QRectF ImageWidget::pictureRect(const QSize& picture) const
{
    const QSizeF place = QSizeF(size());
    if (picture.isEmpty() || place.isEmpty()) {
        return QRectF(rect());
    }
    const QSizeF shown =
        QSizeF(picture).scaled(place, fillsPlace_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    return QRectF(QPointF((place.width() - shown.width()) / 2, (place.height() - shown.height()) / 2), shown);
}

void ImageWidget::paintPicture()
{
    QPainter painter(this);
    const QRect r = rect();
    if (!pixmap_.isNull()) {
        const QRectF target = pictureRect(pixmap_.size());
        const double ratio = devicePixelRatioF();
        if (std::abs(target.width() * ratio - pixmap_.width()) < 1 &&
            std::abs(target.height() * ratio - pixmap_.height()) < 1) {
            // Decoded at the size shown: drawn pixel for pixel.
            pixmap_.setDevicePixelRatio(ratio);
            painter.drawPixmap(target.topLeft(), pixmap_);
        } else {
            // A coarse decode, for the few frames until the full one is ready, a picture smaller than
            // its place, or a background covering a place of another shape.
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(target, pixmap_, QRectF(pixmap_.rect()));
        }
        return;
    }
    // Neutral placeholder: a soft grey tile, with a faint picture frame where the picture is missing
    // rather than still being decoded.
    painter.fillRect(r, QColor(0xE4, 0xE7, 0xEA));
    if (!showsPlaceholder()) {
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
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
    const FittedCaption caption = fittedCaption(control, scale, size());
    if (text() == control.text && this->font() == font && face_ == face && text_ == textColour &&
        skin_ == skin && caption_ == caption) {
        return;
    }
    setText(control.text);
    setFont(font);
    setToolTip(caption.elided ? control.text : QString());
    face_ = face;
    text_ = textColour;
    skin_ = skin;
    caption_ = caption;
    captionFont_ = font;
    captionFont_.setPixelSize(caption.fontSize);
    update();
}

FittedCaption ButtonWidget::fittedCaption(const Control& control, double scale, const QSize& size)
{
    const QFont font = controlFont(control, scale);
    const QRectF room = captionRect(QRectF(QPointF(0, 0), QSizeF(size)), control.skin.value_or(QString()));
    return fitCaption(control.text, font, font.pixelSize(), room.size(), CaptionLines::Wrapped,
                      legiblePixels(scale));
}

QRectF ButtonWidget::captionRect(const QRectF& rect, const QString& skin)
{
    if (!skin.isEmpty() && findSkin(skin) != nullptr) {
        return skinLabelRect(rect);
    }
    return textRect(rect.toRect());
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

void ButtonWidget::setAvailable(bool available)
{
    if (available_ != available) {
        available_ = available;
        update();
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void ButtonWidget::setPointedOut(bool pointedOut)
{
    if (pointedOut_ != pointedOut) {
        pointedOut_ = pointedOut;
        update();
    }
}

void ButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (const SkinStyle* skin = skin_.isEmpty() ? nullptr : findSkin(skin_)) {
        SkinState state = SkinState::Up;
        if (!isEnabled() || !available_) {
            state = SkinState::Disabled;
        } else if (isDown()) {
            state = SkinState::Down;
        } else if (hovered_) {
            state = SkinState::Over;
        }
        paintSkin(painter, QRectF(rect()), *skin, state, caption_.text, text_, captionFont_);
    } else {
        paintStandard(painter);
    }
    if (pointedOut_) {
        // Amber on a dark edge, as the focus ring, but thicker: seen on either design.
        const qreal width = std::max(3.0, height() / 14.0);
        const QRectF ring = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x1A, 0x1A, 0x1A), width + 2));
        painter.drawRoundedRect(ring, kCornerRadius, kCornerRadius);
        painter.setPen(QPen(QColor(0xFF, 0xB0, 0x00), width));
        painter.drawRoundedRect(ring, kCornerRadius, kCornerRadius);
    }
}

void ButtonWidget::paintStandard(QPainter& painter)
{
    const QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (!isEnabled() || !available_) {
        painter.setPen(QPen(kUnavailableFace.darker(115), 1));
        painter.setBrush(kUnavailableFace);
        painter.drawRoundedRect(r, kCornerRadius, kCornerRadius);
        painter.setPen(kUnavailableText);
        painter.setFont(captionFont_);
        painter.drawText(textRect(rect()), Qt::AlignCenter | Qt::TextWordWrap, caption_.text);
        return;
    }
    QColor face = face_;
    if (isDown()) {
        face = face.darker(130);
    } else if (hovered_) {
        face = face.lighter(108);
    }
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, face.lighter(isDown() ? 100 : kFaceTopLightness));
    gradient.setColorAt(1, face);
    painter.setPen(QPen(face.darker(150), 1));
    painter.setBrush(gradient);
    painter.drawRoundedRect(r, kCornerRadius, kCornerRadius);
    painter.setPen(readableText(text_, face));
    painter.setFont(captionFont_);
    painter.drawText(textRect(rect()), Qt::AlignCenter | Qt::TextWordWrap, caption_.text);
}

}  // namespace orv::ui
