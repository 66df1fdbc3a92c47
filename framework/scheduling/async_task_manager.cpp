/*
 * Tasks move from tasks_ to finished_ through one worker thread, with mutex_ guarding both queues.
 * AddTask queues a task and, if the worker has been told to leave, starts a routine that brings up
 * a new one. OnFrame takes the results back, one a frame, and stops the worker when it has idled
 * too long.
 */
#include "framework/scheduling/async_task_manager.h"

#include <algorithm>

#include "framework/core/debug_util.h"
#include "framework/core/manager.h"
#include "platform/engine/time.h"

namespace brisko {

using namespace std::chrono_literals;

AsyncTaskManager& AsyncTaskManager::Instance() {
    auto& cache = Engine::Current().Slot<ComponentCache<AsyncTaskManager>>();
    if (auto* cached = cache.Get()) return *cached;
    if (auto* adopted = cache.Adopt()) return *adopted;
    return cache.PlaceHidden(std::make_shared<AsyncTaskManager>(), " AsyncTaskManager(Singleton)");
}

void AsyncTaskManager::AddTask(std::shared_ptr<Task> task) {
    {
        std::scoped_lock lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    // While a start is still waiting for the old worker to leave, further calls only queue their
    // task.
    if (terminate_ && !starting_.IsRunning()) starting_ = StartRoutine(StartThread());
}

void AsyncTaskManager::StopThread() {
    terminate_ = true;
    DebugUtil::Log("StopThread");
}

Routine AsyncTaskManager::StartThread() {
    // Two workers would both execute the head task, so the old one must be gone first.
    co_await WaitUntil([this] { return !workerRunning_; });
    terminate_ = false;
    workerRunning_ = true;
    worker_ = std::jthread([this] { Work(); });
    DebugUtil::Log("StartThread");
}

void AsyncTaskManager::Work() {
    while (!terminate_) {
        const auto cycleEnd = std::chrono::steady_clock::now() + 16ms;
        std::unique_lock lock(mutex_);
        if (!tasks_.empty()) {
            Task& task = *tasks_.front();
            lock.unlock();
            try {
                task.Execute();
            } catch (...) {
                task.exception = std::current_exception();
            }
            lock.lock();
            finished_.push_back(std::move(tasks_.front()));
            tasks_.pop_front();
        }
        lock.unlock();
        // A 5 ms task is followed by about 11 ms of sleep, a 40 ms task by 1 ms.
        std::this_thread::sleep_until(std::max(cycleEnd, std::chrono::steady_clock::now() + 1ms));
    }
    workerRunning_ = false;
}

void AsyncTaskManager::OnFrame() {
    constexpr double kMaxIdleSeconds = 300;
    std::unique_lock lock(mutex_);
    if (!terminate_) {
        idleSeconds_ = tasks_.empty() && finished_.empty() ? idleSeconds_ + Time::Delta() : 0;
        // mutex_ is held here, so StopThread must not lock it.
        if (idleSeconds_ >= kMaxIdleSeconds) StopThread();
    }
    if (finished_.empty()) return;
    const auto task = std::move(finished_.front());
    finished_.pop_front();
    // OnFinish may call AddTask, which locks mutex_ again.
    lock.unlock();
    Contain([&] { task->OnFinish(); });
}

void AsyncTaskManager::OnDestroy() {
    terminate_ = true;
    // This joins the worker. Work watches terminate_ and not the stop token, so the flag has to be
    // set first or the join would never return.
    worker_ = {};
}

}  // namespace brisko
