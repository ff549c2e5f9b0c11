#include "ui/front_end.h"

#include "app/control_spec.h"
#include "app/accessible_texts.h"
#include "app/shown_states.h"
#include "layout/close_controls.h"
#include "screens/keyboard_rules.h"
#include "ui/accessible_widgets.h"
#include "ui/keyboard.h"
#include "ui/text_display.h"
#include "ui/window_frame.h"

#include <QApplication>
#include <QCursor>
#include <QFontDatabase>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QGraphicsOpacityEffect>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPinchGesture>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextLayout>
#include <QThreadPool>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace orv::ui {

namespace {

constexpr const char* kControlProperty = "orvControl";
constexpr const char* kMirroredTextProperty = "orvMirroredText";
// The condition line coloured in a text area, as "line colour", since its text was last set.
constexpr const char* kColouredLineProperty = "orvColouredLine";

// Each widget made for a control, and a text area's viewport, carry the control's identifier.
void markControl(QObject* object, ControlId id)
{
    object->setProperty(kControlProperty, static_cast<int>(id));
}

std::optional<ControlId> markedControl(const QObject* object)
{
    const QVariant id = object->property(kControlProperty);
    if (!id.isValid()) {
        return std::nullopt;
    }
    return static_cast<ControlId>(id.toInt());
}

Qt::Alignment labelAlignment(ControlId id)
{
    return controlSpec(id).alignment == Alignment::Centre ? Qt::AlignCenter
                                                          : Qt::AlignLeft | Qt::AlignVCenter;
}

// The factors a desktop pinch stands for: one wheel notch or one key press away from the user enlarges
// by a quarter, toward the user shrinks by a fifth.
constexpr double kStepOutFactor = 1.25;
constexpr double kStepInFactor = 0.8;
// One notch of a standard mouse wheel in eighths of a degree.
constexpr int kWheelNotch = 120;

// Ctrl + plus (or Ctrl + =, plus without Shift on most keyboards) enlarges, Ctrl + minus shrinks, as do
// the platform's own zoom keys.
std::optional<PinchDirection> zoomKeyDirection(const QKeyEvent* key)
{
    if (key->matches(QKeySequence::ZoomIn)) {
        return PinchDirection::Out;
    }
    if (key->matches(QKeySequence::ZoomOut)) {
        return PinchDirection::In;
    }
    if (!(key->modifiers() & Qt::ControlModifier)) {
        return std::nullopt;
    }
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return PinchDirection::Out;
    case Qt::Key_Minus: return PinchDirection::In;
    default: return std::nullopt;
    }
}

constexpr QColor kHintColour{0x5F, 0x6B, 0x76};

// A label on a plate keeps its text this far from the plate's left and right edges.
constexpr int kLabelPlatePadding = 3;

