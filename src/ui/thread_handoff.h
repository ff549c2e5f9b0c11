#pragma once

#include <QEvent>
#include <QObject>
#include <QThreadPool>

#include <functional>

namespace orv::ui {

// Hand-offs of work to a pool thread and of results back to the interface thread, marked for
// ThreadSanitizer. Qt orders both with its own locks, which ThreadSanitizer cannot see (Qt is not built
// with it), so without the marks every capture handed over reads as a race. The sender marks the
// hand-off once all it hands over is written; the receiver before it reads any of it. Outside a
// ThreadSanitizer build the marks are nothing.

// Runs the task on a thread of the pool, as QThreadPool::start does.
void startHandedOff(QThreadPool& pool, std::function<void()> task);

// A QObject that runs calls posted to it from other threads (postHandedOff) on its own thread.
class HandOffReceiver : public QObject {
public:
    using QObject::QObject;

protected:
    bool event(QEvent* event) override;
};

// Runs the call on the receiver's thread from its event loop, as a queued invokeMethod does; a call still
// waiting when the receiver goes is dropped.
void postHandedOff(HandOffReceiver& receiver, std::function<void()> call);

}  // namespace orv::ui
