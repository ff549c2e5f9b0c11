#pragma once

#include "model/control.h"
#include "ui/caption_fit.h"
#include "ui/picture_cache.h"
#include "ui/thread_handoff.h"
#include "ui/urgency_marks.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace orv::ui {

// Shows a picture at the size of the control; a neutral placeholder where the picture is missing. The
// picture is decoded when it is set, shown or resized, never while painting. A picture marked slow (a
// high-resolution variant) is decoded on a worker thread; meanwhile the stand-in is shown in its place.
// A large picture is shown from a coarse decode until a worker thread has decoded it in full.
class ImageWidget : public QWidget {
    Q_OBJECT
public:
    ImageWidget(PictureCache& cache, QWidget* parent);
    void setPicture(const std::optional<QString>& path, const std::optional<QString>& standIn = std::nullopt);
    [[nodiscard]] const std::optional<QString>& picturePath() const { return path_; }
    [[nodiscard]] bool showsPlaceholder() const;
    // The picture whose pixels are held: the path's, the stand-in's, or none.
    [[nodiscard]] const std::optional<QString>& heldPicture() const { return shownPath_; }
    // Whether the picture of the path is drawn (not the stand-in, nor a decode still running).
    [[nodiscard]] bool showsDecodedPicture() const
    {
        return shownPath_ == path_ && !pixmap_.isNull() && final_;
    }
    // A frame of that colour marks the picture; none without.
    void setMark(const std::optional<QColor>& colour);
    [[nodiscard]] const std::optional<QColor>& mark() const { return mark_; }
    // The badge of an urgent disease in the picture's corner; none without.
    void setBadge(const std::optional<DrawnBadge>& badge);
    [[nodiscard]] const std::optional<DrawnBadge>& badge() const { return badge_; }
    // A picture a tap acts on is a button to a screen reader, with a press action that taps it.
    void setPressable(bool pressable) { pressable_ = pressable; }
    // A background covers its place, cut at the edges where the shapes differ; any other picture keeps
    // its proportion within its place.
    void setFillsPlace(bool fills) { fillsPlace_ = fills; }
    [[nodiscard]] QRectF pictureRect(const QSize& picture) const;
    [[nodiscard]] bool pressable() const { return pressable_; }
    void press() { emit tapped(); }
    // Whether the picture is the chosen one of its row (nullopt: it cannot be chosen); a screen reader is
    // told of each change.
    void setChosen(std::optional<bool> chosen);
    [[nodiscard]] std::optional<bool> chosen() const { return chosen_; }

signals:
    void tapped();
    void pictureReady();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Pending {
        QString path;
        QSize size;
        bool operator==(const Pending&) const = default;
    };
    void preparePicture();
    // Gives up the decode under way for this widget: another picture or size is wanted, or none.
    void dropPending();
    // Holds the stand-in of a slow picture, from the cache or once decoded.
    void showStandIn(quint64 request, const QSize& size);
    void paintPicture();
    void hold(const QPixmap& pixmap, const std::optional<QString>& path, const QSize& size, bool final);
    [[nodiscard]] QSize pixelSize() const;

    PictureCache& cache_;
    std::optional<QString> path_;
    std::optional<QString> standIn_;
    std::optional<QString> shownPath_;  // what pixmap_ holds
    QPixmap pixmap_;
    QSize pixmapSize_;
    bool final_ = false;              // pixmap_ is the picture itself, fully decoded
    std::optional<Pending> pending_;  // the decode under way on a worker thread
    quint64 request_ = 0;             // the decode that may still set pixmap_
    std::optional<QColor> mark_;
    std::optional<DrawnBadge> badge_;
    bool pressable_ = false;
    bool fillsPlace_ = false;
    std::optional<bool> chosen_;
};

// A button in the standard look tinted by its face colour, or drawn by its skin. Its caption is fitted
// into it (smaller type, then cut); a disabled button is drawn faded.
class ButtonWidget : public QAbstractButton {
    Q_OBJECT
public:
    explicit ButtonWidget(QWidget* parent);
    // Takes the control's caption, font, colours and skin; the size must be set first, as the caption is
    // fitted into it.
    void mirror(const Control& control, double scale);
    [[nodiscard]] const QString& skinName() const { return skin_; }
    [[nodiscard]] const FittedCaption& caption() const { return caption_; }
    // Where the caption is drawn, for a button of that size and skin.
    [[nodiscard]] static QRectF captionRect(const QRectF& rect, const QString& skin);
    // The caption a button of that size draws for the control.
    [[nodiscard]] static FittedCaption fittedCaption(const Control& control, double scale, const QSize& size);
    // As for a picture: a press taps the button, and a chosen one (a panel tab, a keyword) is checked
    // to a screen reader; the button shows its state by its colours.
    [[nodiscard]] static bool pressable() { return true; }
    void press() { click(); }
    void setChosen(std::optional<bool> chosen);
    [[nodiscard]] std::optional<bool> chosen() const { return chosen_; }
    // A button with nothing to do now (a page arrow on the last page) is drawn unavailable and is so to a
    // screen reader, but keeps its place in the keyboard's order.
    void setAvailable(bool available);
    [[nodiscard]] bool available() const { return available_; }
    // A ring drawn around the button points it out for a moment.
    void setPointedOut(bool pointedOut);
    [[nodiscard]] bool pointedOut() const { return pointedOut_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void paintStandard(QPainter& painter);
    QColor face_{QStringLiteral("#DDDDDD")};
    QColor text_{Qt::black};
    QString skin_;
    FittedCaption caption_;
    QFont captionFont_;
    bool hovered_ = false;
    bool pointedOut_ = false;
    bool available_ = true;
    std::optional<bool> chosen_;
};

// Tells a screen reader that the widget's checked state changed.
void notifyCheckedChange(QWidget* widget);

// The font of the control's text at that scale, never below the legible size.
[[nodiscard]] QFont controlFont(const Control& control, double scale);
// kLegibleCaptionPixels at that scale.
[[nodiscard]] int legiblePixels(double scale);
[[nodiscard]] QColor colourOr(const std::optional<QString>& colour, const QColor& fallback);

}  // namespace orv::ui