QString colourStyle(const Control& c, const char* widgetClass)
{
    QString style = QStringLiteral("%1 { ").arg(QLatin1String(widgetClass));
    if (c.textColor) {
        style += QStringLiteral("color: %1; ").arg(*c.textColor);
    }
    // An empty label shows no plate.
    const bool emptyLabel = c.kind() == ControlKind::Label && c.text.isEmpty();
    if (c.backgroundColor && !emptyLabel) {
        style += QStringLiteral("background-color: %1; ").arg(*c.backgroundColor);
        if (c.kind() == ControlKind::Label) {
            style += QStringLiteral("border-radius: 4px; padding: 0px %1px; ").arg(kLabelPlatePadding);
        }
    } else if (c.kind() == ControlKind::Label || c.kind() == ControlKind::RadioButton) {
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

// The screen reader's name and description follow the model, which may change them without changing
// the control itself (a language switch, a new entry on view).
void mirrorAccessibleText(const Orv& orv, ControlId id, QWidget* widget)
{
    const AccessibleText spoken = accessibleText(orv, id);
    if (widget->accessibleName() != spoken.name) {
        widget->setAccessibleName(spoken.name);
    }
    if (widget->accessibleDescription() != spoken.description) {
        widget->setAccessibleDescription(spoken.description);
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

// A badge is drawn a quarter larger than the caption under its picture, where it then takes no more than
// this share of the picture's width.
constexpr double kBadgeToCaption = 1.25;
constexpr double kBadgeWidthShare = 0.75;

// The caption under a picture of a disease, whose size its badge takes.
std::optional<ControlId> captionUnder(ControlId picture)
{
    for (int i = 0; i < kResultSlots; ++i) {
        if (picture == kThumbnailIds[static_cast<std::size_t>(i)]) {
            return kDiseaseLabelIds[static_cast<std::size_t>(i)];
        }
    }
    if (picture == ControlId::ImageCompare1) {
        return ControlId::LabelCompare1;
    }
    if (picture == ControlId::ImageCompare2) {
        return ControlId::LabelCompare2;
    }
    return std::nullopt;
}

// The badge in the caption's font, at the size the caption is drawn: no smaller than what the reader
// sees under the picture.
DrawnBadge drawnBadge(const UrgencyBadge& badge, QFont font, int pixelSize)
{
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(true);
    return DrawnBadge{badge.text, colourOr(badge.faceColour, Qt::red), colourOr(badge.textColour, Qt::white),
                      font};
}

void mirrorColouredLine(QPlainTextEdit& area, const ShownState& shown)
{
    const QString wanted = shown.highlightLine && shown.highlightColour
                               ? QStringLiteral("%1 %2").arg(*shown.highlightLine).arg(*shown.highlightColour)
                               : QString();
    if (area.property(kColouredLineProperty).toString() == wanted) {
        return;
    }
    area.setProperty(kColouredLineProperty, wanted);
    if (!wanted.isEmpty()) {
        colourLine(area, *shown.highlightLine, colourOr(shown.highlightColour, Qt::black));
    }
}
// A text longer than this could not fit a screen at any legible size; it keeps its size and scrolls.
constexpr qsizetype kLongestWholeText = 8000;

// The height the text takes laid out as a plain text area lays it out: each paragraph broken into lines
// of the width, each line a line spacing high, within the document's margin.
double plainTextHeight(const QString& text, const QFont& font, double width, double margin)
{
    const QFontMetricsF metrics(font);
    double lines = 0;
    for (const QString& paragraph : text.split(QChar(u'\n'))) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        lines += std::max(1, count);
    }
    return lines * metrics.lineSpacing() + 2 * margin;
}

// The largest size, from the font's own down to half of it (never below the legible size), at which the
// whole text and one more line fit the area without scrolling.
int wholeTextSize(const QPlainTextEdit& area, const QString& text, QFont font)
{
    const int own = font.pixelSize();
    if (text.size() > kLongestWholeText) {
        return own;
    }
    const int least = std::max((own + 1) / 2, std::min(own, kLegibleCaptionPixels));
    const QRect room = area.contentsRect();
    const double margin = area.document()->documentMargin();
    // The text's width as the area lays it out: less the margins, the cursor and some pixels of rounding.
    const double width = room.width() - 2 * margin - 8;
    for (int size = own; size >= least; --size) {
        font.setPixelSize(size);
        const double needed = plainTextHeight(text, font, width, margin) + QFontMetricsF(font).lineSpacing();
        if (needed <= room.height()) {
            return size;
        }
    }
    return least;
}

// A text area that can keep a band at its top free of text: the enlarged explanation's, which holds its
// close control there.
class TextAreaWidget : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    void setTopBand(int height)
    {
        if (viewportMargins().top() != height) {
            setViewportMargins(0, height, 0, 0);
        }
    }
};

}  // namespace

// The refusal is all a refused screen shows: however far its window is scaled down to fit the display,
// it stays large enough to read, its place grown about its middle to hold the text.
constexpr int kLegibleRefusalPixels = 18;

void keepLegible(QWidget& label, QFont& font)
{
    if (font.pixelSize() >= kLegibleRefusalPixels) {
        return;
    }
    font.setPixelSize(kLegibleRefusalPixels);
    QRect place = label.geometry();
    const int height = std::max(place.height(), 2 * kLegibleRefusalPixels);
    place.setTop(place.center().y() - height / 2);
    place.setHeight(height);
    label.setGeometry(place);
}

// The enlarged views may show a high-resolution variant; it is decoded off the interface thread while
// the entry's ordinary picture stands in.
std::optional<QString> FrontEnd::standInFor(const Control& c) const
{
    const QString& photo = orv_.PB_TAB_BIG2[0];
    if (photo.isEmpty() || !controlSpec(c.id).highResolution) {
        return std::nullopt;
    }
    return QStringLiteral("data/") + photo;
}

// A high-resolution variant that cannot be shown (damaged, or claiming more pixels than are decoded)
// gives way to the entry's ordinary picture rather than to the missing-picture placeholder.
void FrontEnd::showPicture(ImageWidget& widget, const Control& c)
{
    const std::optional<QString> standIn = standInFor(c);
    if (standIn && c.image && *c.image != *standIn && !pictures_.isPicture(*c.image)) {
        widget.setPicture(standIn);
        return;
    }
    widget.setPicture(c.image, standIn);
}

FrontEnd::FrontEnd(Orv& orv, const QString& installDir)
    : orv_(orv),
      pictures_(installDir, PictureCache::kDefaultPhotoBytes,
                PictureCache::designBytesFor(QSize(orv.PB_WIDTH, orv.PB_HEIGHT),
                                             static_cast<int>(orv.panels().size())))
{
    // The first show waits, a bounded time, for the pictures of the first screen, decoded whole and in
    // parallel: its first frame is the finished one.
    pictures_.beginFirstFrame();
    installAccessibleWidgets();
    window_ = new QWidget;
    window_->setObjectName(QStringLiteral("OrvWindow"));
    window_->setAttribute(Qt::WA_AcceptTouchEvents);
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, Qt::black);
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
    canvas_ = new QWidget(window_);
    // Zoom keys that no control took arrive here; they act on the control under the pointer.
    window_->installEventFilter(this);
    widgets_.assign(orv_.controls().size(), nullptr);
    panelBuilt_.assign(orv_.controls().size(), false);
    mirrored_.resize(orv_.controls().size());
    captions_.resize(orv_.controls().size());
    captionPending_.assign(orv_.controls().size(), false);
    createPanels();
    // Clear is pointed out for a moment after a tap it turned away.
    pointOutTimer_ = new QTimer(window_);
    pointOutTimer_->setSingleShot(true);
    pointOutTimer_->setInterval(kPointOutMs);
    connect(pointOutTimer_, &QTimer::timeout, this, [this] {
        orv_.clearPointedOut = false;
        mirror();
    });
    keyboard_ = std::make_unique<KeyboardInput>(orv_, *this);
    frame_ = std::make_unique<WindowFrame>(orv_, *this);
    orv_.onModelChanged = [this] { mirror(); };
    photosOfPage_ = [this](int page) { return orv_.photosOfPage(page); };
    readAheadTimer_.setSingleShot(true);
    readAheadTimer_.setInterval(kReadAheadDelayMs);
    connect(&readAheadTimer_, &QTimer::timeout, this, [this] { readAheadNextPage(); });
    setScale(1.0);
}

