#include "ui/accessible_widgets.h"

#include "ui/widgets.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QRadioButton>

namespace orv::ui {

namespace {

// A widget a tap acts on, as a screen reader sees it: a button whose press action taps it, checked while
// it is the chosen one of its row. A picture no tap acts on stays a graphic.
template <typename Target>
class TapTargetAccessible : public QAccessibleWidget {
public:
    explicit TapTargetAccessible(Target* target) : QAccessibleWidget(target, QAccessible::Button) {}

    [[nodiscard]] QAccessible::Role role() const override
    {
        return target()->pressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (!available()) {
            state.disabled = true;
        }
        if (const std::optional<bool> chosen = target()->chosen()) {
            state.checkable = true;
            state.checked = *chosen;
        }
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // A disabled widget keeps its button role but loses the press action; doAction() asks the
        // same condition, so what is offered and what is carried out agree.
        if (canPress()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && canPress()) {
            target()->press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name == pressAction() && canPress()) {
            // These names are only reported to the screen reader; no key is bound here.
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    [[nodiscard]] Target* target() const { return static_cast<Target*>(widget()); }
    [[nodiscard]] bool available() const
    {
        if constexpr (requires(const Target& t) { t.available(); }) {
            return target()->available();
        }
        return true;
    }
    [[nodiscard]] bool canPress() const
    {
        return target()->pressable() && target()->isEnabled() && available();
    }
};

// The language selectors are radio buttons whose handlers, not Qt, keep one of them selected; without
// Qt's exclusive grouping the accessibility layer would call them check boxes.
class SelectorAccessible : public QAccessibleWidget {
public:
    explicit SelectorAccessible(QRadioButton* selector)
        : QAccessibleWidget(selector, QAccessible::RadioButton)
    {
    }

    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = selector()->isChecked();
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (selector()->isEnabled()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& name) override
    {
        if (name == pressAction() && selector()->isEnabled()) {
            // click() emits the clicked signal as a real click does, so handlers connected to it
            // run; setChecked() would change the mark without that signal.
            selector()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    [[nodiscard]] QRadioButton* selector() const { return static_cast<QRadioButton*>(widget()); }
};

// The application as a screen reader lists it: by the atlas's name in the window's language (its title),
// not by the short name its files and its window class go by.
class AtlasApplicationAccessible : public QAccessibleApplication {
public:
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            for (const QWidget* w : QApplication::topLevelWidgets()) {
                if (w->objectName() == QLatin1String(kAtlasWindowName) && !w->windowTitle().isEmpty()) {
                    return w->windowTitle();
                }
            }
        }
        return QAccessibleApplication::text(t);
    }
};

// The atlas's window is a window, not a filler.
class AtlasWindowAccessible : public QAccessibleWidget {
public:
    explicit AtlasWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(t);
    }
};

template <typename Target>
QAccessibleInterface* accessibleIf(const QString& className, QObject* object)
{
    // Qt asks with the name of the object's own class first, then with those of its base classes,
    // so a subclass is served when its walk reaches Target. The cast below confirms the type that
    // target() later relies on.
    if (className != QLatin1String(Target::staticMetaObject.className())) {
        return nullptr;
    }
    auto* target = qobject_cast<Target*>(object);
    return target != nullptr ? new TapTargetAccessible<Target>(target) : nullptr;
}

QAccessibleInterface* accessibleFor(const QString& className, QObject* object)
{
    if (object == qApp && object != nullptr) {
        return new AtlasApplicationAccessible;
    }
    if (auto* window = qobject_cast<QWidget*>(object);
        window != nullptr && window->isWindow() && window->objectName() == QLatin1String(kAtlasWindowName)) {
        return new AtlasWindowAccessible(window);
    }
    if (QAccessibleInterface* picture = accessibleIf<ImageWidget>(className, object)) {
        return picture;
    }
    if (QAccessibleInterface* button = accessibleIf<ButtonWidget>(className, object)) {
        return button;
    }
    if (className == QLatin1String(QRadioButton::staticMetaObject.className())) {
        if (auto* selector = qobject_cast<QRadioButton*>(object)) {
            return new SelectorAccessible(selector);
        }
    }
    return nullptr;
}

}  // namespace

void installAccessibleWidgets()
{
    // The initialiser of a local static runs once, so repeated calls register the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}

}  // namespace orv::ui
