#include "ui/thread_handoff.h"

#include <QCoreApplication>
#include <QRunnable>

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

class HandedOffTask : public QRunnable {
public:
    explicit HandedOffTask(std::function<void()> task) : task_(std::move(task)) { setAutoDelete(true); }
    void run() override
    {
        acquire(this);
        task_();
    }

private:
    std::function<void()> task_;
};

const QEvent::Type kHandOffEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

class HandOffEvent : public QEvent {
public:
    explicit HandOffEvent(std::function<void()> call) : QEvent(kHandOffEvent), call_(std::move(call)) {}
    // Deleted on the receiver's thread, run or not.
    ~HandOffEvent() override { acquire(this); }
    HandOffEvent(const HandOffEvent&) = delete;
    HandOffEvent& operator=(const HandOffEvent&) = delete;
    void run()
    {
        acquire(this);
        call_();
    }

private:
    std::function<void()> call_;
};

}  // namespace

void startHandedOff(QThreadPool& pool, std::function<void()> task)
{
    auto* runnable = new HandedOffTask(std::move(task));
    release(runnable);
    pool.start(runnable);
}

bool HandOffReceiver::event(QEvent* event)
{
    if (event->type() == kHandOffEvent) {
        static_cast<HandOffEvent*>(event)->run();
        return true;
    }
    return QObject::event(event);
}

void postHandedOff(HandOffReceiver& receiver, std::function<void()> call)
{
    auto* event = new HandOffEvent(std::move(call));
    release(event);
    QCoreApplication::postEvent(&receiver, event);
}

}  // namespace orv::ui