FrontEnd::~FrontEnd()
{
    orv_.onModelChanged = nullptr;
    frame_.reset();
    keyboard_.reset();
    delete window_;
}

void FrontEnd::loadFontsInBackground()
{
    // The font database is thread-safe and loads once, under its own lock; the application waits for
    // the global pool's work before it ends.
    startHandedOff(*QThreadPool::globalInstance(), [] { (void)QFontDatabase::families(); });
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
    window_->resize(canvasSizeAt(scale_));
    placeCanvas(scale_);
}

void FrontEnd::fitToWindow()
{
    if (canvasSizeAt(scale_) == window_->size()) {
        placeCanvas(scale_);
        return;
    }
    placeCanvas(fitCentred(orv_.PB_WIDTH, orv_.PB_HEIGHT, window_->width(), window_->height()).scale);
}

QSize FrontEnd::canvasSizeAt(double scale) const
{
    return QSize(static_cast<int>(std::lround(orv_.PB_WIDTH * scale)),
                 static_cast<int>(std::lround(orv_.PB_HEIGHT * scale)))
        .expandedTo(QSize(1, 1));
}

void FrontEnd::placeCanvas(double scale)
{
    scale_ = scale > 0 ? scale : 1.0;
    const QSize size = canvasSizeAt(scale_);
    const QPoint corner((window_->width() - size.width()) / 2, (window_->height() - size.height()) / 2);
    const QRect place(corner, size);
    if (canvas_->geometry() != place) {
        canvas_->setGeometry(place);
    }
    mirror();
}

// The panels are made at once, bottom to top, so that they stack as listed; their controls only when the
// panel is first shown: most panels are not shown at start, and a widget that is never shown costs its
// making and styling before the first frame for nothing.
void FrontEnd::createPanels()
{
    for (Control* panel : orv_.panels()) {
        QWidget* w = createWidget(*panel, canvas_);
        markControl(w, panel->id);
        w->setObjectName(nameOf(panel->id));
        widgets_[indexOf(panel->id)] = w;
    }
}

std::vector<std::size_t> FrontEnd::buildPanel(ControlId panel)
{
    const std::size_t p = indexOf(panel);
    std::vector<std::size_t> made;
    if (panelBuilt_[p]) {
        return made;
    }
    panelBuilt_[p] = true;
    const std::vector<Control*>& controls = orv_.controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Control& c = *controls[i];
        if (c.kind() == ControlKind::Panel || c.panelId() != panel) {
            continue;
        }
        QWidget* w = createWidget(c, widgets_[p]);
        markControl(w, c.id);
        w->setObjectName(nameOf(c.id));
        widgets_[i] = w;
        made.push_back(i);
    }
    // The text zoom grows the explanation text up and to the left over the buttons beside it: it reads
    // on top of them.
    for (const std::size_t i : made) {
        if (controlSpec(controls[i]->id).raised) {
            widgets_[i]->raise();
        }
    }
    return made;
}

QWidget* FrontEnd::widget(ControlId id)
{
    for (std::size_t i : buildPanel(orv_.control(id).panelId())) {
        mirrorNow(i);
    }
    return widgets_[indexOf(id)];
}

QWidget* FrontEnd::builtWidget(ControlId id) const
{
    return widgets_[indexOf(id)];
}

std::optional<ControlId> FrontEnd::controlOf(const QWidget* widget) const
{
    if (widget == nullptr) {
        return std::nullopt;
    }
    const std::optional<ControlId> id = markedControl(widget);
    return id && widgets_[indexOf(*id)] == widget ? id : std::nullopt;
}

