#include "driver/driver.h"

#include "app/orv.h"
#include "app/dump.h"
#include "platform/qt_platform.h"
#include "ui/front_end.h"
#include "ui/widgets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QKeyEvent>
#include <QKeySequence>
#include <QEventLoop>
#include <QPixmap>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>

#include <chrono>

namespace orv {

namespace {

struct PhaseName {
    const char* name;
    PinchPhase phase;
};
constexpr PhaseName kPhases[] = {
    {"begin", PinchPhase::Begin}, {"update", PinchPhase::Update}, {"end", PinchPhase::End}};

struct OrientationName {
    const char* name;
    Orientation orientation;
};
constexpr OrientationName kOrientations[] = {
    {"default", Orientation::Default},
    {"upsidedown", Orientation::UpsideDown},
    {"left", Orientation::Left},
    {"right", Orientation::Right},
};

// Ten minutes, the longest single wait a script may ask for.
constexpr int kMaxWaitMs = 600000;

// Splits "verb rest": the verb ends at the first space; the rest is everything after that one space.
std::pair<QString, QString> splitFirst(const QString& text)
{
    const qsizetype space = text.indexOf(QChar(u' '));
    if (space < 0) {
        return {text, QString()};
    }
    return {text.left(space), text.mid(space + 1)};
}

}  // namespace

Driver::Driver(Orv& orv, QtPlatform& platform, ui::FrontEnd& frontEnd, QTextStream& out, QTextStream& err)
    : orv_(orv), platform_(platform), frontEnd_(frontEnd), out_(out), err_(err)
{
}

// A failed line does not stop the script: later lines still run, and the result stays 1 once any
// line has failed.
int Driver::run(QTextStream& script)
{
    int code = 0;
    QString line;
    while (script.readLineInto(&line)) {
        if (!runLine(line)) {
            code = 1;
        }
    }
    return code;
}

// Returns false in every case, so a handler can report and leave in one statement.
bool Driver::fail(const QString& message)
{
    err_ << message << Qt::endl;
    return false;
}

bool Driver::runLine(const QString& rawLine)
{
    QString line = rawLine;
    if (line.endsWith(QChar(u'\r'))) {
        line.chop(1);
    }
    if (line.trimmed().isEmpty() || line.trimmed().startsWith(QChar(u'#'))) {
        return true;
    }
    const auto [verb, args] = splitFirst(line);
    if (verb == QLatin1String("clock")) {
        // The monotonic clock, for benchmarks that time the program from outside.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        out_ << "clock " << QString::number(std::chrono::duration<double, std::milli>(now).count(), 'f', 3)
             << Qt::endl;
        return true;
    }
    if (verb == QLatin1String("pictures")) {
        // Until every shown picture is drawn from its final decode, for benchmarks that time the frame
        // the user waits for; like a clock reading, before the start-up's own writing.
        waitForPictures();
        return true;
    }
    // Every other action sees the program as it is once start-up is complete.
    settle();
    if (verb == QLatin1String("tap")) {
        return doTap(args);
    }
    if (verb == QLatin1String("type")) {
        return doType(args);
    }
    if (verb == QLatin1String("pinch")) {
        return doPinch(args);
    }
    if (verb == QLatin1String("wheel")) {
        return doWheel(args);
    }
    if (verb == QLatin1String("orient")) {
        return doOrient(args);
    }
    if (verb == QLatin1String("wait")) {
        return doWait(args);
    }
    if (verb == QLatin1String("dump")) {
        writeDump();
        return true;
    }
    if (verb == QLatin1String("shot")) {
        return doShot(args);
    }
    if (verb == QLatin1String("key")) {
        return doKey(args);
    }
    return fail(QStringLiteral("unknown action: %1").arg(line));
}

void Driver::settle()
{
    if (!orv_.startFlagWritePending()) {
        return;
    }
    // Remembers where the message list ended, so that just the messages added by this write are
    // echoed to the error stream.
    const qsizetype before = orv_.messages.size();
    orv_.writePendingStartFlag();
    for (qsizetype i = before; i < orv_.messages.size(); ++i) {
        err_ << orv_.messages.at(i) << Qt::endl;
    }
}

ShownFields Driver::drawnFields() const
{
    // The callback captures this and is handed straight to the dump functions, which must not keep
    // it beyond the driver's life.
    return [this](ControlId id, QJsonObject& entry) { frontEnd_.addDrawnFields(id, entry); };
}

QByteArray Driver::dump() const
{
    return dumpModel(orv_, platform_.openedUrls(), drawnFields());
}

// Written straight to the output in pieces: a model with very long texts would not fit in one line in
// memory.
void Driver::writeDump()
{
    // The dump bypasses the text stream's buffer, so anything still buffered has to go out first
    // or it would appear after the dump.
    out_.flush();
    if (QIODevice* device = out_.device()) {
        writeModelDump(*device, orv_, platform_.openedUrls(), drawnFields());
    } else {
        // A stream that writes to a string has no device; the dump is then built whole in memory.
        out_ << dump();
    }
    out_ << Qt::endl;
}

bool Driver::doTap(const QString& args)
{
    const QString name = args.trimmed();
    const std::optional<ControlId> id = controlIdFromName(name);
    if (!id) {
        return fail(QStringLiteral("tap: no control named %1").arg(name));
    }
    if (!frontEnd_.tap(*id)) {
        return fail(QStringLiteral("tap: %1 cannot be reached (hidden or covered)").arg(name));
    }
    return true;
}

bool Driver::doType(const QString& args)
{
    // Everything after the space that follows the name is the text: "type NAME a  b" keeps both
    // inner spaces, and "type NAME" types an empty text.
    const auto [name, text] = splitFirst(args);
    const std::optional<ControlId> id = controlIdFromName(name);
    if (!id || !orv_.typeText(*id, text)) {
        return fail(QStringLiteral("type: no text input named %1").arg(name));
    }
    // The text goes into the model without key events, so the front end has to be brought up to
    // date here.
    frontEnd_.mirror();
    return true;
}

// Each line carries one phase, so a whole gesture takes several lines, for instance "NAME begin 1
// 1", "NAME update 1.5 1.5" and "NAME end 1.5 1.5". Reachability is tested anew for each of them.
bool Driver::doPinch(const QString& args)
{
    const QStringList parts = args.split(QChar(u' '), Qt::SkipEmptyParts);
    if (parts.size() != 4) {
        return fail(QStringLiteral("pinch: expected NAME PHASE SX SY"));
    }
    const PhaseName* phase = nullptr;
    for (const PhaseName& p : kPhases) {
        if (parts[1] == QLatin1String(p.name)) {
            phase = &p;
        }
    }
    bool okX = false;
    bool okY = false;
    const double sx = parts[2].toDouble(&okX);
    const double sy = parts[3].toDouble(&okY);
    // All arguments are checked before the model is touched, so a malformed line leaves no
    // half-applied gesture.
    if (phase == nullptr || !okX || !okY) {
        return fail(QStringLiteral("pinch: bad phase or scale in: %1").arg(args));
    }
    if (!orv_.canTap(parts[0])) {
        return fail(QStringLiteral("pinch: %1 cannot be reached (hidden, covered or unknown)").arg(parts[0]));
    }
    orv_.pinch(parts[0], phase->phase, sx, sy);
    frontEnd_.mirror();
    return true;
}

// "wheel NAME ANGLE [ctrl]": a mouse wheel turn over the middle of the control's widget, in eighths of a
// degree (120 is one notch away from the user), with Ctrl held when asked.
bool Driver::doWheel(const QString& args)
{
    const QStringList parts = args.split(QChar(u' '), Qt::SkipEmptyParts);
    bool ok = false;
    // With fewer than two parts ok stays false, and the test below then returns before parts[0] is
    // read.
    const int angle = parts.size() >= 2 ? parts[1].toInt(&ok) : 0;
    const bool ctrl = parts.size() == 3 && parts[2] == QLatin1String("ctrl");
    if (!ok || parts.size() > 3 || (parts.size() == 3 && !ctrl)) {
        return fail(QStringLiteral("wheel: expected NAME ANGLE [ctrl]"));
    }
    const std::optional<ControlId> id = controlIdFromName(parts[0]);
    QWidget* widget = id ? frontEnd_.widget(*id) : nullptr;
    // Visibility is the sole condition here: unlike tap and pinch, a wheel turn does not fail
    // because the control is covered.
    if (widget == nullptr || !widget->isVisible()) {
        return fail(QStringLiteral("wheel: %1 cannot be reached (hidden or unknown)").arg(parts[0]));
    }
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, angle), Qt::NoButton,
                      ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent delivers at once and does not take ownership, so the event can live on the stack
    // and its effect is there before mirror() runs.
    QCoreApplication::sendEvent(widget, &wheel);
    frontEnd_.mirror();
    return true;
}

