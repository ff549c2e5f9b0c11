/*
 * Passes closures between threads with marks that ThreadSanitizer can follow. Work bound for a
 * pool is wrapped in a runnable whose own address is the token, released before the start and
 * acquired before the closure runs. Calls bound for a receiver wait in a mutex-guarded vector, and
 * one posted event makes the receiver's thread drain them all.
 */
#include "ui/thread_handoff.h"

#include <QCoreApplication>
#include <QRunnable>

#include <utility>

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ORV_THREAD_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define ORV_THREAD_SANITIZER 1
#endif

#if defined(ORV_THREAD_SANITIZER)
extern "C" void __tsan_acquire(void* address);  // NOLINT(bugprone-reserved-identifier)
extern "C" void __tsan_release(void* address);  // NOLINT(bugprone-reserved-identifier)
#endif

namespace orv::ui {

namespace {

// Everything written before release(token) on one thread is seen by the thread that calls
// acquire(token) after it.
void release(const void* token)
{
#if defined(ORV_THREAD_SANITIZER)
    __tsan_release(const_cast<void*>(token));
#else
    Q_UNUSED(token);
#endif
}

void acquire(const void* token)
{
#if defined(ORV_THREAD_SANITIZER)
    __tsan_acquire(const_cast<void*>(token));
#else
    Q_UNUSED(token);
#endif
}

}  // namespace

void handOver(const void* token)
{
    release(token);
}

void takeOver(const void* token)
{
    acquire(token);
}

namespace {

class HandedOffTask : public QRunnable {
public:
    explicit HandedOffTask(std::function<void()> task) : task_(std::move(task)) { setAutoDelete(true); }
    void run() override
    {
        // Must come before task_ is touched, since its captures were written on the starting
        // thread.
        acquire(this);
        task_();
    }

private:
    std::function<void()> task_;
};

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

void startHandedOff(QThreadPool& pool, std::function<void()> task, int priority)
{
    auto* runnable = new HandedOffTask(std::move(task));
    // Marked before start(), because a pool thread may run and auto-delete the runnable at once.
    release(runnable);
    pool.start(runnable, priority);
}

HandOffReceiver::HandOffReceiver(QObject* parent) : QObject(parent), spareWake_(new QEvent(kWakeEvent)) {}

HandOffReceiver::~HandOffReceiver()
{
    // Null while a wake is posted; that event belongs to Qt's queue, so only an unused spare is
    // deleted here.
    delete spareWake_;
}

void HandOffReceiver::post(std::function<void()> call)
{
    QEvent* wake = nullptr;
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
        // Null here means a wake is already pending: three posts before the receiver runs send one
        // event, and its single pass makes all three calls.
        wake = std::exchange(spareWake_, nullptr);
    }
    if (wake != nullptr) {
        QCoreApplication::postEvent(this, wake);
    }
}

bool HandOffReceiver::event(QEvent* event)
{
    if (event->type() != kWakeEvent) {
        return QObject::event(event);
    }
    std::vector<std::function<void()>> calls;
    {
        const std::lock_guard lock(mutex_);
        // Emptying the queue and renewing the spare under one lock means a later post always finds
        // a wake to send. The calls run after unlocking, so one of them may post again without
        // deadlock; it then runs on the next wake.
        calls.swap(calls_);
        // The event being handled is deleted by Qt afterwards; the next wake is a fresh one.
        spareWake_ = new QEvent(kWakeEvent);
    }
    for (const std::function<void()>& call : calls) {
        call();
    }
    return true;
}

void postHandedOff(HandOffReceiver& receiver, std::function<void()> call)
{
    receiver.post(std::move(call));
}

}  // namespace orv::ui