QWidget* FrontEnd::createWidget(Control& c, QWidget* parent)
{
    const ControlId id = c.id;
    switch (c.kind()) {
    case ControlKind::Panel: {
        auto* panel = new QWidget(parent);
        panel->setAttribute(Qt::WA_NoSystemBackground);
        return panel;
    }
    case ControlKind::Button: {
        auto* button = new ButtonWidget(parent);
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QAbstractButton::clicked, this, [this, id] { tap(id); });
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
                [this, id](const QString& text) { orv_.typeText(id, text); });
        if (const std::optional<ControlId> search = controlSpec(id).enter) {
            connect(input, &QLineEdit::returnPressed, this, [this, button = *search] { tap(button); });
        }
        return input;
    }
    case ControlKind::TextArea: {
        auto* area = new TextAreaWidget(parent);
        area->setReadOnly(true);
        area->setFrameShape(QFrame::NoFrame);
        area->viewport()->installEventFilter(this);
        markControl(area->viewport(), id);
        if (orv_.hasPinchHandler(c.id)) {
            area->grabGesture(Qt::PinchGesture);
        }
        area->installEventFilter(this);
        return area;
    }
    case ControlKind::Image: {
        auto* image = new ImageWidget(pictures_, parent);
        // A picture only a background is neither focused nor pressed; a photo's press enlarges it where
        // a click does.
        image->setFocusPolicy(orv_.hasTapHandler(id) ? Qt::TabFocus : Qt::NoFocus);
        image->setPressable(orv_.hasTapHandler(id) && (!orv_.hasPinchHandler(id) || orv_.clickEnlarges));
        image->setFillsPlace(controlSpec(id).background);
        connect(image, &ImageWidget::tapped, this, [this, id] { tap(id); });
        if (orv_.hasPinchHandler(c.id)) {
            image->grabGesture(Qt::PinchGesture);
        }
        image->installEventFilter(this);
        return image;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(parent);
        radio->setFocusPolicy(Qt::TabFocus);
        radio->setAutoExclusive(false);  // the handlers decide which one is selected
        connect(radio, &QRadioButton::clicked, this, [this, id] { tap(id); });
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
    if (!firstScreenPrepared_ && !window_->isVisible()) {
        prepareFirstScreen();
    }
    for (const Control* panel : orv_.panels()) {
        if (panel->visible) {
            buildPanel(panel->id);
        }
    }
    // Only controls whose model changed since they were last mirrored are touched; radio buttons check
    // themselves when clicked, so they are always set back to the model. The spoken texts also follow
    // state outside the controls; they are compared, not set, when unchanged.
    const std::vector<Control*>& controls = orv_.controls();
    const bool rescaled = mirroredScale_ != scale_;
    mirroredScale_ = scale_;
    preparePictures(rescaled);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        QWidget* w = widgets_[i];
        if (w == nullptr) {
            continue;  // not made yet: mirrored when its panel is first shown
        }
        const std::optional<Control>& last = mirrored_[i];
        const bool unfitted = captionPending_[i] && isShown(c);
        if (!rescaled && c.kind() != ControlKind::RadioButton && last && *last == c && !unfitted) {
            if (c.kind() == ControlKind::Image) {
                // The stand-in follows the viewer tab, which is not part of the control.
                showPicture(*static_cast<ImageWidget*>(w), c);
            }
            mirrorShownState(c, w);
            mirrorAccessibleText(orv_, c.id, w);
        } else {
            mirrorNow(i);
        }
    }
    keyboard_->followModel();
    frame_->followModel();
    mirroring_ = false;
}

QRect FrontEnd::placeOf(const Control& c) const
{
    const QRectF r(c.x * scale_, c.y * scale_, c.width * scale_, c.height * scale_);
    return QRect(static_cast<int>(std::floor(r.x())), static_cast<int>(std::floor(r.y())),
                 std::max(1, static_cast<int>(std::lround(r.width()))),
                 std::max(1, static_cast<int>(std::lround(r.height()))));
}

QSize FrontEnd::pixelSizeOf(const Control& c) const
{
    // As ImageWidget measures itself.
    const QSize size = placeOf(c).size();
    const double ratio = window_->devicePixelRatioF();
    return QSize(std::max(1, static_cast<int>(std::lround(size.width() * ratio))),
                 std::max(1, static_cast<int>(std::lround(size.height() * ratio))));
}

// The pictures that change with this mirror and will be seen are decoded together, not one after the
// other as each widget is mirrored: the thumbnails of a new page, the large pictures of a screen.
void FrontEnd::preparePictures(bool rescaled)
{
    if (!window_->isVisible()) {
        return;  // not seen yet, and maybe not at this scale: each picture is decoded when shown
    }
    std::vector<PictureCache::Request> wanted;
    const std::vector<Control*>& controls = orv_.controls();
    QSize largestPhoto;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        if (c.kind() != ControlKind::Image || widgets_[i] == nullptr || !c.image || !isShown(c)) {
            continue;
        }
        if (c.image->startsWith(QLatin1String("data/"))) {
            largestPhoto = largestPhoto.expandedTo(pixelSizeOf(c));
        }
        if (!rescaled && mirrored_[i] && *mirrored_[i] == c) {
            continue;  // its widget has the picture already
        }
        if (const std::optional<QString> standIn = standInFor(c)) {
            wanted.push_back({*standIn, pixelSizeOf(c)});  // shown until the slow picture is ready
        }
        wanted.push_back({*c.image, pixelSizeOf(c)});
    }
    // A photo is decoded once for the largest view that shows photos now; the others derive from it.
    pictures_.setLargestPhotoView(largestPhoto);
    pictures_.prepare(wanted);
    // Once the page has been drawn and the interface is idle: not within the page turn, nor while pages
    // are turned faster than they are read.
    readAheadTimer_.start();
}

