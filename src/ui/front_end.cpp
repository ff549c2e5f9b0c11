#include "ui/front_end.h"

#include "ui/text_display.h"

#include <QGestureEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWheelEvent>

#include <cmath>

namespace orv::ui {

namespace {

constexpr const char* kControlProperty = "orvControl";
constexpr const char* kMirroredTextProperty = "orvMirroredText";

// Which Search a press of Enter in a text input stands for.
struct EnterRoute {
    ControlId input;
    ControlId button;
};
constexpr EnterRoute kEnterRoutes[] = {
    {ControlId::TextInputMain, ControlId::ButtonSearch},
    {ControlId::TextInputKeyword, ControlId::ButtonSearchKey},
};

// Labels that are centred in their place; all others read from the left.
constexpr ControlId kCentredLabels[] = {
    ControlId::Disease1,          ControlId::Disease2,          ControlId::Disease3,
    ControlId::Disease4,          ControlId::Disease5,          ControlId::LabelResults,
    ControlId::LabelPage,         ControlId::LabelWarningJp,    ControlId::LabelWarningEn,
    ControlId::LabelWarningDelJa, ControlId::LabelWarningDelEn, ControlId::LabelDesignJp,
    ControlId::LabelDesignEn,     ControlId::LabelNoImage,      ControlId::LabelErrorMes,
    ControlId::LabelInfDis1,      ControlId::LabelInfDis2,
};

Qt::Alignment labelAlignment(ControlId id)
{
    for (ControlId centred : kCentredLabels) {
        if (id == centred) {
            return Qt::AlignCenter;
        }
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Controls on which a pinch (or Ctrl + wheel on a desktop) is reported.
bool reportsPinch(ControlKind kind)
{
    return kind == ControlKind::Image || kind == ControlKind::TextArea;
}

QString colourStyle(const Control& c, const char* widgetClass)
{
    QString style = QStringLiteral("%1 { ").arg(QLatin1String(widgetClass));
    if (c.textColor) {
        style += QStringLiteral("color: %1; ").arg(*c.textColor);
    }
    // An empty label shows no plate.
    const bool emptyLabel = c.kind == ControlKind::Label && c.text.isEmpty();
    if (c.backgroundColor && !emptyLabel) {
        style += QStringLiteral("background-color: %1; ").arg(*c.backgroundColor);
        if (c.kind == ControlKind::Label) {
            style += QStringLiteral("border-radius: 4px; padding: 0px 6px; ");
        }
    } else if (c.kind == ControlKind::Label || c.kind == ControlKind::RadioButton) {
        style += QStringLiteral("background: transparent; ");
    }
    return style + QStringLiteral("}");
}

// The model is mirrored after every handler; restyling an unchanged widget would re-polish it each time.
void setStyleIfChanged(QWidget* widget, const QString& style)
{
    if (widget->styleSheet() != style) {
        widget->setStyleSheet(style);
    }
}

void setFontIfChanged(QWidget* widget, const QFont& font)
{
    if (widget->font() != font) {
        widget->setFont(font);
    }
}

void setOpacity(QWidget* widget, double opacity)
{
    if (opacity >= 1.0) {
        if (widget->graphicsEffect() != nullptr) {
            widget->setGraphicsEffect(nullptr);
        }
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (effect == nullptr) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

}  // namespace

FrontEnd::FrontEnd(Orv& orv, const QString& installDir) : orv_(orv), pictures_(installDir)
{
    window_ = new QWidget;
    window_->setObjectName(QStringLiteral("OrvWindow"));
    window_->setWindowTitle(QStringLiteral("Skin Disease Photo Atlas"));
    window_->setAttribute(Qt::WA_AcceptTouchEvents);
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, Qt::black);
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
    canvas_ = new QWidget(window_);
    createWidgets();
    orv_.onModelChanged = [this] { mirror(); };
    setScale(1.0);
}

FrontEnd::~FrontEnd()
{
    orv_.onModelChanged = nullptr;
    delete window_;
}

double FrontEnd::fitScale(double deviceWidth, double deviceHeight, double availableWidth,
                          double availableHeight, double devicePixelRatio)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const double logicalWidth = deviceWidth / ratio;
    const double logicalHeight = deviceHeight / ratio;
    if (logicalWidth <= 0 || logicalHeight <= 0 || availableWidth <= 0 || availableHeight <= 0) {
        return 1.0 / ratio;
    }
    const double fit = std::min({1.0, availableWidth / logicalWidth, availableHeight / logicalHeight});
    return fit / ratio;
}

void FrontEnd::setScale(double scale)
{
    scale_ = scale > 0 ? scale : 1.0;
    const QSize size(static_cast<int>(std::lround(orv_.PB_WIDTH * scale_)),
                     static_cast<int>(std::lround(orv_.PB_HEIGHT * scale_)));
    window_->setFixedSize(size.expandedTo(QSize(1, 1)));
    canvas_->setGeometry(QRect(QPoint(0, 0), window_->size()));
    mirror();
}

void FrontEnd::createWidgets()
{
    QHash<QString, QWidget*> panelWidgets;
    for (Control* c : orv_.controls()) {
        QWidget* parent = c->kind == ControlKind::Panel ? canvas_ : panelWidgets.value(c->panel, canvas_);
        QWidget* w = createWidget(*c, parent);
        w->setProperty(kControlProperty, c->name);
        w->setObjectName(c->name);
        w->setAccessibleName(c->name);
        if (c->kind == ControlKind::Panel) {
            panelWidgets.insert(c->name, w);
        }
        widgets_.insert(c->name, w);
    }
}

QWidget* FrontEnd::createWidget(Control& c, QWidget* parent)
{
    const QString name = c.name;
    switch (c.kind) {
    case ControlKind::Panel: {
        auto* panel = new QWidget(parent);
        panel->setAttribute(Qt::WA_NoSystemBackground);
        return panel;
    }
    case ControlKind::Button: {
        auto* button = new ButtonWidget(parent);
        connect(button, &QAbstractButton::clicked, this, [this, name] { tap(name); });
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(parent);
        // Content is shown as it stands: no markup, so no picture is loaded from anywhere.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(labelAlignment(c.id));
        return label;
    }
    case ControlKind::TextInput: {
        auto* input = new QLineEdit(parent);
        connect(input, &QLineEdit::textEdited, this,
                [this, name](const QString& text) { orv_.typeText(name, text); });
        for (const EnterRoute& route : kEnterRoutes) {
            if (c.id == route.input) {
                const QString button = QString::fromLatin1(controlName(route.button).data());
                connect(input, &QLineEdit::returnPressed, this, [this, button] { tap(button); });
            }
        }
        return input;
    }
    case ControlKind::TextArea: {
        auto* area = new QPlainTextEdit(parent);
        area->setReadOnly(true);
        area->setFrameShape(QFrame::NoFrame);
        area->viewport()->installEventFilter(this);
        area->viewport()->setProperty(kControlProperty, name);
        area->grabGesture(Qt::PinchGesture);
        area->installEventFilter(this);
        return area;
    }
    case ControlKind::Image: {
        auto* image = new ImageWidget(pictures_, parent);
        connect(image, &ImageWidget::tapped, this, [this, name] { tap(name); });
        image->grabGesture(Qt::PinchGesture);
        image->installEventFilter(this);
        return image;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(parent);
        radio->setAutoExclusive(false);  // the handlers decide which one is selected
        connect(radio, &QRadioButton::clicked, this, [this, name] { tap(name); });
        return radio;
    }
    }
    return new QWidget(parent);
}

void FrontEnd::mirror()
{
    if (mirroring_) {
        return;
    }
    mirroring_ = true;
    for (const Control* c : orv_.controls()) {
        if (QWidget* w = widgets_.value(c->name)) {
            mirrorControl(*c, w);
        }
    }
    mirroring_ = false;
}

void FrontEnd::mirrorControl(const Control& c, QWidget* w)
{
    const QRectF r(c.x * scale_, c.y * scale_, c.width * scale_, c.height * scale_);
    w->setGeometry(QRect(static_cast<int>(std::floor(r.x())), static_cast<int>(std::floor(r.y())),
                         std::max(1, static_cast<int>(std::lround(r.width()))),
                         std::max(1, static_cast<int>(std::lround(r.height())))));
    setOpacity(w, c.opacity);

    switch (c.kind) {
    case ControlKind::Panel: break;
    case ControlKind::Button: static_cast<ButtonWidget*>(w)->mirror(c, scale_); break;
    case ControlKind::Label: {
        auto* label = static_cast<QLabel*>(w);
        if (label->text() != c.text) {
            label->setText(c.text);
        }
        setFontIfChanged(label, controlFont(c, scale_));
        setStyleIfChanged(label, colourStyle(c, "QLabel"));
        break;
    }
    case ControlKind::TextInput: {
        auto* input = static_cast<QLineEdit*>(w);
        if (input->text() != c.text) {
            input->setText(c.text);
        }
        setFontIfChanged(input, controlFont(c, scale_));
        setStyleIfChanged(input, colourStyle(c, "QLineEdit"));
        break;
    }
    case ControlKind::TextArea: {
        auto* area = static_cast<QPlainTextEdit*>(w);
        if (area->property(kMirroredTextProperty).toString() != c.text) {
            area->setProperty(kMirroredTextProperty, c.text);
            showPlainText(*area, c.text);
        }
        setFontIfChanged(area, controlFont(c, scale_));
        setStyleIfChanged(area, colourStyle(c, "QPlainTextEdit"));
        break;
    }
    case ControlKind::Image: static_cast<ImageWidget*>(w)->setPicture(c.image); break;
    case ControlKind::RadioButton: {
        auto* radio = static_cast<QRadioButton*>(w);
        radio->setText(c.text);
        radio->setChecked(c.selected.value_or(false));
        setFontIfChanged(radio, controlFont(c, scale_));
        setStyleIfChanged(radio, colourStyle(c, "QRadioButton"));
        break;
    }
    }
    w->setVisible(c.visible);
}

bool FrontEnd::tap(const QString& controlName)
{
    if (!orv_.canTap(controlName)) {
        return false;
    }
    orv_.tap(controlName);
    afterInput();
    return true;
}

void FrontEnd::afterInput()
{
    mirror();
    showNewMessages(true);
}

void FrontEnd::showNewMessages(bool asDialog)
{
    while (shownMessages_ < orv_.messages.size()) {
        const QString message = orv_.messages.at(shownMessages_++);
        if (asDialog) {
            auto* box = new QMessageBox(QMessageBox::Warning, window_->windowTitle(), message,
                                        QMessageBox::Ok, window_);
            box->setTextFormat(Qt::PlainText);  // messages name content files
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
    }
}

bool FrontEnd::handlePinch(const QString& controlName, QGestureEvent* event)
{
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (pinch == nullptr) {
        return false;
    }
    PinchPhase phase = PinchPhase::Update;
    if (pinch->state() == Qt::GestureStarted) {
        phase = PinchPhase::Begin;
    } else if (pinch->state() == Qt::GestureFinished || pinch->state() == Qt::GestureCanceled) {
        phase = PinchPhase::End;
    }
    const double factor = pinch->scaleFactor();
    if (orv_.canTap(controlName)) {
        orv_.pinch(controlName, phase, factor, factor);
        afterInput();
    }
    event->accept(pinch);
    return true;
}

bool FrontEnd::eventFilter(QObject* watched, QEvent* event)
{
    const QString name = watched->property(kControlProperty).toString();
    if (name.isEmpty()) {
        return QObject::eventFilter(watched, event);
    }
    const Control* c = orv_.control(name);
    if (c == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::Gesture:
        if (reportsPinch(c->kind)) {
            return handlePinch(name, static_cast<QGestureEvent*>(event));
        }
        break;
    case QEvent::Wheel: {
        // On a desktop Ctrl + wheel stands for a pinch: away from the user is a pinch-out.
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (reportsPinch(c->kind) && (wheel->modifiers() & Qt::ControlModifier) && orv_.canTap(name)) {
            const double factor = wheel->angleDelta().y() > 0 ? 1.25 : 0.8;
            orv_.pinch(name, PinchPhase::Update, factor, factor);
            afterInput();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (c->kind == ControlKind::TextArea && orv_.hasTapHandler(name)) {
            tap(name);
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orv::ui