bool Driver::doOrient(const QString& args)
{
    for (const OrientationName& o : kOrientations) {
        if (args.trimmed() == QLatin1String(o.name)) {
            // A cancelled turn is a valid answer, not a failure; just an unknown name makes the
            // line fail.
            out_ << (platform_.announceOrientation(o.orientation) ? "allowed" : "cancelled") << Qt::endl;
            return true;
        }
    }
    return fail(QStringLiteral("orient: unknown orientation %1").arg(args));
}

bool Driver::doWait(const QString& args)
{
    bool ok = false;
    const int ms = args.trimmed().toInt(&ok);
    if (!ok || ms < 0 || ms > kMaxWaitMs) {
        return fail(QStringLiteral("wait: bad duration %1").arg(args));
    }
    // An event loop, not a sleep, so timers, animations and queued events go on running during the
    // wait.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    frontEnd_.mirror();
    return true;
}

// A screenshot shows the screen as the user sees it once it has settled: the pictures still being
// decoded on worker threads (shown meanwhile from a coarse decode or a stand-in) are waited for, up to a
// bound.
void Driver::waitForPictures()
{
    constexpr int kMaxWaitMs = 5000;
    const auto settled = [this] {
        const QList<ui::ImageWidget*> images = frontEnd_.window()->findChildren<ui::ImageWidget*>();
        return std::all_of(images.begin(), images.end(), [](const ui::ImageWidget* w) {
            return !w->isVisible() || !w->picturePath() || w->showsPlaceholder() || w->showsDecodedPicture();
        });
    };
    QElapsedTimer waited;
    waited.start();
    QCoreApplication::processEvents();
    while (!settled() && waited.elapsed() < kMaxWaitMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    QCoreApplication::processEvents();  // the frame that draws the last of them
}

bool Driver::doShot(const QString& args)
{
    const QString file = args.trimmed();
    if (file.isEmpty()) {
        return fail(QStringLiteral("shot: no file name"));
    }
    waitForPictures();
    const QPixmap picture = frontEnd_.window()->grab();
    // The format is given outright, so the file is a PNG whatever its extension.
    if (!picture.save(file, "PNG")) {
        return fail(QStringLiteral("shot: cannot write %1").arg(file));
    }
    return true;
}

// "key SEQUENCE": one key with its modifiers in Qt's key-sequence names ("Tab", "Shift+Tab", "Return",
// "Escape", "Right", "Ctrl++"), pressed and released on the focused widget.
bool Driver::doKey(const QString& args)
{
    const QKeySequence sequence = QKeySequence::fromString(args.trimmed(), QKeySequence::PortableText);
    // Rejects an empty or unreadable name as well as a sequence of several keys, such as "Ctrl+K,
    // Ctrl+C".
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
        return fail(QStringLiteral("key: not one key: %1").arg(args));
    }
    const QKeyCombination combination = sequence[0];
    const Qt::Key key = combination.key();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    QString text;
    if (key == Qt::Key_Space) {
        text = QStringLiteral(" ");
    } else if (key < Qt::Key_Escape && !(modifiers & (Qt::ControlModifier | Qt::AltModifier))) {
        // Qt key codes below Key_Escape are character codes, with letters in upper case: "A"
        // yields the text "a" and "Shift+A" yields "A". With Ctrl or Alt the text stays empty, so
        // a shortcut does not type a character.
        const QChar c(static_cast<char16_t>(key));
        text = modifiers & Qt::ShiftModifier ? QString(c) : QString(c).toLower();
    }
    // With no focused widget the window itself gets the key. The target is chosen once, so the
    // release reaches the widget that got the press even if the press moves the focus.
    QWidget* target = frontEnd_.window()->focusWidget();
    if (target == nullptr) {
        target = frontEnd_.window();
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
    return true;
}

}  // namespace orv
