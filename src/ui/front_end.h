#pragma once

#include "app/orv.h"
#include "app/shown_states.h"
#include "ui/widgets.h"

#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QGestureEvent;
class QJsonObject;
class QLabel;
class QMessageBox;
class QKeyEvent;
class QNativeGestureEvent;
class QWheelEvent;

namespace orv::ui {

class KeyboardInput;
class WindowFrame;

// The Qt Widgets front end: one widget per control, mirrored from the model after every handler.
// Taps, typing and pinches go back to the application object.
class FrontEnd : public QObject {
    Q_OBJECT
public:
    FrontEnd(Orv& orv, const QString& installDir);
    ~FrontEnd() override;

    // The window: the device's screen scaled by `scale` logical pixels per device pixel, centred.
    [[nodiscard]] QWidget* window() const { return window_; }
    [[nodiscard]] WindowFrame& frame() const { return *frame_; }
    [[nodiscard]] const PictureCache& pictures() const { return pictures_; }
    // The control's widget. The widgets of a panel are made when the panel is first shown, or here when
    // one of them is asked for first.
    [[nodiscard]] QWidget* widget(ControlId id);
    // The control's widget where it has been made already, else nullptr.
    [[nodiscard]] QWidget* builtWidget(ControlId id) const;
    // The control a widget made here shows.
    [[nodiscard]] std::optional<ControlId> controlOf(const QWidget* widget) const;
    [[nodiscard]] double scale() const { return scale_; }
    // Device pixels to widget pixels: the fit to the desktop divided by the device pixel ratio. The
    // window takes the size of the screen at that scale.
    void setScale(double scale);
    // The screen at the largest scale the window's size holds, centred, the window's background
    // around it; a window of just the size setScale gave it keeps that scale.
    void fitToWindow();
    // Scale at which a device screen fits the available desktop area (1 where it fits as it is).
    [[nodiscard]] static double fitScale(double deviceWidth, double deviceHeight, double availableWidth,
                                         double availableHeight, double devicePixelRatio);

    // Loads the font database on a worker thread. The first text a widget measures waits for it there
    // instead of loading it on the interface thread, which meanwhile reads the content and makes the
    // widgets. Called once the application object exists.
    static void loadFontsInBackground();

    // The installation-relative photos of a page of the current result (empty for none), for decoding
    // the next page's thumbnails while a page is shown: the core's own by default.
    void setPhotosOfPage(std::function<QStringList(int page)> photosOfPage)
    {
        photosOfPage_ = std::move(photosOfPage);
    }

