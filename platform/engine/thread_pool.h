// Worker threads for work that would hold up a frame.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/signal.h"
#include "platform/engine/engine.h"

namespace brisko {

// Threads are started as work needs them. Safe on any thread.
class ThreadPool {
public:
    ~ThreadPool() { Shutdown(); }

    void Run(Action work);

    // Gives the result of `work` to `done` on the main thread, in a later frame. `work` reports failure
    // in its result: when it throws, `done` is not called.
    template <class Work, class Done>
    void Run(Work work, Done done) {
        Run([work = std::move(work), done = std::move(done)]() mutable {
            auto result = std::make_shared<std::invoke_result_t<Work&>>(work());
            Engine::Current().Post([done = std::move(done), result]() mutable { done(std::move(*result)); });
        });
    }

    // Long work looks at this now and then, so that quitting need not wait for it.
    bool IsStopping() const { return stopping_; }

    // Drops the work that has not begun and waits for the rest.
    void Shutdown();

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Action> queue_;
    std::vector<std::thread> threads_;
    size_t idle_ = 0;
    std::atomic<bool> stopping_ = false;
};

}  // namespace brisko
