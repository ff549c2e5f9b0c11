/*
 * Turns key presses into focus moves, taps and page turns. An event filter on the whole
 * application takes a key press at the widget it first arrives at and hands it to handleKey, which
 * picks the action by key and modifiers. The rules on the model decide the focus order, what
 * Escape does and where the focus goes next, while the front end carries out the taps, pinches and
 * leaving. The ring stays hidden until a first key sets keyboardUsed_, and is placed anew after
 * focus changes and model changes.
 */
#include "ui/keyboard.h"

#include "app/control_spec.h"
#include "app/orv.h"
#include "screens/keyboard_rules.h"
#include "ui/front_end.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace orv::ui {

namespace {

constexpr int kRingWidth = 3;
// Amber on a dark edge, seen on light and dark screens alike.
constexpr QColor kRingColour{0xFF, 0xB0, 0x00};
constexpr QColor kRingEdge{0x1A, 0x1A, 0x1A};

// The focus ring: a frame drawn around the focused control, above every panel, never taking a tap.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent)
    {
        // The ring lies over the whole control it surrounds, so clicks have to pass through it to
        // the control.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(Qt::NoBrush);
        // Both strokes follow the same path: the dark one, 5 wide, goes first, and the amber one,
        // 3 wide, leaves a dark rim showing on either side. In the other order the amber would be
        // covered.
        painter.setPen(QPen(kRingEdge, kRingWidth + 2));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
        painter.setPen(QPen(kRingColour, kRingWidth));
        painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 5, 5);
    }
};

bool isTextBox(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) != nullptr;
}

}  // namespace

KeyboardInput::KeyboardInput(Orv& orv, FrontEnd& frontEnd) : orv_(orv), frontEnd_(frontEnd)
{
    // The window owns the ring, which may thus go before this object does; ring_ then turns null,
    // and placeRing checks for that.
    ring_ = new FocusRing(frontEnd_.window());
    qApp->installEventFilter(this);
    // Focus also moves by mouse or touch, without passing through moveFocus.
    connect(qApp, &QApplication::focusChanged, this, [this] { placeRing(); });
}

bool KeyboardInput::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    // A key is handled once, where it arrives: the focused widget, or the window while nothing has
    // the focus. A key a widget leaves unused travels on to its parents and must not act again there.
    auto* w = qobject_cast<QWidget*>(watched);
    QWidget* arrival = focusedWidget() != nullptr ? focusedWidget() : frontEnd_.window();
    if (w == nullptr || w != arrival) {
        return QObject::eventFilter(watched, event);
    }
    if (!keyboardUsed_) {
        keyboardUsed_ = true;
        placeRing();
    }
    // True ends the key's delivery here; a key that did nothing still reaches the widget.
    return handleKey(static_cast<QKeyEvent*>(event)) || QObject::eventFilter(watched, event);
}

bool KeyboardInput::handleKey(QKeyEvent* event)
{
    // Keys on the number pad carry their own modifier; without this its Enter would not count as
    // plain.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    bool handled = false;
    switch (event->key()) {
    case Qt::Key_Tab:
        if (plain || modifiers == Qt::ShiftModifier) {
            moveFocus(modifiers == Qt::NoModifier);
            handled = true;
        }
        break;
    case Qt::Key_Backtab:
        // Shift+Tab can arrive as this key of its own, so the modifiers are not checked.
        moveFocus(false);
        handled = true;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // A text box takes its own Enter (its search) and its spaces.
        handled = plain && !isTextBox(focusedWidget()) && activateFocused();
        break;
    case Qt::Key_Escape: handled = plain && escape(); break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        handled = plain && !isTextBox(focusedWidget()) && turnPage(event->key() == Qt::Key_Right);
        break;
    default: break;
    }
    return handled;
}

QList<QWidget*> KeyboardInput::reachableWidgets() const
{
    QList<QWidget*> widgets;
    for (const ControlId id : focusOrder(orv_)) {
        if (QWidget* w = frontEnd_.widget(id)) {
            widgets.append(w);
        }
    }
    return widgets;
}

QWidget* KeyboardInput::focusedWidget() const
{
    // The window remembers this widget even while another window is active.
    return frontEnd_.window()->focusWidget();
}