    // Copies the whole model into the widgets.
    void mirror();
    // A user's tap on the control; false when it cannot be reached.
    bool tap(ControlId id);
    // A whole pinch-in on the control (begin, one inward update, end); false when it cannot be reached.
    bool pinchIn(ControlId id);
    // Leaves the shown screen without its own control (Escape on the keyword screen); false where the
    // screen cannot be left so.
    bool leave(ControlId panel);
    // Whether start-up or a handler left messages the user has not seen yet; shows them once. A message
    // the model has taken back since it was shown is closed.
    void showNewMessages(bool asDialog);
    // How the caption of a label or button is drawn (its font size in device pixels, its text), once its
    // widget is made; nullopt for other controls.
    [[nodiscard]] std::optional<FittedCaption> drawnCaption(ControlId id) const;
    // What the widgets draw beyond the model, for the dump: the fitted captions.
    void addDrawnFields(ControlId id, QJsonObject& entry) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The screen's widgets at the scale, in the window's middle.
    void placeCanvas(double scale);
    [[nodiscard]] QSize canvasSizeAt(double scale) const;
    void createPanels();
    // Makes the widgets of the panel's controls, once; the registry indices of the widgets made, which
    // are still to be mirrored.
    std::vector<std::size_t> buildPanel(ControlId panel);
    QWidget* createWidget(Control& control, QWidget* parent);
    // Mirrors the control into its widget and remembers it as mirrored.
    void mirrorNow(std::size_t index);
    void mirrorControl(const Control& control, QWidget* widget);
    // The states derived from the model (mark, availability, hint), which change without the control.
    void mirrorShownState(const Control& control, QWidget* widget);
    void mirrorLabel(const Control& control, QLabel* label);
    // Whether the control and its panel are shown.
    [[nodiscard]] bool isShown(const Control& control) const;
    // The caption a label of that control draws at that size.
    [[nodiscard]] FittedCaption labelCaption(const Control& control, const QSize& size) const;
    // The badge a picture of an urgent disease carries, at the size its caption is drawn.
    [[nodiscard]] std::optional<DrawnBadge> badgeOf(ControlId picture, const ShownState& shown) const;
    // After a search made from its box (typed and sent, or the search button pressed while the box or the
    // button had the focus) the focus goes to the first result, where Left and Right turn pages and a
    // screen reader says how many were found; it stays where it is when the search found nothing.
    void focusResultsAfterSearch(ControlId tapped, const QWidget* focusedBefore);
    // Has the pictures this mirror is about to show decoded together.
    void preparePictures(bool rescaled);
    void readAheadNextPage();
    void prepareFirstScreen();
    // The control's place in the window's widget pixels.
    [[nodiscard]] QRect placeOf(const Control& control) const;
    // The size in pixels at which the control's widget shows its picture.
    [[nodiscard]] QSize pixelSizeOf(const Control& control) const;
    [[nodiscard]] std::optional<QString> standInFor(const Control& control) const;
    // The control's picture into its widget, with its stand-in.
    void showPicture(ImageWidget& widget, const Control& control);
    void afterInput();
    // Pinch reports from touch screens, trackpads, Ctrl + wheel and Ctrl + plus / minus.
    bool handlePinch(ControlId id, QGestureEvent* event);
    bool handleNativeGesture(ControlId id, QNativeGestureEvent* event);
    bool handleWheel(ControlId id, QWheelEvent* event);
    // `target` is the control that took the key, if it has a pinch handler.
    bool handleZoomKey(std::optional<ControlId> target, QKeyEvent* event);
    // One whole pinch (begin, update, end) with the factor, as a wheel notch or a key press gives it;
    // false when the control cannot be reached.
    bool pinchStep(ControlId id, double factor);
    // Hands one report to the control's pinch handler while a user could reach the control.
    void deliverPinch(ControlId id, PinchPhase phase, double factor);
    // The control with a pinch handler that `widget` shows (or lies in), if any.
    [[nodiscard]] std::optional<ControlId> pinchControlOf(QWidget* widget) const;

    Orv& orv_;
    PictureCache pictures_;
    std::function<QStringList(int page)> photosOfPage_;
    bool firstScreenPrepared_ = false;
    QTimer readAheadTimer_;
    static constexpr int kReadAheadDelayMs = 30;
    std::unique_ptr<KeyboardInput> keyboard_;
    std::unique_ptr<WindowFrame> frame_;
    QWidget* window_ = nullptr;
    QWidget* canvas_ = nullptr;
    std::vector<QWidget*> widgets_;                       // by registry order; nullptr until made
    std::vector<bool> panelBuilt_;                        // by registry order: the panel's controls are made
    std::vector<std::optional<Control>> mirrored_;        // each control as last mirrored, by registry order
    std::vector<std::optional<FittedCaption>> captions_;  // labels' and buttons' drawn captions
    // By registry order: a label or button left unfitted while hidden, fitted once it is shown.
    std::vector<bool> captionPending_;
    double mirroredScale_ = 0;
    double scale_ = 1.0;
    QHash<QString, QPointer<QMessageBox>> shownMessages_;  // each with its dialog while that is open
    bool mirroring_ = false;
    QTimer* pointOutTimer_ = nullptr;
    static constexpr int kPointOutMs = 2000;
    // A trackpad gesture stays with the control it began on, so one pinch moves one stage.
    std::optional<ControlId> nativeGestureControl_;
    double nativeGestureScale_ = 1.0;
    // Wheel movement toward the next notch, per control: high-resolution wheels and trackpads report
    // fractions of a notch.
    std::optional<ControlId> wheelControl_;
    int wheelAngle_ = 0;
};

}  // namespace orv::ui