// Before the first show, the pictures of the screen about to be shown begin decoding before its widgets
// are made, at the scale the window has now: the one it is shown at, unless the desktop fits it
// smaller, when the widgets ask again at their own size.
void FrontEnd::prepareFirstScreen()
{
    std::vector<PictureCache::Request> wanted;
    for (const Control* c : orv_.controls()) {
        if (c->kind() == ControlKind::Image && c->image && isShown(*c)) {
            wanted.push_back({*c->image, pixelSizeOf(*c)});
        }
    }
    if (!wanted.empty()) {
        firstScreenPrepared_ = true;
        pictures_.prepare(wanted);
    }
}

// While a page of results is shown, the thumbnails of the next page are decoded at the lowest priority,
// at the size of the shown ones: the page turn finds them in the cache.
void FrontEnd::readAheadNextPage()
{
    const Control& first = orv_.control(ControlId::ImageS1);
    if (!photosOfPage_ || !isShown(first)) {
        pictures_.readAhead({});
        return;
    }
    const QSize size = pixelSizeOf(first);
    std::vector<PictureCache::Request> ahead;
    for (const QString& photo : photosOfPage_(orv_.PB_PAGE + 1)) {
        ahead.push_back({photo, size});
    }
    pictures_.readAhead(ahead);
}

void FrontEnd::mirrorNow(std::size_t index)
{
    const Control& c = *orv_.controls()[index];
    QWidget* w = widgets_[index];
    mirrorControl(c, w);
    mirrored_[index] = c;
    if (c.kind() == ControlKind::Button && !captionPending_[index]) {
        captions_[index] = static_cast<ButtonWidget*>(w)->caption();
    }
    mirrorShownState(c, w);
    mirrorAccessibleText(orv_, c.id, w);
}

void FrontEnd::mirrorShownState(const Control& c, QWidget* w)
{
    const ShownState shown = shownState(orv_, c.id);
    if (shown.enabled && c.kind() == ControlKind::Button) {
        static_cast<ButtonWidget*>(w)->setAvailable(*shown.enabled);
    } else if (shown.enabled && w->isEnabled() != *shown.enabled) {
        w->setEnabled(*shown.enabled);
    }
    // A place without a hit or a blank keyword button is not offered to the keyboard or a screen reader.
    if (isThumbnail(c.id) || isKeywordButton(c.id)) {
        const Qt::FocusPolicy policy = offersNothing(orv_, c.id) ? Qt::NoFocus : Qt::TabFocus;
        if (w->focusPolicy() != policy) {
            w->setFocusPolicy(policy);
        }
    }
    if (c.kind() == ControlKind::Image) {
        auto* picture = static_cast<ImageWidget*>(w);
        picture->setMark(shown.mark ? std::optional(colourOr(shown.mark, Qt::black)) : std::nullopt);
        picture->setChosen(shown.selected);
        picture->setBadge(badgeOf(c.id, shown));
    }
    if (c.kind() == ControlKind::Button) {
        static_cast<ButtonWidget*>(w)->setChosen(shown.selected);
        static_cast<ButtonWidget*>(w)->setPointedOut(shown.pointedOut);
    }
    if (c.kind() == ControlKind::TextArea) {
        mirrorColouredLine(*static_cast<QPlainTextEdit*>(w), shown);
    }
    if (c.kind() == ControlKind::TextInput) {
        auto* input = static_cast<QLineEdit*>(w);
        const QString hint = shown.placeholder.value_or(QString());
        if (input->placeholderText() != hint) {
            input->setPlaceholderText(hint);
        }
    }
}

std::optional<DrawnBadge> FrontEnd::badgeOf(ControlId picture, const ShownState& shown) const
{
    const std::optional<ControlId> caption = captionUnder(picture);
    if (!shown.badge || !caption) {
        return std::nullopt;
    }
    const Control& label = orv_.control(*caption);
    // Fitted afresh where the model places the caption: it may change in the same mirror, after the picture.
    const int least = labelCaption(label, placeOf(label).size()).fontSize;
    // A quarter larger than the caption where the picture has the room, never smaller than the caption.
    const QRectF room(QPointF(0, 0), QSizeF(placeOf(orv_.control(picture)).size()));
    const QFont font = controlFont(label, scale_);
    int size = static_cast<int>(std::lround(least * kBadgeToCaption));
    DrawnBadge badge = drawnBadge(*shown.badge, font, size);
    while (size > least && badgeRect(room, badge).width() > room.width() * kBadgeWidthShare) {
        badge = drawnBadge(*shown.badge, font, --size);
    }
    return badge;
}

