// The hand-offs between the interface thread and pool threads: tasks run on the pool, calls posted back
// run on the receiver's thread in the order each worker posted them, all of them, and calls still
// waiting when the receiver goes are dropped, never run.

#include "ui/thread_handoff.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <vector>

namespace {

TEST(ThreadHandOff, PostedCallsRunOnTheReceiversThreadInOrderAndAllOfThem)
{
    constexpr int kWorkers = 4;
    constexpr int kCalls = 500;
    orv::ui::HandOffReceiver receiver;
    QThreadPool pool;
    pool.setMaxThreadCount(kWorkers);
    std::map<int, std::vector<int>> seen;  // worker -> calls, in the order they ran
    int offThread = 0;
    QThread* const main = QThread::currentThread();
    std::atomic<int> started{0};
    for (int w = 0; w < kWorkers; ++w) {
        orv::ui::startHandedOff(pool, [&, w] {
            started.fetch_add(1);
            for (int c = 0; c < kCalls; ++c) {
                orv::ui::postHandedOff(receiver, [&, w, c] {
                    offThread += QThread::currentThread() != main ? 1 : 0;
                    seen[w].push_back(c);
                });
            }
        });
    }
    ASSERT_TRUE(pool.waitForDone(30000));
    EXPECT_EQ(started.load(), kWorkers);
    QElapsedTimer waited;
    waited.start();
    const auto total = [&] {
        std::size_t n = 0;
        for (const auto& [w, calls] : seen) {
            n += calls.size();
        }
        return n;
    };
    while (total() < kWorkers * kCalls && waited.elapsed() < 30000) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(offThread, 0);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(kWorkers));
    for (const auto& [w, calls] : seen) {
        ASSERT_EQ(calls.size(), static_cast<std::size_t>(kCalls)) << "worker " << w;
        for (int c = 0; c < kCalls; ++c) {
            EXPECT_EQ(calls[static_cast<std::size_t>(c)], c) << "worker " << w;
        }
    }
}

TEST(ThreadHandOff, CallsWaitingWhenTheReceiverGoesAreDropped)
{
    int ran = 0;
    {
        orv::ui::HandOffReceiver receiver;
        QThreadPool pool;
        orv::ui::startHandedOff(pool, [&] {
            for (int c = 0; c < 10; ++c) {
                orv::ui::postHandedOff(receiver, [&] { ++ran; });
            }
        });
        ASSERT_TRUE(pool.waitForDone(30000));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, 0);
}

}  // namespace
