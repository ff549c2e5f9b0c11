#pragma once

#include "model/control_id.h"
#include "screens/keyboard_rules.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

class QKeyEvent;

namespace orv {
class Orv;
}

namespace orv::ui {

class FrontEnd;

// Keyboard use on desktops: Tab and Shift+Tab walk the controls of the shown screen in reading order,
// Enter or Space activates the focused control, Escape closes the side panels and steps back from the
// enlarged views, Left and Right turn result pages while no text box has focus. Once a key has been
// pressed, a ring shows where the focus is.
class KeyboardInput : public QObject {
    Q_OBJECT
public:
    KeyboardInput(Orv& orv, FrontEnd& frontEnd);

    // After every change of the model: the focus leaves controls that are no longer reachable for the
    // screen now shown, the ring follows.
    void followModel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* event);
    void moveFocus(bool forward);
    bool activateFocused();
    bool escape();
    bool turnPage(bool forward);
    // Where an action decides it, the focus moves on from the control it had before (see
    // focusAfterAction).
    void focusAfter(const FocusContext& before);
    [[nodiscard]] QWidget* focusedWidget() const;
    [[nodiscard]] std::optional<ControlId> focusedControl() const;
    [[nodiscard]] QList<QWidget*> reachableWidgets() const;
    void placeRing();
    // The same, with the reachable widgets already at hand.
    void placeRing(const QList<QWidget*>& reachable);

    Orv& orv_;
    FrontEnd& frontEnd_;
    QPointer<QWidget> ring_;
    // The ring shows from the first key on: a tablet used by touch alone never sees it.
    bool keyboardUsed_ = false;
};

}  // namespace orv::ui