bool FrontEnd::isShown(const Control& c) const
{
    return c.visible && orv_.control(c.panelId()).visible;
}

// A label kept legible is drawn whole at no less than the legible size; any other is fitted.
FittedCaption FrontEnd::labelCaption(const Control& c, const QSize& size) const
{
    const QFont font = controlFont(c, scale_);
    if (controlSpec(c.id).keepsLegible) {
        return {std::max(font.pixelSize(), kLegibleRefusalPixels), c.text, false};
    }
    const bool plate = c.backgroundColor && !c.text.isEmpty();
    const QRectF room = QRectF(QPointF(0, 0), QSizeF(size))
                            .adjusted(plate ? kLabelPlatePadding : 0, 0, plate ? -kLabelPlatePadding : 0, 0);
    return fitCaption(c.text, font, font.pixelSize(), room.size(), CaptionLines::Wrapped,
                      legiblePixels(scale_));
}

// The label shows its caption fitted into it: smaller type first, then cut, the whole text then in its
// tooltip. An empty label and a label of a fixed text are fitted alike.
void FrontEnd::mirrorLabel(const Control& c, QLabel* label)
{
    QFont font = controlFont(c, scale_);
    const FittedCaption caption = labelCaption(c, label->size());
    if (controlSpec(c.id).keepsLegible) {
        keepLegible(*label, font);
    }
    captions_[indexOf(c.id)] = caption;
    if (label->text() != caption.text) {
        label->setText(caption.text);
    }
    QFont drawn = font;
    drawn.setPixelSize(caption.fontSize);
    setFontIfChanged(label, drawn);
    const QString tip = caption.elided ? c.text : QString();
    if (label->toolTip() != tip) {
        label->setToolTip(tip);
    }
    setStyleIfChanged(label, colourStyle(c, "QLabel"));
}

// A hidden caption is fitted here, as it would be drawn once shown at its present size.
std::optional<FittedCaption> FrontEnd::drawnCaption(ControlId id) const
{
    const std::size_t i = indexOf(id);
    if (!captionPending_[i]) {
        return captions_[i];
    }
    const Control& c = orv_.control(id);
    const QSize size = widgets_[i]->size();
    return c.kind() == ControlKind::Button ? ButtonWidget::fittedCaption(c, scale_, size)
                                           : labelCaption(c, size);
}

void FrontEnd::addDrawnFields(ControlId id, QJsonObject& entry) const
{
    if (const auto* picture = qobject_cast<const ImageWidget*>(builtWidget(id));
        picture && picture->badge()) {
        // The badge as drawn, in device pixels: its font size and its place in the picture.
        const DrawnBadge& badge = *picture->badge();
        const QRectF box = badgeRect(QRectF(picture->rect()), badge);
        entry[QStringLiteral("badgeFontSize")] =
            static_cast<int>(std::lround(badge.font.pixelSize() / scale_));
        entry[QStringLiteral("badgeBox")] = QJsonObject{{QStringLiteral("x"), box.x() / scale_},
                                                        {QStringLiteral("y"), box.y() / scale_},
                                                        {QStringLiteral("width"), box.width() / scale_},
                                                        {QStringLiteral("height"), box.height() / scale_}};
    }
    const std::optional<FittedCaption> caption = drawnCaption(id);
    if (!caption) {
        return;
    }
    // In device pixels, as the model's font sizes.
    entry[QStringLiteral("drawnFontSize")] = static_cast<int>(std::lround(caption->fontSize / scale_));
    if (caption->elided) {
        entry[QStringLiteral("drawnText")] = caption->text;
    }
}

void FrontEnd::focusResultsAfterSearch(ControlId tapped, const QWidget* focusedBefore)
{
    const ControlId firstResult = kThumbnailIds.front();
    if (!controlSpec(tapped).searches || orv_.PB_RESULT == 0 || !orv_.canTap(firstResult) ||
        focusedBefore == nullptr) {
        return;
    }
    // From the box: the button itself had the focus, or the text input whose Enter taps it.
    const std::optional<ControlId> before = controlOf(focusedBefore);
    const bool fromTheBox = before && (*before == tapped || controlSpec(*before).enter == tapped);
    QWidget* first = widgets_[indexOf(firstResult)];
    if (fromTheBox && first != nullptr) {
        first->setFocus(Qt::OtherFocusReason);
    }
}

