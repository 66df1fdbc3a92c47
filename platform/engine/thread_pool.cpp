/*
 * Feeds a shared queue to worker threads that are added on demand and kept until shutdown. The
 * mutex guards the queue and the idle count, and work itself runs outside it.
 */
#include "platform/engine/thread_pool.h"

#include "platform/base/log.h"

namespace brisko {

void ThreadPool::Run(Action work) {
    const size_t maxThreads = std::max(4u, std::thread::hardware_concurrency());
    std::scoped_lock lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(work));
    // Compares waiting work with waiting threads: 3 pieces and 2 idle threads start a third
    // thread, up to the limit.
    if (queue_.size() > idle_ && threads_.size() < maxThreads) threads_.emplace_back([this] { Serve(); });
    wake_.notify_one();
}

void ThreadPool::Shutdown() {
    // Declared outside the locked block, so the dropped work is destroyed without the mutex held.
    std::deque<Action> dropped;
    {
        std::scoped_lock lock(mutex_);
        stopping_ = true;
        dropped.swap(queue_);
    }
    wake_.notify_all();
    // Joined without the lock, which workers need in order to leave. Taking the list out makes a
    // second call, such as the destructor's, find nothing to join.
    for (std::thread& thread : std::exchange(threads_, {})) thread.join();
}

void ThreadPool::Serve() {
    for (;;) {
        std::unique_lock lock(mutex_);
        ++idle_;
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        --idle_;
        // Tested before the queue, so a stopping worker takes no further work.
        if (stopping_) return;
        const Action work = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        Contain(work);
    }
}

}  // namespace brisko
