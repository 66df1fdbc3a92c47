// One worker thread that runs tasks in arrival order and hands each back to the main thread.
#pragma once

#include <atomic>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/component.h"

namespace brisko {

class Task {
public:
    enum class Priority { Low, Normal, High };

    virtual ~Task() = default;
    virtual Priority GetPriority() const = 0;
    virtual bool ThreadSafe() const = 0;
    // On the worker thread.
    virtual void Execute() = 0;
    // On the main thread, also when Execute threw.
    virtual void OnFinish() = 0;

    std::exception_ptr exception;
};

class AsyncTaskManager : public Component {
public:
    static AsyncTaskManager& Instance();

    // From any thread while the worker runs; the call that has to start it, from the main thread.
    void AddTask(std::shared_ptr<Task> task);
    // The worker leaves after its current task. It does so by itself when idle for five minutes.
    void StopThread();

private:
    void OnFrame() override;
    void OnDestroy() override;
    Routine StartThread();
    void Work();

    std::mutex mutex_;
    // A running task stays at the head of tasks_ until it is done.
    std::deque<std::shared_ptr<Task>> tasks_, finished_;
    std::atomic<bool> terminate_ = true;
    std::atomic<bool> workerRunning_ = false;
    double idleSeconds_ = 0;
    RoutineHandle starting_;
    std::jthread worker_;
};

}  // namespace brisko
