#pragma once

#include <QEvent>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <mutex>
#include <vector>

namespace orv::ui {

// Hand-offs of work to a pool thread and of results back to the interface thread, marked for
// ThreadSanitizer. Qt orders both with its own locks, which ThreadSanitizer cannot see (Qt is not built
// with it), so without the marks every capture handed over reads as a race. The sender marks the
// hand-off once all it hands over is written; the receiver before it reads any of it. Outside a
// ThreadSanitizer build the marks are nothing.

// Marks the hand-over of everything this thread wrote so far through the token, and the taking over of
// what was handed over through it, for hand-offs Qt makes itself (a QPromise's result and the
// QFutureWatcher that tells it): the sender hands over just before it passes the work on, the receiver
// takes over before it reads any of it.
void handOver(const void* token);
void takeOver(const void* token);

// Runs the task on a thread of the pool, as QThreadPool::start does, at the priority given.
void startHandedOff(QThreadPool& pool, std::function<void()> task, int priority = 0);

// A QObject that runs calls posted to it from other threads (postHandedOff) on its own thread, from its
// event loop, in the order they came. The calls wait in a queue under a mutex, which ThreadSanitizer sees;
// the event that wakes the receiver is made on the receiver's own thread, so that nothing a worker wrote
// is read before the queue is taken (the application's event filters read every event first).
class HandOffReceiver : public QObject {
public:
    explicit HandOffReceiver(QObject* parent = nullptr);
    ~HandOffReceiver() override;
    HandOffReceiver(const HandOffReceiver&) = delete;
    HandOffReceiver& operator=(const HandOffReceiver&) = delete;

    // Queues the call; wakes the receiver unless a wake is on its way.
    void post(std::function<void()> call);

protected:
    bool event(QEvent* event) override;

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
    QEvent* spareWake_;  // made here, handed to the next post() that must wake the receiver
};

// Runs the call on the receiver's thread from its event loop, as a queued invokeMethod does; a call still
// waiting when the receiver goes is dropped.
void postHandedOff(HandOffReceiver& receiver, std::function<void()> call);

}  // namespace orv::ui