void FrontEnd::mirrorControl(const Control& c, QWidget* w)
{
    w->setGeometry(placeOf(c));
    setOpacity(w, c.opacity);

    switch (c.kind()) {
    case ControlKind::Panel: break;
    // A hidden caption is not measured: fitting loads fonts and shapes text, which a hidden panel or
    // the other language's label needs only once it is shown.
    case ControlKind::Button:
    case ControlKind::Label: {
        const std::size_t i = indexOf(c.id);
        captionPending_[i] = !isShown(c);
        if (captionPending_[i]) {
            break;
        }
        if (c.kind() == ControlKind::Button) {
            static_cast<ButtonWidget*>(w)->mirror(c, scale_);
        } else {
            mirrorLabel(c, static_cast<QLabel*>(w));
        }
        break;
    }
    case ControlKind::TextInput: {
        auto* input = static_cast<QLineEdit*>(w);
        if (input->text() != c.text) {
            input->setText(c.text);
        }
        setFontIfChanged(input, controlFont(c, scale_));
        setStyleIfChanged(input, colourStyle(c, "QLineEdit"));
        // The hint of an empty box is read as any text: dark enough on the white box for 4.5:1 (5.4:1),
        // where the style sheet's default, the text colour half faded, reaches only 3:1. Set after the
        // style sheet, which sets the hint's colour itself.
        if (input->palette().color(QPalette::PlaceholderText) != kHintColour) {
            QPalette palette = input->palette();
            palette.setColor(QPalette::PlaceholderText, kHintColour);
            input->setPalette(palette);
        }
        break;
    }
    case ControlKind::TextArea: {
        auto* area = static_cast<QPlainTextEdit*>(w);
        if (area->property(kMirroredTextProperty).toString() != c.text) {
            area->setProperty(kMirroredTextProperty, c.text);
            area->setProperty(kColouredLineProperty, QString());
            showPlainText(*area, c.text);
        }
        QFont font = controlFont(c, scale_);
        if (controlSpec(c.id).showsWhole) {
            font.setPixelSize(wholeTextSize(*area, c.text, font));
        }
        setFontIfChanged(area, font);
        setStyleIfChanged(area, colourStyle(c, "QPlainTextEdit"));
        if (c.id == ControlId::TextAreaMain) {
            const bool band = orv_.ButtonTextZoomClose.visible;
            static_cast<TextAreaWidget*>(area)->setTopBand(
                band ? static_cast<int>(std::lround(closeBandHeight(orv_.PB_HEIGHT) * scale_)) : 0);
        }
        if (controlSpec(c.id).letterMargin) {
            const qreal margin = font.pixelSize();
            if (area->document()->documentMargin() != margin) {
                area->document()->setDocumentMargin(margin);
            }
        }
        break;
    }
    case ControlKind::Image: showPicture(*static_cast<ImageWidget*>(w), c); break;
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

bool FrontEnd::tap(ControlId id)
{
    if (!orv_.canTap(id)) {
        return false;
    }
    const QPointer<QWidget> focusedBefore = window_->focusWidget();
    orv_.tap(id);
    afterInput();
    focusResultsAfterSearch(id, focusedBefore);
    if (orv_.clearPointedOut) {
        pointOutTimer_->start();
    }
    return true;
}

void FrontEnd::afterInput()
{
    mirror();
    showNewMessages(true);
}

bool FrontEnd::leave(ControlId panel)
{
    if (panel != ControlId::GroupKeyword || !orv_.GroupKeyword.visible) {
        return false;
    }
    orv_.leaveKeywordScreen();
    afterInput();
    return true;
}

bool FrontEnd::pinchIn(ControlId id)
{
    return pinchStep(id, kStepInFactor);
}

void FrontEnd::showNewMessages(bool asDialog)
{
    for (auto it = shownMessages_.begin(); it != shownMessages_.end();) {
        if (orv_.messages.contains(it.key())) {
            ++it;
            continue;
        }
        if (it.value()) {
            it.value()->close();
        }
        it = shownMessages_.erase(it);
    }
    for (const QString& message : std::as_const(orv_.messages)) {
        if (shownMessages_.contains(message)) {
            continue;
        }
        QPointer<QMessageBox> box;
        if (asDialog) {
            box = new QMessageBox(QMessageBox::Warning, window_->windowTitle(), message, QMessageBox::Ok,
                                  window_);
            box->setTextFormat(Qt::PlainText);  // messages name content files
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        }
        shownMessages_.insert(message, box);
    }
}

void FrontEnd::deliverPinch(ControlId id, PinchPhase phase, double factor)
{
    if (!orv_.canTap(id)) {
        return;
    }
    orv_.pinch(id, PinchReport{phase, factor, factor});
    afterInput();
}

bool FrontEnd::pinchStep(ControlId id, double factor)
{
    if (!orv_.canTap(id)) {
        return false;
    }
    orv_.pinch(id, PinchReport{PinchPhase::Begin, 1.0, 1.0});
    orv_.pinch(id, PinchReport{PinchPhase::Update, factor, factor});
    orv_.pinch(id, PinchReport{PinchPhase::End, factor, factor});
    afterInput();
    return true;
}

std::optional<ControlId> FrontEnd::pinchControlOf(QWidget* widget) const
{
    for (; widget != nullptr && widget != window_; widget = widget->parentWidget()) {
        if (const std::optional<ControlId> id = markedControl(widget)) {
            return orv_.hasPinchHandler(*id) ? id : std::nullopt;
        }
    }
    return std::nullopt;
}

// A touch pinch stays with the widget it began on. Each report carries the scale since the fingers came
// down, so a spread that relaxes a little before the fingers lift, or a jittering finger, still reads as
// the pinch-out the user made. Updates that only turn or move the fingers do not change the scale and
// are not reported: their factor would count as a pinch-in.
bool FrontEnd::handlePinch(ControlId id, QGestureEvent* event)
{
    auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
    if (pinch == nullptr) {
        return false;
    }
    event->accept(pinch);
    switch (pinch->state()) {
    case Qt::GestureStarted: deliverPinch(id, PinchPhase::Begin, pinch->totalScaleFactor()); break;
    case Qt::GestureUpdated:
        if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
            deliverPinch(id, PinchPhase::Update, pinch->totalScaleFactor());
        }
        break;
    case Qt::GestureFinished:
    case Qt::GestureCanceled: deliverPinch(id, PinchPhase::End, pinch->totalScaleFactor()); break;
    case Qt::NoGesture: break;
    }
    return true;
}

// Trackpad pinches report the change of scale since the last event (0.05 is five per cent larger); the
// reports carry the product since the gesture began, as a touch pinch's do.
bool FrontEnd::handleNativeGesture(ControlId id, QNativeGestureEvent* event)
{
    switch (event->gestureType()) {
    case Qt::BeginNativeGesture:
        nativeGestureControl_ = id;
        nativeGestureScale_ = 1.0;
        deliverPinch(id, PinchPhase::Begin, nativeGestureScale_);
        return true;
    case Qt::ZoomNativeGesture: {
        const ControlId target = nativeGestureControl_.value_or(id);
        if (event->value() != 0) {
            nativeGestureScale_ *= 1.0 + event->value();
            deliverPinch(target, PinchPhase::Update, nativeGestureScale_);
        }
        return true;
    }
    case Qt::EndNativeGesture: {
        const ControlId target = nativeGestureControl_.value_or(id);
        nativeGestureControl_.reset();
        deliverPinch(target, PinchPhase::End, nativeGestureScale_);
        nativeGestureScale_ = 1.0;
        return true;
    }
    default: return false;
    }
}

// Ctrl + wheel: each whole notch away from the user is one pinch-out, toward the user one pinch-in. In
// the desktop program a plain wheel over a photo does the same (it has nothing to scroll).
bool FrontEnd::handleWheel(ControlId id, QWheelEvent* event)
{
    const bool photo = orv_.clickEnlarges && orv_.control(id).kind() == ControlKind::Image;
    if (!(event->modifiers() & Qt::ControlModifier) && !photo) {
        return false;
    }
    const int angle = event->angleDelta().y();
    if (id != wheelControl_ || (angle > 0) != (wheelAngle_ > 0)) {
        wheelControl_ = id;
        wheelAngle_ = 0;
    }
    wheelAngle_ += angle;
    if (std::abs(wheelAngle_) >= kWheelNotch) {
        const double factor = wheelAngle_ > 0 ? kStepOutFactor : kStepInFactor;
        wheelAngle_ = 0;
        pinchStep(id, factor);
    }
    event->accept();
    return true;  // the text areas do not zoom on their own
}

// Ctrl + plus / minus act on the control that took the key (a text area with focus), else on the control
// under the pointer.
bool FrontEnd::handleZoomKey(std::optional<ControlId> target, QKeyEvent* event)
{
    const std::optional<PinchDirection> direction = zoomKeyDirection(event);
    if (!direction) {
        return false;
    }
    if (!target) {
        target = pinchControlOf(window_->childAt(window_->mapFromGlobal(QCursor::pos())));
    }
    if (!target) {
        return false;
    }
    pinchStep(*target, *direction == PinchDirection::Out ? kStepOutFactor : kStepInFactor);
    event->accept();
    return true;
}

bool FrontEnd::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show) {
        // The widgets have asked for their pictures; the window is not drawn yet.
        pictures_.finishFirstFrame();
    }
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const std::optional<ControlId> target = widget == window_ ? std::nullopt : pinchControlOf(widget);
        if ((widget == window_ || target) && handleZoomKey(target, static_cast<QKeyEvent*>(event))) {
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
    const std::optional<ControlId> id = markedControl(watched);
    if (!id) {
        return QObject::eventFilter(watched, event);
    }
    const Control* c = &orv_.control(*id);
    const bool pinches = orv_.hasPinchHandler(c->id);
    switch (event->type()) {
    case QEvent::Gesture:
        if (pinches) {
            return handlePinch(*id, static_cast<QGestureEvent*>(event));
        }
        break;
    case QEvent::NativeGesture:
        if (pinches) {
            return handleNativeGesture(*id, static_cast<QNativeGestureEvent*>(event));
        }
        break;
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (pinches) {
            if (handleWheel(*id, wheel)) {
                return true;
            }
        } else if (c->kind() == ControlKind::TextArea && (wheel->modifiers() & Qt::ControlModifier)) {
            return true;  // a text area's own zoom would drift from its font size in the model
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        if (c->kind() == ControlKind::TextArea && orv_.hasTapHandler(*id)) {
            tap(*id);
        }
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace orv::ui