std::optional<ControlId> KeyboardInput::focusedControl() const
{
    return frontEnd_.controlOf(focusedWidget());
}

void KeyboardInput::moveFocus(bool forward)
{
    const QList<QWidget*> widgets = reachableWidgets();
    if (widgets.isEmpty()) {
        return;
    }
    const qsizetype at = widgets.indexOf(focusedWidget());
    qsizetype next = 0;
    if (at < 0) {
        next = forward ? 0 : widgets.size() - 1;
    } else {
        // Wraps at both ends. With 5 widgets, forward from 4 gives (4 + 1) % 5 = 0 and backward
        // from 0 gives (0 + 4) % 5 = 4; adding size - 1 keeps the sum from going negative.
        next = (at + (forward ? 1 : widgets.size() - 1)) % widgets.size();
    }
    widgets[next]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    placeRing();
}

bool KeyboardInput::activateFocused()
{
    const std::optional<ControlId> id = focusedControl();
    if (!id || !orv_.hasTapHandler(*id)) {
        return false;
    }
    // Taken before the tap, since the tap's handler may change the model that the context is read
    // from.
    const FocusContext before = focusContext(orv_, id);
    if (!frontEnd_.tap(*id)) {
        return false;
    }
    focusAfter(before);
    return true;
}

bool KeyboardInput::escape()
{
    const std::optional<EscapeAction> action = escapeAction(orv_);
    if (!action) {
        return false;
    }
    const FocusContext before = focusContext(orv_, focusedControl());
    bool done = false;
    if (action->leaves) {
        done = frontEnd_.leave(action->control);
    } else {
        done = action->pinchIn ? frontEnd_.pinchIn(action->control) : frontEnd_.tap(action->control);
    }
    if (done) {
        focusAfter(before);
    }
    return done;
}

void KeyboardInput::focusAfter(const FocusContext& before)
{
    // Without a value the focus stays where it is.
    const std::optional<ControlId> next = focusAfterAction(orv_, before);
    QWidget* w = next ? frontEnd_.widget(*next) : nullptr;
    if (w != nullptr) {
        w->setFocus(Qt::OtherFocusReason);
        placeRing();
    }
}

bool KeyboardInput::turnPage(bool forward)
{
    const std::optional<ControlId> arrow = pageArrow(orv_, forward);
    return arrow && frontEnd_.tap(*arrow);
}

void KeyboardInput::followModel()
{
    QWidget* focused = focusedWidget();
    const QList<QWidget*> widgets = reachableWidgets();
    // Also true when nothing has the focus yet, as the list holds no null.
    if (!widgets.contains(focused)) {
        // The control went out of reach (its screen closed): start again on the screen now shown.
        const std::optional<ControlId> first = firstFocus(orv_);
        QWidget* next = first ? frontEnd_.widget(*first) : nullptr;
        (next != nullptr ? next : frontEnd_.window())->setFocus(Qt::OtherFocusReason);
    }
    placeRing(widgets);
}

void KeyboardInput::placeRing()
{
    if (keyboardUsed_) {
        // Walking the reachable widgets can make a panel's widgets, so it is done only once the
        // ring may show.
        placeRing(reachableWidgets());
    } else if (ring_ != nullptr) {
        ring_->hide();
    }
}

void KeyboardInput::placeRing(const QList<QWidget*>& reachable)
{
    if (ring_ == nullptr) {
        return;
    }
    QWidget* focused = focusedWidget();
    // The window holds the focus merely as a fallback, so it gets no ring.
    if (!keyboardUsed_ || focused == nullptr || focused == frontEnd_.window() ||
        !reachable.contains(focused)) {
        ring_->hide();
        return;
    }
    const QRect target(focused->mapTo(frontEnd_.window(), QPoint(0, 0)), focused->size());
    const int margin = kRingWidth + 1;
    // The margin is 3 + 1 = 4: a control at (100, 50) sized 80 x 30 gets a ring at (96, 46) sized
    // 88 x 38.
    ring_->setGeometry(target.adjusted(-margin, -margin, margin, margin));
    ring_->raise();
    ring_->show();
    ring_->update();
}

}  // namespace orv::ui
